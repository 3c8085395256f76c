/*
 * Edits an XML selection through three trees of check boxes. FillTrees reads the selection, lists
 * what the loaded models and the quantity table offer, and checks the items that the selection
 * names. Each item carries a text key with fields separated by "@", and the last field is what
 * goes back into the XML. On OK, accept collects the checked keys, refuses if a needed choice is
 * missing, and then rebuilds the whole document in the layout that FillTrees reads. The XML is not
 * touched before that, so a refused OK changes nothing.
 */
#include "dialogs/uiDlgExplotSettings.h"

#include "platform/Prompts.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"

#include <tinyxml2.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include <algorithm>
#include <set>

using tinyxml2::XMLElement;

namespace {

// The item's key is stored under this role, apart from the visible text, because the text can
// differ from what is saved.
constexpr int kKeyRole = Qt::UserRole;

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

QTreeWidget* NewTree(QWidget* parent, const char* name)
{
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(name);
    tree->setHeaderHidden(true);
    // Long case and well names scroll rather than being cut.
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree->setMinimumWidth(200);
    return tree;
}

// The selection's children of a path of element names ("OBJECT", "WELL"), by name.
std::set<std::string> ChildNames(const tinyxml2::XMLDocument* selection, std::initializer_list<const char*> path)
{
    // The walk starts at the root element, whatever its name. A null document or a missing step
    // turns the pointer null, and the result is then an empty set, meaning nothing was chosen.
    std::set<std::string> names;
    const XMLElement* element = selection ? selection->FirstChildElement() : nullptr;
    for (const char* step : path)
        element = element ? element->FirstChildElement(step) : nullptr;
    for (const XMLElement* child = element ? element->FirstChildElement() : nullptr; child;
         child = child->NextSiblingElement())
        names.insert(child->Name());
    return names;
}

// The key fields of the checked children of a top item.
std::vector<std::string> CheckedChildren(QTreeWidgetItem* parent)
{
    // Only direct children are looked at, so a heading's own key is never returned, even when its
    // box is checked. A null parent gives an empty list.
    std::vector<std::string> keys;
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (parent->child(i)->checkState(0) == Qt::Checked)
            keys.push_back(parent->child(i)->data(0, kKeyRole).toString().toStdString());
    return keys;
}

// The last "@" field of a key.
std::string LastField(const std::string& key)
{
    // "SIMRES@1@12" gives "12" and "OBJECT@1@WELL@P1" gives "P1". A key without "@" is returned
    // whole.
    const size_t at = key.rfind('@');
    return at == std::string::npos ? key : key.substr(at + 1);
}

} // namespace

uiDlgExplotSettings::uiDlgExplotSettings(tinyxml2::XMLDocument* selection, QWidget* owner)
    : QDialog(owner), m_selection(selection)
{
    setWindowTitle(Utf8("曲线设置"));
    // The quantity table must be built before FillTrees, which lists its entries.
    m_vectorPairs.Build();
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(Utf8("数据源"), this), 0, 0);
    layout->addWidget(new QLabel(Utf8("对象"), this), 0, 1);
    layout->addWidget(new QLabel(Utf8("参数"), this), 0, 2);
    m_sourceTree = NewTree(this, "source-tree");
    m_objectTree = NewTree(this, "object-tree");
    m_paramTree = NewTree(this, "param-tree");
    layout->addWidget(m_sourceTree, 1, 0);
    layout->addWidget(m_objectTree, 1, 1);
    layout->addWidget(m_paramTree, 1, 2);
    m_historyCheck = new QCheckBox(Utf8("同时绘制历史曲线"), this);
    layout->addWidget(m_historyCheck, 2, 0, 1, 3);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons, 3, 0, 1, 3);
    connect(buttons, &QDialogButtonBox::accepted, this, &uiDlgExplotSettings::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &uiDlgExplotSettings::reject);
    // Comes last because it fills the three trees and sets the history box created above.
    FillTrees();
}

QTreeWidgetItem* uiDlgExplotSettings::AddItem(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& text,
                                              const std::string& key, bool checked)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, text);
    item->setData(0, kKeyRole, QString::fromStdString(key));
    // A heading's box checks or clears all its items and shows whether some are checked.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable | (parent ? Qt::ItemFlags() : Qt::ItemIsAutoTristate));
    // For a heading this is only the starting state: once it has children, Qt derives its state
    // from theirs. With two of three wells checked, the heading shows as partly checked.
    item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

void uiDlgExplotSettings::FillTrees()
{
    const XMLElement* root = m_selection ? m_selection->FirstChildElement() : nullptr;
    const XMLElement* settings = root ? root->FirstChildElement("SETTINGS") : nullptr;
    const char* flag = settings ? settings->Attribute("HISTFLAG") : nullptr;
    // The box is checked for any HISTFLAG value except "0". A missing attribute, element or
    // document leaves it unchecked.
    m_historyCheck->setChecked(flag && std::string(flag) != "0");

    // Case ids are compared as text, so a MODELID matches only if it is written exactly as
    // std::to_string writes the id.
    std::set<std::string> chosenCases;
    const XMLElement* source = root ? root->FirstChildElement("SOURCE") : nullptr;
    for (const XMLElement* item = source ? source->FirstChildElement("SRCITEM") : nullptr; item;
         item = item->NextSiblingElement("SRCITEM"))
        if (const char* id = item->Attribute("MODELID"))
            chosenCases.insert(id);

    // In the keys, the field after the first "@" is 0 for a heading and 1 for an item that can be
    // chosen.
    QTreeWidgetItem* sources = AddItem(m_sourceTree, nullptr, Utf8("数模结果"), "SIMRES@0", false);
    std::vector<std::string> groups, wells, names;
    for (const int id : g_resModelManager->GetModelIds()) {
        const tlvReservoirModel* model = g_resModelManager->FindModel(id);
        if (!model)
            continue;
        const std::string idText = std::to_string(id);
        AddItem(m_sourceTree, sources, QString::fromStdString(model->GetName()), "SIMRES@1@" + idText,
                chosenCases.count(idText) > 0);
        // A case without summary results is still listed as a source, but adds no groups or wells.
        if (!HasSummaryResult(model))
            continue;
        // A name that several cases have is listed once, where it first appears.
        GetGroupNames(model, names);
        // The linear search keeps the order of first appearance, which a set would lose. If one
        // case has W1 and W2 and the next has W2 and W3, the three are listed in that order.
        for (const std::string& name : names)
            if (std::find(groups.begin(), groups.end(), name) == groups.end())
                groups.push_back(name);
        GetWellNames(model, names);
        for (const std::string& name : names)
            if (std::find(wells.begin(), wells.end(), name) == wells.end())
                wells.push_back(name);
    }
    sources->setExpanded(true);

    // A chosen name that none of the listed cases has gets no item, so pressing OK drops it from
    // the selection.
    const auto chosenGroups = ChildNames(m_selection, {"OBJECT", "GROUP"});
    const auto chosenWells = ChildNames(m_selection, {"OBJECT", "WELL"});
    // The group heading must be added before the well heading, because accept finds them by
    // position: 0 for groups, 1 for wells.
    QTreeWidgetItem* groupRoot = AddItem(m_objectTree, nullptr, Utf8("井组"), "OBJECT@0@GROUP", false);
    for (const std::string& name : groups)
        AddItem(m_objectTree, groupRoot, QString::fromStdString(name), "OBJECT@1@GROUP@" + name,
                chosenGroups.count(name) > 0);
    QTreeWidgetItem* wellRoot = AddItem(m_objectTree, nullptr, Utf8("井"), "OBJECT@0@WELL", false);
    for (const std::string& name : wells)
        AddItem(m_objectTree, wellRoot, QString::fromStdString(name), "OBJECT@1@WELL@" + name,
                chosenWells.count(name) > 0);
    groupRoot->setExpanded(true);
    wellRoot->setExpanded(true);

    const auto chosenParams = ChildNames(m_selection, {"PARAM"});
    QTreeWidgetItem* params = AddItem(m_paramTree, nullptr, Utf8("参数"), "PARAM@0", false);
    for (size_t i = 0; i < m_vectorPairs.m_quantities.Size(); ++i) {
        // The label is shown, but the key is saved and compared, so a changed label does not lose
        // the user's choice.
        const std::string& key = m_vectorPairs.m_quantities.KeyAt(i);
        AddItem(m_paramTree, params, QString::fromStdString(m_vectorPairs.m_quantities.At(i)->m_label),
                "PARAM@1@" + key, chosenParams.count(key) > 0);
    }
    params->setExpanded(true);
}

void uiDlgExplotSettings::accept()
{
    // The keys are copied out as strings, so nothing collected here depends on the document that
    // is cleared below.
    const std::vector<std::string> sources = CheckedChildren(m_sourceTree->topLevelItem(0));
    if (sources.empty()) {
        platform::MessageBox(Utf8("请选择至少一个数据源"));
        return;
    }
    const std::vector<std::string> groups = CheckedChildren(m_objectTree->topLevelItem(0));
    const std::vector<std::string> wells = CheckedChildren(m_objectTree->topLevelItem(1));
    // One kind of object is enough: groups alone or wells alone are accepted.
    if (groups.empty() && wells.empty()) {
        platform::MessageBox(Utf8("请选择至少一个对象"));
        return;
    }
    const std::vector<std::string> params = CheckedChildren(m_paramTree->topLevelItem(0));
    if (params.empty()) {
        platform::MessageBox(Utf8("请选择至少一个需要绘制的参数"));
        return;
    }
    // Without a document the choices are still checked and the dialog closes as accepted, but
    // nothing is written.
    if (m_selection) {
        tinyxml2::XMLDocument& xml = *m_selection;
        // Deletes every node of the old selection, so any element pointer the caller kept into it
        // is invalid afterwards.
        xml.Clear();
        XMLElement* root = xml.NewElement("ROOT");
        // NewElement only creates the node within the document; it becomes the root element
        // through this insertion.
        xml.InsertEndChild(root);
        XMLElement* settings = root->InsertNewChildElement("SETTINGS");
        settings->SetAttribute("HISTFLAG", m_historyCheck->isChecked() ? 1 : 0);
        XMLElement* source = root->InsertNewChildElement("SOURCE");
        for (const std::string& key : sources)
            source->InsertNewChildElement("SRCITEM")->SetAttribute("MODELID", LastField(key).c_str());
        XMLElement* object = root->InsertNewChildElement("OBJECT");
        // GROUP and WELL are written even when nothing is checked under them. An empty element
        // reads back as no names chosen.
        XMLElement* groupElement = object->InsertNewChildElement("GROUP");
        for (const std::string& key : groups)
            groupElement->InsertNewChildElement(LastField(key).c_str());
        XMLElement* wellElement = object->InsertNewChildElement("WELL");
        for (const std::string& key : wells)
            wellElement->InsertNewChildElement(LastField(key).c_str());
        XMLElement* param = root->InsertNewChildElement("PARAM");
        // The quantity key becomes the element's name, which is what ChildNames collects when the
        // dialog is next opened.
        for (const std::string& key : params)
            param->InsertNewChildElement(LastField(key).c_str());
    }
    QDialog::accept();
}
