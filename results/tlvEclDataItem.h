#pragma once

// One record of an ECLIPSE unformatted (big-endian, Fortran-record) result file, and the stream
// helpers through which the load sequence hands an open file to a reader.
//
// An item is a 24-byte header block (marker 16, keyword of 8 characters, element count, type of
// 4 characters, marker 16) and, when the count is above 0, data blocks of at most 1000 numbers
// or 105 "CHAR" strings, each framed by its own pair of length markers.
//
// A reader owns one item, reuses it for every record of a file and loops while the stream is not
// at end of file: ReadRecord, GetKeyword, dispatch on the keyword, read the array that belongs
// to the type code. Only that array is refreshed by a read; the others keep what earlier records
// left in them.
//
// Every count and marker is checked against the data: ReadRecord returns
//   0                  a record of type 1, 2, 3, 4, 5 or 7 was read (also with count 0), or the
//                      file ended cleanly before a header (keyword empty, count 0, stream at
//                      end of file);
//   kEclRecordUnread   (-102) the type is 0, 6 or 8: its data blocks were skipped by their
//                      markers, so the next call starts at the next header;
//   kEclRecordCorrupt  (-125) the file is truncated or damaged (a partial header, a header marker
//                      that is not 16, a negative count, a block marker that does not match the
//                      elements it must hold, a count larger than the bytes left). The keyword,
//                      the count and the current type's array are emptied and the stream is left
//                      at end of file, so a reader loop ends; GetLastError says what was wrong.
//                      Readers must pass this on as a failure of the file.

#include <cstdint>
#include <fstream>
#include <istream>
#include <string>
#include <vector>

constexpr int kEclRecordShortHeader = -101;
constexpr int kEclRecordUnread = -102;
constexpr int kEclRecordCorrupt = -125;

class tlvEclDataItem {
public:
    enum TypeCode : int32_t {
        kUnknown = 0,
        kInte = 1,
        kReal = 2,
        kLogi = 3,
        kDoub = 4,
        kChar = 5,
        kC0nn = 6,
        kMess = 7,
        kX231 = 8,
    };

    tlvEclDataItem() = default;
    virtual ~tlvEclDataItem() = default;

    // All arrays empty, count 0, keyword empty, type code 1.
    void Reset();

    int ReadRecord(std::istream& in);

    // Reads one 24-byte header block. 0; kEclRecordShortHeader when fewer than 8 keyword bytes
    // could be read (keyword empty, count 0, type code left as it was; also at a clean end of
    // file); kEclRecordCorrupt when the keyword was there but the rest of the header is missing
    // or its markers are not 16.
    int ReadHeader(std::istream& in, std::string& keyword, int32_t& typeCode, int32_t& count);

    // Code of a four-character type text; the comparison is exact ("C0nn" is only that text).
    static int TypeCodeOf(const char* fourChars);

    std::string GetKeyword() const { return m_keyword; }
    // Copy of string value index; empty when index is not below the number of strings.
    std::string GetString(size_t index) const;
    void GetIntValues(std::vector<int32_t>& values) const { values = m_intValues; }

    // What made the last ReadRecord return kEclRecordCorrupt, "记录 'KEY'：why"; empty after a good
    // read.
    std::string GetLastError() const;
    // That record's keyword and the why, apart, for a reader that places them in its own text.
    const std::string& GetFailedKeyword() const { return m_failedKeyword; }
    const std::string& GetFailureReason() const { return m_failureReason; }
    // The four type characters of the last header, as stored in the file.
    const std::string& GetTypeText() const { return m_typeText; }

    std::vector<int32_t> m_intValues;       // "INTE", "LOGI", "MESS"
    std::vector<std::string> m_stringValues; // "CHAR"
    std::vector<double> m_doubleValues;     // "DOUB"
    std::vector<float> m_floatValues;       // "REAL"
    int32_t m_count = 0;
    std::string m_keyword;
    int32_t m_typeCode = kInte;

private:
    int Fail(std::istream& in, const std::string& why);
    void ClearFailure();
    int SkipData(std::istream& in);
    int CheckCount(std::istream& in, int64_t elementSize, int64_t blockCapacity, bool& allocateAtOnce);
    template <typename T>
    int ReadNumbers(std::istream& in, std::vector<T>& values);
    int ReadStrings(std::istream& in);
    template <typename Buffer, typename Decode>
    int ReadBlocks(std::istream& in, int64_t elementSize, int64_t blockCapacity, Buffer buffer, Decode decode);

    bool m_failed = false;
    std::string m_failedKeyword;
    std::string m_failureReason;
    std::string m_typeText;
    std::streamsize m_headerBytes = 0; // bytes the last header read found
    std::vector<unsigned char> m_raw; // string blocks read at once, decoded from here
};

// Removes everything from the first blank on; a text without blank is unchanged.
void CutAtFirstBlank(std::string& text);

// Opens the file (UTF-8 path) for binary input: 0, or -1 when it is no regular file or the stream
// failed.
int OpenStream(const std::string& narrowPath, std::ifstream& stream);
// Closes the stream; always 0.
int CloseStream(std::ifstream& stream);
