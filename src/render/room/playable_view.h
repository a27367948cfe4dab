#pragma once

#include <array>
#include <cstddef>

#include "render/room/item_view_frame.h"
#include "render/room/playable_pose.h"
#include "render/room/sprite_part.h"

namespace twinnel::render {

// The characters as drawn: one part per character (Zide riding 12 pixels above Zevur when
// joined), each a body in its pose with a shine over it while shielded. A part is outlined in
// the character's colour just after the player switched to it, else in the shield's colour,
// and flashes as a silhouette after a death.
class PlayableView {
 public:
  PlayableView(SceneNode& body, world::ItemType type);

  void update(const world::LiveItem& item, const ItemViewFrame& frame);

 private:
  // The effects a part shows; its filters change only when these do.
  struct Effects {
    bool highlighted = false;
    bool shining = false;
    bool flashing = false;
    friend bool operator==(const Effects&, const Effects&) = default;
  };
  struct Part {
    PlayablePart which;
    SceneNode* container = nullptr;
    PlayablePose pose;
    PlayablePose chosen;
    bool built = false;
    SpritePart body;
    SpritePart shine;
    Effects effects;
  };

  void updatePart(Part& part, const world::LiveItem& item, const ItemViewFrame& frame);
  void showEffects(Part& part, const Effects& effects, const ItemViewFrame& frame);

  SceneNode& body_;
  bool joined_ = false;
  std::array<Part, 2> parts_;
  std::size_t partCount_ = 0;
};

}  // namespace twinnel::render
