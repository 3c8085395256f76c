#pragma once

#include "results/tlvReservoirModel.h"
#include "util/tlvIdPtrVector.h"
#include "util/tlvIdVector.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The process-wide holder of every loaded case, by id (counting from 1, never reused), with the
// current case and the case being loaded. Cases live until the program ends.
//
// Case opens run on loader threads while the UI thread reads the progress text, selects cases and
// lists them: every member is guarded by one lock. Each open builds its case in an object of its
// own, which nothing else can reach or free until it is registered, so opens on several threads
// at once cannot disturb each other; the case being loaded is seen only through
// GetLoadingFileName. A registered case lives until the manager ends.
class tlvResModelManager {
public:
    tlvResModelManager();
    virtual ~tlvResModelManager();
    tlvResModelManager(const tlvResModelManager&) = delete;
    tlvResModelManager& operator=(const tlvResModelManager&) = delete;

    // LoadCase, then RegisterCase. 0 (with the new id in *newId), or the load's code; a failed
    // open registers nothing.
    int OpenCase(const std::string& path, unsigned char unified, const std::string& options,
                 const std::vector<int>& stepNumbers, int* newId = nullptr);
    // Builds the file set of a new case from the path's base and loads it into an object of its
    // own, handed back in model without being registered. 0, or -109, -110 or the load's code
    // (model then null: the failed case is released at once). report, when given, gets what the
    // load found wrong, a line per file and finding, whether the load succeeded or not.
    int LoadCase(const std::string& path, unsigned char unified, const std::string& options,
                 const std::vector<int>& stepNumbers, std::unique_ptr<tlvReservoirModel>& model,
                 std::vector<std::string>* report = nullptr);
    // Gives a loaded case its display name from the load counts (CASE, CASE(1), ...) and
    // registers it. Always 0.
    int RegisterCase(std::unique_ptr<tlvReservoirModel> model, int* newId = nullptr);
    // Registers a completed case under the next id, with the name it has, and makes it current.
    // Always 0.
    int AddModel(std::unique_ptr<tlvReservoirModel> model, int* newId = nullptr);

    std::string GetCurrentModelName() const;
    std::string GetLoadingFileName() const;
    // The id when a case has it (it becomes current); minus the id otherwise.
    int SelectModel(int id);
    tlvReservoirModel* GetCurrentModel() const;
    int GetCurrentId() const;
    tlvReservoirModel* FindModel(int id) const;
    // The ids of all cases in load order; empty while no case is loaded.
    std::vector<int> GetModelIds() const;

    int GetNumberLimit() const { return m_numberLimit; }
    int GetMissLimit() const { return m_missLimit; }

private:
    // Under the lock.
    void Register(std::unique_ptr<tlvReservoirModel> model, int* newId);

    mutable std::mutex m_mutex;
    std::shared_ptr<utils::tlvIdPtrVector<int, tlvReservoirModel>> m_models;
    std::shared_ptr<utils::tlvIdVector<std::string, int>> m_loadCounts;
    tlvReservoirModel* m_currentModel = nullptr;
    // The case of the open that started last, while that open runs; afterwards its last
    // progress text is kept.
    const tlvReservoirModel* m_loadingModel = nullptr;
    std::string m_lastLoadingText;
    int m_currentId = 0;
    int m_idCounter = 0;
    int m_missLimit = 10000;
    int m_numberLimit = 10000;
};

// The case manager of the process, created before the application starts.
extern std::shared_ptr<tlvResModelManager> g_resModelManager;
