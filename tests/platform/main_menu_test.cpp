// The main menu: hover swapping, hot rectangles, the large-fonts warning, the
// about box, the window's icon, and a screenshot showing the title and the
// three buttons.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>

#include "platform/graphics.h"
#include "platform/testkit/testkit.h"
#include "shell/referee_record.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/program.h"
#include "shell/world.h"
#include "tests/support/paths.h"
#include "tests/support/qt/platform_test.h"

using namespace vz;

namespace {
// The pointer and the clicks go through the menu's window, as a person's.
void mouseMove(QWidget* w, int x, int y) { testkit::moveTo(w, QPoint(x, y)); }
void click(QWidget* w, int x, int y) { testkit::click(w, QPoint(x, y)); }
bool sameRegion(const QImage& shot, QPoint at, const QImage& pic, QRect src) {
    for (int y = src.top(); y <= src.bottom(); ++y)
        for (int x = src.left(); x <= src.right(); ++x)
            if ((shot.pixel(at.x() + x - src.left(), at.y() + y - src.top()) & 0xFFFFFF) !=
                (pic.pixel(x, y) & 0xFFFFFF))
                return false;
    return true;
}
}  // namespace

class MainMenuTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        menu = new TForm1();
        menu->closeAction = CloseAction::Free;
        menu->showForm();
    }
    void TearDown() override {
        delete menu;
        PlatformTest::TearDown();
    }
    QPointer<TForm1> menu;
};

// The program names its desktop entry, as the game does at its start: the
// main menu's window (and every other) carries the game's icon, the one drawn
// for the icon theme and embedded in the program, in the sizes a task list
// and Alt+Tab ask for.
TEST_F(MainMenuTest, TheWindowCarriesTheGamesIcon) {
    // Not installed: an icon theme holding the game's (an older package's)
    // is out of sight.
    const QStringList temas = QIcon::themeSearchPaths();
    QIcon::setThemeSearchPaths({});
    Application::instance()->setDesktopEntry("org.varzelan.Varzelan");
    const QIcon icon = menu->windowIcon();
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.varzelan.Varzelan");
    QGuiApplication::setDesktopFileName({});
    QApplication::setWindowIcon({});
    QIcon::setThemeSearchPaths(temas);
    ASSERT_FALSE(icon.isNull());
    for (int n : {16, 32, 48, 128}) {
        const QImage own(QString(":/icons/hicolor/%1x%1/apps/org.varzelan.Varzelan.png").arg(n));
        ASSERT_EQ(own.size(), QSize(n, n));
        EXPECT_EQ(icon.pixmap(n, n).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  own.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << n;
    }
}

TEST_F(MainMenuTest, HoverPicturesSwapSoThatAtMostOneButtonShowsItsHover) {
    auto shows = [&](int tag) { return menu->botao(tag)->hover(); };
    mouseMove(menu->botao(1), 20, 20);
    EXPECT_TRUE(shows(1));
    EXPECT_EQ(menu->botao(1)->shown().cacheKey(), menu->botao(1)->hoverPicture().cacheKey());
    EXPECT_EQ(screen::cursorNumber(), screen::crHandPoint);
    mouseMove(menu->botao(3), 5, 5);
    EXPECT_FALSE(shows(1));
    EXPECT_TRUE(shows(3));
    EXPECT_EQ(menu->botao(1)->shown().cacheKey(), menu->botao(1)->picture().cacheKey());
    EXPECT_TRUE(menu->hoverGlobal());
    // Onto the title picture: every button back to normal, cursor by rectangle.
    mouseMove(menu->titulo(), 100, 100);
    EXPECT_FALSE(shows(1) || shows(2) || shows(3));
    EXPECT_FALSE(menu->hoverGlobal());
    EXPECT_EQ(screen::cursorNumber(), screen::crDefault);
    mouseMove(menu->titulo(), 55, 285);  // corner of the exit rectangle
    EXPECT_EQ(screen::cursorNumber(), screen::crHandPoint);
    mouseMove(menu->titulo(), 222, 69);
    EXPECT_EQ(screen::cursorNumber(), screen::crHandPoint);
    mouseMove(menu->titulo(), 383, 78);
    EXPECT_EQ(screen::cursorNumber(), screen::crDefault);
    // The hourglass is kept while a button is hovered.
    screen::setCursor(screen::crHourGlass);
    mouseMove(menu->botao(2), 5, 5);
    EXPECT_EQ(screen::cursorNumber(), screen::crHourGlass);
    EXPECT_TRUE(shows(2));
}

// The picture buttons are the mouse's: Tab stops on none of them, and no
// key presses one (nor Esc closes the menu); Alt+F4, as the window
// manager's close, ends the menu.
TEST_F(MainMenuTest, ThePictureButtonsTakeNoKeyAndAltF4ClosesTheMenu) {
    QApplication::setActiveWindow(menu);
    for (int k : {int(Qt::Key_Tab), int(Qt::Key_Tab), int(Qt::Key_Tab), int(Qt::Key_Return),
                  int(Qt::Key_Space), int(Qt::Key_Escape), int(Qt::Key_F10)})
        testkit::key(menu, k);
    for (int tag = 1; tag <= 3; ++tag) {
        EXPECT_FALSE(menu->botao(tag)->hasFocus()) << tag;
        EXPECT_FALSE(menu->botao(tag)->hover()) << tag;
    }
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(testkit::modalsShown().empty());
    testkit::key(menu, Qt::Key_F4, Qt::AltModifier);
    flushDeletes();
    EXPECT_TRUE(menu.isNull());
}

// The home page is the player's manual of the data folder, opened with the
// desktop's program for it; a failure to open it is ignored: no message.
TEST_F(MainMenuTest, HotRectanglesOpenTheManualAndEndTheProgram) {
    QTemporaryDir dir;
    setDataDir(dir.path());
    const QString manual = QDir(dir.path()).absoluteFilePath("manual.html");
    QFile f(manual);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<h1>Manual do Varzelan</h1>");
    f.close();
    click(menu->titulo(), 300, 74);
    EXPECT_EQ(testkit::openedUrls(), (std::vector<QString>{manual}));
    // A desktop with no program to open it: nothing is said.
    testkit::refuseUrls(true);
    click(menu->titulo(), 300, 74);
    testkit::refuseUrls(false);
    EXPECT_TRUE(testkit::messageBoxes().empty());
    setDataDir(QString());
    click(menu->titulo(), 100, 100);
    EXPECT_FALSE(Application::instance()->terminated());
    click(menu->titulo(), 16, 269);
    EXPECT_TRUE(Application::instance()->terminated());
}

TEST_F(MainMenuTest, ButtonsWithoutTheirScreenDoNothingAndNewGameHidesTheMenu) {
    menu->showForm();
    click(menu->botao(1), 90, 25);
    click(menu->botao(2), 90, 25);
    click(menu->botao(3), 90, 25);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(testkit::modalsShown().empty());

    bool labelShownWhileCreating = false;
    TForm1::criaNovoJogo = [&](TForm1& m) {
        labelShownWhileCreating =
            m.Label2->isVisible() && screen::cursorNumber() == screen::crHourGlass;
        return new Form();
    };
    TForm1::criaEditor = [](TForm1&) { return new Form(); };
    click(menu->botao(3), 90, 25);
    EXPECT_EQ(testkit::modalsShown().size(), 1u);
    click(menu->botao(1), 90, 25);
    TForm1::criaNovoJogo = nullptr;
    TForm1::criaEditor = nullptr;
    EXPECT_TRUE(labelShownWhileCreating);
    EXPECT_FALSE(menu->Label2->isVisible());
    EXPECT_EQ(screen::cursorNumber(), screen::crDefault);
    EXPECT_FALSE(menu->isVisible());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != menu && qobject_cast<Form*>(w)) w->deleteLater();
}

TEST_F(MainMenuTest, StartUpFillsTheSharedTablesAndTheCursor) {
    EXPECT_EQ(screen::cursor(20).shape(), Qt::BitmapCursor);
    EXPECT_EQ(mundo().arbitros[1].tecnica, 3);
    EXPECT_EQ(mundo().arbitros[42].rigor, 2);
    EXPECT_EQ(mundo().geral.regional, 0);
    EXPECT_EQ(mundo().fatorleilao, 0.0f);
}

TEST_F(MainMenuTest, LargeFontsWarningOnlyAwayFrom96DpiAndOnce) {
    auto warnings = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TForm17*>(w) && w->isVisible()) ++n;
        return n;
    };
    QEvent act(QEvent::WindowActivate);
    QCoreApplication::sendEvent(menu, &act);
    EXPECT_EQ(warnings(), 0);
    delete menu;
    screen::setTestMetrics(1024, 768, 120);
    menu = new TForm1();
    QCoreApplication::sendEvent(menu, &act);
    QCoreApplication::sendEvent(menu, &act);
    EXPECT_EQ(warnings(), 1);
    EXPECT_TRUE(menu->avisoMostrado());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TForm17*>(w)) testkit::click(f->btok);
    flushDeletes();
    EXPECT_EQ(warnings(), 0);
}

TEST_F(MainMenuTest, AboutBoxOpensTheManualAndClosesOnEsc) {
    QTemporaryDir dir;
    QFile f(dir.path() + "/manual.html");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    setDataDir(dir.path());
    const QString manual = QDir(dir.path()).absoluteFilePath("manual.html");
    auto* about = new TForm45();
    testkit::expectModal([manual](Form& f) {
        auto& a = static_cast<TForm45&>(f);
        EXPECT_EQ(a.size(), QSize(572, 237));
        EXPECT_EQ(a.pos(), QPoint((1024 - 572) / 2, (768 - 237) / 2));
        // Its texts are the title, the two links and the invitation: no
        // version among them.
        for (const QWidget* c : a.findChildren<QWidget*>()) {
            if (const auto* l = dynamic_cast<const Label*>(c)) {
                EXPECT_FALSE(l->text().contains(QString::fromUtf8("Versão")))
                    << l->text().toStdString();
            }
        }
        // The home page's address and the contact address, whole.
        EXPECT_EQ(a.labsite->caption(), manual);
        EXPECT_EQ(a.labcontato->caption(), enderecocontato());
        click(a.labsite, 2, 2);
        click(a.labcontato, 2, 2);
        testkit::key(&a, Qt::Key_Escape);
    });
    EXPECT_EQ(about->showModal(), mrCancel);
    EXPECT_EQ(testkit::openedUrls(), (std::vector<QString>{manual, manual}));
    setDataDir(QString());
}

TEST_F(MainMenuTest, ScreenshotShowsTheTitleAndThreeButtons) {
    menu->showForm();
    EXPECT_EQ(menu->size(), QSize(527, 306));
    EXPECT_EQ(menu->pos(), QPoint(248, 231));
    QImage shot = testkit::grab(menu);
    QDir().mkpath(QString(VZ_BIN_DIR) + "/../screenshots");
    EXPECT_TRUE(
        testkit::saveScreenshot(menu, QString(VZ_BIN_DIR) + "/../screenshots/main_menu.png"));
    ASSERT_EQ(shot.size(), QSize(527, 306));
    // The title picture with the three button pictures over it, pixel for pixel.
    auto expected = [](int hovered) {
        QImage img(527, 306, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::black);
        QPainter p(&img);
        p.drawPixmap(0, 0, resources::pixmap("tinicio"));
        const struct {
            QPoint at;
            const char* normal;
            const char* hover;
        } buttons[] = {
            {{354, 110}, "bt1", "bt5"}, {{349, 204}, "bt2", "bt6"}, {{348, 156}, "bt3", "bt7"}};
        for (int i = 0; i < 3; ++i) {
            // Centred in the 180 x 50 control.
            const QPixmap pm =
                resources::pixmap(i + 1 == hovered ? buttons[i].hover : buttons[i].normal);
            p.drawPixmap(buttons[i].at + QPoint((180 - pm.width()) / 2, (50 - pm.height()) / 2),
                         pm);
        }
        return img;
    };
    QImage want = expected(0);
    EXPECT_TRUE(sameRegion(shot, QPoint(0, 0), want, want.rect()));
    // The button pictures really differ from the bare title where they stand.
    QImage bare = resources::pixmap("tinicio").toImage();
    EXPECT_FALSE(sameRegion(shot, QPoint(354, 110), bare, QRect(354, 110, 170, 50)));
    // The buttons are 180 x 50 controls at the game's places, the new game's
    // running past the window's right edge; their whole pictures show inside
    // the window, hover pictures too.
    const QRect lugares[3] = {{354, 110, 180, 50}, {349, 204, 180, 50}, {348, 156, 180, 50}};
    for (int tag = 1; tag <= 3; ++tag) {
        Image* b = menu->botao(tag);
        EXPECT_EQ(b->geometry(), lugares[tag - 1]) << tag;
        EXPECT_TRUE(menu->rect().contains(b->pictureRect().translated(b->pos()))) << tag;
        b->setHover(true);
        EXPECT_TRUE(menu->rect().contains(b->pictureRect().translated(b->pos()))) << tag;
        b->setHover(false);
    }
    // The hover picture of the hovered button.
    mouseMove(menu->botao(2), 10, 10);
    shot = testkit::grab(menu);
    EXPECT_TRUE(sameRegion(shot, QPoint(0, 0), expected(2), want.rect()));
}

TEST_F(MainMenuTest, TheBackgroundPictureIsReadWhenItsFileExists) {
    EXPECT_TRUE(fundotela().isNull());  // the test folder has no img/f01.jpg
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("img");
    QImage tile(8, 6, QImage::Format_RGB32);
    tile.fill(qRgb(0, 90, 0));
    Bytes jpg = encodeJpeg(tile, 95);
    QFile f(dir.path() + "/img/f01.jpg");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(jpg.data()), qint64(jpg.size()));
    f.close();
    setDataDir(dir.path());
    auto* other = new TForm1();
    EXPECT_EQ(fundotela().size(), QSize(8, 6));
    delete other;
    // A damaged picture is treated as missing.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xFF\xD8 broken");
    f.close();
    setFundotela(QPixmap());
    other = new TForm1();
    EXPECT_TRUE(fundotela().isNull());
    delete other;
    setDataDir(QString());
}
