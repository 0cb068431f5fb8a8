// What a control does when its form is scaled to the screen, beyond its
// geometry and font: a control whose content holds lengths of the form's
// design space (the column stops of a markup label's text) scales them too,
// so the content keeps its proportions with the font that grew with it; a
// control that draws its content at its own pixels (a grid's rows, columns
// and font) scales it so that it shows on every screen what it shows on the
// design's.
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
    // A control whose content keeps the pixels of its design on the design's
    // screen (a grid's rows and columns, a check box's caption) is told the
    // factor of a form's own scaling (scaleBy), never the full-screen forms'
    // scaling to the screen; one whose content goes with the font the form
    // scaled (followsForm) every factor.
    virtual void changeScale(int m, int d) = 0;
    virtual bool followsForm() const { return false; }
};

}  // namespace vz
