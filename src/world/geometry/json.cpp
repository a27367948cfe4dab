/*
 * Converts the geometry records to and from JSON objects keyed by their field names, found through
 * nlohmann's to_json and from_json lookup. Full records read every field with at(), so a missing
 * field throws. Partial vectors write only their present components and read missing or null ones
 * as absent, so {"z": 2} gives only z.
 */
#include "world/geometry/json.h"

namespace twinnel::world {

namespace {

using Json = nlohmann::json;

// An absent component leaves the field out entirely rather than writing null.
void writePresent(Json& object, const char* field, const std::optional<double>& value) {
  if (value) object[field] = *value;
}

// Throws nlohmann's type error when the record is not an object at all.
std::optional<double> readPresent(const Json& record, const char* field) {
  const auto& object = record.get_ref<const Json::object_t&>();
  const auto found = object.find(field);
  // A null field counts as missing, so a component written as null reads back the same as one
  // never written.
  if (found == object.end() || found->second.is_null()) return std::nullopt;
  return found->second.get<double>();
}

}  // namespace

void to_json(Json& out, const Xyz& vector) { out = {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}}; }

void from_json(const Json& in, Xyz& vector) {
  // A field that is present but not a number makes get<double> throw nlohmann's type error.
  vector = {in.at("x").get<double>(), in.at("y").get<double>(), in.at("z").get<double>()};
}

void to_json(Json& out, const Xy& vector) { out = {{"x", vector.x}, {"y", vector.y}}; }

void from_json(const Json& in, Xy& vector) { vector = {in.at("x").get<double>(), in.at("y").get<double>()}; }

void to_json(Json& out, const Box& box) {
  out = {{"x", box.x}, {"y", box.y}, {"z", box.z}, {"xd", box.xd}, {"yd", box.yd}, {"zd", box.zd}};
}

void from_json(const Json& in, Box& box) {
  box = {in.at("x").get<double>(),  in.at("y").get<double>(),  in.at("z").get<double>(),
         in.at("xd").get<double>(), in.at("yd").get<double>(), in.at("zd").get<double>()};
}

void to_json(Json& out, const PartialXyz& vector) {
  out = Json::object();
  writePresent(out, "x", vector.x);
  writePresent(out, "y", vector.y);
  writePresent(out, "z", vector.z);
}

void from_json(const Json& in, PartialXyz& vector) {
  vector = {readPresent(in, "x"), readPresent(in, "y"), readPresent(in, "z")};
}

void to_json(Json& out, const PartialXy& vector) {
  out = Json::object();
  writePresent(out, "x", vector.x);
  writePresent(out, "y", vector.y);
}

void from_json(const Json& in, PartialXy& vector) { vector = {readPresent(in, "x"), readPresent(in, "y")}; }

}  // namespace twinnel::world
