// Judging and reporting replies, and the texts of the server's outcome codes.
#include <QtTest/QtTest>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/l10n/app_localizations.h"
#include "app/providers/tournament_data_service.h"
#include "app/providers/tournament_provider.h"
#include "app/services/common_functions.h"
#include "app/state/app_state.h"
#include "tests/support/app/core_fixture.h"
#include "toolkit/services/json_rules.h"
#include "toolkit/services/reply_text.h"
#include "toolkit/ui/navigator.h"

using namespace zq::app;

using zq::BarColour;
using zq::HttpResponse;
using zq::test::CoreFixture;

Q_DECLARE_METATYPE(zq::BarColour)
Q_DECLARE_METATYPE(std::shared_ptr<std::exception>)

namespace {

const AppLocalizations &en()
{
    return *AppLocalizations::current();
}

HttpResponse reply(int status, const QByteArray &body)
{
    HttpResponse response;
    response.status = status;
    response.body = body;
    response.text = zq::decodeReplyText(body, "application/json; charset=utf-8");
    return response;
}

// A JSON object whose `key` holds lists nested `depth` deep.
QByteArray nested(const char *key, int depth)
{
    return "{\"" + QByteArray(key) + "\":" + QByteArray(depth, '[') + QByteArray(depth, ']') + "}";
}

} // namespace

class ReplyHandlingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CoreFixture::installEnglish(); }
    void init() { m_fixture = std::make_unique<CoreFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void outcomeIsShown_data();
    void outcomeIsShown();
    void unreadableSuccessReplyIsAnError_data();
    void unreadableSuccessReplyIsAnError();
    void expiredSessionSignsOut();
    void expiredSessionEndsWhateverHappensToTheScreen_data();
    void expiredSessionEndsWhateverHappensToTheScreen();
    void expiredRepliesArrivingTogetherSignOutOnce();
    void nullCountsAsAbsent_data();
    void nullCountsAsAbsent();
    void idsAreReadIn64Bits();
    void replyAfterTheScreenClosedChangesNothing();
    void actionFailureSaysWhenTheOutcomeIsUnknown_data();
    void actionFailureSaysWhenTheOutcomeIsUnknown();

    void successCodes_data();
    void successCodes();
    void errorCodes_data();
    void errorCodes();

private:
    // A signed-in user with the tournament 7 cached and in the shell's state.
    void signIn();
    void verifySignedOut();

    std::unique_ptr<CoreFixture> m_fixture;
};

void ReplyHandlingTest::outcomeIsShown_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<QString>("text"); // empty: no bar
    QTest::addColumn<BarColour>("colour");

    QTest::newRow("action code") << 200 << QByteArray(R"({"action":"tournament_created"})") << true
                                 << en().tournament_created_successfully() << BarColour::Success;
    QTest::newRow("success_code when action is absent")
        << 200 << QByteArray(R"({"success_code":"profile_updated","message":"ignored"})") << true
        << en().profile_updated_successfully() << BarColour::Success;
    QTest::newRow("201 with an empty object")
        << 201 << QByteArray("{}") << true << en().action_completed_successfully()
        << BarColour::Success;
    QTest::newRow("free message without a code")
        << 200 << QByteArray(R"({"message":"Saved."})") << true << "Saved." << BarColour::Success;
    QTest::newRow("empty message shows nothing")
        << 200 << QByteArray(R"({"message":""})") << true << QString() << BarColour::Success;
    QTest::newRow("error code wins over the message")
        << 403 << QByteArray(R"({"error_code":"not_admin_permission","message":"No."})") << false
        << en().error_not_admin_permission() << BarColour::Failure;
    QTest::newRow("free message without an error code")
        << 404 << QByteArray(R"({"message":"Gone."})") << false << "Gone." << BarColour::Failure;
    QTest::newRow("neither code nor message")
        << 400 << QByteArray("{}") << false << en().operation_failed_message()
        << BarColour::Failure;
    QTest::newRow("HTML body") << 500 << QByteArray("<html><body>Fatal error</body></html>")
                               << false << en().server_error_occurred() + " (Kód: 500)"
                               << BarColour::Failure;
    QTest::newRow("error code of another type")
        << 422 << QByteArray(R"({"error_code":5})") << false
        << en().server_error_occurred() + " (Kód: 422)" << BarColour::Failure;
    QTest::newRow("null action: success_code")
        << 200 << QByteArray(R"({"action":null,"success_code":"profile_updated"})") << true
        << en().profile_updated_successfully() << BarColour::Success;
    QTest::newRow("null codes and message")
        << 200 << QByteArray(R"({"action":null,"success_code":null,"message":null})") << true
        << en().action_completed_successfully() << BarColour::Success;
    QTest::newRow("null error code: the message")
        << 404 << QByteArray(R"({"error_code":null,"message":"Gone."})") << false << "Gone."
        << BarColour::Failure;
    QTest::newRow("null error code and message")
        << 400 << QByteArray(R"({"error_code":null,"message":null})") << false
        << en().operation_failed_message() << BarColour::Failure;
    QTest::newRow("invalid UTF-8 in the message")
        << 200 << QByteArray("{\"message\":\"Jana \xC3\x28 ok\"}") << true
        << QStringLiteral("Jana \uFFFD( ok") << BarColour::Success;
    QTest::newRow("failure body nested 10,000 deep")
        << 500 << nested("error_code", 10000) << false
        << en().server_error_occurred() + " (Kód: 500)" << BarColour::Failure;
    QTest::newRow("failure body that is a list")
        << 503 << QByteArray("[]") << false << en().server_error_occurred() + " (Kód: 503)"
        << BarColour::Failure;
}

void ReplyHandlingTest::outcomeIsShown()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, succeeded);
    QFETCH(QString, text);
    QFETCH(BarColour, colour);

    QCOMPARE(QCoro::waitFor(handleApiResponse(m_fixture->first(), reply(status, body))), succeeded);
    zq::MessageBarHost &bars = m_fixture->bars();
    if (text.isEmpty()) {
        QVERIFY(!bars.isShowing());
    } else {
        QCOMPARE(bars.currentText(), text);
        QCOMPARE(bars.currentColour(), colour);
    }
}

void ReplyHandlingTest::unreadableSuccessReplyIsAnError_data()
{
    QTest::addColumn<QByteArray>("body");
    // A body that cannot be read is said in one sentence with the status.
    QTest::addColumn<QString>("description"); // empty: not a matter of the body
    QTest::newRow("not JSON") << QByteArray("<html></html>")
                              << QStringLiteral("the reply is not JSON (status 200)");
    QTest::newRow("cut short") << QByteArray("{\"action\":\"tourn")
                               << QStringLiteral("the reply is not JSON (status 200)");
    QTest::newRow("a list") << QByteArray(R"([{"action":"tournament_created"}])")
                            << QStringLiteral("the reply is not a JSON object (status 200)");
    QTest::newRow("action not a text") << QByteArray(R"({"action":1})") << QString();
    QTest::newRow("success_code not a text")
        << QByteArray(R"({"success_code":false})") << QString();
    QTest::newRow("message an object") << QByteArray(R"({"message":{}})") << QString();
    QTest::newRow("message not a text") << QByteArray(R"({"message":["a"]})") << QString();
    QTest::newRow("match number as text")
        << QByteArray(R"({"action":"match_result_changed","match_number":"12"})") << QString();
    QTest::newRow("player name not a text")
        << QByteArray(R"({"action":"payment_removed","player_name":7})") << QString();
    QTest::newRow("player name null")
        << QByteArray(R"({"action":"payment_removed","player_name":null})") << QString();
    QTest::newRow("nested 10,000 deep") << nested("message", 10000) << QString();
    QTest::newRow("match number beyond 64 bits")
        << QByteArray(R"({"action":"match_result_changed","match_number":9223372036854775808})")
        << QString();
}

void ReplyHandlingTest::unreadableSuccessReplyIsAnError()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, description);
    const zq::test::Failure failure = QCoro::waitFor(
        zq::test::failureOf(handleApiResponse(m_fixture->first(), reply(200, body))));
    const auto error = zq::test::caught<zq::json::ReadError>(failure);
    QVERIFY(error);
    if (!description.isEmpty())
        QCOMPARE(QString::fromUtf8(error->what()), description);
    QVERIFY(!m_fixture->bars().isShowing());
}

void ReplyHandlingTest::signIn()
{
    m_fixture->storeToken("tok-1");
    zq::Preferences &preferences = m_fixture->preferences();
    CoreFixture::wait(preferences.setString("refresh_token", "ref-1"));
    CoreFixture::wait(preferences.setBool("logged_in", true));
    CoreFixture::wait(preferences.setInt("user_id", 41));
    CoreFixture::wait(preferences.setString("user_email", "jana@example.org"));
    CoreFixture::wait(preferences.setInt("selected_tournament_id", 7));
    CoreFixture::wait(
        preferences.setString(TournamentDataService::cacheKey(7), R"({"id":7,"is_admin":1})"));
    CoreFixture::wait(preferences.setInt(TournamentDataService::stampKey(7), 5));

    // The shell's tournament state holds the tournament.
    m_fixture->server().script("/zenqua/v1/check-update", {.body = "5"});
    m_fixture->server().script("/zenqua/v1/tournament-detail", {.body = R"({"id":7})"});
    TournamentProvider &tournament = m_fixture->appState().tournament();
    QVERIFY(QCoro::waitFor(tournament.reloadTournament(7)));
    QVERIFY(tournament.tournament());
}

void ReplyHandlingTest::verifySignedOut()
{
    zq::Preferences &preferences = m_fixture->preferences();
    for (const char *key : {"access_token", "refresh_token", "token_site", "user_id", "user_email",
             "cached_tournament_detail_7", "last_update_tournament_detail_7"}) {
        QVERIFY2(!preferences.contains(key), key);
    }
    QCOMPARE(preferences.getBool("logged_in"), std::optional<bool>(false));
    QVERIFY(!m_fixture->appState().tournament().tournament());

    zq::Navigator *navigator = m_fixture->shell().navigator();
    QCOMPARE(navigator->depth(), 1);
    QCOMPARE(navigator->current()->objectName(), "home_screen");
    QCOMPARE(m_fixture->bars().currentText(), en().session_expired_message());
    QCOMPARE(m_fixture->bars().currentColour(), BarColour::Expired);
}

void ReplyHandlingTest::expiredSessionSignsOut()
{
    signIn();
    zq::Navigator *navigator = m_fixture->shell().navigator();
    auto *page = new zq::test::NamedScreen("page");
    navigator->push(page);
    QCOMPARE(navigator->depth(), 2);

    QVERIFY(!QCoro::waitFor(
        handleApiResponse(page, reply(401, R"({"error_code":"auth_unauthorized"})"))));

    verifySignedOut();
    // The chosen tournament belongs to the site, not to the session.
    QCOMPARE(m_fixture->preferences().getInt("selected_tournament_id"), std::optional<qint64>(7));
}

void ReplyHandlingTest::expiredSessionEndsWhateverHappensToTheScreen_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("the screen closes") << "close";
    QTest::newRow("the widget that met it goes") << "delete widget";
}

void ReplyHandlingTest::expiredSessionEndsWhateverHappensToTheScreen()
{
    QFETCH(QString, meanwhile);
    signIn();
    zq::Navigator *navigator = m_fixture->shell().navigator();
    auto *page = new zq::test::NamedScreen("page");
    auto *button = new QWidget(page);
    navigator->push(page);
    // The credential store takes its time, so the sign-out waits for it.
    m_fixture->credentials().setLatency(50);

    bool finished = false;
    const auto run = [&]() -> QCoro::Task<void> {
        co_await handleHttpError(reply(401, "{}"), button);
        finished = true;
    };
    auto handling = run();
    QVERIFY(!finished);
    if (meanwhile == "close") {
        QVERIFY(navigator->pop());
    } else {
        delete button;
    }

    QVERIFY(m_fixture->advanceUntil([&] { return finished; }));
    verifySignedOut();
}

void ReplyHandlingTest::expiredRepliesArrivingTogetherSignOutOnce()
{
    signIn();
    zq::Navigator *navigator = m_fixture->shell().navigator();
    auto *page = new zq::test::NamedScreen("page");
    navigator->push(page);
    // The sign-out waits for the credential store, so both replies meet it.
    m_fixture->credentials().setLatency(50);

    int finished = 0;
    const auto run = [&]() -> QCoro::Task<void> {
        co_await handleHttpError(reply(401, "{}"), page);
        ++finished;
    };
    auto first = run();
    auto second = run();
    QVERIFY(m_fixture->advanceUntil([&] { return finished == 2; }));

    verifySignedOut();
    QCOMPARE(m_fixture->bars().waitingCount(), 0);

    // A later expiry is reported again.
    m_fixture->bars().removeCurrent();
    m_fixture->credentials().setLatency(0);
    signIn();
    m_fixture->credentials().setLatency(50);
    page = new zq::test::NamedScreen("page");
    navigator->push(page);
    auto third = run();
    QVERIFY(m_fixture->advanceUntil([&] { return finished == 3; }));
    verifySignedOut();
}

void ReplyHandlingTest::replyAfterTheScreenClosedChangesNothing()
{
    m_fixture->storeToken("tok-1");
    zq::Navigator *navigator = m_fixture->shell().navigator();
    auto *page = new zq::test::NamedScreen("page");
    navigator->push(page);
    QVERIFY(navigator->pop());

    QVERIFY(
        !QCoro::waitFor(handleApiResponse(page, reply(200, R"({"action":"tournament_created"})"))));
    QVERIFY(!QCoro::waitFor(handleApiResponse(page, reply(401, "{}"))));
    QVERIFY(!QCoro::waitFor(handleApiResponse(page, reply(500, "{}"))));

    QVERIFY(!m_fixture->bars().isShowing());
    QCOMPARE(m_fixture->preferences().getString("access_token"), std::optional<QString>("tok-1"));
    QCOMPARE(navigator->current(), m_fixture->first());
}

void ReplyHandlingTest::nullCountsAsAbsent_data()
{
    QTest::addColumn<QString>("key");
    for (const char *key : {"action", "success_code", "message", "error_code", "error"})
        QTest::newRow(key) << QString::fromLatin1(key);
}

void ReplyHandlingTest::nullCountsAsAbsent()
{
    QFETCH(QString, key);
    const std::string name = key.toStdString();
    const std::map<std::string, std::function<std::optional<QString>(const ApiReply &)>> read{
        {"action", &ApiReply::action}, {"success_code", &ApiReply::successCode},
        {"message", &ApiReply::message}, {"error_code", &ApiReply::errorCode},
        {"error", &ApiReply::error}};
    const auto field = read.at(name);

    QCOMPARE(field(ApiReply(zq::json::Json{{name, nullptr}})), std::nullopt);
    QCOMPARE(field(ApiReply(zq::json::Json{{name, "x"}})), std::optional<QString>("x"));
    QVERIFY_THROWS_EXCEPTION(zq::json::ReadError, field(ApiReply(zq::json::Json{{name, 0}})));
    QVERIFY_THROWS_EXCEPTION(
        zq::json::ReadError, field(ApiReply(zq::json::Json{{name, zq::json::Json::array()}})));
}

void ReplyHandlingTest::idsAreReadIn64Bits()
{
    using zq::json::Json;
    const ApiReply wide(Json::parse(R"({"tournament_id":5000000000,"last_update":-5000000000})"));
    QCOMPARE(wide.tournamentId(), std::optional<qint64>(Q_INT64_C(5000000000)));
    QCOMPARE(wide.lastUpdate(), std::optional<qint64>(Q_INT64_C(-5000000000)));
    QCOMPARE(ApiReply(Json::object()).tournamentId(), std::nullopt);
    // Never cut down to another number.
    QVERIFY_THROWS_EXCEPTION(zq::json::ReadError,
        ApiReply(Json::parse(R"({"tournament_id":9223372036854775808})")).tournamentId());
    QVERIFY_THROWS_EXCEPTION(
        zq::json::ReadError, ApiReply(Json::parse(R"({"tournament_id":"7"})")).tournamentId());
}

void ReplyHandlingTest::successCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("text");

    QTest::newRow("by the rule") << "round_continued" << QByteArray("{}")
                                 << en().round_continued_successfully();
    QTest::newRow("own key: registered")
        << "registered" << QByteArray("{}") << en().tournament_registered_success();
    QTest::newRow("own key: unregistered")
        << "unregistered" << QByteArray("{}") << en().tournament_unregistered_success();
    QTest::newRow("own key: already in group")
        << "player_already_in_special_group" << QByteArray("{}")
        << en().player_already_in_special_group();
    QTest::newRow("token refresh")
        << "tokens_refreshed" << QByteArray("{}") << en().tokens_refreshed_successfully();
    QTest::newRow("external sign-in")
        << "google_login_successful" << QByteArray("{}") << en().google_login_successful();
    QTest::newRow("player name inserted")
        << "single_player_restored" << QByteArray(R"({"player_name":"Jana"})")
        << en().single_player_restored_successfully("Jana");
    QTest::newRow("player name absent") << "player_added_to_tournament" << QByteArray("{}")
                                        << en().player_added_to_tournament_successfully(QString());
    QTest::newRow("match number inserted")
        << "match_result_changed" << QByteArray(R"({"match_number":12})")
        << en().match_result_changed_successfully(12);
    QTest::newRow("match number of 64 bits")
        << "match_result_changed" << QByteArray(R"({"match_number":5000000000})")
        << en().match_result_changed_successfully(Q_INT64_C(5000000000));
    QTest::newRow("match number absent")
        << "match_result_changed" << QByteArray("{}") << en().match_result_changed_successfully(0);
    QTest::newRow("unknown code") << "tournament_renamed" << QByteArray("{}")
                                  << en().action_completed_successfully();
    QTest::newRow("letter case counts")
        << "Tournament_Created" << QByteArray("{}") << en().action_completed_successfully();
}

void ReplyHandlingTest::successCodes()
{
    QFETCH(QString, code);
    QFETCH(QByteArray, reply);
    QFETCH(QString, text);
    QCOMPARE(translateSuccessCode(code, zq::json::Json::parse(reply.toStdString()), en()), text);
}

void ReplyHandlingTest::errorCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("first of the table")
        << "not_admin_permission" << en().error_not_admin_permission();
    QTest::newRow("last of the table")
        << "special_group_add_closed" << en().error_special_group_add_closed();
    QTest::newRow("external sign-in")
        << "google_login_audience_mismatch" << en().error_google_login_audience_mismatch();
    QTest::newRow("capitals are another code")
        << "NOT_ADMIN_PERMISSION" << en().operation_failed_message();
    QTest::newRow("unknown code") << "court_flooded" << en().operation_failed_message();
}

void ReplyHandlingTest::errorCodes()
{
    QFETCH(QString, code);
    QFETCH(QString, text);
    QCOMPARE(translateErrorCode(code, en()), text);
}

void ReplyHandlingTest::actionFailureSaysWhenTheOutcomeIsUnknown_data()
{
    using Kind = zq::TransportError::Kind;
    QTest::addColumn<std::shared_ptr<std::exception>>("error");
    QTest::addColumn<bool>("unknown");
    QTest::newRow("refused, never sent") << std::shared_ptr<std::exception>(
        std::make_shared<zq::TransportError>("Connection refused", Kind::NotSent))
                                         << false;
    QTest::newRow("closed after it went out") << std::shared_ptr<std::exception>(
        std::make_shared<zq::TransportError>("Connection closed", Kind::MayHaveArrived))
                                              << true;
    QTest::newRow("time-out") << std::shared_ptr<std::exception>(
        std::make_shared<zq::TransportError>("Timed out", Kind::TimedOut))
                              << true;
    QTest::newRow("reply not JSON") << std::shared_ptr<std::exception>(
        std::make_shared<zq::json::ReadError>("the reply is not JSON (status 200)"))
                                    << false;
}

void ReplyHandlingTest::actionFailureSaysWhenTheOutcomeIsUnknown()
{
    QFETCH(std::shared_ptr<std::exception>, error);
    QFETCH(bool, unknown);
    QCOMPARE(outcomeUnknown(*error), unknown);
    const QString failure = en().network_error(describeError(*error));
    QCOMPARE(actionFailureText(nullptr, failure, *error),
        unknown ? failure + "\n" + en().outcome_not_known_message() : failure);
}

QTEST_MAIN(ReplyHandlingTest)
#include "tst_reply_handling.moc"
