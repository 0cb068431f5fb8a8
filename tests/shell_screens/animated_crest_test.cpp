// A club crest that is a GIF of several frames plays on the main screen: the
// crest shows its frames as the platform's clock runs, one animation (one
// timer) serves every control that shows it, and nothing runs once the
// screen has closed.
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

#include "controls/pictures/gif_animation.h"
#include "platform/app.h"
#include "platform/codecs/GifPicture.h"
#include "platform/services.h"
#include "platform/testing.h"
#include "shell/club_record.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"
#include "tests/support/screens/harness.h"

namespace vz::telas {

namespace {

// A 24 x 24 crest of three frames, red, green and blue, shown 120, 240 and
// 360 ms, looping without end.
void gravaescudo(const QString& arquivo) {
    using namespace images;
    TGifPicture pic;
    pic.Header.SetWidth(24);
    pic.Header.SetHeight(24);
    const uint32_t cores[3] = {MakeColor(255, 0, 0), MakeColor(0, 255, 0), MakeColor(0, 0, 255)};
    for (uint32_t cor : cores) pic.Header.ColorMap.Add(cor);
    for (int i = 0; i < 3; ++i) {
        auto f = std::make_unique<TGIFSubImage>(&pic);
        f->SetBounds(0, 0, 24, 24);
        std::fill(f->Data.begin(), f->Data.end(), uint8_t(i));
        if (i == 0) {
            auto laco = std::make_unique<TGIFAppExtNSLoop>(f.get());
            laco->Loops = 0;
            f->Extensions.Add(std::move(laco));
        }
        auto g = std::make_unique<TGIFGraphicControlExtension>(f.get());
        g->SetDelay(uint16_t(10 * (i + 1)));
        f->Extensions.Add(std::move(g));
        pic.Add(std::move(f));
    }
    pic.SaveToFile(arquivo.toStdString());
}

long timersgif() {
    return std::count_if(testkit::timers().begin(), testkit::timers().end(),
                         [](Timer* t) { return t->objectName() == images_qt::kGifTimerName; });
}

QRgb meio(const Image* i) {
    const QImage q = i->picture().toImage();
    return q.isNull() ? 0 : q.pixel(q.width() / 2, q.height() / 2) & 0xFFFFFF;
}

}  // namespace

// A new career whose club's crest is read from a data folder of the test's
// own; the test's end forgets the pictures read and puts the data folder
// back.
class AnimatedCrest : public MainScreenTest {
protected:
    // Starts the career and writes the club's crest through `grava`, given
    // the GIF's path; the screens then read their pictures from that folder.
    void escudodoclube(const std::function<void(const QString&)>& grava) {
        novacarreira();
        const int time = mundo().geral.timeatual;
        const std::string imagem = mundo().times[size_t(time)].imagem.utf8();
        ASSERT_TRUE(QDir(pasta.path()).mkpath("teams/escudos"));
        grava(pasta.filePath("teams/escudos/" + QString::fromStdString(imagem) + ".gif"));
        antiga = dataDir();
        setDataDir(pasta.path());
        esquecefiguras();
    }
    void TearDown() override {
        esquecefiguras();
        if (!antiga.isNull()) setDataDir(antiga);
        MainScreenTest::TearDown();
    }

private:
    QTemporaryDir pasta;
    QString antiga;
};

TEST_F(AnimatedCrest, TheMainScreensCrestPlaysOnceForEveryControlAndStopsWithTheScreen) {
    ASSERT_NO_FATAL_FAILURE(escudodoclube(gravaescudo));
    QPointer<TForm13> m = abreprincipal();
    ASSERT_TRUE(m);
    EXPECT_EQ(meio(m->escudo), 0xFF0000u);
    EXPECT_EQ(timersgif(), 1);
    testkit::advance(120);
    EXPECT_EQ(meio(m->escudo), 0x00FF00u);
    const long lidas = leiturasdefigura();
    // The head-to-head panel shows the club's crest too: the same play.
    testkit::click(m->Image13);
    ASSERT_TRUE(m->pimg->isVisible());
    EXPECT_EQ(meio(m->pimg), 0x00FF00u);
    EXPECT_EQ(timersgif(), 1);
    EXPECT_EQ(leiturasdefigura(), lidas);
    testkit::advance(240);
    EXPECT_EQ(meio(m->escudo), 0x0000FFu);
    EXPECT_EQ(meio(m->pimg), 0x0000FFu);
    testkit::advance(360);  // and round again
    EXPECT_EQ(meio(m->escudo), 0xFF0000u);

    m->closeForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(m);
    EXPECT_EQ(timersgif(), 0);
}

// A crest GIF without any colour table cannot be drawn: the main screen
// opens and shows nothing in its place.
TEST_F(AnimatedCrest, ACrestWithoutAColourTableShowsNothing) {
    ASSERT_NO_FATAL_FAILURE(escudodoclube([](const QString& arquivo) {
        images::TGifPicture pic;
        pic.Header.SetWidth(4);
        pic.Header.SetHeight(4);
        auto f = std::make_unique<images::TGIFSubImage>(&pic);
        f->SetBounds(0, 0, 4, 4);
        pic.Add(std::move(f));
        pic.SaveToFile(arquivo.toStdString());
    }));
    QPointer<TForm13> m = abreprincipal();
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->escudo->picture().toImage().isNull());
    EXPECT_EQ(timersgif(), 0);
    m->closeForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace vz::telas
