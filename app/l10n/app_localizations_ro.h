#pragma once

#include "app/l10n/app_localizations.h"

// The Romanian texts of the catalogue.
class AppLocalizationsRo final : public AppLocalizations
{
public:
    AppLocalizationsRo();
};
