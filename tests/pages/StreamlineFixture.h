#pragma once

// The simulator fixture CP3X2X2 (wells PROD and INJ) copied into a folder of its own with two
// streamline steps written beside it. Step 1 holds five streamlines valued by SWAT:
//   INJ  -> PROD      0.3   (first of its pair)
//   INJ  -> PROD      0.6   (second of the same pair)
//   INJ  -> EXPAND    0.0   (invalid first value)
//   INJ  -> EXPAND    2.0
//   PROD -> COMPRESS  0.7
// Step 2 holds one streamline PROD -> INJ valued 0.9.

#include "tests/support/TempDir.h"

#include <string>

namespace testsupport {

class StreamlineCase {
public:
    StreamlineCase();
    // The case's deck, to open with the streamline letter.
    std::string DataFile() const { return m_dir.File("CP3X2X2.DATA"); }

private:
    TempDir m_dir{"slncase"};
};

} // namespace testsupport
