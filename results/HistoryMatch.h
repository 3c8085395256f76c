#pragma once

#include <string>
#include <vector>

// One automatic history-matching pass on the initial water saturation of a case: where a
// producer's simulated water cut (WWCT) misses its history (WWCTH) by 5 % or more, each open
// connection's cell counts the time as too wet or too dry, and SWATINIT moves toward the
// history in those cells. The new array goes to "swat.inc" and a trace of every change to
// "hm_debug.txt", both in the case's folder; the case itself is not changed.
//
// 0; -114 when no case has the id; -106 without a non-empty INIT "SWATINIT" or restart "SWAT" at
// time 0; -113 without a summary time vector, restart wells, or any water-cut difference that
// counts; -1 when "swat.inc" cannot be written. The case becomes the current one.
//
// On -106 and -113 missing, when given, names what the case lacked: the arrays (the initial
// saturation, the restart wells) and the summary vectors (the time, WWCT, WWCTH).
struct HistoryMatchMissing {
    std::vector<std::string> arrays;
    std::vector<std::string> vectors;
};
int HistoryMatchWaterCut(int caseId, HistoryMatchMissing* missing = nullptr);

// +1 when the simulated water cut is too wet, -1 too dry, 0 when the pair does not count: both 0,
// equal, or a relative difference (the plain one when the history is 0) below 0.05.
int WaterCutMiss(float simulated, float historical);

// The new saturation of a cell from its counts over timeCount summary times: half the count
// balance per time, more too-wet counts lowering it, kept between 0.2 and 1.5 times the old value
// and at most 1. A cell without water (old 0 or less) keeps its value.
float MatchedSaturation(float old, int tooWet, int tooDry, int timeCount);
