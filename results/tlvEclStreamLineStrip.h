/*
 * Holds one streamline strip: its points, begin and end times, cell ids, further arrays found by
 * name, and the id and name of both ends. The array getters hand out the stored arrays and not
 * copies, so what a caller changes through them changes the strip.
 */
#pragma once

#include "results/tlvIStreamLineStrip.h"
#include "util/tlvIdPtrVector.h"

class tlvEclStreamLineStrip : public tlvIStreamLineStrip {
public:
    tlvEclStreamLineStrip();

    // Shares ownership, so the points outlive the strip for as long as a caller keeps the pointer.
    std::shared_ptr<std::vector<double>> GetPoints() const override { return m_points; }
    std::vector<double>* GetValues(const std::string& name) const override;
    std::shared_ptr<std::vector<int32_t>> GetCellIds() const override { return m_cellIds; }
    std::vector<double>* AddValues(const std::string& name) override;

    std::string GetBeginName() const override { return m_beginName; }
    void SetBeginName(const std::string& name) override { m_beginName = name; }
    std::string GetEndName() const override { return m_endName; }
    void SetEndName(const std::string& name) override { m_endName = name; }
    int GetBeginId() const override { return m_beginId; }
    void SetBeginId(int id) override { m_beginId = id; }
    int GetEndId() const override { return m_endId; }
    void SetEndId(int id) override { m_endId = id; }

    // The named arrays in the order they were added; names may repeat.
    const utils::tlvIdPtrVector<std::string, std::vector<double>>& GetNamedArrays() const { return m_arrays; }

    // The constructor creates this array and the other shared ones empty, so a new strip can be
    // filled without a null test.
    std::shared_ptr<std::vector<double>> m_points;
    std::shared_ptr<std::vector<double>> m_timeBegin;
    std::shared_ptr<std::vector<double>> m_timeEnd;
    utils::tlvIdPtrVector<std::string, std::vector<double>> m_arrays;
    std::shared_ptr<std::vector<int32_t>> m_cellIds;
    int32_t m_beginId = 0;
    int32_t m_endId = 0;
    std::string m_beginName;
    std::string m_endName;
};
