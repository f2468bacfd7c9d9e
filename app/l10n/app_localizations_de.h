#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The German texts of the catalogue.
class AppLocalizationsDe final : public AppLocalizations
{
public:
    AppLocalizationsDe();
};

} // namespace zq::app
