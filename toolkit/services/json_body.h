// Writing JSON: request bodies whose keys keep the order they are given in,
// and QString inside nlohmann::ordered_json.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <initializer_list>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace nlohmann {

// A QString goes into JSON as UTF-8 text; reading one requires a JSON text.
template <>
struct adl_serializer<QString>
{
    template <typename Json>
    static void to_json(Json &json, const QString &text)
    {
        json = text.toStdString();
    }
    template <typename Json>
    static void from_json(const Json &json, QString &text)
    {
        text = QString::fromStdString(json.template get<std::string>());
    }
};

} // namespace nlohmann

namespace zq::json {

using Field = std::pair<std::string_view, nlohmann::ordered_json>;

// The JSON object of these fields, in this order, as UTF-8 bytes. A name given
// twice keeps its first place and its last value.
QByteArray requestBody(std::initializer_list<Field> fields);

// Any JSON value as UTF-8 bytes; objects keep their key order.
QByteArray toBytes(const nlohmann::ordered_json &value);

} // namespace zq::json
