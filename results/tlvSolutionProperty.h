#pragma once

#include "results/tlvGeologicalProperty.h"

// The array of one restart step; starts as an empty REAL property.
class tlvSolutionProperty : public tlvGeologicalProperty {
public:
    tlvSolutionProperty() { SetType(2); }
    ~tlvSolutionProperty() override = default;
};
