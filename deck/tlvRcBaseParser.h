#pragma once

#include "deck/tlvEclDataBase.h"

// Holder of a record's item definitions.
class tlvRcBaseParser : public tlvEclDataBase {
public:
    virtual void CopyFrom(const tlvRcBaseParser* source) = 0;
};
