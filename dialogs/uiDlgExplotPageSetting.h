#pragma once

#include <boost/property_tree/ptree.hpp>

#include <QDialog>

class QLineEdit;
class QToolButton;

// "页面设置": rows and columns of plot cells on a composite page ("page.rows", "page.cols" of
// the caller's settings tree, written on OK). Each must be a whole number from 1 to 99.
class uiDlgExplotPageSetting : public QDialog {
    Q_OBJECT
public:
    // settings is the caller's, not owned.
    explicit uiDlgExplotPageSetting(boost::property_tree::ptree* settings, QWidget* owner = nullptr);

    void accept() override;

    QLineEdit* m_rowsEdit;
    QLineEdit* m_colsEdit;
    QToolButton* m_rowsUp;
    QToolButton* m_rowsDown;
    QToolButton* m_colsUp;
    QToolButton* m_colsDown;

private:
    boost::property_tree::ptree* m_settings;
};
