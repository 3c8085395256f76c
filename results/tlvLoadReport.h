#pragma once

#include <string>
#include <vector>

// What a case load found wrong in its files, a line per finding ("<file>: <what>"), for the
// output pane: a file that failed and why, or what was lost from a damaged file that was kept.
// Built on the loader thread, read after the load has completed.
class tlvLoadReport {
public:
    // The file the next lines are about.
    void SetFile(const std::string& file) { m_file = file; }
    const std::string& GetFile() const { return m_file; }
    void Add(const std::string& text) { m_lines.push_back(m_file.empty() ? text : m_file + ": " + text); }
    const std::vector<std::string>& Lines() const { return m_lines; }
    bool Empty() const { return m_lines.empty(); }
    void Clear()
    {
        m_lines.clear();
        m_file.clear();
    }

private:
    std::string m_file;
    std::vector<std::string> m_lines;
};

// What the load says of a file it cannot open.
inline const char* const kCannotOpenText = "无法打开（文件不存在、不是普通文件或不可读）";

// Adds a line when report is given; readers take their report as an optional pointer.
inline void Report(tlvLoadReport* report, const std::string& text)
{
    if (report)
        report->Add(text);
}
