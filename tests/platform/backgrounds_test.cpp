// The dialogs' background picture as the build draws it beside the program:
// every dialog tiles it from its top left corner and puts its controls
// anywhere on it, so no small bright spot (a lamp, a glare) may stand out of
// what surrounds it, where it would show as a blob beside a control.
#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <vector>

#include "platform/graphics.h"
#include "tests/support/paths.h"

namespace {

TEST(DialogBackground, HasNoSpotThatStandsOutBesideTheControls) {
    QFile f(QString::fromUtf8(VZ_BIN_DIR) + "/img/f01.jpg");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    const QByteArray b = f.readAll();
    const QImage img =
        vz::decodeJpeg(reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size()));
    ASSERT_FALSE(img.isNull());
    const int W = img.width(), H = img.height();
    // Sums of brightness over rectangles, through a summed-area table.
    std::vector<long long> soma(size_t(W + 1) * size_t(H + 1), 0);
    auto at = [&](int x, int y) -> long long& {
        return soma[size_t(y) * size_t(W + 1) + size_t(x)];
    };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            at(x + 1, y + 1) = qGray(img.pixel(x, y)) + at(x, y + 1) + at(x + 1, y) - at(x, y);
    constexpr int kLado = 8;        // a spot the size of a small lamp
    constexpr int kDistancia = 24;  // what surrounds it, on its four sides
    auto media = [&](int x, int y) {
        return double(at(x + kLado, y + kLado) - at(x, y + kLado) - at(x + kLado, y) + at(x, y)) /
               (kLado * kLado);
    };
    // A spot brighter than the mean of its surroundings by more than this
    // stands out; the stands' specks and the pitch's thin lines stay below.
    constexpr double kDestaque = 40;
    double pior = 0;
    QPoint onde;
    for (int y = kDistancia; y + kDistancia + kLado <= H; y += 2)
        for (int x = kDistancia; x + kDistancia + kLado <= W; x += 2) {
            const double volta = (media(x - kDistancia, y) + media(x + kDistancia, y) +
                                  media(x, y - kDistancia) + media(x, y + kDistancia)) /
                                 4;
            if (media(x, y) - volta > pior) {
                pior = media(x, y) - volta;
                onde = QPoint(x, y);
            }
        }
    EXPECT_LT(pior, kDestaque) << "a spot at " << onde.x() << "," << onde.y();
}

}  // namespace
