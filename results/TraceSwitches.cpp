/*
 * Keeps the shared switches in a function-local static, initialised once at the first call.
 */
#include "results/TraceSwitches.h"

std::array<std::atomic<int>, 8>& TraceSwitches()
{
    static std::array<std::atomic<int>, 8> switches{};
    return switches;
}
