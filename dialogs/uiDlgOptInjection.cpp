/*
 * Lets the user compute one rate per well, correct the rates by hand and write them out as
 * simulator keywords. The constructor builds the controls, and OnInitDialog must then fill the two
 * lists from the case before they mean anything. OnOptimise turns the inputs into rows of the
 * grid, and OnExport reads those rows back as text, so the grid is the sole link between the two
 * steps and carries the user's edits. Both look the case up again by its id and make it current
 * first, so no model pointer is kept between clicks.
 */
#include "dialogs/uiDlgOptInjection.h"

#include "platform/Prompts.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "results/tlvWellDynamic.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>

#include <exception>
#include <fstream>
#include <optional>

namespace {

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

constexpr int kColumnWidth = 70; // pixels at 96 dpi
constexpr int kDigitWidth = 20;  // row-header pixels per digit of the row count
constexpr int kInjectorType = 2; // water injector
constexpr int kProducerType = 0;

// The flow fractions a case's strips may carry, with the number their list entry starts with.
const struct {
    // The number before the point is parsed back in OnOptimise, so it must stay in front of the
    // text and equal the flow index plus 1.
    const char* array;
    const char* text;
} kFlowFractions[] = {
    {"IFRACWAT", "1.地层水总流量"},
    {"IFRACRES", "2.地层流体总流量"},
    {"IFRACOIL", "3.地层原油总流量"},
};

// The validator limits which characters can be typed, not their order: "1-2" and "1.2.3" get
// through, so WholeNumber still has to judge the finished text.
QLineEdit* NumberEdit(const char* text, QWidget* parent)
{
    auto* edit = new QLineEdit(QString::fromUtf8(text), parent);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.\\-]*"), edit));
    return edit;
}

// The whole text as one decimal number; nothing for an empty text, a lone sign or a second point.
std::optional<double> WholeNumber(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

void ShowNotANumber()
{
    platform::MessageBox(Utf8("参数必须是一个数字，请检查"));
}

int DecimalDigits(std::size_t count)
{
    // Starts at 1 so that a count of 0 still gets one digit; 9 gives 1, 10 gives 2 and 250 gives
    // 3.
    int digits = 1;
    for (; count >= 10; count /= 10)
        ++digits;
    return digits;
}

// A slot's work: no exception may leave it into Qt's event loop.
template <typename Work>
void Guarded(Work work, const QString& failure)
{
    try {
        work();
    } catch (const std::exception&) {
        platform::MessageBox(failure);
    }
}

} // namespace

// Keeps a pointer to the caller's tree, so the tree must outlive the dialog. The controls are
// children of the dialog and are deleted with it.
uiDlgOptInjection::uiDlgOptInjection(boost::property_tree::ptree& settings, QWidget* owner)
    : QDialog(owner), m_settings(&settings)
{
    auto* layout = new QGridLayout(this);
    m_methodCombo = new QComboBox(this);
    m_flowCombo = new QComboBox(this);
    m_rangeEdit = NumberEdit("1.0", this);
    m_limitEdit = NumberEdit("1.0", this);
    m_adjustEdit = NumberEdit("0.5", this);
    m_optimiseButton = new QPushButton(Utf8("优化"), this);
    m_exportButton = new QPushButton(Utf8("输出数模文件"), this);
    layout->addWidget(new QLabel(Utf8("优化方法"), this), 0, 0);
    layout->addWidget(m_methodCombo, 0, 1, 1, 3);
    layout->addWidget(new QLabel(Utf8("优化方法"), this), 1, 0);
    layout->addWidget(m_flowCombo, 1, 1, 1, 3);
    layout->addWidget(new QLabel(Utf8("参数范围"), this), 2, 0);
    layout->addWidget(m_rangeEdit, 2, 1);
    layout->addWidget(new QLabel(Utf8("参数限制"), this), 2, 2);
    layout->addWidget(m_limitEdit, 2, 3);
    layout->addWidget(new QLabel(Utf8("调整系数"), this), 3, 0);
    layout->addWidget(m_adjustEdit, 3, 1);
    layout->addWidget(m_optimiseButton, 3, 3);

    m_grid = new QTableWidget(0, 2, this);
    m_grid->setObjectName("grid1186");
    m_grid->setHorizontalHeaderLabels({Utf8("井号"), Utf8("液量")});
    // Rows are filled cell by cell through their row number; with sorting on, setting the name
    // could move the row and the rate would land beside another well.
    m_grid->setSortingEnabled(false);
    m_grid->verticalHeader()->setFixedWidth(30);
    layout->addWidget(m_grid, 4, 0, 1, 4);
    layout->addWidget(m_exportButton, 5, 0, 1, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons, 5, 2, 1, 2);

    connect(m_optimiseButton, &QPushButton::clicked, this,
            [this] { Guarded([this] { OnOptimise(); }, Utf8("计算出错！")); });
    connect(m_exportButton, &QPushButton::clicked, this,
            [this] { Guarded([this] { OnExport(); }, Utf8("打开文件错误 ")); });
    // OK merely closes the dialog; a file is written by the export button alone.
    connect(buttons, &QDialogButtonBox::accepted, this, &uiDlgOptInjection::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &uiDlgOptInjection::reject);
}

void uiDlgOptInjection::OnInitDialog()
{
    // Column widths are given for 96 dpi and scaled: at 144 dpi the factor is 1.5, so a column is
    // 105 pixels and the grid at least 250 wide.
    const double scale = logicalDpiX() / 96.0;
    for (int column = 0; column < 2; ++column)
        m_grid->setColumnWidth(column, int(kColumnWidth * scale));
    m_grid->setMinimumWidth(int(2 * kColumnWidth * scale) + 40);

    // The position in this list is handed to the computation as the method number, so the order of
    // the entries matters. Clearing first lets the method run again without doubling them.
    m_methodCombo->clear();
    for (const char* method : {"流线束流量", "流线束潜力", "流线束含油率"})
        m_methodCombo->addItem(Utf8(method));
    m_methodCombo->setCurrentIndex(0);
    setWindowTitle(Utf8("注入量优化 - 日期 ") +
                   QString::fromStdString(m_settings->get<std::string>("opt.datetime", "")) + " ");

    const int id = m_settings->get<int>("sim.modelid", 0);
    SelectModel(id);
    m_flowCombo->clear();
    std::vector<std::string> names;
    GetStreamLinePropertyNames(g_resModelManager->FindModel(id), names);
    // Entries follow the order of the case's own property names, and fractions it lacks are left
    // out. A position in this combo therefore says nothing about which flow it is.
    for (const std::string& name : names)
        for (const auto& fraction : kFlowFractions)
            if (name == fraction.array)
                m_flowCombo->addItem(Utf8(fraction.text));
    if (m_flowCombo->count() > 0)
        m_flowCombo->setCurrentIndex(0);
}

void uiDlgOptInjection::OnOptimise()
{
    const std::optional<double> range = WholeNumber(m_rangeEdit->text());
    const std::optional<double> limit = WholeNumber(m_limitEdit->text());
    const std::optional<double> adjust = WholeNumber(m_adjustEdit->text());
    // Leaving here keeps the rows of the previous run in the grid.
    if (!range || !limit || !adjust) {
        ShowNotANumber();
        return;
    }
    // A combo without a selection reports -1, which becomes method 0.
    const int method = std::max(m_methodCombo->currentIndex(), 0);
    // "1.地层水总流量" is flow 0 (water), "2." reservoir fluid, "3." oil.
    const QString flowText = m_flowCombo->currentText();
    // Uses the entry's leading number instead of its index: if the case has just IFRACOIL, the
    // index is 0 but "3." gives flow 2. With no entry at all the flow is 0.
    const int flow = flowText.isEmpty() ? 0 : flowText.section('.', 0, 0).toInt() - 1;

    const int id = m_settings->get<int>("sim.modelid", 0);
    SelectModel(id);
    const tlvReservoirModel* model = g_resModelManager->FindModel(id);
    // Stays empty when there is no model or it has no streamlines; the range check below then
    // fails, so the computation is not called with a null model.
    std::vector<std::string> stepTexts;
    if (model && model->m_streamLines)
        model->m_streamLines->GetStepTimeTexts(stepTexts);
    const int step = m_settings->get<int>("opt.sln_timestep_index", -1);
    WellRateList wells;
    std::vector<std::string> trace;
    // The sign is tested before the cast, since a missing step index reads as -1 and would turn
    // into a huge unsigned number. A step outside the list counts as a failed run with code -117.
    const int code = step >= 0 && std::size_t(step) < stepTexts.size()
                         ? ComputeWellPairConnections(model, method, stepTexts[std::size_t(step)], wells, *range,
                                                      *limit, *adjust, flow, &trace)
                         : -117;
    // Sent before the result code is looked at, so the trace of a failed run is shown too.
    if (m_output)
        for (const std::string& line : trace)
            m_output(QString::fromStdString(line));
    if (code != 0) {
        platform::MessageBox(Utf8("计算出错！"));
        return;
    }

    // The old rows go only once the run has succeeded. The header width is taken from the full
    // list, including the entries skipped below.
    m_grid->setRowCount(0);
    m_grid->verticalHeader()->setFixedWidth(kDigitWidth * DecimalDigits(wells.Size()));
    for (std::size_t i = 0; i < wells.Size(); ++i) {
        const WellRateItem& item = *wells.At(i);
        // The streamline end points that are no wells.
        if (item.m_name == "EXPAND" || item.m_name == "COMPRESS")
            continue;
        // The row is the current row count, not i, because skipped entries would otherwise leave
        // gaps.
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        auto* name = new QTableWidgetItem(QString::fromStdString(item.m_name));
        // The name is read-only because export finds the well by it; the rate beside it stays
        // editable.
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        m_grid->setItem(row, 0, name);
        // QString::number keeps six significant digits, so 1234.5678 becomes 1234.57, and this
        // text is what export reads back.
        m_grid->setItem(row, 1, new QTableWidgetItem(QString::number(item.m_value)));
    }
    m_grid->resizeRowsToContents();
}

void uiDlgOptInjection::OnExport()
{
    if (m_grid->rowCount() == 0) {
        platform::MessageBox(Utf8("没有数据"));
        return;
    }
    // A rate the user typed over must be a number before anything is written.
    std::vector<std::pair<std::string, double>> rows;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        // A cell without an item counts as empty text and is refused like one.
        const std::optional<double> rate = WholeNumber(m_grid->item(row, 1) ? m_grid->item(row, 1)->text() : QString());
        if (!rate) {
            ShowNotANumber();
            return;
        }
        rows.emplace_back(m_grid->item(row, 0)->text().toStdString(), *rate);
    }
    const QString path = platform::Prompts().SaveFile(
        QString(), "Simulator Keyword File (*.inc)|*.inc|All files (*.*)|*.*|", QString(), QString());
    if (path.isEmpty())
        return;
    const int id = m_settings->get<int>("sim.modelid", 0);
    SelectModel(id);
    const tlvReservoirModel* model = g_resModelManager->FindModel(id);
    const std::string date = m_settings->get<std::string>("opt.datetime", "");
    // Opening empties an existing file, which is why the rows are checked and the path is
    // confirmed before this point.
    std::ofstream out(path.toStdString());
    if (!out) {
        platform::MessageBox(Utf8("打开文件错误 ") + path);
        return;
    }
    // Counts lines over both sections. At zero the closing message says there is no data, although
    // the file with its two empty sections has been written.
    int written = 0;
    // Goes through all rows once per keyword and keeps the wells whose type at the date matches,
    // so a well ends up in one section at most. A well W1 of the injector type with rate 120 gives
    // 'W1'  WATER  OPEN  RATE  120  /. The lone "/" ends the section even when it has no lines.
    const auto writeSection = [&](const char* keyword, int type, const char* control) {
        out << keyword << "\n";
        for (const auto& [well, rate] : rows) {
            const tlvWellDynamic* state = FindWellDynamic(model, well, date);
            if (state && state->GetWellType() == type) {
                out << "'" << well << "'  " << control << rate << "  /\n";
                ++written;
            }
        }
        out << "/\n";
    };
    writeSection("WCONINJE", kInjectorType, "WATER  OPEN  RATE  ");
    out << "\n";
    writeSection("WCONPROD", kProducerType, "OPEN  LRAT  3*  ");
    // Closing flushes the buffer, so a write that fails late, for example on a full disk, still
    // shows in the test that follows.
    out.close();
    if (!out) {
        platform::MessageBox(Utf8("打开文件错误 ") + path);
        return;
    }
    // Rows of wells the case does not have at that time, or of other kinds, give no line.
    platform::MessageBox(written ? Utf8("保存文件完成") + path : Utf8("没有数据"));
}
