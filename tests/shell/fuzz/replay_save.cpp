// Builds the save target as FuzzSaveEntry; the define must precede the include.
#define VZ_FUZZ_ENTRY FuzzSaveEntry
#include "fuzz_save.cpp"
