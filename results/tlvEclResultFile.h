#pragma once

#include <bitset>
#include <string>
#include <vector>

// The result files of one case and which kinds of result are present. Built from the base path
// and the option letters; it only tests files for existence, it never opens one.
class tlvEclResultFile {
public:
    // Kind bits.
    enum Kind { GridKind = 1, InitKind = 2, SummaryKind = 3, RestartKind = 4, StreamlineKind = 6, AllocationKind = 7 };

    virtual ~tlvEclResultFile() = default;

    // 0; -109 a file named from the base does not exist; -110 a numbered scan found nothing.
    // Prints one line per step to the standard output. stepNumbers, when not empty, are the only
    // numbers tried for numbered restart and streamline files.
    int Build(const std::string& base, const std::string& options, const std::vector<int>& stepNumbers,
              int numberLimit, int missLimit);

    // base + letters + the number padded to four digits (CASE.X0012, CASE.SLN0103).
    static std::string NumberedFileName(const std::string& base, const std::string& letters, int number);
    // The numbered file name of every existing number, in order.
    static std::vector<std::string> ScanNumberedFiles(const std::string& base, const std::string& letters,
                                                      const std::vector<int>& candidates, int numberLimit,
                                                      int missLimit);

    std::string GetGridFile() const { return m_gridFile; }
    int GetGridKind() const { return m_gridKind; }
    std::string GetInitFile() const { return m_initFile; }
    std::string GetSmspecFile() const { return m_smspecFile; }
    void SetSmspecFile(const std::string& name) { m_smspecFile = name; }
    std::string GetRsmFile() const { return m_rsmFile; }
    std::string GetSlnspecFile() const { return m_slnspecFile; }
    void SetSlnspecFile(const std::string& name) { m_slnspecFile = name; }
    std::vector<std::string> GetAllocationFiles() const { return m_allocationFiles; }
    std::vector<std::string> GetSummaryFiles() const { return m_summaryFiles; }
    std::vector<std::string> GetRestartFiles() const { return m_restartFiles; }
    std::vector<std::string> GetStreamlineFiles() const { return m_streamlineFiles; }
    // An empty list leaves the old one.
    void SetSummaryFiles(const std::vector<std::string>& files);
    void SetRestartFiles(const std::vector<std::string>& files);
    void SetStreamlineFiles(const std::vector<std::string>& files);
    void SetAllocationFiles(const std::vector<std::string>& files) { m_allocationFiles = files; }
    void SetKind(int bit, bool on) { m_kinds.set(std::size_t(bit), on); }
    bool HasKind(int bit) const { return bit >= 0 && bit < 8 && m_kinds.test(std::size_t(bit)); }

    std::string m_gridFile;
    int m_gridKind = 1; // 1 EGRID, 0 GRID
    std::string m_initFile;
    std::string m_smspecFile;
    std::string m_rsmFile;
    std::string m_slnspecFile;
    std::vector<std::string> m_allocationFiles;
    std::vector<std::string> m_summaryFiles;
    std::vector<std::string> m_restartFiles;
    std::vector<std::string> m_streamlineFiles;
    unsigned char m_unified = 0;
    // After a Build that gave -109 or -110: the file that is missing (base.Xnnnn for a numbered kind).
    std::string m_missingFile;
    std::bitset<8> m_kinds;
    unsigned char m_endPointFlag = 0;
};
