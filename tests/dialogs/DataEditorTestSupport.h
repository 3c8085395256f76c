#pragma once

#include "dialogs/uiDlgDataEditor.h"
#include "platform/ScriptedPrompts.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <filesystem>
#include <memory>
#include <string>

#include <ostream>

class QTreeWidgetItem;
class tlvEclKeywordFile;

// Failures print texts as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{' << texts.join(" | ").toStdString() << '}';
}

namespace editortest {

// The shipped keyword book, read once; empty when the project has none.
const tlvEclKeywordFile& Book();

void WriteFile(const std::filesystem::path& path, const std::string& text);
std::string ReadFile(const std::filesystem::path& path);

// The tree as indented lines: "label" at the root, "  label" one level down, "*" after a red item.
QStringList TreeLines(const uiDlgDataEditor& editor);
// The first item with the label, searched depth first; null when none.
QTreeWidgetItem* FindItem(const uiDlgDataEditor& editor, const QString& label);

// An editor with the book and settings of its own, its prompts answered by the test and its
// report lines collected.
class DataEditorTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the editor and runs its first show, which asks for the deck (none: cancel).
    uiDlgDataEditor& Open(const std::filesystem::path& deck = {});
    // Selects a keyword in the tree as a click does; false when the tree has no such label.
    bool Select(const QString& label);

    testsupport::TempDir m_temp{"editor"};
    platform::ScopedScriptedPrompts m_prompts;
    std::unique_ptr<uiDlgDataEditor> m_editor;
    QStringList m_reports;
};

} // namespace editortest
