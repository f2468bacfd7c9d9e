#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Portuguese texts of the catalogue.
class AppLocalizationsPt final : public AppLocalizations
{
public:
    AppLocalizationsPt();
};

} // namespace zq::app
