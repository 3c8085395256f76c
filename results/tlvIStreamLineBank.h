#pragma once

#include <memory>

class tlvIStreamLineStrip;

// The streamlines of one bank of a streamline step, in file order.
class tlvIStreamLineBank {
public:
    virtual ~tlvIStreamLineBank() = default;

    // Null when index is below 0 or not below the count.
    virtual tlvIStreamLineStrip* GetStrip(int index) const = 0;
    virtual int GetStripCount() const = 0;
    // Appends the strip under the key: 0, or -1 when the strip is null or of a class the bank
    // does not keep (it is then deleted).
    virtual int AddStrip(int key, std::unique_ptr<tlvIStreamLineStrip> strip) = 0;
};
