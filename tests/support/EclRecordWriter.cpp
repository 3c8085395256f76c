/*
 * Turns typed values into big-endian Fortran records on the caller's stream. The typed calls go
 * through Numbers or Strings, which write one Header and then the data in blocks, and every record
 * passes through Block. The stream's state is not checked here, so write errors are left to its
 * owner.
 */
#include "tests/support/EclRecordWriter.h"

#include <algorithm>
#include <cstring>

namespace testsupport {

namespace {

template <typename T>
void AppendBigEndian(std::string& bytes, T value)
{
    unsigned char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    // Copying from the last byte to the first gives big-endian order on a little-endian host: 1000
    // lies in memory as E8 03 00 00 and goes out as 00 00 03 E8.
    for (size_t i = sizeof(T); i-- > 0;)
        bytes += static_cast<char>(raw[i]);
}

} // namespace

void EclRecordWriter::BigEndian32(int32_t value)
{
    std::string bytes;
    AppendBigEndian(bytes, value);
    m_out.write(bytes.data(), 4);
}

void EclRecordWriter::Block(const void* payload, int32_t length)
{
    // The length counts the payload alone, without its two markers, and must be the same in both.
    BigEndian32(length);
    m_out.write(static_cast<const char*>(payload), length);
    BigEndian32(length);
}

void EclRecordWriter::Header(const std::string& keyword, int32_t count, const std::string& type)
{
    std::string payload = keyword;
    // resize also cuts a longer keyword, so the payload is always 8 + 4 + 4 = 16 bytes.
    payload.resize(8, ' ');
    AppendBigEndian(payload, count);
    std::string typeText = type;
    typeText.resize(4, ' ');
    payload += typeText;
    Block(payload.data(), 16);
}

// The type text is written as given and not checked against T, so the callers must keep the two in
// step.
template <typename T>
void EclRecordWriter::Numbers(const std::string& keyword, const std::vector<T>& values, const std::string& type)
{
    Header(keyword, static_cast<int32_t>(values.size()), type);
    std::string payload;
    // 2500 values give blocks of 1000, 1000 and 500; an empty list leaves the header with count 0
    // and no data block.
    for (size_t first = 0; first < values.size(); first += 1000) {
        payload.clear();
        const size_t last = std::min(values.size(), first + 1000);
        for (size_t i = first; i < last; ++i)
            AppendBigEndian(payload, values[i]);
        Block(payload.data(), static_cast<int32_t>(payload.size()));
    }
}

void EclRecordWriter::Ints(const std::string& keyword, const std::vector<int32_t>& values, const std::string& type)
{
    Numbers(keyword, values, type);
}

void EclRecordWriter::Floats(const std::string& keyword, const std::vector<float>& values)
{
    Numbers(keyword, values, "REAL");
}

void EclRecordWriter::Doubles(const std::string& keyword, const std::vector<double>& values)
{
    Numbers(keyword, values, "DOUB");
}

void EclRecordWriter::Strings(const std::string& keyword, const std::vector<std::string>& values,
                              const std::string& type, int width)
{
    Header(keyword, static_cast<int32_t>(values.size()), type);
    std::string payload;
    // The block limit counts strings, not bytes: 105 strings of width 8 make 840 bytes, and a
    // greater width makes a longer block.
    for (size_t first = 0; first < values.size(); first += 105) {
        payload.clear();
        const size_t last = std::min(values.size(), first + 105);
        for (size_t i = first; i < last; ++i) {
            std::string text = values[i];
            text.resize(static_cast<size_t>(width), ' ');
            payload += text;
        }
        Block(payload.data(), static_cast<int32_t>(payload.size()));
    }
}

} // namespace testsupport
