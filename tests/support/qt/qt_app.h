#pragma once
// The windows' side of the tests: the one application of a test program,
// offscreen with the platform in test mode (timers fire only when a test says
// so), and the set-up and checks every test of a window shares. Header only:
// the programs that test no window never see Qt.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <functional>
#include <string>
#include <utility>

#include "platform/app.h"
#include "platform/testkit/testkit.h"

namespace vzt {

// Made before any test runs: a program registers one with
//   ::testing::AddGlobalTestEnvironment(new vzt::AppEnvironment("name"));
// `depois` runs once the application stands (the screens' registrations).
class AppEnvironment : public ::testing::Environment {
public:
    explicit AppEnvironment(std::string nome, std::function<void()> depois = {})
        : nome_(std::move(nome)), depois_(std::move(depois)) {}
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        vz::testkit::setActive(true);
        argv_[0] = nome_.data();
        app_ = new vz::Application(argc_, argv_);
        if (depois_) depois_();
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    std::string nome_;
    std::function<void()> depois_;
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    vz::Application* app_ = nullptr;
};

// Runs the deletions and the events the last steps posted.
inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A test of windows: the test kit cleared, a 1024 x 768 screen at 96 dpi, the
// ordinary cursor; at the end every handler's error stopped at its edge (none
// reached Qt), and no modal dialog's script failed a step (a control it
// pressed was hidden, disabled or covered).
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        vz::testkit::reset();
        vz::screen::setTestMetrics(1024, 768, 96);
        vz::screen::setCursor(vz::screen::crDefault);
        vz::Application::instance()->clearTerminated();
    }
    void TearDown() override {
        vz::screen::setCursor(vz::screen::crDefault);
        flushDeletes();
        EXPECT_TRUE(vz::testkit::errorsThroughQt().empty())
            << vz::testkit::errorsThroughQt().front().toStdString();
        EXPECT_TRUE(vz::testkit::stepFailures().empty())
            << vz::testkit::stepFailures().front().toStdString();
    }
    static void flushDeletes() { vzt::flushDeletes(); }
};

}  // namespace vzt
