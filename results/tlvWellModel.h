#pragma once

#include "results/tlvWellDynamic.h"
#include "util/tlvIdPtrVector.h"

#include <memory>
#include <string>

// One well over the report steps: its states keyed by the step time in days, in build order.
class tlvWellModel {
public:
    explicit tlvWellModel(const std::string& name)
        : m_dynamics(std::make_shared<utils::tlvIdPtrVector<double, tlvWellDynamic>>()), m_name(name)
    {
    }
    virtual ~tlvWellModel() = default;

    std::string GetName() const { return m_name; }

    std::shared_ptr<utils::tlvIdPtrVector<double, tlvWellDynamic>> m_dynamics;
    std::string m_name;
};
