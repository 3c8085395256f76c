/*
 * Draws line numbers beside a plain-text editor and colours chosen words and characters. The
 * colour setters append to m_words or m_chars and rehighlight the document; the highlighter reads
 * those lists for each block. The margin is a child widget laid over the strip that the viewport
 * margins keep free, and it hands its painting back to PaintMargin.
 */
#include "kit/SourceEdit.h"

#include <QPainter>
#include <QSyntaxHighlighter>
#include <QTextBlock>

namespace kit {

class SourceEdit::Margin : public QWidget {
public:
    explicit Margin(SourceEdit* editor) : QWidget(editor), m_editor(editor) {}

protected:
    void paintEvent(QPaintEvent* event) override { m_editor->PaintMargin(event); }

private:
    SourceEdit* m_editor;
};

class SourceEdit::Highlighter : public QSyntaxHighlighter {
public:
    Highlighter(SourceEdit* editor) : QSyntaxHighlighter(editor->document()), m_editor(editor) {}

protected:
    void highlightBlock(const QString& text) override
    {
        // Characters come before words because setFormat overwrites: a coloured character inside a
        // coloured word ends up in the word's colour.
        for (const CharColour& entry : m_editor->m_chars)
            for (qsizetype at = text.indexOf(entry.character); at >= 0; at = text.indexOf(entry.character, at + 1))
                setFormat(static_cast<int>(at), 1, entry.colour);
        for (const WordColour& entry : m_editor->m_words) {
            // An empty string matches at every position, so it is passed over.
            if (entry.word.isEmpty())
                continue;
            for (qsizetype at = text.indexOf(entry.word); at >= 0; at = text.indexOf(entry.word, at + 1)) {
                const qsizetype end = at + entry.word.size();
                // Both neighbours must be non-word characters or the ends of the block. For "DX"
                // in "DX_1 DX", the match at 0 fails on the "_" at 2, and the one at 5 passes
                // because it ends at the text's length, 7.
                const bool startsWord = at == 0 || !IsWordChar(text[at - 1]);
                const bool endsWord = end >= text.size() || !IsWordChar(text[end]);
                if (startsWord && endsWord)
                    setFormat(static_cast<int>(at), static_cast<int>(entry.word.size()), entry.colour);
            }
        }
    }

private:
    static bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

    SourceEdit* m_editor;
};

SourceEdit::SourceEdit(QWidget* parent)
    : QPlainTextEdit(parent), m_margin(new Margin(this)), m_highlighter(new Highlighter(this))
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font("Consolas");
    font.setStyleHint(QFont::Monospace);
    setFont(font);
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        // A nonzero dy means the text scrolled, so the margin's pixels move with it; otherwise
        // just the changed strip is repainted.
        if (dy != 0)
            m_margin->scroll(0, dy);
        else
            m_margin->update(0, rect.y(), m_margin->width(), rect.height());
    });
}

void SourceEdit::SetLineNumberMarginWidth(int width)
{
    // A negative width counts as 0, which hides the margin.
    m_marginWidth = std::max(0, width);
    setViewportMargins(m_marginWidth, 0, 0, 0);
    PlaceMargin();
}

void SourceEdit::SetWordColour(const QString& word, const QColor& colour)
{
    // A repeated word adds an entry instead of replacing one. The later entry is applied last and
    // wins.
    m_words.push_back({word, colour});
    m_highlighter->rehighlight();
}

void SourceEdit::SetCharColour(QChar character, const QColor& colour)
{
    m_chars.push_back({character, colour});
    m_highlighter->rehighlight();
}

QColor SourceEdit::GetWordColour(const QString& word) const
{
    // Searches from the newest entry, to agree with the colour that highlightBlock leaves on the
    // text.
    for (auto it = m_words.rbegin(); it != m_words.rend(); ++it)
        if (it->word == word)
            return it->colour;
    return {};
}

QColor SourceEdit::GetCharColour(QChar character) const
{
    for (auto it = m_chars.rbegin(); it != m_chars.rend(); ++it)
        if (it->character == character)
            return it->colour;
    return {};
}

void SourceEdit::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    // The margin is not in a layout, so its height must be set again on each resize.
    PlaceMargin();
}

void SourceEdit::PlaceMargin()
{
    const QRect area = contentsRect();
    m_margin->setGeometry(area.left(), area.top(), m_marginWidth, area.height());
    m_margin->setVisible(m_marginWidth > 0);
}

void SourceEdit::PaintMargin(QPaintEvent* event)
{
    QPainter painter(m_margin);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::PlaceholderText));
    QTextBlock block = firstVisibleBlock();
    // Block geometry is in document coordinates; contentOffset converts it to the viewport's,
    // whose top the margin shares.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    const int lineHeight = fontMetrics().height();
    while (block.isValid() && top <= event->rect().bottom()) {
        const int bottom = top + qRound(blockBoundingRect(block).height());
        // Blocks above the repainted area are skipped but still advance top. Block numbers start
        // at 0, hence the 1 added, and 4 pixels stay free at the right.
        if (block.isVisible() && bottom >= event->rect().top())
            painter.drawText(0, top, m_marginWidth - 4, lineHeight, Qt::AlignRight, QString::number(block.blockNumber() + 1));
        block = block.next();
        top = bottom;
    }
}

} // namespace kit
