/*
 * Plays the user from queues of prepared answers and records each question in m_asked. Message
 * answers, paths, printer answers and check states have separate queues, used from the front, so
 * they must be filled in the order the questions will come. An empty queue gives a default instead
 * of waiting. ScopedScriptedPrompts installs such an object for its own lifetime and then puts the
 * earlier prompts back.
 */
#include "platform/ScriptedPrompts.h"

namespace platform {

QStringList ScriptedPrompts::Messages() const
{
    QStringList texts;
    for (const Asked& asked : m_asked)
        if (asked.kind == "message")
            texts << asked.text;
    return texts;
}

void ScriptedPrompts::Clear()
{
    m_answers.clear();
    m_paths.clear();
    m_printer.clear();
    m_checks.clear();
    m_asked.clear();
}

Answer ScriptedPrompts::Message(const QString& text, const QString& caption, Buttons buttons, Icon)
{
    m_asked.push_back({"message", text, caption, buttons, {}, {}});
    // A queued answer is returned as it stands, without regard to the buttons offered.
    if (!m_answers.empty()) {
        const Answer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo: return Answer::No;
    default: return Answer::Cancel;
    }
}

Answer ScriptedPrompts::MessageWithCheck(const QString& text, const QString& caption, Buttons buttons,
                                         const QString& checkText, bool& checked)
{
    const Answer answer = Message(text, caption, buttons, Icon::None);
    // Message has just added its record, so the last one belongs to this question.
    m_asked.back().check = checkText;
    // With no state queued, checked keeps the caller's value, like a box the user left alone.
    if (!m_checks.empty()) {
        checked = m_checks.front();
        m_checks.pop_front();
    }
    return answer;
}

// Open, save and folder questions share this one queue; an empty path queued between others plays
// a cancel.
QString ScriptedPrompts::NextPath()
{
    if (m_paths.empty())
        return {};
    QString path = m_paths.front();
    m_paths.pop_front();
    return path;
}

QString ScriptedPrompts::OpenFile(const QString& caption, const QString& filter, const QString&)
{
    m_asked.push_back({"open", caption, {}, Buttons::Ok, filter, {}});
    return NextPath();
}

QStringList ScriptedPrompts::OpenFiles(const QString& caption, const QString& filter, const QString&)
{
    m_asked.push_back({"openmany", caption, {}, Buttons::Ok, filter, {}});
    const QString path = NextPath();
    // One queue entry stands for the whole selection, its paths separated by line feeds.
    return path.isEmpty() ? QStringList() : path.split('\n');
}

QString ScriptedPrompts::SaveFile(const QString& caption, const QString& filter, const QString&, const QString&)
{
    m_asked.push_back({"save", caption, {}, Buttons::Ok, filter, {}});
    return NextPath();
}

QString ScriptedPrompts::BrowseFolder(const QString& caption, const QString&)
{
    m_asked.push_back({"folder", caption, {}, Buttons::Ok, {}, {}});
    return NextPath();
}

bool ScriptedPrompts::PrinterSetup(QPrinter& printer)
{
    m_asked.push_back({"printer", {}, {}, Buttons::Ok, {}, {}});
    if (m_printer.empty())
        return false;
    const PrinterAnswer answer = std::move(m_printer.front());
    m_printer.pop_front();
    // A cancelled set-up leaves the printer untouched, and an accepted one may come without a
    // choose function.
    if (answer.accepted && answer.choose)
        answer.choose(printer);
    return answer.accepted;
}

ScopedScriptedPrompts::ScopedScriptedPrompts()
{
    auto prompts = std::make_unique<ScriptedPrompts>();
    // The plain pointer is taken before ownership moves to SetPrompts, and is valid only while
    // these prompts stay installed.
    m_prompts = prompts.get();
    m_previous = SetPrompts(std::move(prompts));
}

ScopedScriptedPrompts::~ScopedScriptedPrompts()
{
    // The scripted prompts come back as the unused result and are destroyed here, so nested scopes
    // must end in reverse order.
    SetPrompts(std::move(m_previous));
}

} // namespace platform
