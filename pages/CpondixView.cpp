/*
 * Shows a document's canvas in a Qt widget, prints it and passes mouse input on to it. The
 * handlers give the canvas a position and button flags and call update() when it reports a change;
 * paintEvent then decides from several flags whether the page is drawn anew or the kept image is
 * reused. Window and printer share one paint path, PaintPage, which works on m_backBuffer. A drag
 * of curves ends in EndPick, which stores its result in the document before a signal goes out.
 */
#include "pages/CpondixView.h"

#include "canvas/render/tlvCanvasRendererGDIPlus.h"
#include "canvas/render/tlvPaintTarget.h"
#include "platform/ModalRunner.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

using talven::canvas::tlvCanvas2D;

namespace {

// The view's side of a buffered paint: the canvas is drawn into an image that is kept between
// paints and copied to the painter of the current paint event.
class ViewPaintCache : public talven::canvas::tlvPaintCache {
public:
    ViewPaintCache(QImage& image, QPainter& window) : m_image(image), m_window(window) {}

    talven::canvas::tlvPaintTarget* Recreate(int width, int height) override
    {
        // The old target paints on m_image, so it has to go before that image is replaced or
        // refilled.
        m_target.reset();
        // Every drag step redraws: keep the image of the last paint when its size still fits.
        if (m_image.width() != width || m_image.height() != height)
            m_image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
        // A reused image still holds the last drawing and a new QImage starts with undefined
        // pixels, so both need the fill.
        m_image.fill(Qt::white);
        m_target = std::make_unique<talven::canvas::tlvPaintTarget>(m_image);
        // The pointer is only lent: the next Recreate or CopyToWindow destroys the target behind
        // it.
        return m_target.get();
    }

    void CopyToWindow(int x, int y, int width, int height) override
    {
        m_target.reset(); // ends the image's painter before the image is read
        if (!m_image.isNull())
            m_window.drawImage(x, y, m_image, 0, 0, width, height);
    }

private:
    QImage& m_image;
    QPainter& m_window;
    std::unique_ptr<talven::canvas::tlvPaintTarget> m_target;
};

// Packs Qt's button and modifier state into the canvas's bits: a left drag with Ctrl gives
// KEY_LEFT | KEY_CONTROL. Other buttons and modifiers add nothing, so a plain hover gives 0.
int KeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    int flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= tlvCanvas2D::KEY_LEFT;
    if (buttons & Qt::RightButton)
        flags |= tlvCanvas2D::KEY_RIGHT;
    if (modifiers & Qt::ControlModifier)
        flags |= tlvCanvas2D::KEY_CONTROL;
    return flags;
}

} // namespace

// The document must not be null, as it is used right here and in the handlers without a check.
CpondixView::CpondixView(std::unique_ptr<CpondixDoc> document, QWidget* parent)
    : QWidget(parent), m_document(std::move(document))
{
    setAttribute(Qt::WA_OpaquePaintEvent); // the back buffer covers the window
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_document->SetViewer(this);
}

CpondixView::~CpondixView()
{
    // Members are destroyed after this body, so the document outlives the call and must no longer
    // point at a view that is going away.
    m_document->SetViewer(nullptr);
}

void CpondixView::FitCanvas()
{
    talven::canvas::FitCanvasToWindow(width(), height(), m_document->m_canvas);
}

void CpondixView::PaintPage(QPainter& painter, bool redraw)
{
    ViewPaintCache cache(m_backBuffer, painter);
    talven::canvas::PaintCanvasBuffered(cache, *m_document->m_renderer, m_document->m_canvas, redraw);
}

void CpondixView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Qt does not erase an opaque widget, so an empty page is filled by hand. Returning here
    // leaves the redraw and clipboard flags set for the first paint that has a viewport.
    if (m_document->m_canvas.GetViewportCount() == 0) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    // A null back buffer forces a drawing, because there is no earlier image to copy.
    const bool redraw = m_redrawView || m_document->m_redraw || m_document->m_canvas.m_redraw || m_backBuffer.isNull();
    PaintPage(painter, redraw);
    m_document->m_redraw = 0;
    m_redrawView = 0;
    if (m_copyToClipboard) {
        m_document->m_renderer->CopyBackBufferToClipboard();
        m_copyToClipboard = 0;
    }
}

void CpondixView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitCanvas();
    // The kept image has the old size, so the paint that follows a resize has to draw the page
    // again.
    m_document->m_canvas.m_redraw = true;
}

void CpondixView::mouseMoveEvent(QMouseEvent* event)
{
    const int flags = KeyFlags(event->buttons(), event->modifiers());
    tlvCanvas2D& canvas = m_document->m_canvas;
    // Ctrl alone counts too. The flag is set before the canvas answers, so the next paint redraws
    // even if this move asks for none.
    if (flags)
        canvas.m_redraw = true;
    canvas.m_scrollX = canvas.m_scrollY = 0;
    const QPoint p = event->position().toPoint();
    if (canvas.OnMouseMove(flags, p.x(), p.y()))
        update();
}

void CpondixView::mousePressEvent(QMouseEvent* event)
{
    tlvCanvas2D& canvas = m_document->m_canvas;
    const QPoint p = event->position().toPoint();
    const int flags = KeyFlags(event->buttons(), event->modifiers());
    if (event->button() == Qt::LeftButton) {
        canvas.m_scrollX = canvas.m_scrollY = 0;
        if (canvas.OnButtonDown(flags, p.x(), p.y()))
            update();
    } else if (event->button() == Qt::RightButton) {
        canvas.OnButtonDown(flags, p.x(), p.y());
    }
}

void CpondixView::mouseReleaseEvent(QMouseEvent* event)
{
    tlvCanvas2D& canvas = m_document->m_canvas;
    const QPoint p = event->position().toPoint();
    const int flags = KeyFlags(event->buttons(), event->modifiers());
    int released = 0;
    if (event->button() == Qt::LeftButton) {
        released = tlvCanvas2D::KEY_LEFT;
        canvas.m_scrollX = canvas.m_scrollY = 0;
        if (m_pickMode)
            EndPick(p, true);
    } else if (event->button() == Qt::RightButton) {
        released = tlvCanvas2D::KEY_RIGHT;
    } else {
        return;
    }
    // On a release, buttons() no longer contains the button that went up. Its bit is therefore
    // missing from flags, and adding it cannot carry into another bit.
    if (canvas.OnButtonUp(flags + released, p.x(), p.y()))
        update();
    // update() only schedules a paint, so setting the flag after it still reaches that paint.
    canvas.m_redraw = true;
}

void CpondixView::EndPick(const QPoint& point, bool overView)
{
    // Calls outside a pick do nothing, so PickEnded goes out once for each pick.
    if (!m_pickMode)
        return;
    tlvCanvas2D& canvas = m_document->m_canvas;
    canvas.m_scrollX = canvas.m_scrollY = 0;
    m_document->m_pickedViewport = overView ? canvas.HitTestViewport(point.x(), point.y()) : -1;
    // Pick mode ends before the signals, so a slot that calls EndPick again returns at once.
    // CurvesDropped comes before PickEnded, while m_pickedViewport already holds the hit.
    m_pickMode = 0;
    if (m_document->m_pickedViewport >= 0)
        emit CurvesDropped(this);
    emit PickEnded(this);
}

void CpondixView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int kind = m_document->m_plotType;
    if (event->button() != Qt::LeftButton ||
        (kind != PT_LINE && kind != PT_COMPOSITE && kind != PT_DISPERSITY && kind != PT_WELLPROFILE))
        return;
    const QPoint p = event->position().toPoint();
    const int index = m_document->m_canvas.HitTestViewport(p.x(), p.y());
    if (index >= 0)
        emit ViewportDoubleClicked(this, index);
    update();
}

void CpondixView::wheelEvent(QWheelEvent* event)
{
    tlvCanvas2D& canvas = m_document->m_canvas;
    const QPoint p = event->position().toPoint();
    // One notch of a common wheel gives 120. The clamp keeps a larger value from wrapping to the
    // opposite sign in the cast to short.
    const short delta = static_cast<short>(std::clamp(event->angleDelta().y(), -32768, 32767));
    if (canvas.OnMouseWheel(KeyFlags(event->buttons(), event->modifiers()), delta, p.x(), p.y()))
        update();
    canvas.m_redraw = true;
}

void CpondixView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    emit Activated(this);
}

void CpondixView::Print(QPrinter& printer)
{
    QPainter painter(&printer);
    if (!painter.isActive() || m_document->m_canvas.GetViewportCount() == 0)
        return;
    // The page is drawn at its window size and scaled to the printable area.
    const QRect page = painter.viewport();
    // The smaller ratio keeps the whole page visible: a 2000 x 3000 page and a 1000 x 600 window
    // give min(2, 5) = 2. The max with 1 prevents a division by zero.
    const double scale = std::min(double(page.width()) / std::max(width(), 1), double(page.height()) / std::max(height(), 1));
    painter.scale(scale, scale);
    QImage printBuffer;
    // Printing starts with a null buffer and the window's image waits in printBuffer; the second
    // swap puts it back, and the print image is freed on return.
    std::swap(printBuffer, m_backBuffer);
    PaintPage(painter, true);
    std::swap(printBuffer, m_backBuffer);
    m_document->m_canvas.m_redraw = true;
}

void CpondixView::PrintPreview(QPrinter& printer)
{
    QPrintPreviewDialog preview(&printer, this);
    // The dialog can ask for the page repeatedly, for example after a change of paper or
    // orientation, and each request runs Print again.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { Print(*p); });
    platform::RunModal(preview);
}
