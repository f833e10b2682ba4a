#include <QApplication>

#include <gtest/gtest.h>

// GoogleTest's runner with the application object that widgets and the palette need.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
