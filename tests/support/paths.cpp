/*
 * Returns the two folders fixed at compile time by macros.
 */
#include "tests/support/paths.h"

namespace vz::testkit {
const char* sourceDir() { return VZ_TEST_SOURCE_DIR; }
const char* binDir() { return VZ_TEST_BIN_DIR; }
}  // namespace vz::testkit
