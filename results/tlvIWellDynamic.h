/*
 * Sets out the accessors for the state of one well, together with the list of its connections.
 * Single values go through a getter and a setter each, while the XWEL and SWEL style arrays go
 * through an index. Connections are added with a key but fetched by position, so a caller walks
 * them from 0 up to GetConnectionCount.
 */
#pragma once

#include <string>

// Declarations are enough here, because both types appear only as pointers or references.
class tlvIWellConnection;
class tlvWellConnection;

// The state of one well at one report step.
class tlvIWellDynamic {
public:
    virtual ~tlvIWellDynamic() = default;
    virtual void SetHeadCell(int i, int j) = 0;
    virtual int GetHeadI() const = 0;
    virtual int GetHeadJ() const = 0;
    virtual int GetIwelItem8Code() const = 0;
    virtual void SetIwelItem8Code(int code) = 0;
    virtual int GetIwelItem9Code() const = 0;
    virtual void SetIwelItem9Code(int code) = 0;
    // Index 0..24; -9998.998 outside.
    virtual double GetXwelValue(int index) const = 0;
    virtual void SetXwelValue(int index, double value) = 0;
    // Index 0..24.
    virtual float GetSwelValue(int index) const = 0;
    virtual void SetSwelValue(int index, float value) = 0;
    virtual int GetStatusCode() const = 0;
    virtual void SetStatusCode(int code) = 0;
    // 0 producer or unknown, 1 oil, 2 water, 3 gas injector, 4 and 5 the further injector kinds.
    virtual int GetWellType() const = 0;
    // Codes from 1 up are injectors. Since 0 also stands for unknown, it does not prove that the
    // well is a producer.
    virtual void SetWellType(int type) = 0;
    virtual int GetIwelItem12() const = 0;
    virtual void SetIwelItem12(int value) = 0;
    virtual void SetIwelItem23Flag(bool flag) = 0;
    virtual bool GetIwelItem23Flag() const = 0;
    virtual int GetIwelItem25() const = 0;
    virtual void SetIwelItem25(int value) = 0;
    virtual int GetIwelItem40() const = 0;
    virtual void SetIwelItem40(int value) = 0;
    virtual int GetIwelItem43() const = 0;
    virtual void SetIwelItem43(int value) = 0;
    // SetIwelItem50Code touches this flag too, so a flag that must hold a particular value is set
    // after the code.
    virtual void SetIwelItem50Flag(bool flag) = 0;
    virtual bool GetIwelItem50Flag() const = 0;
    virtual int GetIwelItem50Code() const = 0;
    // Also sets the item 50 flag.
    virtual void SetIwelItem50Code(int code) = 0;
    virtual double GetSwelItem10() const = 0;
    virtual void SetSwelItem10(double value) = 0;
    virtual std::string GetGroupName() const = 0;
    virtual void SetGroupName(const std::string& name) = 0;
    virtual void AddConnection(const tlvWellConnection& connection, int key) = 0;
    virtual void ClearConnections() = 0;
    // Throws "index is out of range" beyond the last connection.
    virtual tlvIWellConnection* GetConnection(std::size_t index) = 0;
    // Bounds the index of GetConnection: with 3 connections the positions 0, 1 and 2 are valid,
    // with none no position is.
    virtual std::size_t GetConnectionCount() const = 0;
    virtual double GetTime() const = 0;
    virtual void SetTime(double days) = 0;
    virtual int GetIwelItem16Code() const = 0;
    virtual void SetIwelItem16Code(int code) = 0;
};
