#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Russian texts of the catalogue.
class AppLocalizationsRu final : public AppLocalizations
{
public:
    AppLocalizationsRu();
};

} // namespace zq::app
