#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Ukrainian texts of the catalogue.
class AppLocalizationsUk final : public AppLocalizations
{
public:
    AppLocalizationsUk();
};

} // namespace zq::app
