#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Italian texts of the catalogue.
class AppLocalizationsIt final : public AppLocalizations
{
public:
    AppLocalizationsIt();
};

} // namespace zq::app
