#include "toolkit/services/json_rules.h"

#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace zq::json {
namespace {

Json emptyList()
{
    return Json::array();
}

Json listOfOne(const Json &item)
{
    Json list = Json::array();
    list.push_back(item);
    return list;
}

// Makes the tree of a JSON text as the decoder's own reading does, value for
// value and in the same order, a key given twice keeping its first place and
// its last value. The members and elements of the lists and objects still
// open wait on two stacks, and each list or object is made at its final size
// when it closes, instead of growing member by member. Stops at the first
// list or object that nests deeper than kMaxNesting.
class TreeReader
{
public:
    explicit TreeReader(Json &root)
        : m_root(root)
    { }

    bool tooDeep() const { return m_tooDeep; }

    bool null() { return take(Json(nullptr)); }
    bool boolean(bool value) { return take(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return take(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return take(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t &)
    {
        return take(Json(value));
    }
    bool string(Json::string_t &value) { return take(Json(value)); }
    bool binary(Json::binary_t &value) { return take(Json(std::move(value))); }

    bool start_object(std::size_t) { return open(true); }
    bool key(Json::string_t &name)
    {
        m_members.emplace_back(name, Json());
        return true;
    }
    bool end_object()
    {
        const std::size_t from = m_open.back().from;
        m_open.pop_back();
        Json object(Json::value_t::object);
        auto &members = object.get_ref<Json::object_t &>();
        members.reserve(m_members.size() - from);
        for (auto member = m_members.begin() + std::ptrdiff_t(from); member != m_members.end();
             ++member) {
            auto same = std::find_if(members.begin(), members.end(),
                [&member](const auto &earlier) { return earlier.first == member->first; });
            if (same != members.end())
                same->second = std::move(member->second);
            else
                members.emplace_back(std::move(member->first), std::move(member->second));
        }
        m_members.erase(m_members.begin() + std::ptrdiff_t(from), m_members.end());
        return take(std::move(object));
    }

    bool start_array(std::size_t) { return open(false); }
    bool end_array()
    {
        const std::size_t from = m_open.back().from;
        m_open.pop_back();
        Json list(Json::value_t::array);
        const auto first = m_elements.begin() + std::ptrdiff_t(from);
        list.get_ref<Json::array_t &>().assign(
            std::make_move_iterator(first), std::make_move_iterator(m_elements.end()));
        m_elements.erase(first, m_elements.end());
        return take(std::move(list));
    }

    template <typename Error>
    bool parse_error(std::size_t, const std::string &, const Error &error)
    {
        throw error;
    }

private:
    // A list or object still open: where its members or elements begin on
    // their stack.
    struct Open
    {
        bool object = false;
        std::size_t from = 0;
    };

    bool open(bool object)
    {
        if (m_open.size() >= std::size_t(kMaxNesting)) {
            m_tooDeep = true;
            return false;
        }
        m_open.push_back({object, object ? m_members.size() : m_elements.size()});
        return true;
    }

    bool take(Json value)
    {
        if (m_open.empty())
            m_root = std::move(value);
        else if (m_open.back().object)
            m_members.back().second = std::move(value);
        else
            m_elements.push_back(std::move(value));
        return true;
    }

    Json &m_root;
    std::vector<Open> m_open;
    std::vector<std::pair<std::string, Json>> m_members;
    std::vector<Json> m_elements;
    bool m_tooDeep = false;
};

const Json &valueOrNull(const Json *value)
{
    static const Json absent;
    return value ? *value : absent;
}

} // namespace

bool nestsTooDeeply(std::string_view text)
{
    int depth = 0;
    bool inText = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inText) {
            if (c == '\\')
                ++at;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

const Json *find(const Json &object, std::string_view key)
{
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const Json *present(const Json &object, std::string_view key)
{
    const Json *value = zq::json::find(object, key);
    return value && !value->is_null() ? value : nullptr;
}

QString textForm(const Json &value)
{
    if (value.is_string())
        return QString::fromStdString(value.get_ref<const std::string &>());
    // An integer's decimal form, written without the encoder.
    if (value.is_number_unsigned())
        return QString::number(value.get<std::uint64_t>());
    if (value.is_number_integer())
        return QString::number(value.get<std::int64_t>());
    return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::optional<qint64> integerFromTextForm(const Json &value)
{
    // Only an integer's text form and a text can read as a decimal integer: a
    // real's always has a point or an exponent, and the other values' are
    // words or brackets. An integer is taken without writing it out.
    if (value.is_number_integer())
        return integer64(value);
    if (!value.is_string())
        return std::nullopt;
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    const QString text = textForm(value).trimmed();
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 number = text.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

qint64 intFromTextForm(const Json &value, qint64 fallback)
{
    return integerFromTextForm(value).value_or(fallback);
}

qint64 intFromTextForm(const Json &object, std::string_view key, qint64 fallback)
{
    const Json *value = find(object, key);
    return value ? intFromTextForm(*value, fallback) : fallback;
}

bool equalsInteger(const Json &object, std::string_view key, qint64 expected)
{
    const Json *value = find(object, key);
    if (!value || !value->is_number_integer())
        return false;
    if (value->is_number_unsigned()) {
        return expected >= 0 && value->get<std::uint64_t>() == static_cast<std::uint64_t>(expected);
    }
    return value->get<std::int64_t>() == expected;
}

std::optional<qint64> integer64(const Json &value)
{
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return static_cast<qint64>(number);
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    return std::nullopt;
}

qint64 integerOr(const Json &object, std::string_view key, qint64 fallback)
{
    const Json *value = find(object, key);
    return value ? integer64(*value).value_or(fallback) : fallback;
}

Json maybeDeserialize(const Json &value)
{
    if (value.is_string() && !value.get_ref<const std::string &>().empty()) {
        const std::string &text = value.get_ref<const std::string &>();
        if (nestsTooDeeply(text))
            return emptyList();
        const Json decoded = Json::parse(text, nullptr, false);
        if (decoded.is_discarded())
            return emptyList();
        return decoded.is_array() ? decoded : listOfOne(decoded);
    }
    if (value.is_array())
        return value;
    if (value.is_object())
        return listOfOne(value);
    return emptyList();
}

Json maybeDeserialize(const Json &object, std::string_view key)
{
    return maybeDeserialize(valueOrNull(find(object, key)));
}

Json listOrObjectValues(const Json &value)
{
    if (value.is_array())
        return value;
    Json list = Json::array();
    if (value.is_object()) {
        for (const auto &item : value)
            list.push_back(item);
    }
    return list;
}

Json listOrObjectValues(const Json &object, std::string_view key)
{
    return listOrObjectValues(valueOrNull(find(object, key)));
}

Json strictList(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        return emptyList();
    if (!value->is_array()) {
        throw ReadError("\"" + std::string(key) + "\" is not a list");
    }
    return *value;
}

Json decodeObject(const QString &text)
{
    const std::string utf8 = text.toStdString();
    Json decoded;
    TreeReader reader(decoded);
    std::optional<std::string> failure;
    try {
        Json::sax_parse(utf8, &reader);
    } catch (const Json::out_of_range &) {
        // A number too large for a double (1e400).
        failure = "the reply holds a number too large to read";
    } catch (const Json::exception &) {
        // The decoder's own text names its internals, not the reply.
        failure = "the reply is not JSON";
    }
    // Nesting too deep is what a text is told first, whatever else is wrong
    // with it further on.
    if (reader.tooDeep() || (failure && nestsTooDeeply(utf8))) {
        throw ReadError("the reply nests lists and objects deeper than "
            + std::to_string(kMaxNesting) + " levels");
    }
    if (failure)
        throw ReadError(*failure);
    if (!decoded.is_object())
        throw ReadError("the reply is not a JSON object");
    return decoded;
}

} // namespace zq::json
