/*
 * Gathers fields into an ordered object, which requestBody hands to toBytes to be written
 * compactly.
 */
#include "toolkit/services/json_body.h"

namespace zq::json {

QByteArray requestBody(std::initializer_list<Field> fields)
{
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    for (const auto &[name, value] : fields)
        body[std::string(name)] = value;
    return toBytes(body);
}

QByteArray toBytes(const nlohmann::ordered_json &value)
{
    // Bytes that are not valid UTF-8 become U+FFFD; the default handler would throw.
    return QByteArray::fromStdString(
        value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

} // namespace zq::json
