#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/automation_script_text.h"

namespace twinnel::host {
namespace {

using input::Action;
using input::keyNamed;

struct EventCase {
  std::string line;
  ScriptEvent expected;
};

class AutomationScriptLine : public ::testing::TestWithParam<EventCase> {};

TEST_P(AutomationScriptLine, ReadsOneEvent) {
  const InputScript script = scriptOf(GetParam().line);
  ASSERT_EQ(script.events.size(), 1u);
  const ScriptEvent& event = script.events.front();
  EXPECT_EQ(event.atMs, GetParam().expected.atMs);
  EXPECT_EQ(event.change, GetParam().expected.change);
  EXPECT_EQ(event.input, GetParam().expected.input);
  // Line numbers count the header, so the line under test reports 2, not 1.
  EXPECT_EQ(event.line, 2);
}

// Times may be decimals or exponents: 1e3 reads as 1000. Action names keep their dots and
// underscores. "key:Space" names the key whose name is a single space, and other key names,
// including "#" and non-ASCII ones, are taken as written. Extra whitespace, a trailing "# ..."
// comment and a trailing carriage return all read the same as the plain line.
INSTANTIATE_TEST_SUITE_P(
    AutomationForms, AutomationScriptLine,
    ::testing::Values(EventCase{"at 0 press jump", {0, ScriptChange::press, Action::jump, {}, 2}},
                    EventCase{"at 250 release left", {250, ScriptChange::release, Action::left, {}, 2}},
                    EventCase{"at 16.5 press swop.zozo", {16.5, ScriptChange::press, Action::swopZozo, {}, 2}},
                    EventCase{"at 1e3 press menu_select", {1000, ScriptChange::press, Action::menu_select, {}, 2}},
                    EventCase{"at 3 press key:ArrowUp", {3, ScriptChange::press, keyNamed("ArrowUp"), {}, 2}},
                    EventCase{"at 3 release key:Space", {3, ScriptChange::release, keyNamed(" "), {}, 2}},
                    EventCase{"at 3 press key:#", {3, ScriptChange::press, keyNamed("#"), {}, 2}},
                    EventCase{"at 3 press key:Å", {3, ScriptChange::press, keyNamed("Å"), {}, 2}},
                    EventCase{"\tat  7   press   fire  ", {7, ScriptChange::press, Action::fire, {}, 2}},
                    EventCase{"at 7 press fire # the first shot", {7, ScriptChange::press, Action::fire, {}, 2}},
                    EventCase{"at 7 press fire\r", {7, ScriptChange::press, Action::fire, {}, 2}}));

TEST(AutomationScriptParse, ThePointerMovesToAPointOfTheScreen) {
  const InputScript script = scriptOf("at 40 pointer 120.5 96\n");
  ASSERT_EQ(script.events.size(), 1u);
  EXPECT_EQ(script.events[0].change, ScriptChange::pointTo);
  EXPECT_EQ(script.events[0].point, (world::Xy{120.5, 96}));
}

// A click becomes two events: pointerDown at its own time and pointerUp kClickMs later.
TEST(AutomationScriptParse, AClickHoldsTheButtonDownLongEnoughToSpanAFrame) {
  const InputScript script = scriptOf("at 100 click\n");
  ASSERT_EQ(script.events.size(), 2u);
  EXPECT_EQ(script.events[0].atMs, 100);
  EXPECT_EQ(script.events[0].change, ScriptChange::pointerDown);
  EXPECT_EQ(script.events[1].atMs, 100 + kClickMs);
  EXPECT_EQ(script.events[1].change, ScriptChange::pointerUp);
}

// "at 100 hold right 250.5" gives a press at 100 and a release at 100 + 250.5 = 350.5. Both carry
// the hold's own line number.
TEST(AutomationScriptParse, AHoldIsAPressAndARelease) {
  const InputScript script = scriptOf("at 100 hold right 250.5\n");
  ASSERT_EQ(script.events.size(), 2u);
  EXPECT_EQ(script.events[0].atMs, 100);
  EXPECT_EQ(script.events[0].change, ScriptChange::press);
  EXPECT_EQ(script.events[0].input, ScriptInput(Action::right));
  EXPECT_EQ(script.events[1].atMs, 350.5);
  EXPECT_EQ(script.events[1].change, ScriptChange::release);
  EXPECT_EQ(script.events[1].input, ScriptInput(Action::right));
  EXPECT_EQ(script.events[1].line, 2);
}

TEST(AutomationScriptParse, SkipsCommentsAndBlankLines) {
  const InputScript script = parseInputScript(
      "# a jump over the first block\n\n  \ntwinnel-input 1 # version\n\n# nothing yet\nat 5 press jump\n", "hop.txt");
  ASSERT_EQ(script.events.size(), 1u);
  EXPECT_EQ(script.events[0].line, 7);
  EXPECT_EQ(script.fileName, "hop.txt");
}

// A header with no trailing newline and nothing after it gives no events and no frames.
TEST(AutomationScriptParse, AFileOfOnlyTheHeaderIsEmpty) {
  const InputScript script = parseInputScript("twinnel-input 1", "empty.txt");
  EXPECT_TRUE(script.events.empty());
  EXPECT_TRUE(script.frameMs.empty());
}

// Frame lines go to frameMs in file order, apart from the events, whatever lines lie between them.
TEST(AutomationScriptParse, KeepsFramesInFileOrderAmongEvents) {
  const InputScript script = scriptOf("frame 16.7\nat 0 press jump\nframe 33\nframe 0.25\n");
  EXPECT_EQ(script.frameMs, (std::vector<double>{16.7, 33, 0.25}));
  EXPECT_EQ(script.events.size(), 1u);
}

TEST(AutomationScriptParse, OrdersEventsByTimeAndTiesByFileOrder) {
  const InputScript script = scriptOf(
      "at 50 press fire\n"
      "at 10 hold left 40\n"  // released at 50, after the fire written before it
      "at 10 press jump\n"
      "at 0 release key:A\n"
      "at 50 release jump\n");
  std::vector<int> lines;
  for (const ScriptEvent& event : script.events) lines.push_back(event.line);
  EXPECT_EQ(lines, (std::vector<int>{5, 3, 4, 2, 3, 6}));
  EXPECT_EQ(script.events[3].input, ScriptInput(Action::fire));
  EXPECT_EQ(script.events[4].change, ScriptChange::release);
}

}  // namespace
}  // namespace twinnel::host
