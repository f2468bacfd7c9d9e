#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Japanese texts of the catalogue.
class AppLocalizationsJa final : public AppLocalizations
{
public:
    AppLocalizationsJa();
};

} // namespace zq::app
