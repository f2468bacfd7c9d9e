// The platform's open-file dialog, through the file selection plugin.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zq {

class FileSelector
{
public:
    // Lets the user pick one file whose extension is one of `extensions`
    // (without dots, e.g. {"png", "jpg"}) under the filter name `label`.
    // Nothing when the user cancels; a failing service counts as a cancel
    // after one diagnostic line, since the caller has nothing better to do.
    static QCoro::Task<std::optional<QString>> openFile(QString label, QStringList extensions);
};

} // namespace zq
