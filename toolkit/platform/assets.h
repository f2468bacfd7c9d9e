#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <optional>

namespace zq {

// The application's pictures, named as the application names them
// ("assets/images/logo.png"), found in the engine's assets folder. A picture
// that is missing is reported once on the diagnostic console and comes back
// as none (or an empty picture); nothing crashes.
class Assets
{
public:
    // The folder that holds the application's assets: the engine's assets
    // folder when running in the engine; tests and tools set their own.
    static void setFolder(const QString &folder);
    static QString folder();

    // The file of `name`, or none when there is no such file.
    static std::optional<QString> file(const QString &name);
    static QPixmap pixmap(const QString &name);
};

} // namespace zq
