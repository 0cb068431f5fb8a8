#pragma once
// TGIFPainter: plays a GIF picture's frames into an RGBA buffer of the
// logical screen's size, with the frames' delays, disposal methods and the
// looping extension. It owns no thread and no timer: the caller (a timer on
// the user-interface thread) calls Step when the wait it returned has passed,
// giving the current millisecond clock; every hook runs inside Step.
#include <cstdint>
#include <functional>

#include "platform/codecs/GifPicture.h"

namespace vz::images {

class TGIFPainter {
public:
    // Timing constants, in units of the GIF delay field.
    static constexpr int kDelayUnitMs = 12;
    static constexpr int kDefaultDelay = 10;
    static constexpr int kMinimumDelay = 3;
    static constexpr int kMaximumDelay = 1000;  // painters run inside Draw only

    // Results of Step besides a wait in milliseconds (0 or more).
    static constexpr int kWaitForever = -1;  // paused (PlaybackSpeed 0) until stopped
    static constexpr int kEnded = -2;

    using Hook = std::function<void(TGIFPainter&)>;

    // options: the picture's PaintOptions (poThreaded means the painter is
    // driven by a timer; without it, a delay is cut to kMaximumDelay). The
    // painter takes copies of the picture's five hooks.
    TGIFPainter(TGifPicture& picture, uint16_t options);

    // Runs the play loop up to the next wait and returns it (ms), kWaitForever
    // or kEnded. The first call shows the first frame at once.
    int Step(uint32_t nowMs);
    // Ends the play at the next Step (which then fires OnPlayEnd).
    void Stop() { FTerminated = true; }
    bool Terminated() const { return FTerminated; }
    bool Ended() const { return FPhase == Phase::Ended; }

    // What the painter shows: the logical screen, fully transparent where no
    // frame has drawn (with poTransparent) or in the background colour.
    const RgbaImage& Canvas() const { return FCanvas; }

    int ActiveFrame = -1;  // a hook may change it to jump
    bool Started() const { return FStarted; }
    int LoopCount() const { return FLoopCount; }

    Hook OnPlayStart, OnFrameShow, OnFrameShown, OnPlayLoop, OnPlayEnd;
    // The owner's notice that a frame has been painted on the canvas (before
    // OnFrameShown): where it shows the canvas, it shows it again.
    Hook OnPainted;

    // What the destination showed under the picture, at the canvas's size:
    // the painter paints over it, and disposal to the background restores it.
    // Given before the first Step; another size is ignored.
    void SetBackdrop(const RgbaImage& backdrop);

private:
    enum class Phase { Init, OuterCheck, InnerCheck, Wait, Paint, PassEnd, End, Ended };
    void Fire(const Hook& h);
    void PaintFrame(TGIFSubImage& frame, int disposal);
    void ClearFrameArea(RgbaImage& target, TGIFSubImage& frame);
    void ClearAll(RgbaImage& target);
    // MulDiv: a * b / c in 64 bits, rounded to nearest (halves away from zero).
    static int MulDiv(int a, int b, int c);

    TGifPicture& FPicture;
    uint16_t FOptions;
    bool FThreaded;
    Phase FPhase = Phase::Init;
    bool FTerminated = false;
    bool FStarted = false;
    int FLoopCount = 1, FLoopPoint = 0;
    bool FLooping = false;
    bool FPaintedInPass = false;
    int FDelay = 0;
    int FDisposal = dpKeep, FPreviousDisposal = dpKeep;
    uint32_t FDelayStart = 0;
    int FPreviousWait = 0;
    int FPlaybackSpeed = 100;
    uint32_t FBackgroundColor = 0;  // 0x00BBGGRR
    bool FHasBackup = false;
    RgbaImage FCanvas, FBackup, FFrameBuffer, FBackground;
};

}  // namespace vz::images
