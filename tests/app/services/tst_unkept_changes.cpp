// The changes the user asks for while the preference file cannot be written:
// each kind is told once per run, in red, whatever was told of another kind.
#include <QtTest/QtTest>

#include <QtCore/QPointer>

#include "app/services/session.h"
#include "app/tournament-view/played_games_page.h"
#include "app/tournament-view/table_page.h"
#include "app/tournament-view/tournament_setup_wizard.h"
#include "tests/support/app/core_fixture.h"
#include "tests/support/read_only_store.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/navigator.h"

using namespace zq::app;

using zq::test::CoreFixture;

class UnkeptChangesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CoreFixture::installEnglish(); }
    void init() { m_fixture = std::make_unique<CoreFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void eachKindIsToldOnce_data();
    void eachKindIsToldOnce();

private:
    // Does what the user does for `step`, the `round`th time in the row.
    void perform(const QString &step, int round);

    std::unique_ptr<CoreFixture> m_fixture;
};

void UnkeptChangesTest::perform(const QString &step, int round)
{
    zq::Navigator *navigator = m_fixture->shell().navigator();
    zq::Preferences &preferences = m_fixture->preferences();
    if (step == "site") {
        CoreFixture::wait(Session::instance().selectSite(
            QStringLiteral("https://other%1.example").arg(round), navigator->current()));
    } else if (step == "tournament") {
        // Chosen in the tournament picker.
        auto *picker = new TablePage;
        navigator->push(picker);
        picker->_handleTournamentSelection(40 + round);
        QVERIFY(zq::test::waitUntil([&] {
            return preferences.getInt("selected_tournament_id")
                == std::optional<qint64>(40 + round);
        }));
    } else if (step == "filter") {
        // Chosen in the played games' drop-down.
        auto *page = new PlayedGamesPage;
        navigator->push(page);
        page->_onPlayerSelected(100 + round);
        QVERIFY(
            zq::test::waitUntil([&] { return page->selectedPlayerId() == qint64(100 + round); }));
    } else if (step == "wizard") {
        // The setup wizard's first step skipped in a tournament.
        const auto detail = std::make_shared<zq::json::Json>(zq::json::Json{{"id", 60 + round}});
        auto *wizard = new TournamentSetupWizard(detail, navigator->current());
        const QString key = QStringLiteral("wizard_step_1_skipped_%1").arg(60 + round);
        wizard->_skipStep1();
        QVERIFY(zq::test::waitUntil(
            [&] { return preferences.getBool(key) == std::optional<bool>(true); }));
    } else {
        QFAIL(qPrintable("no such step: " + step));
    }
    QCoreApplication::processEvents();
}

void UnkeptChangesTest::eachKindIsToldOnce_data()
{
    // What the user does, in order, while the preference file cannot be
    // written, and how many red notices follow.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("notices");

    QTest::newRow("a tournament chosen") << QStringList{"tournament"} << 1;
    QTest::newRow("a tournament chosen twice") << QStringList{"tournament", "tournament"} << 1;
    QTest::newRow("a player filter") << QStringList{"filter"} << 1;
    QTest::newRow("the wizard's first step skipped") << QStringList{"wizard"} << 1;
    QTest::newRow("the site, then a tournament") << QStringList{"site", "tournament"} << 2;
    QTest::newRow("each kind twice") << QStringList{"site", "tournament", "filter", "wizard",
        "site", "tournament", "filter", "wizard"}
                                     << 4;
}

void UnkeptChangesTest::eachKindIsToldOnce()
{
    QFETCH(QStringList, steps);
    QFETCH(int, notices);

    QStringList red;
    {
        const QString file = m_fixture->settingsFile();
        const zq::test::ReadOnlyStore readOnly(file, QFileInfo(file).path());
        QHash<QString, int> rounds;
        for (const QString &step : std::as_const(steps))
            perform(step, ++rounds[step]);
        // Other bars (the picker's word on the choice) come in between.
        red = m_fixture->takeBars(zq::BarColour::Failure);
    }
    const QString notKept
        = "This change could not be saved and will be lost when the program closes.";
    QCOMPARE(red, QStringList(notices, notKept));

    // The next start, which reads the file on the disk (this process's
    // settings objects share the changes they still hold), has none of them.
    QFile file(m_fixture->settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    for (const char *key : {"selected_tournament_id", "selected_player_filter", "wizard_step_1"})
        QVERIFY2(!stored.contains(key), key);
}

QTEST_MAIN(UnkeptChangesTest)
#include "tst_unkept_changes.moc"
