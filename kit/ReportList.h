#pragma once

#include <QTreeWidget>

namespace kit {

// A list of rows in columns, as a report-style list control: columns are inserted with a
// heading, an alignment and a width, rows are addressed by index.
class ReportList : public QTreeWidget {
public:
    explicit ReportList(QWidget* parent = nullptr);

    int InsertColumn(int column, const QString& heading, Qt::Alignment alignment, int width);
    int GetItemCount() const;
    // Inserts a row with its first column's text; the row's index, or -1.
    int InsertItem(int row, const QString& text);
    bool SetItemText(int row, int column, const QString& text);
    QString GetItemText(int row, int column) const;
};

} // namespace kit
