#pragma once

// What the window tests share: finding a control by name and index, letting deferred work
// happen, typing as a user does, and counting the pixels of a colour.
#include "core/PlotState.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

namespace nodalux::testing {

template <typename T> T* control(QWidget* window, const char* name, int index = -1) {
    const auto all = window->findChildren<T*>(QString::fromLatin1(name));
    for (T* candidate : all) {
        if (index < 0 || candidate->property("index").toInt() == index) {
            return candidate;
        }
    }
    qFatal("no control %s(%d)", name, index);
}

inline QAction* window1Actions(QWidget& window, const char* name) {
    auto* action = window.findChild<QAction*>(QString::fromLatin1(name));
    if (!action) {
        qFatal("no action %s", name);
    }
    return action;
}

// Lets deferred deletes and repaints happen.
inline void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Replaces a field's text as a user would: select all, then type.
inline void retype(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(field, text);
    }
}

inline QStringList entries(const PlotState& s) {
    QStringList list;
    for (const auto& entry : s.z) {
        list << QString::fromStdString(entry);
    }
    return list;
}

// A colour of the plot window's picture: how many of its pixels have it.
inline int pixelsOf(QWidget& window, QRgb colour) {
    const QImage image = window.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        }
    }
    return count;
}

} // namespace nodalux::testing
