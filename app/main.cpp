#include "program.h"

int main(int, char* argv[])
{
    tochkomer::Program program(argv[0]);
    return program.run();
}
