// Builds the PNG fuzz target under the name replay_main.cpp calls.
#define VZ_FUZZ_ENTRY FuzzPngEntry
#include "fuzz_png.cpp"
