#include "results/tlvResModelManager.h"

#include "util/StringHelpers.h"

#include <iostream>

std::shared_ptr<tlvResModelManager> g_resModelManager = std::make_shared<tlvResModelManager>();

tlvResModelManager::tlvResModelManager()
    : m_models(std::make_shared<utils::tlvIdPtrVector<int, tlvReservoirModel>>()),
      m_loadCounts(std::make_shared<utils::tlvIdVector<std::string, int>>())
{
}

tlvResModelManager::~tlvResModelManager()
{
    std::lock_guard lock(m_mutex);
    m_currentModel = nullptr;
    m_loadingModel = nullptr;
}

int tlvResModelManager::OpenCase(const std::string& path, unsigned char unified, const std::string& options,
                                 const std::vector<int>& stepNumbers, int* newId)
{
    // Only an extension of the file name goes; a point in a folder name stays.
    const std::string base = talven::utils::StripExtension(path);

    auto model = std::make_unique<tlvReservoirModel>();
    tlvReservoirModel* loading = model.get();
    int numberLimit = 0, missLimit = 0;
    {
        std::lock_guard lock(m_mutex);
        m_pendingModel = std::move(model);
        m_loadingModel = loading;
        numberLimit = m_numberLimit;
        missLimit = m_missLimit;
    }

    // The new case is reached by this thread alone until it is registered; only its progress
    // text is read meanwhile, under its own lock.
    tlvEclResultFile& files = *loading->m_fileSet;
    files.m_unified = unified;
    if (options.find('c') != std::string::npos)
        files.m_endPointFlag = 1;
    if (const int code = files.Build(base, options, stepNumbers, numberLimit, missLimit))
        return code;
    if (const int code = loading->LoadAllFiles()) {
        std::cout << ">>> ERROR: Load all files().  code: " << code << std::endl;
        return code;
    }

    loading->SetCasePath(base);
    loading->SetCaseName(talven::utils::FileNameOf(base));

    std::lock_guard lock(m_mutex);
    const std::string caseName = loading->GetCaseName();
    if (int* count = m_loadCounts->Find(caseName)) {
        loading->SetName(caseName + "(" + std::to_string(*count) + ")");
        ++*count;
    } else {
        m_loadCounts->Add(caseName, 1);
        loading->SetName(caseName);
    }
    Register(std::move(m_pendingModel), newId);
    return 0;
}

int tlvResModelManager::AddModel(std::unique_ptr<tlvReservoirModel> model, int* newId)
{
    std::lock_guard lock(m_mutex);
    Register(std::move(model), newId);
    return 0;
}

void tlvResModelManager::Register(std::unique_ptr<tlvReservoirModel> model, int* newId)
{
    ++m_idCounter;
    m_models->Add(m_idCounter, std::move(model));
    m_currentId = m_idCounter;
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
    return m_loadingModel ? m_loadingModel->GetLoadingFileName() : std::string();
}

int tlvResModelManager::SelectModel(int id)
{
    std::lock_guard lock(m_mutex);
    if (tlvReservoirModel* model = m_models->Find(id)) {
        m_currentModel = model;
        m_currentId = id;
        return id;
    }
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
