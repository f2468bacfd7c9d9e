#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Danish texts of the catalogue.
class AppLocalizationsDa final : public AppLocalizations
{
public:
    AppLocalizationsDa();
};

} // namespace zq::app
