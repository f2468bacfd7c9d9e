#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Arabic texts of the catalogue.
class AppLocalizationsAr final : public AppLocalizations
{
public:
    AppLocalizationsAr();
};

} // namespace zq::app
