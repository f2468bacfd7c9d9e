#pragma once

#include "app/l10n/app_localizations.h"

// The Italian texts of the catalogue.
class AppLocalizationsIt final : public AppLocalizations
{
public:
    AppLocalizationsIt();
};
