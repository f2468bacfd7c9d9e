// The pages' texts follow the user's font size: each text a page shows, its
// headings and large numbers among them, grows with the text scale as the
// body text does.
#include <QtTest/QtTest>

#include "app/help/help_data.h"
#include "app/help/image_help_screen.h"
#include "app/tournament-mgmt/pre_select_website_page.h"
#include "app/tournament-mgmt/select_website_page.h"
#include "app/tournament-mgmt/website_details_dialog.h"
#include "app/tournament-mgmt/website_directory.h"
#include "app/tournament-view/games_to_play_page.h"
#include "app/tournament-view/home_page.h"
#include "app/tournament-view/hub/update_dialog.h"
#include "app/tournament-view/intro_page.h"
#include "app/tournament-view/main_page.h"
#include "app/tournament-view/table_page.h"
#include "app/tournament-view/tournament_players_page.h"
#include "app/widgets/tournament_log_in_out_page.h"
#include "tests/support/app/match_play_fixture.h"
#include "tests/support/match_play_details.h"
#include "tests/support/stand_in_server.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/theme.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <memory>

using namespace zq::app;

using zq::test::CoreFixture;
using zq::test::MatchPlayFixture;

namespace {

using Detail = nlohmann::ordered_json;

constexpr qreal kLargerText = 1.5;

// The screen a case measures: what it opens over the fixture, which holds
// `detail` as the selected tournament; none when it did not open.
struct Case
{
    const char *name;
    std::function<Detail()> detail;
    std::function<zq::Screen *(MatchPlayFixture &)> open;
};

std::function<zq::Screen *(MatchPlayFixture &)> opening(std::function<zq::Screen *()> create)
{
    return [create](MatchPlayFixture &fixture) -> zq::Screen * { return fixture.open(create()); };
}

Detail demo()
{
    return zq::test::StandInServer::demoTournament();
}

Detail closedDemo()
{
    Detail detail = demo();
    detail["close_tournament"] = "1";
    return detail;
}

// The screen the navigator shows once a dialog opened over `below`; none
// when no dialog opened.
zq::Screen *dialogOver(MatchPlayFixture &fixture, zq::Screen *below)
{
    zq::Navigator *navigator = fixture.core().shell().navigator();
    if (!zq::test::waitUntil([navigator, below] {
            return navigator->current() != below && navigator->current()->isVisible();
        }))
        return nullptr;
    return navigator->current();
}

const Case kCases[] = {
    {"players", demo, opening([] { return new TournamentPlayersPage; })},
    {"games to play", [] { return zq::test::demoRoundOnCourts(2); },
        opening([] { return new GamesToPlayPage; })},
    {"closed tournament", closedDemo, opening([] { return new GamesToPlayPage; })},
    {"final match", [] { return zq::test::demoClosedForFinal(zq::test::FinalStage::ScoreEntry); },
        opening([] { return new GamesToPlayPage; })},
    {"final winner", [] { return zq::test::demoClosedForFinal(zq::test::FinalStage::Winner); },
        opening([] { return new GamesToPlayPage; })},
    {"tournament picker", demo, opening([] { return new TablePage; })},
    {"home", demo, opening([] { return new HomePage; })},
    {"introduction", demo,
        opening([] { return new IntroPage([]() -> QCoro::Task<void> { co_return; }); })},
    {"site explanation", demo, opening([] { return new PreSelectWebsitePage; })},
    // In a window as wide as the program's own: narrower, the program's name
    // is drawn smaller to keep its longest word within the page.
    {"site choice", demo,
        [](MatchPlayFixture &fixture) -> zq::Screen * {
            fixture.core().shell().resize(1280, 720);
            return fixture.open(new SelectWebsitePage([] {}));
        }},
    // Its message once the server answered, here with a reply it cannot read.
    {"tournament sign-in", demo,
        [](MatchPlayFixture &fixture) -> zq::Screen * {
            fixture.server().script(
                QStringLiteral("/zenqua/v1/tournament-register"), {.body = "[1,2]"});
            auto *page = fixture.open(new TournamentLogInOutPage);
            if (!zq::test::waitUntil([page] {
                    return page->findChild<QLabel *>(QStringLiteral("log_in_out_message"));
                }))
                return nullptr;
            return page;
        }},
    {"guide", demo, opening([] { return new ImageHelpScreen(example2Guide); })},
    {"update", demo,
        [](MatchPlayFixture &fixture) -> zq::Screen * {
            zq::Screen *below = fixture.open(new zq::test::NamedScreen("below"));
            zq::pushModalRoute(below, new UpdateDialog);
            return dialogOver(fixture, below);
        }},
    {"site help", demo,
        [](MatchPlayFixture &fixture) -> zq::Screen * {
            auto *page = fixture.open(new PreSelectWebsitePage);
            page->findChild<QPushButton *>(QStringLiteral("which_website"))->click();
            return dialogOver(fixture, page);
        }},
    {"site details", demo,
        [](MatchPlayFixture &fixture) -> zq::Screen * {
            zq::Screen *below = fixture.open(new zq::test::NamedScreen("below"));
            WebsiteEntry entry;
            entry.website = QStringLiteral("https://club.example");
            entry.description = QStringLiteral("Six courts by the river");
            entry.latitude = 50.08;
            entry.longitude = 14.42;
            showWebsiteDetailsDialog(below, entry);
            return dialogOver(fixture, below);
        }},
    {"share", demo,
        [](MatchPlayFixture &fixture) -> zq::Screen * {
            auto *page = fixture.open(new MainPage);
            if (!zq::test::waitUntil([page] { return page->isLoaded(); }))
                return nullptr;
            page->_showQrCodeDialog();
            return dialogOver(fixture, page);
        }},
};

struct ShownText
{
    QString text;
    int pixels;
};

// Each text `screen` shows, with the height of its letters in pixels, in
// the order of the screen's widgets.
QList<ShownText> shownTexts(zq::Screen *screen)
{
    QList<ShownText> texts;
    for (QWidget *widget : screen->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(screen))
            continue;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            text = button->text();
        if (!text.isEmpty())
            texts.append({text, QFontInfo(widget->font()).pixelSize()});
    }
    return texts;
}

} // namespace

class TextSizesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CoreFixture::installEnglish(); }
    void cleanup()
    {
        zq::Theme::setTextScale(1);
        qunsetenv("ZQ_DEFAULT_SITE");
        qunsetenv("ZQ_TILE_HOST");
    }

    void textsGrowWithTheUsersFontSize_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kCases)); ++i)
            QTest::newRow(kCases[i].name) << i;
    }
    void textsGrowWithTheUsersFontSize()
    {
        QFETCH(int, index);
        const QList<ShownText> usual = textsAt(1, kCases[index]);
        const QList<ShownText> larger = textsAt(kLargerText, kCases[index]);
        QVERIFY(!usual.isEmpty());
        QCOMPARE(larger.size(), usual.size());
        // The same widgets in the same order (a guide's text differs in its
        // line height, which grows with the letters).
        for (qsizetype i = 0; i < usual.size(); ++i) {
            // A pixel either way for the rounding of each size.
            if (qAbs(larger[i].pixels - usual[i].pixels * kLargerText) > 1)
                QFAIL(
                    qPrintable(QStringLiteral("\"%1\" is %2 pixels high, and %3 at the larger size")
                                   .arg(usual[i].text)
                                   .arg(usual[i].pixels)
                                   .arg(larger[i].pixels)));
        }
    }

private:
    static QList<ShownText> textsAt(qreal scale, const Case &shown)
    {
        zq::Theme::setTextScale(scale);
        MatchPlayFixture fixture;
        // The language gives the window its fonts, at the scale's size.
        fixture.core().shell().setLocaleCode(QStringLiteral("en"));
        fixture.server().script(QStringLiteral("/zenqua/v1/tournaments"),
            {.body = R"({"total":1,"data":[{"id":"7","name":"Spring Doubles Cup"}]})"});
        // The site directory and the map's tiles are asked of the stand-in too.
        const QByteArray site = fixture.server().baseUrl().toString().toUtf8();
        qputenv("ZQ_DEFAULT_SITE", site);
        qputenv("ZQ_TILE_HOST", site);
        fixture.server().script(
            QStringLiteral("/zenqua/v1/websites"), {.body = R"({"websites":[]})"});
        fixture.load(shown.detail());
        // No texts where the screen did not open or load, which fails the case.
        zq::Screen *screen = shown.open(fixture);
        if (!screen) {
            qWarning("the screen did not open");
            return {};
        }
        if (!zq::test::waitUntil([screen] { return screen->isLoaded(); })) {
            qWarning("the screen did not load");
            return {};
        }
        QCoreApplication::processEvents();
        return shownTexts(screen);
    }
};

QTEST_MAIN(TextSizesTest)
#include "tst_text_sizes.moc"
