#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "world/catalogue/defaulted.h"
#include "world/catalogue/json_path.h"
#include "world/catalogue/named_enum.h"
#include "world/error.h"
#include "world/geometry/directions.h"
#include "world/geometry/records.h"

// Reading and writing description values. Codec<T> reads one JSON value as a T (failing with
// a message that names where it sits) and writes it back in canonical form. Records declare
// their fields once in RecordFields<T>; one reader and one writer serve all of them.

namespace twinnel::world {

template <typename T>
struct Codec;

// Numbers keep the form the descriptions use: whole numbers are written without a fraction.
inline nlohmann::json numberJson(double value) {
  constexpr double kLargestExactInteger = 9007199254740991.0;
  if (std::trunc(value) == value && std::abs(value) <= kLargestExactInteger) {
    return static_cast<std::int64_t>(value);
  }
  return value;
}

// The field of the object, or null when it is absent. Finds without building a key.
inline const nlohmann::json* findField(const nlohmann::json& object, std::string_view name) {
  const auto& fields = object.get_ref<const nlohmann::json::object_t&>();
  const auto found = fields.find(name);
  return found == fields.end() ? nullptr : &found->second;
}

// The field of the object; fails naming where it would sit when it is absent.
inline const nlohmann::json& requiredField(const nlohmann::json& object, const JsonPath& path, std::string_view name) {
  const nlohmann::json* found = findField(object, name);
  if (found == nullptr) failAt(path.field(name), "is missing");
  return *found;
}

inline void requireObject(const nlohmann::json& value, const JsonPath& path) {
  if (!value.is_object()) failAt(path, "must be an object, not " + valueText(value));
}

template <>
struct Codec<bool> {
  static bool read(const nlohmann::json& value, const JsonPath& path) {
    if (!value.is_boolean()) failAt(path, "must be true or false, not " + valueText(value));
    return value.get<bool>();
  }
  static nlohmann::json write(bool value) { return value; }
};

template <>
struct Codec<double> {
  static double read(const nlohmann::json& value, const JsonPath& path) {
    if (!value.is_number()) failAt(path, "must be a number, not " + valueText(value));
    return value.get<double>();
  }
  static nlohmann::json write(double value) { return numberJson(value); }
};

template <>
struct Codec<int> {
  static int read(const nlohmann::json& value, const JsonPath& path) {
    const double number = Codec<double>::read(value, path);
    if (std::trunc(number) != number) failAt(path, "must be a whole number, not " + valueText(value));
    return static_cast<int>(number);
  }
  static nlohmann::json write(int value) { return value; }
};

template <>
struct Codec<std::string> {
  static std::string read(const nlohmann::json& value, const JsonPath& path) {
    if (!value.is_string()) failAt(path, "must be a string, not " + valueText(value));
    return value.get<std::string>();
  }
  static nlohmann::json write(const std::string& value) { return value; }
};

// Generic parts (state patches) stay as they are.
template <>
struct Codec<nlohmann::json> {
  static nlohmann::json read(const nlohmann::json& value, const JsonPath&) { return value; }
  static nlohmann::json write(const nlohmann::json& value) { return value; }
};

template <NamedEnum Enum>
struct Codec<Enum> {
  static Enum read(const nlohmann::json& value, const JsonPath& path) {
    const std::string* name = value.get_ptr<const std::string*>();
    if (name != nullptr) {
      if (const auto parsed = parseName<Enum>(*name)) return *parsed;
    }
    if constexpr (HasUnknownMessage<Enum>) {
      // The game's own message for a value it does not know.
      std::string message(EnumNames<Enum>::unknownMessage);
      if (EnumNames<Enum>::unknownMessageEndsWithValue) message += valueText(value);
      throw Error(message);
    } else {
      if (name == nullptr) failAt(path, "must be a string, not " + valueText(value));
      failAt(path, "\"" + *name + "\" is not a known " + std::string(EnumNames<Enum>::kind));
    }
  }
  static nlohmann::json write(Enum value) { return std::string(nameOf(value)); }
};

// Directions keep the names the geometry gives them.
template <typename Direction, std::optional<Direction> (*fromName)(std::string_view)>
struct DirectionCodec {
  static Direction read(const nlohmann::json& value, const JsonPath& path) {
    const std::string* name = value.get_ptr<const std::string*>();
    if (name == nullptr) failAt(path, "must be a string, not " + valueText(value));
    const auto direction = fromName(*name);
    if (!direction) failAt(path, "\"" + *name + "\" is not a direction");
    return *direction;
  }
  static nlohmann::json write(Direction value) { return std::string(directionName(value)); }
};

template <>
struct Codec<DirectionXy4> : DirectionCodec<DirectionXy4, directionXy4FromName> {};
template <>
struct Codec<DirectionXy8> : DirectionCodec<DirectionXy8, directionXy8FromName> {};

template <typename T>
struct Codec<std::vector<T>> {
  static std::vector<T> read(const nlohmann::json& value, const JsonPath& path) {
    if (!value.is_array()) failAt(path, "must be a list, not " + valueText(value));
    std::vector<T> values;
    values.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) values.push_back(Codec<T>::read(value[i], path.element(i)));
    return values;
  }
  static nlohmann::json write(const std::vector<T>& values) {
    nlohmann::json list = nlohmann::json::array();
    for (const T& value : values) list.push_back(Codec<T>::write(value));
    return list;
  }
};

// Maps keep their keys in order, as canonical JSON does.
template <typename T>
struct Codec<std::map<std::string, T, std::less<>>> {
  static std::map<std::string, T, std::less<>> read(const nlohmann::json& value, const JsonPath& path) {
    requireObject(value, path);
    std::map<std::string, T, std::less<>> entries;
    for (const auto& [key, entry] : value.items()) entries.emplace(key, Codec<T>::read(entry, path.field(key)));
    return entries;
  }
  static nlohmann::json write(const std::map<std::string, T, std::less<>>& entries) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, entry] : entries) object.emplace(key, Codec<T>::write(entry));
    return object;
  }
};

// A value that may be null (an emitter's `maximum` and `sound`).
template <typename T>
struct Codec<std::optional<T>> {
  static std::optional<T> read(const nlohmann::json& value, const JsonPath& path) {
    if (value.is_null()) return std::nullopt;
    return Codec<T>::read(value, path);
  }
  static nlohmann::json write(const std::optional<T>& value) { return value ? Codec<T>::write(*value) : nullptr; }
};

// Text that may be given whole or as a list of lines.
template <>
struct Codec<std::variant<std::string, std::vector<std::string>>> {
  using Text = std::variant<std::string, std::vector<std::string>>;
  static Text read(const nlohmann::json& value, const JsonPath& path) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_array()) return Codec<std::vector<std::string>>::read(value, path);
    failAt(path, "must be a string or a list of strings, not " + valueText(value));
  }
  static nlohmann::json write(const Text& text) {
    return std::visit([](const auto& form) { return Codec<std::decay_t<decltype(form)>>::write(form); }, text);
  }
};

// One field of a record: its JSON name and the member that holds it.
template <typename Record, typename Member>
struct FieldOf {
  std::string_view name;
  Member Record::*member;
};

// Spelled out for compilers that do not yet deduce aggregates' template arguments.
template <typename Record, typename Member>
FieldOf(std::string_view, Member Record::*) -> FieldOf<Record, Member>;

// Specialise with `static constexpr std::tuple fields{FieldOf{...}, ...}`; a record that fills
// defaults from other fields or checks combinations also gives
// `static void finish(Record&, const JsonPath&)`.
template <typename Record>
struct RecordFields;

template <typename Record>
concept DescribedRecord = requires { RecordFields<Record>::fields; };

// How a member's presence shows: a plain member is required, an optional one may be absent,
// a defaulted one keeps its default when absent and is written only if it was given.
template <typename Member>
struct MemberCodec {
  static void read(const nlohmann::json* found, Member& member, const JsonPath& path) {
    if (found == nullptr) failAt(path, "is missing");
    member = Codec<Member>::read(*found, path);
  }
  static void write(nlohmann::json& object, std::string_view name, const Member& member) {
    object.emplace(name, Codec<Member>::write(member));
  }
};

template <typename T>
struct MemberCodec<std::optional<T>> {
  static void read(const nlohmann::json* found, std::optional<T>& member, const JsonPath& path) {
    if (found != nullptr) member = Codec<T>::read(*found, path);
  }
  static void write(nlohmann::json& object, std::string_view name, const std::optional<T>& member) {
    if (member) object.emplace(name, Codec<T>::write(*member));
  }
};

template <typename T>
struct MemberCodec<Defaulted<T>> {
  static void read(const nlohmann::json* found, Defaulted<T>& member, const JsonPath& path) {
    if (found != nullptr) member = Codec<T>::read(*found, path);
  }
  static void write(nlohmann::json& object, std::string_view name, const Defaulted<T>& member) {
    if (member.written) object.emplace(name, Codec<T>::write(member.value));
  }
};

// Fields a record does not know are left unread.
template <DescribedRecord Record>
Record readRecord(const nlohmann::json& value, const JsonPath& path) {
  requireObject(value, path);
  Record record{};
  std::apply(
      [&](const auto&... field) {
        (MemberCodec<std::remove_cvref_t<decltype(record.*field.member)>>::read(
             findField(value, field.name), record.*field.member, path.field(field.name)),
         ...);
      },
      RecordFields<Record>::fields);
  if constexpr (requires { RecordFields<Record>::finish(record, path); }) RecordFields<Record>::finish(record, path);
  return record;
}

template <DescribedRecord Record>
nlohmann::json writeRecord(const Record& record) {
  nlohmann::json object = nlohmann::json::object();
  std::apply(
      [&](const auto&... field) {
        (MemberCodec<std::remove_cvref_t<decltype(record.*field.member)>>::write(object, field.name,
                                                                                 record.*field.member),
         ...);
      },
      RecordFields<Record>::fields);
  return object;
}

template <DescribedRecord Record>
struct Codec<Record> {
  static Record read(const nlohmann::json& value, const JsonPath& path) { return readRecord<Record>(value, path); }
  static nlohmann::json write(const Record& record) { return writeRecord(record); }
};

// Geometry records as descriptions write them: positions whole, offsets and counts partial.
template <>
struct RecordFields<Xyz> {
  static constexpr std::tuple fields{FieldOf{"x", &Xyz::x}, FieldOf{"y", &Xyz::y}, FieldOf{"z", &Xyz::z}};
};

template <>
struct RecordFields<Xy> {
  static constexpr std::tuple fields{FieldOf{"x", &Xy::x}, FieldOf{"y", &Xy::y}};
};

template <>
struct RecordFields<PartialXyz> {
  static constexpr std::tuple fields{FieldOf{"x", &PartialXyz::x}, FieldOf{"y", &PartialXyz::y},
                                     FieldOf{"z", &PartialXyz::z}};
};

}  // namespace twinnel::world
