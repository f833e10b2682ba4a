// SPDX-License-Identifier: GPL-3.0-or-later
// The mutation sweep's own test reads this file; nothing compiles it.
#include <vector>

/* A block comment: a < b == c && d */
int fixture(int value, int low, std::vector<int>& seen) // here too: a < b
{
    if (value < low && low != 0)
        return low;
    const char* text = "a < b == c";
    seen.push_back(value);
    if (!seen.empty())
        total += value;
    swap(first, second);
    return value * 2;
}
