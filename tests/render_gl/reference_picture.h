#pragma once

#include <string_view>

#include "render/image/rgba_image.h"

namespace twinnel::render {

// Expects a drawn picture to look like its reviewed reference, screenshots/<name>.png in the
// test data; a driver may round a colour differently, so a handful of pixels may differ. A
// differing picture is written to the temporary folder as <name>.actual.png for review. With
// TWINNEL_UPDATE_REFERENCES set the reference is recorded anew from the picture instead.
void expectLooksAsReviewed(const RgbaImage& drawn, std::string_view name);

}  // namespace twinnel::render
