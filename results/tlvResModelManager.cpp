/*
 * Opens cases, names them and keeps them under ids. An open runs in two stages: LoadCase reads the
 * files into an object of its own, mostly without the lock, and RegisterCase then names it and
 * hands it to the list. m_models owns the registered cases, while the current and loading pointers
 * only refer to cases. One mutex guards the lists and pointers in the methods here, and it is not
 * recursive, so a method holding it must not call another that takes it.
 */
#include "results/tlvResModelManager.h"

#include "results/ResultCodes.h"

#include "util/StringHelpers.h"

#include <iostream>
#include <new>

// Built during static initialisation, before main runs.
std::shared_ptr<tlvResModelManager> g_resModelManager = std::make_shared<tlvResModelManager>();

tlvResModelManager::tlvResModelManager()
    : m_models(std::make_shared<utils::tlvIdPtrVector<int, tlvReservoirModel>>()),
      m_loadCounts(std::make_shared<utils::tlvIdVector<std::string, int>>())
{
}

// The pointers own nothing; the cases go with m_models, which is destroyed after this body has
// released the lock.
tlvResModelManager::~tlvResModelManager()
{
    std::lock_guard lock(m_mutex);
    m_currentModel = nullptr;
    m_loadingModel = nullptr;
}

int tlvResModelManager::OpenCase(const std::string& path, unsigned char unified, const std::string& options,
                                 const std::vector<int>& stepNumbers, int* newId)
{
    std::unique_ptr<tlvReservoirModel> model;
    if (const int code = LoadCase(path, unified, options, stepNumbers, model))
        return code;
    // Reached only with code 0, when model is set; RegisterCase reads from it without a null test.
    return RegisterCase(std::move(model), newId);
}

int tlvResModelManager::LoadCase(const std::string& path, unsigned char unified, const std::string& options,
                                 const std::vector<int>& stepNumbers, std::unique_ptr<tlvReservoirModel>& model,
                                 std::vector<std::string>* report)
{
    model.reset();
    if (report)
        report->clear();
    // Only an extension of the file name goes; a point in a folder name stays.
    const std::string base = talven::utils::StripExtension(path);

    auto loading = std::make_unique<tlvReservoirModel>();
    int numberLimit = 0, missLimit = 0;
    {
        // Held just long enough to publish the case and copy the limits. Holding it through the
        // load would block every caller that asks for the progress text.
        std::lock_guard lock(m_mutex);
        m_loadingModel = loading.get();
        numberLimit = m_numberLimit;
        missLimit = m_missLimit;
    }
    tlvEclResultFile& files = *loading->m_fileSet;
    files.m_unified = unified;
    // The letter 'c' asks for streamline end points named from restart wells, which makes
    // LoadSteps refuse streamlines without restart files (-116).
    if (options.find('c') != std::string::npos)
        files.m_endPointFlag = 1;
    int code = 0;
    try {
        code = files.Build(base, options, stepNumbers, numberLimit, missLimit);
        // For these two codes the file set names the file it missed, so the line is written here;
        // LoadAllFiles, which reports its own findings, is not run.
        if (code == -109 || code == -110)
            loading->m_loadReport.Add(files.m_missingFile + ": 没有此文件");
    } catch (const std::bad_alloc&) {
        code = kResultOutOfMemory;
        loading->m_loadReport.Add("列出算例文件时内存不足");
    }
    if (code == 0) {
        code = loading->LoadAllFiles();
        if (code != 0)
            std::cout << ">>> ERROR: Load all files().  code: " << code << std::endl;
    }
    {
        // The manager stops pointing at the case before it leaves here, keeping its last text.
        std::lock_guard lock(m_mutex);
        // A later open may have taken the pointer over. If A starts and then B, the end of A
        // leaves B's pointer and the kept text alone.
        if (m_loadingModel == loading.get()) {
            m_lastLoadingText = loading->GetLoadingFileName();
            m_loadingModel = nullptr;
        }
    }
    // Copied before the return below, which releases a failed case and its report with it.
    if (report)
        *report = loading->m_loadReport.Lines();
    if (code != 0)
        return code;
    loading->SetCasePath(base);
    loading->SetCaseName(talven::utils::FileNameOf(base));
    model = std::move(loading);
    return 0;
}

int tlvResModelManager::RegisterCase(std::unique_ptr<tlvReservoirModel> model, int* newId)
{
    std::lock_guard lock(m_mutex);
    const std::string caseName = model->GetCaseName();
    // The count is the number of cases already opened under this name. The first CASE stores 1 and
    // stays "CASE"; the second becomes "CASE(1)" and raises the count to 2; the third becomes
    // "CASE(2)".
    if (int* count = m_loadCounts->Find(caseName)) {
        model->SetName(caseName + "(" + std::to_string(*count) + ")");
        ++*count;
    } else {
        m_loadCounts->Add(caseName, 1);
        model->SetName(caseName);
    }
    Register(std::move(model), newId);
    return 0;
}

int tlvResModelManager::AddModel(std::unique_ptr<tlvReservoirModel> model, int* newId)
{
    std::lock_guard lock(m_mutex);
    Register(std::move(model), newId);
    return 0;
}

// The caller holds m_mutex; locking here again would deadlock. The counter only goes up, so the
// first case gets id 1.
void tlvResModelManager::Register(std::unique_ptr<tlvReservoirModel> model, int* newId)
{
    ++m_idCounter;
    m_models->Add(m_idCounter, std::move(model));
    m_currentId = m_idCounter;
    // Looked up again because the unique_ptr was moved into the list and no longer holds the case.
    m_currentModel = m_models->Find(m_currentId);
    if (newId)
        *newId = m_currentId;
}

std::string tlvResModelManager::GetCurrentModelName() const
{
    std::lock_guard lock(m_mutex);
    return m_currentModel ? m_currentModel->GetName() : std::string();
}

std::string tlvResModelManager::GetLoadingFileName() const
{
    std::lock_guard lock(m_mutex);
    // Takes the model's progress lock while holding m_mutex. The loader writes its text without
    // m_mutex, so the two locks are never taken in the opposite order. Holding m_mutex also keeps
    // the loading case alive during the call, since LoadCase must clear the pointer under it
    // first.
    return m_loadingModel ? m_loadingModel->GetLoadingFileName() : m_lastLoadingText;
}

int tlvResModelManager::SelectModel(int id)
{
    std::lock_guard lock(m_mutex);
    if (tlvReservoirModel* model = m_models->Find(id)) {
        m_currentModel = model;
        m_currentId = id;
        return id;
    }
    // The current case stays as it was: asking for an absent 7 returns -7.
    return -id;
}

tlvReservoirModel* tlvResModelManager::GetCurrentModel() const
{
    std::lock_guard lock(m_mutex);
    return m_currentModel;
}

int tlvResModelManager::GetCurrentId() const
{
    std::lock_guard lock(m_mutex);
    return m_currentId;
}

tlvReservoirModel* tlvResModelManager::FindModel(int id) const
{
    std::lock_guard lock(m_mutex);
    return m_models->Find(id);
}

std::vector<int> tlvResModelManager::GetModelIds() const
{
    std::lock_guard lock(m_mutex);
    std::vector<int> ids;
    m_models->GetKeys(ids);
    return ids;
}
