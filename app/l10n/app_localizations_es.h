#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Spanish texts of the catalogue.
class AppLocalizationsEs final : public AppLocalizations
{
public:
    AppLocalizationsEs();
};

} // namespace zq::app
