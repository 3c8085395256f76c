/*
 * Keeps what the restart arrays say about one well at one time. tlvSolutionResult::BuildWells
 * creates the object, fills it through the setters, adds the connections, sets the time and then
 * moves it into the well's tlvWellModel under that same time. Integer items are stored as given or
 * as codes the builder has already mapped, while the SWEL and XWEL values sit in two arrays
 * indexed by the builder's position tables.
 */
#pragma once

#include "results/tlvIWellDynamic.h"
#include "results/tlvWellConnection.h"
#include "util/tlvIdVector.h"

#include <array>
#include <memory>

// A well at one report step, built from its IWEL, SWEL, XWEL and ZWEL records, with its
// connections keyed by their position within the well.
class tlvWellDynamic : public tlvIWellDynamic {
public:
    // The highest position in the builder's tables is 24, from SWEL item 52, hence 25 places. SWEL
    // fills 0 to 10, 23 and 24; 11 to 22 stay unset.
    static constexpr int kValueCount = 25;
    // The SWEL array holds this rounded to float, about -9999.99902, so a SWEL value must be
    // compared with the mark cast to float; against the double it is unequal.
    static constexpr double kUnset = -9999.999;
    // Differs from kUnset so that a caller of GetXwelValue can tell a bad index from a value that
    // was absent.
    static constexpr double kOutside = -9998.998;

    tlvWellDynamic();
    ~tlvWellDynamic() override = default;

    void SetHeadCell(int i, int j) override { m_headI = i; m_headJ = j; }
    int GetHeadI() const override { return m_headI; }
    int GetHeadJ() const override { return m_headJ; }
    int GetIwelItem8Code() const override { return m_iwelItem8Code; }
    void SetIwelItem8Code(int code) override { m_iwelItem8Code = code; }
    int GetIwelItem9Code() const override { return m_iwelItem9Code; }
    void SetIwelItem9Code(int code) override { m_iwelItem9Code = code; }
    double GetXwelValue(int index) const override;
    void SetXwelValue(int index, double value) override;
    float GetSwelValue(int index) const override;
    void SetSwelValue(int index, float value) override;
    int GetStatusCode() const override { return m_statusCode; }
    void SetStatusCode(int code) override { m_statusCode = code; }
    int GetWellType() const override { return m_wellType; }
    void SetWellType(int type) override { m_wellType = type; }
    int GetIwelItem12() const override { return m_iwelItem12; }
    void SetIwelItem12(int value) override { m_iwelItem12 = value; }
    void SetIwelItem23Flag(bool flag) override { m_iwelItem23Flag = flag; }
    bool GetIwelItem23Flag() const override { return m_iwelItem23Flag; }
    int GetIwelItem25() const override { return m_iwelItem25; }
    void SetIwelItem25(int value) override { m_iwelItem25 = value; }
    int GetIwelItem40() const override { return m_iwelItem40; }
    void SetIwelItem40(int value) override { m_iwelItem40 = value; }
    int GetIwelItem43() const override { return m_iwelItem43; }
    void SetIwelItem43(int value) override { m_iwelItem43 = value; }
    void SetIwelItem50Flag(bool flag) override { m_iwelItem50Flag = flag; }
    bool GetIwelItem50Flag() const override { return m_iwelItem50Flag; }
    int GetIwelItem50Code() const override { return m_iwelItem50Code; }
    // Storing a code also raises the flag. The builder calls SetIwelItem50Flag(false) instead when
    // item 50 is below 1, which leaves the code at 0.
    void SetIwelItem50Code(int code) override { m_iwelItem50Code = code; m_iwelItem50Flag = true; }
    double GetSwelItem10() const override { return m_swelItem10; }
    void SetSwelItem10(double value) override { m_swelItem10 = value; }
    std::string GetGroupName() const override { return m_groupName; }
    void SetGroupName(const std::string& name) override { m_groupName = name; }
    // The key is the connection's slot in the well. Slots whose ICON item 1 is 0 are skipped, so
    // keys can have gaps, such as 0 and 2.
    void AddConnection(const tlvWellConnection& connection, int key) override { m_connections->Add(key, connection); }
    void ClearConnections() override { m_connections->Clear(); }
    tlvIWellConnection* GetConnection(std::size_t index) override { return &m_connections->At(index); }
    std::size_t GetConnectionCount() const override { return m_connections->Size(); }
    double GetTime() const override { return m_time; }
    void SetTime(double days) override { m_time = days; }
    int GetIwelItem16Code() const override { return m_iwelItem16Code; }
    void SetIwelItem16Code(int code) override { m_iwelItem16Code = code; }

    int m_headI = 0;
    int m_headJ = 0;
    int m_iwelItem12 = 0;
    int m_iwelItem25 = 0;
    int m_iwelItem40 = 0;
    int m_iwelItem43 = 0;
    bool m_iwelItem23Flag = false;
    bool m_iwelItem50Flag = false;
    // Starts at 0 and not at kUnset, so a record without item 10 reads as zero.
    double m_swelItem10 = 0.0;
    std::string m_groupName;
    int m_iwelItem8Code = 0;
    int m_iwelItem9Code = 0;
    int m_iwelItem50Code = 0;
    int m_statusCode = 0;
    int m_wellType = 0;
    int m_iwelItem16Code = 0;
    std::array<float, kValueCount> m_swel{};
    std::array<double, kValueCount> m_xwel{};
    double m_time = 0.0;
    // Copying the pointer shares the list: a copied well state would see connections added to the
    // first.
    std::shared_ptr<utils::tlvIdVector<int, tlvWellConnection>> m_connections;
};
