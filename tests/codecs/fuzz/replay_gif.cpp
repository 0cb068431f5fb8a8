// Builds the GIF fuzz target under the name replay_main.cpp calls.
#define VZ_FUZZ_ENTRY FuzzGifEntry
#include "fuzz_gif.cpp"
