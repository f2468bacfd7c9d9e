#pragma once

#include "app/l10n/app_localizations.h"

// The Hungarian texts of the catalogue.
class AppLocalizationsHu final : public AppLocalizations
{
public:
    AppLocalizationsHu();
};
