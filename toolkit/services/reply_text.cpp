/*
 * Turns the bytes of a reply into text, picking the decoder from its Content-Type: a named charset
 * decides, otherwise JSON is read as UTF-8 and the rest as Latin-1.
 */
#include "toolkit/services/reply_text.h"

#include <QtCore/QList>
#include <QtCore/QStringDecoder>

#include "toolkit/services/services_log.h"

namespace zq {
namespace {

// Cuts the parameters off and lowers the case, which isJson() relies on: "Application/JSON;
// charset=x" gives "application/json".
QByteArray mediaTypeOf(const QByteArray &contentType)
{
    const qsizetype semicolon = contentType.indexOf(';');
    return (semicolon < 0 ? contentType : contentType.left(semicolon)).trimmed().toLower();
}

bool isJson(const QByteArray &mediaType)
{
    return mediaType == "application/json" || mediaType.endsWith("+json");
}

} // namespace

QByteArray charsetOf(const QByteArray &contentType)
{
    const QList<QByteArray> parts = contentType.split(';');
    // Part 0 is the media type, so parameters start at 1; the first charset found wins.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts[i].trimmed();
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0 || parameter.left(equals).trimmed().toLower() != "charset")
            continue;
        QByteArray value = parameter.mid(equals + 1).trimmed();
        // A lone quote passes both the start and end tests; the size check keeps it from being
        // stripped as a pair.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
            value = value.mid(1, value.size() - 2);
        }
        return value.toLower();
    }
    // An empty "charset=" gives the same result, so the caller falls back to the media type for
    // both.
    return {};
}

QString decodeReplyText(const QByteArray &body, const QByteArray &contentType)
{
    const QByteArray charset = charsetOf(contentType);
    if (charset.isEmpty()) {
        return isJson(mediaTypeOf(contentType)) ? QString::fromUtf8(body)
                                                : QString::fromLatin1(body);
    }
    QStringDecoder decoder(charset.constData());
    if (!decoder.isValid()) {
        qCWarning(lcHttp) << "Unknown character set" << charset << "in a reply; read as Latin-1";
        // Latin-1 maps every byte to one character, so this fallback cannot fail.
        return QString::fromLatin1(body);
    }
    return decoder.decode(body);
}

} // namespace zq
