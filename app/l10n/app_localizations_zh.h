#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Chinese (Simplified) texts of the catalogue.
class AppLocalizationsZh final : public AppLocalizations
{
public:
    AppLocalizationsZh();
};

} // namespace zq::app
