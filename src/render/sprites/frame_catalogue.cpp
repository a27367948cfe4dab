/*
 * Helpers the family catalogues share: appending same-size entries without pivot or mirror, and
 * building numbered frame names.
 */
#include "render/sprites/frame_catalogue.h"

namespace twinnel::render {

void addSameSizeFrames(FrameCatalogue& catalogue, const std::vector<std::string>& names, int w, int h) {
  for (const std::string& name : names) catalogue.push_back({name, w, h, std::nullopt, std::nullopt});
}

// A count of 0 or less gives no names; subject lift with count 3 gives lift.1, lift.2, lift.3.
std::vector<std::string> numberedFrameNames(const std::string& subject, int count) {
  std::vector<std::string> names;
  for (int frame = 1; frame <= count; ++frame) names.push_back(subject + "." + std::to_string(frame));
  return names;
}

// Numbers may repeat or go out of order, which is how animations replay pictures.
std::vector<std::string> numberedFrameNames(const std::string& subject, const std::vector<int>& numbers) {
  std::vector<std::string> names;
  for (const int number : numbers) names.push_back(subject + "." + std::to_string(number));
  return names;
}

}  // namespace twinnel::render
