#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Czech texts of the catalogue.
class AppLocalizationsCs final : public AppLocalizations
{
public:
    AppLocalizationsCs();
};

} // namespace zq::app
