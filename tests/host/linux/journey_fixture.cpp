/*
 * Drives the real engine window inside the test's process: it writes the preference file, opens
 * the window, looks widgets up in Qt's list of live widgets and sends them mouse and key events.
 * The waiting calls repeat a lookup until it succeeds or the time runs out. A polling timer finds
 * the message bar and connects its signal; from then on the texts it shows are collected, and
 * sawMessage searches that collection. Preferences are written and read back through the settings
 * file, so seed belongs before start.
 */
#include "journey_fixture.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

#include "engine_project.h"
#include "engine_window.h"
#include "tests/support/memory_credential_store.h"
#include "tests/support/wait_until.h"
#include "toolkit/services/preferences.h"

#include <memory>

namespace zq::test {

// A control character marks an argument's place, which leaves the printable characters of a
// pattern to stand for themselves.
const QString JourneyFixture::kAnyText = QStringLiteral("\x01");

namespace {

// Accepts null, so the result of a failed lookup can be passed straight in.
bool shows(const QWidget *widget)
{
    return widget && widget->isVisible() && widget->window()->isVisible();
}

// The built program's folder: where the engine finds data/app.so.
QString bundleFolder()
{
    // The environment variable wins over the folder compiled in; an empty value counts as unset.
    const QString fromTest = qEnvironmentVariable("ZQ_TEST_BUNDLE_DIR");
    return fromTest.isEmpty() ? QStringLiteral(ZQ_JOURNEY_BUNDLE_DIR) : fromTest;
}

} // namespace

JourneyFixture::JourneyFixture()
    : m_watch(std::make_unique<MessageWatch>([this] { recordMessage(); }))
{
    // The message bar tells of each bar it shows, also of a bar with the same
    // text as the one before; it exists once the program has built its shell.
    m_messageWatch = new QTimer;
    m_messageWatch->setInterval(5);
    QObject::connect(m_messageWatch, &QTimer::timeout, [this] {
        for (QWidget *widget : QApplication::allWidgets()) {
            if (widget->objectName() == QLatin1String("zqMessageBar")) {
                m_bar = widget;
                // The string-based connect looks the signal up at run time, so the bar's class
                // need not be known here. The timer stops right after it, since a second
                // connection would record each message twice.
                QObject::connect(widget, SIGNAL(barChanged()), m_watch.get(), SLOT(barChanged()));
                m_messageWatch->stop();
                return;
            }
        }
    });
    m_messageWatch->start();
}

JourneyFixture::~JourneyFixture()
{
    // The timer's callback uses this fixture, so the timer goes first. The window is reset here
    // and not left to the member destructors: m_messages is declared after m_window and would be
    // destroyed before it, while a late barChanged could still append to it.
    delete m_messageWatch;
    m_window.reset();
    // The gone window's routes complete through the event queue, as in the
    // host: they run before the journey ends, so no awaiting step is left
    // parked.
    QCoreApplication::sendPostedEvents();
}

QString JourneyFixture::settingsFile() const
{
    // The path follows from the organisation and application names at the time of the call, so
    // both must be set before seed or store uses it.
    return QSettings(QSettings::IniFormat, QSettings::UserScope,
        QCoreApplication::organizationName(), QCoreApplication::applicationName())
        .fileName();
}

void JourneyFixture::seed(const QVariantMap &values)
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QVariant &value = it.value();
        // The type picks the group and the value is written as text: 5 under "n" becomes "int/n"
        // with "5", true becomes "bool/n" with "true". A type not tested here, such as a double,
        // goes to the string group.
        if (value.typeId() == QMetaType::Bool)
            settings.setValue("bool/" + it.key(), value.toBool() ? "true" : "false");
        else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
            settings.setValue("int/" + it.key(), QString::number(value.toLongLong()));
        else
            settings.setValue("string/" + it.key(), value.toString());
    }
    settings.sync();
}

bool JourneyFixture::start()
{
    // The host's own steps: the data folder's project, its window, shown when
    // the engine draws its first frame.
    EngineProject project = EngineProject::forFolder((bundleFolder() + "/data").toStdString());
    m_window = std::make_unique<EngineWindow>(project);
    if (!m_window->createWindow(QStringLiteral("zenqua"), QPoint(10, 10), QSize(1280, 720)))
        return false;
    // A window counts as visible before the window system has put it on the screen, so the
    // exposure is awaited as well.
    return zq::test::waitUntil([this] { return m_window->isVisible(); }, kWaitMs)
        && QTest::qWaitForWindowExposed(m_window.get());
}

QWidget *JourneyFixture::find(const QString &objectName, const char *className) const
{
    for (QWidget *widget : findAll(objectName)) {
        // The suffix match lets a class be named without its namespace: "Field" finds "zq::Field",
        // but also "TextField". With several matches the first in Qt's widget list is returned.
        if (!className || QByteArray(widget->metaObject()->className()).endsWith(className))
            return widget;
    }
    return nullptr;
}

QList<QWidget *> JourneyFixture::findAll(const QString &objectName) const
{
    QList<QWidget *> found;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (widget->objectName() == objectName && shows(widget))
            found.append(widget);
    }
    return found;
}

QAbstractButton *JourneyFixture::buttonWithText(const QString &text) const
{
    for (QWidget *widget : QApplication::allWidgets()) {
        auto *button = qobject_cast<QAbstractButton *>(widget);
        // text() returns a copy, so taking out the mnemonic mark leaves the button as it is:
        // "&Save" is found as "Save". The accessible name is compared unchanged.
        if (button && shows(button)
            && (button->text().remove('&') == text || button->accessibleName() == text)) {
            return button;
        }
    }
    return nullptr;
}

QWidget *JourneyFixture::waitFor(const QString &objectName, int ms) const
{
    QWidget *found = nullptr;
    // Each poll overwrites `found`, so after a timeout it is null, and the warning lists what was
    // showing instead.
    if (!zq::test::waitUntil([&] { return (found = find(objectName)) != nullptr; }, ms))
        qWarning().noquote() << "no" << objectName << "among" << shownNames();
    return found;
}

QString JourneyFixture::shownNames() const
{
    QStringList names;
    for (QWidget *widget : QApplication::allWidgets()) {
        // Unnamed widgets and Qt's internal ones, whose names begin with "qt_", would only clutter
        // the report.
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_")
            && shows(widget)) {
            names << widget->objectName();
        }
    }
    names.sort();
    return names.join(QLatin1Char(' '));
}

QAbstractButton *JourneyFixture::waitForButton(const QString &text, int ms) const
{
    QAbstractButton *found = nullptr;
    if (!zq::test::waitUntil([&] { return (found = buttonWithText(text)) != nullptr; }, ms))
        return nullptr;
    return found;
}

bool JourneyFixture::click(QWidget *widget, QPoint at)
{
    // A hidden or disabled widget gets no event, as a user could not click it either; the caller
    // sees false.
    if (!shows(widget) || !widget->isEnabled())
        return false;
    // Only x is tested: a negative x selects the centre, whatever y is.
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.x() < 0 ? widget->rect().center() : at);
    return true;
}

QLineEdit *JourneyFixture::lineEditOf(QWidget *field)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        return edit;
    // Searches all descendants, so a composite field such as an editable combo box yields its
    // inner line edit.
    return field ? field->findChild<QLineEdit *>() : nullptr;
}

bool JourneyFixture::type(QWidget *field, const QString &text)
{
    QLineEdit *edit = lineEditOf(field);
    if (!shows(edit) || !edit->isEnabled())
        return false;
    edit->setFocus(Qt::MouseFocusReason);
    // Select all and Backspace clear the old text by keyboard, so the field sees the same key
    // events as from a user.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    // False when the field did not take the text as typed, for example because a validator or a
    // length limit dropped characters.
    return edit->text() == text;
}

bool JourneyFixture::chooseMenuEntry(const QString &text)
{
    QMenu *menu = nullptr;
    const bool opened = zq::test::waitUntil(
        [&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                // No break here: with several menus open, the last one in the list is used.
                if (auto *open = qobject_cast<QMenu *>(widget); open && open->isVisible())
                    menu = open;
            }
            return menu != nullptr;
        },
        kWaitMs);
    if (!opened)
        return false;
    // A menu takes no click before the pointer has moved on it.
    for (QAction *action : menu->actions()) {
        if (action->text().remove('&') == text) {
            const QPoint centre = menu->actionGeometry(action).center();
            // The first move lands two pixels lower, so that the second one is a real change of
            // position.
            QTest::mouseMove(menu, centre + QPoint(0, 2));
            QTest::mouseMove(menu, centre);
            QTest::mouseClick(menu, Qt::LeftButton, {}, centre);
            return true;
        }
    }
    return false;
}

void JourneyFixture::recordMessage()
{
    const QLabel *label = m_bar ? m_bar->findChild<QLabel *>() : nullptr;
    // m_bar turns null by itself when the bar is destroyed. A hidden bar or an empty label adds
    // nothing, while the same text shown twice is recorded twice.
    if (m_bar && m_bar->isVisible() && label && !label->text().isEmpty())
        m_messages.append(label->text());
}

bool JourneyFixture::matchesPattern(const QString &text, const QString &pattern)
{
    QString expression;
    // Splitting at kAnyText leaves the literal pieces, which are escaped and joined by ".*".
    // "Saved " + kAnyText + "." thus matches "Saved 3 rows." but, being anchored at both ends, not
    // "Not Saved 3 rows."; an argument may be empty or hold line breaks.
    const QStringList parts = pattern.split(kAnyText);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            expression += QStringLiteral(".*");
        expression += QRegularExpression::escape(parts[i]);
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
        QRegularExpression::DotMatchesEverythingOption)
        .match(text)
        .hasMatch();
}

bool JourneyFixture::sawMessage(const QString &pattern, int ms)
{
    return zq::test::waitUntil(
        [&] {
            // Messages recorded before this call count too; call forgetMessages before an action
            // to wait only for what follows it.
            return std::any_of(m_messages.cbegin(), m_messages.cend(),
                [&](const QString &text) { return matchesPattern(text, pattern); });
        },
        ms);
}

QVariantMap JourneyFixture::store() const
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.sync();
    // A long text (a cached detail) lives in a file of its own that the
    // settings file only notes: the snapshot shows it as the text it is.
    const Preferences reader(settingsFile(), std::make_unique<MemoryCredentialStore>());
    const QString ownFile = QStringLiteral("file/");
    QVariantMap values;
    for (const QString &key : settings.allKeys()) {
        if (key.startsWith(ownFile)) {
            // "file/note" is thus reported as "string/note" with the text read from its own file,
            // or as an empty string if there is none.
            const QString name = key.mid(ownFile.size());
            values.insert(
                QStringLiteral("string/") + name, reader.getString(name).value_or(QString()));
        } else {
            values.insert(key, settings.value(key));
        }
    }
    return values;
}

} // namespace zq::test
