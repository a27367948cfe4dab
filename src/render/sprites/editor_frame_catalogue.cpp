/*
 * Lists the level editor's frames: four tool icons and the pointer at 12 by 12, and ten add-room
 * shape icons at 9 by 9, none with a pivot or mirror.
 */
#include <string>

#include "render/sprites/frame_catalogue.h"

namespace twinnel::render {

FrameCatalogue editorFrameCatalogue() {
  FrameCatalogue catalogue;
  for (const char* tool : {"share", "save", "open", "eyedropper"}) {
    addSameSizeFrames(catalogue, {std::string("editor.tool.") + tool}, 12, 12);
  }
  addSameSizeFrames(catalogue, {"pointer"}, 12, 12);
  // Shape names are used as they stand, punctuation included, after editor.addRoom.
  for (const char* shape : {"single", "corridor", "double", "triple.line", "triple.^", "quad.square", "quad.s", "quad.31",
                            "quad.t", "5.x"}) {
    addSameSizeFrames(catalogue, {std::string("editor.addRoom.") + shape}, 9, 9);
  }
  return catalogue;
}

}  // namespace twinnel::render
