// GIF stream format, frames and the picture class.
#include "platform/codecs/GifPicture.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/codecs/gif_lzw.h"
#include "platform/codecs/gif_reduce.h"

namespace vz::images {

namespace {
// Sends an operation's starting notification now and its ending one when it
// leaves: 100 % when it ended well, 0 % after an error.
class ProgressSpan {
public:
    ProgressSpan(TGifPicture* picture, const char* message, bool redraw = true)
        : picture_(picture), message_(message), redraw_(redraw) {
        if (picture_) picture_->Progress(psStarting, 0, false, message_);
    }
    ~ProgressSpan() {
        // A hook failing here, while an error may be on its way, is ignored.
        try {
            if (picture_) picture_->Progress(psEnding, done_ ? 100 : 0, redraw_, message_);
        } catch (...) {}
    }
    void running(int percent) {
        if (picture_) picture_->Progress(psRunning, percent, false, message_);
    }
    // Called as the last step of an operation. A return or an exception before it leaves done_
    // false, so the destructor reports 0 instead of 100.
    void done() { done_ = true; }

private:
    TGifPicture* picture_;
    const char* message_;
    bool redraw_;
    bool done_ = false;
};

// A short read throws, and the bytes it did get stay consumed. TGifPicture::LoadFromStream puts
// the stream back to where the picture began when such an error passes through it.
void ReadExact(TMemoryStream& s, void* dst, size_t n) {
    if (s.Read(dst, n) != n) throw GIFException(gif_text::PrematureEnd);
}

// Plain-text and comment sub-blocks.
void ReadStrings(TMemoryStream& s, std::vector<std::string>& lines) {
    lines.clear();
    uint8_t n;
    // Running out of data where a length byte is due ends the list quietly. Running out inside a
    // sub-block throws through ReadExact.
    if (!s.ReadByte(n)) return;
    while (n != 0) {
        std::string buf(n, '\0');
        ReadExact(s, buf.data(), n);
        // The text is cut at its first zero byte, but all n bytes have been consumed, so the
        // stream still stands at the next length byte. A 5-byte block holding "ab", a zero and
        // "cd" gives the line "ab".
        size_t z = buf.find('\0');
        if (z != std::string::npos) buf.resize(z);
        lines.push_back(buf);
        if (!s.ReadByte(n)) return;
    }
}

// The table's entries in order.
std::vector<TGIFColor> ColorsOf(const TGIFColorMap& map) {
    std::vector<TGIFColor> colors;
    colors.reserve(size_t(map.Count()));
    for (int i = 0; i < map.Count(); ++i) colors.push_back(map.Entry(i));
    return colors;
}

const uint8_t kNetscape[11] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
const uint8_t kAnimExts[11] = {'A', 'N', 'I', 'M', 'E', 'X', 'T', 'S', '1', '.', '0'};

void WriteStrings(TMemoryStream& s, const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        size_t p = 0;
        while (p < line.size()) {
            // A length byte holds at most 255, so a line of 600 characters goes out as sub-blocks
            // of 255, 255 and 90 and is read back as three lines. An empty line writes nothing
            // here, because a zero length would end the list.
            size_t k = std::min<size_t>(255, line.size() - p);
            s.WriteByte(uint8_t(k));
            s.Write(line.data() + p, k);
            p += k;
        }
    }
    s.WriteByte(0);
}

}  // namespace

// ---- TGIFItem ----------------------------------------------------------------------
void TGIFItem::Warn(int severity, const std::string& message) {
    if (FImage) FImage->Warn(FImage, severity, message);
}

void TGIFItem::SaveToFile(const std::string& path) {
    TMemoryStream s;
    SaveToStream(s);
    WriteStreamFile(path, s);
}

void TGIFItem::LoadFromFile(const std::string& path) {
    TMemoryStream s = ReadStreamFile(path);
    LoadFromStream(s);
}

// ---- Item lists ----------------------------------------------------------------------
void TGIFList::Warn(int severity, const std::string& message) {
    if (FImage) FImage->Warn(FImage, severity, message);
}

void TGIFList::SaveToStream(TMemoryStream& stream) const {
    for (TGIFItem* item : FItems) item->SaveToStream(stream);
}

// The list owns the item from here on as a plain pointer. Delete and Clear free it, while Remove
// hands it back without freeing it.
int TGIFList::Add(std::unique_ptr<TGIFItem> item) {
    FItems.push_back(item.release());
    return Count() - 1;
}

void TGIFList::Delete(int index) {
    // The item leaves the list before it is destroyed. The destructors of frames and extensions
    // call Remove on their list; by then IndexOf finds nothing and Remove does nothing. Destroying
    // the item first would let its destructor erase the entry, and the erase here would then hit a
    // neighbour.
    TGIFItem* item = FItems[size_t(index)];
    FItems.erase(FItems.begin() + index);
    delete item;
}

void TGIFList::Clear() {
    while (!FItems.empty()) Delete(0);
}

// Unlinks the item and frees nothing. The destructors of frames and extensions rely on this, since
// they are already being destroyed when they call it. An item that is not in the list gives null.
TGIFItem* TGIFList::Remove(TGIFItem* item) {
    int i = IndexOf(item);
    if (i < 0) return nullptr;
    FItems.erase(FItems.begin() + i);
    return item;
}

int TGIFList::IndexOf(const TGIFItem* item) const {
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i] == item) return int(i);
    return -1;
}

// The size byte has already been read by the caller, which made the block with that size.
// SaveToStream is not the mirror image of this: it writes the size byte itself before the data.
void TGIFBlock::LoadFromStream(TMemoryStream& stream) {
    ReadExact(stream, FData.data(), FData.size());
}

void TGIFBlock::SaveToStream(TMemoryStream& stream) const {
    stream.WriteByte(uint8_t(FData.size()));
    stream.Write(FData.data(), FData.size());
}

// ---- Extension registries ------------------------------------------------------------
namespace {
// Created on first use, freed when the program ends.
TExtensionList* gExtensionList = nullptr;
TAppExtensionList* gAppExtensionList = nullptr;
struct GifUnit {
    ~GifUnit() {
        delete gExtensionList;
        delete gAppExtensionList;
        gExtensionList = nullptr;
        gAppExtensionList = nullptr;
    }
} gGifUnit;

// The class of an extension that reads its own bytes: it creates a T and
// resolves to itself.
template <class T>
const TGIFExtensionClass& ClassOf() {
    // There is one static object for each T, so a class is identified by its address. The loader
    // in TGIFExtensionList compares these addresses to see when a class has resolved to itself.
    static const TGIFExtensionClass c{[](TGIFSubImage* frame) -> std::unique_ptr<TGIFExtension> {
                                          return std::make_unique<T>(frame);
                                      },
                                      [](TMemoryStream&) { return &ClassOf<T>(); }};
    return c;
}
}  // namespace

const TGIFExtensionClass* TExtensionList::Find(uint8_t label) const {
    // Searched from the end, so a class registered later for the same label takes the place of an
    // earlier one.
    for (size_t i = FEntries.size(); i-- > 0;)
        if (FEntries[i].first == label) return FEntries[i].second;
    return nullptr;
}

TExtensionList& ExtensionList() {
    if (!gExtensionList) {
        gExtensionList = new TExtensionList();
        gExtensionList->Add(0x01, &TGIFTextExtension::Class());
        gExtensionList->Add(0xF9, &TGIFGraphicControlExtension::Class());
        gExtensionList->Add(0xFE, &TGIFCommentExtension::Class());
        gExtensionList->Add(0xFF, &TGIFApplicationExtension::Class());
    }
    return *gExtensionList;
}

const TGIFExtensionClass* TAppExtensionList::Find(const Ident& ident) const {
    // The latest registration wins here too, as in TExtensionList::Find.
    for (size_t i = FEntries.size(); i-- > 0;)
        if (FEntries[i].first == ident) return FEntries[i].second;
    return nullptr;
}

TAppExtensionList& AppExtensionList() {
    if (!gAppExtensionList) {
        gAppExtensionList = new TAppExtensionList();
        TAppExtensionList::Ident netscape, animexts;
        std::memcpy(netscape.data(), kNetscape, 11);
        std::memcpy(animexts.data(), kAnimExts, 11);
        gAppExtensionList->Add(netscape, &TGIFAppExtNSLoop::Class());
        gAppExtensionList->Add(animexts, &TGIFAppExtNSLoop::Class());
    }
    return *gAppExtensionList;
}

const TGIFExtensionClass& TGIFTextExtension::Class() { return ClassOf<TGIFTextExtension>(); }
const TGIFExtensionClass& TGIFGraphicControlExtension::Class() {
    return ClassOf<TGIFGraphicControlExtension>();
}
const TGIFExtensionClass& TGIFCommentExtension::Class() { return ClassOf<TGIFCommentExtension>(); }
const TGIFExtensionClass& TGIFUnknownAppExtension::Class() {
    return ClassOf<TGIFUnknownAppExtension>();
}
const TGIFExtensionClass& TGIFAppExtNSLoop::Class() { return ClassOf<TGIFAppExtNSLoop>(); }
const TGIFExtensionClass& TGIFApplicationExtension::Class() {
    // The application extension itself is never created: the block that
    // follows its label says which kind reads it.
    static const TGIFExtensionClass c{
        nullptr, [](TMemoryStream& s) -> const TGIFExtensionClass* {
            // This consumes bytes from the stream, and the extension loader goes back to the label
            // afterwards. An 11-byte identification is looked up in the registry and falls back to
            // the unknown kind; a 10-byte one goes to the unknown kind without a lookup. Null, for
            // data that ends too early, makes the loader throw its unknown-extension error.
            uint8_t size;
            if (!s.ReadByte(size)) return nullptr;
            TAppExtensionList::Ident ident{};
            if (size == 11) {
                if (s.Read(ident.data(), 11) == 11)
                    if (const auto* cls = AppExtensionList().Find(ident)) return cls;
                return &TGIFUnknownAppExtension::Class();
            }
            if (size == 10)
                return s.Read(ident.data(), 10) == 10 ? &TGIFUnknownAppExtension::Class() : nullptr;
            return &TGIFUnknownAppExtension::Class();
        }};
    return c;
}

// ---- Colour tables -------------------------------------------------------------------
void TGIFColorMap::Clear() {
    FCount = 0;
    FCapacity = 0;
    FSorted = false;
}

void TGIFColorMap::SetCapacity(int n) {
    if (n <= FCapacity) return;
    // The capacity is 16 up to 16 colours, then the next multiple of 32, at most 256: 17 gives 32,
    // 33 gives 64 and 250 gives 256. It never shrinks here; Clear sets it back to 0.
    int cap = n <= 16 ? 16 : ((n + 31) / 32) * 32;
    FCapacity = std::min(cap, 256);
}

void TGIFColorMap::LoadFromStream(TMemoryStream& stream, int count) {
    Clear();
    SetCapacity(count);
    // Room for 256 colours of 3 bytes. The callers compute count as 2 << n with n from 0 to 7, so
    // it lies between 2 and 256 and the buffer suffices. A new caller must keep to that limit.
    uint8_t buf[768];
    ReadExact(stream, buf, size_t(count) * 3);
    for (int i = 0; i < count; ++i)
        FEntries[size_t(i)] = {buf[3 * i], buf[3 * i + 1], buf[3 * i + 2]};
    FCount = count;
}

void TGIFColorMap::SaveToStream(TMemoryStream& stream) const {
    if (FCount == 0) return;
    // The stored table has a power of two of entries, matching the size field that the header and
    // the frames write as IndexBits() - 1. A table of 5 colours gives 3 bits, so 8 entries go out,
    // the last 3 being default ones.
    int n = 1 << IndexBits();
    for (int i = 0; i < n; ++i) {
        TGIFColor c = i < FCount ? FEntries[size_t(i)] : TGIFColor{};
        uint8_t b[3] = {c.red, c.green, c.blue};
        stream.Write(b, 3);
    }
}

int TGIFColorMap::IndexOf(uint32_t color) const {
    // The direction of the search matters when a colour occurs twice. With the same colour at 2
    // and 7, a table sorted by use answers 2, the more used entry, and an unsorted table answers
    // 7.
    auto eq = [&](int i) {
        return MakeColor(FEntries[size_t(i)].red, FEntries[size_t(i)].green,
                         FEntries[size_t(i)].blue) == color;
    };
    if (FSorted) {
        for (int i = 0; i < FCount; ++i)
            if (eq(i)) return i;
    } else {
        for (int i = FCount - 1; i >= 0; --i)
            if (eq(i)) return i;
    }
    return -1;
}

int TGIFColorMap::Add(uint32_t color) {
    if (FCount >= 256) throw GIFException(gif_text::ColorTableOverflow);
    SetCapacity(FCount + 1);
    // The colour is 0x00BBGGRR, so the low byte is red: 0x0000FF is stored as red 255, green 0,
    // blue 0. The new entry goes at the end whatever its use will be, so the table no longer
    // counts as sorted.
    FEntries[size_t(FCount)] = {uint8_t(color), uint8_t(color >> 8), uint8_t(color >> 16)};
    FSorted = false;
    NotifyChanged();
    return FCount++;
}

int TGIFColorMap::FindOrAdd(uint32_t color) {
    int i = IndexOf(color);
    return i >= 0 ? i : Add(color);
}

void TGIFColorMap::Delete(int index) {
    if (index < 0 || index >= FCount) throw GIFException(gif_text::InvalidColorIndex);
    // The entries above the deleted one move down by one, and the pixels that refer to them are
    // not adjusted. TransparencyFromMask deletes the last entry, where nothing moves.
    for (int i = index; i + 1 < FCount; ++i) FEntries[size_t(i)] = FEntries[size_t(i + 1)];
    --FCount;
    FSorted = false;
    NotifyChanged();
}

uint32_t TGIFColorMap::ColorAt(int index) {
    if (index < 0 || index >= FCount) {
        // An index out of range gives a warning and the first colour instead. With an empty table
        // there is no first colour, so the warning is followed by an exception.
        Warn(1, gif_text::InvalidColorIndex);
        if (FCount == 0) throw GIFException(gif_text::ColorTableEmpty);
        index = 0;
    }
    const auto& e = FEntries[size_t(index)];
    return MakeColor(e.red, e.green, e.blue);
}

int TGIFColorMap::IndexBits() const {
    if (FCount == 0) return 0;
    // The smallest number of bits, at least 1, that can number all entries: 1 or 2 colours give 1,
    // 3 give 2, 5 give 3 and 256 give 8. An empty table gave 0 above, so callers that subtract 1
    // must test for that case first.
    int n = 1;
    while ((1 << n) < FCount) ++n;
    return n;
}

void TGIFColorMap::Assign(const TGIFColorMap& other) {
    FEntries = other.FEntries;
    FCount = other.FCount;
    FCapacity = other.FCapacity;
    FSorted = other.FSorted;
    NotifyChanged();
}

void TGIFColorMap::ImportQuads(const uint8_t* bgrq, int count) {
    Clear();
    // Each colour takes four bytes in the order blue, green, red and one that is ignored. Colours
    // past the 256th are dropped without a warning.
    count = std::min(count, 256);
    SetCapacity(count);
    for (int i = 0; i < count; ++i)
        FEntries[size_t(i)] = {bgrq[4 * i + 2], bgrq[4 * i + 1], bgrq[4 * i]};
    FCount = count;
    NotifyChanged();
}

bool TGIFColorMap::SortByUse() {
    if (FCount < 2) return false;
    // Set before the counting, so that a table found to be in order already, which returns early
    // below, counts as sorted as well.
    FSorted = true;
    auto pairs = CountUsage();
    // Quicksort by count, largest first.
    std::function<void(int, int)> sort = [&](int lo, int hi) {
        while (lo < hi) {
            // The pairs are (number of pixels, old index). The pivot is a count taken from the
            // range itself, which stops both inner scans inside it. Entries with equal counts may
            // change places, so the order among them is not kept.
            int pivot = pairs[size_t((lo + hi) / 2)].first;
            int i = lo, j = hi;
            while (i <= j) {
                while (pairs[size_t(i)].first > pivot) ++i;
                while (pairs[size_t(j)].first < pivot) --j;
                if (i <= j) {
                    std::swap(pairs[size_t(i)], pairs[size_t(j)]);
                    ++i;
                    --j;
                }
            }
            // The left part is sorted by recursion and the right part by the next turn of the
            // loop.
            if (lo < j) sort(lo, j);
            lo = i;
        }
    };
    sort(0, FCount - 1);
    bool identity = true;
    for (int i = 0; i < FCount; ++i)
        if (pairs[size_t(i)].second != i) identity = false;
    if (identity) return true;
    std::array<uint8_t, 256> map{};
    // The map leads from old index to new and starts as the identity, so pixel values beyond the
    // table stay as they are. With 5, 9 and 0 pixels for colours 0, 1 and 2, the sorted pairs are
    // (9,1), (5,0), (0,2): pixels 1 become 0, pixels 0 become 1, and the table keeps its first two
    // entries.
    for (int i = 0; i < 256; ++i) map[size_t(i)] = uint8_t(i);
    for (int i = 0; i < FCount; ++i) map[size_t(pairs[size_t(i)].second)] = uint8_t(i);
    RemapPixels(map);
    auto old = FEntries;
    for (int i = 0; i < FCount; ++i) FEntries[size_t(i)] = old[size_t(pairs[size_t(i)].second)];
    // The counts now descend, so the first zero marks where the unused colours begin, and the
    // table is cut there. No pixel holds an index past the cut unless it was outside the table
    // before.
    int used = FCount;
    for (int i = 0; i < FCount; ++i)
        if (pairs[size_t(i)].first == 0) {
            used = i;
            break;
        }
    FCount = used;
    NotifyChanged();
    return true;
}

void TGIFGlobalColorMap::Warn(int severity, const std::string& message) {
    FHeader->Warn(severity, message);
}

// Counts the pixels of the frames that draw with this table. A frame with a local table has
// another active table, which the address comparison detects. Pixel values past the end of the
// table are not counted.
std::vector<std::pair<int, int>> TGIFGlobalColorMap::CountUsage() {
    std::vector<std::pair<int, int>> pairs(static_cast<size_t>(FCount));
    for (int i = 0; i < FCount; ++i) pairs[size_t(i)] = {0, i};
    if (auto* pic = FHeader->Image())
        for (auto* f : pic->Images)
            if (&f->ActiveColorMap() == this)
                for (uint8_t p : f->Data)
                    if (p < FCount) ++pairs[p].first;
    return pairs;
}

void TGIFGlobalColorMap::RemapPixels(const std::array<uint8_t, 256>& map) {
    if (auto* pic = FHeader->Image())
        for (auto* f : pic->Images)
            if (&f->ActiveColorMap() == this) {
                // The rendered bitmap holds old indices, so it goes before the pixels change. The
                // transparent index is sent through the same map; otherwise another colour would
                // become transparent after the sort.
                f->FreeBitmap();
                for (auto& p : f->Data) p = map[p];
                if (auto* g = f->GraphicControlExtension()) g->FBlock[4] = map[g->FBlock[4]];
            }
}

void TGIFGlobalColorMap::NotifyChanged() {
    // Frames without a local table take their colours from this one, so their kept palettes and
    // bitmaps are out of date. Frames with their own table are left alone.
    if (auto* pic = FHeader->Image())
        for (auto* f : pic->Images)
            if (f->ColorMap.Count() == 0) f->FreePalette();
}

void TGIFLocalColorMap::NotifyChanged() { FFrame->FreePalette(); }

bool TGIFGlobalColorMap::SortByUse() {
    auto* pic = FHeader->Image();
    // Without frames all counts would be zero. The sort may then reorder equal entries, and the
    // cut of unused colours would empty the table, so nothing is done.
    if (!pic || pic->Images.empty()) return false;
    return TGIFColorMap::SortByUse();
}

void TGIFLocalColorMap::Warn(int severity, const std::string& message) {
    FFrame->Warn(severity, message);
}

std::vector<std::pair<int, int>> TGIFLocalColorMap::CountUsage() {
    std::vector<std::pair<int, int>> pairs(static_cast<size_t>(FCount));
    for (int i = 0; i < FCount; ++i) pairs[size_t(i)] = {0, i};
    for (uint8_t p : FFrame->Data)
        if (p < FCount) ++pairs[p].first;
    return pairs;
}

void TGIFLocalColorMap::RemapPixels(const std::array<uint8_t, 256>& map) {
    FFrame->FreeBitmap();
    for (auto& p : FFrame->Data) p = map[p];
    if (auto* g = FFrame->GraphicControlExtension()) g->FBlock[4] = map[g->FBlock[4]];
}

// ---- Header ----------------------------------------------------------------------------
TGIFFormatVersion TGIFHeader::RequiredVersion() const {
    return (ColorMap.Optimized() || AspectRatio() != 0) ? fv89a : fv87a;
}

void TGIFHeader::Clear() {
    ColorMap.Clear();
    FDesc.fill(0);
}

void TGIFHeader::Assign(const TGIFHeader& other) {
    ColorMap.Assign(other.ColorMap);
    FDesc = other.FDesc;
}

void TGIFHeader::Assign(const TGIFColorMap& table) {
    Clear();
    ColorMap.Assign(table);
}

void TGIFHeader::LoadFromStream(TMemoryStream& stream) {
    size_t start = stream.Position();
    uint8_t sig[6];
    ReadExact(stream, sig, 6);
    auto isGif = [&] {
        // Three letters decide, in either case; the three version characters after them are read
        // but not examined.
        return std::toupper(sig[0]) == 'G' && std::toupper(sig[1]) == 'I' &&
               std::toupper(sig[2]) == 'F';
    };
    if (!isGif()) {
        stream.SetPosition(start);
        // The second and last try looks for the signature four bytes after the starting position.
        stream.Seek(4);
        ReadExact(stream, sig, 6);
        if (!isGif()) throw GIFException(gif_text::InvalidSignature);
    }
    ReadExact(stream, FDesc.data(), 7);
    // The low three bits n give a table of 2 << n colours: 0 means 2 and 7 means 256.
    if (Packed() & 0x80)
        ColorMap.LoadFromStream(stream, 2 << (Packed() & 7));
    else
        ColorMap.Clear();
}

void TGIFHeader::Prepare() {
    int picBits = FImage ? FImage->BitsPerPixel() : 1;
    uint8_t p = 0;
    if (ColorMap.Count() > 0) {
        p |= 0x80;
        if (ColorMap.Optimized()) p |= 0x08;
        p |= uint8_t((ColorMap.IndexBits() - 1) & 7);
    } else {
        p |= uint8_t((std::max(picBits, 1) - 1) & 7);
    }
    // With 5 unsorted global colours and a picture depth of 3 bits, the byte is 0x80 for the
    // table, 2 for its size and 0x20 for the depth, together 0xA2. Without a global table the size
    // field carries the picture depth instead, and no table follows the header.
    p |= uint8_t(((std::max(picBits, 1) - 1) & 7) << 4);
    SetPacked(p);
}

void TGIFHeader::SaveToStream(TMemoryStream& stream) {
    // Version() is unknown for a picture without frames, so saving one throws before a byte is
    // written. Prepare() below has to run before the seven bytes go out, because it computes the
    // flags from the tables as they are now.
    TGIFFormatVersion v = FImage ? FImage->Version() : fvUnknown;
    if (v == fvUnknown) throw GIFException(gif_text::UnsupportedVersion);
    stream.Write(v == fv89a ? "GIF89a" : "GIF87a", 6);
    Prepare();
    stream.Write(FDesc.data(), 7);
    if (Packed() & 0x80) ColorMap.SaveToStream(stream);
}

// ---- Extensions ------------------------------------------------------------------------
TGIFExtension::TGIFExtension(TGIFSubImage* frame)
    : TGIFItem(frame ? frame->Image() : nullptr), FSubImage(frame) {}

TGIFExtension::~TGIFExtension() {
    // An extension deleted directly takes itself off its frame's list. When the list deletes it,
    // the entry is already gone and this call finds nothing.
    if (FSubImage) FSubImage->Extensions.Remove(this);
}

// The list loader steps back to the introducer before it hands over the stream, so each extension
// reads and checks its own first two bytes. This lets LoadFromStream be used alone as well.
void TGIFExtension::ReadIntroducer(TMemoryStream& stream) {
    uint8_t b[2];
    ReadExact(stream, b, 2);
    if (b[0] != 0x21) throw GIFException(gif_text::InvalidExtensionIntroducer);
    if (b[1] != ExtensionLabel()) throw GIFException(gif_text::ExtensionLabelMismatch);
}

void TGIFExtension::WriteIntroducer(TMemoryStream& stream) {
    stream.WriteByte(0x21);
    stream.WriteByte(ExtensionLabel());
}

TGIFGraphicControlExtension::TGIFGraphicControlExtension(TGIFSubImage* frame)
    : TGIFExtension(frame) {
    FBlock[0] = 4;
    // The first graphic control of a frame becomes the one in force. A second one is kept in the
    // list and saved, but it does not change the frame's transparency.
    if (frame && !frame->GraphicControlExtension()) frame->SetGCE(this);
}

TGIFGraphicControlExtension::~TGIFGraphicControlExtension() {
    if (FSubImage && FSubImage->GraphicControlExtension() == this) {
        // The frame's pointer is cleared here, because the frame outlives the extension when one
        // is removed. The frame's transparency goes too, since the index that defined it is lost.
        FSubImage->SetGCE(nullptr);
        if (Transparent()) FSubImage->SetTransparentFlag(false);
    }
}

void TGIFGraphicControlExtension::SetTransparent(bool v) {
    FBlock[1] = uint8_t(v ? FBlock[1] | 1 : FBlock[1] & ~1);
    // The frame keeps its own transparency flag, which the rendering reads. It has to follow the
    // bit in the block, but a graphic control that is not in force must not touch it.
    if (FSubImage && FSubImage->GraphicControlExtension() == this) FSubImage->SetTransparentFlag(v);
}

void TGIFGraphicControlExtension::SetTransparentColorIndex(int index) {
    if (FSubImage) {
        auto& map = FSubImage->ActiveColorMap();
        // An index past the active table is replaced by 0 with a warning. With no table at all the
        // index is taken as given, since there is nothing to check it against.
        if (map.Count() > 0 && index >= map.Count()) {
            Warn(1, gif_text::InvalidColorIndex);
            index = 0;
        }
    }
    FBlock[4] = uint8_t(index);
}

void TGIFGraphicControlExtension::LoadFromStream(TMemoryStream& stream) {
    ReadIntroducer(stream);
    // The six bytes are the size, the flags, two of delay, the transparent index and the closing
    // zero. Data that end too early give a warning here where the other extensions throw, and the
    // frame's transparency flag is then not set.
    if (stream.Read(FBlock.data(), 6) < 6) {
        Warn(1, gif_text::PrematureEnd);
        return;
    }
    if (Transparent() && FSubImage && FSubImage->GraphicControlExtension() == this)
        FSubImage->SetTransparentFlag(true);
}

void TGIFGraphicControlExtension::SaveToStream(TMemoryStream& stream) {
    WriteIntroducer(stream);
    stream.Write(FBlock.data(), 6);
}

void TGIFTextExtension::LoadFromStream(TMemoryStream& stream) {
    ReadIntroducer(stream);
    ReadExact(stream, FBlock.data(), 13);
    ReadStrings(stream, Text);
}

void TGIFTextExtension::SaveToStream(TMemoryStream& stream) {
    WriteIntroducer(stream);
    stream.Write(FBlock.data(), 13);
    WriteStrings(stream, Text);
}

void TGIFCommentExtension::LoadFromStream(TMemoryStream& stream) {
    ReadIntroducer(stream);
    ReadStrings(stream, Text);
}

void TGIFCommentExtension::SaveToStream(TMemoryStream& stream) {
    WriteIntroducer(stream);
    WriteStrings(stream, Text);
}

void TGIFApplicationExtension::LoadFromStream(TMemoryStream& stream) {
    ReadIntroducer(stream);
    uint8_t size;
    ReadExact(stream, &size, 1);
    if (size == 10) {
        FIdent.fill(0);
        ReadExact(stream, FIdent.data(), 11);
        stream.Seek(-1);
    } else if (size < 10) {
        throw GIFException(gif_text::UnsupportedAppBlockSize);
    } else {
        // Longer blocks: the identification, then the rest skipped (up to
        // the end of the data at most).
        ReadExact(stream, FIdent.data(), 11);
        stream.Seek(size - 11);
    }
    LoadAppData(stream);
}

void TGIFApplicationExtension::SaveToStream(TMemoryStream& stream) {
    WriteIntroducer(stream);
    stream.WriteByte(11);
    stream.Write(FIdent.data(), 11);
    SaveAppData(stream);
}

void TGIFUnknownAppExtension::LoadAppData(TMemoryStream& stream) {
    // Sub-blocks until a zero size or the end of the data.
    Blocks.clear();
    uint8_t n;
    while (stream.ReadByte(n) && n != 0) {
        // The block is made with the size just read and then filled. The end of the data between
        // two sub-blocks ends the list, but inside one it throws.
        TGIFBlock block(n);
        block.LoadFromStream(stream);
        Blocks.push_back(std::move(block));
    }
}

void TGIFUnknownAppExtension::SaveAppData(TMemoryStream& stream) {
    for (const auto& b : Blocks) b.SaveToStream(stream);
    stream.WriteByte(0);
}

TGIFAppExtNSLoop::TGIFAppExtNSLoop(TGIFSubImage* frame) : TGIFApplicationExtension(frame) {
    // The identification of a newly made loop extension. Loading overwrites it with the one in the
    // data, so an extension read under the other registered name is written back under that name.
    std::memcpy(FIdent.data(), kNetscape, 11);
}

void TGIFAppExtNSLoop::LoadAppData(TMemoryStream& stream) {
    uint8_t size;
    // The end of the data inside these sub-blocks ends the extension.
    while (stream.ReadByte(size) && size != 0) {
        uint8_t id;
        if (!stream.ReadByte(id)) return;
        // The low three bits of the first byte choose the kind of sub-block. The size counts that
        // byte too, so a loop count needs at least 3 and whatever is left, size - 3, is skipped.
        // The bytes 3, 1, 5, 0 set Loops to 5.
        if ((id & 7) == 1) {
            if (size < 3) throw GIFException(gif_text::InvalidData);
            uint8_t b[2];
            ReadExact(stream, b, 2);
            Loops = uint16_t(b[0] | (b[1] << 8));
            stream.Seek(size - 3);
        } else if ((id & 7) == 2) {
            if (size < 5) throw GIFException(gif_text::InvalidData);
            uint8_t b[4];
            ReadExact(stream, b, 4);
            BufferSize = uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) |
                         (uint32_t(b[3]) << 24);
            stream.Seek(size - 5);
        } else {
            stream.Seek(size - 1);
        }
    }
}

void TGIFAppExtNSLoop::SaveAppData(TMemoryStream& stream) {
    // The loop sub-block is written even for a count of 0, whereas the buffer size goes out only
    // if it is not 0. Both numbers are stored low byte first.
    uint8_t loop[4] = {3, 1, uint8_t(Loops), uint8_t(Loops >> 8)};
    stream.Write(loop, 4);
    if (BufferSize != 0) {
        uint8_t b[6] = {5,
                        2,
                        uint8_t(BufferSize),
                        uint8_t(BufferSize >> 8),
                        uint8_t(BufferSize >> 16),
                        uint8_t(BufferSize >> 24)};
        stream.Write(b, 6);
    }
    stream.WriteByte(0);
}

// ---- Frames ------------------------------------------------------------------------------
TGIFSubImage::TGIFSubImage(TGifPicture* image) : TGIFItem(image), Extensions(this), ColorMap(this) {
    // The ten descriptor bytes are the separator, then left, top, width and height with two bytes
    // each, low byte first, and the flags in byte 9. The methods below write these positions
    // directly.
    FDesc[0] = 0x2C;
}

TGIFSubImage::~TGIFSubImage() {
    // Taking itself off the list is harmless for a frame that was never added or that the list is
    // deleting. Clear() then frees the extensions while the frame's members still exist, which
    // their destructors need.
    if (FImage) FImage->Images.Remove(this);
    Clear();
}

// The frame is still under construction here. Its image is already known because the base class,
// which holds it, is built before the members.
TGIFExtensionList::TGIFExtensionList(TGIFSubImage* frame)
    : TGIFTypedList<TGIFExtension>(frame->Image()) {}

void TGIFSubImage::Clear() {
    FreeBitmap();
    FPalette.reset();
    Extensions.Clear();
    ColorMap.Clear();
    Data.clear();
    Data.shrink_to_fit();
    // The size goes to zero while left and top stay. AssignBitmap depends on both: it reuses the
    // position, and the zero size makes SetBounds see a change and allocate the pixels.
    FDesc[5] = FDesc[6] = FDesc[7] = FDesc[8] = 0;
    FTransparent = false;
    FGCE = nullptr;
}

void TGIFSubImage::RemoveExtension(TGIFExtension* e) {
    int i = Extensions.IndexOf(e);
    if (i >= 0) Extensions.Delete(i);  // the destructor unlinks the graphic control
}

bool TGIFSubImage::Empty() const { return Data.empty() || Width() == 0 || Height() == 0; }

TGIFFormatVersion TGIFSubImage::RequiredVersion() const {
    return (ColorMap.Optimized() || !Extensions.empty()) ? fv89a : fv87a;
}

TGIFColorMap& TGIFSubImage::ActiveColorMap() {
    // A local table with entries comes first, then the picture's table. When both are empty the
    // local one is returned, so a caller that adds a colour gives the frame a table of its own.
    // Callers compare the address of the result to learn which table is in use.
    if (ColorMap.Count() > 0) return ColorMap;
    if (FImage && FImage->Header.ColorMap.Count() > 0) return FImage->Header.ColorMap;
    return ColorMap;
}

std::vector<TGIFColor> TGIFSubImage::Palette() {
    // What is kept goes with the dithering it was made for.
    const bool dithered = FImage && FImage->Dithering();
    if (FBitmap && FBitmapDithered == dithered) return FBitmap->palette;
    if (FPalette && FPaletteDithered == dithered) return *FPalette;
    FPalette.reset();
    FPaletteDithered = dithered;
    if (dithered) {
        FPalette = CubePalette();
        return *FPalette;
    }
    // A palette borrowed from the picture is not kept in FPalette. The picture may in turn ask its
    // first frame, and its own guard ends that circle with an exception.
    if (ColorMap.Count() == 0) {
        if (!FImage) return {};
        return FImage->Palette();
    }
    FPalette = ColorsOf(ColorMap);
    return *FPalette;
}

void TGIFSubImage::SetPalette(const std::vector<TGIFColor>& value) {
    if (FPalette && *FPalette == value) return;
    FPalette = value;
    FPaletteDithered = FImage && FImage->Dithering();
    // A bitmap rendered with other colours is dropped, and the picture is marked and told about
    // it. The frame's colour table and its pixel indices are not touched by this.
    if (FBitmap && FBitmap->palette != value) {
        FBitmap.reset();
        if (FImage) {
            FImage->PaletteModified = true;
            FImage->Changed();
        }
    }
}

void TGIFSubImage::FreePalette() {
    FPalette.reset();
    // A bitmap rendered with the old palette goes with it.
    FBitmap.reset();
}

// To be called when pixel indices or transparency change. Unlike FreePalette, it also drops the
// mask and asks for a new one, because the mask depends on the indices and not on the colours.
void TGIFSubImage::FreeBitmap() {
    FBitmap.reset();
    FMask.clear();
    FMaskNeeded = true;
}

bool TGIFSubImage::HasMask() {
    if (FTransparent && FMaskNeeded) {
        // The mask is made as part of a rendering, so a kept bitmap is dropped to make Bitmap()
        // run again. A transparent frame in which no pixel has the transparent index still answers
        // false, since its mask is left empty.
        FBitmap.reset();
        Bitmap();
    }
    return !FMask.empty();
}

void TGIFSubImage::AssignTo(BitmapPixels& bitmap) {
    const TGIFBitmap& b = Bitmap();
    bitmap.width = uint32_t(b.width);
    bitmap.height = uint32_t(b.height);
    bitmap.bitsPerPixel = 8;
    bitmap.colorTable.clear();
    for (const TGIFColor& c : b.table)
        bitmap.colorTable.push_back(MakeColor(c.red, c.green, c.blue));
    bitmap.pixels.resize(b.indices.size());
    for (size_t i = 0; i < b.indices.size(); ++i)
        bitmap.pixels[i] = bitmap.colorTable[b.indices[i]];
}

void TGIFSubImage::AllocateData() {
    // Multiplied in 64 bits, because two 16-bit sizes can exceed the range of an int, and compared
    // with the limit before memory is taken. All pixels become index 0, so earlier ones are lost.
    uint64_t n = uint64_t(Width()) * uint64_t(Height());
    if (n > kMaxPicturePixels) throw GIFException(gif_text::InvalidImageDimensions);
    Data.assign(size_t(n), 0);
}

void TGIFSubImage::SetBounds(int left, int top, int width, int height) {
    // A frame that is only moved keeps its pixels; one that changes size starts again with index 0
    // everywhere. The logical screen then grows to hold the frame: at screen width 100, a frame at
    // 20 with width 90 makes it 110 and gives warnings, while a screen of width 0 grows without
    // one.
    bool resized = width != Width() || height != Height();
    FDesc[1] = uint8_t(left), FDesc[2] = uint8_t(left >> 8);
    FDesc[3] = uint8_t(top), FDesc[4] = uint8_t(top >> 8);
    FDesc[5] = uint8_t(width), FDesc[6] = uint8_t(width >> 8);
    FDesc[7] = uint8_t(height), FDesc[8] = uint8_t(height >> 8);
    if (resized) {
        FreeBitmap();
        AllocateData();
    }
    if (!FImage) return;
    bool overflow = false;
    if (FImage->Width() < left + width) {
        if (FImage->Width() > 0) {
            Warn(1, gif_text::WidthTooSmall);
            overflow = true;
        }
        FImage->Header.SetWidth(uint16_t(std::min(left + width, 65535)));
    }
    if (FImage->Height() < top + height) {
        if (FImage->Height() > 0) {
            Warn(1, gif_text::HeightTooSmall);
            overflow = true;
        }
        FImage->Header.SetHeight(uint16_t(std::min(top + height, 65535)));
    }
    if (overflow) Warn(1, gif_text::ExceedsScreen);
}

void TGIFSubImage::SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
void TGIFSubImage::SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
void TGIFSubImage::SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
void TGIFSubImage::SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }

uint8_t TGIFSubImage::Pixels(int x, int y) {
    if (Width() == 0 || Height() == 0) throw GIFException(gif_text::ImageEmpty);
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        throw GIFException(gif_text::InvalidPixelCoordinates);
    if (Data.empty()) AllocateData();
    return Data[size_t(y) * size_t(Width()) + size_t(x)];
}

void TGIFSubImage::SetPixel(int x, int y, uint8_t index) {
    if (Width() == 0 || Height() == 0) throw GIFException(gif_text::ImageEmpty);
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        throw GIFException(gif_text::InvalidPixelCoordinates);
    if (Data.empty()) AllocateData();
    FreeBitmap();
    Data[size_t(y) * size_t(Width()) + size_t(x)] = index;
}

uint8_t* TGIFSubImage::ScanLine(int y) {
    if (Width() == 0 || Height() == 0) throw GIFException(gif_text::ImageEmpty);
    if (y < 0 || y >= Height()) throw GIFException(gif_text::InvalidPixelCoordinates);
    if (Data.empty()) AllocateData();
    // The bitmap is dropped once, at this call. Writes through the pointer that come after a later
    // rendering would not show until the bitmap is freed again, so the caller should fetch the row
    // anew. The pointer is good as long as Data is not reallocated.
    FreeBitmap();  // the row is handed out for writing
    return Data.data() + size_t(y) * size_t(Width());
}

void TGIFExtensionList::LoadFromStream(TMemoryStream& stream, void* parent) {
    auto* frame = static_cast<TGIFSubImage*>(parent);
    uint8_t b;
    if (!stream.ReadByte(b)) return;
    while (b != 0x2C && b != 0x3B) {
        if (b != 0x21) {
            // The loop stops at a byte that starts neither an extension, an image nor the trailer.
            // The step back at the end leaves that byte unread for the caller.
            Warn(1, gif_text::InvalidExtensionIntroducer);
            break;
        }
        // The class: by the label, then resolved against the bytes that
        // follow until a class answers with itself.
        size_t at = stream.Position();
        const TGIFExtensionClass* cls = nullptr;
        uint8_t label;
        if (stream.ReadByte(label)) {
            // For label 0xFF the registry gives the application class, which reads the
            // identification and answers with the loop class or the unknown one. That class
            // answers with itself, and the search ends.
            cls = ExtensionList().Find(label);
            while (cls) {
                const TGIFExtensionClass* next = cls->ResolveClass(stream);
                if (next == cls) break;
                cls = next;
            }
        }
        // Resolving may have read past the label, so the stream returns to it and then goes one
        // further back, to the introducer the extension itself expects. A label without a class
        // ends the load with an exception.
        stream.SetPosition(at);
        if (!cls) throw GIFException(gif_text::UnknownExtension);
        stream.Seek(-1);
        std::unique_ptr<TGIFExtension> ext = cls->Create(frame);
        ext->LoadFromStream(stream);  // on an error the extension is freed
        Add(std::move(ext));
        if (!stream.ReadByte(b)) return;
    }
    stream.Seek(-1);
}

void TGIFSubImage::LoadFromStream(TMemoryStream& stream) {
    Clear();
    Extensions.LoadFromStream(stream, this);
    uint8_t b;
    if (!stream.ReadByte(b)) return;
    stream.Seek(-1);
    // Extensions followed by the trailer or a zero byte make a frame without pixels. The byte
    // stays in the stream for the picture's loader.
    if (b == 0x3B || b == 0) return;
    ReadExact(stream, FDesc.data(), 10);
    // A frame with a zero side takes the whole size of the logical screen, with a warning. This
    // comes before the pixels are decoded.
    if (Width() == 0 || Height() == 0) {
        int w = FImage ? FImage->Width() : 0, h = FImage ? FImage->Height() : 0;
        FDesc[5] = uint8_t(w), FDesc[6] = uint8_t(w >> 8);
        FDesc[7] = uint8_t(h), FDesc[8] = uint8_t(h >> 8);
        Warn(1, gif_text::ExceedsScreen);
    }
    if (FDesc[9] & 0x80) ColorMap.LoadFromStream(stream, 2 << (FDesc[9] & 7));
    DecodePixels(*this, stream);
}

void TGIFSubImage::SaveToStream(TMemoryStream& stream) {
    Extensions.SaveToStream(stream);
    // A frame without pixels is written as its extensions alone, which is the form LoadFromStream
    // accepts before a trailer.
    if (Data.empty() || Width() == 0 || Height() == 0) return;
    // The interlace bit and the two reserved bits survive from the descriptor. The bits about the
    // local table are computed anew, as its size and order may have changed since loading: 5
    // unsorted colours add 0x80 and 2.
    uint8_t p = FDesc[9] & (0x40 | 0x18);
    if (ColorMap.Count() > 0) {
        p |= 0x80;
        if (ColorMap.Optimized()) p |= 0x20;
        p |= uint8_t((ColorMap.IndexBits() - 1) & 7);
    }
    FDesc[9] = p;
    FDesc[0] = 0x2C;
    stream.Write(FDesc.data(), 10);
    ColorMap.SaveToStream(stream);
    EncodePixels(*this, stream);
}

const TGIFBitmap& TGIFSubImage::Bitmap() { return RenderBitmap(true); }

const TGIFBitmap& TGIFSubImage::RenderBitmap(bool report) {
    const bool dithered = FImage && FImage->Dithering();
    // A kept bitmap serves as long as the dithering setting is the one it was made with. The
    // reference returned stays good until the bitmap is dropped by a change or a new rendering.
    if (FBitmap && FBitmapDithered == dithered) return *FBitmap;
    FBitmap.reset();
    static const TGIFBitmap kNone;
    if (Empty()) return kNone;
    ProgressSpan progress(report ? FImage : nullptr, gif_text::Rendering,
                          FImage && FImage->PaletteModified);
    TGIFBitmap out;
    const int w = Width(), h = Height();
    // The target: an 8-bit bitmap whose table holds the frame's palette, then
    // black.
    const std::vector<TGIFColor> palette = Palette();
    // The mask is built in this pass when it is needed.
    const int ti = FTransparent && FGCE && FMaskNeeded ? FGCE->TransparentColorIndex() : -1;
    FMaskNeeded = false;
    // Every 32 rows.
    auto row = [&](int y) {
        if (y % 32 == 0) progress.running(y * 100 / h);
    };
    {
        // The writer works on the local bitmap, and this block ends it before that bitmap is moved
        // into FBitmap.
        TDIBWriter writer(out, palette, h, w, 8);
        if (dithered) {
            // The active table's colours, dithered to the cube.
            DitherInto(writer, out.mask, ColorsOf(ActiveColorMap()), ti, row);
        } else {
            bool anyMasked = false;
            if (ti >= 0) out.mask.assign(Data.size(), 0);
            for (int y = 0; y < h; ++y) {
                row(y);
                const size_t at = size_t(y) * size_t(w);
                std::memcpy(writer.ScanLine(y), &Data[at], size_t(w));
                if (ti >= 0)
                    for (size_t i = at; i < at + size_t(w); ++i)
                        if (Data[i] == ti) out.mask[i] = 1, anyMasked = true;
            }
            // An empty mask stands for no transparent pixel, so that HasMask() and the drawing
            // code need not scan one full of zeros.
            if (!anyMasked) out.mask.clear();
        }
    }
    out.palette = palette;
    // If the mask was built in this pass it becomes the kept one. If ti is -1 the mask from an
    // earlier pass, or an empty one, goes into the new bitmap, so a change of palette alone does
    // not cost another search for transparent pixels.
    if (ti >= 0) FMask = out.mask;
    out.mask = FMask;
    FBitmap = std::move(out);
    FBitmapDithered = dithered;
    progress.done();
    if (FImage && FImage->PaletteModified) FImage->Changed();
    return *FBitmap;
}

// The colours of the frame's indices dithered to the colour cube, rows
// walked as the engine walks them (left to right, then right to left).
// Transparent pixels keep a filler index made from the transparent colour,
// set their mask bit and only move the engine on.
void TGIFSubImage::DitherInto(TDIBWriter& writer, std::vector<uint8_t>& mask,
                              const std::vector<TGIFColor>& colors, int ti,
                              const std::function<void(int)>& row) {
    const int w = Width(), h = Height();
    auto colorOf = [&](int index) {
        // An index past the table gives a default colour instead of reading beyond the end.
        return size_t(index) < colors.size() ? colors[size_t(index)] : TGIFColor{};
    };
    const bool masking = ti >= 0;
    uint8_t filler = 0;
    if (masking) {
        // Nearest integer, an exact half away from zero (the values are not
        // negative).
        const TGIFColor t = colorOf(ti);
        // Black gives 0 + 0 + 0 + 1 = 1 and white gives 180 + 30 + 5 + 1 = 216, so the result fits
        // in a byte.
        filler = uint8_t((72 * t.red + 51) / 102 + (12 * t.green + 51) / 102 + t.blue / 51 + 1);
        mask.assign(size_t(w) * size_t(h), 0);
    }
    bool anyMasked = false;
    TNetscapeColorLookup lookup;
    TFloydSteinbergDitherer engine(lookup, w);
    for (int y = 0; y < h; ++y) {
        row(y);
        const uint8_t* src = &Data[size_t(y) * size_t(w)];
        uint8_t* dst = writer.ScanLine(y);
        if (masking) std::fill(dst, dst + w, filler);
        // The engine says which column comes next and in which direction it walks; the row ends
        // when the column leaves the range on either side. Dither() and SkipPixel() move it on.
        for (int x = engine.Column(); x >= 0 && x < w; x = engine.Column()) {
            if (masking && src[x] == ti) {
                mask[size_t(y) * size_t(w) + size_t(x)] = 1;
                anyMasked = true;
                // Without this step the engine would stay at the same column and the loop would
                // not end.
                engine.SkipPixel();
                continue;
            }
            const TGIFColor c = colorOf(src[x]);
            int r, g, b;
            dst[x] = uint8_t(engine.Dither(c.red, c.green, c.blue, r, g, b));
        }
        engine.NextLine();
    }
    if (!anyMasked) mask.clear();
}

RgbaImage TGIFSubImage::RenderRGBA() {
    RgbaImage out;
    const TGIFBitmap& bmp = Bitmap();
    if (bmp.indices.empty()) return out;
    out.width = uint32_t(bmp.width);
    out.height = uint32_t(bmp.height);
    out.rgba.assign(bmp.indices.size() * 4, 0);
    for (size_t i = 0; i < bmp.indices.size(); ++i) {
        // Masked pixels keep the zeros from the assign above, so they are fully transparent. The
        // result has the frame's size, without its position on the screen.
        if (!bmp.mask.empty() && bmp.mask[i]) continue;
        const TGIFColor& c = bmp.table[bmp.indices[i]];
        uint8_t* o = &out.rgba[4 * i];
        o[0] = c.red, o[1] = c.green, o[2] = c.blue, o[3] = 255;
    }
    return out;
}

void TGIFSubImage::DrawOnto(RgbaImage& canvas, bool transparent) {
    // Through the mask when the frame is transparent and has one.
    const bool masked = transparent && FTransparent && HasMask();
    // Taken after HasMask(), which may drop the bitmap and render it again; a reference from
    // before would be left dangling. This rendering sends no progress notifications.
    const TGIFBitmap& bmp = RenderBitmap(false);
    if (bmp.indices.empty()) return;
    const int w = bmp.width, h = bmp.height, l = Left(), t = Top();
    for (int y = 0; y < h; ++y) {
        int cy = t + y;
        if (cy >= int(canvas.height)) break;
        for (int x = 0; x < w; ++x) {
            int cx = l + x;
            if (cx >= int(canvas.width)) break;
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            // Whatever the canvas already holds shows through here. Parts of the frame beyond the
            // right or bottom edge of the canvas are cut off by the two breaks.
            if (masked && bmp.mask[i]) continue;
            const TGIFColor& c = bmp.table[bmp.indices[i]];
            uint8_t* o = &canvas.rgba[(size_t(cy) * canvas.width + size_t(cx)) * 4];
            o[0] = c.red, o[1] = c.green, o[2] = c.blue, o[3] = 255;
        }
    }
}

void TGIFSubImage::Assign(const TGIFSubImage& source) {
    if (&source == this) return;
    Clear();
    // An empty source leaves this frame cleared, and its extensions are not copied either.
    if (source.Empty()) return;
    FDesc = source.FDesc;
    Data = source.Data;
    ColorMap.Assign(source.ColorMap);
    // Extensions travel through a stream, as they are stored.
    TMemoryStream s;
    source.Extensions.SaveToStream(s);
    // The image separator ends the extension list for the loader, as it does in a file. The loader
    // creates new extensions that belong to this frame, so the two frames share none.
    s.WriteByte(0x2C);
    s.SetPosition(0);
    Extensions.LoadFromStream(s, this);
    FTransparent = FGCE && FGCE->Transparent();
    // A rendered bitmap comes along.
    FBitmap = source.FBitmap;
    // These come last because assigning the colour table above notifies the frame, which drops its
    // bitmap. Copying the rendering saves the copy from making it again.
    FBitmapDithered = source.FBitmapDithered;
    FMask = source.FMask;
    FMaskNeeded = source.FMaskNeeded;
}

void TGIFSubImage::AssignBitmap(const BitmapPixels& bitmap, const std::vector<uint8_t>& mask) {
    Clear();
    if (bitmap.width == 0 || bitmap.height == 0) return;
    ProgressSpan progress(FImage, gif_text::Converting);
    if (bitmap.width > 65535 || bitmap.height > 65535 ||
        uint64_t(bitmap.width) * bitmap.height > kMaxPicturePixels ||
        bitmap.pixels.size() != size_t(bitmap.width) * bitmap.height ||
        (!mask.empty() && mask.size() != bitmap.pixels.size()))
        throw GIFException(gif_text::InvalidImageDimensions);
    // Gives the frame its size and its pixels, all at index 0, before an import fills them. It may
    // also enlarge the logical screen, even though the frame is not yet in the picture's list.
    SetBounds(Left(), Top(), int(bitmap.width), int(bitmap.height));
    auto row = [&](size_t y) {
        if (y % 32 == 0) progress.running(int(y * 100 / bitmap.height));
    };
    const int bits = bitmap.bitsPerPixel;
    if ((bits == 1 || bits == 4 || bits == 8) && !bitmap.colorTable.empty())
        ImportPalette(bitmap, row);
    else
        ImportReduced(bitmap, row);
    // After the import, since it sorts the finished table and adds an entry to it.
    if (!mask.empty()) TransparencyFromMask(mask);
    progress.done();
}

// A palette bitmap: its table, and each pixel's index in it (the first
// entry of its colour; a colour the table lacks takes the nearest entry).
void TGIFSubImage::ImportPalette(const BitmapPixels& bitmap,
                                 const std::function<void(size_t)>& row) {
    const size_t w = bitmap.width;
    const int bits = bitmap.bitsPerPixel;
    // The table counts no further than the depth can address: a 4-bit bitmap with 20 colours uses
    // the first 16.
    const size_t entries = std::min<size_t>(bitmap.colorTable.size(), size_t(1) << bits);
    std::vector<uint8_t> quads(entries * 4, 0);
    for (size_t i = 0; i < entries; ++i) {
        const uint32_t c = bitmap.colorTable[i];
        quads[4 * i] = uint8_t(c >> 16), quads[4 * i + 1] = uint8_t(c >> 8);
        quads[4 * i + 2] = uint8_t(c);
    }
    ColorMap.ImportQuads(quads.data(), int(entries));
    // Each different colour is searched once and then remembered. The search takes the smallest
    // sum of squared differences, and the lower index among equals. For red 10 against black and
    // red 16 the sums are 100 and 36, so the second entry is chosen.
    std::unordered_map<uint32_t, uint8_t> found;
    auto indexOf = [&](uint32_t c) -> uint8_t {
        if (auto it = found.find(c); it != found.end()) return it->second;
        int best = 0;
        long bestD = -1;
        for (size_t i = 0; i < entries; ++i) {
            const uint32_t t = bitmap.colorTable[i];
            const long dr = long(t & 255) - long(c & 255);
            const long dg = long((t >> 8) & 255) - long((c >> 8) & 255);
            const long db = long((t >> 16) & 255) - long((c >> 16) & 255);
            const long d = dr * dr + dg * dg + db * db;
            if (bestD < 0 || d < bestD) bestD = d, best = int(i);
            if (d == 0) break;
        }
        found.emplace(c, uint8_t(best));
        return uint8_t(best);
    };
    for (size_t y = 0; y < bitmap.height; ++y) {
        row(y);
        for (size_t x = 0; x < w; ++x)
            Data[y * w + x] = indexOf(bitmap.pixels[y * w + x] & 0xFFFFFF);
    }
}

// A bitmap of any other depth: reduced first, by the picture's
// ReductionMethod.
void TGIFSubImage::ImportReduced(const BitmapPixels& bitmap,
                                 const std::function<void(size_t)>& row) {
    const size_t w = bitmap.width, n = bitmap.pixels.size();
    std::vector<uint8_t> rgb(n * 3);
    for (size_t i = 0; i < n; ++i) {
        const uint32_t c = bitmap.pixels[i];
        rgb[3 * i] = uint8_t(c), rgb[3 * i + 1] = uint8_t(c >> 8);
        rgb[3 * i + 2] = uint8_t(c >> 16);
    }
    ReducedBitmap r = ReduceColors(
        rgb.data(), int(bitmap.width), int(bitmap.height), FImage ? FImage->ReductionMethod : 6,
        FImage ? FImage->DitherMethod : 0, nullptr, FImage ? FImage->ReductionDepth : 8);
    if (r.empty()) throw GIFException(gif_text::InvalidReductionMethod);
    // The reduction may return true colour instead of indices. The colours are then collected one
    // by one, which throws if there are more than 256.
    if (r.bitsPerPixel == 24) {
        ImportTrueColor(r.rgb.data(), row);
    } else {
        std::vector<uint8_t> quads;
        for (const TGIFColor& c : r.palette) {
            const uint8_t q[4] = {c.blue, c.green, c.red, 0};
            quads.insert(quads.end(), q, q + 4);
        }
        ColorMap.ImportQuads(quads.data(), int(r.palette.size()));
        for (size_t y = 0; y < bitmap.height; ++y) {
            row(y);
            std::memcpy(&Data[y * w], &r.indices[y * w], w);
        }
    }
}

// 24-bit rows: each colour goes into the local table as it first appears,
// through a cache of the 8 latest (colour, index) pairs searched from the
// last hit backwards.
void TGIFSubImage::ImportTrueColor(const uint8_t* rgb, const std::function<void(size_t)>& row) {
    const size_t w = size_t(Width()), h = size_t(Height());
    std::array<std::pair<uint32_t, int>, 8> cache;
    // The start value cannot equal a colour, whose top byte is zero, so an unused slot never gives
    // its index -1.
    cache.fill({0xFFFFFFFFu, -1});
    int last = 0;
    for (size_t y = 0; y < h; ++y) {
        row(y);
        for (size_t x = 0; x < w; ++x) {
            const uint8_t* p = &rgb[(y * w + x) * 3];
            const uint32_t c = MakeColor(p[0], p[1], p[2]);
            int found = -1;
            for (int k = 0; k < 8; ++k) {
                // Adding 8 keeps the slot from going negative: from last = 1 the slots are 1, 0,
                // 7, 6 and so on. A hit makes its slot the new starting point, and a new colour
                // overwrites the slot after it.
                const int slot = (last - k + 8) % 8;
                if (cache[size_t(slot)].first == c) {
                    found = cache[size_t(slot)].second;
                    last = slot;
                    break;
                }
            }
            if (found < 0) {
                found = ColorMap.FindOrAdd(c);  // "Color table overflow" past 256
                last = (last + 1) % 8;
                cache[size_t(last)] = {c, found};
            }
            Data[y * w + x] = uint8_t(found);
        }
    }
}

// The masked pixels take a black entry of their own, added after the table
// is sorted by use, and a graphic-control extension makes it transparent.
void TGIFSubImage::TransparencyFromMask(const std::vector<uint8_t>& mask) {
    ColorMap.SortByUse();
    // The transparent entry needs a free place, so a table that still has 256 colours after the
    // sort gets no transparency, and the masked pixels keep their colours.
    if (ColorMap.Count() < 1 || ColorMap.Count() > 255) return;
    // Add, not FindOrAdd: if the table already has black, sharing that entry would make the opaque
    // black pixels transparent as well.
    const int ti = ColorMap.Add(0);
    bool any = false;
    for (size_t i = 0; i < Data.size(); ++i)
        if (mask[i]) Data[i] = uint8_t(ti), any = true;
    if (!any) {
        // The entry is the last one, so removing it shifts no other index.
        ColorMap.Delete(ti);
        return;
    }
    // The frame was cleared before the import, so this extension becomes the one in force as it is
    // created. Setting its transparency therefore sets the frame's flag too.
    auto gce = std::make_unique<TGIFGraphicControlExtension>(this);
    gce->SetTransparentColorIndex(ti);
    gce->SetTransparent(true);
    Extensions.Add(std::move(gce));
}

void TGIFSubImage::AssignRGBA(const RgbaImage& image) {
    BitmapPixels bmp;
    bmp.width = image.width;
    bmp.height = image.height;
    const size_t n = size_t(image.width) * image.height;
    if (image.rgba.size() < n * 4) throw GIFException(gif_text::InvalidImageDimensions);
    std::vector<uint8_t> mask(n, 0);
    bool anyMask = false;
    bmp.pixels.resize(n);
    std::vector<uint32_t> colours;  // the opaque pixels', as they first appear
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* p = &image.rgba[4 * i];
        bmp.pixels[i] = MakeColor(p[0], p[1], p[2]);
        // The frame has no partial transparency, so alpha is split in the middle: 127 is masked
        // and 128 is opaque. The colour list stops growing at 257 entries, enough to tell that
        // there are too many for a table.
        if (p[3] < 128) {
            mask[i] = 1, anyMask = true;
        } else if (colours.size() <= 256 &&
                   std::find(colours.begin(), colours.end(), bmp.pixels[i]) == colours.end()) {
            colours.push_back(bmp.pixels[i]);
        }
    }
    if (colours.size() <= 256) {
        // A palette bitmap: the masked pixels take the first colour, so that
        // they add none.
        bmp.bitsPerPixel = 8;
        // With more than 256 colours the table stays empty, which sends AssignBitmap to the
        // reduction. A picture with no opaque pixel gets a table of black alone.
        bmp.colorTable = colours.empty() ? std::vector<uint32_t>{0} : colours;
        for (size_t i = 0; i < n; ++i)
            if (mask[i]) bmp.pixels[i] = bmp.colorTable[0];
    }
    AssignBitmap(bmp, anyMask ? mask : std::vector<uint8_t>{});
}

void TGIFSubImage::CropToOpaque() {
    if (!FTransparent || Empty() || !FGCE) return;
    const int ti = FGCE->TransparentColorIndex();
    const int w = Width(), h = Height();
    int x0 = w, x1 = -1, y0 = h, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (Data[size_t(y) * size_t(w) + size_t(x)] != ti) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    // The bounds start inverted, so x1 is still -1 when every pixel is transparent. The frame is
    // then cleared, extensions included, and OptimizeSteps removes it.
    if (x1 < 0) {
        Clear();
        return;
    }
    int nw = x1 - x0 + 1, nh = y1 - y0 + 1;
    std::vector<uint8_t> box(size_t(nw) * size_t(nh));
    for (int y = 0; y < nh; ++y)
        std::memcpy(&box[size_t(y) * size_t(nw)], &Data[size_t(y + y0) * size_t(w) + size_t(x0)],
                    size_t(nw));
    // The position moves with the crop so that the pixels stay in place on the screen. A frame at
    // (5, 5) whose opaque pixels span columns 2 to 4 of row 3 becomes 3 by 1 at (7, 8). SetBounds
    // is not used, as it would allocate new pixels.
    int l = Left() + x0, t = Top() + y0;
    FDesc[1] = uint8_t(l), FDesc[2] = uint8_t(l >> 8), FDesc[3] = uint8_t(t),
    FDesc[4] = uint8_t(t >> 8);
    FDesc[5] = uint8_t(nw), FDesc[6] = uint8_t(nw >> 8), FDesc[7] = uint8_t(nh),
    FDesc[8] = uint8_t(nh >> 8);
    Data = std::move(box);
    FreeBitmap();
}

void TGIFSubImage::MergeWithPrevious(TGIFSubImage* previous) {
    if (!previous || Empty() || previous->Empty()) return;
    int pd = previous->FGCE ? previous->FGCE->Disposal() : dpUnspecified;
    // Merging makes pixels transparent where the screen already shows their colour. After a
    // restoring disposal the previous frame is no longer on the screen, so nothing can be taken
    // from it.
    if (pd == dpRestoreBackground || pd == dpRestorePrevious) return;
    // The overlap in screen coordinates, with the right and bottom edges excluded. Pixels outside
    // it are not compared.
    int ix0 = std::max(Left(), previous->Left()), iy0 = std::max(Top(), previous->Top());
    int ix1 = std::min(Left() + Width(), previous->Left() + previous->Width());
    int iy1 = std::min(Top() + Height(), previous->Top() + previous->Height());
    if (ix0 >= ix1 || iy0 >= iy1) return;
    auto& map = ActiveColorMap();
    auto& pmap = previous->ActiveColorMap();
    int target = -1;
    bool wasTransparent = FTransparent && FGCE;
    if (wasTransparent) target = FGCE->TransparentColorIndex();
    auto obtain = [&]() -> int {
        // Called when the first equal pixel turns up, so a table gets no entry it does not need.
        // Frames that share the global table use the transparent index another of them already
        // has; otherwise a black entry is added.
        if (ColorMap.Count() == 0 && FImage) {
            for (auto* f : FImage->Images)
                if (f != this && f->Transparent() && f->ColorMap.Count() == 0 && f->FGCE)
                    return f->FGCE->TransparentColorIndex();
        }
        return map.Add(0);
    };
    if (!wasTransparent && !(map.Count() >= 1 && map.Count() <= 255)) return;
    const int pti =
        previous->FTransparent && previous->FGCE ? previous->FGCE->TransparentColorIndex() : -1;
    for (int y = iy0; y < iy1; ++y)
        for (int x = ix0; x < ix1; ++x) {
            uint8_t& p = Data[size_t(y - Top()) * size_t(Width()) + size_t(x - Left())];
            uint8_t q = previous->Data[size_t(y - previous->Top()) * size_t(previous->Width()) +
                                       size_t(x - previous->Left())];
            if (target >= 0 && p == target) continue;
            // Where the previous frame is transparent, its index says nothing about the colour on
            // the screen. If it has no transparency, pti is -1 and equals no pixel.
            if (q == pti) continue;
            // The same colour: the same table and index, or equal red,
            // green and blue.
            const bool same = (&map == &pmap && p == q) || (p < map.Count() && q < pmap.Count() &&
                                                            map.Entry(p) == pmap.Entry(q));
            if (!same) continue;
            if (target < 0) target = obtain();
            p = uint8_t(target);
        }
    if (!wasTransparent && target >= 0) {
        // The constructor attaches the new graphic control to the frame, so FGCE is set for the
        // two calls that follow.
        if (!FGCE) Extensions.Add(std::make_unique<TGIFGraphicControlExtension>(this));
        FGCE->SetTransparentColorIndex(target);
        FGCE->SetTransparent(true);
    }
    FreeBitmap();
}

// ---- The picture ---------------------------------------------------------------------------
TGifPicture::TGifPicture() : Header(this) { Clear(); }

// The frames are freed while the list and the header still exist, because a frame's destructor
// calls back into the picture's list.
TGifPicture::~TGifPicture() { Images.Clear(); }

void TGifPicture::Warn(TGifPicture* sender, int severity, const std::string& message) {
    if (OnDiagnostic) OnDiagnostic(sender, severity, message);
}

// Frees the frames and resets the colour table and the screen size. Options and hooks keep their
// values, so a load uses the settings made before it.
void TGifPicture::Clear() {
    Images.Clear();
    Header.ColorMap.Clear();
    Header.SetWidth(0);
    Header.SetHeight(0);
    Header.Prepare();
}

void TGifPicture::RemoveFrame(TGIFSubImage* frame) {
    int i = Images.IndexOf(frame);
    if (i >= 0) Images.Delete(i);
}

void TGifPicture::Progress(TProgressStage stage, int percent, bool redraw,
                           const std::string& message) {
    if (OnProgress) OnProgress(this, stage, percent, redraw, message);
}

void TGifPicture::LoadFromStream(TMemoryStream& stream) {
    ProgressSpan progress(this, gif_text::Loading);
    Clear();
    FLoadedPixels = 0;
    size_t start = stream.Position();
    try {
        Header.LoadFromStream(stream);
        Images.LoadFromStream(stream, this);
        // The trailer.
        uint8_t b;
        // Data that end without a trailer are accepted; a different byte in its place gives a
        // warning, and the picture is kept.
        if (stream.ReadByte(b) && b != 0x3B) Warn(this, 1, gif_text::InvalidTrailer);
        progress.done();
    } catch (...) {
        // The stream goes back to where the picture started. The picture does not get its former
        // content back, as that was cleared at the start.
        stream.SetPosition(start);
        throw;
    }
}

void TGifPictureList::LoadFromStream(TMemoryStream& stream, void* parent) {
    auto* picture = static_cast<TGifPicture*>(parent);
    auto next = [&](uint8_t& b) {
        // Zero bytes between blocks are skipped.
        do {
            if (!stream.ReadByte(b)) return false;
        } while (b == 0);
        return true;
    };
    uint8_t b;
    if (!next(b)) return;
    while (b != 0x3B) {
        stream.Seek(-1);
        if (b != 0x21 && b != 0x2C) {
            Warn(1, gif_text::UnknownBlockType);
            stream.Seek(-1);
            return;
        }
        // A frame begins at its first extension or directly at its descriptor, so it takes the
        // byte just put back. Extensions after the last image become a frame without pixels.
        auto frame = std::make_unique<TGIFSubImage>(picture);
        frame->LoadFromStream(stream);  // on an error the frame is freed
        Add(std::move(frame));
        if (picture && stream.Size() > 0)
            picture->Progress(psRunning, int(stream.Position() * 100 / stream.Size()), false,
                              gif_text::Loading);
        if (!next(b)) return;
    }
    stream.Seek(-1);  // the trailer reader sees it
}

void TGifPicture::SaveToStream(TMemoryStream& stream) {
    ProgressSpan progress(this, gif_text::Saving);
    Header.SaveToStream(stream);
    for (size_t i = 0; i < Images.size(); ++i) {
        Images[i]->SaveToStream(stream);
        progress.running(int((i + 1) * 100 / Images.size()));
    }
    stream.WriteByte(0x3B);
    progress.done();
}

void TGifPicture::LoadFromFile(const std::string& path) {
    TMemoryStream s = ReadStreamFile(path);
    LoadFromStream(s);
}

void TGifPicture::SaveToFile(const std::string& path) {
    TMemoryStream s;
    // Everything is written to memory first, so an error while saving leaves an existing file as
    // it was.
    SaveToStream(s);
    WriteStreamFile(path, s);
}

void TGifPicture::SetWidth(int w) {
    // The screen may not become narrower than the right edge of any frame. The test comes before
    // anything changes, so a refused width leaves the picture as it was.
    for (auto* f : Images)
        if (f->Left() + f->Width() > w) throw GIFException(gif_text::WidthTooSmall);
    if (w == Width()) return;
    Header.SetWidth(uint16_t(w));
    StopDrawing();
    Changed();
}

void TGifPicture::SetHeight(int h) {
    for (auto* f : Images)
        if (f->Top() + f->Height() > h) throw GIFException(gif_text::HeightTooSmall);
    if (h == Height()) return;
    Header.SetHeight(uint16_t(h));
    StopDrawing();
    Changed();
}

TGIFFormatVersion TGifPicture::Version() const {
    // A picture without frames stays unknown, which makes the header refuse to save it. Otherwise
    // the newest format that a frame or the header needs applies to the whole stream.
    TGIFFormatVersion v = fvUnknown;
    for (auto* f : Images) {
        TGIFFormatVersion fv = f->RequiredVersion();
        if (fv > v) v = fv;
        if (v == fv89a) break;
    }
    if (v != fvUnknown && Header.RequiredVersion() > v) v = Header.RequiredVersion();
    return v;
}

int TGifPicture::BitsPerPixel() const {
    int bits = Header.ColorMap.IndexBits();
    for (auto* f : Images) bits = std::max(bits, f->BitsPerPixel());
    return bits;
}

uint32_t TGifPicture::BackgroundColor() {
    if (Header.ColorMap.Count() == 0) return clWindowRGB;
    return Header.ColorMap.ColorAt(Header.BackgroundColorIndex());
}

int TGifPicture::Add(std::unique_ptr<TGIFSubImage> frame) {
    if (!frame) throw GIFException(gif_text::UnsupportedObject);
    Images.Add(std::move(frame));
    return int(Images.size()) - 1;
}

int TGifPicture::AddBitmap(const BitmapPixels& bitmap, const std::vector<uint8_t>& mask) {
    auto f = std::make_unique<TGIFSubImage>(this);
    f->AssignBitmap(bitmap, mask);
    return Add(std::move(f));
}

int TGifPicture::AddRGBA(const RgbaImage& image) {
    auto f = std::make_unique<TGIFSubImage>(this);
    f->AssignRGBA(image);
    return Add(std::move(f));
}

void TGifPicture::Assign(const TGifPicture* source) {
    if (source == this) return;
    Clear();
    if (!source) return;
    // The header comes first, since frames without a local table depend on its colours.
    Header.Assign(source->Header);
    PaintBackgroundColor = source->PaintBackgroundColor;
    PaintOptions = source->PaintOptions;
    ReductionMethod = source->ReductionMethod;
    DitherMethod = source->DitherMethod;
    FixedFrame = source->FixedFrame;
    OnDiagnostic = source->OnDiagnostic;
    OnPlayStart = source->OnPlayStart;
    OnFrameShow = source->OnFrameShow;
    OnFrameShown = source->OnFrameShown;
    OnPlayLoop = source->OnPlayLoop;
    OnPlayEnd = source->OnPlayEnd;
    // The copy reports and warns through the source's hooks; when it ends,
    // this picture's warning and progress hooks are cleared.
    OnProgress = source->OnProgress;
    struct ClearHooks {
        TGifPicture& p;
        ~ClearHooks() {
            p.OnProgress = nullptr;
            p.OnDiagnostic = nullptr;
        }
    } clearHooks{*this};
    // Declared after clearHooks and therefore destroyed before it, so the ending notification
    // still reaches the hook. Swapping the two would lose it.
    ProgressSpan progress(this, gif_text::Copying);
    for (size_t i = 0; i < source->Images.size(); ++i) {
        auto copy = std::make_unique<TGIFSubImage>(this);
        copy->Assign(*source->Images[i]);
        Images.Add(std::move(copy));
        progress.running(int((i + 1) * 100 / source->Images.size()));
    }
    progress.done();
}

int TGifPicture::DrawFrameIndex() const {
    return (FixedFrame >= 0 && FixedFrame < int(Images.size())) ? FixedFrame : 0;
}

RgbaImage TGifPicture::RenderFrameAlone(int index, bool transparent) {
    RgbaImage canvas;
    uint32_t w = uint32_t(Width()), h = uint32_t(Height());
    if (index < 0 || index >= int(Images.size())) return canvas;
    TGIFSubImage& f = *Images[size_t(index)];
    // A logical screen of zero size takes the frame's extent.
    if (w == 0 || h == 0) {
        w = uint32_t(f.Left() + f.Width());
        h = uint32_t(f.Top() + f.Height());
    }
    if (w == 0 || h == 0) return canvas;
    if (uint64_t(w) * h > kMaxPicturePixels) throw GIFException(gif_text::InvalidImageDimensions);
    canvas.width = w;
    canvas.height = h;
    // The canvas starts fully transparent, and one frame is drawn at its place on it; earlier
    // frames are not composed beneath it.
    canvas.rgba.assign(size_t(w) * h * 4, 0);
    f.DrawOnto(canvas, transparent);
    return canvas;
}

bool GIFAutoDither = false;

bool TGifPicture::Dithering() const {
    // poDither alone turns dithering on. With poAutoDither as well, the global GIFAutoDither
    // decides, and without poDither nothing is dithered.
    return (PaintOptions & poDither) && (!(PaintOptions & poAutoDither) || GIFAutoDither);
}

std::vector<TGIFColor> TGifPicture::Palette() {
    if (FPaletteRequest) throw GIFException(gif_text::NoColorTable);
    // Resets the flag on an exception too; otherwise one failed request would make all later ones
    // fail.
    struct Guard {
        bool& f;
        explicit Guard(bool& b) : f(b) { f = true; }
        ~Guard() { f = false; }
    } guard(FPaletteRequest);
    if (Dithering()) return CubePalette();
    if (Header.ColorMap.Count() > 0) return ColorsOf(Header.ColorMap);
    // Frame 0's palette comes back here when it has no local table: with no
    // table at all, the error above.
    if (!Images.empty()) return Images[0]->Palette();
    return {};
}

void TGifPicture::OptimizeFrames(uint8_t options) {
    // The frames change: no play may run meanwhile.
    StopAllPainters();
    ProgressSpan progress(this, gif_text::Optimizing);
    // Six steps a frame, counted over the frames as the picture had them.
    const size_t steps = std::max<size_t>(1, Images.size() * 6);
    size_t step = 0;
    auto stepDone = [&] {
        step += Images.size();
        progress.running(int(std::min<size_t>(step, steps) * 100 / steps));
    };
    OptimizeSteps(options, stepDone);
    progress.done();
}

void TGifPicture::OptimizeSteps(uint8_t options, const std::function<void()>& stepDone) {
    if (options & ooColorMaps) {
        // The order of the stages matters. Sorting drops unused colours and can free the entry
        // that merging needs, merging creates the transparent borders that cropping removes, and
        // the last clean-up drops extensions that have become pointless.
        Header.ColorMap.SortByUse();
        for (auto* f : Images)
            if (f->ColorMap.Count() > 0) f->ColorMap.SortByUse();
    }
    stepDone();
    if (options & ooCleanup) {
        for (auto* f : Images) {
            auto* g = f->GraphicControlExtension();
            if (f->Transparent() && g &&
                std::find(f->Data.begin(), f->Data.end(), g->TransparentColorIndex()) ==
                    f->Data.end())
                g->SetTransparent(false);
        }
        // When the next frame is opaque and covers this one completely, the restoring cannot be
        // seen. Clearing the disposal also lets the merge below compare the two frames, which it
        // refuses after a restoring disposal.
        for (size_t i = 0; i + 1 < Images.size(); ++i) {
            auto* a = Images[i];
            auto* b = Images[i + 1];
            auto* g = a->GraphicControlExtension();
            if (g && (g->Disposal() == dpRestoreBackground || g->Disposal() == dpRestorePrevious) &&
                !b->Transparent() && b->Left() >= a->Left() && b->Top() >= a->Top() &&
                b->Left() + b->Width() <= a->Left() + a->Width() &&
                b->Top() + b->Height() <= a->Top() + a->Height())
                g->SetDisposal(dpUnspecified);
        }
    }
    stepDone();
    if (options & ooMerge) {
        // From the last frame to the first, so each is compared with a predecessor whose own
        // pixels have not yet been made transparent by merging.
        for (size_t i = Images.size(); i-- > 1;) {
            size_t j = i - 1;
            // A frame that restores what was there before leaves the older picture on the screen,
            // so the comparison goes back past it. If the search ends at such a frame at index 0,
            // MergeWithPrevious declines.
            while (j > 0 && Images[j]->GraphicControlExtension() &&
                   Images[j]->GraphicControlExtension()->Disposal() == dpRestorePrevious)
                --j;
            Images[i]->MergeWithPrevious(Images[j]);
        }
    }
    stepDone();
    if (options & ooCrop) {
        for (size_t i = Images.size(); i-- > 0;) {
            auto* f = Images[i];
            if (f->Empty() || !f->Transparent()) continue;
            // Read before the crop, which deletes the graphic control when nothing opaque remains.
            // The delay of a vanished frame is added to a transparent predecessor that has a
            // graphic control: 10 and 5 become 15.
            uint16_t delay =
                f->GraphicControlExtension() ? f->GraphicControlExtension()->Delay() : 0;
            f->CropToOpaque();
            if (f->Empty()) {
                if (i > 0 && Images[i - 1]->Transparent() &&
                    Images[i - 1]->GraphicControlExtension()) {
                    auto* pg = Images[i - 1]->GraphicControlExtension();
                    pg->SetDelay(uint16_t(pg->Delay() + delay));
                }
                Images.Delete(int(i));
            }
        }
    }
    stepDone();
    if (options & ooCleanup) {
        for (size_t i = Images.size(); i-- > 0;) {
            auto* f = Images[i];
            for (size_t k = f->Extensions.size(); k-- > 0;) {
                TGIFExtension* e = f->Extensions[k];
                bool drop = dynamic_cast<TGIFCommentExtension*>(e) ||
                            dynamic_cast<TGIFTextExtension*>(e) ||
                            dynamic_cast<TGIFUnknownAppExtension*>(e);
                // The loop extension is of use in the first frame of an animation. Frame 0 is
                // handled last, so Images.size() no longer counts the empty frames deleted after
                // it.
                if (dynamic_cast<TGIFAppExtNSLoop*>(e)) drop = !(i == 0 && Images.size() > 1);
                if (auto* g = dynamic_cast<TGIFGraphicControlExtension*>(e)) {
                    bool one = Images.size() == 1;
                    // A graphic control goes when it has no effect: no delay, transparency, user
                    // input or restoring disposal. In a picture of one frame the delay and the
                    // disposal do not matter, so they do not keep it.
                    drop = (g->Delay() == 0 || one) && !g->Transparent() && !g->UserInput() &&
                           (g->Disposal() < 2 || one);
                }
                if (drop) f->RemoveExtension(e);
            }
            if (f->Empty() && f->Extensions.empty()) Images.Delete(int(i));
        }
    }
    stepDone();
    if ((options & ooReduceColors) && !(options & ooCleanup) && ReductionMethod == 9)
        throw GIFException(gif_text::InvalidReductionMethod);
    stepDone();
}

}  // namespace vz::images
