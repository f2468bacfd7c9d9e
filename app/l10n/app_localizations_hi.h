#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Hindi texts of the catalogue.
class AppLocalizationsHi final : public AppLocalizations
{
public:
    AppLocalizationsHi();
};

} // namespace zq::app
