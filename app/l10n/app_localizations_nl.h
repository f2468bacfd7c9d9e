#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Dutch texts of the catalogue.
class AppLocalizationsNl final : public AppLocalizations
{
public:
    AppLocalizationsNl();
};

} // namespace zq::app
