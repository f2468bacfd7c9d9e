/*
 * Shows the site choice as its body and, once that page reports a choice, stores two preference
 * flags and then replaces itself with the home screen.
 */
#include "app/tournament-mgmt/select_website_page_wrapper.h"

#include "app/navigation/first_screens.h"
#include "app/services/preference_keys.h"
#include "app/tournament-mgmt/select_website_page.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/navigator.h"

namespace zq::app {

SelectWebsitePageWrapper::SelectWebsitePageWrapper(QWidget *parent)
    : zq::Screen(parent)
{
    setObjectName(QStringLiteral("select_website_page_wrapper"));
}

void SelectWebsitePageWrapper::build()
{
    setBody(new SelectWebsitePage([this] { onWebsiteSelected(); }));
}

QCoro::Task<void> SelectWebsitePageWrapper::onWebsiteSelected()
{
    // Taken before the first await, because this screen may have gone by the time the writes
    // finish; both flags are stored even then, and only the navigation is dropped.
    const zq::StillShown guard = stillShown();
    zq::Preferences &preferences = zq::Preferences::instance();
    co_await preferences.setBool(preference_keys::has_selected_website, true);
    co_await preferences.setBool(preference_keys::show_general_help_on_next_login, true);
    if (!guard)
        co_return;
    if (zq::Navigator *navigator = this->navigator())
        navigator->pushReplacement(createHomeScreen());
}

} // namespace zq::app
