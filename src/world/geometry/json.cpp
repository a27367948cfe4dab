#include "world/geometry/json.h"

namespace twinnel::world {

using nlohmann::json;

namespace {

void writePresent(json& object, const char* field, const std::optional<double>& value) {
  if (value) object[field] = *value;
}

// Throws nlohmann's type error when the record is not an object at all.
std::optional<double> readPresent(const json& record, const char* field) {
  const auto& object = record.get_ref<const json::object_t&>();
  const auto found = object.find(field);
  if (found == object.end() || found->second.is_null()) return std::nullopt;
  return found->second.get<double>();
}

}  // namespace

void to_json(json& out, const Xyz& vector) { out = {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}}; }

void from_json(const json& in, Xyz& vector) {
  vector = {in.at("x").get<double>(), in.at("y").get<double>(), in.at("z").get<double>()};
}

void to_json(json& out, const Xy& vector) { out = {{"x", vector.x}, {"y", vector.y}}; }

void from_json(const json& in, Xy& vector) { vector = {in.at("x").get<double>(), in.at("y").get<double>()}; }

void to_json(json& out, const Box& box) {
  out = {{"x", box.x}, {"y", box.y}, {"z", box.z}, {"xd", box.xd}, {"yd", box.yd}, {"zd", box.zd}};
}

void from_json(const json& in, Box& box) {
  box = {in.at("x").get<double>(),  in.at("y").get<double>(),  in.at("z").get<double>(),
         in.at("xd").get<double>(), in.at("yd").get<double>(), in.at("zd").get<double>()};
}

void to_json(json& out, const PartialXyz& vector) {
  out = json::object();
  writePresent(out, "x", vector.x);
  writePresent(out, "y", vector.y);
  writePresent(out, "z", vector.z);
}

void from_json(const json& in, PartialXyz& vector) {
  vector = {readPresent(in, "x"), readPresent(in, "y"), readPresent(in, "z")};
}

void to_json(json& out, const PartialXy& vector) {
  out = json::object();
  writePresent(out, "x", vector.x);
  writePresent(out, "y", vector.y);
}

void from_json(const json& in, PartialXy& vector) { vector = {readPresent(in, "x"), readPresent(in, "y")}; }

}  // namespace twinnel::world
