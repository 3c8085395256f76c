#include "results/tlvEclDataItem.h"

#include <algorithm>
#include <cstring>

namespace {

// Blocks are read this many bytes at a time and decoded from there into the arrays: large
// reads go to the file directly instead of through the stream's small buffer.
constexpr int64_t kChunkBytes = 1 << 20;
// Above this size a count is checked against the bytes left before its array is allocated;
// below it a wrong count only costs a small allocation before the short read is seen.
constexpr int64_t kCheckedAllocationBytes = 64 << 20;
constexpr int64_t kNumbersPerBlock = 1000;
constexpr int64_t kStringsPerBlock = 105;
constexpr int32_t kHeaderPayload = 16;

int32_t BigEndian32(const unsigned char* p)
{
    return static_cast<int32_t>((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) |
                                uint32_t(p[3]));
}

// Converts k big-endian values of T from p into out. memcpy keeps it free of aliasing issues;
// the compiler turns each pair into one load, a byte swap and one store.
template <typename T>
void DecodeBigEndian(const unsigned char* p, int64_t k, T* out)
{
    if constexpr (sizeof(T) == 4) {
        for (int64_t i = 0; i < k; ++i) {
            uint32_t v;
            std::memcpy(&v, p + 4 * i, 4);
            v = __builtin_bswap32(v);
            std::memcpy(out + i, &v, 4);
        }
    } else {
        static_assert(sizeof(T) == 8);
        for (int64_t i = 0; i < k; ++i) {
            uint64_t v;
            std::memcpy(&v, p + 8 * i, 8);
            v = __builtin_bswap64(v);
            std::memcpy(out + i, &v, 8);
        }
    }
}

// Eight characters each, up to the first zero byte; blanks are kept.
void DecodeStrings(const unsigned char* p, int64_t k, std::string* out)
{
    for (int64_t i = 0; i < k; ++i) {
        const char* text = reinterpret_cast<const char*>(p + 8 * i);
        const void* zero = std::memchr(text, 0, 8);
        out[i].assign(text, zero ? static_cast<size_t>(static_cast<const char*>(zero) - text) : 8);
    }
}

int64_t RawBytes(int64_t count, int64_t elementSize, int64_t blockCapacity)
{
    const int64_t blocks = (count + blockCapacity - 1) / blockCapacity;
    return count * elementSize + 8 * blocks;
}

// Bytes between the read position and the end of the stream; -1 when the stream cannot tell.
int64_t BytesLeft(std::istream& in)
{
    const std::streampos position = in.tellg();
    if (position < 0)
        return -1;
    in.seekg(0, std::ios::end);
    const std::streampos end = in.tellg();
    in.seekg(position);
    if (end < 0 || !in) {
        in.clear();
        in.seekg(position);
        return -1;
    }
    return static_cast<int64_t>(end - position);
}

// 1 when the array of needBytes may be allocated at once, 0 when the stream cannot tell (the
// array then grows as data arrives), -1 when the file is too short for it.
int CountFits(std::istream& in, int64_t needBytes)
{
    if (needBytes <= kCheckedAllocationBytes)
        return 1;
    const int64_t left = BytesLeft(in);
    if (left < 0)
        return 0;
    return left >= needBytes ? 1 : -1;
}

// Element size of a "C0nn"-style type text with digits (C008, C056); 0 when it is none.
int64_t DigitStringSize(const std::string& typeText)
{
    if (typeText.size() != 4 || typeText[0] != 'C')
        return 0;
    int64_t size = 0;
    for (int i = 1; i < 4; ++i) {
        if (typeText[i] < '0' || typeText[i] > '9')
            return 0;
        size = size * 10 + (typeText[i] - '0');
    }
    return size;
}

} // namespace

void tlvEclDataItem::Reset()
{
    m_intValues.clear();
    m_stringValues.clear();
    m_doubleValues.clear();
    m_floatValues.clear();
    m_count = 0;
    m_keyword.clear();
    m_typeCode = kInte;
    m_lastError.clear();
    m_typeText.clear();
}

int tlvEclDataItem::TypeCodeOf(const char* fourChars)
{
    static constexpr struct {
        const char* text;
        int code;
    } kTypes[] = {{"INTE", kInte}, {"LOGI", kLogi}, {"REAL", kReal}, {"DOUB", kDoub}, {"CHAR", kChar},
                  {"C0nn", kC0nn}, {"MESS", kMess}, {"X231", kX231}};
    for (const auto& type : kTypes)
        if (std::memcmp(fourChars, type.text, 4) == 0)
            return type.code;
    return kUnknown;
}

std::string tlvEclDataItem::GetString(size_t index) const
{
    return index < m_stringValues.size() ? m_stringValues[index] : std::string();
}

int tlvEclDataItem::ReadHeader(std::istream& in, std::string& keyword, int32_t& typeCode, int32_t& count)
{
    unsigned char header[24];
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const std::streamsize got = in.gcount();
    if (got < 12) {
        keyword.clear();
        count = 0;
        m_headerBytes = got;
        return kEclRecordShortHeader;
    }
    m_headerBytes = got;
    char name[9];
    std::memcpy(name, header + 4, 8);
    name[8] = '\0';
    keyword = name; // up to the first zero byte
    CutAtFirstBlank(keyword);
    if (got < 24) {
        count = 0;
        return kEclRecordCorrupt;
    }
    count = BigEndian32(header + 12);
    m_typeText.assign(reinterpret_cast<const char*>(header + 16), 4);
    typeCode = TypeCodeOf(m_typeText.c_str());
    if (BigEndian32(header) != kHeaderPayload || BigEndian32(header + 20) != kHeaderPayload)
        return kEclRecordCorrupt;
    return 0;
}

int tlvEclDataItem::Fail(std::istream& in, const std::string& why)
{
    m_lastError = "record '" + m_keyword + "': " + why;
    switch (m_typeCode) {
    case kInte:
    case kLogi:
    case kMess:
        m_intValues.clear();
        break;
    case kReal:
        m_floatValues.clear();
        break;
    case kDoub:
        m_doubleValues.clear();
        break;
    case kChar:
        m_stringValues.clear();
        break;
    default:
        break;
    }
    m_keyword.clear();
    m_count = 0;
    in.setstate(std::ios::eofbit | std::ios::failbit);
    return kEclRecordCorrupt;
}

int tlvEclDataItem::ReadRecord(std::istream& in)
{
    m_lastError.clear();
    const int header = ReadHeader(in, m_keyword, m_typeCode, m_count);
    if (header == kEclRecordShortHeader) {
        if (m_headerBytes == 0)
            return 0; // clean end of file
        return Fail(in, "file ends inside a record header");
    }
    if (header == kEclRecordCorrupt)
        return Fail(in, m_headerBytes < 24 ? "file ends inside a record header" : "header length marker is not 16");

    if (m_typeCode == kX231)
        return kEclRecordUnread; // a count extension header; it has no data blocks of its own
    if (m_count < 0)
        return Fail(in, "negative element count " + std::to_string(m_count));

    switch (m_typeCode) {
    case kInte:
    case kLogi:
    case kMess:
        return ReadArray(in, m_intValues, 4, kNumbersPerBlock, DecodeBigEndian<int32_t>);
    case kReal:
        return ReadArray(in, m_floatValues, 4, kNumbersPerBlock, DecodeBigEndian<float>);
    case kDoub:
        return ReadArray(in, m_doubleValues, 8, kNumbersPerBlock, DecodeBigEndian<double>);
    case kChar:
        return ReadArray(in, m_stringValues, 8, kStringsPerBlock, DecodeStrings);
    default:
        return SkipData(in);
    }
}

template <typename Decode>
int tlvEclDataItem::ReadBlocks(std::istream& in, int64_t elementSize, int64_t blockCapacity, Decode decode)
{
    const int64_t count = m_count;
    const int64_t fullBlockBytes = blockCapacity * elementSize + 8;
    const int64_t blocksPerChunk = std::max<int64_t>(1, kChunkBytes / fullBlockBytes);
    int64_t done = 0;
    while (done < count) {
        const int64_t remaining = count - done;
        const int64_t blocks = std::min(blocksPerChunk, (remaining + blockCapacity - 1) / blockCapacity);
        const int64_t elements = std::min(remaining, blocks * blockCapacity);
        const int64_t bytes = elements * elementSize + 8 * blocks;
        if (static_cast<int64_t>(m_raw.size()) < bytes)
            m_raw.resize(static_cast<size_t>(bytes));
        in.read(reinterpret_cast<char*>(m_raw.data()), bytes);
        if (in.gcount() != bytes)
            return Fail(in, "file ends after " + std::to_string(done) + " of " + std::to_string(count) + " elements");
        const unsigned char* p = m_raw.data();
        for (int64_t b = 0; b < blocks; ++b) {
            const int64_t k = std::min(blockCapacity, count - done);
            const int64_t payload = k * elementSize;
            if (BigEndian32(p) != payload || BigEndian32(p + 4 + payload) != payload)
                return Fail(in, "block length marker does not match " + std::to_string(k) + " elements at element " +
                                    std::to_string(done));
            decode(p + 4, done, k);
            p += payload + 8;
            done += k;
        }
    }
    return 0;
}

template <typename V, typename Decode>
int tlvEclDataItem::ReadArray(std::istream& in, V& values, int64_t elementSize, int64_t blockCapacity, Decode decode)
{
    const int64_t count = m_count;
    const int fits = CountFits(in, RawBytes(count, elementSize, blockCapacity));
    if (fits < 0)
        return Fail(in, "element count " + std::to_string(count) + " is larger than the rest of the file");
    if (fits > 0)
        values.resize(static_cast<size_t>(count));
    else
        values.clear();
    return ReadBlocks(in, elementSize, blockCapacity, [&](const unsigned char* p, int64_t first, int64_t k) {
        if (static_cast<int64_t>(values.size()) < first + k)
            values.resize(static_cast<size_t>(first + k));
        decode(p, k, values.data() + first);
    });
}

int tlvEclDataItem::SkipData(std::istream& in)
{
    if (m_count == 0)
        return kEclRecordUnread;
    // Strings of a "C0nn"-style type with digits have that many characters each, so the data
    // ends after exactly count times that many payload bytes. For any other type the element
    // size is not known and the blocks are skipped until the next bytes look like a header.
    const int64_t elementSize = DigitStringSize(m_typeText);
    int64_t payloadLeft = elementSize > 0 ? m_count * elementSize : -1;
    for (;;) {
        unsigned char marker[4];
        in.read(reinterpret_cast<char*>(marker), 4);
        if (in.gcount() != 4)
            return Fail(in, "file ends inside the data of an unread type");
        const int32_t length = BigEndian32(marker);
        if (length <= 0 || (payloadLeft >= 0 && length > payloadLeft))
            return Fail(in, "bad block length marker " + std::to_string(length));
        in.ignore(length);
        if (in.gcount() != length)
            return Fail(in, "file ends inside the data of an unread type");
        in.read(reinterpret_cast<char*>(marker), 4);
        if (in.gcount() != 4 || BigEndian32(marker) != length)
            return Fail(in, "block length markers differ");
        if (payloadLeft >= 0) {
            payloadLeft -= length;
            if (payloadLeft == 0)
                return kEclRecordUnread;
            continue;
        }
        // Peek at the next 24 bytes: the end of the file or a header block ends the data.
        const std::streampos position = in.tellg();
        if (position < 0)
            return kEclRecordUnread;
        unsigned char next[24];
        in.read(reinterpret_cast<char*>(next), 24);
        const std::streamsize got = in.gcount();
        in.clear();
        in.seekg(position);
        if (got == 0)
            return kEclRecordUnread;
        if (got == 24 && BigEndian32(next) == kHeaderPayload && BigEndian32(next + 20) == kHeaderPayload)
            return kEclRecordUnread;
    }
}

void CutAtFirstBlank(std::string& text)
{
    const size_t blank = text.find(' ');
    if (blank != std::string::npos)
        text.erase(blank);
}

int OpenStream(const std::string& narrowPath, std::ifstream& stream)
{
    stream.open(narrowPath, std::ios::in | std::ios::binary);
    return stream.fail() ? -1 : 0;
}

int CloseStream(std::ifstream& stream)
{
    stream.close();
    return 0;
}
