#pragma once

#include <memory>
#include <vector>

#include "render/gl/gl_program.h"
#include "render/gl/gl_texture.h"
#include "render/sprites/sprite_sheet_manager.h"

namespace twinnel::render {

// Recolours a room's sheet on the GPU: each group's rectangles are copied from the loaded sheet
// into one render texture through the group's colour look-up tables. Draws once per room, never
// per frame. Needs a current GL context for its whole life.
class GlSheetRecolourer final : public SheetRecolourer {
 public:
  GlSheetRecolourer();
  ~GlSheetRecolourer() override;
  GlSheetRecolourer(const GlSheetRecolourer&) = delete;
  GlSheetRecolourer& operator=(const GlSheetRecolourer&) = delete;

  TextureRef draw(const TextureRef& loaded, const RoomSheetPlan& plan) override;
  void contextLost() override {
    target_.reset();
    luts_.clear();
  }

 private:
  void fillLuts(const std::vector<LutSpec>& specs);
  void drawGroup(const PlannedGroup& group);

  GlProgram program_;
  std::uint32_t vertexArray_ = 0;
  std::uint32_t vertexBuffer_ = 0;
  std::unique_ptr<GlTexture> target_;  // reused between rooms of one size
  // The colour tables, reused between rooms: each is cleared and only its set cells sent anew,
  // as sending whole tables took longer than drawing the sheet.
  std::vector<GlTexture> luts_;
};

}  // namespace twinnel::render
