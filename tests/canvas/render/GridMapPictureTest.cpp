// The grid map's own drawing (the renderer's cell fill with its shape stamps) against the
// straightforward path that fills every cell triangle by triangle through the renderer.
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotGrid2D.h"
#include "canvas/tlvViewport.h"
#include "tests/canvas/render/RendererTestSupport.h"
#include "tests/canvas/render/Spe9MapCells.h"
#include "tests/support/SharedData.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <filesystem>
#include <functional>

using namespace talven::canvas;
using rendertest::BufferedPaint;

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 600;

void PaintWhite(tlvCanvasRenderer& renderer)
{
    renderer.SetFillColor(0xffffffff, true);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
    renderer.SetPenWidth(0);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
    renderer.DrawRect(0, 0, kWidth, kHeight, true);
}

struct Scene {
    Scene() : viewport(1, 40, 30, kWidth - 80, kHeight - 60)
    {
        viewport.m_background.m_border.m_visible = false;
        grid = static_cast<tlvPlotGrid2D*>(viewport.CreatePlotObject(tlvPlotObject::KIND_GRID));
        grid->m_labelStyle.m_visible = false;
        grid->m_edgeStyle.m_visible = false;
    }
    void Finish(int colourNodes = 11)
    {
        grid->UpdateValueRange();
        grid->SetColorNodeCount(colourNodes);
        grid->m_paddingRatio = 0.0;
        grid->FitToData();
    }
    void Zoom(double xMin, double xMax, double yMin, double yMax)
    {
        grid->XAxis().m_min = xMin;
        grid->XAxis().m_max = xMax;
        grid->YAxis().m_min = yMin;
        grid->YAxis().m_max = yMax;
        grid->UpdateTransform();
    }

    tlvViewport viewport;
    tlvPlotGrid2D* grid = nullptr;
};

// An nx x ny grid of unit cells turned by the angle about the origin, with saw-tooth values; a
// distorted grid moves every corner by up to a third of a cell, so that cells differ in shape.
void AddGrid(tlvPlotGrid2D& grid, int nx, int ny, double degrees, bool distorted = false)
{
    const double c = std::cos(degrees * M_PI / 180.0), s = std::sin(degrees * M_PI / 180.0);
    auto turn = [&](double x, double y) { return std::pair<double, double>(x * c - y * s, x * s + y * c); };
    auto corner = [&](int i, int j) {
        if (!distorted)
            return turn(i, j);
        return turn(i + 0.33 * std::sin(i * 12.9898 + j * 78.233), j + 0.33 * std::cos(i * 39.3468 + j * 11.135));
    };
    grid.m_cells.reserve(std::size_t(nx) * std::size_t(ny));
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            st_voronoi_cell cell;
            std::tie(cell.x, cell.y) = turn(i + 0.5, j + 0.5);
            cell.value = (i * 7 + j * 13) % 100;
            const std::pair<double, double> corners[4] = {corner(i, j), corner(i + 1, j),
                                                          corner(i + 1, j + 1), corner(i, j + 1)};
            for (int k = 0; k < 4; ++k) {
                const auto& a = corners[k];
                const auto& b = corners[(k + 1) % 4];
                cell.edges.push_back({a.first, a.second, b.first, b.second});
            }
            grid.m_cells.push_back(std::move(cell));
        }
    }
}

struct Comparison {
    double within8 = 0; // fraction of pixels whose channels all differ by at most 8 levels
    double within2 = 0;
    int largest = 0;
};

Comparison Compare(const QImage& a, const QImage& b)
{
    Comparison result;
    std::size_t near8 = 0, near2 = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d =
                std::max({std::abs(qRed(la[x]) - qRed(lb[x])), std::abs(qGreen(la[x]) - qGreen(lb[x])),
                          std::abs(qBlue(la[x]) - qBlue(lb[x])), std::abs(qAlpha(la[x]) - qAlpha(lb[x]))});
            result.largest = std::max(result.largest, d);
            near8 += d <= 8;
            near2 += d <= 2;
        }
    }
    const double total = double(a.width()) * a.height();
    result.within8 = near8 / total;
    result.within2 = near2 / total;
    return result;
}

// Draws the scene both ways, writes both pictures and checks that they agree.
void ExpectSamePicture(Scene& scene, const std::string& name)
{
    BufferedPaint fast(kWidth, kHeight);
    PaintWhite(fast.renderer);
    scene.viewport.Draw(fast.renderer);

    // The reference fills the cells first, under the viewport's clip, then draws the rest of the
    // viewport (edges, labels, axes) without fills.
    BufferedPaint reference(kWidth, kHeight);
    PaintWhite(reference.renderer);
    reference.renderer.ClipToRect(scene.viewport.m_left, scene.viewport.m_top, scene.viewport.m_right,
                                  scene.viewport.m_bottom);
    scene.grid->DrawCellByCell(reference.renderer);
    reference.renderer.RestoreClip();
    scene.grid->m_fillStyle.m_visible = false;
    scene.viewport.Draw(reference.renderer);
    scene.grid->m_fillStyle.m_visible = true;

    const QImage& a = *fast.renderer.GetBackBufferImage();
    const QImage& b = *reference.renderer.GetBackBufferImage();
    const auto folder = std::filesystem::current_path();
    ASSERT_TRUE(
        a.save(QString::fromStdString((folder / ("gridmap-picture-" + name + "-fast.png")).string())));
    ASSERT_TRUE(
        b.save(QString::fromStdString((folder / ("gridmap-picture-" + name + "-cellbycell.png")).string())));
    const Comparison c = Compare(a, b);
    EXPECT_GE(c.within8, 0.995) << name << ": within 2 levels " << c.within2 << ", largest " << c.largest;
    std::cout << name << ": " << 100 * c.within8 << " % within 8 levels, " << 100 * c.within2
              << " % within 2, largest difference " << c.largest << "\n";

    // A redraw stamps shapes that the first draw painted directly; it looks the same. (Cell labels
    // are left out: text drawn a second time by one painter is anti-aliased a little otherwise.)
    if (scene.grid->m_labelStyle.m_visible)
        return;
    PaintWhite(fast.renderer);
    scene.viewport.Draw(fast.renderer);
    const Comparison again = Compare(*fast.renderer.GetBackBufferImage(), b);
    EXPECT_GE(again.within8, 0.995) << name << " redrawn: within 2 levels " << again.within2 << ", largest "
                                    << again.largest;
}

} // namespace

TEST(GridMapPicture, SyntheticGridsLookTheSameBothWays)
{
    struct Case {
        const char* name;
        int nx, ny;
        double degrees;
        bool distorted;
        bool zoomed; // a corner of 20 x 10 cells, with edges and labels
    };
    const Case cases[] = {
        {"500x500", 500, 500, 0, false, false},
        {"800x800", 800, 800, 0, false, false},
        {"300x300-turned", 300, 300, 30, false, false},
        {"60x60-distorted", 60, 60, 0, true, false},
        {"zoomed", 500, 500, 0, false, true},
    };
    for (const Case& c : cases) {
        Scene scene;
        AddGrid(*scene.grid, c.nx, c.ny, c.degrees, c.distorted);
        scene.Finish();
        if (c.zoomed) {
            scene.Zoom(100.3, 120.3, 200.6, 210.6);
            scene.grid->m_edgeStyle.m_visible = true;
            scene.grid->m_labelStyle.m_visible = true;
        }
        ExpectSamePicture(scene, c.name);
    }
}

TEST(GridMapPicture, Spe9PermeabilityLooksTheSameBothWays)
{
    SKIP_WITHOUT_SHARED_DATA();
    const std::filesystem::path folder = testsupport::SharedDataDir() / "cases" / "spe9";
    if (!std::filesystem::exists(folder / "SPE9.EGRID"))
        GTEST_SKIP() << "no SPE9 case";
    Scene scene;
    ASSERT_TRUE(rendertest::AddSpe9PermxTopLayer(*scene.grid, folder));
    scene.Finish();
    ExpectSamePicture(scene, "spe9-permx");
}

TEST(GridMapPicture, CellFillKeepsToAPolygonClipAndBlendsTranslucentCells)
{
    Scene scene;
    AddGrid(*scene.grid, 200, 200, 20);
    scene.Finish();
    // Every third cell translucent.
    for (std::size_t i = 0; i < scene.grid->m_cellColors.size(); i += 3)
        scene.grid->m_cellColors[i] = (scene.grid->m_cellColors[i] & 0x00ffffffu) | 0x80000000u;
    const std::vector<tlvScreenPolygon> clip{{{100, 50}, {900, 80}, {1100, 500}, {300, 560}, {500, 300}}};

    BufferedPaint fast(kWidth, kHeight);
    BufferedPaint reference(kWidth, kHeight);
    for (BufferedPaint* paint : {&fast, &reference}) {
        PaintWhite(paint->renderer);
        paint->renderer.ClipToPolygons(clip);
    }
    scene.grid->Draw(fast.renderer);
    scene.grid->DrawCellByCell(reference.renderer);
    const Comparison c =
        Compare(*fast.renderer.GetBackBufferImage(), *reference.renderer.GetBackBufferImage());
    EXPECT_GE(c.within8, 0.995) << "within 2 levels " << c.within2 << ", largest " << c.largest;
    // Nothing outside the clip.
    EXPECT_EQ(fast.Pixel(50, 300), 0xffffffffu);
    EXPECT_EQ(fast.Pixel(1150, 100), 0xffffffffu);
    EXPECT_NE(fast.Pixel(600, 300), 0xffffffffu);
}
