#pragma once

#include "app/l10n/app_localizations.h"

// The Indonesian texts of the catalogue.
class AppLocalizationsId final : public AppLocalizations
{
public:
    AppLocalizationsId();
};
