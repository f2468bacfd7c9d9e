#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace zq {

class MessageBarHost;
class Navigator;
class NavigatorKey;
class QtTranslations;
class Screen;

// The root of the application in the main window: the screen stack, the
// message bars along the bottom edge above it (above the page's bar of
// destinations), the theme, the title and the interface language.
//
// A change of language resolves the code among the supported languages (an
// unsupported code gives the first of them), switches Qt's locale, its own
// control texts and the layout direction (right to left for Arabic and
// Hebrew), then emits languageChanged (the application puts its text
// catalogue in place there) and finally tells every screen and bound text
// through the LanguageNotifier, so they change in place.
class AppShell : public QWidget
{
    Q_OBJECT

public:
    explicit AppShell(QWidget *parent = nullptr);
    ~AppShell() override;

    void setNavigatorKey(NavigatorKey *key);
    void setTitle(const QString &title);
    QString title() const { return m_title; }

    // Language codes without country, in the order of preference for
    // resolution. Empty (the default) accepts every code as it is.
    void setSupportedLanguages(const QStringList &codes);
    void setLocaleCode(const QString &code);
    QString localeCode() const { return m_localeCode; }
    // The resolution of `code` among the supported languages.
    QString resolveLanguage(const QString &code) const;

    // Makes `home` the first and only screen.
    void setHome(Screen *home);

    Navigator *navigator() const { return m_navigator; }
    MessageBarHost *messageBars() const { return m_messageBars; }

    static bool isRightToLeft(const QString &languageCode);
    // The shell that holds `context`.
    static AppShell *of(const QWidget *context);

signals:
    void languageChanged(const QString &code);
    void titleChanged(const QString &title);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeMessageBars();
    // The widget the shell fills (the engine's view) takes the focus when the
    // window is activated; the shell hands it on to the screen stack.
    void watchHolder();
    // Where the message bars end: the window's bottom edge, or the top of the
    // bar of destinations of the page shown.
    int messageBarsBottom() const;

    Navigator *m_navigator;
    MessageBarHost *m_messageBars;
    std::unique_ptr<QtTranslations> m_qtTranslations;
    QStringList m_supported;
    QString m_title;
    QString m_localeCode;
};

} // namespace zq
