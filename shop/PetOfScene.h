#pragma once

class PetController;

// The scene's pet, through its shared instance. The shops and the panel cannot work without
// it: a scene that holds them without the pet life is built wrong, and the handler ends with
// an error line saying so.
PetController& PetOfScene();
