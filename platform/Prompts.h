#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QPrinter;

namespace platform {

// The buttons a message box offers and the answer it gives back.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };
enum class Icon { None, Information, Warning, Error, Question };

// Every modal question the program asks goes through one object, so tests can replace the
// whole set with scripted answers and never wait on a dialog. Filters are in the form the
// commands keep them in: "Text (*.a)|*.a|All files (*.*)|*.*||".
class IPrompts {
public:
    virtual ~IPrompts() = default;

    virtual Answer Message(const QString& text, const QString& caption, Buttons buttons, Icon icon) = 0;
    // A message box with a check box under its text: `checked` gives the box's first state and
    // takes the user's.
    virtual Answer MessageWithCheck(const QString& text, const QString& caption, Buttons buttons,
                                    const QString& checkText, bool& checked) = 0;
    // An empty result means the user cancelled.
    virtual QString OpenFile(const QString& caption, const QString& filter, const QString& initialPath) = 0;
    virtual QStringList OpenFiles(const QString& caption, const QString& filter, const QString& initialPath) = 0;
    virtual QString SaveFile(const QString& caption, const QString& filter, const QString& initialPath,
                             const QString& defaultSuffix) = 0;
    virtual QString BrowseFolder(const QString& caption, const QString& initialPath) = 0;
    // The printer set-up dialog on the program's printer, whose choices the prints then use;
    // false when cancelled.
    virtual bool PrinterSetup(QPrinter& printer) = 0;
};

// The prompts in use (the Qt dialogs unless replaced).
IPrompts& Prompts();
// Replaces the prompts in use and hands back the previous ones; null restores the Qt dialogs.
std::unique_ptr<IPrompts> SetPrompts(std::unique_ptr<IPrompts> prompts);

// Shorthand for the common message box with an OK button.
Answer MessageBox(const QString& text, const QString& caption = QString(), Buttons buttons = Buttons::Ok,
                  Icon icon = Icon::None);

// Converts a filter of the "Text|pattern|...||" form into Qt's "Text (pattern);;..." form. A
// description that already names its pattern in parentheses is kept as it stands.
QString ConvertFilter(const QString& filter);

} // namespace platform
