/*
 * Sets out the accessors for one connection without fixing how an implementation stores it. Each
 * value has a pure virtual getter and setter, which the implementing class supplies. The plain
 * methods at the end hold no data and forward to those getters, so both names of a value give the
 * same result. The setters return nothing, so a caller gets no code back from a write.
 */
#pragma once

// One connection of a well to a grid cell at one report step.
class tlvIWellConnection {
public:
    virtual void SetCell(int i, int j, int k) = 0;
    virtual void GetCell(int& i, int& j, int& k) const = 0;
    virtual int GetIconItem5() const = 0;
    virtual void SetIconItem5(int value) = 0;
    virtual float GetSconItem1() const = 0; // connection factor, "CFACTOR"
    virtual void SetSconItem1(float value) = 0;
    virtual float GetSconItem2() const = 0;
    virtual void SetSconItem2(float value) = 0;
    virtual float GetSconItem4() const = 0; // "KH"
    virtual void SetSconItem4(float value) = 0;
    virtual float GetSconItem6() const = 0; // "DFACTOR"
    virtual void SetSconItem6(float value) = 0;
    // Index 0..8: 0 "ORAT", 1 "WRAT", 2 "GRAT", 3 "RESV", 5 "VAPOIL", 6 "DISGAS", 7 "PRES".
    virtual double GetXconValue(int index) const = 0;
    // Uses the getter's numbering, in which 4 and 8 are inside the range but have no name listed.
    virtual void SetXconValue(int index, double value) = 0;
    virtual int GetIconItem8Flag() const = 0;
    virtual void SetIconItem8Flag(int flag) = 0;
    virtual int GetStatusCode() const = 0;
    virtual void SetStatusCode(int code) = 0;
    virtual int GetIconItem7() const = 0;
    virtual void SetIconItem7(int value) = 0;
    virtual int GetIconItem10() const = 0;
    virtual void SetIconItem10(int value) = 0;
    virtual int GetIconItem14Code() const = 0;
    virtual void SetIconItem14Code(int code) = 0;
    virtual int GetIconItem15() const = 0;
    virtual void SetIconItem15(int value) = 0;
    virtual float GetSconItem3() const = 0; // wellbore radius, "RW"
    virtual void SetSconItem3(float value) = 0;
    virtual float GetSconItem5() const = 0; // "SKIN"
    virtual void SetSconItem5(float value) = 0;
    virtual float GetEquivalentRadius() const = 0; // "RO"
    virtual void SetEquivalentRadius(float value) = 0;
    // Virtual, so that deleting an implementation through a pointer to this interface runs its own
    // destructor.
    virtual ~tlvIWellConnection() = default;

    // The names the plot pages read the same values by.
    void GetCellIJK(int& i, int& j, int& k) const { GetCell(i, j, k); }
    // Not virtual: an implementation changes the result by overriding GetSconItem1, and the same
    // holds for the forwarders below.
    float GetConnectionFactor() const { return GetSconItem1(); }
    float GetKh() const { return GetSconItem4(); }
    float GetDFactor() const { return GetSconItem6(); }
    float GetWellboreRadius() const { return GetSconItem3(); }
    float GetSkin() const { return GetSconItem5(); }
    // The index goes through unchanged, gap included: 5 reads "VAPOIL", not the fifth name in the
    // list.
    double GetFlowValue(int index) const { return GetXconValue(index); }
};
