/*
 * Covers the JSON value type together with its writer and reader. Values are built by chaining Set
 * and Push, the writer turns them into exact bytes, and the reader parses text back into the same
 * type or throws JsonError. Members keep their order and numbers keep whether they are integers or
 * reals, and many expectations rest on those two rules. The last test joins both halves by parsing
 * what was written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/Json.h"
#include "platform/store/JsonReader.h"
#include "platform/store/JsonWriter.h"

namespace engine {
namespace {

class JsonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
  }
  void TearDown() override { Log::SetEcho(true); }
};

// The expected bytes below depend on "name" being set before "count", as members are written in
// the order they were added.
Json Row(const char* name, int count) {
  return Json::Object().Set("name", name).Set("count", count);
}

TEST_F(JsonTest, InventoryFileBytes) {
  const Json two =
      Json::Object().Set("serializableList", Json::Array().Push(Row("A", 3)).Push(Row("B", 1)));
  EXPECT_EQ(JsonWriter::PrettyFile(two),
            "{\n"
            "\t\"serializableList\": [\n"
            "\t\t{\n"
            "\t\t\t\"name\": \"A\",\n"
            "\t\t\t\"count\": 3\n"
            "\t\t},\n"
            "\t\t{\n"
            "\t\t\t\"name\": \"B\",\n"
            "\t\t\t\"count\": 1\n"
            "\t\t}\n"
            "\t]\n"
            "}\n");

  const Json empty = Json::Object().Set("serializableList", Json::Array());
  // An empty array or object stays on one line with a space inside. PrettyFile ends with a line
  // break, which Pretty leaves out.
  EXPECT_EQ(JsonWriter::PrettyFile(empty), "{\n\t\"serializableList\": [ ]\n}\n");
  EXPECT_EQ(JsonWriter::Pretty(Json::Object()), "{ }");
}

TEST_F(JsonTest, StringEscapes) {
  const struct {
    std::string text;
    std::string written;
  } cases[] = {
      {"say \"hi\"", R"("say \"hi\"")"},
      {"back\\slash", R"("back\\slash")"},
      {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
      {"\x01", R"("\u0001")"},
      {"\x1f\x7f", R"("\u001F\u007F")"},
      {"caf\xC3\xA9", R"("caf\u00E9")"},
      {"\xE2\x82\xAC", R"("\u20AC")"},
      {"\xF0\x9F\x90\xB6", R"("\uD83D\uDC36")"},
      {"a/b", R"("a/b")"},
      // A byte that is not UTF-8 must not make the file unreadable.
      {"x\xFFy", R"("x\uFFFDy")"},
      {"\xC3", R"("\uFFFD")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    EXPECT_EQ(JsonWriter::Pretty(Json(c.text)), c.written);
  }
}

TEST_F(JsonTest, ScalarsAndCompact) {
  // JSON has no form for NaN or infinity, so both are written as null and the number is lost on
  // reading back.
  const struct {
    Json value;
    std::string written;
  } cases[] = {
      {Json(), "null"},
      {Json(true), "true"},
      {Json(false), "false"},
      {Json(-42), "-42"},
      {Json(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
      {Json(1.5), "1.5"},
      {Json(0.1), "0.1"},
      // Would read back as an integer without the ".0".
      {Json(3.0), "3.0"},
      {Json(1e300), "1e+300"},
      {Json(std::nan("")), "null"},
      {Json(std::numeric_limits<double>::infinity()), "null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    EXPECT_EQ(JsonWriter::Pretty(c.value), c.written);
  }

  const Json dump =
      Json::Object()
          .Set("scene", "Room")
          .Set("objects", Json::Array().Push(1).Push(Json::Object()).Push(Json::Array()))
          .Set("ok", true);
  // Compact puts everything on one line but keeps a space after each colon and comma; empty
  // containers have none inside.
  EXPECT_EQ(JsonWriter::Compact(dump), R"({"scene": "Room", "objects": [1, {}, []], "ok": true})");
}

TEST_F(JsonTest, SetReplacesInPlace) {
  // The third call changes the value of "a" where it already stands, so there are two members and
  // "a" is still first.
  Json j = Json::Object().Set("a", 1).Set("b", 2).Set("a", 3);
  ASSERT_EQ(j.size(), 2u);
  EXPECT_EQ(j.members()[0].first, "a");
  EXPECT_EQ(j.Find("a")->AsInt(), 3);
  EXPECT_EQ(j.Find("missing"), nullptr);
  // Readers on the wrong type fall back instead of failing.
  EXPECT_EQ(j.Find("a")->AsString(), "");
  // Text is not converted to a number, so the given fallback of -1 comes back. An integer, though,
  // can be read as a real, as the next line shows.
  EXPECT_EQ(Json("7").AsInt(-1), -1);
  EXPECT_EQ(Json(7).AsReal(), 7.0);
  EXPECT_TRUE(Json(5).items().empty());
  EXPECT_EQ(Json(5).Find("a"), nullptr);
}

TEST_F(JsonTest, ReaderTakesAnyOrderExtrasAndWhiteSpace) {
  const Json j = JsonReader::Parse(
      " \r\n{ \"count\" :3,\n\t\"extra\": {\"deep\": [null, false]}, \"name\":\"A\" }\n\n");
  ASSERT_TRUE(j.IsObject());
  EXPECT_EQ(j.Find("name")->AsString(), "A");
  EXPECT_EQ(j.Find("count")->AsInt(), 3);
  EXPECT_EQ(j.members()[0].first, "count");
  EXPECT_TRUE(j.Find("extra")->Find("deep")->items()[0].IsNull());
}

TEST_F(JsonTest, ReaderNumbersAndDuplicates) {
  const Json j = JsonReader::Parse(
      R"({"big": 9223372036854775807, "bigger": 9223372036854775808, "low": -9223372036854775808,)"
      R"( "one": 1.0, "exp": 1e2, "k": 1, "other": 0, "k": 2})");
  // This is the largest 64-bit integer. The next value up no longer fits and becomes a real
  // instead of wrapping round or failing.
  EXPECT_TRUE(j.Find("big")->IsInt());
  EXPECT_EQ(j.Find("big")->AsInt(), std::numeric_limits<int64_t>::max());
  EXPECT_TRUE(j.Find("bigger")->IsReal());
  EXPECT_EQ(j.Find("low")->AsInt(), std::numeric_limits<int64_t>::min());
  // A fraction or an exponent in the text makes a real, even where the value is whole.
  EXPECT_TRUE(j.Find("one")->IsReal());
  EXPECT_TRUE(j.Find("exp")->IsReal());
  // The last of duplicate names wins, where the first one stood.
  EXPECT_EQ(j.Find("k")->AsInt(), 2);
  // The text has eight members, but "k" occurs twice and counts once.
  EXPECT_EQ(j.size(), 7u);
  EXPECT_EQ(j.members()[5].first, "k");
}

TEST_F(JsonTest, ReaderRejects) {
  // One level past the limit must be refused; the check after the loop shows that the limit itself
  // is accepted.
  const std::string tooDeep =
      std::string(JsonReader::kMaxDepth + 1, '[') + std::string(JsonReader::kMaxDepth + 1, ']');
  // Each entry in says is only a part of the message. Lines and columns count from 1 and point at
  // the offending character: in "[1,]" the closing bracket is at column 4.
  const struct {
    std::string text;
    std::string says;
  } cases[] = {
      {"", "empty"},
      {" \n\t\r ", "empty"},
      {"{} x", "line 1, column 4"},
      {"{\"a\": 1}\n{}", "line 2"},
      {"{\"a\": 1", "line 1"},
      {"[1,]", "column 4"},
      {"{'a': 1}", "column 2"},
      {"\"\xFF\"", "UTF-8"},
      {tooDeep, "nested deeper"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 20));
    try {
      JsonReader::Parse(c.text);
      // Reached only if Parse did not throw. It records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << "parsed";
    } catch (const JsonError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(JsonReader::Parse(std::string(JsonReader::kMaxDepth, '[') +
                              std::string(JsonReader::kMaxDepth, ']'))
                .size(),
            1u);
}

TEST_F(JsonTest, RoundTrip) {
  // The real 0.30000000000000004 needs all 17 of its digits; written any shorter it would read
  // back as a different number.
  const Json original =
      Json::Object()
          .Set("name", "Caf\xC3\xA9 \xF0\x9F\x90\xB1 \"q\" \\ /\t")
          .Set("list", Json::Array().Push(Row("A", 3)).Push(Json::Array()).Push(Json::Object()))
          .Set("real", 0.30000000000000004)
          .Set("whole", 2.0)
          .Set("neg", -7)
          .Set("none", nullptr)
          .Set("yes", true);
  for (const std::string& text :
       {JsonWriter::PrettyFile(original), JsonWriter::Compact(original)}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(JsonReader::Parse(text), original);
    // The output must be pure ASCII. Without the cast, bytes from 0x80 up would be negative where
    // char is signed, and would pass.
    for (char c : text) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
  }
}

}  // namespace
}  // namespace engine
