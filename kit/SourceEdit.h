#pragma once

#include <QColor>
#include <QPlainTextEdit>

#include <vector>

namespace kit {

// A plain-text editor with a line-number margin, for deck text: chosen words and characters
// are drawn in colours of their own on the normal background.
class SourceEdit : public QPlainTextEdit {
public:
    explicit SourceEdit(QWidget* parent = nullptr);

    void SetLineNumberMarginWidth(int width);
    int GetLineNumberMarginWidth() const { return m_marginWidth; }
    // A whole word (letters, digits and "_" around it do not belong to it) in a colour.
    void SetWordColour(const QString& word, const QColor& colour);
    // Every occurrence of a character in a colour.
    void SetCharColour(QChar character, const QColor& colour);
    // The colour a word or character was given, invalid when none.
    QColor GetWordColour(const QString& word) const;
    QColor GetCharColour(QChar character) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Margin;
    class Highlighter;
    friend class Margin;
    friend class Highlighter;

    void PaintMargin(QPaintEvent* event);
    void PlaceMargin();

    struct WordColour {
        QString word;
        QColor colour;
    };
    struct CharColour {
        QChar character;
        QColor colour;
    };
    std::vector<WordColour> m_words;
    std::vector<CharColour> m_chars;
    Margin* m_margin;
    Highlighter* m_highlighter;
    int m_marginWidth = 0;
};

} // namespace kit
