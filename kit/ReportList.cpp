/*
 * Presents a tree widget as a flat list: rows are top-level items addressed by index, and columns
 * are added one at a time. Insert calls move a position that is out of range to the end and return
 * the one really used, so callers should go on with the returned index.
 */
#include "kit/ReportList.h"

#include <QHeaderView>

namespace kit {

ReportList::ReportList(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    // Rows must all have the same height for this; it spares the view from measuring each one.
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setColumnCount(0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setStretchLastSection(false);
}

int ReportList::InsertColumn(int column, const QString& heading, Qt::Alignment alignment, int width)
{
    const int count = columnCount();
    // With three columns, both -1 and 7 become 3, which appends.
    if (column < 0 || column > count)
        column = count;
    QStringList headings;
    for (int c = 0; c < count; ++c)
        headings << headerItem()->text(c);
    headings.insert(column, heading);
    setColumnCount(count + 1);
    setHeaderLabels(headings);
    headerItem()->setTextAlignment(column, alignment | Qt::AlignVCenter);
    setColumnWidth(column, width);
    return column;
}

int ReportList::GetItemCount() const
{
    return topLevelItemCount();
}

int ReportList::InsertItem(int row, const QString& text)
{
    if (row < 0 || row > GetItemCount())
        row = GetItemCount();
    auto* item = new QTreeWidgetItem;
    item->setText(0, text);
    insertTopLevelItem(row, item);
    return row;
}

bool ReportList::SetItemText(int row, int column, const QString& text)
{
    QTreeWidgetItem* item = topLevelItem(row);
    // Column 0 is accepted even before a column exists, as InsertItem also writes its text there.
    // A row out of range gives a null item and false.
    if (!item || column < 0 || column >= std::max(1, columnCount()))
        return false;
    item->setText(column, text);
    return true;
}

QString ReportList::GetItemText(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

} // namespace kit
