// SPDX-License-Identifier: GPL-3.0-or-later
// The grade scale as the teacher sets it: each threshold follows its neighbours both ways,
// Cancel keeps the scale, and a stored scale out of order is never used.
#include "class_results/grade_scale_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace tochkomer {
namespace {

QSpinBox& box(QDialog& dialog, const char* name)
{
    auto* found = dialog.findChild<QSpinBox*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

QPushButton* button(QDialog& dialog, const QString& text)
{
    for (QPushButton* each : dialog.findChildren<QPushButton*>())
        if (each->text().remove(u'&') == text)
            return each;
    ADD_FAILURE() << "no button «" << text.toStdString() << "»";
    return nullptr;
}

// A threshold set lower makes room for the one above it, and higher for the one below: a
// teacher going from a strict scale to a mild one is not held at the strict one's numbers.
TEST(GradeScaleDialog, EachThresholdMakesRoomForItsNeighbours)
{
    GradeScaleDialog dialog(GradeScale{95, 90, 80}, nullptr);
    box(dialog, "GradeThree").setValue(30);
    box(dialog, "GradeFour").setValue(50);
    box(dialog, "GradeFive").setValue(60);
    EXPECT_EQ(dialog.scale(), (GradeScale{60, 50, 30})) << "a threshold stayed held by its neighbour's old value";

    box(dialog, "GradeFive").setValue(100);
    box(dialog, "GradeFour").setValue(97);
    box(dialog, "GradeThree").setValue(96);
    EXPECT_EQ(dialog.scale(), (GradeScale{100, 97, 96}));

    // Percents, from 1 to 100: no 3 for nothing at all, no 5 beyond full marks.
    box(dialog, "GradeThree").setValue(0);
    box(dialog, "GradeFive").setValue(101);
    EXPECT_EQ(dialog.scale().three, 1);
    EXPECT_EQ(dialog.scale().five, 100);
}

TEST(GradeScaleDialog, TheSchoolsScaleComesBackFromAnyAndSaysWhatItIs)
{
    GradeScaleDialog dialog(GradeScale{100, 99, 98}, nullptr);
    QPushButton* school = button(dialog, QStringLiteral("Обычная шкала"));
    ASSERT_NE(school, nullptr);
    EXPECT_EQ(school->toolTip(), QStringLiteral("5 — от 85 %, 4 — от 65 %, 3 — от 45 %, иначе 2"));
    school->click();
    EXPECT_EQ(dialog.scale(), GradeScale{});
    dialog.setScale(GradeScale{3, 2, 1});
    school->click();
    EXPECT_EQ(dialog.scale(), GradeScale{});
}

TEST(GradeScaleDialog, CancelClosesTheDialogAndOkAcceptsIt)
{
    for (const auto standard : {QDialogButtonBox::Cancel, QDialogButtonBox::Ok}) {
        GradeScaleDialog dialog(GradeScale{95, 90, 80}, nullptr);
        dialog.show();
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        ASSERT_NE(buttons->button(standard), nullptr);
        buttons->button(standard)->click();
        EXPECT_FALSE(dialog.isVisible()) << buttons->button(standard)->text().toStdString() << " left the dialog open";
        EXPECT_EQ(dialog.result(), standard == QDialogButtonBox::Ok ? QDialog::Accepted : QDialog::Rejected);
    }
}

// Thresholds stored out of order (a settings file edited by hand) give the school's scale, not
// grades a teacher never set; a dialog handed such a scale shows the school's too.
TEST(GradeScaleDialog, AScaleOutOfOrderIsNeverUsed)
{
    const struct {
        GradeScale stored;
        bool kept;
    } cases[] = {
        {{90, 70, 50}, true},   {{100, 99, 1}, true},  {{60, 70, 50}, false}, {{90, 40, 50}, false},
        {{101, 70, 50}, false}, {{90, 70, 0}, false},  {{70, 70, 50}, false}, {{90, 50, 50}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(gradeScaleText(c.stored));
        rememberGradeScale(c.stored);
        EXPECT_EQ(rememberedGradeScale(), c.kept ? c.stored : GradeScale{});
        GradeScaleDialog dialog(c.stored, nullptr);
        EXPECT_EQ(dialog.scale(), c.kept ? c.stored : GradeScale{});
    }
    rememberGradeScale(GradeScale{});
}

} // namespace
} // namespace tochkomer
