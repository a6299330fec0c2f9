#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include "platform/core/Error.h"

/// Records as JSON text. A record is a struct with a field list: `BOOST_DESCRIBE_STRUCT` beside it, or `JSON_RECORD`
/// (JsonRecord.h) in a .cpp file. Its fields may be bools, numbers, strings, `Raw`, other records, and optionals,
/// vectors and string-keyed maps of those. A key is its field's name, less a trailing "_" (`double_` is "double").
namespace Devaze::Platform::Json {

/// Any JSON value, kept as the text it was read from, so that it reads again as that text does. Empty stands for none.
struct Raw {
    std::string text;
};

/// Lists and objects may nest this deep.
inline constexpr int kMaxDepth = 32;

/// Reads into a fresh `T`. An absent key or a null keeps the default, a list that is present replaces it, and unknown
/// keys are ignored. A null in a list holds its place with a default item, unless the item's type declares
/// `kSkipIfNull`. Throws an `Error` for malformed JSON or UTF-8, a wrong type, or a number that does not fit; its
/// message never quotes the text.
template <class T>
T Read(std::string_view text);

/// Like `Read`, but gives none for a text that does not read, and for "null".
template <class T>
std::optional<T> TryRead(std::string_view text);

/// Fields in order, without white space. An empty optional is left out.
template <class T>
std::string Write(const T& value);

/// The text as it stands between the quotes of a JSON string.
std::string Escape(std::string_view text);

namespace Detail {

/// One value of a parsed text. Asking for a type that it does not have throws. The values that it gives refer to it,
/// and so are used only while it lives.
class Value {
public:
    static void Parse(std::string_view text, const std::function<void(Value)>& use);

    bool IsNull() const;
    bool AsBool() const;
    int64_t AsInteger(int64_t low, int64_t high) const;
    double AsNumber(double limit) const;
    std::string AsString() const;
    /// The value as it stands in the text that was parsed.
    std::string Text() const;
    std::vector<Value> Items() const;
    std::vector<std::string_view> Keys() const;
    /// A null when the object has no such key.
    Value Member(std::string_view key) const;

private:
    Value(const void* document, const Value* parent, const void* parsed, std::string_view key)
        : _document(document), _parent(parent), _parsed(parsed), _key(key) {}
    [[noreturn]] void Refuse(std::string_view expected) const;
    std::string_view Source() const;

    const void* _document;
    const Value* _parent;  ///< none for the whole text
    const void* _parsed;
    std::string_view _key;
};

void WriteNumber(std::string& out, float number);
void WriteNumber(std::string& out, double number);
/// A comma, unless a list or an object has just been opened.
void WriteSeparator(std::string& out);
void WriteKey(std::string& out, std::string_view key);
std::string_view KeyOf(std::string_view fieldName);

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIsA<Template<Arguments...>, Template> = true;

template <class T>
using FieldsOf = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

/// The reader and writer of a record whose field list is in a .cpp file.
template <class T>
struct Compiled {
    static void Read(Value value, T& record);
    static void Write(std::string& out, const T& record);
};

template <class T>
void ReadValue(Value value, T& target);
template <class T>
void WriteValue(std::string& out, const T& value);

template <class T, template <class...> class List, class... Field>
void ReadFields(Value value, T& record, List<Field...>) {
    (ReadValue(value.Member(KeyOf(Field::name)), record.*Field::pointer), ...);
}

template <class T>
void WriteField(std::string& out, std::string_view name, const T& value) {
    if constexpr (kIsA<T, std::optional>) {
        if (!value) return;
    }
    WriteKey(out, KeyOf(name));
    WriteValue(out, value);
}

template <class T, template <class...> class List, class... Field>
void WriteFields(std::string& out, const T& record, List<Field...>) {
    out += '{';
    (WriteField(out, Field::name, record.*Field::pointer), ...);
    out += '}';
}

template <class Item>
void ReadList(Value value, std::vector<Item>& list) {
    list.clear();
    for (const Value source : value.Items()) {
        if constexpr (requires { Item::kSkipIfNull; }) {
            if (source.IsNull()) continue;
        }
        Item item{};
        ReadValue(source, item);
        list.push_back(std::move(item));
    }
}

template <class T>
void ReadValue(Value value, T& target) {
    if (value.IsNull()) return;
    if constexpr (std::same_as<T, bool>) {
        target = value.AsBool();
    } else if constexpr (std::signed_integral<T>) {
        target = static_cast<T>(value.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::floating_point<T>) {
        target = static_cast<T>(value.AsNumber(std::numeric_limits<T>::max()));
    } else if constexpr (std::same_as<T, std::string>) {
        target = value.AsString();
    } else if constexpr (std::same_as<T, Raw>) {
        target.text = value.Text();
    } else if constexpr (kIsA<T, std::optional>) {
        ReadValue(value, target.emplace());
    } else if constexpr (kIsA<T, std::vector>) {
        ReadList(value, target);
    } else if constexpr (kIsA<T, std::map>) {
        target.clear();
        for (const std::string_view key : value.Keys()) ReadValue(value.Member(key), target[std::string(key)]);
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        ReadFields(value, target, FieldsOf<T>());
    } else {
        static_assert(std::is_class_v<T>, "JSON has no such type");
        Compiled<T>::Read(value, target);
    }
}

template <class T>
void WriteValue(std::string& out, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::signed_integral<T>) {
        out += std::to_string(value);
    } else if constexpr (std::floating_point<T>) {
        WriteNumber(out, value);
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        out += '"' + Escape(value) + '"';
    } else if constexpr (std::same_as<T, Raw>) {
        out += value.text.empty() ? std::string_view("null") : value.text;
    } else if constexpr (kIsA<T, std::optional>) {
        value ? WriteValue(out, *value) : WriteValue(out, Raw());
    } else if constexpr (kIsA<T, std::vector>) {
        out += '[';
        for (const typename T::value_type& item : value) {
            WriteSeparator(out);
            WriteValue(out, item);
        }
        out += ']';
    } else if constexpr (kIsA<T, std::map>) {
        out += '{';
        for (const auto& [key, item] : value) {
            WriteKey(out, key);
            WriteValue(out, item);
        }
        out += '}';
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        WriteFields(out, value, FieldsOf<T>());
    } else {
        static_assert(std::is_class_v<T>, "JSON has no such type");
        Compiled<T>::Write(out, value);
    }
}

}  // namespace Detail

template <class T>
T Read(std::string_view text) {
    T result{};
    Detail::Value::Parse(text, [&result](Detail::Value value) { Detail::ReadValue(value, result); });
    return result;
}

template <class T>
std::optional<T> TryRead(std::string_view text) {
    try {
        return Read<std::optional<T>>(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

template <class T>
std::string Write(const T& value) {
    std::string out;
    Detail::WriteValue(out, value);
    return out;
}

}  // namespace Devaze::Platform::Json
