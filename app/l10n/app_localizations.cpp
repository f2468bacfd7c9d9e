/*
 * Picks the text catalogue for a locale, holds the one in use and produces its texts. A locale is
 * cut to its language code, deprecated codes are swapped, and the result is searched in a table
 * that pairs codes with factories. Loading throws when no factory is found; otherwise the new
 * catalogue goes to the caller, who installs it with setCurrent before screens ask for it through
 * of or current. The accessor for each key is generated by macros at the end, reading the
 * language's table by key index.
 */
#include "app/l10n/app_localizations.h"

#include "app/l10n/language_classes.h"
#include "app/l10n/argument_places.h"
#include "app/l10n/digit_grouping.h"

#include <QtGlobal>

#include <array>
#include <utility>

namespace zq::app {

namespace {

using Factory = std::unique_ptr<AppLocalizations> (*)();

// Gives each language class a plain function of the same type, Factory, so the table can hold them
// side by side.
template <typename Language>
std::unique_ptr<AppLocalizations> create()
{
    return std::make_unique<Language>();
}

struct LanguageClass
{
    // A view, not a copy: it must point at text that outlives the table, as the literals below do.
    QStringView code;
    Factory factory; // none while the language's class is not part of the build
};

// The class of `code` among those the build found, or none.
constexpr Factory factoryOf(std::u16string_view code)
{
// Expands to one comparison per language class in the build, so a missing class simply leaves no
// branch and the code falls through to nullptr.
#define ZQ_L10N_LANGUAGE_FACTORY(language, Class)                                                  \
    if (code == std::u16string_view(language))                                                     \
        return &create<Class>;
    ZQ_L10N_FOR_EACH_LANGUAGE_CLASS(ZQ_L10N_LANGUAGE_FACTORY)
#undef ZQ_L10N_LANGUAGE_FACTORY
    return nullptr;
}

constexpr LanguageClass language(std::u16string_view code)
{
    return {QStringView(code.data(), qsizetype(code.size())), factoryOf(code)};
}

// The catalogue's languages in the order the lookup compares them. A language
// without a factory is refused like any unknown code until its class exists.
constexpr std::array<LanguageClass, 28> kLanguages = {{
    language(u"ar"),
    language(u"cs"),
    language(u"da"),
    language(u"de"),
    language(u"en"),
    language(u"es"),
    language(u"fi"),
    language(u"fr"),
    language(u"he"),
    language(u"hi"),
    language(u"hu"),
    language(u"id"),
    language(u"it"),
    language(u"ja"),
    language(u"ko"),
    language(u"nl"),
    language(u"no"),
    language(u"pl"),
    language(u"pt"),
    language(u"ro"),
    language(u"ru"),
    language(u"sk"),
    language(u"sv"),
    language(u"th"),
    language(u"tr"),
    language(u"uk"),
    language(u"vi"),
    language(u"zh"),
}};

// Of the deprecated language subtags that locales may still carry, these are
// the ones whose replacement is a catalogue language; every other one leads
// to an unsupported code either way.
struct Replacement
{
    QStringView deprecated;
    QStringView preferred;
};

// For example, "iw_IL" is cut to "iw", which becomes "he" and so finds the Hebrew entry.
constexpr std::array<Replacement, 3> kDeprecatedCodes = {{
    {u"in", u"id"},
    {u"iw", u"he"},
    {u"mo", u"ro"},
}};

// Null covers both an unknown code and a listed one without a factory, so a non-null result can be
// called without a further check. The comparison is exact: "EN" does not find "en".
const LanguageClass *languageClassFor(const QString &locale)
{
    const QString code = l10n::languageCodeOf(locale);
    for (const LanguageClass &language : kLanguages) {
        if (language.code == code)
            return language.factory ? &language : nullptr;
    }
    return nullptr;
}

// Returns the owning pointer itself by reference, so setCurrent can replace it. It starts out
// null.
std::unique_ptr<AppLocalizations> &currentCatalogue()
{
    static std::unique_ptr<AppLocalizations> catalogue;
    return catalogue;
}

} // namespace

// Both the message and the stored value keep the locale as it was passed in, region included,
// rather than the reduced code.
UnsupportedLocaleError::UnsupportedLocaleError(const QString &locale)
    : std::runtime_error(
        QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"%1\". "
                       "The text catalogue was built without this language; please report "
                       "this together with a sample that reproduces it.")
            .arg(locale)
            .toStdString())
    , m_locale(locale)
{ }

QString l10n::languageCodeOf(const QString &locale)
{
    // Stops at the first separator of either kind: "pt_BR" and "pt-BR" both give "pt". An empty
    // locale gives an empty code, which matches no language.
    qsizetype end = 0;
    while (end < locale.size() && locale.at(end) != u'_' && locale.at(end) != u'-')
        ++end;
    const QString code = locale.left(end);
    for (const Replacement &replacement : kDeprecatedCodes) {
        if (replacement.deprecated == code)
            return replacement.preferred.toString();
    }
    return code;
}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QString &locale)
{
    const LanguageClass *language = languageClassFor(locale);
    if (!language)
        throw UnsupportedLocaleError(locale);
    std::unique_ptr<AppLocalizations> catalogue = language->factory();
    // Takes the table's code, not the caller's locale: "iw_IL" leaves "he" here. Number grouping
    // reads this value later.
    catalogue->m_localeCode = language->code.toString();
    return catalogue;
}

bool _AppLocalizationsDelegate::isSupported(const QString &locale) const
{
    return languageClassFor(locale) != nullptr;
}

std::unique_ptr<AppLocalizations> _AppLocalizationsDelegate::load(const QString &locale) const
{
    return lookupAppLocalizations(locale);
}

bool _AppLocalizationsDelegate::shouldReload(const _AppLocalizationsDelegate &) const
{
    return false;
}

const _AppLocalizationsDelegate AppLocalizations::delegate{};

AppLocalizations::AppLocalizations(QString localeCode, const l10n::LanguageTable &texts)
    : m_localeCode(std::move(localeCode))
    , m_texts(texts)
{ }

AppLocalizations::~AppLocalizations() = default;

// Lists the codes in table order, without looking at the factories.
QStringList AppLocalizations::supportedLanguageCodes()
{
    QStringList codes;
    codes.reserve(qsizetype(kLanguages.size()));
    for (const LanguageClass &language : kLanguages)
        codes.append(language.code.toString());
    return codes;
}

// The widget is ignored, since one catalogue serves the whole program. qFatal ends the program, so
// the reference returned is never a null one.
const AppLocalizations &AppLocalizations::of(const QWidget *)
{
    const AppLocalizations *catalogue = current();
    if (!catalogue)
        qFatal("AppLocalizations::of: no catalogue installed; the shell sets one before any screen "
               "is built");
    return *catalogue;
}

const AppLocalizations *AppLocalizations::current()
{
    return currentCatalogue().get();
}

// Destroys the previous catalogue, so references and pointers got earlier from of() or current()
// must not be kept across this call. Passing null leaves none installed.
void AppLocalizations::setCurrent(std::unique_ptr<AppLocalizations> catalogue)
{
    currentCatalogue() = std::move(catalogue);
}

QString AppLocalizations::text(l10n::Key key) const
{
    Q_ASSERT(l10n::index(key) >= 0 && l10n::index(key) < l10n::kKeyCount);
    // QChar has the size and layout of char16_t, which is what allows the cast below. The length
    // comes from the view, so no terminator is needed.
    const std::u16string_view stored = m_texts[l10n::index(key)];
    // The table's texts are literals of the program: shared, never copied.
    return QString::fromRawData(
        reinterpret_cast<const QChar *>(stored.data()), qsizetype(stored.size()));
}

// Refuses keys that take arguments as well as unknown names, because text() would return their
// places unfilled.
std::optional<QString> AppLocalizations::textByName(QStringView name) const
{
    const std::optional<l10n::Key> key = l10n::keyNamed(name);
    if (!key || l10n::argumentCount(*key) != 0)
        return std::nullopt;
    return text(*key);
}

// The generated accessors choose among these overloads by the argument's type; strings go in
// unchanged.
QString AppLocalizations::argumentText(l10n::Key, const QString &value) const
{
    return value;
}

QString AppLocalizations::argumentText(l10n::Key key, qint64 value) const
{
    // The player counts of the setup wizard are the one place where numbers
    // follow the language's grouping; everywhere else they are plain digits.
    if (key == l10n::Key::wizard_step2_desc)
        return l10n::groupedDecimal(value, m_localeCode);
    // QString::number ignores the locale: 12500 becomes "12500" in every language.
    return QString::number(value);
}

// A value that QVariant cannot convert to a string becomes an empty one.
QString AppLocalizations::argumentText(l10n::Key, const QVariant &value) const
{
    return value.toString();
}

// The three macros must be defined before the .def file is included, as its entries expand through
// them into one method per key.
#define ZQ_L10N_TEXT(key)                                                                          \
    QString AppLocalizations::key() const                                                          \
    {                                                                                              \
        return text(l10n::Key::key);                                                               \
    }
// Passes the raw table text on and lets fillArgumentPlaces put the formatted argument in.
#define ZQ_L10N_OPERATION_1(key, P1)                                                               \
    QString AppLocalizations::key(P1 first) const                                                  \
    {                                                                                              \
        return l10n::fillArgumentPlaces(                                                           \
            m_texts[l10n::index(l10n::Key::key)], argumentText(l10n::Key::key, first));            \
    }
// Each argument is formatted by its own type, then handed over in the accessor's parameter order.
#define ZQ_L10N_OPERATION_2(key, P1, P2)                                                           \
    QString AppLocalizations::key(P1 first, P2 second) const                                       \
    {                                                                                              \
        return l10n::fillArgumentPlaces(m_texts[l10n::index(l10n::Key::key)],                      \
            argumentText(l10n::Key::key, first), argumentText(l10n::Key::key, second));            \
    }
#include "app/l10n/app_localization_keys.def"

} // namespace zq::app
