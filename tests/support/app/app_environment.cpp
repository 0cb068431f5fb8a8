// The one application of a program of window tests, made before any test
// runs (the programs that register the screens make their own).
#include "tests/support/qt/qt_app.h"

namespace {
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new vzt::AppEnvironment("vz_tests"));
}  // namespace
