#pragma once

#include "app/l10n/app_localizations.h"

// The Hindi texts of the catalogue.
class AppLocalizationsHi final : public AppLocalizations
{
public:
    AppLocalizationsHi();
};
