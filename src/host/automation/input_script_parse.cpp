/*
 * Turns script text into an InputScript one line at a time. parseInputScript splits the text at
 * newlines and feeds each line to ScriptParser. The parser demands the header first, then
 * dispatches on the first word to build events or frame lengths. A hold or a click each becomes
 * two events, the second one a duration or kClickMs later. finish rejects text that never had a
 * header and stable-sorts the events by time. Every malformed line throws through fail, which
 * prefixes the file name and the current line number.
 */
#include "host/automation/input_script.h"

#include <algorithm>
#include <optional>

#include "host/automation/script_numbers.h"
#include "host/automation/script_words.h"
#include "world/error.h"

namespace twinnel::host {

namespace {

constexpr std::string_view kHeaderWord = "twinnel-input";
constexpr std::string_view kVersion = "1";

class ScriptParser {
 public:
  explicit ScriptParser(std::string_view fileName) { script_.fileName = fileName; }

  void parseLine(std::string_view line) {
    // The count goes up before blank and comment-only lines are skipped, so the numbers in
    // messages match the lines of the file.
    ++lineNumber_;
    const std::vector<std::string_view> words = wordsOf(line);
    if (words.empty()) return;
    // Lines that are blank or hold only a comment may come before the header; the first line with
    // words must be it.
    if (!headerSeen_) {
      parseHeader(words);
    } else if (words[0] == "at") {
      parseEvent(words);
    } else if (words[0] == "frame") {
      parseFrame(words);
    } else {
      fail("unknown instruction " + inQuotes(words[0]) + ", expected \"at\" or \"frame\"");
    }
  }

  // Callable only on an rvalue, so the script can be moved out rather than copied.
  InputScript finish() && {
    if (!headerSeen_) throw Error(script_.fileName + ": empty, expected the header " + header());
    std::stable_sort(script_.events.begin(), script_.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.atMs < b.atMs; });
    return std::move(script_);
  }

 private:
  static std::string header() { return inQuotes(std::string(kHeaderWord) + " " + std::string(kVersion)); }

  [[noreturn]] void fail(const std::string& problem) const {
    throw Error(script_.fileName + ":" + std::to_string(lineNumber_) + ": " + problem);
  }

  void parseHeader(const std::vector<std::string_view>& words) {
    // The first word is checked before the count, so "twinnel-input 1 extra" fails as a bad header
    // and not as a bad version.
    if (words[0] != kHeaderWord || words.size() != 2) fail("expected the header " + header());
    if (words[1] != kVersion) {
      fail("unsupported version " + inQuotes(words[1]) + ", expected " + std::string(kVersion));
    }
    headerSeen_ = true;
  }

  void parseFrame(const std::vector<std::string_view>& words) {
    if (words.size() != 2) fail("expected \"frame <ms>\"");
    script_.frameMs.push_back(positiveMs(words[1], "frame length"));
  }

  void parseEvent(const std::vector<std::string_view>& words) {
    if (words.size() < 3) fail("expected \"at <ms> press|release|hold <input>\", \"at <ms> pointer <x> <y>\" or \"at <ms> click\"");
    const double atMs = timeMs(words[1]);
    const std::string_view change = words[2];
    if (change == "pointer") return parsePointer(atMs, words);
    if (change == "click") {
      // words[3] exists here, since the size is above 3.
      if (words.size() != 3) fail("unexpected " + inQuotes(words[3]) + " after \"click\"");
      addEvent(atMs, ScriptChange::pointerDown, {});
      addEvent(atMs + kClickMs, ScriptChange::pointerUp, {});
      return;
    }
    if (change != "press" && change != "release" && change != "hold") {
      fail("unknown change " + inQuotes(change) + ", expected press, release, hold, pointer or click");
    }
    // Reached only for press, release or hold, each of which needs an input word.
    if (words.size() < 4) fail("expected \"at <ms> " + std::string(change) + " <input>\"");
    const ScriptInput input = scriptInput(words[3]);
    if (change == "hold") {
      // The duration must be above 0, so the release always sorts after its press.
      if (words.size() != 5) fail("expected \"at <ms> hold <input> <durationMs>\"");
      const double durationMs = positiveMs(words[4], "duration");
      addEvent(atMs, ScriptChange::press, input);
      addEvent(atMs + durationMs, ScriptChange::release, input);
      return;
    }
    // The size is at least 4 and not 4, so words[4] exists.
    if (words.size() != 4) fail("unexpected " + inQuotes(words[4]) + " after the input");
    addEvent(atMs, change == "press" ? ScriptChange::press : ScriptChange::release, input);
  }

  void parsePointer(double atMs, const std::vector<std::string_view>& words) {
    if (words.size() != 5) fail("expected \"at <ms> pointer <x> <y>\"");
    const world::Xy point{coordinate(words[3]), coordinate(words[4])};
    // A pointer move carries a point and an empty input.
    script_.events.push_back({atMs, ScriptChange::pointTo, {}, point, lineNumber_});
  }

  void addEvent(double atMs, ScriptChange change, const ScriptInput& input) {
    script_.events.push_back({atMs, change, input, {}, lineNumber_});
  }

  double coordinate(std::string_view word) const {
    const std::optional<double> value = parseMs(word);
    if (!value) fail("invalid pointer coordinate " + inQuotes(word) + ", expected a decimal number of emulated pixels");
    return *value;
  }

  double timeMs(std::string_view word) const {
    const std::optional<double> ms = parseMs(word);
    // A time of exactly 0 is accepted, while frame lengths and durations must be strictly
    // positive.
    if (!ms || *ms < 0) {
      fail("invalid time " + inQuotes(word) + ", expected milliseconds as a decimal number of at least 0");
    }
    return *ms;
  }

  double positiveMs(std::string_view word, std::string_view what) const {
    const std::optional<double> ms = parseMs(word);
    if (!ms || *ms <= 0) {
      fail("invalid " + std::string(what) + " " + inQuotes(word) +
           ", expected milliseconds as a decimal number above 0");
    }
    return *ms;
  }

  ScriptInput scriptInput(std::string_view word) const {
    ScriptInputParse parsed = parseScriptInput(word);
    if (!parsed.input) fail(parsed.problem);
    return *parsed.input;
  }

  InputScript script_;
  int lineNumber_ = 0;
  bool headerSeen_ = false;
};

}  // namespace

InputScript parseInputScript(std::string_view text, std::string_view fileName) {
  ScriptParser parser(fileName);
  std::size_t start = 0;
  // The `<=` lets a last line without a newline be parsed. Text ending in '\n' yields one extra
  // empty line, which is skipped. For "a\nb", the lines are "a" at start 0 and "b" at start 2,
  // where find gives npos and min turns it into 3. Empty text gives one empty line, so finish
  // reports it as empty.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    parser.parseLine(text.substr(start, end - start));
    start = end + 1;
  }
  return std::move(parser).finish();
}

}  // namespace twinnel::host
