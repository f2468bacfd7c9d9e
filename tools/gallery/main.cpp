// gallery --screen NAME --lang CODE --out FILE.png [--size WxH] [--idle SECONDS]
//         [--tab COUNT] [--check-dialog-buttons] [--check-focus]
//         [--check-accessibility] [--check-text-fits] [--font-scale FACTOR] | --list
//
// Exits 0 with the picture written; 3 when the screen did not settle in time;
// 4 when it rendered nothing (the picture is one colour); 5 when a dialog
// button's label is cut (with --check-dialog-buttons); 6 when Tab misses a
// control that can be pressed or a focused control looks as it does without
// the focus (with --check-focus); 7 when a screen reader finds a control
// without a name, a dialog that is none or the focus on no named control
// (with --check-accessibility, which prints each offender); 8 when a text does
// not show whole (with --check-text-fits, which prints each); 1 or 2
// otherwise.
//
// Renders one registered screen in one language to a PNG file. The screen
// talks to a stand-in tournament server on loopback that serves the demo
// tournament (the default site points at it), with a preference store of its
// own in a temporary folder, so nothing of the user's real settings is read
// or written.
#include "accessibility_check.h"
#include "gallery_registry.h"
#include "picture_stage.h"
#include "text_fit_check.h"

#include "tests/support/stand_in_server.h"
#include "app/main.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/focus_chain.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/theme.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QAbstractAnimation>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include <sys/resource.h>

using namespace zq::app;

using namespace zq;
using namespace zq::gallery;

namespace {

// An entry that has not settled by then is reported as failed.
constexpr int kSettleLimitMs = 30000;
// The longest a transition of the screen is waited for.
constexpr int kTransitionLimitMs = 2000;

QSize parseSize(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2)
        return {};
    bool okWidth = false;
    bool okHeight = false;
    const QSize size(parts[0].toInt(&okWidth), parts[1].toInt(&okHeight));
    return okWidth && okHeight && size.width() > 0 && size.height() > 0 ? size : QSize();
}

// Lets the transitions of the screen that end (a fade as a text opens, say)
// run to their end, so that the picture shows the screen as it stays, however
// long the screen took to open; endless ones (a busy ring) go on.
void untilTransitionsEnd(QWidget *window)
{
    const auto transitionRuns = [window] {
        const QList<QAbstractAnimation *> animations = window->findChildren<QAbstractAnimation *>();
        return std::any_of(animations.begin(), animations.end(), [](QAbstractAnimation *animation) {
            return animation->state() == QAbstractAnimation::Running
                && animation->totalDuration() >= 0;
        });
    };
    QElapsedTimer waited;
    waited.start();
    while (transitionRuns() && waited.elapsed() < kTransitionLimitMs)
        QTest::qWait(10);
}

// A picture of one colour shows no screen at all.
bool isBlank(const QImage &image)
{
    if (image.isNull())
        return true;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            if (image.pixel(x, y) != first)
                return false;
        }
    }
    return true;
}

void fail(const QString &message)
{
    std::fprintf(stderr, "gallery: %s\n", qPrintable(message));
}

// The labels of the buttons of the dialogs shown that do not show whole: a
// button narrower than its label asks or lower than a line of it, or one that
// reaches out of what holds it.
// Prints how many dialog buttons it looked at.
QStringList cutDialogButtons(QWidget *root)
{
    QStringList cut;
    int checked = 0;
    for (DialogRoute *route : root->findChildren<DialogRoute *>()) {
        QWidget *panel = route->panel();
        if (!route->isVisible() || !panel)
            continue;
        for (QPushButton *button : panel->findChildren<QPushButton *>()) {
            if (!button->isVisibleTo(panel))
                continue;
            ++checked;
            bool inside = true;
            for (QWidget *holder = button->parentWidget(); holder && inside;
                 holder = holder == panel ? nullptr : holder->parentWidget()) {
                // A list that scrolls shows its other entries when scrolled to.
                if (qobject_cast<QAbstractScrollArea *>(holder->parentWidget()))
                    break;
                const QRect place(button->mapTo(holder, QPoint(0, 0)), button->size());
                inside = holder->rect().contains(place);
            }
            if (button->width() < button->sizeHint().width()
                || button->height() < button->fontMetrics().height() || !inside) {
                cut.append(button->text());
            }
        }
    }
    std::printf("dialog buttons: %d\n", checked);
    return cut;
}

// Controls that a screen leaves out of the keyboard's way on purpose: the
// introduction (the entries whose names begin so) turns its slides by its
// arrows and by dragging only.
struct KeyboardExemption
{
    const char *entry;
    const char *objectName;
};
constexpr KeyboardExemption kKeyboardExemptions[] = {
    {"intro_page", "intro_previous"},
    {"intro_page", "intro_next"},
};

bool isExempt(const QString &entry, const QWidget *widget)
{
    for (const KeyboardExemption &exemption : kKeyboardExemptions) {
        if (entry.startsWith(QLatin1String(exemption.entry))
            && widget->objectName() == QLatin1String(exemption.objectName))
            return true;
    }
    return false;
}

// What a user can press, type in or pick from below `root`; the parts of a
// compound control (a tab bar's scroll arrows, a field's clear button) are
// the control's.
QList<QWidget *> pressableControls(const QWidget *root)
{
    QList<QWidget *> controls;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(root) || !widget->isEnabled() || widget->size().isEmpty())
            continue;
        const QWidget *parent = widget->parentWidget();
        if (qobject_cast<const QTabBar *>(parent) || qobject_cast<const QLineEdit *>(parent)
            || qobject_cast<const QAbstractSpinBox *>(parent)
            || qobject_cast<const QComboBox *>(parent))
            continue;
        const bool pressable = qobject_cast<QAbstractButton *>(widget)
            || qobject_cast<QTabBar *>(widget) || qobject_cast<QComboBox *>(widget)
            || qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractSpinBox *>(widget)
            || (qobject_cast<QAbstractItemView *>(widget) && widget->focusPolicy() != Qt::NoFocus)
            || isTabStop(widget, root);
        if (pressable)
            controls.append(widget);
    }
    return controls;
}

QString describe(const QWidget *widget)
{
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        text += QLatin1Char('#') + widget->objectName();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget);
        button && !button->text().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(button->text());
    if (!widget->toolTip().isEmpty())
        text += QStringLiteral(" (%1)").arg(widget->toolTip());
    return text;
}

// Tab from where the focus is round the top entry of the stack: every control
// that can be pressed is reached, and each looks different focused and not.
// Returns what fails, one line each; prints how many stops it went through.
QStringList checkFocus(const QString &entry, QWidget *shell, Navigator *navigator)
{
    QStringList failures;
    Screen *top = navigator->current();
    if (!top)
        return {QStringLiteral("no screen shows")};
    auto *route = qobject_cast<ModalRoute *>(top);
    QWidget *root = route && route->panel() ? route->panel() : top;
    const QList<QWidget *> controls = pressableControls(root);

    QList<QWidget *> visited;
    QWidget *previous = QApplication::focusWidget();
    const int limit = int(controls.size()) * 2 + 8;
    for (int i = 0; i < limit; ++i) {
        QWidget *receiver = QApplication::focusWidget();
        QTest::keyClick(receiver ? receiver : shell, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QWidget *focused = QApplication::focusWidget();
        if (!focused || !root->isAncestorOf(focused)) {
            // A screen with nothing to press keeps the focus to itself.
            if (controls.isEmpty())
                break;
            failures.append(QStringLiteral("Tab left the screen for %1")
                                .arg(focused ? describe(focused) : QStringLiteral("nothing")));
            break;
        }
        // The round is over when the focus moves on to a stop it has been
        // at. A text with links keeps it for one Tab a link, and the
        // screen may open on any of its stops (a dialog on its default
        // button).
        const bool moved = focused != previous;
        previous = focused;
        if (visited.contains(focused)) {
            if (moved)
                break;
            continue;
        }
        visited.append(focused);
    }
    // A group of exclusive buttons (the bar of destinations) is one stop, as
    // a tab bar is: the arrow keys go along it.
    const auto groupOf = [](const QWidget *widget) -> const QButtonGroup * {
        const auto *button = qobject_cast<const QAbstractButton *>(widget);
        return button && button->group() && button->group()->exclusive() ? button->group()
                                                                         : nullptr;
    };
    for (QWidget *control : controls) {
        const bool reached
            = std::any_of(visited.begin(), visited.end(), [&groupOf, control](QWidget *stop) {
                  return stop == control || control->focusProxy() == stop
                      || (groupOf(control) && groupOf(control) == groupOf(stop));
              });
        if (!reached && !isExempt(entry, control))
            failures.append(QStringLiteral("Tab never reaches %1").arg(describe(control)));
        if (reached && isExempt(entry, control))
            failures.append(QStringLiteral("Tab reaches %1, which stays out of the keyboard's way")
                                .arg(describe(control)));
    }

    // The control's own place and a little round it, where a ring shows.
    for (QWidget *stop : visited) {
        stop->setFocus(Qt::TabFocusReason);
        scrollIntoView(stop);
        QCoreApplication::processEvents();
        const QRect place
            = QRect(stop->mapTo(shell, QPoint(0, 0)), stop->size()).adjusted(-3, -3, 3, 3)
            & shell->rect();
        const QImage focused = shell->grab(place).toImage();
        (route ? static_cast<QWidget *>(route) : navigator)->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        const QImage unfocused = shell->grab(place).toImage();
        if (focused == unfocused)
            failures.append(QStringLiteral("the focus does not show on %1").arg(describe(stop)));
    }
    // Last, since going along a bar of destinations changes the page: the
    // arrow keys reach every button of a group that Tab stops at once, both
    // ways from the one Tab reached.
    const bool rightToLeft = root->layoutDirection() == Qt::RightToLeft;
    QList<const QButtonGroup *> walked;
    for (QWidget *stop : visited) {
        const QButtonGroup *group = groupOf(stop);
        if (!group || walked.contains(group))
            continue;
        walked.append(group);
        QList<QWidget *> reached{stop};
        stop->setFocus(Qt::TabFocusReason);
        const qsizetype size = group->buttons().size();
        for (const bool towardsEnd : {true, false}) {
            for (qsizetype i = 0; i < size; ++i) {
                QTest::keyClick(QApplication::focusWidget(),
                    towardsEnd != rightToLeft ? Qt::Key_Right : Qt::Key_Left);
                QCoreApplication::processEvents();
                if (QWidget *now = QApplication::focusWidget(); now && !reached.contains(now))
                    reached.append(now);
            }
        }
        for (QAbstractButton *button : group->buttons()) {
            if (button->isVisibleTo(root) && button->isEnabled() && !reached.contains(button)
                && !isExempt(entry, button))
                failures.append(
                    QStringLiteral("the arrow keys never reach %1").arg(describe(button)));
        }
    }
    std::printf("focus stops: %lld of %lld controls\n", qlonglong(visited.size()),
        qlonglong(controls.size()));
    for (const QWidget *stop : visited)
        std::printf("  %s\n", qPrintable(describe(stop)));
    return failures;
}

} // namespace

// Processor time of this process so far (user and system), in microseconds.
qint64 processorMicroseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000 + usage.ru_utime.tv_usec
        + usage.ru_stime.tv_usec;
}

// Leaves the shown screen alone for `seconds` with the event loop running,
// then prints the share of one core it used and the requests it sent.
void measureIdle(const test::StandInServer &server, int seconds, std::function<void()> done)
{
    const qint64 startCpu = processorMicroseconds();
    const qsizetype startRequests = server.requests().size();
    auto *wall = new QElapsedTimer;
    wall->start();
    QTimer::singleShot(seconds * 1000, [&server, startCpu, startRequests, wall, done] {
        const double cpuMs = double(processorMicroseconds() - startCpu) / 1000.0;
        const double wallMs = double(wall->elapsed());
        delete wall;
        QStringList routes;
        for (qsizetype i = startRequests; i < server.requests().size(); ++i)
            routes.append(server.requests().at(i).route());
        std::printf("idle: %.2f %% of one core over %.0f s (%.0f ms of processor time); "
                    "%lld requests%s%s\n",
            100.0 * cpuMs / wallMs, wallMs / 1000.0, cpuMs, qlonglong(routes.size()),
            routes.isEmpty() ? "" : ": ", qPrintable(routes.join(QStringLiteral(", "))));
        std::fflush(stdout);
        done();
    });
}

int main(int argc, char **argv)
{
    // Rendered off screen unless a platform is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("zenqua-gallery"));
    QCoreApplication::setApplicationName(QStringLiteral("gallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Renders a named screen in a named language to a PNG file."));
    parser.addHelpOption();
    const QCommandLineOption screenOption(
        QStringLiteral("screen"), QStringLiteral("Screen to render."), QStringLiteral("name"));
    const QCommandLineOption languageOption(QStringLiteral("lang"),
        QStringLiteral("Language code."), QStringLiteral("code"), QStringLiteral("en"));
    const QCommandLineOption outOption(
        QStringLiteral("out"), QStringLiteral("PNG file to write."), QStringLiteral("file"));
    const QCommandLineOption sizeOption(QStringLiteral("size"),
        QStringLiteral("Window size in logical pixels."), QStringLiteral("WxH"),
        QStringLiteral("480x900"));
    const QCommandLineOption listOption(
        QStringLiteral("list"), QStringLiteral("List the screens."));
    const QCommandLineOption idleOption(QStringLiteral("idle"),
        QStringLiteral("After the picture, leave the screen shown this long and report the "
                       "processor time it used and the requests it sent."),
        QStringLiteral("seconds"));
    const QCommandLineOption checkButtonsOption(QStringLiteral("check-dialog-buttons"),
        QStringLiteral("Fail when a button of a dialog shown does not show its whole label."));
    const QCommandLineOption tabOption(QStringLiteral("tab"),
        QStringLiteral("Press Tab this many times before the picture, to see the focus."),
        QStringLiteral("count"), QStringLiteral("0"));
    const QCommandLineOption checkFocusOption(QStringLiteral("check-focus"),
        QStringLiteral("Fail when Tab misses a control that can be pressed, or a focused control "
                       "does not show its focus."));
    const QCommandLineOption checkAccessibilityOption(QStringLiteral("check-accessibility"),
        QStringLiteral("Fail when a screen reader finds a control that shows without a name, a "
                       "dialog or sheet that is not a named dialog, or the focus on no named "
                       "control; prints each offender."));
    const QCommandLineOption checkTextFitsOption(QStringLiteral("check-text-fits"),
        QStringLiteral("Fail when a label or button is too small for its text, reaches out of "
                       "what holds it, or the page has to be scrolled sideways; prints each "
                       "offender."));
    const QCommandLineOption fontScaleOption(QStringLiteral("font-scale"),
        QStringLiteral("Every text size grows by this factor, as for a user who asked for larger "
                       "text (1.5, say)."),
        QStringLiteral("factor"), QStringLiteral("1"));
    parser.addOptions({screenOption, languageOption, outOption, sizeOption, listOption, idleOption,
        checkButtonsOption, tabOption, checkFocusOption, checkAccessibilityOption,
        checkTextFitsOption, fontScaleOption});
    parser.process(app);

    const GalleryRegistry &registry = GalleryRegistry::instance();
    if (parser.isSet(listOption)) {
        for (const QString &name : registry.names())
            std::printf("%s\n", qPrintable(name));
        return 0;
    }
    const QString name = parser.value(screenOption);
    const QString outFile = parser.value(outOption);
    const QSize size = parseSize(parser.value(sizeOption));
    if (name.isEmpty() || outFile.isEmpty()) {
        fail(QStringLiteral("--screen and --out are required (see --help)"));
        return 2;
    }
    if (!size.isValid()) {
        fail(QStringLiteral("--size takes WIDTHxHEIGHT, e.g. 480x900"));
        return 2;
    }
    bool idleValid = true;
    const int idleSeconds
        = parser.isSet(idleOption) ? parser.value(idleOption).toInt(&idleValid) : 0;
    if (!idleValid || idleSeconds < 0) {
        fail(QStringLiteral("--idle takes a number of seconds"));
        return 2;
    }
    bool tabValid = true;
    const int tabCount = parser.value(tabOption).toInt(&tabValid);
    if (!tabValid || tabCount < 0) {
        fail(QStringLiteral("--tab takes a number of presses"));
        return 2;
    }
    bool scaleValid = true;
    const qreal fontScale = parser.value(fontScaleOption).toDouble(&scaleValid);
    if (!scaleValid || fontScale <= 0) {
        fail(QStringLiteral("--font-scale takes a factor, e.g. 1.5"));
        return 2;
    }
    Theme::setTextScale(fontScale);
    const GallerySetup *setup = registry.find(name);
    if (!setup) {
        fail(QStringLiteral("no screen named \"%1\"; known: %2")
                 .arg(name, registry.names().join(QStringLiteral(", "))));
        return 2;
    }

    PictureStage stage;
    if (const QString problem = stage.open(size, parser.value(languageOption));
        !problem.isEmpty()) {
        fail(problem);
        return 1;
    }
    MyApp &shell = stage.shell();
    test::StandInServer &server = stage.server();

    GalleryContext context{shell, server, server.baseUrl(), shell.localeCode(), {}};
    int exitCode = 1;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &app, [&] {
        fail(QStringLiteral("\"%1\" did not settle within %2 ms").arg(name).arg(kSettleLimitMs));
        app.exit(3);
    });
    limit.start(kSettleLimitMs);

    // Started from the running event loop, so an entry that is ready at once
    // still ends the loop it runs in.
    QMetaObject::invokeMethod(
        &app,
        [&] {
            QCoro::connect((*setup)(context), &app, [&] {
                limit.stop();
                // Let the last layouts, deletions and paints of the screen run first.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QCoreApplication::processEvents();
                untilTransitionsEnd(&shell);
                for (int i = 0; i < tabCount; ++i) {
                    QWidget *receiver = QApplication::focusWidget();
                    QTest::keyClick(receiver ? receiver : &shell, Qt::Key_Tab);
                }
                QCoreApplication::processEvents();
                const QPixmap shot = shell.grab();
                if (isBlank(shot.toImage())) {
                    fail(QStringLiteral("\"%1\" rendered nothing").arg(name));
                    app.exit(4);
                    return;
                }
                if (shot.save(outFile, "PNG")) {
                    exitCode = 0;
                } else {
                    fail(QStringLiteral("could not write %1").arg(outFile));
                }
                if (exitCode == 0 && parser.isSet(checkButtonsOption)) {
                    const QStringList cut = cutDialogButtons(&shell);
                    if (!cut.isEmpty()) {
                        fail(QStringLiteral("\"%1\" cuts the label of dialog buttons: %2")
                                 .arg(name, cut.join(QStringLiteral(" | "))));
                        exitCode = 5;
                    }
                }
                if (exitCode == 0 && parser.isSet(checkTextFitsOption)) {
                    const QStringList cut = cutTexts(&shell);
                    if (!cut.isEmpty()) {
                        fail(QStringLiteral("\"%1\" in %2 at %3 times the text size does not "
                                            "show whole:\n  %4")
                                 .arg(name, context.language)
                                 .arg(fontScale)
                                 .arg(cut.join(QStringLiteral("\n  "))));
                        exitCode = 8;
                    }
                }
                // Before the walk of Tab, which leaves the focus elsewhere.
                if (exitCode == 0 && parser.isSet(checkAccessibilityOption)) {
                    const QStringList failures = checkAccessibility(&shell, context.embeddedPage);
                    if (!failures.isEmpty()) {
                        fail(QStringLiteral("\"%1\" in %2, to a screen reader:\n  %3")
                                 .arg(name, context.language,
                                     failures.join(QStringLiteral("\n  "))));
                        exitCode = 7;
                    }
                }
                if (exitCode == 0 && parser.isSet(checkFocusOption)) {
                    const QStringList failures = checkFocus(name, &shell, shell.navigator());
                    if (!failures.isEmpty()) {
                        fail(QStringLiteral("\"%1\" in %2: %3")
                                 .arg(name, context.language, failures.join(QStringLiteral("; "))));
                        exitCode = 6;
                    }
                }
                if (exitCode != 0) {
                    app.exit(exitCode);
                    return;
                }
                const auto end = [&] {
                    if (!context.afterPicture) {
                        app.exit(0);
                        return;
                    }
                    limit.start(kSettleLimitMs);
                    QCoro::connect(context.afterPicture(), &app, [&] {
                        limit.stop();
                        app.exit(0);
                    });
                };
                if (idleSeconds == 0)
                    end();
                else
                    measureIdle(server, idleSeconds, end);
            });
        },
        Qt::QueuedConnection);
    const int code = app.exec();
    stage.closeShell();
    return code;
}
