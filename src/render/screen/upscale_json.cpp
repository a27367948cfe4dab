/*
 * Converts the upscale record and its pixel extents to and from JSON objects under the game's
 * field names, so nlohmann's conversions find them by argument-dependent lookup. Reading an
 * Upscale reads both of its extents through the PixelExtent reader, and any failure along the way
 * is rethrown as one Error carrying the whole record.
 */
#include "render/screen/upscale_json.h"

#include "world/error.h"

namespace twinnel::render {

void to_json(nlohmann::json& json, const PixelExtent& extent) { json = {{"x", extent.x}, {"y", extent.y}}; }

void from_json(const nlohmann::json& json, PixelExtent& extent) {
  extent.x = json.at("x").get<int>();
  extent.y = json.at("y").get<int>();
}

void to_json(nlohmann::json& json, const Upscale& upscale) {
  json = {{"gameEngineUpscale", upscale.gameEngineUpscale},
          {"cssUpscale", upscale.cssUpscale},
          {"gameEngineScreenSize", upscale.gameEngineScreenSize},
          {"canvasSize", upscale.canvasSize},
          {"rotate90", upscale.rotate90}};
}

void from_json(const nlohmann::json& json, Upscale& upscale) {
  try {
    upscale.gameEngineUpscale = json.at("gameEngineUpscale").get<int>();
    upscale.cssUpscale = json.at("cssUpscale").get<double>();
    upscale.gameEngineScreenSize = json.at("gameEngineScreenSize").get<PixelExtent>();
    upscale.canvasSize = json.at("canvasSize").get<PixelExtent>();
    upscale.rotate90 = json.at("rotate90").get<bool>();
  } catch (const std::exception& error) {
    // Any at() miss or type mismatch, including one inside an extent, lands here; the dumped JSON
    // goes along with the original error, and fields assigned before the failure keep their new
    // values.
    throw Error("not an upscale record: " + json.dump(), error);
  }
}

}  // namespace twinnel::render
