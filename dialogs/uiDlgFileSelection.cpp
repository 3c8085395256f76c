/*
 * Finds the result files that share a base path with the chosen case file, lists them by kind and
 * turns the ticked boxes into a string of option letters. OnInitDialog sets the defaults and then
 * derives the base path, from which the file names tested later are built. After that the click
 * handlers rerun the refresh methods, which probe the disk by name and fill the lists. The unified
 * flag and the caller's step list are shared between these methods, so the flag is set before any
 * scan and the restart scan goes ahead of the streamline scan. On OK the ticks become the public
 * fields the caller reads.
 */
#include "dialogs/uiDlgFileSelection.h"

#include "results/tlvEclResultFile.h"
#include "util/StringHelpers.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

// True for a regular file; a folder of that name does not count. The path text is read as UTF-8.
bool FileExists(const std::string& path)
{
    // With an error code passed in, a missing or unreadable path gives false instead of an
    // exception.
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::u8path(path), error);
}

// base + extension, or the file of base's folder whose name matches it without regard to case:
// the simulator upper-cases the names of what it writes, the export keeps the user's. "" when
// there is neither.
std::string FindIgnoringCase(const std::string& base, const std::string& extension)
{
    // The exact name is tried first, so the folder is read through only when that fails.
    if (FileExists(base + extension))
        return base + extension;
    const std::filesystem::path wanted = std::filesystem::u8path(base + extension);
    // A bare file name has an empty parent path, which cannot be opened as a folder, so the
    // current folder stands in for it.
    const std::filesystem::path folder = wanted.has_parent_path() ? wanted.parent_path() : ".";
    // Upper-cases byte by byte. The unsigned char parameter matters: toupper is undefined for
    // negative values, which a plain char can hold for bytes above 127.
    auto upper = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        return text;
    };
    const std::string name = upper(wanted.filename().string());
    std::error_code error;
    // A folder that cannot be opened sets the error and leaves the iterator at its end, so the
    // result is "". An error during the walk ends it too. When several names differ only by case,
    // the first one the folder yields is taken, and that order is unspecified.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (upper(it->path().filename().string()) == name && it->is_regular_file(error))
            return it->path().string();
    return "";
}

QString Text(const std::string& narrow)
{
    return QString::fromStdString(narrow);
}

// Rows no wider than the list's visible width, so the view cuts a long name instead of scrolling.
class VisibleWidthDelegate : public QStyledItemDelegate {
public:
    // The list is both the parent, which deletes the delegate, and the source of the width.
    explicit VisibleWidthDelegate(QListWidget* list) : QStyledItemDelegate(list), m_list(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Only the width is capped, and it is read from the viewport at each call, so the hint
        // follows the list's present size.
        size.setWidth(std::min(size.width(), m_list->viewport()->width()));
        return size;
    }

private:
    QListWidget* m_list;
};

// A list of file names; the numbers that tell the files apart are at their ends, so a name too
// long for the column loses its middle.
QListWidget* SortedList(QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setSortingEnabled(true);
    list->setTextElideMode(Qt::ElideMiddle);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Adjust lays the items out again when the list is resized; without it the rows would keep the
    // widths taken from the old viewport.
    list->setResizeMode(QListView::Adjust);
    // The view does not take ownership of a delegate, so the list is passed as its parent as well.
    list->setItemDelegate(new VisibleWidthDelegate(list));
    return list;
}

constexpr int kFolderLabelWidth = 560; // px

} // namespace

// Entries after the lead are counted from 1, and those whose count divides by interval + 1 are
// kept. With steps 0 to 7, lead 1 and interval 2, step 0 stays as the lead, 3 and 6 fall on the
// stride and 7 stays as the last: {0, 3, 6, 7}.
void ThinStepList(std::vector<int>& steps, int lead, int interval)
{
    // The sign of lead is tested before the cast to size_t, and the size test also keeps begin() +
    // lead inside the vector below.
    if (interval <= 0 || lead < 0 || steps.size() <= static_cast<size_t>(lead))
        return;
    std::vector<int> kept(steps.begin(), steps.begin() + lead);
    for (size_t j = static_cast<size_t>(lead); j < steps.size(); ++j) {
        const size_t position = j - static_cast<size_t>(lead);
        // One condition covers both reasons to keep an entry, so a last entry that also falls on
        // the stride is added once.
        if ((position + 1) % (static_cast<size_t>(interval) + 1) == 0 || j + 1 == steps.size())
            kept.push_back(steps[j]);
    }
    steps = std::move(kept);
}

// Builds the controls and connections without looking at the disk: the caller sets the path and
// the step list after construction, and OnInitDialog takes them from there.
uiDlgFileSelection::uiDlgFileSelection(QWidget* owner) : QDialog(owner)
{
    auto* layout = new QGridLayout(this);
    m_dataFileEdit = new QLineEdit(this);
    m_dataFileEdit->setReadOnly(true);
    layout->addWidget(new QLabel(QString::fromUtf8("DATA文件"), this), 0, 0);
    layout->addWidget(m_dataFileEdit, 0, 1, 1, 3);

    m_gridCheck = new QCheckBox(QString::fromUtf8("网格文件"), this);
    m_gridFileEdit = new QLineEdit(this);
    layout->addWidget(m_gridCheck, 1, 0);
    layout->addWidget(m_gridFileEdit, 1, 1, 1, 3);
    auto* gridType = new QGroupBox(QString::fromUtf8("网格文件类型"), this);
    auto* gridTypeLayout = new QVBoxLayout(gridType);
    // Both radio buttons have the group box as parent, so Qt makes them exclusive: checking one
    // unchecks the other.
    m_egridRadio = new QRadioButton("EGRID", gridType);
    m_gridRadio = new QRadioButton("GRID", gridType);
    gridTypeLayout->addWidget(m_egridRadio);
    gridTypeLayout->addWidget(m_gridRadio);
    layout->addWidget(gridType, 2, 0);
    m_unifiedCheck = new QCheckBox(QString::fromUtf8("统一文件输出"), this);
    layout->addWidget(m_unifiedCheck, 2, 1);

    m_summaryCheck = new QCheckBox("SUMMARY", this);
    m_solutionCheck = new QCheckBox("SOLUTION", this);
    m_streamlineCheck = new QCheckBox(QString::fromUtf8("流线数据"), this);
    m_summaryList = SortedList(this);
    m_solutionList = SortedList(this);
    m_streamlineList = SortedList(this);
    m_folderLabel = new QLabel(this);
    layout->addWidget(m_folderLabel, 3, 0, 1, 4);
    layout->addWidget(m_summaryCheck, 4, 0);
    layout->addWidget(m_solutionCheck, 4, 1);
    layout->addWidget(m_streamlineCheck, 4, 2);
    layout->addWidget(m_summaryList, 5, 0);
    layout->addWidget(m_solutionList, 5, 1);
    layout->addWidget(m_streamlineList, 5, 2);

    m_optimiseCheck = new QCheckBox(QString::fromUtf8("优化模式"), this);
    m_intervalEdit = new QLineEdit(this);
    m_kqGridCheck = new QCheckBox(QString::fromUtf8("加载KQ网格"), this);
    layout->addWidget(m_optimiseCheck, 6, 0);
    layout->addWidget(m_intervalEdit, 6, 1);
    layout->addWidget(m_kqGridCheck, 6, 2);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QString::fromUtf8("确定"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QString::fromUtf8("取消"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons, 7, 0, 1, 4);
    // accept is virtual, so this connection through the base class still runs the override below,
    // which fills the options.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(m_unifiedCheck, &QCheckBox::clicked, this, &uiDlgFileSelection::OnUnifiedClicked);
    connect(m_egridRadio, &QRadioButton::clicked, this, &uiDlgFileSelection::OnEgridClicked);
    connect(m_gridRadio, &QRadioButton::clicked, this, &uiDlgFileSelection::OnGridClicked);
    // Only a click is the user's choice; the defaults set the boxes without one.
    connect(m_gridCheck, &QCheckBox::clicked, this, [this] { m_gridClicked = true; });
    connect(m_summaryCheck, &QCheckBox::clicked, this, [this] {
        m_summaryClicked = true;
        RefreshSummaryList();
    });
    connect(m_solutionCheck, &QCheckBox::clicked, this, [this] {
        m_solutionClicked = true;
        RefreshSolutionList();
    });
    connect(m_streamlineCheck, &QCheckBox::clicked, this, &uiDlgFileSelection::RefreshStreamlineList);
}

// The caller's m_useGrid is respected as the starting grid form. The defaults go in before
// InitFromDataFile, which replaces them by what the folder holds; when there is no usable path it
// returns early and they stay.
void uiDlgFileSelection::OnInitDialog()
{
    m_egridRadio->setChecked(m_useGrid == 0);
    m_gridRadio->setChecked(m_useGrid == 1);
    m_unifiedCheck->setChecked(false);
    m_unified = 0;
    m_gridCheck->setChecked(true);
    m_summaryCheck->setChecked(true);
    m_solutionCheck->setChecked(true);
    m_streamlineCheck->setChecked(false);
    // The flags must be cleared before the files are looked at, since FollowFilesFound leaves a
    // clicked box alone.
    m_gridClicked = m_summaryClicked = m_solutionClicked = false;
    // The pattern admits digits or nothing at all; ReadStepInterval takes an empty box as 0.
    m_intervalEdit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), m_intervalEdit));
    InitFromDataFile();
    setWindowTitle(QString::fromUtf8("选择需要加载的文件和方式"));
}

void uiDlgFileSelection::InitFromDataFile()
{
    if (m_dataPath.empty())
        return;
    m_dataFileEdit->setText(Text(m_dataPath));
    // The same base the case open takes, so the files listed are the files it reads.
    const std::string base = talven::utils::StripExtension(m_dataPath);
    // An unchanged path means there was no extension to strip. m_basePath then keeps its value,
    // and while that is empty the refresh methods list nothing.
    if (base == m_dataPath)
        return;
    m_basePath = base;
    m_intervalEdit->setText("0");
    const std::filesystem::path folder = std::filesystem::u8path(base).parent_path();
    const QString folderText = QString::fromUtf8("文件夹：") + Text(folder.string());
    // The label is cut in the middle to a fixed width so that a deep folder cannot stretch the
    // dialog; the tooltip holds the full path.
    m_folderLabel->setText(m_folderLabel->fontMetrics().elidedText(folderText, Qt::ElideMiddle, kFolderLabelWidth));
    m_folderLabel->setToolTip(Text(folder.string()));
    // The grid form the folder holds; an EGRID wins when both are there.
    if (!FileExists(base + ".EGRID") && FileExists(base + ".GRID"))
        m_useGrid = 1;
    // The radio buttons are set again because m_useGrid may have changed just above.
    m_egridRadio->setChecked(m_useGrid == 0);
    m_gridRadio->setChecked(m_useGrid == 1);
    // Unified outputs when only unified files are there; numbered ones win when both are.
    const bool unifiedFiles = FileExists(base + ".UNSMRY") || FileExists(base + ".UNRST");
    // HasNumbered may probe as many as m_scanLimit names, so it stands after the unified test and
    // is skipped when there is no unified file.
    m_unifiedCheck->setChecked(unifiedFiles && !HasNumbered(".S") && !HasNumbered(".X"));
    // setChecked does not emit clicked, so the handlers are called by hand here to fill the grid
    // name, m_unified and the lists.
    OnEgridClicked();
    OnUnifiedClicked();
    if (const std::string grid = FindIgnoringCase(m_basePath, ".kqg"); !grid.empty()) {
        const std::string connections = FindIgnoringCase(m_basePath, ".kqc");
        m_kqGridPath = grid;
        // With no connection file found, the path still gets the expected name, so m_kqConnPath is
        // filled whenever m_kqGridPath is.
        m_kqConnPath = connections.empty() ? m_basePath + ".kqc" : connections;
        m_kqGridCheck->setChecked(true);
    } else {
        m_kqGridPath.clear();
        m_kqConnPath.clear();
        m_kqGridCheck->setVisible(false);
        m_kqGridCheck->setChecked(false);
    }
}

std::string uiDlgFileSelection::NumberedName(const std::string& prefix, int n) const
{
    return tlvEclResultFile::NumberedFileName(m_basePath, prefix, n);
}

// Stops at the first file found; a case without any costs m_scanLimit tests, for n from 0 to
// m_scanLimit - 1.
bool uiDlgFileSelection::HasNumbered(const char* prefix) const
{
    for (int n = 0; n < m_scanLimit; ++n)
        if (FileExists(NumberedName(prefix, n)))
            return true;
    return false;
}

bool uiDlgFileSelection::HasSummaryFiles() const
{
    // The ".SMSPEC" file is required in both output forms; without it the summary box is not
    // ticked by default, even if data files are there.
    if (!FileExists(m_basePath + ".SMSPEC"))
        return false;
    return m_unified ? FileExists(m_basePath + ".UNSMRY") : HasNumbered(".S");
}

bool uiDlgFileSelection::HasRestartFiles() const
{
    return m_unified ? FileExists(m_basePath + ".UNRST") : HasNumbered(".X");
}

// Relies on m_unified being up to date, since the summary and restart tests choose their file
// names by it. The boxes set here do not count as clicked, so they go on following the files.
void uiDlgFileSelection::FollowFilesFound()
{
    if (m_basePath.empty())
        return;
    if (!m_gridClicked)
        m_gridCheck->setChecked(FileExists(m_basePath + ".EGRID") || FileExists(m_basePath + ".GRID"));
    if (!m_summaryClicked)
        m_summaryCheck->setChecked(HasSummaryFiles());
    if (!m_solutionClicked)
        m_solutionCheck->setChecked(HasRestartFiles());
}

void uiDlgFileSelection::AddFile(QListWidget* list, const std::string& path) const
{
    // An item built with the list as parent inserts itself and belongs to the list. It shows the
    // bare file name; the full path is kept in the tooltip and under Qt::UserRole.
    auto* item = new QListWidgetItem(Text(std::filesystem::u8path(path).filename().string()), list);
    item->setToolTip(Text(path));
    item->setData(Qt::UserRole, Text(path));
}

void uiDlgFileSelection::ReadStepInterval()
{
    bool ok = false;
    const int interval = m_intervalEdit->text().toInt(&ok);
    // toInt fails on an empty text and on a number too large for int; both give 0, which means no
    // thinning.
    m_stepInterval = ok && interval > 0 ? interval : 0;
}

void uiDlgFileSelection::OnUnifiedClicked()
{
    // Set first, because every scan below picks its file names by m_unified.
    m_unified = m_unifiedCheck->isChecked() ? 1 : 0;
    ReadStepInterval();
    FollowFilesFound();
    RefreshSummaryList();
    // Comes before the streamline refresh, which takes its step numbers from the list this call
    // rebuilds.
    RefreshSolutionList();
    RefreshStreamlineList();
}

// Also fills the name box when the dialog opens, so it must work with m_useGrid 1 as well. The box
// stays empty when the file is not there.
void uiDlgFileSelection::OnEgridClicked()
{
    if (m_egridRadio->isChecked()) {
        m_gridRadio->setChecked(false);
        m_useGrid = 0;
    }
    const std::string name = m_basePath + (m_useGrid ? ".GRID" : ".EGRID");
    m_gridFileEdit->setText(FileExists(name) ? Text(name) : QString());
}

void uiDlgFileSelection::OnGridClicked()
{
    if (m_gridRadio->isChecked()) {
        m_useGrid = 1;
        m_egridRadio->setChecked(false);
    }
    m_gridFileEdit->setText(Text(m_basePath + (m_useGrid ? ".GRID" : ".EGRID")));
}

void uiDlgFileSelection::RefreshSummaryList()
{
    m_summaryList->clear();
    if (!m_summaryCheck->isChecked() || m_basePath.empty())
        return;
    if (m_unified) {
        if (FileExists(m_basePath + ".UNSMRY"))
            AddFile(m_summaryList, m_basePath + ".UNSMRY");
        return;
    }
    // The whole range is tried instead of stopping at the first missing number, so gaps in the
    // numbering do not hide later files.
    for (int n = 0; n < m_scanLimit; ++n)
        if (const std::string name = NumberedName(".S", n); FileExists(name))
            AddFile(m_summaryList, name);
}

void uiDlgFileSelection::RefreshSolutionList()
{
    m_solutionList->clear();
    if (!m_solutionCheck->isChecked() || m_basePath.empty())
        return;
    // Read again here because a click on the solution box comes straight to this method, not
    // through OnUnifiedClicked.
    ReadStepInterval();
    if (m_unified) {
        if (FileExists(m_basePath + ".UNRST"))
            AddFile(m_solutionList, m_basePath + ".UNRST");
        return;
    }
    // The numbered form needs the caller's vector: it receives the steps to read, and the list on
    // screen is made from it.
    if (!m_stepList)
        return;
    m_stepList->clear();
    for (int n = 0; n < m_scanLimit; ++n)
        if (FileExists(NumberedName(".X", n)))
            m_stepList->push_back(n);
    // When step 0 exists, the first two entries are kept, so the stride falls on the same steps
    // with or without it. At interval 2, steps 0 to 6 become {0, 1, 4, 6} and steps 1 to 6 become
    // {1, 4, 6}.
    ThinStepList(*m_stepList, FileExists(NumberedName(".X", 0)) ? 2 : 1, m_stepInterval);
    for (int n : *m_stepList)
        AddFile(m_solutionList, NumberedName(".X", n));
}

// With the solution box ticked, the restart steps decide which streamline files are listed; with
// it off, this method scans for steps of its own and writes them to the caller's vector.
void uiDlgFileSelection::RefreshStreamlineList()
{
    m_streamlineList->clear();
    if (!m_streamlineCheck->isChecked() || m_basePath.empty())
        return;
    std::vector<int> noSteps;
    // Without a caller's vector the reference binds to the empty local one, so the code below
    // needs no null test.
    std::vector<int>& steps = m_stepList ? *m_stepList : noSteps;
    if (!m_solutionCheck->isChecked()) {
        // Without restart results the steps are the streamline files' alone; what an earlier
        // scan left there would be read twice.
        steps.clear();
        for (int n = 1; n < m_scanLimit; ++n)
            if (FileExists(NumberedName(".SLN", n)))
                steps.push_back(n);
        ThinStepList(steps, 1, m_stepInterval);
    }
    // With no steps to follow, all streamline files found from 0 up are listed without thinning,
    // and the step vector stays empty.
    if (steps.empty()) {
        for (int n = 0; n < m_scanLimit; ++n)
            if (const std::string name = NumberedName(".SLN", n); FileExists(name))
                AddFile(m_streamlineList, name);
        return;
    }
    // A step without a streamline file is left out of the list on screen but stays in the step
    // vector.
    for (int n : steps)
        if (const std::string name = NumberedName(".SLN", n); FileExists(name))
            AddFile(m_streamlineList, name);
}

void uiDlgFileSelection::accept()
{
    // Cleared first so that a second OK does not append to the old letters. They are added in a
    // fixed order: an EGRID grid with summary and restart ticked gives "eisx", a GRID grid with
    // streamlines alone gives "gil".
    m_options.clear();
    if (m_gridCheck->isChecked())
        m_options += m_egridRadio->isChecked() ? "ei" : "gi";
    if (m_summaryCheck->isChecked())
        m_options += "s";
    if (m_solutionCheck->isChecked())
        m_options += "x";
    if (m_streamlineCheck->isChecked())
        m_options += "l";
    if (m_optimiseCheck->isChecked())
        m_options += "c";
    m_unified = m_unifiedCheck->isChecked() ? 1 : 0;
    m_loadKqGridFlag = m_kqGridCheck->isChecked() ? 1 : 0;
    // The base call closes the dialog, so the fields are filled before it.
    QDialog::accept();
}
