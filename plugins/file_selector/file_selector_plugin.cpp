/*
 * Answers "openFile" calls on the zenqua/file_selector channel with the path the user picks, or
 * with null when the dialog ends without a pick. The handler hands the call's arguments to
 * openFile, which turns them into a name filter and opens the dialog without waiting for it. The
 * reply comes later, from one of two signal handlers that share a flag, so the first to run
 * answers and the other does nothing.
 */
#include "file_selector/file_selector_plugin.h"

#include <QtCore/QCborArray>
#include <QtCore/QCborMap>
#include <QtCore/QPointer>
#include <QtWidgets/QFileDialog>

#include "engine/method_channel.h"

namespace {

// "Pictures (*.png *.jpg)" from a label and bare extensions; extensions are
// reduced to letters and digits so that they cannot widen the filter.
QString nameFilter(const QCborMap &arguments)
{
    QStringList patterns;
    for (const QCborValue &value : arguments.value(QStringLiteral("extensions")).toArray()) {
        QString extension;
        for (QChar c : value.toString()) {
            if (c.isLetterOrNumber())
                extension.append(c);
        }
        // An entry without a letter or digit, such as "*", leaves nothing and is skipped, so it
        // cannot become the pattern "*.".
        if (!extension.isEmpty())
            patterns << QStringLiteral("*.") + extension;
    }
    if (patterns.isEmpty())
        return {};
    QString label = arguments.value(QStringLiteral("label")).toString();
    // Qt takes the patterns from the part in parentheses, so the label must not bring any of its
    // own.
    label.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    return QStringLiteral("%1 (%2)").arg(label, patterns.join(QLatin1Char(' ')));
}

void openFile(
    ZqPluginRegistrarRef registrar, const QCborMap &arguments, zq::MethodChannel::Responder respond)
{
    QWidget *parent = static_cast<QWidget *>(ZqViewGetWindow(ZqPluginRegistrarGetView(registrar)));
    auto *dialog = new QFileDialog(parent ? parent->window() : nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    const QString filter = nameFilter(arguments);
    if (!filter.isEmpty())
        dialog->setNameFilter(filter);
    // Answered exactly once, whichever way the dialog ends.
    auto answered = std::make_shared<bool>(false);
    QObject::connect(
        dialog, &QFileDialog::fileSelected, dialog, [respond, answered](const QString &path) {
            if (*answered)
                return;
            *answered = true;
            respond(zq::MethodReply::success(path));
        });
    // Closing deletes the dialog, so a cancelled one is answered here with null. After a pick the
    // flag is already set and this does nothing.
    QObject::connect(dialog, &QObject::destroyed, [respond, answered] {
        if (*answered)
            return;
        *answered = true;
        respond(zq::MethodReply::success(QCborValue(QCborValue::Null)));
    });
    dialog->open();
}

} // namespace

extern "C" void FileSelectorPluginRegisterWithRegistrar(ZqPluginRegistrarRef registrar)
{
    auto channel = std::make_shared<zq::MethodChannel>(
        ZqPluginRegistrarGetMessenger(registrar), QStringLiteral("zenqua/file_selector"));
    channel->setMethodCallHandler(
        [registrar](const zq::MethodCall &call, zq::MethodChannel::Responder respond) {
            if (call.method == QLatin1String("openFile")) {
                openFile(registrar, call.arguments.toMap(), std::move(respond));
            } else {
                respond(zq::MethodReply::notImplemented());
            }
        });
    zq::keepWithRegistrar(registrar, channel);
}
