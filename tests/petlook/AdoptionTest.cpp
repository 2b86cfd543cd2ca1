#include "pet/ChoosePet.h"
#include "pet/GetPetName.h"
#include "pet/PetController.h"
#include "platform/store/Prefs.h"
#include "platform/view/InputField.h"
#include "platform/view/RectTransform.h"
#include "tests/pet/PetWorld.h"

namespace {

using engine::Prefs;

// The start menu: the pet, the name field (whose end of edit names the pet), three animals of
// the pet kind, two cats and the loading screen, all hidden.
class Adoption : public pettest::PetWorld {
 protected:
  void SetUp() override {
    PetWorld::SetUp();
    scene = [](engine::World& w) {
      pettest::AddPet(w);
      engine::SceneObject& fieldObject = w.CreateObject("petNameInput");
      fieldObject.AddComponent<engine::RectTransform>();
      auto* field = fieldObject.AddComponent<engine::InputField>();
      field->onEndEdit.AddConfigured(
          [](const std::string& name) { GetPetName::instance->GetName(name); });
      w.CreateObject("GetPetName").AddComponent<GetPetName>()->petNameInput =
          engine::HandleTo(field);

      auto* choose = w.CreateObject("ChoosePet").AddComponent<ChoosePet>();
      engine::SceneObject& loading = w.CreateObject("loadingScreen");
      choose->loadingScreen = engine::HandleTo(loading.AddComponent<engine::Image>());
      loading.SetActive(false);
      for (const char* name : {"dog0", "dog1", "dog2", "cat0", "cat1"}) {
        engine::SceneObject& animal = w.CreateObject(name);
        animal.SetActive(false);
        (name[0] == 'd' ? choose->pets : choose->cats).push_back(animal.handle());
      }
    };
  }

  engine::InputField& Field() { return *GetPetName::instance->petNameInput; }
  // Types as a keyboard does, into the focused field.
  void Type(const std::string& text, bool thenReturn) {
    Field().Focus();
    for (char c : text) {
      engine::Input::FeedText(std::string(1, c));
      Frame();
    }
    if (thenReturn) HoldKeyOneFrame(engine::Key::Return);
    Frame();
  }
  // The names of the animals shown.
  std::string Shown() {
    std::string shown;
    for (const char* name : {"dog0", "dog1", "dog2", "cat0", "cat1"}) {
      if (world->Find(name)) shown += std::string(name) + " ";
    }
    return shown;
  }
};

TEST_F(Adoption, BeforeAnyAdoptionTheFirstCatIsShown) {
  Open("Start Menu");
  Frame();
  EXPECT_EQ(Shown(), "cat0 ");
}

TEST_F(Adoption, AnEmptyNameStartsTheMenuOverAndAdoptsNothing) {
  Open("Start Menu");
  Frame();
  const ChoosePet* before = ChoosePet::instance.get();
  ChoosePet::instance->ChooseCatTemplate();
  ChoosePet::instance->ChoosePetTemplate();
  Frame();
  EXPECT_NE(ChoosePet::instance.get(), before) << "the start menu was not loaded again";
  EXPECT_FALSE(Prefs::HasKey("CatSelected"));
  EXPECT_FALSE(Prefs::HasKey("PetSelected"));
  EXPECT_EQ(world->Find("loadingScreen"), nullptr);
}

TEST_F(Adoption, ATypedNameAdoptsACatOnce) {
  Open("Start Menu");
  Frame();
  Type("Mia", true);
  EXPECT_EQ(GetPetName::instance->petName, "Mia");
  EXPECT_EQ(Prefs::GetString("_name"), "Mia") << "the end of the edit names and saves the pet";

  PetController::instance->_weigth = 3.5f;
  ChoosePet::instance->ChooseCatTemplate();
  ASSERT_TRUE(Prefs::HasKey("CatSelected"));
  const int drawn = Prefs::GetInt("CatSelected");
  EXPECT_TRUE(world->Find("loadingScreen"));
  EXPECT_NE(world->Find(drawn == 0 ? "cat0" : "cat1"), nullptr);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("_weigth"), 2.0f) << "a cat starts at 2 kg";

  // A second press with another name shows the same cat and draws nothing.
  world->Find(drawn == 0 ? "cat0" : "cat1")->SetActive(false);
  Field().SetText("Other");
  Frame();
  ChoosePet::instance->ChooseCatTemplate();
  EXPECT_EQ(Prefs::GetInt("CatSelected"), drawn);
  EXPECT_EQ(Shown(), drawn == 0 ? "cat0 " : "cat1 ");
  EXPECT_EQ(Prefs::GetString("_name"), "Mia");
}

// The other kind's button, pressed before the scene changes, adopts a second animal; from then
// on the pet kind is the one shown.
TEST_F(Adoption, BothKindsAdoptedShowThePetKind) {
  Open("Start Menu");
  Frame();
  Type("Rex", true);
  ChoosePet::instance->ChooseCatTemplate();
  ChoosePet::instance->ChoosePetTemplate();
  ASSERT_TRUE(Prefs::HasKey("CatSelected"));
  ASSERT_TRUE(Prefs::HasKey("PetSelected"));
  const std::string dog = "dog" + std::to_string(Prefs::GetInt("PetSelected"));

  Reopen("Start Menu");
  Frame();
  EXPECT_EQ(Shown(), dog + " ");
}

// A stored index that names no animal shows none rather than failing.
TEST_F(Adoption, AnUnknownStoredIndexShowsNoAnimal) {
  Prefs::SetInt("PetSelected", 9);
  Open("Start Menu");
  Frame();
  EXPECT_EQ(Shown(), "");
}

// Typed but not confirmed (the keyboard still open): the pet takes the name in the field.
TEST_F(Adoption, AnUnconfirmedNameIsTheFieldsText) {
  Open("Start Menu");
  Frame();
  Type("Tom", false);
  ASSERT_TRUE(Field().isFocused());
  EXPECT_EQ(GetPetName::instance->petName, "");
  ChoosePet::instance->ChoosePetTemplate();
  EXPECT_EQ(Prefs::GetString("_name"), "Tom");
  EXPECT_TRUE(Prefs::HasKey("PetSelected"));
}

// Escape closes the keyboard without confirming: the name stays the last confirmed one.
TEST_F(Adoption, EscapeKeepsTheLastConfirmedName) {
  Open("Start Menu");
  Frame();
  Type("Bo", true);
  Field().Focus();
  engine::Input::FeedText("b");
  Frame();
  HoldKeyOneFrame(engine::Key::Escape);
  Frame();
  EXPECT_EQ(GetPetName::instance->petName, "Bo");
}

}  // namespace
