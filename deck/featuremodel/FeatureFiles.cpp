// The ".kqg" grid and ".kqc" connection files of a feature model: writers and readers.

#include "deck/featuremodel/FeatureFiles.h"

#include "deck/featuremodel/DeckValues.h"
#include "deck/featuremodel/tlvEclDatafile.h"
#include "deck/tlvEclDataFileReader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>

using talven::geometry::st_voronoi_cell;

namespace {

// A null list drops the message, so the readers report a problem without checking whether their
// caller asked for any.
void Note(std::vector<std::string>* problems, const std::string& text)
{
    if (problems)
        problems->push_back(text);
}

// The keywords of a file with their records, read as the plain deck reader gives them.
class KeywordWalk {
public:
    // m_reader is declared before m_open and is therefore already constructed when this
    // initialiser calls Open on it. Swapping the two members would call Open on an unbuilt reader.
    explicit KeywordWalk(const std::string& path) : m_open(m_reader.Open(path) == 0) {}
    bool IsOpen() const { return m_open; }
    // The next keyword; false at the end of the file or when the stream fails.
    bool Next(std::string& keyword)
    {
        // Only a result of 1 carries on; every other result ends the walk, so the loops below
        // cannot tell the end of the file from a failed stream.
        std::string tail;
        return m_open && m_reader.ReadKeywordLine(keyword, tail) == 1;
    }
    // The next "/"-ended record; false when the stream fails.
    bool Record(tlvDeckValueList& values)
    {
        std::string comments;
        return m_reader.ReadRecord(values, comments) == 0;
    }

private:
    tlvEclDataFileReader m_reader;
    bool m_open;
};

} // namespace

int tlvEclDatafile::WriteFeatureGridFile(const std::string& path) const
{
    // u8path takes the text as UTF-8 whatever the platform's narrow encoding, so names with
    // Chinese characters open correctly.
    std::ofstream out(std::filesystem::u8path(path));
    if (!out)
        return -1;
    const std::vector<st_voronoi_cell>& cells = m_voronoi.GetCells();
    // Four decimals are kept, so a coordinate read back can differ from the model's by up to
    // 0.00005.
    out << "GRIDDEF" << '\n' << cells.size() << " /" << '\n' << std::fixed << std::setprecision(4);
    for (const st_voronoi_cell& cell : cells) {
        out << "CELL" << '\n' << " " << cell.x << " " << cell.y << " /" << '\n';
        // Only the start of each edge goes out. The reader joins each vertex to the next and the
        // last to the first, which restores the polygon as long as the edges follow one another
        // round the ring.
        for (const auto& edge : cell.edges)
            out << edge.x1 << "  " << edge.y1 << "  " << '\n';
        out << "/" << '\n';
    }
    // Without the flush, a write error could stay hidden in the buffer until the destructor, after
    // the result has been decided.
    out.flush();
    return out ? 0 : -1;
}

int tlvEclDatafile::WriteFeatureConnectionFile(const std::string& path) const
{
    std::ofstream out(std::filesystem::u8path(path));
    if (!out)
        return -1;
    // A reduced grid must be set before this call; the pointer is used as it is.
    const tlvReduGeoGrid& grid = *m_reducedGrid;
    out << "GRIDDEF" << '\n' << grid.GetCellCount() << " /" << '\n' << "GRIDCONN" << '\n';
    out << std::fixed << std::setprecision(6);
    // A table that is not there is written as 0.0, so a connection keeps its five values and the
    // reader's step of five holds.
    auto value = [](const std::shared_ptr<tlvPairTable>& table, int a, int b) { return table ? table->Get(a, b) : 0.0; };
    // Each listed pair is written in both directions, because the reader stores a value only for
    // the direction it reads. Pair (2, 5) gives ten values: five for 2 to 5, then five for 5 to 2.
    if (grid.m_connections)
        for (const auto& [a, b] : *grid.m_connections)
            for (const auto& [p, q] : {tlvCellPair{a, b}, tlvCellPair{b, a}})
                out << " " << p << " " << q << " " << value(grid.m_trans, p, q) << " " << value(grid.m_volume, p, q)
                    << '\n'
                    << " " << value(grid.m_intersects, p, q) << '\n';
    out << "/" << '\n';
    out.flush();
    return out ? 0 : -1;
}

int ReadFeatureGridFile(const std::string& path, std::vector<st_voronoi_cell>& cells, std::vector<std::string>* problems)
{
    cells.clear();
    KeywordWalk walk(path);
    if (!walk.IsOpen())
        return -1;
    tlvDeckValueList values;
    for (std::string keyword; walk.Next(keyword);) {
        if (keyword == "GRIDDEF") {
            // The count is read only to step past its record; the length of the list comes from
            // the CELL entries.
            walk.Record(values);
        } else if (keyword == "CELL") {
            st_voronoi_cell cell;
            cell.value = 1.0;
            if (!walk.Record(values))
                break;
            // The centre is judged here, while values still holds it, but a bad one is skipped
            // only after the vertex record is read, so the walk stands at the next keyword.
            const bool haveCentre = values.size() >= 2;
            if (haveCentre) {
                cell.x = featuremodel::ToDouble(values[0]);
                cell.y = featuremodel::ToDouble(values[1]);
            }
            if (!walk.Record(values))
                break;
            // Two values make a vertex, so a record with a single value counts as empty.
            const std::size_t m = values.size() / 2;
            if (!haveCentre || m == 0) {
                Note(problems, path + ": 第" + std::to_string(cells.size() + 1) + "个单元" +
                                   (haveCentre ? "没有顶点" : "没有中心点") + "，已跳过。");
                continue;
            }
            std::vector<double> xy;
            xy.reserve(values.size());
            for (std::string_view text : values)
                xy.push_back(featuremodel::ToDouble(text));
            // With four vertices this adds the edges 0-1, 1-2 and 2-3, and the line after the loop
            // adds 3-0.
            for (std::size_t p = 0; p + 1 < m; ++p)
                cell.edges.push_back({xy[2 * p], xy[2 * p + 1], xy[2 * p + 2], xy[2 * p + 3]});
            // The closing edge starts at the record's last two values.
            cell.edges.push_back({xy[xy.size() - 2], xy[xy.size() - 1], xy[0], xy[1]});
            cells.push_back(std::move(cell));
        }
    }
    // Cells read before a failed record are kept, and the result is still 0.
    return 0;
}

int ReadFeatureConnectionFile(const std::string& path, tlvReduGeoGrid& grid, std::vector<std::string>* problems)
{
    KeywordWalk walk(path);
    if (!walk.IsOpen())
        return -1;
    std::size_t n = 0;
    std::vector<double> connections;
    tlvDeckValueList values;
    for (std::string keyword; walk.Next(keyword);) {
        if (keyword == "GRIDDEF") {
            // A negative count becomes 0 and is then treated like a missing one.
            if (walk.Record(values) && values.size() > 0)
                n = std::size_t(std::max(featuremodel::ToInt(values[0]), 0));
        } else if (keyword == "GRIDCONN") {
            if (!walk.Record(values))
                break;
            // A later GRIDCONN replaces the values of an earlier one.
            connections.clear();
            connections.reserve(values.size());
            for (std::string_view text : values)
                connections.push_back(featuremodel::ToDouble(text));
        }
    }
    if (n == 0)
        return -1;
    auto list = std::make_shared<std::vector<tlvCellPair>>();
    auto trans = std::make_shared<tlvPairTable>(n);
    auto volume = std::make_shared<tlvPairTable>(n);
    auto intersects = std::make_shared<tlvPairTable>(n);
    std::size_t outside = 0;
    // Values are taken in fives and an incomplete last group is left out: 12 values give the
    // connections at k = 0 and k = 5.
    for (std::size_t k = 0; k + 5 <= connections.size(); k += 5) {
        const double fa = connections[k], fb = connections[k + 1];
        // The test is written as a negation so that NaN, which fails every comparison, counts as
        // outside. It runs on the doubles because converting an out-of-range double to int is
        // undefined.
        if (!(fa >= 0 && fa < double(n) && fb >= 0 && fb < double(n))) {
            ++outside;
            continue;
        }
        const int a = int(fa), b = int(fb);
        // Each pair is listed once, whichever of its two directions comes first.
        if (!trans->Has(a, b) && !trans->Has(b, a))
            list->emplace_back(a, b);
        // These calls come after the Has test, which would otherwise find the pair just stored and
        // never list it.
        trans->Set(a, b, connections[k + 2]);
        volume->Set(a, b, connections[k + 3]);
        intersects->Set(a, b, connections[k + 4]);
    }
    if (outside > 0)
        Note(problems,
             path + ": " + std::to_string(outside) + "个连接指向" + std::to_string(n) + "个单元之外的单元，已跳过。");
    // The grid changes only here, after all parsing, so an exception on the way leaves its old
    // tables in place.
    grid.m_connections = std::move(list);
    grid.m_trans = std::move(trans);
    grid.m_volume = std::move(volume);
    grid.m_intersects = std::move(intersects);
    return 0;
}
