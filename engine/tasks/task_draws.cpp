// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/task_draws.h"

#include <algorithm>
#include <numeric>

namespace tochkomer {

// Starting the second digit above the first leaves out equal and reversed pairs: (0,1), (0,2) and
// so on to (8,9), 45 in all.
std::vector<DigitPair> allPairs()
{
    std::vector<DigitPair> pairs;
    for (int first = 0; first < DigitCount; ++first)
        for (int second = first + 1; second < DigitCount; ++second)
            pairs.push_back({first, second});
    return pairs;
}

std::vector<int> drawDistinct(RandomSource& random, int size, int count)
{
    std::vector<int> pool(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i)
        pool[std::size_t(i)] = i;
    // Step i swaps in a number from slots i to size - 1, so one already drawn can't return.
    // `count` must not exceed `size`.
    for (int i = 0; i < count; ++i)
        std::swap(pool[std::size_t(i)], pool[std::size_t(i + int(random.below(std::uint32_t(size - i))))]);
    return {pool.begin(), pool.begin() + count};
}

std::vector<int> drawDigits(RandomSource& random, int count)
{
    std::vector<int> drawn = drawDistinct(random, DigitCount, count);
    std::sort(drawn.begin(), drawn.end());
    return drawn;
}

std::size_t spreadIndex(int variant, int serial, int attempt, std::size_t size)
{
    // For 45 the stride is 17, so variants 1, 2 and 3 start at 17, 34 and 6. For 24 it starts at 9
    // and grows to 11, the first without a common factor. `size` must be at least 1.
    std::size_t stride = std::max<std::size_t>(1, size * 382 / 1000);
    while (std::gcd(stride, size) != 1)
        ++stride;
    return (std::size_t(variant) * stride + std::size_t(serial) + std::size_t(attempt)) % size;
}

} // namespace tochkomer
