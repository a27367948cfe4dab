#pragma once

#include <cstddef>
#include <map>
#include <memory>

#include "render/sprites/menu_sprite_classes.h"

namespace twinnel::render {

// The menus' sprite classes, generated once per table and shared by every menu that shows
// sprites from it; a table's classes go when the last menu holding them lets go.
class MenuClassRegistry {
 public:
  // One menu's hold on a table's classes. The registry must outlive it.
  class Holder {
   public:
    Holder(Holder&& other) noexcept;
    Holder& operator=(Holder&& other) noexcept;
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
    ~Holder() { letGo(); }

    const MenuSpriteClasses& classes() const { return *classes_; }

   private:
    friend class MenuClassRegistry;
    Holder(MenuClassRegistry& registry, const SpriteTables& tables, const MenuSpriteClasses& classes)
        : registry_(&registry), tables_(&tables), classes_(&classes) {}
    void letGo();

    MenuClassRegistry* registry_ = nullptr;
    const SpriteTables* tables_ = nullptr;
    const MenuSpriteClasses* classes_ = nullptr;
  };

  MenuClassRegistry() = default;
  MenuClassRegistry(const MenuClassRegistry&) = delete;
  MenuClassRegistry& operator=(const MenuClassRegistry&) = delete;

  // The tables' classes, generated when nobody holds them yet. The tables must outlive every
  // holder. Fails as generating the classes does.
  Holder acquire(const SpriteTables& tables);

  // How many hold the tables' classes; none when they are not generated.
  std::size_t holdersOf(const SpriteTables& tables) const;

 private:
  struct Shared {
    std::unique_ptr<const MenuSpriteClasses> classes;
    std::size_t holders = 0;
  };

  void release(const SpriteTables& tables);

  std::map<const SpriteTables*, Shared> shared_;
};

}  // namespace twinnel::render
