#pragma once

#include <optional>
#include <string_view>

#include "render/scene/sprite.h"
#include "render/sprites/sprite_tables.h"

namespace twinnel::render {

// A sprite sheet on the GPU with the tables that name its pictures. The tables outlive it.
class LoadedSheet {
 public:
  LoadedSheet(const TextureRef& texture, const SpriteTables& tables) : texture_(texture), tables_(tables) {}

  const SpriteTables& tables() const { return tables_; }
  const TextureRef& texture() const { return texture_; }

  // The named picture, anchored at its pivot (its bottom centre when it has none); none when
  // the sheet lacks it.
  std::optional<TextureFrame> frame(std::string_view name) const;

 private:
  TextureRef texture_;
  const SpriteTables& tables_;
};

}  // namespace twinnel::render
