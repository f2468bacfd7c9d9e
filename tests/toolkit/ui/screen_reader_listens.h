// Qt tells its accessibility events only while a screen reader listens, as
// its platform layer says; on the off-screen platform of the tests nothing
// listens. A test that hears the events says, for its own length, that a
// reader listens.
#pragma once

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace zq::test {

class ScreenReaderListens
{
public:
    ScreenReaderListens() { set(true); }
    ~ScreenReaderListens() { set(false); }
    ScreenReaderListens(const ScreenReaderListens &) = delete;
    ScreenReaderListens &operator=(const ScreenReaderListens &) = delete;

private:
    static void set(bool listens)
    {
        if (QPlatformIntegration *platform = QGuiApplicationPrivate::platformIntegration()) {
            if (QPlatformAccessibility *accessibility = platform->accessibility())
                accessibility->setActive(listens);
        }
    }
};

} // namespace zq::test
