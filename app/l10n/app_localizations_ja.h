#pragma once

#include "app/l10n/app_localizations.h"

// The Japanese texts of the catalogue.
class AppLocalizationsJa final : public AppLocalizations
{
public:
    AppLocalizationsJa();
};
