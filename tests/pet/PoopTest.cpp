/*
 * Checks the poop lying in the room against its stored record, and the rule for using the toilet.
 * The record is what survives a change of scene: the tests spawn or clean, leave for the Start
 * Menu, come back and count the tagged objects. The toilet test opens a new world for each case
 * and reads the sound, the bathroom value and the fade trigger straight after the call.
 */
#include "pet/PetController.h"
#include "pet/PoopController.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/view/Animator.h"
#include "tests/pet/PetWorld.h"

namespace {

using engine::Prefs;

class Poop : public pettest::PetWorld {
 protected:
  void SetUp() override {
    PetWorld::SetUp();
    scene = [this](engine::World& w) {
      pettest::AddPet(w, {.hourLength = 600.0f});
      // Loading the room again runs this builder a second time in the same world; the template is
      // made anew only if its handle no longer holds.
      if (!poopTemplate) {
        engine::SceneObject& poop = w.CreateTemplate("poop");
        poop.tag = "poop";
        poop.AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
        poopTemplate = poop.handle();
      }
      engine::SceneObject& at = w.CreateObject("poopLocation");
      at.transform().SetPosition({2.0f, -2.0f});
      auto* poops = w.CreateObject("PoopController").AddComponent<PoopController>();
      poops->poop = poopTemplate;
      poops->poopLocation = at.handle();
      poops->theAnim = engine::HandleTo(engine::Find("Pet")->GetComponent<engine::Animator>());
    };
  }
  PetController& pet() { return *PetController::instance.get(); }
  size_t Poops() { return engine::FindAllWithTag("poop").size(); }

  engine::Handle<engine::SceneObject> poopTemplate;
};

TEST_F(Poop, ARoomWithAPoopOnRecordShowsExactlyOne) {
  Open();
  Frame();
  EXPECT_EQ(Poops(), 0u);
  PoopController::instance->SpawnPoop();
  PoopController::instance->SpawnPoop();
  // The record is a flag, not a count: two lie in the room now, and the reload below brings back
  // one, at the set location.
  Prefs::SetInt("Poop", 1);
  Frame();
  EXPECT_EQ(Poops(), 2u);

  pet().SavePet();
  world->LoadScene("Start Menu");
  Frame();
  EXPECT_EQ(Poops(), 0u);
  world->LoadScene("Main Scene");
  Frame();
  // Gives the rebuilt room a further frame to put the recorded poop back before it is counted.
  Frame();
  ASSERT_EQ(Poops(), 1u);
  EXPECT_EQ(engine::FindWithTag("poop")->transform().position(), engine::Vec2(2.0f, -2.0f));
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(Poop, CleaningOneClearsTheRecord) {
  Open();
  Frame();
  PoopController::instance->SpawnPoop();
  Prefs::SetInt("Poop", 1);
  // Moved before the second one spawns, while the tag still finds just one object. With the two 4
  // units apart, the tap can hit only this one.
  engine::FindWithTag("poop")->transform().SetPosition({-2.0f, -2.0f});
  PoopController::instance->SpawnPoop();
  Frame();
  TapWorld({-2.0f, -2.0f});
  EXPECT_EQ(Poops(), 1u);
  // One poop still lies there, yet the record is cleared, so the room comes back empty below.
  EXPECT_EQ(Prefs::GetInt("Poop"), 0);
  EXPECT_TRUE(Played(4));

  world->LoadScene("Start Menu");
  Frame();
  world->LoadScene("Main Scene");
  Frame();
  Frame();
  EXPECT_EQ(Poops(), 0u);
}

TEST_F(Poop, TheToiletOnlyWhenThePetNeedsIt) {
  struct Case {
    int bathroom;
    bool petKind;
    int sound;
    int after;
  };
  // 80 is the lowest value refused: bathroom stays as it is and the sound depends on the kind, 6
  // with "PetSelected" stored and 7 without. At 79 the pet goes: sound 3 and bathroom back to 100,
  // for either kind.
  const Case cases[] = {
      {80, true, 6, 80}, {80, false, 7, 80}, {79, true, 3, 100}, {0, false, 3, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bathroom);
    // The store outlives Kill. Without this the key set in the first case would still be there in
    // the second, which needs it missing.
    Prefs::DeleteAll();
    if (c.petKind) Prefs::SetInt("PetSelected", 0);
    Open();
    Frame();
    pet()._bathroom = c.bathroom;
    const float happiness = pet()._happiness;
    PoopController::instance->GoPoop();
    EXPECT_TRUE(Played(c.sound));
    EXPECT_EQ(pet()._bathroom, c.after);
    // Unlike soiling the room, a visit to the toilet costs no happiness.
    EXPECT_EQ(pet()._happiness, happiness);
    EXPECT_EQ(engine::Find("Pet")->GetComponent<engine::Animator>()->GetTrigger("Fade"),
              c.sound == 3);
    EXPECT_EQ(Poops(), 0u);
    Kill();
  }
}

}  // namespace
