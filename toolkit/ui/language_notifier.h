#pragma once

#include <QObject>

#include <functional>

namespace zq {

// Tells of a change of the interface language, after the shell has put the
// new language in place (Qt's locale, the layout direction, the application's
// text catalogue). Widgets that show texts set them again here, so the texts
// change while the widgets and everything the user did with them stay.
class LanguageNotifier : public QObject
{
    Q_OBJECT

public:
    static LanguageNotifier &instance();

    // Called by the shell once the new language is in place.
    void notify();

signals:
    void languageChanged();

private:
    LanguageNotifier() = default;
};

// Runs `apply` now and again after every change of language, for as long as
// `context` lives:
//
//   onLanguageChange(label, [label] { label->setText(AppLocalizations::of(label).title()); });
void onLanguageChange(QObject *context, std::function<void()> apply);

} // namespace zq
