/*
 * Lets the user set two whole numbers, each in a text field with an up and a down button, and
 * writes them to a property tree. The constructor fills the fields from the tree, and from then on
 * the texts in the fields are the only state. On OK, accept parses both texts with CellCount and
 * stores them only if both are in range. Cancel closes the dialog without touching the tree.
 */
#include "dialogs/uiDlgExplotPageSetting.h"

#include "dialogs/uiColorButton.h"
#include "platform/Prompts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

constexpr int kMaxCells = 99;

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// A whole number from 1 to 99, or 0.
int CellCount(const QLineEdit& edit)
{
    // Zero is free to mean "invalid" because it lies outside the range. Empty text, "1.5" and "-"
    // fail in toInt, while "0" and "100" parse but fail the range test.
    bool ok = false;
    const int value = edit.text().trimmed().toInt(&ok);
    return ok && value >= 1 && value <= kMaxCells ? value : 0;
}

} // namespace

uiDlgExplotPageSetting::uiDlgExplotPageSetting(boost::property_tree::ptree* settings, QWidget* owner)
    : QDialog(owner), m_settings(settings)
{
    setWindowTitle(Utf8("页面设置"));
    auto* layout = new QGridLayout(this);
    // The widget pointers are taken by reference so that each call fills in the members for its
    // row.
    auto addRow = [this, layout](int row, const char* label, QLineEdit*& edit, QToolButton*& up, QToolButton*& down,
                                 const char* key) {
        edit = new QLineEdit(this);
        // This limits the characters only: "1-2" can still be typed, so accept has to check the
        // number itself.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.\\-]*"), edit));
        // A missing or unreadable entry shows as 1. A stored number outside the range is shown as
        // it is and is refused on OK.
        edit->setText(QString::number(m_settings ? m_settings->get<int>(key, 1) : 1));
        up = new QToolButton(this);
        up->setArrowType(Qt::UpArrow);
        down = new QToolButton(this);
        down->setArrowType(Qt::DownArrow);
        layout->addWidget(new QLabel(Utf8(label), this), row, 0);
        layout->addWidget(edit, row, 1);
        layout->addWidget(up, row, 2);
        layout->addWidget(down, row, 3);
        // The lambdas run long after addRow has returned, so they hold their own copy of the
        // pointer. The field is a child of the dialog, like the buttons that use it.
        QLineEdit* target = edit;
        connect(up, &QToolButton::clicked, this, [target] { StepEditNumber(*target, true, 1, 1, kMaxCells); });
        connect(down, &QToolButton::clicked, this, [target] { StepEditNumber(*target, false, 1, 1, kMaxCells); });
    };
    addRow(0, "行数", m_rowsEdit, m_rowsUp, m_rowsDown, "page.rows");
    addRow(1, "列数", m_colsEdit, m_colsUp, m_colsDown, "page.cols");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons, 2, 0, 1, 4);
    connect(buttons, &QDialogButtonBox::accepted, this, &uiDlgExplotPageSetting::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &uiDlgExplotPageSetting::reject);
}

void uiDlgExplotPageSetting::accept()
{
    const int rows = CellCount(*m_rowsEdit);
    const int columns = CellCount(*m_colsEdit);
    // Both numbers are checked before either is stored, so the tree never gets only one of them.
    // Returning without QDialog::accept keeps the dialog open with the typed text.
    if (rows == 0 || columns == 0) {
        platform::MessageBox(Utf8("行数和列数须为1到99之间的整数"));
        return;
    }
    // Without a tree the dialog still closes as accepted, and nothing is stored.
    if (m_settings) {
        m_settings->put("page.rows", rows);
        m_settings->put("page.cols", columns);
    }
    QDialog::accept();
}
