// What a control does when its form is scaled to the screen, beyond its
// geometry and font: a control whose content holds lengths of the form's
// design space (the column stops of a markup label's text) scales them too,
// so the content keeps its proportions with the font that grew with it.
// Form::scaleBy and scaleControl (platform/form.h) call it.
#pragma once
#include <numeric>

namespace vz {

// A scale num/den taken further by m/d, kept in lowest terms (scales taken
// one after another compose, and the terms stay small).
inline void composeScale(int& num, int& den, int m, int d) {
    num *= m;
    den *= d;
    const int g = std::gcd(num, den);
    num /= g;
    den /= g;
}

class ScaledContent {
public:
    virtual ~ScaledContent() = default;
    // The form has scaled the control by m/d (after its geometry and font).
    virtual void changeScale(int m, int d) = 0;
};

}  // namespace vz
