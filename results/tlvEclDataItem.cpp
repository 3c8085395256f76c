#include "results/tlvEclDataItem.h"

#include "results/tlvEclRecordLoop.h"
#include "util/LargeArrays.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// Blocks are read this many bytes at a time and decoded from there into the arrays: large
// reads go to the file directly instead of through the stream's small buffer.
constexpr int64_t kChunkBytes = 1 << 20;
// Above this size a count is checked against the bytes left before its array is allocated and
// its pages are made present; below it a wrong count only costs a small allocation before the
// short read is seen.
constexpr int64_t kCheckedAllocationBytes = int64_t(talven::utils::kPopulatedArrayBytes);
constexpr int64_t kNumbersPerBlock = 1000;
constexpr int64_t kStringsPerBlock = 105;
constexpr int32_t kHeaderPayload = 16;

int32_t BigEndian32(const unsigned char* p)
{
    return static_cast<int32_t>((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) |
                                uint32_t(p[3]));
}

// Byte-swaps k elements of 4 or 8 bytes from p into out; memcpy keeps it free of aliasing
// issues and the compiler turns each element into one load, a swap and one store.
template <int Size>
void SwapBytesScalar(const unsigned char* p, int64_t k, unsigned char* out)
{
    for (int64_t i = 0; i < k; ++i) {
        if constexpr (Size == 4) {
            uint32_t v;
            std::memcpy(&v, p + 4 * i, 4);
            v = __builtin_bswap32(v);
            std::memcpy(out + 4 * i, &v, 4);
        } else {
            uint64_t v;
            std::memcpy(&v, p + 8 * i, 8);
            v = __builtin_bswap64(v);
            std::memcpy(out + 8 * i, &v, 8);
        }
    }
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define PONDIX_HAVE_AVX2_SWAP 1
// The byte swap is half of the reading time; 32 bytes at a time doubles its speed. Chosen at run
// time, so the program still runs on processors without AVX2.
template <int Size>
__attribute__((target("avx2"))) void SwapBytesAvx2(const unsigned char* p, int64_t k, unsigned char* out)
{
    const __m256i order = Size == 4 ? _mm256_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12, 3, 2, 1,
                                                       0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12)
                                    : _mm256_setr_epi8(7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5,
                                                       4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8);
    constexpr int64_t perVector = 32 / Size;
    int64_t i = 0;
    for (; i + perVector <= k; i += perVector) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + Size * i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + Size * i), _mm256_shuffle_epi8(v, order));
    }
    SwapBytesScalar<Size>(p + Size * i, k - i, out + Size * i);
}

bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// Converts k big-endian values of T from p into out.
template <typename T>
void DecodeBigEndian(const unsigned char* p, int64_t k, T* out)
{
    static_assert(sizeof(T) == 4 || sizeof(T) == 8);
    auto* bytes = reinterpret_cast<unsigned char*>(out);
#ifdef PONDIX_HAVE_AVX2_SWAP
    if (HasAvx2()) {
        SwapBytesAvx2<sizeof(T)>(p, k, bytes);
        return;
    }
#endif
    SwapBytesScalar<sizeof(T)>(p, k, bytes);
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

int64_t BlocksPerChunk(int64_t elementSize, int64_t blockCapacity)
{
    return std::max<int64_t>(1, kChunkBytes / (blockCapacity * elementSize + 8));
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
    ClearFailure();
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

std::string tlvEclDataItem::GetLastError() const
{
    return m_failed ? DescribeRecord(m_failedKeyword, -1, m_failureReason) : std::string();
}

void tlvEclDataItem::ClearFailure()
{
    m_failed = false;
    m_failedKeyword.clear();
    m_failureReason.clear();
}

int tlvEclDataItem::Fail(std::istream& in, const std::string& why)
{
    m_failed = true;
    m_failedKeyword = m_keyword;
    m_failureReason = why;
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
    ClearFailure();
    const int header = ReadHeader(in, m_keyword, m_typeCode, m_count);
    if (header == kEclRecordShortHeader) {
        if (m_headerBytes == 0)
            return 0; // clean end of file
        return Fail(in, "文件在记录头内结束");
    }
    if (header == kEclRecordCorrupt)
        return Fail(in, m_headerBytes < 24 ? "文件在记录头内结束" : "记录头的长度标记不是 16");

    if (m_typeCode == kX231)
        return kEclRecordUnread; // a count extension header; it has no data blocks of its own
    if (m_count < 0)
        return Fail(in, "元素个数为负数（" + std::to_string(m_count) + "）");

    switch (m_typeCode) {
    case kInte:
    case kLogi:
    case kMess:
        return ReadNumbers(in, m_intValues);
    case kReal:
        return ReadNumbers(in, m_floatValues);
    case kDoub:
        return ReadNumbers(in, m_doubleValues);
    case kChar:
        return ReadStrings(in);
    default:
        return SkipData(in);
    }
}

// Reads the data blocks in pieces of whole blocks: buffer(first element, bytes) gives the place
// a piece is read to, and decode(payload, first element, elements) takes each block's data from
// there once both its markers have been checked.
template <typename Buffer, typename Decode>
int tlvEclDataItem::ReadBlocks(std::istream& in, int64_t elementSize, int64_t blockCapacity, Buffer buffer,
                               Decode decode)
{
    const int64_t count = m_count;
    const int64_t blocksPerChunk = BlocksPerChunk(elementSize, blockCapacity);
    int64_t done = 0;
    while (done < count) {
        const int64_t remaining = count - done;
        const int64_t blocks = std::min(blocksPerChunk, (remaining + blockCapacity - 1) / blockCapacity);
        const int64_t elements = std::min(remaining, blocks * blockCapacity);
        const int64_t bytes = elements * elementSize + 8 * blocks;
        unsigned char* piece = buffer(done, bytes);
        in.read(reinterpret_cast<char*>(piece), bytes);
        if (in.gcount() != bytes)
            return Fail(in, "文件在 " + std::to_string(count) + " 个元素的第 " + std::to_string(done) + " 个之后结束");
        const unsigned char* p = piece;
        for (int64_t b = 0; b < blocks; ++b) {
            const int64_t k = std::min(blockCapacity, count - done);
            const int64_t payload = k * elementSize;
            if (BigEndian32(p) != payload || BigEndian32(p + 4 + payload) != payload)
                return Fail(in, "第 " + std::to_string(done) + " 个元素处的块长度标记与 " + std::to_string(k) +
                                    " 个元素不符");
            decode(p + 4, done, k);
            p += payload + 8;
            done += k;
        }
    }
    return 0;
}

int tlvEclDataItem::CheckCount(std::istream& in, int64_t elementSize, int64_t blockCapacity, bool& allocateAtOnce)
{
    const int fits = CountFits(in, RawBytes(m_count, elementSize, blockCapacity));
    if (fits < 0)
        return Fail(in, "元素个数 " + std::to_string(m_count) + " 超出文件的其余部分");
    allocateAtOnce = fits > 0;
    return 0;
}

// Numbers are read straight into their array, markers and all, and then swapped and moved down
// over the markers in place: the data is touched once after the kernel's copy, while it is still
// in the cache. Moving down is safe element by element because each block's data lands at or
// before where it was read.
template <typename T>
int tlvEclDataItem::ReadNumbers(std::istream& in, std::vector<T>& values)
{
    constexpr int64_t elementSize = sizeof(T);
    bool allocateAtOnce = false;
    if (const int code = CheckCount(in, elementSize, kNumbersPerBlock, allocateAtOnce))
        return code;
    // The markers of the last piece need room behind the array's end until they are squeezed out.
    const int64_t slack = (8 * BlocksPerChunk(elementSize, kNumbersPerBlock) + elementSize - 1) / elementSize;
    if (allocateAtOnce)
        talven::utils::ReserveArrayToFill(values, static_cast<size_t>(m_count + slack));
    const int64_t count = m_count;
    const int code = ReadBlocks(
        in, elementSize, kNumbersPerBlock,
        [&](int64_t first, int64_t bytes) {
            const int64_t needed = first + (bytes + elementSize - 1) / elementSize;
            if (static_cast<int64_t>(values.size()) < needed)
                values.resize(static_cast<size_t>(needed));
            return reinterpret_cast<unsigned char*>(values.data() + first);
        },
        [&](const unsigned char* p, int64_t first, int64_t k) { DecodeBigEndian(p, k, values.data() + first); });
    if (code == 0)
        values.resize(static_cast<size_t>(count));
    return code;
}

int tlvEclDataItem::ReadStrings(std::istream& in)
{
    bool allocateAtOnce = false;
    if (const int code = CheckCount(in, 8, kStringsPerBlock, allocateAtOnce))
        return code;
    if (allocateAtOnce)
        m_stringValues.resize(static_cast<size_t>(m_count));
    else
        m_stringValues.clear();
    return ReadBlocks(
        in, 8, kStringsPerBlock,
        [&](int64_t, int64_t bytes) {
            if (static_cast<int64_t>(m_raw.size()) < bytes)
                m_raw.resize(static_cast<size_t>(bytes));
            return m_raw.data();
        },
        [&](const unsigned char* p, int64_t first, int64_t k) {
            if (static_cast<int64_t>(m_stringValues.size()) < first + k)
                m_stringValues.resize(static_cast<size_t>(first + k));
            DecodeStrings(p, k, m_stringValues.data() + first);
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
            return Fail(in, "文件在未读类型的数据内结束");
        const int32_t length = BigEndian32(marker);
        if (length <= 0 || (payloadLeft >= 0 && length > payloadLeft))
            return Fail(in, "块长度标记错误（" + std::to_string(length) + "）");
        in.ignore(length);
        if (in.gcount() != length)
            return Fail(in, "文件在未读类型的数据内结束");
        in.read(reinterpret_cast<char*>(marker), 4);
        if (in.gcount() != 4 || BigEndian32(marker) != length)
            return Fail(in, "块前后的长度标记不同");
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
    // A folder opens as a stream on this system and reads as an empty file.
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(narrowPath), error))
        return -1;
    stream.open(narrowPath, std::ios::in | std::ios::binary);
    return stream.fail() ? -1 : 0;
}

int CloseStream(std::ifstream& stream)
{
    stream.close();
    return 0;
}
