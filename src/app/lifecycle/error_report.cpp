/*
 * Builds the plain-text error report: caughtErrors turns an exception and its causes into entries
 * with empty stacks, and errorReportText lays them out between rules, innermost first, under a
 * header naming the deployment, user agent and campaign, with each stack tidied by cleanedStack.
 */
#include "app/lifecycle/error_report.h"

#include <cctype>
#include <sstream>

#include "world/error.h"

namespace twinnel::app {

namespace {

const std::string kRule(48, '_');

std::string trimmed(std::string_view line) {
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = line.find_last_not_of(" \t\r");
  return std::string(line.substr(first, last - first + 1));
}

// A leading "SomethingError:" label and a repeat of the message say nothing new; blank lines
// and indentation neither.
std::string cleanedStack(std::string stack, const std::string& message) {
  std::size_t start = 0;
  // Only the first word is examined, since the loop always breaks after one pass; a label is
  // stripped only if it has more than five letters, ends in Error and is followed by a colon, so a
  // bare "Error:" stays. For example, stack "TypeError: boom\n  at f\n\n  at g" with message
  // "boom" loses "TypeError:", the space and "boom", leaving "at f\nat g".
  while (start < stack.size() && std::isupper(static_cast<unsigned char>(stack[start])) != 0) {
    std::size_t end = start;
    while (end < stack.size() && std::isalpha(static_cast<unsigned char>(stack[end])) != 0) ++end;
    if (end - start > 5 && stack.compare(end - 5, 5, "Error") == 0 && end < stack.size() && stack[end] == ':') {
      start = end + 1;
    }
    break;
  }
  std::string_view rest(stack);
  rest.remove_prefix(start);
  rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
  if (!message.empty() && rest.starts_with(message)) rest.remove_prefix(message.size());
  std::string cleaned;
  std::istringstream lines{std::string(rest)};
  for (std::string line; std::getline(lines, line);) {
    const std::string kept = trimmed(line);
    if (kept.empty()) continue;
    if (!cleaned.empty()) cleaned += '\n';
    cleaned += kept;
  }
  return cleaned;
}

}  // namespace

std::vector<actions::CaughtError> caughtErrors(const std::exception& error) {
  std::vector<actions::CaughtError> errors;
  for (const std::string& message : errorChain(error)) errors.push_back({message, ""});
  return errors;
}

std::string errorReportText(const std::vector<actions::CaughtError>& errors, std::string_view deployment,
                            std::string_view userAgent, const std::optional<world::CampaignLocator>& gameCampaign) {
  std::string text = "running as: " + std::string(deployment) + "\nuser agent: " + std::string(userAgent) + "\n";
  text += kRule + "\n";
  text += gameCampaign ? "Campaign Locator: " + world::locatorText(*gameCampaign) : std::string("No game api loaded");
  text += "\n" + kRule + "\n";
  // Walking from the back puts the last entry, the innermost cause, first; every entry after it is
  // preceded by the divider.
  for (auto error = errors.rbegin(); error != errors.rend(); ++error) {
    if (error != errors.rbegin()) text += kRule + "\n⬆ ERROR        CAUGHT, WRAPPED, & RETHROWN ⬇\n" + kRule + "\n";
    text += error->message + "\n";
    const std::string stack = cleanedStack(error->stack, error->message);
    if (!stack.empty()) text += stack + "\n";
  }
  text += kRule + "\n";
  text += "No store actions were captured for this report.\n";
  return text;
}

}  // namespace twinnel::app
