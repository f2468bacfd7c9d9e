#include "app/providers/locale_provider.h"

#include "app/l10n/app_localizations.h"
#include "app/services/unkept_changes.h"
#include "app/services/preference_keys.h"
#include "toolkit/services/preferences.h"

namespace zq::app {

LocaleProvider::LocaleProvider(QObject *parent)
    : zq::Observable(parent)
    // The stored code is taken as it is; the shell resolves it among the
    // languages it supports.
    , m_locale(zq::Preferences::instance()
                   .getString(preference_keys::selected_language_code)
                   .value_or(QStringLiteral("en")))
{ }

void LocaleProvider::setLocale(const QString &locale)
{
    if (locale == m_locale)
        return;
    m_locale = locale;
    // Written in the background: the change shows at once. The store takes a
    // plain value before it returns, so whether it lasts is known here, and
    // told in the new language.
    zq::Preferences::instance().setString(preference_keys::selected_language_code, locale);
    notifyListeners();
    tellIfNotKept(nullptr, Change::Language, {preference_keys::selected_language_code});
}

QString LocaleProvider::getCurrentLanguageName(const AppLocalizations &l10n) const
{
    return m_locale == u"cs" ? l10n.language_czech() : l10n.language_english();
}

} // namespace zq::app
