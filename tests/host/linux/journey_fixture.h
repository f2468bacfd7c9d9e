// What the journeys share: the real program started in this process the way
// the host starts it (the host's engine window loading the built
// data/app.so), and the means a user has: finding what the window shows,
// clicking, typing, waiting, reading the message bar. Nothing here calls into
// a screen; the preference file is read from outside, as a file.
#pragma once

#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVariantMap>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

class EngineWindow;
class QAbstractButton;
class QLineEdit;
class QTimer;

namespace zq::test {

// Hears the program's message bar change.
class MessageWatch : public QObject
{
    Q_OBJECT

public:
    explicit MessageWatch(std::function<void()> onChange)
        : m_onChange(std::move(onChange))
    { }

public slots:
    void barChanged() { m_onChange(); }

private:
    std::function<void()> m_onChange;
};

class JourneyFixture
{
public:
    // Generous: the suite may run on a loaded machine, and a wait ends as soon
    // as its condition holds.
    static constexpr int kWaitMs = 20000;

    JourneyFixture();
    ~JourneyFixture();

    // Writes values to the preference file before the program starts
    // (strings, integers and booleans, each in the group of its type).
    void seed(const QVariantMap &values);
    // Starts the program; true once its window shows.
    bool start();

    // The one visible widget of that object name (optionally of a class whose
    // name ends with `className`), or null.
    QWidget *find(const QString &objectName, const char *className = nullptr) const;
    // Every visible widget of that object name.
    QList<QWidget *> findAll(const QString &objectName) const;
    // The visible button that shows `text` (as its text or its accessible name).
    QAbstractButton *buttonWithText(const QString &text) const;
    // Waits until `find` finds the widget.
    QWidget *waitFor(const QString &objectName, int ms = kWaitMs) const;
    QAbstractButton *waitForButton(const QString &text, int ms = kWaitMs) const;
    // The object names of what shows, for the reports of a failed wait.
    QString shownNames() const;

    // A user's click in the middle of `widget` (or at `at`, in its coordinates).
    static bool click(QWidget *widget, QPoint at = QPoint(-1, -1));
    // Replaces the text of the field (a line edit, or a field holding one).
    static bool type(QWidget *field, const QString &text);
    static QLineEdit *lineEditOf(QWidget *field);
    // Chooses the entry `text` of the popup menu that shows.
    bool chooseMenuEntry(const QString &text);

    // Every message bar shown since the last call of forgetMessages().
    const QStringList &messages() const { return m_messages; }
    void forgetMessages() { m_messages.clear(); }
    // Waits until a bar matches `pattern`: a catalogue text whose argument
    // places hold kAnyText.
    bool sawMessage(const QString &pattern, int ms = kWaitMs);
    static bool matchesPattern(const QString &text, const QString &pattern);
    static const QString kAnyText;

    // The preference file as it is now: "group/key" to its text.
    QVariantMap store() const;
    QString settingsFile() const;

private:
    void recordMessage();

    std::unique_ptr<MessageWatch> m_watch;
    std::unique_ptr<EngineWindow> m_window;
    QTimer *m_messageWatch = nullptr;
    QPointer<QWidget> m_bar;
    QStringList m_messages;
};

} // namespace zq::test
