/*
 * Maps picture names to files below one process-wide folder and loads them. pixmap() resolves its
 * name through file(), and both report a failure through reportMissing(), which remembers names
 * for the life of the process. Until setFolder() has supplied a folder, every lookup ends as
 * missing.
 */
#include "toolkit/platform/assets.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QtDebug>

namespace zq {

namespace {

QString &assetsFolder()
{
    static QString folder;
    return folder;
}

void reportMissing(const QString &name)
{
    static QSet<QString> reported;
    if (reported.contains(name))
        return;
    reported.insert(name);
    qDebug().noquote() << "assets: no picture" << name << "in" << assetsFolder();
}

} // namespace

void Assets::setFolder(const QString &folder)
{
    assetsFolder() = folder;
}

QString Assets::folder()
{
    return assetsFolder();
}

std::optional<QString> Assets::file(const QString &name)
{
    // The application names its pictures from the project's root; the
    // engine's folder holds what lies below "assets/".
    QString relative = QDir::cleanPath(name);
    // Cleaning ran first so that inner steps surface: "images/../../a.png" is now "../a.png" and
    // is refused below, while "assets/images/logo.png" becomes "images/logo.png".
    if (relative.startsWith(QLatin1String("assets/")))
        relative = relative.mid(7);
    // Only names inside the folder are looked up.
    if (relative.isEmpty() || QDir::isAbsolutePath(relative)
        || relative.startsWith(QLatin1String("..")) || assetsFolder().isEmpty()) {
        reportMissing(name);
        return std::nullopt;
    }
    const QFileInfo info(QDir(assetsFolder()).filePath(relative));
    if (!info.isFile()) {
        reportMissing(name);
        return std::nullopt;
    }
    return info.filePath();
}

QPixmap Assets::pixmap(const QString &name)
{
    const std::optional<QString> path = file(name);
    if (!path)
        return {};
    QPixmap picture(*path);
    // A file can exist and still not decode as a picture.
    if (picture.isNull())
        reportMissing(name);
    return picture;
}

} // namespace zq
