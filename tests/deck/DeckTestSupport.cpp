/*
 * Gives the deck tests their common steps: loading the keyword book, reading decks from text or
 * file, writing them in both forms and comparing the results. Text goes through a temporary
 * deck.DATA, so both ways of reading end in the same ReadDeck call with the same shared book.
 * Written decks can be checked by an outside parser run through Python, or read back and compared
 * as text through Describe.
 */
#include "DeckTestSupport.h"

#include "deck/tlvDeckText.h"
#include "deck/tlvEclDataWriter.h"
#include "deck/tlvEclRecordMultiLine.h"
#include "deck/tlvEclRecordUser.h"
#include "deck/tlvXMLEclDataset.h"
#include "tests/support/OpmReaders.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace decktest {

const tlvEclKeywordFile& Book()
{
    static tlvEclKeywordFile book;
    // A static initializer runs once, so the book is loaded on the first call only. It must come
    // after book, which it fills; aliases are resolved only once the load has succeeded.
    static const int loaded = [] {
        tlvXMLEclDataset dataset;
        // The wide prefix joins with the macro at compile time, so the macro must be a string
        // literal.
        const int code = dataset.LoadKeywordBook(L"" PONDIX_KEYWORD_BOOK, book);
        if (code == 0)
            dataset.ResolveAliases(book);
        return code;
    }();
    (void)loaded;
    return book;
}

void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps line ends as the test wrote them, "\r\n" included.
    std::ofstream out(path, std::ios::binary);
    out << text;
}

bool WriteSplitAndSingle(const tlvEclKeywordFile& deck, const std::filesystem::path& source,
                         WrittenDeck& written)
{
    // The folder belongs to written, so the files stay after this returns and go with that object.
    written.folder = std::make_unique<testsupport::TempDir>("written-deck");
    const auto& folder = written.folder->Path();
    // A subfolder of its own keeps the include files apart from the single-file deck.
    written.split = folder / "split" / source.filename();
    written.single = folder / "single.DATA";
    std::filesystem::create_directories(written.split.parent_path());
    std::size_t position = 0;
    return tlvEclDataWriter().WriteDeck(written.split.string(), &deck, 0, position) == 0 &&
           tlvEclDataWriter().WriteDeckSingleFile(written.single.string(), &deck) == 0;
}

int CompareWithSimulatorParser(const std::filesystem::path& original, const WrittenDeck& written,
                               std::string& log)
{
    if (!std::filesystem::exists(testsupport::kSystemPython))
        return 2;
    const auto logPath = written.single.parent_path() / "compare.log";
    const std::string command = std::string(testsupport::kSystemPython) + " " +
                                testsupport::ShellQuote(PONDIX_DECK_TEST_DIR "/opm_deck_compare.py") + " " +
                                testsupport::ShellQuote(original.string()) + " " +
                                testsupport::ShellQuote(written.split.string()) + " " +
                                testsupport::ShellQuote(written.single.string()) + " > " +
                                testsupport::ShellQuote(logPath.string()) + " 2>&1";
    const int status = std::system(command.c_str());
    log = ReadFile(logPath);
    // A command that did not exit normally has no exit code and counts as a difference.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void ReadDeckFile(const std::filesystem::path& path, ReadResult& result)
{
    result.code = result.reader.ReadDeck(tlvDeckText::Wide(path.string()), result.deck, Book());
}

void ReadDeckText(const std::string& text, ReadResult& result)
{
    // The folder is deleted on return; a test that needs the files afterwards must use
    // ReadDeckFile.
    const testsupport::TempDir textDir("text");
    const auto folder = textDir.Path();
    WriteFile(folder / "deck.DATA", text);
    ReadDeckFile(folder / "deck.DATA", result);
}

namespace {

// Declared ahead because user records hold keywords, which hold records again.
void DescribeKeyword(const tlvEclKeyword& keyword, std::ostringstream& out);

// A bar follows each value, so a defaulted one still shows: "1" and an empty value give "1||".
void DescribeRecord(const tlvEclRecord& record, std::ostringstream& out)
{
    out << " [" << record.m_kind;
    if (const auto* user = dynamic_cast<const tlvEclRecordUser*>(&record)) {
        for (std::size_t i = 0; i < user->m_subKeywords->Size(); ++i)
            DescribeKeyword(*user->m_subKeywords->At(i), out);
    } else if (const auto* rows = dynamic_cast<const tlvEclRecordMultiLine*>(&record)) {
        for (std::size_t r = 0; r < rows->GetRowCount(); ++r) {
            out << " (";
            for (const std::string& value : rows->GetRow(r))
                out << value << "|";
            out << ")";
        }
    } else if (const auto* single = dynamic_cast<const tlvEclRecordSingleLine*>(&record)) {
        for (std::string_view value : single->GetValues())
            out << value << "|";
    }
    out << "]";
}

void DescribeKeyword(const tlvEclKeyword& keyword, std::ostringstream& out)
{
    out << tlvDeckText::Narrow(keyword.m_name) << (keyword.m_known ? "" : "?");
    for (const std::string& line : keyword.m_rawLines)
        out << " raw:" << line;
    for (std::size_t i = 0; i < keyword.GetRecordCount(); ++i)
        DescribeRecord(*keyword.GetRecord(i), out);
    out << "\n";
}

} // namespace

std::string Describe(const tlvEclKeywordFile& deck, bool withIncludes)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < deck.GetCount(); ++i) {
        const tlvEclKeyword* keyword = deck.GetAt(i);
        if (keyword->m_name == L"@endinclude" || (!withIncludes && keyword->m_name == L"INCLUDE"))
            continue;
        DescribeKeyword(*keyword, out);
    }
    return out.str();
}

} // namespace decktest
