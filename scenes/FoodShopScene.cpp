#include "scenes/FoodShopScene.h"

#include "platform/view/Image.h"
#include "platform/view/RectTransform.h"
#include "platform/view/VerticalLayout.h"
#include "scenes/FoodCatalogue.h"
#include "scenes/InventoryPanelKit.h"
#include "scenes/ShopSceneKit.h"
#include "scenes/UiKit.h"
#include "shop/Shop.h"

namespace {

using engine::Vec2;

const char* const kCartEmoji = "\xF0\x9F\x9B\x92";
constexpr engine::Color kMarketGreen{0.86f, 0.95f, 0.84f, 1.0f};
// Opaque, so the drifting cloud passes behind the cards.
constexpr engine::Color kCardFace{1.0f, 0.97f, 0.90f, 1.0f};

// Six cards one under the other between the header and the back button.
constexpr Vec2 kCardSize{920.0f, 190.0f};
constexpr float kCardGap = 22.0f;
constexpr Vec2 kListCenter{540.0f, 1000.0f};
constexpr Vec2 kListSize{920.0f, 1280.0f};

// A card: the food's picture (child 0), its price (child 1), over the whole card the buy
// button (child 2) showing a "Buy" pill on the right, then the food's name (child 3) and
// what it fills and how many are owned (child 4).
engine::SceneObject& AddCardTemplate(engine::World& w) {
  engine::SceneObject& card = w.CreateTemplate("shopItemTemplate");
  card.AddComponent<engine::RectTransform>()->size = kCardSize;
  auto* face = card.AddComponent<engine::Image>();
  face->sprite =
      engine::Sprite{.name = "card", .emoji = "", .shape = engine::SpriteShape::RoundedRect};
  face->color = kCardFace;
  face->raycastTarget = false;

  ui::AddEmojiImage(w, card, "picture", "", {-350.0f, 0.0f}, {150.0f, 150.0f});
  engine::Text& price =
      ui::AddLabel(w, card, "price", "", {100.0f, -40.0f}, {200.0f, 90.0f}, ui::type::kHeading,
                   ui::palette::kInk, engine::TextAlignment::Right);
  price.bold = true;
  engine::Image& buy = ui::AddPanel(w, card, "Buy", {0.0f, 0.0f}, kCardSize, engine::Color::kClear);
  buy.gameObject().AddComponent<engine::Button>();
  engine::Image& pill = ui::AddPanel(w, buy.gameObject(), "pill", {320.0f, 0.0f}, {220.0f, 110.0f},
                                     ui::palette::kButton);
  pill.raycastTarget = false;
  ui::AddLabel(w, pill.gameObject(), "label", "Buy", {0.0f, 0.0f}, {200.0f, 100.0f});
  ui::AddLabel(w, card, "foodName", "", {-140.0f, -40.0f}, {240.0f, 90.0f}, ui::type::kBody,
               ui::palette::kInk, engine::TextAlignment::Left)
      .bold = true;
  ui::AddLabel(w, card, "details", "", {-40.0f, 50.0f}, {440.0f, 60.0f}, ui::type::kSmall,
               ui::palette::kInk, engine::TextAlignment::Left);
  return card;
}

}  // namespace

void BuildFoodShop(engine::World& w) {
  engine::SceneObject& canvas =
      AddShopBasics(w, {.title = "Food Shop", .emoji = kCartEmoji, .background = kMarketGreen});
  AddInventorySaver(w);

  engine::SceneObject& list = ui::AddRect(w, canvas, "shopContainer", kListCenter, kListSize);
  list.AddComponent<engine::VerticalLayout>()->spacing = kCardGap;

  auto* shop = w.CreateObject("Shop").AddComponent<Shop>();
  shop->shopItem = FoodCatalogue(w).onSale;
  shop->shopContainer = list.handle();
  shop->shopItemTemplate = AddCardTemplate(w).handle();
}
