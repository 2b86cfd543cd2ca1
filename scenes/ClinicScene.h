#pragma once

#include "platform/core/World.h"

// "Clinic": the pet on the vet's table; one tap on the heal button, paid in coins, makes an
// ill pet well. The coins and the health face show at the top; a button leads back to the
// room.
void BuildClinic(engine::World& w);
