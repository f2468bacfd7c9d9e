#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The French texts of the catalogue.
class AppLocalizationsFr final : public AppLocalizations
{
public:
    AppLocalizationsFr();
};

} // namespace zq::app
