#include "render/sprites/character_frame_names.h"

namespace twinnel::render {

// Directions are single digits. Built by appending: GCC 12 at -O3 warns falsely when a literal
// is put in front of a temporary string here.
std::string directionPart(int directionNumber) {
  std::string part = "d";
  part += static_cast<char>('0' + directionNumber);
  return part;
}

std::vector<std::string> characterFrameNames(std::string_view character, int directionNumber,
                                             const PlayableDirection& poses) {
  const std::string c(character);
  const std::string d = directionPart(directionNumber);
  std::vector<std::string> names;
  for (int frame = 1; frame <= 3; ++frame) names.push_back(c + ".walking." + d + "." + std::to_string(frame));
  names.push_back(c + ".falling." + d);
  if (poses.shadowMaskFalling) names.push_back("shadowMask." + c + ".falling." + d);
  if (poses.shadowMask) names.push_back("shadowMask." + c + "." + d);
  if (poses.blinking) names.push_back(c + ".blinking." + d);
  if (poses.looking1) names.push_back(c + ".looking1." + d);
  if (poses.looking2) names.push_back(c + ".looking2." + d);
  if (poses.standing && poses.standing->ownFrame()) names.push_back(c + ".standing." + d);
  return names;
}

}  // namespace twinnel::render
