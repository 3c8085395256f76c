#pragma once

#include "pages/pdxVectorPairTable.h"

#include <QDialog>

class QCheckBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace tinyxml2 {
class XMLDocument;
}

// "曲线设置" of a composite page: the cases, groups and wells, and quantities to compare, and
// whether history curves are drawn too. Shows the checks of the caller's selection document
// and rewrites it on OK; Cancel leaves it untouched.
class uiDlgExplotSettings : public QDialog {
    Q_OBJECT
public:
    // selection is the caller's, not owned.
    explicit uiDlgExplotSettings(tinyxml2::XMLDocument* selection, QWidget* owner = nullptr);

    void accept() override;

    QCheckBox* m_historyCheck;
    QTreeWidget* m_sourceTree;
    QTreeWidget* m_objectTree;
    QTreeWidget* m_paramTree;

private:
    void FillTrees();
    QTreeWidgetItem* AddItem(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& text, const std::string& key,
                             bool checked);

    tinyxml2::XMLDocument* m_selection;
    pdxVectorPairTable m_vectorPairs;
};
