#include "windows/Window1.h"

#include "platform/EnterKey.h"
#include "platform/QPainterGraphics.h"
#include "plot/Display.h"
#include "plot/Geometry.h"
#include "windows/AccessibleNames.h"
#include "windows/ChooserWindow.h"
#include "windows/FileMenu.h"
#include "windows/OrbitalView.h"
#include "windows/Placement.h"
#include "windows/PlotSummary.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>

#include <algorithm>
#include <utility>

namespace nodalux {

void paintPlotWindow(PlotState& s, Graphics& g, std::string_view title) {
    const bool anyTicked =
        std::find(s.radchoice.begin(), s.radchoice.end(), 1) != s.radchoice.end();
    if (title == angularTitle || title == orbitalTitle || anyTicked || !s.realorbitals.empty()) {
        display(s, g, title);
        // Said on the screen only: a saved or printed plot stays empty.
        if (title == radialTitle && !(plottableRadius(s.maxx) > 0)) {
            g.SetDrawingColor(plotInk);
            g.DrawText(Window1::tr(badRadiusHint).toStdString(), xw(s, 0),
                       yh(s, 0) + g.TextHeight());
        }
        return;
    }
    g.ClearRectangle(0, 0, g.Width(), g.Height());
    g.SetFontSize(static_cast<float>(s.textfontsize));
    g.DrawText(Window1::tr(selectOrbitalHint).toStdString(), 10, 20);
}

Window1::Window1(PlotState& s, MenuActions& actions)
    : m_state(s), m_actions(actions), m_canvas(new QWidget(this)), m_split(new QSplitter(this)) {
    // The first window of the program: the screen reader's view of all of them is set first.
    presentWidgetsAsWindows();
    setObjectName(QStringLiteral("Window1"));
    setPlotTitle(QStringLiteral("Radial Distribution Function"));
    // White behind the plot in light and dark appearance alike.
    setStyleSheet(QStringLiteral("QMainWindow { background: white; }"));

    // The plot is painted where Canvas1 lies: the whole window below the menu bar.
    m_canvas->setObjectName(QStringLiteral("Canvas1"));
    // Reached by Tab, so that a screen reader, which follows the focus, reads the plot's
    // summary (its accessible name).
    m_canvas->setFocusPolicy(Qt::TabFocus);
    m_canvas->setAttribute(Qt::WA_OpaquePaintEvent);
    m_canvas->installEventFilter(this);
    m_canvas->setMouseTracking(true);
    // The orbital's 3-D view stands left of the plot, made when it is first asked for.
    m_split->setObjectName(QStringLiteral("PlotSplitter"));
    m_split->setChildrenCollapsible(false);
    m_split->addWidget(m_canvas);
    setCentralWidget(m_split);
    connect(&m_surfaces, &SurfaceBuilder::ready, this, [this] { refresh(); });
    nameControls(*this);
    // Escape unpins the readout. Not a shortcut: the tool windows floating over this window
    // share its shortcuts, and there Escape closes the tool window.
    closeOnEscape(*this, [this] { unpin(); });
    buildFileMenu(*menuBar(), actions);
    // F10 opens the first menu, as on the Linux desktops; Alt with a menu's underlined
    // letter opens that menu.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setObjectName(QStringLiteral("MenuKey"));
    connect(menuKey, &QShortcut::activated, this, [this] {
        if (!menuBar()->actions().isEmpty()) {
            menuBar()->setFocus(Qt::MenuBarFocusReason);
            menuBar()->setActiveAction(menuBar()->actions().first());
        }
    });

    const int menuHeight = menuBar()->sizeHint().height();
    setMinimumSize(64, 64 + menuHeight);
    setMaximumSize(32000, 32000);
    resize(800, 600 + menuHeight);
    layout()->activate();
    // A known place from the start: the tool windows stand beside it from their first
    // opening. The angular chooser is the widest and tallest of them.
    placeBesideTool(QSize(420, 525));
}

void Window1::setPlotTitle(const QString& title) {
    m_plotTitle = title;
    setWindowTitle(shownPlotTitle(title));
    m_canvas->update();
}

void Window1::placeBesideTool(QSize tool) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect desk = screen->availableGeometry();
    const QSize own = outerGeometry(*this).size();
    const QSize frame = own - size();
    const Corner corner = plotWindowCorner(
        {double(desk.x()), double(desk.y()), double(desk.width()), double(desk.height())},
        own.width(), own.height(), tool.width() + frame.width(), tool.height() + frame.height());
    move(static_cast<int>(corner.left), static_cast<int>(corner.top));
}

QSize Window1::plotSize() const {
    return m_split->size();
}

void Window1::refresh() {
    m_plotStale = true;
    arrangeViews();
    m_canvas->update();
    if (m_surfaceView && m_surfaceBox->isVisible()) {
        m_surfaceView->update();
    }
}

void Window1::arrangeViews() {
    const bool orbital = m_plotTitle == QString::fromUtf8(orbitalTitle.data());
    const bool surface = orbital && m_state.orbitalview != 1;
    const bool plot = !orbital || m_state.orbitalview != 0;
    if (surface) {
        m_surfaces.request(surfaceRequestOf(m_state));
        if (!m_surfaceBox) {
            makeSurfaceBox();
        }
    }
    const bool wasBoth = m_surfaceBox && !m_surfaceBox->isHidden() && !m_canvas->isHidden();
    if (m_surfaceBox) {
        m_surfaceBox->setVisible(surface);
    }
    m_canvas->setVisible(plot);
    if (surface && plot && !wasBoth) {
        const int half = m_split->width() / 2;
        m_split->setSizes({half, m_split->width() - half});
    }
}

void Window1::makeSurfaceBox() {
    if (!openGLAvailable()) {
        // A display without OpenGL still shows the cut; the surface's place says why it is empty.
        auto* note = new QLabel(tr("The 3-D view needs OpenGL, which this display does not offer."),
                                m_split);
        note->setObjectName(QStringLiteral("OrbitalViewBox"));
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignCenter);
        note->setMinimumSize(64, 64);
        m_surfaceBox = note;
        m_split->insertWidget(0, m_surfaceBox);
        return;
    }
    m_surfaceView = new OrbitalView(m_state, m_surfaces, m_turn);
    m_surfaceBox = QWidget::createWindowContainer(m_surfaceView, m_split);
    m_surfaceBox->setObjectName(QStringLiteral("OrbitalViewBox"));
    m_surfaceBox->setFocusPolicy(Qt::StrongFocus);
    m_surfaceBox->setMinimumSize(64, 64);
    m_surfaceBox->setAccessibleName(tr("Orbital surface"));
    m_split->insertWidget(0, m_surfaceBox);
}

Window1::~Window1() {
    // The view draws what the builder makes: it goes first, with its container. Taking it
    // out of the splitter resizes the plot, which must not come back here half torn down.
    m_canvas->removeEventFilter(this);
    QWidget* box = std::exchange(m_surfaceBox, nullptr);
    m_surfaceView = nullptr;
    delete box;
}

std::shared_ptr<const Surface> Window1::surfaceNow() const {
    return m_surfaces.surfaceNow(surfaceRequestOf(m_state));
}

std::shared_ptr<const RgbImage> Window1::surfacePicture(int width, int height) const {
    if (!m_pictures) {
        m_pictures = std::make_unique<SurfacePictures>(m_state.kolor[2], m_state.kolor[1]);
    }
    return m_pictures->picture(surfaceNow(), width, height, m_turn);
}

void Window1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowTitleChange) {
        arrangeViews();
    }
    QMainWindow::changeEvent(event);
}

void Window1::pointAt(QPointF position) {
    if (!m_pinned) {
        updateReadout(position);
    }
}

void Window1::pointerLeft() {
    if (!m_pinned) {
        updateReadout(std::nullopt);
    }
}

void Window1::click(QPointF position) {
    if (m_pinned) {
        m_pinned = false;
        updateReadout(position);
        return;
    }
    updateReadout(position);
    m_pinned = m_readout.shown();
}

void Window1::unpin() {
    if (m_pinned) {
        m_pinned = false;
        updateReadout(m_canvas->underMouse()
                          ? std::optional<QPointF>(m_canvas->mapFromGlobal(QCursor::pos()))
                          : std::nullopt);
    }
}

void Window1::workOutReadout() {
    m_readout = {};
    if (m_pointer) {
        QImage probe(1, 1, QImage::Format_RGB32);
        QPainterGraphics metrics(probe);
        m_readout = readoutAt(m_state, metrics, plotTitle(), m_pointer->x(), m_pointer->y());
    }
}

// Works out the readout and repaints only what it covered and covers now.
void Window1::updateReadout(std::optional<QPointF> position) {
    const auto toRect = [](const OverlayRect& r) {
        return QRectF(r.x, r.y, r.width, r.height).toAlignedRect();
    };
    QRect dirty = toRect(m_readout.bounds());
    m_pointer = position;
    workOutReadout();
    dirty = dirty.united(toRect(m_readout.bounds()));
    if (!dirty.isEmpty()) {
        m_canvas->update(dirty);
    }
}

void Window1::setPlotSize(int width, int height) {
    resize(width, height + menuBar()->sizeHint().height());
}

bool Window1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_canvas) {
        if (event->type() == QEvent::Paint) {
            paint();
            return true;
        }
        if (event->type() == QEvent::Resize) {
            resized();
        }
        if (event->type() == QEvent::MouseMove) {
            pointAt(static_cast<QMouseEvent*>(event)->position());
        }
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            click(static_cast<QMouseEvent*>(event)->position());
        }
        if (event->type() == QEvent::Leave) {
            pointerLeft();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Window1::paint() {
    // The plot is drawn into an image of the window's pixels and then shown: lines on an
    // image are stroked much faster than through the window's painter. The image is kept,
    // so that the readout moving over it repaints only the pixels it covers.
    const qreal ratio = m_canvas->devicePixelRatioF();
    const QSize pixels = (QSizeF(m_canvas->size()) * ratio).toSize();
    if (m_buffer.size() != pixels || m_buffer.devicePixelRatio() != ratio) {
        m_buffer = QImage(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        m_buffer.setDevicePixelRatio(ratio);
        m_plotStale = true;
    }
    // The plot's share of the window changes as the orbital's 3-D view comes and goes.
    if (m_state.canvaswidth != m_canvas->width() || m_state.canvasheight != m_canvas->height()) {
        nodalux::screen(m_state, m_canvas->width(), m_canvas->height());
        m_plotStale = true;
    }
    const QString title = m_plotTitle;
    if (m_plotStale || title != m_bufferTitle) {
        m_plotStale = false;
        m_bufferTitle = title;
        {
            QPainterGraphics g(m_buffer);
            paintPlotWindow(m_state, g, title.toStdString());
        }
        // The readout follows the plot it stands on.
        workOutReadout();
        describePlot();
    }
    QPainter painter(m_canvas);
    painter.drawImage(0, 0, m_buffer);
    if (m_readout.shown()) {
        QPainterGraphics g(painter);
        drawReadout(g, m_readout);
    }
}

void Window1::describePlot() {
    const QString summary = plotSummary(m_state, QString::fromStdString(plotTitle()));
    if (summary.isEmpty() || summary == m_canvas->accessibleName()) {
        return;
    }
    m_canvas->setAccessibleName(summary);
    // Told to a screen reader, which reads the new name out.
    QAccessibleEvent changed(m_canvas, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void Window1::resized() {
    const QSize size = plotSize();
    nodalux::screen(m_state, size.width(), size.height());
    refresh();
}

void Window1::closeEvent(QCloseEvent* event) {
    event->accept();
    m_actions.quit();
}

} // namespace nodalux
