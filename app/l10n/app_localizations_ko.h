#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Korean texts of the catalogue.
class AppLocalizationsKo final : public AppLocalizations
{
public:
    AppLocalizationsKo();
};

} // namespace zq::app
