// The notice of the data files left out, as a player meets it on the new
// game's road: once the world is built, over the builder's window, listing
// every bad club and national-team file with why; a long list scrolls in a
// dialog that keeps its size; a world of good files says nothing.
#include <QPointer>
#include <QScrollBar>
#include <filesystem>
#include <string>
#include <vector>

#include "controls/widgets/glow_button.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/vz_combo.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/testing.h"
#include "shell/screens/club_choice_20.h"
#include "shell/screens/ignored_files_dialog.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/setup_screen.h"
#include "shell/screens/world_builder_window.h"
#include "shell/team_files.h"
#include "shell/world.h"
#include "tests/support/paths.h"
#include "tests/support/scratch.h"
#include "tests/support/screens/harness.h"

namespace vz::telas {

namespace {

namespace fs = std::filesystem;

class ArquivosIgnoradosTela : public ScreenTest {
protected:
    void TearDown() override {
        setDataDir(VZ_BIN_DIR);
        ScreenTest::TearDown();
    }
    // "Novo Jogo" to the first main screen, as a person goes: every country
    // ticked, the first club of the first list, the builder's window. What
    // the notice showed (empty when none showed) and the size of its window
    // as shown, and whether End scrolled its list to the bottom.
    struct Visto {
        QString lista;
        QSize tamanho;
        bool rolou = false;
    };
    Visto novojogo() {
        Visto v;
        QPointer<TForm9> conf = new TForm9();
        conf->showForm();
        testkit::click(conf->VzGlowButton1);
        testkit::click(conf->GradButton2);
        TForm56* escolha = testkit::shown<TForm56>();
        EXPECT_NE(escolha, nullptr);
        if (!escolha) return v;
        testkit::fill(escolha->edtnome, "Ana");
        testkit::choose(escolha->combod[1], 1);
        testkit::expectModal(
            [](Form& f) { testkit::fireTimer(*dynamic_cast<TForm12&>(f).Timer1); });
        testkit::expectModal([&v](Form& f) {
            auto& d = dynamic_cast<TFormArquivosIgnorados&>(f);
            v.lista = d.lista->GetMarkupText();
            v.tamanho = d.size();
            QScrollBar* barra = d.ScrollBox1->verticalScrollBar();
            testkit::key(&d, Qt::Key_End);
            v.rolou = barra->maximum() > 0 && barra->value() == barra->maximum();
            testkit::click(d.btcontinuar);
        });
        testkit::click(escolha->btescolher);
        EXPECT_NE(testkit::shown<TForm13>(), nullptr);
        return v;
    }
};

}  // namespace

TEST_F(ArquivosIgnoradosTela, TheNewGameTellsTheFilesItLeftOutOnceInAListThatScrolls) {
    vzt::Pasta raiz;
    const std::string teams = raiz / "teams";
    fs::create_directories(teams + "/selecoes");
    // A country of 22 clubs and Brazil's national team, from the game's own
    // world; then files refused for a fault, forty cut short among them, and
    // files the game leaves out without a word (all zeros, another format,
    // an incomplete squad, no short name).
    const std::string dados = std::string(VZ_BIN_DIR) + "/teams";
    int argentinos = 0;
    for (const std::string& nome : listaclubes(dados))
        if (nome.rfind("arg_", 0) == 0 && argentinos++ < 22)
            fs::copy_file(dados + "/" + nome, teams + "/" + nome);
    ASSERT_GE(argentinos, 22);
    fs::copy_file(dados + "/selecoes/29.s11", teams + "/selecoes/29.s11");
    std::vector<std::string> esperados;
    fs::create_directory(teams + "/a_pasta.t11");
    esperados.push_back(avisoclube("a_pasta.t11", "é uma pasta, não um arquivo"));
    fs::create_symlink(teams + "/nada.t11", teams + "/a_quebrado.t11");
    esperados.push_back(avisoclube("a_quebrado.t11", "é um atalho para algo que não existe"));
    const std::vector<uint8_t> bom = vzt::bytesde(teams + "/" + listaclubes(teams).front());
    for (int k = 0; k < 40; ++k) {
        const std::string nome = "z" + std::to_string(10 + k) + ".t11";
        vzt::gravabytes(teams + "/" + nome, std::vector<uint8_t>(bom.begin(), bom.begin() + 600));
        ArquivoClube lido;
        std::string motivo;
        ASSERT_EQ(lerarquivoclube(teams + "/" + nome, lido, &motivo), Leitura::incompleto);
        esperados.push_back(avisoclube(nome, motivo));
    }
    vzt::gravabytes(teams + "/zz_zeros.t11", std::vector<uint8_t>(1317, 0));
    std::vector<uint8_t> outro = bom;
    outro[4 + 2] = 12;  // marca
    vzt::gravabytes(teams + "/zz_formato.t11", outro);
    outro = bom;
    outro[4 + 1] = 0;  // valido
    vzt::gravabytes(teams + "/zz_incompleto.t11", outro);
    outro = bom;
    outro[4 + 4] = 0;  // nomecurto's length
    vzt::gravabytes(teams + "/zz_semnome.t11", outro);
    vzt::gravabytes(teams + "/selecoes/zeros.s11", std::vector<uint8_t>(1752, 0));
    setDataDir(QString::fromStdString(raiz.caminho));

    const Visto v = novojogo();
    EXPECT_EQ(testkit::modalsShown(),
              (std::vector<QString>{"vz::TForm12", "vz::TFormArquivosIgnorados"}));
    EXPECT_EQ(v.lista.toStdString(), markupavisos(esperados));
    // The list scrolls; the dialog stays its size, within the screen.
    EXPECT_TRUE(v.rolou);
    EXPECT_LE(v.tamanho.width(), screen::width());
    EXPECT_LE(v.tamanho.height(), screen::height());
    EXPECT_TRUE(testkit::messageBoxes().empty());
}

TEST_F(ArquivosIgnoradosTela, AWorldOfGoodFilesSaysNothing) {
    novojogo();
    EXPECT_EQ(testkit::modalsShown(), (std::vector<QString>{"vz::TForm12"}));
}

}  // namespace vz::telas
