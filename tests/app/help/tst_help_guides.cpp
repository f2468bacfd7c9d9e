// The nine guides as the help menu, the start-up help and the help options
// page open them, and the lookup of their texts by key name.
#include <QtTest/QtTest>

#include "app/help/help_data.h"
#include "app/help/l10n_helper.h"
#include "app/l10n/app_localizations.h"

#include <memory>

using namespace zq::app;

namespace {

// Compares the help guides' constants with a table written by hand, and checks the lookup of texts
// by name in each supported language. The table kGuides drives the page by page check of each
// guide, the expected order of allHelpGuides(), and allTextNames(), the list of names the lookup
// must know. Steps count from 1 in the table and in the names, while pages are indexed from 0. An
// example number other than 0 adds one question page after the steps. A guide that gains or loses
// a step needs a change both in the table and in the fixed total of names.
struct ExpectedGuide
{
    const HelpGuide *guide;
    const char *titleKey;
    // Kept apart from textBase because neither follows from the other: the basic guide pairs
    // basic_tournament_management with help_basic_management_tournament.
    const char *pictureBase;
    const char *textBase;
    // Leaves out the question page, so a guide with an example has one page more than this.
    int steps;
    int exampleNumber; // 0: none
};

// The guides as they are meant to be, written out independently of how the
// constants are made.
const ExpectedGuide kGuides[] = {
    {&createTournamentGuide, "help_create_tournament_title", "create_tournament",
        "help_create_tournament", 4, 0},
    {&logInTournamentGuide, "help_log_in_tournament_title", "log_in_tournament",
        "help_log_in_tournament", 3, 1},
    {&basicManagementGuide, "help_basic_management_tournament_title", "basic_tournament_management",
        "help_basic_management_tournament", 5, 2},
    {&advancedManagementGuide, "help_advanced_management_tournament_title",
        "advanced_tournament_management", "help_advanced_management_tournament", 5, 2},
    {&example1Guide, "help_example1_title", "example1", "help_example1", 7, 1},
    {&example2Guide, "help_example2_title", "example2", "help_example2", 9, 2},
    {&example3Guide, "help_example3_title", "example3", "help_example3", 9, 3},
    {&example4Guide, "help_example4_title", "example4", "help_example4", 11, 4},
    {&generalGuide, "help_general_title", "general", "help_general", 2, 0},
};

// Gives 67 names: 9 titles, 55 steps (4+3+5+5+7+9+9+11+2), the question and its two answers. The
// question is added once, after the loop, although seven guides end on it.
QStringList allTextNames()
{
    QStringList names;
    for (const ExpectedGuide &expected : kGuides) {
        names.append(QString::fromLatin1(expected.titleKey));
        for (int i = 1; i <= expected.steps; ++i)
            names.append(QStringLiteral("%1_step%2").arg(QLatin1String(expected.textBase)).arg(i));
    }
    names << QStringLiteral("help_tournament_final_step_question") << QStringLiteral("yes")
          << QStringLiteral("no");
    return names;
}

} // namespace

class HelpGuidesTest : public QObject
{
    Q_OBJECT

private slots:
    void guidesAreAsDescribed_data();
    void guidesAreAsDescribed();
    void logInGuideInFull();
    void theGuidesOfTheMenuAreDistinct();

    void everyNameResolvesInEveryLanguage_data();
    void everyNameResolvesInEveryLanguage();
    void otherNamesFallBack_data();
    void otherNamesFallBack();
    void exampleGuidesShareTheResetStep();
};

void HelpGuidesTest::guidesAreAsDescribed_data()
{
    // Each row carries an index into kGuides, so ExpectedGuide need not be a type that Qt Test can
    // store.
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kGuides)); ++i)
        QTest::newRow(kGuides[i].titleKey) << i;
}

void HelpGuidesTest::guidesAreAsDescribed()
{
    QFETCH(int, row);
    const ExpectedGuide &expected = kGuides[row];
    const HelpGuide &guide = *expected.guide;
    const bool hasQuestion = expected.exampleNumber != 0;
    // The log in guide has 3 steps and a question, so 4 pages; the general guide has 2 steps and
    // stays at 2.
    const int pages = expected.steps + (hasQuestion ? 1 : 0);

    QCOMPARE(guide.titleKey, QString::fromLatin1(expected.titleKey));
    // The sizes come before the entries: a failed QCOMPARE leaves the function, so the at() calls
    // below stay in range.
    QCOMPARE(guide.imagePaths.size(), pages);
    QCOMPARE(guide.textKeys.size(), pages);
    QCOMPARE(guide.pageCount(), pages);
    for (int i = 1; i <= expected.steps; ++i) {
        QCOMPARE(guide.imagePaths.at(i - 1),
            QStringLiteral("assets/help_guides/%1_%2.jpg")
                .arg(QLatin1String(expected.pictureBase))
                .arg(i));
        QCOMPARE(guide.textKeys.at(i - 1),
            QStringLiteral("%1_step%2").arg(QLatin1String(expected.textBase)).arg(i));
        QVERIFY(!guide.isQuestionPage(i - 1));
    }
    if (hasQuestion) {
        QCOMPARE(guide.exampleNumber, std::optional<int>(expected.exampleNumber));
        QCOMPARE(
            guide.imagePaths.last(), QStringLiteral("assets/help_guides/tournament_example.jpg"));
        QCOMPARE(guide.textKeys.last(), QStringLiteral("help_tournament_final_step_question"));
        QVERIFY(guide.isQuestionPage(pages - 1));
    } else {
        QVERIFY(!guide.exampleNumber);
        QVERIFY(!guide.isQuestionPage(pages - 1));
    }
}

// Spells the names out in full, so that an error in the patterns used by guidesAreAsDescribed()
// cannot hide here. The two example 4 lines cover numbers of two digits: index 9 holds picture 10,
// index 10 holds step 11.
void HelpGuidesTest::logInGuideInFull()
{
    QCOMPARE(logInTournamentGuide.imagePaths,
        QStringList({"assets/help_guides/log_in_tournament_1.jpg",
            "assets/help_guides/log_in_tournament_2.jpg",
            "assets/help_guides/log_in_tournament_3.jpg",
            "assets/help_guides/tournament_example.jpg"}));
    QCOMPARE(logInTournamentGuide.textKeys,
        QStringList({"help_log_in_tournament_step1", "help_log_in_tournament_step2",
            "help_log_in_tournament_step3", "help_tournament_final_step_question"}));
    QCOMPARE(logInTournamentGuide.exampleNumber, std::optional<int>(1));
    QCOMPARE(example4Guide.imagePaths.at(9), QStringLiteral("assets/help_guides/example4_10.jpg"));
    QCOMPARE(example4Guide.textKeys.at(10), QStringLiteral("help_example4_step11"));
}

void HelpGuidesTest::theGuidesOfTheMenuAreDistinct()
{
    // With the sizes equal, the loop can index both lists. It compares addresses, so the list must
    // hold the very constants of the table, in the same order.
    QCOMPARE(allHelpGuides().size(), qsizetype(std::size(kGuides)));
    for (int i = 0; i < int(std::size(kGuides)); ++i)
        QCOMPARE(allHelpGuides().at(i), kGuides[i].guide);

    // Two guides that sound alike show different titles.
    const auto en = lookupAppLocalizations(QStringLiteral("en"));
    QVERIFY(L10nHelper::getString(*en, advancedManagementGuide.titleKey)
        != L10nHelper::getString(*en, basicManagementGuide.titleKey));
    QCOMPARE(L10nHelper::getString(*en, advancedManagementGuide.titleKey),
        en->help_advanced_management_tournament_title());
}

void HelpGuidesTest::everyNameResolvesInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &code : AppLocalizations::supportedLanguageCodes())
        QTest::newRow(qPrintable(code)) << code;
}

void HelpGuidesTest::everyNameResolvesInEveryLanguage()
{
    QFETCH(QString, language);
    const std::unique_ptr<AppLocalizations> l10n = lookupAppLocalizations(language);

    const QStringList names = allTextNames();
    QCOMPARE(names.size(), 67);
    // As a set the list must keep its size; a name made twice would otherwise hide one that is
    // absent.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 67);
    for (const QString &name : names) {
        const QString text = L10nHelper::getString(*l10n, name);
        QVERIFY2(!text.isEmpty(), qPrintable(name));
        // The fallback text is not empty, so the check above would let an unknown name pass. Here
        // textByName() must hold the same text.
        QCOMPARE(std::optional<QString>(text), l10n->textByName(name));
    }
    // Every name a guide carries is one of them.
    for (const HelpGuide *guide : allHelpGuides()) {
        QVERIFY(names.contains(guide->titleKey));
        for (const QString &key : guide->textKeys)
            QVERIFY2(names.contains(key), qPrintable(key));
    }
    QCOMPARE(L10nHelper::getString(*l10n, u"help_example4_step11"), l10n->help_example4_step11());
    QCOMPARE(L10nHelper::getString(*l10n, u"yes"), l10n->yes());
    QCOMPARE(L10nHelper::getString(*l10n, u"no"), l10n->no());
}

void HelpGuidesTest::otherNamesFallBack_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    // Four languages by twelve names make 48 rows. Among them are steps one past the end (step 12
    // of 11, step 5 of 4), names with other capitals or a space at one end, and
    // intro_asset_not_found, a catalogue text that needs a path.
    for (const char *language : {"en", "cs", "ar", "ja"}) {
        for (const char *name :
            {"", "help_example4_step12", "help_create_tournament_step5", "help_title",
                "help_guides_menu_title", "close_button", "Yes", "HELP_GENERAL_TITLE",
                " help_general_title", "help_general_title ", "intro_asset_not_found", "unknown"}) {
            // The quotes in the row's title make an empty name and spaces at the ends visible in
            // the test's output.
            QTest::addRow("%s: \"%s\"", language, name)
                << QString::fromLatin1(language) << QString::fromLatin1(name);
        }
    }
}

void HelpGuidesTest::otherNamesFallBack()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    const std::unique_ptr<AppLocalizations> l10n = lookupAppLocalizations(language);
    // The name comes back unchanged, spaces and capitals included; an empty name leaves the prefix
    // alone.
    QCOMPARE(L10nHelper::getString(*l10n, name), QStringLiteral("Key not found: ") + name);
}

void HelpGuidesTest::exampleGuidesShareTheResetStep()
{
    for (const QString &code : AppLocalizations::supportedLanguageCodes()) {
        const std::unique_ptr<AppLocalizations> l10n = lookupAppLocalizations(code);
        // Example 2 serves as the reference for the other three, so a translation that changes
        // step 2 in one guide must change it in all four.
        const QString reset = L10nHelper::getString(*l10n, u"help_example2_step2");
        for (const char16_t *name :
            {u"help_example1_step2", u"help_example3_step2", u"help_example4_step2"}) {
            QCOMPARE(L10nHelper::getString(*l10n, QStringView(name)), reset);
        }
    }
}

// Only strings and constants are used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(HelpGuidesTest)
#include "tst_help_guides.moc"
