/*
 * Adds the two account inputs to a layout, consumes the stored help wish, and swaps a form for the
 * main page, which takes that wish as a flag.
 */
#include "app/player-mgmt/account_form.h"

#include "app/navigation/first_screens.h"
#include "app/services/preference_keys.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/screen.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace zq::app {

AccountFields addAccountFields(QVBoxLayout *column)
{
    AccountFields fields;
    fields.email = new zq::FormField;
    fields.email->setObjectName(QStringLiteral("email"));
    fields.email->input()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    column->addWidget(fields.email);
    fields.password = new zq::FormField;
    fields.password->setObjectName(QStringLiteral("password"));
    fields.password->setPassword(true);
    column->addWidget(fields.password);
    return fields;
}

QCoro::Task<bool> takeGeneralHelpWish()
{
    zq::Preferences &preferences = zq::Preferences::instance();
    const bool showGeneralHelp
        = preferences.getBool(preference_keys::show_general_help_on_next_login).value_or(false);
    // A missing wish counts as false. The removal is awaited before the answer goes back, so a
    // later call finds nothing.
    if (showGeneralHelp)
        co_await preferences.remove(preference_keys::show_general_help_on_next_login);
    co_return showGeneralHelp;
}

void replaceWithMainPage(zq::Screen *form, bool showGeneralHelp)
{
    zq::Navigator *stack = form->navigator();
    if (!stack)
        return;
    // Clears whatever lies above the form first, so that the replacement hits the form and not a
    // dialog over it. canPop() ends the loop when the form is not found.
    while (stack->current() && stack->current() != form && stack->canPop())
        stack->pop();
    stack->pushReplacement(createMainScreen(showGeneralHelp));
}

} // namespace zq::app
