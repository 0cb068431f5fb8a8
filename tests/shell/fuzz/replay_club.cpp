// Builds the club fuzz target as FuzzClubEntry, the name replay_main.cpp calls.
#define VZ_FUZZ_ENTRY FuzzClubEntry
#include "fuzz_club.cpp"
