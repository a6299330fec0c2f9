#include "platform/core/Json.h"

#include <cmath>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <fmt/core.h>

namespace Devaze::Platform::Json {
namespace {

/// Beyond this a double no longer tells one integer from the next.
constexpr double kExactIntegers = 9007199254740992.0;

const boost::json::value& Parsed(const void* value) {
    return *static_cast<const boost::json::value*>(value);
}

}  // namespace

std::string Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size() + 8);
    for (const char byte : text) {
        switch (byte) {
            case '\t': escaped += "\\t"; break;
            case '\n': escaped += "\\n"; break;
            case '\r': escaped += "\\r"; break;
            case '"': escaped += "\\\""; break;
            case '\\': escaped += "\\\\"; break;
            default:
                if (static_cast<unsigned char>(byte) < 0x20) {
                    escaped += fmt::format("\\u{:04x}", static_cast<int>(byte));
                } else {
                    escaped += byte;
                }
        }
    }
    return escaped;
}

namespace Detail {

void Value::Parse(std::string_view text, const std::function<void(Value)>& use) {
    boost::json::parse_options options;
    options.max_depth = kMaxDepth;
    boost::json::error_code failure;
    const boost::json::value parsed = boost::json::parse(text, failure, {}, options);
    if (failure) throw Error("JSON inválido: " + failure.message(), "JsonError");
    use(Value(&parsed, {}));
}

void Value::Refuse(std::string_view expected) const {
    const std::string place = _key.empty() ? "" : fmt::format(" em \"{}\"", _key);
    throw Error(fmt::format("JSON inválido: esperava {}{}", expected, place), "JsonError");
}

bool Value::IsNull() const {
    return !_parsed || Parsed(_parsed).is_null();
}

bool Value::AsBool() const {
    if (!Parsed(_parsed).is_bool()) Refuse("true ou false");
    return Parsed(_parsed).get_bool();
}

int64_t Value::AsInteger(int64_t low, int64_t high) const {
    std::optional<int64_t> whole;
    if (const int64_t* integer = Parsed(_parsed).if_int64()) whole = *integer;
    if (const double* number = Parsed(_parsed).if_double()) {
        if (std::abs(*number) < kExactIntegers && std::trunc(*number) == *number) whole = static_cast<int64_t>(*number);
    }
    if (!whole || *whole < low || *whole > high) Refuse("um inteiro");
    return *whole;
}

double Value::AsNumber(double limit) const {
    boost::json::error_code failure;
    const auto number = Parsed(_parsed).to_number<double>(failure);
    if (failure || !(std::abs(number) <= limit)) Refuse("um número");
    return number;
}

std::string Value::AsString() const {
    const auto* text = Parsed(_parsed).if_string();
    if (!text) Refuse("um texto");
    return {text->data(), text->size()};
}

std::string Value::Text() const {
    return boost::json::serialize(Parsed(_parsed));
}

std::vector<Value> Value::Items() const {
    const auto* list = Parsed(_parsed).if_array();
    if (!list) Refuse("uma lista");
    std::vector<Value> items;
    items.reserve(list->size());
    for (const auto& item : *list) items.push_back({&item, _key});
    return items;
}

std::vector<std::string_view> Value::Keys() const {
    const auto* object = Parsed(_parsed).if_object();
    if (!object) Refuse("um objeto");
    std::vector<std::string_view> keys;
    for (const auto& member : *object) keys.emplace_back(member.key());
    return keys;
}

Value Value::Member(std::string_view key) const {
    const auto* object = Parsed(_parsed).if_object();
    if (!object) Refuse("um objeto");
    return {object->if_contains(key), key};
}

void WriteNumber(std::string& out, float number) {
    out += std::isfinite(number) ? fmt::format("{}", number) : "null";
}

void WriteNumber(std::string& out, double number) {
    out += std::isfinite(number) ? fmt::format("{}", number) : "null";
}

void WriteSeparator(std::string& out) {
    if (out.back() != '{' && out.back() != '[') out += ',';
}

void WriteKey(std::string& out, std::string_view key) {
    WriteSeparator(out);
    out += '"' + Escape(key) + "\":";
}

std::string_view KeyOf(std::string_view fieldName) {
    if (fieldName.ends_with('_')) fieldName.remove_suffix(1);
    return fieldName;
}

}  // namespace Detail
}  // namespace Devaze::Platform::Json
