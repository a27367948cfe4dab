/*
 * Uploads an image as a GL texture and keeps it in the map under its reference's id until
 * released.
 */
#include "render/gl/gl_texture_store.h"

namespace twinnel::render {

TextureRef GlTextureStore::upload(const RgbaImage& image) {
  GlTexture texture(image);
  const TextureRef ref = texture.ref();
  textures_.emplace(ref.id, std::move(texture));
  return ref;
}

}  // namespace twinnel::render
