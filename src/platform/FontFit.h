#pragma once

#include <QFont>
#include <QString>

#include <vector>

class QLabel;
class QWidget;

namespace nodalux {

// How much a fixed-size window must grow, across and down, for the desktop's font: 1 where
// its text fits at the design size, more where the font needs more room. Captions keep the
// desktop's font: a window grows, its text never shrinks.
struct Stretch {
    double x = 1.0;
    double y = 1.0;
    // Pixels added at the window's right edge, beyond the stretch.
    double extraWidth = 0.0;

    void atLeast(const Stretch& other);
    int across(double design) const;
    int down(double design) const;
};

// Text that a window paints itself: it must fit into span design points across; lines
// painted pitch design points apart must not run into each other. Text whose span ends at
// the window's right edge widens the window alone.
struct PaintedText {
    QString text;
    QFont font;
    double span;
    double pitch = 0;
    bool toEdge = false;
};

// The stretch that gives every label, button, box, field and group title of window the
// room its text takes, and every painted text its span.
Stretch neededStretch(const QWidget& window, const std::vector<PaintedText>& painted = {});

// Grows window and its controls by stretch from their design places and sizes (taken
// from their first fitting), so that it can be fitted again when texts change.
void applyStretch(QWidget& window, const Stretch& stretch);

// Widens a one-line label, where its text needs it, into the free room on its right up to
// rightLimit (design points); what still does not fit is left to the stretch.
void widenToText(QLabel& label, int rightLimit);

// Both at once; returns the stretch applied.
Stretch fitToFont(QWidget& window, const std::vector<PaintedText>& painted = {});

} // namespace nodalux
