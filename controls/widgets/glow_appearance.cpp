/*
 * Does the channel arithmetic for darker and mixed colours and fills the five colour sets, first
 * with defaults, later from another appearance or a numbered preset. The constructor writes the
 * sets directly; Assign and ApplyStylePreset write through store, so onChange hears of each value
 * that really changes. A preset takes its normal colours from a table row, where it has one, and
 * the switch then sets the hot, down and checked ones. Presets build on what is there: they leave
 * the disabled set alone, and some leave borders or gradients too.
 */
#include "controls/widgets/glow_appearance.h"

#include <algorithm>

#include "controls/canvas/blend.h"
#include "controls/widgets/widget_types.h"

namespace vz {

namespace {

// The hot colours; down and checked start as the hot ones a tenth darker in
// red and green, disabled as the normal ones a twentieth darker.
constexpr TColor kColorHot = 16117985, kColorHotTo = 16372402, kColorMirrorHot = 16107693,
                 kColorMirrorHotTo = 16775412;
constexpr int kDownDarken = -10, kDisabledDarken = -5;

// The hot, down and checked colours most presets share.
constexpr TColor kOrangeHot[5] = {15465983, 11332863, 5888767, 10807807, 10079963};
// Entries 0 to 3 follow the order of setFour, upper start and end, then mirror start and end;
// entry 4 is the border, as in the hot row.
constexpr TColor kOrangeDown[5] = {7778289, 4296947, 946929, 5021693, 4548219};
// There is no border entry here: of the presets sharing these colours only 4, 5 and 9 set the
// checked border, from the constant below.
constexpr TColor kOrangeChecked[4] = {11918331, 7915518, 10480637, 5682430};
constexpr TColor kOrangeBorderChecked = 4548219;

// The four normal colours and the border of the presets that set them.
struct NormalRow {
    int preset;
    TColor color, colorTo, mirror, mirrorTo, border;
};
// Searched by the preset field and not by position, since 8 and 12 have no row.
constexpr NormalRow kNormalRows[] = {
    {0, 15653832, 16178633, 15586496, 16245200, 14727579},
    {1, 15133154, 15128792, 15133154, 13152947, 9598070},
    {2, 13627626, 13627626, 13627626, 9224369, 9224369},
    {3, 16777215, 13226453, 16777215, 13226453, 0},
    {4, 15653832, 16178633, 15586496, 16245200, 14727579},
    {5, 14671574, 15000283, 14144974, 15197664, 12631218},
    {6, 16777215, 12179676, 12179676, 12179676, 12179676},
    {7, 16777215, 14675440, 14675440, 14675440, 10070188},
    {9, 15987697, 16119283, 15657703, 16316406, 13421257},
    {10, 16644337, 16644337, 16576469, 16644337, 16637593},
    {11, 16575452, 16571329, 16571329, 16571329, 13542013},
};

int channel(int c, int p) {
    // At -10 a channel of 200 becomes 180, and 225 gives 202.5, which goes to the even 202. At +20
    // a channel of 200 stays and a zero one becomes 20. A percent below -100 would make a lit
    // channel negative.
    return c == 0 ? std::max(0, p) : roundEven(std::min(100, p + 100) * c / 100.0);
}

}  // namespace

TColor DarkerColorRGB(TColor color, int pr, int pg, int pb) {
    TColor c = colorToRGB(color);
    return rgb(channel(redOf(c), pr), channel(greenOf(c), pg), channel(blueOf(c), pb));
}

TColor BlendColor(TColor c1, TColor c2, int step) {
    // The two ends hand a colour back as it was given, without colorToRGB, so the result need not
    // be a plain RGB value.
    if (step >= 100) return c1;
    if (step <= 0) return c2;
    TColor a = colorToRGB(c1), b = colorToRGB(c2);
    // step x a + (100 - step) x b over 100 is exact, so a true half rounds to
    // the even neighbour.
    auto mix = [step](int x, int y) {
        // With step 20, x = 200 and y = 100 this is (4000 + 8000) / 100 = 120.
        return std::min(255, roundEven((step * x + (100 - step) * y) / 100.0));
    };
    return rgb(mix(redOf(a), redOf(b)), mix(greenOf(a), greenOf(b)), mix(blueOf(a), blueOf(b)));
}

// The order of the blocks matters: the checked set starts as a copy of the finished down set, and
// the disabled set is worked out from the normal one.
TGlowButtonAppearance::TGlowButtonAppearance() {
    sets_[gkNormal] = {clWhite, clWhite, clSilver, clWhite, clSilver, ggVertical, ggVertical};
    sets_[gkHot] = {kColorHot, kColorHotTo, kColorMirrorHot, kColorMirrorHotTo,
                    clBlue,    ggRadial,    ggRadial};
    // The blue percent of 0 keeps the blue channel as it is.
    auto down = [](TColor c) { return DarkerColorRGB(c, kDownDarken, kDownDarken, 0); };
    sets_[gkDown] = {
        down(kColorHot), down(kColorHotTo), down(kColorMirrorHot), down(kColorMirrorHotTo), clNavy,
        ggRadial,        ggRadial};
    sets_[gkChecked] = sets_[gkDown];
    sets_[gkChecked].border = clBlue;
    sets_[gkChecked].gradientMirror = ggVertical;
    const GlowColorSet& n = sets_[gkNormal];
    // A white channel goes from 255 to 242 (242.25 before rounding).
    auto dim = [](TColor c) { return DarkerColor(c, kDisabledDarken); };
    sets_[gkDisabled] = {dim(n.color), dim(n.colorTo), dim(n.mirror), dim(n.mirrorTo),
                         clGray,       ggRadial,       ggRadial};
}

void TGlowButtonAppearance::Assign(const TGlowButtonAppearance& s) {
    if (&s == this) return;
    for (int k = 0; k < 5; ++k) {
        GlowColorSet& d = sets_[k];
        const GlowColorSet& from = s.sets_[k];
        store(d.border, from.border);
        store(d.color, from.color);
        store(d.colorTo, from.colorTo);
        store(d.mirror, from.mirror);
        store(d.mirrorTo, from.mirrorTo);
        store(d.gradient, from.gradient);
        store(d.gradientMirror, from.gradientMirror);
    }
}

// Each colour is stored on its own, so one call can fire onChange up to four times.
void TGlowButtonAppearance::setFour(GlowSetKind k, TColor a, TColor b, TColor c, TColor d) {
    store(sets_[k].color, a);
    store(sets_[k].colorTo, b);
    store(sets_[k].mirror, c);
    store(sets_[k].mirrorTo, d);
}

void TGlowButtonAppearance::ApplyStylePreset(int n) {
    for (const NormalRow& r : kNormalRows) {
        if (r.preset != n) continue;
        setFour(gkNormal, r.color, r.colorTo, r.mirror, r.mirrorTo);
        setBorderColor(r.border);
        setGradient(ggVertical);
        setGradientMirror(ggVertical);
    }
    auto verticalStates = [this](bool mirrors) {
        // Without mirrors the three sets keep the mirror gradient they had, so the face can depend
        // on the preset applied before.
        for (GlowSetKind k : {gkHot, gkDown, gkChecked}) {
            store(sets_[k].gradient, ggVertical);
            if (mirrors) store(sets_[k].gradientMirror, ggVertical);
        }
    };
    switch (n) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
    case 9:
        setFour(gkHot, kOrangeHot[0], kOrangeHot[1], kOrangeHot[2], kOrangeHot[3]);
        setBorderColorHot(kOrangeHot[4]);
        setFour(gkDown, kOrangeDown[0], kOrangeDown[1], kOrangeDown[2], kOrangeDown[3]);
        setBorderColorDown(kOrangeDown[4]);
        setFour(gkChecked, kOrangeChecked[0], kOrangeChecked[1], kOrangeChecked[2],
                kOrangeChecked[3]);
        verticalStates(true);
        // The other presets of this group keep the checked border they find.
        if (n == 4 || n == 5 || n == 9) setBorderColorChecked(kOrangeBorderChecked);
        break;
    case 6:
        setFour(gkHot, 15717318, 15717318, 15717318, 15717318);
        setBorderColorHot(clHighlight);
        setFour(gkDown, 11899524, 11899524, 11899524, 11899524);
        setBorderColorDown(clHighlight);
        setFour(gkChecked, 12179676, 12179676, 12179676, 12179676);
        setBorderColorChecked(clBlack);
        verticalStates(false);
        break;
    case 10:
        setFour(gkHot, clWhite, 16775920, 16775920, 16775920);
        setBorderColorHot(16577242);
        setFour(gkDown, 16576469, 16576469, 16643299, 16643299);
        setBorderColorDown(16703386);
        setFour(gkChecked, 16576469, 16443846, 16243362, 16510419);
        setBorderColorChecked(16703386);
        verticalStates(false);
        break;
    case 11:
        setFour(gkHot, 16645114, 16643051, 16643051, 16645114);
        setBorderColorHot(16504504);
        setFour(gkDown, 16575452, 16571329, 16571329, 16575452);
        setBorderColorDown(13542013);
        setFour(gkChecked, 16645114, 16643051, 16575452, 16575452);
        setBorderColorChecked(clHighlight);
        verticalStates(false);
        break;
    case 12:
        // 12 has no table row, so its normal colours are set here; the normal border and all
        // gradients stay as they were.
        setFour(gkNormal, clBtnFace, clBtnFace, clBtnFace, clBtnFace);
        setFour(gkHot, clSilver, clSilver, clSilver, clSilver);
        setBorderColorHot(clGray);
        setFour(gkDown, clHighlight, clHighlight, clHighlight, clHighlight);
        setBorderColorDown(clHighlight);
        setFour(gkChecked, clGray, clGray, clGray, clGray);
        setBorderColorChecked(clGray);
        break;
    default: break;
    }
}

}  // namespace vz
