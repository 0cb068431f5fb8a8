// The markup renderer's layout against a fixed-width measurer: every
// character is 3/4 of the point size wide (+1 bold), every run size + 4 high,
// so the expected numbers can be worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/markup/markup_render.h"
#include "shell/markup_text.h"

namespace {

using namespace vz::markup;

int chars(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

struct Drawn {
    std::string text;
    Rect r;
    Font f;
    Color bg;
};

class FixedBackend : public Backend {
public:
    explicit FixedBackend(bool gdip) : gdip_(gdip) {}
    bool gdiplus() const override { return gdip_; }
    int textHeight(const Font& f, std::string_view) override { return f.size + 4; }
    int textWidth(const Font& f, std::string_view t, const Rect&) override {
        return chars(t) * (f.size * 3 / 4 + (f.bold ? 1 : 0));
    }
    int drawText(const Font& f, std::string_view t, const Rect& r, Color bg,
                 std::string_view) override {
        drawn.push_back({std::string(t), r, f, bg});
        return r.left + textWidth(f, t, r);
    }
    Picture picture(std::string_view src, int w, int h) override {
        if (src != "i_gol") return {};
        return {true, w >= 1 && h >= 1 ? w : 16, w >= 1 && h >= 1 ? h : 16};
    }
    void drawPicture(std::string_view src, const Rect& r, bool) override { pictures.push_back(r); }
    void drawRule(int x1, int x2, int y) override { rules.push_back(y); }
    void drawBullet(const Font&, int level, const Rect& r) override { bullets.push_back(r.left); }
    std::vector<Drawn> drawn;
    std::vector<Rect> pictures;
    std::vector<int> rules, bullets;

private:
    bool gdip_;
};

Font base() {
    Font f;
    f.face = "Tahoma";
    f.size = 8;  // 6 wide, 12 high
    f.color = 0x123456;
    return f;
}

Result measure(std::string_view text, bool gdip = false, int width = 1000) {
    FixedBackend b(gdip);
    Params p;
    p.rect = {0, 0, width, 10000};
    p.measureOnly = true;
    Result r;
    render(b, base(), text, p, r);
    return r;
}

// Draws and returns the runs drawn (shadows included).
std::vector<Drawn> draw(std::string_view text, bool gdip = false, Rect rect = {0, 0, 1000, 1000},
                        Result* out = nullptr) {
    FixedBackend b(gdip);
    Params p;
    p.rect = rect;
    p.shadowOffset = 1;
    p.shadowColor = 0;
    Result r;
    render(b, base(), text, p, r);
    if (out) *out = r;
    return b.drawn;
}

TEST(MarkupLayout, MeasuresTagsEntitiesAndLines) {
    struct Case {
        const char* markup;
        int width, height;  // GDI back-end
        const char* plain;
    };
    const Case cases[] = {
        {"", 0, 12, ""},
        {"abc", 20, 12, "abc"},
        {"<FONT size=\"3\">ab</FONT>", 20, 16, "ab"},    // 3 is 12 points
        {"<FONT  size=\"10\">ab</font>", 16, 14, "ab"},  // 10 points
        {"<B>ab</B>cd", 28, 12, "abcd"},                 // bold is 7 wide here
        {"ab<BR>cdef", 26, 24, "ab\rcdef"},
        {"ab\r\ncd", 14, 24, "ab\rcd"},  // CR is a line break, LF dropped
        {"&lt;B&gt;x", 26, 12, "<B>x"},  // never a tag
        {"a &amp; b", 32, 12, "a & b"},
        {"&AMP;&nbsp;&Quot;", 20, 12, "& \""},
        {"ab<Z>cd</Z>ef", 26, 12, "abcdef"},  // hidden: in the text, no room
        {"a<IND x=\"40\">b", 48, 12, "ab"},
        {"abcdefgh<IND x=\"10\">i", 56, 12, "abcdefghi"},  // a stop behind x does nothing
        {"a<IND x=\"4a\">b", 14, 12, "ab"},                // unreadable stop: ignored
        // Numbers stop at a million: the stop is far right, "b" goes below.
        {"a<IND x=\"99999999999\">b", 1000002, 24, "abb"},
        {"a<#b>c", 26, 12, "a#bc"},       // the first "<#" is literal
        {"ab<FONT color", 14, 12, "ab"},  // no ">": the rest is swallowed
        {"ab<", 14, 12, "ab"},
        {"</FONT>ab", 14, 12, "ab"},  // closing without opening
        {"ab<HR>cd", 14, 24, "abcd"},
        {"<P align=\"left\">ab</P>cd", 14, 24, "abcd"},  // </P> ends the line
        {"ab<P>cd", 26, 12, "abcd"},                     // <P> does not
        {"<UL><LI>a</LI><LI>b</LI></UL>", 20, 48, "ab"},
        // The second item's 12 per level counts on the line it ends.
        {"<UL><LI>a<LI>b</UL>", 32, 36, "ab"},
        {"a<IMG src=\"i_gol\">b", 30, 16, "ab"},
        {"a<IMG src=\"nada\">b", 14, 12, "ab"},  // a missing picture takes no room
        {"a<IMG src=\"i_gol\" width=\"30\" height=\"5\">b", 44, 12, "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        Result r = measure(c.markup);
        EXPECT_EQ(r.measuredWidth, c.width);
        EXPECT_EQ(r.measuredHeight, c.height);
        EXPECT_EQ(r.plainText, c.plain);
    }
}

// Markup that lays out no line is one line of "gh" in the caller's font.
TEST(MarkupLayout, EmptyMarkupIsOneLineOfTheBaseFont) {
    for (bool gdip : {false, true}) {
        SCOPED_TRACE(gdip ? "GDI+" : "GDI");
        for (std::string_view text : {"", "   "}) {
            FixedBackend b(gdip);
            Params p;
            p.rect = {0, 0, 200, 200};
            Font f = base();
            f.size = 20;
            Result r;
            render(b, f, text, p, r);
            // A line of blanks is a line on GDI+, dropped on GDI; both 24.
            EXPECT_EQ(r.measuredHeight, 24 + (gdip ? 2 : 0));
        }
    }
}

// "</P>" restores the background saved at the last paragraph background,
// as often as it comes.
TEST(MarkupLayout, ParagraphEndRestoresTheColourSavedAtItsStart) {
    const std::vector<Drawn> d = draw(
        "<FONT bgcolor=\"#FF0000\"><P bgcolor=\"#0000FF\">a</P>b<FONT bgcolor=\"#00FF00\">c</P>d");
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0].bg, 0xFF0000u);  // a: the paragraph's blue
    EXPECT_EQ(d[1].bg, 0x0000FFu);  // b: the red saved at the paragraph
    EXPECT_EQ(d[2].bg, 0x00FF00u);  // c: green
    EXPECT_EQ(d[3].bg, 0x0000FFu);  // d: the red once more
}

TEST(MarkupLayout, LongMarkupIsLaidOutWhole) {
    // Long texts, tags without end and stray "<" measure to the end; each
    // is laid out in one sweep over the text, however long it is.
    struct Case {
        const char* piece;
        int times, height;
    };
    const Case cases[] = {
        {"ab ", 200000, 200000 / 16 * 12},       // 16 words of 18 pixels a line of 300
        {"a<BR>", 200000, 200000 * 12},          // no space anywhere
        {"<B>x</B>", 210000, 210000 / 42 * 12},  // one word of 42 bold letters a line
        {"<", 200000, 12},                       // a tag without ">" swallows the rest
        {"<FONT color=\"#", 50000, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        std::string text;
        for (int i = 0; i < c.times; ++i) text += c.piece;
        Result r = measure(text, false, 300);
        EXPECT_EQ(r.measuredHeight, c.height);
        // Drawn into a small area, the lines below it are left out.
        EXPECT_LT(draw(text, false, {0, 0, 300, 40}).size(), 500u);
    }
    EXPECT_EQ(measure(std::string(100000, 'a') + "<BR>b").plainText.size(), 100002u);
}

TEST(MarkupLayout, BackEndsDifferInSpacesAndHeight) {
    // GDI+ adds 2 to the height; a run of one space is 0 wide there.
    EXPECT_EQ(measure("", true).measuredHeight, 14);
    EXPECT_EQ(measure("<B>a</B> <B>b</B>", true).measuredWidth, 16);
    EXPECT_EQ(measure("<B>a</B> <B>b</B>", false).measuredWidth, 22);
    // The trailing space counts in the GDI+ line width only.
    EXPECT_EQ(measure("ab ", true).measuredWidth, 20);
    EXPECT_EQ(measure("ab ", false).measuredWidth, 14);
}

TEST(MarkupLayout, WrapsWordsAndKeepsLongWordsWhole) {
    // 30 wide: "aaa " is 24, two such words do not fit on one line.
    Result gdi = measure("aaa bbb ccc", false, 30);
    EXPECT_EQ(gdi.measuredHeight, 36);
    EXPECT_EQ(gdi.measuredWidth, 20);  // trailing spaces taken off
    Result gdip = measure("aaa bbb ccc", true, 31);
    EXPECT_EQ(gdip.measuredHeight, 36 + 2);
    // A word longer than the line stays whole on a line of its own.
    Result longWord = measure("abcdefghij kl", false, 30);
    EXPECT_EQ(longWord.measuredHeight, 24);
    EXPECT_EQ(longWord.measuredWidth, 62);
    // GDI+: the piece after a tag continues the word already on the line.
    EXPECT_EQ(measure("aaa<B>bbbb</B>", true, 31).measuredHeight, 14);
    EXPECT_EQ(measure("aaa<B>bbbb</B>", false, 31).measuredHeight, 24);
    // Without word wrap lines break only at tags.
    FixedBackend b(false);
    Params p;
    p.rect = {0, 0, 30, 1000};
    p.measureOnly = true;
    p.wordWrap = false;
    Result r;
    render(b, base(), "aaa bbb ccc", p, r);
    EXPECT_EQ(r.measuredHeight, 12);
}

TEST(MarkupLayout, ColoursFromNamesAndHex) {
    EXPECT_EQ(MarkupColorByName("clred"), 0x0000FFu);
    EXPECT_EQ(MarkupColorByName("clbtnface"), 0xFF00000Fu);
    EXPECT_EQ(MarkupColorByName("clnada"), 0u);
    EXPECT_EQ(MarkupHexToColor("#FF8000"), 0x0080FFu);
    EXPECT_EQ(MarkupHexToColor("#F"), 0u);
    struct Case {
        const char* markup;
        Color colour;
    };
    const Case cases[] = {
        {"<FONT color=\"clRed\">x</FONT>", 0x0000FF},
        {"<FONT color=\"#00ff00\">x</FONT>", 0x00FF00},  // read from the upper-cased tag
        {"<FONT color=\"clNada\">x</FONT>", 0},
        {"<FONT color=\"\">x</FONT>", 0x123456},  // empty: unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        auto runs = draw(c.markup);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].f.color, c.colour);
    }
    // After </FONT> the base colour is back.
    auto runs = draw("<FONT color=\"clred\">a</FONT>b");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].f.color, 0x123456u);
}

// A name escaped for markup is drawn exactly as it was written, whatever it
// holds: the entities of a run are decoded once.
TEST(MarkupLayout, EscapedNamesShowAsWritten) {
    for (const char* name : {"A&B", "&lt;", "&amp;amp;", "<B>Bold</B>", "x > y", "R&D &copy;"}) {
        SCOPED_TRACE(name);
        Result r = measure("<B>" + vz::escapamarkup(name) + "</B>");
        EXPECT_EQ(r.plainText, name);
        // No tag came out of the name: all of it is bold.
        for (const Drawn& d : draw("<B>" + vz::escapamarkup(name) + "</B>")) EXPECT_TRUE(d.f.bold);
    }
    EXPECT_EQ(decodeEntities("&euro;&sect;&permil;&reg;&trade;&para;"),
              "\u20AC\u00A7\u2030\u00AE\u2122\u00B6");
}

TEST(MarkupLayout, ParagraphAlignmentStaysUntilChanged) {
    // 100 wide, GDI: "ab" is 12 wide, centred at 44.
    auto runs =
        draw("<P align=\"center\">ab</P>cd<BR><P align=\"right\">ef", false, {0, 0, 100, 1000});
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].r.left, 44);
    EXPECT_EQ(runs[1].r.left, 44);  // still centred
    EXPECT_EQ(runs[2].r.left, 88);
    // GDI+ lays out from Left + 1.
    auto g = draw("<P align=\"center\">ab", true, {0, 0, 100, 1000});
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].r.left, 1 + (99 - 12) / 2);
}

TEST(MarkupLayout, ColumnStopsLineUpAndNeverMoveThePenBack) {
    auto runs = draw("a<IND x=\"40\">b<BR>ccc<IND x=\"40\">d<IND x=\"80\">e");
    std::vector<int> lefts;
    for (const Drawn& d : runs)
        if (d.f.color != 0) lefts.push_back(d.r.left);  // shadows are black here
    EXPECT_EQ(lefts, (std::vector<int>{0, 40, 0, 40, 80}));
    // A name longer than its column: the next column starts after it.
    auto longName = draw("Nome muito longo<IND x=\"20\">X");
    ASSERT_EQ(longName.size(), 4u);  // "Nome ", "muito ", "longo", "X"
    EXPECT_EQ(longName[3].r.left, 16 * 6);
}

TEST(MarkupLayout, ShadowIsDrawnFirstAtTheOffset) {
    auto runs = draw("<SHAD>ab</SHAD>c");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].f.color, 0u);  // shadow colour
    EXPECT_EQ(runs[0].r.left, 1);
    EXPECT_EQ(runs[0].r.top, 1);
    EXPECT_EQ(runs[1].r.left, 0);
    EXPECT_EQ(runs[1].f.color, 0x123456u);
    EXPECT_EQ(runs[2].text, "c");
}

TEST(MarkupLayout, PicturesFlowAndLinesBelowTheBottomAreNotDrawn) {
    FixedBackend b(false);
    Params p;
    p.rect = {0, 0, 30, 1000};
    Result r;
    // "abcd" is 24: the 16-wide picture goes to the next line.
    render(b, base(), "abcd<IMG src=\"i_gol\">", p, r);
    ASSERT_EQ(b.pictures.size(), 1u);
    EXPECT_EQ(b.pictures[0], (Rect{0, 12, 16, 28}));
    EXPECT_EQ(r.measuredHeight, 28);

    // Only the lines that fit above the bottom are drawn; measuring counts all.
    auto runs = draw("a<BR>b<BR>c", false, {0, 0, 100, 20}, &r);
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_EQ(measure("a<BR>b<BR>c").measuredHeight, 36);
}

TEST(MarkupLayout, ListsIndentAndRules) {
    FixedBackend b(false);
    Params p;
    p.rect = {0, 0, 200, 1000};
    Result r;
    render(b, base(), "<UL><LI>a<LI>b</UL>x<HR>", p, r);
    EXPECT_EQ(b.bullets, (std::vector<int>{0, 0}));
    ASSERT_GE(b.drawn.size(), 3u);
    EXPECT_EQ(b.drawn[0].r.left, 12);  // item text 12 in from the item's start
    EXPECT_EQ(b.drawn[1].r.left, 12);
    EXPECT_EQ(b.rules.size(), 1u);
}

TEST(MarkupLayout, HitTestsWhereTheAnchorIsDrawn) {
    // A centred anchor in 200 pixels: "link" is 24 wide, drawn from 88.
    const char* text = "<P align=\"center\"><A href=\"go\">link</A></P>";
    auto hit = [&](int x, int y, bool gdip) {
        FixedBackend b(gdip);
        Params p;
        p.rect = {0, 0, 200, 1000};
        p.hitX = x;
        p.hitY = y;
        p.hitTestOnly = true;
        Result r;
        r.hitAnchor = "before";
        bool on = render(b, base(), text, p, r);
        EXPECT_TRUE(b.drawn.empty());
        return std::make_pair(on, r.hitAnchor);
    };
    EXPECT_EQ(hit(95, 5, false), std::make_pair(true, std::string("go")));
    EXPECT_EQ(hit(95, 5, true), std::make_pair(true, std::string("go")));
    // Where the anchor would lie unaligned nothing is hit, and the target
    // the caller had is kept.
    EXPECT_EQ(hit(10, 5, false), std::make_pair(false, std::string("before")));
    EXPECT_EQ(hit(95, 30, true), std::make_pair(false, std::string("before")));

    FixedBackend b(false);
    Params p;
    p.rect = {0, 0, 200, 1000};
    p.hitX = 95;
    p.hitY = 5;
    p.hitTestOnly = true;
    Result r;
    render(b, base(), text, p, r);
    EXPECT_EQ(r.hoverAnchor, 1);
    EXPECT_EQ(r.hoverRect, (Rect{88, 0, 112, 12}));

    // Measuring counts every anchor and hits nothing.
    Result m = measure("<A href=\"x\">a</A> e <A href=\"y\">b</A>");
    EXPECT_EQ(m.anchorCount, 2);
    EXPECT_FALSE(m.hit);
}

TEST(MarkupLayout, AnchorsTakeTheLinkColourAndGiveTheFocusTarget) {
    FixedBackend b(false);
    Params p;
    p.rect = {0, 0, 200, 1000};
    p.focusLink = 1;
    p.urlColor = 0xFF0000;
    Result r;
    render(b, base(), "<A href=\"um\">a</A><A href=\"Dois\">b</A>c", p, r);
    ASSERT_EQ(b.drawn.size(), 3u);
    EXPECT_EQ(b.drawn[0].f.color, 0xFF0000u);
    EXPECT_TRUE(b.drawn[0].f.underline);
    EXPECT_EQ(b.drawn[2].f.color, 0x123456u);
    EXPECT_FALSE(b.drawn[2].f.underline);
    EXPECT_EQ(r.focusAnchor, "Dois");
}

TEST(MarkupLayout, OnlyWebAndMailLinksOpen) {
    EXPECT_TRUE(linkMayOpen("http://example.org"));
    EXPECT_TRUE(linkMayOpen("HTTPS://example.org/a?b"));
    EXPECT_TRUE(linkMayOpen("mailto:tecnico@example.org"));
    EXPECT_FALSE(linkMayOpen("file:///etc/passwd"));
    EXPECT_FALSE(linkMayOpen("ftp://example.org"));
    EXPECT_FALSE(linkMayOpen("C:\\jogo\\apagar.exe"));
    EXPECT_FALSE(linkMayOpen("javascript://x"));
    EXPECT_FALSE(linkMayOpen("http://"));
}

TEST(MarkupLayout, SubscriptAndLineSpacing) {
    // A subscript run of 12 high adds 3 below the line.
    EXPECT_EQ(measure("a<SUB>b</SUB>").measuredHeight, 15);
    FixedBackend b(true);
    Params p;
    p.rect = {0, 0, 200, 1000};
    p.measureOnly = true;
    p.lineSpacing = 2;
    Result r;
    render(b, base(), "a<BR>b", p, r);
    EXPECT_EQ(r.measuredHeight, 12 + 2 + 12 + 2);  // not after the last line
    FixedBackend g(false);
    render(g, base(), "a<BR>b", p, r);
    EXPECT_EQ(r.measuredHeight, 28);
}

}  // namespace
