#pragma once

#include "canvas/tlvFontStyle.h"
#include "canvas/tlvLineStyle.h"
#include "canvas/tlvPlotLineEx.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace talven::geometry {
class tlvGContour;
}
namespace talven::utils {
class tlvGsKriging;
}

namespace talven::canvas {

// Scattered samples (x, y, value) shown as a continuous surface: a regular node grid over the
// surface box, estimated by kriging and coloured through the colour table, with optional
// contour lines and labels, value texts, and a clip outline around the samples. The sample x
// and y are the line plot's data. Plot kind 4.
class tlvPlotScatter : public tlvPlotLineEx {
public:
    explicit tlvPlotScatter(std::int64_t id);
    ~tlvPlotScatter() override;

    void Draw(tlvCanvasRenderer& renderer) override;
    void FitToData() override;
    void RebuildColorTable() override;
    // The table spans the node values; every node colour follows.
    void SetColorNodeCount(int count) override;

    // Node grid over the surface box, the top row at y maximum. 0; -1 when nx or ny is below 2.
    int BuildSurfaceGrid();
    // Estimates every node with interpolator's model: above 20 samples each node from the
    // samples within half the box diagonal (a node without any gets 0.01). Returns 0.
    int KrigeSurface(utils::tlvGsKriging& interpolator);
    // Contour lines of the node values. Returns 0.
    int ComputeContours();
    // The region becomes one closed polygon around the samples: their convex hull pushed out by
    // a tenth of its mean vertex distance from its centroid. Returns 0.
    int BuildSampleOutline();

    const geometry::tlvGContour& GetContour() const { return *m_contour; }

    double m_surfaceXMin = 0;
    double m_surfaceYMax = 0;
    double m_surfaceXMax = 0;
    double m_surfaceYMin = 0;
    bool m_showNodeValues = false;
    bool m_showSampleValues = false;
    bool m_showContourLabels = false;
    double m_valueMax = 0;
    double m_valueMin = 0;
    tlvLineStyle m_contourLineStyle{0xffa8a8a8, 1, 0, false};
    tlvFontStyle m_contourLabelFont;
    std::vector<double> m_sampleValues;
    std::vector<double> m_nodeValues;
    std::vector<double> m_nodeX;
    std::vector<double> m_nodeY;
    std::vector<std::uint32_t> m_nodeColors;
    double m_dx = 0;
    double m_dy = 0;
    int m_nx = 50;
    int m_ny = 50;
    std::shared_ptr<geometry::tlvGContour> m_contour;
    int m_levelCount = 10;
    // Nodes of the last kriging that found no sample within the search radius.
    std::size_t m_emptyNeighbourhoods = 0;

private:
    std::size_t SampleCount() const;
    std::uint32_t TableColor(double value) const;
    void DrawCells(tlvCanvasRenderer& renderer);
    void DrawContours(tlvCanvasRenderer& renderer);
    // The level of each contour line, set with the map's labels while a viewport draws.
    void DrawContourLabels(tlvCanvasRenderer& renderer);
    void FloodFillIfDifferent(tlvCanvasRenderer& renderer, int x, int y, std::uint32_t colour);

    // The font of the sample and node values; the map's labels hold it until they are set.
    tlvFontStyle m_valueFont;
};

} // namespace talven::canvas
