// The GIF animation play loop as a resumable state machine.
#include "platform/codecs/gif_painter.h"

#include <cmath>
#include <cstring>

namespace vz::images {

TGIFPainter::TGIFPainter(TGifPicture& picture, uint16_t options)
    : FPicture(picture), FOptions(options) {
    // A picture with a single frame never animates.
    if (picture.Images.size() <= 1) FOptions &= uint16_t(~(poThreaded | poAnimate));
    // Read after the single-frame test above, which may have removed the flag.
    FThreaded = FOptions & poThreaded;
    FPlaybackSpeed = picture.PlaybackSpeed;
    OnPlayStart = picture.OnPlayStart;
    OnFrameShow = picture.OnFrameShow;
    OnFrameShown = picture.OnFrameShown;
    OnPlayLoop = picture.OnPlayLoop;
    OnPlayEnd = picture.OnPlayEnd;
    if (picture.PaintBackgroundColor != clNone)
        FBackgroundColor = picture.PaintBackgroundColor;
    else if (picture.Header.ColorMap.Count() > 0)
        FBackgroundColor = picture.BackgroundColor();
    else
        FBackgroundColor = clWindowRGB;

    uint32_t w = uint32_t(picture.Width()), h = uint32_t(picture.Height());
    // With a zero screen width or height, both are taken from the first frame's right and bottom
    // edges.
    if ((w == 0 || h == 0) && !picture.Images.empty()) {
        const auto& f = *picture.Images[0];
        w = uint32_t(f.Left() + f.Width());
        h = uint32_t(f.Top() + f.Height());
    }
    // Checked in 64 bits before the canvas and its copies are allocated.
    if (uint64_t(w) * h > kMaxPicturePixels) throw GIFException(gif_text::InvalidImageDimensions);
    FCanvas.width = w;
    FCanvas.height = h;
    // The canvas starts as what lies under the picture (SetBackdrop), or
    // empty where there is nothing.
    FCanvas.rgba.assign(size_t(w) * h * 4, 0);

    // Disposal buffers only when some frame (or the clear on start) needs them.
    bool restoreBackground = FOptions & poClearOnStart;
    // The whole picture is scanned in advance, because once frames have been drawn over the canvas
    // its earlier content could not be recovered.
    bool restorePrevious = false;
    for (auto* f : picture.Images)
        for (auto* e : f->Extensions)
            if (auto* g = dynamic_cast<TGIFGraphicControlExtension*>(e)) {
                if (g->Disposal() == dpRestoreBackground) restoreBackground = true;
                if (g->Disposal() == dpRestorePrevious) restorePrevious = true;
            }
    // In transparent mode a cleared area must show what lies beneath, so an untouched copy is
    // kept; in opaque mode the background colour serves and no copy is made.
    if (restoreBackground && (FOptions & poTransparent)) FBackground = FCanvas;
    if (restoreBackground || restorePrevious) {
        FHasBackup = true;
        FBackup = FCanvas;
        FFrameBuffer = FCanvas;
    }
}

// Computes a * b / c with a 64-bit product: (15, 1, 2) gives 8, (-15, 1, 2) gives -8, and a zero
// divisor gives -1.
int TGIFPainter::MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    int64_t n = int64_t(a) * b;
    int64_t q = n / c, r = n % c;
    // Round half away from zero.
    if (2 * std::llabs(r) >= std::llabs(int64_t(c))) q += ((n < 0) != (c < 0)) ? -1 : 1;
    return int(q);
}

// Hooks are not called once the painter has been told to stop.
void TGIFPainter::Fire(const Hook& h) {
    if (h && !FTerminated) h(*this);
}

// Replaces the canvas and every buffer in use, so anything already painted is lost; call it before
// the first Step. A backdrop of another size is ignored.
void TGIFPainter::SetBackdrop(const RgbaImage& backdrop) {
    if (backdrop.width != FCanvas.width || backdrop.height != FCanvas.height ||
        backdrop.rgba.size() != FCanvas.rgba.size())
        return;
    FCanvas = backdrop;
    if (!FBackground.rgba.empty()) FBackground = backdrop;
    if (FHasBackup) FBackup = FFrameBuffer = backdrop;
}

void TGIFPainter::ClearAll(RgbaImage& target) {
    if (FOptions & poTransparent) {
        // FBackground stays empty unless the constructor found a need for it; the target then
        // becomes fully transparent.
        if (FBackground.rgba.size() == target.rgba.size())
            target.rgba = FBackground.rgba;
        else
            std::fill(target.rgba.begin(), target.rgba.end(), 0);
        return;
    }
    for (size_t i = 0; i < target.rgba.size(); i += 4) {
        // Red is in the lowest byte of the colour, then green, then blue.
        target.rgba[i] = uint8_t(FBackgroundColor);
        target.rgba[i + 1] = uint8_t(FBackgroundColor >> 8);
        target.rgba[i + 2] = uint8_t(FBackgroundColor >> 16);
        target.rgba[i + 3] = 255;
    }
}

// Clips at the right and bottom edges, as a frame may reach beyond the canvas. In transparent mode
// it reads FBackground, which the constructor filled if any frame has this disposal.
void TGIFPainter::ClearFrameArea(RgbaImage& target, TGIFSubImage& frame) {
    for (int y = frame.Top(); y < frame.Top() + frame.Height() && y < int(target.height); ++y)
        for (int x = frame.Left(); x < frame.Left() + frame.Width() && x < int(target.width); ++x) {
            uint8_t* o = &target.rgba[(size_t(y) * target.width + size_t(x)) * 4];
            if (FOptions & poTransparent) {
                std::memcpy(o, &FBackground.rgba[(size_t(y) * target.width + size_t(x)) * 4], 4);
            } else {
                o[0] = uint8_t(FBackgroundColor), o[1] = uint8_t(FBackgroundColor >> 8);
                o[2] = uint8_t(FBackgroundColor >> 16), o[3] = 255;
            }
        }
}

// FCanvas is what is shown and FBackup is the state the next frame builds on. Each disposal
// decides whether the frame enters the backup, and in what form it is left there.
void TGIFPainter::PaintFrame(TGIFSubImage& frame, int disposal) {
    const bool transparent = FOptions & poTransparent;
    // With no frame asking for restoration, drawing straight on the canvas is enough.
    if (!FHasBackup) {
        frame.DrawOnto(FCanvas, transparent);
        FStarted = true;
        if (OnPainted) OnPainted(*this);
        return;
    }
    // Runs on each pass that reaches frame 0, so a repeat does not build on the last pass's final
    // image.
    if ((FOptions & poClearOnStart) && ActiveFrame == 0) {
        ClearAll(FBackup);
        ClearAll(FCanvas);
    }
    switch (disposal) {
    case dpUnspecified:
    case dpKeep:
        frame.DrawOnto(FBackup, transparent);
        FCanvas = FBackup;
        break;
    case dpRestoreBackground:
        frame.DrawOnto(FBackup, transparent);
        FCanvas = FBackup;
        // Comes after the copy to the canvas: the frame stays visible now, and only the next one
        // finds its area cleared.
        ClearFrameArea(FBackup, frame);
        break;
    case dpRestorePrevious:
        if (FPreviousDisposal == dpUnspecified || FPreviousDisposal == dpKeep) {
            // Shown on the canvas only; the backup keeps the state before it.
            frame.DrawOnto(FCanvas, transparent);
        } else if (FPreviousDisposal == dpRestoreBackground ||
                   FPreviousDisposal == dpRestorePrevious) {
            // The canvas still shows the previous frame, which was meant to vanish, so the picture
            // is rebuilt from the backup in a scratch buffer. The backup itself stays unchanged
            // for the frame after.
            FFrameBuffer = FBackup;
            frame.DrawOnto(FFrameBuffer, transparent);
            FCanvas = FFrameBuffer;
        }
        break;
    default: break;  // reserved values draw nothing
    }
    FStarted = true;
    if (OnPainted) OnPainted(*this);
}

// Runs phases until there is something to wait for, then returns the milliseconds until the next
// call; kWaitForever and kEnded are the special results. The phase is stored before returning, so
// the next call resumes there and paints.
int TGIFPainter::Step(uint32_t nowMs) {
    for (;;) {
        switch (FPhase) {
        case Phase::Init:
            if (FTerminated) {
                FPhase = Phase::End;
                break;
            }
            ActiveFrame = 0;
            FPaintedInPass = false;
            Fire(OnPlayStart);
            FStarted = false;
            // One pass by default; a loop extension met while painting replaces the count.
            FLoopCount = 1;
            FLoopPoint = 0;
            FLooping = false;
            // A threaded player shows its first frame at once; otherwise the first Step returns a
            // short wait before anything is painted.
            FDelay = FThreaded ? 0 : 1;
            FPreviousDisposal = dpKeep;
            FDelayStart = nowMs;
            FPreviousWait = 0;
            FPhase = Phase::OuterCheck;
            break;
        case Phase::OuterCheck:
            if ((FLoopCount != 0 || (FOptions & poLoopForever)) && !FTerminated) {
                ActiveFrame = FLoopPoint;
                FPaintedInPass = false;
                // FStarted is still false on the first pass, so the hook reports repeats only.
                if (FStarted) Fire(OnPlayLoop);
                FPhase = Phase::InnerCheck;
            } else {
                FPhase = Phase::End;
            }
            break;
        case Phase::InnerCheck:
            // The index is tested each time because hooks may set ActiveFrame; an empty frame ends
            // the pass.
            if (!FTerminated && ActiveFrame >= 0 && ActiveFrame < int(FPicture.Images.size()) &&
                !FPicture.Images[size_t(ActiveFrame)]->Empty())
                FPhase = Phase::Wait;
            else
                FPhase = Phase::PassEnd;
            break;
        case Phase::Wait: {
            FPhase = Phase::Paint;
            if (FDelay <= 0) break;  // shown at once
            int wait;
            if (FPlaybackSpeed > 0) {
                // Half of the time lost since the last wait is taken off this one. If 100 ms was
                // asked for and 120 passed, overrun is 10; a 100 ms delay at speed 200 then waits
                // 45 ms.
                int overrun = int(int64_t(nowMs) - int64_t(FDelayStart) - FPreviousWait) / 2;
                wait = MulDiv(FDelay * kDelayUnitMs - overrun, 100, FPlaybackSpeed);
                FPreviousWait = wait;
            } else {
                wait = FThreaded ? -1 : kMaximumDelay * kDelayUnitMs;
            }
            FDelayStart = nowMs;
            // Without threading the result is at least 1, so control goes back to the caller
            // between frames.
            if (!FThreaded) return wait < 1 ? 1 : wait;
            if (FPlaybackSpeed == 0) return kWaitForever;
            if (wait > 0) return wait;
            // A negative speed plays without pauses: the caller runs the next
            // frame as soon as it can, so the user interface keeps running.
            return 0;
        }
        case Phase::Paint: {
            if (FTerminated) {
                FPhase = Phase::End;
                break;
            }
            Fire(OnFrameShow);
            // The hook just called may have stopped the painter or moved ActiveFrame, so both are
            // checked again before the frame is fetched.
            if (FTerminated) {
                FPhase = Phase::End;
                break;
            }
            if (ActiveFrame < 0 || ActiveFrame >= int(FPicture.Images.size())) {
                FPhase = Phase::PassEnd;
                break;
            }
            TGIFSubImage& frame = *FPicture.Images[size_t(ActiveFrame)];
            FDisposal = dpKeep;
            for (auto* e : frame.Extensions) {
                if (auto* loop = dynamic_cast<TGIFAppExtNSLoop*>(e)) {
                    // Only the first loop extension met counts, so later passes do not reset the
                    // count. Loops = 3 gives three passes, this one included, with repeats
                    // starting at the frame that carries it.
                    if (!FLooping) {
                        FLooping = true;
                        FLoopCount = loop->Loops;
                        // -1 stands for endless: the outer check accepts any nonzero count, and
                        // the end of a pass lowers only positive ones.
                        if (FThreaded && (FLoopCount == 0 || (FOptions & poLoopForever)))
                            FLoopCount = -1;
                        FLoopPoint = ActiveFrame;
                    }
                } else if (auto* g = dynamic_cast<TGIFGraphicControlExtension*>(e)) {
                    FDisposal = g->Disposal();
                }
            }
            PaintFrame(frame, FDisposal);
            FPaintedInPass = true;
            // Kept for the next frame, whose restore-previous drawing depends on how this one was
            // disposed of.
            FPreviousDisposal = FDisposal;
            if (FTerminated) {
                FPhase = Phase::End;
                break;
            }
            auto* g = frame.GraphicControlExtension();
            if (g && g->Delay() != 0) {
                // This delay is used by the next Wait phase, so it is how long the frame just
                // painted stays visible.
                FDelay = std::max<int>(g->Delay(), kMinimumDelay);
                if (!FThreaded) FDelay = std::min(FDelay, kMaximumDelay);
            } else {
                FDelay = kDefaultDelay;
            }
            int remembered = ActiveFrame;
            Fire(OnFrameShown);
            if (FTerminated) {
                FPhase = Phase::End;
                break;
            }
            // A hook that chose another frame is obeyed; otherwise play moves on by one.
            if (ActiveFrame == remembered) ++ActiveFrame;
            FPhase = (FOptions & poAnimate) ? Phase::InnerCheck : Phase::PassEnd;
            break;
        }
        case Phase::PassEnd:
            if (FLoopCount > 0) --FLoopCount;
            // A pass that showed no frame would repeat without end.
            if ((FOptions & poAnimate) && (FOptions & poLoop) && !FTerminated && FPaintedInPass)
                FPhase = Phase::OuterCheck;
            else
                FPhase = Phase::End;
            break;
        case Phase::End:
            ActiveFrame = -1;
            // Set before the hook, so a Step made from inside it returns kEnded instead of firing
            // the hook again. A painter that was told to stop ends without this hook, since Fire
            // suppresses it.
            FPhase = Phase::Ended;
            Fire(OnPlayEnd);
            return kEnded;
        case Phase::Ended: return kEnded;
        }
    }
}

}  // namespace vz::images
