// The settings page against the stand-in server: the views before a
// tournament shows (signed out, loading, a failed load, none selected) with
// their buttons, the whole set every tab's save sends, the values it leaves
// as delivered, the location's two requests, the busy save, the read-only
// page of a non-administrator, the deletion, the copy button, and the edits
// that stay through a save and a reload.
#include <QtTest/QtTest>

#include <QtCore/QMetaEnum>

#include <QtGui/QAccessible>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>

#include "tests/support/app/settings_fixture.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/localization_key.h"
#include "app/providers/tournament_provider.h"
#include "app/state/app_state.h"
#include "app/tournament-view/main_page.h"
#include "app/tournament-view/tournament_detail_page.h"
#include "tests/support/screen_reader_listens.h"
#include "tests/support/wait_until.h"
#include "toolkit/platform/clipboard.h"
#include "toolkit/platform/map_view.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/drop_down.h"
#include "toolkit/ui/focus_chain.h"
#include "toolkit/ui/language_notifier.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/tabs.h"

using namespace zq::app;

using zq::json::Json;
using zq::test::CoreFixture;
using zq::test::SettingsFixture;

namespace {

// The tests count the requests to this route to tell one save from two or none.
const QString kSave = QString::fromLatin1(SettingsFixture::kSaveRoute);

// Gives the keys in the order Json holds them. The comparison with kWholeSet, which is not
// alphabetical, therefore checks the order sent as well as missing and surplus keys.
QStringList keysOf(const Json &body)
{
    QStringList keys;
    for (const auto &[key, value] : body.items())
        keys.append(QString::fromStdString(key));
    return keys;
}

// The body is compared parsed, not as text, so the form of a value counts: Json(7) and Json("7")
// differ, and several tests rest on that.
Json bodyOf(const zq::test::LoggedRequest &request)
{
    return Json::parse(request.body.toStdString());
}

// The keys of a settings save, in the order the site reads them.
const QStringList kWholeSet = {"tournament_id", "name", "courts_available", "tournament_type",
    "latitude", "longitude", "average_result", "announce_round_end", "games_hour", "whole_names",
    "visibility", "max_players", "allow_input_results", "two_special_group", "two_out_group",
    "special_group_can_win", "minimum_matches", "temp_suspend_winner", "min_not_playing",
    "play_final_match", "payment_display", "new_post", "invitation", "empty_tournament",
    "delete_tournament"};

// Picks `value` in the drop-down named `key`, as the user does.
void choose(QWidget *root, const char *key, qint64 value)
{
    // An entry with `value` must exist for the choice to take effect. Setting the index changes
    // what shows; the signal, emitted by hand, stands for the user's choice. QVERIFY2 leaves just
    // this helper, and the calling test goes on to its own checks.
    auto *drop = root->findChild<zq::DropDown *>(QString::fromLatin1(key));
    QVERIFY2(drop, key);
    drop->setCurrentIndex(drop->findData(value));
    emit drop->valueChosen(value);
}

// -1 marks a missing drop-down. 0 would not do, since it is a value the settings really show, as
// for max_players.
qint64 shown(QWidget *root, const char *key)
{
    auto *drop = root->findChild<zq::DropDown *>(QString::fromLatin1(key));
    return drop ? drop->value().toLongLong() : -1;
}

// Waits for the end of the reload that a save starts: the state holds
// another detail than `before`.
bool waitForReloadAfter(SettingsFixture &fixture, const std::shared_ptr<Json> &before)
{
    // The pointers are compared, not the contents, as a reload may bring equal data in a new
    // object. `before` has to be taken before the save starts; holding it keeps the old detail
    // alive, so the new one cannot get its address.
    TournamentProvider &provider = fixture.core().appState().tournament();
    return zq::test::waitUntil(
        [&] { return provider.tournament() != before && !provider.isLoading(); });
}

// The text of the catalogue key `name` in the current language.
QString textOf(const QString &name)
{
    // A name missing from the catalogue gives "no key" and the name instead of an empty text, so
    // the comparison fails and says which key it was.
    const std::optional<l10n::Key> key = l10n::keyNamed(name);
    return key ? AppLocalizations::of(nullptr).text(*key) : QStringLiteral("no key ") + name;
}

// The texts the page shows below its title bar.
QStringList shownTexts(QWidget *page)
{
    // The page must have a title bar. Hidden and empty labels are left out, so in the views before
    // a tournament the list comes down to the one text the user reads.
    auto *bar = page->findChild<zq::AppBar *>();
    QStringList texts;
    for (auto *label : page->findChildren<QLabel *>()) {
        if (label->isVisibleTo(page) && !label->text().isEmpty() && !bar->isAncestorOf(label))
            texts.append(label->text());
    }
    return texts;
}

// The buttons below the title bar in the order Tab reaches them.
QList<QAbstractButton *> shownButtons(QWidget *page)
{
    // Starts from the tab stops, not from the child widgets, so a button that Tab cannot reach is
    // missing from the result, and the order is that of the focus.
    auto *bar = page->findChild<zq::AppBar *>();
    QList<QAbstractButton *> buttons;
    for (QWidget *stop : zq::tabStops(page)) {
        if (auto *button = qobject_cast<QAbstractButton *>(stop);
            button && !bar->isAncestorOf(stop))
            buttons.append(button);
    }
    return buttons;
}

// How many lines `lines` has, and the most frequent of them with their
// counts.
QString tally(const QStringList &lines)
{
    // For the lines "a", "b", "a" the result is 3, then "2 x a" and "1 x b". Up to eight different
    // lines are given, cut at 80 characters, so a flood stays readable in a failure text. Lines
    // with equal counts come in descending order of their text. The line is inserted after the
    // count, so a percent sign in it is not read as a placeholder.
    QMap<QString, int> counts;
    for (const QString &line : lines)
        ++counts[line];
    QList<std::pair<int, QString>> byCount;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.append({it.value(), it.key()});
    std::sort(byCount.begin(), byCount.end(), std::greater<>());
    QString text = QString::number(lines.size());
    for (const auto &[count, line] : byCount.mid(0, 8))
        text += QStringLiteral("\n%1 x %2").arg(count).arg(line.left(80));
    return text;
}

// One visible ring is enough, wherever in the page it sits.
bool ringShows(QWidget *page)
{
    const QList<zq::ProgressRing *> rings = page->findChildren<zq::ProgressRing *>();
    return std::any_of(rings.begin(), rings.end(),
        [page](zq::ProgressRing *ring) { return ring->isVisibleTo(page); });
}

// What the session and the tournament state hold before the page opens.
enum class Before {
    // No token is stored. The two states below have one, and FailedLoad also has the error text of
    // a load that has ended.
    SignedOut,
    NoTournament,
    FailedLoad
};

// Has to run before the page is made, which takes its first view from this state. The failing load
// is waited for, so its error text is already there when prepare() returns.
void prepare(CoreFixture &core, Before before)
{
    if (before == Before::SignedOut)
        return;
    core.storeToken(QStringLiteral("token-7"));
    // A tournament number the state refuses ends its load in an error text.
    if (before == Before::FailedLoad)
        QCoro::waitFor(core.appState().tournament().reloadTournament(0));
}

} // namespace

// The class has no members: the tests build their own fixtures, and the page lives in the
// fixture's shell. The language outlives a fixture, which is why the tests that switch to German
// install English again at their end. Tabs are addressed by index, where 6 is the location, 8 the
// post and 9 the reset and the deletion.
class TournamentDetailPageTest : public QObject
{
    Q_OBJECT

private:
    // Presses the save of tab `index` and gives the body it sent.
    Json saveTab(SettingsFixture &fixture, TournamentDetailPage *page, int index)
    {
        // Counting before the press makes the wait work however many saves came earlier. It ends
        // when the request is logged, while the save and its reload may still run; the next call
        // then waits for its button. If no request comes, the result is an empty Json, which fails
        // the comparison with kWholeSet.
        const int before = fixture.requestsOf(kSave).size();
        page->tabs()->setCurrentIndex(index);
        zq::BusyButton *save = page->settingsTab(index)->saveButton();
        // A save still running takes no press.
        if (!zq::test::waitUntil([save] { return !save->isBusy(); }))
            return Json();
        save->click();
        if (!fixture.waitForRequests(kSave, before + 1))
            return Json();
        return bodyOf(fixture.requestsOf(kSave).last());
    }

private slots:
    void initTestCase() { CoreFixture::installEnglish(); }

    // Each view before a tournament: its text under the page's title, its
    // buttons named by their texts in the order Tab reaches them, the first
    // one focused as the page opens, and the same widgets in the texts of
    // another language.
    void theViewsBeforeATournament_data()
    {
        // The enums travel as int and are cast back in the test. `text` is a catalogue key, empty
        // where the state's own error is expected, and an entry of `buttons` is both the object
        // name and the catalogue key of a button.
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("signed out")
            << int(Before::SignedOut) << int(TournamentDetailPage::View::SignedOut)
            << "not_authenticated_error" << QStringList{"sign_in_menu"};
        QTest::newRow("no tournament")
            << int(Before::NoTournament) << int(TournamentDetailPage::View::NoTournament)
            << "no_tournament_selected_message"
            << QStringList{"create_tournament_menu", "load_tournament_menu"};
        // The text of the state's error, which no language changes.
        QTest::newRow("failed load")
            << int(Before::FailedLoad) << int(TournamentDetailPage::View::Error) << QString()
            << QStringList{};
    }
    void theViewsBeforeATournament()
    {
        QFETCH(int, before);
        QFETCH(int, view);
        QFETCH(QString, text);
        QFETCH(QStringList, buttons);
        CoreFixture core;
        prepare(core, Before(before));
        // Taken before the language changes: the same text is then expected in English and in
        // German.
        const QString errorText
            = core.appState().tournament().errorMessage().value_or(QStringLiteral("no error"));
        // QApplication::focusWidget() gives null while no window of the program is active, and the
        // focus check below would never pass.
        QApplication::setActiveWindow(&core.shell());
        // As the program shows it: inside the first screen, which has no
        // control of its own.
        auto *main = new zq::test::NamedScreen(QStringLiteral("main"));
        auto *page = new TournamentDetailPage;
        main->layout()->addWidget(page);
        core.shell().setHome(main);
        QVERIFY(zq::test::waitUntil([page] { return page->isLoaded(); }));
        QCOMPARE(int(page->view()), view);
        auto *bar = page->findChild<zq::AppBar *>();

        // Filled in the first pass and compared as pointers in the second, so a page that rebuilt
        // its buttons for the new language would fail even with the right texts. Where a view has
        // no buttons it stays empty, and the comparison still holds.
        QList<QAbstractButton *> inEnglish;
        for (const char *language : {"en", "de"}) {
            AppLocalizations::setCurrent(lookupAppLocalizations(QString::fromLatin1(language)));
            // Installing a language and telling the widgets are two steps. The texts are read
            // after the events have run, so changes that were posted are in place.
            zq::LanguageNotifier::instance().notify();
            QCoreApplication::processEvents();
            QCOMPARE(bar->title(), AppLocalizations::of(nullptr).tournament_detail_title());
            QCOMPARE(shownTexts(page), QStringList{text.isEmpty() ? errorText : textOf(text)});
            const QList<QAbstractButton *> shown = shownButtons(page);
            if (inEnglish.isEmpty())
                inEnglish = shown;
            QCOMPARE(shown, inEnglish);
            QStringList names;
            for (QAbstractButton *button : shown) {
                names.append(button->objectName());
                QCOMPARE(button->text(), textOf(button->objectName()));
                QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
                    button->text());
            }
            QCOMPARE(names, buttons);
            // In the second pass this also checks that the change of language left the focus on
            // the first button.
            if (!shown.isEmpty())
                QVERIFY(zq::test::waitUntil(
                    [&] { return QApplication::focusWidget() == shown.first(); }));
        }
        CoreFixture::installEnglish();
        zq::LanguageNotifier::instance().notify();
    }

    // Where each button of those views leads.
    void theButtonsOfTheViewsLeadOn_data()
    {
        // `leadsTo` is either the object name of the page that is current after the press or the
        // name of the signal the press emits.
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("leadsTo");
        QTest::newRow("sign in") << int(Before::SignedOut) << "sign_in_menu"
                                 << "home_screen";
        QTest::newRow("create") << int(Before::NoTournament) << "create_tournament_menu"
                                << "createTournamentRequested";
        QTest::newRow("load") << int(Before::NoTournament) << "load_tournament_menu"
                              << "loadTournamentRequested";
    }
    void theButtonsOfTheViewsLeadOn()
    {
        QFETCH(int, before);
        QFETCH(QString, button);
        QFETCH(QString, leadsTo);
        CoreFixture core;
        prepare(core, Before(before));
        auto *page = new TournamentDetailPage;
        zq::Navigator *navigator = core.shell().navigator();
        navigator->push(page);
        QVERIFY(zq::test::waitUntil([page] { return page->isLoaded(); }));
        QSignalSpy create(page, &TournamentDetailPage::createTournamentRequested);
        QSignalSpy load(page, &TournamentDetailPage::loadTournamentRequested);

        page->findChild<QPushButton *>(button)->click();
        QCoreApplication::processEvents();
        // Whatever the press caused is gathered, so a button that both leaves the page and emits a
        // signal fails. The count below also catches a signal emitted twice, which this list would
        // show once.
        QStringList outcome;
        if (navigator->current() != page)
            outcome.append(navigator->current()->objectName());
        if (!create.isEmpty())
            outcome.append(QStringLiteral("createTournamentRequested"));
        if (!load.isEmpty())
            outcome.append(QStringLiteral("loadTournamentRequested"));
        QCOMPARE(outcome, QStringList{leadsTo});
        QCOMPARE(create.size() + load.size(), leadsTo.endsWith("Requested") ? 1 : 0);
    }

    // The ring shows while the first detail loads, and the page counts as
    // loaded only once the load has ended, here in an error.
    void theRingShowsUntilTheFirstLoadEnds()
    {
        CoreFixture core;
        core.storeToken(QStringLiteral("token-7"));
        core.server().script(QStringLiteral("/zenqua/v1/check-update"), {.body = "1001"});
        // The delay keeps the load running while the page is created and looked at.
        core.server().script(
            QStringLiteral("/zenqua/v1/tournament-detail"), {.status = 500, .delayMs = 300});
        TournamentProvider &provider = core.appState().tournament();
        // The coroutine runs up to its first wait before the call returns, so isLoading() is true
        // at once. The task is kept and waited for after the checks of the loading view.
        QCoro::Task<bool> reload = provider.reloadTournament(SettingsFixture::kTournamentId);
        QVERIFY(provider.isLoading());
        auto *page = new TournamentDetailPage;
        core.shell().navigator()->push(page);
        QCOMPARE(page->view(), TournamentDetailPage::View::Loading);
        QVERIFY(!page->isLoaded());
        QVERIFY(ringShows(page));
        QCOMPARE(shownTexts(page), QStringList{});
        QCOMPARE(shownButtons(page), QList<QAbstractButton *>{});

        QCOMPARE(QCoro::waitFor(std::move(reload)), false);
        // The page gets a turn of the event loop to follow the provider from loading to the error
        // before its view is compared.
        QCoreApplication::processEvents();
        QCOMPARE(page->view(), TournamentDetailPage::View::Error);
        QVERIFY(page->isLoaded());
        QVERIFY(!ringShows(page));
        QCOMPARE(shownTexts(page), QStringList{*provider.errorMessage()});
    }

    void everySaveSendsTheWholeSet_data()
    {
        // Tabs 6 and 9 are absent because their saves differ: the location sends two requests, and
        // tab 9 has its button disabled until a reset or a deletion is armed.
        QTest::addColumn<int>("tab");
        QTest::newRow("name, type, courts") << 1;
        QTest::newRow("match results") << 2;
        QTest::newRow("player rights") << 3;
        QTest::newRow("special group") << 4;
        QTest::newRow("winner") << 5;
        QTest::newRow("other") << 7;
        QTest::newRow("post") << 8;
    }
    void everySaveSendsTheWholeSet()
    {
        QFETCH(int, tab);
        SettingsFixture fixture;
        TournamentDetailPage *page = fixture.openPage();
        QCOMPARE(page->view(), TournamentDetailPage::View::Tournament);

        const Json body = saveTab(fixture, page, tab);
        // The save of one tab carries the settings of the others too, so the same 25 keys are
        // expected in each row.
        QCOMPARE(keysOf(body), kWholeSet);
        QCOMPARE(body.at("tournament_id"), Json(7));
        // The place as text with 7 decimals; the requests unarmed.
        QCOMPARE(body.at("latitude"), Json("50.0755000"));
        QCOMPARE(body.at("longitude"), Json("14.4378000"));
        QCOMPARE(body.at("empty_tournament"), Json(0));
        QCOMPARE(body.at("delete_tournament"), Json(0));
        // One press, one request, with the session's token.
        QCOMPARE(fixture.requestsOf(kSave).size(), 1);
        QCOMPARE(fixture.requestsOf(kSave).first().header("Authorization"),
            QByteArray("Bearer token-7"));
    }

    // A drop-down that cannot show the delivered value falls back to another entry, and that entry
    // must not replace the value in a save. With 12 courts the page shows 1 and still sends 12.
    void untouchedValuesGoAsDelivered()
    {
        Json detail = SettingsFixture::demo();
        // Values the drop-downs cannot show, and values in another JSON form.
        detail["courts_available"] = 12;
        detail["tournament_type"] = 24;
        detail["max_players"] = 150;
        detail["announce_round_end"] = 5;
        // Strings are not treated alike: games_hour "6" shows as 6, while minimum_matches "5" and
        // two_special_group "1" fall back to 3 and 0. In a save of untouched values they all stay
        // strings.
        detail["minimum_matches"] = "5";
        detail["two_special_group"] = "1";
        detail["average_result"] = 150;
        detail["games_hour"] = "6";
        detail["new_post"] = "1";
        SettingsFixture fixture(detail);
        TournamentDetailPage *page = fixture.openPage();

        // Each control shows what it can.
        QCOMPARE(shown(page, "courts_available"), 1);
        QCOMPARE(shown(page, "tournament_type"), 20);
        QCOMPARE(shown(page, "max_players"), 0);
        QCOMPARE(shown(page, "announce_round_end"), 2);
        QCOMPARE(shown(page, "minimum_matches"), 3);
        QCOMPARE(shown(page, "two_special_group"), 0);
        QCOMPARE(shown(page, "average_result"), 150);
        QCOMPARE(shown(page, "games_hour"), 6);
        QVERIFY(!page->postTab()->newPostBox()->isChecked());

        // Whichever tab saves, every untouched value goes back as it came.
        for (int tab : {1, 2, 3, 4, 5, 7, 8}) {
            const Json body = saveTab(fixture, page, tab);
            QCOMPARE(keysOf(body), kWholeSet);
            // These are the 20 settings among the 25 keys; the id, the two coordinates and the two
            // requests are not compared here. Json compares form as well as value, so a "5" sent
            // back as 5 fails.
            for (const char *key : {"name", "courts_available", "tournament_type", "max_players",
                     "announce_round_end", "minimum_matches", "two_special_group", "average_result",
                     "games_hour", "new_post", "whole_names", "visibility", "allow_input_results",
                     "two_out_group", "special_group_can_win", "temp_suspend_winner",
                     "min_not_playing", "play_final_match", "payment_display", "invitation"})
                QVERIFY2(body.at(key) == detail.at(key), key);
        }

        // Only a choice by the user replaces a value.
        choose(page, "max_players", 20);
        // 3 is what this drop-down already showed in place of the delivered "5". Choosing it still
        // counts as a choice, so the number 3 goes out now, whereas announce_round_end, left
        // alone, keeps its 5.
        choose(page, "minimum_matches", 3);
        choose(page, "courts_available", 4);
        const Json body = saveTab(fixture, page, 1);
        QCOMPARE(body.at("max_players"), Json(20));
        QCOMPARE(body.at("minimum_matches"), Json(3));
        QCOMPARE(body.at("courts_available"), Json(4));
        QCOMPARE(body.at("announce_round_end"), Json(5));
        QCOMPARE(body.at("two_special_group"), Json("1"));
    }

    void savesSendTheValuesShown()
    {
        SettingsFixture fixture;
        TournamentDetailPage *page = fixture.openPage();
        const Json demo = SettingsFixture::demo();

        Json body = saveTab(fixture, page, 1);
        QCOMPARE(body.at("name"), Json("Spring Doubles Cup"));
        QCOMPARE(body.at("courts_available"), Json(2));
        QCOMPARE(body.at("tournament_type"), Json(21));
        QCOMPARE(body.at("invitation"), demo.at("invitation"));

        // A choice by the user goes out as chosen.
        auto *courts = page->nameTypeCourtsTab()->courtsChoice()->dropDown();
        courts->setCurrentIndex(courts->findData(5));
        emit courts->valueChosen(5);
        // White space around the name, the line break included, is cut off in the save: the text
        // set here goes out as "Autumn Cup".
        page->nameTypeCourtsTab()->nameField()->setPlainText(QStringLiteral("  Autumn Cup \n"));
        body = saveTab(fixture, page, 1);
        QCOMPARE(body.at("courts_available"), Json(5));
        QCOMPARE(body.at("name"), Json("Autumn Cup"));
    }

    // An absent setting is treated unlike one the page cannot show: without courts_available the
    // default 1 shows and is sent, while a delivered 12 shows as 1 and goes back as 12.
    void absentSettingsSendTheDefaultsShown()
    {
        Json detail = SettingsFixture::demo();
        for (const char *key : {"min_not_playing", "play_final_match", "payment_display",
                 "minimum_matches", "temp_suspend_winner", "special_group_can_win", "games_hour",
                 "average_result", "announce_round_end", "visibility", "courts_available"})
            detail.erase(key);
        SettingsFixture fixture(detail);
        TournamentDetailPage *page = fixture.openPage();

        // Pairs an erased key with the number that both the drop-down and the save must give for
        // it; the list covers the 11 keys erased above.
        struct Expected
        {
            const char *key;
            qint64 value;
        };
        const QList<Expected> expected = {{"min_not_playing", 1}, {"play_final_match", 1},
            {"payment_display", 1}, {"minimum_matches", 3}, {"temp_suspend_winner", 1},
            {"special_group_can_win", 2}, {"games_hour", 10}, {"average_result", 10},
            {"announce_round_end", 0}, {"visibility", 1}, {"courts_available", 1}};
        for (const Expected &e : expected) {
            auto *drop = page->findChild<zq::DropDown *>(QString::fromLatin1(e.key));
            QVERIFY2(drop, e.key);
            QCOMPARE(drop->value().toLongLong(), e.value);
        }
        // What shows is what goes, from whichever tab.
        for (int tab : {1, 2, 3, 4, 5, 7}) {
            const Json body = saveTab(fixture, page, tab);
            for (const Expected &e : expected)
                QVERIFY2(body.at(e.key) == Json(e.value), e.key);
        }
    }

    void theLocationSaveSendsThePlaceThenTheWholeSet()
    {
        SettingsFixture fixture;
        TournamentDetailPage *page = fixture.openPage();
        LocationTab *tab = page->locationTab();
        page->tabs()->setCurrentIndex(6);
        // The signal is emitted as the map would do it and moves the place away from the delivered
        // one, so the requests show whether the new place is sent.
        emit tab->map()->tapped(QGeoCoordinate(48.2081743, 16.3738189));
        tab->saveButton()->click();
        // One press makes two requests. The log keeps their order, so index 0 is the place alone
        // and index 1 the whole set.
        QVERIFY(fixture.waitForRequests(kSave, 2));

        const QList<zq::test::LoggedRequest> saves = fixture.requestsOf(kSave);
        // First the place alone, as numbers at full precision.
        const Json place = bodyOf(saves.at(0));
        QCOMPARE(keysOf(place), (QStringList{"tournament_id", "latitude", "longitude"}));
        QCOMPARE(place.at("tournament_id"), Json(7));
        // A number here and text in the whole set: 48.2081743 and "48.2081743" are different Json
        // values, so the form of each request is checked along with the place.
        QCOMPARE(place.at("latitude"), Json(48.2081743));
        QCOMPARE(place.at("longitude"), Json(16.3738189));
        // Then the whole set, with the place as text of 7 decimals.
        const Json whole = bodyOf(saves.at(1));
        QCOMPARE(keysOf(whole), kWholeSet);
        QCOMPARE(whole.at("latitude"), Json("48.2081743"));
        QCOMPARE(whole.at("longitude"), Json("16.3738189"));
        QCOMPARE(whole.at("name"), Json("Spring Doubles Cup"));
        for (const zq::test::LoggedRequest &save : saves)
            QCOMPARE(save.header("Authorization"), QByteArray("Bearer token-7"));
    }

    void aTournamentWithoutLocationKeepsNone()
    {
        Json detail = SettingsFixture::demo();
        // One coordinate is missing and the other unreadable. The page must take this for no place
        // at all, and not fill the gap with a number such as 0.
        detail.erase("latitude");
        detail["longitude"] = "not a number";
        SettingsFixture fixture(detail);
        TournamentDetailPage *page = fixture.openPage();
        LocationTab *tab = page->locationTab();

        QVERIFY(!tab->location());
        QVERIFY(tab->map()->markers().isEmpty());
        QVERIFY(!tab->saveButton()->isEnabled());
        // A press on the disabled button must send nothing, which the count of 3 after the three
        // other saves confirms.
        tab->saveButton()->click();
        // The other tabs' saves send no made-up place: null, as held.
        for (int other : {1, 2, 7}) {
            const Json body = saveTab(fixture, page, other);
            QCOMPARE(keysOf(body), kWholeSet);
            QVERIFY(body.at("latitude").is_null());
            QVERIFY(body.at("longitude").is_null());
        }
        QCOMPARE(fixture.requestsOf(kSave).size(), 3);

        // A tap on the map sets one; the location save sends it alone, then
        // with the whole set.
        emit tab->map()->tapped(QGeoCoordinate(48.2, 16.37));
        QCOMPARE(tab->map()->markers().size(), 1);
        tab->saveButton()->click();
        // Three saves came before, so the two requests of the location save are the log entries 3
        // and 4.
        QVERIFY(fixture.waitForRequests(kSave, 5));
        QCOMPARE(bodyOf(fixture.requestsOf(kSave).at(3)).at("latitude"), Json(48.2));
        QCOMPARE(bodyOf(fixture.requestsOf(kSave).at(4)).at("latitude"), Json("48.2000000"));
        QCOMPARE(bodyOf(fixture.requestsOf(kSave).at(4)).at("longitude"), Json("16.3700000"));

        // The stand-in server keeps no place, so the reload after the saves
        // brings none back; typed coordinates are a place only as a complete
        // pair in range.
        TournamentProvider &provider = fixture.core().appState().tournament();
        // Waiting until the tapped place is gone gives the typed pair an empty start. Otherwise
        // location() could still answer with the tapped one in the checks below.
        QVERIFY(zq::test::waitUntil([&] { return !provider.isLoading() && !tab->location(); }));
        // setText() does not emit textEdited, which QLineEdit keeps for the user's typing, so it
        // is emitted by hand. One signal after both fields are set is enough for the pair to be
        // read. 95 lies beyond the 90 degrees of a latitude and voids the pair, although 16 is a
        // valid longitude.
        tab->latitudeField()->setText(QStringLiteral("95"));
        tab->longitudeField()->setText(QStringLiteral("16"));
        emit tab->latitudeField()->textEdited(tab->latitudeField()->text());
        QVERIFY(!tab->location());
        QVERIFY(!tab->saveButton()->isEnabled());
        tab->latitudeField()->setText(QStringLiteral("-33.86"));
        tab->longitudeField()->setText(QStringLiteral("151.21"));
        emit tab->longitudeField()->textEdited(tab->longitudeField()->text());
        QVERIFY(tab->location());
        // A typed place counts before its own tab is saved: the save of tab 1 already carries it,
        // padded to 7 decimals.
        const Json body = saveTab(fixture, page, 1);
        QCOMPARE(body.at("latitude"), Json("-33.8600000"));
        QCOMPARE(body.at("longitude"), Json("151.2100000"));
    }

    // Edits from before and after the press meet here. average_result is chosen before it and
    // sent; the name and games_hour change after it and are not. The server goes on delivering the
    // demo detail, so the reload turns the sent 20 back into 10 and leaves the unsent edits alone.
    void workDuringASlowSaveSurvivesItAndTheReload()
    {
        SettingsFixture fixture;
        fixture.server().script(kSave, {.body = R"({"message":"Saved."})", .delayMs = 300});
        TournamentDetailPage *page = fixture.openPage();
        QPlainTextEdit *name = page->nameTypeCourtsTab()->nameField();
        page->tabs()->setCurrentIndex(1);
        choose(page, "average_result", 20);
        // Taken before the press. Taken later, it might already be the reloaded detail, and the
        // wait below would look for a second reload.
        const std::shared_ptr<Json> before = fixture.core().appState().tournament().tournament();
        page->settingsTab(1)->saveButton()->click();

        // While the save runs: text typed, a choice made.
        name->moveCursor(QTextCursor::End);
        QTest::keyClicks(name, QStringLiteral(" MORE"));
        choose(page, "games_hour", 7);
        QVERIFY(fixture.waitForRequests(kSave, 1));
        // The body is settled at the press: the name lacks MORE and games_hour is still 4,
        // although both had been changed by the time the request was looked at.
        const Json sent = bodyOf(fixture.requestsOf(kSave).first());
        QCOMPARE(sent.at("name"), Json("Spring Doubles Cup"));
        QCOMPARE(sent.at("average_result"), Json(20));
        QCOMPARE(sent.at("games_hour"), Json(4));
        QVERIFY(waitForReloadAfter(fixture, before));

        // What was not sent stays; what was sent gives way to the server.
        QCOMPARE(name->toPlainText(), QStringLiteral("Spring Doubles Cup MORE"));
        QCOMPARE(shown(page, "games_hour"), 7);
        QCOMPARE(shown(page, "average_result"), 10);
        // Saved from tab 2, so the kept edits must go out with the whole set and not merely show
        // in their fields, the name on tab 1 among them.
        const Json next = saveTab(fixture, page, 2);
        QCOMPARE(next.at("name"), Json("Spring Doubles Cup MORE"));
        QCOMPARE(next.at("games_hour"), Json(7));
        QCOMPARE(next.at("average_result"), Json(10));
    }

    // A save is heard: a screen reader that is told too much at once stops
    // listening, so from the press to the message bar it is told little; the
    // reload after it tells nothing of what does not show (the other tabs,
    // the pages beneath) but what changed; and no control is renamed to the
    // name it had (but the Save button, whose label gives way to the ring:
    // Qt tells that as a rename).
    void aSaveIsHeardWithoutAFlood()
    {
        SettingsFixture fixture;
        fixture.server().script(kSave, {.body = R"({"action":"tournament_updated"})"});
        // The main page lies beneath the settings page, so there are widgets out of sight that
        // could react to the reload and tell the reader of it.
        auto *main = new MainPage;
        fixture.core().shell().navigator()->push(main);
        QVERIFY(zq::test::waitUntil([main] { return main->isLoaded(); }));
        TournamentDetailPage *page = fixture.openPage();
        page->tabs()->setCurrentIndex(1);
        QCoreApplication::processEvents();
        const std::shared_ptr<Json> before = fixture.core().appState().tournament().tournament();
        zq::BusyButton *save = page->settingsTab(1)->saveButton();
        // The names before the save are the base for telling a real rename from a NameChanged
        // event that repeats the old name.
        QHash<QObject *, QString> names;
        for (QWidget *widget : fixture.core().shell().findChildren<QWidget *>())
            names.insert(
                widget, QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name));

        // Created after the pages are built and the events have run, so what opening them tells is
        // not counted.
        const zq::test::ScreenReaderListens reader;
        save->click();
        zq::MessageBarHost *bars = &fixture.core().bars();
        QVERIFY(zq::test::waitUntil([bars] { return bars->isShowing(); }));
        // Splits the record in two: the events before this index are held to a number below 20,
        // the later ones to the rule about hidden widgets.
        const qsizetype toBar = reader.heard().size();
        // The record is read once the reload has ended, the button is free again and the events
        // have run, so that late events are in it.
        QVERIFY(waitForReloadAfter(fixture, before));
        QVERIFY(zq::test::waitUntil([save] { return !save->isBusy(); }));
        QCoreApplication::processEvents();

        // Makes one line of the event's name, the object's class and object name, and the
        // accessible name told. Repeated events give equal lines, which tally() then counts
        // together.
        const auto told = [](const zq::test::ScreenReaderListens::Heard &heard) {
            return QStringLiteral("%1 of %2 \"%3\"")
                .arg(QString::fromLatin1(
                         QMetaEnum::fromType<QAccessible::Event>().valueToKey(heard.type)),
                    heard.object ? QString::fromLatin1(heard.object->metaObject()->className())
                            + QLatin1Char('#') + heard.object->objectName()
                                 : QStringLiteral("nothing"),
                    heard.name);
        };
        const QList<zq::test::ScreenReaderListens::Heard> heard = reader.heard();
        QStringList untilBar;
        for (qsizetype i = 0; i < toBar; ++i)
            untilBar.append(told(heard.at(i)));
        QVERIFY2(toBar < 20, qPrintable(tally(untilBar)));
        // The bar has to announce itself: among the events up to its appearance there must be one
        // that shows it as a notification, named by the very text it displays.
        QVERIFY(std::any_of(heard.begin(), heard.begin() + toBar, [bars](const auto &each) {
            return each.type == QAccessible::ObjectShow && each.object == bars
                && each.role == QAccessible::Notification && each.name == bars->currentText();
        }));
        QStringList hidden;
        QStringList renamed;
        for (qsizetype i = 0; i < heard.size(); ++i) {
            const zq::test::ScreenReaderListens::Heard &each = heard.at(i);
            const bool rename = each.type == QAccessible::NameChanged;
            const bool sameName = names.value(each.object) == each.name;
            // Written after the comparison, so the next event of the same object is measured
            // against the name told last.
            names.insert(each.object, each.name);
            if (rename && sameName && each.object != save)
                renamed.append(told(each));
            // What a hidden widget may tell: that it goes, and a new name (a
            // reader keeps names); a table's change of model keeps Qt's own
            // records and reaches no screen reader here.
            if (i < toBar || each.shown || each.type == QAccessible::ObjectHide
                || each.type == QAccessible::TableModelChanged || (rename && !sameName))
                continue;
            // What is left is an event from a widget out of sight, after the bar, that is none of
            // the exceptions; a rename to the same name lands here as well.
            hidden.append(told(each));
        }
        QVERIFY2(hidden.isEmpty(), qPrintable(tally(hidden)));
        QVERIFY2(renamed.isEmpty(), qPrintable(tally(renamed)));
    }

    void aRunningSaveIsBusyAndSendsOnce()
    {
        SettingsFixture fixture;
        fixture.server().script(kSave, {.body = R"({"message":"Saved."})", .delayMs = 400});
        TournamentDetailPage *page = fixture.openPage();
        SettingsTab *tab = page->settingsTab(2);
        page->tabs()->setCurrentIndex(2);
        tab->saveButton()->click();
        // Busy begins within the click itself, before any event runs, so a second press cannot
        // slip in ahead of it.
        QVERIFY(tab->saveButton()->isBusy());
        QVERIFY(!tab->saveButton()->isEnabled());
        // The button is disabled by now, so this press is lost. The count taken after the save has
        // ended shows that it was not kept for later either.
        tab->saveButton()->click();
        // The other tabs stay usable.
        QVERIFY(page->settingsTab(3)->saveButton()->isEnabled());
        QVERIFY(zq::test::waitUntil([tab] { return !tab->saveButton()->isBusy(); }));
        QCOMPARE(fixture.requestsOf(kSave).size(), 1);
        QVERIFY(tab->saveButton()->isEnabled());
    }

    void aDroppedConnectionSavesOnceAndReloads_data()
    {
        // Whether the reload after the save is answered: a reload that fails
        // too leaves the page as it was, for the save to be pressed again.
        QTest::addColumn<bool>("reloadFails");
        QTest::newRow("the reload brings the site's state") << false;
        QTest::newRow("the reload fails too") << true;
    }
    void aDroppedConnectionSavesOnceAndReloads()
    {
        QFETCH(bool, reloadFails);
        SettingsFixture fixture;
        TournamentDetailPage *page = fixture.openPage();
        // The save arrives and the connection closes before any reply: the
        // site may have written it, and must not write it twice.
        fixture.server().script(kSave, {.dropConnection = true});
        // The site's games_hour of 6 differs from what the page shows, so the value later tells
        // whether the reload was taken in.
        Json onTheSite = SettingsFixture::demo();
        onTheSite["games_hour"] = 6;
        fixture.serve(onTheSite);
        const QString detailRoute = QStringLiteral("/zenqua/v1/tournament-detail");
        if (reloadFails)
            fixture.server().script(detailRoute, {.status = 500, .body = "{}"});
        // Opening the page has already read the detail, so the reload is recognised by a rise of
        // this count, not by a request being there.
        const qsizetype readsBefore = fixture.requestsOf(detailRoute + "/7").size();
        const qint64 gamesHourBefore = shown(page, "games_hour");
        QPlainTextEdit *name = page->nameTypeCourtsTab()->nameField();
        page->tabs()->setCurrentIndex(1);
        name->moveCursor(QTextCursor::End);
        QTest::keyClicks(name, QStringLiteral(" MORE"));
        zq::BusyButton *save = page->settingsTab(1)->saveButton();
        zq::MessageBarHost &bars = fixture.core().bars();
        save->click();

        // The button stays busy through the reload as well. Once it is free, the reads and the
        // provider can therefore be checked without a further wait.
        QVERIFY(zq::test::waitUntil([save] { return !save->isBusy(); }));
        QCOMPARE(fixture.requestsOf(kSave).size(), 1);
        QVERIFY(fixture.requestsOf(kSave).first().dropped);
        const AppLocalizations &l10n = *AppLocalizations::current();
        const QString message = bars.currentText();
        const QString notKnown = QLatin1Char('\n') + l10n.outcome_not_known_message();
        // The message is the network error with some detail, then a line saying that the outcome
        // is not known. Called without a detail, network_error() gives the fixed beginning; the
        // size check below proves that a detail stands between the two parts.
        QVERIFY2(message.startsWith(l10n.network_error(QString())) && message.endsWith(notKnown),
            qPrintable(message));
        QVERIFY(message.size() > l10n.network_error(QString()).size() + notKnown.size());
        QVERIFY(bars.currentColour() != std::optional(zq::BarColour::Success));
        // The page shows what the site holds before the save takes the next
        // press; what was typed stays.
        TournamentProvider &provider = fixture.core().appState().tournament();
        QVERIFY(fixture.requestsOf(detailRoute + "/7").size() > readsBefore);
        QVERIFY(!provider.isLoading());
        QCoreApplication::processEvents();
        QCOMPARE(page->view(), TournamentDetailPage::View::Tournament);
        // After a failed reload the old value stands, after a good one the 6 from the site. The
        // typed name stays in both rows.
        QCOMPARE(shown(page, "games_hour"), reloadFails ? gamesHourBefore : 6);
        QCOMPARE(name->toPlainText(), QStringLiteral("Spring Doubles Cup MORE"));
        QVERIFY(save->isEnabled());
        // The failed reload is not kept as the provider's error, and the page stays with the
        // tournament it holds.
        QVERIFY(!provider.errorMessage());
        // A reload that fails says so in a red bar, and nowhere else.
        QCOMPARE(fixture.core().takeBars(zq::BarColour::Failure),
            reloadFails ? QStringList{CoreFixture::reloadFailedText(500)} : QStringList());
    }

    void aNonAdministratorSeesEverythingReadOnly_data()
    {
        // `key` picks the way to a read-only page: the first row sets is_admin to 0, the second
        // leaves it as delivered and closes the tournament at the given time. `value` is used in
        // the second row only.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("not an administrator") << "is_admin"
                                              << "0";
        QTest::newRow("closed two days ago") << "close_date"
                                             << "2025-04-20 10:00:00";
    }
    void aNonAdministratorSeesEverythingReadOnly()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        Json detail = SettingsFixture::demo();
        if (key == "is_admin") {
            detail["is_admin"] = 0;
        } else {
            detail["close_tournament"] = 1;
            detail["close_date"] = value.toStdString();
        }
        SettingsFixture fixture(detail);
        TournamentDetailPage *page = fixture.openPage();
        for (int index = 1; index <= 9; ++index) {
            SettingsTab *tab = page->settingsTab(index);
            // isVisible() is false for the widgets of a tab that is not current, so the tab has to
            // be selected first. Otherwise the hidden save button would prove nothing and the
            // refusal text would seem to be missing.
            page->tabs()->setCurrentIndex(index);
            QVERIFY(!tab->saveButton()->isVisible());
            auto *refusal = tab->findChild<QLabel *>(QStringLiteral("refusal_text"));
            QVERIFY(refusal->isVisible());
            QVERIFY(!refusal->text().isEmpty());
            // Drop-downs and check boxes have to be disabled and text areas read-only; a
            // single-line field may be either.
            for (auto *drop : tab->findChildren<zq::DropDown *>())
                QVERIFY(!drop->isEnabled());
            for (auto *field : tab->findChildren<QPlainTextEdit *>())
                QVERIFY(field->isReadOnly());
            for (auto *field : tab->findChildren<QLineEdit *>())
                QVERIFY(field->isReadOnly() || !field->isEnabled());
            for (auto *box : tab->findChildren<QCheckBox *>())
                QVERIFY(!box->isEnabled());
        }
        // The map takes no taps either.
        emit page->locationTab()->map()->tapped(QGeoCoordinate(1, 2));
        // The tap at 1, 2 is emitted straight from the map object, so the tab itself has to ignore
        // it and keep the delivered latitude.
        QCOMPARE(page->locationTab()->location()->latitude, 50.0755);
        QVERIFY(fixture.requestsOf(kSave).isEmpty());
    }

    void anArmedResetGoesOnlyWithItsOwnSave()
    {
        SettingsFixture fixture;
        TournamentDetailPage *page = fixture.openPage();
        TestDeleteTab *tab = page->testDeleteTab();
        page->tabs()->setCurrentIndex(9);
        // Nothing is armed yet, so this tab has nothing to save.
        QVERIFY(!tab->saveButton()->isEnabled());

        // Cancelling leaves it unticked.
        tab->resetBox()->click();
        zq::Navigator *navigator = fixture.core().shell().navigator();
        // The question is a page of its own: depth 2 is the home page with the settings page on
        // it, 3 has the question on top. Popping it with false is what a cancel answers.
        QVERIFY(zq::test::waitUntil([navigator] { return navigator->depth() == 3; }));
        navigator->pop(false);
        QVERIFY(zq::test::waitUntil([navigator] { return navigator->depth() == 2; }));
        QVERIFY(zq::test::waitUntil([tab] { return !tab->resetBox()->isChecked(); }));
        QVERIFY(!tab->resetArmed());

        // Confirming arms it.
        tab->resetBox()->click();
        QVERIFY(zq::test::waitUntil([navigator] { return navigator->depth() == 3; }));
        auto *confirm
            = navigator->current()->findChild<QPushButton *>(QStringLiteral("confirm_button"));
        QVERIFY(confirm);
        confirm->click();
        QVERIFY(zq::test::waitUntil([tab] { return tab->resetArmed(); }));

        // Another tab's save does not carry it, and leaves it armed.
        const std::shared_ptr<Json> before = fixture.core().appState().tournament().tournament();
        // The armed reset goes out as 0 here and survives the reload that follows, which is waited
        // for so that the check comes after it. A tab that sent the reset along would empty the
        // tournament on an unrelated save.
        Json body = saveTab(fixture, page, 2);
        QCOMPARE(keysOf(body), kWholeSet);
        QCOMPARE(body.at("empty_tournament"), Json(0));
        QCOMPARE(body.at("delete_tournament"), Json(0));
        QVERIFY(waitForReloadAfter(fixture, before));
        QVERIFY(tab->resetArmed());
        // The tab's own save carries the 1 together with the whole set; the deletion was not armed
        // and stays 0.
        body = saveTab(fixture, page, 9);
        QCOMPARE(keysOf(body), kWholeSet);
        QCOMPARE(body.at("empty_tournament"), Json(1));
        QCOMPARE(body.at("delete_tournament"), Json(0));
        // The reset reloads the tournament, and the request is disarmed.
        QVERIFY(zq::test::waitUntil([tab] { return !tab->resetArmed(); }));
    }

    void theWarningsWrapInANarrowWindow()
    {
        SettingsFixture fixture;
        TournamentDetailPage *page = fixture.openPage();
        TestDeleteTab *tab = page->testDeleteTab();
        page->tabs()->setCurrentIndex(9);
        QCoreApplication::processEvents();
        QWidget *window = page->window();
        // More a condition than a result: in a wide window the warnings might fit on one line, and
        // the checks below would say little.
        QVERIFY(window->width() <= 400);
        for (const char *name : {"empty_tournament_text", "delete_tournament_text"}) {
            auto *text = tab->findChild<QLabel *>(QString::fromLatin1(name));
            QVERIFY2(text, name);
            // The whole warning shows within the window's width, on as many
            // lines as it needs.
            QVERIFY(!text->text().isEmpty());
            // The label's right edge, in the coordinates of the window, must not pass the window's
            // width, or the text would be cut off at the side.
            QVERIFY(text->mapTo(window, QPoint(text->width(), 0)).x() <= window->width());
            // heightForWidth() is the height the wrapped text needs at this width, so a lower
            // label would lose lines.
            QVERIFY(text->height() >= text->heightForWidth(text->width()));
            // One and a half line heights tell a wrapped text from one that stayed on a single
            // line.
            QVERIFY(text->height() > text->fontMetrics().lineSpacing() * 3 / 2);
        }
        // A tap on a warning's text is a tap on its box.
        auto *deleteText = tab->findChild<QLabel *>(QStringLiteral("delete_tournament_text"));
        // The text is pressed, not the box, and must open the same question; confirming it arms
        // the deletion and ticks the box.
        QTest::mouseClick(deleteText, Qt::LeftButton);
        zq::Navigator *navigator = fixture.core().shell().navigator();
        QVERIFY(zq::test::waitUntil([navigator] { return navigator->depth() == 3; }));
        navigator->current()->findChild<QPushButton *>(QStringLiteral("confirm_button"))->click();
        QVERIFY(zq::test::waitUntil([tab] { return tab->deletionArmed(); }));
        QVERIFY(tab->deleteBox()->isChecked());
    }

    // The page sits inside the main screen instead of being pushed itself. After the deletion that
    // screen must therefore stay where it is: the same object is current, at depth 2, with the
    // question gone from above it.
    void aDeletedTournamentLeavesForTheMainScreen()
    {
        SettingsFixture fixture;
        zq::Navigator *navigator = fixture.core().shell().navigator();
        // The usual way in: the home page, then the main screen, which holds
        // the settings page.
        auto *main = new zq::test::NamedScreen(QStringLiteral("main"));
        auto *page = new TournamentDetailPage;
        main->layout()->addWidget(page);
        navigator->push(main);
        QVERIFY(zq::test::waitUntil([page] { return page->isLoaded(); }));
        QCOMPARE(navigator->depth(), 2);
        TestDeleteTab *tab = page->testDeleteTab();
        page->tabs()->setCurrentIndex(9);
        tab->deleteBox()->click();
        QVERIFY(zq::test::waitUntil([navigator] { return navigator->depth() == 3; }));
        navigator->current()->findChild<QPushButton *>(QStringLiteral("confirm_button"))->click();
        QVERIFY(zq::test::waitUntil([tab] { return tab->deletionArmed(); }));

        tab->saveButton()->click();
        TournamentProvider &provider = fixture.core().appState().tournament();
        // The deletion has gone through once the provider holds no tournament; this wait covers
        // the save and what follows it.
        QVERIFY(zq::test::waitUntil([&] { return !provider.tournament(); }));
        QCOMPARE(bodyOf(fixture.requestsOf(kSave).last()).at("delete_tournament"), Json(1));
        // The stored choice is set to 0 rather than removed, and being left without a tournament
        // does not count as an error.
        QCOMPARE(fixture.core().preferences().getInt(QStringLiteral("selected_tournament_id")),
            std::optional<qint64>(0));
        QVERIFY(!provider.errorMessage());
        QCOMPARE(navigator->current(), main);
        QCOMPARE(navigator->depth(), 2);
    }

    void theCopyButtonCopiesTheAddressShown()
    {
        SettingsFixture fixture;
        // With a text already in the clipboard, the copy of an empty address can be seen. A
        // clipboard that was empty from the start would look the same without any copy.
        zq::Clipboard::setText(QStringLiteral("before"));
        TournamentDetailPage *page = fixture.openPage();
        // No web address: the empty text is copied, and confirmed.
        page->copyButton()->click();
        QCOMPARE(zq::Clipboard::text(), QString());
        QCOMPARE(fixture.core().bars().currentText(), QStringLiteral("Address copied"));
        // The first bar is removed, so that the same text further down can come only from the
        // second press.
        fixture.core().bars().removeCurrent();

        // Storing is asynchronous and the address is built from the stored value, so the write is
        // waited for. The page was open before the value changed, and its button must still copy
        // the new address, with the tournament's number 7 as the query.
        zq::test::CoreFixture::wait(fixture.core().preferences().setString(
            QStringLiteral("zenqua_url"), QStringLiteral("https://club.example/")));
        QCOMPARE(TournamentDetailPage::shareableAddress(),
            QStringLiteral("https://club.example/?tournament_id=7"));
        page->copyButton()->click();
        QCOMPARE(zq::Clipboard::text(), QStringLiteral("https://club.example/?tournament_id=7"));
        QCOMPARE(fixture.core().bars().currentText(), QStringLiteral("Address copied"));
    }

    // The server changes both the text edited on tab 8 and a setting on another tab. The edit must
    // win over the new invitation, the untouched games_hour must follow to 6, and the selected tab
    // must stay.
    void editsStayThroughAReloadOfTheSameTournament()
    {
        SettingsFixture fixture;
        TournamentDetailPage *page = fixture.openPage();
        page->tabs()->setCurrentIndex(8);
        page->postTab()->welcomeField()->setPlainText(QStringLiteral("Bring water."));

        Json changed = SettingsFixture::demo();
        changed["invitation"] = "<p>New text</p>";
        changed["games_hour"] = 6;
        fixture.serve(changed);
        fixture.reload();
        QCoreApplication::processEvents();

        QCOMPARE(page->tabs()->currentIndex(), 8);
        QCOMPARE(page->postTab()->welcomeField()->toPlainText(), QStringLiteral("Bring water."));
        // A tab the user did not touch follows the server.
        QCOMPARE(
            page->findChild<zq::DropDown *>(QStringLiteral("games_hour"))->value().toLongLong(), 6);
    }

    // The selected tab, a typed text and a choice are what a page built anew would lose; none of
    // them has been saved when the language changes.
    void aChangeOfLanguageKeepsTheWork()
    {
        SettingsFixture fixture;
        TournamentDetailPage *page = fixture.openPage();
        page->tabs()->setCurrentIndex(8);
        page->postTab()->welcomeField()->setPlainText(QStringLiteral("Bring water."));
        auto *games = page->findChild<zq::DropDown *>(QStringLiteral("games_hour"));
        games->setCurrentIndex(games->findData(7));
        emit games->valueChosen(7);

        AppLocalizations::setCurrent(lookupAppLocalizations(QStringLiteral("de")));
        zq::LanguageNotifier::instance().notify();
        QCoreApplication::processEvents();

        QCOMPARE(page->tabs()->currentIndex(), 8);
        QCOMPARE(page->postTab()->welcomeField()->toPlainText(), QStringLiteral("Bring water."));
        // The same pointer as before: the texts change within the widgets that exist, which is how
        // unsaved work stays in them.
        QCOMPARE(page->findChild<zq::DropDown *>(QStringLiteral("games_hour")), games);
        QCOMPARE(games->value().toLongLong(), 7);
        QCOMPARE(page->tabs()->tabBar()->tabText(8), AppLocalizations::of(nullptr).tab_post());
        QCOMPARE(page->settingsTab(2)->saveButton()->label(), QStringLiteral("Speichern"));
        // English is put back for later tests that compare English texts.
        zq::test::CoreFixture::installEnglish();
        zq::LanguageNotifier::instance().notify();
    }

    void progressEstimate_data()
    {
        // The detail is given as JSON text and the number of courts apart from it, as the function
        // takes them. An empty column means that the function returns no text for it.
        QTest::addColumn<QString>("detail");
        QTest::addColumn<qint64>("courts");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<QString>("estimate");
        // 10 of 40 combinations are left, so (40 - 10) / 40 gives the 75 % completed.
        QTest::newRow("worked example")
            << R"({"announce_round_end":1,"planned_combinations":40,"rest_combinations":10,"games_hour":4,"average_result":10,"play_final_match":1,"is_doubles":1,"min_not_playing":0})"
            << qint64(2) << "Progress: completed 75 %."
            << "Estimated time to finish: 10 hours & 42 minutes.";
        // announce_round_end 0 leaves both texts empty, whatever the counts say.
        QTest::newRow("no announcement")
            << R"({"announce_round_end":0,"planned_combinations":40,"rest_combinations":10})"
            << qint64(2) << ""
            << "";
        // A closed tournament counts as 100 % although 10 of 40 combinations are left, and there
        // is no time left to estimate.
        QTest::newRow("closed")
            << R"({"announce_round_end":1,"planned_combinations":40,"rest_combinations":10,"close_tournament":1})"
            << qint64(1) << "Progress: completed 100 %."
            << "";
        // (4 - 10) / 4 would be -150 %, which is held at 0. With games_hour at 0 no estimate is
        // expected either.
        QTest::newRow("more left than planned")
            << R"({"announce_round_end":1,"planned_combinations":4,"rest_combinations":10,"games_hour":0})"
            << qint64(1) << "Progress: completed 0 %."
            << "";
    }
    // The function is called on the class, without a page or a fixture, so neither server nor
    // session plays a part. Its texts depend on the language, which is set to English before they
    // are compared.
    void progressEstimate()
    {
        QFETCH(QString, detail);
        QFETCH(qint64, courts);
        QFETCH(QString, progress);
        QFETCH(QString, estimate);
        zq::test::CoreFixture::installEnglish();
        const auto [shownProgress, shownEstimate] = TournamentDetailPage::_buildTournamentProgress(
            Json::parse(detail.toStdString()), courts);
        QCOMPARE(shownProgress, progress);
        QCOMPARE(shownEstimate, estimate);
    }
};

QTEST_MAIN(TournamentDetailPageTest)
#include "tst_tournament_detail_page.moc"
