#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Swedish texts of the catalogue.
class AppLocalizationsSv final : public AppLocalizations
{
public:
    AppLocalizationsSv();
};

} // namespace zq::app
