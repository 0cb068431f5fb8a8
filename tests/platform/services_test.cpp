// Services: timers fired by the test, the fixed clock, scripted message boxes
// and colour dialogs, sounds by alias.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/testkit/testkit.h"
#include "shell/screens/som.h"
#include "shell/settings.h"
#include "shell/start_tables.h"
#include "shell/world.h"
#include "tests/support/qt/platform_test.h"

using namespace vz;

using ServicesTest = PlatformTest;

// Runs the platform services on simulated time and scripted answers, so nothing waits for a real
// clock or a user. A test queues its answers or advances the time first, then calls the service
// and reads back what was recorded. The data folder, the open sounds and the settings path are
// shared by the whole process, so the tests that change them put them back at the end.
TEST_F(ServicesTest, TimersFireOnlyWhenTheTestLetsTimePass) {
    std::vector<std::pair<char, long long>> fired;
    Timer a(nullptr, 100), b(nullptr, 150);
    a.onTimer = [&] { fired.push_back({'a', clock::ticks()}); };
    b.onTimer = [&] { fired.push_back({'b', clock::ticks()}); };
    // Handling messages alone must not fire a timer, because the time has not moved.
    processMessages();
    EXPECT_TRUE(fired.empty());
    testkit::advance(300);
    // Ticks come in order of due time, each seeing the clock at its own moment and not at 300.
    // Both timers are due at 300, and a goes first.
    EXPECT_EQ(fired, (std::vector<std::pair<char, long long>>{
                         {'a', 100}, {'b', 150}, {'a', 200}, {'a', 300}, {'b', 300}}));
    EXPECT_EQ(clock::ticks(), 300);

    // A tick that stops its own timer (as the round clock does while it runs).
    fired.clear();
    b.setEnabled(false);
    a.onTimer = [&] {
        fired.push_back({'a', clock::ticks()});
        a.setEnabled(false);
    };
    // Ten intervals of 100 fit in here, but the tick at 400 disables the timer, so only one is
    // recorded. The clock ends at 1300.
    testkit::advance(1000);
    EXPECT_EQ(fired.size(), 1u);
    // Re-enabling restarts the interval from now; a new interval also does.
    a.setEnabled(true);
    a.onTimer = [&] { fired.push_back({'a', clock::ticks()}); };
    a.setInterval(40);
    fired.clear();
    testkit::advance(100);
    // The new interval counts from 1300, giving 1340 and 1380; the next tick, at 1420, lies beyond
    // the 1400 reached here.
    EXPECT_EQ(fired, (std::vector<std::pair<char, long long>>{{'a', 1340}, {'a', 1380}}));
    // Firing by hand does one tick; a disabled timer does nothing.
    fired.clear();
    // b has been disabled since the second part of the test, so the one tick recorded comes from
    // a.
    testkit::fireTimer(b);
    testkit::fireTimer(a);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(ServicesTest, ClockIsFixedInTests) {
    double t0 = clock::now();
    EXPECT_DOUBLE_EQ(t0, 40544.5);
    // The clock counts in days and advance takes milliseconds: 43200000 ms is half a day, so
    // 40544.5 becomes 40545.0.
    testkit::advance(86400000 / 2);
    EXPECT_DOUBLE_EQ(clock::now(), 40545.0);
    testkit::setFixedNow(41000.25);
    EXPECT_DOUBLE_EQ(clock::now(), 41000.25);
}

TEST_F(ServicesTest, MessageBoxesAreAnsweredByScriptWithTheGameCaption) {
    // Only one answer is queued and the first box uses it up. The later boxes fall back to their
    // first button, OK and then Yes.
    testkit::answerMessageBox(mrNo);
    EXPECT_EQ(messageBox("Deseja salvar?", "", MB_YESNO), mrNo);
    EXPECT_EQ(messageBox("Erro ao carregar o arquivo", "Erro", MB_OK | MB_ICONERROR), mrOk);
    EXPECT_EQ(messageBox("Sair?", "", MB_YESNO), mrYes);  // no answer left: first button
    ASSERT_EQ(testkit::messageBoxes().size(), 3u);
    // An empty caption is replaced by the game's title; a caption that is given is kept.
    EXPECT_EQ(testkit::messageBoxes()[0].caption, "Varzelan 2011");
    EXPECT_EQ(testkit::messageBoxes()[1].caption, "Erro");
    EXPECT_EQ(testkit::messageBoxes()[1].text, "Erro ao carregar o arquivo");

    TColor c = clRed;
    testkit::answerColorDialog(clBlue);
    // clNone plays the user cancelling: the dialog returns false and the colour chosen before
    // stays.
    testkit::answerColorDialog(clNone);
    EXPECT_TRUE(executeColorDialog(c));
    EXPECT_EQ(c, clBlue);
    EXPECT_FALSE(executeColorDialog(c));
    EXPECT_EQ(c, clBlue);
}

namespace {
void writeWav(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray b("RIFF");
    // The RIFF size leaves out the first 8 bytes: the whole file has 44, so 36 is written. The
    // data chunk's length is zero, so no samples follow.
    quint32 size = 36;
    b.append(reinterpret_cast<const char*>(&size), 4);
    b.append("WAVEfmt ");
    const unsigned char fmt[] = {16, 0, 0,    0,    1, 0, 1, 0, 0x40, 0x1F,
                                 0,  0, 0x40, 0x1F, 0, 0, 1, 0, 8,    0};
    b.append(reinterpret_cast<const char*>(fmt), sizeof fmt);
    b.append("data");
    b.append(QByteArray(4, '\0'));
    f.write(b);
}
}  // namespace

TEST_F(ServicesTest, SoundsByAliasAndTheSoundOption) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The data folder must be set before the sounds are opened, since their files are looked up
    // under it.
    setDataDir(dir.path());
    QDir(dir.path()).mkdir("sons");
    writeWav(dir.path() + "/sons/gol1.wav");
    QFile bad(dir.path() + "/sons/fimjogo.wav");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a wave file");
    bad.close();
    sound::closeAll();
    // Goes through the game's whole sound table, although only two files were written, so most
    // entries meet a missing file and must not stop the others.
    for (const SomConst& s : sons)
        abresom(QString::fromUtf8(s.arquivo.data(), qsizetype(s.arquivo.size())),
                QString::fromUtf8(s.alias.data(), qsizetype(s.alias.size())));
    EXPECT_TRUE(sound::isOpen("gol"));
    EXPECT_FALSE(sound::isOpen("fimjogo"));   // unreadable: only this sound is lost
    EXPECT_FALSE(sound::isOpen("expulsao"));  // missing
    World w;
    w.geral.som = 0;
    tocasom(w, "gol");
    EXPECT_TRUE(testkit::soundsPlayed().empty());
    w.geral.som = 1;
    tocasom(w, "gol");
    tocasom(w, "expulsao");  // fails silently
    // The single entry comes from the call made with the option on; the muted call and the missing
    // sound leave no trace.
    EXPECT_EQ(testkit::soundsPlayed(), (std::vector<QString>{"gol"}));
    sound::closeAll();
    setDataDir(QString());
}

TEST_F(ServicesTest, ControlChangesAreWrittenToTheSettingsFileAtOnce) {
    // The settings file the core writes is the one beside the program.
    definearquivoini("");
    EXPECT_EQ(QString::fromStdString(arquivoini()),
              QCoreApplication::applicationDirPath() + "/varzelan.ini");

    QTemporaryDir dir;
    const std::string ini = (dir.path() + "/varzelan.ini").toStdString();
    // From here on the writes go to a temporary file, which keeps the clicks below away from the
    // settings beside the program.
    definearquivoini(ini);
    Form f;
    auto* cksom = new CheckBox(&f, "Usar sons nos eventos do jogo");
    // The state is read when the click runs, after the box has changed, so the new value is the
    // one saved.
    cksom->onClick = [cksom] { gravarini("opcoes", "opsom", cksom->checked() ? "1" : "0"); };
    cksom->setCheckedQuietly(true);  // showing the option writes nothing
    std::string v;
    lerini("opcoes", "opsom", v);
    // "nofound" is what lerini gives for a key that is absent, which proves that setting the box
    // quietly did not run onClick.
    EXPECT_EQ(v, "nofound");
    cksom->resize(cksom->sizeHint());
    f.show();
    testkit::click(cksom);  // the user clears it
    lerini("opcoes", "opsom", v);
    EXPECT_EQ(v, "0");
    testkit::click(cksom);
    lerini("opcoes", "opsom", v);
    EXPECT_EQ(v, "1");
    // Reads the file directly, not through lerini, to show that the value has reached the disk
    // while the form is still open.
    QFile file(QString::fromStdString(ini));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("[opcoes]"));
    // Goes back to the default path, as the temporary folder is deleted when the test ends.
    definearquivoini("");
}
