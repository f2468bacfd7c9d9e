#pragma once

#include "app/l10n/app_localizations.h"

namespace zq::app {

// The Vietnamese texts of the catalogue.
class AppLocalizationsVi final : public AppLocalizations
{
public:
    AppLocalizationsVi();
};

} // namespace zq::app
