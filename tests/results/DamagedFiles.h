#pragma once

// Helpers of the damaged-file tests: the record spans of a sound file, byte edits, and the
// comparisons of a damaged open with the sound one.

#include "results/tlvReservoirModel.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace damaged {

std::string ReadAll(const std::filesystem::path& path);
void WriteAll(const std::filesystem::path& path, const std::string& bytes);
int32_t BigEndianAt(const std::string& bytes, std::size_t at);
void SetBigEndian(std::string& bytes, std::size_t at, int32_t value);

struct Span {
    std::size_t begin, end;
    std::string keyword;
};

// The records of a sound file, each from its header to the end of its last data block.
std::vector<Span> RecordSpans(const std::string& bytes);

// True when a line of the report holds text.
bool Names(const std::vector<std::string>& report, const std::string& text);

// The grid and its static properties: what a kept copy holds equals the sound file's.
void SameGrid(const tlvReservoirModel& sound, const tlvReservoirModel& damaged, const std::vector<std::string>& report,
              const std::string& name);

// The wells of one step: heads, status and connection cells; an array the report says a step
// lacks leaves its items at their defaults.
void SameWells(const tlvSolutionResult& a, const tlvSolutionResult& b, double t, const std::vector<std::string>& report,
               const std::string& name);

} // namespace damaged
