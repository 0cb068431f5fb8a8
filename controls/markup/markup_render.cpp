// The layout engine of the markup renderer.
//
// Every line is laid out twice: a measuring pass decides where the line
// breaks and how wide and high it is; the second pass lays the same markup
// again at the line's aligned position, drawing it (or, for a hit test,
// measuring it there). Fonts carry from line to line separately for each
// pass; anchors, lists and picture counters restart the second pass from
// their values at the start of the line.
//
// Where the two back-ends lay out differently:
//   GDI+: line rectangle starts 1 pixel right; a run of one space is 0 wide;
//         a run that continues a word already on the line stays on it; the
//         trailing space counts in the line width; a hit needs the point
//         within the text height of the line top; line spacing is not added
//         after the last line; the measured height gets 2 more.
//   GDI:  leading and trailing blanks of the remaining markup are dropped at
//         the start of each line; a run does not fit when the room left is
//         not more than x; the trailing space is taken off the line width.
#include "controls/markup/markup_render.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vz::markup {

namespace {

constexpr int kListStep = 12;  // pixels per list level

char upc(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }
char lowc(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

std::string upper(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = upc(c);
    return r;
}

bool startsCI(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (upc(s[i]) != upc(prefix[i])) return false;
    return true;
}

// Every number is a position, a size or an angle: it is kept within a
// million either way, so the pen and line arithmetic never overflows.
constexpr long long kNumberLimit = 1000000;

// The first occurrence of a character in the rest of the markup, kept from
// one run to the next. The rest only ever loses characters at its front, so
// an occurrence not yet passed is still the first one: every character is
// searched once, and long markup is laid out in time proportional to its
// length.
class NextOf {
public:
    explicit NextOf(char c) : c_(c) {}
    size_t in(std::string_view rest) {
        const char* end = rest.data() + rest.size();
        if (end_ != end || at_ < rest.data()) {
            const void* hit = std::memchr(rest.data(), c_, rest.size());
            at_ = hit ? static_cast<const char*>(hit) : end;
            end_ = end;
        }
        return at_ == end ? std::string_view::npos : size_t(at_ - rest.data());
    }

private:
    char c_;
    const char* end_ = nullptr;
    const char* at_ = nullptr;
};

// One tag at the start of the markup, up to its first ">".
struct Tag {
    std::string text;   // as written, entities decoded, from the third character
    std::string utext;  // the same upper-cased
    bool has(std::string_view name) const { return utext.find(name) != std::string::npos; }
    // The text after the first double quote that follows the name, up to the
    // next double quote. Attribute values must be quoted.
    bool value(std::string_view name, std::string& out, bool keepCase = false) const {
        size_t at = utext.find(name);
        if (at == std::string::npos) return false;
        size_t q1 = utext.find('"', at + name.size());
        if (q1 == std::string::npos) {
            out.clear();
            return true;
        }
        size_t q2 = utext.find('"', q1 + 1);
        size_t len = q2 == std::string::npos ? std::string::npos : q2 - q1 - 1;
        out = (keepCase ? text : utext).substr(q1 + 1, len);
        return true;
    }
};

Color attrColor(const std::string& v, Color keep) {
    if (v.empty()) return keep;
    if (v[0] == '#') return MarkupHexToColor(v);
    std::string l(v);
    for (char& c : l) c = lowc(c);
    return MarkupColorByName(l);
}

struct Effects {
    bool shadow = false, sub = false, sup = false, hidden = false, error = false;
};

class Engine {
public:
    Engine(Backend& b, const Font& base, const Params& p, Result& r)
        : b_(b), base_(base), p_(p), r_(r), gdip_(b.gdiplus()), cur_(base) {}
    bool run(std::string_view text);

private:
    enum class Mode { Measure, Draw };
    struct Line {
        Mode mode = Mode::Measure;
        bool second = false;  // the aligned pass
        Rect rc;              // L0, T0, R0, B0
        Rect work;            // rc with its bottom raised by the subscript room
        int x = 0;            // laid out so far, from L0
        int pen = 0;          // where the next run is drawn
        bool textHit = false, picHit = false;
        bool listItemSeen = false, stop = false, ended = false;
        int trailing = 0;  // GDI: width of the line's trailing space
        std::string text;  // runs placed on the line so far
    };

    // Searches in one markup text; the rest of it shrinks from the front.
    struct Scan {
        NextOf lt{'<'}, space{' '};
    };
    void MarkupDrawLine(Line& L, std::string_view& markup, std::string& placed, Scan& scan);
    void runTag(Line& L, std::string_view markup);
    void openTag(Line& L, std::string_view markup, const Tag& t);
    void closeTag(Line& L, std::string_view markup, const Tag& t);
    void picture(Line& L, const Tag& t);
    int gh() { return b_.textHeight(cur_, "gh"); }
    bool drawing(const Line& L) const { return L.mode == Mode::Draw; }

    Backend& b_;
    const Font& base_;
    const Params& p_;
    Result& r_;
    const bool gdip_;

    Font cur_;
    Color bg_ = kNone;
    // anchors
    bool inAnchor_ = false;
    std::string target_;
    int anchors_ = 0;
    int anchorX_ = 0, anchorTop_ = 0;
    bool anchorThisLine_ = false;
    bool hoverPending_ = false;
    bool focusOpen_ = false;
    Rect focus_;
    // paragraph
    int align_ = 0, indent_ = 0;
    bool paraBg_ = false;
    Effects fx_;
    int list_ = 0;
    int ofsCarry_ = 0, lastOfs_ = 0;
    int images_ = 0, hoveredImage_ = -1;
    // colours saved by tags, restored by their closing tags
    Color hiFont_ = kNone, hiBg_ = kNone, fontBg_ = kNone, anchorBg_ = kNone, anchorFont_ = kNone,
          paraSavedBg_ = kNone;
    // the line being laid out
    int lineHeight_ = 0, subSpace_ = 0, supSpace_ = 0, lift_ = 0;
};

bool Engine::run(std::string_view text) {
    r_.plainText.clear();
    r_.focusAnchor.clear();
    r_.measuredWidth = r_.measuredHeight = r_.anchorCount = 0;
    r_.hoverAnchor = -1;
    r_.hit = false;
    b_.begin(p_.wordWrap);

    // The first "<#" is literal: its "<" goes, and so does the first ">"
    // after it.
    std::string s(text);
    if (size_t at = s.find("<#"); at != std::string::npos) {
        s.erase(at, 1);
        if (size_t gt = s.find('>', at); gt != std::string::npos) s.erase(gt, 1);
    }
    // Line breaks: LF is dropped, CR is a BR.
    std::string prepared;
    prepared.reserve(s.size());
    for (char c : s) {
        if (c == '\n') continue;
        if (c == '\r')
            prepared += "<BR>";
        else
            prepared += c;
    }
    // What is left to lay out: a view that loses characters at its front.
    std::string_view markup = prepared;
    Scan scan;

    Font measureFont = base_, drawFont = base_;
    Effects measureFx, drawFx;
    Rect lineRect = p_.rect;
    if (gdip_) lineRect.left += 1;
    while (!markup.empty()) {
        if (!gdip_) {
            while (!markup.empty() && uint8_t(markup.front()) <= ' ') markup.remove_prefix(1);
            while (!markup.empty() && uint8_t(markup.back()) <= ' ') markup.remove_suffix(1);
            if (markup.empty()) break;
        }
        // Measuring pass.
        cur_ = measureFont;
        fx_ = measureFx;
        const bool inAnchor = inAnchor_;
        const std::string target = target_;
        const int anchorsAtStart = anchors_, listAtStart = list_, imagesAtStart = images_;
        subSpace_ = supSpace_ = lift_ = 0;
        const int h0 = gh();
        lineHeight_ = h0;
        Line m;
        m.rc = lineRect;
        std::string placed;
        anchorThisLine_ = false;
        MarkupDrawLine(m, markup, placed, scan);
        const int width = m.x;
        inAnchor_ = inAnchor;
        target_ = target;
        measureFont = cur_;
        measureFx = fx_;

        if (!gdip_ || !markup.empty()) lineHeight_ += p_.lineSpacing;
        Rect aligned = lineRect;
        if (align_ == 1) {
            if (lineRect.right - width > lineRect.left) aligned.left = lineRect.right - width;
        } else if (align_ == 2) {
            int room = lineRect.right - lineRect.left - width;
            if (room > 0) aligned.left = lineRect.left + room / 2;
        }
        aligned.left += indent_;
        aligned.bottom = aligned.top + lineHeight_ + subSpace_ + supSpace_;

        if (!p_.measureOnly) {
            cur_ = drawFont;
            fx_ = drawFx;
            anchors_ = anchorsAtStart;
            list_ = listAtStart;
            images_ = imagesAtStart;
            Line d;
            d.mode = p_.hitTestOnly ? Mode::Measure : Mode::Draw;
            d.second = true;
            d.rc = aligned;
            anchorThisLine_ = false;
            std::string none;
            std::string_view again = placed;
            Scan scanAgain;
            MarkupDrawLine(d, again, none, scanAgain);
            drawFont = cur_;
            drawFx = fx_;
            const int g = gh();
            const int bottom = aligned.bottom - lift_;
            if (d.textHit && p_.hitY > bottom - g && p_.hitY < bottom) r_.hit = true;
            if (d.picHit) r_.hit = true;
        }
        ofsCarry_ = lastOfs_;
        const int step = lineHeight_ + subSpace_ + supSpace_;
        lineRect.top += step;
        r_.measuredHeight += step;
        if (!p_.measureOnly && lineRect.top + h0 > p_.rect.bottom) break;
    }
    if (r_.measuredHeight == 0) r_.measuredHeight = gh();
    if (gdip_) r_.measuredHeight += 2;
    r_.anchorCount = anchors_;
    b_.end();
    return r_.hit;
}

void Engine::MarkupDrawLine(Line& L, std::string_view& markup, std::string& placed, Scan& scan) {
    L.work = L.rc;
    L.work.bottom -= subSpace_;
    L.pen = L.work.left;
    if (drawing(L)) {
        L.pen += ofsCarry_;
        if (paraBg_ && !gdip_)
            b_.fillBand({p_.rect.left, L.rc.top, p_.rect.right, L.rc.top + lineHeight_}, bg_);
        if (focusOpen_) focus_ = {L.rc.left + 1, focus_.bottom, 0, 0};
    }
    const bool first = !L.second;
    while (!markup.empty() && !L.ended && !L.stop) {
        // 1. Cut the next run: a word with its trailing space, or the text
        // up to the next tag.
        size_t lt = scan.lt.in(markup);
        size_t sp = p_.wordWrap ? scan.space.in(markup) : std::string::npos;
        size_t n;
        if (lt == std::string::npos || (sp != std::string::npos && sp < lt))
            n = sp != std::string::npos ? sp + 1 : markup.size();
        else
            n = lt;
        if (n > 0) {
            const std::string text = decodeEntities(markup.substr(0, n));
            const int h = b_.textHeight(cur_, text);
            if (fx_.sub && subSpace_ < h / 4) subSpace_ = h / 4;
            if (fx_.sup && supSpace_ < h / 4) supSpace_ = h / 4;
            lineHeight_ = std::max(lineHeight_, h);
            r_.plainText += text;
            if (fx_.hidden) {
                // Hidden text takes no room and never reaches the second pass.
                markup.remove_prefix(n);
            } else {
                int w = 0;
                const Rect at{L.pen, L.rc.top, L.rc.right, L.work.bottom};
                if (!drawing(L)) {
                    w = gdip_ && text == " " ? 0 : b_.textWidth(cur_, text, at);
                    L.x += w;
                    // Runs are hit-tested only where they are drawn: in the
                    // aligned pass.
                    if (L.second && inAnchor_ && L.x - w <= p_.hitX - L.rc.left &&
                        p_.hitX - L.rc.left <= L.x) {
                        L.textHit = true;
                        if (p_.hitY > L.rc.top && (!gdip_ || p_.hitY < L.rc.top + gh())) {
                            r_.hitAnchor = target_;
                            hoverPending_ = true;
                        }
                    }
                } else {
                    int bottom = L.rc.bottom - subSpace_;
                    if (fx_.sup) bottom -= supSpace_;
                    if (fx_.sub) bottom += subSpace_;
                    bottom -= lift_;
                    const Rect rr{L.pen, L.rc.top, L.rc.right, bottom};
                    // The word after the run, for an underline that runs on.
                    std::string next;
                    {
                        std::string_view rest = markup.substr(n);
                        size_t e = 0;
                        while (e < rest.size() && rest[e] != ' ' && rest[e] != '<') ++e;
                        if (e < rest.size() && rest[e] == ' ') ++e;
                        next = decodeEntities(rest.substr(0, e));
                    }
                    if (fx_.shadow) {
                        Font sf = cur_;
                        sf.color = p_.shadowColor;
                        Rect sr = rr;
                        sr.left += p_.shadowOffset;
                        sr.right += p_.shadowOffset;
                        sr.top += p_.shadowOffset;
                        sr.bottom += p_.shadowOffset;
                        b_.drawText(sf, text, sr, bg_, next);
                    }
                    const int x0 = L.pen;
                    L.pen = b_.drawText(cur_, text, rr, bg_, next);
                    w = L.pen - x0;
                    if (inAnchor_ && anchors_ == p_.focusLink + 1) r_.focusAnchor = target_;
                    if (fx_.error) b_.drawErrorMark(x0, L.pen, L.work.bottom);
                }
                bool fits = true;
                if (p_.wordWrap && first) {
                    const int room = L.rc.right - L.rc.left - ofsCarry_;
                    fits = gdip_ ? !(room < L.x && room > w) : !(room <= L.x && room > w);
                    // GDI+: a piece that continues a word already on the
                    // line stays with it.
                    if (!fits && gdip_ && !L.text.empty() && L.text.back() != ' ') fits = true;
                }
                if (fits) {
                    placed.append(markup.substr(0, n));
                    markup.remove_prefix(n);
                    L.text += text;
                    if (!gdip_ && !drawing(L))
                        L.trailing = text.back() == ' ' ? b_.textWidth(cur_, " ", at) : 0;
                } else {
                    L.x -= w;
                    L.ended = true;
                }
            }
        }
        // 4. A lone "<" or "<" and one character at the end is dropped.
        if (!markup.empty() && markup[0] == '<' && markup.size() <= 2)
            markup.remove_prefix(markup.size());
        // 5.
        if (L.ended || markup.empty() || markup[0] != '<' || markup.size() < 3) continue;
        // 6, 7.
        runTag(L, markup);
        if (!L.stop) {
            size_t gt = markup.find('>');
            if (gt == std::string::npos) {
                markup.remove_prefix(markup.size());
            } else {
                placed.append(markup.substr(0, gt + 1));
                markup.remove_prefix(gt + 1);
            }
        }
    }
    if (!gdip_) L.x -= L.trailing;
    if (r_.measuredWidth < L.x) r_.measuredWidth = L.x + 2;
    // A focused anchor that goes on past the end of the line.
    if (drawing(L) && focusOpen_) {
        Rect f{focus_.left - 1, focus_.top, L.pen + 1, L.work.bottom};
        b_.drawFocusRect(f);
        focus_.bottom = L.work.bottom;
    }
}

void Engine::runTag(Line& L, std::string_view markup) {
    size_t gt = markup.find('>');
    std::string_view body = markup.substr(0, gt);
    Tag t;
    t.text = body.size() > 2 ? decodeEntities(body.substr(2)) : std::string();
    t.utext = upper(t.text);
    const bool closing = markup[1] == '/' && markup.size() > 3;
    if (closing)
        closeTag(L, markup, t);
    else
        openTag(L, markup, t);
}

void Engine::openTag(Line& L, std::string_view markup, const Tag& t) {
    const char c1 = upc(markup[1]);
    const char c2 = upc(markup[2]);
    const bool draw = drawing(L);
    std::string v;
    switch (c1) {
    case 'A': {
        if (draw && anchors_ == p_.focusLink) {
            focusOpen_ = true;
            focus_ = {L.pen, L.rc.top, 0, 0};
        }
        ++anchors_;
        const bool hovered = anchors_ == p_.hoverLink;
        if (draw && (!p_.hoverStyleOnly || hovered)) {
            cur_.underline = true;
            if (p_.hoverColor != kNone) {
                anchorBg_ = bg_;
                bg_ = p_.hoverColor;
            }
            if (p_.hoverFontColor != kNone) {
                anchorFont_ = cur_.color;
                cur_.color = p_.hoverFontColor;
            }
        }
        if (!p_.selected && (p_.hoverFontColor == kNone || !hovered || !p_.hoverStyleOnly))
            cur_.color = p_.urlColor;
        // The target is the first quoted text of the tag, case kept.
        target_.clear();
        if (size_t q1 = t.text.find('"'); q1 != std::string::npos) {
            size_t q2 = t.text.find('"', q1 + 1);
            target_ = t.text.substr(q1 + 1, q2 == std::string::npos ? q2 : q2 - q1 - 1);
        }
        inAnchor_ = true;
        anchorX_ = L.x;
        anchorTop_ = L.rc.top;
        anchorThisLine_ = true;
        break;
    }
    case 'B':
        if (c2 == '>') {
            cur_.bold = true;
        } else if (c2 == 'L') {
            if (!p_.blinkOn) cur_.color = b_.blinkOffColor();
        } else if (c2 == 'O') {
            if (!draw || p_.selected) break;
            std::string to;
            const bool hasTo = t.value("BGCOLORTO", to);
            if (!gdip_) {
                if (t.value("BACKGROUND", v, true)) b_.tilePicture(v, p_.rect, L.pen, L.rc.top);
                if (t.value("BGTOPLEFT", v, true)) {
                    Picture pic = b_.picture(v, 0, 0);
                    if (pic.found)
                        b_.drawPicture(v,
                                       {p_.rect.left, p_.rect.top, p_.rect.left + pic.width,
                                        p_.rect.top + pic.height},
                                       false);
                }
                if (t.value("BGTOPRIGHT", v, true))
                    b_.topRightPicture(v, p_.rect, L.rc.right, L.rc.top);
            }
            if (t.value("BGCOLOR", v)) {
                const Color from = attrColor(v, bg_);
                if (!hasTo) {
                    fontBg_ = bg_;
                    bg_ = from;
                    if (!gdip_)
                        b_.fillBand({p_.rect.left - 2, p_.rect.top, p_.rect.right, p_.rect.bottom},
                                    from);
                } else {
                    std::string dir;
                    const bool horizontal = !t.value("DIR", dir) || dir == "H";
                    if (!gdip_) b_.gradientBand(p_.rect, from, attrColor(to, from), horizontal);
                    bg_ = kNone;
                }
            }
        } else if (c2 == 'R') {
            r_.plainText += '\r';
            L.ended = true;
        }
        break;
    case 'E':
        if (draw) fx_.error = true;
        break;
    case 'F':
        if (t.value("FACE", v)) cur_.face = v;
        if (!p_.selected && t.value(" COLOR", v)) cur_.color = attrColor(v, cur_.color);
        if (draw && !p_.selected && t.value("BGCOLOR", v)) {
            fontBg_ = bg_;
            bg_ = attrColor(v, bg_);
        }
        if (size_t at = t.utext.find("SIZE"); at != std::string::npos) {
            // The number after "SIZE", then after "=", then after the quote.
            size_t eq = t.utext.find('=', at);
            size_t q = eq == std::string::npos ? eq : t.utext.find('"', eq);
            if (q != std::string::npos) {
                int n = readNumber(std::string_view(t.utext).substr(q + 1));
                static constexpr int kSizes[] = {8, 10, 12, 14, 16};
                if (n >= 1 && n <= 5) n = kSizes[n - 1];
                // A size of nothing or less keeps the font readable.
                if (n > 0) cur_.size = std::min(n, 1000);
            }
        }
        break;
    case 'H':
        if (c2 == 'I') {
            if (draw) {
                hiFont_ = cur_.color;
                hiBg_ = bg_;
                bg_ = 0xFF00000D;         // highlight
                cur_.color = 0xFF00000E;  // highlight text
            }
        } else if (c2 == 'R') {
            if (draw) b_.drawRule(L.rc.left, L.rc.right, L.work.bottom + 1);
            L.ended = true;
        }
        break;
    case 'I':
        if (c2 == '>') {
            cur_.italic = true;
        } else if (c2 == 'N') {
            // A column stop: x goes to the stop, and the pen to the stop
            // measured from the whole area's left edge, never back over what
            // is already drawn on the line.
            bool ok = false;
            int n = 0;
            if (t.value("X", v)) n = readNumber(v, &ok);
            if (ok && L.x < n) {
                L.x = n;
                L.pen = std::max(L.pen, p_.rect.left + n);
            }
        } else if (c2 == 'M') {
            picture(L, t);
        }
        break;
    case 'L': {
        L.x += kListStep * list_;
        if (L.listItemSeen) {
            L.stop = true;  // a second item starts the next line
            break;
        }
        L.listItemSeen = true;
        L.pen += kListStep * (list_ - 1);
        if (draw && !fx_.hidden)
            b_.drawBullet(cur_, list_, {L.pen, L.rc.top, L.rc.right, L.work.bottom});
        L.pen += kListStep;
        break;
    }
    case 'O':
        if (c2 == 'F') {
            t.value("X", v);
            const int n = readNumber(v);
            lastOfs_ = n;
            L.pen = n;
            L.x = n;
        }
        break;
    case 'P': {
        if (t.value("ALIGN", v)) {
            if (v.find("RIGHT") != std::string::npos) align_ = 1;
            if (v.find("LEFT") != std::string::npos) align_ = 0;
            if (v.find("CENTER") != std::string::npos) align_ = 2;
        }
        if (t.value("INDENT", v)) indent_ = readNumber(v);
        if (draw && t.value("BGCOLOR", v)) {
            std::string to;
            const Color from = attrColor(v, bg_);
            paraBg_ = true;
            if (t.value("BGCOLORTO", to)) {
                if (!gdip_)
                    b_.gradientBand({p_.rect.left, L.rc.top, p_.rect.right, L.work.bottom + 2},
                                    from, attrColor(to, from), true);
                bg_ = kNone;
            } else if (!gdip_) {
                paraSavedBg_ = bg_;
                bg_ = from;
                b_.fillBand({p_.rect.left, L.rc.top, p_.rect.right, L.work.bottom}, from);
            }
        }
        break;
    }
    case 'S':
        if (startsCI(markup, "<SUB>"))
            fx_.sub = true;
        else if (startsCI(markup, "<SUP>"))
            fx_.sup = true;
        else if (c2 == '>')
            cur_.strikeOut = true;
        else if (c2 == 'H')
            fx_.shadow = true;
        break;
    case 'U':
        if (c2 == '>') {
            cur_.underline = true;
        } else {
            ++list_;
            L.ended = true;
        }
        break;
    case 'Z': fx_.hidden = true; break;
    case 'R':
        if (!gdip_ && t.value("A", v)) b_.rotate(readNumber(v));
        break;
    default: break;
    }
}

void Engine::closeTag(Line& L, std::string_view markup, const Tag& t) {
    const char c1 = upc(markup[2]);
    const char c2 = markup.size() > 3 ? upc(markup[3]) : '\0';
    const bool draw = drawing(L);
    switch (c1) {
    case 'A': {
        const bool hovered = anchors_ == p_.hoverLink;
        if (draw && !(p_.hoverStyleOnly && !hovered)) {
            cur_.underline = false;
            if (p_.hoverColor != kNone) bg_ = anchorBg_;
            if (p_.hoverFontColor != kNone && anchorFont_ != kNone) cur_.color = anchorFont_;
        }
        if (!p_.selected) cur_.color = base_.color;
        inAnchor_ = false;
        if (hoverPending_) {
            const int left = anchorThisLine_ ? L.rc.left + anchorX_ : L.rc.left;
            const int top = anchorThisLine_ ? anchorTop_ : L.rc.top;
            r_.hoverRect = {left, top, L.rc.left + L.x, L.work.bottom};
            r_.hoverAnchor = anchors_;
            hoverPending_ = false;
        }
        if (draw && focusOpen_ && anchors_ == p_.focusLink + 1) {
            const int bottom = L.work.bottom - lift_;
            b_.drawFocusRect({focus_.left - 1, bottom - gh(), L.pen + 1, bottom});
            focusOpen_ = false;
        }
        break;
    }
    case 'B':
        if (c2 == '>')
            cur_.bold = false;
        else
            cur_.color = base_.color;
        break;
    case 'E':
        if (draw) fx_.error = false;
        break;
    case 'F':
        cur_.face = base_.face;
        cur_.size = base_.size;
        if (draw && !p_.selected) {
            cur_.color = base_.color;
            bg_ = fontBg_;
        }
        break;
    case 'H':
        if (draw) {
            if (hiFont_ != kNone) cur_.color = hiFont_;
            bg_ = hiBg_;
        }
        break;
    case 'I': cur_.italic = false; break;
    case 'L': L.ended = true; break;
    case 'O': lastOfs_ = 0; break;
    case 'P':
        if (draw) {
            bg_ = paraSavedBg_;
            paraBg_ = false;
        }
        L.ended = true;
        break;
    case 'S':
        if (c2 == 'U') {
            fx_.sub = fx_.sup = false;
        } else if (c2 == 'H') {
            fx_.shadow = false;
        } else {
            cur_.strikeOut = false;
        }
        break;
    case 'U':
        if (c2 == '>')
            cur_.underline = false;
        else if (list_ > 0)
            --list_;
        else
            cur_.underline = false;
        break;
    case 'Z': fx_.hidden = false; break;
    case 'R':
        if (!gdip_) b_.endRotation();
        break;
    default: break;
    }
}

void Engine::picture(Line& L, const Tag& t) {
    ++images_;
    std::string src, alt, v;
    t.value("SRC", src, true);
    const int w = t.value("WIDTH", v) ? readNumber(v) : 0;
    const int h = t.value("HEIGHT", v) ? readNumber(v) : 0;
    if (t.value("ALT", alt, true) && images_ == hoveredImage_) src = alt;
    const bool stretched = w >= 1 && h >= 1;
    Picture pic = b_.picture(src, stretched ? w : 0, stretched ? h : 0);
    // The size the back-end gives (WIDTH x HEIGHT when stretched, at the
    // device's pixels per inch on GDI).
    int pw = 0, ph = 0;
    if (pic.found) {
        pw = pic.width;
        ph = pic.height;
    }
    const int lineW = L.rc.right - L.rc.left;
    // A picture that does not fit in what is left of the line, but would on
    // an empty one, starts the next line.
    if (!L.second && lineW < L.x + pw && pw < lineW) {
        L.stop = true;
        --images_;
        return;
    }
    if (drawing(L) && pic.found && pw > 0 && ph > 0)
        b_.drawPicture(src,
                       stretched ? Rect{L.pen, L.rc.top, L.pen + w, L.rc.top + h}
                                 : Rect{L.pen, L.rc.top, L.pen + pw, L.rc.top + ph},
                       stretched);
    // Hit test, where the picture is drawn.
    if (L.second && inAnchor_ && p_.hitY > L.rc.top && p_.hitY < L.rc.top + ph) {
        const int left = drawing(L) ? L.pen : L.rc.left + L.x;
        if (p_.hitX > left && p_.hitX < left + pw) {
            L.picHit = true;
            r_.hitAnchor = target_;
            hoveredImage_ = images_;
        }
    }
    L.x += pw;
    if (!pic.penStays) L.pen += pw;
    lineHeight_ = std::max(lineHeight_, ph);
    if (t.has("ALIGN")) {
        if (t.utext.find("\"TOP") != std::string::npos)
            lift_ = lineHeight_ - gh();
        else if (t.utext.find("\"MIDDLE") != std::string::npos)
            lift_ = (lineHeight_ - gh()) / 2;
    }
    if (t.has("WRAP")) {
        lineHeight_ = gh();
        lift_ = 0;
    }
}

}  // namespace

int readNumber(std::string_view s, bool* ok) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
    int base = 10;
    if (i < s.size() && s[i] == '$')
        base = 16, ++i;
    else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X'))
        base = 16, i += 2;
    long long v = 0;
    size_t digits = 0;
    for (; i < s.size(); ++i, ++digits) {
        char c = upc(s[i]);
        int d = c >= '0' && c <= '9'                 ? c - '0'
                : base == 16 && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
        if (d < 0) break;
        v = std::min<long long>(v * base + d, kNumberLimit);
    }
    if (ok) *ok = digits > 0 && i == s.size();
    return int(neg ? -v : v);
}

bool render(Backend& backend, const Font& base, std::string_view text, const Params& p,
            Result& out) {
    Engine e(backend, base, p, out);
    return e.run(text);
}

Color MarkupHexToColor(std::string_view text) {
    auto pair = [&](size_t at) {
        if (at + 2 > text.size()) return 0;
        int v = 0;
        for (size_t i = at; i < at + 2; ++i) {
            char c = text[i];
            int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) return 0;
            v = v * 16 + d;
        }
        return v;
    };
    return Color(pair(1)) | Color(pair(3)) << 8 | Color(pair(5)) << 16;
}

Color MarkupColorByName(std::string_view name) {
    struct Entry {
        std::string_view name;
        Color value;
    };
    static constexpr Entry kNames[] = {
        {"clred", 0x0000FF},
        {"clblack", 0x000000},
        {"clblue", 0xFF0000},
        {"clgreen", 0x008000},
        {"claqua", 0xFFFF00},
        {"clyellow", 0x00FFFF},
        {"clfuchsia", 0xFF00FF},
        {"clwhite", 0xFFFFFF},
        {"cllime", 0x00FF00},
        {"clsilver", 0xC0C0C0},
        {"clgray", 0x808080},
        {"clolive", 0x008080},
        {"clnavy", 0x800000},
        {"clpurple", 0x800080},
        {"clteal", 0x808000},
        {"clmaroon", 0x000080},
        {"clbackground", 0xFF000001},
        {"clactivecaption", 0xFF000002},
        {"clinactivecaption", 0xFF000003},
        {"clmenu", 0xFF000004},
        {"clwindow", 0xFF000005},
        {"clwindowframe", 0xFF000006},
        {"clmenutext", 0xFF000007},
        {"clwindowtext", 0xFF000008},
        {"clcaptiontext", 0xFF000009},
        {"clactiveborder", 0xFF00000A},
        {"clinactiveborder", 0xFF00000B},
        {"clappworkspace", 0xFF00000C},
        {"clhighlight", 0xFF00000D},
        {"clhighlighttext", 0xFF00000E},
        {"clbtnface", 0xFF00000F},
        {"clbtnshadow", 0xFF000010},
        {"clgraytext", 0xFF000011},
        {"clbtntext", 0xFF000012},
        {"clinactivecaptiontext", 0xFF000013},
        {"clbtnhighlight", 0xFF000014},
        {"cl3ddkshadow", 0xFF000015},
        {"cl3dlight", 0xFF000016},
        {"clinfotext", 0xFF000017},
        {"clinfobk", 0xFF000018},
    };
    for (const Entry& e : kNames)
        if (e.name == name) return e.value;
    return 0;
}

std::string decodeEntities(std::string_view run) {
    struct Entity {
        std::string_view name, text;
    };
    static constexpr Entity kEntities[] = {
        {"&amp;", "&"},       {"&quot;", "\""},     {"&sect;", "\u00A7"}, {"&permil;", "\u2030"},
        {"&reg;", "\u00AE"},  {"&copy;", "\u00A9"}, {"&para;", "\u00B6"}, {"&trade;", "\u2122"},
        {"&euro;", "\u20AC"}, {"&nbsp;", " "},      {"&lt;", "<"},        {"&gt;", ">"},
    };
    std::string out;
    out.reserve(run.size());
    for (size_t i = 0; i < run.size();) {
        if (run[i] == '&') {
            bool done = false;
            for (const Entity& e : kEntities)
                if (startsCI(run.substr(i), e.name)) {
                    out += e.text;
                    i += e.name.size();
                    done = true;
                    break;
                }
            if (done) continue;
        }
        out += run[i++];
    }
    return out;
}

bool linkMayOpen(std::string_view target) {
    size_t a = 0;
    while (a < target.size() && uint8_t(target[a]) <= ' ') ++a;
    std::string_view t = target.substr(a);
    auto after = [&](std::string_view scheme) {
        return startsCI(t, scheme) && t.size() > scheme.size();
    };
    return after("http://") || after("https://") || after("mailto:");
}

}  // namespace vz::markup
