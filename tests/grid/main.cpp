// The application the grid's tests run in: offscreen, the platform in test
// mode (timers fire only when a test says so).
#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/testing.h"

namespace {
class AppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        vz::testkit::setActive(true);
        static int argc = 1;
        static char name[] = "grid_tests";
        static char* argv[] = {name, nullptr};
        app_ = new vz::Application(argc, argv);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    vz::Application* app_ = nullptr;
};
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new AppEnvironment);
}  // namespace
