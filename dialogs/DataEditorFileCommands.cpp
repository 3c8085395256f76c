// The deck editor's file commands: open, reopen, save, close and the writer's exports.

#include "deck/tlvEclDataWriter.h"
#include "deck/tlvEclKeywordFile.h"
#include "dialogs/uiDlgDataEditor.h"
#include "platform/Prompts.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

const char* const kDataFilter = "Simulator Keyword File (*.DATA)|*.DATA|All files (*.*)|*.*|";
const char* const kIncFilter = "Simulator Keyword File (*.inc)|*.inc|All files (*.*)|*.*|";
const char* const kTxtFilter = "Simulator Keyword File (*.txt)|*.txt|All files (*.*)|*.*|";

QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

bool Confirmed(const QString& text, const QString& caption = QString())
{
    return platform::MessageBox(text, caption, platform::Buttons::OkCancel) == platform::Answer::Ok;
}

} // namespace

// Writes the deck back to its own path and hands on the writer's code, 0 for success. It shows no
// message, so SaveOpenDeck and the run button can each report in their own words.
int uiDlgDataEditor::WriteOpenDeck()
{
    tlvEclDataWriter writer;
    std::size_t position = 0;
    return writer.WriteDeck(m_dataFilePath.toStdString(), m_deck.get(), 0, position);
}

// Any code other than 0 is a failure. The message box stays short, while the path and the code go
// to Report.
void uiDlgDataEditor::ShowSaveResult(int code, const QString& path)
{
    if (code != 0) {
        platform::MessageBox(Text("文件保存时出错"));
        Report(Text("文件保存时出错: %1，返回代码(%2)").arg(path).arg(code));
    } else {
        platform::MessageBox(Text("文件保存为") + path);
    }
}

// AskToSave and OnFileClose rely on false here to keep the open deck and its edits.
bool uiDlgDataEditor::SaveOpenDeck()
{
    const int code = WriteOpenDeck();
    ShowSaveResult(code, m_dataFilePath);
    return code == 0;
}

// True means refused: the user has been told and the caller must stop.
bool uiDlgDataEditor::RefuseWithoutDeck()
{
    // After a close the path stays for reopen, but the deck is empty: writing it would replace
    // the deck file with nothing.
    if (m_deckLoaded && !m_dataFilePath.isEmpty())
        return false;
    platform::MessageBox(Text("当前没有打开任何文件"), m_caption);
    return true;
}

QString uiDlgDataEditor::AskExportPath(const QString& filter)
{
    return platform::Prompts().SaveFile(QString(), filter, QString(), QString());
}

// The common path of the exports: check the deck, ask for a path, write, show the result. An empty
// path means no file was chosen and ends the export silently. The callback runs before this
// returns, so the callers' lambdas may capture this.
void uiDlgDataEditor::ExportTo(const QString& filter, const std::function<int(const std::string&)>& write)
{
    if (RefuseWithoutDeck())
        return;
    const QString path = AskExportPath(filter);
    if (!path.isEmpty())
        ShowSaveResult(write(path.toStdString()), path);
}

// True means the caller may go on and replace the deck. No gives true and drops the edits, Yes
// gives the outcome of the save, and any other answer gives false.
bool uiDlgDataEditor::AskToSave()
{
    const QString text = Text("当前打开了文件且文件数据有更改:\n\r[YES] 先保存在继续打开.\n\r[NO] 不保存文件继续打开新文件.\n\r[CANCEL] 取消打开文件操作.");
    switch (platform::MessageBox(text, m_caption, platform::Buttons::YesNoCancel)) {
    case platform::Answer::Yes:
        // A deck that could not be written is not given up for another.
        return SaveOpenDeck();
    case platform::Answer::No:
        return true;
    default:
        return false;
    }
}

void uiDlgDataEditor::OnFileOpen()
{
    if (m_deckOpened && m_modified && !AskToSave())
        return;
    // The tree is rebuilt only after a load that returned 0; any other code leaves the tree as it
    // is.
    if (OpenDeckWithDialog() == 0) {
        BuildKeywordTree();
        m_deckOpened = true;
    }
}

void uiDlgDataEditor::OnFileReopen()
{
    // Tests the path alone, not m_deckLoaded as RefuseWithoutDeck does, so that a deck that was
    // closed can be opened again.
    if (m_dataFilePath.isEmpty()) {
        platform::MessageBox(Text("当前没有打开任何文件"), m_caption);
        return;
    }
    if (m_modified && !AskToSave())
        return;
    // The editors show keywords of the deck about to be replaced, so they go before the load.
    DeleteEditors();
    const int code = OpenDeckFile(m_dataFilePath);
    if (code != 0)
        platform::MessageBox(Text("重新打开文件错误(Err=%1)").arg(code), m_caption);
    // Runs after a failed load as well, so the tree follows whatever the load left in the deck.
    BuildKeywordTree();
}

void uiDlgDataEditor::OnFileOpenAsText()
{
    if (m_dataFilePath.isEmpty())
        return;
    // Hands the file on disk to the desktop's program for it; edits not yet saved do not appear
    // there.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(m_dataFilePath)))
        platform::MessageBox(Text("打开文件错误！"), m_caption);
}

void uiDlgDataEditor::OnFileSaveMain()
{
    if (RefuseWithoutDeck() || !Confirmed(Text("是否确认保存文件？")))
        return;
    tlvEclDataWriter writer;
    if (writer.WriteMainDeck(m_dataFilePath.toStdString(), m_deck.get()) != 0)
        platform::MessageBox(Text("文件保存时出错"));
    else
        platform::MessageBox(Text("DATA文件") + m_dataFilePath + Text("已保存!"));
}

// False means that a write was tried and failed. True also covers no open deck and a user who
// declines, so it does not prove that the file was written.
bool uiDlgDataEditor::OnFileSave()
{
    if (RefuseWithoutDeck() || !Confirmed(Text("是否确认保存文件？")))
        return true;
    return SaveOpenDeck();
}

void uiDlgDataEditor::OnFileSaveSingle()
{
    ExportTo(kDataFilter,
             [this](const std::string& path) { return tlvEclDataWriter().WriteDeckSingleFile(path, m_deck.get()); });
}

void uiDlgDataEditor::OnFileSaveSplit()
{
    // Keeps the order of ExportTo, deck check before path, but puts the check box between them and
    // has its own success message.
    if (RefuseWithoutDeck())
        return;
    // The box offers the waterflood-optimisation form, which is not defined yet: whatever its
    // state, the save writes the schedule into the first time step.
    bool waterfloodForm = false;
    if (platform::Prompts().MessageWithCheck(Text("分块保存文件"), m_caption, platform::Buttons::OkCancel,
                                             Text("输出为水驱优化格式"), waterfloodForm) != platform::Answer::Ok)
        return;
    const QString path = AskExportPath(kDataFilter);
    if (path.isEmpty())
        return;
    tlvEclDataWriter writer;
    if (writer.ExportFirstScheduleStep(path.toStdString(), m_deck.get()) != 0)
        platform::MessageBox(Text("文件保存时出错"));
    else
        platform::MessageBox(Text("文件保存为") + path + Text("，将Schedule全部参数保存到第一个时间步。"));
}

// The save is tried only for a modified deck and after OK. Any other answer closes the deck
// without writing it, and only a failed save stops the close.
void uiDlgDataEditor::OnFileClose()
{
    // The edits stay when the deck that holds them could not be written.
    if (m_modified && Confirmed(Text("模型数据有变动，是否保存更改？")) && !SaveOpenDeck())
        return;
    ClearDeck();
    setWindowTitle(m_caption);
}

void uiDlgDataEditor::OnExportFracture()
{
    // The path comes from the user, so the export goes to a file of its own and m_dataFilePath
    // keeps naming the deck.
    ExportTo(kIncFilter, [this](const std::string& path) {
        return tlvEclDataWriter().ExportFractureMultipliers(path, m_deck.get());
    });
}

void uiDlgDataEditor::OnExportWellCells()
{
    ExportTo(kTxtFilter, [this](const std::string& path) {
        return tlvEclDataWriter().ExportWellConnectionCells(path, m_deck.get());
    });
}

void uiDlgDataEditor::OnExportWtemp()
{
    ExportTo(kIncFilter, [this](const std::string& path) {
        return tlvEclDataWriter().ExportInjectionTemperature(path, m_deck.get(), 0);
    });
}
