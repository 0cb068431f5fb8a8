#pragma once
// PNG pictures: the chunk stream, decoding of every colour type and bit depth
// (palette transparency, gamma, Adam7), the picture class TPngPicture and the
// writer. Plain C++ over zlib; drawing happens in the platform layer from the
// straight RGBA rows that ToRGBA gives.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/codecs/image_error.h"
#include "platform/codecs/image_stream.h"

namespace vz::images {

// ---- Exceptions: one class per failure, each with its fixed text ----------
#define VZ_PNG_EXCEPTION(Name)                                     \
    class Name : public ImageError {                               \
    public:                                                        \
        Name();                                                    \
        explicit Name(const std::string& msg) : ImageError(msg) {} \
    };
VZ_PNG_EXCEPTION(EPNGInvalidFileHeader)
VZ_PNG_EXCEPTION(EPngUnexpectedEnd)
VZ_PNG_EXCEPTION(EPNGIHDRNotFirst)
VZ_PNG_EXCEPTION(EPNGUnknownCriticalChunk)
VZ_PNG_EXCEPTION(EPNGNoImageData)
VZ_PNG_EXCEPTION(EPngInvalidCRC)
VZ_PNG_EXCEPTION(EPngInvalidIHDR)
VZ_PNG_EXCEPTION(EPNGSizeExceeds)
VZ_PNG_EXCEPTION(EPNGUnknownCompression)
VZ_PNG_EXCEPTION(EPNGUnknownInterlace)
VZ_PNG_EXCEPTION(EPNGMissingMultipleIDAT)
VZ_PNG_EXCEPTION(EPNGZLIBError)
VZ_PNG_EXCEPTION(EPNGInvalidPalette)
VZ_PNG_EXCEPTION(EPngError)
VZ_PNG_EXCEPTION(EPNGHeaderNotPresent)
VZ_PNG_EXCEPTION(EPNGCouldNotLoadResource)
VZ_PNG_EXCEPTION(EPNGOutMemory)
VZ_PNG_EXCEPTION(EPNGInvalidNewSize)
VZ_PNG_EXCEPTION(EPNGUnsupportedFormat)
#undef VZ_PNG_EXCEPTION

// The message of EPNGZLIBError for a zlib result code.
std::string PngZlibErrorText(int code);

// PNG CRC-32 (reflected 0xEDB88320, preset and final complement by the caller).
uint32_t PngCrcUpdate(uint32_t crc, const uint8_t* p, size_t n);
uint32_t PngCrc(const uint8_t* p, size_t n);

class TPngPicture;

// ---- Chunks ---------------------------------------------------------------
class TChunk {
public:
    explicit TChunk(TPngPicture* owner);
    virtual ~TChunk() = default;
    static std::string ClassTag() { return ""; }
    virtual std::string TypeTag() const { return ClassTag(); }
    // A new chunk of the same class, owned by owner (the virtual constructor).
    virtual std::unique_ptr<TChunk> NewInstance(TPngPicture* owner) const;
    virtual void CopyFrom(const TChunk& source);
    virtual bool ReadFrom(TMemoryStream& stream, const std::string& tag, uint32_t size);
    virtual bool WriteTo(TMemoryStream& stream);

    const std::string& Tag() const { return FTag; }
    const std::vector<uint8_t>& Body() const { return FBody; }
    int32_t BodySize() const { return FBodySize; }
    TPngPicture* Picture() const { return FPicture; }
    void SetTag(const std::string& t) { FTag = t; }
    void ResizeBody(int32_t n);
    uint8_t* BodyData() { return FBody.data(); }

protected:
    TPngPicture* FPicture;
    std::string FTag;
    std::vector<uint8_t> FBody;  // always one byte longer than FBodySize
    int32_t FBodySize = 0;
};

struct TRgbQuad {
    uint8_t blue = 0, green = 0, red = 0, reserved = 0;
};
struct TPaletteEntry {
    uint8_t red = 0, green = 0, blue = 0, flags = 0;
};

class TChunkIHDR : public TChunk {
public:
    explicit TChunkIHDR(TPngPicture* owner) : TChunk(owner) { FTag = ClassTag(); }
    static std::string ClassTag() { return "IHDR"; }
    std::string TypeTag() const override { return ClassTag(); }
    std::unique_ptr<TChunk> NewInstance(TPngPicture* owner) const override;
    void CopyFrom(const TChunk& source) override;
    bool ReadFrom(TMemoryStream& stream, const std::string& tag, uint32_t size) override;
    bool WriteTo(TMemoryStream& stream) override;

    // Builds the image store from the header fields (refuses combinations
    // that have no stored form, and sizes that are zero or too large).
    void PrepareImageData();
    void FreeImageData();

    uint32_t Width = 0, Height = 0;
    uint8_t BitDepth = 0, ColorType = 0, CompressionMethod = 0, FilterMethod = 0,
            InterlaceMethod = 0;

    // Image store (rows top-down in this build).
    int FStoredBits = 0;  // stored bits per pixel
    bool FHasColorTable = false;
    std::array<TRgbQuad, 256> FColorTable{};
    int FUsedColors = 0;
    std::vector<TPaletteEntry> FPalette;  // the logical palette, when the type keeps one
    std::vector<uint8_t> FPixels;
    size_t FRowStride = 0;
    std::vector<uint8_t> FAlphaPlane;  // colour types 4 and 6
    std::vector<uint8_t> FLowBytes;    // bit depth 16
    std::vector<uint8_t> FKeyMask;  // colour types 0 and 2 with a key: 1 where the sample equals it
    bool FGrey2Widened = false;     // a 2-bit grey picture was written as 4-bit

    uint8_t* PixelRow(uint32_t y) { return FPixels.data() + FRowStride * y; }
    const uint8_t* PixelRow(uint32_t y) const { return FPixels.data() + FRowStride * y; }
};

class TChunkPLTE : public TChunk {
public:
    explicit TChunkPLTE(TPngPicture* owner) : TChunk(owner) { FTag = ClassTag(); }
    static std::string ClassTag() { return "PLTE"; }
    std::string TypeTag() const override { return ClassTag(); }
    std::unique_ptr<TChunk> NewInstance(TPngPicture* owner) const override;
    void CopyFrom(const TChunk& source) override;
    bool ReadFrom(TMemoryStream& stream, const std::string& tag, uint32_t size) override;
    bool WriteTo(TMemoryStream& stream) override;
    // Colour-table entry of the header; raises EPngError past FEntryCount.
    TRgbQuad Item(int index) const;
    int FEntryCount = 0;
};

class TChunkIDAT : public TChunk {
public:
    explicit TChunkIDAT(TPngPicture* owner) : TChunk(owner) { FTag = ClassTag(); }
    static std::string ClassTag() { return "IDAT"; }
    std::string TypeTag() const override { return ClassTag(); }
    std::unique_ptr<TChunk> NewInstance(TPngPicture* owner) const override;
    bool ReadFrom(TMemoryStream& stream, const std::string& tag, uint32_t size) override;
    bool WriteTo(TMemoryStream& stream) override;
};

class TChunkIEND : public TChunk {
public:
    explicit TChunkIEND(TPngPicture* owner) : TChunk(owner) { FTag = ClassTag(); }
    static std::string ClassTag() { return "IEND"; }
    std::string TypeTag() const override { return ClassTag(); }
    std::unique_ptr<TChunk> NewInstance(TPngPicture* owner) const override;
};

class TChunktRNS : public TChunk {
public:
    explicit TChunktRNS(TPngPicture* owner) : TChunk(owner) {
        FTag = ClassTag();
        FAlphaTable.fill(255);
    }
    static std::string ClassTag() { return "tRNS"; }
    std::string TypeTag() const override { return ClassTag(); }
    std::unique_ptr<TChunk> NewInstance(TPngPicture* owner) const override;
    void CopyFrom(const TChunk& source) override;
    bool ReadFrom(TMemoryStream& stream, const std::string& tag, uint32_t size) override;
    bool WriteTo(TMemoryStream& stream) override;
    // Makes colour (0x00BBGGRR) the transparent key.
    void SetKeyColor(uint32_t color);
    std::array<uint8_t, 256> FAlphaTable{};
    bool FKeyOnly = false;
};

class TChunkgAMA : public TChunk {
public:
    explicit TChunkgAMA(TPngPicture* owner);
    static std::string ClassTag() { return "gAMA"; }
    std::string TypeTag() const override { return ClassTag(); }
    std::unique_ptr<TChunk> NewInstance(TPngPicture* owner) const override;
    void CopyFrom(const TChunk& source) override;
    bool ReadFrom(TMemoryStream& stream, const std::string& tag, uint32_t size) override;
    uint32_t Gamma() const;
    void SetGamma(uint32_t g);
};

class TChunkpHYs : public TChunk {
public:
    explicit TChunkpHYs(TPngPicture* owner) : TChunk(owner) { FTag = ClassTag(); }
    static std::string ClassTag() { return "pHYs"; }
    std::string TypeTag() const override { return ClassTag(); }
    std::unique_ptr<TChunk> NewInstance(TPngPicture* owner) const override;
    void CopyFrom(const TChunk& source) override;
    bool ReadFrom(TMemoryStream& stream, const std::string& tag, uint32_t size) override;
    bool WriteTo(TMemoryStream& stream) override;
    uint32_t PPUnitX = 0, PPUnitY = 0;
    uint8_t Unit = 0;
};

class TChunktIME : public TChunk {
public:
    explicit TChunktIME(TPngPicture* owner) : TChunk(owner) { FTag = ClassTag(); }
    static std::string ClassTag() { return "tIME"; }
    std::string TypeTag() const override { return ClassTag(); }
    std::unique_ptr<TChunk> NewInstance(TPngPicture* owner) const override;
    void CopyFrom(const TChunk& source) override;
    bool ReadFrom(TMemoryStream& stream, const std::string& tag, uint32_t size) override;
    bool WriteTo(TMemoryStream& stream) override;
    uint16_t Year = 0;
    uint8_t Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

class TChunktEXt : public TChunk {
public:
    explicit TChunktEXt(TPngPicture* owner) : TChunk(owner) { FTag = ClassTag(); }
    static std::string ClassTag() { return "tEXt"; }
    std::string TypeTag() const override { return ClassTag(); }
    std::unique_ptr<TChunk> NewInstance(TPngPicture* owner) const override;
    void CopyFrom(const TChunk& source) override;
    bool ReadFrom(TMemoryStream& stream, const std::string& tag, uint32_t size) override;
    bool WriteTo(TMemoryStream& stream) override;
    std::string FTextKey, FTextBody;
};

class TChunkzTXt : public TChunktEXt {
public:
    explicit TChunkzTXt(TPngPicture* owner) : TChunktEXt(owner) { FTag = ClassTag(); }
    static std::string ClassTag() { return "zTXt"; }
    std::string TypeTag() const override { return ClassTag(); }
    std::unique_ptr<TChunk> NewInstance(TPngPicture* owner) const override;
    // A text that inflates past kTextoMaximo bytes is kept as no text.
    bool ReadFrom(TMemoryStream& stream, const std::string& tag, uint32_t size) override;
    bool WriteTo(TMemoryStream& stream) override;

    // The longest text a zTXt chunk may inflate to. Nothing the game shows
    // reads a picture's texts, so a few pages' worth is plenty, and a chunk
    // stops inflating right past it: a picture of such chunks costs about
    // its own bytes to read.
    static constexpr size_t kTextoMaximo = size_t(1) << 16;
};

// ---- Chunk class registry ---------------------------------------------------
// A chunk class: its own tag (TypeTag at class level) and its constructor.
struct TChunkClass {
    std::string (*TypeTag)();
    std::unique_ptr<TChunk> (*Create)(TPngPicture* owner);
};
// The registry is an ordered list of classes, created on the first
// registration and freed at program end; at start-up it receives the ten
// known classes (IEND, IHDR, IDAT, PLTE, gAMA, tRNS, pHYs, tIME, tEXt, zTXt).
void RegisterChunkClass(const TChunkClass& cls);  // appended
// The first registered class whose tag equals `tag` exactly (case-sensitive);
// null when none does.
const TChunkClass* FindChunkClass(const std::string& tag);
// The tags of the registered classes, in registration order.
std::vector<std::string> RegisteredChunkTags();
// A chunk of the class registered for `tag` (a plain TChunk when none is),
// holding `tag` as its tag.
std::unique_ptr<TChunk> CreateChunkForTag(const std::string& tag, TPngPicture* owner);

// ---- Chunk lists -------------------------------------------------------------
// A growable array of untyped pointers with an owner and a count. Reading
// past the end gives null; writing past the end is ignored.
class TPNGPointerList {
public:
    explicit TPNGPointerList(TPngPicture* owner) : FOwner(owner) {}
    virtual ~TPNGPointerList() = default;
    TPNGPointerList(const TPNGPointerList&) = delete;
    TPNGPointerList& operator=(const TPNGPointerList&) = delete;

    TPngPicture* Owner() const { return FOwner; }
    int Count() const { return int(FList.size()); }
    // New entries are null.
    void SetSize(int size) { FList.resize(size_t(std::max(size, 0)), nullptr); }
    void Add(void* item) { FList.push_back(item); }
    // Takes the first entry equal to `item` out; returns it (null when absent).
    void* Remove(void* item);
    void* GetItem(int index) const {
        return index >= 0 && index < Count() ? FList[size_t(index)] : nullptr;
    }
    void SetItem(int index, void* item) {
        if (index >= 0 && index < Count()) FList[size_t(index)] = item;
    }

protected:
    TPngPicture* FOwner;
    std::vector<void*> FList;
};

// The chunks of a picture in stream order; the list owns them.
class TPNGList : public TPNGPointerList {
public:
    using TPNGPointerList::TPNGPointerList;
    ~TPNGList() override { Clear(); }
    // Frees every chunk and empties the list.
    void Clear();
    // Appends a chunk, which the list then owns; returns it.
    TChunk* Add(std::unique_ptr<TChunk> chunk);
    TChunk* Item(int index) const { return static_cast<TChunk*>(GetItem(index)); }
    bool empty() const { return FList.empty(); }
    // The first chunk of class T (or of a class derived from it); null when none.
    template <class T>
    T* ItemFromClass() const {
        for (void* p : FList)
            if (auto* c = dynamic_cast<T*>(static_cast<TChunk*>(p))) return c;
        return nullptr;
    }
    // The chunks in order, for range-for.
    struct Iterator {
        std::vector<void*>::const_iterator it;
        TChunk* operator*() const { return static_cast<TChunk*>(*it); }
        Iterator& operator++() {
            ++it;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return it != o.it; }
    };
    Iterator begin() const { return {FList.begin()}; }
    Iterator end() const { return {FList.end()}; }
};

// ---- The picture ----------------------------------------------------------
enum TPngTransparency { ptNone, ptPerPixel, ptKeyColor };
enum TFilter { pfNone = 0, pfSub = 1, pfUp = 2, pfAverage = 3, pfPaeth = 4 };
using TFilters = uint8_t;  // bit (1 << TFilter) per kind

// A decoded picture as straight (not premultiplied) 8-bit RGBA rows, top row
// first; every fully transparent pixel is 0, 0, 0, 0.
struct RgbaImage {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgba;
};

// A bitmap as a picture is built from it: its bits per pixel (1, 2, 4 or 8
// with a colour table, 16 or more without) and its pixels, each a colour
// 0x00BBGGRR, rows top to bottom.
struct BitmapPixels {
    uint32_t width = 0;
    uint32_t height = 0;
    int bitsPerPixel = 32;
    std::vector<uint32_t> colorTable;  // 0x00BBGGRR, at most 2^bitsPerPixel entries
    std::vector<uint32_t> pixels;
};

class TPngPicture {
public:
    TPngPicture();
    ~TPngPicture();
    TPngPicture(const TPngPicture&) = delete;
    TPngPicture& operator=(const TPngPicture&) = delete;

    void LoadFromStream(TMemoryStream& stream);
    void SaveToStream(TMemoryStream& stream);
    void LoadFromFile(const std::string& path);
    void SaveToFile(const std::string& path);
    // Loads a picture stored as raw data; any failure to reach the bytes
    // raises EPNGCouldNotLoadResource.
    void LoadFromResourceData(const std::vector<uint8_t>* data);

    // Copies another picture (or clears when source is null).
    void Assign(const TPngPicture* source);
    // Builds an 8-bit RGB or RGBA picture from straight RGBA rows.
    void AssignRGBA(const RgbaImage& image);
    // Builds the picture from a bitmap: below 16 bits per pixel a palette
    // picture of the bitmap's depth whose PLTE holds 2^bits entries of its
    // colour table (each pixel the index of the nearest entry), else 8-bit
    // RGB. With `transparent`, a tRNS chunk makes `key` (0x00BBGGRR) the
    // transparent colour. EPNGInvalidNewSize for an empty bitmap,
    // EPNGUnsupportedFormat for a depth a palette picture cannot have.
    void AssignBitmap(const BitmapPixels& bitmap, bool transparent, uint32_t key);

    bool GetEmpty() const { return FChunks.empty(); }
    int GetWidth() const;
    int GetHeight() const;
    void SetWidth(int w) { Resize(w, GetHeight()); }
    void SetHeight(int h) { Resize(GetWidth(), h); }
    void Resize(int w, int h);
    bool GetTransparent() const { return TransparencyKind() != ptNone; }
    TPngTransparency TransparencyKind() const;
    uint32_t KeyColor() const;  // 0x00BBGGRR
    // Installs a palette for pictures with a colour table; ignored otherwise.
    void SetPalette(const std::vector<TPaletteEntry>& palette);

    TChunkIHDR& Header() const;
    bool HasHeader() const;
    uint8_t* PixelRow(int y) { return Header().PixelRow(static_cast<uint32_t>(y)); }
    uint8_t* AlphaRow(int y);
    uint8_t* LowByteRow(int y);

    uint32_t GetPixelColor(int x, int y) const;  // 0x00BBGGRR, 0 outside
    void SetPixelColor(int x, int y, uint32_t color);

    // The picture as straight RGBA rows (empty image when there is no header).
    RgbaImage ToRGBA() const;

    void Clear();

    // Writing settings.
    TFilters FRowFilters = 1u << pfSub;
    uint8_t FDeflateLevel = 7;
    uint32_t IdatLimit() const { return FIdatLimit; }
    void SetIdatLimit(uint32_t v) { FIdatLimit = v < 65535 ? 65535 : v; }
    uint8_t FInterlace = 0;
    std::array<uint8_t, 256> FGammaForward{};
    std::array<uint8_t, 256> FGammaBackward{};
    TPNGList FChunks{this};

    template <class T>
    T* FindChunk() const {
        return FChunks.ItemFromClass<T>();
    }

private:
    void ResetGamma();
    uint32_t FIdatLimit = 65535;
};

// Largest number of pixels a picture may have; larger ones are refused
// before anything is allocated.
constexpr uint64_t kMaxPicturePixels = uint64_t(1) << 25;

}  // namespace vz::images
