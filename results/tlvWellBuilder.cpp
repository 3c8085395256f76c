// Wells and connections of one restart step, from the IWEL, SWEL, XWEL, ZWEL, ICON, SCON and
// XCON arrays stored by the record loop.
#include "results/tlvSolutionResult.h"

#include "results/WellCodes.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// (value position, 1-based item) pairs of the SWEL and XWEL records.
constexpr std::array<std::pair<int, int>, 13> kSwelItems{{
    {0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 5}, {6, 6}, {8, 7}, {10, 11}, {4, 34}, {23, 35}, {24, 52}, {9, 69}, {7, 70},
}};
constexpr std::array<std::pair<int, int>, 18> kXwelItems{{
    {0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 5}, {6, 6}, {8, 7}, {11, 8}, {12, 9}, {14, 11}, {15, 12}, {16, 30},
    {17, 47}, {18, 90}, {19, 91}, {20, 72}, {21, 73}, {22, 84},
}};
// XCON items of the nine connection values.
constexpr std::array<int, 9> kXconItems{1, 2, 3, 50, 10, 27, 28, 35, 53};

// One record of an array: item n (1-based) of record r, or fallback when the array is shorter
// than the header sizes say or the record has fewer items.
template <typename T>
class RecordView {
public:
    RecordView(const std::vector<T>& values, std::size_t record, int size)
        : m_values(values), m_first(record * static_cast<std::size_t>(std::max(size, 0))),
          m_size(static_cast<std::size_t>(std::max(size, 0)))
    {
    }
    // Only a record that the array holds whole is read; a cut one leaves the defaults.
    bool Complete() const { return m_size > 0 && m_first + m_size <= m_values.size(); }
    bool Has(int item) const { return Complete() && item >= 1 && static_cast<std::size_t>(item) <= m_size; }
    T Item(int item, T fallback = T()) const { return Has(item) ? m_values[m_first + item - 1] : fallback; }

private:
    const std::vector<T>& m_values;
    std::size_t m_first;
    std::size_t m_size;
};

} // namespace

int tlvSolutionResult::BuildWells(double time)
{
    if (m_zwel.empty() || m_zwelSize <= 0)
        return 0;
    const std::size_t wellCount = m_zwel.size() / static_cast<std::size_t>(m_zwelSize);
    const int maxConnections = std::max(m_maxConnections, 0);
    // Connection records past the end of ICON are never read, whatever the header's count.
    const std::size_t iconRecords = m_iconSize > 0 ? m_icon.size() / static_cast<std::size_t>(m_iconSize) : 0;
    for (std::size_t w = 0; w < wellCount; ++w) {
        const std::string& name = m_zwel[w * static_cast<std::size_t>(m_zwelSize)];
        tlvWellModel* model = m_wells->m_wells->Find(name);
        if (!model)
            model = m_wells->AddWell(name);

        auto well = std::make_unique<tlvWellDynamic>();
        const RecordView<int32_t> iwel(m_iwel, w, m_iwelSize);
        well->SetHeadCell(iwel.Item(1), iwel.Item(2));
        const int group = iwel.Item(6);
        well->SetGroupName(group >= 1 && static_cast<std::size_t>(group) <= m_groupNames.size()
                               ? m_groupNames[static_cast<std::size_t>(group - 1)]
                               : std::string());
        well->SetWellType(MapWellTypeCode(iwel.Item(7)));
        well->SetIwelItem8Code(MapWellModeCode(iwel.Item(8)));
        well->SetIwelItem9Code(MapWellModeCode(iwel.Item(9)));
        well->SetStatusCode(MapWellStatusCode(iwel.Item(11)));
        well->SetIwelItem12(iwel.Item(12));
        well->SetIwelItem16Code(MapIwelItem16Code(iwel.Item(16)));
        well->SetIwelItem23Flag(iwel.Item(23) >= 1);
        well->SetIwelItem25(iwel.Item(25));
        well->SetIwelItem40(iwel.Item(40));
        well->SetIwelItem43(iwel.Item(43));
        const int item50 = iwel.Item(50);
        if (item50 < 1)
            well->SetIwelItem50Flag(false);
        else
            well->SetIwelItem50Code(MapWellModeCode(item50));

        if (m_hasSwel) {
            const RecordView<float> swel(m_swel, w, m_swelSize);
            for (const auto& [position, item] : kSwelItems)
                if (swel.Has(item))
                    well->SetSwelValue(position, swel.Item(item));
            if (swel.Has(10))
                well->SetSwelItem10(static_cast<double>(swel.Item(10)));
        }
        if (m_hasXwel) {
            const RecordView<double> xwel(m_xwel, w, m_xwelSize);
            for (const auto& [position, item] : kXwelItems)
                if (xwel.Has(item))
                    well->SetXwelValue(position, xwel.Item(item));
        }

        // ICON left over from an earlier step does not describe this one.
        for (int j = 0; m_hasIcon && j < maxConnections; ++j) {
            const std::size_t r = w * static_cast<std::size_t>(maxConnections) + static_cast<std::size_t>(j);
            if (r >= iconRecords)
                break;
            const RecordView<int32_t> icon(m_icon, r, m_iconSize);
            if (!icon.Has(1) || icon.Item(1) == 0)
                continue;
            tlvWellConnection connection;
            connection.SetCell(icon.Item(2), icon.Item(3), icon.Item(4));
            connection.SetIconItem5(icon.Item(5));
            connection.SetIconItem7(icon.Item(7));
            connection.SetIconItem10(icon.Item(10));
            connection.SetIconItem15(icon.Item(15));
            connection.SetIconItem8Flag(icon.Item(8) <= 0 ? 1 : 0);
            connection.SetStatusCode(MapConnectionStatusCode(icon.Item(6)));
            connection.SetIconItem14Code(MapIconItem14Code(icon.Item(14)));
            if (m_hasScon) {
                const RecordView<float> scon(m_scon, r, m_sconSize);
                connection.SetSconItem1(scon.Item(1));
                connection.SetSconItem2(scon.Item(2));
                connection.SetSconItem3(scon.Item(3));
                connection.SetSconItem4(scon.Item(4));
                connection.SetSconItem5(scon.Item(5));
                connection.SetSconItem6(scon.Item(6));
                if (scon.Has(7))
                    connection.SetEquivalentRadius(scon.Item(3) * 0.5f * std::exp(scon.Item(7) - scon.Item(5)));
            }
            if (m_hasXcon) {
                const RecordView<double> xcon(m_xcon, r, m_xconSize);
                for (std::size_t v = 0; v < kXconItems.size(); ++v)
                    if (xcon.Has(kXconItems[v]))
                        connection.SetXconValue(static_cast<int>(v), xcon.Item(kXconItems[v]));
            }
            well->AddConnection(connection, j);
        }
        well->SetTime(time);
        model->m_dynamics->Add(time, std::move(well));
    }
    return 0;
}
