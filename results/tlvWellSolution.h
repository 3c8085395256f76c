#pragma once

#include "results/tlvWellModel.h"
#include "util/tlvIdPtrVector.h"

#include <memory>
#include <string>

// The wells of a restart result by name, in order of first appearance.
class tlvWellSolution {
public:
    tlvWellSolution() : m_wells(std::make_shared<utils::tlvIdPtrVector<std::string, tlvWellModel>>()) {}
    virtual ~tlvWellSolution() = default;

    // Appends a new well of that name; callers add only names they did not find.
    tlvWellModel* AddWell(const std::string& name)
    {
        m_wells->Add(name, std::make_unique<tlvWellModel>(name));
        return m_wells->Back();
    }

    std::shared_ptr<utils::tlvIdPtrVector<std::string, tlvWellModel>> m_wells;
};
