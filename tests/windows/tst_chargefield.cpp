// The Z* field's rules that need no window: which text starts a repaint, which pieces were
// not understood, and what adding a bound charge makes of the text.

#include "windows/RadialSelection.h"

#include <QStringList>
#include <QTest>

using namespace nodalux;

class TestChargeField : public QObject {
    Q_OBJECT

private slots:
    void firstCharge_data();
    void firstCharge();
    void unread_data();
    void unread();
    void addingAPiece_data();
    void addingAPiece();
};

// Each row's takeCharges result must equal whether the first charge is positive: "0,4s=2" fails on
// its zero first charge, ",3" on its empty first piece, and "4s" alone is read as its number.
void TestChargeField::firstCharge_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("repaint");
    QTest::newRow("a number") << "2" << true;
    QTest::newRow("a bound charge") << "4s=2.2" << true;
    QTest::newRow("a bound charge first, then more") << "4s=2.2,3d=1" << true;
    QTest::newRow("a bad binding") << "4x=2,2" << false;
    QTest::newRow("half typed") << "4s=" << false;
    QTest::newRow("a word") << "abc" << false;
    QTest::newRow("zero first") << "0,4s=2" << false;
    QTest::newRow("an orbital alone reads as its number") << "4s" << true;
    QTest::newRow("a comma first") << ",3" << false;
}

void TestChargeField::firstCharge() {
    QFETCH(QString, text);
    QFETCH(bool, repaint);
    PlotState s;
    // takeCharges' result and firstChargePositive must agree, both with repaint.
    QCOMPARE(takeCharges(s, text.toStdString()), repaint);
    QCOMPARE(firstChargePositive(s), repaint);
}

void TestChargeField::unread_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("unread");
    // Blanks around a piece and ":" for "=" are both understood.
    QTest::newRow("all understood") << "1,4s=2.2, 3d : 1" << QStringList{};
    QTest::newRow("empty pieces are no complaint") << "1,,2," << QStringList{};
    // A repeated bad piece is reported once, in the order it first appears.
    QTest::newRow("bad bindings, each once")
        << "4x=2,2,4s=,4x=2,4s=abc" << QStringList{"4x=2", "4s=", "4s=abc"};
    QTest::newRow("a word") << "2,abc" << QStringList{"abc"};
    // 2000 unread pieces with a trailing comma, so the last piece is empty and no complaint; only
    // the first 20 come back, in order.
    QString many;
    for (int i = 0; i < 2000; ++i) {
        many += QStringLiteral("x%1,").arg(i);
    }
    QStringList first;
    for (int i = 0; i < 20; ++i) {
        first << QStringLiteral("x%1").arg(i);
    }
    QTest::newRow("thousands: the first 20") << many << first;
}

void TestChargeField::unread() {
    QFETCH(QString, text);
    QFETCH(QStringList, unread);
    PlotState s;
    takeCharges(s, text.toStdString());
    QStringList found;
    for (const std::string& piece : unreadPieces(s)) {
        found << QString::fromStdString(piece);
    }
    QCOMPARE(found, unread);
}

void TestChargeField::addingAPiece_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QString>("result");
    // The start value 1, with or without blanks, and an empty field are both replaced by the piece
    // rather than added to.
    QTest::newRow("the start value is replaced") << "1"
                                                 << "4s=2.2"
                                                 << "4s=2.2";
    QTest::newRow("the start value with blanks") << " 1 "
                                                 << "4s=2.2"
                                                 << "4s=2.2";
    QTest::newRow("an empty field") << ""
                                    << "4s=2.2"
                                    << "4s=2.2";
    QTest::newRow("appended") << "4s=2.2"
                              << "3d=1"
                              << "4s=2.2,3d=1";
    // A binding already there is not added twice; it is matched by its orbital and value, so "4s :
    // 2.20" matches "4s=2.2" and keeps its own writing.
    QTest::newRow("already there") << "4s=2.2,3d=1"
                                   << "3d=1"
                                   << "4s=2.2,3d=1";
    QTest::newRow("already there, written otherwise") << "4s : 2.20"
                                                      << "4s=2.2"
                                                      << "4s : 2.20";
    // Another charge for the same orbital is appended, not merged.
    QTest::newRow("another charge for the orbital") << "4s=2.2"
                                                    << "4s=3"
                                                    << "4s=2.2,4s=3";
    QTest::newRow("after plain values") << "1,2"
                                        << "4s=2.2"
                                        << "1,2,4s=2.2";
    // A plain 2.2 equals the piece's value but binds no orbital, so the piece is appended.
    QTest::newRow("a plain value is not a binding") << "2.2"
                                                    << "4s=2.2"
                                                    << "2.2,4s=2.2";
}

void TestChargeField::addingAPiece() {
    QFETCH(QString, text);
    QFETCH(QString, piece);
    QFETCH(QString, result);
    QCOMPARE(QString::fromStdString(withChargePiece(text.toStdString(), piece.toStdString())),
             result);
}

// No QApplication is made: these rules need no window.
QTEST_APPLESS_MAIN(TestChargeField)
#include "tst_chargefield.moc"
