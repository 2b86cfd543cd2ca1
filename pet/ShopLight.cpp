/*
 * While it runs, its object's active state follows the night flag.
 */
#include "pet/ShopLight.h"

#include "pet/GlobalLightController.h"

void ShopLight::Update() {
  if (const GlobalLightController* dayNight = GlobalLightController::instance.get()) {
    gameObject().SetActive(dayNight->night);
  }
}
