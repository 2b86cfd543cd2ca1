/*
 * Checks the script parser and its number helpers. Parse fills a command list and returns an error
 * only on failure, so an empty optional means success; an error carries a line number and a
 * message. FrameCount and ParseDuration work the other way round: they return nothing when the
 * input has no valid answer.
 */
#include <gtest/gtest.h>

#include "app/Script.h"

namespace {

TEST(Script, ReadsWordsQuotesAndComments) {
  std::vector<ScriptCommand> commands;
  ASSERT_FALSE(Script::Parse("# heading\n\n  type \"Dona \\\"Bela\\\"\" # trailing\r\nrun 2.5\n",
                             &commands));
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_EQ(commands[0].verb, "type");
  EXPECT_EQ(commands[0].args, std::vector<std::string>{"Dona \"Bela\""});
  EXPECT_EQ(commands[1].line, 4);
}

TEST(Script, RejectsMalformedLinesWithTheirNumber) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"jump", "expected a command, found \"jump\""},
      {"now 2026-13-01 08:00:00", "expected a date and time"},
      {"now 2026-12-22", "expected a date and time"},
      {"advance 5x", "expected a duration"},
      {"advance -5h", "expected a duration"},
      {"run", "expected seconds of game time"},
      {"frames 2.5", "expected a whole number of frames"},
      {"pref k number 3", "expected KEY int|float|text VALUE"},
      {"pref k int 3.5", "expected a 32-bit integer value"},
      {"pref k int 99999999999", "expected a 32-bit integer value"},
      {"expect weather sunny", "expected scene|pref|nopref|log"},
      {"expect count Pet many", "expected expect count TAG N"},
      {"swipe Board sideways", "expected swipe NAME left|right|up|down"},
      {"type \"unclosed", "expected a closing double quote"},
      {"dump everything", "expected dump prefs|scene|log|services"},
      // Numbers the runner would count past an int or turn into an infinite float.
      {"frames 99999999999", "number out of range"},
      {"expect count Pet 99999999999", "number out of range"},
      {"run 99999999999", "number out of range"},
      {"hold 1e300", "number out of range"},
      {"advance 99999999999999d", "number out of range"},
      {"tap 1e300 0", "number out of range"},
      {"pref k float 1e300", "number out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<ScriptCommand> commands;
    std::optional<ScriptError> error = Script::Parse(std::string("frames 1\n") + c.line, &commands);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, 2);
    EXPECT_NE(error->message.find(c.message), std::string::npos) << error->message;
  }
}

TEST(Script, TheLargestCountsStillParse) {
  std::vector<ScriptCommand> commands;
  EXPECT_FALSE(
      Script::Parse("frames 2147483647\nexpect count Pet 2147483647\nadvance 3650000d\n"
                    "run 35791394\nhold -5\n",
                    &commands));
  EXPECT_EQ(Script::FrameCount(2.5, 1.0 / 60.0), 150);
  // 35791394 s at 60 frames a second make 2147483640 frames, 7 below the largest int; one second
  // more would pass it. In the next check 1 s in steps of 1e-10 s would need 1e10 frames, so there
  // is no result.
  EXPECT_EQ(Script::FrameCount(35791394.0, 1.0 / 60.0), 2147483640);
  EXPECT_FALSE(Script::FrameCount(1.0, 1e-10));
}

TEST(Script, DurationsInEveryUnit) {
  EXPECT_EQ(Script::ParseDuration("90s"), 90.0);
  EXPECT_EQ(Script::ParseDuration("30m"), 1800.0);
  EXPECT_EQ(Script::ParseDuration("1.5h"), 5400.0);
  EXPECT_EQ(Script::ParseDuration("2d"), 172800.0);
  // A unit without a number and a number without a unit are both refused.
  EXPECT_FALSE(Script::ParseDuration("h"));
  EXPECT_FALSE(Script::ParseDuration("5"));
}

}  // namespace
