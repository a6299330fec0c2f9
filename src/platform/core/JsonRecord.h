#pragma once

#include "platform/core/Json.h"

/// The field list of a record, for a .cpp file, inside the namespace `Devaze::Platform::Json::Detail`. Any file may
/// then read and write the record, and none but this one compiles its list, its reader or its writer. A list that
/// misses a field does not compile.
#define JSON_RECORD(Type, ...)                                   \
    [[maybe_unused]] static void ListsEveryField(Type& record) { \
        [[maybe_unused]] auto& [__VA_ARGS__] = record;           \
    }                                                            \
    JSON_DERIVED_RECORD(Type, __VA_ARGS__)

/// The same for a record with a base. The list names the inherited fields too.
#define JSON_DERIVED_RECORD(Type, ...)                     \
    BOOST_DESCRIBE_STRUCT(Listed<Type>, (), (__VA_ARGS__)) \
    template struct Compiled<Type>

namespace Devaze::Platform::Json::Detail {

/// Carries the field list, so that the record itself looks the same in every file.
template <class T>
struct Listed : T {};

template <class T>
void Compiled<T>::Read(Value value, T& record) {
    ReadFields(value, record, FieldsOf<Listed<T>>());
}

template <class T>
void Compiled<T>::Write(std::string& out, const T& record) {
    WriteFields(out, record, FieldsOf<Listed<T>>());
}

}  // namespace Devaze::Platform::Json::Detail
