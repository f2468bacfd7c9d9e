#pragma once

#include "app/l10n/app_localizations.h"

// The Turkish texts of the catalogue.
class AppLocalizationsTr final : public AppLocalizations
{
public:
    AppLocalizationsTr();
};
