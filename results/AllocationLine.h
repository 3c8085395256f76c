#pragma once

#include <istream>
#include <string>
#include <vector>

// Reads one logical line of an allocation text: fields separated by blanks, tabs or commas (a run
// counts as one), quoted with ' or " (the other mark is dropped inside), "N*text" for N copies,
// and "--" starting a comment to the end of the physical line, after which the logical line goes
// on with the next physical line. A field still open at the end of the file is kept. 0, or -1 when
// the stream is already failed or bad on entry.
int ReadAllocationLine(std::istream& in, std::vector<std::string>& fields, std::vector<std::string>& comments);
