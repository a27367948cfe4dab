#pragma once

namespace twinnel::app::menus {

// The moments the menus make a sound at; the sound engine plays them.
class MenuSoundCues {
 public:
  virtual ~MenuSoundCues() = default;
  // A menu opened over another or the game, or one closed.
  virtual void menuCountChanged(int before, int after) = 0;
  virtual void focusMoved() = 0;
  virtual void switchChanged() = 0;
  // The pointer came over the main menu's title.
  virtual void titleHovered() = 0;
};

// For a game without sound.
class SilentMenu final : public MenuSoundCues {
 public:
  void menuCountChanged(int, int) override {}
  void focusMoved() override {}
  void switchChanged() override {}
  void titleHovered() override {}
};

}  // namespace twinnel::app::menus
