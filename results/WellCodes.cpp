/*
 * Maps raw integer codes to small ones by fixed rules, with a fallback for every other input.
 */
#include "results/WellCodes.h"

int MapWellModeCode(int code)
{
    if (code >= 1 && code <= 9)
        return code;
    return code < 0 ? 11 : 0;
}

int MapWellStatusCode(int code)
{
    if (code >= 1 && code <= 9)
        return code;
    switch (code) {
    case 0: return 14;
    case -505: return 11;
    case -506: return 12;
    case -1000: return 13;
    // -7 gives 10 and 12 gives 0.
    default: return code < 0 ? 10 : 0;
    }
}

int MapWellTypeCode(int type)
{
    return type >= 2 && type <= 6 ? type - 1 : 0;
}

int MapIwelItem16Code(int value)
{
    return value >= 1 && value <= 4 ? value - 1 : 0;
}

int MapConnectionStatusCode(int value)
{
    if (value >= 1)
        return 0;
    if (value == -5)
        return 2;
    if (value == -505)
        return 3;
    // -1000 itself is not below the limit and gives 1; -1001 gives 4.
    if (value < -1000)
        return 4;
    return 1;
}

int MapIconItem14Code(int value)
{
    if (value >= 1 && value <= 5)
        return value - 1;
    // 0 shares its result with 3, which gives 3 - 1 = 2.
    return value == 0 ? 2 : 5;
}
