/*
 * Converts between inputs and their script spellings. A key gets the key: prefix, with the space
 * bar's " " name swapped for Space in both directions. A word without that prefix is looked up as
 * an action name.
 */
#include "host/automation/script_input_name.h"

#include "host/automation/script_words.h"

namespace twinnel::host {

namespace {

constexpr std::string_view kKeyPrefix = "key:";
constexpr std::string_view kSpaceKeyName = " ";
constexpr std::string_view kSpaceWritten = "Space";

}  // namespace

std::string scriptKeyName(input::Key key) {
  const std::string_view name = input::keyName(key);
  return std::string(kKeyPrefix) + std::string(name == kSpaceKeyName ? kSpaceWritten : name);
}

ScriptInputParse parseScriptInput(std::string_view name) {
  if (name.starts_with(kKeyPrefix)) {
    const std::string_view written = name.substr(kKeyPrefix.size());
    const auto key = input::keyFromName(written == kSpaceWritten ? kSpaceKeyName : written);
    // The message quotes only the part after the prefix, such as "Foo" for key:Foo.
    if (!key) return {std::nullopt, "unknown key " + inQuotes(written)};
    return {*key, {}};
  }
  const auto action = input::actionFromName(name);
  if (!action) return {std::nullopt, "unknown action " + inQuotes(name)};
  return {*action, {}};
}

}  // namespace twinnel::host
