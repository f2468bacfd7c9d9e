#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Hebrew texts of the catalogue.
class AppLocalizationsHe final : public AppLocalizations
{
public:
    AppLocalizationsHe();
};

} // namespace zq::app
