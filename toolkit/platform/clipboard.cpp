/*
 * Passes plain text to and from QGuiApplication's clipboard, so the application object must exist
 * first.
 */
#include "toolkit/platform/clipboard.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace zq {

void Clipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString Clipboard::text()
{
    return QGuiApplication::clipboard()->text();
}

} // namespace zq
