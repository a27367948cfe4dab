#include "render/gl/gl_scene_baker.h"

#include <epoxy/gl.h>

#include "render/scene/scene_drawer.h"
#include "world/error.h"

namespace twinnel::render {

namespace {

Error bakeFailure(const SceneNode& node) {
  return Error("bakeContainerToTexture: failed to render to texture. Container:\n" + node.treeDump());
}

// The point of the node's parent space at the area's top left: the node is baked at its own
// position, so that is where its local point (left, top) lands.
Vec2 bakeOrigin(const SceneNode& node, const BakeArea& area) {
  return {node.position.x + static_cast<float>(area.left), node.position.y + static_cast<float>(area.top)};
}

// Draws into an existing texture while it lives, with a stencil for masks, and gives the window
// back after.
class BakeFramebuffer {
 public:
  explicit BakeFramebuffer(const TextureRef& texture) {
    glGenFramebuffers(1, &name_);
    glBindFramebuffer(GL_FRAMEBUFFER, name_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id, 0);
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, texture.width, texture.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
  }
  ~BakeFramebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &name_);
    glDeleteRenderbuffers(1, &stencil_);
  }
  BakeFramebuffer(const BakeFramebuffer&) = delete;
  BakeFramebuffer& operator=(const BakeFramebuffer&) = delete;

  bool complete() const { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

 private:
  GLuint name_ = 0;
  GLuint stencil_ = 0;
};

}  // namespace

TextureRef GlSceneBaker::bakeNew(const SceneNode& node, const BakeArea& area) {
  GlTexture texture = renderer_.renderToTexture(node, area.width, area.height, bakeOrigin(node, area));
  const TextureRef ref = texture.ref();
  textures_.emplace(ref.id, std::move(texture));
  return ref;
}

void GlSceneBaker::bakeInto(const TextureRef& texture, const SceneNode& node, const BakeArea& area) {
  const BakeFramebuffer framebuffer(texture);
  if (!framebuffer.complete()) throw bakeFailure(node);
  glViewport(0, 0, texture.width, texture.height);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  if (!reuseBatcher_) reuseBatcher_.emplace();
  reuseBatcher_->begin(texture.width, texture.height, TargetRows::topDown);
  const Vec2 origin = bakeOrigin(node, area);
  DrawState base;
  base.origin = {-origin.x, -origin.y};
  drawScene(node, *reuseBatcher_, base);
  reuseBatcher_->flush();
}

}  // namespace twinnel::render
