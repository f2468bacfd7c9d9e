/*
 * Runs a callback once, then moves it into a connection on one shared signal, which ends when the
 * context object is destroyed.
 */
#include "toolkit/ui/language_notifier.h"

namespace zq {

LanguageNotifier &LanguageNotifier::instance()
{
    static LanguageNotifier notifier;
    return notifier;
}

void LanguageNotifier::notify()
{
    emit languageChanged();
}

void onLanguageChange(QObject *context, std::function<void()> apply)
{
    apply();
    QObject::connect(&LanguageNotifier::instance(), &LanguageNotifier::languageChanged, context,
        std::move(apply));
}

} // namespace zq
