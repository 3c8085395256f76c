#pragma once

#include "util/tlvIdPtrVector.h"

#include <string>

// One row of the property catalogue: an INIT keyword and the caption shown for it.
class tlvGeoPropertyBagItem {
public:
    tlvGeoPropertyBagItem() = default;
    tlvGeoPropertyBagItem(const std::string& keyword, const std::string& caption) : m_keyword(keyword), m_caption(caption)
    {
    }
    virtual ~tlvGeoPropertyBagItem() = default;

    std::string m_keyword;
    std::string m_caption;
};

// The catalogue of known keywords of one value type, keyed by keyword in insertion order. It
// grows by the unknown keywords of the files read, each captioned with itself.
class tlvGeoPropertyBag {
public:
    enum CatalogueType { RealCatalogue = 0, IntCatalogue = 1 };

    virtual ~tlvGeoPropertyBag() = default;

    // Empties the bag, then appends the fixed rows of the REAL (0) or INTE (1) catalogue.
    void Fill(int catalogueType);
    void Add(const std::string& keyword, tlvGeoPropertyBagItem* item) { m_items.Add(keyword, item); }
    tlvGeoPropertyBagItem* Find(const std::string& keyword) const { return m_items.Find(keyword); }
    std::size_t Size() const { return m_items.Size(); }

    utils::tlvIdPtrVector<std::string, tlvGeoPropertyBagItem> m_items;
};
