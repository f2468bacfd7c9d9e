#pragma once

#include "app/l10n/app_localizations.h"

// The Czech texts of the catalogue.
class AppLocalizationsCs final : public AppLocalizations
{
public:
    AppLocalizationsCs();
};
