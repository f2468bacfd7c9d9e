// The system clipboard, for plain text.
#pragma once

#include <QtCore/QString>

namespace zq {

class Clipboard
{
public:
    static void setText(const QString &text);
    static QString text();
};

} // namespace zq
