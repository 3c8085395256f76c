/*
 * Offers the cases, wells and parameter keys of the loaded models and turns the user's choice into
 * profile settings. OnInitDialog gathers everything first; m_paramNames then says which keys exist
 * and whether each is chosen, while the settings hold the order of the chosen ones. OnAdd and
 * OnRemove must change both together before they refill the two lists. accept checks the input,
 * compares it with the former state and only then writes the cases and the well. With no settings
 * attached the dialog still opens, but the move buttons do nothing.
 */
#include "dialogs/uiDlgWellProfileSettings.h"

#include "platform/Prompts.h"
#include "results/ResultsApi.h"
#include "results/tlvGeologicalModel.h"
#include "results/tlvResModelManager.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

using pondix::MakeProfileParamKey;

namespace {

// The connection's own values a profile can show, in the order the dialog offers them.
constexpr const char* kConnectionValueNames[] = {"CFACTOR", "SKIN", "KH",  "RW",  "RO",  "DFACTOR", "ORAT",   "LRAT",
                                                 "WRAT",    "GRAT", "RESV", "WCT", "GOR", "PRES",    "VAPOIL", "DISGAS"};

QListWidget* KeyList(QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

template <typename K, typename V>
bool Holds(const talven::utils::tlvIdVector<K, V>& list, const K& key)
{
    return list.IndexOf(key) >= 0;
}

// The texts of the selected items, in list order.
std::vector<std::string> SelectedTexts(const QListWidget& list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->isSelected())
            texts.push_back(list.item(i)->text().toStdString());
    return texts;
}

} // namespace

uiDlgWellProfileSettings::uiDlgWellProfileSettings(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QString::fromUtf8("井射孔剖面图参数设置"));
    auto* layout = new QGridLayout(this);
    m_caseList = new QListWidget(this);
    m_availableList = KeyList(this);
    m_chosenList = KeyList(this);
    m_addButton = new QPushButton(">>", this);
    m_removeButton = new QPushButton("<<", this);
    m_wellCombo = new QComboBox(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    layout->addWidget(new QLabel(QString::fromUtf8("模型"), this), 0, 0);
    layout->addWidget(m_caseList, 1, 0, 4, 1);
    layout->addWidget(new QLabel(QString::fromUtf8("选择井"), this), 5, 0);
    layout->addWidget(m_wellCombo, 6, 0);
    layout->addWidget(new QLabel(QString::fromUtf8("参数"), this), 0, 1);
    layout->addWidget(m_availableList, 1, 1, 6, 1);
    layout->addWidget(m_addButton, 2, 2);
    layout->addWidget(m_removeButton, 3, 2);
    layout->addWidget(new QLabel(QString::fromUtf8("已选参数"), this), 0, 3);
    layout->addWidget(m_chosenList, 1, 3, 6, 1);
    layout->addWidget(buttons, 7, 0, 1, 4);

    connect(m_addButton, &QPushButton::clicked, this, &uiDlgWellProfileSettings::OnAdd);
    connect(m_removeButton, &QPushButton::clicked, this, &uiDlgWellProfileSettings::OnRemove);
    connect(buttons, &QDialogButtonBox::accepted, this, &uiDlgWellProfileSettings::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &uiDlgWellProfileSettings::reject);
}

void uiDlgWellProfileSettings::OnInitDialog()
{
    m_caseList->clear();
    m_wellCombo->clear();
    m_caseIds = g_resModelManager->GetModelIds();
    // Each case is read as the object of its id; the current case stays as it is.
    std::vector<std::string> wells;
    for (int id : m_caseIds) {
        const tlvReservoirModel* model = g_resModelManager->FindModel(id);
        // An item is added even when the id yields no model, with an empty name, because accept
        // pairs row i with m_caseIds[i].
        auto* item = new QListWidgetItem(QString::fromStdString(model ? model->GetName() : std::string()), m_caseList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(m_settings && Holds(m_settings->m_caseIds, id) ? Qt::Checked : Qt::Unchecked);
        std::vector<std::string> names;
        // A return of 0 counts as success. The names of all cases merge into one list, each once,
        // in order of first appearance: {A, B} and then {B, C} give A, B, C.
        if (model && GetSolutionWellNames(model, names) == 0)
            for (const std::string& name : names)
                if (std::find(wells.begin(), wells.end(), name) == wells.end())
                    wells.push_back(name);
    }
    for (const std::string& well : wells)
        m_wellCombo->addItem(QString::fromStdString(well));
    // With wells A, B, C and a stored name of B the index is 1; a name that no case has falls back
    // to 0, and an empty list to -1.
    const auto shown = m_settings ? std::find(wells.begin(), wells.end(), m_settings->m_wellName) : wells.end();
    m_wellCombo->setCurrentIndex(shown == wells.end() ? (wells.empty() ? -1 : 0)
                                                      : static_cast<int>(shown - wells.begin()));
    CollectParamNames();
    FillAvailableList();
    FillChosenList();
}

void uiDlgWellProfileSettings::CollectParamNames()
{
    m_paramNames.clear();
    // The first case to offer a key adds it; later cases with the same key change nothing. The
    // flag comes from the keys already in the settings, so the dialog opens with the earlier
    // choice.
    auto add = [this](const std::string& key) {
        if (FindParamName(key))
            return;
        const bool chosen = m_settings && Holds(m_settings->m_paramKeys, key);
        m_paramNames.emplace_back(key, chosen ? 1 : 0);
    };
    std::vector<const tlvReservoirModel*> models;
    for (int id : m_caseIds)
        if (const tlvReservoirModel* model = g_resModelManager->FindModel(id))
            models.push_back(model);
    std::vector<std::string> names;
    // Each kind of value gets its own pass over the cases, so the keys stay grouped as G, R, X and
    // W even when several cases contribute. A single loop over the cases would mix the groups.
    for (const tlvReservoirModel* model : models)
        if (model->m_geologicalModel) {
            model->m_geologicalModel->GetRealPropertyNames(names);
            for (const std::string& name : names)
                add(MakeProfileParamKey(name, "G"));
        }
    for (const tlvReservoirModel* model : models)
        if (model->m_geologicalModel) {
            model->m_geologicalModel->GetIntPropertyNames(names);
            for (const std::string& name : names)
                add(MakeProfileParamKey(name, "R"));
        }
    for (const tlvReservoirModel* model : models)
        if (GetSolutionPropertyNames(model, names) == 0)
            for (const std::string& name : names)
                add(MakeProfileParamKey(name, "X"));
    for (const char* name : kConnectionValueNames)
        add(MakeProfileParamKey(name, "W"));
}

// Returns a pointer into m_paramNames, or null for an unknown key. It holds only until the vector
// is next cleared or grown, so use it at once.
std::pair<std::string, unsigned char>* uiDlgWellProfileSettings::FindParamName(const std::string& key)
{
    auto it = std::find_if(m_paramNames.begin(), m_paramNames.end(), [&key](const auto& p) { return p.first == key; });
    return it == m_paramNames.end() ? nullptr : &*it;
}

void uiDlgWellProfileSettings::FillAvailableList()
{
    m_availableList->clear();
    for (const auto& [key, chosen] : m_paramNames)
        if (!chosen)
            m_availableList->addItem(QString::fromStdString(key));
}

// Reads the settings rather than the flags, because m_paramNames is in collection order and the
// chosen keys have an order of their own.
void uiDlgWellProfileSettings::FillChosenList()
{
    m_chosenList->clear();
    if (!m_settings)
        return;
    for (std::size_t i = 0; i < m_settings->m_paramKeys.Size(); ++i)
        m_chosenList->addItem(QString::fromStdString(m_settings->m_paramKeys.KeyAt(i)));
}

void uiDlgWellProfileSettings::OnAdd()
{
    // The texts are copied out first, since refilling the lists below deletes the selected items.
    const std::vector<std::string> keys = SelectedTexts(*m_availableList);
    if (keys.empty() || !m_settings)
        return;
    for (const std::string& key : keys)
        if (auto* name = FindParamName(key)) {
            name->second = 1;
            m_settings->AddParam(key);
        }
    FillAvailableList();
    FillChosenList();
}

void uiDlgWellProfileSettings::OnRemove()
{
    const std::vector<std::string> keys = SelectedTexts(*m_chosenList);
    if (keys.empty() || !m_settings)
        return;
    for (const std::string& key : keys)
        if (auto* name = FindParamName(key)) {
            name->second = 0;
            m_settings->m_paramKeys.Remove(key);
        }
    FillAvailableList();
    FillChosenList();
}

void uiDlgWellProfileSettings::accept()
{
    if (!m_settings) {
        QDialog::accept();
        return;
    }
    std::vector<int> ticked;
    for (int i = 0; i < m_caseList->count() && i < static_cast<int>(m_caseIds.size()); ++i)
        if (m_caseList->item(i)->checkState() == Qt::Checked)
            ticked.push_back(m_caseIds[static_cast<std::size_t>(i)]);
    // Both checks come before the first write, so a refused OK leaves the cases and the well as
    // they were.
    if (ticked.empty()) {
        platform::MessageBox(QString::fromUtf8("请选择至少一个模型！"));
        return;
    }
    if (m_chosenList->count() == 0) {
        platform::MessageBox(QString::fromUtf8("请选择至少一个参数！"));
        return;
    }
    // Equal size with every ticked id already held means the same set, whatever its order: {1, 3}
    // against {3, 1} is no change, {1, 2} against {1, 3} is one. This has to be worked out before
    // the Clear below, while the settings still hold the former cases.
    const bool casesChanged =
        ticked.size() != m_settings->m_caseIds.Size() ||
        std::any_of(ticked.begin(), ticked.end(), [this](int id) { return !Holds(m_settings->m_caseIds, id); });
    m_settings->m_caseIds.Clear();
    for (int id : ticked)
        m_settings->AddCase(id);
    // Columns follow the order of the keys, so a new order is a change too.
    std::vector<std::string> keys, originalKeys;
    // The move buttons have already altered the keys in the settings, so the former ones can be
    // had only from m_original.
    m_settings->m_paramKeys.GetKeys(keys);
    m_original.m_paramKeys.GetKeys(originalKeys);
    const bool paramsChanged = !casesChanged && keys != originalKeys;
    // Choosing another well does not raise the flag by itself.
    m_settings->m_rebuild = casesChanged || paramsChanged ? 1 : 0;
    m_settings->m_wellName = m_wellCombo->currentText().toStdString();
    QDialog::accept();
}
