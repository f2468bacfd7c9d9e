// Whole journeys through the running program, driven only through what its
// window shows, against stand-in sites: the first start to the home page; a
// sign-in, the choice of a tournament, a round's results, the next round, a
// correction and the end of the tournament; an organiser adding and removing
// a player; a newcomer on the local demo site entering a result. Each
// journey on a stand-in site runs once as it should go and once under each
// fault a site can cause in its middle; after a fault the program has not crashed,
// says what happened in the catalogue's words, holds the old state or the new
// one and never a mix, and the journey goes on to its end.
#include <QtTest/QtTest>

#include <functional>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QTableView>

#include "app/l10n/app_localizations.h"
#include "demo_site.h"
#include "journey_fixture.h"
#include "journey_site.h"
#include "row_runner.h"
#include "tests/support/keyboard.h"
#include "tests/support/wait_until.h"
#include "version_entries.h"

using namespace zq::app;

using zq::test::JourneyFixture;
using zq::test::JourneySite;
using zq::test::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace {

// What a site does wrong in the middle of a journey.
enum class Fault {
    None,
    // The session has expired: 401.
    Expired,
    // The reply comes after the request time-out.
    Slow,
    // 500 with the web server's HTML error page.
    ServerError,
    // 200 whose body is no JSON at all.
    NotJson,
    // 200 with JSON of the wrong shape.
    WrongShape,
    // The user moves to a second site, which must never see the first one's token.
    SecondSite,
};

// The request time-out the program is started with, and a reply well beyond it.
constexpr int kTimeoutSeconds = 2;
constexpr int kSlowReplyMs = kTimeoutSeconds * 1000 + 3000;

const AppLocalizations &en()
{
    static const std::unique_ptr<AppLocalizations> catalogue
        = lookupAppLocalizations(QStringLiteral("en"));
    return *catalogue;
}

const QString &any()
{
    return JourneyFixture::kAnyText;
}

// The reply of `fault` in place of the one a step expects (`good`).
ScriptedReply faultyReply(Fault fault, const QByteArray &good)
{
    switch (fault) {
    case Fault::Expired:
        return {.status = 401,
            .body = R"({"code":"auth_unauthorized_or_expired","message":"Expired token",)"
                    R"("data":{"status":401}})"};
    case Fault::Slow:
        return {.body = good, .delayMs = kSlowReplyMs};
    case Fault::ServerError:
        return {.status = 500,
            .contentType = "text/html; charset=UTF-8",
            .body = "<!DOCTYPE html><html><head><title>500 Internal Server Error</title></head>"
                    "<body><h1>Internal Server Error</h1></body></html>"};
    case Fault::NotJson:
        return {.body = "<br />\n<b>Fatal error</b>: Allowed memory size exhausted in "
                        "<b>/var/www/html/wp-includes/class-wpdb.php</b>"};
    case Fault::WrongShape:
        return {.body = R"(["player_added_to_tournament", {"success": true}])"};
    case Fault::None:
    case Fault::SecondSite:
        break;
    }
    return {.body = good};
}

// The 500 page's text: the same suffix in every language.
QString serverErrorText()
{
    return en().server_error_occurred() + QStringLiteral(" (Kód: 500)");
}

// `transport`: what the page says of a reply it could not read; `serverError`
// of the 500 page; `expired` of the 401.
void addFaultRows(
    const QString &transport, const QString &serverError, const QString &expired, bool secondSite)
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("as it should go") << Fault::None << QString();
    QTest::newRow("401 in the middle") << Fault::Expired << expired;
    // The action may have been carried out: the text says that nobody knows.
    QTest::newRow("reply after the time-out")
        << Fault::Slow << transport + QLatin1Char('\n') + en().outcome_not_known_message();
    QTest::newRow("500 with an HTML page") << Fault::ServerError << serverError;
    QTest::newRow("200 that is no JSON") << Fault::NotJson << transport;
    QTest::newRow("200 of the wrong shape") << Fault::WrongShape << transport;
    if (secondSite)
        QTest::newRow("a second site") << Fault::SecondSite << QString();
}

// The store after the expired session's sign-out: the user's traces, the
// tokens (kept in the store where no credential store answers) and the cached
// tournament gone, signed out, everything else as it was.
QVariantMap signedOut(QVariantMap store)
{
    for (const QString &key : store.keys()) {
        if (key == "int/user_id" || key == "string/user_email" || key == "string/token_site"
            || key == "string/access_token" || key == "string/refresh_token"
            || key.contains("_tournament_detail_")) {
            store.remove(key);
        }
    }
    store.insert("bool/logged_in", "false");
    return store;
}

QString cachedDetail(const JourneyFixture &journey)
{
    return journey.store()
        .value("string/cached_tournament_detail_" + QString::number(JourneySite::kTournamentId))
        .toString();
}

#define STEP(call)                                                                                 \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

} // namespace

Q_DECLARE_METATYPE(Fault)

class JourneysTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStart_data();
    void firstStart();
    void roundsOfATournament_data();
    void roundsOfATournament();
    void organiserAddsAndRemovesAPlayer_data();
    void organiserAddsAndRemovesAPlayer();
    void resultOnTheDemoSite_data();
    void resultOnTheDemoSite();
    void keyboardOnly();

private:
    // The first-start flags of a user who chose `site` before.
    void seedReturningUser(const JourneySite &site, bool withTournament);
    // From the home page to the main page, signed in on `site`.
    void signIn(JourneySite &site);
    // From the main page without a tournament to the demo tournament loaded.
    void pickTournament(JourneySite &site);
    void openTab(const QString &label);
    // From the main page to the home page, on `to` now.
    void changeSite(JourneySite &to);
    void waitForDetail(JourneySite &site);
    // Whether `fault` ended the way it must: no crash, its message, the store
    // as it was `before` (for an expired session: signed out, on the home
    // page). `signedIn`: somebody's session was there to end.
    void checkFault(
        Fault fault, const QString &message, const QVariantMap &before, bool signedIn = true);

    // Journey steps.
    // `more` is what else the save changes on the site.
    void enterResult(JourneySite &site, qint64 match, int score1, int score2, Fault fault,
        const QString &message, std::function<void(Json &)> more = {});
    void startNextRound(JourneySite &site);
    void correctAResult(JourneySite &site);
    void closeTheTournament(JourneySite &site);

    std::unique_ptr<JourneyFixture> m_journey;
    std::unique_ptr<JourneySite> m_site;
    std::unique_ptr<JourneySite> m_second;
};

void JourneysTest::init()
{
    // The first site is also the default one: the directory of sites.
    m_site = std::make_unique<JourneySite>(QStringLiteral("token-of-the-first-site"));
    m_second = std::make_unique<JourneySite>(QStringLiteral("token-of-the-second-site"));
    qputenv("ZQ_DEFAULT_SITE", m_site->address().toUtf8());
    qputenv("ZQ_TILE_HOST", m_site->address().toUtf8());
    qputenv("ZQ_REQUEST_TIMEOUT_S", QByteArray::number(kTimeoutSeconds));
    qputenv("ZQ_POST_TIMEOUT_S", QByteArray::number(kTimeoutSeconds));
    m_journey = std::make_unique<JourneyFixture>();
}

void JourneysTest::cleanup()
{
    m_journey.reset();
}

void JourneysTest::seedReturningUser(const JourneySite &site, bool withTournament)
{
    QVariantMap values{{"language_dialog_shown", true}, {"intro_seen", true},
        {"hasSelectedWebsite", true}, {"selected_website", site.address()}};
    if (withTournament)
        values.insert("selected_tournament_id", JourneySite::kTournamentId);
    m_journey->seed(values);
}

void JourneysTest::signIn(JourneySite &site)
{
    JourneyFixture &j = *m_journey;
    QVERIFY(j.waitFor("home_screen"));
    QVERIFY(j.click(j.waitFor("sign_in_button")));
    QVERIFY(j.type(j.waitFor("email"), JourneySite::kEmail));
    QVERIFY(j.type(j.find("password"), JourneySite::kPassword));
    const qsizetype before = site.requestsTo("/player/login").size();
    QVERIFY(j.click(j.find("log_in")));
    QVERIFY(j.waitFor("main_screen"));
    QCOMPARE(site.requestsTo("/player/login").size(), before + 1);
    QCOMPARE(j.store().value("bool/logged_in").toString(), "true");
}

void JourneysTest::waitForDetail(JourneySite &site)
{
    const QString body = QString::fromUtf8(site.detailBody());
    QVERIFY2(zq::test::waitUntil(
                 [&] { return cachedDetail(*m_journey) == body; }, JourneyFixture::kWaitMs),
        "the store does not hold the site's tournament");
}

void JourneysTest::pickTournament(JourneySite &site)
{
    JourneyFixture &j = *m_journey;
    QVERIFY(j.click(j.waitFor("load_tournament_menu")));
    QWidget *row = j.waitFor("tournament_row");
    QVERIFY(row);
    QVERIFY(j.click(row));
    QVERIFY(j.sawMessage(en().selected_tournament_id_message(JourneySite::kTournamentId)));
    QCOMPARE(j.store().value("int/selected_tournament_id").toString(),
        QString::number(JourneySite::kTournamentId));
    STEP(waitForDetail(site));
}

void JourneysTest::openTab(const QString &label)
{
    QAbstractButton *tab = m_journey->waitForButton(label);
    QVERIFY2(tab, qPrintable(label));
    QVERIFY(JourneyFixture::click(tab));
    QVERIFY(zq::test::waitUntil([tab] { return tab->isChecked(); }, JourneyFixture::kWaitMs));
}

void JourneysTest::changeSite(JourneySite &to)
{
    JourneyFixture &j = *m_journey;
    QVERIFY(j.click(j.waitFor("settings_menu_button")));
    QVERIFY(j.chooseMenuEntry(en().change_club_website_menu()));
    QVERIFY(j.type(j.waitFor("website_manual"), to.address()));
    QVERIFY(j.click(j.waitFor("website_continue")));
    QVERIFY(j.waitFor("home_screen"));
    QVERIFY(zq::test::waitUntil([&] { return !j.find("main_screen"); }, JourneyFixture::kWaitMs));
    QCOMPARE(j.store().value("string/selected_website").toString(), to.address());
    QVERIFY(!j.store().contains("int/selected_tournament_id"));
}

void JourneysTest::checkFault(
    Fault fault, const QString &message, const QVariantMap &before, bool signedIn)
{
    JourneyFixture &j = *m_journey;
    // The late reply leaves either site after the program has hung up.
    QSignalSpy firstReplies(&m_site->server(), &zq::test::StandInServer::replySent);
    QSignalSpy secondReplies(&m_second->server(), &zq::test::StandInServer::replySent);
    const auto lateReplyWentNowhere = [&] {
        for (const QSignalSpy *spy : {&firstReplies, &secondReplies}) {
            for (const QList<QVariant> &reply : *spy) {
                if (!reply.at(2).toBool())
                    return true;
            }
        }
        return false;
    };
    QVERIFY2(j.sawMessage(message), qPrintable(j.messages().join(" | ")));
    if (fault == Fault::Expired && signedIn) {
        // The session ended: the home page is the only screen, nothing of the
        // user is left.
        QVERIFY(j.waitFor("home_screen"));
        QVERIFY(
            zq::test::waitUntil([&] { return !j.find("main_screen"); }, JourneyFixture::kWaitMs));
        QVERIFY(zq::test::waitUntil(
            [&] { return j.store() == signedOut(before); }, JourneyFixture::kWaitMs));
    } else {
        // The old state, all of it; a late reply finds the request dropped
        // and changes nothing either.
        if (fault == Fault::Slow)
            QVERIFY(zq::test::waitUntil(lateReplyWentNowhere, JourneyFixture::kWaitMs));
        QCOMPARE(j.store(), before);
    }
}

// The first start.

void JourneysTest::firstStart_data()
{
    // A refused registration and a broken one: the choice page says which.
    addFaultRows(en().unexpected_error_website_reg(), en().unexpected_error_website_reg(),
        en().failed_to_reach_website(), false);
    // An answer of the wrong shape is still JSON, so the directory's refusal.
    QTest::newRow("200 of the wrong shape, an object")
        << Fault::WrongShape << en().failed_to_reach_website();
}

void JourneysTest::firstStart()
{
    QFETCH(Fault, fault);
    QFETCH(QString, message);
    JourneyFixture &j = *m_journey;
    JourneySite &club = *m_second;
    const QString registration = "/zenqua/v1/websites/add";
    const bool objectShape = QByteArray(QTest::currentDataTag()).endsWith("an object");

    QVERIFY(j.start());
    // The language, the introduction, the explanation of the choice.
    QVERIFY(j.click(j.waitFor("language_en")));
    QVERIFY(j.click(j.waitFor("intro_skip")));
    QVERIFY(j.click(j.waitFor("pre_selection_continue")));
    QVERIFY(j.type(j.waitFor("website_manual"), club.address()));

    if (fault != Fault::None) {
        ScriptedReply broken = faultyReply(fault, R"({"success": true})");
        if (objectShape)
            broken.body = R"({"success": "true"})";
        m_site->server().script(registration, broken);
        const QVariantMap before = j.store();
        j.forgetMessages();
        QVERIFY(j.click(j.find("website_continue")));
        STEP(checkFault(fault, message, before, false));
        // Still the choice, with the address as typed.
        QCOMPARE(JourneyFixture::lineEditOf(j.find("website_manual"))->text(), club.address());
        QVERIFY(!j.find("home_screen"));
        m_site->server().script(registration, {.body = R"({"success": true})"});
    }

    QVERIFY(j.click(j.waitFor("website_continue")));
    QVERIFY(j.waitFor("home_screen"));
    const QVariantMap store = j.store();
    QCOMPARE(store.value("string/selected_website").toString(), club.address());
    QCOMPARE(store.value("bool/hasSelectedWebsite").toString(), "true");
    QCOMPARE(store.value("bool/intro_seen").toString(), "true");
    QCOMPARE(store.value("string/privacy_policy_url").toString(), club.address() + "/privacy");
    QCOMPARE(store.value("string/zenqua_url").toString(), club.address() + "/t");
    const QList<zq::test::LoggedRequest> registrations = m_site->requestsTo(registration);
    QCOMPARE(registrations.last().body,
        QByteArray(R"({"url":")" + club.address().toUtf8() + R"(","old_url":""})"));
}

// A round of the tournament, the next one, a correction and the end.

void JourneysTest::roundsOfATournament_data()
{
    addFaultRows(
        en().error_during_request(any()), serverErrorText(), en().session_expired_message(), true);
}

void JourneysTest::enterResult(JourneySite &site, qint64 match, int score1, int score2, Fault fault,
    const QString &message, std::function<void(Json &)> more)
{
    JourneyFixture &j = *m_journey;
    const QString route = "/zenqua/v1/match-result";
    const QByteArray saved = R"({"action":"match_result_updated"})";
    QWidget *card = j.waitFor(QStringLiteral("match_card_%1").arg(match));
    QVERIFY(card);
    QVERIFY(j.type(card->findChild<QWidget *>("team_1_score"), QString::number(score1)));
    QVERIFY(j.type(card->findChild<QWidget *>("team_2_score"), QString::number(score2)));

    if (fault != Fault::None) {
        site.server().script(route, faultyReply(fault, saved));
        const QVariantMap before = j.store();
        j.forgetMessages();
        QVERIFY(j.click(card->findChild<QWidget *>("save_match")));
        STEP(checkFault(fault, message, before));
        QCOMPARE(cachedDetail(j).isEmpty(), fault == Fault::Expired);
        if (fault == Fault::Expired) {
            // Signed in again, the tournament comes back as the site holds it.
            STEP(signIn(site));
            STEP(waitForDetail(site));
            STEP(openTab(en().ongoing_bottom_nav()));
            card = j.waitFor(QStringLiteral("match_card_%1").arg(match));
            QVERIFY(card);
            QVERIFY(j.type(card->findChild<QWidget *>("team_1_score"), QString::number(score1)));
            QVERIFY(j.type(card->findChild<QWidget *>("team_2_score"), QString::number(score2)));
        }
    }

    site.accept(route, saved, [match, score1, score2, more](Json &detail) {
        for (Json &game : detail["matches_list"]) {
            if (game["match_number"] == match) {
                game["result_1"] = score1;
                game["result_2"] = score2;
            }
        }
        detail["matches_played_count"] = detail["matches_played_count"].get<int>() + 1;
        if (more)
            more(detail);
    });
    j.forgetMessages();
    const qsizetype sent = site.requestsTo(route).size();
    QVERIFY(j.click(card->findChild<QWidget *>("save_match")));
    QVERIFY2(j.sawMessage(en().match_result_updated_successfully()),
        qPrintable(j.messages().join(" | ")));
    QCOMPARE(site.requestsTo(route).size(), sent + 1);
    const Json body = Json::parse(site.requestsTo(route).last().body.toStdString());
    QCOMPARE(body,
        Json({{"tournament_id", JourneySite::kTournamentId}, {"match_number", match},
            {"result_1", score1}, {"result_2", score2}, {"hide", 0}}));
    STEP(waitForDetail(site));
    QVERIFY(zq::test::waitUntil([&] { return !j.find(QStringLiteral("match_card_%1").arg(match)); },
        JourneyFixture::kWaitMs));
}

void JourneysTest::startNextRound(JourneySite &site)
{
    JourneyFixture &j = *m_journey;
    const QString route = "/zenqua/v1/round-end-action";
    QWidget *next = j.waitFor("round_end_next");
    QVERIFY(next);
    site.accept(route, R"({"action":"round_continued"})", [](Json &detail) {
        detail["round_end_notice_html"] = "";
        detail["matches_list"].push_back(
            {{"match_number", 9}, {"player_1", 101}, {"player_2", 106}, {"player_3", 102},
                {"player_4", 107}, {"result_1", 0}, {"result_2", 0}, {"played", 1}, {"hide", 0}});
        detail["matches_list"].push_back(
            {{"match_number", 10}, {"player_1", 103}, {"player_2", 108}, {"player_3", 104},
                {"player_4", 105}, {"result_1", 0}, {"result_2", 0}, {"played", 1}, {"hide", 0}});
    });
    j.forgetMessages();
    QVERIFY(j.click(next));
    QVERIFY(j.sawMessage(en().round_continued_successfully()));
    QCOMPARE(Json::parse(site.requestsTo(route).last().body.toStdString()),
        Json({{"tournament_id", JourneySite::kTournamentId}, {"action", "next"}}));
    STEP(waitForDetail(site));
    QVERIFY(j.waitFor("match_card_9"));
    QVERIFY(j.find("match_card_10"));
    QVERIFY(!j.find("end_of_round_notice"));
}

void JourneysTest::correctAResult(JourneySite &site)
{
    JourneyFixture &j = *m_journey;
    const QString route = "/zenqua/v1/change-match-result";
    STEP(openTab(en().played_bottom_nav()));
    auto *list = qobject_cast<QListView *>(j.waitFor("played_games_list"));
    QVERIFY(list);
    QVERIFY(zq::test::waitUntil(
        [list] { return list->model()->rowCount() > 0; }, JourneyFixture::kWaitMs));
    // The pencil at the end of the first card's header strip.
    const QRect item = list->visualRect(list->model()->index(0, 0));
    const QPoint pencil(item.right() - 6 - 10 - 9, item.top() + 3 + 15);
    QVERIFY(JourneyFixture::click(list->viewport(), pencil));

    QWidget *score1 = j.waitFor("edit_match_score_1");
    QVERIFY(score1);
    // The dialog's title names the match.
    qint64 match = 0;
    for (QWidget *widget : QApplication::allWidgets()) {
        const auto *label = qobject_cast<QLabel *>(widget);
        if (label && label->isVisible()
            && JourneyFixture::matchesPattern(label->text(), en().edit_match_id_title(any()))) {
            match = QRegularExpression("(\\d+)").match(label->text()).captured(1).toLongLong();
        }
    }
    QVERIFY(match > 0);
    QVERIFY(j.type(score1, "7"));
    QVERIFY(j.type(j.find("edit_match_score_2"), "5"));
    const Json reply = {{"action", "match_result_changed"}, {"match_number", match}};
    site.accept(route, QByteArray::fromStdString(reply.dump()), [match](Json &detail) {
        for (Json &game : detail["matches_list"]) {
            if (game["match_number"] == match) {
                game["result_1"] = 7;
                game["result_2"] = 5;
            }
        }
    });
    j.forgetMessages();
    QVERIFY(j.click(j.find("edit_match_save")));
    QVERIFY2(j.sawMessage(en().match_result_changed_successfully(match)),
        qPrintable(j.messages().join(" | ")));
    const Json body = Json::parse(site.requestsTo(route).last().body.toStdString());
    QCOMPARE(body.value("match_number", Json()), Json(match));
    QCOMPARE(body.value("result_1", Json()), Json(7));
    QCOMPARE(body.value("result_2", Json()), Json(5));
    QVERIFY(zq::test::waitUntil(
        [&] { return !j.find("edit_match_score_1"); }, JourneyFixture::kWaitMs));
    STEP(waitForDetail(site));
}

void JourneysTest::closeTheTournament(JourneySite &site)
{
    JourneyFixture &j = *m_journey;
    const QString route = "/zenqua/v1/tournament-toggle";
    STEP(openTab(en().tournaments_bottom_nav()));
    QVERIFY(j.click(j.waitFor("tournament_options_button")));
    QWidget *tile = j.waitFor("tournament_tile");
    QVERIFY(tile);
    QCOMPARE(qobject_cast<QAbstractButton *>(tile)->text(), en().end_tournament_button());
    const qint64 stamp = site.detail().at("last_update").get<qint64>() + 1;
    const Json reply = {{"action", "tournament_state_toggled"}, {"last_update", stamp}};
    site.accept(route, QByteArray::fromStdString(reply.dump()),
        [](Json &detail) { detail["close_tournament"] = 1; });
    j.forgetMessages();
    QVERIFY(j.click(tile));
    QVERIFY(j.sawMessage(en().tournament_state_toggled_successfully()));
    QCOMPARE(Json::parse(site.requestsTo(route).last().body.toStdString()),
        Json({{"tournament_id", JourneySite::kTournamentId}, {"action_type", "tournament"}}));
    // The sheet closes once the stamp has stood still.
    QVERIFY(
        zq::test::waitUntil([&] { return !j.find("tournament_tile"); }, JourneyFixture::kWaitMs));
    STEP(waitForDetail(site));
    STEP(openTab(en().ongoing_bottom_nav()));
    QVERIFY(zq::test::waitUntil(
        [&] {
            const auto *info = qobject_cast<QLabel *>(j.find("games_info"));
            return info && info->text() == en().tournament_is_closed();
        },
        JourneyFixture::kWaitMs));
}

void JourneysTest::roundsOfATournament()
{
    QFETCH(Fault, fault);
    QFETCH(QString, message);
    JourneyFixture &j = *m_journey;
    JourneySite *site = m_site.get();
    seedReturningUser(*site, false);
    QVERIFY(j.start());

    STEP(signIn(*site));
    STEP(pickTournament(*site));
    STEP(openTab(en().ongoing_bottom_nav()));
    if (fault == Fault::SecondSite) {
        // Mid-round the user moves to another club's site and goes on there.
        STEP(changeSite(*m_second));
        site = m_second.get();
        STEP(signIn(*site));
        STEP(pickTournament(*site));
        STEP(openTab(en().ongoing_bottom_nav()));
        fault = Fault::None;
    }
    STEP(enterResult(*site, 7, 6, 4, fault, message));
    // The last result of the round: the site asks the organiser how to go on.
    STEP(enterResult(*site, 8, 6, 3, Fault::None, QString(),
        [](Json &detail) { detail["round_end_notice_html"] = "<p>Round 4 is over.</p>"; }));
    STEP(startNextRound(*site));
    STEP(correctAResult(*site));
    STEP(closeTheTournament(*site));

    if (site == m_second.get()) {
        QVERIFY(m_site->sawToken(m_site->token()));
        QVERIFY(!m_second->sawToken(m_site->token()));
        QVERIFY(!m_site->sawToken(m_second->token()));
    }
}

// An organiser's players.

void JourneysTest::organiserAddsAndRemovesAPlayer_data()
{
    addFaultRows(en().request_failed_message(any()), serverErrorText(),
        en().session_expired_message(), true);
}

void JourneysTest::organiserAddsAndRemovesAPlayer()
{
    QFETCH(Fault, fault);
    QFETCH(QString, message);
    JourneyFixture &j = *m_journey;
    JourneySite *site = m_site.get();
    const QString newcomer = QStringLiteral("Petra Malá");
    const auto candidates = [](const Json &detail) {
        Json users = Json::array({{{"id", 109}, {"display_name", "Petra Malá"}},
            {{"id", 110}, {"display_name", "Ondřej Dvořák"}}});
        return QByteArray::fromStdString(
            Json({{"players", detail.at("players")}, {"admin_users", users}}).dump());
    };
    for (JourneySite *each : {m_site.get(), m_second.get()})
        each->server().script("/zenqua/v1/users-all", {.body = candidates(each->detail())});
    seedReturningUser(*site, true);
    QVERIFY(j.start());

    STEP(signIn(*site));
    STEP(waitForDetail(*site));
    if (fault == Fault::SecondSite) {
        STEP(changeSite(*m_second));
        site = m_second.get();
        STEP(signIn(*site));
        STEP(pickTournament(*site));
        fault = Fault::None;
    }

    // The organiser opens the players' options and adds the newcomer.
    const auto openOption = [&](const char *option, const char *page) {
        QVERIFY(j.click(j.waitFor("player_options_button")));
        QVERIFY(j.click(j.waitFor(option)));
        QVERIFY(j.waitFor(page));
    };
    const auto rowOf = [&](const QString &name) -> QWidget * {
        for (QWidget *row : j.findAll("candidate_row")) {
            const auto *title = row->findChild<QLabel *>("candidate_title");
            if (title && title->text() == name)
                return row->findChild<QWidget *>("candidate_action");
        }
        return nullptr;
    };
    const auto waitForRow = [&](const QString &name) -> QWidget * {
        QWidget *found = nullptr;
        if (!zq::test::waitUntil(
                [&] { return (found = rowOf(name)) != nullptr; }, JourneyFixture::kWaitMs))
            return nullptr;
        return found;
    };
    STEP(openTab(en().players_bottom_nav()));
    STEP(openOption("player_option_1", "add_player_page"));
    QWidget *add = waitForRow(newcomer);
    QVERIFY(add);

    const QString route = "/zenqua/v1/add-player";
    const QByteArray added
        = R"({"action":"player_added_to_tournament","player_name":"Petra Malá"})";
    if (fault != Fault::None) {
        site->server().script(route, faultyReply(fault, added));
        const QVariantMap before = j.store();
        j.forgetMessages();
        QVERIFY(j.click(add));
        STEP(checkFault(fault, message, before));
        if (fault == Fault::Expired) {
            STEP(signIn(*site));
            STEP(waitForDetail(*site));
            STEP(openTab(en().players_bottom_nav()));
            STEP(openOption("player_option_1", "add_player_page"));
        }
        add = waitForRow(newcomer);
        QVERIFY(add);
    }
    // The tournament as it was before she came.
    const Json withoutHer = site->detail();
    site->accept(route, added, [site, candidates](Json &detail) {
        detail["players"].push_back(109);
        detail["users"].push_back({{"ID", 109}, {"display_name", "Petra Malá"},
            {"email", "petra.mala@example.org"}, {"first_name", "Petra"}, {"last_name", "Malá"}});
        Json row = detail["statistics"][0];
        row["player_id"] = 109;
        row["display_name"] = "Petra Malá";
        for (const char *count : {"games", "won", "lost", "rest"})
            row[count] = 0;
        row["ratio"] = 0;
        for (const char *list : {"playmates_L", "playmates_P", "opponents"})
            row[list] = Json::array();
        detail["statistics"].push_back(row);
        site->server().script("/zenqua/v1/users-all", {.body = candidates(detail)});
    });
    j.forgetMessages();
    QVERIFY(j.click(add));
    QVERIFY2(j.sawMessage(en().player_added_to_tournament_successfully(newcomer)),
        qPrintable(j.messages().join(" | ")));
    QCOMPARE(Json::parse(site->requestsTo(route).last().body.toStdString()),
        Json({{"tournament_id", JourneySite::kTournamentId}, {"player_to_add", 109}}));
    QVERIFY(zq::test::waitUntil([&] { return !rowOf(newcomer); }, JourneyFixture::kWaitMs));
    STEP(waitForDetail(*site));
    QVERIFY(j.click(j.find("done_button")));
    QVERIFY(
        zq::test::waitUntil([&] { return !j.find("add_player_page"); }, JourneyFixture::kWaitMs));

    // The newcomer has played nothing yet, so the organiser can remove her.
    STEP(openOption("player_option_3", "remove_player_page"));
    QWidget *remove = waitForRow(newcomer);
    QVERIFY(remove);
    site->accept("/zenqua/v1/remove-player",
        R"({"action":"player_removed_from_tournament","player_name":"Petra Malá"})",
        [withoutHer](Json &detail) {
            const Json stamp = detail["last_update"];
            detail = withoutHer;
            detail["last_update"] = stamp;
        });
    j.forgetMessages();
    QVERIFY(j.click(remove));
    QVERIFY(j.sawMessage(en().player_removed_from_tournament_successfully(newcomer)));
    QCOMPARE(Json::parse(site->requestsTo("/zenqua/v1/remove-player").last().body.toStdString()),
        Json({{"tournament_id", JourneySite::kTournamentId}, {"player_to_remove", 109}}));
    QVERIFY(zq::test::waitUntil(
        [&] { return j.find("empty_text") && !rowOf(newcomer); }, JourneyFixture::kWaitMs));
    STEP(waitForDetail(*site));

    if (site == m_second.get()) {
        QVERIFY(m_site->sawToken(m_site->token()));
        QVERIFY(!m_second->sawToken(m_site->token()));
        QVERIFY(!m_site->sawToken(m_second->token()));
    }
}

// The local demo site: the site works out the standings and the played
// games from the result itself.

namespace {

// The standings row of `name` in the players table: column heading to text.
QMap<QString, QString> standingsRow(const QTableView &table, const QString &name)
{
    const QAbstractItemModel &model = *table.model();
    QMap<QString, QString> row;
    for (int line = 0; line < model.rowCount(); ++line) {
        row.clear();
        for (int column = 0; column < model.columnCount(); ++column) {
            row.insert(model.headerData(column, Qt::Horizontal).toString(),
                model.index(line, column).data().toString());
        }
        if (row.value(en().col_name()) == name)
            return row;
    }
    return {};
}

} // namespace

void JourneysTest::resultOnTheDemoSite_data()
{
    QTest::addColumn<int>("score1");
    QTest::addColumn<int>("score2");
    QTest::addColumn<int>("games");
    QTest::addColumn<int>("won");
    QTest::addColumn<int>("lost");
    QTest::addColumn<QString>("ratio");
    // The demo account plays match 7 on team 1: before it, 3 games, 2 won,
    // 15 points to 11.
    QTest::newRow("a won match") << 6 << 4 << 4 << 3 << 1 << QStringLiteral("0.58");
    QTest::newRow("a lost match") << 2 << 6 << 4 << 2 << 2 << QStringLiteral("0.50");
}

void JourneysTest::resultOnTheDemoSite()
{
    QFETCH(int, score1);
    QFETCH(int, score2);
    JourneyFixture &j = *m_journey;
    zq::demo::DemoSite demo(
        QStringLiteral("demo@example.org"), zq::demo::DemoSite::randomPassword());
    QVERIFY(demo.listen());
    const qint64 id = zq::demo::DemoSite::kPlayingTournamentId;
    const QString name = QStringLiteral("Jana Nov\u00e1kov\u00e1");
    j.seed({{"language_dialog_shown", true}, {"intro_seen", true}, {"hasSelectedWebsite", true},
        {"selected_website", demo.address()}});
    QVERIFY(j.start());

    QVERIFY(j.waitFor("home_screen"));
    QVERIFY(j.click(j.waitFor("sign_in_button")));
    QVERIFY(j.type(j.waitFor("email"), demo.email()));
    QVERIFY(j.type(j.find("password"), demo.password()));
    QVERIFY(j.click(j.find("log_in")));
    QVERIFY(j.waitFor("main_screen"));

    // The list holds the three tournaments; the one in mid-play is picked.
    QVERIFY(j.click(j.waitFor("load_tournament_menu")));
    QVERIFY(j.waitFor("tournament_row"));
    QVERIFY(zq::test::waitUntil(
        [&] { return j.findAll("tournament_row").size() == 3; }, JourneyFixture::kWaitMs));
    QWidget *row = nullptr;
    for (QWidget *candidate : j.findAll("tournament_row")) {
        if (candidate->accessibleName() == demo.tournament(id)->name())
            row = candidate;
    }
    QVERIFY(row);
    QVERIFY(j.click(row));
    QVERIFY(j.sawMessage(en().selected_tournament_id_message(id)));

    STEP(openTab(en().ongoing_bottom_nav()));
    QWidget *card = j.waitFor("match_card_7");
    QVERIFY(card);
    QVERIFY(j.find("match_card_8"));
    QVERIFY(j.type(card->findChild<QWidget *>("team_1_score"), QString::number(score1)));
    QVERIFY(j.type(card->findChild<QWidget *>("team_2_score"), QString::number(score2)));
    j.forgetMessages();
    QVERIFY(j.click(card->findChild<QWidget *>("save_match")));
    QVERIFY2(j.sawMessage(en().match_result_updated_successfully()),
        qPrintable(j.messages().join(" | ")));
    QVERIFY(zq::test::waitUntil([&] { return !j.find("match_card_7"); }, JourneyFixture::kWaitMs));
    QVERIFY(j.find("match_card_8"));

    // Newest first among the played games.
    STEP(openTab(en().played_bottom_nav()));
    auto *list = qobject_cast<QListView *>(j.waitFor("played_games_list"));
    QVERIFY(list);
    const QString played
        = QStringLiteral("%1 %2\u2013%3").arg(en().match_id_display(7)).arg(score1).arg(score2);
    QVERIFY2(zq::test::waitUntil(
                 [&] {
                     return list->model()->rowCount() == 7
                         && list->model()->index(0, 0).data() == played;
                 },
                 JourneyFixture::kWaitMs),
        qPrintable(list->model()->index(0, 0).data().toString()));

    // The standings count the match.
    STEP(openTab(en().players_bottom_nav()));
    auto *table = qobject_cast<QTableView *>(j.waitFor("players_table"));
    QVERIFY(table);
    QFETCH(int, games);
    QFETCH(int, won);
    QFETCH(int, lost);
    QFETCH(QString, ratio);
    QVERIFY2(zq::test::waitUntil(
                 [&] {
                     return standingsRow(*table, name).value(en().col_match_count())
                         == QString::number(games);
                 },
                 JourneyFixture::kWaitMs),
        qPrintable(QStringList(standingsRow(*table, name).values()).join(" | ")));
    const QMap<QString, QString> standing = standingsRow(*table, name);
    QCOMPARE(standing.value(en().col_won()), QString::number(won));
    QCOMPARE(standing.value(en().col_lost()), QString::number(lost));
    QCOMPARE(standing.value(en().col_ratio()), ratio);
}

// Without a mouse: from the sign-in through the general guide to the main
// page, over its controls with a focus that shows, into a question that Tab
// and Enter cancel, and back with Escape.

namespace {

using zq::test::pressKey;
using zq::test::tabTo;
using zq::test::tabUntil;

// Whether the focus ring stands round `control`.
bool ringShowsOn(const JourneyFixture &j, QWidget *control)
{
    QWidget *ring = j.find(QStringLiteral("zqFocusRing"));
    if (!ring || !control)
        return false;
    const QRect place(control->mapTo(ring->parentWidget(), QPoint()), control->size());
    return ring->geometry().intersects(place) && place.contains(ring->geometry().center());
}

} // namespace

void JourneysTest::keyboardOnly()
{
    JourneyFixture &j = *m_journey;
    QVariantMap values{{"language_dialog_shown", true}, {"intro_seen", true},
        {"hasSelectedWebsite", true}, {"selected_website", m_site->address()},
        {"show_general_help_on_next_login", true}};
    j.seed(values);
    QVERIFY(j.start());
    QVERIFY(j.waitFor("home_screen"));
    QApplication::setActiveWindow(j.waitFor("home_screen")->window());

    // The sign-in: the page opens in its first field; Enter in the last sends.
    QVERIFY(tabTo(j.waitFor("sign_in_button")));
    pressKey(Qt::Key_Return);
    QLineEdit *email = JourneyFixture::lineEditOf(j.waitFor("email"));
    QVERIFY(zq::test::waitUntil(
        [email] { return QApplication::focusWidget() == email; }, JourneyFixture::kWaitMs));
    QTest::keyClicks(email, JourneySite::kEmail);
    pressKey(Qt::Key_Tab);
    QLineEdit *password = JourneyFixture::lineEditOf(j.find("password"));
    QCOMPARE(QApplication::focusWidget(), password);
    QTest::keyClicks(password, JourneySite::kPassword);
    pressKey(Qt::Key_Return);

    // The general guide opens by itself, and Escape leaves it.
    QVERIFY(j.waitFor("image_help_screen"));
    QVERIFY(zq::test::waitUntil(
        [&j] {
            QWidget *focused = QApplication::focusWidget();
            return focused && j.find("image_help_screen")
                && (focused == j.find("image_help_screen")
                    || j.find("image_help_screen")->isAncestorOf(focused));
        },
        JourneyFixture::kWaitMs));
    pressKey(Qt::Key_Escape);
    QVERIFY(zq::test::waitUntil(
        [&j] { return !j.find("image_help_screen"); }, JourneyFixture::kWaitMs));
    // The options after a guide: Tab to "Continue", Enter.
    QVERIFY(tabTo(j.waitFor("continue")));
    pressKey(Qt::Key_Return);
    QVERIFY(zq::test::waitUntil(
        [&j] { return !j.find("post_help_options_page"); }, JourneyFixture::kWaitMs));
    QVERIFY(j.find("main_screen"));

    // The main page's controls, each with the ring round it.
    for (const char *name : {"settings_menu_button", "reload_button", "information_menu_button",
             "tournament_options_button", "create_tournament_menu"}) {
        QWidget *control = j.waitFor(name);
        QVERIFY2(tabTo(control), name);
        QVERIFY2(zq::test::waitUntil(
                     [&j, control] { return ringShowsOn(j, control); }, JourneyFixture::kWaitMs),
            name);
    }

    // A question cancelled with Tab and Enter sends nothing.
    pressKey(Qt::Key_Return);
    QVERIFY(j.waitFor("create_tournament_page"));
    // A type's card, once the types have come (Tab meanwhile goes round).
    QVERIFY(zq::test::waitUntil(
        [] {
            return tabUntil(
                [](QWidget *focused) {
                    return focused->objectName().startsWith(QLatin1String("type_"));
                },
                1);
        },
        JourneyFixture::kWaitMs));
    pressKey(Qt::Key_Return);
    QWidget *cancel = j.waitFor("cancel");
    QVERIFY(tabTo(cancel));
    pressKey(Qt::Key_Return);
    QVERIFY(zq::test::waitUntil([&j] { return !j.find("cancel"); }, JourneyFixture::kWaitMs));
    QVERIFY(j.find("create_tournament_page"));
    QVERIFY(m_site->requestsTo("/zenqua/v1/add-tournament").isEmpty());

    // Escape goes back from the page.
    pressKey(Qt::Key_Escape);
    QVERIFY(zq::test::waitUntil(
        [&j] { return !j.find("create_tournament_page"); }, JourneyFixture::kWaitMs));
    QVERIFY(j.find("main_screen"));
    QVERIFY(m_site->requestsTo("/zenqua/v1/add-tournament").isEmpty());
}

int main(int argc, char **argv)
{
    return zq::test::runRowsApart(argc, argv, [](int count, char **arguments) {
        // The host's own names: they name the folder of the preference store.
        QCoreApplication::setApplicationName(QStringLiteral(ZQ_PRODUCT_NAME));
        QCoreApplication::setApplicationVersion(QStringLiteral(ZQ_PRODUCT_VERSION));
        QCoreApplication::setOrganizationName(QStringLiteral(ZQ_COMPANY_NAME));
        QApplication application(count, arguments);
        QApplication::setQuitOnLastWindowClosed(false);
        JourneysTest test;
        return QTest::qExec(&test, count, arguments);
    });
}

#include "tst_journeys.moc"
