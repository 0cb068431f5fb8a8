#pragma once
// Where a test program finds the source tree and the built program's folder
// (the data, the generated pictures and sounds, varzelan-lab). The places
// are compiled into one file of the test support only, so that the test
// sources themselves do not depend on where the tree is checked out.

namespace vz::testkit {
const char* sourceDir();
const char* binDir();
}  // namespace vz::testkit

#define VZ_SOURCE_DIR (::vz::testkit::sourceDir())
#define VZ_BIN_DIR (::vz::testkit::binDir())
