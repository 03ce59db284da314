#pragma once

// The fitting rules a window's texts are measured by: every caption inside the control that
// shows it, every control inside the window, no font smaller than the desktop's.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace nodalux::testing {

// What of a control's text does not fit, or an empty text when all of it does.
inline QString clipped(const QWidget& control) {
    const QFontMetrics metrics(control.font());
    const QStyle* style = control.style();
    const QRect room = control.contentsRect();
    const auto tooBig = [&](QSize text, QSize space, const QString& what) {
        return text.width() > space.width() || text.height() > space.height()
                   ? QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6")
                         .arg(control.objectName(), what)
                         .arg(text.width())
                         .arg(text.height())
                         .arg(space.width())
                         .arg(space.height())
                   : QString();
    };
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty()) {
            return {};
        }
        const QSize text = label->wordWrap()
                               ? QSize(room.width(), label->heightForWidth(room.width()))
                               : metrics.size(0, label->text());
        return tooBig(text, room.size(), label->text());
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        return tooBig(metrics.size(0, button->text()), room.size() - QSize(frame, frame),
                      button->text());
    }
    if (qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control)) {
        const auto* button = qobject_cast<const QAbstractButton*>(&control);
        const bool radio = qobject_cast<const QRadioButton*>(&control);
        const int indicator = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth
                                                       : QStyle::PM_IndicatorWidth,
                                                 nullptr, button) +
                              style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                       : QStyle::PM_CheckBoxLabelSpacing,
                                                 nullptr, button);
        if (button->text().isEmpty()) {
            return {};
        }
        return tooBig(metrics.size(0, button->text()), room.size() - QSize(indicator, 0),
                      button->text());
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        return tooBig(metrics.size(0, box->title()), room.size(), box->title());
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.rect = combo->rect();
        const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option,
                                                  QStyle::SC_ComboBoxEditField, combo);
        for (int row = 0; row < combo->count(); ++row) {
            const QString text =
                tooBig(metrics.size(0, combo->itemText(row)), field.size(), combo->itemText(row));
            if (!text.isEmpty()) {
                return text;
            }
        }
    }
    return {};
}

// The window's controls that show a caption, with what of them is cut or lies outside.
inline QStringList faults(const QWidget& window, const QFont& systemFont) {
    // A text that came in at the last moment (the real atom's, solved in the background)
    // is measured once the layouts have made room for it.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QStringList found;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isWindow() || qobject_cast<const QMenu*>(control)) {
            continue;
        }
        if (const QString text = clipped(*control); !text.isEmpty()) {
            found << text;
        }
        const QRect inWindow(control->mapTo(&window, QPoint()), control->size());
        if (!window.rect().contains(inWindow) && control->parentWidget() == &window) {
            found << control->objectName() + " lies outside the window";
        }
        if (QFontInfo(control->font()).pixelSize() < QFontInfo(systemFont).pixelSize()) {
            found << control->objectName() + " is in a font smaller than the desktop's";
        }
    }
    return found;
}

} // namespace nodalux::testing
