// The key list, the English texts, the aliases and the argument places.

#include "app/l10n/app_localizations_en.h"

#include <QtTest/QtTest>

#include <set>

using namespace zq::app;

using l10n::Key;

// Checks the English catalogue from several sides: the key list with its counts and names, the
// table text behind each key, the accessors that fill in arguments, and the lookup by name. The
// index runs through all of it: keyAt turns a number into a key, and text, argumentCount and the
// name table are then asked about the same key. Most tests are data driven, so a slot ending in
// _data builds the rows and its partner runs once per row. All slots read one constant catalogue
// and change nothing, so their order does not matter.
class CatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void keyListCounts();
    void everyKeyHasItsText();
    void aliasesAnswerWithTheirTarget_data();
    void aliasesAnswerWithTheirTarget();
    void commonTexts();
    void englishEdgeCases_data();
    void englishEdgeCases();
    void operationsPutArgumentsInTheirPlaces_data();
    void operationsPutArgumentsInTheirPlaces();
    void textByName_data();
    void textByName();
    void helpStepsAreNumberedPoints_data();
    void helpStepsAreNumberedPoints();

private:
    // Built directly and not taken from a current language, so the results do not depend on any
    // locale setting.
    const AppLocalizationsEn en;
};

void CatalogueTest::keyListCounts()
{
    // The counts are written out, so adding or removing a key fails here until the numbers are
    // changed with it. They have to agree: 551 plain texts and 47 operations make 598 keys.
    QCOMPARE(l10n::kTextKeyCount, 551);
    QCOMPARE(l10n::kOperationKeyCount, 47);
    QCOMPARE(l10n::kKeyCount, 598);

    int withOne = 0;
    int withTwo = 0;
    std::set<std::string_view> names;
    for (int i = 0; i < l10n::kKeyCount; ++i) {
        const int count = l10n::argumentCount(l10n::keyAt(i));
        // The comparison adds 1 or 0. A key with three arguments would enter neither sum, and the
        // totals below would then miss it.
        withOne += count == 1;
        withTwo += count == 2;
        // The order of the list is a rule: indexes 0 to 550 are plain texts without arguments, and
        // 551 to 597 are operations with at least one. A plain text placed among the operations
        // fails with its name as the message.
        QVERIFY2(i < l10n::kTextKeyCount ? count == 0 : count > 0, l10n::kKeyNames[i].data());
        // The set drops duplicates, so a name used twice would leave it with fewer than 598
        // entries.
        names.insert(l10n::kKeyNames[i]);
        // Every key is found again by its name.
        const std::string_view name = l10n::kKeyNames[i];
        // The length is passed along because a string view carries its own length. The round trip
        // from index to name and back must end at the same key.
        QVERIFY(l10n::keyNamed(QString::fromLatin1(name.data(), qsizetype(name.size())))
            == l10n::keyAt(i));
    }
    // Together these cover all the operations: 41 with one argument and 6 with two make 47.
    QCOMPARE(withOne, 41);
    QCOMPARE(withTwo, 6);
    QCOMPARE(names.size(), std::size_t(598));
    // The lookup respects letter case: network_error is a key, but the same name with a capital N
    // is not. An empty name finds nothing either.
    QVERIFY(!l10n::keyNamed(u"Network_error"));
    QVERIFY(!l10n::keyNamed(u""));
}

void CatalogueTest::everyKeyHasItsText()
{
    for (int i = 0; i < l10n::kKeyCount; ++i) {
        const Key key = l10n::keyAt(i);
        // For an operation this is the raw text with its place marks still in it, which is what
        // the counts below rely on.
        const QString text = en.text(key);
        const char *name = l10n::kKeyNames[i].data();
        QVERIFY2(!text.isEmpty(), name);
        const int count = l10n::argumentCount(key);
        // A place mark must occur exactly once when its argument exists and not at all otherwise.
        // With one argument that means one {1} and no {2}; with two, one of each; a plain text has
        // neither. A mark left over in a plain text would be shown to the user as it stands.
        QVERIFY2(text.count(u"{1}") == (count >= 1 ? 1 : 0), name);
        QVERIFY2(text.count(u"{2}") == (count == 2 ? 1 : 0), name);
    }
    // The generated accessors read the same table.
    QCOMPARE(en.app_title(), QStringLiteral("Zenqua Tournaments"));
    QCOMPARE(en.yes(), QStringLiteral("Yes"));
    QCOMPARE(en.no(), QStringLiteral("No"));
    QCOMPARE(en.position_R2(), QStringLiteral("R2"));
    // Compares an accessor with the lookup by key, so the two ways to the same text cannot drift
    // apart for this key.
    QCOMPARE(en.help_example4_step11(), en.text(Key::help_example4_step11));
}

void CatalogueTest::aliasesAnswerWithTheirTarget_data()
{
    QTest::addColumn<int>("alias");
    QTest::addColumn<int>("target");
    // Key and target travel as plain integer indexes and are turned back with keyAt in the test.
    // The row carries the alias's name, so a failure shows which entry is wrong.
    for (const l10n::Alias &alias : l10n::kAliases)
        QTest::newRow(l10n::keyName(alias.key).data())
            << l10n::index(alias.key) << l10n::index(alias.target);
}

void CatalogueTest::aliasesAnswerWithTheirTarget()
{
    QFETCH(int, alias);
    QFETCH(int, target);
    // An alias leads to its text in one step: a target that is itself an alias would form a chain,
    // or even a loop, and is refused.
    QVERIFY(!l10n::isAlias(l10n::keyAt(target)));
    // Without this check two empty texts would count as equal in the comparison that follows.
    QVERIFY(!en.text(l10n::keyAt(target)).isEmpty());
    QCOMPARE(en.text(l10n::keyAt(alias)), en.text(l10n::keyAt(target)));
}

void CatalogueTest::commonTexts()
{
    // The name of a language is written in that language, so the English catalogue also says it in
    // Czech.
    QCOMPARE(en.language_czech(), QStringLiteral("Čeština"));
    QCOMPARE(en.language_english(), QStringLiteral("English"));
    QCOMPARE(en.trend_no_change_symbol(), QStringLiteral("-"));
    QVERIFY(en.about_app_dialog_legalese().contains(u"2026"));
    // Pins the size of the alias table, which the alias test does not do: it would pass with an
    // entry missing, since it makes its rows from the table itself.
    QCOMPARE(l10n::kAliases.size(), std::size_t(16));
    // Two guides share this step, so a change to the wording of one must reach the other.
    QCOMPARE(en.help_example1_step2(), en.help_example2_step2());
    QCOMPARE(en.winner_singular(), QStringLiteral("Winner"));
    QCOMPARE(en.main_page_loading_title(), QStringLiteral("Loading..."));
}

void CatalogueTest::englishEdgeCases_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    // The key serves as the row's name as well, so each key can stand here once without two rows
    // looking alike in the report.
    const auto row = [](const char *key, const QString &expected) {
        QTest::newRow(key) << QString::fromLatin1(key) << expected;
    };
    // The blank at the end belongs to the text, since a message is meant to follow it. Trimming
    // the catalogue would break this row.
    row("error_prefix", QStringLiteral("Error: "));
    row("winner_category_ideal_couple",
        QStringLiteral("Winner in the category of the most ideal couple: "));
    // This text ends with a blank and the next one begins with one, so that a piece placed between
    // them is set off on both sides.
    row("website_list_prompt_start",
        QStringLiteral("Do you also want your site listed here? Then install the "));
    row("website_list_prompt_end", QStringLiteral(" plugin on your website."));
    row("registration_max_players_reached", QStringLiteral(", but max players reached"));
    row("operation_failed_message", QStringLiteral("Operation failed"));
    row("location_permission_denied", QStringLiteral("Location permissions are denied"));
    // The apostrophe is the typographic one, U+2019. A straight apostrophe looks much the same in
    // an editor but fails the comparison.
    row("password_reset_sent_successfully",
        QStringLiteral("If this address is registered, you\u2019ll receive an email with reset "
                       "instructions."));
    row("forgot_password_success_message",
        QStringLiteral("If this address is registered, you\u2019ll receive an email with reset "
                       "instructions."));
    // Here the ellipsis is the single character U+2026, while the next row has three full stops.
    // The two forms are not interchangeable.
    row("loading_data_message", QStringLiteral("Loading data\u2026"));
    row("processing_request", QStringLiteral("Processing request..."));
    row("example_organizer_added_successfully",
        QStringLiteral("You have been added as an organizer. Loading tournament..."));
    row("variables_for_estimation_note",
        QStringLiteral("\u2013 Variables used for estimating the end of the tournament."));
    row("intro_slide2_subtitle",
        QStringLiteral("Everyone plays against everyone else \u2014 sometimes more than once "
                       "depending on the number of players."));
    // The line break is part of the column heading, so the words stand on two lines and must not
    // be joined by a blank.
    row("col_match_count", QStringLiteral("Match\nCount"));
    row("col_header_opponent_right", QStringLiteral("Opponent\nRight"));
    row("help_select_website_content",
        QStringLiteral(
            "This is the website of your club or a private individual where:\n- All the addresses "
            "listed meet these "
            "two plugin-configurable conditions:\n- They have visibility enabled in this list\n- "
            "Anyone can "
            "register as a player\n\nWebsites are sorted by distance from your location."));
    row("copy_instructions_step1_app",
        QStringLiteral("1. Install the \"Zenqua Tournament\" app from Google Play:"));
    row("wizard_step4_desc",
        QStringLiteral("Registration is closed. Go to the 'Ongoing' tab to generate the first "
                       "round of matches."));
    row("none_label", QStringLiteral("- None"));
    // This key and the next differ only by the full stop at the end, so neither can stand in for
    // the other.
    row("passwords_do_not_match_error", QStringLiteral("Passwords do not match"));
    row("error_profile_passwords_do_not_match", QStringLiteral("Passwords do not match."));
    row("delete_button_label", QStringLiteral("DELETE"));
    row("announce_option_yes_no_service", QStringLiteral("2. Yes, w/o service"));
    row("cannot_change_location_after_closing",
        QStringLiteral("Location cannot be changed more than 24h after closing."));
}

void CatalogueTest::englishEdgeCases()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const std::optional<QString> text = en.textByName(key);
    // Must come before the value is read, because reading an empty optional is undefined. A
    // misspelled key therefore fails here.
    QVERIFY(text.has_value());
    QCOMPARE(*text, expected);
}

void CatalogueTest::operationsPutArgumentsInTheirPlaces_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    // The accessor has already been called when a row is added, so the test function only compares
    // two finished strings.
    const auto row = [](const char *name, const QString &actual, const QString &expected) {
        QTest::newRow(name) << actual << expected;
    };
    // The version is a string and the build a number; each lands at its own place mark.
    row("about_app_dialog_version", en.about_app_dialog_version(QStringLiteral("1.0.9"), 112),
        QStringLiteral("Version: 1.0.9 (Build: 112)"));
    row("an_error_occurred", en.an_error_occurred(QStringLiteral("boom")),
        QStringLiteral("An error occurred: boom"));
    row("confirm_create_tournament_dialog_content",
        en.confirm_create_tournament_dialog_content(QStringLiteral("Squash")),
        QStringLiteral("Do you really want to create a new tournament of type \"Squash\"?"));
    row("connection_error", en.connection_error(QStringLiteral("refused")),
        QStringLiteral("Connection error: refused"));
    row("copy_instructions_step3_load", en.copy_instructions_step3_load(1234),
        QStringLiteral("3. Find and load tournament no. 1234."));
    row("could_not_open_link", en.could_not_open_link(QStringLiteral("https://a.example")),
        QStringLiteral("Could not open the link: https://a.example"));
    row("created_date_label", en.created_date_label(QStringLiteral("2026-05-01")),
        QStringLiteral("Created: 2026-05-01"));
    row("edit_match_id_title", en.edit_match_id_title(QStringLiteral("17")),
        QStringLiteral("Edit Match ID: 17"));
    row("error_during_request", en.error_during_request(QStringLiteral("t")),
        QStringLiteral("Error during request: t"));
    row("error_loading_tournament_types", en.error_loading_tournament_types(QStringLiteral("t")),
        QStringLiteral("Error loading tournament types: t"));
    // Two numbers in a fixed order, hours and then minutes. Different values are used so that a
    // swap would show.
    row("estimated_time_to_finish_label", en.estimated_time_to_finish_label(2, 35),
        QStringLiteral("Estimated time to finish: 2 hours & 35 minutes."));
    row("failed_to_load_qr_message", en.failed_to_load_qr_message(QStringLiteral("t")),
        QStringLiteral("Failed to load from QR code: t"));
    row("failed_to_load_tournament_details", en.failed_to_load_tournament_details(404),
        QStringLiteral("Failed to load tournament details (status code: 404)"));
    row("intro_asset_not_found", en.intro_asset_not_found(QStringLiteral("assets/intro/1.png")),
        QStringLiteral("Asset not found:\nassets/intro/1.png"));
    row("location_coordinates_label",
        en.location_coordinates_label(QStringLiteral("50.08804"), QStringLiteral("14.42076")),
        QStringLiteral("Lat: 50.08804, Lon: 14.42076"));
    row("match_id_display", en.match_id_display(1200), QStringLiteral("MATCH ID: 1200"));
    // Numbers the server sends are 64-bit: nothing is cut at 2^31.
    row("match_id_display 64-bit", en.match_id_display(Q_INT64_C(5000000000)),
        QStringLiteral("MATCH ID: 5000000000"));
    // The smallest 64-bit value cannot be written directly, because 9223372036854775808 does not
    // fit a signed 64-bit literal before the minus is applied; hence the subtraction of 1. The
    // expected text is made from the catalogue's own pattern, so this row tests the digits and not
    // the wording.
    row("selected_tournament_id_message 64-bit",
        en.selected_tournament_id_message(Q_INT64_C(-9223372036854775807) - 1),
        en.text(Key::selected_tournament_id_message)
            .replace(QStringLiteral("{1}"), QStringLiteral("-9223372036854775808")));
    row("match_id_header", en.match_id_header(QStringLiteral("7"), QStringLiteral("Anna")),
        QStringLiteral("MATCH ID:7 Anna starts playing first."));
    row("match_result_changed_successfully", en.match_result_changed_successfully(12),
        QStringLiteral("Result of match no. 12 was changed."));
    row("network_error", en.network_error(QStringLiteral("timeout")),
        QStringLiteral("Network error: timeout"));
    row("network_error_joining", en.network_error_joining(QStringLiteral("t")),
        QStringLiteral("Network error during joining tournament: t"));
    row("network_error_registration", en.network_error_registration(QStringLiteral("t")),
        QStringLiteral("Network error during registration: t"));
    row("not_authorized_to_change_params", en.not_authorized_to_change_params(QStringLiteral("15")),
        QStringLiteral("You are not authorized to change the parameters of tournament no. 15."));
    row("organizer_label", en.organizer_label(QStringLiteral("A, B")),
        QStringLiteral("Organizer: A, B"));
    row("payment_removed_successfully", en.payment_removed_successfully(QStringLiteral("Anna")),
        QStringLiteral("Payment for Anna was removed."));
    row("player_added_to_tournament_successfully",
        en.player_added_to_tournament_successfully(QStringLiteral("Anna")),
        QStringLiteral("Player Anna was added to the tournament."));
    row("player_removed_from_tournament_successfully",
        en.player_removed_from_tournament_successfully(QStringLiteral("Anna")),
        QStringLiteral("Player Anna was removed from the tournament."));
    // The argument is a ready string that goes in whole, its blanks and slash included.
    row("players_count_header", en.players_count_header(QStringLiteral("12 / 16")),
        QStringLiteral("Players (12 / 16)"));
    row("progress_label", en.progress_label(75), QStringLiteral("Progress: completed 75 %."));
    row("rating_star_label", en.rating_star_label(3), QStringLiteral("3 of 5 stars"));
    row("registered_players_label", en.registered_players_label(1200),
        QStringLiteral("Registered players: 1200"));
    // A number and a string in one call: the count is numeric, while the maximum arrives as text.
    row("registered_players_with_max_label",
        en.registered_players_with_max_label(12, QStringLiteral("16")),
        QStringLiteral("Registered players: 12 out of a maximum of 16"));
    // The argument is itself a text of the catalogue, so this row also fails if that word changes
    // and no longer fits the sentence.
    row("registration_status", en.registration_status(en.registration_open()),
        QStringLiteral("Registration is open"));
    row("registration_status_display", en.registration_status_display(en.registration_closed()),
        QStringLiteral("Registration status: closed"));
    row("request_failed_message", en.request_failed_message(QStringLiteral("t")),
        QStringLiteral("Request failed: t"));
    row("selected_page_message", en.selected_page_message(QStringLiteral("https://club.example")),
        QStringLiteral("Selected page https://club.example"));
    row("selected_tournament_id_message", en.selected_tournament_id_message(15),
        QStringLiteral("Selected tournament ID: 15"));
    row("single_player_restored_successfully",
        en.single_player_restored_successfully(QStringLiteral("Anna")),
        QStringLiteral("Anna has resumed participation."));
    row("single_player_suspended_successfully",
        en.single_player_suspended_successfully(QStringLiteral("Anna")),
        QStringLiteral("Anna has temporarily suspended participation."));
    row("statistical_data_for_player", en.statistical_data_for_player(QStringLiteral("Anna")),
        QStringLiteral("Statistical data for Anna"));
    row("tournament_id_label", en.tournament_id_label(QStringLiteral("15")),
        QStringLiteral("Tournament ID: 15"));
    row("tournament_name_display", en.tournament_name_display(QStringLiteral("Spring Cup")),
        QStringLiteral("Name: Spring Cup"));
    row("tournament_status_label", en.tournament_status_label(en.tournament_status_playing()),
        QStringLiteral("Tournament Status: Tournament is still playing"));
    row("tournaments_title", en.tournaments_title(1234), QStringLiteral("Tournaments (1234)"));
    row("wizard_error_msg", en.wizard_error_msg(QStringLiteral("t")), QStringLiteral("Error: t"));
    // The one row here where a number is grouped: 1234 becomes 1,234, while tournaments_title
    // above keeps 1234 as it is.
    row("wizard_step2_desc", en.wizard_step2_desc(1234, 8),
        QStringLiteral("You have 1,234 players. You need at least 8 to start."));

    // Arguments are inserted as they come: nothing trimmed, nothing grouped,
    // place marks inside an argument left alone.
    row("empty name keeps both blanks", en.player_added_to_tournament_successfully(QString()),
        QStringLiteral("Player  was added to the tournament."));
    // The blank after the place mark stays, so the text begins with it when the name is empty.
    row("empty name at the start", en.single_player_restored_successfully(QString()),
        QStringLiteral(" has resumed participation."));
    row("empty error keeps the blank", en.network_error(QString()),
        QStringLiteral("Network error: "));
    row("empty starter", en.match_id_header(QStringLiteral("7"), QString()),
        QStringLiteral("MATCH ID:7  starts playing first."));
    row("negative int", en.selected_tournament_id_message(-3),
        QStringLiteral("Selected tournament ID: -3"));
    // This is 2^31 - 1, the top of the 32-bit range, and its ten digits come out without
    // separators.
    row("largest int plain", en.match_id_display(2147483647),
        QStringLiteral("MATCH ID: 2147483647"));
    row("place mark in an argument",
        en.location_coordinates_label(QStringLiteral("{2}"), QStringLiteral("{1}")),
        QStringLiteral("Lat: {2}, Lon: {1}"));
    // The same operation also takes a number for the version, where the first row passes a string.
    row("version as numbers", en.about_app_dialog_version(1, 2),
        QStringLiteral("Version: 1 (Build: 2)"));
}

void CatalogueTest::operationsPutArgumentsInTheirPlaces()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void CatalogueTest::textByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    // The names the help guides use: titles, steps, the closing question, yes and no.
    QStringList guideNames
        = {QStringLiteral("help_general_title"), QStringLiteral("help_create_tournament_title"),
            QStringLiteral("help_log_in_tournament_title"),
            QStringLiteral("help_basic_management_tournament_title"),
            QStringLiteral("help_advanced_management_tournament_title"),
            QStringLiteral("help_tournament_final_step_question"), QStringLiteral("yes"),
            QStringLiteral("no")};
    // Each pair is the start of a name and its number of steps. The counts add up to 55 and have
    // to follow the guides when a step is added or removed.
    const std::pair<const char *, int> steps[] = {{"help_create_tournament", 4},
        {"help_log_in_tournament", 3}, {"help_basic_management_tournament", 5},
        {"help_advanced_management_tournament", 5}, {"help_example1", 7}, {"help_example2", 9},
        {"help_example3", 9}, {"help_example4", 11}, {"help_general", 2}};
    for (int example = 1; example <= 4; ++example)
        guideNames << QStringLiteral("help_example%1_title").arg(example);
    // Steps are counted from 1, so {"help_general", 2} gives help_general_step1 and
    // help_general_step2.
    for (const auto &[base, count] : steps) {
        for (int i = 1; i <= count; ++i)
            guideNames << QStringLiteral("%1_step%2").arg(QLatin1String(base)).arg(i);
    }
    // 8 names written out, 4 example titles and 55 steps make 67. On a mismatch QCOMPARE leaves
    // the function here, before a single row is added.
    QCOMPARE(guideNames.size(), 67);
    for (const QString &name : guideNames)
        QTest::newRow(qPrintable(name)) << name << true;

    // The name is a real key, but its text needs an argument, so the lookup by name answers with
    // nothing instead of a text with a bare {1}.
    QTest::newRow("operation") << QStringLiteral("network_error") << false;
    // The fourth example has 11 steps, so the name just past its end must not be found.
    QTest::newRow("no twelfth step") << QStringLiteral("help_example4_step12") << false;
    QTest::newRow("letter case") << QStringLiteral("Help_general_title") << false;
    QTest::newRow("empty") << QString() << false;
}

void CatalogueTest::textByName()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    const std::optional<QString> text = en.textByName(name);
    QCOMPARE(text.has_value(), found);
    // The text is read only when one is expected; for the other rows the optional is empty and
    // must not be dereferenced.
    if (found)
        QVERIFY(!text->isEmpty());
}

void CatalogueTest::helpStepsAreNumberedPoints_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("leadLine"); // an unnumbered line before the points
    QTest::addColumn<bool>("closingLine"); // an unnumbered line after them
    QTest::addColumn<QStringList>("quotedNames");
    // The parameters are ordered so that the rarely used flags can be left out, but the values
    // must be streamed in the order of the columns. That is why quoted comes third here and last
    // in the stream.
    const auto row = [](const char *key, int points, QStringList quoted = {}, bool lead = false,
                         bool closing = false) {
        QTest::newRow(key) << QString::fromLatin1(key) << points << lead << closing << quoted;
    };
    row("help_general_step1", 2, {QStringLiteral("'Help'")});
    // The points are counted without the lead line: 4 points and the line before them make 5 lines
    // in all.
    row("help_general_step2", 4,
        {QStringLiteral("'Tournaments'"), QStringLiteral("'Players'"), QStringLiteral("'Ongoing'"),
            QStringLiteral("'Played'")},
        true);
    row("help_create_tournament_step1", 3,
        {QStringLiteral("'Tournaments'"), QStringLiteral("'More'")});
    row("help_create_tournament_step2", 2);
    row("help_create_tournament_step3", 2);
    row("help_create_tournament_step4", 4,
        {QStringLiteral("'Tournaments'"), QStringLiteral("'Tournament detail'")});
    row("help_log_in_tournament_step1", 4, {QStringLiteral("'Example 1'")});
    row("help_log_in_tournament_step2", 2, {QStringLiteral("'Players'")});
    row("help_log_in_tournament_step3", 2);
    row("help_basic_management_tournament_step1", 2);
    row("help_basic_management_tournament_step2", 2);
    row("help_basic_management_tournament_step3", 1);
    row("help_basic_management_tournament_step4", 1);
    row("help_basic_management_tournament_step5", 1);
    row("help_advanced_management_tournament_step1", 2);
    row("help_advanced_management_tournament_step2", 3);
    row("help_advanced_management_tournament_step3", 1);
    row("help_advanced_management_tournament_step4", 2);
    row("help_advanced_management_tournament_step5", 1);
    row("help_example1_step1", 3, {QStringLiteral("'Tournaments'")});
    row("help_example1_step2", 4, {QStringLiteral("'Test/Delete'")});
    row("help_example1_step3", 1);
    row("help_example1_step4", 1);
    row("help_example1_step5", 3);
    row("help_example1_step6", 3);
    row("help_example1_step7", 2);
    row("help_example2_step1", 3, {QStringLiteral("'Tournaments'")});
    row("help_example2_step2", 4, {QStringLiteral("'Test/Delete'")});
    row("help_example2_step3", 1);
    row("help_example2_step4", 1);
    row("help_example2_step5", 5);
    row("help_example2_step6", 1);
    row("help_example2_step7", 1);
    row("help_example2_step8", 6);
    row("help_example2_step9", 3);
    row("help_example3_step1", 3, {QStringLiteral("'Tournaments'")});
    row("help_example3_step2", 4, {QStringLiteral("'Test/Delete'")});
    row("help_example3_step3", 2);
    row("help_example3_step4", 2);
    row("help_example3_step5", 2);
    row("help_example3_step6", 1);
    row("help_example3_step7", 2);
    row("help_example3_step8", 1);
    row("help_example3_step9", 1);
    row("help_example4_step1", 4, {QStringLiteral("'Tournaments'")});
    row("help_example4_step2", 4, {QStringLiteral("'Test/Delete'")});
    row("help_example4_step3", 1);
    row("help_example4_step4", 2);
    row("help_example4_step5", 3, {QStringLiteral("'Played'")});
    row("help_example4_step6", 4);
    // The only row with a closing line: 3 points and one unnumbered line after them make 4 lines.
    // The empty list has to be given to reach the flags behind it.
    row("help_example4_step7", 3, {}, false, true);
    row("help_example4_step8", 1);
    row("help_example4_step9", 2);
    row("help_example4_step10", 1);
    row("help_example4_step11", 1);
}

void CatalogueTest::helpStepsAreNumberedPoints()
{
    QFETCH(QString, key);
    QFETCH(int, points);
    QFETCH(bool, leadLine);
    QFETCH(bool, closingLine);
    QFETCH(QStringList, quotedNames);

    const std::optional<QString> text = en.textByName(key);
    QVERIFY(text.has_value());
    // Empty parts are kept, so a line break at the end or a blank line between points adds a line
    // and fails the count below.
    QStringList lines = text->split(u'\n');
    QCOMPARE(lines.size(), points + int(leadLine) + int(closingLine));
    // Taking the line off moves the first point to index 0, so the loop below can number the
    // points without an offset.
    if (leadLine)
        QVERIFY(!lines.takeFirst().startsWith(u'('));
    if (closingLine)
        QVERIFY(!lines.takeLast().startsWith(u'('));
    // Point i must carry the number i + 1, so a skipped, repeated or swapped number fails, with
    // the line itself as the message.
    for (int i = 0; i < points; ++i) {
        QVERIFY2(
            lines.at(i).startsWith(QStringLiteral("(%1) ").arg(i + 1)), qPrintable(lines.at(i)));
        // The mark "(1) " is 4 characters long, so a longer line has something after it. This
        // holds for one-digit numbers, and the highest in the table is 6.
        QVERIFY(lines.at(i).size() > 4);
    }
    // The names are searched with their quotation marks and anywhere in the text, so 'Players' is
    // not satisfied by the bare word.
    for (const QString &name : quotedNames)
        QVERIFY2(text->contains(name), qPrintable(name));
}

// Runs with a QCoreApplication, as texts need neither widgets nor a display.
QTEST_GUILESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
