/*
 * Measures how far a fixed-size window's text overflows the places its controls were designed
 * with, and grows the window and its controls to fit. The first geometry of each control is kept
 * in a designPlace property and the window's first size in designSize, so every later fitting
 * scales from the design and never compounds. neededStretch takes the largest content-to-place
 * ratio over the placed controls, then lets word-wrapped labels and painted text raise it.
 * applyStretch then moves and resizes everything from those design values.
 */
#include "platform/FontFit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace nodalux {
namespace {

// Names of the dynamic properties under which the design geometry is kept on the widgets
// themselves.
constexpr const char* designPlace = "designPlace";
constexpr const char* designSize = "designSize";

// The controls a fixed-size window places itself: its own children and those of its group
// boxes; the inner parts of fields and lists are their owners' business.
QList<QWidget*> placedControls(const QWidget& window) {
    QList<QWidget*> controls;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Child windows such as dialogs are parented here but are not placed inside it, so they
        // are left alone.
        if (child->isWindow()) {
            continue;
        }
        controls.append(child);
        if (qobject_cast<QGroupBox*>(child)) {
            controls.append(child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        }
    }
    return controls;
}

QRect designRect(const QWidget& control) {
    const QVariant place = control.property(designPlace);
    // Before the first applyStretch there is no property yet, so the current geometry is the
    // design.
    return place.isValid() ? place.toRect() : control.geometry();
}

// The stretch for content of this size in a place of the design size.
Stretch needFor(QSizeF content, QSize place) {
    // A place of zero size asks for no growth (1.0). For example, text 120 wide in a place 100
    // wide gives x = 1.2.
    return {place.width() > 0 ? content.width() / place.width() : 1.0,
            place.height() > 0 ? content.height() / place.height() : 1.0};
}

QSizeF textSize(const QFont& font, const QString& text) {
    return QFontMetricsF(font).size(0, text);
}

Stretch labelNeed(const QLabel& label, QSize place) {
    if (label.text().isEmpty()) {
        return {};
    }
    if (label.wordWrap()) {
        return {}; // its height depends on the width it gets: see wrappedNeed
    }
    return needFor(textSize(label.font(), label.text()), place);
}

Stretch pushButtonNeed(const QPushButton& button, QSize place) {
    // The caption stands inside the button's frame with a margin at its ends.
    const QStyle* style = button.style();
    // The frame lies on both sides of the caption, hence it is doubled.
    const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    const QSizeF text = textSize(button.font(), button.text());
    return needFor({text.width() + frame + margin, text.height() + frame}, place);
}

// A check box or radio button: its indicator, a space, and its caption.
Stretch checkNeed(const QAbstractButton& button, QSize place) {
    const QStyle* style = button.style();
    const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
    const int indicator = style->pixelMetric(
        radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, &button);
    if (button.text().isEmpty()) {
        // With no caption only the square indicator has to fit.
        return needFor({double(indicator), double(indicator)}, place);
    }
    const int spacing = style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                 : QStyle::PM_CheckBoxLabelSpacing,
                                           nullptr, &button);
    const QSizeF text = textSize(button.font(), button.text());
    return needFor({indicator + spacing + text.width(), std::max<double>(indicator, text.height())},
                   place);
}

Stretch groupBoxNeed(const QGroupBox& box, QSize place) {
    const QFontMetricsF metrics(box.font());
    // The title runs from a small indent, and stands above the first control in the box.
    Stretch need = needFor({metrics.horizontalAdvance(box.title()) + 16, 0}, place);
    // Starting at the place's height means a box with no children measures its title against its
    // full height.
    int firstTop = place.height();
    for (const QWidget* child : box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        firstTop = std::min(firstTop, designRect(*child).top());
    }
    // A child at the very top leaves no room to compare against, and dividing by zero is avoided.
    // For example, a font 14 high over a first child at 10 gives y = 1.4.
    if (firstTop > 0) {
        need.y = metrics.height() / firstTop;
    }
    return need;
}

Stretch controlNeed(const QWidget& control) {
    const QSize place = designRect(control).size();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return labelNeed(*label, place);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        return pushButtonNeed(*button, place);
    }
    // Push buttons are caught above, so any other abstract button is measured as a check box or
    // radio button.
    if (const auto* box = qobject_cast<const QAbstractButton*>(&control)) {
        return checkNeed(*box, place);
    }
    // Only the height matters, because a line edit scrolls its text sideways.
    if (qobject_cast<const QLineEdit*>(&control)) {
        return needFor({0, double(control.minimumSizeHint().height())}, place);
    }
    if (qobject_cast<const QComboBox*>(&control)) {
        return needFor(control.minimumSizeHint(), place);
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        return groupBoxNeed(*box, place);
    }
    return {};
}

int scaled(double design, double factor) {
    // Positions round to the nearest pixel, while sizes use grown, which rounds up.
    return static_cast<int>(std::lround(design * factor));
}

} // namespace

void Stretch::atLeast(const Stretch& other) {
    x = std::max(x, other.x);
    y = std::max(y, other.y);
}

int Stretch::across(double design) const {
    return scaled(design, x);
}

int Stretch::down(double design) const {
    return scaled(design, y);
}

namespace {

// A size grows to whole pixels that hold all of its content.
int grown(double design, double factor) {
    // The small bias keeps floating-point noise from adding a pixel. For example, 100 * 1.1 is
    // 110.00000000000001 in double, which ceil would make 111; here it stays 110.
    return static_cast<int>(std::ceil(design * factor - 1e-9));
}

} // namespace

Stretch neededStretch(const QWidget& window, const std::vector<PaintedText>& painted) {
    Stretch stretch;
    for (const QWidget* control : placedControls(window)) {
        stretch.atLeast(controlNeed(*control));
    }
    // Text that wraps needs the fewer lines the wider the window grows.
    const double across = stretch.x;
    for (const QWidget* control : placedControls(window)) {
        const auto* label = qobject_cast<const QLabel*>(control);
        if (label && label->wordWrap() && !label->text().isEmpty()) {
            const QRect place = designRect(*label);
            const int width = grown(place.width(), across);
            // The label's height at its stretched width, against its design height, becomes the
            // vertical need; x stays 1.0.
            stretch.atLeast({1.0, double(label->heightForWidth(width)) / place.height()});
        }
    }
    for (const PaintedText& text : painted) {
        const QFontMetricsF metrics(text.font);
        // Edge-bound text asks 1.0 across, because its overflow goes into extraWidth instead. A
        // zero pitch asks nothing down.
        stretch.atLeast({text.toEdge ? 1.0 : metrics.horizontalAdvance(text.text) / text.span,
                         text.pitch > 0 ? metrics.height() / text.pitch : 1.0});
    }
    // Text that runs to the window's right edge needs a wider window, not more room
    // between the controls.
    for (const PaintedText& text : painted) {
        if (text.toEdge) {
            const double width = QFontMetricsF(text.font).horizontalAdvance(text.text);
            // This runs after every atLeast so it uses the final x. For example, text 130 wide
            // over a span of 100 at x = 1.2 needs 10 extra pixels. Starting from 0, extraWidth is
            // never negative.
            stretch.extraWidth = std::max(stretch.extraWidth, width - text.span * stretch.x);
        }
    }
    return stretch;
}

void applyStretch(QWidget& window, const Stretch& stretch) {
    // Only the first fitting records the window's design size.
    if (!window.property(designSize).isValid()) {
        window.setProperty(designSize, window.size());
    }
    for (QWidget* control : placedControls(window)) {
        const QRect design = designRect(*control);
        // On later calls this writes back the same design value, which keeps refitting from
        // compounding.
        control->setProperty(designPlace, design);
        control->setGeometry(stretch.across(design.x()), stretch.down(design.y()),
                             grown(design.width(), stretch.x), grown(design.height(), stretch.y));
    }
    const QSize design = window.property(designSize).toSize();
    const QSize size(grown(design.width(), stretch.x) +
                         static_cast<int>(std::ceil(stretch.extraWidth)),
                     grown(design.height(), stretch.y));
    // A window whose minimum equals its maximum cannot be resized past those bounds, so its fixed
    // size is replaced instead.
    if (window.minimumSize() == window.maximumSize()) {
        window.setFixedSize(size);
    } else {
        window.resize(size);
    }
}

void widenToText(QLabel& label, int rightLimit) {
    const double text = std::ceil(textSize(label.font(), label.text()).width());
    const int room = rightLimit - designRect(label).x();
    // Never narrower than the design, never past rightLimit. For example, with x 20 and width 80,
    // a limit of 200 and text 150 wide, the width becomes 150; text 300 wide stops at 180.
    const int width = std::clamp(static_cast<int>(text), designRect(label).width(), room);
    label.resize(width, label.height());
    // The widened width becomes the design, so later stretches scale from it.
    label.setProperty(designPlace,
                      QRect(designRect(label).topLeft(), QSize(width, designRect(label).height())));
}

Stretch fitToFont(QWidget& window, const std::vector<PaintedText>& painted) {
    const Stretch stretch = neededStretch(window, painted);
    applyStretch(window, stretch);
    return stretch;
}

} // namespace nodalux
