#pragma once

// Codes the result readers return for a file that reads as records but cannot be what it claims,
// and for a load that ran out of memory. The record reader's own codes are in tlvEclDataItem.h;
// the run summary and catalogue codes (-126, -127) in tlvSummaryResult.h.

// An array whose length does not fit what it describes (cells, active cells, vectors).
constexpr int kResultArrayLength = -128;
// The memory for a file's arrays could not be had; the file itself may be sound.
constexpr int kResultOutOfMemory = -129;
// A record the file cannot be read without (INTEHEAD, PORV, WGNAMES, ACTNUM, ENDGRID ...).
constexpr int kResultRecordMissing = -130;
