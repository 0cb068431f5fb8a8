// PNG chunk stream, decoding and the picture class.
#include "platform/codecs/pngpicture.h"

#include "platform/codecs/gif_reduce.h"
#include "platform/codecs/png_format.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

namespace vz::images {

using namespace png;

// ---- Messages ---------------------------------------------------------------
#define VZ_PNG_MSG(Name, text) \
    Name::Name() : ImageError(text) {}
// Each use of the macro defines the default constructor of one error type with its fixed text.
// EPNGZLIBError and EPngError are also raised with a text given at the throw.
VZ_PNG_MSG(EPNGInvalidFileHeader,
           "The file being readed is not a valid \"Portable Network Graphics\" image because it "
           "contains an "
           "invalid header. This file may be corruped, try obtaining it again.")
VZ_PNG_MSG(EPngUnexpectedEnd,
           "This \"Portable Network Graphics\" image is invalid because the decoder found an "
           "unexpected end of "
           "the file.")
VZ_PNG_MSG(EPNGIHDRNotFirst,
           "This \"Portable Network Graphics\" image is not supported or it might be "
           "invalid.\r\n(IHDR chunk is "
           "not the first)")
VZ_PNG_MSG(
    EPNGUnknownCriticalChunk,
    "This \"Portable Network Graphics\" image contains an unknown critical part which could not be "
    "decoded.")
VZ_PNG_MSG(EPNGNoImageData, "This \"Portable Network Graphics\" image contains no data.")
VZ_PNG_MSG(EPngInvalidCRC,
           "This \"Portable Network Graphics\" image is not valid because it contains invalid "
           "pieces of data "
           "(crc error)")
VZ_PNG_MSG(EPngInvalidIHDR,
           "The \"Portable Network Graphics\" image could not be loaded because one of its main "
           "piece of data "
           "(ihdr) might be corrupted")
VZ_PNG_MSG(
    EPNGSizeExceeds,
    "This \"Portable Network Graphics\" image is not supported because either it's width or height "
    "exceeds the maximum size, which is 65535 pixels length.")
VZ_PNG_MSG(EPNGUnknownCompression,
           "This \"Portable Network Graphics\" image is encoded with an unknown compression scheme "
           "which could "
           "not be decoded.")
VZ_PNG_MSG(
    EPNGUnknownInterlace,
    "This \"Portable Network Graphics\" image uses an unknown interlace scheme which could not be "
    "decoded.")
VZ_PNG_MSG(
    EPNGMissingMultipleIDAT,
    "This \"Portable Network Graphics\" image is invalid because it has missing image parts.")
VZ_PNG_MSG(EPNGZLIBError,
           "Could not decompress the image because it contains invalid compressed data.")
VZ_PNG_MSG(EPNGInvalidPalette,
           "The \"Portable Network Graphics\" image contains an invalid palette.")
VZ_PNG_MSG(EPngError, "There is no such palette entry.")
VZ_PNG_MSG(EPNGHeaderNotPresent,
           "This operation is not valid because the current image contains no valid header.")
VZ_PNG_MSG(EPNGCouldNotLoadResource, "The png image could not be loaded from the resource ID.")
VZ_PNG_MSG(EPNGOutMemory,
           "Some operation could not be performed because the system is out of resources. Close "
           "some windows "
           "and try again.")
VZ_PNG_MSG(EPNGInvalidNewSize, "The new size provided for image resizing is invalid.")
VZ_PNG_MSG(EPNGUnsupportedFormat,
           "This \"Portable Network Graphics\" image is not supported because its colour type and "
           "bit depth "
           "do not form a valid combination.")
#undef VZ_PNG_MSG

std::string PngZlibErrorText(int code) {
    // Indexed by code + 6, so the order must follow the zlib codes from -6 to 2: a data error, -3,
    // is entry 3.
    static const char* texts[] = {"incompatible version (-6)",
                                  "buffer error (-5)",
                                  "insufficient memory (-4)",
                                  "data error (-3)",
                                  "stream error (-2)",
                                  "file error (-1)",
                                  "(0)",
                                  "stream end (1)",
                                  "need dictionary (2)"};
    // A code outside the table is shown as its bare number, for example (5).
    std::string desc =
        (code >= -6 && code <= 2) ? texts[code + 6] : "(" + std::to_string(code) + ")";
    return std::string(EPNGZLIBError().what()) + "\r\n Description: " + desc;
}

// ---- CRC ---------------------------------------------------------------------
namespace {
// The table for the byte-wise CRC-32 that PNG uses, built on the first call; entry n is what byte
// n becomes after eight shifts of the register.
const uint32_t* CrcTable() {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table.data();
}

const uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};

// Stored bits per pixel for a header combination; 0 when it has no stored form.
int StoredBits(uint8_t colorType, uint8_t depth) {
    // 2-bit samples are kept in 4 bits, so the index helpers deal with 8, 4 and 1 bits alone. A
    // 16-bit sample has its high byte here and its low byte in FLowBytes. Alpha has its own plane,
    // which is why types 2 and 6 share the 24-bit form.
    switch (colorType) {
    case 0:
        switch (depth) {
        case 1: return 1;
        case 2: return 4;
        case 4: return 4;
        case 8: return 8;
        case 16: return 8;
        }
        return 0;
    case 3:
        switch (depth) {
        case 1: return 1;
        case 2: return 4;
        case 4: return 4;
        case 8: return 8;
        }
        return 0;
    case 4: return (depth == 8 || depth == 16) ? 8 : 0;
    case 2:
    case 6: return (depth == 8 || depth == 16) ? 24 : 0;
    }
    return 0;
}

// Reads sample i of an unfiltered PNG row, high bits first. At depth 2, sample 5 starts at bit 10:
// byte 1, shift 8 - 2 - 2 = 4, mask 3.
inline int Sample(const uint8_t* row, uint64_t i, int depth) {
    switch (depth) {
    case 8: return row[i];
    case 16: return (row[2 * i] << 8) | row[2 * i + 1];
    default: {
        uint64_t bit = i * uint64_t(depth);
        int shift = 8 - depth - int(bit % 8);
        return (row[bit / 8] >> shift) & ((1 << depth) - 1);
    }
    }
}

// Writes one pixel's index in the layout that StoredIndex reads. Neighbours in the same byte are
// preserved, which interlaced pictures need because their pixels arrive out of order. With 1 bit,
// pixel 10 is mask 0x20 of byte 1.
inline void SetStoredIndex(uint8_t* row, uint32_t x, int bits, int v) {
    switch (bits) {
    case 8: row[x] = uint8_t(v); break;
    case 4: {
        uint8_t& b = row[x / 2];
        if (x % 2 == 0)
            b = uint8_t((b & 0x0F) | (v << 4));
        else
            b = uint8_t((b & 0xF0) | (v & 0x0F));
        break;
    }
    case 1: {
        uint8_t& b = row[x / 8];
        uint8_t m = uint8_t(0x80 >> (x % 8));
        b = v ? (b | m) : (b & ~m);
        break;
    }
    }
}

// Undoes the row filter; row[0] is the filter byte, row[1..n] the bytes.
void Unfilter(uint8_t* row, const uint8_t* prev, size_t n, int b) {
    // Works in place from left to right, since a byte's left neighbour must already be rebuilt.
    // The row above must be unfiltered too, and has its own filter byte at index 0, so the same
    // index means the same column in both.
    switch (row[0]) {
    case 1:
        // The first b bytes have no pixel to their left and stay as they are.
        for (size_t x = 1 + b; x <= n; ++x) row[x] = uint8_t(row[x] + row[x - b]);
        break;
    case 2:
        for (size_t x = 1; x <= n; ++x) row[x] = uint8_t(row[x] + prev[x]);
        break;
    case 3:
        for (size_t x = 1; x <= n; ++x) {
            int left = x > size_t(b) ? row[x - b] : 0;
            // The sum is taken as int, up to 510, so its carry is not lost before the halving.
            row[x] = uint8_t(row[x] + ((left + prev[x]) >> 1));
        }
        break;
    case 4:
        for (size_t x = 1; x <= n; ++x) {
            // With 3 bytes per pixel, byte 4 is the first that has a left neighbour, byte 1.
            int left = x > size_t(b) ? row[x - b] : 0;
            int upLeft = x > size_t(b) ? prev[x - b] : 0;
            row[x] = uint8_t(row[x] + PaethPredictor(left, prev[x], upLeft));
        }
        break;
    default: break;  // 0 and unknown kinds: no filter
    }
}

// Grey ramp of 2^bits levels through the forward gamma table.
std::vector<TPaletteEntry> GreyRamp(int storedBits, const std::array<uint8_t, 256>& gamma) {
    // 1 bit gives the levels 0 and 255; 4 bits give 16 levels in steps of 17, from 0 to 255,
    // before gamma.
    int n = storedBits >= 8 ? 256 : (1 << storedBits);
    std::vector<TPaletteEntry> pal(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        int level = int(std::lround(double(i) * 255.0 / double(n - 1)));
        uint8_t v = gamma[size_t(level)];
        pal[size_t(i)] = {v, v, v, 0};
    }
    return pal;
}
}  // namespace

// Works on the bare register without the inversion at the start and end, so a CRC can be carried
// over several pieces. Callers start with 0xFFFFFFFF and invert the final value.
uint32_t PngCrcUpdate(uint32_t crc, const uint8_t* p, size_t n) {
    const uint32_t* t = CrcTable();
    for (size_t i = 0; i < n; ++i) crc = t[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}
// The CRC of one complete block; the ASCII digits 123456789 give 0xCBF43926.
uint32_t PngCrc(const uint8_t* p, size_t n) { return ~PngCrcUpdate(0xFFFFFFFFu, p, n); }

namespace png {
uint32_t ChunkCrc(std::string_view tag, const uint8_t* body, size_t n) {
    // The tag must hold at least 4 characters. The register runs on from the tag into the body;
    // the chunk's length field is not part of the CRC.
    uint32_t crc = PngCrcUpdate(0xFFFFFFFFu, reinterpret_cast<const uint8_t*>(tag.data()), 4);
    return ~PngCrcUpdate(crc, body, n);
}

// A chunk takes n + 12 bytes, so one with an empty body, such as IEND, takes 12.
void WriteChunk(TMemoryStream& s, std::string_view tag, const uint8_t* body, size_t n) {
    uint8_t b[4];
    PutBE32(b, uint32_t(n));
    s.Write(b, 4);
    s.Write(tag.data(), 4);
    if (n) s.Write(body, n);
    PutBE32(b, ChunkCrc(tag, body, n));
    s.Write(b, 4);
}
}  // namespace png

// ---- Chunk registry ------------------------------------------------------------
namespace {
// Created on the first registration, freed at program end.
std::vector<TChunkClass>* gChunkClasses = nullptr;

template <class T>
TChunkClass ClassOf() {
    // Pairs the type's tag function with a maker, so the registry can create a chunk kind knowing
    // nothing but its tag.
    return {&T::ClassTag, [](TPngPicture* owner) -> std::unique_ptr<TChunk> {
                return std::make_unique<T>(owner);
            }};
}

// Fills the registry at start-up, in this order, and frees it at the end.
struct PngUnit {
    PngUnit() {
        for (const TChunkClass& c :
             {ClassOf<TChunkIEND>(), ClassOf<TChunkIHDR>(), ClassOf<TChunkIDAT>(),
              ClassOf<TChunkPLTE>(), ClassOf<TChunkgAMA>(), ClassOf<TChunktRNS>(),
              ClassOf<TChunkpHYs>(), ClassOf<TChunktIME>(), ClassOf<TChunktEXt>(),
              ClassOf<TChunkzTXt>()})
            RegisterChunkClass(c);
    }
    ~PngUnit() {
        delete gChunkClasses;
        // After this a lookup finds no class instead of reading freed memory.
        gChunkClasses = nullptr;
    }
} gPngUnit;
}  // namespace

void RegisterChunkClass(const TChunkClass& cls) {
    // The pointer is null before any constructor of a static object runs, so a registration may
    // come at any time during start-up.
    if (!gChunkClasses) gChunkClasses = new std::vector<TChunkClass>();
    // A second class for a tag already in the list is not reached, because the lookup stops at the
    // first match.
    gChunkClasses->push_back(cls);
}

// Returns a pointer into the registry's vector. A later registration may move the entries, so it
// should not be kept.
const TChunkClass* FindChunkClass(const std::string& tag) {
    if (!gChunkClasses) return nullptr;
    for (const auto& c : *gChunkClasses)
        if (c.TypeTag() == tag) return &c;
    return nullptr;
}

std::vector<std::string> RegisteredChunkTags() {
    std::vector<std::string> tags;
    if (gChunkClasses)
        for (const auto& c : *gChunkClasses) tags.push_back(c.TypeTag());
    return tags;
}

// A tag without a class gets a plain TChunk, which keeps the body as raw bytes. Ancillary chunks
// of unknown kinds thus survive a load followed by a save.
std::unique_ptr<TChunk> CreateChunkForTag(const std::string& tag, TPngPicture* owner) {
    const TChunkClass* cls = FindChunkClass(tag);
    auto chunk = cls ? cls->Create(owner) : std::make_unique<TChunk>(owner);
    chunk->SetTag(tag);
    return chunk;
}

// ---- Chunk lists -------------------------------------------------------------
void* TPNGPointerList::Remove(void* item) {
    // Takes the pointer off the list without deleting the object, so the caller becomes
    // responsible for it. The result is null when the item is not in the list.
    auto it = std::find(FList.begin(), FList.end(), item);
    if (it == FList.end()) return nullptr;
    FList.erase(it);
    return item;
}

void TPNGList::Clear() {
    while (!FList.empty()) {
        auto* chunk = static_cast<TChunk*>(FList.back());
        // Taken off before it is deleted, so the list does not hold a dead pointer while the
        // destructor runs.
        FList.pop_back();
        delete chunk;
    }
}

TChunk* TPNGList::Add(std::unique_ptr<TChunk> chunk) {
    // Ownership passes to the list, which holds raw pointers and deletes the chunks in Clear. The
    // returned pointer is borrowed and valid until then.
    TChunk* p = chunk.release();
    TPNGPointerList::Add(p);
    return p;
}

// ---- TChunk --------------------------------------------------------------------
TChunk::TChunk(TPngPicture* owner) : FPicture(owner), FBody(1, 0) {}

// An empty chunk of the same kind for another picture; Assign fills it through CopyFrom. Derived
// kinds override this so that a copy keeps its type.
std::unique_ptr<TChunk> TChunk::NewInstance(TPngPicture* owner) const {
    return std::make_unique<TChunk>(owner);
}

// Sets the size and zeroes the whole body, so contents have to be filled in after this call. The
// one spare byte keeps the buffer non-empty even for a size of 0.
void TChunk::ResizeBody(int32_t n) {
    FBodySize = n;
    FBody.assign(size_t(n) + 1, 0);
}

void TChunk::CopyFrom(const TChunk& source) {
    // FPicture is left alone: a copy belongs to the picture it was created for.
    FTag = source.FTag;
    FBody = source.FBody;
    FBodySize = source.FBodySize;
}

// Expects the stream just behind the tag and leaves it at the next chunk's length field. Failures
// are raised; the result is not used to report them.
bool TChunk::ReadFrom(TMemoryStream& stream, const std::string& tag, uint32_t size) {
    // A body that the stream cannot hold is a chunk cut short: refuse it before
    // allocating anything for it.
    if (size > 0x7FFFFFFFu || size > stream.Remaining()) throw EPngInvalidCRC();
    ResizeBody(int32_t(size));
    bool ok = stream.Read(FBody.data(), size) == size;
    uint8_t crcBytes[4];
    ok = ok && stream.Read(crcBytes, 4) == 4;
    if (ok) {
        // The CRC covers the tag as well, so a damaged tag is caught here too.
        ok = ChunkCrc(tag, FBody.data(), size) == ReadBE32(crcBytes);
    }
    if (!ok) throw EPngInvalidCRC();
    return true;
}

// Writes the body as it stands. Kinds that keep their values in fields rebuild the body first and
// then call this.
bool TChunk::WriteTo(TMemoryStream& stream) {
    WriteChunk(stream, FTag, FBody.data(), size_t(FBodySize));
    return true;
}

// ---- IHDR ----------------------------------------------------------------------
std::unique_ptr<TChunk> TChunkIHDR::NewInstance(TPngPicture* owner) const {
    return std::make_unique<TChunkIHDR>(owner);
}

void TChunkIHDR::CopyFrom(const TChunk& source) {
    // Another kind of chunk has no image data to take over, so it is refused before anything
    // changes.
    auto* src = dynamic_cast<const TChunkIHDR*>(&source);
    if (!src) throw EPngError("The chunks must be compatible to be assigned.");
    Width = src->Width;
    Height = src->Height;
    BitDepth = src->BitDepth;
    ColorType = src->ColorType;
    CompressionMethod = src->CompressionMethod;
    FilterMethod = src->FilterMethod;
    InterlaceMethod = src->InterlaceMethod;
    // Sizes the planes for the copied format. It has to come after the fields above, which it
    // reads, and before the planes below, which it would otherwise wipe.
    PrepareImageData();
    FPixels = src->FPixels;
    if (ColorType == 4 || ColorType == 6) FAlphaPlane = src->FAlphaPlane;
    FLowBytes = src->FLowBytes;
    FKeyMask = src->FKeyMask;
    FColorTable = src->FColorTable;
    FUsedColors = src->FUsedColors;
    FPalette = src->FPalette;
    FGrey2Widened = src->FGrey2Widened;
}

bool TChunkIHDR::ReadFrom(TMemoryStream& stream, const std::string& tag, uint32_t size) {
    if (!TChunk::ReadFrom(stream, tag, size)) return false;
    // A longer body is accepted; what follows the 13 known bytes is not looked at.
    if (FBodySize < 13) throw EPngInvalidIHDR();
    const uint8_t* b = FBody.data();
    Width = ReadBE32(b);
    Height = ReadBE32(b + 4);
    BitDepth = b[8];
    ColorType = b[9];
    CompressionMethod = b[10];
    FilterMethod = b[11];
    InterlaceMethod = b[12];
    if (Width > 65535 || Height > 65535) throw EPNGSizeExceeds();
    if (CompressionMethod != 0) throw EPNGUnknownCompression();
    if (InterlaceMethod > 1) throw EPNGUnknownInterlace();
    // The decoder and the encoder follow the picture's field, not the one in this chunk.
    FPicture->FInterlace = InterlaceMethod;
    // Allocates the pixel planes and colour tables now, because the palette and image data chunks
    // read later write into them.
    PrepareImageData();
    return true;
}

// Drops planes, tables and the values derived from them. The size and format fields stay, so
// PrepareImageData can build everything again from those.
void TChunkIHDR::FreeImageData() {
    FPixels.clear();
    FPixels.shrink_to_fit();
    FAlphaPlane.clear();
    FLowBytes.clear();
    FKeyMask.clear();
    FPalette.clear();
    FColorTable = {};
    FUsedColors = 0;
    FRowStride = 0;
    FStoredBits = 0;
    FHasColorTable = false;
}

void TChunkIHDR::PrepareImageData() {
    // Everything old is freed first, so when a check below raises, the header is left without
    // image data rather than with planes of another format.
    FreeImageData();
    FStoredBits = StoredBits(ColorType, BitDepth);
    if (FStoredBits == 0) throw EPNGUnsupportedFormat();
    // Zero sizes and sizes too large to hold are refused before allocating.
    if (Width == 0 || Height == 0) throw EPngInvalidIHDR();
    if (Width > 65535 || Height > 65535 || uint64_t(Width) * Height > kMaxPicturePixels)
        throw EPNGSizeExceeds();
    // Grey with alpha has a table too, although its pixels are read as grey values directly;
    // truecolour has none.
    FHasColorTable = ColorType == 0 || ColorType == 3 || ColorType == 4;
    // Rows are padded to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, 16 bytes.
    FRowStride = ((size_t(FStoredBits) * Width + 31) / 32) * 4;
    const size_t pixels = size_t(Width) * Height;
    if (ColorType == 4 || ColorType == 6) FAlphaPlane.assign(pixels, 0);
    // Same layout as the pixel plane, so one offset finds both halves of a sample.
    if (BitDepth == 16) FLowBytes.assign(FRowStride * Height, 0);
    if (FHasColorTable) {
        // Follows the stored width, not the file's depth: a 2-bit picture gets 16 entries.
        int n = FStoredBits >= 8 ? 256 : (1 << FStoredBits);
        if (ColorType == 3) {
            // Starts from the half-tone palette; the PLTE entries replace its
            // first entries.
            const TGIFPalette halftone = HalftonePalette();
            FPalette.assign(size_t(n), TPaletteEntry{});
            for (size_t i = 0; i < size_t(n) && i < halftone.size(); ++i)
                FPalette[i] = {halftone[i].red, halftone[i].green, halftone[i].blue, 0};
        } else {
            // Uses the gamma tables as they are now; the ramp is made again when the image data
            // starts, since a gAMA chunk may come in between.
            FPalette = GreyRamp(FStoredBits, FPicture->FGammaForward);
        }
        FUsedColors = n;
        // The same colours in blue, green, red order; pixel lookups use this table, while the
        // palette is the source when PLTE is written.
        for (int i = 0; i < n; ++i)
            FColorTable[size_t(i)] = {FPalette[size_t(i)].blue, FPalette[size_t(i)].green,
                                      FPalette[size_t(i)].red, 0};
    }
    FPixels.assign(FRowStride * Height, 0);
}

bool TChunkIHDR::WriteTo(TMemoryStream& stream) {
    // Changes the header itself. IHDR is the first chunk to be written, so the image data writer
    // that comes later already finds the depth of 4.
    if (BitDepth == 2) {
        // 2-bit pictures are stored with 4 bits per pixel: write them so.
        BitDepth = 4;
        // Tells the tRNS chunk, written later, that its key has to be scaled in the same way.
        if (ColorType == 0) FGrey2Widened = true;
    }
    // Also cuts a body that was longer than 13 bytes when read.
    ResizeBody(13);
    uint8_t* b = FBody.data();
    PutBE32(b, Width);
    PutBE32(b + 4, Height);
    b[8] = BitDepth;
    b[9] = ColorType;
    b[10] = CompressionMethod;
    b[11] = FilterMethod;
    b[12] = FPicture->FInterlace;
    return TChunk::WriteTo(stream);
}

// ---- PLTE ----------------------------------------------------------------------
std::unique_ptr<TChunk> TChunkPLTE::NewInstance(TPngPicture* owner) const {
    return std::make_unique<TChunkPLTE>(owner);
}

void TChunkPLTE::CopyFrom(const TChunk& source) {
    auto* src = dynamic_cast<const TChunkPLTE*>(&source);
    if (!src) throw EPngError("The chunks must be compatible to be assigned.");
    TChunk::CopyFrom(source);
    FEntryCount = src->FEntryCount;
}

bool TChunkPLTE::ReadFrom(TMemoryStream& stream, const std::string& tag, uint32_t size) {
    if (!TChunk::ReadFrom(stream, tag, size)) return false;
    // Three bytes per entry, and 256 entries are all that an 8-bit index can reach.
    if (FBodySize % 3 != 0 || FBodySize / 3 > 256) throw EPNGInvalidPalette();
    FEntryCount = FBodySize / 3;
    std::vector<TPaletteEntry> pal(static_cast<size_t>(FEntryCount));
    // Colours enter the palette already gamma corrected, so a gAMA chunk takes effect here if it
    // was read before this one.
    const auto& g = FPicture->FGammaForward;
    for (int i = 0; i < FEntryCount; ++i)
        pal[size_t(i)] = {g[FBody[size_t(3 * i)]], g[FBody[size_t(3 * i + 1)]],
                          g[FBody[size_t(3 * i + 2)]], 0};
    FPicture->SetPalette(pal);
    return true;
}

TRgbQuad TChunkPLTE::Item(int index) const {
    // Bounded by this chunk's own entry count, not by the size of the 256-entry table behind it.
    if (index < 0 || index >= FEntryCount) throw EPngError();
    return FPicture->Header().FColorTable[size_t(index)];
}

bool TChunkPLTE::WriteTo(TMemoryStream& stream) {
    auto& h = FPicture->Header();
    // A chunk without a count of its own writes as many entries as the header has in use.
    if (FEntryCount == 0) FEntryCount = h.FUsedColors;
    if (FEntryCount > 256) FEntryCount = 256;
    ResizeBody(FEntryCount * 3);
    const auto& back = FPicture->FGammaBackward;
    for (int i = 0; i < FEntryCount; ++i) {
        TPaletteEntry e = size_t(i) < h.FPalette.size() ? h.FPalette[size_t(i)] : TPaletteEntry{};
        // Takes the entries back through the backward table, since they were stored with the
        // forward one applied.
        FBody[size_t(3 * i)] = back[e.red];
        FBody[size_t(3 * i + 1)] = back[e.green];
        FBody[size_t(3 * i + 2)] = back[e.blue];
    }
    return TChunk::WriteTo(stream);
}

// ---- IEND ----------------------------------------------------------------------
std::unique_ptr<TChunk> TChunkIEND::NewInstance(TPngPicture* owner) const {
    return std::make_unique<TChunkIEND>(owner);
}

// ---- tRNS ----------------------------------------------------------------------
std::unique_ptr<TChunk> TChunktRNS::NewInstance(TPngPicture* owner) const {
    return std::make_unique<TChunktRNS>(owner);
}

void TChunktRNS::CopyFrom(const TChunk& source) {
    TChunk::CopyFrom(source);
    if (auto* src = dynamic_cast<const TChunktRNS*>(&source)) {
        FAlphaTable = src->FAlphaTable;
        FKeyOnly = src->FKeyOnly;
    }
}

bool TChunktRNS::ReadFrom(TMemoryStream& stream, const std::string& tag, uint32_t size) {
    if (!TChunk::ReadFrom(stream, tag, size)) return false;
    if (FBodySize > 256) throw EPNGInvalidPalette();
    // Entries that the chunk leaves out are opaque: a palette picture may list fewer alpha values
    // than it has colours.
    FAlphaTable.fill(255);
    std::memcpy(FAlphaTable.data(), FBody.data(), size_t(FBodySize));
    uint8_t ct = FPicture->HasHeader() ? FPicture->Header().ColorType : 0;
    // Here the bytes are 16-bit samples of one key colour, not alpha values; they stay in file
    // form at the start of the table, 2 bytes for grey and 6 for RGB.
    if (ct == 0 || ct == 2) {
        FKeyOnly = true;
    } else if (ct == 3) {
        // A key colour only when exactly one entry is fully transparent and all
        // others are opaque; any partly transparent entry needs per-pixel alpha.
        int zero = 0, partial = 0;
        for (int i = 0; i < FBodySize; ++i) {
            if (FAlphaTable[size_t(i)] == 0)
                ++zero;
            else if (FAlphaTable[size_t(i)] != 255)
                ++partial;
        }
        // Alphas 255, 0, 255 make a key colour; 0, 128 need alpha per pixel, and so do two entries
        // of 0.
        FKeyOnly = zero == 1 && partial == 0;
    } else {
        FKeyOnly = false;
    }
    return true;
}

// Makes the one given colour transparent. The table is filled in the form the chunk has in the
// file, which depends on the colour type, so the header must already be in the picture.
void TChunktRNS::SetKeyColor(uint32_t color) {
    FAlphaTable.fill(0);
    FKeyOnly = true;
    // The colour has red in its lowest byte: 0x0000FF is pure red.
    uint8_t r = uint8_t(color), g = uint8_t(color >> 8), b = uint8_t(color >> 16);
    uint8_t ct = FPicture->HasHeader() ? FPicture->Header().ColorType : 0;
    if (ct == 0) {
        ResizeBody(2);
        // The sample is big-endian, so its 8-bit value goes into the second byte; grey takes the
        // red part.
        FAlphaTable[0] = 0;
        FAlphaTable[1] = r;
    } else if (ct == 2) {
        ResizeBody(6);
        FAlphaTable[0] = 0;
        FAlphaTable[1] = r;
        FAlphaTable[2] = 0;
        FAlphaTable[3] = g;
        FAlphaTable[4] = 0;
        FAlphaTable[5] = b;
    } else if (ct == 3) {
        const auto& h = FPicture->Header();
        int found = -1;
        for (int i = 0; i < h.FUsedColors; ++i) {
            const auto& q = h.FColorTable[size_t(i)];
            // Exact matches alone count, and the first of several equal entries is taken.
            if (q.blue == b && q.green == g && q.red == r) {
                found = i;
                break;
            }
        }
        if (found < 0) {
            // No entry has this colour: everything stays opaque and the body is empty.
            FAlphaTable.fill(255);
            ResizeBody(0);
        } else {
            FAlphaTable.fill(255);
            FAlphaTable[size_t(found)] = 0;
            // The body ends at the transparent entry, as later ones are opaque by default: for
            // entry 4 it is 255 255 255 255 0.
            ResizeBody(found + 1);
        }
    }
    std::memcpy(FBody.data(), FAlphaTable.data(), size_t(FBodySize));
}

bool TChunktRNS::WriteTo(TMemoryStream& stream) {
    if (FBodySize <= 256) {
        if (FPicture->HasHeader() && FPicture->Header().FGrey2Widened && FBodySize >= 2) {
            // The key follows the samples to their 4-bit form.
            int v = ((FAlphaTable[0] << 8) | FAlphaTable[1]) * 5;
            // Grey 2 of 3 becomes 10 of 15, the same brightness, so key and pixels still match
            // after the widening.
            FAlphaTable[0] = uint8_t(v >> 8);
            FAlphaTable[1] = uint8_t(v);
            // Cleared so that a second save does not scale the key again, from 10 to 50.
            FPicture->Header().FGrey2Widened = false;
        }
        // The table is the source and the body just its written form, so the table is copied over
        // at each save.
        std::memcpy(FBody.data(), FAlphaTable.data(), size_t(FBodySize));
    }
    return TChunk::WriteTo(stream);
}

// ---- gAMA ----------------------------------------------------------------------
TChunkgAMA::TChunkgAMA(TPngPicture* owner) : TChunk(owner) {
    FTag = ClassTag();
    ResizeBody(4);
    // Gives a new chunk a defined body even if it is written without having been read.
    SetGamma(1);
}
std::unique_ptr<TChunk> TChunkgAMA::NewInstance(TPngPicture* owner) const {
    return std::make_unique<TChunkgAMA>(owner);
}
void TChunkgAMA::CopyFrom(const TChunk& source) {
    if (!dynamic_cast<const TChunkgAMA*>(&source))
        throw EPngError("The chunks must be compatible to be assigned.");
    TChunk::CopyFrom(source);
}
// A body of another length counts as the value 1.
uint32_t TChunkgAMA::Gamma() const { return FBodySize == 4 ? ReadBE32(FBody.data()) : 1; }
void TChunkgAMA::SetGamma(uint32_t g) {
    // Resizing zeroes the body, which is harmless because its four bytes are overwritten next.
    if (FBodySize != 4) ResizeBody(4);
    PutBE32(FBody.data(), g);
}
bool TChunkgAMA::ReadFrom(TMemoryStream& stream, const std::string& tag, uint32_t size) {
    if (!TChunk::ReadFrom(stream, tag, size)) return false;
    uint32_t g = Gamma();
    // Zero would mean a division by zero below; the tables are then left as they are.
    if (g != 0) {
        // The file stores gamma times 100000. For 45455 the exponent is about 1 and the table
        // changes nothing; for 100000 it is 1 / 2.2, which lifts 128 to 186.
        double exponent = 1.0 / (double(g) / 100000.0 * 2.2);
        for (int i = 0; i < 256; ++i) {
            double v = i == 0 ? 0.0 : 255.0 * std::pow(double(i) / 255.0, exponent);
            int iv = int(std::nearbyint(v));
            if (iv < 0) iv = 0;
            if (iv > 255) iv = 255;
            // The tables belong to the picture and are applied while later chunks are read, so
            // pixels and palettes already stored are not changed.
            FPicture->FGammaForward[size_t(i)] = uint8_t(iv);
            // When several inputs share an output, the highest input wins, because it is written
            // last. Outputs that no input reaches keep the value they had before.
            FPicture->FGammaBackward[size_t(iv)] = uint8_t(i);
        }
    }
    return true;
}

// ---- pHYs, tIME, tEXt, zTXt ------------------------------------------------------
std::unique_ptr<TChunk> TChunkpHYs::NewInstance(TPngPicture* owner) const {
    return std::make_unique<TChunkpHYs>(owner);
}
void TChunkpHYs::CopyFrom(const TChunk& source) {
    TChunk::CopyFrom(source);
    if (auto* s = dynamic_cast<const TChunkpHYs*>(&source)) {
        PPUnitX = s->PPUnitX;
        PPUnitY = s->PPUnitY;
        Unit = s->Unit;
    }
}
bool TChunkpHYs::ReadFrom(TMemoryStream& stream, const std::string& tag, uint32_t size) {
    if (!TChunk::ReadFrom(stream, tag, size)) return false;
    // A body of another length leaves the fields as they were and is not an error.
    if (FBodySize == 9) {
        PPUnitX = ReadBE32(FBody.data());
        PPUnitY = ReadBE32(FBody.data() + 4);
        Unit = FBody[8];
    }
    return true;
}
bool TChunkpHYs::WriteTo(TMemoryStream& stream) {
    // Rebuilt from the fields, so the chunk is written with 9 bytes whatever length was read.
    ResizeBody(9);
    PutBE32(FBody.data(), PPUnitX);
    PutBE32(FBody.data() + 4, PPUnitY);
    FBody[8] = Unit;
    return TChunk::WriteTo(stream);
}

std::unique_ptr<TChunk> TChunktIME::NewInstance(TPngPicture* owner) const {
    return std::make_unique<TChunktIME>(owner);
}
void TChunktIME::CopyFrom(const TChunk& source) {
    TChunk::CopyFrom(source);
    if (auto* s = dynamic_cast<const TChunktIME*>(&source)) {
        Year = s->Year;
        Month = s->Month;
        Day = s->Day;
        Hour = s->Hour;
        Minute = s->Minute;
        Second = s->Second;
    }
}
bool TChunktIME::ReadFrom(TMemoryStream& stream, const std::string& tag, uint32_t size) {
    if (!TChunk::ReadFrom(stream, tag, size)) return false;
    // As with pHYs, an odd length is tolerated and the fields keep their values.
    if (FBodySize == 7) {
        // The year is big-endian: 0x07 0xE8 is 2024.
        Year = uint16_t((FBody[0] << 8) | FBody[1]);
        Month = FBody[2];
        Day = FBody[3];
        Hour = FBody[4];
        Minute = FBody[5];
        Second = FBody[6];
    }
    return true;
}
bool TChunktIME::WriteTo(TMemoryStream& stream) {
    // One byte for each field except the year, which takes two; field edits reach the file through
    // this rebuild.
    ResizeBody(7);
    FBody[0] = uint8_t(Year >> 8);
    FBody[1] = uint8_t(Year);
    FBody[2] = Month;
    FBody[3] = Day;
    FBody[4] = Hour;
    FBody[5] = Minute;
    FBody[6] = Second;
    return TChunk::WriteTo(stream);
}

std::unique_ptr<TChunk> TChunktEXt::NewInstance(TPngPicture* owner) const {
    return std::make_unique<TChunktEXt>(owner);
}
void TChunktEXt::CopyFrom(const TChunk& source) {
    TChunk::CopyFrom(source);
    if (auto* s = dynamic_cast<const TChunktEXt*>(&source)) {
        FTextKey = s->FTextKey;
        FTextBody = s->FTextBody;
    }
}
bool TChunktEXt::ReadFrom(TMemoryStream& stream, const std::string& tag, uint32_t size) {
    if (!TChunk::ReadFrom(stream, tag, size)) return false;
    // Cleared first, so a body of 2 bytes or fewer leaves both strings empty.
    FTextKey.clear();
    FTextBody.clear();
    if (FBodySize > 2) {
        const char* p = reinterpret_cast<const char*>(FBody.data());
        size_t n = size_t(FBodySize);
        // The keyword runs up to the first zero byte. Title, a zero byte and Hi are 8 bytes with k
        // = 5, which leaves 8 - 5 - 1 = 2 bytes of text. Without a zero byte the whole body is the
        // keyword and the text is empty.
        size_t k = 0;
        while (k < n && p[k] != 0) ++k;
        FTextKey.assign(p, k);
        if (k + 1 < n) FTextBody.assign(p + k + 1, n - k - 1);
    }
    return true;
}
bool TChunktEXt::WriteTo(TMemoryStream& stream) {
    // The extra byte is the zero that separates keyword and text.
    ResizeBody(int32_t(FTextKey.size() + 1 + FTextBody.size()));
    std::memcpy(FBody.data(), FTextKey.data(), FTextKey.size());
    FBody[FTextKey.size()] = 0;
    // For an empty text the target is the spare byte of the body, so the pointer is still inside
    // the buffer.
    std::memcpy(FBody.data() + FTextKey.size() + 1, FTextBody.data(), FTextBody.size());
    return TChunk::WriteTo(stream);
}

std::unique_ptr<TChunk> TChunkzTXt::NewInstance(TPngPicture* owner) const {
    return std::make_unique<TChunkzTXt>(owner);
}
bool TChunkzTXt::ReadFrom(TMemoryStream& stream, const std::string& tag, uint32_t size) {
    // The base class finds the keyword; what it takes for the text is still the compressed data,
    // which is replaced below.
    if (!TChunktEXt::ReadFrom(stream, tag, size)) return false;
    if (FBodySize > 3) {
        // Emptied before inflating, so the failures below leave an empty text rather than
        // compressed bytes.
        FTextBody.clear();
        size_t start = FTextKey.size() + 2;  // keyword, zero byte, method byte
        // Happens when the body has no zero byte, since the keyword then fills it. The chunk stays
        // in the picture and loading goes on.
        if (start > size_t(FBodySize)) return true;
        z_stream zs{};
        if (inflateInit(&zs) != Z_OK) return true;
        zs.next_in = FBody.data() + start;
        zs.avail_in = uInt(size_t(FBodySize) - start);
        std::string out;
        uint8_t window[256];
        for (;;) {
            zs.next_out = window;
            zs.avail_out = sizeof window;
            int r = inflate(&zs, Z_NO_FLUSH);
            out.append(reinterpret_cast<char*>(window), sizeof window - zs.avail_out);
            if (out.size() > kTextoMaximo) break;  // a text bomb is no text
            if (r == Z_STREAM_END) {
                // The text is taken over at the proper end of the stream, so a partial result is
                // not kept.
                FTextBody = out;
                break;
            }
            // Errors, or a stream that ends before its end mark: no text.
            if (r != Z_OK || (zs.avail_in == 0 && zs.avail_out != 0)) break;
        }
        // Reached by every way out of the loop, so the inflate state is released once.
        inflateEnd(&zs);
    }
    return true;
}
bool TChunkzTXt::WriteTo(TMemoryStream& stream) {
    // An empty text is written as one space.
    std::string text = FTextBody.empty() ? std::string(" ") : FTextBody;
    z_stream zs{};
    // On false SaveToStream leaves this chunk out and goes on with the next.
    if (deflateInit(&zs, FPicture->FDeflateLevel) != Z_OK) return false;
    zs.next_in = reinterpret_cast<Bytef*>(text.data());
    zs.avail_in = uInt(text.size());
    std::vector<uint8_t> packed;
    uint8_t window[256];
    int r;
    do {
        // The small window is reused; Z_OK means that it filled up and more output is waiting.
        zs.next_out = window;
        zs.avail_out = sizeof window;
        r = deflate(&zs, Z_FINISH);
        packed.insert(packed.end(), window, window + (sizeof window - zs.avail_out));
    } while (r == Z_OK);
    deflateEnd(&zs);
    if (r != Z_STREAM_END) return false;  // the chunk is left out
    ResizeBody(int32_t(FTextKey.size() + 2 + packed.size()));
    std::memcpy(FBody.data(), FTextKey.data(), FTextKey.size());
    FBody[FTextKey.size()] = 0;
    // The compression method: 0 is deflate, the method PNG defines.
    FBody[FTextKey.size() + 1] = 0;
    std::memcpy(FBody.data() + FTextKey.size() + 2, packed.data(), packed.size());
    return TChunk::WriteTo(stream);
}

// ---- IDAT: decoding --------------------------------------------------------------
std::unique_ptr<TChunk> TChunkIDAT::NewInstance(TPngPicture* owner) const {
    return std::make_unique<TChunkIDAT>(owner);
}

namespace {
// Inflates the picture's consecutive IDAT chunks as one zlib stream and stores the pixels in the
// header's planes. Run asks for rows in file order, ReadRow fetches input and crosses chunk
// borders as needed, Unfilter rebuilds the bytes and Convert spreads them out. It serves for one
// run.
class IdatDecoder {
public:
    IdatDecoder(TPngPicture& pic, TMemoryStream& s, uint32_t size)
        : pic_(pic), h_(pic.Header()), s_(s) {
        // The tag was already taken from the stream by the caller, so it is fed into the CRC here.
        crc_ = PngCrcUpdate(0xFFFFFFFFu, reinterpret_cast<const uint8_t*>("IDAT"), 4);
        // The stream position where this chunk's body ends and its CRC begins.
        chunkEnd_ = uint64_t(s.Position()) + size;
        if (inflateInit(&zs_) != Z_OK) throw EPNGZLIBError(PngZlibErrorText(Z_MEM_ERROR));
        inflating_ = true;
        in_.resize(65535);
        // The key is looked up once, here, so a tRNS chunk has an effect on the mask if it was
        // read before the image data.
        if (auto* t = pic.FindChunk<TChunktRNS>()) {
            if (h_.ColorType == 0 && t->BodySize() >= 2) {
                hasKey_ = true;
                // Kept as the full 16-bit sample of the file; pixels are compared with it before
                // gamma or narrowing changes them.
                key_[0] = (t->FAlphaTable[0] << 8) | t->FAlphaTable[1];
            } else if (h_.ColorType == 2 && t->BodySize() >= 6) {
                hasKey_ = true;
                for (int i = 0; i < 3; ++i)
                    key_[i] =
                        (t->FAlphaTable[size_t(2 * i)] << 8) | t->FAlphaTable[size_t(2 * i + 1)];
            }
            // One byte per pixel, set to 1 where the pixel has the key colour.
            if (hasKey_) h_.FKeyMask.assign(size_t(h_.Width) * h_.Height, 0);
        }
    }
    ~IdatDecoder() {
        // Covers the case that Run was left by an exception; after a complete run the state is
        // already released.
        if (inflating_) inflateEnd(&zs_);
    }

    void Run() {
        const uint8_t ct = h_.ColorType, depth = h_.BitDepth;
        const int unit = FilterUnit(ct, depth);
        const size_t fullRow = RowBytes(ct, depth, h_.Width);
        // Index 0 holds the filter byte, so the row's data starts at 1. The zeros serve as the row
        // above the first one.
        std::vector<uint8_t> a(fullRow + 1, 0), b(fullRow + 1, 0);
        uint8_t* cur = a.data();
        uint8_t* prev = b.data();
        if (pic_.FInterlace == 0) {
            for (uint32_t y = 0; y < h_.Height; ++y) {
                ReadRow(cur, fullRow + 1);
                Unfilter(cur, prev, fullRow, unit);
                Convert(cur + 1, y, 0, 1, h_.Width);
                // The finished row becomes the row above for the next; swapping pointers saves a
                // copy.
                std::swap(cur, prev);
            }
        } else {
            for (const auto& p : kAdam7Passes) {
                if (uint32_t(p.col0) >= h_.Width) continue;
                // Columns of the pass, rounded up: width 5 with first column 4 and step 8 gives (5
                // + 8 - 4 - 1) / 8 = 1.
                uint64_t count = (uint64_t(h_.Width) + p.colStep - p.col0 - 1) / p.colStep;
                size_t rowSize = RowBytes(ct, depth, count);
                if (rowSize == 0) continue;
                // Each pass is filtered as an image of its own, so its first row must not see the
                // last row of the pass before.
                std::fill(prev, prev + fullRow + 1, 0);
                for (uint32_t y = uint32_t(p.row0); y < h_.Height; y += uint32_t(p.rowStep)) {
                    ReadRow(cur, rowSize + 1);
                    Unfilter(cur, prev, rowSize, unit);
                    Convert(cur + 1, y, uint32_t(p.col0), uint32_t(p.colStep), count);
                    std::swap(cur, prev);
                }
            }
        }
        // All rows are there, so the inflater is no longer needed; compressed bytes left in the
        // chunk go into the CRC but are not inflated.
        inflateEnd(&zs_);
        inflating_ = false;
        // The last chunk's remaining body belongs to its CRC as well: read it
        // before the CRC, whatever its length.
        while (uint64_t(s_.Position()) < chunkEnd_) {
            size_t want = size_t(std::min<uint64_t>(chunkEnd_ - s_.Position(), in_.size()));
            size_t got = s_.Read(in_.data(), want);
            // The stream ended before the length the chunk had announced.
            if (got == 0) throw EPngInvalidCRC();
            crc_ = PngCrcUpdate(crc_, in_.data(), got);
        }
        CheckCrc();
    }

private:
    void CheckCrc() {
        uint8_t c[4];
        // The register is inverted at this point, as the stored CRC is the complement.
        if (s_.Read(c, 4) != 4 || ReadBE32(c) != ~crc_) throw EPngInvalidCRC();
    }

    // Fills n bytes of inflated data; a stream that cannot deliver them is an error.
    void ReadRow(uint8_t* dst, size_t n) {
        zs_.next_out = dst;
        zs_.avail_out = uInt(n);
        while (zs_.avail_out > 0) {
            // The compressed stream already ended: the image is incomplete.
            if (streamEnded_) throw EPNGZLIBError(PngZlibErrorText(Z_STREAM_END));
            // New input is fetched when the old is used up, because zlib keeps pointing into the
            // buffer until then.
            if (zs_.avail_in == 0) {
                // The body is used up although the row is not complete: check this chunk's CRC,
                // then the very next chunk must be another IDAT.
                if (uint64_t(s_.Position()) >= chunkEnd_) {
                    CheckCrc();
                    uint8_t hdr[8];
                    if (s_.Read(hdr, 8) != 8) throw EPngUnexpectedEnd();
                    if (std::memcmp(hdr + 4, "IDAT", 4) != 0) throw EPNGMissingMultipleIDAT();
                    uint32_t len = ReadBE32(hdr);
                    if (len > 0x7FFFFFFFu) throw EPngInvalidCRC();
                    // Each chunk has its own CRC, so it starts afresh with the tag, while the zlib
                    // stream simply goes on.
                    crc_ = PngCrcUpdate(0xFFFFFFFFu, hdr + 4, 4);
                    chunkEnd_ = uint64_t(s_.Position()) + len;
                    // Goes round again instead of reading at once, so an IDAT with an empty body
                    // is passed over properly.
                    continue;
                }
                // Stops at the chunk's end, as the bytes behind it are its CRC and not compressed
                // data.
                size_t want = size_t(std::min<uint64_t>(chunkEnd_ - s_.Position(), in_.size()));
                size_t got = s_.Read(in_.data(), want);
                if (got == 0) throw EPngInvalidCRC();  // the stream ends inside the chunk
                crc_ = PngCrcUpdate(crc_, in_.data(), got);
                zs_.next_in = in_.data();
                zs_.avail_in = uInt(got);
            }
            int r = inflate(&zs_, Z_NO_FLUSH);
            if (r < 0) throw EPNGZLIBError(PngZlibErrorText(r));
            // The compressed stream ended (or asks for a dictionary PNG never
            // has) before the image is complete: stop with an error.
            if (r == Z_NEED_DICT) throw EPNGZLIBError(PngZlibErrorText(r));
            // Not an error by itself: the last row may just have been completed. It becomes one if
            // more bytes are needed after this.
            if (r == Z_STREAM_END) streamEnded_ = true;
        }
    }

    // Spreads count samples of one row over the pixels x0, x0 + step, ... of picture row y. It is
    // the counterpart of the encoder's BuildRow and has to agree with it on byte order and planes.
    void Convert(const uint8_t* row, uint32_t y, uint32_t x0, uint32_t step, uint64_t count) {
        const uint8_t ct = h_.ColorType;
        const int depth = h_.BitDepth;
        uint8_t* dst = h_.PixelRow(y);
        uint8_t* low = h_.FLowBytes.empty() ? nullptr : h_.FLowBytes.data() + h_.FRowStride * y;
        uint8_t* alpha =
            h_.FAlphaPlane.empty() ? nullptr : h_.FAlphaPlane.data() + size_t(h_.Width) * y;
        uint8_t* keyRow = hasKey_ ? h_.FKeyMask.data() + size_t(h_.Width) * y : nullptr;
        const auto& g = pic_.FGammaForward;
        for (uint64_t i = 0; i < count; ++i) {
            uint64_t xl = x0 + i * step;
            if (xl >= h_.Width) break;
            uint32_t x = uint32_t(xl);
            switch (ct) {
            case 0:
            case 3: {
                int v = Sample(row, i, depth);
                if (depth == 16) {
                    dst[x] = uint8_t(v >> 8);
                    low[x] = uint8_t(v);
                } else if (depth == 2) {
                    // Grey levels 0 to 3 become 0, 5, 10 and 15, so full white stays full white in
                    // 4 bits. A palette index is a number, not a level, and is kept.
                    SetStoredIndex(dst, x, 4, ct == 0 ? v * 5 : v);
                } else {
                    SetStoredIndex(dst, x, depth, v);
                }
                // Compares the sample as it was in the file, not the widened value just stored.
                if (keyRow) keyRow[x] = v == key_[0];
                break;
            }
            case 2: {
                int r, gr, b;
                if (depth == 8) {
                    r = row[3 * i], gr = row[3 * i + 1], b = row[3 * i + 2];
                    // The pixel plane runs blue, green, red, the reverse of the file.
                    dst[3 * x] = g[size_t(b)];
                    dst[3 * x + 1] = g[size_t(gr)];
                    dst[3 * x + 2] = g[size_t(r)];
                } else {
                    const uint8_t* p = row + 6 * i;
                    r = (p[0] << 8) | p[1], gr = (p[2] << 8) | p[3], b = (p[4] << 8) | p[5];
                    dst[3 * x] = g[p[4]];
                    dst[3 * x + 1] = g[p[2]];
                    dst[3 * x + 2] = g[p[0]];
                    low[3 * x] = g[p[5]];
                    low[3 * x + 1] = g[p[3]];
                    low[3 * x + 2] = g[p[1]];
                }
                // All 16 bits of the three samples must match; comparing high bytes alone would
                // make near colours transparent as well.
                if (keyRow) keyRow[x] = r == key_[0] && gr == key_[1] && b == key_[2];
                break;
            }
            case 4:
                if (depth == 8) {
                    dst[x] = row[2 * i];
                    // The header allocates the alpha plane for types 4 and 6, so no null check is
                    // needed here.
                    alpha[x] = row[2 * i + 1];
                } else {
                    const uint8_t* p = row + 4 * i;
                    dst[x] = p[0];
                    low[x] = p[1];
                    // The high byte of a 16-bit alpha is kept; there is no plane for the low one.
                    alpha[x] = p[2];
                }
                break;
            case 6:
                if (depth == 8) {
                    const uint8_t* p = row + 4 * i;
                    dst[3 * x] = g[p[2]];
                    dst[3 * x + 1] = g[p[1]];
                    dst[3 * x + 2] = g[p[0]];
                    alpha[x] = p[3];
                } else {
                    const uint8_t* p = row + 8 * i;
                    dst[3 * x] = g[p[4]];
                    dst[3 * x + 1] = g[p[2]];
                    dst[3 * x + 2] = g[p[0]];
                    low[3 * x] = g[p[5]];
                    low[3 * x + 1] = g[p[3]];
                    low[3 * x + 2] = g[p[1]];
                    alpha[x] = p[6];
                }
                break;
            }
        }
    }

    TPngPicture& pic_;
    TChunkIHDR& h_;
    TMemoryStream& s_;
    z_stream zs_{};
    bool inflating_ = false;
    std::vector<uint8_t> in_;
    uint32_t crc_ = 0;
    uint64_t chunkEnd_ = 0;
    bool hasKey_ = false;
    bool streamEnded_ = false;
    // Samples lie between 0 and 65535, so -1 matches none.
    int key_[3] = {-1, -1, -1};
};
}  // namespace

// Does not use the base class reader, because the image data may run on through further IDAT
// chunks. On return the stream stands behind the CRC of the last chunk used, and the pixels are in
// the header.
bool TChunkIDAT::ReadFrom(TMemoryStream& stream, const std::string& tag, uint32_t size) {
    auto& h = FPicture->Header();
    // The header built its ramp before a gAMA chunk could be read, so it is made again with the
    // tables now in force.
    if (h.ColorType == 0 || h.ColorType == 4)
        FPicture->SetPalette(GreyRamp(h.FStoredBits, FPicture->FGammaForward));
    if (size > 0x7FFFFFFFu) throw EPngInvalidCRC();
    IdatDecoder dec(*FPicture, stream, size);
    dec.Run();
    return true;
}

// ---- The picture -----------------------------------------------------------------
TPngPicture::TPngPicture() { ResetGamma(); }
TPngPicture::~TPngPicture() = default;

// Identity tables: with these, loading and saving leave colour values unchanged.
void TPngPicture::ResetGamma() {
    for (int i = 0; i < 256; ++i) {
        FGammaForward[size_t(i)] = uint8_t(i);
        FGammaBackward[size_t(i)] = uint8_t(i);
    }
}

void TPngPicture::Clear() {
    // Deletes the chunks and with them the pixels, so references from Header() end here. The
    // interlace, filter, chunk size and compression settings are kept.
    FChunks.Clear();
    ResetGamma();
}

void TPngPicture::LoadFromStream(TMemoryStream& stream) {
    // The old picture is gone before the new one is checked, so after a failed load it cannot be
    // used any more.
    Clear();
    uint8_t sig[8];
    if (stream.Read(sig, 8) != 8 || std::memcmp(sig, kSignature, 8) != 0)
        throw EPNGInvalidFileHeader();
    bool hasIdat = false;
    for (;;) {
        uint8_t lenBytes[4];
        size_t got = stream.Read(lenBytes, 4);
        // The loop is meant to end at IEND; running out of data before that is an error.
        if (got == 0) throw EPngUnexpectedEnd();
        // A chunk cut inside its length or its tag is a chunk cut short.
        char tagBytes[4];
        if (got != 4 || stream.Read(tagBytes, 4) != 4) throw EPngInvalidCRC();
        std::string tag(tagBytes, 4);
        uint32_t length = ReadBE32(lenBytes);
        // Besides the format's own rule, this makes sure that later chunks can rely on Header().
        if (FChunks.empty() && tag != "IHDR") throw EPNGIHDRNotFirst();
        if (length > 0x7FFFFFFFu) throw EPngInvalidCRC();
        if (tag == "cHRM" || (tag == "IDAT" && hasIdat)) {
            // Skips the body and its 4 CRC bytes without checking them. Seek stops at the end of
            // the data, so an excessive length shows up as an unexpected end on the next round.
            stream.Seek(int64_t(length) + 4);
            continue;
        }
        if (tag == "IDAT") hasIdat = true;
        // Added before it is read, so the picture owns the chunk even when reading raises an
        // error.
        TChunk* chunk = FChunks.Add(CreateChunkForTag(tag, this));
        // Bit 0x20 of the first letter marks lower case, which means ancillary: I (0x49) is
        // critical, t (0x74) is not. An unknown critical chunk stops the load, while an unknown
        // ancillary one is kept as raw bytes.
        if (typeid(*chunk) == typeid(TChunk) && (uint8_t(tag[0]) & 0x20) == 0)
            throw EPNGUnknownCriticalChunk();
        if (!chunk->ReadFrom(stream, tag, length)) break;
        if (tag == "IEND") break;
    }
    // Reached after IEND: a well-formed file without image data is still refused.
    if (!hasIdat) throw EPNGNoImageData();
}

void TPngPicture::SaveToStream(TMemoryStream& stream) {
    // Chunks follow in list order. That order matters, because writing IHDR may change the bit
    // depth that tRNS and IDAT then go by.
    stream.Write(kSignature, 8);
    for (TChunk* c : FChunks) {
        // A chunk that cannot be serialised (a zTXt whose text fails to deflate)
        // is left out; the rest is written.
        TMemoryStream part;
        if (c->WriteTo(part)) stream.Write(part.Data().data(), part.Size());
    }
}

void TPngPicture::LoadFromFile(const std::string& path) {
    TMemoryStream s = ReadStreamFile(path);
    LoadFromStream(s);
}

void TPngPicture::SaveToFile(const std::string& path) {
    // The file is built in memory first, so an error while writing chunks leaves an existing file
    // untouched.
    TMemoryStream s;
    SaveToStream(s);
    WriteStreamFile(path, s);
}

void TPngPicture::LoadFromResourceData(const std::vector<uint8_t>* data) {
    // A null pointer stands for a resource that was not found.
    if (!data) throw EPNGCouldNotLoadResource();
    TMemoryStream s(*data);
    LoadFromStream(s);
}

bool TPngPicture::HasHeader() const {
    // By rule the header is the first chunk in the list; a picture without one counts as empty.
    return dynamic_cast<TChunkIHDR*>(FChunks.Item(0)) != nullptr;
}

TChunkIHDR& TPngPicture::Header() const {
    // Callers that can work with an empty picture ask HasHeader first. The returned reference
    // lasts until the chunks are cleared.
    if (!HasHeader()) throw EPNGHeaderNotPresent();
    return *static_cast<TChunkIHDR*>(FChunks.Item(0));
}

int TPngPicture::GetWidth() const { return HasHeader() ? int(Header().Width) : 0; }
int TPngPicture::GetHeight() const { return HasHeader() ? int(Header().Height) : 0; }

uint8_t* TPngPicture::AlphaRow(int y) {
    auto& h = Header();
    // Null tells the caller that the format has no alpha plane or that the row is outside the
    // picture.
    if (h.FAlphaPlane.empty() || y < 0 || uint32_t(y) >= h.Height) return nullptr;
    return h.FAlphaPlane.data() + size_t(h.Width) * uint32_t(y);
}

uint8_t* TPngPicture::LowByteRow(int y) {
    auto& h = Header();
    if (h.FLowBytes.empty() || y < 0 || uint32_t(y) >= h.Height) return nullptr;
    // Uses the row stride of the pixel plane, as both planes share one layout.
    return h.FLowBytes.data() + h.FRowStride * uint32_t(y);
}

void TPngPicture::SetPalette(const std::vector<TPaletteEntry>& palette) {
    if (!HasHeader()) return;
    auto& h = Header();
    // Truecolour pixels hold their colours themselves, so a palette has no effect on them.
    if (!h.FHasColorTable) return;
    size_t n = std::min<size_t>(palette.size(), 256);
    for (size_t i = 0; i < n; ++i)
        h.FColorTable[i] = {palette[i].blue, palette[i].green, palette[i].red, 0};
    // The number of entries given, which also limits the search for a nearest colour in
    // SetPixelColor.
    h.FUsedColors = int(n);
    // The logical palette keeps the size of the stored form; entries past the
    // given ones stay as they were.
    if (h.FPalette.size() < n) h.FPalette.resize(n);
    for (size_t i = 0; i < n; ++i) h.FPalette[i] = palette[i];
}

// Tells from the colour type and the tRNS chunk how transparency is stored: not at all, as one key
// colour, or as an alpha value per pixel.
TPngTransparency TPngPicture::TransparencyKind() const {
    if (!HasHeader()) return ptNone;
    auto& h = Header();
    auto* t = FindChunk<TChunktRNS>();
    switch (h.ColorType) {
    case 0:
    case 2: return t ? ptKeyColor : ptNone;
    case 3:
        if (!t) return ptNone;
        // One fully transparent entry among opaque ones works as a key; partly transparent entries
        // do not.
        return t->FKeyOnly ? ptKeyColor : ptPerPixel;
    case 4:
    case 6: return ptPerPixel;
    }
    return ptNone;
}

// Returns the key with red in the lowest byte. The result 0 also stands for no key, so black is
// ambiguous unless TransparencyKind is asked as well.
uint32_t TPngPicture::KeyColor() const {
    if (!HasHeader()) return 0;
    auto& h = Header();
    auto* t = FindChunk<TChunktRNS>();
    if (!t) return 0;
    auto rgb = [](uint8_t r, uint8_t g, uint8_t b) {
        return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16);
    };
    switch (h.ColorType) {
    case 0: {
        int sample = (t->FAlphaTable[0] << 8) | t->FAlphaTable[1];
        // Brings the sample to the stored index: 0x1234 at 16 bits becomes 0x12, and 3 at 2 bits
        // becomes 15.
        int idx = h.BitDepth == 16 ? sample >> 8 : (h.BitDepth == 2 ? sample * 5 : sample);
        idx &= 0xFF;
        uint8_t v = h.FColorTable[size_t(idx)].red;
        return rgb(v, v, v);
    }
    case 2:
        // Samples are big-endian pairs: at 16 bits the high byte matches the stored pixel, at 8
        // bits the value is in the second byte.
        return rgb(FGammaForward[t->FAlphaTable[h.BitDepth == 16 ? 0 : 1]],
                   FGammaForward[t->FAlphaTable[h.BitDepth == 16 ? 2 : 3]],
                   FGammaForward[t->FAlphaTable[h.BitDepth == 16 ? 4 : 5]]);
    case 3:
        // The first fully transparent entry gives the key.
        for (int i = 0; i < t->BodySize() && i < 256; ++i)
            if (t->FAlphaTable[size_t(i)] == 0) {
                const auto& q = h.FColorTable[size_t(i)];
                return rgb(q.red, q.green, q.blue);
            }
        return 0;
    }
    return 0;
}

uint32_t TPngPicture::GetPixelColor(int x, int y) const {
    if (!HasHeader()) return 0;
    auto& h = Header();
    // A position outside the picture gives 0, the same value as black.
    if (x < 0 || y < 0 || uint32_t(x) >= h.Width || uint32_t(y) >= h.Height) return 0;
    const uint8_t* row = h.PixelRow(uint32_t(y));
    auto rgb = [](uint8_t r, uint8_t g, uint8_t b) {
        return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16);
    };
    switch (h.ColorType) {
    case 0: {
        int idx = StoredIndex(row, uint32_t(x), h.FStoredBits);
        // Spreads the index over 0 to 255: a 1-bit index counts 255 per step, a 4-bit one 17, so
        // 15 becomes 255.
        int scale = h.FStoredBits == 1 ? 255 : (h.FStoredBits == 4 ? 17 : 1);
        uint8_t v = FGammaForward[size_t(std::min(255, idx * scale))];
        return rgb(v, v, v);
    }
    case 3: {
        const auto& q = h.FColorTable[size_t(StoredIndex(row, uint32_t(x), h.FStoredBits))];
        return rgb(FGammaForward[q.red], FGammaForward[q.green], FGammaForward[q.blue]);
    }
    case 4: return rgb(row[x], row[x], row[x]);
    default: return rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    }
}

// Changes the colour bytes or index of one pixel; alpha, low bytes and the key mask stay as they
// were. Positions outside the picture are ignored.
void TPngPicture::SetPixelColor(int x, int y, uint32_t color) {
    if (!HasHeader()) return;
    auto& h = Header();
    if (x < 0 || y < 0 || uint32_t(x) >= h.Width || uint32_t(y) >= h.Height) return;
    uint8_t* row = h.PixelRow(uint32_t(y));
    uint8_t r = uint8_t(color), g = uint8_t(color >> 8), b = uint8_t(color >> 16);
    switch (h.ColorType) {
    case 0:
    case 3: {
        // Finds the entry with the smallest squared distance in red, green and blue; among equals
        // the lowest index stays, since the comparison is strict.
        int best = 0;
        long bestD = -1;
        for (int i = 0; i < h.FUsedColors; ++i) {
            const auto& q = h.FColorTable[size_t(i)];
            long d = long(q.red - r) * (q.red - r) + long(q.green - g) * (q.green - g) +
                     long(q.blue - b) * (q.blue - b);
            if (bestD < 0 || d < bestD) {
                bestD = d;
                best = i;
            }
        }
        SetStoredIndex(row, uint32_t(x), h.FStoredBits, best);
        break;
    }
    // Grey with alpha has one byte per pixel and takes the red part of the colour.
    case 4: row[x] = r; break;
    default:
        row[3 * x] = b;
        row[3 * x + 1] = g;
        row[3 * x + 2] = r;
        break;
    }
}

// Crops or extends at the right and bottom edges; nothing is scaled. The old header values are
// needed for copying and are replaced at the very end.
void TPngPicture::Resize(int w, int h) {
    if (w < 1 || h < 1) throw EPNGInvalidNewSize();
    auto& hd = Header();
    if (w > 65535 || h > 65535 || uint64_t(w) * uint64_t(h) > kMaxPicturePixels)
        throw EPNGSizeExceeds();
    const size_t newStride = ((size_t(hd.FStoredBits) * size_t(w) + 31) / 32) * 4;
    const uint32_t keepRows = std::min<uint32_t>(uint32_t(h), hd.Height);
    const size_t keepBytes = std::min(newStride, hd.FRowStride);
    const uint32_t keepCols = std::min<uint32_t>(uint32_t(w), hd.Width);
    // New area starts as zeros: index 0 in indexed pictures, black in truecolour.
    std::vector<uint8_t> pixels(newStride * size_t(h), 0);
    for (uint32_t y = 0; y < keepRows; ++y)
        std::memcpy(&pixels[newStride * y], hd.PixelRow(y), keepBytes);
    if (!hd.FAlphaPlane.empty()) {
        // The added area is opaque, unlike the zero fill of the other planes.
        std::vector<uint8_t> alpha(size_t(w) * size_t(h), 255);
        for (uint32_t y = 0; y < keepRows; ++y)
            std::memcpy(&alpha[size_t(w) * y], &hd.FAlphaPlane[size_t(hd.Width) * y], keepCols);
        hd.FAlphaPlane = std::move(alpha);
    }
    if (!hd.FLowBytes.empty()) {
        std::vector<uint8_t> low(newStride * size_t(h), 0);
        for (uint32_t y = 0; y < keepRows; ++y)
            std::memcpy(&low[newStride * y], &hd.FLowBytes[hd.FRowStride * y], keepBytes);
        hd.FLowBytes = std::move(low);
    }
    if (!hd.FKeyMask.empty()) {
        // Added pixels do not count as key coloured, even if their value equals the key.
        std::vector<uint8_t> key(size_t(w) * size_t(h), 0);
        for (uint32_t y = 0; y < keepRows; ++y)
            std::memcpy(&key[size_t(w) * y], &hd.FKeyMask[size_t(hd.Width) * y], keepCols);
        hd.FKeyMask = std::move(key);
    }
    // Size and stride change together with the pixels, after every plane has been copied with the
    // old values.
    hd.FPixels = std::move(pixels);
    hd.FRowStride = newStride;
    hd.Width = uint32_t(w);
    hd.Height = uint32_t(h);
}

void TPngPicture::Assign(const TPngPicture* source) {
    // Clearing this picture would otherwise destroy the source before it is copied.
    if (source == this) return;
    if (!source) {
        Clear();
        return;
    }
    FInterlace = source->FInterlace;
    SetIdatLimit(source->FIdatLimit);
    FDeflateLevel = source->FDeflateLevel;
    FRowFilters = source->FRowFilters;
    // Resets the gamma tables, so these are copied after it, and before the chunks, because
    // copying a header builds its grey ramp from them.
    Clear();
    FGammaForward = source->FGammaForward;
    FGammaBackward = source->FGammaBackward;
    for (TChunk* c : source->FChunks) {
        // Added before it is filled, in the order of the source, so the header comes first here as
        // well.
        TChunk* copy = FChunks.Add(c->NewInstance(this));
        copy->CopyFrom(*c);
    }
}

void TPngPicture::AssignRGBA(const RgbaImage& image) {
    Clear();
    // The check comes after Clear, so a refused image leaves an empty picture.
    if (image.width == 0 || image.height == 0 ||
        image.rgba.size() != size_t(image.width) * image.height * 4)
        throw EPNGInvalidNewSize();
    // One pixel that is not fully opaque is enough for colour type 6; otherwise the alpha is
    // dropped and type 2 is written.
    bool hasAlpha = false;
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) {
            hasAlpha = true;
            break;
        }
    auto header = std::make_unique<TChunkIHDR>(this);
    header->Width = image.width;
    header->Height = image.height;
    header->BitDepth = 8;
    header->ColorType = hasAlpha ? 6 : 2;
    // Creates the planes that the loop below fills, so the format fields must be set before.
    header->PrepareImageData();
    for (uint32_t y = 0; y < image.height; ++y) {
        uint8_t* dst = header->PixelRow(y);
        const uint8_t* src = &image.rgba[size_t(y) * image.width * 4];
        for (uint32_t x = 0; x < image.width; ++x) {
            dst[3 * x] = src[4 * x + 2];
            dst[3 * x + 1] = src[4 * x + 1];
            dst[3 * x + 2] = src[4 * x];
            if (hasAlpha) header->FAlphaPlane[size_t(y) * image.width + x] = src[4 * x + 3];
        }
    }
    FInterlace = 0;
    FChunks.Add(std::move(header));
    // This chunk stays empty: it marks the place where the image data is produced from the
    // header's pixels on saving.
    FChunks.Add(std::make_unique<TChunkIDAT>(this));
    FChunks.Add(std::make_unique<TChunkIEND>(this));
}

// Builds a palette picture from bitmaps below 16 bits per pixel and an 8-bit RGB one from the
// others. Pixels and key hold colours with red in the lowest byte, even for indexed bitmaps.
void TPngPicture::AssignBitmap(const BitmapPixels& bitmap, bool transparent, uint32_t key) {
    Clear();
    if (bitmap.width == 0 || bitmap.height == 0 ||
        bitmap.pixels.size() != size_t(bitmap.width) * bitmap.height)
        throw EPNGInvalidNewSize();
    const bool indexed = bitmap.bitsPerPixel < 16;
    const int bits = bitmap.bitsPerPixel;
    if (indexed && bits != 1 && bits != 2 && bits != 4 && bits != 8) throw EPNGUnsupportedFormat();
    auto owned = std::make_unique<TChunkIHDR>(this);
    TChunkIHDR& header = *owned;
    header.Width = bitmap.width;
    header.Height = bitmap.height;
    header.BitDepth = uint8_t(indexed ? bits : 8);
    header.ColorType = indexed ? 3 : 2;
    FInterlace = 0;
    // The header joins the list early because SetPalette and SetKeyColor find it through the
    // picture. The object itself does not move, so the reference stays valid.
    FChunks.Add(std::move(owned));
    header.PrepareImageData();

    auto red = [](uint32_t c) { return uint8_t(c); };
    auto green = [](uint32_t c) { return uint8_t(c >> 8); };
    auto blue = [](uint32_t c) { return uint8_t(c >> 16); };
    if (indexed) {
        // The palette: 2^bits entries of the bitmap's table, black past its end.
        const int entries = 1 << bits;
        std::vector<TPaletteEntry> palette(static_cast<size_t>(entries));
        for (int i = 0; i < entries && size_t(i) < bitmap.colorTable.size(); ++i) {
            const uint32_t c = bitmap.colorTable[size_t(i)];
            palette[size_t(i)] = {red(c), green(c), blue(c), 0};
        }
        SetPalette(palette);
        // Each pixel is the index of its colour in the table (the nearest
        // entry for a colour the table lacks).
        std::vector<std::pair<uint32_t, int>> seen;  // the last colours and their index
        // Neighbouring pixels often repeat a colour, so the short list of recent results saves
        // most searches in flat areas.
        auto nearest = [&](uint32_t c) {
            for (const auto& s : seen)
                if (s.first == c) return s.second;
            int best = 0;
            long bestDistance = -1;
            for (int i = 0; i < entries; ++i) {
                const TPaletteEntry& e = palette[size_t(i)];
                const long dr = long(e.red) - red(c), dg = long(e.green) - green(c),
                           db = long(e.blue) - blue(c);
                const long d = dr * dr + dg * dg + db * db;
                if (bestDistance < 0 || d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
                // An exact match cannot be beaten.
                if (d == 0) break;
            }
            // Holds at most 8 results; the one added first is dropped.
            if (seen.size() == 8) seen.erase(seen.begin());
            seen.emplace_back(c, best);
            return best;
        };
        for (uint32_t y = 0; y < bitmap.height; ++y) {
            uint8_t* row = header.PixelRow(y);
            for (uint32_t x = 0; x < bitmap.width; ++x)
                SetStoredIndex(row, x, header.FStoredBits,
                               nearest(bitmap.pixels[size_t(y) * bitmap.width + x]));
        }
        auto chunk = std::make_unique<TChunkPLTE>(this);
        // The count alone is enough: the chunk's bytes are taken from the header's palette on
        // saving.
        chunk->FEntryCount = entries;
        FChunks.Add(std::move(chunk));
    } else {
        for (uint32_t y = 0; y < bitmap.height; ++y) {
            uint8_t* row = header.PixelRow(y);
            for (uint32_t x = 0; x < bitmap.width; ++x) {
                const uint32_t c = bitmap.pixels[size_t(y) * bitmap.width + x];
                row[3 * x] = blue(c);
                row[3 * x + 1] = green(c);
                row[3 * x + 2] = red(c);
            }
        }
    }
    if (transparent) {
        auto trns = std::make_unique<TChunktRNS>(this);
        TChunktRNS& t = *trns;
        // Added first because the object is reached through the reference afterwards; its position
        // puts it behind PLTE and ahead of IDAT, as PNG requires.
        FChunks.Add(std::move(trns));
        // The top byte of the key is not part of the colour and would break the comparison.
        t.SetKeyColor(key & 0xFFFFFF);
        // Indexed pictures get their transparency from the alpha table, so they need no mask.
        if (!indexed) {
            // The pixels of the key's colour are the transparent ones.
            header.FKeyMask.assign(size_t(bitmap.width) * bitmap.height, 0);
            for (size_t i = 0; i < bitmap.pixels.size(); ++i)
                header.FKeyMask[i] = (bitmap.pixels[i] & 0xFFFFFF) == (key & 0xFFFFFF);
        }
    }
    FChunks.Add(std::make_unique<TChunkIDAT>(this));
    FChunks.Add(std::make_unique<TChunkIEND>(this));
}

// Resolves palette, alpha and key colour to straight RGBA, 8 bits per channel. An empty picture
// gives an image of size 0, and the low bytes of 16-bit samples are not used.
RgbaImage TPngPicture::ToRGBA() const {
    RgbaImage out;
    if (!HasHeader()) return out;
    const auto& h = Header();
    if (h.FPixels.empty()) return out;
    out.width = h.Width;
    out.height = h.Height;
    out.rgba.assign(size_t(h.Width) * h.Height * 4, 0);
    const TChunktRNS* t = FindChunk<TChunktRNS>();
    for (uint32_t y = 0; y < h.Height; ++y) {
        const uint8_t* row = h.PixelRow(y);
        uint8_t* o = &out.rgba[size_t(y) * h.Width * 4];
        const uint8_t* alpha =
            h.FAlphaPlane.empty() ? nullptr : &h.FAlphaPlane[size_t(y) * h.Width];
        const uint8_t* key = h.FKeyMask.empty() ? nullptr : &h.FKeyMask[size_t(y) * h.Width];
        for (uint32_t x = 0; x < h.Width; ++x, o += 4) {
            uint8_t r, g, b, a = 255;
            switch (h.ColorType) {
            case 0:
            case 3: {
                int idx = StoredIndex(row, x, h.FStoredBits);
                const auto& q = h.FColorTable[size_t(idx)];
                r = q.red, g = q.green, b = q.blue;
                if (h.ColorType == 3) {
                    // Palette entries beyond the tRNS body are opaque.
                    if (t && idx < t->BodySize()) a = t->FAlphaTable[size_t(idx)];
                } else if (key && key[x]) {
                    a = 0;
                }
                break;
            }
            case 4:
                r = g = b = row[x];
                a = alpha[x];
                break;
            default:
                b = row[3 * x], g = row[3 * x + 1], r = row[3 * x + 2];
                // An alpha plane decides alone; the key mask matters for plain RGB.
                if (alpha)
                    a = alpha[x];
                else if (key && key[x])
                    a = 0;
                break;
            }
            if (a == 0) continue;  // fully transparent: 0, 0, 0, 0
            o[0] = r, o[1] = g, o[2] = b, o[3] = a;
        }
    }
    return out;
}

// ---- Files ---------------------------------------------------------------------
FileRead ReadPictureFile(const std::string& path, std::vector<uint8_t>& out) {
    out.clear();
    // Never waits on a pipe with no writer; only a regular file is read.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return FileRead::CannotOpen;
    struct stat st;
    // Asks the open descriptor rather than the path, so the file that is checked is the one that
    // is read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return FileRead::CannotOpen;
    }
    if (st.st_size < 0 || uint64_t(st.st_size) > kMaxPictureFileSize) {
        ::close(fd);
        return FileRead::TooLarge;
    }
    // The file's size and one byte more, which tells a file that grew since.
    out.resize(size_t(st.st_size) + 1);
    size_t got = 0;
    for (;;) {
        // A 1000-byte file gets a buffer of 1001: the first read brings 1000, the next 0, and this
        // case is not reached. A full buffer means that the file is longer than it was.
        if (got == out.size()) {
            // The file grew: read on, within the limit.
            if (out.size() >= kMaxPictureFileSize + 1) break;
            out.resize(std::min<size_t>(out.size() + 65536, kMaxPictureFileSize + 1));
        }
        ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        // A read interrupted by a signal has transferred nothing and is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            out.clear();
            return FileRead::CannotOpen;
        }
        if (n == 0) break;
        got += size_t(n);
    }
    ::close(fd);
    // Cuts the spare byte, and more if the file shrank after its size was taken.
    out.resize(got);
    // The buffer may hold one byte more than the limit, so a file that grew past it is recognised
    // here.
    if (got > kMaxPictureFileSize) {
        out.clear();
        return FileRead::TooLarge;
    }
    return FileRead::Ok;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out) {
    return ReadPictureFile(path, out) == FileRead::Ok;
}

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& data) {
    // Opening already empties an existing file, before the new data is written.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    return bool(f);
}

TMemoryStream ReadStreamFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    // Turns the result into an exception that names the path.
    switch (ReadPictureFile(path, bytes)) {
    case FileRead::Ok: break;
    case FileRead::TooLarge: throw ImageError("File \"" + path + "\" is too large for a picture.");
    case FileRead::CannotOpen: throw ImageError("Cannot open file \"" + path + "\".");
    }
    return TMemoryStream(std::move(bytes));
}

void WriteStreamFile(const std::string& path, const TMemoryStream& s) {
    // Writes the stream's whole buffer, whatever its current position is.
    if (!WriteWholeFile(path, s.Data())) throw ImageError("Cannot create file \"" + path + "\".");
}

}  // namespace vz::images
