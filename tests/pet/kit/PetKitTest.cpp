/*
 * Checks the builder functions that put the pet, its food, poop, water bowl and care buttons into
 * a scene. Each test stores a builder in `scene`, opens it and runs frames, then acts on the pet
 * by world taps, button events or direct writes to its fields. Results are read from the live
 * objects, the stored preferences or the active scene. Each test ends by requiring that no error
 * line was logged.
 */
#include "pet/FillBowl.h"
#include "pet/PetController.h"
#include "pet/PoopController.h"
#include "pet/TimeManager.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/view/Animator.h"
#include "platform/view/Button.h"
#include "platform/view/Canvas.h"
#include "platform/view/SpriteRenderer.h"
#include "scenes/FoodCatalogue.h"
#include "scenes/PetKit.h"
#include "shop/InventoryController.h"
#include "tests/pet/PetWorld.h"

namespace {

using engine::Prefs;

class Kit : public pettest::PetWorld {
 protected:
  // Looks the pet up at each call, so after a scene load it gives the new scene's pet; don't keep
  // the reference across a load.
  PetController& pet() { return *PetController::instance.get(); }
  // Fires the button's event directly, without a pointer, so the button's place and size are not
  // tested here. The named object must exist, as the result of Find is used unchecked.
  void Click(const char* name) {
    engine::Find(name)->GetComponent<engine::Button>()->onClick.Invoke();
  }
  // Static because the scene builders are lambdas without captures and have no `this` to call it
  // on.
  static engine::SceneObject& Canvas(engine::World& w) {
    engine::SceneObject& canvas = w.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    return canvas;
  }
};

TEST_F(Kit, TheRoomPetLivesOnTheGameClockAndAnswersTaps) {
  scene = [](engine::World& w) { AddPetLife(w, {.position = {0.0f, -1.0f}}); };
  Open();
  Frame();
  EXPECT_EQ(pet().gameObject().name, "Pet");
  EXPECT_EQ(pet().gameObject().tag, "Pet");
  EXPECT_EQ(engine::Find("TimeManager")->GetComponent<TimeManager>()->hourLength,
            petkit::kGameHourSeconds);
  EXPECT_GT(pet().hungerTicketRate, 0);
  // A cat adopted today, at its size by age.
  EXPECT_FLOAT_EQ(pet().transform().localScale().x, 1.7f);

  // Starting at 50 leaves room on both sides, so the single point a tap adds shows as 51.
  pet()._happiness = 50.0f;
  TapWorld({0.0f, -1.0f});
  EXPECT_FLOAT_EQ(pet()._happiness, 51.0f);
  EXPECT_TRUE(engine::Find("heart"));

  pet()._hunger = 10.0f;
  Frame();
  EXPECT_TRUE(pet().GetComponent<engine::Animator>()->GetBool("Hungry"));
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(Kit, AwayFromTheRoomThePetIsOnlyItsState) {
  scene = [](engine::World& w) { AddPetLife(w, {.shown = false}); };
  Open("Clinic");
  Frame();
  EXPECT_FALSE(pet().GetComponent<engine::Collider>());
  // Every scene's pet reaches the same food, not only the scenes that show it.
  EXPECT_TRUE(pet().inventory);
  EXPECT_EQ(pet().inventory.get(), FoodCatalogue(*world).inventory.get());
  pet()._happiness = 50.0f;
  // With no collider on the pet there is nothing for the tap to hit, and happiness stays at 50.
  TapWorld({0.0f, -0.6f});
  EXPECT_FLOAT_EQ(pet()._happiness, 50.0f);
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(Kit, TheDeathShowsTheGraveThenTheStartMenu) {
  scene = [](engine::World& w) { AddPetLife(w); };
  Open();
  Frame();
  pet().RestartGame();
  Frame();
  EXPECT_TRUE(engine::Find("RIP"));
  Run(3.1f);
  EXPECT_EQ(world->ActiveScene().name, "Start Menu");
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(Kit, OnePoopTemplateServesEveryVisitOfTheRoom) {
  scene = [](engine::World& w) {
    PetLife life = AddPetLife(w);
    AddPoop(w, {2.0f, -3.0f}, life.pet);
    AddToiletButton(w, Canvas(w), {900.0f, 1700.0f}, {160.0f, 160.0f});
  };
  startMenu = [](engine::World& w) { AddPetLife(w, {.shown = false}); };
  Prefs::SetInt("Poop", 1);
  Open();
  for (int visit = 0; visit < 3; ++visit) {
    // A requested load takes effect after the running frame. From the second visit on, the first
    // frame therefore ends the start menu and the second is the room's first.
    Frame();
    Frame();
    EXPECT_EQ(engine::FindAllWithTag("poop").size(), 1u);
    world->LoadScene("Start Menu");
    Frame();
    world->LoadScene("Main Scene");
  }
  int templates = 0;
  // Each match adds 1; testing isTemplate() keeps the poops placed in the room out of the count.
  for (const auto& o : world->objects()) templates += o->isTemplate() && o->name == "poop";
  EXPECT_EQ(templates, 1);

  // Completes the load of the room requested at the end of the loop, so that its pet and the
  // GoPoop button exist.
  Frame();
  pet()._bathroom = 10;
  Click("GoPoop");
  EXPECT_EQ(pet()._bathroom, 100);
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(Kit, TheBowlFillsOnATapAndTheClinicHeals) {
  scene = [](engine::World& w) {
    AddPetLife(w);
    AddWaterBowl(w, {-2.0f, -3.0f});
    AddHealButton(w, Canvas(w), {540.0f, 1200.0f}, {600.0f, 200.0f});
  };
  Open();
  Frame();
  TapWorld({-2.0f, -3.0f});
  EXPECT_EQ(engine::Find("FillBowl")->GetComponent<engine::SpriteRenderer>()->sprite.name,
            "bowlWater");
  EXPECT_TRUE(engine::Find("water")) << "the full bowl has its water in it";
  EXPECT_EQ(Prefs::GetInt("FullBowl"), 1);

  // Exactly 1000 coins: healing leaves 0 and turns the health word from "Ruim" to "Boa".
  pet().money = 1000;
  pet()._health = "Ruim";
  Click("HealPet");
  EXPECT_EQ(pet().money, 0);
  EXPECT_EQ(pet()._health, "Boa");
  EXPECT_EQ(ErrorLines(), 0);
}

}  // namespace
