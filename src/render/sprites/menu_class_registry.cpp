/*
 * Shares one generated MenuSpriteClasses per SpriteTables address among any number of Holder
 * objects, counting holders per entry. acquire creates the entry on first use and bumps the count.
 * Each live Holder gives its count back once, through letGo, when it is destroyed or assigned
 * over. The entry is freed when the count reaches zero.
 */
#include "render/sprites/menu_class_registry.h"

#include <utility>

namespace twinnel::render {

// The moved-from holder loses its registry pointer, so its destructor releases nothing and the
// count stays unchanged.
MenuClassRegistry::Holder::Holder(Holder&& other) noexcept
    : registry_(std::exchange(other.registry_, nullptr)), tables_(other.tables_), classes_(other.classes_) {}

MenuClassRegistry::Holder& MenuClassRegistry::Holder::operator=(Holder&& other) noexcept {
  if (this != &other) {
    // Gives back the current hold before taking over the other one; otherwise that count would
    // never drop.
    letGo();
    registry_ = std::exchange(other.registry_, nullptr);
    tables_ = other.tables_;
    classes_ = other.classes_;
  }
  return *this;
}

void MenuClassRegistry::Holder::letGo() {
  // Clears the pointer before releasing, so a second letGo call does nothing.
  if (registry_ != nullptr) std::exchange(registry_, nullptr)->release(*tables_);
}

MenuClassRegistry::Holder MenuClassRegistry::acquire(const SpriteTables& tables) {
  // Keyed by address, so equal tables stored at different addresses get separate classes.
  auto found = shared_.find(&tables);
  if (found == shared_.end()) {
    // Generated before the entry exists, so a failure leaves nothing behind.
    auto classes = std::make_unique<const MenuSpriteClasses>(menuSpriteClassesFor(tables));
    found = shared_.emplace(&tables, Shared{std::move(classes), 0}).first;
  }
  ++found->second.holders;
  return Holder(*this, tables, *found->second.classes);
}

std::size_t MenuClassRegistry::holdersOf(const SpriteTables& tables) const {
  const auto found = shared_.find(&tables);
  return found == shared_.end() ? 0 : found->second.holders;
}

void MenuClassRegistry::release(const SpriteTables& tables) {
  const auto found = shared_.find(&tables);
  // An entry exists here because the releasing holder's acquire counted it and it has not been
  // released since.
  if (--found->second.holders == 0) shared_.erase(found);
}

}  // namespace twinnel::render
