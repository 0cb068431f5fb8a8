// Forms: modal results, Esc and Alt+F4, key preview, centring, scaling, and
// drag and drop within a form.
#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <cmath>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/program_scale.h"
#include "platform/services.h"
#include "platform/testkit/testkit.h"
#include "shell/screens/screens.h"
#include "tests/support/qt/platform_test.h"

using namespace vz;

namespace {
void key(QWidget* w, int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, k, m);
    QCoreApplication::sendEvent(w, &e);
}

// Whether the window becomes the active one within two seconds (a window
// manager hands the keyboard over in its own time).
bool ficaativa(const QWidget* w) {
    for (QDeadlineTimer t(2000); !t.hasExpired();
         QCoreApplication::processEvents(QEventLoop::AllEvents, 10))
        if (QApplication::activeWindow() == w) return true;
    return false;
}
}  // namespace

using FormTest = PlatformTest;

TEST_F(FormTest, ModalResultComesFromTheButtonAndTheFormIsFreed) {
    QPointer<Form> f = new Form();
    auto* ok = new Button(f, "OK");
    ok->modalResult = mrOk;
    testkit::expectModal([ok](Form&) { testkit::click(ok); });
    EXPECT_EQ(f->showModal(), mrOk);
    flushDeletes();
    EXPECT_TRUE(f.isNull());
    ASSERT_EQ(testkit::modalsShown().size(), 1u);
    EXPECT_EQ(testkit::modalsShown()[0], "vz::Form");
}

TEST_F(FormTest, UnscriptedModalIsCancelledAndHiddenFormSurvives) {
    QPointer<Form> f = new Form();
    f->closeAction = CloseAction::Hide;
    EXPECT_EQ(f->showModal(), mrCancel);
    flushDeletes();
    ASSERT_FALSE(f.isNull());
    EXPECT_FALSE(f->isVisible());
    delete f;
}

// A form's own keys come before the focused control, whatever it is, and
// act once; Enter stands for both Enter keys; modifiers match exactly; every
// other key reaches the focused control alone, and Alt+F4 never closes.
TEST_F(FormTest, TheFormsOwnKeysComeBeforeTheFocusedControlAndNoOthers) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        const char* text;
        int enters, ctrlts;  // the acts' counts after the key
        const char* typed;   // what the edit box holds after it
        bool closed;
    };
    const Case casos[] = {
        {Qt::Key_Return, Qt::NoModifier, "\r", 1, 0, "", false},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", 1, 0, "", false},  // the keypad's
        {Qt::Key_T, Qt::ControlModifier, "", 0, 1, "", false},
        {Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier, "", 0, 0, "", false},
        {Qt::Key_T, Qt::NoModifier, "t", 0, 0, "t", false},  // not the form's: typed
        {Qt::Key_F4, Qt::AltModifier, "", 0, 0, "", false},
        {Qt::Key_F10, Qt::NoModifier, "", 0, 0, "", false},
        {Qt::Key_Escape, Qt::NoModifier, "", 0, 0, "", true},
    };
    for (const Case& c : casos) {
        SCOPED_TRACE(c.key);
        QPointer<Form> f = new Form();
        f->closeAction = CloseAction::Hide;
        int enters = 0, ctrlts = 0;
        f->answerKey(Qt::Key_Return, [&] { ++enters; });
        f->answerKey(
            Qt::Key_T, [&] { ++ctrlts; }, Qt::ControlModifier);
        f->closeOnKey(Qt::Key_Escape);
        auto* ed = new Edit(f);
        f->showForm();
        QApplication::setActiveWindow(f);
        ed->setFocus();
        QKeyEvent e(QEvent::KeyPress, c.key, c.mods, QString::fromUtf8(c.text));
        QCoreApplication::sendEvent(ed, &e);
        EXPECT_EQ(enters, c.enters);
        EXPECT_EQ(ctrlts, c.ctrlts);
        EXPECT_EQ(ed->text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(!f->isVisible(), c.closed);
        EXPECT_EQ(f->keys().size(), 3u);
        delete f;
    }
}

// Esc closes a modal form that asks it, with mrCancel; without it Esc, the
// form's focused control aside, does nothing.
TEST_F(FormTest, EscClosesAModalRunOnlyWhenTheFormHasIt) {
    QPointer<Form> f = new Form();
    f->closeOnKey(Qt::Key_Escape);
    auto* ed = new Edit(f);
    testkit::expectModal([ed](Form& form) {
        ed->setFocus();
        QApplication::setActiveWindow(&form);
        key(&form, Qt::Key_Escape);
    });
    EXPECT_EQ(f->showModal(), mrCancel);

    auto* g = new Form();
    g->closeAction = CloseAction::Hide;
    g->showForm();
    key(g, Qt::Key_Escape);
    EXPECT_TRUE(g->isVisible());
    delete g;
}

// A dialog that swallows every key: its controls get none, Tab included.
TEST_F(FormTest, AFormThatSwallowsKeysGivesItsControlsNone) {
    auto* f = new Form();
    f->swallowKeys = true;
    auto* a = new Edit(f);
    auto* b = new Edit(f);
    f->showForm();
    QApplication::setActiveWindow(f);
    a->setFocus();
    for (int k : {int(Qt::Key_A), int(Qt::Key_Tab), int(Qt::Key_Return), int(Qt::Key_Escape)}) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, k == Qt::Key_A ? "a" : "");
        QCoreApplication::sendEvent(a, &e);
    }
    EXPECT_TRUE(a->hasFocus());
    EXPECT_TRUE(a->text().isEmpty());
    EXPECT_TRUE(b->text().isEmpty());
    EXPECT_TRUE(f->isVisible());
    delete f;
}

// The closes from outside the game, by the form's kind: the window manager's
// close (its close box, offscreen) and the Alt+F4 key.
TEST_F(FormTest, ClosesFromOutsideFollowTheFormsKind) {
    struct Case {
        Form::SystemClose tipo;
        bool fechapelojanela, fechapeloaltf4;
    };
    const Case casos[] = {{Form::SystemClose::Refused, false, false},
                          {Form::SystemClose::CloseBox, true, false},
                          {Form::SystemClose::Accepted, true, true}};
    for (const Case& c : casos) {
        SCOPED_TRACE(int(c.tipo));
        for (bool janela : {true, false}) {
            QPointer<Form> f = new Form();
            f->systemClose = c.tipo;
            f->showForm();
            QApplication::setActiveWindow(f);
            if (janela)
                f->close();  // a close that does not come from the game
            else
                key(f, Qt::Key_F4, Qt::AltModifier);
            flushDeletes();
            EXPECT_EQ(f.isNull(), janela ? c.fechapelojanela : c.fechapeloaltf4) << janela;
            delete f;
        }
    }
}

// Ending the program does not ask the windows: a screen that refuses closes
// from outside and a modal dialog open over it do not hold it, and the event
// loop ends with status 0.
TEST_F(FormTest, TerminateEndsTheProgramFromAModalDialogOverAScreenThatRefusesCloses) {
    QPointer<Form> tela = new Form();
    tela->showForm();
    bool voltou = false;
    QTimer::singleShot(0, tela, [&] {
        auto* d = new Form(tela);
        testkit::expectModal([](Form&) { Application::instance()->terminate(); });
        d->showModal();
        voltou = true;
    });
    QTimer guarda;  // a loop that no quit ends fails the test instead of hanging it
    guarda.setSingleShot(true);
    QObject::connect(&guarda, &QTimer::timeout, [] { QCoreApplication::exit(3); });
    guarda.start(20000);
    EXPECT_EQ(Application::instance()->run(), 0);
    EXPECT_TRUE(voltou);
    EXPECT_TRUE(tela->isVisible());  // nothing was closed on the way out
    delete tela;
}

TEST_F(FormTest, KeyPreviewSeesKeysBeforeTheControlAndCanSwallowThem) {
    auto* f = new Form();
    f->keyPreview = true;
    std::vector<int> seen;
    f->onKeyDown = [&](int& k, Qt::KeyboardModifiers) {
        seen.push_back(k);
        if (k == Qt::Key_A) k = 0;
    };
    auto* ed = new Edit(f);
    f->showForm();
    QApplication::setActiveWindow(f);
    ed->setFocus();
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(ed, &a);
    QKeyEvent b(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b");
    QCoreApplication::sendEvent(ed, &b);
    EXPECT_EQ(seen, (std::vector<int>{Qt::Key_A, Qt::Key_B}));
    EXPECT_EQ(ed->text(), "b");
    delete f;
}

TEST_F(FormTest, CentresOnScreenAndOwnerWithHalvesTowardZero) {
    screen::setTestMetrics(1024, 768);
    Form f;
    f.setClientSize(527, 306);
    f.centreOnScreen();
    EXPECT_EQ(f.pos(), QPoint(248, 231));
    screen::setTestMetrics(800, 600);
    f.setClientSize(801, 603);
    f.centreOnScreen();
    EXPECT_EQ(f.pos(), QPoint(0, -1));  // (-1)/2 = 0, (-3)/2 = -1

    Form owner;
    owner.setGeometry(100, 50, 400, 301);
    Form child(&owner, FormOptions{true, false, false, Position::OwnerCenter});
    child.setClientSize(101, 100);
    child.centreOnOwner();
    EXPECT_EQ(child.pos(), QPoint(100 + 149, 50 + 100));
}

TEST_F(FormTest, DesignSpaceScaleByScreen) {
    struct Case {
        int w, h, m, d;
    } cases[] = {
        {800, 600, 1, 1},        {640, 480, 640, 800}, {1024, 768, 1024, 800},
        {1280, 1024, 1280, 800}, {1366, 768, 32, 25},  {1920, 1200, 133, 100},
        {1920, 1080, 9, 5},      {1280, 720, 6, 5},
    };
    for (auto c : cases) {
        Scale s = designScale(c.w, c.h);
        EXPECT_EQ(s.m * c.d, c.m * s.d) << c.w << "x" << c.h;
    }
    EXPECT_EQ(mulDiv(5, 1, 2), 3);
    EXPECT_EQ(mulDiv(-5, 1, 2), -3);
    EXPECT_EQ(mulDiv(10, 1024, 800), 13);  // 12.8
}

// The screen the game sees: the smallest screen of the game's lists with the
// device's shape that holds the design area, else the fit of the design area;
// the desktop's own scale is kept where it scales more and still shows the
// whole design area, and brought back where it would not. Cases by the
// device's pixels and the desktop's scale (the desktop's logical size is the
// device's over its scale, rounded).
TEST_F(FormTest, TheGameSeesTheListedScreenOfTheDevicesShape) {
    setLogicalScreenRule(&telajogo);
    struct Caso {
        int w, h;      // device pixels
        double razao;  // the desktop's scale
        int lw, lh;    // the screen the game sees
    } casos[] = {
        {1920, 1080, 1, 1366, 768},
        {1920, 1080, 1.5, 1366, 768},
        {1920, 1080, 2, 1366, 768},
        {2560, 1440, 1, 1366, 768},
        {2560, 1440, 1.25, 1366, 768},
        {3840, 2160, 1, 1366, 768},
        {3840, 2160, 2, 1366, 768},
        {3840, 2160, 3, 1366, 768},
        {1920, 1200, 1, 1280, 800},
        {2560, 1600, 1, 1280, 800},
        {2560, 1600, 2, 1280, 800},
        {1600, 1200, 1, 1024, 768},
        {1366, 768, 1, 1366, 768},
        {1366, 768, 1.25, 1366, 768},
        {1360, 768, 1, 1360, 768},
        {1280, 1024, 1, 1280, 1024},
        {1024, 768, 1, 1024, 768},
        {1024, 768, 1.5, 1024, 768},
        {2048, 1536, 2, 1024, 768},
        // No listed screen of that shape: the fit, as a desktop shows it.
        {2560, 1080, 1, 1820, 768},
        {3440, 1440, 1, 1835, 768},
        // The desktop scales more than the listed screen and still shows the
        // design area whole: its choice stands.
        {1920, 1200, 1.5625, 1229, 768},
        // Smaller than the design area: never below a pixel to a pixel, and
        // a desktop's scale that would leave a smaller screen still is
        // brought back to it. The game sees the device as it is: 800 x 600
        // is a screen of its own classes, whose forms are drawn at their
        // design size; 800 x 800 (the offscreen platform's) and 1024 x 600
        // have no listed shape. Windows larger than the screen's free area
        // are scaled down as they are shown.
        {1280, 720, 1, 1280, 720},
        {1280, 720, 1.25, 1280, 720},
        {800, 600, 1, 800, 600},
        {800, 600, 1.25, 800, 600},
        {800, 800, 1, 800, 800},
        {800, 800, 2, 800, 800},
        {1024, 600, 1, 1024, 600},
    };
    for (const Caso& c : casos) {
        const DesktopScreen d{int(std::lround(c.w / c.razao)), int(std::lround(c.h / c.razao)),
                              c.razao};
        EXPECT_EQ(logicalScreen(d), QSize(c.lw, c.lh)) << c.w << "x" << c.h << " at " << c.razao;
    }
    // Nothing to ask of a screen that tells no size or scale.
    EXPECT_EQ(addedScale({0, 0, 1}), 1);
    EXPECT_EQ(addedScale({1920, 1080, 0}), 1);
    // Without the game's rule, the fit of the design area as before.
    setLogicalScreenRule(nullptr);
    EXPECT_EQ(logicalScreen({1920, 1080, 1}), QSize(1365, 768));
    EXPECT_EQ(logicalScreen({1920, 1200, 1}), QSize(1229, 768));
    setLogicalScreenRule(&telajogo);
}

// Only Wayland, and only at a ratio that is not a whole number, repaints its
// windows whole: its cleared regions are rounded to the output's whole
// buffer scale while the widgets paint their exact share at the ratio.
TEST(ProgramScale, WholeRepaintsOnlyOnWaylandAtAFractionalRatio) {
    struct Caso {
        const char* plataforma;
        double razao;
        bool inteira;
    } casos[] = {
        {"wayland", 1.4055555555555554, true},  // 1920x1080 at output scale 2
        {"wayland", 1.25, true},
        {"wayland-egl", 0.7028, true},
        {"wayland", 1, false},
        {"wayland", 2, false},
        {"wayland", 2.0000000001, false},  // a factor's rounding, not a fraction
        {"xcb", 1.4055555555555554, false},
        {"xcb", 1.5, false},
        {"offscreen", 1.5, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(repaintsWholeWindows(c.plataforma, c.razao), c.inteira)
            << c.plataforma << " at " << c.razao;
}

// On Wayland no control is taken for opaque by the window system; elsewhere
// controls keep the attribute they set.
TEST(ProgramScale, ChildrenPaintOverTheirParentsOnlyOnWayland) {
    EXPECT_TRUE(childrenPaintOverTheirParents("wayland"));
    EXPECT_TRUE(childrenPaintOverTheirParents("wayland-egl"));
    EXPECT_FALSE(childrenPaintOverTheirParents("xcb"));
    EXPECT_FALSE(childrenPaintOverTheirParents("offscreen"));
}

// A label given a colour paints it over the whole of its place, by itself
// (the window system does not take it for opaque); a transparent one shows
// what lies beneath; and one turned transparent again stops painting it.
TEST_F(FormTest, ALabelPaintsItsOwnColourAndATransparentOneShowsItsParent) {
    QWidget fundo;
    fundo.resize(60, 20);
    fundo.setAutoFillBackground(true);
    QPalette pal = fundo.palette();
    pal.setColor(QPalette::Window, Qt::blue);
    fundo.setPalette(pal);
    auto* cor = new Label(&fundo, "");
    cor->setGeometry(0, 0, 30, 20);
    cor->setColor(0x0000FF);  // red, as the game writes colours (BGR)
    auto* vazio = new Label(&fundo, "");
    vazio->setGeometry(30, 0, 30, 20);
    const QImage a = fundo.grab().toImage();
    EXPECT_EQ(QColor(a.pixel(2, 2)), QColor(Qt::red));
    EXPECT_EQ(QColor(a.pixel(28, 18)), QColor(Qt::red));
    EXPECT_EQ(QColor(a.pixel(45, 10)), QColor(Qt::blue));
    cor->setTransparent(true);
    EXPECT_EQ(QColor(fundo.grab().toImage().pixel(2, 2)), QColor(Qt::blue));
}

// At 1920x1080 on an output of scale 2 the program's factor is 0.7028: the
// surface holds round(length x 0.7028) units of two device pixels, the window
// takes back the length those units make, and where the window's painting
// falls short of its buffer by more than half a device pixel it grows to the
// next length that comes back unchanged and covers it (seen on weston: a
// dialog of 304 or 305 pixels had its last column see-through, 306 none).
TEST(ProgramScale, AWindowGrowsToTheLengthThatCoversItsBuffer) {
    struct Caso {
        int comprimento;
        double fator;
        int escala;
        int esperado;
    } casos[] = {
        {300, 0.7028, 2, 300},  // 211 units: 0.32 device pixels short
        {304, 0.7028, 2, 306},  // 214 units: 0.70 short
        {305, 0.7028, 2, 306},  // 214 units, which make 304 again
        {301, 0.7028, 2, 302},  // 212 units, which make 302
        {303, 0.7028, 2, 303},  // 213 units: 0.10 short
        {768, 0.7028, 2, 768},  // 540 units: short by just under half
        {304, 0.7028, 1, 304},  // one device pixel a unit: never short by more than half
        {304, 1, 2, 304},       // whole units of whole lengths
        {304, 0.5, 2, 304},     // two logical pixels a unit
        {304, 0, 2, 304},       // no factor known: nothing moves
    };
    for (const Caso& c : casos)
        EXPECT_EQ(wholeBufferLength(c.comprimento, c.fator, c.escala), c.esperado)
            << c.comprimento << " at " << c.fator << " x " << c.escala;
    // Every length at that factor finds one two pixels on at most.
    for (int l = 100; l < 1400; ++l) {
        const int w = wholeBufferLength(l, 0.7028, 2);
        const double unidades = std::round(w * 0.7028);
        EXPECT_LE(w - l, 2) << l;
        EXPECT_EQ(std::lround(unidades / 0.7028), w) << l;
        EXPECT_LE(2 * (unidades - w * 0.7028), 0.5 + 1e-9) << l;
    }
}

// A full-screen form on a screen of another shape than the design's: the
// window takes the whole screen, its controls stand on the design area
// centred in it (a control made later joins them), and the bands beside it
// are black. At the design's own shape nothing moves.
TEST_F(FormTest, AFullScreenFormCentresItsDesignAreaWithBlackBands) {
    struct Caso {
        int w, h;
        QPoint canto;  // the design area's corner on the screen
        QSize area;
    } casos[] = {
        {1920, 1080, {240, 0}, {1440, 1080}},
        {1280, 1024, {0, 32}, {1280, 960}},
        {1024, 768, {0, 0}, {1024, 768}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        screen::setTestMetrics(c.w, c.h);
        Form f;
        f.setColor(clGreen);
        f.setClientSize(800, 600);
        auto* p = new Panel(&f);
        p->setBounds(10, 20, 100, 50);
        f.scaleToScreen();
        auto* depois = new Panel(&f);
        depois->setBounds(f.scaled(400), f.scaled(300), 20, 20);
        f.showForm();
        processMessages();
        EXPECT_EQ(f.size(), QSize(c.w, c.h));
        EXPECT_EQ(f.pos(), QPoint(0, 0));
        EXPECT_EQ(p->mapTo(&f, QPoint(0, 0)), c.canto + QPoint(f.scaled(10), f.scaled(20)));
        EXPECT_EQ(depois->mapTo(&f, QPoint(0, 0)), c.canto + QPoint(f.scaled(400), f.scaled(300)));
        EXPECT_EQ(QRect(p->parentWidget()->mapTo(&f, QPoint(0, 0)), p->parentWidget()->size()),
                  QRect(c.canto, c.area));
        const QImage img = testkit::grab(&f);
        EXPECT_EQ(fromQColor(img.pixelColor(c.canto.x() + 2, c.canto.y() + c.area.height() - 2)),
                  clGreen);
        if (c.canto != QPoint(0, 0)) {
            EXPECT_EQ(fromQColor(img.pixelColor(c.canto.x() / 2, c.h - 1 - c.canto.y() / 2)),
                      clBlack);
        }
        f.closeForm();
    }
}

// A dialog is transient for the window that opened it (so the window manager
// or the compositor keeps it there), and once closed the keyboard is back on
// that window at once.
TEST_F(FormTest, ADialogIsTransientForItsOwnerWhichTakesTheKeysBack) {
    Form dono;
    dono.setClientSize(400, 300);
    dono.showForm();
    processMessages();
    QPointer<Form> d = new Form(&dono);
    d->setClientSize(100, 80);
    bool transiente = false, ativo = false;
    testkit::expectModal([&](Form& f) {
        transiente = f.windowHandle() && f.windowHandle()->transientParent() == dono.windowHandle();
        EXPECT_EQ(f.windowType(), Qt::Dialog);
        ativo = ficaativa(&f);
        f.setModalResult(mrOk);
    });
    EXPECT_EQ(d->showModal(), mrOk);
    EXPECT_TRUE(transiente);
    EXPECT_TRUE(ativo);
    EXPECT_TRUE(ficaativa(&dono));
}

// A message box gives the keyboard back to the window that raised it as it
// closes, as a dialog does.
TEST_F(FormTest, AMessageBoxGivesTheKeysBackToTheWindowThatRaisedIt) {
    Form dono;
    dono.setClientSize(400, 300);
    dono.showForm();
    QApplication::setActiveWindow(&dono);
    processMessages();
    testkit::showRealMessageBoxes(true);
    bool ativa = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        ativa = ficaativa(box);
        QCoreApplication::postEvent(
            box, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r"));
    });
    EXPECT_EQ(messageBox("Deseja salvar?", "", MB_YESNO), mrYes);
    testkit::showRealMessageBoxes(false);
    EXPECT_TRUE(ativa);
    EXPECT_TRUE(ficaativa(&dono));
}

TEST_F(FormTest, ScalingMovesResizesAndGrowsFonts) {
    screen::setTestMetrics(1024, 768);
    Form f;
    f.setClientSize(800, 600);
    auto* p = new Panel(&f);
    p->setBounds(10, 20, 100, 50);
    auto* l = new Label(p, "x");
    l->autoSize = false;
    l->setFont(makeFont("Arial", 8));
    l->setBounds(5, 5, 30, 13);
    f.scaleToScreen();  // 1024/800 = 1.28
    EXPECT_EQ(f.size(), QSize(1024, 768));
    EXPECT_EQ(p->geometry(), QRect(13, 26, 128, 64));  // 12.8, 25.6, right 140.8, bottom 89.6
    EXPECT_EQ(l->geometry(), QRect(6, 6, 39, 17));
    EXPECT_EQ(fontPoints(l->font()), 10);  // 10.24
    EXPECT_EQ(l->font().pixelSize(), 13);  // 10 pt at 96 dpi

    // A screen no list names: the largest factor that fits, 1080 / 600.
    screen::setTestMetrics(1920, 1080);
    Form g;
    g.setClientSize(800, 600);
    g.scaleToScreen();
    EXPECT_EQ(g.scaled(600), 1080);
    EXPECT_EQ(g.size(), QSize(1920, 1080));  // the screen, the design area on a stage
}

// A window larger than the screen's free area (a dialog laid out for the
// design's screen, on a smaller one) is scaled down whole as it is shown:
// it keeps its shape, lies inside the free area, and its controls follow it.
// One that fits keeps its size.
TEST_F(FormTest, AWindowLargerThanTheScreenIsScaledDownToFitItWhenShown) {
    struct Caso {
        int telal, telaa;  // the screen's free area
        int l, a;          // the dialog as laid out
        QSize mostrado;
    } casos[] = {
        {800, 600, 1000, 700, {800, 560}},   // too wide
        {800, 800, 1000, 700, {800, 560}},   // the offscreen platform's screen
        {1024, 600, 1000, 700, {857, 600}},  // too tall
        {800, 600, 700, 500, {700, 500}},    // fits: as laid out
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message()
                     << c.l << "x" << c.a << " on " << c.telal << "x" << c.telaa);
        screen::setTestMetrics(c.telal, c.telaa);
        Form f;
        f.setClientSize(c.l, c.a);
        auto* b = new Button(&f, "OK");
        b->setBounds(c.l - 100, c.a - 40, 90, 30);
        f.showForm();
        EXPECT_EQ(f.size(), c.mostrado);
        EXPECT_TRUE(f.rect().contains(b->geometry()));
        EXPECT_NEAR(b->x() + b->width(), double(c.l - 10) * f.width() / c.l, 1.0);
        EXPECT_NEAR(b->y() + b->height(), double(c.a - 10) * f.height() / c.a, 1.0);
    }
    screen::setTestMetrics(1024, 768);
}

namespace {
struct DragForm {
    Form form;
    Image* source;
    Image* yes;
    Image* no;
    std::vector<std::string> log;
    DragForm() {
        form.setClientSize(300, 200);
        source = new Image(&form);
        source->setBounds(0, 0, 50, 50);
        source->dragAutomatic = true;
        source->dragCursor = 1;
        yes = new Image(&form);
        yes->setBounds(100, 0, 50, 50);
        no = new Image(&form);
        no->setBounds(200, 0, 50, 50);
        yes->onDragOver = [this](QWidget* s, int, int, DragState, bool& accept) {
            accept = s == source;
        };
        no->onDragOver = [](QWidget*, int, int, DragState, bool& accept) { accept = false; };
        yes->onDragDrop = [this](QWidget*, int x, int y) {
            log.push_back("drop yes " + std::to_string(x) + "," + std::to_string(y));
        };
        no->onDragDrop = [this](QWidget*, int, int) { log.push_back("drop no"); };
        source->onEndDrag = [this](QWidget* t, int, int) {
            log.push_back(t == yes ? "end yes" : t ? "end other" : "end none");
        };
        form.showForm();
    }
};
}  // namespace

TEST_F(FormTest, DragIsAcceptedOrRefusedByTheTargetAndShowsItsCursor) {
    QPixmap pm(32, 32);
    pm.fill(Qt::red);
    screen::registerCursor(1, QCursor(pm, 3, 4));
    DragForm d;
    // A press starts the drag at once (automatic drag).
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10),
                      d.source->mapToGlobal(QPointF(10, 10)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(d.source, &press);
    ASSERT_TRUE(drag::dragging());
    drag::moveTo(QPoint(210, 10));
    EXPECT_FALSE(drag::accepted());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    drag::moveTo(QPoint(120, 15));
    EXPECT_TRUE(drag::accepted());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BitmapCursor);
    EXPECT_EQ(QApplication::overrideCursor()->hotSpot(), QPoint(3, 4));
    drag::drop(QPoint(210, 10));  // let go over the refusing target
    EXPECT_EQ(d.log, (std::vector<std::string>{"end none"}));
    EXPECT_FALSE(drag::dragging());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    drag::begin(d.source);
    drag::drop(QPoint(120, 15));
    EXPECT_EQ(d.log, (std::vector<std::string>{"end none", "drop yes 20,15", "end yes"}));

    // A control without a drag handler accepts nothing; a delayed drag starts
    // only after the mouse has moved 5 pixels.
    d.log.clear();
    drag::begin(d.source, false, QPoint(0, 0));
    drag::moveTo(QPoint(2, 1));
    EXPECT_FALSE(drag::dragging());
    drag::moveTo(QPoint(20, 30));
    EXPECT_TRUE(drag::dragging());
    drag::drop(QPoint(20, 30));
    EXPECT_EQ(d.log, (std::vector<std::string>{"end none"}));
}

TEST_F(FormTest, DialogsTileTheSharedBackgroundOnlyWhenItExists) {
    QPixmap tile(10, 10);
    tile.fill(Qt::red);
    {
        QPainter p(&tile);
        p.fillRect(0, 0, 5, 5, Qt::blue);
    }
    Form f;
    f.setClientSize(25, 12);
    f.setColor(clGreen);
    f.tileBackground = true;
    setFundotela(QPixmap());
    QImage shot = f.grab().toImage();
    EXPECT_EQ(shot.pixel(12, 2) & 0xFFFFFF, 0x008000u);  // no picture: the form's colour
    setFundotela(tile);
    shot = f.grab().toImage();
    EXPECT_EQ(shot.pixel(1, 1) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(shot.pixel(12, 2) & 0xFFFFFF, 0x0000FFu);  // second tile, from the left
    EXPECT_EQ(shot.pixel(17, 2) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shot.pixel(21, 11) & 0xFFFFFF, 0x0000FFu);  // third column, second row
    setFundotela(QPixmap());
}

TEST_F(FormTest, StandardControlsKeepTheRulesTheScreensRelyOn) {
    Form f;
    auto* ed = new Edit(&f);
    ed->setMaxLength(5);
    ed->setText("Varzelan");
    EXPECT_EQ(ed->text(), "Varze");

    // A combo raises its change event for the user, not for the code.
    auto* combo = new ComboBox(&f);
    int changes = 0;
    combo->onChange = [&] { ++changes; };
    QPixmap flag(16, 11);
    flag.fill(Qt::green);
    combo->addItem("Brasil", flag);
    combo->addItem("Argentina");
    combo->setItemIndex(1);
    combo->setItemIndex(-1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(combo->itemIndex(), -1);
    EXPECT_FALSE(combo->itemIcon(0).isNull());
    combo->setCurrentIndex(0);  // as the user's choice does
    EXPECT_EQ(changes, 1);

    auto* list = new ListView(&f);
    int selects = 0;
    list->onSelect = [&] { ++selects; };
    list->addItem("um");
    list->addItem("dois");
    list->setCurrentRow(1);
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(selects, 1);

    auto* memo = new Memo(&f);
    memo->addLine("linha 1");
    memo->addLine("linha 2");
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->blockCount(), 2);

    // A label shows a name that looks like markup as typed, never formatted.
    auto* rotulo = new Label(&f, "<b>Clube</b> <img src=\"x\">");
    EXPECT_EQ(rotulo->textFormat(), Qt::PlainText);
    EXPECT_EQ(rotulo->caption(), "<b>Clube</b> <img src=\"x\">");
    EXPECT_GT(rotulo->sizeHint().width(),
              QFontMetrics(rotulo->font()).horizontalAdvance("Clube x"));

    ImageList icons(16, 16);
    EXPECT_EQ(icons.add(QPixmap(32, 32)), 0);
    EXPECT_EQ(icons.get(0).size(), QSize(16, 16));
    EXPECT_TRUE(icons.get(5).isNull());

    PopupMenu menu(&f);
    int chosen = 0;
    menu.addItem(
        "Salvar jogo", [&] { chosen = 1; }, QKeySequence(Qt::Key_F2));
    menu.addItem("Sair do jogo", [&] { chosen = 2; });
    menu.actions()[1]->trigger();
    EXPECT_EQ(chosen, 2);
}

// Every kind of handler, reached the way Qt reaches it: the error stops at the
// handler's edge (nothing reaches Qt's dispatch), its text is shown once, and
// the widget and the form go on as if the handler had returned.
TEST_F(FormTest, AnErrorInAHandlerStopsAtItsEdgeAndIsShown) {
    auto falha = [](const char* texto) {
        return [texto](auto&&...) { throw std::runtime_error(texto); };
    };
    auto clica = [](QWidget* w) {
        const QPointF at(3, 3);
        QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    };
    struct Caso {
        const char* nome;
        // Sets a failing handler with the text on the form, makes Qt call it,
        // and checks what must still hold afterwards.
        std::function<void(Form&, const char* texto)> roda;
    };
    const Caso casos[] = {
        {"button click",
         [&](Form& f, const char* t) {
             auto* b = new Button(&f, "Erro");
             b->resize(40, 20);
             b->modalResult = mrNone;
             b->onClick = falha(t);
             clica(b);
             EXPECT_FALSE(b->isDown());
         }},
        {"picture click and mouse down",
         [&](Form& f, const char* t) {
             auto* i = new Image(&f);
             i->resize(20, 20);
             int ups = 0;
             i->onMouseDown = falha(t);
             i->onMouseUp = [&](auto&&...) { ++ups; };
             clica(i);
             EXPECT_EQ(ups, 1);  // the release still reaches the control
         }},
        {"key preview",
         [&](Form& f, const char* t) {
             f.keyPreview = true;
             f.onKeyDown = falha(t);
             key(&f, Qt::Key_A);
         }},
        {"show", [&](Form& f, const char* t) { f.onShow = falha(t); }},
        {"timer",
         [&](Form& f, const char* t) {
             Timer timer(&f, 100);
             timer.onTimer = falha(t);
             testkit::advance(100);
         }},
        {"menu item",
         [&](Form& f, const char* t) {
             PopupMenu menu(&f);
             menu.addItem("Salvar jogo", falha(t));
             menu.actions()[0]->trigger();
         }},
        {"list change",
         [&](Form& f, const char* t) {
             auto* c = new ComboBox(&f);
             c->addItem("um");
             c->addItem("dois");
             c->onChange = falha(t);
             c->setCurrentIndex(1);
             EXPECT_EQ(c->currentIndex(), 1);
         }},
        {"paint",
         [&](Form& f, const char* t) {
             f.onPaint = falha(t);
             // Two paints before the loop runs: the box waits for the loop,
             // one at a time.
             testkit::grab(&f);
             testkit::grab(&f);
             EXPECT_TRUE(testkit::messageBoxes().empty());
             processMessages();
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        testkit::reset();
        Form f;
        f.resize(100, 100);
        const std::string texto = std::string("Erro em ") + c.nome;
        if (std::string(c.nome) == "show") {
            c.roda(f, texto.c_str());
            f.showForm();
        } else {
            f.showForm();
            c.roda(f, texto.c_str());
        }
        ASSERT_EQ(testkit::messageBoxes().size(), 1u);
        EXPECT_EQ(testkit::messageBoxes()[0].text.toStdString(), texto);
        EXPECT_EQ(testkit::messageBoxes()[0].flags, unsigned(MB_OK | MB_ICONERROR));
        EXPECT_TRUE(testkit::errorsThroughQt().empty());
        EXPECT_TRUE(f.isVisible());
    }
}

TEST_F(FormTest, AFormWhoseCloseHandlerFailsStillCloses) {
    QPointer<Form> f = new Form();
    f->onClose = [](CloseAction&) { throw std::runtime_error("Erro ao fechar"); };
    f->showForm();
    f->closeForm();
    flushDeletes();
    EXPECT_TRUE(f.isNull());
    ASSERT_EQ(testkit::messageBoxes().size(), 1u);
    EXPECT_EQ(testkit::messageBoxes()[0].text, "Erro ao fechar");
}
