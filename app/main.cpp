// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

int main(int, char* argv[])
{
    tochkomer::Program program(argv[0]);
    return program.run();
}
