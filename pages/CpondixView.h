#pragma once

#include "pages/CpondixDoc.h"

#include <QImage>
#include <QWidget>

#include <memory>

class QPrinter;

// The view of a plot window: paints its document's canvas through the document's renderer with
// a kept back buffer, prints it, and hands mouse input to the canvas. It owns its document.
class CpondixView : public QWidget, private CpondixDoc::Viewer {
    Q_OBJECT
public:
    explicit CpondixView(std::unique_ptr<CpondixDoc> document, QWidget* parent = nullptr);
    ~CpondixView() override;

    CpondixDoc* GetDocument() const { return m_document.get(); }

    // Draws the page on a printer page (print and print preview).
    void Print(QPrinter& printer);
    // The preview dialog of the page on that printer, whose set-up it shows and keeps.
    void PrintPreview(QPrinter& printer);

    // The image of the last paint, as the window shows it.
    const QImage& GetBackBuffer() const { return m_backBuffer; }

    // Ends a drag of curves from the results tree at a point of this view; overView is false
    // when the release was elsewhere. Stores the viewport hit (-1 for none) in the document,
    // leaves pick mode and, when a viewport was hit, says that curves were dropped.
    void EndPick(const QPoint& point, bool overView);

    unsigned char m_pickMode = 0;
    unsigned char m_copyToClipboard = 0;
    unsigned char m_redrawView = 0;

signals:
    // The view got the focus: the frame makes its document current and refills the combos.
    void Activated(CpondixView* view);
    // Curves dragged from the results tree were released over viewport m_pickedViewport.
    void CurvesDropped(CpondixView* view);
    // A curve page's viewport was double-clicked: the frame opens its settings.
    void ViewportDoubleClicked(CpondixView* view, int viewport);
    // A pick ended, with or without a viewport: the tree that started it ends its drag.
    void PickEnded(CpondixView* view);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void FitCanvas() override;
    void Repaint() override { update(); }
    // Paints the page into the painter, from scratch when redraw is set.
    void PaintPage(QPainter& painter, bool redraw);

    std::unique_ptr<CpondixDoc> m_document;
    QImage m_backBuffer;
};
