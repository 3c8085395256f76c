#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class tlvEclDatafile;

// The layer mapping of a feature model ("创建KQ模型设置"): one row per reduced layer with the
// source layer it starts at. OK checks the rows and replaces the model's mapping; Cancel and a
// refused OK leave the model as it was.
class uiDlgKqConfig : public QDialog {
public:
    explicit uiDlgKqConfig(tlvEclDatafile* model, QWidget* owner = nullptr);

    void accept() override;
    // "更新纵向个数": n rows holding "0".
    void OnRebuildRows();
    // "自动设置": rows every interval layers from layer 1.
    void OnAutoFill();
    int GetRowCount() const;
    QComboBox* RowCombo(int row) const;

    QLineEdit* m_layerCountEdit;
    QPushButton* m_rebuildButton;
    QTableWidget* m_grid;
    QLineEdit* m_intervalEdit;
    QPushButton* m_autoButton;

private:
    void SetRows(const std::vector<long long>& starts);

    tlvEclDatafile* m_model;
    int m_nz = 0;
};
