#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Romanian texts of the catalogue.
class AppLocalizationsRo final : public AppLocalizations
{
public:
    AppLocalizationsRo();
};

} // namespace zq::app
