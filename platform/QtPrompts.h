/*
 * Declares the prompts that show real windows. The class holds no data, so one instance serves
 * every call; SetPrompts also creates one when it is given null.
 */
#pragma once

#include "platform/Prompts.h"

namespace platform {

// The real dialogs: QMessageBox and QFileDialog, owned by the active window.
class QtPrompts : public IPrompts {
public:
    Answer Message(const QString& text, const QString& caption, Buttons buttons, Icon icon) override;
    // The reference is read before the box opens and written after it closes.
    Answer MessageWithCheck(const QString& text, const QString& caption, Buttons buttons, const QString& checkText,
                            bool& checked) override;
    QString OpenFile(const QString& caption, const QString& filter, const QString& initialPath) override;
    QStringList OpenFiles(const QString& caption, const QString& filter, const QString& initialPath) override;
    // A name typed without an extension gets defaultSuffix, unless that is empty.
    QString SaveFile(const QString& caption, const QString& filter, const QString& initialPath,
                     const QString& defaultSuffix) override;
    QString BrowseFolder(const QString& caption, const QString& initialPath) override;
    bool PrinterSetup(QPrinter& printer) override;
};

} // namespace platform
