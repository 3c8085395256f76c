#pragma once

#include <QPushButton>

#include <cstdint>

// A button that shows a colour and offers, in its menu, an automatic entry, a table of standard
// colours and an "其他..." entry that opens the colour chooser. Colours are packed with red in
// the lowest byte; the button keeps them without alpha.
class uiColorButton : public QPushButton {
    Q_OBJECT
public:
    uiColorButton(std::uint32_t automaticColour, QWidget* parent = nullptr);

    // Alpha is dropped.
    void SetColor(std::uint32_t colour);
    // The colour shown, alpha 0xFF.
    std::uint32_t GetColor() const;
    void SelectAutomatic() { SetColor(m_automatic); }

signals:
    // The user picked a colour from the menu or the chooser.
    void ColorPicked();

private:
    void UpdateSwatch();
    void ChooseOther();

    std::uint32_t m_automatic;
    std::uint32_t m_colour;
};

// Steps the whole number in an edit by one: up without limit unless a ceiling is given, down
// while it is above the floor. Text that is not a number steps from fallback.
int StepEditNumber(class QLineEdit& edit, bool up, int floor, int fallback, int ceiling = -1);
