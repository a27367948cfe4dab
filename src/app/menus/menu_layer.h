#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "app/markdown/markdown_layout.h"
#include "app/menus/dialog.h"
#include "app/menus/dialog_layout.h"
#include "app/menus/menu_context.h"
#include "app/menus/menu_sound_cues.h"
#include "app/store/store.h"
#include "input/input_devices.h"
#include "input/input_state_tracker.h"
#include "render/text/bitmap_font.h"

namespace twinnel::app::menus {

// What the menus ask of the host in a frame.
struct MenuRequests {
  std::optional<std::string> openLink;
  std::optional<std::string> copyToClipboard;
  bool exitProgram = false;
};

// The screen the menus lay out on, in emulated pixels.
struct MenuScreen {
  int width = kDefaultScreenWidth;
  int height = kDefaultScreenHeight;
  bool phone = false;
  friend bool operator==(const MenuScreen&, const MenuScreen&) = default;
};

// The menus as the player drives them. Each frame it lays the top dialog out again if it, or
// anything it shows, has changed; moves the focus with the direction and page keys; selects
// with select, swop or jump, or a click; focuses what the pointer moves over; and goes back when
// the border is clicked. Taps it acts on are marked handled, so the game never sees them.
class MenuLayer {
 public:
  MenuLayer(Store& store, const render::BitmapFont& font, markdown::SpriteSizeLookup spriteSizes,
            MenuSoundCues& sounds, std::ostream& log);
  MenuLayer(const MenuLayer&) = delete;
  MenuLayer& operator=(const MenuLayer&) = delete;

  void setHostFacts(HostFacts facts);
  void setScreen(const MenuScreen& screen);

  // Throws what laying out or acting on a dialog throws; the caller reports it.
  MenuRequests frame(input::InputStateTracker& tracker, const input::PointerState& pointer, double nowMs);

  // The top dialog as laid out, and the dialog itself; null while no menu is open.
  const DialogLayout* layout() const { return layout_ ? &*layout_ : nullptr; }
  const Dialog* dialog() const { return layout_ ? &*dialog_ : nullptr; }
  // Changes whenever the dialog is laid out again, so its picture is remade only then.
  std::uint64_t layoutRevision() const { return layoutRevision_; }
  // How far the top dialog's scroll area is scrolled, in emulated pixels.
  double scroll() const { return scroll_; }

 private:
  void layOutIfChanged(double nowMs);
  void focusFirstItem();
  void navigate(input::InputStateTracker& tracker);
  void scrollPage(input::InputStateTracker& tracker);
  void selectWithKeys(input::InputStateTracker& tracker, MenuRequests& requests, double nowMs);
  void followPointer(const input::PointerState& pointer, MenuRequests& requests, double nowMs);
  void select(const MenuItem& item, MenuRequests& requests, double nowMs);
  void scrollTowardsFocus(double elapsedMs);
  std::optional<std::size_t> focussedIndex() const;

  Store& store_;
  const render::BitmapFont& font_;
  markdown::SpriteSizeLookup spriteSizes_;
  MenuSoundCues& sounds_;
  std::ostream& log_;
  Store::Subscription watch_;
  HostFacts host_;
  MenuScreen screen_;

  // Any action may change what the top dialog shows.
  bool changed_ = true;
  std::optional<Dialog> dialog_;
  std::optional<DialogLayout> layout_;  // points into dialog_
  std::uint64_t layoutRevision_ = 0;
  std::size_t menuCount_ = 0;
  std::string topMenuId_;

  double scroll_ = 0;
  std::optional<double> scrollTarget_;
  bool scrolledSinceOpening_ = false;
  std::optional<double> lastFrameMs_;

  bool exitArmed_ = false;
  std::optional<double> reportCopiedUntilMs_;
  std::optional<world::Xy> lastPointer_;
  bool pointerWasDown_ = false;
};

}  // namespace twinnel::app::menus
