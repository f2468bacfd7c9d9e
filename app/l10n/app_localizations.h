#pragma once

// The text catalogue: every text the user sees, in one language, by key.
//
// Each language is a class derived from AppLocalizations that hands the base
// its table of texts (language_texts.h); the accessors below are generated
// from the key list (app_localization_keys.def), so every language answers
// every key. Read-only texts return the language's constant without copying
// it; operations insert their arguments at the language's places.
//
// Screens read the catalogue of the current language with
// AppLocalizations::of(this). The shell loads a catalogue through the
// delegate whenever the locale changes, installs it with setCurrent() and
// rebuilds its screens; a screen reads the catalogue again on every build and
// keeps no reference to it, because setCurrent() drops the previous one.

#include "app/l10n/language_texts.h"
#include "app/l10n/localization_key.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

#include <memory>
#include <optional>
#include <stdexcept>

class QWidget;
namespace zq::app {

class AppLocalizations;

// Raised by lookupAppLocalizations for a locale whose language has no class.
class UnsupportedLocaleError : public std::runtime_error
{
public:
    explicit UnsupportedLocaleError(const QString &locale);

    QString locale() const { return m_locale; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    QString m_locale;
};

// A new catalogue of the locale's language. Only the language code of the
// locale text counts ("pt_BR" and "pt-PT" give Portuguese, "zh_Hant_TW"
// Chinese); the deprecated codes "in", "iw" and "mo" count as "id", "he" and
// "ro". Raises UnsupportedLocaleError, creating nothing, when the code is not
// one of the catalogue's languages or its class is not part of the build yet.
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QString &locale);

// The catalogue's delegate for the shell's localisation: it tells which
// locales it serves and loads their catalogue at once, without waiting.
class _AppLocalizationsDelegate
{
public:
    // True exactly when lookupAppLocalizations would succeed for the locale.
    bool isSupported(const QString &locale) const;
    std::unique_ptr<AppLocalizations> load(const QString &locale) const;
    // Always false: a rebuilt shell keeps its catalogue; a new locale loads a new one.
    bool shouldReload(const _AppLocalizationsDelegate &old) const;
};

namespace l10n {

// The language code that decides the catalogue language of a locale text:
// the part before the first "_" or "-", with "in", "iw" and "mo" replaced by
// "id", "he" and "ro". Not checked against the supported codes.
QString languageCodeOf(const QString &locale);

} // namespace l10n

class AppLocalizations
{
public:
    virtual ~AppLocalizations();
    AppLocalizations(const AppLocalizations &) = delete;
    AppLocalizations &operator=(const AppLocalizations &) = delete;

    static const _AppLocalizationsDelegate delegate;

    // The 28 language codes of the catalogue, in the order the shell offers them.
    static QStringList supportedLanguageCodes();

    // The current catalogue. Its absence is a programming error (the shell
    // installs one before it shows a screen) and stops the program.
    static const AppLocalizations &of(const QWidget *screen);
    static const AppLocalizations *current();
    static void setCurrent(std::unique_ptr<AppLocalizations> catalogue);

    // The language code this catalogue was created for ("en", "pt", ...).
    QString localeCode() const { return m_localeCode; }

    // The stored text of a key; for an operation, its text with the argument
    // places {1} and {2} still in it.
    QString text(l10n::Key key) const;

    // The read-only text of the key with exactly this name; none for an
    // operation's name or any other name.
    std::optional<QString> textByName(QStringView name) const;

#define ZQ_L10N_TEXT(key) QString key() const;
#define ZQ_L10N_OPERATION_1(key, P1) QString key(P1) const;
#define ZQ_L10N_OPERATION_2(key, P1, P2) QString key(P1, P2) const;
#include "app/l10n/app_localization_keys.def"

protected:
    AppLocalizations(QString localeCode, const l10n::LanguageTable &texts);

private:
    friend std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QString &locale);

    QString argumentText(l10n::Key key, const QString &value) const;
    QString argumentText(l10n::Key key, qint64 value) const;
    QString argumentText(l10n::Key key, const QVariant &value) const;

    QString m_localeCode;
    const l10n::LanguageTable &m_texts;
};

} // namespace zq::app
