#pragma once

#include "app/l10n/app_localizations.h"

// The Finnish texts of the catalogue.
class AppLocalizationsFi final : public AppLocalizations
{
public:
    AppLocalizationsFi();
};
