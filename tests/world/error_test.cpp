/*
 * Checks Error, an exception carrying a message and an optional cause, along with errorChain and
 * renderErrorChain, which walk a chain outermost first. renderErrorChain joins the messages with a
 * newline and "caused by: ". Either function treats a plain std::exception as a chain of one
 * message. A copy of an Error keeps its whole chain after the errors it was built from are
 * destroyed.
 */
#include "world/error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace twinnel {
namespace {

using ::testing::ElementsAre;

TEST(Error, WithoutACauseIsItsOwnChain) {
  const Error error("room not found");
  EXPECT_STREQ(error.what(), "room not found");
  EXPECT_EQ(error.message(), "room not found");
  EXPECT_EQ(error.cause(), nullptr);
  EXPECT_THAT(errorChain(error), ElementsAre("room not found"));
  EXPECT_EQ(renderErrorChain(error), "room not found");
}

TEST(Error, ChainsCausesOutermostFirst) {
  const Error root("unexpected end of data");
  const Error middle("could not decode room", root);
  const Error outer("could not load campaign", middle);

  ASSERT_NE(outer.cause(), nullptr);
  EXPECT_EQ(outer.cause()->message(), "could not decode room");
  ASSERT_NE(outer.cause()->cause(), nullptr);
  EXPECT_EQ(outer.cause()->cause()->message(), "unexpected end of data");
  EXPECT_EQ(outer.cause()->cause()->cause(), nullptr);

  EXPECT_THAT(errorChain(outer), ElementsAre("could not load campaign", "could not decode room", "unexpected end of data"));
  EXPECT_EQ(renderErrorChain(outer),
            "could not load campaign\ncaused by: could not decode room\ncaused by: unexpected end of data");
}

// A cause that is not an Error still joins the chain, through its what() text.
TEST(Error, WrapsForeignExceptionsByTheirMessage) {
  const Error error("could not read settings", std::runtime_error("disk I/O error"));
  EXPECT_THAT(errorChain(error), ElementsAre("could not read settings", "disk I/O error"));
}

TEST(Error, KeepsItsCauseAfterTheOriginalIsGone) {
  std::optional<Error> outer;
  {
    const Error root("bad header");
    // root and the temporary middle error both end with this block. The chain checked below can
    // therefore only come from what outer itself holds.
    outer.emplace("could not open campaign", Error("could not decode", root));
  }
  const Error copy = *outer;
  outer.reset();
  EXPECT_THAT(errorChain(copy), ElementsAre("could not open campaign", "could not decode", "bad header"));
}

// Caught through the std::exception base, the rendered text still reaches the inner cause.
TEST(Error, CatchesAsAStandardException) {
  try {
    throw Error("outer", Error("inner"));
  } catch (const std::exception& caught) {
    EXPECT_EQ(renderErrorChain(caught), "outer\ncaused by: inner");
  }
}

TEST(ErrorChain, OfAForeignExceptionIsItsMessage) {
  EXPECT_THAT(errorChain(std::logic_error("broken invariant")), ElementsAre("broken invariant"));
  EXPECT_EQ(renderErrorChain(std::out_of_range("index 9")), "index 9");
}

}  // namespace
}  // namespace twinnel
