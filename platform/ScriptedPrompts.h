#pragma once

#include "platform/Prompts.h"

#include <deque>
#include <functional>
#include <vector>

namespace platform {

// Answers every prompt from queues filled beforehand and records what was asked. When a queue
// is empty the prompt is answered the way a user who closes the dialog would: Cancel or No,
// OK for a box with only OK, and no file.
class ScriptedPrompts : public IPrompts {
public:
    struct Asked {
        QString kind; // "message", "open", "openmany", "save", "folder", "printer"
        QString text; // the message text or the dialog caption
        QString caption;
        Buttons buttons = Buttons::Ok;
        QString filter;
        QString check; // the text of the message box's check box; empty without one
    };

    void QueueAnswer(Answer answer) { m_answers.push_back(answer); }
    void QueuePath(const QString& path) { m_paths.push_back(path); }
    // The answer to the next printer set-up; choose, when given, makes the user's choices on the
    // printer first (paper, orientation, output file).
    void QueuePrinterSetup(bool accepted, std::function<void(QPrinter&)> choose = {})
    {
        m_printer.push_back({accepted, std::move(choose)});
    }
    // The state the next check box is left in; without one it keeps the state it was shown with.
    void QueueCheck(bool checked) { m_checks.push_back(checked); }

    const std::vector<Asked>& AskedPrompts() const { return m_asked; }
    // Texts of the message boxes shown, in order.
    QStringList Messages() const;
    void Clear();

    Answer Message(const QString& text, const QString& caption, Buttons buttons, Icon icon) override;
    Answer MessageWithCheck(const QString& text, const QString& caption, Buttons buttons, const QString& checkText,
                            bool& checked) override;
    QString OpenFile(const QString& caption, const QString& filter, const QString& initialPath) override;
    QStringList OpenFiles(const QString& caption, const QString& filter, const QString& initialPath) override;
    QString SaveFile(const QString& caption, const QString& filter, const QString& initialPath,
                     const QString& defaultSuffix) override;
    QString BrowseFolder(const QString& caption, const QString& initialPath) override;
    bool PrinterSetup(QPrinter& printer) override;

private:
    QString NextPath();

    std::deque<Answer> m_answers;
    std::deque<QString> m_paths;
    struct PrinterAnswer {
        bool accepted = false;
        std::function<void(QPrinter&)> choose;
    };
    std::deque<PrinterAnswer> m_printer;
    std::deque<bool> m_checks;
    std::vector<Asked> m_asked;
};

// Installs scripted prompts for one scope and puts the previous ones back at its end.
class ScopedScriptedPrompts {
public:
    ScopedScriptedPrompts();
    ~ScopedScriptedPrompts();
    ScopedScriptedPrompts(const ScopedScriptedPrompts&) = delete;
    ScopedScriptedPrompts& operator=(const ScopedScriptedPrompts&) = delete;

    ScriptedPrompts& operator*() { return *m_prompts; }
    ScriptedPrompts* operator->() { return m_prompts; }

private:
    ScriptedPrompts* m_prompts;
    std::unique_ptr<IPrompts> m_previous;
};

} // namespace platform
