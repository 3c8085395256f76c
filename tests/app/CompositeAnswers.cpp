/*
 * Builds callables that fill in and accept the one dialog they expect and reject any other, so an
 * unexpected dialog ends as a cancel. Both capture their arguments by value and can be run after
 * the call that made them has returned.
 */
#include "tests/app/CompositeAnswers.h"

#include "dialogs/uiDlgExplotPageSetting.h"
#include "dialogs/uiDlgExplotSettings.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

// Matches direct children only, by the text of column 0. Texts without a match are passed over
// silently, and other items keep their check state.
void CheckAll(QTreeWidgetItem* parent, const QStringList& texts)
{
    for (int i = 0; i < parent->childCount(); ++i)
        if (texts.contains(parent->child(i)->text(0)))
            parent->child(i)->setCheckState(0, Qt::Checked);
}

} // namespace

platform::ModalRunner CompositeSelectionAnswer(QStringList cases, QStringList groups, QStringList wells,
                                               QStringList quantities)
{
    return [=](QDialog& dialog) {
        auto* selection = dynamic_cast<uiDlgExplotSettings*>(&dialog);
        if (!selection) {
            dialog.reject();
            return static_cast<int>(QDialog::Rejected);
        }
        CheckAll(selection->m_sourceTree->topLevelItem(0), cases);
        // The object tree is addressed by position: item 0 holds the groups, item 1 the wells.
        CheckAll(selection->m_objectTree->topLevelItem(0), groups);
        CheckAll(selection->m_objectTree->topLevelItem(1), wells);
        CheckAll(selection->m_paramTree->topLevelItem(0), quantities);
        selection->m_historyCheck->setChecked(true);
        dialog.accept();
        return dialog.result();
    };
}

platform::ModalRunner PageLayoutAnswer(int rows, int columns)
{
    return [rows, columns](QDialog& dialog) {
        auto* layout = dynamic_cast<uiDlgExplotPageSetting*>(&dialog);
        if (layout) {
            layout->m_rowsEdit->setText(QString::number(rows));
            layout->m_colsEdit->setText(QString::number(columns));
            dialog.accept();
        } else {
            dialog.reject();
        }
        return dialog.result();
    };
}
