#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Finnish texts of the catalogue.
class AppLocalizationsFi final : public AppLocalizations
{
public:
    AppLocalizationsFi();
};

} // namespace zq::app
