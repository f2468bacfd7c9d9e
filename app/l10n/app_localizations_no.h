#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Norwegian texts of the catalogue.
class AppLocalizationsNo final : public AppLocalizations
{
public:
    AppLocalizationsNo();
};

} // namespace zq::app
