/*
 * Works out focus moves, hit tests and centring scroll offsets over a DialogLayout's items by
 * index, without touching the store. Items that are hidden or disabled are skipped for focus;
 * hidden ones also never take a click. movedFocus picks the stepping, paging or end search for a
 * key, and focusMoveAction wraps it by turning the focused id into an index and the result back
 * into an action. An unchanged focus comes back as none, so the caller leaves the tap unconsumed.
 */
#include "app/menus/menu_navigation.h"

#include <algorithm>
#include <cstdlib>

#include "world/error.h"

namespace twinnel::app::menus {

namespace {

bool focusable(const LaidOutItem& item) { return !item.hidden && !item.disabled; }

// Visits every other index once, then `from` itself when step reaches count, so a lone focusable
// item returns itself and movedFocus turns that into none. Backwards with count 5 from 0: step 1
// gives (0 + 5 − 1) % 5 = 4.
std::optional<std::size_t> stepped(const DialogLayout& layout, std::size_t from, bool forwards) {
  const std::size_t count = layout.items.size();
  for (std::size_t step = 1; step <= count; ++step) {
    const std::size_t index = forwards ? (from + step) % count : (from + count - step % count) % count;
    if (focusable(layout.items[index])) return index;
  }
  return std::nullopt;
}

std::optional<std::size_t> paged(const DialogLayout& layout, std::size_t from, bool down) {
  const int fromTop = layout.items[from].rect.y;
  // Aims one scroll-area height from the focused item's top. From a top of 40 with an area 100
  // high, going down aims at 140; items at 120 and 150 lie 20 and 10 away, so 150 wins.
  const int target = down ? fromTop + layout.scrollArea.height : fromTop - layout.scrollArea.height;
  std::optional<std::size_t> best;
  int bestDistance = 0;
  for (std::size_t index = 0; index < layout.items.size(); ++index) {
    const LaidOutItem& item = layout.items[index];
    if (!focusable(item)) continue;
    // Only items strictly past the focused one's top count, so items on the same row are never
    // picked.
    if (down ? item.rect.y <= fromTop : item.rect.y >= fromTop) continue;
    const int distance = std::abs(item.rect.y - target);
    // Strictly nearer replaces the best, so on a tie the earlier item is kept.
    if (!best || distance < bestDistance) {
      best = index;
      bestDistance = distance;
    }
  }
  return best;
}

std::optional<std::size_t> firstFocusable(const DialogLayout& layout, bool fromEnd) {
  const std::size_t count = layout.items.size();
  for (std::size_t step = 0; step < count; ++step) {
    const std::size_t index = fromEnd ? count - 1 - step : step;
    if (focusable(layout.items[index])) return index;
  }
  return std::nullopt;
}

// A lasting empty target that selectionOf can return by reference.
const ItemTarget kNoTarget{};

}  // namespace

std::size_t initialFocus(const DialogLayout& layout) {
  // The list is not checked for hidden or disabled items; the first or second index is returned as
  // is.
  if (layout.items.empty()) throw Error("component mounted with no menu items on the page");
  if (layout.items.front().id == kBackItemId && layout.items.size() > 1) return 1;
  return 0;
}

// Linear search that returns the first item with the id.
std::optional<std::size_t> itemIndexOf(const DialogLayout& layout, std::string_view id) {
  for (std::size_t index = 0; index < layout.items.size(); ++index) {
    if (layout.items[index].id == id) return index;
  }
  return std::nullopt;
}

std::optional<std::size_t> movedFocus(const DialogLayout& layout, std::optional<std::size_t> focussed,
                                      NavigationKey key) {
  // An index past the end, from a stale focus, counts as no focus.
  if (!focussed || *focussed >= layout.items.size()) return std::nullopt;
  std::optional<std::size_t> moved;
  switch (key) {
    case NavigationKey::away:
      moved = stepped(layout, *focussed, false);
      break;
    case NavigationKey::towards:
      moved = stepped(layout, *focussed, true);
      break;
    case NavigationKey::pageUp:
      moved = paged(layout, *focussed, false);
      break;
    case NavigationKey::pageDown:
      moved = paged(layout, *focussed, true);
      break;
    case NavigationKey::home:
      moved = firstFocusable(layout, false);
      break;
    case NavigationKey::end:
      moved = firstFocusable(layout, true);
      break;
  }
  // A move back onto the same item, such as home on the first item, counts as no move.
  if (moved == focussed) return std::nullopt;
  return moved;
}

std::optional<actions::SetFocussedMenuItemId> focusMoveAction(const DialogLayout& layout,
                                                              std::optional<std::string_view> focussedItemId,
                                                              NavigationKey key) {
  const std::optional<std::size_t> focussed = focussedItemId ? itemIndexOf(layout, *focussedItemId) : std::nullopt;
  const std::optional<std::size_t> moved = movedFocus(layout, focussed, key);
  if (!moved) return std::nullopt;
  return actions::SetFocussedMenuItemId{layout.items[*moved].id, true};
}

int scrollCentring(const DialogLayout& layout, std::size_t item, int current) {
  const LaidOutItem& laidOut = layout.items.at(item);
  // Items outside the scrolled layer never scroll, so the current offset stands.
  if (laidOut.layer != LayoutLayer::scrolled) return current;
  // Centre relative to the scroll area's top. An item at y 300 and 20 high, in an area at y 40 and
  // 200 high, has centre 270 and gives 170, within [0, maxScroll].
  const int centre = laidOut.rect.y + laidOut.rect.height / 2 - layout.scrollArea.y;
  return std::clamp(centre - layout.scrollArea.height / 2, 0, layout.maxScroll());
}

std::optional<std::size_t> itemAt(const DialogLayout& layout, int x, int y, int scroll) {
  for (std::size_t index = 0; index < layout.items.size(); ++index) {
    const LaidOutItem& item = layout.items[index];
    if (item.hidden) continue;
    int itemY = item.rect.y;
    if (item.layer == LayoutLayer::scrolled) {
      // A scrolled item can only be hit inside the scroll area's rows, so content scrolled out of
      // view is not clickable.
      if (y < layout.scrollArea.y || y >= layout.scrollArea.bottom()) continue;
      itemY -= scroll;
    }
    // The first item in layout order that contains the point wins.
    if (x >= item.rect.x && x < item.rect.right() && y >= itemY && y < itemY + item.rect.height) return index;
  }
  return std::nullopt;
}

const ItemTarget& selectionOf(const MenuItem& item) { return item.disabled ? kNoTarget : item.target; }

}  // namespace twinnel::app::menus
