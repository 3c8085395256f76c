#pragma once

#include <fstream>
#include <string>

// The feature model's trace "ecl_data_file.log": one line per record, the message text alone,
// flushed at once so the file tells how far a step came even when it stopped. Severity 2 marks
// progress and information, 3 a missing array; records below 0 are dropped.
class tlvFeatureLog {
public:
    static constexpr const char* kFileName = "ecl_data_file.log";

    // The log goes into that folder (the deck's); an empty folder means the current one. The
    // file is opened, appending, at the first record.
    void SetFolder(const std::string& folder);
    const std::string& GetPath() const { return m_path; }
    void Write(int severity, const std::string& text);

private:
    std::string m_path = kFileName;
    std::ofstream m_file;
};
