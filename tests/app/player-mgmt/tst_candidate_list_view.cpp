// The organisers' candidate lists on a right-to-left screen: every name starts
// on the reading side, whatever script it is written in, with the row's wider
// margin before it.
#include "app/player-mgmt/candidate_list_view.h"
#include "tests/support/ink.h"
#include "toolkit/ui/app_shell.h"

#include <QLabel>
#include <QtTest>

using namespace zq::app;

using namespace zq;
using zq::test::inkBox;
using zq::test::picture;

class CandidateListDirectionTest : public QObject
{
    Q_OBJECT

private slots:
    // The shell puts the program's style in place.
    void initTestCase() { m_shell = new AppShell; }
    void cleanupTestCase() { delete m_shell; }

    void namesStartOnTheReadingSide_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QString>("name");
        const QString hebrew = QStringLiteral(u"\u05D3\u05E0\u05D4 \u05DB\u05D4\u05DF");
        QTest::newRow("rtl, latin name") << Qt::RightToLeft << QStringLiteral("Anna Smith");
        QTest::newRow("rtl, hebrew name") << Qt::RightToLeft << hebrew;
        QTest::newRow("ltr, hebrew name") << Qt::LeftToRight << hebrew;
        QTest::newRow("ltr, latin name") << Qt::LeftToRight << QStringLiteral("Anna Smith");
    }
    void namesStartOnTheReadingSide()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QString, name);
        CandidateListView list(QStringLiteral("add"), Qt::black);
        list.setLayoutDirection(direction);
        list.resize(400, 300);
        list.setRows({{7, name}});
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        auto *row = list.findChild<QWidget *>(QStringLiteral("candidate_row"));
        auto *title = list.findChild<QLabel *>(QStringLiteral("candidate_title"));
        QVERIFY(row && title);
        QCOMPARE(title->text(), name);
        // The name's letters, measured within its row.
        const QImage image = picture(row);
        const QRect titleArea(title->mapTo(row, QPoint()), title->size());
        const QRect ink = inkBox(image, titleArea, image.pixel(titleArea.topLeft()));
        QVERIFY(!ink.isEmpty());
        QVERIFY(ink.width() < titleArea.width() / 2);
        // 16 pixels from the row's reading edge, give or take the letters' own
        // side bearings.
        const int fromReadingEdge
            = direction == Qt::RightToLeft ? row->width() - 1 - ink.right() : ink.left();
        QVERIFY2(fromReadingEdge >= 15 && fromReadingEdge <= 20,
            qPrintable(QStringLiteral("%1 px from the reading edge").arg(fromReadingEdge)));
    }

private:
    AppShell *m_shell = nullptr;
};

QTEST_MAIN(CandidateListDirectionTest)
#include "tst_candidate_list_view.moc"
