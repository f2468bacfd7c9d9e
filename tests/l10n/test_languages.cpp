// What every language class shares: its code, plain texts, the keys that keep
// the English text, and the grouping of the setup wizard's player count.

#include "app/l10n/app_localizations.h"

#include <QtTest/QtTest>

#include <map>

using l10n::Key;

namespace {

struct LanguageFacts
{
    int keysAsInEnglish; // keys of their own (not aliases) whose text is the English one
    QString separator; // between digit groups of wizard_step2_desc
};

// The counts are exact, so rewording a text so that it matches or stops matching the English one
// means changing the number here. The separator is what stands between the 1 and the 200 of 1200:
// "1.200" for "de", "1,200" for "ja".
const std::map<QString, LanguageFacts> kFacts = {
    {"ar", {4, ","}},
    {"cs", {13, "\u00A0"}},
    {"da", {14, "."}},
    {"de", {18, "."}},
    {"es", {14, "."}},
    {"fi", {8, "\u00A0"}},
    {"fr", {13, "\u202F"}},
    {"he", {4, ","}},
    {"hi", {4, ","}},
    {"hu", {8, "\u00A0"}},
    {"id", {9, "."}},
    {"it", {13, "."}},
    {"ja", {5, ","}},
    {"ko", {5, ","}},
    {"nl", {21, "."}},
    {"no", {10, "\u00A0"}},
    {"pl", {12, "\u00A0"}},
    {"pt", {10, "."}},
    {"ro", {11, "."}},
    {"ru", {6, "\u00A0"}},
    {"sk", {9, "\u00A0"}},
    {"sv", {9, "\u00A0"}},
    {"th", {5, ","}},
    {"tr", {7, "."}},
    {"uk", {4, "\u00A0"}},
    {"vi", {8, "."}},
    {"zh", {4, ","}},
};

// A code that is listed as supported but has no translation in this build is left out, so it gets
// no row and no failure.
QStringList builtTranslations()
{
    QStringList codes;
    for (const QString &code : AppLocalizations::supportedLanguageCodes()) {
        if (code != u"en" && AppLocalizations::delegate.isSupported(code))
            codes.append(code);
    }
    return codes;
}

// Characters a stored text never holds: direction marks and embeddings, the
// no-break spaces, carriage returns, tabs and other controls but the line feed.
bool isForbidden(QChar c)
{
    const char16_t u = c.unicode();
    if (u == u'\n')
        return false;
    // U+00A0 and U+202F are refused here although kFacts expects them as separators. They may come
    // in only when a number is formatted into a text, not from the stored text itself.
    return u < 0x20 || u == 0x7F || u == 0x00A0 || u == 0x202F || u == 0x200E || u == 0x200F
        || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x061C
        || u == 0xFEFF;
}

} // namespace

class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void eachLanguage_data();
    void eachLanguage();
};

void LanguagesTest::eachLanguage_data()
{
    QTest::addColumn<QString>("code");
    const QStringList codes = builtTranslations();
    // A skip in the data function also skips the test it feeds, which could not fetch its code
    // without a row.
    if (codes.isEmpty())
        QSKIP("no translation is part of the build");
    for (const QString &code : codes)
        QTest::newRow(qPrintable(code)) << code;
}

void LanguagesTest::eachLanguage()
{
    QFETCH(QString, code);
    const std::unique_ptr<AppLocalizations> language = lookupAppLocalizations(code);
    const std::unique_ptr<AppLocalizations> english = lookupAppLocalizations(QStringLiteral("en"));
    QCOMPARE(language->localeCode(), code);
    // Checked first because at() throws for a code that has no entry.
    QVERIFY2(kFacts.count(code), "a code without facts");
    const LanguageFacts &facts = kFacts.at(code);

    int asInEnglish = 0;
    QStringList sameAsEnglish;
    for (int i = 0; i < l10n::kKeyCount; ++i) {
        const Key key = l10n::keyAt(i);
        const QString text = language->text(key);
        // The length is passed along, so the name need not end in a null character.
        const QByteArray name(l10n::keyName(key).data(), qsizetype(l10n::keyName(key).size()));
        QVERIFY2(!text.isEmpty(), name.constData());
        for (QChar c : text)
            QVERIFY2(!isForbidden(c),
                qPrintable(name + " holds U+" + QByteArray::number(c.unicode(), 16)));
        QVERIFY2(!text.contains(u"\\n"), name.constData());
        // An alias repeats another key's text, so counting it too would count one text twice.
        if (!l10n::isAlias(key) && text == english->text(key)) {
            ++asInEnglish;
            sameAsEnglish.append(QString::fromLatin1(name));
        }
        if (const auto target = l10n::aliasTarget(key))
            QCOMPARE(text, language->text(*target));
    }
    // The count must match in both directions, and the message lists the keys to compare when it
    // does not.
    QVERIFY2(asInEnglish == facts.keysAsInEnglish,
        qPrintable(QStringLiteral("%1 keys read as in English: %2")
                       .arg(asInEnglish)
                       .arg(sameAsEnglish.join(u", "))));

    // Only the wizard's counts are grouped, with the language's own separator.
    const QString grouped = language->wizard_step2_desc(1200, 4);
    // For "cs" the text must hold 1, U+00A0 and 200 in a row.
    QVERIFY2(grouped.contains(QStringLiteral("1") + facts.separator + QStringLiteral("200")),
        qPrintable(grouped));
    // A count of zero must still appear as a digit.
    QVERIFY(language->wizard_step2_desc(0, 2).contains(u'0'));
    QVERIFY(language->match_id_display(1200).contains(u"1200"));
    // The name of a language is written in that language whatever the current one is.
    QCOMPARE(language->language_czech(), QStringLiteral("\u010Ce\u0161tina"));
    QCOMPARE(language->help_example1_step2(), language->help_example2_step2());
}

QTEST_MAIN(LanguagesTest)
#include "test_languages.moc"
