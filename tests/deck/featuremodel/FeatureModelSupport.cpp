/*
 * Turns deck text or a fixture folder into a feature model for the tests, reduces it, and reads
 * back what a simulator run wrote. Decks are placed in temp folders that last until the program
 * ends, and a model remembers its deck's path so that later output can go beside it. Reading a
 * deck only fills the keywords: a test loads the model itself before calling a reduction helper.
 * ReduceOnColumns sets its own feature points and then shares the path of ReduceOnFeaturePoints,
 * which expects them to be present already.
 */
#include "FeatureModelSupport.h"

#include "deck/tlvDeckText.h"
#include "tests/deck/DeckTestSupport.h"
#include "tests/support/OpmReaders.h"
#include "tests/support/SharedData.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fmtest {

std::string CornerPointGrid(int nx, int ny, int nz, double dx, double dy, double dz)
{
    std::ostringstream out;
    out << "COORD\n";
    // One vertical pillar per cell corner, (nx + 1) * (ny + 1) in all with i running fastest, each
    // given by its top and bottom point.
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
            out << i * dx << ' ' << j * dy << " 1000 " << i * dx << ' ' << j * dy << ' ' << 1000 + nz * dz << '\n';
    out << "/\nZCORN\n";
    // Each layer writes its top and its bottom surface, with four corners per cell. For nx = 2, ny
    // = 1, nz = 2 and dz = 10 the lines are 8*1000, 8*1010, 8*1010 and 8*1020; the repeated depth
    // makes the layers touch without a gap.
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
    // The static vector owns the folders. A local TempDir would be gone on return, leaving the
    // caller with the path of a removed folder.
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
    // The stem drops the extension, so MODEL.DATA gives MODEL.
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

// The grid dimensions must be set beforehand, since they fix the number of columns. Points are
// added in column order, so point c belongs to column c, and any earlier points are discarded.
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
    // Layer numbers count from 1: three source layers give 1, 2, 3, which keeps each layer
    // separate. The map has to be filled before the cell mapping is built.
    model.m_layerMap.clear();
    for (int k = 1; k <= model.m_dims[2]; ++k)
        model.m_layerMap.push_back(k);
    if (const int code = model.BuildCellMapping(); code != 0)
        return code;
    return model.BuildReducedModel();
}

// The arrays a run wrote, by OPM's readers: ACTNUM, NNC1 and NNC2 of the EGRID; PORV, TRANX, TRANZ
// and TRANNNC of the INIT; TIME, FOPR, FWPR and FGOR of the summary; and OIP, the oil in place of
// the print file's first field totals (the initial ones). An absent array is empty.
std::map<std::string, std::vector<double>> ReadRunArrays(const std::filesystem::path& folder, const std::string& name)
{
    // File names in the script are relative, so it must run inside the folder. The EGRID and INIT
    // files are required, while the summary and print files are skipped if absent. The totals line
    // starts with a colon, so piece 2 of the split is the text after the label, and its first word
    // is the oil figure.
    const std::string script =
        "import os\n"
        "from opm.io.ecl import EclFile, ESmry\n"
        "out = open('arrays.txt', 'w')\n"
        "for file, names in (('" +
        name +
        ".EGRID', ('ACTNUM', 'NNC1', 'NNC2')),\n"
        "                    ('" +
        name +
        ".INIT', ('PORV', 'TRANX', 'TRANZ', 'TRANNNC'))):\n"
        "    f = EclFile(file)\n"
        "    for n in names:\n"
        "        out.write(n + ' ' + (' '.join('%.9g' % v for v in f[n]) if n in f else '') + '\\n')\n"
        "if os.path.exists('" +
        name +
        ".SMSPEC'):\n"
        "    s = ESmry('" +
        name +
        ".SMSPEC')\n"
        "    for n in ('TIME', 'FOPR', 'FWPR', 'FGOR'):\n"
        "        out.write(n + ' ' + (' '.join('%.9g' % v for v in s[n]) if n in s else '') + '\\n')\n"
        "if os.path.exists('" +
        name +
        ".PRT'):\n"
        "    for line in open('" +
        name +
        ".PRT'):\n"
        "        if line.startswith(':Currently   in place'):\n"
        "            out.write('OIP ' + line.split(':')[2].split()[0] + '\\n')\n"
        "            break\n";
    decktest::WriteFile(folder / "arrays.py", script);
    std::map<std::string, std::vector<double>> arrays;
    const std::string run =
        "cd " + testsupport::ShellQuote(folder.string()) + " && " + testsupport::kSystemPython + " arrays.py";
    // If the script fails, the whole result is empty, even if some arrays had already been
    // written.
    if (std::system(run.c_str()) != 0)
        return arrays;
    std::ifstream in(folder / "arrays.txt");
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string array;
        words >> array;
        // Indexing creates the entry even when no numbers follow the name, so an array absent from
        // a file is present here but empty.
        std::vector<double>& values = arrays[array];
        for (double v; words >> v;)
            values.push_back(v);
    }
    return arrays;
}

// This is the path in the source tree itself, with no copy made, so it suits reading only.
std::filesystem::path FixtureDeck(const std::string& folder, const std::string& deck)
{
    return testsupport::FixtureDir() / folder / deck;
}

// Every call makes a new folder, so tests using the same fixture do not see each other's output.
// Only the regular files directly in the fixture folder are copied, not subfolders.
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
