/*
 * Builds a one-column page with an icon, an explanation, a help button and a continue button, and
 * keeps no state of its own. The help button opens a dialog over the page, while the continue
 * button swaps the page for the site choice.
 */
#include "app/tournament-mgmt/pre_select_website_page.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "app/tournament-mgmt/select_website_page_wrapper.h"
#include "app/tournament-mgmt/website_help_dialog.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/scaffold.h"
#include "toolkit/ui/theme.h"
#include "toolkit/ui/wrap_button.h"

namespace zq::app {

PreSelectWebsitePage::PreSelectWebsitePage(QWidget *parent)
    : zq::Screen(parent)
{
    setObjectName(QStringLiteral("pre_select_website_page"));
}

void PreSelectWebsitePage::build()
{
    const AppLocalizations &l10n = AppLocalizations::of(this);
    auto *scaffold = new zq::Scaffold;
    auto *bar = new zq::AppBar(l10n.pre_selection_title());
    // No back arrow appears by itself; the way on from here is the continue button.
    bar->setAutomaticBackButton(false);
    scaffold->setAppBar(bar);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(24, 32, 24, 24);
    column->setSpacing(16);

    auto *icon = new QLabel;
    icon->setPixmap(zq::icon(QStringLiteral("info_outline"), 48, zq::Theme::light().primary)
                        .pixmap(48, 48, QIcon::Normal));
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);

    auto *info = new QLabel(l10n.pre_selection_info_text());
    info->setObjectName(QStringLiteral("pre_selection_info"));
    info->setFont(zq::Theme::sized(zq::Theme::kLargePoints));
    info->setWordWrap(true);
    info->setAlignment(Qt::AlignCenter);
    // Plain text keeps Qt from guessing at rich text, so a translation with angle brackets shows
    // them as written.
    info->setTextFormat(Qt::PlainText);
    column->addWidget(info);

    auto *help = new zq::WrapButton(l10n.which_website_question());
    help->setObjectName(QStringLiteral("which_website"));
    help->setFlat(true);
    connect(help, &QPushButton::clicked, this, [this] { showWebsiteHelpDialog(this); });
    column->addWidget(help, 0, Qt::AlignHCenter);

    // The stretch takes the spare height, which keeps the continue button at the lower edge
    // however tall the window is.
    column->addStretch(1);

    auto *proceed = new QPushButton(l10n.continue_button());
    proceed->setObjectName(QStringLiteral("pre_selection_continue"));
    proceed->setMinimumHeight(50);
    // Replacing instead of pushing takes this page off the stack, so going back from the site
    // choice does not lead here again. Without a navigator the click does nothing.
    connect(proceed, &QPushButton::clicked, this, [this] {
        if (zq::Navigator *navigator = this->navigator())
            navigator->pushReplacement(new SelectWebsitePageWrapper);
    });
    column->addWidget(proceed);

    scaffold->setBody(content);
    setBody(scaffold);
}

} // namespace zq::app
