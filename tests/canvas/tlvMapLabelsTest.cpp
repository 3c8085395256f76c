#include "canvas/tlvMapLabels.h"
#include "canvas/tlvPlotShapeContainer.h"
#include "canvas/tlvPlotWellTrack.h"
#include "canvas/tlvViewport.h"
#include "tests/canvas/support/tlvRecordingRenderer.h"

#include <gtest/gtest.h>

using namespace talven::canvas;
using talven::canvas::testing::tlvRecordingRenderer;

namespace {

// Texts are 10 pixels a byte and 12 high; a label's box adds 2 on every side.
tlvRecordingRenderer MakeRenderer()
{
    tlvRecordingRenderer renderer;
    renderer.m_charWidth = 10;
    renderer.m_textHeight = 12;
    return renderer;
}

} // namespace

TEST(MapLabels, ALabelTakesTheFirstFreeSideAndIsLeftOutWhenNoneIs)
{
    tlvRecordingRenderer renderer = MakeRenderer();
    tlvFontStyle font;
    tlvMapLabels labels;
    labels.Begin({0, 0, 400, 300});
    // Three wells side by side: the second's name cannot go above (the first's is there), nor
    // below or to either side once those are taken by the others.
    labels.AddBeside("AA", font, 100, 100, 5, tlvMapLabels::WELL_NAME);
    labels.AddBeside("BB", font, 100, 100, 5, tlvMapLabels::WELL_NAME);
    labels.AddCentred("1.5", font, 100, 80, tlvMapLabels::VALUE);
    labels.AddCentred("2.5", font, 300, 200, tlvMapLabels::VALUE);
    EXPECT_TRUE(labels.IsGathering());
    labels.Draw(renderer);
    EXPECT_FALSE(labels.IsGathering());

    const auto& placed = labels.GetPlaced();
    ASSERT_EQ(placed.size(), 3u);
    // "AA": 24 x 16 above the point, 5 pixels clear of it.
    EXPECT_EQ(placed[0].text, "AA");
    EXPECT_EQ(placed[0].box.left, 88);
    EXPECT_EQ(placed[0].box.bottom, 95);
    EXPECT_EQ(placed[1].text, "BB");
    EXPECT_EQ(placed[1].box.top, 105) << "below, the side above being taken";
    EXPECT_EQ(placed[2].text, "2.5") << "the value on AA's name is left out";
    EXPECT_EQ(labels.GetLeftOutCount(), 1u);
    for (std::size_t a = 0; a < placed.size(); ++a)
        for (std::size_t b = a + 1; b < placed.size(); ++b)
            EXPECT_FALSE(placed[a].box.Overlaps(placed[b].box));

    // Each text is drawn on its plate, the plate first.
    const auto& calls = renderer.m_calls;
    int plates = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].op != "DrawPolygon")
            continue;
        ++plates;
        EXPECT_EQ(calls[i].fillColor, tlvMapLabels::kPlateColour);
        ASSERT_LT(i + 1, calls.size());
        EXPECT_EQ(calls[i + 1].op, "DrawTextAligned");
    }
    EXPECT_EQ(plates, 3);
}

TEST(MapLabels, AWellNameAvoidsMarkersAndTheMapEdgeWhereItCan)
{
    tlvRecordingRenderer renderer = MakeRenderer();
    tlvFontStyle font;
    tlvMapLabels labels;
    labels.Begin({0, 0, 400, 300});
    // At the top edge, with a marker below: the name goes to the right.
    labels.AddMarker(100, 20, 5);
    labels.AddBeside("AA", font, 100, 5, 5, tlvMapLabels::WELL_NAME);
    labels.Draw(renderer);
    ASSERT_EQ(labels.GetPlaced().size(), 1u);
    EXPECT_EQ(labels.GetPlaced()[0].box.left, 105);
}

TEST(MapLabels, WellNamesOfAViewportAreSetAfterEveryLayerAndOnlyWhileItDraws)
{
    tlvViewport viewport(1, 0, 0, 400, 300);
    auto* wells = static_cast<tlvPlotShapeContainer*>(viewport.CreatePlotObject(tlvPlotObject::KIND_SHAPES));
    for (int w = 0; w < 2; ++w) {
        auto track = std::make_unique<tlvPlotWellTrack>(w + 1, 6);
        track->m_name = "W" + std::to_string(w);
        track->m_points = {{10.0 + w, 10.0}};
        track->UpdateBounds();
        wells->AddShape(std::move(track));
    }
    wells->SetRanges(0, 100, 0, 100);
    viewport.UpdateLayout();
    tlvRecordingRenderer renderer = MakeRenderer();
    viewport.Draw(renderer);
    EXPECT_EQ(viewport.m_mapLabels.GetPlaced().size(), 2u) << "two wells 4 pixels apart: both named, apart";
    EXPECT_FALSE(viewport.m_mapLabels.GetPlaced()[0].box.Overlaps(viewport.m_mapLabels.GetPlaced()[1].box));

    // Drawn on its own, a well sets its name itself.
    tlvRecordingRenderer alone = MakeRenderer();
    wells->Draw(alone);
    EXPECT_EQ(alone.Calls("DrawTextAligned").size(), 2u);
    EXPECT_EQ(alone.Calls("DrawPolygon").size(), 0u);
}

TEST(MapLabels, ALabelAlongALineTakesItsFirstFreePlaceAndNeverCoversAMarker)
{
    tlvRecordingRenderer renderer = MakeRenderer();
    tlvFontStyle font;
    tlvMapLabels labels;
    labels.Begin({0, 0, 400, 300});
    labels.AddBeside("AA", font, 100, 100, 5, tlvMapLabels::WELL_NAME);
    labels.AddMarker(200, 100, 5);
    // "1.5" (34 x 16): its first place is on AA's name, its second on a marker, its third free.
    const tlvScreenPoint places[] = {{100, 85}, {205, 100}, {300, 100}};
    labels.AddAlong("1.5", font, places, tlvMapLabels::CONTOUR_LABEL);
    // A line whose every place is taken, or that has none inside the outline, is left out.
    const tlvScreenPoint taken[] = {{100, 85}, {200, 100}, {5, 100}};
    labels.AddAlong("2.5", font, taken, tlvMapLabels::CONTOUR_LABEL);
    labels.AddAlong("3.5", font, {}, tlvMapLabels::CONTOUR_LABEL);
    labels.Draw(renderer);

    const auto& placed = labels.GetPlaced();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[1].text, "1.5");
    EXPECT_EQ(placed[1].box.left, 283);
    EXPECT_EQ(placed[1].box.top, 92);
    EXPECT_EQ(labels.GetLeftOutCount(), 2u);
}
