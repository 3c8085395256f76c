/*
 * Splits a binary result file into its keyword records, so that a test can change bytes at known
 * places, and compares the model read from a changed file with the one read from the sound file.
 * The comparisons start from what the damaged model still holds: lost properties and wells are
 * accepted, but kept ones must equal the sound values. The report of the damaged read decides
 * which well values are left out.
 */
#include "tests/results/DamagedFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace damaged {

std::string ReadAll(const std::filesystem::path& path)
{
    // Binary mode keeps every byte as stored, so offsets into the string are offsets into the
    // file.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& path, const std::string& bytes)
{
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

int32_t BigEndianAt(const std::string& bytes, std::size_t at)
{
    // Bytes are read as unsigned, since a negative char would spread its sign over the higher
    // bits. The caller must leave four bytes from this offset.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return int32_t((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]));
}

void SetBigEndian(std::string& bytes, std::size_t at, int32_t value)
{
    // Shifting the unsigned form gives the same bit pattern for negative values; -1 is written as
    // four 0xff bytes.
    const auto v = uint32_t(value);
    for (int b = 0; b < 4; ++b)
        bytes[at + std::size_t(b)] = char((v >> (24 - 8 * b)) & 0xff);
}

std::vector<Span> RecordSpans(const std::string& bytes)
{
    std::vector<Span> spans;
    std::size_t at = 0;
    // A header takes 24 bytes: marker, 8 for the keyword, 4 for the count, 4 for the type, marker.
    while (at + 24 <= bytes.size()) {
        Span span{at, at + 24, bytes.substr(at + 4, 8)};
        // Trailing blanks are cut. For an all-blank name npos + 1 wraps to 0 and the keyword
        // becomes empty.
        span.keyword.erase(span.keyword.find_last_not_of(' ') + 1);
        const int64_t count = BigEndianAt(bytes, at + 12);
        const std::string type = bytes.substr(at + 16, 4);
        // A type such as C016 carries its own element size, here 16 bytes.
        const int64_t size = type == "DOUB" || type == "CHAR" ? 8
                             : type.rfind("C0", 0) == 0       ? std::stoi(type.substr(1))
                                                              : 4;
        // Data comes in blocks, each with a marker before and after, hence the 8 extra bytes. 1500
        // four-byte values in blocks of 1000 and 500 add 4008 and 2008 bytes, so the record ends
        // 6040 bytes after its start. MESS has no data, whatever its count. Counts and markers are
        // used as read, so the input must be intact.
        for (int64_t left = type == "MESS" ? 0 : count; left > 0;) {
            const int32_t marker = BigEndianAt(bytes, span.end);
            span.end += std::size_t(marker) + 8;
            left -= marker / size;
        }
        spans.push_back(span);
        at = span.end;
    }
    return spans;
}

bool Names(const std::vector<std::string>& report, const std::string& text)
{
    for (const std::string& line : report)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

void SameGrid(const tlvReservoirModel& sound, const tlvReservoirModel& damaged, const std::vector<std::string>&,
              const std::string& name)
{
    const tlvGeologicalModel& a = *sound.m_geologicalModel;
    const tlvGeologicalModel& b = *damaged.m_geologicalModel;
    ASSERT_EQ(std::vector<int>({a.m_nx, a.m_ny, a.m_nz}), std::vector<int>({b.m_nx, b.m_ny, b.m_nz})) << name;
    EXPECT_EQ(a.m_activeList, b.m_activeList) << name;
    EXPECT_EQ(*a.m_actnum, *b.m_actnum) << name;
    EXPECT_EQ(a.m_startDate.ToString(), b.m_startDate.ToString()) << name;
    std::vector<double> cornersA, cornersB;
    a.GetCellPointCoordinates(cornersA);
    b.GetCellPointCoordinates(cornersB);
    EXPECT_EQ(cornersA, cornersB) << name;
    std::vector<std::string> names;
    b.GetRealPropertyNames(names);
    // The names come from the damaged model, so a missing property passes, while one unknown to
    // the sound model or with other values fails.
    for (const std::string& property : names) {
        const tlvGeologicalProperty* kept = a.FindRealProperty(property);
        ASSERT_NE(kept, nullptr) << name << " " << property;
        EXPECT_EQ(*kept->m_realValues, *b.FindRealProperty(property)->m_realValues) << name << " " << property;
    }
    b.GetIntPropertyNames(names);
    for (const std::string& property : names) {
        const tlvGeologicalProperty* kept = a.FindIntProperty(property);
        ASSERT_NE(kept, nullptr) << name << " " << property;
        EXPECT_EQ(*kept->m_intValues, *b.FindIntProperty(property)->m_intValues) << name << " " << property;
    }
}

void SameWells(const tlvSolutionResult& a, const tlvSolutionResult& b, double t, const std::vector<std::string>& report,
               const std::string& name)
{
    // A keyword named in the report was not fully read, so its values are not compared. Without
    // ICON the connections are skipped as a whole, and with them the XCON values.
    const bool swel = !Names(report, "SWEL"), icon = !Names(report, "ICON"), xcon = !Names(report, "XCON");
    const auto& wells = *b.m_wells->m_wells;
    for (std::size_t w = 0; w < wells.Size(); ++w) {
        tlvWellDynamic* kept = wells.At(w)->m_dynamics->Find(t);
        // A well without a state at this time was lost with the damage, which is accepted.
        if (!kept)
            continue;
        const tlvWellModel* model = a.m_wells->m_wells->Find(wells.At(w)->m_name);
        ASSERT_NE(model, nullptr) << name;
        tlvWellDynamic* sound = model->m_dynamics->Find(t);
        ASSERT_NE(sound, nullptr) << name << " day " << t;
        EXPECT_EQ(std::pair(kept->GetHeadI(), kept->GetHeadJ()), std::pair(sound->GetHeadI(), sound->GetHeadJ()))
            << name;
        EXPECT_EQ(kept->GetStatusCode(), sound->GetStatusCode()) << name;
        if (swel) {
            EXPECT_EQ(kept->GetSwelValue(0), sound->GetSwelValue(0)) << name;
        }
        if (!icon)
            continue;
        // The counts must agree before the loop uses one index for both wells.
        ASSERT_EQ(kept->GetConnectionCount(), sound->GetConnectionCount()) << name;
        for (std::size_t c = 0; c < kept->GetConnectionCount(); ++c) {
            int i = 0, j = 0, k = 0, si = 0, sj = 0, sk = 0;
            kept->GetConnection(c)->GetCell(i, j, k);
            sound->GetConnection(c)->GetCell(si, sj, sk);
            EXPECT_EQ(std::vector<int>({i, j, k}), std::vector<int>({si, sj, sk})) << name;
            if (xcon) {
                EXPECT_EQ(kept->GetConnection(c)->GetXconValue(0), sound->GetConnection(c)->GetXconValue(0)) << name;
            }
        }
    }
}

} // namespace damaged
