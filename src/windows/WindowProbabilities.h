#pragma once

#include "core/PlotState.h"

#include <QWidget>

#include <functional>

class QPushButton;
class QTableWidget;

namespace nodalux {

class Desktop;

// The probability table: for every curve the radial plot draws, its nodes, most probable
// and mean radius, the probability inside the first node, r max and <r>, and the radii
// enclosing 50 % and 90 %. Copy (or the copy key) puts the table on the clipboard as text
// to paste into a spreadsheet; Export Data... writes it with the curves.
class WindowProbabilities : public QWidget {
    Q_OBJECT

public:
    // Floats over plotWindow, below it where there is room. exportData writes the CSV.
    WindowProbabilities(const PlotState& s, Desktop& desktop, QWidget& plotWindow,
                        std::function<void()> exportData);

    // Shows the table of the state as it is now.
    void refresh();
    // The table as text, as Copy puts it on the clipboard.
    QString text() const;
    void copy();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeBelow(const QWidget& plotWindow);

    const PlotState& m_state;
    Desktop& m_desktop;
    QTableWidget* m_table;
    QPushButton* m_copy;
    QPushButton* m_export;
    QPushButton* m_close;
    QString m_text;
};

} // namespace nodalux
