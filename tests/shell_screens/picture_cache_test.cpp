// The pictures the screens show are read from disk once per run; a picture
// the team editor gives a club is read again.
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>

#include "platform/app.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/screen_kit.h"
#include "tests/support/screens/harness.h"

namespace vz::telas {

class PictureCache : public MainScreenTest {};

TEST_F(PictureCache, AScreenOpenedAgainReadsNoPicture) {
    esquecefiguras();  // whatever the tests before this one showed
    const long antes = leiturasdefigura();
    QPointer<TForm13> m = abre();
    ASSERT_TRUE(m);
    m->repaint();
    const long primeira = leiturasdefigura() - antes;
    EXPECT_GT(primeira, 0);  // the badges of the club and its opponent
    delete m.data();
    const long depois = leiturasdefigura();
    QPointer<TForm13> m2 = abreprincipal();
    ASSERT_TRUE(m2);
    m2->repaint();
    EXPECT_EQ(leiturasdefigura(), depois);
}

TEST_F(PictureCache, AChangedPictureIsReadAgain) {
    QTemporaryDir pasta;
    const QString antiga = dataDir();
    setDataDir(pasta.path());
    const QString arquivo = pasta.filePath("escudo.png");
    auto grava = [&](QColor cor) {
        QImage i(8, 8, QImage::Format_RGB32);
        i.fill(cor);
        ASSERT_TRUE(i.save(arquivo, "PNG"));
    };
    auto cor = [&] { return carregafigura("escudo.png").toImage().pixelColor(1, 1); };
    grava(Qt::red);
    const QDateTime quando = QDateTime::currentDateTime().addSecs(-60);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(quando, QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(cor(), QColor(Qt::red));
    const long lidas = leiturasdefigura();
    EXPECT_EQ(cor(), QColor(Qt::red));
    EXPECT_EQ(leiturasdefigura(), lidas);

    // Rewritten, its time as before: the editor drops the kept picture and
    // the next screen reads the new one from disk.
    grava(Qt::blue);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(quando, QFileDevice::FileModificationTime));
    f.close();
    esquecefigura(arquivo);
    const long antesdeler = leiturasdefigura();
    EXPECT_EQ(cor(), QColor(Qt::blue));
    EXPECT_EQ(leiturasdefigura(), antesdeler + 1);

    // A newer file is read again on its own.
    grava(Qt::green);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(quando.addSecs(5), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(cor(), QColor(Qt::green));
    setDataDir(antiga);
}

}  // namespace vz::telas
