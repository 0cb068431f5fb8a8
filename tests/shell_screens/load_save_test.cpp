// Saving through the name dialog (the overwrite question, the error box) and
// the load screen (list, preview, refusal, delete, loading).
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QPointer>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "controls/grid/grid.h"
#include "controls/grid/testkit/grid_testing.h"
#include "controls/widgets/grad_button.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/form_registry.h"
#include "platform/services.h"
#include "shell/player_record.h"
#include "shell/save_file.h"
#include "shell/screens/load_screen.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/save_name_dialog.h"
#include "shell/screens/user_places.h"
#include "shell/settings.h"
#include "shell/world.h"
#include "tests/support/scratch.h"
#include "tests/support/screens/harness.h"

namespace fs = std::filesystem;

namespace vz::telas {

namespace {
using vzt::bytesde;
using vzt::gravabytes;
}  // namespace

class SaveLoad : public ScreenTest {};

// The name dialog asks before overwriting another file, "Não" lets the user
// type another name; a career saved twice under its name is not asked again.
TEST_F(SaveLoad, TheNameDialogAsksOnlyBeforeOverwritingAnotherFile) {
    novacarreira();
    fs::create_directories(pastasav());
    gravabytes(pastasav() + "/velho.s11", {1, 2, 3});
    testkit::expectModal([](Form& f) {
        auto& d = dynamic_cast<TForm40&>(f);
        EXPECT_FALSE(d.btsalvar->isEnabled());
        testkit::fill(d.edtnome, "velho");
        EXPECT_TRUE(d.btsalvar->isEnabled());
        testkit::click(d.btsalvar);  // TForm41: "Não"
        EXPECT_TRUE(mundo().geral.nomesave.empty());
        testkit::fill(d.edtnome, "novo");
        testkit::click(d.btsalvar);
    });
    testkit::expectModal([](Form& f) { testkit::click(dynamic_cast<TForm41&>(f).btnao); });
    EXPECT_TRUE(salvajogonatela());
    EXPECT_EQ(mundo().geral.nomesave.str(), "novo.s11");
    EXPECT_EQ(bytesde(pastasav() + "/velho.s11"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(fs::exists(pastasav() + "/novo.s11"));
    EXPECT_EQ(testkit::modalsShown().size(), 2u);

    EXPECT_TRUE(salvajogonatela());  // the same name again: no dialog
    EXPECT_EQ(testkit::modalsShown().size(), 2u);

    // "Sim" overwrites.
    mundo().geral.nomesave.clear();
    testkit::expectModal([](Form& f) {
        auto& d = dynamic_cast<TForm40&>(f);
        testkit::fill(d.edtnome, "velho");
        testkit::click(d.btsalvar);
    });
    testkit::expectModal([](Form& f) { testkit::click(dynamic_cast<TForm41&>(f).btsim); });
    EXPECT_TRUE(salvajogonatela());
    EXPECT_GT(bytesde(pastasav() + "/velho.s11").size(), 3u);

    // A folder that cannot be written: the error box, the name kept.
    const std::string sav = pastasav() + "/velho.s11/sav";
    definepastasav(sav);
    EXPECT_FALSE(salvajogonatela());
    ASSERT_FALSE(testkit::messageBoxes().empty());
    EXPECT_EQ(testkit::messageBoxes().back().text.toStdString(), kMsgErroSalvar);
    EXPECT_EQ(mundo().geral.nomesave.str(), "velho.s11");
}

// The list, the preview of a good, a foreign and a truncated file, the
// refusal that keeps the career in play, deleting, and loading.
TEST_F(SaveLoad, TheLoadScreenPreviewsRefusesDeletesAndLoads) {
    novacarreira();
    fs::create_directories(pastasav());
    mundo().geral.nomesave.set("a.s11");
    ASSERT_EQ(salvajogo(mundo()).resultado, Salvou::salvo);
    std::vector<uint8_t> bytes = bytesde(pastasav() + "/a.s11");
    std::vector<uint8_t> outra = bytes;
    outra[8] = 12;  // versao: offset 4 of the main record, after the leading int32
    gravabytes(pastasav() + "/b.s11", outra);
    gravabytes(pastasav() + "/c.s11", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 9000));

    // The career in play is another one: a refused file must leave it alone.
    mundo().geral.nomesave.set("em jogo.s11");
    const size_t jogadores = mundo().jogadores.size();

    QPointer<TForm21> d = new TForm21();
    d->showForm();
    ASSERT_EQ(d->grid1->GetRowCount(), 3);
    EXPECT_TRUE(d->arquivo().empty());
    EXPECT_FALSE(d->lbproximo->isVisibleTo(d));
    testkit::click(d->btcarregar);  // nothing selected: nothing happens
    EXPECT_TRUE(testkit::messageBoxes().empty());

    testkit::clickRow(d->grid1, 0);
    EXPECT_EQ(d->arquivo(), "a.s11");
    EXPECT_EQ(d->lbtecnico->caption().toStdString(), "Técnico 1");
    EXPECT_EQ(d->lbano->caption(), "2011");
    EXPECT_EQ(d->lbproximo->caption().toStdString(), "Campeonato Nacional1ª rodada -1º turno");
    EXPECT_TRUE(d->lbproximo->isVisibleTo(d));

    testkit::clickRow(d->grid1, 1);
    EXPECT_EQ(d->lbproximo->caption().toStdString(), "arquivo inválido");
    EXPECT_TRUE(d->lbtecnico->caption().isEmpty());
    EXPECT_TRUE(d->lbproximot->caption().isEmpty());
    testkit::click(d->btcarregar);
    // The game's message alone, in the error box.
    ASSERT_EQ(testkit::messageBoxes().size(), 1u);
    EXPECT_EQ(testkit::messageBoxes()[0].text.toStdString(), kMsgArquivoInvalido);
    EXPECT_EQ(testkit::messageBoxes()[0].flags, unsigned(MB_OK | MB_ICONERROR));

    testkit::clickRow(d->grid1, 2);
    testkit::click(d->btcarregar);
    ASSERT_EQ(testkit::messageBoxes().size(), 2u);
    EXPECT_EQ(testkit::messageBoxes()[1].text.toStdString(), kMsgArquivoInvalido);
    EXPECT_EQ(mundo().geral.nomesave.str(), "em jogo.s11");
    EXPECT_EQ(mundo().jogadores.size(), jogadores);

    // A file deleted from outside after the list was made: the plain box.
    const std::vector<uint8_t> c = bytesde(pastasav() + "/c.s11");
    fs::remove(pastasav() + "/c.s11");
    testkit::click(d->btcarregar);
    ASSERT_EQ(testkit::messageBoxes().size(), 3u);
    EXPECT_EQ(testkit::messageBoxes()[2].text.toStdString(), "Erro ao carregar o arquivo");
    EXPECT_EQ(testkit::messageBoxes()[2].flags, unsigned(MB_OK));
    gravabytes(pastasav() + "/c.s11", c);

    // Delete b: "Não" keeps it, "Sim" removes the file and its row.
    testkit::clickRow(d->grid1, 1);
    testkit::answerMessageBox(mrNo);
    testkit::click(d->btapagar);
    EXPECT_TRUE(fs::exists(pastasav() + "/b.s11"));
    testkit::answerMessageBox(mrYes);
    testkit::click(d->btapagar);
    EXPECT_FALSE(fs::exists(pastasav() + "/b.s11"));
    ASSERT_EQ(d->grid1->GetRowCount(), 2);
    EXPECT_FALSE(d->lbproximo->isVisibleTo(d));  // no preview of the deleted file

    // Loading a: the main screen opens, the career goes on under its name.
    testkit::clickRow(d->grid1, 0);
    testkit::click(d->btcarregar);
    flushDeletes();
    EXPECT_TRUE(d.isNull());
    EXPECT_EQ(mundo().geral.nomesave.str(), "a.s11");
    ASSERT_NE(TForm13::atual(), nullptr);
    delete TForm13::atual();
}

// By the keyboard: Home chooses the first career in the list (Down chooses
// nothing while nothing is chosen), Tab reaches "Carregar" and Enter on it
// loads; Enter elsewhere presses nothing, and Esc leaves the screen as
// "Cancelar" does.
TEST_F(SaveLoad, TheArrowsChooseACareerAndCarregarTakesEnterOnlyWithTheFocus) {
    novacarreira();
    fs::create_directories(pastasav());
    mundo().geral.nomesave.set("a.s11");
    ASSERT_EQ(salvajogo(mundo()).resultado, Salvou::salvo);
    mundo().geral.nomesave.set("em jogo.s11");

    QPointer<TForm21> d = new TForm21();
    d->showForm();
    ASSERT_EQ(d->grid1->GetRowCount(), 1);
    testkit::key(d, Qt::Key_Return);
    ASSERT_FALSE(d.isNull());
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(mundo().geral.nomesave.str(), "em jogo.s11");
    testkit::key(d, Qt::Key_Down);
    EXPECT_EQ(d->arquivo(), "");
    testkit::key(d, Qt::Key_Home);
    EXPECT_EQ(d->arquivo(), "a.s11");
    testkit::key(d, Qt::Key_Return);  // the list has the focus: nothing
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(mundo().geral.nomesave.str(), "em jogo.s11");
    for (int i = 0; i < 20 && !d->btcarregar->hasFocus(); ++i) testkit::key(d, Qt::Key_Tab);
    ASSERT_TRUE(d->btcarregar->hasFocus());
    testkit::key(d, Qt::Key_Return);
    flushDeletes();
    EXPECT_TRUE(d.isNull() || !d->isVisible());
    EXPECT_EQ(mundo().geral.nomesave.str(), "a.s11");
    ASSERT_NE(TForm13::atual(), nullptr);
    delete TForm13::atual();
    delete d.data();

    // Esc: nothing loaded, the menu's turn again.
    d = new TForm21();
    d->showForm();
    testkit::key(d, Qt::Key_Down);
    testkit::key(d, Qt::Key_Escape);
    flushDeletes();
    EXPECT_TRUE(d.isNull() || !d->isVisible());
    EXPECT_EQ(TForm13::atual(), nullptr);
    delete d.data();
}

// A write killed half-way (a save, the settings, a club of the editor)
// leaves its temporary file behind. When the game starts it removes those
// of writers that are gone from every folder it writes into; a writer still
// at work keeps its own, and other files stay.
TEST(Lugares, TheStartRemovesWhatWritersKilledHalfWayLeft) {
    vzt::Pasta p;
    Places l;
    l.program = QString::fromStdString(p / "bin");
    l.data = l.program;
    l.settings = QString::fromStdString(p / "config/varzelan.ini");
    l.saves = QString::fromStdString(p / "dados/sav");
    l.userData = QString::fromStdString(p / "dados");
    l.userTeams = QString::fromStdString(p / "dados/teams");
    l.surplusList = QString::fromStdString(p / "cache/transfers_sobra.txt");
    l.portable = false;
    const std::vector<std::string> pastas = {p / "dados/sav", p / "config", p / "dados/teams",
                                             p / "dados/teams/selecoes"};
    for (const std::string& pasta : pastas) {
        fs::create_directories(pasta);
        gravabytes(pasta + "/.vz00000001deadbeef.tmp", {1});  // its writer is gone
        gravabytes(pasta + "/outro.tmp", {1});
    }
    // A writer at work: this process holds the lock of its file.
    const std::string vivo = p / "dados/sav/.vz00000002cafecafe.tmp";
    const int fd = ::open(vivo.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    usalugares(l);
    for (const std::string& pasta : pastas) {
        EXPECT_FALSE(fs::exists(pasta + "/.vz00000001deadbeef.tmp")) << pasta;
        EXPECT_TRUE(fs::exists(pasta + "/outro.tmp")) << pasta;
    }
    EXPECT_TRUE(fs::exists(vivo));
    ::close(fd);
    resetPlaces();
    definepastasav("");
    definearquivoini("");
}

}  // namespace vz::telas
