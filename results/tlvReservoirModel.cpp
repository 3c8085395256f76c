/*
 * Loads the parts of one case in a fixed order and merges their report times. LoadAllFiles wraps
 * LoadSteps, which runs one loader per kind and stops at the first non-zero code. A loader whose
 * kind is absent returns 0 and leaves its part unset. The loaders share m_stream for the files
 * opened here, m_loadReport for findings and the progress text for the UI. The order matters,
 * because later loaders use the grid model, the restart wells and the streamline result that
 * earlier ones made.
 */
#include "results/tlvReservoirModel.h"

#include "results/ResultCodes.h"
#include "results/TraceSwitches.h"
#include "results/tlvEclDataItem.h"

#include <algorithm>
#include <iostream>
#include <new>
#include <tuple>

tlvReservoirModel::tlvReservoirModel() : m_fileSet(std::make_shared<tlvEclResultFile>()) {}

// Has a lock of its own, so the loader can publish a name without waiting for the manager's mutex.
void tlvReservoirModel::SetLoadingFileName(const std::string& text)
{
    std::lock_guard lock(m_progressMutex);
    m_loadingFileName = text;
}

std::string tlvReservoirModel::GetLoadingFileName() const
{
    std::lock_guard lock(m_progressMutex);
    return m_loadingFileName;
}

int tlvReservoirModel::LoadAllFiles()
{
    // Runs on the loader thread: whatever a reader throws becomes a code here.
    int code = 0;
    // bad_alloc is also a std::exception, so its handler has to come first to keep the
    // out-of-memory code apart from the corrupt-record code.
    try {
        code = LoadSteps();
    } catch (const std::bad_alloc&) {
        code = kResultOutOfMemory;
        m_loadReport.Add("读取时内存不足");
    } catch (const std::exception& error) {
        std::cout << ">>> ERROR: " << error.what() << std::endl;
        code = kEclRecordCorrupt;
        m_loadReport.Add(std::string("无法读取：") + error.what());
    }
    // A reader that throws skips the CloseStream of its loader, so the shared stream may still be
    // open here.
    if (m_stream.is_open())
        CloseStream(m_stream);
    return code;
}

// The file set stays, since the load about to start reads its names from it. Clearing the report
// also forgets its current file, so a line added before the next SetFile has no file prefix.
void tlvReservoirModel::ResetParts()
{
    m_geologicalModel.reset();
    m_summary.reset();
    m_solution.reset();
    m_streamLines.reset();
    m_loadReport.Clear();
}

int tlvReservoirModel::LoadSteps()
{
    // Comes before the checks, so a case refused with -114 or -116 keeps no parts from an earlier
    // load.
    ResetParts();
    const tlvEclResultFile& files = *m_fileSet;
    // Letters that ask for a part whose base the case lacks: INIT without a grid to hold it,
    // streamline end points named from restart wells without restart.
    if (files.HasKind(tlvEclResultFile::InitKind) && !files.HasKind(tlvEclResultFile::GridKind))
        return -114;
    if (files.m_endPointFlag && files.HasKind(tlvEclResultFile::StreamlineKind) &&
        !files.HasKind(tlvEclResultFile::RestartKind))
        return -116;

    // The grid comes first because INIT and the active cells work on the model it creates. Restart
    // comes before streamlines, whose end points may take its well names, and allocations come
    // last, adding to the streamline result.
    if (const int code = LoadGrid())
        return code;
    if (const int code = LoadInit())
        return code;
    if (const int code = LoadActiveCells())
        return code;
    if (const int code = LoadSummary())
        return code;
    if (const int code = LoadRestart())
        return code;
    if (const int code = LoadStreamlines())
        return code;
    return LoadAllocations();
}

int tlvReservoirModel::LoadGrid()
{
    const tlvEclResultFile& files = *m_fileSet;
    if (!files.HasKind(tlvEclResultFile::GridKind) || files.m_gridFile.empty())
        return 0;
    // Created before the file is opened; LoadInit and LoadActiveCells go on with this same object.
    m_geologicalModel = std::make_shared<tlvGeologicalModel>();
    SetLoadingFileName(files.m_gridFile);
    m_loadReport.SetFile(files.m_gridFile);
    if (OpenStream(files.m_gridFile, m_stream) != 0)
        return CannotOpen();
    int code = 0;
    std::string reason;
    // Kind 1 is read as EGRID and needs a second step that builds the cells from COORD and ZCORN.
    // Any other kind goes to ReadGrid alone. BuildCellGeometry returns only a code, so its reason
    // text is set here.
    if (files.m_gridKind == 1) {
        code = m_geologicalModel->ReadEgrid(m_stream, &reason);
        if (code == 0) {
            code = m_geologicalModel->BuildCellGeometry();
            if (code != 0)
                reason = "COORD 或 ZCORN 与网格维数不符";
        }
    } else {
        code = m_geologicalModel->ReadGrid(m_stream, &reason);
    }
    CloseStream(m_stream);
    if (code != 0)
        m_loadReport.Add(reason);
    return code;
}

// The line goes under the file last given to SetFile, so a loader calls SetFile before it tries to
// open.
int tlvReservoirModel::CannotOpen()
{
    m_loadReport.Add(kCannotOpenText);
    return -1;
}

int tlvReservoirModel::LoadInit()
{
    const tlvEclResultFile& files = *m_fileSet;
    if (!files.HasKind(tlvEclResultFile::InitKind) || files.m_initFile.empty())
        return 0;
    SetLoadingFileName(files.m_initFile);
    m_loadReport.SetFile(files.m_initFile);
    if (OpenStream(files.m_initFile, m_stream) != 0)
        return CannotOpen();
    std::string reason;
    const int code = m_geologicalModel->ReadInit(m_stream, &reason);
    CloseStream(m_stream);
    if (code != 0)
        m_loadReport.Add(reason);
    return code;
}

int tlvReservoirModel::LoadActiveCells()
{
    const tlvEclResultFile& files = *m_fileSet;
    // Needs both kinds; a grid without INIT skips this step and is no error.
    if (!files.HasKind(tlvEclResultFile::GridKind) || !files.HasKind(tlvEclResultFile::InitKind))
        return 0;
    SetLoadingFileName("Compute active&inactive cell index");
    std::string reason;
    // Findings are booked on the INIT file, because the length check below is about its arrays.
    // Only a failure of ComputeActiveCells switches the report to the grid file.
    m_loadReport.SetFile(files.m_initFile);
    if (const int code = m_geologicalModel->ComputeActiveCells()) {
        m_loadReport.SetFile(files.m_gridFile);
        // In this place -114 means that the grid dimensions are unusable. LoadSteps returns the
        // same number for INIT without a grid, but adds no line then.
        m_loadReport.Add(code == -114 ? "没有大于等于 1 的网格维数" : "ACTNUM 不是每个单元一个值");
        return code;
    }
    // An array of another length (a local grid's, or one cut short) is not the main grid's.
    if (const int code = m_geologicalModel->CheckInitArrayLengths(&reason)) {
        m_loadReport.Add(reason);
        return code;
    }
    SetLoadingFileName("Post process for GRID reading.");
    // Runs only once the active cells are computed and the array lengths are accepted; its code
    // becomes the code of this step.
    return m_geologicalModel->ListActiveCells();
}

// The SMSPEC and summary data files, then the summary catalogue.
int tlvReservoirModel::LoadSummary()
{
    const tlvEclResultFile& files = *m_fileSet;
    if (!files.HasKind(tlvEclResultFile::SummaryKind) || files.m_smspecFile.empty())
        return 0;
    m_summary = std::make_shared<tlvSummaryResult>();
    // The reader opens its files itself, so it gets the progress callback and the report instead
    // of m_stream.
    return m_summary->ReadFiles(
        files.m_smspecFile, files.m_summaryFiles, [this](const std::string& name) { SetLoadingFileName(name); },
        &m_loadReport);
}

// The restart files with their wells, then the derived oil saturation arrays.
int tlvReservoirModel::LoadRestart()
{
    const tlvEclResultFile& files = *m_fileSet;
    if (!files.HasKind(tlvEclResultFile::RestartKind))
        return 0;
    m_solution = std::make_shared<tlvSolutionResult>();
    m_solution->ReadFiles(
        files.m_restartFiles, [this](const std::string& name) { SetLoadingFileName(name); }, &m_loadReport);
    // Damaged restart files do not end the load through a code; what was lost shows in the report
    // lines alone.
    return 0;
}

// The SLNSPEC file and the numbered streamline files.
int tlvReservoirModel::LoadStreamlines()
{
    const tlvEclResultFile& files = *m_fileSet;
    if (!files.HasKind(tlvEclResultFile::StreamlineKind) || files.m_slnspecFile.empty())
        return 0;
    m_streamLines = std::make_shared<tlvEclStreamLineResult>();
    SetLoadingFileName(files.m_slnspecFile);
    m_loadReport.SetFile(files.m_slnspecFile);
    // Unlike the numbered data files below, a missing or damaged SLNSPEC file ends the load.
    if (OpenStream(files.m_slnspecFile, m_stream) != 0)
        return CannotOpen();
    std::string reason;
    const int code = m_streamLines->ReadSlnspec(m_stream, &reason);
    CloseStream(m_stream);
    if (code != 0) {
        m_loadReport.Add(reason);
        return code;
    }
    // The names are handed over before any data file is read. Without the flag or a restart result
    // this is skipped.
    if (files.m_endPointFlag && m_solution) {
        std::vector<std::string> wells;
        m_solution->GetWellNamesInStepOrder(wells);
        m_streamLines->SetEndPointNames(wells);
    }
    const bool trace = TraceSwitches()[kStreamLineTraceSwitch] > 0;
    for (std::size_t i = 0; i < files.m_streamlineFiles.size(); ++i) {
        if (trace)
            std::cout << i + 1 << " th file read start." << std::endl;
        SetLoadingFileName(files.m_streamlineFiles[i]);
        m_loadReport.SetFile(files.m_streamlineFiles[i]);
        // A damaged or missing data file does not end the load; the steps read so far stay.
        if (OpenStream(files.m_streamlineFiles[i], m_stream) == 0)
            m_streamLines->ReadSln(m_stream, &m_loadReport);
        else
            m_loadReport.Add(std::string(kCannotOpenText) + "；其中的步缺失");
        // Reached after a failed open as well, because the same stream serves the next file.
        CloseStream(m_stream);
        if (trace)
            std::cout << i + 1 << " th file read finish." << std::endl;
    }
    // Runs once, after the last file, so it works on whatever steps could be read; its code can
    // still end the load.
    return m_streamLines->PostProcess(1);
}

// The bundle allocation files, into the streamline result; their codes do not end the load, the
// output pane names each file that failed.
int tlvReservoirModel::LoadAllocations()
{
    const tlvEclResultFile& files = *m_fileSet;
    if (!files.HasKind(tlvEclResultFile::AllocationKind))
        return 0;
    // A case may have allocation files and no streamline files; the results then go into a fresh,
    // otherwise empty object.
    if (!m_streamLines)
        m_streamLines = std::make_shared<tlvEclStreamLineResult>();
    for (const std::string& name : files.m_allocationFiles) {
        SetLoadingFileName(name);
        m_loadReport.SetFile(name);
        std::string reason;
        const int code = m_streamLines->ReadAllocationFile(name, &reason);
        // For -109 the shared text is used; for any other failure the line is the reason the
        // reader filled in. The loop then goes on with the next file.
        if (code == -109)
            m_loadReport.Add(kCannotOpenText);
        else if (code != 0)
            m_loadReport.Add(reason);
    }
    return 0;
}

int tlvReservoirModel::OpenRsmFile(const std::string& path)
{
    const int code = ReadRunSummary(path);
    // Recorded whatever the code, so a set path does not show that a summary was read; m_summary
    // does.
    m_fileSet->m_rsmFile = path;
    return code;
}

// Reads the run summary text into a new summary; the summary is dropped again when that fails.
int tlvReservoirModel::ReadRunSummary(const std::string& path)
{
    // Replaces the summary held so far before reading, so a failed read leaves the case with none,
    // not with the old one.
    m_summary = std::make_shared<tlvSummaryResult>();
    const int code = m_summary->ReadRsm(path);
    if (code != 0)
        m_summary.reset();
    return code;
}

void tlvReservoirModel::CollectRestartDates(std::vector<tlvSimulationDateTime>& dates) const
{
    dates.clear();
    // Without a restart result the list stays empty, which MergeTimeTexts treats as a missing
    // list.
    if (m_solution)
        dates = m_solution->m_stepDates;
}

void tlvReservoirModel::CollectStreamlineDates(std::vector<tlvSimulationDateTime>& dates) const
{
    dates.clear();
    if (!m_streamLines)
        return;
    for (std::size_t i = 0; i < m_streamLines->m_steps->Size(); ++i)
        dates.push_back(m_streamLines->m_steps->At(i)->m_dateTime);
}

// A position in this list serves as the time index of ComputeWellPairConnections, so a change to
// the order or to the dropping of duplicates shifts those indices.
void tlvReservoirModel::GetTimeTexts(std::vector<std::string>& texts) const
{
    std::vector<tlvSimulationDateTime> restartDates, streamlineDates;
    CollectRestartDates(restartDates);
    CollectStreamlineDates(streamlineDates);
    MergeTimeTexts(restartDates, streamlineDates, texts);
}

void tlvReservoirModel::MergeTimeTexts(const std::vector<tlvSimulationDateTime>& restartDates,
                                       const std::vector<tlvSimulationDateTime>& streamlineDates,
                                       std::vector<std::string>& texts)
{
    texts.clear();
    // Tuples compare from left to right, so the year decides first and m_microseconds last.
    // Sorting and the test for equal times share this key and so cannot disagree.
    const auto key = [](const tlvSimulationDateTime& d) {
        return std::make_tuple(d.m_year, d.m_month, d.m_day, d.m_hour, d.m_minute, d.m_microseconds);
    };
    // With one list empty, the other is written in its own order, neither sorted nor freed of
    // repeats. With both empty, texts stays empty.
    if (restartDates.empty() || streamlineDates.empty()) {
        for (const auto* list : {&restartDates, &streamlineDates})
            for (const tlvSimulationDateTime& d : *list)
                texts.push_back(d.ToString());
        return;
    }
    std::vector<tlvSimulationDateTime> all(restartDates);
    all.insert(all.end(), streamlineDates.begin(), streamlineDates.end());
    // Stable: of two equal times the restart one comes first and is kept.
    std::stable_sort(all.begin(), all.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    // Equal times are neighbours after the sort, so a look at the previous entry is enough.
    // Restart times 1 and 2 with streamline times 2 and 3 sort to 1, 2, 2, 3; the second 2 is
    // skipped and three texts remain. Repeats within a single list are dropped in the same way.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (i == 0 || key(all[i]) != key(all[i - 1]))
            texts.push_back(all[i].ToString());
}
