// The interface language the user chose, for the whole application. The shell
// listens to it, so a change takes effect on every screen at once.
#pragma once

#include <QString>

#include "toolkit/ui/observable.h"

namespace zq::app {

class AppLocalizations;

class LocaleProvider : public zq::Observable
{
    Q_OBJECT

public:
    // Starts in the stored language (English when none is stored). Plain
    // preferences are read at once, so no screen shows in English first.
    explicit LocaleProvider(QObject *parent = nullptr);

    // A language code without country or script ("en", "pt").
    QString locale() const { return m_locale; }

    // Makes `locale` current, stores it and notifies; nothing happens when it
    // is already current.
    void setLocale(const QString &locale);

    // The label of the language buttons: "Čeština" while the language is
    // Czech, "English" otherwise.
    QString getCurrentLanguageName(const AppLocalizations &l10n) const;

private:
    QString m_locale;
};

} // namespace zq::app
