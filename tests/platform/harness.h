#pragma once
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>

#include "platform/app.h"
#include "platform/testing.h"
#include "shell/screen_classes.h"

// Every test runs with the platform in test mode on the offscreen display.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        vz::testkit::reset();
        // The game's own scaling rule, as the program installs it.
        vz::setDesignScaleRule([](int w, int h) {
            const vz::Escala e = vz::escalatela(w, h);
            return vz::Scale{e.numerador, e.denominador};
        });
        vz::screen::setTestMetrics(1024, 768, 96);
        vz::screen::setCursor(vz::screen::crDefault);
        vz::Application::instance()->clearTerminated();
    }
    void TearDown() override {
        vz::screen::setCursor(vz::screen::crDefault);
        flushDeletes();
        // Every handler's error stops at its edge; none may reach Qt.
        EXPECT_TRUE(vz::testkit::errorsThroughQt().empty())
            << vz::testkit::errorsThroughQt().front().toStdString();
    }
    static void flushDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};
