#pragma once

#include <nlohmann/json.hpp>

#include "render/screen/upscale.h"

// The upscale record in the store's `upscale` slice, with the game's field names; sizes are
// {x, y}.

namespace twinnel::render {

void to_json(nlohmann::json& json, const PixelExtent& extent);
void from_json(const nlohmann::json& json, PixelExtent& extent);
void to_json(nlohmann::json& json, const Upscale& upscale);
// Fails naming the missing or mistyped field.
void from_json(const nlohmann::json& json, Upscale& upscale);

}  // namespace twinnel::render
