#pragma once
// GIF pictures (87a and 89a): the item tree that mirrors the file's blocks
// (header with the logical screen and global colour table, frames with their
// extensions, local colour tables and pixel indices), reading and writing it,
// the frames' rendering to straight RGBA, and the picture class TGifPicture.
// Plain C++: drawing on screen and the animation timer live in the platform
// layer, which uses TGIFPainter (gif_painter.h) for the timing rules.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/codecs/image_error.h"
#include "platform/codecs/image_stream.h"
#include "platform/codecs/pngpicture.h"  // RgbaImage, BitmapPixels, kMaxPicturePixels

namespace vz::images {

// Every error of the GIF unit, with one of its fixed texts.
class GIFException : public ImageError {
public:
    explicit GIFException(const std::string& msg) : ImageError(msg) {}
};

// The unit's texts.
namespace gif_text {
inline constexpr const char* PrematureEnd = "Premature end of data";
inline constexpr const char* ColorTableOverflow = "Color table overflow";
inline constexpr const char* InvalidColorIndex = "Invalid color index";
inline constexpr const char* UnsupportedVersion = "Unsupported GIF version";
inline constexpr const char* InvalidSignature = "Invalid GIF signature";
inline constexpr const char* UnknownExtension = "Unknown extension type";
inline constexpr const char* InvalidExtensionIntroducer = "Invalid extension introducer";
inline constexpr const char* OutOfMemoryDIB = "Failed to allocate memory for GIF DIB";
inline constexpr const char* BitBufferUnderrun = "Decoder bit buffer under-run";
inline constexpr const char* CircularTableEntry = "Circular decoder table entry";
inline constexpr const char* InvalidTrailer = "Invalid Image trailer";
inline constexpr const char* ExtensionLabelMismatch =
    "Internal error: Extension Instance does not match Extension Label";
inline constexpr const char* UnsupportedAppBlockSize =
    "Unsupported Application Extension block size";
inline constexpr const char* UnknownBlockType = "Unknown GIF block type";
inline constexpr const char* UnsupportedObject = "Object type not supported for operation";
inline constexpr const char* InvalidData = "Invalid GIF data";
inline constexpr const char* HeightTooSmall = "Image height too small for contained frames";
inline constexpr const char* WidthTooSmall = "Image width too small for contained frames";
inline constexpr const char* ExceedsScreen = "Image exceeds Logical Screen size";
inline constexpr const char* NoColorTable = "No global or local color table defined";
inline constexpr const char* InvalidPixelCoordinates = "Invalid pixel coordinates";
inline constexpr const char* UnsupportedPixelFormat = "Unsupported PixelFormat";
inline constexpr const char* InvalidImageDimensions = "Invalid image dimensions";
inline constexpr const char* NoDIB = "Image has no DIB";
inline constexpr const char* InvalidStreamOperation = "Invalid stream operation";
inline constexpr const char* ColorNotInTable = "Color not in color table";
inline constexpr const char* ColorTableEmpty = "Color table is empty";
inline constexpr const char* ImageEmpty = "Image is empty";
inline constexpr const char* InvalidReductionMethod = "Invalid reduction method";
inline constexpr const char* FormatName = "GIF Image";
inline constexpr const char* Loading = "Loading...";
inline constexpr const char* Saving = "Saving...";
inline constexpr const char* Converting = "Converting...";
inline constexpr const char* Rendering = "Rendering...";
inline constexpr const char* Copying = "Copying...";
inline constexpr const char* Optimizing = "Optimizing...";
}  // namespace gif_text

// The stages of a long operation's progress notifications.
enum TProgressStage { psStarting = 0, psRunning = 1, psEnding = 2 };

enum TGIFDisposal { dpUnspecified = 0, dpKeep = 1, dpRestoreBackground = 2, dpRestorePrevious = 3 };
enum TGIFFormatVersion { fvUnknown = 0, fv87a = 1, fv89a = 2 };
enum TGIFEncoding { enLZW = 0, enRLE = 1 };

// Colours outside the tables: 0x00BBGGRR.
inline uint32_t MakeColor(uint8_t r, uint8_t g, uint8_t b) {
    return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16);
}

// TGIFPaintOption bits.
enum : uint16_t {
    poThreaded = 0x0001,
    poTransparent = 0x0002,
    poAnimate = 0x0004,
    poLoop = 0x0008,
    poLoopForever = 0x0010,
    poCheckCanvas = 0x0020,
    poDirect = 0x0040,
    poClearOnStart = 0x0080,
    poTile = 0x0100,
    poDither = 0x0200,
    poAutoDither = 0x0400,
};
constexpr uint16_t kDefaultPaintOptions = 0x060F;

// Options of the picture optimiser.
enum : uint8_t {
    ooCrop = 0x01,
    ooMerge = 0x02,
    ooCleanup = 0x04,
    ooColorMaps = 0x08,
    ooReduceColors = 0x10
};

class TGifPicture;
class TGIFSubImage;
class TGIFPainter;
class TDIBWriter;

// The unit's auto-dither flag: set at start-up when the screen shows at most
// 8 bits per pixel (its bits per pixel times its colour planes below 9). With
// poAutoDither, pictures dither only while it is set.
extern bool GIFAutoDither;

struct TGIFColor {
    uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const TGIFColor&) const = default;
};

// ---- Items ------------------------------------------------------------------
class TGIFItem {
public:
    explicit TGIFItem(TGifPicture* image) : FImage(image) {}
    virtual ~TGIFItem() = default;
    virtual TGIFFormatVersion RequiredVersion() const { return fv87a; }
    virtual void Warn(int severity, const std::string& message);
    virtual void SaveToStream(TMemoryStream& stream) = 0;
    virtual void LoadFromStream(TMemoryStream& stream) = 0;
    void SaveToFile(const std::string& path);
    void LoadFromFile(const std::string& path);
    TGifPicture* Image() const { return FImage; }

protected:
    TGifPicture* FImage;
};

// ---- Item lists ---------------------------------------------------------------
// An owning list of items and the picture they belong to. Deleting an entry
// frees its item; clearing deletes from the front until the list is empty;
// Remove takes an item out without freeing it.
class TGIFList {
public:
    explicit TGIFList(TGifPicture* image) : FImage(image) {}
    virtual ~TGIFList() { Clear(); }
    TGIFList(const TGIFList&) = delete;
    TGIFList& operator=(const TGIFList&) = delete;

    virtual void Warn(int severity, const std::string& message);
    // Saves every item in order.
    virtual void SaveToStream(TMemoryStream& stream) const;
    // Reads the list's items; parent is what they belong to (a frame for
    // extensions, the picture for frames).
    virtual void LoadFromStream(TMemoryStream& stream, void* parent) = 0;

    int Count() const { return int(FItems.size()); }
    // Appends an item, which the list then owns; returns its index.
    int Add(std::unique_ptr<TGIFItem> item);
    void Delete(int index);
    void Clear();
    // Takes the item out without freeing it; returns it (null when absent).
    TGIFItem* Remove(TGIFItem* item);
    int IndexOf(const TGIFItem* item) const;
    TGIFItem* Item(int index) const { return FItems[size_t(index)]; }
    TGifPicture* Image() const { return FImage; }

protected:
    TGifPicture* FImage;
    std::vector<TGIFItem*> FItems;
};

// A list of items of one class.
template <class T>
class TGIFTypedList : public TGIFList {
public:
    using TGIFList::TGIFList;
    T* operator[](size_t index) const { return static_cast<T*>(FItems[index]); }
    size_t size() const { return FItems.size(); }
    bool empty() const { return FItems.empty(); }
    T* front() const { return static_cast<T*>(FItems.front()); }
    T* back() const { return static_cast<T*>(FItems.back()); }
    struct iterator {
        std::vector<TGIFItem*>::const_iterator it;
        T* operator*() const { return static_cast<T*>(*it); }
        iterator& operator++() {
            ++it;
            return *this;
        }
        bool operator!=(const iterator& o) const { return it != o.it; }
    };
    iterator begin() const { return {FItems.begin()}; }
    iterator end() const { return {FItems.end()}; }
};

// A data sub-block kept as it was read: its size byte and that many bytes.
class TGIFBlock {
public:
    explicit TGIFBlock(int size) : FData(size_t(std::max(size, 0))) {}
    int Size() const { return int(FData.size()); }
    uint8_t* Data() { return FData.data(); }
    const uint8_t* Data() const { return FData.data(); }
    // Reads exactly Size bytes ("Premature end of data" when short).
    void LoadFromStream(TMemoryStream& stream);
    // Writes the size byte and the bytes.
    void SaveToStream(TMemoryStream& stream) const;

private:
    std::vector<uint8_t> FData;
};

// ---- Colour tables ------------------------------------------------------------
class TGIFColorMap {
public:
    virtual ~TGIFColorMap() = default;
    void Clear();
    // Reads exactly count entries ("Premature end of data" when short).
    void LoadFromStream(TMemoryStream& stream, int count);
    // All entries, then black entries up to the next power of two.
    void SaveToStream(TMemoryStream& stream) const;
    int IndexOf(uint32_t color) const;
    int Add(uint32_t color);
    int FindOrAdd(uint32_t color);
    void Delete(int index);
    uint32_t ColorAt(int index);
    int IndexBits() const;
    int Count() const { return FCount; }
    int Capacity() const { return FCapacity; }
    bool Optimized() const { return FSorted; }
    void SetOptimized(bool v) { FSorted = v; }
    void Assign(const TGIFColorMap& other);
    void ImportQuads(const uint8_t* bgrq, int count);  // (blue, green, red, reserved)
    const TGIFColor& Entry(int i) const { return FEntries[size_t(i)]; }
    void SetCapacity(int n);

    virtual void Warn(int severity, const std::string& message) = 0;
    // (count, index) per entry: how many pixels use it.
    virtual std::vector<std::pair<int, int>> CountUsage() = 0;
    virtual void RemapPixels(const std::array<uint8_t, 256>& map) = 0;
    virtual bool SortByUse();
    virtual void NotifyChanged() = 0;

protected:
    std::array<TGIFColor, 256> FEntries{};
    int FCount = 0;
    int FCapacity = 0;
    bool FSorted = false;
};

class TGIFHeader;
class TGIFGlobalColorMap : public TGIFColorMap {
public:
    explicit TGIFGlobalColorMap(TGIFHeader* header) : FHeader(header) {}
    void Warn(int severity, const std::string& message) override;
    std::vector<std::pair<int, int>> CountUsage() override;
    void RemapPixels(const std::array<uint8_t, 256>& map) override;
    bool SortByUse() override;
    // The frames drawn with this table draw again.
    void NotifyChanged() override;

private:
    TGIFHeader* FHeader;
};

class TGIFLocalColorMap : public TGIFColorMap {
public:
    explicit TGIFLocalColorMap(TGIFSubImage* frame) : FFrame(frame) {}
    void Warn(int severity, const std::string& message) override;
    std::vector<std::pair<int, int>> CountUsage() override;
    void RemapPixels(const std::array<uint8_t, 256>& map) override;
    // The frame drops its cached palette.
    void NotifyChanged() override;

private:
    TGIFSubImage* FFrame;
};

// ---- Header -------------------------------------------------------------------
class TGIFHeader : public TGIFItem {
public:
    explicit TGIFHeader(TGifPicture* image) : TGIFItem(image), ColorMap(this) {}
    TGIFFormatVersion RequiredVersion() const override;
    void SaveToStream(TMemoryStream& stream) override;
    void LoadFromStream(TMemoryStream& stream) override;
    void Clear();
    void Assign(const TGIFHeader& other);
    // Clears the header and copies the table.
    void Assign(const TGIFColorMap& table);

    uint16_t Width() const { return uint16_t(FDesc[0] | (FDesc[1] << 8)); }
    uint16_t Height() const { return uint16_t(FDesc[2] | (FDesc[3] << 8)); }
    void SetWidth(uint16_t w) { FDesc[0] = uint8_t(w), FDesc[1] = uint8_t(w >> 8); }
    void SetHeight(uint16_t h) { FDesc[2] = uint8_t(h), FDesc[3] = uint8_t(h >> 8); }
    uint8_t Packed() const { return FDesc[4]; }
    void SetPacked(uint8_t p) { FDesc[4] = p; }
    uint8_t BackgroundColorIndex() const { return FDesc[5]; }
    void SetBackgroundColorIndex(uint8_t i) { FDesc[5] = i; }
    uint8_t AspectRatio() const { return FDesc[6]; }
    void SetAspectRatio(uint8_t a) { FDesc[6] = a; }
    // Rebuilds the packed byte from the table and the picture's colour depth.
    void Prepare();

    std::array<uint8_t, 7> FDesc{};
    TGIFGlobalColorMap ColorMap;
};

// ---- Extensions -------------------------------------------------------------------
class TGIFExtension;
// An extension class at class level: its virtual constructor and its
// ResolveClass, which reads the bytes that follow the label and answers the
// class that reads them (itself, unless the class resolves further); null
// when there is none.
struct TGIFExtensionClass {
    std::unique_ptr<TGIFExtension> (*Create)(TGIFSubImage* frame);
    const TGIFExtensionClass* (*ResolveClass)(TMemoryStream& stream);
};

// The registry of extension classes by label byte, created on first use
// with 0x01 text, 0xF9 graphic control, 0xFE comment, 0xFF application; a
// lookup searches from the last entry backwards.
class TExtensionList {
public:
    void Add(uint8_t label, const TGIFExtensionClass* cls) { FEntries.push_back({label, cls}); }
    const TGIFExtensionClass* Find(uint8_t label) const;

private:
    std::vector<std::pair<uint8_t, const TGIFExtensionClass*>> FEntries;
};
TExtensionList& ExtensionList();

// The registry of application-extension classes by their 11-byte
// identification, created on first use with "NETSCAPE2.0" and "ANIMEXTS1.0"
// (both the looping extension); a lookup compares all 11 bytes, last entry
// first.
class TAppExtensionList {
public:
    using Ident = std::array<uint8_t, 11>;
    void Add(const Ident& ident, const TGIFExtensionClass* cls) {
        FEntries.push_back({ident, cls});
    }
    const TGIFExtensionClass* Find(const Ident& ident) const;

private:
    std::vector<std::pair<Ident, const TGIFExtensionClass*>> FEntries;
};
TAppExtensionList& AppExtensionList();

class TGIFExtension : public TGIFItem {
public:
    explicit TGIFExtension(TGIFSubImage* frame);
    // Takes itself out of its frame's list.
    ~TGIFExtension() override;
    TGIFFormatVersion RequiredVersion() const override { return fv89a; }
    virtual uint8_t ExtensionLabel() const = 0;
    TGIFSubImage* SubImage() const { return FSubImage; }
    void Detach() { FSubImage = nullptr; }

protected:
    // Reads and checks the introducer and this class's label.
    void ReadIntroducer(TMemoryStream& stream);
    void WriteIntroducer(TMemoryStream& stream);
    TGIFSubImage* FSubImage;
};

class TGIFGraphicControlExtension : public TGIFExtension {
public:
    explicit TGIFGraphicControlExtension(TGIFSubImage* frame);
    ~TGIFGraphicControlExtension() override;
    uint8_t ExtensionLabel() const override { return 0xF9; }
    static const TGIFExtensionClass& Class();
    void SaveToStream(TMemoryStream& stream) override;
    void LoadFromStream(TMemoryStream& stream) override;

    bool Transparent() const { return FBlock[1] & 1; }
    void SetTransparent(bool v);
    bool UserInput() const { return FBlock[1] & 2; }
    void SetUserInput(bool v) { FBlock[1] = uint8_t(v ? FBlock[1] | 2 : FBlock[1] & ~2); }
    TGIFDisposal Disposal() const { return TGIFDisposal((FBlock[1] >> 2) & 7); }
    void SetDisposal(int d) { FBlock[1] = uint8_t((FBlock[1] & ~0x1C) | ((d & 7) << 2)); }
    uint16_t Delay() const { return uint16_t(FBlock[2] | (FBlock[3] << 8)); }
    void SetDelay(uint16_t d) { FBlock[2] = uint8_t(d), FBlock[3] = uint8_t(d >> 8); }
    uint8_t TransparentColorIndex() const { return FBlock[4]; }
    void SetTransparentColorIndex(int index);

    // block size, packed, delay (2), transparent index, terminator
    std::array<uint8_t, 6> FBlock{};
};

class TGIFTextExtension : public TGIFExtension {
public:
    explicit TGIFTextExtension(TGIFSubImage* frame) : TGIFExtension(frame) { FBlock[0] = 12; }
    uint8_t ExtensionLabel() const override { return 0x01; }
    static const TGIFExtensionClass& Class();
    void SaveToStream(TMemoryStream& stream) override;
    void LoadFromStream(TMemoryStream& stream) override;
    std::array<uint8_t, 13> FBlock{};
    std::vector<std::string> Text;
};

class TGIFCommentExtension : public TGIFExtension {
public:
    explicit TGIFCommentExtension(TGIFSubImage* frame) : TGIFExtension(frame) {}
    uint8_t ExtensionLabel() const override { return 0xFE; }
    static const TGIFExtensionClass& Class();
    void SaveToStream(TMemoryStream& stream) override;
    void LoadFromStream(TMemoryStream& stream) override;
    std::vector<std::string> Text;
};

class TGIFApplicationExtension : public TGIFExtension {
public:
    explicit TGIFApplicationExtension(TGIFSubImage* frame) : TGIFExtension(frame) {}
    uint8_t ExtensionLabel() const override { return 0xFF; }
    // Resolves to the class registered for the identification that follows
    // (TGIFUnknownAppExtension when none is).
    static const TGIFExtensionClass& Class();
    void SaveToStream(TMemoryStream& stream) override;
    void LoadFromStream(TMemoryStream& stream) override;
    virtual void SaveAppData(TMemoryStream& stream) = 0;
    virtual void LoadAppData(TMemoryStream& stream) = 0;
    std::array<uint8_t, 11> FIdent{};  // identifier (8) + authentication code (3)
};

class TGIFUnknownAppExtension : public TGIFApplicationExtension {
public:
    explicit TGIFUnknownAppExtension(TGIFSubImage* frame) : TGIFApplicationExtension(frame) {}
    static const TGIFExtensionClass& Class();
    void SaveAppData(TMemoryStream& stream) override;
    void LoadAppData(TMemoryStream& stream) override;
    std::vector<TGIFBlock> Blocks;
};

class TGIFAppExtNSLoop : public TGIFApplicationExtension {
public:
    explicit TGIFAppExtNSLoop(TGIFSubImage* frame);
    static const TGIFExtensionClass& Class();
    void SaveAppData(TMemoryStream& stream) override;
    void LoadAppData(TMemoryStream& stream) override;
    uint16_t Loops = 0;  // 0: endless
    uint32_t BufferSize = 0;
};

// The extensions of one frame.
class TGIFExtensionList : public TGIFTypedList<TGIFExtension> {
public:
    explicit TGIFExtensionList(TGIFSubImage* frame);
    // Reads the extensions in front of the frame's image (parent: the frame).
    void LoadFromStream(TMemoryStream& stream, void* parent) override;
};

// ---- Frames -----------------------------------------------------------------------
// A frame rendered: an 8-bit bitmap of the frame's size whose 256-entry
// colour table holds the frame's palette followed by black, and the mask of
// its transparent pixels (one byte a pixel, 1: transparent), empty when the
// frame is not transparent or no pixel is.
struct TGIFBitmap {
    int width = 0, height = 0;
    int bitsPerPixel = 8;          // 24: rgb holds the pixels instead of indices
    std::vector<uint8_t> rgb;      // red, green, blue a pixel, rows top to bottom
    std::vector<uint8_t> indices;  // width x height, rows top to bottom
    std::array<TGIFColor, 256> table{};
    std::vector<uint8_t> mask;
    std::vector<TGIFColor> palette;  // the palette it was rendered with
};

class TGIFSubImage : public TGIFItem {
public:
    explicit TGIFSubImage(TGifPicture* image);
    ~TGIFSubImage() override;
    TGIFFormatVersion RequiredVersion() const override;
    void SaveToStream(TMemoryStream& stream) override;
    void LoadFromStream(TMemoryStream& stream) override;
    void Clear();

    int Left() const { return FDesc[1] | (FDesc[2] << 8); }
    int Top() const { return FDesc[3] | (FDesc[4] << 8); }
    int Width() const { return FDesc[5] | (FDesc[6] << 8); }
    int Height() const { return FDesc[7] | (FDesc[8] << 8); }
    void SetLeft(int v);
    void SetTop(int v);
    void SetWidth(int v);
    void SetHeight(int v);
    void SetBounds(int left, int top, int width, int height);
    bool Interlaced() const { return FDesc[9] & 0x40; }
    void SetInterlaced(bool v) { FDesc[9] = uint8_t(v ? FDesc[9] | 0x40 : FDesc[9] & ~0x40); }
    bool Empty() const;
    bool Transparent() const { return FTransparent; }
    int BitsPerPixel() const { return ColorMap.IndexBits(); }
    int ColorResolution() const { return BitsPerPixel() - 1; }
    // Local table when it has entries, else the picture's global table when it
    // has entries, else the (empty) local table.
    TGIFColorMap& ActiveColorMap();
    // The frame's palette: the rendered bitmap's when there is one; else the
    // cached one; else one built: the 216-colour cube while the picture
    // dithers, the picture's palette when the local table is empty (not
    // cached here: "No global or local color table defined" when the picture
    // has no table at all), the local table's otherwise.
    std::vector<TGIFColor> Palette();
    // Nothing for the cached palette itself; otherwise it replaces the cached
    // palette, and a rendered bitmap of another palette is freed, the
    // picture's palette-modified flag set and the picture's change announced.
    void SetPalette(const std::vector<TGIFColor>& value);
    // Drops the cached palette (a change of the local table does).
    void FreePalette();

    uint8_t Pixels(int x, int y);
    void SetPixel(int x, int y, uint8_t index);
    uint8_t* ScanLine(int y);

    // The rendered bitmap, rendered when there is none: plainly (its indices
    // over its palette), or, while the picture's dithering is in force, its
    // colours dithered to the 216-colour cube (serpentine Floyd-Steinberg);
    // the mask is built in the same pass while it is needed. An empty frame
    // renders nothing. The bitmap is kept until the pixels, the size or the
    // palette change (or the dithering is switched); code that writes Data
    // itself frees it with FreeBitmap.
    const TGIFBitmap& Bitmap();
    // Whether the frame has a mask, rendering again first when a
    // transparent frame needs one.
    bool HasMask();
    // Frees the rendered bitmap and the mask.
    void FreeBitmap();
    // A bitmap receives the rendered bitmap: 8 bits per pixel, its colour
    // table, the colour of each pixel.
    void AssignTo(BitmapPixels& bitmap);
    // The frame's own rectangle as straight RGBA, rendered as Bitmap says;
    // indices past the table show black, masked pixels are 0, 0, 0, 0.
    RgbaImage RenderRGBA();
    // Draws the frame at its place onto an RGBA canvas, clipped to it; with
    // transparent, its masked pixels leave the canvas as it is.
    void DrawOnto(RgbaImage& canvas, bool transparent);

    // Makes this frame a copy of source (extensions included).
    void Assign(const TGIFSubImage& source);
    // Makes this frame from a bitmap (its place kept, its size the bitmap's):
    // one of 1, 4 or 8 bits per pixel keeps its colour table and its pixels'
    // indices; any other is first reduced with the picture's ReductionMethod,
    // DitherMethod and ReductionDepth (crCube216, nearest colour, by
    // default), crNone importing its colours as they are (at most 256, else
    // "Color table overflow"). A mask (a byte a pixel, not 0: transparent;
    // empty: none) becomes the frame's transparency.
    void AssignBitmap(const BitmapPixels& bitmap, const std::vector<uint8_t>& mask = {});
    // Straight RGBA rows as a bitmap: up to 256 opaque colours as an 8-bit
    // one (kept exactly), more as a 32-bit one (reduced); alpha below 128 is
    // the mask.
    void AssignRGBA(const RgbaImage& image);

    void CropToOpaque();
    void MergeWithPrevious(TGIFSubImage* previous);

    TGIFGraphicControlExtension* GraphicControlExtension() const { return FGCE; }

    TGIFExtensionList Extensions;
    TGIFLocalColorMap ColorMap;
    std::array<uint8_t, 10> FDesc{};
    std::vector<uint8_t> Data;  // width x height indices, rows top to bottom

    // Used by the graphic-control extension; a change frees the rendered
    // bitmap and the mask, which depend on it.
    void SetTransparentFlag(bool v) {
        if (v != FTransparent) FreeBitmap();
        FTransparent = v;
    }
    void SetGCE(TGIFGraphicControlExtension* e) { FGCE = e; }
    void RemoveExtension(TGIFExtension* e);

private:
    void AllocateData();
    const TGIFBitmap& RenderBitmap(bool report);
    void DitherInto(TDIBWriter& writer, std::vector<uint8_t>& mask,
                    const std::vector<TGIFColor>& colors, int ti,
                    const std::function<void(int)>& row);
    void ImportPalette(const BitmapPixels& bitmap, const std::function<void(size_t)>& row);
    void ImportReduced(const BitmapPixels& bitmap, const std::function<void(size_t)>& row);
    void ImportTrueColor(const uint8_t* rgb, const std::function<void(size_t)>& row);
    void TransparencyFromMask(const std::vector<uint8_t>& mask);
    bool FTransparent = false;
    TGIFGraphicControlExtension* FGCE = nullptr;
    // Caches.
    std::optional<TGIFBitmap> FBitmap;
    bool FBitmapDithered = false;  // rendered while the picture dithered
    std::vector<uint8_t> FMask;
    bool FMaskNeeded = true;
    std::optional<std::vector<TGIFColor>> FPalette;
    bool FPaletteDithered = false;
};

// The frames of one picture.
class TGifPictureList : public TGIFTypedList<TGIFSubImage> {
public:
    using TGIFTypedList<TGIFSubImage>::TGIFTypedList;
    // Reads the block sequence (parent: the picture).
    void LoadFromStream(TMemoryStream& stream, void* parent) override;
};

// ---- The picture -----------------------------------------------------------------
class TGifPicture {
public:
    TGifPicture();
    virtual ~TGifPicture();  // Warn is a hook a descendant overrides
    TGifPicture(const TGifPicture&) = delete;
    TGifPicture& operator=(const TGifPicture&) = delete;

    void Clear();
    void LoadFromStream(TMemoryStream& stream);
    void SaveToStream(TMemoryStream& stream);
    void LoadFromFile(const std::string& path);
    void SaveToFile(const std::string& path);

    bool Empty() const { return Images.empty(); }
    int Width() const { return Header.Width(); }
    int Height() const { return Header.Height(); }
    // A frame reaching past the new size raises "Image width (height) too
    // small for contained frames"; a new value is stored, the composed
    // bitmap freed (StopDrawing) and the change announced.
    void SetWidth(int w);
    void SetHeight(int h);

    TGIFFormatVersion Version() const;
    int BitsPerPixel() const;
    int ColorResolution() const { return BitsPerPixel() - 1; }
    uint32_t BackgroundColor();

    // Adds a frame as it is (taking it over); returns its index. No frame:
    // "Object type not supported for operation".
    int Add(std::unique_ptr<TGIFSubImage> frame);
    // Adds a new frame made from a bitmap (TGIFSubImage::AssignBitmap); on an
    // error the frame is freed and the picture stays as it was.
    int AddBitmap(const BitmapPixels& bitmap, const std::vector<uint8_t>& mask = {});
    // Adds a frame made from straight RGBA rows.
    int AddRGBA(const RgbaImage& image);
    void Assign(const TGifPicture* source);

    // The frame drawn when the picture does not animate.
    int DrawFrameIndex() const;
    // The picture as the logical screen shows it with only the given frame
    // drawn over a fully transparent screen.
    RgbaImage RenderFrameAlone(int index, bool transparent = true);

    // Whether frames render dithered: poDither set, and poAutoDither clear
    // or the unit's auto-dither flag set.
    bool Dithering() const;
    // The colours of the picture's palette: the 216-colour cube while
    // dithering is in force; else the global table's; else frame 0's palette;
    // "No global or local color table defined" when no table exists (asked
    // for directly, or while a frame renders).
    std::vector<TGIFColor> Palette();

    void OptimizeFrames(uint8_t options);

    virtual void Warn(TGifPicture* sender, int severity, const std::string& message);

    // The change notification: holders showing the picture draw it again.
    std::function<void(TGifPicture*)> OnChange;
    void Changed() {
        if (OnChange) OnChange(this);
    }
    // Set when a frame's palette replaced the one its bitmap was rendered with.
    bool PaletteModified = false;
    // The painters of the holder that plays the picture: StopDrawing stops
    // the one drawing it and frees the composed bitmap, StopAllPainters stops
    // every one; each does what the holder installed (nothing without one).
    std::function<void()> OnStopDrawing, OnStopAllPainters;
    void StopDrawing() {
        if (OnStopDrawing) OnStopDrawing();
    }
    void StopAllPainters() {
        if (OnStopAllPainters) OnStopAllPainters();
    }

    // Progress of loading, saving, copying, optimising, and of a frame's
    // rendering and converting: stage, percent done, whether the picture
    // should be drawn again, and the operation's message.
    using ProgressHook =
        std::function<void(TGifPicture*, TProgressStage, int, bool, const std::string&)>;
    ProgressHook OnProgress;
    void Progress(TProgressStage stage, int percent, bool redraw, const std::string& message);

    TGifPictureList Images{this};
    TGIFHeader Header;

    uint16_t PaintOptions = kDefaultPaintOptions;
    int ReductionMethod = 6;  // crCube216
    int ReductionDepth = 8;
    int DitherMethod = 0;  // dtNearest
    TGIFEncoding Encoding = enLZW;
    int PlaybackSpeed = 100;
    int FixedFrame = -1;
    uint32_t PaintBackgroundColor = 0x1FFFFFFF;  // none
    std::function<void(TGifPicture*, int, const std::string&)> OnDiagnostic;
    // The painters' hooks (Sender: the painter), copied into every painter
    // when it is created.
    using PainterHook = std::function<void(TGIFPainter&)>;
    PainterHook OnPlayStart, OnFrameShow, OnFrameShown, OnPlayLoop, OnPlayEnd;

    void RemoveFrame(TGIFSubImage* frame);

    // Pixels of all frames read by the current load; a picture whose frames
    // together pass kMaxGifPixelsTotal is refused.
    uint64_t FLoadedPixels = 0;

private:
    void OptimizeSteps(uint8_t options, const std::function<void()>& stepDone);
    bool FPaletteRequest = false;
};

constexpr uint32_t clNone = 0x1FFFFFFF;
constexpr uint64_t kMaxGifPixelsTotal = uint64_t(1) << 26;
constexpr uint32_t clWindowRGB = 0x00FFFFFF;  // the window colour the painters fall back to

}  // namespace vz::images
