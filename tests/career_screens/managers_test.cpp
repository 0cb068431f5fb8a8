// The managers' screens over the main screen: the list of human managers
// with its name dialog, reached from the managers menu as a person reaches
// it: humans added and removed by their buttons, a human who still has a
// club or a national team kept with the box that says why, a removed
// human's row kept with his name and history while the next human starts
// from a row of his own.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <algorithm>

#include "career/career_tables.h"
#include "career/honours.h"
#include "career/humans.h"
#include "career/rankings.h"
#include "career/screens/human_managers_dialog.h"
#include "career/screens/manager_ranking_screen.h"
#include "career/screens/trophy_gallery_screen.h"
#include "controls/grid/grid.h"
#include "controls/grid/testkit/grid_testing.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/vz_combo.h"
#include "platform/testkit/testkit.h"
#include "shell/club_record.h"
#include "shell/competition_record.h"
#include "shell/manager_record.h"
#include "shell/manager_season_record.h"
#include "shell/name_tables.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/tour/layout_check.h"
#include "shell/title_record.h"
#include "shell/world.h"
#include "tests/support/screens/career.h"

namespace vz::telas {

namespace {

// A career played headless for two whole seasons: titles, careers and
// rankings to show.
using Parada = std::function<bool(const World&, const ProximaTela&)>;
const World& doisanos() {
    static auto w = carreira(
        {}, Parada([](const World& w, const ProximaTela&) { return w.geral.temporada >= 3; }), 900);
    return *w;
}

class Tecnicos : public ScreenTest {
protected:
    TForm13* abre(bool jogada = false) {
        if (jogada)
            mundo() = doisanos();
        else
            novacarreira();
        return abreprincipal();
    }
    // The managers menu, dropped by its toolbar icon, and one of its items.
    static void menutecnicos(TForm13* t, const char* item) {
        Image* barra = t->nova_barra;
        testkit::click(barra, QPoint(562 * barra->width() / 800, 20 * barra->height() / 66));
        testkit::choose(t->menutecnicos, QString::fromUtf8(item));
    }
};

QString celula(TGxGrid* g, const char* coluna, int row) {
    QString s;
    g->GetCellString(g->ColumnByName(coluna)->GetIndex(), row, s);
    return s;
}

// The window manager's close box.
void fechajanela(QWidget* w) {
    QCloseEvent e;
    QCoreApplication::sendEvent(w, &e);
}

// The name dialog's answer: a name typed and "OK" or the close box, or
// nothing typed.
void responde(const QString& nome, bool ok) {
    testkit::expectModal([nome, ok](Form& f) {
        auto* d = qobject_cast<TForm51*>(&f);
        ASSERT_TRUE(d);
        EXPECT_FALSE(d->btok->isEnabled());
        if (!nome.isEmpty()) {
            testkit::fill(d->Edit1, nome);
            EXPECT_TRUE(d->btok->isEnabled());
        }
        if (ok)
            testkit::click(d->btok);
        else
            fechajanela(d);
    });
}

// The list shows the core's ranking, row by row.
void confererows(TForm47* f, const std::vector<LinhaRankingTecnico>& linhas) {
    ASSERT_EQ(f->grid1->GetRowCount(), int(linhas.size()));
    for (int r = 0; r < int(linhas.size()); ++r) {
        const LinhaRankingTecnico& l = linhas[size_t(r)];
        ASSERT_EQ(f->tecnicodalinha(r), l.tecnico) << r;
        EXPECT_EQ(celula(f->grid1, "gxtecnico", r).toStdString(), l.nome);
        EXPECT_EQ(celula(f->grid1, "timeatual", r).toStdString(), l.timeatual);
        EXPECT_EQ(celula(f->grid1, "pontos", r).toInt(), l.pontos);
        EXPECT_EQ(celula(f->grid1, "colocacao", r).toInt(), r + 1);
    }
}

// What the right side shows for the manager of a row.
void conferetecnico(TForm47* f, const World& w, int m) {
    EXPECT_EQ(f->lbnome->GetMarkupText().toStdString(), marcacaonometecnico(w, m));
    EXPECT_EQ(f->lbpontos->GetMarkupText().toStdString(), marcacaopontostecnico(w, m));
    EXPECT_EQ(f->pcarreira->Caption().HTMLText(), carreiratecnico(w, m, 0).texto);
    const std::string titulos = titulostecnico(w, m);
    EXPECT_EQ(f->lbconquistas->text(), qs(titulos).replace("\r\n", "\n"));
    EXPECT_EQ(f->lbtitulos->text().isEmpty(), titulos.empty());
    EXPECT_TRUE(f->lbgaleria->isVisible());
}

}  // namespace

TEST_F(Tecnicos, TheListAddsAndRemovesHumansThroughItsButtons) {
    QPointer<TForm13> t = abre();
    ASSERT_TRUE(t);
    World& w = mundo();
    const int primeiro = w.geral.tecnicoshumanos[1];
    ASSERT_GE(primeiro, 0);
    const std::string clube = w.times[size_t(w.geral.timeatual)].nome.utf8();
    int removido = -1;
    bool visto = false;
    testkit::expectModal([&](Form& f) {
        auto* d = qobject_cast<TForm50*>(&f);
        ASSERT_TRUE(d);
        visto = true;
        TGxGrid* g = d->grid1;
        ASSERT_EQ(g->GetRowCount(), 1);
        EXPECT_EQ(d->tecnicodalinha(0), primeiro);
        EXPECT_EQ(celula(g, "gxclube", 0).toStdString(), clube);
        EXPECT_FALSE(d->btremover->isEnabled());
        EXPECT_TRUE(d->btadicionar->isEnabled());

        // "OK", the close box after a name, the close box without one.
        responde("Zé Primeiro", true);
        testkit::click(d->btadicionar);
        responde("Zé Segundo", false);
        testkit::click(d->btadicionar);
        responde("", false);
        testkit::click(d->btadicionar);
        // Refused with a message, the dialog staying for another name: a
        // letter the game cannot keep (it would read "?"). A name of blanks
        // is a name like any other: "OK" takes it.
        testkit::expectModal([](Form& f) {
            auto* n = qobject_cast<TForm51*>(&f);
            ASSERT_TRUE(n);
            const size_t caixas = testkit::messageBoxes().size();
            testkit::fill(n->Edit1, QString::fromUtf8("Zé \u5F20"));
            testkit::click(n->btok);
            ASSERT_EQ(testkit::messageBoxes().size(), caixas + 1);
            EXPECT_TRUE(testkit::messageBoxes().back().text.contains(QChar(0x5F20)));
            EXPECT_TRUE(n->isVisible());
            EXPECT_EQ(n->modalResult(), mrNone);
            testkit::fill(n->Edit1, "  ");
            ASSERT_TRUE(n->btok->isEnabled());
            testkit::click(n->btok);
            EXPECT_EQ(testkit::messageBoxes().size(), caixas + 1);
        });
        testkit::click(d->btadicionar);
        ASSERT_EQ(g->GetRowCount(), 4);
        EXPECT_EQ(celula(g, "gxtecnico", 1), "Zé Primeiro");
        EXPECT_EQ(celula(g, "gxtecnico", 2), "Zé Segundo");
        EXPECT_EQ(celula(g, "gxtecnico", 3), "  ");
        EXPECT_EQ(celula(g, "gxclube", 2), "");
        EXPECT_EQ(celula(g, "numero", 2), "3");
        for (const char* nome : {"Quinto", "Sexto"}) {
            responde(nome, true);
            testkit::click(d->btadicionar);
        }
        ASSERT_EQ(g->GetRowCount(), 6);
        EXPECT_FALSE(d->btadicionar->isEnabled());
        const int zeprimeiro = d->tecnicodalinha(1), zesegundo = d->tecnicodalinha(2);
        ASSERT_EQ(w.tecnicos[size_t(zeprimeiro)].nome.utf8(), "Zé Primeiro");

        // Kept: the human with a club, and one who coaches a national team.
        struct Caso {
            int linha;
            const char* aviso;
        };
        w.tecnicos[size_t(zesegundo)].naselecao = 1;
        for (const Caso& c : {Caso{0, kAvisoRemoverHumano}, Caso{2, kAvisoRemoverSelecao}}) {
            const size_t caixas = testkit::messageBoxes().size();
            testkit::clickRow(g, c.linha);
            ASSERT_TRUE(d->btremover->isEnabled());
            testkit::click(d->btremover);
            ASSERT_EQ(testkit::messageBoxes().size(), caixas + 1);
            EXPECT_EQ(testkit::messageBoxes().back().text.toStdString(), c.aviso);
            EXPECT_EQ(g->GetRowCount(), 6);
        }
        EXPECT_EQ(listahumanos(w).size(), 6u);

        // Removed: his row goes from the list, his name and titles stay on
        // his manager row; the next human starts on a row without history.
        w.titulos.push_back({1, 1, w.geral.timeatual, 1, zeprimeiro});
        testkit::clickRow(g, 1);
        testkit::click(d->btremover);
        removido = zeprimeiro;
        ASSERT_EQ(g->GetRowCount(), 5);
        EXPECT_EQ(celula(g, "gxtecnico", 1), "Zé Segundo");
        // The rows left keep their running numbers.
        EXPECT_EQ(celula(g, "numero", 1), "3");
        EXPECT_EQ(celula(g, "numero", 4), "6");
        EXPECT_TRUE(d->btadicionar->isEnabled());
        EXPECT_FALSE(d->btremover->isEnabled());
        responde("Zé Novo", true);
        testkit::click(d->btadicionar);
        ASSERT_EQ(g->GetRowCount(), 6);
        const int novo = d->tecnicodalinha(5);
        EXPECT_NE(novo, zeprimeiro);
        EXPECT_EQ(w.tecnicos[size_t(novo)].nome.utf8(), "Zé Novo");
        EXPECT_EQ(titulostecnico(w, novo), "");
        foto(d, "TForm50");
        testkit::click(d->btfechar);
    });
    menutecnicos(t, "Adicionar/Remover ténicos");
    ASSERT_TRUE(visto);
    EXPECT_TRUE(testkit::stepFailures().empty());
    ASSERT_GE(removido, 0);
    EXPECT_EQ(w.tecnicos[size_t(removido)].nome.utf8(), "Zé Primeiro");
    EXPECT_NE(titulostecnico(w, removido), "");
    for (int k = 1; k <= 6; ++k) EXPECT_NE(w.geral.tecnicoshumanos[k], removido);
}

// The ranking opened on the human's manager by his name on the main screen,
// the world's ranking by the country list, a champion's titles and his
// gallery by the link; the gallery of the managers menu is the human's own.
TEST_F(Tecnicos, TheRankingShowsEveryManagersCareerTitlesAndGallery) {
    QPointer<TForm13> t = abre(true);
    ASSERT_TRUE(t);
    World& w = mundo();
    ASSERT_GE(w.geral.temporada, 3);
    const int clube = w.geral.timeatual;
    const int humano = w.times[size_t(clube)].tecnico;
    ASSERT_TRUE(w.tecnicoValido(humano));
    // A champion of the two seasons, and the row a foreign club's title
    // without a manager names (-1).
    int campeao = -1;
    for (const titulo_& ti : w.titulos)
        if (ti.colocacao == 1 && w.tecnicoValido(ti.tecnico) && campeao < 0) campeao = ti.tecnico;
    ASSERT_GE(campeao, 0);
    w.titulos.push_back({1, 1, clube, 1, -1});

    bool visto = false;
    testkit::expectModal([&](Form& fm) {
        auto* f = qobject_cast<TForm47*>(&fm);
        ASSERT_TRUE(f);
        visto = true;
        const int pais = w.times[size_t(clube)].pais;
        ASSERT_EQ(f->paisesdalista().back(), -1);  // "Internacional" last
        EXPECT_EQ(f->combopais->currentText(), qs(std::string(nomespaises[size_t(pais)])));
        const std::vector<LinhaRankingTecnico> nacional = rankingtecnicos(w, pais);
        confererows(f, nacional);
        const int sel = f->grid1->GetSelectedRow();
        ASSERT_EQ(f->tecnicodalinha(sel), humano);
        conferetecnico(f, w, humano);
        foto(f, "TForm47");

        // The world: international points, every manager with a name.
        testkit::choose(f->combopais, f->combopais->count() - 1);
        const std::vector<LinhaRankingTecnico> mundial = rankingtecnicos(w, -1);
        confererows(f, mundial);
        EXPECT_EQ(f->grid1->GetSelectedRow(), 0);
        conferetecnico(f, w, mundial[0].tecnico);

        // A champion: his titles, then his gallery by the link.
        const int linha = linharanking(mundial, campeao);
        testkit::clickRow(f->grid1, linha);
        conferetecnico(f, w, campeao);
        EXPECT_FALSE(f->lbconquistas->text().isEmpty());
        foto(f, "TForm47-champion");
        testkit::expectModal([&](Form& gm) {
            auto* g = qobject_cast<TForm19*>(&gm);
            ASSERT_TRUE(g);
            const std::vector<LinhaGaleria> linhas = galeriatrofeus(w, campeao);
            ASSERT_FALSE(linhas.empty());
            EXPECT_EQ(g->Label1->text().toStdString(), w.tecnicos[size_t(campeao)].nome.utf8());
            ASSERT_EQ(g->grid1->GetRowCount(), int(linhas.size()));
            for (int r = 0; r < int(linhas.size()); ++r) {
                EXPECT_EQ(g->cabecalho(r), linhas[size_t(r)].cabecalho);
                EXPECT_EQ(celula(g->grid1, "gxclube", r).toStdString(), linhas[size_t(r)].clube);
                EXPECT_EQ(celula(g->grid1, "gxano", r).toStdString(), linhas[size_t(r)].ano);
            }
            foto(g, "TForm19");
            testkit::click(g->GradButton1);
        });
        testkit::click(f->lbgaleria);
        testkit::click(f->btfechar);
    });
    testkit::click(t->lb_tec);
    ASSERT_TRUE(visto);

    // The managers menu holds its three items, no gallery among them.
    QStringList itens;
    for (QAction* a : t->menutecnicos->actions()) itens << a->text();
    EXPECT_EQ(itens, QStringList({QString::fromUtf8("Ranking de Técnicos"),
                                  QString::fromUtf8("Adicionar/Remover ténicos"),
                                  QString::fromUtf8("Últimas contratações de técnicos")}));

    // The menu's ranking opens on nobody: the first row of the human's
    // country is shown.
    int primeiro = -2;
    testkit::expectModal([&](Form& fm) {
        auto* f = qobject_cast<TForm47*>(&fm);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->grid1->GetSelectedRow(), 0);
        primeiro = f->tecnicodalinha(0);
        f->closeForm();
    });
    menutecnicos(t, "Ranking de Técnicos");
    EXPECT_EQ(primeiro, rankingtecnicos(w, w.times[size_t(clube)].pais).at(0).tecnico);
    EXPECT_TRUE(testkit::stepFailures().empty());
}

// A long career a page at a time: 31 seasons give pages of 15, 15 and 1
// rows, ">>" and "<<" shown as there is more each way.
TEST_F(Tecnicos, TheCareerPagesForwardAndBack) {
    QPointer<TForm13> t = abre();
    ASSERT_TRUE(t);
    World& w = mundo();
    const int clube = w.geral.timeatual;
    const int m = w.times[size_t(clube)].tecnico;
    for (int k = 1; k <= 31; ++k) w.historicotecnicos.push_back({m, 38, 20, 8, 60, 0, clube, k});
    bool visto = false;
    testkit::expectModal([&](Form& fm) {
        auto* f = qobject_cast<TForm47*>(&fm);
        ASSERT_TRUE(f);
        visto = true;
        struct Passo {
            TGradButton* botao;  // pressed before the check (none first)
            int primeira;
            bool anterior, proxima;
        };
        for (const Passo& p :
             {Passo{nullptr, 0, false, true}, Passo{f->btproxima, 15, true, true},
              Passo{f->btproxima, 30, true, false}, Passo{f->btanterior, 15, true, true},
              Passo{f->btanterior, 0, false, true}}) {
            SCOPED_TRACE(p.primeira);
            if (p.botao) testkit::click(p.botao);
            EXPECT_EQ(f->pcarreira->Caption().HTMLText(), carreiratecnico(w, m, p.primeira).texto);
            EXPECT_EQ(f->btanterior->isVisible(), p.anterior);
            EXPECT_EQ(f->btproxima->isVisible(), p.proxima);
        }
        foto(f, "TForm47-career");
        // Esc does not close the ranking; its "X" does.
        testkit::key(f, Qt::Key_Escape);
        EXPECT_EQ(f->modalResult(), mrNone);
        testkit::click(f->btfechar);
    });
    testkit::click(t->lb_tec);
    EXPECT_TRUE(visto);
    EXPECT_TRUE(testkit::stepFailures().empty());
}

}  // namespace vz::telas

namespace vz::telas {

// A manager with ten lines of titles (the national teams' tournaments, the
// club world cup, cup, state and both editions of both continental cups):
// the ranking's one titles label holds them all, nothing cut, as the screen
// check sees it.
TEST_F(Tecnicos, TheRankingsTitlesLabelHoldsTenLines) {
    QPointer<TForm13> t = abre();
    ASSERT_TRUE(t);
    World& w = mundo();
    w.geral.continentalon = w.geral.continental2on = 1;
    const int clube = w.geral.timeatual;
    const int m = w.times[size_t(clube)].tecnico;
    ASSERT_TRUE(w.tecnicoValido(m));
    auto competicao = [&](int tipo, int pais, int divisao) {
        w.campeonatos.push_back({tipo, pais, divisao});
        return int(w.campeonatos.size()) - 1;
    };
    auto titulo = [&](int campeonato, int time) {
        for (int n = 0; n < 12; ++n) w.titulos.push_back({n + 1, campeonato, time, 1, m});
    };
    for (int tipo : {7, 8, 9, 5, 2, 3}) titulo(competicao(tipo, -1, -1), clube);
    for (int tipo : {4, 6})
        for (int edicao : {0, 1}) titulo(competicao(tipo, -1, edicao), clube);
    const std::string titulos = titulostecnico(w, m);
    ASSERT_EQ(std::count(titulos.begin(), titulos.end(), '\n'), 10);

    bool visto = false;
    testkit::expectModal([&](Form& fm) {
        auto* f = qobject_cast<TForm47*>(&fm);
        ASSERT_TRUE(f);
        visto = true;
        ASSERT_EQ(f->tecnicodalinha(f->grid1->GetSelectedRow()), m);
        conferetecnico(f, w, m);
        const std::vector<QString> problemas = testkit::layoutProblems(f);
        EXPECT_TRUE(problemas.empty()) << problemas.front().toStdString();
        foto(f, "TForm47-titles");
        testkit::click(f->btfechar);
    });
    testkit::click(t->lb_tec);
    EXPECT_TRUE(visto);
}

}  // namespace vz::telas
