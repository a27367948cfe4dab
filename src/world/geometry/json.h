#pragma once

#include <nlohmann/json.hpp>

#include "world/geometry/records.h"

// JSON forms of the geometry records, under the game's own field names, as saves and
// campaigns write them. Full records need every field; a partial vector writes only its present
// components and reads a missing or null component as absent.

namespace twinnel::world {

void to_json(nlohmann::json& out, const Xyz& vector);
void from_json(const nlohmann::json& in, Xyz& vector);

void to_json(nlohmann::json& out, const Xy& vector);
void from_json(const nlohmann::json& in, Xy& vector);

void to_json(nlohmann::json& out, const Box& box);
void from_json(const nlohmann::json& in, Box& box);

void to_json(nlohmann::json& out, const PartialXyz& vector);
void from_json(const nlohmann::json& in, PartialXyz& vector);

void to_json(nlohmann::json& out, const PartialXy& vector);
void from_json(const nlohmann::json& in, PartialXy& vector);

}  // namespace twinnel::world
