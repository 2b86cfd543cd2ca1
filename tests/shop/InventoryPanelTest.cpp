/*
 * Checks the food panel: how its rows are built from the inventory, relabelled each frame while
 * shown, and removed once a slot is empty. Slots are filled first, then AddPanel() attaches the
 * display, and the next frame builds the rows. Feeding goes through a row's button to the pet and
 * changes the slot at once, while the label follows only at the next frame. Rows and slots
 * therefore have separate lives, and the tests look at both.
 */
#include <string>

#include "pet/PetController.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/view/Button.h"
#include "platform/view/RectTransform.h"
#include "platform/view/Text.h"
#include "shop/DisplayInventory.h"
#include "shop/InventoryController.h"
#include "shop/InventorySaver.h"
#include "shop/ShopItem.h"
#include "shop/ToggleButton.h"
#include "tests/shop/ShopWorld.h"

namespace shoptest {
namespace {

class InventoryPanelTest : public ShopWorld {
 protected:
  // The panel "foodInventory" with its rows under "items"; built at the next frame when shown.
  DisplayInventory& AddPanel(bool shown = true) {
    engine::SceneObject& panel = world->CreateObject("foodInventory", canvas);
    panel.SetActive(shown);
    engine::SceneObject& items = world->CreateObject("items", &panel);
    items.AddComponent<engine::RectTransform>();
    auto* display = panel.AddComponent<DisplayInventory>();
    display->inventory = inventory->self();
    display->itemsContainer = items.handle();
    return *display;
  }
  // Gives null when the row is gone, which the tests use as their check. Label() and Feed() do not
  // test for null, so they need a row that exists.
  engine::SceneObject* Row(const std::string& name) { return world->Find(name); }
  std::string Label(const std::string& name) {
    // Child 2 is the count text and child 1 the Feed button, in the order in which AddFood()
    // builds the row template.
    return Row(name)->transform().GetChild(2).GetComponent<engine::Text>()->text;
  }
  void Feed(const std::string& name) {
    Row(name)->transform().GetChild(1).GetComponent<engine::Button>()->onClick.Invoke();
  }
  int DestroyLines() const {
    int n = 0;
    // The comparison adds 1 for each matching line and 0 for the others.
    for (const engine::LogLine& line : engine::Log::Lines()) n += line.text == "destruir";
    return n;
  }
};

TEST_F(InventoryPanelTest, RowsAreBuiltThenRelabelledBeforeTheyAreDrawn) {
  const auto a = AddFood("A");
  const auto b = AddFood("B");
  inventory->AddItem(a, 3);
  inventory->AddItem(b, 1);
  DisplayInventory& panel = AddPanel();

  // Called by hand, without a frame, because a frame would relabel the row before the first form,
  // with no colon, could be seen.
  panel.CreateDisplay();
  EXPECT_EQ(Label("A"), "Num 3");
  panel.UpdateDisplay();
  EXPECT_EQ(Label("A"), "Num: 3");
  EXPECT_EQ(Label("B"), "Num: 1");
}

TEST_F(InventoryPanelTest, FirstFrameBuildsAndHidesEmptySlotsRows) {
  const auto a = AddFood("A");
  const auto b = AddFood("B");
  const auto c = AddFood("C");
  inventory->AddItem(a, 0);
  inventory->AddItem(b, 2);
  inventory->AddItem(c, 0);
  AddPanel();
  Frame();
  EXPECT_EQ(Row("A"), nullptr);
  EXPECT_EQ(Row("C"), nullptr);
  EXPECT_EQ(Label("B"), "Num: 2");
  // Every relabel is followed by a sweep of the rows, which meets a row doomed earlier in the
  // frame again: A after each of the three slots, C (built "Num 0") only after its own.
  EXPECT_EQ(DestroyLines(), 4);
  EXPECT_EQ(Slots(*inventory), "A:0 B:2 C:0");
}

TEST_F(InventoryPanelTest, FeedingTheLastUnitRemovesTheRowNotTheSlot) {
  AddFood("A", "10", 20);
  // The slot comes from a save file here, so the test covers the whole way from loading to writing
  // the emptied slot back.
  WriteSaveFile("{\"serializableList\": [{\"name\": \"A\", \"count\": 1}]}");
  InventorySaver& saver = AddSaver();
  AddPanel();
  Frame();
  pet->_hunger = 50.0f;
  pet->_weigth = 10.0f;

  Feed("A");
  EXPECT_TRUE(Played(1));
  EXPECT_FLOAT_EQ(pet->_hunger, 70.0f);
  // Weight grows by 0.005 for each point of hunger the food restores: 20 points add 0.1.
  EXPECT_FLOAT_EQ(pet->_weigth, 10.0f + 20 * 0.005f);
  // The slot is already at 0, but the label still shows the old count until a frame refreshes it.
  EXPECT_EQ(Label("A"), "Num: 1");
  Frame();
  EXPECT_EQ(Row("A"), nullptr);
  EXPECT_EQ(Slots(*inventory), "A:0");

  // Hiding the saver makes it write, and the empty slot must be in the file even though its row is
  // gone.
  saver.gameObject().SetActive(false);
  EXPECT_NE(ReadFile(SavePath()).value_or("").find("\"count\": 0"), std::string::npos);
}

TEST_F(InventoryPanelTest, ThePetEatsOnlyBelowNinety) {
  const auto a = AddFood("A", "10", 30);
  const struct {
    float hunger;
    bool dog;
    bool eats;
    int sound;
    float hungerAfter;
  } cases[] = {
      {89.9f, true, true, 1, 100.0f},
      {90.0f, true, false, 6, 90.0f},
      {95.0f, false, false, 7, 95.0f},
  };
  inventory->AddItem(a, 5);
  AddPanel();
  Frame();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hunger);
    StopSounds();
    if (c.dog) {
      engine::Prefs::SetInt("PetSelected", 1);
    } else {
      engine::Prefs::DeleteKey("PetSelected");
    }
    pet->_hunger = c.hunger;
    pet->_weigth = 5.0f;
    // Read anew in each round, since the first case eats one unit and the later ones start from 4.
    const int before = inventory->Container[0].amount;

    Feed("A");
    EXPECT_TRUE(Played(c.sound));
    EXPECT_FLOAT_EQ(pet->_hunger, c.hungerAfter);
    // Eating adds weight for every point, even those past full.
    EXPECT_FLOAT_EQ(pet->_weigth, c.eats ? 5.0f + 30 * 0.005f : 5.0f);
    EXPECT_EQ(inventory->Container[0].amount, before - (c.eats ? 1 : 0));
  }
}

TEST_F(InventoryPanelTest, FoodAddedAfterTheBuildGetsNoRow) {
  const auto a = AddFood("A");
  const auto b = AddFood("B");
  inventory->AddItem(a, 1);
  AddPanel();
  Frame();
  // Rows are made only when the panel is built; later frames relabel those that exist, so B stays
  // without one.
  inventory->AddItem(b, 4);
  Frame();
  EXPECT_EQ(Row("B"), nullptr);
  EXPECT_EQ(Label("A"), "Num: 1");
}

TEST_F(InventoryPanelTest, ToggleShowsAndHidesThePanelWhichRefreshesOnlyWhenShown) {
  const auto a = AddFood("A");
  inventory->AddItem(a, 2);
  DisplayInventory& panel = AddPanel(false);
  auto* toggle = world->CreateObject("ButtonToggle").AddComponent<ToggleButton>();
  toggle->foodInventory = panel.gameObject().handle();
  Frame();
  // A panel hidden from the start has not started yet, so its rows are built only after the first
  // toggle.
  EXPECT_FALSE(panel.started());

  toggle->ButtonToggle();
  Frame();
  EXPECT_TRUE(panel.gameObject().activeSelf());
  EXPECT_EQ(Label("A"), "Num: 2");

  toggle->ButtonToggle();
  // Raises the slot to 5 while the panel is hidden; the label must stay at 2.
  inventory->AddItem(a, 3);
  Frame();
  EXPECT_FALSE(panel.gameObject().activeSelf());
  panel.gameObject().SetActive(true);
  // Showing the panel refreshes nothing by itself; the new count appears with the next frame.
  EXPECT_EQ(Label("A"), "Num: 2");
  Frame();
  EXPECT_EQ(Label("A"), "Num: 5");
}

}  // namespace
}  // namespace shoptest
