/*
 * Builds the status bar's widgets from the ribbon file and lets callers reach panes and progress
 * bars by id. LoadFromXml clears the bar, walks each statusbar section and records every top-level
 * widget in m_widgets, with panes and bars also entered in their maps. The setters and getters go
 * through those maps, so they find nothing until a load has succeeded.
 */
#include "kit/RibbonStatusBar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QXmlStreamReader>

namespace kit {

RibbonStatusBar::RibbonStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName("RibbonStatusBar");
    setSizeGripEnabled(true);
}

void RibbonStatusBar::Clear()
{
    // removeWidget only takes a widget out of the bar; deletion waits for the event loop. The maps
    // are emptied at once so that no lookup returns a widget about to go. A progress bar is
    // deleted with its surrounding box.
    for (QWidget* widget : m_widgets) {
        removeWidget(widget);
        widget->deleteLater();
    }
    m_widgets.clear();
    m_panes.clear();
    m_progressBars.clear();
}

bool RibbonStatusBar::LoadFromXml(const QByteArray& text, QString* error)
{
    // A reload replaces the old contents, and a failed load leaves the bar empty rather than as it
    // was.
    Clear();
    QXmlStreamReader xml(text);
    bool found = false;
    if (xml.readNextStartElement() && xml.name() == QLatin1String("ribbon")) {
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("statusbar")) {
                xml.skipCurrentElement();
                continue;
            }
            found = true;
            // Elements of the main area, then of the extended area at the right.
            auto readElements = [&](bool extended, auto& self) -> void {
                // The lambda gets itself as self in order to recurse, and both levels advance the
                // same reader.
                while (xml.readNextStartElement()) {
                    const auto tag = xml.name();
                    const auto attributes = xml.attributes();
                    // A missing or non-numeric id becomes 0. Two panes with one id are both shown,
                    // but the map keeps the later.
                    const int id = attributes.value("id").toInt();
                    QWidget* widget = nullptr;
                    if (tag == QLatin1String("extended")) {
                        // The nested call stops at the end tag of extended. Skipping here as well
                        // would swallow the rest of the enclosing section.
                        self(true, self);
                        continue;
                    }
                    if (tag == QLatin1String("separator")) {
                        auto* line = new QFrame(this);
                        line->setFrameShape(QFrame::VLine);
                        line->setFrameShadow(QFrame::Sunken);
                        widget = line;
                    } else if (tag == QLatin1String("pane")) {
                        auto* label = new QLabel(attributes.value("text").toString(), this);
                        label->setToolTip(attributes.value("tooltip").toString());
                        label->setObjectName(attributes.value("name").toString());
                        m_panes[id] = label;
                        widget = label;
                    } else if (tag == QLatin1String("progress")) {
                        auto* box = new QWidget(this);
                        auto* layout = new QHBoxLayout(box);
                        layout->setContentsMargins(0, 0, 0, 0);
                        layout->addWidget(new QLabel(attributes.value("label").toString(), box));
                        auto* bar = new QProgressBar(box);
                        bar->setObjectName(attributes.value("name").toString());
                        bar->setRange(0, 100);
                        bar->setValue(0);
                        bar->setFixedWidth(150);
                        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
                        bar->setTextVisible(false);
                        layout->addWidget(bar);
                        box->setToolTip(attributes.value("tooltip").toString());
                        m_progressBars[id] = bar;
                        widget = box;
                    }
                    // Moves to this element's end tag, for unknown tags too. Without it the next
                    // readNextStartElement would meet that end tag, return false and end the loop
                    // early.
                    xml.skipCurrentElement();
                    if (!widget)
                        continue;
                    if (extended)
                        addPermanentWidget(widget);
                    else
                        addWidget(widget);
                    m_widgets.push_back(widget);
                }
            };
            readElements(false, readElements);
        }
    }
    // An XML error can surface after some widgets were made, so Clear removes the partial bar. A
    // well-formed file with another root element gets the "no status bar" message.
    if (xml.hasError() || !found) {
        if (error)
            *error = xml.hasError() ? xml.errorString() : QString("the ribbon file has no status bar");
        Clear();
        return false;
    }
    return true;
}

QLabel* RibbonStatusBar::FindPane(int id) const
{
    auto it = m_panes.find(id);
    return it == m_panes.end() ? nullptr : it->second;
}

QProgressBar* RibbonStatusBar::FindProgressBar(int id) const
{
    auto it = m_progressBars.find(id);
    return it == m_progressBars.end() ? nullptr : it->second;
}

bool RibbonStatusBar::SetPaneText(int id, const QString& text)
{
    QLabel* pane = FindPane(id);
    if (!pane)
        return false;
    pane->setText(text);
    return true;
}

QString RibbonStatusBar::GetPaneText(int id) const
{
    // An unknown id and a blank pane both give an empty string; FindPane tells them apart.
    QLabel* pane = FindPane(id);
    return pane ? pane->text() : QString();
}

bool RibbonStatusBar::SetProgress(int id, int value)
{
    QProgressBar* bar = FindProgressBar(id);
    if (!bar)
        return false;
    // QProgressBar ignores values outside its range of 0 to 100. The result says only whether the
    // bar exists.
    bar->setValue(value);
    return true;
}

} // namespace kit
