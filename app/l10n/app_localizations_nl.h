#pragma once

#include "app/l10n/app_localizations.h"

// The Dutch texts of the catalogue.
class AppLocalizationsNl final : public AppLocalizations
{
public:
    AppLocalizationsNl();
};
