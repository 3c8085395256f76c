/*
 * Holds one well connection as plain values that tlvSolutionResult::BuildWells copies out of
 * matching ICON, SCON and XCON records. The builder fills a local object through the setters and
 * hands it to tlvWellDynamic::AddConnection. The setters store what they are given; status codes,
 * the item 8 flag and the equivalent radius arrive already worked out. SCON and XCON data are
 * optional, so a connection can carry ICON values alone.
 */
#pragma once

#include "results/tlvIWellConnection.h"

#include <array>

// A connection built from one ICON, SCON and XCON record; copied by value.
class tlvWellConnection : public tlvIWellConnection {
public:
    // Matches the nine entries of kXconItems in the well builder; SetXconValue would drop a tenth
    // one without an error.
    static constexpr int kXconCount = 9;
    static constexpr double kUnset = -9999.999;

    // The unset mark goes to the XCON values alone. SCON values and the radius start at 0, so
    // there a missing record looks the same as a stored zero.
    tlvWellConnection() { m_xcon.fill(kUnset); }
    ~tlvWellConnection() override = default;

    void SetCell(int i, int j, int k) override { m_i = i; m_j = j; m_k = k; }
    void GetCell(int& i, int& j, int& k) const override { i = m_i; j = m_j; k = m_k; }
    int GetIconItem5() const override { return m_iconItem5; }
    void SetIconItem5(int value) override { m_iconItem5 = value; }
    float GetSconItem1() const override { return m_scon[0]; }
    void SetSconItem1(float value) override { m_scon[0] = value; }
    float GetSconItem2() const override { return m_scon[1]; }
    void SetSconItem2(float value) override { m_scon[1] = value; }
    float GetSconItem4() const override { return m_scon[3]; }
    void SetSconItem4(float value) override { m_scon[3] = value; }
    float GetSconItem6() const override { return m_scon[5]; }
    void SetSconItem6(float value) override { m_scon[5] = value; }
    // Index outside 0..8 reads as unset and is not stored.
    double GetXconValue(int index) const override
    {
        // The index is a position in the builder's kXconItems table and not an XCON item number:
        // index 3 holds item 50.
        return index >= 0 && index < kXconCount ? m_xcon[static_cast<std::size_t>(index)] : kUnset;
    }
    void SetXconValue(int index, double value) override
    {
        if (index >= 0 && index < kXconCount)
            m_xcon[static_cast<std::size_t>(index)] = value;
    }
    int GetIconItem8Flag() const override { return m_iconItem8Flag; }
    void SetIconItem8Flag(int flag) override { m_iconItem8Flag = flag; }
    int GetStatusCode() const override { return m_statusCode; }
    void SetStatusCode(int code) override { m_statusCode = code; }
    int GetIconItem7() const override { return m_iconItem7; }
    void SetIconItem7(int value) override { m_iconItem7 = value; }
    int GetIconItem10() const override { return m_iconItem10; }
    void SetIconItem10(int value) override { m_iconItem10 = value; }
    int GetIconItem14Code() const override { return m_iconItem14Code; }
    void SetIconItem14Code(int code) override { m_iconItem14Code = code; }
    int GetIconItem15() const override { return m_iconItem15; }
    void SetIconItem15(int value) override { m_iconItem15 = value; }
    float GetSconItem3() const override { return m_scon[2]; }
    void SetSconItem3(float value) override { m_scon[2] = value; }
    float GetSconItem5() const override { return m_scon[4]; }
    void SetSconItem5(float value) override { m_scon[4] = value; }
    float GetEquivalentRadius() const override { return m_equivalentRadius; }
    // The builder passes SCON item 3 · 0.5 · exp(item 7 − item 5): item 3 = 0.2 with items 5 and 7
    // equal gives 0.1.
    void SetEquivalentRadius(float value) override { m_equivalentRadius = value; }

    int m_i = 0;
    int m_j = 0;
    int m_k = 0;
    int m_iconItem5 = 0;
    int m_iconItem7 = 0;
    int m_iconItem10 = 0;
    int m_iconItem15 = 0;
    std::array<float, 6> m_scon{}; // SCON items 1 to 6
    float m_equivalentRadius = 0.0f;
    int m_iconItem8Flag = 0; // 1 when ICON item 8 is 0 or less
    int m_statusCode = 0;
    int m_iconItem14Code = 0;
    std::array<double, kXconCount> m_xcon{};
};
