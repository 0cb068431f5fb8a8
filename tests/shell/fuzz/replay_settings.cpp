// Builds the settings target as FuzzSettingsEntry, replacing the default in fuzz_common.h.
#define VZ_FUZZ_ENTRY FuzzSettingsEntry
#include "fuzz_settings.cpp"
