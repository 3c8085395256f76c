/*
 * Supplies the fixed rows of the real and integer property catalogues and loads one set into the
 * bag. Rows are appended in table order, so the order of a table is the order of the catalogue.
 */
#include "results/tlvGeoPropertyBag.h"

#include <utility>

namespace {

// The first text is both the lookup key and the item's keyword, the second its caption.
const std::pair<const char*, const char*> kRealRows[] = {
    {"TOPS", "网格顶深"},
    {"DEPTH", "网格中深"},
    {"DX", "网格X尺寸"},
    {"DY", "网格Y尺寸"},
    {"DZ", "网格Z尺寸"},
    {"DR", "网格R尺寸"},
    {"DTHETA", "网格圆周尺寸"},
    {"PORO", "孔隙度"},
    {"NTG", "净毛比"},
    {"PERMX", "X方向渗透率"},
    {"PERMY", "Y方向渗透率"},
    {"PERMZ", "Z方向渗透率"},
    {"TRANX", "X方向传导率"},
    {"TRANY", "Y方向传导率"},
    {"TRANZ", "Z方向传导率"},
    {"MULTX", "X方向传导率乘数"},
    {"MULTY", "Y方向传导率乘数"},
    {"MULTZ", "Z方向传导率乘数"},
    {"MINPVV", "最小孔隙体积界限"},
    {"MULTPV", "孔隙体积乘数"},
};

const std::pair<const char*, const char*> kIntRows[] = {
    {"PVTNUM", "PVT分区"},
    {"SATNUM", "相渗分区"},
    {"EQLNUM", "平衡分区"},
    {"FIPNUM", "储量分区"},
    {"ROCKNUM", "岩石分区"},
    {"AQUIFERA", "解析水体编号"},
    {"AQUIFERN", "数值水体编号"},
};

} // namespace

void tlvGeoPropertyBag::Fill(int catalogueType)
{
    // Clearing comes before the type is tested, so a type other than 0 or 1 leaves an empty bag.
    m_items.Clear();
    if (catalogueType == RealCatalogue) {
        for (const auto& [keyword, caption] : kRealRows)
            Add(keyword, new tlvGeoPropertyBagItem(keyword, caption));
    } else if (catalogueType == IntCatalogue) {
        for (const auto& [keyword, caption] : kIntRows)
            Add(keyword, new tlvGeoPropertyBagItem(keyword, caption));
    }
}
