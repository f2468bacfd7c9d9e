#include "app/providers/locale_provider.h"

#include "app/l10n/app_localizations.h"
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
    // Written in the background: the change shows at once.
    zq::Preferences::instance().setString(preference_keys::selected_language_code, locale);
    notifyListeners();
}

QString LocaleProvider::getCurrentLanguageName(const AppLocalizations &l10n) const
{
    return m_locale == u"cs" ? l10n.language_czech() : l10n.language_english();
}

} // namespace zq::app
