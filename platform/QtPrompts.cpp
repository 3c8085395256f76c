/*
 * Answers the program's prompts with real Qt dialogs. Message boxes take their icon, buttons and
 * caption from the helpers below and then go through Run and RunModal, so a runner set there can
 * answer them. The file, folder and printer dialogs are run by Qt directly. File filters arrive in
 * the bar-separated form and are converted just before Qt gets them.
 */
#include "platform/QtPrompts.h"

#include "platform/ModalRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace platform {

namespace {

QMessageBox::Icon ToQtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Error: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    // None leaves the switch and ends at NoIcon below.
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Looked up for each dialog, so the window active at that moment becomes the parent; it is null
// when no window of the program is active, and the dialog then has no parent.
QWidget* Owner()
{
    return QApplication::activeWindow();
}

// Runs the box; closing it with Escape or its close button answers as Cancel or No would.
Answer Run(QMessageBox& box, Buttons buttons)
{
    switch (RunModal(box)) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: break;
    }
    // Cancel has no case above and arrives here, becoming Answer::Cancel for OkCancel and
    // YesNoCancel. Any other result a runner returns is settled by the buttons too: 0 with YesNo
    // gives No.
    return buttons == Buttons::Ok ? Answer::Ok : (buttons == Buttons::YesNo ? Answer::No : Answer::Cancel);
}

QString Caption(const QString& caption)
{
    return caption.isEmpty() ? QApplication::applicationDisplayName() : caption;
}

} // namespace

Answer QtPrompts::Message(const QString& text, const QString& caption, Buttons buttons, Icon icon)
{
    QMessageBox box(ToQtIcon(icon), Caption(caption), text, ToQtButtons(buttons), Owner());
    return Run(box, buttons);
}

Answer QtPrompts::MessageWithCheck(const QString& text, const QString& caption, Buttons buttons,
                                   const QString& checkText, bool& checked)
{
    QMessageBox box(QMessageBox::NoIcon, Caption(caption), text, ToQtButtons(buttons), Owner());
    // The box is the parent and deletes the check box with itself, so the state has to be read
    // before the box goes out of scope.
    auto* check = new QCheckBox(checkText, &box);
    check->setChecked(checked);
    box.setCheckBox(check);
    const Answer answer = Run(box, buttons);
    // The state is handed back whatever the answer was, even after a cancel.
    checked = check->isChecked();
    return answer;
}

QString QtPrompts::OpenFile(const QString& caption, const QString& filter, const QString& initialPath)
{
    return QFileDialog::getOpenFileName(Owner(), caption, initialPath, ConvertFilter(filter));
}

QStringList QtPrompts::OpenFiles(const QString& caption, const QString& filter, const QString& initialPath)
{
    return QFileDialog::getOpenFileNames(Owner(), caption, initialPath, ConvertFilter(filter));
}

QString QtPrompts::SaveFile(const QString& caption, const QString& filter, const QString& initialPath,
                            const QString& defaultSuffix)
{
    // The static getSaveFileName takes no default suffix, so the dialog is built and run here.
    QFileDialog dialog(Owner(), caption, initialPath, ConvertFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt adds this suffix to a name typed without one; an empty suffix adds nothing.
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

QString QtPrompts::BrowseFolder(const QString& caption, const QString& initialPath)
{
    return QFileDialog::getExistingDirectory(Owner(), caption, initialPath);
}

bool QtPrompts::PrinterSetup(QPrinter& printer)
{
    QPrintDialog dialog(&printer, Owner());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace platform
