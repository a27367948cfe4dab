/*
 * Builds two notice dialogs, the pause hold notice and the crash notice, from the menu context. It
 * also builds the error report text that fills the crash notice's footer. holdDialog shows key
 * hints or a tap hint depending on the device. errorCaughtDialog offers items that dispatch
 * actions or make a host request, then lists the report line by line. The report is rebuilt from
 * the entry's menuParam errors and the host facts on each call to errorReportFor.
 */
#include "app/menus/catalogue_entries.h"
#include "app/menus/dialog_catalogue.h"

#include <sstream>

#include "app/lifecycle/error_report.h"

namespace twinnel::app::menus {

namespace {

std::string joinedKeys(const std::vector<std::string>& labels) {
  std::string keys;
  // Each label gets a leading space, so {"P", "Esc"} gives " P Esc", which follows " press:"
  // directly. An empty list gives no keys at all.
  for (const std::string& label : labels) keys += " " + label;
  return keys;
}

TextLine keyLine(std::string before, std::string word, const std::vector<std::string>& keys) {
  TextLine line;
  // For example "To " + "continue" + " press:" + " P", with the word and the keys each in their
  // own colour role.
  line.spans = {{std::move(before)}, {std::move(word), ColourRole::noticeWord}, {" press:"},
                {joinedKeys(keys), ColourRole::noticeKeys}};
  line.onStrip = true;
  return line;
}

std::vector<actions::CaughtError> errorsOf(const nlohmann::json& menuParam) {
  std::vector<actions::CaughtError> errors;
  // A menuParam that is not an array yields no errors. Elements that are not objects are skipped.
  // A missing message or stack becomes empty text.
  if (!menuParam.is_array()) return errors;
  for (const nlohmann::json& error : menuParam) {
    if (!error.is_object()) continue;
    errors.push_back({error.value("message", std::string()), error.value("stack", std::string())});
  }
  return errors;
}

MenuItem copyReportItem(const MenuContext& context) {
  // Once the host reports the copy done, the item has no target and only shows the confirmation.
  if (context.host.errorReportCopied) {
    return {.id = "copyClipboard", .label = "Error report copied", .labelColour = ColourRole::confirmation};
  }
  return {.id = "copyClipboard", .label = "Copy error to clipboard", .target = HostRequest::copyErrorReport};
}

}  // namespace

std::string errorReportFor(const MenuEntry& entry, const HostFacts& host) {
  return errorReportText(errorsOf(entry.menuParam), host.deployment, host.userAgent, host.loadedCampaign);
}

Dialog holdDialog(const MenuContext& context) {
  Dialog dialog;
  dialog.frame = {FrameKind::small};
  dialog.look = DialogLook::notice;
  dialog.accessibleLabel =
      "the game is paused, unpause it to continue playing (press the pause key, default 'p', or tap/click the "
      "dialog)";
  TextLine paused = plainLine("PAUSED", ColourRole::noticeTitle, true);
  paused.onStrip = true;
  dialog.heading.push_back(std::move(paused));
  // Touch devices get a single tap hint; other devices get two key lines, one for continuing and
  // one for the map.
  if (context.touchDevice()) {
    TextLine tap;
    tap.spans = {{"Tap screen", ColourRole::noticeKeys}, {" to continue"}};
    tap.onStrip = true;
    dialog.heading.push_back(std::move(tap));
  } else {
    dialog.heading.push_back(keyLine("To ", "continue", context.host.holdKeyLabels));
    dialog.heading.push_back(keyLine("For ", "Map", context.host.mapKeyLabels));
  }
  // Selecting or clicking the notice pops it.
  dialog.groups.push_back({{hiddenBackItem()}});
  return dialog;
}

// There is no address of ours to report a crash to yet, so the list of places is left out.
Dialog errorCaughtDialog(const MenuEntry& entry, const MenuContext& context) {
  Dialog dialog;
  dialog.frame = {FrameKind::standard, true, true};
  dialog.look = DialogLook::error;
  // The border is set not to go back on this notice.
  dialog.borderGoesBack = false;
  dialog.heading.push_back(plainLine("Uh-oh! The game crashed!", ColourRole::text, true));
  // The item is hidden rather than left out when no reincarnation point exists, so the group
  // always holds the same four items.
  MenuItem reincarnate{.id = "reincarnate",
                       .label = "Try reincarnating",
                       .hidden = !context.reincarnationPointExists,
                       .target = DispatchActions{{actions::ReincarnationAccepted{}}}};
  dialog.groups.push_back({{
      MenuItem{.id = "tryContinue",
               .label = "Ignore, hope it goes away",
               .target = DispatchActions{{actions::ErrorDismissed{}}}},
      std::move(reincarnate),
      MenuItem{.id = "clearAllData",
               .label = "Clear all data, reboot game",
               .target = DispatchActions{{actions::ClearAllData{}}}},
      copyReportItem(context),
  }});
  TextLine rule;
  rule.rule = true;
  dialog.footer.push_back(std::move(rule));
  TextLine nerds = plainLine("Error message for nerds:");
  nerds.centred = false;
  dialog.footer.push_back(std::move(nerds));
  // The report is split at newlines, and each line becomes its own left-aligned, wrapping footer
  // line.
  std::istringstream report(errorReportFor(entry, context.host));
  for (std::string line; std::getline(report, line);) {
    // The report's rules of underscores read as rules; the copied text keeps them.
    const bool isRule = !line.empty() && line.find_first_not_of('_') == std::string::npos;
    TextLine reportLine = plainLine(std::move(line));
    reportLine.centred = false;
    reportLine.rule = isRule;
    reportLine.wrap = true;
    dialog.footer.push_back(std::move(reportLine));
  }
  return dialog;
}

}  // namespace twinnel::app::menus
