/*
 * Turns the curves of a plot page into a read-only grid. The constructor builds the window and
 * calls FillDataSheet once, so later changes to the page show only when that is called again.
 * FillDataSheet checks the page type, gathers the curves with VisibleCurves, sizes the grid, and
 * then writes one pair of columns after another through SetCell, with numbers passing through
 * DataSheetValueText. The curve pointers are borrowed from the page and used only during the fill.
 */
#include "dialogs/uiDlgDataSheet.h"

#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotLine.h"
#include "canvas/tlvViewport.h"
#include "pages/CpondixDoc.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

using talven::canvas::tlvPlotLine;

namespace {

constexpr int kColumnWidth = 80;
constexpr int kRowHeaderWidth = 30;

// For a page type not listed here the sheet stays empty, with no rows or columns.
bool HasDataSheet(int plotType)
{
    return plotType == PT_LINE || plotType == PT_COMPOSITE || plotType == PT_DISPERSITY || plotType == PT_WELLPROFILE;
}

// Goes through the viewports in order and through the objects of each in order, which fixes the
// order of the column pairs in the sheet.
std::vector<const tlvPlotLine*> VisibleCurves(const CpondixDoc& document)
{
    std::vector<const tlvPlotLine*> curves;
    for (int v = 0; v < document.m_canvas.GetViewportCount(); ++v) {
        const auto* viewport = document.m_canvas.GetViewport(v);
        for (int i = 0; i < viewport->GetPlotObjectCount(); ++i) {
            // The cast gives null for objects that are not lines, and a line of a kind other than
            // KIND_LINE is skipped as well.
            const auto* line = dynamic_cast<const tlvPlotLine*>(viewport->GetPlotObject(i));
            if (line && line->GetPlotKind() == tlvPlotLine::KIND_LINE && line->m_visible)
                curves.push_back(line);
        }
    }
    return curves;
}

void SetCell(QTableWidget& grid, int row, int column, const std::string& text)
{
    // The grid takes ownership of the new item. The cell must already exist, so rows and columns
    // are set before this is called.
    grid.setItem(row, column, new QTableWidgetItem(QString::fromStdString(text)));
}

} // namespace

std::string DataSheetValueText(double value)
{
    char text[32];
    // Nine significant digits are enough to tell any two floats apart. For example, 0.1 becomes
    // the float 0.10000000149 and is written as "0.100000001". The longest such text is well below
    // 32 characters.
    std::snprintf(text, sizeof text, "%.*g", 9, static_cast<double>(static_cast<float>(value)));
    return text;
}

uiDlgDataSheet::uiDlgDataSheet(const CpondixDoc* document, QWidget* owner) : QDialog(owner), m_plotDoc(document)
{
    setWindowTitle(QString::fromUtf8("查看数据"));
    resize(720, 440);
    auto* layout = new QVBoxLayout(this);
    m_grid = new QTableWidget(this);
    m_grid->setSortingEnabled(false);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setWordWrap(false);
    m_grid->verticalHeader()->setFixedWidth(kRowHeaderWidth);
    layout->addWidget(m_grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    FillDataSheet();
}

void uiDlgDataSheet::FillDataSheet()
{
    // clear() removes the items and headers but keeps the dimensions, so both counts are set to
    // zero as well. The early returns below then leave a truly empty grid.
    m_grid->clear();
    m_grid->setRowCount(0);
    m_grid->setColumnCount(0);
    if (!m_plotDoc || !HasDataSheet(m_plotDoc->m_plotType))
        return;
    const std::vector<const tlvPlotLine*> curves = VisibleCurves(*m_plotDoc);
    if (curves.empty())
        return;
    m_grid->setColumnCount(static_cast<int>(curves.size()) * 2);
    // Empty labels replace the column numbers Qt would otherwise show.
    m_grid->setHorizontalHeaderLabels(QStringList(m_grid->columnCount(), QString()));
    // A well profile reads down its depth axis: the depth comes first.
    const bool depthFirst = m_plotDoc->m_plotType == PT_WELLPROFILE;
    int column = 0;
    for (const tlvPlotLine* line : curves) {
        const std::vector<double>& first = depthFirst ? line->m_yData : line->m_xData;
        const std::vector<double>& second = depthFirst ? line->m_xData : line->m_yData;
        const auto& firstAxis = depthFirst ? line->YAxis() : line->XAxis();
        const auto& secondAxis = depthFirst ? line->XAxis() : line->YAxis();
        // If the two arrays differ in length, only the points that have both values are listed.
        const int points = static_cast<int>(std::min(first.size(), second.size()));
        // Rows are only ever added, as curves differ in length. With curves of 5 and 3 points the
        // grid gets 7 rows, and the last two cells in each column of the second curve stay empty.
        if (m_grid->rowCount() < points + 2)
            m_grid->setRowCount(points + 2);
        SetCell(*m_grid, 0, column, line->m_legend.GetName());
        SetCell(*m_grid, 1, column, firstAxis.m_title.m_text);
        SetCell(*m_grid, 1, column + 1, secondAxis.m_title.m_text);
        for (int r = 0; r < points; ++r) {
            SetCell(*m_grid, r + 2, column, DataSheetValueText(first[static_cast<size_t>(r)]));
            SetCell(*m_grid, r + 2, column + 1, DataSheetValueText(second[static_cast<size_t>(r)]));
        }
        column += 2;
    }
    // A column is 80 pixels unless its texts need more: no digit is cut or wrapped.
    m_grid->resizeColumnsToContents();
    for (int c = 0; c < m_grid->columnCount(); ++c)
        m_grid->setColumnWidth(c, std::max(kColumnWidth, m_grid->columnWidth(c)));
    m_grid->resizeRowsToContents();
}
