/*
 * Builds the help dialog and waits until it closes: showWebsiteHelpDialog hands helpPanel to
 * zq::showDialog as the maker of the dialog. A click on the link in its text starts
 * openServerPluginPage, which runs on its own and does not close the dialog.
 */
#include "app/tournament-mgmt/website_help_dialog.h"

#include <QtCore/QUrl>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "toolkit/platform/link_opener.h"
#include "toolkit/services/settings.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

namespace {

// The link's address is a setting; nothing of the texts around it is taken
// for markup.
QCoro::Task<void> openServerPluginPage()
{
    const QUrl page(zq::Settings::serverPluginPage());
    if (co_await zq::LinkOpener::canOpen(page))
        co_await zq::LinkOpener::open(page);
}

QWidget *helpPanel()
{
    const AppLocalizations &l10n = AppLocalizations::of(nullptr);
    auto *dialog = new zq::AlertDialog;
    dialog->setTitle(l10n.help_title());

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto *explanation = new QLabel(l10n.help_select_website_content());
    explanation->setWordWrap(true);
    explanation->setTextFormat(Qt::PlainText);
    column->addWidget(explanation);

    auto *prompt = new QLabel;
    prompt->setObjectName(QStringLiteral("website_list_prompt"));
    prompt->setFont(zq::Theme::sized(zq::Theme::kBodyPoints));
    prompt->setWordWrap(true);
    prompt->setTextFormat(Qt::RichText);
    prompt->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // With this off, QLabel emits linkActivated instead of opening the href itself. The href
    // "plugin" is only a marker that the handler ignores; the address is read from the settings at
    // the click.
    prompt->setOpenExternalLinks(false);
    // Each translated piece is escaped because the label reads rich text. One arg call with four
    // values fills the places in a single pass, so a "%2" inside a translation is not replaced, as
    // it could be in chained calls.
    prompt->setText(QStringLiteral("%1<a href=\"plugin\" style=\"color: %2; text-decoration: "
                                   "underline;\">%3</a>%4")
                        .arg(l10n.website_list_prompt_start().toHtmlEscaped(),
                            zq::Theme::light().primary.name(),
                            l10n.website_list_prompt_link_text().toHtmlEscaped(),
                            l10n.website_list_prompt_end().toHtmlEscaped()));
    QObject::connect(prompt, &QLabel::linkActivated, prompt, [] { openServerPluginPage(); });
    column->addWidget(prompt);
    dialog->setContent(content);

    dialog->addClosingAction(l10n.ok_button())->setDefault(true);
    return dialog;
}

} // namespace

QCoro::Task<void> showWebsiteHelpDialog(QWidget *context)
{
    co_await zq::showDialog(context, &helpPanel);
}

} // namespace zq::app
