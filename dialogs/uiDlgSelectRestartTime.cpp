/*
 * Builds a form whose combo box stays empty until OnInitDialog runs and hands the choice back as
 * an index, which only means something while the entries keep the order in which the model gave
 * its times, so they must not be sorted or filtered.
 */
#include "dialogs/uiDlgSelectRestartTime.h"

#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

uiDlgSelectRestartTime::uiDlgSelectRestartTime(boost::property_tree::ptree& settings, QWidget* owner)
    : QDialog(owner), m_timeCombo(new QComboBox(this)), m_settings(&settings)
{
    m_timeCombo->setObjectName("timeCombo");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &uiDlgSelectRestartTime::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &uiDlgSelectRestartTime::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_timeCombo);
    layout->addWidget(buttons);
}

void uiDlgSelectRestartTime::OnInitDialog()
{
    m_timeCombo->clear();
    const int id = m_settings->get<int>("model.id", 0);
    // The switch comes before the lookup, so it is requested even when no model is found and the
    // list stays empty.
    SelectModel(id);
    const tlvReservoirModel* model = g_resModelManager->FindModel(id);
    if (!model)
        return;
    std::vector<std::string> texts;
    model->GetTimeTexts(texts);
    for (const std::string& text : texts)
        m_timeCombo->addItem(QString::fromStdString(text));
    if (!texts.empty())
        m_timeCombo->setCurrentIndex(0);
}

void uiDlgSelectRestartTime::accept()
{
    m_settings->put("model.time", m_timeCombo->currentIndex());
    QDialog::accept();
}
