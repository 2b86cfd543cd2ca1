/*
 * Starts the ordinary app entry point with the demo scenes.
 */
#include "app/AppMain.h"
#include "tests/app/DemoScenes.h"

int main(int argc, char** argv) { return AppMain(argc, argv, DemoScenes()); }
