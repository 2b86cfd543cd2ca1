/*
 * Hands the command line and the game's scenes to AppMain.
 */
#include "app/AppMain.h"
#include "scenes/GameScenes.h"

int main(int argc, char** argv) { return AppMain(argc, argv, GameScenes()); }
