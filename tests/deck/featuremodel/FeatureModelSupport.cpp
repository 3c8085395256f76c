#include "FeatureModelSupport.h"

#include "tests/deck/DeckTestSupport.h"
#include "tests/support/SharedData.h"
#include "deck/tlvDeckText.h"

#include <sstream>

namespace fmtest {

std::string CornerPointGrid(int nx, int ny, int nz, double dx, double dy, double dz)
{
    std::ostringstream out;
    out << "COORD\n";
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
            out << i * dx << ' ' << j * dy << " 1000 " << i * dx << ' ' << j * dy << ' ' << 1000 + nz * dz << '\n';
    out << "/\nZCORN\n";
    for (int k = 0; k < nz; ++k)
        for (int surface = k; surface <= k + 1; ++surface)
            out << 4 * nx * ny << '*' << 1000 + surface * dz << '\n';
    out << "/\n";
    return out.str();
}

namespace {

// A temp folder removed when the test program ends: the models read from it write their
// reports there, and the tests may run the simulator in it.
std::filesystem::path ProgramTempDir(const std::string& name)
{
    static std::vector<std::unique_ptr<testsupport::TempDir>> folders;
    folders.push_back(std::make_unique<testsupport::TempDir>(name));
    return folders.back()->Path();
}

std::unique_ptr<tlvEclDatafile> Read(const std::filesystem::path& path)
{
    auto model = std::make_unique<tlvEclDatafile>();
    tlvEclDataFileReaderMFC reader;
    reader.ReadDeck(tlvDeckText::Wide(path.string()), *model->m_keywords, decktest::Book());
    model->m_deckPath = path.string();
    model->m_deckName = path.stem().string();
    return model;
}

} // namespace

std::unique_ptr<tlvEclDatafile> ModelFromText(const std::string& text)
{
    const auto folder = ProgramTempDir("fm");
    decktest::WriteFile(folder / "MODEL.DATA", text);
    return Read(folder / "MODEL.DATA");
}

int ReduceOnColumns(tlvEclDatafile& model)
{
    const std::size_t columns = std::size_t(model.m_dims[0]) * std::size_t(model.m_dims[1]);
    model.m_featurePoints.clear();
    for (std::size_t c = 0; c < columns; ++c)
        model.m_featurePoints.push_back(model.TopCentre(c));
    model.m_seedCount = columns;
    return ReduceOnFeaturePoints(model);
}

int ReduceOnFeaturePoints(tlvEclDatafile& model)
{
    if (const int code = model.BuildVoronoi(); code != 0)
        return code;
    model.m_layerMap.clear();
    for (int k = 1; k <= model.m_dims[2]; ++k)
        model.m_layerMap.push_back(k);
    if (const int code = model.BuildCellMapping(); code != 0)
        return code;
    return model.BuildReducedModel();
}

std::filesystem::path FixtureDeck(const std::string& folder, const std::string& deck)
{
    return testsupport::FixtureDir() / folder / deck;
}

std::filesystem::path CopyFixture(const std::string& folder, const std::string& deck)
{
    const auto copy = ProgramTempDir(folder);
    for (const auto& entry : std::filesystem::directory_iterator(testsupport::FixtureDir() / folder))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), copy / entry.path().filename());
    return copy / deck;
}

std::unique_ptr<tlvEclDatafile> ModelFromFixture(const std::string& folder, const std::string& deck)
{
    return Read(CopyFixture(folder, deck));
}

} // namespace fmtest
