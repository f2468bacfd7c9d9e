// What the fuzz targets share: the fuzzer's bytes turned into the inputs the
// readers are handed in the program.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/l10n/app_localizations.h"
#include "toolkit/services/json_rules.h"

using namespace zq::app;

namespace zq::fuzz {

inline std::string_view bytesOf(const std::uint8_t *data, std::size_t size)
{
    return {reinterpret_cast<const char *>(data), size};
}

// The bytes as the program holds a reply body: decoded from UTF-8 into text.
inline QString textOf(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// The bytes as a value of the server's JSON: the value they decode to, or,
// when they are not JSON, a JSON text holding them (the form in which the
// server sends serialised lists and PHP arrays).
inline json::Json valueOf(std::string_view bytes)
{
    json::Json value = json::Json::parse(bytes, nullptr, false);
    if (value.is_discarded())
        return json::Json(textOf(bytes).toStdString());
    return value;
}

// A reply as the reply targets read it: its status on the first line, its
// "Content-Type" on the second, then the body.
struct Reply
{
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

inline Reply replyOf(std::string_view bytes)
{
    Reply reply;
    const auto statusEnd = bytes.find('\n');
    const std::string_view status = bytes.substr(0, statusEnd);
    for (const char c : status.substr(0, 3)) {
        if (c >= '0' && c <= '9')
            reply.status = reply.status * 10 + (c - '0');
    }
    if (statusEnd == std::string_view::npos)
        return reply;
    bytes.remove_prefix(statusEnd + 1);
    const auto typeEnd = bytes.find('\n');
    reply.contentType = QByteArray(bytes.data(), qsizetype(bytes.substr(0, typeEnd).size()));
    if (typeEnd != std::string_view::npos) {
        bytes.remove_prefix(typeEnd + 1);
        reply.body = QByteArray(bytes.data(), qsizetype(bytes.size()));
    }
    return reply;
}

// The English catalogue, as the reply texts are chosen from it.
inline const AppLocalizations &catalogue()
{
    static const std::unique_ptr<AppLocalizations> english
        = lookupAppLocalizations(QStringLiteral("en"));
    return *english;
}

// Keeps a result alive so that computing it is not optimised away.
template <typename T>
void keep(const T &value)
{
    asm volatile("" : : "r"(&value) : "memory");
}

} // namespace zq::fuzz
