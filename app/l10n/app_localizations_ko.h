#pragma once

#include "app/l10n/app_localizations.h"

// The Korean texts of the catalogue.
class AppLocalizationsKo final : public AppLocalizations
{
public:
    AppLocalizationsKo();
};
