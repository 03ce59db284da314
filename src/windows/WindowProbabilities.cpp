/*
 * Shows the probability table for the current plot state in a floating tool window over the plot
 * window, with Copy, Export Data and Close buttons. refresh gets the rows from probabilityRows,
 * keeps probabilityText of those same rows as the clipboard text, and fills one read-only cell per
 * column, colouring the curve name. The constructor refreshes before it sizes the window, since
 * the height follows the row count. It places the window only after resizing, since the placement
 * uses the size. An event filter on the table takes the copy key before the plot window's shortcut
 * sees it.
 */
#include "windows/WindowProbabilities.h"

#include "core/CurveStyle.h"
#include "platform/Desktop.h"
#include "platform/EnterKey.h"
#include "plot/ProbabilityTable.h"
#include "windows/AccessibleNames.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace nodalux {

WindowProbabilities::WindowProbabilities(const PlotState& s, Desktop& desktop, QWidget& plotWindow,
                                         std::function<void()> exportData)
    : QWidget(&plotWindow,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_state(s), m_desktop(desktop), m_table(new QTableWidget(this)),
      m_copy(new QPushButton(tr("Copy"), this)),
      m_export(new QPushButton(tr("Export Data…"), this)),
      m_close(new QPushButton(tr("Close"), this)) {
    setObjectName(QStringLiteral("WindowProbabilities"));
    // Closing, by Close or Escape, deletes the window rather than hiding it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Probability Table"));

    m_table->setObjectName(QStringLiteral("ProbabilityTable"));
    m_table->setColumnCount(static_cast<int>(probabilityColumns.size()));
    // The column names on the screen, in the order of probabilityColumns; the copied text
    // keeps the English ones, as the exported data do, for the programs it is pasted into.
    static const char* const columns[] = {QT_TR_NOOP("Curve"),
                                          QT_TR_NOOP("Nodes"),
                                          QT_TR_NOOP("r max"),
                                          QT_TR_NOOP("<r>"),
                                          QT_TR_NOOP("P inside first node"),
                                          QT_TR_NOOP("P inside r max"),
                                          QT_TR_NOOP("P inside <r>"),
                                          QT_TR_NOOP("r for 50 %"),
                                          QT_TR_NOOP("r for 90 %")};
    // A caption added or removed without a matching entry in probabilityColumns fails to compile.
    static_assert(std::size(columns) == probabilityColumns.size());
    QStringList headers;
    for (const char* column : columns) {
        // QT_TR_NOOP only marks the captions for translation; tr translates them here, at run
        // time.
        headers << tr(column);
    }
    m_table->setHorizontalHeaderLabels(headers);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Cells cannot be edited, and a click selects a whole row.
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The table's key events pass through eventFilter first.
    m_table->installEventFilter(this);
    m_copy->setObjectName(QStringLiteral("CopyTable"));
    m_export->setObjectName(QStringLiteral("ExportData"));
    m_close->setObjectName(QStringLiteral("CloseTable"));
    connect(m_copy, &QPushButton::clicked, this, &WindowProbabilities::copy);
    connect(m_export, &QPushButton::clicked, this,
            [exportData = std::move(exportData)] { exportData(); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    closeOnEscape(*this, [this] { close(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_copy);
    buttons->addWidget(m_export);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    nameControls(*this);

    refresh();
    // Wide enough for the columns, high enough for a few rows.
    const int rows = std::clamp(m_table->rowCount(), 3, 12);
    // The frame counts twice, once for each edge; e.g. a header of 25, three rows of 30 and a
    // frame of 1 give 25 + 90 + 2 = 117.
    const int tableHeight = m_table->horizontalHeader()->sizeHint().height() +
                            rows * m_table->verticalHeader()->defaultSectionSize() +
                            2 * m_table->frameWidth();
    const QMargins margins = layout->contentsMargins();
    // The width is fixed at 760; the height adds the layout's margins, the table, the gap and one
    // row of buttons.
    resize(760, margins.top() + tableHeight + layout->spacing() + m_close->sizeHint().height() +
                    margins.bottom());
    placeBelow(plotWindow);
}

void WindowProbabilities::refresh() {
    const std::vector<ProbabilityRow> rows = probabilityRows(m_state);
    m_text = QString::fromStdString(probabilityText(rows));
    // setItem below replaces any item already in a cell, so a refresh with fewer or more rows
    // rebuilds the table in place.
    m_table->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto cells = probabilityCells(rows[r]);
        const Color colour = curveColour(m_state, rows[r].curve.orbital);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const QString cell = QString::fromStdString(cells[c]);
            // In the Nodes column the text "none" is shown as the state's caption, while m_text
            // keeps "none".
            auto* item = new QTableWidgetItem(c == 1 && cell == QLatin1String("none")
                                                  ? QString::fromStdString(m_state.captions.none)
                                                  : cell);
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
            if (c == 0) {
                item->setForeground(QColor(colour.red, colour.green, colour.blue));
            }
            m_table->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    // Widths are fitted after every cell is filled, so the widest value counts.
    m_table->resizeColumnsToContents();
}

QString WindowProbabilities::text() const {
    return m_text;
}

void WindowProbabilities::copy() {
    auto mime = std::make_unique<QMimeData>();
    mime->setText(m_text);
    m_desktop.copyToClipboard(std::move(mime));
}

bool WindowProbabilities::eventFilter(QObject* watched, QEvent* event) {
    // The copy key copies the table here, before the plot window's Copy plot takes it.
    if (watched == m_table &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy)) {
            event->accept();
            // Copy runs only on the KeyPress, so one press copies once; both events are consumed.
            if (event->type() == QEvent::KeyPress) {
                copy();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WindowProbabilities::placeBelow(const QWidget& plotWindow) {
    // Below the plot window where there is room, else as low as the screen lets it stand,
    // its title bar (as high as the plot window's) included.
    const QRect plot = plotWindow.frameGeometry();
    // The plot window's frame height minus its client height, taken as this window's decoration
    // too.
    const int titleBar = plot.height() - plotWindow.geometry().height();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1920 by 1080 desk at the origin is assumed.
    const QRect desk = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    // The max keeps the range valid when the window is wider than the desk, putting it at the
    // desk's left edge. Example: on a desk from 0 to 1919 with width 760, a plot at x 1500 gives
    // 1159.
    const int left = std::clamp(plot.x(), desk.x(), std::max(desk.x(), desk.right() - width()));
    const int below = plot.bottom() + 5;
    // The highest y that keeps the whole window, decoration included, on the desk. Example: with
    // bottom 1079, height 300 and a title bar of 30, lowest is 749; a plot ending at 800 gives
    // below 805, so the window moves up to 749.
    const int lowest = desk.bottom() - height() - titleBar;
    // If even lowest lies above the desk, the top of the desk is used.
    move(left, below <= lowest ? below : std::max(desk.y(), lowest));
}

} // namespace nodalux
