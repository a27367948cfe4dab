/*
 * Implements the cause chain of Error and the two ways of printing it. A cause is copied into a
 * shared, immutable Error when the outer error is built, so the chain outlives the exception that
 * was caught. errorChain walks the cause links, outermost first.
 */
#include "world/error.h"

namespace twinnel {

namespace {

std::shared_ptr<const Error> captureCause(const std::exception& cause) {
  // An Error cause is copied whole, keeping its own chain; any other exception becomes a causeless
  // Error holding its what() text.
  if (const auto* error = dynamic_cast<const Error*>(&cause)) {
    return std::make_shared<const Error>(*error);
  }
  return std::make_shared<const Error>(cause.what());
}

}  // namespace

Error::Error(std::string message) : message_(std::move(message)) {}

Error::Error(std::string message, const std::exception& cause)
    : message_(std::move(message)), cause_(captureCause(cause)) {}

std::vector<std::string> errorChain(const std::exception& error) {
  std::vector<std::string> chain{error.what()};
  const auto* link = dynamic_cast<const Error*>(&error);
  // Only an Error has cause links; a plain std::exception gives a one-element chain.
  for (const Error* cause = link ? link->cause() : nullptr; cause; cause = cause->cause()) {
    chain.push_back(cause->message());
  }
  return chain;
}

std::string renderErrorChain(const std::exception& error) {
  std::string text;
  for (const std::string& message : errorChain(error)) {
    // Example: the chain [a, b] renders as "a\ncaused by: b".
    if (!text.empty()) text += "\ncaused by: ";
    text += message;
  }
  return text;
}

std::string errorChainLine(const std::exception& error) {
  std::string line;
  for (const std::string& message : errorChain(error)) {
    // Example: the chain [a, b, c] gives "a: b: c".
    if (!line.empty()) line += ": ";
    line += message;
  }
  return line;
}

}  // namespace twinnel
