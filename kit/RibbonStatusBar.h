#pragma once

#include <QStatusBar>

#include <map>

class QLabel;
class QProgressBar;

namespace kit {

// The status bar that the ribbon file's "statusbar" section describes: text panes, and in the
// extended area at the right, progress bars with their labels.
class RibbonStatusBar : public QStatusBar {
public:
    explicit RibbonStatusBar(QWidget* parent = nullptr);

    bool LoadFromXml(const QByteArray& xml, QString* error = nullptr);

    QLabel* FindPane(int id) const;
    QProgressBar* FindProgressBar(int id) const;
    bool SetPaneText(int id, const QString& text);
    QString GetPaneText(int id) const;
    bool SetProgress(int id, int value);

private:
    void Clear();

    std::map<int, QLabel*> m_panes;
    std::map<int, QProgressBar*> m_progressBars;
    std::vector<QWidget*> m_widgets;
};

} // namespace kit
