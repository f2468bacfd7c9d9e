#pragma once

#include "app/l10n/app_localizations.h"

// The Chinese (Simplified) texts of the catalogue.
class AppLocalizationsZh final : public AppLocalizations
{
public:
    AppLocalizationsZh();
};
