// The grouped numbers of the setup wizard's player count, in every catalogue
// language.

#include "app/l10n/app_localizations.h"
#include "app/l10n/digit_grouping.h"

#include <QtTest/QtTest>

#include <limits>

using namespace zq::app;

// Runs a table of languages and values through the grouping, then checks negative numbers and the
// English sentence that shows the counts. Qt Test pairs a slot ending in _data with the test of
// the same name, so the two must be renamed together.
class GroupingTest : public QObject
{
    Q_OBJECT

private slots:
    void everyLanguage_data();
    void everyLanguage();
    void negativeNumbers();
    void englishWizardText();
};

void GroupingTest::everyLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("expected");

    const QChar comma(u',');
    const QChar stop(u'.');
    const QChar noBreak(0x00A0);
    const QChar narrowNoBreak(0x202F);
    const std::pair<const char *, QChar> separators[] = {{"ar", comma}, {"cs", noBreak},
        {"da", stop}, {"de", stop}, {"en", comma}, {"es", stop}, {"fi", noBreak},
        {"fr", narrowNoBreak}, {"he", comma}, {"hi", comma}, {"hu", noBreak}, {"id", stop},
        {"it", stop}, {"ja", comma}, {"ko", comma}, {"nl", stop}, {"no", noBreak}, {"pl", noBreak},
        {"pt", stop}, {"ro", stop}, {"ru", noBreak}, {"sk", noBreak}, {"sv", noBreak},
        {"th", comma}, {"tr", stop}, {"uk", noBreak}, {"vi", stop}, {"zh", comma}};

    // Written with "," and given each language's separator below.
    const std::pair<qint64, const char *> threes[] = {{0, "0"}, {999, "999"}, {1200, "1,200"},
        {123456, "123,456"}, {1234567, "1,234,567"}, {2147483647, "2,147,483,647"}};
    // Hindi keeps the last three digits together and then groups by two, so 1234567 reads
    // 12,34,567. Both tables need the same number of rows: the loop below picks one with ?:, which
    // only works on arrays of one type.
    const std::pair<qint64, const char *> indian[] = {{0, "0"}, {999, "999"}, {1200, "1,200"},
        {123456, "1,23,456"}, {1234567, "12,34,567"}, {2147483647, "2,14,74,83,647"}};

    for (const auto &[code, separator] : separators) {
        const bool hindi = qstrcmp(code, "hi") == 0;
        for (const auto &[value, written] : hindi ? indian : threes) {
            QString expected = QString::fromLatin1(written);
            // For "de", "1,234,567" becomes "1.234.567"; 0 and 999 hold no comma and stay as they
            // are.
            expected.replace(comma, separator);
            // The row name carries code and value, such as "hi 123456", so a failure names its
            // case.
            QTest::addRow("%s %lld", code, value) << QString::fromLatin1(code) << value << expected;
        }
    }
}

void GroupingTest::everyLanguage()
{
    QFETCH(QString, code);
    QFETCH(qint64, value);
    QFETCH(QString, expected);
    QCOMPARE(l10n::groupedDecimal(value, code), expected);
}

void GroupingTest::negativeNumbers()
{
    QCOMPARE(l10n::groupedDecimal(-1234, u"en"), QStringLiteral("-1,234"));
    // The sign is no digit: counting it would put a separator right after the minus.
    QCOMPARE(l10n::groupedDecimal(-123, u"de"), QStringLiteral("-123"));
    QCOMPARE(l10n::groupedDecimal(-123456, u"hi"), QStringLiteral("-1,23,456"));
    // The lowest qint64 has no positive counterpart, so a grouping that simply negates the value
    // would overflow here.
    QCOMPARE(l10n::groupedDecimal(std::numeric_limits<qint64>::min(), u"en"),
        QStringLiteral("-9,223,372,036,854,775,808"));
}

void GroupingTest::englishWizardText()
{
    const std::unique_ptr<AppLocalizations> en = lookupAppLocalizations(QStringLiteral("en_US"));
    QCOMPARE(en->wizard_step2_desc(1234, 8),
        QStringLiteral("You have 1,234 players. You need at least 8 to start."));
    QCOMPARE(en->wizard_step2_desc(0, 4),
        QStringLiteral("You have 0 players. You need at least 4 to start."));
    // Both counts are grouped, the required minimum as well as the number of players.
    QCOMPARE(en->wizard_step2_desc(1234567, 1200),
        QStringLiteral("You have 1,234,567 players. You need at least 1,200 to start."));
    // Only the wizard groups; every other number stays plain.
    QCOMPARE(en->tournaments_title(1234), QStringLiteral("Tournaments (1234)"));
}

// No widget is made here, so a core application is enough.
QTEST_GUILESS_MAIN(GroupingTest)
#include "tst_digit_grouping.moc"
