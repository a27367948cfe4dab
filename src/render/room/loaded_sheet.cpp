/*
 * Turns a named entry of the sheet's frame table into a frame on this sheet's texture. It copies
 * the rectangle and the flip, and uses the entry's pivot or else a bottom-centre one. An unknown
 * name gives none.
 */
#include "render/room/loaded_sheet.h"

namespace twinnel::render {

std::optional<TextureFrame> LoadedSheet::frame(std::string_view name) const {
  const auto found = tables_.frames.find(name);
  if (found == tables_.frames.end()) return std::nullopt;
  const SpriteFrame& source = found->second;
  TextureFrame frame;
  frame.texture = texture_;
  frame.x = source.x;
  frame.y = source.y;
  frame.width = source.w;
  frame.height = source.h;
  frame.pivot = source.pivot ? Vec2{static_cast<float>(source.pivot->x), static_cast<float>(source.pivot->y)}
                             : bottomCentrePivot(source.w, source.h);
  frame.flipX = source.flipX;
  return frame;
}

}  // namespace twinnel::render
