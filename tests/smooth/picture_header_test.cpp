// Picture sizes read from file headers without decoding.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "controls/smooth/gdip_picture.h"
#include "tests/support/paths.h"

namespace {

using vz::Bytes;
using vz::smooth::PictureSize;
using vz::smooth::readPictureHeader;

// Writes v least significant byte first, the order BMP and "II" TIFF files use. It overwrites four
// bytes in place, so b must already reach at + 4.
void le32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}
// The same four bytes with the most significant first, as PNG and "MM" TIFF files store them.
void be32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * (3 - i)));
}

// Only the two headers, 14 + 40 = 54 bytes, with no pixels behind them. A negative h survives the
// cast as two's complement: -20 is stored as 0xFFFFFFEC.
Bytes bmp(int32_t w, int32_t h) {
    Bytes b(54, 0);
    b[0] = 'B', b[1] = 'M';
    le32(b, 14, 40);
    le32(b, 18, uint32_t(w));
    le32(b, 22, uint32_t(h));
    return b;
}

// The signature and one IHDR chunk: 8 + 4 length + 4 type + 13 data + 4 CRC = 33 bytes. The CRC
// stays zero and no image data follows, so a size can come from the header alone.
Bytes png(uint32_t w, uint32_t h) {
    Bytes b = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    b.resize(33, 0);
    be32(b, 16, w);
    be32(b, 20, h);
    return b;
}

// A GIF without a global colour table whose comment extension holds 0x2C
// bytes before the real image descriptor (12 x 9).
Bytes gifWithComma() {
    // The logical screen is 50 x 40, unlike the image's 12 x 9, so a reader that took the screen
    // size would fail. The first 0x2C of the comment lies at offset 16, the real descriptor at 13
    // + 8 = 21.
    Bytes b = {'G', 'I', 'F', '8', '9', 'a', 50, 0, 40, 0, 0x00, 0, 0};
    Bytes ext = {0x21, 0xFE, 4, 0x2C, 0x2C, 0x10, 0x00, 0};
    b.insert(b.end(), ext.begin(), ext.end());
    Bytes desc = {0x2C, 0, 0, 0, 0, 12, 0, 9, 0, 0};
    b.insert(b.end(), desc.begin(), desc.end());
    return b;
}

Bytes tiff(bool little, uint32_t w, uint32_t h) {
    Bytes b(8 + 2 + 24, 0);
    if (little) {
        b[0] = b[1] = 'I';
        b[2] = 42;
        le32(b, 4, 8);
        b[8] = 2;
    } else {
        b[0] = b[1] = 'M';
        b[3] = 42;
        be32(b, 4, 8);
        b[9] = 2;
    }
    // A directory entry takes 12 bytes: the tag at e, type 4 (a 32-bit value) at e + 2 and the
    // value at e + 8. The first starts at 8 + 2 = 10, the second at 22; tags 256 and 257 are width
    // and height.
    auto put = [&](size_t e, uint16_t tag, uint32_t v) {
        if (little) {
            b[e] = uint8_t(tag), b[e + 1] = uint8_t(tag >> 8), b[e + 2] = 4;
            le32(b, e + 8, v);
        } else {
            b[e] = uint8_t(tag >> 8), b[e + 1] = uint8_t(tag), b[e + 3] = 4;
            be32(b, e + 8, v);
        }
    };
    put(10, 256, w);
    put(22, 257, h);
    return b;
}

// JPEG puts height before width, both big-endian in 16 bits: 800 x 600 is written 02 58 03 20. A
// segment's length counts its own two bytes, so APP0's 4 means two bytes of payload.
Bytes jpeg(int w, int h) {
    // SOI, an APP0 segment, then a progressive start of frame (C2).
    Bytes b = {0xFF,       0xD8,
               0xFF,       0xE0,
               0,          4,
               0,          0,
               0xFF,       0xC2,
               0,          11,
               8,          uint8_t(h >> 8),
               uint8_t(h), uint8_t(w >> 8),
               uint8_t(w), 1,
               1,          0x11,
               0};
    return b;
}

TEST(PictureHeader, SizesAreReadWhole) {
    struct Case {
        const char* ext;
        Bytes data;
        std::optional<PictureSize> size;
    };
    // 70000 and 100000 do not fit in 16 bits; cut short, 70000 would come back as 4464. The last
    // rows have a format that does not match the extension, or data that ends before the size.
    const Case cases[] = {
        {".BMP", bmp(30, 20), PictureSize{30, 20}},
        {".bmp", bmp(30, -20), PictureSize{30, 20}},  // top-down rows
        {".BMP", bmp(70000, 5), PictureSize{70000, 5}},
        {".PNG", png(70000, 16), PictureSize{70000, 16}},
        {".PNG", png(18, 18), PictureSize{18, 18}},
        {".GIF", gifWithComma(), PictureSize{12, 9}},
        {".TIFF", tiff(true, 100000, 7), PictureSize{100000, 7}},
        {".TIFF", tiff(false, 640, 480), PictureSize{640, 480}},
        {".JPG", jpeg(800, 600), PictureSize{800, 600}},
        {".tif", tiff(true, 4, 4), std::nullopt},  // the short spelling has no reader
        {".PNG", bmp(3, 3), std::nullopt},
        {".GIF", Bytes{'G', 'I', 'F'}, std::nullopt},
        {".JPG", Bytes{0xFF, 0xD8, 0xFF}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ext);
        EXPECT_EQ(readPictureHeader(c.ext, c.data), c.size);
    }
}

}  // namespace

namespace {

TEST(GdipPicture, LoadsFromTheHeaderAndNotifiesInOrder) {
    const QString path = QString(VZ_BIN_DIR) + "/../picture_header_test.png";
    {
        // f closes at the end of this block, so the bytes are written out before loadFile reads
        // them.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        Bytes b = png(321, 123);
        f.write(reinterpret_cast<const char*>(b.data()), qint64(b.size()));
    }
    vz::smooth::TVzGDIPPicture pic;
    std::string events;
    pic.OnChange = [&] { events += "change "; };
    pic.OnClear = [&] { events += "clear "; };
    pic.loadFile(path);
    EXPECT_EQ(pic.width(), 321);  // from the header: the data is no whole picture
    EXPECT_EQ(pic.height(), 123);
    EXPECT_FALSE(pic.isEmpty());
    EXPECT_EQ(events, "clear change ");
    events.clear();
    // The cast picks the overload for a TGDIPPicture pointer. Emptying the picture this way raises
    // change before clear, the reverse of loading.
    pic.assign(static_cast<const vz::smooth::TGDIPPicture*>(nullptr));
    EXPECT_TRUE(pic.isEmpty());
    EXPECT_EQ(events, "change clear ");
    QFile::remove(path);
    // A file that cannot be read leaves the picture empty.
    pic.loadFile(path);
    EXPECT_TRUE(pic.isEmpty());
}

}  // namespace

namespace {

// Data or a stream of size 0 does nothing to a smooth picture (the glow
// button's picture takes it and is no longer empty); other data is taken
// and measured by decoding.
TEST(GdipPicture, DataOfSizeZeroDoesNothing) {
    const QImage red = [] {
        QImage i(5, 3, QImage::Format_ARGB32);
        i.fill(Qt::red);
        return i;
    }();
    const Bytes whole = vz::Bitmap(red).saveToBytes();
    struct Case {
        const char* what;
        bool stream;  // loadFromStream, else readData
        bool empty;   // of size 0
    } cases[] = {{"stream, empty", true, true},
                 {"stream", true, false},
                 {"stored data, empty", false, true},
                 {"stored data", false, false}};
    for (const Case& c : cases) {
        vz::smooth::TVzGDIPPicture pic;
        int changes = 0;
        pic.OnChange = [&] { ++changes; };
        const Bytes data = c.empty ? Bytes() : whole;
        if (c.stream)
            pic.loadFromStream(data);
        else
            pic.readData(data);
        EXPECT_EQ(pic.isEmpty(), c.empty) << c.what;
        EXPECT_EQ(pic.width(), c.empty ? 0 : 5) << c.what;
        // Only a stream with data reports a change; readData takes its data silently.
        EXPECT_EQ(changes, c.stream && !c.empty ? 1 : 0) << c.what;
    }
    vz::smooth::TGDIPPicture glow;
    glow.loadFromStream(Bytes());
    EXPECT_FALSE(glow.isEmpty());
}

}  // namespace
