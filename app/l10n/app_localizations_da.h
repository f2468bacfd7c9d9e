#pragma once

#include "app/l10n/app_localizations.h"

// The Danish texts of the catalogue.
class AppLocalizationsDa final : public AppLocalizations
{
public:
    AppLocalizationsDa();
};
