#pragma once

// Writes ECLIPSE unformatted records for tests: big-endian length markers, data in blocks of
// 1000 numbers or 105 strings. Test support only.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace testsupport {

class EclRecordWriter {
public:
    explicit EclRecordWriter(std::ostream& out) : m_out(out) {}

    // A header block alone: keyword padded with blanks to 8, count, 4-character type.
    void Header(const std::string& keyword, int32_t count, const std::string& type);

    // "INTE", "LOGI" or "MESS" (4-byte integers, stored as given).
    void Ints(const std::string& keyword, const std::vector<int32_t>& values, const std::string& type = "INTE");
    void Floats(const std::string& keyword, const std::vector<float>& values);
    void Doubles(const std::string& keyword, const std::vector<double>& values);
    // "CHAR" strings of 8 characters, or strings of width characters under another type
    // ("C0nn", "C056"); each is padded with blanks or cut to the width.
    void Strings(const std::string& keyword, const std::vector<std::string>& values, const std::string& type = "CHAR",
                 int width = 8);
    // A "MESS" item without data.
    void Message(const std::string& keyword) { Header(keyword, 0, "MESS"); }

    // One Fortran record: marker, payload, marker.
    void Block(const void* payload, int32_t length);
    void BigEndian32(int32_t value);

private:
    template <typename T>
    void Numbers(const std::string& keyword, const std::vector<T>& values, const std::string& type);

    std::ostream& m_out;
};

} // namespace testsupport
