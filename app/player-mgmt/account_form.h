// What the sign-in and the registration form share: the e-mail address and
// password fields, the one-time wish for the general help, and the way into
// the main page once the site has taken the user in.
#pragma once

#include <qcoro/qcorotask.h>

class QVBoxLayout;
namespace zq {
class FormField;
class Screen;
} // namespace zq

namespace zq::app {

struct AccountFields
{
    zq::FormField *email = nullptr;
    zq::FormField *password = nullptr;
};

// The e-mail address field (with the hints of an address) and the password
// field (its text hidden), added to `column` in that order.
AccountFields addAccountFields(QVBoxLayout *column);

// Whether the general help is to be shown after this sign-in; the wish is
// taken from the store, so that the guide opens once.
QCoro::Task<bool> takeGeneralHelpWish();

// Puts the main page in place of `form`; a dialog opened over the form
// meanwhile goes with it.
void replaceWithMainPage(zq::Screen *form, bool showGeneralHelp);

} // namespace zq::app
