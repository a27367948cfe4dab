/*
 * Shows a config's text lines as sprites in one container node attached to the front layer, and
 * moves them each update by room time. The container rises at kRisePerMs; each line, placed
 * kLineSpacing below the one before, is visible only while its own rise lies strictly between 0
 * and kShownForRise, and takes its colour from the fade list by how far through that rise it is.
 */
#include "render/room/floating_text_view.h"

#include <cmath>

namespace twinnel::render {

namespace {

constexpr double kRisePerMs = 0.03;
constexpr double kLineSpacing = 12;
constexpr double kShownForRise = 36;
constexpr int kLightestRepeats = 20;

// Up through the gradient, a while at its lightest, and back down.
std::vector<std::uint32_t> fadeColoursOf(std::span<const std::uint32_t> gradient) {
  std::vector<std::uint32_t> fade(gradient.begin(), gradient.end());
  // An empty gradient yields a single white entry, so fade_ is never empty, which the index clamp
  // in update relies on.
  if (gradient.empty()) return {0xffffff};
  // A 4-colour gradient gives 4 + 20 + 4 = 28 entries: up, the last colour held 20 times, then
  // back down.
  fade.insert(fade.end(), kLightestRepeats, gradient.back());
  fade.insert(fade.end(), gradient.rbegin(), gradient.rend());
  return fade;
}

}  // namespace

// appearedAt_ is 0 when the config gives no appearance time.
FloatingTextView::FloatingTextView(SceneNode& parent, RenderLayer& frontLayer, const TextResources& resources,
                                   const world::FloatingTextConfig& config)
    : parent_(parent),
      container_(parent.emplaceChild<SceneNode>("floatingText")),
      fade_(fadeColoursOf(resources.floatingTextGradient)),
      appearedAt_(config.appearanceRoomTime.value_or(0)),
      sway_(config.sway.value) {
  frontLayer.attach(container_);
  for (std::size_t line = 0; line < config.textLines.size(); ++line) {
    TextSprite& text = container_.emplaceChild<TextSprite>(*resources.textures, *resources.font,
                                                           TextStyle{false, false, true});
    text.setText(config.textLines[line]);
    // Line n sits n × 12 pixels lower in the container, so its rise starts 12n pixels later.
    text.position.y = static_cast<float>(kLineSpacing * static_cast<double>(line));
    lines_.push_back(&text);
  }
}

// The node the view added to parent is taken out when the view goes.
FloatingTextView::~FloatingTextView() { parent_.removeChild(container_); }

void FloatingTextView::update(double roomTime, double elapsedMs) {
  const double risen = (roomTime - appearedAt_) * kRisePerMs;
  bool anyShown = false;
  for (std::size_t line = 0; line < lines_.size(); ++line) {
    TextSprite& text = *lines_[line];
    const double lineRisen = risen - kLineSpacing * static_cast<double>(line);
    text.visible = lineRisen > 0 && lineRisen < kShownForRise;
    // Hidden lines still receive the elapsed time.
    text.tick(elapsedMs);
    if (!text.visible) continue;
    anyShown = true;
    // Swaying lines move ±4 pixels on a sine of their own rise.
    text.position.x = sway_ ? static_cast<float>(std::sin(lineRisen * 0.3) * 4) : 0.0f;
    // Example with 28 entries: lineRisen 18 gives 18 / 36 × 28 = 14; the min keeps the index
    // within the list.
    const auto fadeIndex = static_cast<std::size_t>(lineRisen / kShownForRise * static_cast<double>(fade_.size()));
    text.setColour(fade_[std::min(fadeIndex, fade_.size() - 1)]);
  }
  container_.visible = anyShown;
  // Line n then ends at y = 12n − risen = −lineRisen, so each line is drawn exactly as high as its
  // own rise.
  container_.position.y = static_cast<float>(-risen);
}

}  // namespace twinnel::render
