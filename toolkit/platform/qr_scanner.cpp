#include "toolkit/platform/qr_scanner.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLibrary>

#include <dlfcn.h>

#include "toolkit/platform/platform_log.h"

namespace zq {

namespace {

constexpr auto kCameraModule = QLatin1String("libzq_camera.so");

QString &moduleFileName()
{
    static QString fileName = kCameraModule;
    return fileName;
}

// Its address lies in this library, whichever program loaded it; a function
// of internal linkage so that no program's stub of it stands in its place.
void locator()
{ }

// The file of the library this code was loaded from (data/app.so in the
// program, libzq_toolkit.so in the tests and tools): the module lies beside it,
// wherever the program was started from.
QString ownFile()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&locator), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

QrCameraFactory loadFactory(QString &why)
{
    static QrCameraFactory loaded = nullptr;
    static QString loadedFrom;
    const QString own = ownFile();
    if (own.isEmpty()) {
        why = QStringLiteral("the file of the toolkit is unknown");
        return nullptr;
    }
    const QString path = QFileInfo(own).absolutePath() + QLatin1Char('/') + moduleFileName();
    if (loaded && loadedFrom == path)
        return loaded;
    // The module takes the scanner's interface, the code reader, the pool's
    // hand-over and the log category from this library. The engine loads
    // data/app.so for itself alone; made global, the few names it exports
    // (app/app.map) serve the module. libzq_toolkit.so, which the programs
    // link, is global already.
    if (!dlopen(QFile::encodeName(own).constData(), RTLD_NOW | RTLD_NOLOAD | RTLD_GLOBAL)) {
        why = QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    // Never unloaded: the scanners it makes may live until the program ends.
    // Every name is bound on loading, so a module that does not fit fails
    // here rather than at its first call.
    QLibrary library(path);
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    auto factory = reinterpret_cast<QrCameraFactory>(library.resolve(kQrCameraFactory));
    if (!factory) {
        why = library.errorString();
        return nullptr;
    }
    loaded = factory;
    loadedFrom = path;
    return factory;
}

// Stands in for the camera where its module cannot be loaded: the page shows
// the failure and offers the picture-file road.
class UnavailableQrScanner : public QrScanner
{
public:
    using QrScanner::QrScanner;

    void start() override
    {
        m_error = Error::CameraFailed;
        m_errorString = tr("The camera cannot be used.");
        emit errorOccurred(m_error, m_errorString);
    }
    void stop() override { }
    bool isScanning() const override { return false; }
    Error error() const override { return m_error; }
    QString errorString() const override { return m_errorString; }

private:
    Error m_error = Error::None;
    QString m_errorString;
};

} // namespace

QrScanner::QrScanner(QWidget *parent)
    : QWidget(parent)
{ }

QrScanner::~QrScanner() = default;

QrScanner *QrScanner::create(QWidget *parent)
{
    QString why;
    if (const QrCameraFactory factory = loadFactory(why)) {
        if (QrScanner *scanner = factory(parent))
            return scanner;
        why = QStringLiteral("its factory made no scanner");
    }
    qCWarning(lcPlatform) << "QR scanner: the camera module is not loaded:" << why;
    return new UnavailableQrScanner(parent);
}

void setQrCameraModuleFileNameForTests(const QString &fileName)
{
    // A name within the folder, never a path of its own.
    moduleFileName()
        = fileName.isEmpty() || fileName.contains(QLatin1Char('/')) ? kCameraModule : fileName;
}

} // namespace zq
