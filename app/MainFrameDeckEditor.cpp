// The main frame's way into deck editing: the keyword-book reload and the deck editor window.

#include "app/CMainFrame.h"
#include "app/COutputBar.h"
#include "app/Resource.h"
#include "deck/tlvEclKeywordFile.h"
#include "dialogs/uiDlgDataEditor.h"
#include "kit/CommandRegistry.h"
#include "platform/Prompts.h"

// Binds the two deck commands to their handlers, which share the keyword book and one editor
// window that is created on first use and then shown again.
void CMainFrame::RegisterDeckEditorCommands()
{
    m_commands->Register(IDC_BTN_RELOADKWTMP, [this] { OnBtnReloadKwTmp(); });
    m_commands->Register(IDC_BTN_SHOWDATAEDITOR, [this] { OnBtnShowDataEditor(); });
}

void CMainFrame::OnBtnReloadKwTmp()
{
    const int code = ReloadKeywordLibrary();
    if (code != 0)
        platform::MessageBox(QString::fromUtf8("数据初始化错误，Data文件编辑功能可能不能使用，出错代码[%1]").arg(code));
    else
        m_wndOutput->AddMessage(QString::fromUtf8("初始化%1个关键字。").arg(m_keywordBook->GetCount()));
}

void CMainFrame::OnBtnShowDataEditor()
{
    // The book is read when a deck command first needs it.
    if (m_keywordBook->GetCount() == 0)
        ReloadKeywordLibrary();
    // The count is tested again because the reload above may have left the book empty; the editor
    // is then not created.
    if (m_keywordBook->GetCount() == 0) {
        platform::MessageBox(QString::fromUtf8("数据或设置有误，该功能无法启动，请检查安装和软件许可。"));
        return;
    }
    const bool created = m_dataEditor == nullptr;
    if (created) {
        m_dataEditor = new uiDlgDataEditor(this);
        m_dataEditor->SetOutput([this](const QString& line) { m_wndOutput->AddMessage(line); });
    }
    // The book is handed over at each showing, before OnInitDialog can run.
    m_dataEditor->m_book = m_keywordBook.get();
    m_dataEditor->showNormal();
    // Initialisation runs once, for a new window, after its output and book are set.
    if (created)
        m_dataEditor->OnInitDialog();
}
