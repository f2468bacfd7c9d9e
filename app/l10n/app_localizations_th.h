#pragma once

#include "app/l10n/app_localizations.h"

// The Thai texts of the catalogue.
class AppLocalizationsTh final : public AppLocalizations
{
public:
    AppLocalizationsTh();
};
