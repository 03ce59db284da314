// Numbers the program writes for its own fields and on the plot keep their point under a
// locale whose decimal mark is a comma, as a German desktop sets it.

#include "PlotTestSupport.h"
#include "orbitals/Slater.h"
#include "plot/Display.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <cstdio>
#include <cstdlib>

using namespace nodalux;
using namespace nodalux::testing;

class TestLocale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void chargesForTheField();
    void plotText();

private:
    QTemporaryDir m_locales;
};

void TestLocale::initTestCase() {
    const char* german = "de_DE.UTF-8";
    if (!std::setlocale(LC_ALL, german)) {
        // Not installed here: build it into a folder of our own, which takes about a second.
        const QByteArray folder = m_locales.path().toLocal8Bit();
        const QByteArray command =
            "localedef -i de_DE -f UTF-8 '" + folder + "/de_DE.UTF-8' >/dev/null 2>&1";
        if (m_locales.isValid() && std::system(command.constData()) == 0) {
            qputenv("LOCPATH", folder);
        }
    }
    if (!std::setlocale(LC_ALL, german)) {
        QSKIP("no de_DE.UTF-8 locale on this machine, and localedef could not make one");
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 2.2);
    QCOMPARE(QByteArray(buffer), QByteArray("2,2")); // the locale really writes commas
}

void TestLocale::cleanupTestCase() {
    std::setlocale(LC_ALL, "C");
}

void TestLocale::chargesForTheField() {
    QCOMPARE(QString::fromStdString(chargeText(2.2)), QStringLiteral("2.2"));
    QCOMPARE(QString::fromStdString(chargeText(1.3)), QStringLiteral("1.3"));
    QCOMPARE(QString::fromStdString(shieldingText(slater(19, 4, 0))),
             QStringLiteral("8 × 0.85 + 10 × 1.00 = 16.80"));
}

void TestLocale::plotText() {
    PlotState s = windowState();
    tickOrbitals(s, {"2s"});
    s.zstore = "1,2.5";
    s.z = charges(s.zstore);
    s.landmarks = true;
    RecordingGraphics g;
    display(s, g, "Radial Function");
    QStringList texts;
    for (const auto& call : g.calls(Op::DrawText)) {
        texts << QString::fromStdString(call.text);
    }
    const QString all = texts.join(QLatin1Char('\n'));
    // 2s at Z* = 1 is most probable at 3 + sqrt(5) Bohr radii.
    QVERIFY2(all.contains(QStringLiteral("r max 5.236")), qPrintable(all));
    QVERIFY2(!all.contains(QStringLiteral("5,236")), qPrintable(all));
    QVERIFY(texts.contains(QStringLiteral("2s, Z* = 2.5")));
    // The vertical axis's fractional tick numbers.
    QVERIFY(!texts.filter(QRegularExpression(QStringLiteral("^\\d+\\.\\d+$"))).isEmpty());
    QVERIFY(texts.filter(QRegularExpression(QStringLiteral("^\\d+,\\d+$"))).isEmpty());
}

QTEST_APPLESS_MAIN(TestLocale)
#include "tst_locale.moc"
