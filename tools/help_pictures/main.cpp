// help_pictures --list FILE.json --out DIR (--picture FILE.jpg | --all) [--raw]
//
// Makes the pictures of the help guides from the program's own screens: for
// each picture of the list it opens the screen the step talks about in
// English, against the stand-in tournament server with the demo tournament
// (changed as the picture asks), goes there by the clicks the list gives,
// photographs the window and marks the controls the step text numbers, then
// writes the picture as a JPEG.
//
// Exits 0 when every picture was written; 3 when a control of the list was
// not found on its screen; 4 when a screen did not settle; 1 or 2 otherwise.
// With --all every picture runs in a process of its own, so none inherits
// another's state, and the failures are listed at the end.
#include "locator.h"
#include "marks.h"

#include "tools/gallery/gallery_registry.h"
#include "tools/gallery/picture_stage.h"

#include "app/help/help_data.h"
#include "app/help/image_help_screen.h"
#include "app/help/post_help_options_page.h"
#include "app/main.h"
#include "app/navigation/first_screens.h"
#include "app/providers/tournament_provider.h"
#include "app/services/preference_keys.h"
#include "app/state/app_state.h"
#include "tests/support/stand_in_server.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/page_view.h"
#include "toolkit/ui/popup_menu.h"
#include "toolkit/ui/screen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QCommandLineParser>
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QScrollArea>
#include <QTimer>
#include <QtTest/QTest>

#include <cstdio>
#include <memory>

using namespace zq::app;

using namespace zq;
using namespace zq::pictures;

namespace {

constexpr int kExitNotFound = 3;
constexpr int kExitNotSettled = 4;
constexpr int kSettleLimitMs = 20000;
// Time for the animations a click starts (a page that turns, a sheet that
// rises) to end.
constexpr int kAnimationMs = 450;

struct Failure
{
    int code;
    QString message;
};

void say(const QString &message)
{
    std::fprintf(stderr, "help_pictures: %s\n", qPrintable(message));
}

QSize parseSize(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2)
        return {};
    return {parts[0].toInt(), parts[1].toInt()};
}

std::optional<QJsonObject> readList(const QString &file, QString *error)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(file);
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll(), &parseError);
    if (!document.isObject()) {
        *error = QStringLiteral("%1: %2").arg(file, parseError.errorString());
        return std::nullopt;
    }
    return document.object();
}

QJsonObject pictureNamed(const QJsonObject &list, const QString &file)
{
    for (const QJsonValue &each : list.value(QStringLiteral("pictures")).toArray()) {
        if (each.toObject().value(QStringLiteral("file")).toString() == file)
            return each.toObject();
    }
    return {};
}

// Runs the event loop until the top screen has loaded and what the last
// action started has ended.
bool settle(AppShell &shell)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < kSettleLimitMs) {
        Screen *top = shell.navigator()->current();
        if (!top || top->isLoaded())
            break;
        QTest::qWait(20);
    }
    QTest::qWait(kAnimationMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    Screen *top = shell.navigator()->current();
    return !top || top->isLoaded();
}

// The first of the alternatives in `pattern` ("a|b") that is on the screen.
std::optional<Found> locate(const QString &pattern, QWidget *root, std::optional<Failure> *failure,
    Locator::Reach reach = Locator::Reach::InSight)
{
    for (const QString &alternative : pattern.split(QLatin1Char('|'))) {
        QString error;
        const std::optional<Locator> locator = Locator::parse(alternative, &error);
        if (!locator) {
            *failure = Failure{2, error};
            return std::nullopt;
        }
        if (std::optional<Found> found = locator->find(root, reach))
            return found;
    }
    *failure
        = Failure{kExitNotFound, QStringLiteral("nothing on the screen matches %1").arg(pattern)};
    return std::nullopt;
}

// One step of the way to the picture's screen.
std::optional<Failure> runStep(const QJsonObject &step, AppShell &shell)
{
    std::optional<Failure> failure;
    if (step.contains(QStringLiteral("click"))) {
        const std::optional<Found> found = locate(step.value(QStringLiteral("click")).toString(),
            &shell, &failure, Locator::Reach::Anywhere);
        if (!found)
            return failure;
        if (auto *menu = qobject_cast<QMenu *>(found->widget.data())) {
            if (QAction *action = menu->actionAt(found->local.center()))
                action->trigger();
        } else {
            QTest::mouseClick(found->widget, Qt::LeftButton, {}, found->local.center());
        }
    } else if (step.contains(QStringLiteral("scroll"))) {
        const std::optional<Found> found = locate(step.value(QStringLiteral("scroll")).toString(),
            &shell, &failure, Locator::Reach::Anywhere);
        if (!found)
            return failure;
        // The nearest scrolling area brings the control into sight.
        for (QWidget *up = found->widget; up; up = up->parentWidget()) {
            // A column head: its table scrolls the column into sight.
            if (auto *header = qobject_cast<QHeaderView *>(up)) {
                auto *table = qobject_cast<QAbstractItemView *>(header->parentWidget());
                if (table && table->model() && header->orientation() == Qt::Horizontal) {
                    const int column = header->logicalIndexAt(
                        found->widget->mapTo(header->viewport(), found->local.center()));
                    const QModelIndex first = table->indexAt(QPoint(1, 1));
                    table->scrollTo(table->model()->index(first.isValid() ? first.row() : 0, column,
                                        table->rootIndex()),
                        QAbstractItemView::EnsureVisible);
                }
                break;
            }
            if (auto *area = qobject_cast<QScrollArea *>(up)) {
                if (area->widget() && area->widget()->isAncestorOf(found->widget)) {
                    const QPoint centre
                        = found->widget->mapTo(area->widget(), found->local.center());
                    area->ensureVisible(centre.x(), centre.y(), 50, 80);
                }
                break;
            }
            if (auto *view = qobject_cast<QAbstractItemView *>(up)) {
                const QPoint point = found->widget->mapTo(view->viewport(), found->local.center());
                view->scrollTo(view->indexAt(point), QAbstractItemView::PositionAtCenter);
                break;
            }
        }
    } else if (step.contains(QStringLiteral("type"))) {
        const std::optional<Found> found = locate(step.value(QStringLiteral("into")).toString(),
            &shell, &failure, Locator::Reach::Anywhere);
        if (!found)
            return failure;
        QTest::keyClicks(found->widget, step.value(QStringLiteral("type")).toString());
    } else if (step.contains(QStringLiteral("until"))) {
        // What a click started and ends later than the screen it opened (a
        // tournament that loads): the control that shows once it has, or
        // with a leading "!" one that is gone once it has (a message bar).
        QString pattern = step.value(QStringLiteral("until")).toString();
        const bool gone = pattern.startsWith(QLatin1Char('!'));
        if (gone)
            pattern.remove(0, 1);
        QElapsedTimer elapsed;
        elapsed.start();
        std::optional<Failure> failure;
        while (locate(pattern, &shell, &failure).has_value() == gone) {
            if (failure && failure->code != kExitNotFound)
                return failure;
            if (elapsed.elapsed() > kSettleLimitMs) {
                return Failure{kExitNotSettled,
                    QStringLiteral("%1 did not %2")
                        .arg(pattern, gone ? QStringLiteral("go") : QStringLiteral("show"))};
            }
            QTest::qWait(50);
        }
    } else if (step.contains(QStringLiteral("page"))) {
        // A page of the guide screen that is open.
        auto *pager = shell.navigator()->current()
            ? shell.navigator()->current()->findChild<PageView *>(QStringLiteral("pager"))
            : nullptr;
        if (!pager)
            return Failure{kExitNotFound, QStringLiteral("no guide screen is open")};
        pager->jumpToPage(step.value(QStringLiteral("page")).toInt());
    } else {
        return Failure{2,
            QStringLiteral("unknown step %1")
                .arg(QString::fromUtf8(QJsonDocument(step).toJson(QJsonDocument::Compact)))};
    }
    if (!settle(shell))
        return Failure{kExitNotSettled, QStringLiteral("the screen did not settle")};
    return std::nullopt;
}

// The window as it shows, with an open menu where it stands over the window.
QImage photograph(AppShell &shell)
{
    QImage picture = shell.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (QMenu *menu = zq::openMenu(); menu && menu->isVisible()) {
        QPainter painter(&picture);
        painter.drawPixmap(shell.mapFromGlobal(menu->mapToGlobal(QPoint(0, 0))), menu->grab());
    }
    return picture;
}

// The tournament detail a picture shows: the demo tournament, changed by the
// patch the list gives for the example the picture names (an object in the
// list or a JSON file beside it), then by the picture's own "changes".
std::optional<nlohmann::ordered_json> tournamentFor(
    const QJsonObject &list, const QJsonObject &picture, const QDir &listFolder, QString *error)
{
    QJsonValue patch = picture.value(QStringLiteral("tournament"));
    const QJsonObject examples = list.value(QStringLiteral("tournaments")).toObject();
    if (patch.isString() && examples.contains(patch.toString()))
        patch = examples.value(patch.toString());
    nlohmann::ordered_json changes;
    if (patch.isObject()) {
        changes = nlohmann::ordered_json::parse(
            QJsonDocument(patch.toObject()).toJson(QJsonDocument::Compact).toStdString());
    } else if (patch.isString() && patch.toString().endsWith(QLatin1String(".json"))) {
        QFile file(listFolder.filePath(patch.toString()));
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1").arg(file.fileName());
            return std::nullopt;
        }
        changes = nlohmann::ordered_json::parse(file.readAll().toStdString(), nullptr, false);
        if (!changes.is_object()) {
            *error = QStringLiteral("%1 holds no JSON object").arg(file.fileName());
            return std::nullopt;
        }
    } else {
        return nlohmann::ordered_json();
    }
    nlohmann::ordered_json detail = test::StandInServer::demoTournament();
    detail.merge_patch(changes);
    // What the picture's own step shows differently from its example.
    if (const QJsonValue own = picture.value(QStringLiteral("changes")); own.isObject()) {
        detail.merge_patch(nlohmann::ordered_json::parse(
            QJsonDocument(own.toObject()).toJson(QJsonDocument::Compact).toStdString()));
    }
    // The server sets an example up when the user asks for it: one that is
    // closed closed moments ago, so its settings can still be changed.
    if (detail.value("close_date", std::string()) == "now") {
        detail["close_date"] = QDateTime::currentDateTime()
                                   .addSecs(-600)
                                   .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                   .toStdString();
    }
    return detail;
}

// Stores `values` (texts, integers and flags) in the preference store.
QCoro::Task<void> storePreferences(QJsonObject values)
{
    Preferences &preferences = Preferences::instance();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (it->isBool())
            co_await preferences.setBool(it.key(), it->toBool());
        else if (it->isDouble())
            co_await preferences.setInt(it.key(), it->toInteger());
        else
            co_await preferences.setString(it.key(), it->toString());
    }
}

// The values are taken by value: the caller's temporaries end before the
// coroutine does.
QCoro::Task<std::optional<Failure>> makePicture(QJsonObject list, QJsonObject picture,
    QString listFolder, AppShell &shell, test::StandInServer &server, QString outFolder, bool raw)
{
    gallery::GalleryContext context{shell, server, server.baseUrl(), QStringLiteral("en"), {}};

    QString error;
    const std::optional<nlohmann::ordered_json> detail
        = tournamentFor(list, picture, QDir(listFolder), &error);
    if (!detail)
        co_return Failure{2, error};
    if (!detail->is_null()) {
        server.script(QStringLiteral("/zenqua/v1/tournament-detail"),
            {.body = QByteArray::fromStdString(detail->dump())});
    }
    // What the server answers besides on the way to the picture's screen (a
    // tournament it creates, say).
    const QJsonObject replies = picture.value(QStringLiteral("replies")).toObject();
    for (auto it = replies.constBegin(); it != replies.constEnd(); ++it) {
        server.script(
            it.key(), {.body = QJsonDocument(it->toObject()).toJson(QJsonDocument::Compact)});
    }
    if (picture.value(QStringLiteral("signedIn")).toBool(true))
        co_await context.signInWithDemoTournament();
    // A picture of the first steps starts with no tournament chosen, also one
    // whose tournament is made on the way.
    if (picture.value(QStringLiteral("tournament")).toString() == QLatin1String("none")
        || !picture.value(QStringLiteral("selected")).toBool(true)) {
        co_await Preferences::instance().remove(zq::app::preference_keys::selected_tournament_id);
        if (AppState *state = AppState::of(&shell))
            state->tournament().reset();
    }
    // What the signed-in user's store holds besides: first the list's, then
    // the picture's own.
    co_await storePreferences(list.value(QStringLiteral("preferences")).toObject());
    co_await storePreferences(picture.value(QStringLiteral("preferences")).toObject());

    const QString start = picture.value(QStringLiteral("start")).toString(QStringLiteral("main"));
    if (start == QLatin1String("main")) {
        shell.setHome(createMainScreen(false));
    } else if (start.startsWith(QLatin1String("guide:"))) {
        const int index = start.mid(6).toInt();
        if (index < 1 || index > allHelpGuides().size())
            co_return Failure{2, QStringLiteral("no guide %1").arg(start)};
        shell.setHome(createMainScreen(false));
        shell.navigator()->push(new ImageHelpScreen(*allHelpGuides().at(index - 1)));
    } else if (start == QLatin1String("post_help_options")) {
        shell.setHome(createMainScreen(false));
        shell.navigator()->push(new PostHelpOptionsPage);
    } else {
        co_return Failure{2, QStringLiteral("unknown start %1").arg(start)};
    }
    if (!settle(shell)) {
        const Screen *top = shell.navigator()->current();
        co_return Failure{kExitNotSettled,
            QStringLiteral("the first screen (%1) did not settle")
                .arg(top ? top->objectName() : QString())};
    }

    for (const QJsonValue &step : picture.value(QStringLiteral("steps")).toArray()) {
        if (auto failure = runStep(step.toObject(), shell))
            co_return failure;
    }

    QImage shot = photograph(shell);
    if (!raw) {
        std::vector<Mark> marks;
        for (const QJsonValue &each : picture.value(QStringLiteral("marks")).toArray()) {
            const QJsonObject mark = each.toObject();
            std::optional<Failure> failure;
            const std::optional<Found> found
                = locate(mark.value(QStringLiteral("at")).toString(), &shell, &failure);
            if (!found)
                co_return failure;
            marks.push_back({mark.value(QStringLiteral("n")).toInt(),
                shownPart(shot, found->inRoot.intersected(shot.rect())),
                mark.value(QStringLiteral("shape")).toString() == QLatin1String("arrow")
                    ? MarkShape::Arrow
                    : MarkShape::Ring,
                found->inRow});
        }
        drawMarks(shot, marks);
    }
    const QString file = QDir(outFolder).filePath(picture.value(QStringLiteral("file")).toString());
    const int quality = list.value(QStringLiteral("quality")).toInt(85);
    if (!shot.save(file, "JPG", quality))
        co_return Failure{1, QStringLiteral("could not write %1").arg(file)};
    co_return std::nullopt;
}

// Runs this program once per picture of the list.
int makeAll(const QJsonObject &list, const QStringList &arguments)
{
    QStringList failed;
    for (const QJsonValue &each : list.value(QStringLiteral("pictures")).toArray()) {
        const QString file = each.toObject().value(QStringLiteral("file")).toString();
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
            QStringList(arguments) << QStringLiteral("--picture") << file);
        if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit
            || child.exitCode() != 0) {
            failed.append(file);
        } else {
            std::printf("%s\n", qPrintable(file));
        }
    }
    if (!failed.isEmpty()) {
        say(QStringLiteral("%1 pictures were not made: %2")
                .arg(failed.size())
                .arg(failed.join(QStringLiteral(", "))));
        return kExitNotFound;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("zenqua-help-pictures"));
    QCoreApplication::setApplicationName(QStringLiteral("help_pictures"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Makes the help guides' pictures from the program's own screens."));
    parser.addHelpOption();
    const QCommandLineOption listOption(QStringLiteral("list"),
        QStringLiteral("The list of pictures (JSON)."), QStringLiteral("file"));
    const QCommandLineOption outOption(QStringLiteral("out"),
        QStringLiteral("Folder the pictures go to."), QStringLiteral("folder"));
    const QCommandLineOption pictureOption(QStringLiteral("picture"),
        QStringLiteral("The one picture to make."), QStringLiteral("file"));
    const QCommandLineOption allOption(
        QStringLiteral("all"), QStringLiteral("Make every picture."));
    const QCommandLineOption rawOption(
        QStringLiteral("raw"), QStringLiteral("Leave the marks out."));
    parser.addOptions({listOption, outOption, pictureOption, allOption, rawOption});
    parser.process(app);

    QString error;
    const std::optional<QJsonObject> list = readList(parser.value(listOption), &error);
    if (!list || !parser.isSet(outOption)) {
        say(list ? QStringLiteral("--out is required") : error);
        return 2;
    }
    if (parser.isSet(allOption)) {
        QStringList arguments = {QStringLiteral("--list"), parser.value(listOption),
            QStringLiteral("--out"), parser.value(outOption)};
        if (parser.isSet(rawOption))
            arguments.append(QStringLiteral("--raw"));
        return makeAll(*list, arguments);
    }
    const QJsonObject picture = pictureNamed(*list, parser.value(pictureOption));
    if (picture.isEmpty()) {
        say(QStringLiteral("the list has no picture \"%1\"").arg(parser.value(pictureOption)));
        return 2;
    }
    QDir().mkpath(parser.value(outOption));

    const QJsonObject sizes = list->value(QStringLiteral("sizes")).toObject();
    // The size a picture has unless it names another: the list's "size".
    const QString sizeName = picture.value(QStringLiteral("size"))
                                 .toString(list->value(QStringLiteral("size")).toString());
    const QSize size = parseSize(sizes.value(sizeName).toString(sizeName));
    if (!size.isValid() || size.isEmpty()) {
        say(QStringLiteral("no size \"%1\"").arg(sizeName));
        return 2;
    }

    gallery::PictureStage stage;
    if (const QString problem = stage.open(size, QStringLiteral("en")); !problem.isEmpty()) {
        say(problem);
        return 1;
    }
    MyApp &shell = stage.shell();
    test::StandInServer &server = stage.server();

    int exitCode = 1;
    QMetaObject::invokeMethod(
        &app,
        [&] {
            QCoro::connect(
                makePicture(*list, picture, QFileInfo(parser.value(listOption)).absolutePath(),
                    shell, server, parser.value(outOption), parser.isSet(rawOption)),
                &app, [&](std::optional<Failure> failure) {
                    if (failure) {
                        say(QStringLiteral("%1: %2").arg(
                            picture.value(QStringLiteral("file")).toString(), failure->message));
                        exitCode = failure->code;
                    } else {
                        exitCode = 0;
                    }
                    app.exit(exitCode);
                });
        },
        Qt::QueuedConnection);
    app.exec();
    stage.closeShell();
    return exitCode;
}
