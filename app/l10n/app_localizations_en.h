#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The English texts of the catalogue.
class AppLocalizationsEn final : public AppLocalizations
{
public:
    AppLocalizationsEn();
};

} // namespace zq::app
