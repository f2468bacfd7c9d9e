#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Polish texts of the catalogue.
class AppLocalizationsPl final : public AppLocalizations
{
public:
    AppLocalizationsPl();
};

} // namespace zq::app
