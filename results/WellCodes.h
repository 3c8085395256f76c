#pragma once

// Code tables of the restart well and connection items.

// IWEL items 8, 9 and 50: 1..9 stay, a negative value gives 11, anything else 0.
int MapWellModeCode(int code);
// IWEL item 11: 1..9 stay, 0 gives 14, -505 11, -506 12, -1000 13, other negatives 10, else 0.
int MapWellStatusCode(int code);
// IWEL item 7: 2..6 give 1..5, anything else 0.
int MapWellTypeCode(int type);
// IWEL item 16: 1..4 give 0..3, anything else 0.
int MapIwelItem16Code(int value);
// ICON item 6: 1 or more 0, -5 2, -505 3, below -1000 4, 0 and other negatives 1.
int MapConnectionStatusCode(int value);
// ICON item 14: 1..5 give 0..4, 0 gives 2, anything else 5.
int MapIconItem14Code(int value);
