#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Turkish texts of the catalogue.
class AppLocalizationsTr final : public AppLocalizations
{
public:
    AppLocalizationsTr();
};

} // namespace zq::app
