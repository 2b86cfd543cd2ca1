/*
 * Checks the command line parser from the outside: each test builds an argument list, passes it
 * through ParseArgs and looks at the returned text and the filled CommandLine. An empty text
 * stands for success, otherwise it says what was wrong.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// Puts a program name first, as main would receive it. The insert has to come before the pointers
// are taken, since it moves the strings.
std::string ParseArgs(std::vector<std::string> args, CommandLine* out) {
  args.insert(args.begin(), "petgame");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), out);
}

TEST(CommandLine, ReadsEveryOption) {
  CommandLine c;
  ASSERT_EQ(ParseArgs({"--headless", "--script", "s.txt", "--data", "/tmp/d", "--seed", "42",
                       "--dt", "0.02"},
                      &c),
            "");
  EXPECT_TRUE(c.app.headless);
  EXPECT_EQ(c.script, "s.txt");
  EXPECT_EQ(c.app.dataDir, "/tmp/d");
  EXPECT_TRUE(c.app.seeded);
  EXPECT_EQ(c.app.seed, 42u);
  EXPECT_FLOAT_EQ(c.app.fixedDelta, 0.02f);
}

TEST(CommandLine, TheDesktopGameNeedsNoOptions) {
  CommandLine c;
  EXPECT_EQ(ParseArgs({}, &c), "");
  EXPECT_FALSE(c.app.headless);
}

TEST(CommandLine, SaysWhatIsWrong) {
  // 4294967296 is 2^32, one more than 32 unsigned bits can hold, so it is refused just as "x" is.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--frobnicate"}, "unknown option \"--frobnicate\""},
      {{"--data"}, "--data needs a value"},
      {{"--seed", "x"}, "--seed needs a whole number"},
      {{"--seed", "4294967296"}, "--seed needs a whole number"},
      {{"--dt", "0"}, "--dt needs seconds between 0 and 1"},
      {{"--headless"}, "--headless needs --script FILE"},
      {{"--screenshot", "a.png"}, "--screenshot needs --script FILE"},
  };
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(message);
    CommandLine c;
    EXPECT_NE(ParseArgs(args, &c).find(message), std::string::npos);
  }
}

}  // namespace
