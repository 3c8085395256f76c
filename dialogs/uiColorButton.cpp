/*
 * Keeps one 24-bit colour, paints it as the button's icon and lets the user replace it from a menu
 * or a colour dialog. Menu choices and an accepted dialog go through SetColor, which stores the
 * colour and redraws the swatch, and then emit ColorPicked. SetColor alone emits nothing, so code
 * can set a colour without triggering its own handler. StepEditNumber is independent of the button
 * and serves the arrow buttons of dialogs.
 */
#include "dialogs/uiColorButton.h"

#include "platform/ModalRunner.h"

#include <QColorDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>

namespace {

QColor ToQColor(std::uint32_t packed)
{
    return QColor(packed & 0xff, (packed >> 8) & 0xff, (packed >> 16) & 0xff);
}

std::uint32_t Packed(const QColor& colour)
{
    // #ff6600 packs to 0x0066ff: red ff lowest, green 66 above it, blue 00 on top.
    return static_cast<std::uint32_t>(colour.red()) | static_cast<std::uint32_t>(colour.green()) << 8 |
           static_cast<std::uint32_t>(colour.blue()) << 16;
}

// The standard table: seven rows of a hue from dark to light, two of greys.
const char* const kTable[] = {
    "#000000", "#993300", "#333300", "#003300", "#003366", "#000080", "#333399", "#333333", "#800000", "#ff6600",
    "#808000", "#008000", "#008080", "#0000ff", "#666699", "#808080", "#ff0000", "#ff9900", "#99cc00", "#339966",
    "#33cccc", "#3366ff", "#800080", "#969696", "#ff00ff", "#ffcc00", "#ffff00", "#00ff00", "#00ffff", "#00ccff",
    "#993366", "#c0c0c0", "#ff99cc", "#ffcc99", "#ffff99", "#ccffcc", "#ccffff", "#99ccff", "#cc99ff", "#ffffff",
};

} // namespace

// m_colour is initialised from m_automatic, so m_automatic must stay declared first.
uiColorButton::uiColorButton(std::uint32_t automaticColour, QWidget* parent)
    : QPushButton(parent), m_automatic(automaticColour & 0xffffff), m_colour(m_automatic)
{
    auto* menu = new QMenu(this);
    menu->addAction(QString::fromUtf8("自动"), this, [this] {
        SelectAutomatic();
        emit ColorPicked();
    });
    menu->addSeparator();
    for (const char* name : kTable) {
        QPixmap swatch(14, 14);
        swatch.fill(QColor(name));
        const std::uint32_t colour = Packed(QColor(name));
        menu->addAction(QIcon(swatch), QString(name), this, [this, colour] {
            SetColor(colour);
            emit ColorPicked();
        });
    }
    menu->addSeparator();
    menu->addAction(QString::fromUtf8("其他..."), this, [this] { ChooseOther(); });
    setMenu(menu);
    UpdateSwatch();
}

void uiColorButton::SetColor(std::uint32_t colour)
{
    m_colour = colour & 0xffffff;
    UpdateSwatch();
}

std::uint32_t uiColorButton::GetColor() const
{
    return m_colour | 0xff000000u;
}

void uiColorButton::UpdateSwatch()
{
    QPixmap swatch(32, 14);
    swatch.fill(ToQColor(m_colour));
    setIcon(QIcon(swatch));
    // Without this the style's own icon size could shrink the wide swatch.
    setIconSize(swatch.size());
}

void uiColorButton::ChooseOther()
{
    QColorDialog dialog(ToQColor(m_colour), this);
    if (platform::RunModal(dialog) == QDialog::Accepted) {
        SetColor(Packed(dialog.selectedColor()));
        emit ColorPicked();
    }
}

int StepEditNumber(QLineEdit& edit, bool up, int floor, int fallback, int ceiling)
{
    bool ok = false;
    int number = edit.text().toInt(&ok);
    if (!ok)
        number = fallback;
    // Text "1" with floor 3 steps up to 2, not to 3. A number at or above the ceiling is not
    // raised, and one at or below the floor is not lowered.
    if (up && (ceiling < 0 || number < ceiling))
        ++number;
    else if (!up && number > floor)
        --number;
    edit.setText(QString::number(number));
    return number;
}
