#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Hungarian texts of the catalogue.
class AppLocalizationsHu final : public AppLocalizations
{
public:
    AppLocalizationsHu();
};

} // namespace zq::app
