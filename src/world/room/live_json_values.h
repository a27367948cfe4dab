#pragma once

#include <cmath>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "world/catalogue/item_type.h"
#include "world/catalogue/json_codec.h"
#include "world/geometry/records.h"
#include "world/room/live_values.h"

// Reading and writing the values of live items for saves. Play produces numbers JSON cannot
// hold (a monster's first direction change at -infinity): those are written as null, and null
// reads back as 0. Records declare their fields once in LiveFields<T>; one reader and one
// writer serve all of them. Reads know the item's type, which typed configurations need.

namespace twinnel::world {

template <typename T>
struct LiveValue;

// Specialise with `static constexpr std::tuple fields{FieldOf{...}, ...}`.
template <typename Record>
struct LiveFields;

template <typename Record>
concept LiveRecord = requires { LiveFields<Record>::fields; };

inline const JsonPath kSavedItemPath{"saved item"};

template <>
struct LiveValue<double> {
  static nlohmann::json write(double value) { return std::isfinite(value) ? numberJson(value) : nlohmann::json(); }
  static double read(const nlohmann::json& value, ItemType) {
    return value.is_null() ? 0 : Codec<double>::read(value, kSavedItemPath);
  }
};

// An infinite count is written as the word "infinite": as a bare infinity it would turn into
// null and come back as 0, and a cheat's endless lives would end on the next restore.
inline constexpr std::string_view kInfiniteCountJson = "infinite";

template <>
struct LiveValue<Count> {
  static nlohmann::json write(const Count& count) {
    return count.infinite ? nlohmann::json(kInfiniteCountJson) : LiveValue<double>::write(count.value);
  }
  static Count read(const nlohmann::json& value, ItemType type) {
    if (value.is_string() && value.get_ref<const std::string&>() == kInfiniteCountJson) return Count::infinity();
    return {LiveValue<double>::read(value, type)};
  }
};

// Values whose description form is already their live form.
template <typename T>
  requires std::is_same_v<T, bool> || std::is_same_v<T, std::string> || NamedEnum<T>
struct LiveValue<T> {
  static nlohmann::json write(const T& value) { return Codec<T>::write(value); }
  static T read(const nlohmann::json& value, ItemType) { return Codec<T>::read(value, kSavedItemPath); }
};

template <typename T>
struct LiveValue<std::vector<T>> {
  static nlohmann::json write(const std::vector<T>& values) {
    nlohmann::json list = nlohmann::json::array();
    for (const T& value : values) list.push_back(LiveValue<T>::write(value));
    return list;
  }
  static std::vector<T> read(const nlohmann::json& value, ItemType type) {
    std::vector<T> values;
    if (!value.is_array()) return values;
    values.reserve(value.size());
    for (const nlohmann::json& element : value) values.push_back(LiveValue<T>::read(element, type));
    return values;
  }
};

// An optional member is left out while absent; null reads as absent.
template <typename Member>
void writeLiveMember(nlohmann::json& object, std::string_view name, const Member& member) {
  object[std::string(name)] = LiveValue<Member>::write(member);
}

template <typename T>
void writeLiveMember(nlohmann::json& object, std::string_view name, const std::optional<T>& member) {
  if (member) object[std::string(name)] = LiveValue<T>::write(*member);
}

template <typename Member>
void readLiveMember(const nlohmann::json* found, Member& member, ItemType type) {
  if (found != nullptr) member = LiveValue<Member>::read(*found, type);
}

template <typename T>
void readLiveMember(const nlohmann::json* found, std::optional<T>& member, ItemType type) {
  if (found != nullptr && !found->is_null()) member = LiveValue<T>::read(*found, type);
}

// Adds the record's fields to `object`, replacing any of the same name.
template <typename Record, typename Fields>
void writeLiveFields(nlohmann::json& object, const Record& record, const Fields& fields) {
  std::apply([&](const auto&... field) { (writeLiveMember(object, field.name, record.*field.member), ...); },
             fields);
}

// Fields absent from `object` keep the record's values; fields the record lacks are ignored.
template <typename Record, typename Fields>
void readLiveFields(const nlohmann::json& object, Record& record, const Fields& fields, ItemType type) {
  if (!object.is_object()) return;
  std::apply(
      [&](const auto&... field) {
        (readLiveMember(findField(object, field.name), record.*field.member, type), ...);
      },
      fields);
}

template <LiveRecord Record>
struct LiveValue<Record> {
  static nlohmann::json write(const Record& record) {
    nlohmann::json object = nlohmann::json::object();
    writeLiveFields(object, record, LiveFields<Record>::fields);
    return object;
  }
  static Record read(const nlohmann::json& value, ItemType type) {
    Record record{};
    readLiveFields(value, record, LiveFields<Record>::fields, type);
    return record;
  }
};

template <>
struct LiveFields<Xyz> {
  static constexpr std::tuple fields{FieldOf{"x", &Xyz::x}, FieldOf{"y", &Xyz::y}, FieldOf{"z", &Xyz::z}};
};

template <>
struct LiveFields<Box> {
  static constexpr std::tuple fields{FieldOf{"x", &Box::x},   FieldOf{"y", &Box::y},   FieldOf{"z", &Box::z},
                                     FieldOf{"xd", &Box::xd}, FieldOf{"yd", &Box::yd}, FieldOf{"zd", &Box::zd}};
};

}  // namespace twinnel::world
