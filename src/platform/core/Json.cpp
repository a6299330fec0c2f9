/*
 * Parses JSON text with Boost.JSON and gives typed access to it, and supplies the pieces from
 * which the templates in Json.h write text. Parse keeps the document on its stack and hands the
 * root to a callback; from there Member and Items lead to inner values, and the As methods convert
 * them or throw. Each inner value points to its parent, and Source follows that chain to find the
 * exact text of a value. The positions it finds are cached in the document.
 */
#include "platform/core/Json.h"

#include <cmath>
#include <unordered_map>

#include <boost/json/parse.hpp>
#include <fmt/core.h>

namespace Devaze::Platform::Json {
namespace {

/// Beyond this a double no longer tells one integer from the next.
constexpr double kExactIntegers = 9007199254740992.0;

// Json.h holds parsed values as void pointers, so that it needs no Boost.JSON value header. The
// pointer must not be null, as it is for an absent key: test IsNull first.
const boost::json::value& Parsed(const void* value) {
    return *static_cast<const boost::json::value*>(value);
}

using Slices = std::unordered_map<const boost::json::value*, std::string_view>;

/// A parsed text. Where a value stands in it is found only when a `Raw` asks, one list or object at a time.
struct Document {
    // Only a view: the caller's text must stay in place until Parse returns.
    std::string_view text;
    boost::json::value root;
    // Keyed by address, which holds because `root` is not changed once parsed. Mutable, since it
    // is filled through a const document.
    mutable std::unordered_map<const boost::json::value*, Slices> members;  ///< by the list or object
};

/// Walks the text of one list or object that has parsed, and notes where each of its members stands. Of duplicate
/// keys the object keeps the last, which is walked last and so has the last word.
class Slicer {
public:
    // The text must be the one `parsed` came from, as nothing here checks the syntax again. For
    // `[1, [2,3]]` the first Take(',') finds no comma and does nothing, Skip gives `1`, the next
    // Take passes the comma, and Skip gives `[2,3]`.
    static Slices Members(std::string_view text, const boost::json::value& parsed) {
        Slicer slicer(text);
        Slices slices;
        if (const auto* list = parsed.if_array()) {
            slicer.Take('[');
            for (const boost::json::value& item : *list) {
                slicer.Take(',');
                slices[&item] = slicer.Skip();
            }
            return slices;
        }
        const auto& object = parsed.as_object();
        slicer.Take('{');
        while (!slicer.Take('}')) {
            slicer.Take(',');
            // Declared outside Unquoted because `key` may be a view of it.
            std::string decoded;
            const std::string_view key = Unquoted(slicer.Skip(), decoded);
            slicer.Take(':');
            slices[object.if_contains(key)] = slicer.Skip();
        }
        return slices;
    }

    /// The text less the space around it.
    static std::string_view Trimmed(std::string_view text) { return Slicer(text).Skip(); }

private:
    static constexpr std::string_view kSpace = " \t\n\r";
    static constexpr std::string_view kEnds = ",:]} \t\n\r";

    explicit Slicer(std::string_view text) : _text(text) {}

    static bool IsOneOf(std::string_view marks, char byte) { return marks.find(byte) != std::string_view::npos; }

    /// Only a key with escapes needs a copy, which `decoded` keeps.
    static std::string_view Unquoted(std::string_view quoted, std::string& decoded) {
        if (!IsOneOf(quoted, '\\')) return quoted.substr(1, quoted.size() - 2);
        decoded = boost::json::parse(quoted).as_string();
        return decoded;
    }

    /// Passes the value that starts after any space, and gives its text.
    std::string_view Skip() {
        SkipSpace();
        const size_t start = _at;
        // Both kinds of bracket share one depth, which is enough for text known to be well formed:
        // in `[1,{"a":2}]` it goes 1, 2, 1, 0. Strings are passed whole, so that a bracket inside
        // one, as in `["]"]`, does not count.
        if (_text[_at] == '[' || _text[_at] == '{') {
            int depth = 0;
            do {
                if (_text[_at] == '"') {
                    SkipString();
                    continue;
                }
                if (_text[_at] == '[' || _text[_at] == '{') ++depth;
                if (_text[_at] == ']' || _text[_at] == '}') --depth;
                ++_at;
            } while (depth > 0);
        } else if (_text[_at] == '"') {
            SkipString();
        } else {
            while (_at < _text.size() && !IsOneOf(kEnds, _text[_at])) ++_at;
        }
        return _text.substr(start, _at - start);
    }

    void SkipString() {
        for (++_at; _text[_at] != '"'; ++_at) _at += _text[_at] == '\\';
        ++_at;
    }

    void SkipSpace() {
        while (_at < _text.size() && IsOneOf(kSpace, _text[_at])) ++_at;
    }

    // Passes the mark if it comes next after any space. Otherwise only the space is passed, so
    // callers may try an optional comma and ignore the result.
    bool Take(char mark) {
        SkipSpace();
        if (_text[_at] != mark) return false;
        ++_at;
        return true;
    }

    std::string_view _text;
    size_t _at = 0;
};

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
    const Document document{text, boost::json::parse(text, failure, {}, options), {}};
    // Must come before `use`: a failed parse leaves a null root, which would read as a default
    // value instead of an error.
    if (failure) throw Error("JSON inválido: " + failure.message(), "JsonError");
    use(Value(&document, nullptr, &document.root, {}));
}

void Value::Refuse(std::string_view expected) const {
    const std::string place = _key.empty() ? "" : fmt::format(" em \"{}\"", _key);
    throw Error(fmt::format("JSON inválido: esperava {}{}", expected, place), "JsonError");
}

// True for an absent key as well, which Member gives as a null pointer.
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
        // A double such as 3.0 or 1e2 passes as an integer; 3.5 does not. The size is tested
        // first, since casting a double outside the range of int64_t is undefined.
        if (std::abs(*number) < kExactIntegers && std::trunc(*number) == *number) whole = static_cast<int64_t>(*number);
    }
    // An integer too large for int64_t is parsed as unsigned, matches neither branch above and is
    // refused here. So is 300 for an int8_t, whose bounds are -128 and 127.
    if (!whole || *whole < low || *whole > high) Refuse("um inteiro");
    return *whole;
}

double Value::AsNumber(double limit) const {
    boost::json::error_code failure;
    const auto number = Parsed(_parsed).to_number<double>(failure);
    // Written as a negation so that NaN would be refused too. With the limit of a float, 1e39 is
    // refused here and never reaches the cast in ReadValue.
    if (failure || !(std::abs(number) <= limit)) Refuse("um número");
    return number;
}

std::string Value::AsString() const {
    const auto* text = Parsed(_parsed).if_string();
    if (!text) Refuse("um texto");
    return {text->data(), text->size()};
}

std::string_view Value::Source() const {
    const auto& document = *static_cast<const Document*>(_document);
    if (!_parent) return Slicer::Trimmed(document.text);
    const auto* container = &Parsed(_parent->_parsed);
    auto members = document.members.find(container);
    if (members == document.members.end()) {
        // The parent's own text is found first, up to the root, so only the containers on the way
        // to this value are walked, each of them once. That recursion may add to the cache and
        // invalidate iterators, which is why `members` is taken anew from emplace.
        members = document.members.emplace(container, Slicer::Members(_parent->Source(), *container)).first;
    }
    return members->second.at(&Parsed(_parsed));
}

std::string Value::Text() const {
    return std::string(Source());
}

std::vector<Value> Value::Items() const {
    const auto* list = Parsed(_parsed).if_array();
    if (!list) Refuse("uma lista");
    std::vector<Value> items;
    items.reserve(list->size());
    // Items carry the key of their list, so that a refused item still names a place in the
    // message.
    for (const auto& item : *list) items.push_back({_document, this, &item, _key});
    return items;
}

std::vector<std::string_view> Value::Keys() const {
    const auto* object = Parsed(_parsed).if_object();
    if (!object) Refuse("um objeto");
    std::vector<std::string_view> keys;
    // The keys are views into the parsed document and last as long as it does.
    for (const auto& member : *object) keys.emplace_back(member.key());
    return keys;
}

Value Value::Member(std::string_view key) const {
    const auto* object = Parsed(_parsed).if_object();
    if (!object) Refuse("um objeto");
    return {_document, this, object->if_contains(key), key};
}

// JSON has no NaN or infinity, so these become null. The overload for float keeps the shortest
// digits: 0.1f gives 0.1, where a widened double would give 0.10000000149011612.
void WriteNumber(std::string& out, float number) {
    out += std::isfinite(number) ? fmt::format("{}", number) : "null";
}

void WriteNumber(std::string& out, double number) {
    out += std::isfinite(number) ? fmt::format("{}", number) : "null";
}

void WriteSeparator(std::string& out) {
    // The last byte is enough to tell: a finished string ends with a quote and a finished
    // container with a closing bracket. `out` must not be empty, so the opening bracket has to be
    // written first.
    if (out.back() != '{' && out.back() != '[') out += ',';
}

void WriteKey(std::string& out, std::string_view key) {
    WriteSeparator(out);
    out += '"' + Escape(key) + "\":";
}

std::string_view KeyOf(std::string_view fieldName) {
    // Drops a single underscore: "double_" gives "double", and "a__" gives "a_".
    if (fieldName.ends_with('_')) fieldName.remove_suffix(1);
    return fieldName;
}

}  // namespace Detail
}  // namespace Devaze::Platform::Json
