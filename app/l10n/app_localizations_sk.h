#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Slovak texts of the catalogue.
class AppLocalizationsSk final : public AppLocalizations
{
public:
    AppLocalizationsSk();
};

} // namespace zq::app
