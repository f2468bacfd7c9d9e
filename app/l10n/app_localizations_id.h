#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Indonesian texts of the catalogue.
class AppLocalizationsId final : public AppLocalizations
{
public:
    AppLocalizationsId();
};

} // namespace zq::app
