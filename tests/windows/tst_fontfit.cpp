// Every fixed-size window at the desktop fonts a class meets: each caption measured against
// the control that shows it, and the text the choosers paint against the room they give it.
#include "FitFaults.h"
#include "OpenWindow.h"
#include "plot/Captions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>

using namespace nodalux;
using namespace nodalux::testing;

namespace {

// Only the point size changes: 10 points at a factor of 1.25 become 12.5, with family and style
// kept.
QFont scaledFont(const QFont& font, double factor) {
    QFont scaled = font;
    scaled.setPointSizeF(font.pointSizeF() * factor);
    return scaled;
}

} // namespace

class TestFontFit : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void paintedTextKeepsToItsRoom_data();
    void paintedTextKeepsToItsRoom();
    void theDefaultFontKeepsTheDesignSizes_data();
    void theDefaultFontKeepsTheDesignSizes();

private:
    QFont m_defaultFont;
    OpenWindow m_windows;
};

void TestFontFit::init() {
    // Saved before each row and restored in cleanup, so a scaled or serif font does not carry into
    // the next row.
    m_defaultFont = QApplication::font();
}

void TestFontFit::cleanup() {
    m_windows.close();
    QApplication::setFont(m_defaultFont);
}

void TestFontFit::captionsFitTheirControls_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("factor");
    // Each window at 1.0, 1.25 and 1.5 of the default font, then a serif row at 1.25; an empty
    // family keeps the default family.
    const char* windows[] = {"intro", "radial", "angular", "preferences", "slater", "update"};
    for (const char* window : windows) {
        for (const double factor : {1.0, 1.25, 1.5}) {
            QTest::addRow("%s, x%.2f", window, factor) << window << QString() << factor;
        }
        QTest::addRow("%s, serif x1.25", window) << window << "DejaVu Serif" << 1.25;
    }
}

void TestFontFit::captionsFitTheirControls() {
    QFETCH(QString, window);
    QFETCH(QString, family);
    QFETCH(double, factor);
    QFont font = scaledFont(m_defaultFont, factor);
    if (!family.isEmpty()) {
        font.setFamily(family);
    }
    // Set before open, so the window is built with this font.
    QApplication::setFont(font);
    QWidget* shown = m_windows.open(window);
    QVERIFY(shown && shown->isVisible());
    const QStringList found = faults(*shown, font);
    // Every fault found is joined into the failure message.
    QVERIFY2(found.isEmpty(), qPrintable(found.join("; ")));
}

void TestFontFit::paintedTextKeepsToItsRoom_data() {
    QTest::addColumn<double>("factor");
    for (const double factor : {1.0, 1.25, 1.5, 2.0}) {
        QTest::addRow("x%.2f", factor) << factor;
    }
}

void TestFontFit::paintedTextKeepsToItsRoom() {
    QFETCH(double, factor);
    QApplication::setFont(scaledFont(m_defaultFont, factor));
    QWidget* radial = m_windows.open("radial");
    const QFontMetricsF metrics(radial->font());
    // Across, the windows grow by what their buttons' places show; places are whole pixels,
    // so a text may reach up to a pixel further than the stretch alone says.
    constexpr double pixel = 1.0;
    // across is the stretch the window took, from PushButton1's x against its design 230: at x =
    // 276, across is 1.2, so text placed at design 45 starts at 54.
    double across = control<QPushButton>(radial, "PushButton1")->x() / 230.0;
    // The box's label, from design x 45, must end within the window.
    QVERIFY(45 * across + metrics.horizontalAdvance("Show radial distribution function, R2 r2, "
                                                    "not R") <=
            radial->width());
    // The unit text, from design x 20, may reach one pixel past PushButton2's left edge and no
    // further.
    QVERIFY(20 * across + metrics.horizontalAdvance("Bohr radii, ao = 5.2917721090 pm") <=
            control<QPushButton>(radial, "PushButton2")->x() + pixel);

    window1Actions(m_windows.app().window1(), "FileAngular")->trigger();
    settle();
    QWidget* angular = m_windows.app().angchoice();
    // The angular chooser's PushButton1 stands at design (305, 397), giving the stretch across and
    // down.
    across = control<QPushButton>(angular, "PushButton1")->x() / 305.0;
    const double down = control<QPushButton>(angular, "PushButton1")->y() / 397.0;
    // Each form is measured without its '^' characters.
    const auto width = [&metrics](std::string_view form) {
        return metrics.horizontalAdvance(
            QString::fromUtf8(form.data(), qsizetype(form.size())).remove('^'));
    };
    // Each name line's three columns, starting at design 42, 67 and 192, must end before the next
    // one starts, the last within the window.
    for (const NameLine& line : nameLines) {
        QVERIFY(42 * across + width(line.letter) < 67 * across);
        QVERIFY(67 * across + width(line.cartesian) < 192 * across);
        QVERIFY2(192 * across + width(line.polar) <= angular->width(), line.polar.data());
    }
    QVERIFY(42 * across + metrics.horizontalAdvance("plane bisecting x and y") < 194 * across);
    // Rows 20 design points apart hold a line.
    QVERIFY(metrics.height() <= 20 * down + pixel);
}

void TestFontFit::theDefaultFontKeepsTheDesignSizes_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("intro") << "intro" << QSize(370, 370) << "PushButton1"
                           << QRect(219, 287, 70, 30);
    QTest::newRow("radial") << "radial" << QSize(330, 380) << "PushButton5"
                            << QRect(230, 344, 80, 30);
    QTest::newRow("angular") << "angular" << QSize(420, 525) << "PushButton4"
                             << QRect(305, 490, 80, 30);
    // 60 points taller than the first design, for the colours and line styles.
    QTest::newRow("preferences") << "preferences" << QSize(275, 350) << "PushButton1"
                                 << QRect(206, 312, 60, 30);
    QTest::newRow("update") << "update" << QSize(370, 200) << "PushButton1"
                            << QRect(192, 119, 80, 30);
}

void TestFontFit::theDefaultFontKeepsTheDesignSizes() {
    QFETCH(QString, window);
    QFETCH(QSize, size);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QWidget* shown = m_windows.open(window);
    // The button's whole geometry is compared, not only its size.
    QCOMPARE(control<QWidget>(shown, qPrintable(name))->geometry(), place);
    QCOMPARE(shown->height(), size.height());
    // The box's label, painted from x = 45 to the right edge, may widen the radial chooser
    // by what it needs, and no more.
    int width = size.width();
    if (window == "radial") {
        const double label =
            QFontMetricsF(shown->font())
                .horizontalAdvance("Show radial distribution function, R2 r2, not R");
        // With the label 300 pixels wide, ceil(45 + 300 + 2) = 347 exceeds 330, so the window must
        // be 347 wide.
        width = std::max(width, int(std::ceil(45 + label + 2)));
    }
    QCOMPARE(shown->width(), width);
}

QTEST_MAIN(TestFontFit)
#include "tst_fontfit.moc"
