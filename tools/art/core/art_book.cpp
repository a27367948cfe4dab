/*
 * Keeps each frame's spec and painter by name and looks them up; anchorOf gives the picture point
 * that the item's projected position falls on.
 */
#include "art/core/art_book.h"

#include "world/error.h"

namespace twinnel::art {

ScreenPoint anchorOf(const ArtSpec& spec) {
  if (spec.pivot) return {static_cast<double>(spec.pivot->x), static_cast<double>(spec.pivot->y)};
  // With no pivot the anchor is the bottom centre: a 32 by 28 spec gives (16, 28).
  return {spec.w / 2.0, static_cast<double>(spec.h)};
}

void ArtBook::add(std::string name, ArtSpec spec, Painter painter) {
  const auto [entry, added] = entries_.try_emplace(std::move(name), ArtEntry{spec, std::move(painter)});
  if (!added) throw Error("two pictures are drawn for the frame \"" + entry->first + "\"");
}

const ArtEntry* ArtBook::find(std::string_view name) const {
  const auto entry = entries_.find(name);
  return entry == entries_.end() ? nullptr : &entry->second;
}

}  // namespace twinnel::art
