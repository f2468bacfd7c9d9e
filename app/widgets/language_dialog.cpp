/*
 * Lets the user pick the application's language from a fixed list. Each entry closes the dialog
 * with its language code, the waiting coroutine receives that code as the dialog's result, and
 * only then is it handed to the locale state.
 */
#include "app/widgets/language_dialog.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/locale_provider.h"
#include "app/state/app_state.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/theme.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace zq::app {

// Built once at the first call, so the reference stays valid for the rest of the run. The dialog
// shows the entries in this order: English first, the others sorted by their English names. Each
// label is in its own language and is therefore not translated.
const QList<LanguageOption> &languageOptions()
{
    static const QList<LanguageOption> options = {
        {QStringLiteral("English"), QStringLiteral("en")},
        {QStringLiteral("العربية"), QStringLiteral("ar")},
        {QStringLiteral("中文"), QStringLiteral("zh")},
        {QStringLiteral("Čeština"), QStringLiteral("cs")},
        {QStringLiteral("Dansk"), QStringLiteral("da")},
        {QStringLiteral("Nederlands"), QStringLiteral("nl")},
        {QStringLiteral("Suomi"), QStringLiteral("fi")},
        {QStringLiteral("Français"), QStringLiteral("fr")},
        {QStringLiteral("Deutsch"), QStringLiteral("de")},
        {QStringLiteral("עברית"), QStringLiteral("he")},
        {QStringLiteral("हिन्दी"), QStringLiteral("hi")},
        {QStringLiteral("Magyar"), QStringLiteral("hu")},
        {QStringLiteral("Bahasa Indonesia"), QStringLiteral("id")},
        {QStringLiteral("Italiano"), QStringLiteral("it")},
        {QStringLiteral("日本語"), QStringLiteral("ja")},
        {QStringLiteral("한국어"), QStringLiteral("ko")},
        {QStringLiteral("Norsk"), QStringLiteral("no")},
        {QStringLiteral("Polski"), QStringLiteral("pl")},
        {QStringLiteral("Português"), QStringLiteral("pt")},
        {QStringLiteral("Română"), QStringLiteral("ro")},
        {QStringLiteral("Русский"), QStringLiteral("ru")},
        {QStringLiteral("Slovenčina"), QStringLiteral("sk")},
        {QStringLiteral("Español"), QStringLiteral("es")},
        {QStringLiteral("Svenska"), QStringLiteral("sv")},
        {QStringLiteral("ไทย"), QStringLiteral("th")},
        {QStringLiteral("Türkçe"), QStringLiteral("tr")},
        {QStringLiteral("Tiếng Việt"), QStringLiteral("vi")},
    };
    return options;
}

QCoro::Task<void> showLanguageSelectionDialog(QWidget *context)
{
    // The choice goes to the locale state of the caller's shell, found now:
    // the dialog's own widgets are gone by the time it is applied.
    QPointer<AppState> state = AppState::of(context);
    // The coroutine waits here until the dialog has closed. After that it no longer touches
    // context, which may be gone too.
    const QVariant chosen = co_await zq::showDialog(context, [] {
        auto *dialog = new zq::AlertDialog;
        // Set once, without a language callback: the choice made here takes effect only after the
        // dialog has closed.
        dialog->setTitle(AppLocalizations::current()->select_language_dialog_title());
        auto *list = new QWidget;
        auto *column = new QVBoxLayout(list);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        zq::Theme::setLook(list, zq::Theme::Look::LanguageList);
        for (const LanguageOption &option : languageOptions()) {
            auto *entry = new QPushButton(option.label);
            entry->setFlat(true);
            // Gives each button a name of its own by code, such as "language_de" for Deutsch.
            entry->setObjectName(QStringLiteral("language_") + option.code);
            // The handler holds its own copy of the code and passes it on as the result. With the
            // button as context, the connection ends when the button does.
            QObject::connect(entry, &QPushButton::clicked, entry,
                [entry, code = option.code] { zq::closeModalRoute(entry, code); });
            column->addWidget(entry);
        }
        dialog->setContent(list);
        return dialog;
    });
    // An invalid result means that no language was chosen, and the locale stays as it was. state
    // is null if the shell was destroyed while the dialog was open.
    if (state && chosen.isValid())
        state->locale().setLocale(chosen.toString());
}

} // namespace zq::app
