// The lookup from a locale to a language class, the delegate and the current
// catalogue of the screens.

#include "app/l10n/app_localizations.h"
#include "app/l10n/app_localizations_en.h"

#include <QWidget>
#include <QtTest/QtTest>

using namespace zq::app;

namespace {

// Every catalogue language has its class in the build.
const QStringList kLanguagesWithClass = QStringLiteral(
    "ar,cs,da,de,en,es,fi,fr,he,hi,hu,id,it,ja,ko,nl,no,pl,pt,ro,ru,sk,sv,th,tr,uk,vi,zh")
                                            .split(u',');

// The order counts, because everyCatalogueLanguage compares this list with supportedLanguageCodes
// item by item. It is kept apart from kLanguagesWithClass so that a language can be listed before
// it has a class; at present both hold the same 28 codes.
const QStringList kCatalogueLanguages
    = {QStringLiteral("ar"), QStringLiteral("cs"), QStringLiteral("da"), QStringLiteral("de"),
        QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fi"), QStringLiteral("fr"),
        QStringLiteral("he"), QStringLiteral("hi"), QStringLiteral("hu"), QStringLiteral("id"),
        QStringLiteral("it"), QStringLiteral("ja"), QStringLiteral("ko"), QStringLiteral("nl"),
        QStringLiteral("no"), QStringLiteral("pl"), QStringLiteral("pt"), QStringLiteral("ro"),
        QStringLiteral("ru"), QStringLiteral("sk"), QStringLiteral("sv"), QStringLiteral("th"),
        QStringLiteral("tr"), QStringLiteral("uk"), QStringLiteral("vi"), QStringLiteral("zh")};

} // namespace

// Goes from the reduction of a locale to its code, through the lookup and the delegate, to the
// catalogue that the screens share. Only the last test changes that shared catalogue, and it
// clears it again at the end.
class LookupTest : public QObject
{
    Q_OBJECT

private slots:
    void languageCodeOfLocale_data();
    void languageCodeOfLocale();
    void lookup_data();
    void lookup();
    void everyCatalogueLanguage();
    void delegate();
    void currentCatalogueOfScreens();
};

// These rows concern the code alone. Whether a catalogue exists for it plays no part, so "xx"
// comes back as "xx".
void LookupTest::languageCodeOfLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    QTest::newRow("en") << "en"
                        << "en";
    QTest::newRow("en_US") << "en_US"
                           << "en";
    QTest::newRow("en-GB") << "en-GB"
                           << "en";
    // Only the part before the first "_" or "-" counts, so script and region fall away:
    // "zh_Hant_TW" gives "zh".
    QTest::newRow("pt_BR") << "pt_BR"
                           << "pt";
    QTest::newRow("zh_Hant_TW") << "zh_Hant_TW"
                                << "zh";
    // Three older codes are replaced by their present ones: "in" by "id", "iw" by "he" and "mo" by
    // "ro". The next row shows that this also works with a region attached.
    QTest::newRow("in") << "in"
                        << "id";
    QTest::newRow("in_ID") << "in_ID"
                           << "id";
    QTest::newRow("iw") << "iw"
                        << "he";
    QTest::newRow("mo") << "mo"
                        << "ro";
    // Not every older code is replaced: this one comes back unchanged and has no catalogue.
    QTest::newRow("ji stays unsupported") << "ji"
                                          << "ji";
    // "nb" is not turned into "no", so a system set to it finds no catalogue, as lookup_data
    // shows.
    QTest::newRow("nb") << "nb"
                        << "nb";
    QTest::newRow("no_NO") << "no_NO"
                           << "no";
    QTest::newRow("uk") << "uk"
                        << "uk";
    QTest::newRow("xx") << "xx"
                        << "xx";
    QTest::newRow("empty") << ""
                           << "";
}

void LookupTest::languageCodeOfLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, code);
    QCOMPARE(l10n::languageCodeOf(locale), code);
}

void LookupTest::lookup_data()
{
    QTest::addColumn<QString>("locale");
    // An empty language makes lookup() expect an error, because kLanguagesWithClass holds no empty
    // entry.
    QTest::addColumn<QString>("language"); // the catalogue language, empty when none matches
    QTest::newRow("en") << "en"
                        << "en";
    QTest::newRow("en_US") << "en_US"
                           << "en";
    QTest::newRow("en-GB") << "en-GB"
                           << "en";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "pt";
    QTest::newRow("zh_Hant_TW") << "zh_Hant_TW"
                                << "zh";
    QTest::newRow("in") << "in"
                        << "id";
    QTest::newRow("iw") << "iw"
                        << "he";
    QTest::newRow("mo") << "mo"
                        << "ro";
    QTest::newRow("uk") << "uk"
                        << "uk";
    QTest::newRow("nb") << "nb"
                        << "";
    QTest::newRow("xx") << "xx"
                        << "";
    // With a region, this row shows that the error keeps the full locale "xx_YY" and not just the
    // code "xx".
    QTest::newRow("xx_YY") << "xx_YY"
                           << "";
    QTest::newRow("empty") << ""
                           << "";
}

void LookupTest::lookup()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);

    const bool served = kLanguagesWithClass.contains(language);
    // The delegate is given the raw locale, so it has to reduce "pt_BR" to "pt" just as the lookup
    // does. If the two disagreed, a locale could be reported as supported and then fail to load.
    QCOMPARE(AppLocalizations::delegate.isSupported(locale), served);
    if (served) {
        const std::unique_ptr<AppLocalizations> catalogue = lookupAppLocalizations(locale);
        QVERIFY(catalogue);
        QCOMPARE(catalogue->localeCode(), language);
        return;
    }
    try {
        lookupAppLocalizations(locale);
        // Reached only when nothing was thrown. QFAIL then records the failure and returns.
        QFAIL("the lookup created a catalogue for a locale it cannot serve");
    } catch (const UnsupportedLocaleError &error) {
        QCOMPARE(error.locale(), locale);
        // The message quotes the locale as it was asked for, so an empty locale shows as a pair of
        // quotes with nothing between.
        const QString prefix
            = QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"%1\".")
                  .arg(locale);
        // Only the beginning is fixed. The rest is checked by length alone, so its wording may
        // change.
        QVERIFY2(error.message().startsWith(prefix), qPrintable(error.message()));
        QVERIFY(
            error.message().size() > prefix.size() + 10); // followed by the request for a report
    }
}

void LookupTest::everyCatalogueLanguage()
{
    QCOMPARE(AppLocalizations::supportedLanguageCodes(), kCatalogueLanguages);
    for (const QString &code : kCatalogueLanguages) {
        if (kLanguagesWithClass.contains(code)) {
            QCOMPARE(lookupAppLocalizations(code)->localeCode(), code);
            QVERIFY(AppLocalizations::delegate.isSupported(code));
        } else {
            // For a listed language without a class, lookup and delegate must both refuse. No code
            // takes this branch while the two lists are equal.
            QVERIFY_THROWS_EXCEPTION(UnsupportedLocaleError, lookupAppLocalizations(code));
            QVERIFY(!AppLocalizations::delegate.isSupported(code));
        }
    }
    // The cast tells the class itself, where localeCode() would only tell its code. The temporary
    // lives until the end of the expression, so get() is valid here.
    QVERIFY(
        dynamic_cast<AppLocalizationsEn *>(lookupAppLocalizations(QStringLiteral("en_AU")).get()));
}

void LookupTest::delegate()
{
    const _AppLocalizationsDelegate &delegate = AppLocalizations::delegate;
    const std::unique_ptr<AppLocalizations> first = delegate.load(QStringLiteral("en"));
    const std::unique_ptr<AppLocalizations> second = delegate.load(QStringLiteral("en"));
    QVERIFY(first && second);
    // The caller owns what it gets, and letting go of one catalogue leaves the other untouched.
    QVERIFY(first.get() != second.get()); // every load makes a new catalogue
    QCOMPARE(first->app_title(), second->app_title());
    // Neither the same delegate nor a fresh one asks for a reload.
    QVERIFY(!delegate.shouldReload(delegate));
    QVERIFY(!delegate.shouldReload(_AppLocalizationsDelegate{}));
    QVERIFY_THROWS_EXCEPTION(UnsupportedLocaleError, delegate.load(QStringLiteral("nb")));
}

void LookupTest::currentCatalogueOfScreens()
{
    // Needs a program in which nothing has been installed yet. A test added before this one must
    // clear any catalogue that it sets.
    QVERIFY(!AppLocalizations::current());

    std::unique_ptr<AppLocalizations> english = lookupAppLocalizations(QStringLiteral("en"));
    // The address is taken before the move, which leaves the unique_ptr empty. Comparing addresses
    // then shows that the screens get this very object and not a copy.
    const AppLocalizations *installed = english.get();
    AppLocalizations::setCurrent(std::move(english));
    QWidget screen;
    QCOMPARE(&AppLocalizations::of(&screen), installed);
    // The widget makes no difference: without one, the same shared catalogue comes back.
    QCOMPARE(&AppLocalizations::of(nullptr), installed);
    QCOMPARE(AppLocalizations::of(&screen).ok_button(), QStringLiteral("OK"));

    // A change of locale installs a new catalogue in place of the old one.
    std::unique_ptr<AppLocalizations> replacement = lookupAppLocalizations(QStringLiteral("en_GB"));
    // From here on the old pointer is no longer used, as its catalogue gives way to the new one.
    const AppLocalizations *replaced = replacement.get();
    AppLocalizations::setCurrent(std::move(replacement));
    QCOMPARE(&AppLocalizations::of(&screen), replaced);

    // Null takes the catalogue away and leaves the program as the test found it.
    AppLocalizations::setCurrent(nullptr);
    QVERIFY(!AppLocalizations::current());
}

QTEST_MAIN(LookupTest)
#include "tst_lookup.moc"
