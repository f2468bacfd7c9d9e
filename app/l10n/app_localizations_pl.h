#pragma once

#include "app/l10n/app_localizations.h"

// The Polish texts of the catalogue.
class AppLocalizationsPl final : public AppLocalizations
{
public:
    AppLocalizationsPl();
};
