#pragma once

// Writes the pet's state through its shared instance before the shell leaves a scene. Every
// scene the shell leaves with a save holds the pet; one without it is a scene fault, so the
// calling handler ends with an error line saying who needed it (`who`) instead of leaving
// without a save.
void SaveThePet(const char* who);
