#pragma once

#include <QDialog>

#include <boost/property_tree/ptree.hpp>

class QComboBox;

// Asks for one report time of a case before a restart property is exported. Reads "model.id"
// from the caller's settings tree and, on OK, writes "model.time": the position of the chosen
// entry among the case's report times, -1 when the list is empty.
class uiDlgSelectRestartTime : public QDialog
{
    Q_OBJECT
  public:
    explicit uiDlgSelectRestartTime(boost::property_tree::ptree& settings, QWidget* owner = nullptr);

    // Makes the case current and lists its report times, the first one selected.
    void OnInitDialog();
    void accept() override;

    QComboBox* m_timeCombo;

  private:
    boost::property_tree::ptree* m_settings;
};
