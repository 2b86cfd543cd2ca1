/*
 * Checks how the inventory is written to its JSON file and read back. Showing the saver loads the
 * file and replaces the inventory's slots; hiding it, a frame after a change, or shutting the
 * world down writes them. Tests therefore write the file before AddSaver(), and add items after it
 * when those items are meant to last. Damaged files, unknown names and a read-only folder each
 * have their own rule about what is kept.
 */
#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"
#include "shop/InventoryController.h"
#include "shop/InventorySaver.h"
#include "shop/ShopItem.h"
#include "tests/shop/ShopWorld.h"

namespace shoptest {
namespace {

class InventorySaverTest : public ShopWorld {
 protected:
  // The saver's scene ends: it writes the inventory.
  void SaveNow(InventorySaver& saver) { saver.gameObject().SetActive(false); }
};

// The exact bytes for A:3 and B:1, with tabs, bare line feeds and a final newline. Whole files are
// compared with it, so any change of layout shows.
const std::string kTwoSlots =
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
    "}\n";

TEST_F(InventorySaverTest, WritesTheFixedLayout) {
  const auto a = AddFood("A");
  const auto b = AddFood("B");
  InventorySaver& saver = AddSaver();
  SaveNow(saver);
  // An empty list stays on one line, with a single space between the brackets.
  EXPECT_EQ(ReadFile(SavePath()), "{\n\t\"serializableList\": [ ]\n}\n");

  // Showing the saver loads the file again and drops what the inventory held, so the items are
  // added after this line.
  saver.gameObject().SetActive(true);
  inventory->AddItem(a, 3);
  inventory->AddItem(b, 1);
  SaveNow(saver);
  EXPECT_EQ(ReadFile(SavePath()), kTwoSlots);
  // Replaced whole: nothing else is left in the folder.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // rfind with position 0 is a prefix test. It counts the save file and anything left beside it
    // under a longer name, but not the preferences file.
    if (entry.path().filename().string().rfind("newsave", 0) == 0) ++files;
  }
  EXPECT_EQ(files, 1);
}

// Every change reaches the file in its frame, not only when the scene ends; in a read-only data
// folder the file is read and never written.
TEST_F(InventorySaverTest, TheFileFollowsEachChangeUnlessTheFolderIsReadOnly) {
  const auto a = AddFood("A");
  const auto b = AddFood("B");
  AddSaver();
  inventory->AddItem(a, 3);
  inventory->AddItem(b, 1);
  Frame();
  EXPECT_EQ(ReadFile(SavePath()), kTwoSlots);

  // The folder stays the same and only becomes read-only. The first saver is still active, so
  // neither of the two may write from here on.
  engine::DataFolder::SetCurrent(folder, true);
  InventorySaver& reader = AddSaver();
  // Loading replaces the slots instead of adding to them; otherwise A would now be 6.
  EXPECT_EQ(Slots(*inventory), "A:3 B:1");
  // The removal changes the inventory in memory, while the file must keep the old count of 3.
  inventory->RemoveItem(a);
  Frame();
  SaveNow(reader);
  EXPECT_EQ(Slots(*inventory), "A:2 B:1");
  EXPECT_EQ(ReadFile(SavePath()), kTwoSlots);
}

TEST_F(InventorySaverTest, EmptySlotsAndOrderSurviveARoundTrip) {
  const auto a = AddFood("A");
  const auto b = AddFood("B");
  InventorySaver& saver = AddSaver();
  // B goes in before A, so a save that sorted by name or followed the database order would be
  // noticed.
  inventory->AddItem(b, 0);
  inventory->AddItem(a, 2);
  SaveNow(saver);
  EXPECT_NE(ReadFile(SavePath()).value_or("").find("\"name\": \"B\",\n\t\t\t\"count\": 0\n"),
            std::string::npos);

  // Emptied by hand, so the slots seen afterwards can only come from the file.
  inventory->Container.clear();
  saver.gameObject().SetActive(true);
  EXPECT_EQ(Slots(*inventory), "B:0 A:2");
}

TEST_F(InventorySaverTest, AccentedNameIsEscapedAndReadsBack) {
  // The two bytes C3 A9 are UTF-8 for the code point U+00E9, which the file holds as an escape
  // with capital hex digits.
  const auto cafe = AddFood("Caf\xC3\xA9");
  InventorySaver& saver = AddSaver();
  inventory->AddItem(cafe, 2);
  SaveNow(saver);
  EXPECT_NE(ReadFile(SavePath()).value_or("").find("\"name\": \"Caf\\u00E9\","), std::string::npos);

  saver.gameObject().SetActive(true);
  ASSERT_EQ(inventory->Container.size(), 1u);
  // The name must be turned back into the same bytes, or the lookup would not find this record.
  EXPECT_EQ(inventory->Container[0].item, cafe);
  EXPECT_EQ(inventory->Container[0].amount, 2);
}

TEST_F(InventorySaverTest, ReadsAnyLayoutOrderAndExtraMembers) {
  AddFood("A");
  AddFood("B");
  // Has outer blanks, unknown members at both levels and count ahead of name; none of these may
  // disturb the load.
  WriteSaveFile(R"( {"version": 2, "serializableList": [{"count": 3, "name": "A", "note": "x"},
                     {"name": "B", "count": 1}]}  )");
  AddSaver();
  EXPECT_EQ(Slots(*inventory), "A:3 B:1");
}

TEST_F(InventorySaverTest, LinesOfOneNameBecomeOneSlot) {
  AddFood("A");
  WriteSaveFile(R"({"serializableList": [{"name": "A", "count": 2}, {"name": "A", "count": 5}]})");
  InventorySaver& saver = AddSaver();
  // Both lines name the same record, so their counts add up: 2 + 5 = 7. The next save writes them
  // as one line.
  EXPECT_EQ(Slots(*inventory), "A:7");
  SaveNow(saver);
  EXPECT_EQ(ReadFile(SavePath()),
            "{\n\t\"serializableList\": [\n\t\t{\n\t\t\t\"name\": \"A\",\n\t\t\t\"count\": 7\n"
            "\t\t}\n\t]\n}\n");
}

TEST_F(InventorySaverTest, UnknownNamesAreLoggedAndDropped) {
  AddFood("Apple");
  // Names are matched by case, so "apple" is as unknown as "Pear"; each gives one error, and the
  // known food is still loaded.
  WriteSaveFile(
      R"({"serializableList": [{"name": "apple", "count": 2}, {"name": "Apple", "count": 1},
                   {"name": "Pear", "count": 4}]})");
  InventorySaver& saver = AddSaver();
  EXPECT_EQ(Slots(*inventory), "Apple:1");
  EXPECT_TRUE(engine::Log::Contains("item n\xC3\xA3o encontrado: apple", engine::LogLevel::Error));
  EXPECT_TRUE(engine::Log::Contains("item n\xC3\xA3o encontrado: Pear", engine::LogLevel::Error));
  EXPECT_EQ(engine::Log::ErrorCount(), 2);

  // Unknown entries never enter the inventory, so the next save removes them from the file for
  // good.
  SaveNow(saver);
  EXPECT_EQ(ReadFile(SavePath()).value_or("").find("Pear"), std::string::npos);
}

TEST_F(InventorySaverTest, NoFileLeavesTheInventoryEmpty) {
  const auto a = AddFood("A");
  // These units are there to be dropped: a missing file counts as an empty inventory, not as an
  // error.
  inventory->AddItem(a, 4);
  AddSaver();
  EXPECT_TRUE(inventory->Container.empty());
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// An unreadable file is kept for the player under a new name before anything can overwrite
// it; the load ends with one error line and the scene starts without food.
TEST_F(InventorySaverTest, UnreadableFilesAreSetAside) {
  const struct {
    const char* why;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"white space", " \n\t "},
      {"cut short", kTwoSlots.substr(0, 40)},
      {"trailing text", "{\"serializableList\": []} x"},
      {"root is an array", "[]"},
      {"no list", "{}"},
      {"list is an object", "{\"serializableList\": {}}"},
      {"element not an object", "{\"serializableList\": [3]}"},
      {"no count", "{\"serializableList\": [{\"name\": \"A\"}]}"},
      {"no name", "{\"serializableList\": [{\"count\": 1}]}"},
      {"null name", "{\"serializableList\": [{\"name\": null, \"count\": 1}]}"},
      {"count not whole", "{\"serializableList\": [{\"name\": \"A\", \"count\": 1.5}]}"},
      {"count past 32 bits", "{\"serializableList\": [{\"name\": \"A\", \"count\": 2147483648}]}"},
      {"count as text", "{\"serializableList\": [{\"name\": \"A\", \"count\": \"1\"}]}"},
  };
  const auto a = AddFood("A");
  const std::string aside = SavePath() + ".unreadable";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    engine::Log::Clear();
    WriteSaveFile(c.bytes);
    inventory->Container.clear();
    // Gives the load something to clear, so an empty inventory afterwards is a real result.
    inventory->AddItem(a, 9);

    InventorySaver& saver = AddSaver();
    EXPECT_TRUE(inventory->Container.empty());
    // The saver's own list must be empty too, so that nothing from a half-read file is carried
    // into the next save.
    EXPECT_TRUE(saver.SL.serializableList.empty());
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    EXPECT_TRUE(engine::Log::Contains("set aside as " + aside, engine::LogLevel::Error));
    // Replacing the aside file of an earlier case.
    EXPECT_EQ(ReadFile(aside), c.bytes);

    // The scene's own purchases still reach the new file.
    inventory->AddItem(a, 1);
    SaveNow(saver);
    // The save that follows must write a new file and leave the one set aside untouched.
    EXPECT_EQ(ReadFile(aside), c.bytes);
    EXPECT_NE(ReadFile(SavePath()).value_or("").find("\"count\": 1"), std::string::npos);
    // Removed before the next round, so that each case starts with only its own saver in the
    // world.
    world->Destroy(saver.gameObject());
    Frame();
  }
}

TEST_F(InventorySaverTest, PausingWritesNothingQuittingWrites) {
  const auto a = AddFood("A");
  AddSaver();
  // No frame runs after this, because a frame would write the change and hide what pausing does.
  inventory->AddItem(a, 2);
  world->Pause(true);
  EXPECT_FALSE(ReadFile(SavePath()));
  world->Shutdown();
  EXPECT_NE(ReadFile(SavePath()).value_or("").find("\"count\": 2"), std::string::npos);
}

}  // namespace
}  // namespace shoptest
