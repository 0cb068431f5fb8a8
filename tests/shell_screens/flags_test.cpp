// The country flags of the lists: each country its own flag, drawn after the
// real one.
#include <QImage>
#include <cstdlib>

#include "shell/name_tables.h"
#include "shell/screens/flags.h"
#include "shell/screens/screen_kit.h"
#include "tests/support/screens/harness.h"

namespace vz::telas {

// Compares the flag pictures with one another, pair by pair, then samples single pixels against
// expected colours. Both tests find a country by its name in nomespaises and use that index to
// fetch its picture from bandeiras(), so the two must keep the same order.
class Flags : public ScreenTest {};

namespace {

// An unknown name fails the test but still returns 0, a usable index, so the caller runs on and
// reports its other mismatches.
int indicepais(std::string_view nome) {
    for (int p = 0; p < kNumPaises; ++p)
        if (nomespaises[size_t(p)] == nome) return p;
    ADD_FAILURE() << "no country " << nome;
    return 0;
}

QImage bandeira(int pais) { return bandeiras().get(pais).toImage(); }

}  // namespace

TEST_F(Flags, EveryCountryFliesAFlagOfItsOwn) {
    ASSERT_EQ(bandeiras().count(), kNumPaises);
    std::vector<QImage> b;
    // One common pixel format, so that comparing two images comes down to their pixels.
    for (int p = 0; p < kNumPaises; ++p)
        b.push_back(bandeira(p).convertToFormat(QImage::Format_ARGB32));
    // The list names Singapore twice: both names fly Singapore's flag.
    const int cingapura = indicepais("Cingapura"), singapura = indicepais("Singapura");
    EXPECT_EQ(b[size_t(cingapura)], b[size_t(singapura)]);
    for (int p = 0; p < kNumPaises; ++p)
        for (int q = p + 1; q < kNumPaises; ++q) {
            // Pairs come with the lower index first, so this skip relies on "Cingapura" standing
            // before "Singapura" in the table.
            if (p == cingapura && q == singapura) continue;
            EXPECT_NE(b[size_t(p)], b[size_t(q)])
                << nomespaises[size_t(p)] << " and " << nomespaises[size_t(q)];
        }
}

TEST_F(Flags, FlagsReadAsTheirCountries) {
    // A point of the 18 x 12 flag (inside its one-pixel frame) and the colour
    // it shows.
    struct Ponto {
        const char* pais;
        int x, y;
        QRgb cor;
    };
    const Ponto pontos[] = {
        {"Alemanha", 9, 2, qRgb(0, 0, 0)},
        {"Alemanha", 9, 9, qRgb(255, 206, 0)},
        {"Portugal", 2, 9, qRgb(0, 102, 0)},
        {"Portugal", 15, 9, qRgb(255, 0, 0)},
        {"Brasil", 2, 2, qRgb(0, 156, 59)},
        {"Brasil", 9, 4, qRgb(0, 39, 118)},
        {"Japão", 2, 2, qRgb(255, 255, 255)},
        {"Japão", 9, 6, qRgb(188, 0, 45)},
        {"Itália", 2, 6, qRgb(0, 146, 70)},
        {"França", 2, 6, qRgb(0, 35, 149)},
        {"Argentina", 9, 2, qRgb(116, 172, 223)},
        {"Holanda", 9, 9, qRgb(33, 70, 139)},
        {"Inglaterra", 2, 2, qRgb(255, 255, 255)},
        {"Inglaterra", 9, 6, qRgb(206, 17, 36)},
        {"Personalizado", 2, 2, qRgb(110, 123, 133)},
    };
    for (const Ponto& p : pontos) {
        const QRgb c = bandeira(indicepais(p.pais)).pixel(p.x, p.y);
        // The differences of the three channels are added up: for an expected (0, 102, 0), a pixel
        // of (4, 106, 4) gives 12 and passes, (5, 106, 4) gives 13 and fails.
        const int d = std::abs(qRed(c) - qRed(p.cor)) + std::abs(qGreen(c) - qGreen(p.cor)) +
                      std::abs(qBlue(c) - qBlue(p.cor));
        EXPECT_LE(d, 12) << p.pais << " at " << p.x << "," << p.y << ": " << std::hex << c;
    }
    // The indexes just outside 0 .. kNumPaises - 1 give a null picture.
    EXPECT_TRUE(bandeirapais(-1).isNull());
    EXPECT_TRUE(bandeirapais(kNumPaises).isNull());
}

}  // namespace vz::telas
