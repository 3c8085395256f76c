/*
 * Works out which files of a simulation run are to be read and checks that they exist on disk,
 * without opening them. Build goes through the option letters kind by kind, sets or clears each
 * kind's flag, and stores the file names found. A kind's data is either one unified file or a
 * series of numbered files found by probing names. The first missing file ends Build with a
 * negative code and leaves its name, or a name pattern, in m_missingFile.
 */
#include "results/tlvEclResultFile.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace {

bool Exists(const std::string& name)
{
    // With the error_code overload a failed lookup does not throw; the path then counts as absent.
    // A directory of that name counts as present.
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(name), error);
}

bool Has(const std::string& options, char letter)
{
    return options.find(letter) != std::string::npos;
}

// A file that must exist, announced as it is checked.
// missing names the file when it is not there.
int RequireFile(const std::string& prefix, const std::string& name, std::string& missing)
{
    std::cout << prefix << name << std::endl;
    if (Exists(name))
        return 0;
    missing = name;
    return -109;
}

// The data files of one kind: the unified file, or the numbered scan.
int FindDataFiles(const std::string& base, bool unified, const std::string& unifiedExtension,
                  const std::string& numberedLetters, const std::vector<int>& candidates, int numberLimit,
                  int missLimit, const char* what, std::vector<std::string>& files, std::string& missing)
{
    files.clear();
    if (unified) {
        const std::string name = base + unifiedExtension;
        if (RequireFile("...Reading ", name, missing) != 0)
            return -109;
        // The unified case also yields a list, of one name, so callers treat both layouts alike.
        files.push_back(name);
        return 0;
    }
    files = tlvEclResultFile::ScanNumberedFiles(base, numberedLetters, candidates, numberLimit, missLimit);
    if (files.empty()) {
        std::cout << "...ERROR: No " << what << " file found." << std::endl;
        // No single name can be blamed after a scan, so a pattern is reported, such as CASE.Xnnnn
        // for base CASE and letters .X.
        missing = base + numberedLetters + "nnnn";
        return -110;
    }
    std::cout << "...Total " << files.size() << " " << what << " files found." << std::endl;
    return 0;
}

} // namespace

// Pads to at least four digits: CASE, .X and 12 give CASE.X0012. A number above 9999 would come
// out longer, so the scan filters those before calling.
std::string tlvEclResultFile::NumberedFileName(const std::string& base, const std::string& letters, int number)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", number);
    return base + letters + digits;
}

// Candidates, when given, are probed in their own order and numberLimit is ignored; a number
// listed twice yields its file twice. Without candidates the numbers run from 0 to numberLimit -
// 1.
std::vector<std::string> tlvEclResultFile::ScanNumberedFiles(const std::string& base, const std::string& letters,
                                                              const std::vector<int>& candidates, int numberLimit,
                                                              int missLimit)
{
    std::vector<std::string> found;
    int missesInRow = 0;
    // Returns false only to end the scan. Numbers outside 0 to 9999 are passed over without
    // counting as misses.
    const auto probe = [&](int number) {
        if (number < 0 || number > 9999)
            return true; // never more than four digits
        const std::string name = NumberedFileName(base, letters, number);
        if (Exists(name)) {
            found.push_back(name);
            missesInRow = 0;
            return true;
        }
        // The test comes before the count: with missLimit 2, three misses in a row are passed over
        // and the fourth ends the scan, while -1 ends it at the first. Any hit starts the count
        // again.
        if (missesInRow > missLimit)
            return false;
        ++missesInRow;
        return true;
    };
    if (!candidates.empty()) {
        for (int number : candidates)
            if (!probe(number))
                break;
    } else {
        for (int number = 0; number < numberLimit; ++number)
            if (!probe(number))
                break;
    }
    return found;
}

// An empty list is ignored and the earlier names stay, so this cannot be used to clear them.
void tlvEclResultFile::SetSummaryFiles(const std::vector<std::string>& files)
{
    if (!files.empty())
        m_summaryFiles = files;
}

void tlvEclResultFile::SetRestartFiles(const std::vector<std::string>& files)
{
    if (!files.empty())
        m_restartFiles = files;
}

void tlvEclResultFile::SetStreamlineFiles(const std::vector<std::string>& files)
{
    if (!files.empty())
        m_streamlineFiles = files;
}

// Returns 0, -109 for a missing named file or -110 for a numbered scan without hits. Kinds are
// handled in a fixed order, so on failure the earlier ones are already updated and the later ones
// keep their previous state.
int tlvEclResultFile::Build(const std::string& base, const std::string& options, const std::vector<int>& stepNumbers,
                            int numberLimit, int missLimit)
{
    const bool unified = m_unified != 0;
    const std::vector<int> noNumbers;
    m_missingFile.clear();

    // Grid.
    const bool egrid = Has(options, 'e');
    const bool grid = Has(options, 'g');
    if (egrid && grid)
        std::cout << "-> Both 'e' & 'g' are set, Grid flag is set to 'e'(.EGRID). " << std::endl;
    if (egrid || grid) {
        SetKind(GridKind, true);
        const std::string name = base + (egrid ? ".EGRID" : ".GRID");
        if (RequireFile("...Grid check done ", name, m_missingFile) != 0)
            return -109;
        m_gridFile = name;
        m_gridKind = egrid ? 1 : 0;
    } else {
        SetKind(GridKind, false);
        m_gridFile.clear();
        // Without a grid the kind goes back to 1, the same value as for .EGRID.
        m_gridKind = 1;
    }

    // INIT.
    if (Has(options, 'i')) {
        SetKind(InitKind, true);
        const std::string name = base + ".INIT";
        if (RequireFile("...Init check done ", name, m_missingFile) != 0)
            return -109;
        m_initFile = name;
    } else {
        SetKind(InitKind, false);
        m_initFile.clear();
    }

    // Summary.
    if (Has(options, 's')) {
        const std::string name = base + ".SMSPEC";
        if (RequireFile("...Reading ", name, m_missingFile) != 0)
            return -109;
        m_smspecFile = name;
        std::vector<std::string> files;
        if (const int code =
                FindDataFiles(base, unified, ".UNSMRY", ".S", noNumbers, numberLimit, missLimit, "summary", files, m_missingFile))
            return code;
        SetSummaryFiles(files);
        // Set only after both the .SMSPEC file and the data files were found.
        SetKind(SummaryKind, true);
    } else {
        SetKind(SummaryKind, false);
        m_smspecFile.clear();
    }

    // Restart.
    if (Has(options, 'x')) {
        std::vector<std::string> files;
        // Only the requested step numbers are probed; an empty stepNumbers falls back to the full
        // range up to numberLimit.
        if (const int code =
                FindDataFiles(base, unified, ".UNRST", ".X", stepNumbers, numberLimit, missLimit, "solution", files, m_missingFile))
            return code;
        SetRestartFiles(files);
        SetKind(RestartKind, true);
    } else {
        // Only the flag changes here; the stored restart names stay.
        SetKind(RestartKind, false);
    }

    // Streamlines: the data files are numbered whatever the other outputs are.
    if (Has(options, 'l')) {
        const std::string name = base + ".SLNSPEC";
        if (RequireFile("...Reading ", name, m_missingFile) != 0)
            return -109;
        m_slnspecFile = name;
        std::vector<std::string> files;
        // Passing false forces the numbered scan, and the unified extension is then not used.
        if (const int code =
                FindDataFiles(base, false, "", ".SLN", stepNumbers, numberLimit, missLimit, "streamline", files, m_missingFile))
            return code;
        SetStreamlineFiles(files);
        SetKind(StreamlineKind, true);
    } else {
        SetKind(StreamlineKind, false);
        m_slnspecFile.clear();
    }

    // Allocations.
    const bool allocations = Has(options, 'n');
    SetKind(AllocationKind, allocations);
    if (!allocations) {
        m_allocationFiles.clear();
    } else {
        std::vector<std::string> files;
        if (const int code = FindDataFiles(base, unified, ".UNALN", ".ALN", noNumbers, numberLimit, missLimit,
                                           "bundle allocation", files, m_missingFile))
            return code;
        SetAllocationFiles(files);
    }

    // Build only ever raises this flag; without the letter it keeps its value from before.
    if (Has(options, 'c'))
        m_endPointFlag = 1;
    return 0;
}
