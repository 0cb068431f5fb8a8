#pragma once
// The message of the error a call raises, for the codec tests.
#include <functional>
#include <string>

#include "platform/codecs/image_error.h"

// The text of the E the call raises; empty when it raises nothing (an error
// of another kind goes on).
template <class E = vz::images::ImageError>
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const E& e) {
        return e.what();
    }
    return "";
}
