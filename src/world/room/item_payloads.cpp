/*
 * CarriedItem deep-copies its heap-held LiveItem, so a bag's contents copy by value. A table built
 * at compile time maps each ItemType to a function that makes the default payload of the variant
 * alternative listing it.
 */
#include "world/room/item_payloads.h"

#include <array>

#include "world/room/live_item.h"

namespace twinnel::world {

CarriedItem::CarriedItem(LiveItem item) : item_(std::make_unique<LiveItem>(std::move(item))) {}
CarriedItem::CarriedItem(const CarriedItem& other) : item_(std::make_unique<LiveItem>(*other.item_)) {}
CarriedItem& CarriedItem::operator=(const CarriedItem& other) {
  if (this != &other) item_ = std::make_unique<LiveItem>(*other.item_);
  return *this;
}
// Defined here, where LiveItem is complete, as unique_ptr's deleter needs.
CarriedItem::~CarriedItem() = default;

namespace {

using PayloadMaker = ItemPayload (*)();

template <typename Payload>
ItemPayload makePayload() {
  return Payload{};
}

// The alternative serving each type; types no alternative lists get NoPayload.
template <typename... Payloads>
constexpr auto makePayloadMakers(std::type_identity<std::variant<Payloads...>>) {
  std::array<PayloadMaker, kItemTypeCount> makers{};
  // Filling first leaves NoPayload for every type no alternative lists.
  makers.fill(&makePayload<NoPayload>);
  (
      [&makers] {
        if constexpr (requires { Payloads::kTypes; }) {
          // The fold runs in variant order, so a type listed by two alternatives ends with the
          // later one.
          for (const ItemType type : Payloads::kTypes) makers[indexOf(type)] = &makePayload<Payloads>;
        }
      }(),
      ...);
  return makers;
}

constexpr std::array<PayloadMaker, kItemTypeCount> kPayloadMakers =
    makePayloadMakers(std::type_identity<ItemPayload>{});

}  // namespace

ItemPayload payloadFor(ItemType type) { return kPayloadMakers[indexOf(type)](); }

}  // namespace twinnel::world
