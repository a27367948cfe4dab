#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/sprites/sprite_tables.h"

// The style classes through which menus show sprites, as data for the menus' stylesheet.

namespace twinnel::render {

// Every class also applies under these conditions: hovered, in the uncolourised look, inside a
// hovered button or a selected element, and inside the selected menu item.
inline constexpr std::array<std::string_view, 6> kMenuClassPrefixes = {
    "", "hover:", "zx:", "activated:", "[button:hover_&]:", "selectedMenuItem:"};

// The frame every sprite box is sized like unless its class says otherwise.
inline constexpr std::string_view kMenuBaseSizeFrame = "thisIsABug";

// A texture or animation name as class names spell it: each dot not preceded by another dot
// becomes an underscore.
std::string menuClassPart(std::string_view name);
// "texture-" and the converted frame name.
std::string menuFrameClassName(std::string_view frameName);

struct SheetPosition {
  int x = 0;
  int y = 0;
  friend bool operator==(const SheetPosition&, const SheetPosition&) = default;
};

struct MenuFrameClass {
  std::string className;
  SheetPosition position;
  std::optional<int> width;   // only where it differs from the base size
  std::optional<int> height;  // likewise
  bool mirrored = false;
};

// A stepped, endlessly repeating animation over its frames' positions.
struct MenuAnimationClass {
  std::string className;
  std::vector<SheetPosition> keyframes;  // the first also shows where animation is unavailable
  double durationSeconds = 0;            // to one decimal
  int boxWidth = 0;
  int boxHeight = 0;
  bool mirrored = false;  // when every frame is mirrored
};

struct MenuSpriteClasses {
  std::vector<MenuFrameClass> frames;
  // Each animation forwards ("texture-animated-…") and reversed ("texture-animated-reversed-…").
  std::vector<MenuAnimationClass> animations;
};

// From an option's tables, without variants. Fails when an animation names a missing frame.
MenuSpriteClasses menuSpriteClassesFor(const SpriteTables& tables);

}  // namespace twinnel::render
