#pragma once

#include <QDialog>

#include <string>

class CpondixDoc;
class QTableWidget;

// "查看数据": the points of every visible curve of a curve page, two columns per curve (its name
// and the axis titles on top, the values below). Reads the page and changes nothing.
class uiDlgDataSheet : public QDialog {
    Q_OBJECT
public:
    // document is the caller's, not owned; null shows an empty sheet.
    explicit uiDlgDataSheet(const CpondixDoc* document, QWidget* owner = nullptr);

    void FillDataSheet();

    const CpondixDoc* m_plotDoc;
    QTableWidget* m_grid;
};

// A value as the sheet writes it: rounded to single precision, nine significant digits.
std::string DataSheetValueText(double value);
