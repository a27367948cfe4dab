/*
 * Checks MenuClassRegistry, which builds the menu sprite classes for a SpriteTables and counts the
 * holders of the result. acquire returns a Holder; holders of the same tables share one
 * generation. Destroying, moving or reassigning a holder adjusts the count, and the classes go
 * when it reaches zero. A generation that throws leaves nothing registered.
 */
#include "render/sprites/menu_class_registry.h"

#include <gtest/gtest.h>

#include <optional>

#include "world/error.h"

namespace twinnel::render {
namespace {

// The animation's second frame is the parameter. Naming a frame the tables lack, such as "ghost",
// makes class generation fail, and different parameters give distinct tables.
SpriteTables registryTables(const std::string& animatedFrame) {
  SpriteTables tables;
  tables.frames["thisIsABug"] = {1, 2, 24, 24, std::nullopt, false};
  tables.frames["ball"] = {26, 2, 24, 24, std::nullopt, false};
  tables.animations["roll"] = {{"ball", animatedFrame}, 0.5};
  return tables;
}

TEST(MenuClassRegistry, HoldersShareOneGenerationOfATablesClasses) {
  const SpriteTables tables = registryTables("ball");
  MenuClassRegistry registry;
  const MenuClassRegistry::Holder first = registry.acquire(tables);
  const MenuClassRegistry::Holder second = registry.acquire(tables);
  // The same address shows the second acquire reused the first generation rather than building
  // another.
  EXPECT_EQ(&first.classes(), &second.classes());
  EXPECT_EQ(registry.holdersOf(tables), 2u);
  EXPECT_EQ(first.classes().frames.size(), menuSpriteClassesFor(tables).frames.size());
}

TEST(MenuClassRegistry, EachTableHasItsOwnClasses) {
  const SpriteTables tables = registryTables("ball");
  const SpriteTables others = registryTables("thisIsABug");
  MenuClassRegistry registry;
  const MenuClassRegistry::Holder one = registry.acquire(tables);
  const MenuClassRegistry::Holder other = registry.acquire(others);
  EXPECT_NE(&one.classes(), &other.classes());
  EXPECT_EQ(registry.holdersOf(tables), 1u);
  EXPECT_EQ(registry.holdersOf(others), 1u);
}

TEST(MenuClassRegistry, DropsTheClassesWhenTheLastHolderGoes) {
  const SpriteTables tables = registryTables("ball");
  MenuClassRegistry registry;
  std::optional<MenuClassRegistry::Holder> first = registry.acquire(tables);
  std::optional<MenuClassRegistry::Holder> second = registry.acquire(tables);
  first.reset();
  EXPECT_EQ(registry.holdersOf(tables), 1u);
  second.reset();
  EXPECT_EQ(registry.holdersOf(tables), 0u);
}

TEST(MenuClassRegistry, AMovedHoldPassesOnAndAReplacedOneLetsGo) {
  const SpriteTables tables = registryTables("ball");
  const SpriteTables others = registryTables("thisIsABug");
  MenuClassRegistry registry;
  // A move hands the hold over without adding one, so the count stays 1. Assigning a new holder
  // releases the tables the old one held.
  MenuClassRegistry::Holder held = registry.acquire(tables);
  MenuClassRegistry::Holder moved = std::move(held);
  EXPECT_EQ(registry.holdersOf(tables), 1u);
  moved = registry.acquire(others);
  EXPECT_EQ(registry.holdersOf(tables), 0u);
  EXPECT_EQ(registry.holdersOf(others), 1u);
}

TEST(MenuClassRegistry, AFailedGenerationLeavesNothingHeld) {
  const SpriteTables broken = registryTables("ghost");
  MenuClassRegistry registry;
  try {
    (void)registry.acquire(broken);
    FAIL() << "acquired";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "Animation \"roll\" references non-existent frame \"ghost\"");
  }
  // The failed acquire propagates the generator's error and leaves the count at zero.
  EXPECT_EQ(registry.holdersOf(broken), 0u);
}

}  // namespace
}  // namespace twinnel::render
