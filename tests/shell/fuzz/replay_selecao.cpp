// Builds the selecao target as FuzzSelecaoEntry, to link beside the others.
#define VZ_FUZZ_ENTRY FuzzSelecaoEntry
#include "fuzz_selecao.cpp"
