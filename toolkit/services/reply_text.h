// The text of an HTTP reply body, read in the character set its
// "Content-Type" names.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace zq {

// The charset parameter of a "Content-Type" value, lower case; empty when it
// names none.
QByteArray charsetOf(const QByteArray &contentType);

// Decodes `body` in the character set that `contentType` names. Without one,
// a JSON reply is read as UTF-8 (JSON's own encoding) and anything else as
// Latin-1. A character set this program cannot decode is read as Latin-1 too,
// which keeps every byte.
QString decodeReplyText(const QByteArray &body, const QByteArray &contentType);

} // namespace zq
