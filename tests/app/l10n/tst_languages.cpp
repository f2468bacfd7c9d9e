// What every language class shares: its code, plain texts, the keys that keep
// the English text, and the grouping of the setup wizard's player count.

#include "app/l10n/app_localizations.h"
#include "tests/app/l10n/language_facts.h"

#include <QtTest/QtTest>

#include <QRegularExpression>

#include <map>
#include <optional>
#include <type_traits>

using namespace zq::app;

using l10n::Key;

namespace {

// The language table of the catalogue: how many keys of their own (not
// aliases) keep the English text, the four common texts included, and the
// separator between digit groups of wizard_step2_desc.
struct LanguageRow
{
    // The four common texts count too: Czech with 13 has nine further keys in its facts, while
    // Arabic with 4 has none.
    int keysAsInEnglish;
    // Expected between "1" and "200" when the wizard's text is asked for 1200 players.
    QString separator;
};

// English has no row, because it is the text the others are measured against. A new language needs
// a row here, a facts entry in kLanguageFacts and a higher count in eachLanguage_data, or the
// tests fail.
const std::map<QString, LanguageRow> kLanguageTable = {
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

// The facts of every language that has them.
const std::vector<LanguageFacts> kLanguageFacts = {
#if __has_include("tests/app/l10n/facts/ar.inc")
#include "tests/app/l10n/facts/ar.inc"
#endif
#if __has_include("tests/app/l10n/facts/cs.inc")
#include "tests/app/l10n/facts/cs.inc"
#endif
#if __has_include("tests/app/l10n/facts/da.inc")
#include "tests/app/l10n/facts/da.inc"
#endif
#if __has_include("tests/app/l10n/facts/de.inc")
#include "tests/app/l10n/facts/de.inc"
#endif
#if __has_include("tests/app/l10n/facts/es.inc")
#include "tests/app/l10n/facts/es.inc"
#endif
#if __has_include("tests/app/l10n/facts/fi.inc")
#include "tests/app/l10n/facts/fi.inc"
#endif
#if __has_include("tests/app/l10n/facts/fr.inc")
#include "tests/app/l10n/facts/fr.inc"
#endif
#if __has_include("tests/app/l10n/facts/he.inc")
#include "tests/app/l10n/facts/he.inc"
#endif
#if __has_include("tests/app/l10n/facts/hi.inc")
#include "tests/app/l10n/facts/hi.inc"
#endif
#if __has_include("tests/app/l10n/facts/hu.inc")
#include "tests/app/l10n/facts/hu.inc"
#endif
#if __has_include("tests/app/l10n/facts/id.inc")
#include "tests/app/l10n/facts/id.inc"
#endif
#if __has_include("tests/app/l10n/facts/it.inc")
#include "tests/app/l10n/facts/it.inc"
#endif
#if __has_include("tests/app/l10n/facts/ja.inc")
#include "tests/app/l10n/facts/ja.inc"
#endif
#if __has_include("tests/app/l10n/facts/ko.inc")
#include "tests/app/l10n/facts/ko.inc"
#endif
#if __has_include("tests/app/l10n/facts/nl.inc")
#include "tests/app/l10n/facts/nl.inc"
#endif
#if __has_include("tests/app/l10n/facts/no.inc")
#include "tests/app/l10n/facts/no.inc"
#endif
#if __has_include("tests/app/l10n/facts/pl.inc")
#include "tests/app/l10n/facts/pl.inc"
#endif
#if __has_include("tests/app/l10n/facts/pt.inc")
#include "tests/app/l10n/facts/pt.inc"
#endif
#if __has_include("tests/app/l10n/facts/ro.inc")
#include "tests/app/l10n/facts/ro.inc"
#endif
#if __has_include("tests/app/l10n/facts/ru.inc")
#include "tests/app/l10n/facts/ru.inc"
#endif
#if __has_include("tests/app/l10n/facts/sk.inc")
#include "tests/app/l10n/facts/sk.inc"
#endif
#if __has_include("tests/app/l10n/facts/sv.inc")
#include "tests/app/l10n/facts/sv.inc"
#endif
#if __has_include("tests/app/l10n/facts/th.inc")
#include "tests/app/l10n/facts/th.inc"
#endif
#if __has_include("tests/app/l10n/facts/tr.inc")
#include "tests/app/l10n/facts/tr.inc"
#endif
#if __has_include("tests/app/l10n/facts/uk.inc")
#include "tests/app/l10n/facts/uk.inc"
#endif
#if __has_include("tests/app/l10n/facts/vi.inc")
#include "tests/app/l10n/facts/vi.inc"
#endif
#if __has_include("tests/app/l10n/facts/zh.inc")
#include "tests/app/l10n/facts/zh.inc"
#endif
};

// Finds the facts by a linear search and returns a pointer into the constant vector, which stays
// valid for the whole run. A language whose facts file is absent still compiles, thanks to
// __has_include, and gives null here, so callers must check before they read.
const LanguageFacts *factsOf(const QString &code)
{
    for (const LanguageFacts &facts : kLanguageFacts) {
        if (facts.code == code)
            return &facts;
    }
    return nullptr;
}

// Turns a value from a facts file into the type that an operation declares for its parameter.
// References and const are stripped first, so "const QString &" yields a QString by value and
// nothing refers to a temporary. Numbers go through toLongLong, which gives 0 for a text that is
// no number.
template <typename Parameter>
std::remove_cvref_t<Parameter> argument(const QVariant &value)
{
    using Type = std::remove_cvref_t<Parameter>;
    // The choice is made at compile time, because the numeric conversion in the last branch need
    // not compile for a QString or a QVariant.
    if constexpr (std::is_same_v<Type, QString>)
        return value.toString();
    else if constexpr (std::is_same_v<Type, QVariant>)
        return value;
    else
        return Type(value.toLongLong());
}

// The text of an operation, called by its name.
QString callByName(
    const AppLocalizations &language, const QString &name, const QVariantList &arguments)
{
// The key table is included below with these three macros, which turn each operation into one if
// statement. Plain texts expand to nothing, since textOf reads them.
#define ZQ_L10N_TEXT(key)
// The number of arguments is tested before arguments[0] is read, so a wrong count falls through to
// qFatal and never reads past the list.
#define ZQ_L10N_OPERATION_1(key, P1)                                                               \
    if (name == QLatin1String(#key) && arguments.size() == 1)                                      \
        return language.key(argument<P1>(arguments[0]));
#define ZQ_L10N_OPERATION_2(key, P1, P2)                                                           \
    if (name == QLatin1String(#key) && arguments.size() == 2)                                      \
        return language.key(argument<P1>(arguments[0]), argument<P2>(arguments[1]));
#include "app/l10n/app_localization_keys.def"
    // Reached when no operation matches both name and argument count. qFatal ends the program, so
    // a misspelt key in a facts file stops the whole run instead of failing one row.
    qFatal("no operation %s with %d arguments", qPrintable(name), int(arguments.size()));
}

// Reads a plain text by its key name. An unknown name ends the run, as in callByName, because it
// means that the facts are wrong and not the translation.
QString textOf(const AppLocalizations &language, const QString &name)
{
    const std::optional<QString> text = language.textByName(name);
    if (!text)
        qFatal("no read-only text %s", qPrintable(name));
    return *text;
}

// Builds the text of an edge case from its pieces in order. A piece without a key adds its
// literal, a key without arguments adds a plain text, and a key with arguments calls the operation
// of that name.
QString joined(const AppLocalizations &language, const std::vector<Piece> &pieces)
{
    QString result;
    for (const Piece &piece : pieces) {
        if (piece.key.isEmpty()) {
            result += piece.literal;
            continue;
        }
        // Operations take one or two arguments, so an empty list can only mean a plain text.
        if (piece.arguments.isEmpty()) {
            result += textOf(language, piece.key);
            continue;
        }
        QVariantList arguments;
        for (const QVariant &value : piece.arguments) {
            const QString text = value.toString();
            // A text argument starting with "@" names another key: "@app_title" passes this
            // language's own app_title to the operation. Numbers and other texts go through
            // unchanged, so a literal argument cannot begin with "@".
            arguments.append(value.typeId() == QMetaType::QString && text.startsWith(u'@')
                    ? QVariant(textOf(language, text.mid(1)))
                    : value);
        }
        result += callByName(language, piece.key, arguments);
    }
    return result;
}

// Counts digits in round brackets: "(1) Open (2) Save" gives 2 and "(10)" gives 1, while "1)" or
// "(a)" gives nothing.
int numberedSteps(const QString &text)
{
    static const QRegularExpression step(QStringLiteral("\\(\\d+\\)"));
    return int(text.count(step));
}

QStringList builtTranslations()
{
    QStringList codes;
    // English is left out because eachLanguage compares every other language with it. Codes that
    // the delegate does not support are dropped here, and the count in eachLanguage_data then
    // notices the gap.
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
    // The line feed must be let through first, since it lies below 0x20 and the next test would
    // refuse it.
    if (u == u'\n')
        return false;
    // The no-break spaces are refused although Czech and French use them between digit groups.
    // That works because eachLanguage scans only the results of text(key), not those of
    // wizard_step2_desc.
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
    // The 28 catalogue codes without English. A failed comparison returns before a row is added,
    // so a language that drops out of the build fails here instead of going untested unnoticed.
    QCOMPARE(codes.size(), 27);
    for (const QString &code : codes)
        QTest::newRow(qPrintable(code)) << code;
}

void LanguagesTest::eachLanguage()
{
    QFETCH(QString, code);
    const std::unique_ptr<AppLocalizations> language = lookupAppLocalizations(code);
    const std::unique_ptr<AppLocalizations> english = lookupAppLocalizations(QStringLiteral("en"));
    QCOMPARE(language->localeCode(), code);
    // Checked before at(), which throws for a code that has no row.
    QVERIFY2(kLanguageTable.count(code), "a code outside the language table");
    const LanguageRow &row = kLanguageTable.at(code);

    const LanguageFacts *own = factsOf(code);
    QVERIFY2(own, "the language has no facts file");
    // Ties the two tables together: one more key named in a facts file without raising
    // keysAsInEnglish fails here.
    QCOMPARE(int(own->sameAsEnglish.size()) + int(l10n::kCommonTexts.size()), row.keysAsInEnglish);

    for (int i = 0; i < l10n::kKeyCount; ++i) {
        const Key key = l10n::keyAt(i);
        const QString text = language->text(key);
        const QString englishText = english->text(key);
        // The name is built from pointer and length, so it does not depend on a terminating null.
        const QString name
            = QString::fromLatin1(l10n::keyName(key).data(), qsizetype(l10n::keyName(key).size()));
        QVERIFY2(!text.isEmpty(), qPrintable(name));
        for (QChar c : text) {
            QVERIFY2(!isForbidden(c),
                qPrintable(name + QStringLiteral(" holds U+") + QString::number(c.unicode(), 16)));
        }
        // Looks for a backslash followed by the letter n, an escape that was never turned into a
        // real line feed.
        QVERIFY2(!text.contains(u"\\n"), qPrintable(name));
        // An alias only has to read like its target. Skipping the rest keeps it out of the
        // comparison with English, so it needs no entry in the facts.
        if (const auto target = l10n::aliasTarget(key)) {
            QCOMPARE(text, language->text(*target));
            continue;
        }
        // Common texts are counted through kCommonTexts above and do not have to be named in each
        // facts file.
        if (!l10n::isCommonText(key)) {
            // Comparing the two truths catches both mistakes: a text left in English without being
            // listed, and a listed key that has since been translated.
            QVERIFY2((text == englishText) == own->sameAsEnglish.contains(name),
                qPrintable(name
                    + (text == englishText ? QStringLiteral(" reads as in English")
                                           : QStringLiteral(" differs from English"))));
        }
        // English sets the expected number of line breaks unless the facts give another. With two
        // in English and an entry of 3, the translation must have exactly three.
        const auto breaks = own->lineBreaks.find(name);
        QVERIFY2(text.count(u'\n')
                == (breaks != own->lineBreaks.end() ? breaks->second : englishText.count(u'\n')),
            qPrintable(name + QStringLiteral(": line breaks")));
        // The same rule for steps such as "(1)", so a translation cannot lose one unless its facts
        // say so.
        const auto steps = own->steps.find(name);
        QVERIFY2(numberedSteps(text)
                == (steps != own->steps.end() ? steps->second : numberedSteps(englishText)),
            qPrintable(name + QStringLiteral(": numbered steps")));
    }

    for (const EdgeCase &edgeCase : own->edgeCases) {
        // Both texts go into a single arg() call, so a "%1" inside the joined text is not filled
        // in by mistake.
        QVERIFY2(joined(*language, edgeCase.pieces) == QString::fromUtf16(edgeCase.expected),
            qPrintable(QStringLiteral("%1: %2").arg(
                QString::fromLatin1(edgeCase.name), joined(*language, edgeCase.pieces))));
    }

    // Only the wizard's counts are grouped, with the language's own separator.
    const QString grouped = language->wizard_step2_desc(1200, 4);
    // For French this looks for "1", U+202F and "200". Hindi passes with the plain "1,200", as its
    // groups of two only begin above five digits.
    QVERIFY2(grouped.contains(QStringLiteral("1") + row.separator + QStringLiteral("200")),
        qPrintable(grouped));
    // Zero players must appear as the digit 0, not as a word or a gap.
    QVERIFY(language->wizard_step2_desc(0, 2).contains(u'0'));
    // An id stays one run of digits, so "1,200" or "1.200" would fail.
    QVERIFY(language->match_id_display(1200).contains(u"1200"));
    // The name of a language is written in that language, whichever catalogue is in use.
    QCOMPARE(language->language_czech(), QStringLiteral("\u010Ce\u0161tina"));
    // Both help examples have the same second step, so a translation must change the two together.
    QCOMPARE(language->help_example1_step2(), language->help_example2_step2());
}

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
