/*
 * Decides which variant suffixes each texture or animation name gets, and splits variant names
 * back into base and suffix. A name belongs to a group either as a family (the exact name, or the
 * name plus a dot and more) or by a plain prefix. hasVariant holds one rule per suffix.
 * variantSuffixesFor applies every rule in kVariantSuffixes order and gives names that are already
 * variants none.
 */
#include "render/sprites/texture_variants.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "render/sprites/playable_poses.h"
#include "world/error.h"

namespace twinnel::render {

namespace {

using NameList = std::initializer_list<std::string_view>;

// The name itself or the name followed by a dot and more.
bool inFamily(std::string_view name, std::string_view family) {
  // "dalek" and "dalek.d2" are in family "dalek", but "dalekBot" is not.
  return name == family || (name.starts_with(family) && name.size() > family.size() && name[family.size()] == '.');
}

bool inAnyFamily(std::string_view name, NameList families) {
  return std::any_of(families.begin(), families.end(), [&](std::string_view family) { return inFamily(name, family); });
}

bool beginsWithAny(std::string_view name, NameList prefixes) {
  // A plain prefix match; the prefixes given end in a dot where a boundary matters.
  return std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view prefix) { return name.starts_with(prefix); });
}

bool isMonster(std::string_view name) {
  return inAnyFamily(name, {"bubbles.blueGreen", "bubbles.cold", "bubbles.jetpack", "dalek", "headlessBase",
                            "helicopterBug"}) ||
         beginsWithAny(name, {"computerBot.", "cyberman.", "elephant.", "monkey.", "skiZozo.", "turtle."});
}

// Scenery names get no mirrorReflection variant, and every other name gets one.
bool isScenery(std::string_view name) {
  return inAnyFamily(name, {"floorOverdraw", "thisIsABug", "mirror"}) ||
         beginsWithAny(name, {"ruradorari.", "bookworld.", "door.", "editor.", "egyptus.", "floorEdge.", "generic.",
                              "hud.", "jail.", "lightBeam.", "market.", "moonbase.", "particle.", "penitentiary.",
                              "quad.", "safari.", "shadow.", "shadowMask.", "triple."});
}

// One of the characters' poses, such as zozo.walking… for "walking".
bool isCharacterPose(std::string_view name, NameList poses) {
  // Builds "<character>.<pose>" for each pair and tests it as a family, so
  // "<character>.walking.d2" matches pose "walking".
  for (const std::string_view character : kPlayableCharacters) {
    for (const std::string_view pose : poses) {
      if (inFamily(name, std::string(character) + "." + std::string(pose))) return true;
    }
  }
  return false;
}

bool hasVariant(std::string_view name, std::string_view suffix) {
  // Only the two button names get action= suffixes, and only names starting "door.frame." get hue=
  // suffixes.
  if (suffix.starts_with("action=")) return name == "button" || name == "button.pressed";
  if (suffix.starts_with("hue=")) return name.starts_with("door.frame.");
  if (suffix == "deactivated") {
    return isMonster(name) || name == "bag" || name == "doughnuts" || name == "hooter" ||
           beginsWithAny(name, {"charles.", "conveyor."}) || inFamily(name, "emperorsGuardian") ||
           isCharacterPose(name, {"standing", "walking"});
  }
  if (suffix == "doughnutted") return isMonster(name);
  if (suffix == "mirrorReflection") return !isScenery(name);
  // Only the sceneryPlayer suffix is left.
  return isCharacterPose(name, {"blinking", "idle", "looking1", "looking2", "standing", "walking"});
}

std::string_view variantSuffixOf(std::string_view name) {
  for (const std::string_view suffix : kVariantSuffixes) {
    // Needs a dot just before the suffix. "bag.deactivated" yields "deactivated", while
    // "deactivated" on its own or "bagdeactivated" yields nothing. The first match in list order
    // wins.
    if (name.size() > suffix.size() && name.ends_with(suffix) && name[name.size() - suffix.size() - 1] == '.') {
      return suffix;
    }
  }
  return {};
}

}  // namespace

std::vector<std::string_view> variantSuffixesFor(std::string_view baseName) {
  std::vector<std::string_view> suffixes;
  // Returns no suffixes for a name that is already a variant, so suffixes never stack, as in
  // "bag.deactivated.doughnutted".
  if (!variantSuffixOf(baseName).empty()) return suffixes;
  for (const std::string_view suffix : kVariantSuffixes) {
    if (hasVariant(baseName, suffix)) suffixes.push_back(suffix);
  }
  return suffixes;
}

bool isVariantName(std::string_view name) { return !variantSuffixOf(name).empty(); }

VariantName variantOf(std::string_view name) {
  const std::string_view suffix = variantSuffixOf(name);
  if (suffix.empty()) throw Error("not a variant id: \"" + std::string(name) + "\"");
  // "bag.deactivated" splits into "bag" and "deactivated". Both are views into `name`, so they
  // stay valid only while its characters do.
  return {name.substr(0, name.size() - suffix.size() - 1), suffix};
}

}  // namespace twinnel::render
