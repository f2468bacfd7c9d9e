#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Thai texts of the catalogue.
class AppLocalizationsTh final : public AppLocalizations
{
public:
    AppLocalizationsTh();
};

} // namespace zq::app
