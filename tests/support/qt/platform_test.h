#pragma once
#include "platform/app.h"
#include "shell/screen_classes.h"
#include "tests/support/qt/qt_app.h"

// Every test runs with the platform in test mode on the offscreen display,
// with the game's own scaling rule, as the program installs it.
class PlatformTest : public vzt::WindowTest {
protected:
    void SetUp() override {
        vz::setDesignScaleRule([](int w, int h) {
            const vz::Escala e = vz::escalatela(w, h);
            return vz::Scale{e.numerador, e.denominador};
        });
        vzt::WindowTest::SetUp();
    }
};
