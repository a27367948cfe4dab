/*
 * Runs the menus each frame on top of the store: the store's subscription sets the changed flag,
 * and frame() lays the top dialog out again when the flag is set, then applies navigation,
 * selection and pointer input against that layout. Inputs it acts on are marked handled. Each
 * input step that dispatches to the store lays out again at once, so the next step reads the new
 * focus and positions. Scroll state, the armed-exit flag and the copied-report timer live here and
 * are fed into the layout through HostFacts. Requests the host must carry out, such as links,
 * clipboard text and exit, come back as MenuRequests.
 */
#include "app/menus/menu_layer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <variant>

#include "app/menus/dialog_catalogue.h"
#include "app/menus/menu_navigation.h"
#include "app/store/overloaded.h"

namespace twinnel::app::menus {

namespace {

// How long after copying the error report the layout keeps errorReportCopied true: a copy at 5000
// ms shows as copied until the first frame at or after 7000 ms.
constexpr double kReportCopiedMs = 2000;
// Scrolling into view eases out: each frame covers this share of what remains per 16 ms.
constexpr double kScrollEasePer16Ms = 0.3;

// Pairs an input action with the key the navigation functions understand; the table below is
// walked in order, and only the first tapped entry that acts is used in a frame.
struct NavigationTap {
  input::Action action;
  NavigationKey key;
};
constexpr std::array<NavigationTap, 6> kNavigationTaps{{{input::Action::away, NavigationKey::away},
                                                        {input::Action::towards, NavigationKey::towards},
                                                        {input::Action::pageUp, NavigationKey::pageUp},
                                                        {input::Action::pageDown, NavigationKey::pageDown},
                                                        {input::Action::home, NavigationKey::home},
                                                        {input::Action::end, NavigationKey::end}}};
// Any of these taps selects the focused item; the first one tapped wins.
constexpr std::array<input::Action, 3> kSelectTaps{input::Action::menu_select, input::Action::swop,
                                                  input::Action::jump};

// Half-open on the right and bottom edges, so a point on rect.right() or rect.bottom() is outside.
bool contains(const Rect& rect, double x, double y) {
  return x >= rect.x && x < rect.right() && y >= rect.y && y < rect.bottom();
}

}  // namespace

// Every dispatched action marks the layout stale, since any of them may change what the top dialog
// shows.
MenuLayer::MenuLayer(Store& store, const render::BitmapFont& font, markdown::SpriteSizeLookup spriteSizes,
                     MenuSoundCues& sounds, std::ostream& log)
    : store_(store), font_(font), spriteSizes_(std::move(spriteSizes)), sounds_(sounds), log_(log) {
  watch_ = store_.subscribe([this](const Action&, const StoreState&) { changed_ = true; });
}

void MenuLayer::setHostFacts(HostFacts facts) {
  host_ = std::move(facts);
  changed_ = true;
}

void MenuLayer::setScreen(const MenuScreen& screen) {
  // An unchanged screen does not force a new layout.
  if (screen == screen_) return;
  screen_ = screen;
  changed_ = true;
}

// The first frame has no previous time, so it counts as 0 ms elapsed and the scroll does not ease
// on it.
MenuRequests MenuLayer::frame(input::InputStateTracker& tracker, const input::PointerState& pointer, double nowMs) {
  const double elapsedMs = lastFrameMs_ ? nowMs - *lastFrameMs_ : 0;
  lastFrameMs_ = nowMs;
  MenuRequests requests;
  // Brings the layout up to date with actions dispatched since the last frame, before input reads
  // it.
  layOutIfChanged(nowMs);
  // While an input is being assigned in the settings, the menus ignore keys and the pointer, but
  // scrolling still eases.
  if (layout_ && !store_.state().userSettings.assigningInput) {
    navigate(tracker);
    selectWithKeys(tracker, requests, nowMs);
    followPointer(pointer, requests, nowMs);
    // Applies whatever the selection or pointer dispatched, so layout() and the next frame see it.
    layOutIfChanged(nowMs);
  }
  // Stored after the input steps, which compare against the previous frame's pointer to detect
  // movement and the press edge.
  lastPointer_ = pointer.at;
  pointerWasDown_ = pointer.down;
  scrollTowardsFocus(elapsedMs);
  return requests;
}

// The copied-report flag expiring counts as a change, so the layout drops it without any store
// action.
void MenuLayer::layOutIfChanged(double nowMs) {
  if (reportCopiedUntilMs_ && nowMs >= *reportCopiedUntilMs_) {
    reportCopiedUntilMs_.reset();
    changed_ = true;
  }
  if (!changed_) return;
  changed_ = false;
  const MenuStack& stack = store_.state().openMenus;
  // Only the number of open menus drives the sound cue, so replacing one menu with another of the
  // same depth plays nothing.
  if (stack.size() != menuCount_) {
    sounds_.menuCountChanged(static_cast<int>(menuCount_), static_cast<int>(stack.size()));
    menuCount_ = stack.size();
  }
  // With nothing open, the layout and dialog are dropped and the revision still rises, so a viewer
  // keyed on it also notices the close.
  if (stack.empty()) {
    ++layoutRevision_;
    layout_.reset();
    dialog_.reset();
    topMenuId_.clear();
    exitArmed_ = false;
    return;
  }
  // A different menu on top starts unscrolled and unarmed; a layout of the same menu keeps its
  // scroll.
  if (stack.front().menuId != topMenuId_) {
    topMenuId_ = stack.front().menuId;
    exitArmed_ = false;
    scroll_ = 0;
    scrollTarget_.reset();
    scrolledSinceOpening_ = false;
  }
  // The layout sees the host facts with this layer's own exit and copy state laid over them.
  HostFacts facts = host_;
  facts.exitArmed = exitArmed_;
  facts.errorReportCopied = reportCopiedUntilMs_.has_value();
  // The layout points into dialog_, so it is dropped before dialog_ is replaced and never dangles.
  layout_.reset();
  dialog_ = dialogFor(stack, menuContextFrom(store_.state(), std::move(facts)));
  layout_ = layoutDialog(*dialog_, {.font = font_,
                                    .spriteSizes = spriteSizes_,
                                    .screenWidth = screen_.width,
                                    .screenHeight = screen_.height,
                                    .phone = screen_.phone,
                                    .focussedItemId = stack.front().focussedItemId});
  ++layoutRevision_;
  for (const std::string& problem : layout_->problems) log_ << problem << '\n';
  // A menu opened without a focus gets one; this dispatches and lays out once more, and that
  // second pass stops here because the focus is now set.
  if (!stack.front().focussedItemId) focusFirstItem();
}

// initialFocus throws on a dialog with no items, which frame() passes to its caller.
void MenuLayer::focusFirstItem() {
  const std::size_t first = initialFocus(*layout_);
  // Dispatches false as the second field, where key moves in focusMoveAction dispatch true.
  store_.dispatch(actions::SetFocussedMenuItemId{layout_->items[first].id, false});
  // The store subscription has already set changed_, so this lays out with the new focus.
  layOutIfChanged(lastFrameMs_.value_or(0));
}

// Expects an open menu and a current layout; an id no longer in the layout gives none.
std::optional<std::size_t> MenuLayer::focussedIndex() const {
  const auto& focus = store_.state().openMenus.front().focussedItemId;
  return focus ? itemIndexOf(*layout_, *focus) : std::nullopt;
}

void MenuLayer::navigate(input::InputStateTracker& tracker) {
  // Page dialogs scroll their text rather than move a focus.
  if (dialog_->pageMarkdown) {
    scrollPage(tracker);
    return;
  }
  for (const NavigationTap& tap : kNavigationTaps) {
    if (!tracker.tapped(tap.action)) continue;
    const auto& focus = store_.state().openMenus.front().focussedItemId;
    // Passes the focus id as a view into the store's string, which stays valid for this call.
    const auto move = focusMoveAction(*layout_, focus ? std::optional<std::string_view>(*focus) : std::nullopt, tap.key);
    // A tap that moves nothing is left for the game and the other listeners.
    if (!move) continue;
    tracker.inputWasHandled(tap.action);
    store_.dispatch(*move);
    sounds_.focusMoved();
    // The layout depends on the focused item, so positions are read only after laying out again.
    layOutIfChanged(lastFrameMs_.value_or(0));
    if (const auto index = focussedIndex()) {
      // The centring is computed from the rounded current scroll; sticky-header items leave it
      // unchanged.
      scrollTarget_ = scrollCentring(*layout_, *index, static_cast<int>(std::lround(scroll_)));
      // The first move after opening jumps there; later ones glide.
      if (!scrolledSinceOpening_) scroll_ = *scrollTarget_;
      scrolledSinceOpening_ = true;
    }
    return;
  }
}

// A page moves four lines at a time with the direction keys, by what shows less four lines with
// the page keys, and to either end with home and end.
void MenuLayer::scrollPage(input::InputStateTracker& tracker) {
  constexpr double kStepPx = 4 * kBlockPx;
  // For a scroll area of height h, the page keys move h less one step, but never less than one
  // step.
  const double pagePx = std::max(kStepPx, layout_->scrollArea.height - kStepPx);
  // Starting from the pending target lets repeated taps add up while the previous glide is still
  // running.
  const double from = scrollTarget_.value_or(scroll_);
  for (const NavigationTap& tap : kNavigationTaps) {
    if (!tracker.tapped(tap.action)) continue;
    double to = from;
    switch (tap.key) {
      case NavigationKey::away: to = from - kStepPx; break;
      case NavigationKey::towards: to = from + kStepPx; break;
      case NavigationKey::pageUp: to = from - pagePx; break;
      case NavigationKey::pageDown: to = from + pagePx; break;
      case NavigationKey::home: to = 0; break;
      case NavigationKey::end: to = layout_->maxScroll(); break;
    }
    tracker.inputWasHandled(tap.action);
    // Every tap is clamped into [0, maxScroll], so pressing home at the top still consumes the tap
    // and leaves the target at 0.
    scrollTarget_ = std::clamp(to, 0.0, static_cast<double>(layout_->maxScroll()));
    return;
  }
}

void MenuLayer::selectWithKeys(input::InputStateTracker& tracker, MenuRequests& requests, double nowMs) {
  for (const input::Action action : kSelectTaps) {
    if (!tracker.tapped(action)) continue;
    const auto index = focussedIndex();
    if (!index) continue;
    const LaidOutItem& item = layout_->items[*index];
    // A disabled or unfocused item leaves the tap unhandled, and the next select action in the
    // table is tried.
    if (item.disabled) continue;
    // Held on, the key must not act again in the game once the menu closes.
    tracker.inputWasHandled(action);
    select(*item.item, requests, nowMs);
    return;
  }
}

void MenuLayer::followPointer(const input::PointerState& pointer, MenuRequests& requests, double nowMs) {
  if (!pointer.at) return;
  const world::Xy at = *pointer.at;
  const int scroll = static_cast<int>(std::lround(scroll_));
  const auto under = itemAt(*layout_, static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y)), scroll);
  // Focus follows the pointer only when it moved, so a still pointer does not undo keyboard moves;
  // disabled items are not focused by hovering.
  if (pointer.at != lastPointer_ && under && !layout_->items[*under].disabled) {
    const std::string& id = layout_->items[*under].id;
    const auto& focus = store_.state().openMenus.front().focussedItemId;
    if (focus != id) {
      store_.dispatch(actions::SetFocussedMenuItemId{id, false});
      sounds_.focusMoved();
      layOutIfChanged(nowMs);
    }
  }
  // A click is the frame the button goes down, so holding it selects once.
  const bool clicked = pointer.down && !pointerWasDown_;
  // The relayout above may have dropped the layout.
  if (!clicked || !layout_) return;
  if (under) {
    // The hit found before the relayout is used for the click as well.
    if (!layout_->items[*under].disabled) select(*layout_->items[*under].item, requests, nowMs);
    return;
  }
  const bool onBorder = !contains(layout_->frame, at.x, at.y);
  // A notice with nothing to choose, such as the pause, goes away wherever it is clicked, and a
  // page when its text is.
  const bool notice = std::all_of(layout_->items.begin(), layout_->items.end(), [](const LaidOutItem& item) {
    return item.hidden;
  });
  const bool onPage = layout_->pageArea && contains(layout_->scrollArea, at.x, at.y);
  // Clicking outside the frame goes back only if the dialog allows it; inside the frame, only a
  // notice or a page's text goes back.
  if ((onBorder && dialog_->borderGoesBack) || (!onBorder && (notice || onPage))) {
    store_.dispatch(actions::BackToParentMenu{});
  }
}

void MenuLayer::select(const MenuItem& item, MenuRequests& requests, double nowMs) {
  // A disabled item maps to an empty target, so selecting it does nothing.
  const ItemTarget& target = selectionOf(item);
  std::visit(overloaded{
                 [](std::monostate) {},
                 [&](const OpenLink& link) { requests.openLink = link.href; },
                 [&](const OpenMenu& menu) { store_.dispatch(actions::GoToSubmenu{menu.menuId, menu.menuParam}); },
                 [&](const DispatchActions& dispatch) {
                   for (const Action& action : dispatch.actions) store_.dispatch(action);
                 },
                 [&](HostRequest request) {
                   switch (request) {
                     case HostRequest::armExit:
                       exitArmed_ = true;
                       // Arming is shown through HostFacts.exitArmed on the next layout, and a new
                       // top menu disarms it.
                       changed_ = true;
                       break;
                     case HostRequest::exitProgram:
                       requests.exitProgram = true;
                       break;
                     case HostRequest::copyErrorReport:
                       // The report is built from the top menu's state and the host facts as they
                       // are now.
                       requests.copyToClipboard = errorReportFor(store_.state().openMenus.front(), host_);
                       reportCopiedUntilMs_ = nowMs + kReportCopiedMs;
                       changed_ = true;
                       break;
                   }
                 },
             },
             target);
}

void MenuLayer::scrollTowardsFocus(double elapsedMs) {
  if (!scrollTarget_) return;
  const double remaining = *scrollTarget_ - scroll_;
  // With a 30% share per 16 ms, 16 ms moves 0.3 of the rest and 32 ms moves 1 − 0.7² = 0.51, so
  // the speed is the same at any frame rate. Zero elapsed time moves nothing.
  const double share = 1 - std::pow(1 - kScrollEasePer16Ms, elapsedMs / 16.0);
  // Within half a pixel it snaps to the target, so the easing ends instead of creeping forever.
  scroll_ = std::abs(remaining) < 0.5 ? *scrollTarget_ : scroll_ + remaining * share;
  // Clearing the target stops the easing until another move or page tap sets one.
  if (scroll_ == *scrollTarget_) scrollTarget_.reset();
}

}  // namespace twinnel::app::menus
