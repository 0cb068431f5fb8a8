// The main screen over a new career: its keys, the menus of screens still to
// come shown disabled, the play road to the next match day, and the options
// it opens (each change in the career and the settings file; closing with an
// autosave choice and no name asks for one).
#include <QAction>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <algorithm>

#include "controls/canvas/blend.h"
#include "controls/grid/column_classes.h"
#include "controls/grid/column_displays.h"
#include "controls/grid/grid.h"
#include "controls/grid/testkit/grid_testing.h"
#include "controls/smooth/smooth_label.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/smooth/smooth_progress_bar.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/vz_combo.h"
#include "loop/main_screen_rules.h"
#include "matchday/screens/tour/match_tour.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/main_record.h"
#include "shell/money_text.h"
#include "shell/player_record.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/options_screen.h"
#include "shell/screens/play_road.h"
#include "shell/screens/program.h"
#include "shell/screens/save_name_dialog.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/tour/layout_check.h"
#include "shell/settings.h"
#include "shell/world.h"
#include "tests/support/paths.h"
#include "tests/support/screens/harness.h"

namespace vz::telas {

class MainScreen : public ScreenTest {
protected:
    TForm13* abre() {
        novacarreira();
        return abreprincipal();
    }
};

TEST_F(MainScreen, KeysMenusAndThePlayRoad) {
    QPointer<TForm13> t = abre();
    ASSERT_TRUE(t);
    EXPECT_GT(t->gridview1->GetRowCount(), 10);
    EXPECT_TRUE(t->isVisible());

    // F3 opens the options, F2 saves (asking a name first), F5 the standings
    // and Ctrl+T the fixtures; Shift+Ctrl+T does nothing.
    testkit::key(t, Qt::Key_F3);
    testkit::key(t, Qt::Key_F2);
    testkit::key(t, Qt::Key_F5);
    testkit::key(t, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    testkit::key(t, Qt::Key_T, Qt::ControlModifier);
    ASSERT_EQ(testkit::modalsShown().size(), 4u);
    EXPECT_EQ(testkit::modalsShown()[0], "vz::TForm32");
    EXPECT_EQ(testkit::modalsShown()[1], "vz::TForm40");
    EXPECT_EQ(testkit::modalsShown()[2], "vz::TForm36");
    EXPECT_EQ(testkit::modalsShown()[3], "vz::TForm63");

    // The game menu: resignation shown and enabled (its question is built).
    for (QAction* a : t->menujogo->actions()) {
        if (a->text() == "Se demitir") {
            EXPECT_TRUE(a->isVisible());
            EXPECT_TRUE(a->isEnabled());
        }
        if (a->text().startsWith("Opções")) {
            EXPECT_TRUE(a->isEnabled());
        }
    }
    // The squad's player actions by their rules: the sale and the contract
    // open (their own tests), retirement waits for a player of 32 or more.
    const int j = t->jogadorselecionado();
    EXPECT_EQ(t->vender->isEnabled(), menujogador(mundo(), j).vender);
    EXPECT_EQ(t->aposentar->isEnabled(), mundo().jogadores[size_t(j)].idade >= 32);
    EXPECT_TRUE(t->contrato->isEnabled());

    // "Escalar Time": the lineup screen, the round on its clock and the
    // day's report are played through, and the next main screen opens.
    const int dia = mundo().geral.dia;
    const int dias = diasjogados();
    TourPartida partida;
    partida.foto = [](Form*, const char*, const char*) {};
    partida.fotosdodia = false;
    EXPECT_NE(tourdia(*t, partida), nullptr);
    flushDeletes();
    EXPECT_TRUE(t.isNull());
    EXPECT_GT(diasjogados(), dias);
    EXPECT_GT(mundo().geral.dia, dia);
    ASSERT_NE(TForm13::atual(), nullptr);
    delete TForm13::atual();
}

// The link at the foot of the screen names the product and its home page:
// the player's manual installed with it, opened with the desktop's program
// for it.
TEST_F(MainScreen, TheFootersLinkOpensTheManual) {
    QPointer<TForm13> t = abre();
    ASSERT_TRUE(t);
    const QString manual = QString(VZ_BIN_DIR) + "/manual.html";
    EXPECT_EQ(t->Label23->HTMLText().join(""),
              "Varzelan 2011 - " + QFileInfo(manual).absoluteFilePath());
    ASSERT_TRUE(QFileInfo(manual).isFile());
    testkit::click(t->Label23);
    EXPECT_EQ(testkit::openedUrls(), (std::vector<QString>{QFileInfo(manual).absoluteFilePath()}));
    delete t.data();
}

TEST_F(MainScreen, OptionsWriteTheCareerAndTheFileAndSaveOnClosing) {
    novacarreira();
    QPointer<TForm32> o = new TForm32();
    o->showForm();
    EXPECT_EQ(o->combos[1]->itemIndex(), -1);  // 800 ms: no item has it
    testkit::choose(o->combos[1], 3);
    EXPECT_EQ(mundo().geral.velocidade, 600);
    std::string v;
    lerini(arquivoini(), "opcoes", "opvelocidade", v);
    EXPECT_EQ(v, "3");
    ASSERT_TRUE(o->cksom->Checked());
    testkit::click(o->cksom);
    EXPECT_EQ(mundo().geral.som, 0);
    lerini(arquivoini(), "opcoes", "opsom", v);
    EXPECT_EQ(v, "0");
    // The league list flips the country's display flag in the career only.
    const int marca = o->list1->ColumnByName("marcado")->GetIndex();
    testkit::clickCell(o->list1, marca, 0);
    EXPECT_EQ(mundo().paises[0].mostrarjogos, 1);
    testkit::clickCell(o->list1, marca, 0);
    EXPECT_EQ(mundo().paises[0].mostrarjogos, 0);

    // An autosave choice and no save name: closing asks for the name.
    testkit::choose(o->combos[2], 2);
    testkit::expectModal([](Form& f) {
        auto& d = dynamic_cast<TForm40&>(f);
        testkit::fill(d.edtnome, "opcoes");
        testkit::click(d.btsalvar);
    });
    testkit::click(o->btfechar);
    flushDeletes();
    EXPECT_TRUE(o.isNull());
    EXPECT_EQ(mundo().geral.nomesave.str(), "opcoes.s11");
}

}  // namespace vz::telas

namespace vz::telas {

namespace {
// The players of the squad grid in row order, and one column's numbers.
std::vector<int> coluna(TGxGrid* g, const char* nome) {
    std::vector<int> v;
    const int c = g->ColumnByName(nome)->GetIndex();
    for (int r = 0; r < g->GetRowCount(); ++r) {
        QString s;
        g->GetCellString(c, r, s);
        v.push_back(s.toInt());
    }
    return v;
}
void clicacabecalho(TGxGrid* g, const char* nome) { testkit::clickHeader(g, nome); }
}  // namespace

// "P" puts the squad back in its default order (whatever was sorted before);
// "Salário" and "Passe" sort by the whole money units of their hidden
// columns, not by the text shown, the direction turning at every click.
TEST_F(MainScreen, TheSquadGridSortsByItsOwnKeys) {
    QPointer<TForm13> t = abre();
    ASSERT_TRUE(t);
    TGxGrid* g = t->gridview1;
    const std::vector<int> padrao = ordemelenco(mundo(), mundo().geral.timeatual);
    ASSERT_EQ(coluna(g, "id"), padrao);
    auto ordenado = [](std::vector<int> v, bool asc) {
        if (asc) return std::is_sorted(v.begin(), v.end());
        return std::is_sorted(v.rbegin(), v.rend());
    };
    struct Caso {
        const char* cabecalho;
        const char* chave;
    };
    for (const Caso c : {Caso{"salario", "salariot"}, Caso{"passe", "passet"}}) {
        SCOPED_TRACE(c.cabecalho);
        // The sort's pivots come from the career's one generator.
        const uint32_t semente = mundo().rng.randseed;
        clicacabecalho(g, c.cabecalho);
        EXPECT_NE(mundo().rng.randseed, semente);
        EXPECT_TRUE(ordenado(coluna(g, c.chave), true));
        clicacabecalho(g, c.cabecalho);
        EXPECT_TRUE(ordenado(coluna(g, c.chave), false));
        EXPECT_NE(coluna(g, "id"), padrao);
        clicacabecalho(g, "posicaojog");
        EXPECT_EQ(coluna(g, "id"), padrao);
    }
    // A column that sorts by itself, then "P" again.
    clicacabecalho(g, "forca");
    EXPECT_TRUE(ordenado(coluna(g, "forca"), true));
    clicacabecalho(g, "posicaojog");
    EXPECT_EQ(coluna(g, "id"), padrao);
    delete t;
}

}  // namespace vz::telas

namespace vz::telas {

// Taking a player off the transfer list and offering him for loan act on
// him alone: the selection stays on his row, his value shows again and the
// button goes.
TEST_F(MainScreen, PlayerActionsKeepTheSelection) {
    QPointer<TForm13> t = abre();
    ASSERT_TRUE(t);
    TGxGrid* g = t->gridview1;
    const int linha = 3;
    QString id;
    g->GetCellString(g->ColumnByName("id")->GetIndex(), linha, id);
    const int j = id.toInt();
    jogador_& p = mundo().jogadores[size_t(j)];
    p.avenda = 1;
    p.precovenda = p.passe * 2;
    t->atualizaelenco();
    testkit::clickRow(g, linha);
    ASSERT_EQ(t->jogadorselecionado(), j);
    EXPECT_TRUE(t->btretirar->isVisibleTo(t));
    auto passe = [&] {
        QString s;
        g->GetCellString(g->ColumnByName("passe")->GetIndex(), linha, s);
        return utf8(s);
    };
    const int32_t valor = int32_t(unidadesMoeda(p.passe));
    EXPECT_EQ(passe(), formatadinheirok(int32_t(unidadesMoeda(p.precovenda))));

    testkit::click(t->btretirar);
    EXPECT_EQ(p.avenda, 0);
    EXPECT_EQ(p.precovenda, 0);
    EXPECT_EQ(passe(), formatadinheirok(valor));
    EXPECT_FALSE(t->btretirar->isVisibleTo(t));
    EXPECT_EQ(t->jogadorselecionado(), j);

    // The squad menu, by a right click on his row.
    auto acao = [&](const char* texto) {
        testkit::click(g, testkit::cellPoint(g, 2, linha), Qt::RightButton);
        testkit::choose(t->menuelenco, QString::fromUtf8(texto));
    };
    acao("Pôr para empréstimo");
    EXPECT_EQ(p.emprestado, 1);
    EXPECT_EQ(t->jogadorselecionado(), j);
    acao("Não pôr para empréstimo");
    EXPECT_EQ(p.emprestado, 0);
    EXPECT_EQ(t->jogadorselecionado(), j);
    delete t;
}

}  // namespace vz::telas

namespace vz::telas {

// On an 800 x 600 screen the head-to-head lines keep their last figure on
// the line: the label reaches past the column stop at 250 by the width of
// the goals against.
TEST_F(MainScreen, TheHeadToHeadLinesFitOnTheSmallestScreen) {
    screen::setTestMetrics(800, 600, 96);
    QPointer<TForm13> t = abre();
    ASSERT_TRUE(t);
    testkit::click(t->Image13);
    const QFontMetrics fm(t->lb_conf2->Font().font);
    EXPECT_GE(t->lb_conf2->width(), 250 + fm.horizontalAdvance("99GC"));
    EXPECT_LE(t->lb_conf2->x() + t->lb_conf2->width(), t->p_conf->width());
    delete t;
    screen::setTestMetrics(1024, 768, 96);
}

}  // namespace vz::telas

namespace vz::telas {

// The matches menu as it opens: the cup bracket only when the national cup
// is played; the continental knockout bracket only with the continental
// cups on, and usable once either cup reached its knockout rounds.
TEST_F(MainScreen, TheMatchesMenuFollowsTheCompetitionsInPlay) {
    QPointer<TForm13> t = abre();
    ASSERT_TRUE(t);
    auto acao = [&](const char* texto) {
        for (QAction* a : t->menujogos->actions())
            if (a->text() == QString::fromUtf8(texto)) return a;
        return static_cast<QAction*>(nullptr);
    };
    QAction* copa = acao("Tabela Copa");
    QAction* inter = acao("2ª fase - Competições internacionais");
    ASSERT_TRUE(copa && inter);
    geral_& g = mundo().geral;
    struct Caso {
        uint8_t copanacional, continentalon;
        int rodada1, rodada2;
        bool vecopa, veinter, usainter;
    };
    for (const Caso c : {Caso{1, 1, 2, 3, true, true, false}, Caso{0, 1, 4, 1, false, true, true},
                         Caso{1, 1, 1, 5, true, true, true}, Caso{1, 0, 6, 6, true, false, true}}) {
        SCOPED_TRACE(testing::Message()
                     << int(c.copanacional) << int(c.continentalon) << c.rodada1 << c.rodada2);
        g.copanacional = c.copanacional;
        g.continentalon = c.continentalon;
        g.cont1[1] = c.rodada1;
        g.cont2[1] = c.rodada2;
        Q_EMIT t->menujogos->aboutToShow();
        EXPECT_EQ(copa->isVisible(), c.vecopa);
        EXPECT_EQ(inter->isVisible(), c.veinter);
        if (c.veinter) {
            EXPECT_EQ(inter->isEnabled(), c.usainter);
        }
    }
    delete t;
}

// The team-morale face: the screen's creation loads the face of the club on
// turn as it stands, with no hint; a refresh after the first screen's flag
// shows the face and hint of the morale the upkeep judged; the club panel
// alone (the colours' dialog) leaves both as they are.
TEST_F(MainScreen, TheTeamMoraleFaceComesWithTheUpkeepsJudgement) {
    QPointer<TForm13> t = abre();
    ASSERT_TRUE(t);
    time_& c = mundo().times[size_t(mundo().geral.timeatual)];
    ASSERT_EQ(mundo().telainicial, 0);
    c.moral = 0;
    t->atualizatela();
    EXPECT_TRUE(t->imgmoral->picture().isNull());
    const struct {
        int moral;
        const char* dica;
    } casos[] = {
        {1, "Moral do time: Ruim"}, {2, "Moral do time: Boa"}, {3, "Moral do time: Excelente"}};
    for (const auto& k : casos) {
        c.moral = k.moral;
        t->atualizatela();
        EXPECT_FALSE(t->imgmoral->picture().isNull()) << k.moral;
        EXPECT_EQ(t->imgmoral->toolTip(), QString::fromUtf8(k.dica)) << k.moral;
    }
    const QString dica = t->imgmoral->toolTip();
    c.moral = 1;
    t->mostraclube();
    EXPECT_EQ(t->imgmoral->toolTip(), dica);
    delete t;
}

}  // namespace vz::telas

namespace vz::telas {

// The next match keeps its three lines, the last one "Casa/Fora - round",
// when the opponent's name is long enough to take two lines, on the
// smallest screen and on a large one.
TEST_F(MainScreen, TheNextMatchKeepsItsVenueLineUnderALongOpponentName) {
    for (const auto& [largura, altura] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(testing::Message() << largura << "x" << altura);
        screen::setTestMetrics(largura, altura, 96);
        novacarreira();
        QPointer<TForm13> t = abreprincipal();
        ASSERT_TRUE(t);
        const int adversario = t->lb_infonext->tag;
        ASSERT_TRUE(mundo().timeValido(adversario));
        delete t;
        // A later round, where the opponent's place follows his name.
        mundo().times[size_t(adversario)].nome.setUtf8("Wanderlândia Mamoeiro WMW");
        mundo().times[size_t(adversario)].classificacao[1] = 12;
        mundo().geral.rodada = 15;
        mundo().geral.turno = 2;
        t = abreprincipal();
        ASSERT_TRUE(t);
        const QString texto = MarkupStrip(t->lb_infonext->GetMarkupText());
        ASSERT_TRUE(texto.contains(QString::fromUtf8("Wanderlândia")));
        ASSERT_TRUE(texto.contains(QString::fromUtf8("Casa - ")) ||
                    texto.contains(QString::fromUtf8("Fora - ")));
        for (const QString& p : testkit::layoutProblems(t))
            EXPECT_FALSE(p.contains("lb_infonext")) << p.toStdString();
        delete t;
    }
    screen::setTestMetrics(1024, 768, 96);
}

}  // namespace vz::telas

namespace vz::telas {

// The squad's energy shows as a bar beside its figure on every screen (1365
// x 768 is 1920x1080 and 3840x2160 in the program's scale): at full energy
// the bar has a length to read and leaves "100%" uncovered, and the columns
// around keep their titles and texts whole.
TEST_F(MainScreen, TheSquadsEnergyBarShowsOnEveryScreen) {
    for (const auto& [largura, altura] :
         {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 1024}, std::pair{1365, 768}}) {
        SCOPED_TRACE(testing::Message() << largura << "x" << altura);
        screen::setTestMetrics(largura, altura, 96);
        QPointer<TForm13> t = abre();
        ASSERT_TRUE(t);
        TGxGrid* g = t->gridview1;
        auto* energia = dynamic_cast<TGxProgressColumn*>(g->ColumnByName("energia"));
        ASSERT_NE(energia, nullptr);
        const TRect celula{0, 0, energia->Width(), g->RowSize()};
        const ProgressLayout barra = MeasureProgress(*energia, celula, 100);
        EXPECT_GE(barra.bar.width(), 20);
        QImage rascunho(1, 1, QImage::Format_RGB32);
        Canvas medida(&rascunho);
        medida.font = energia->Font();
        EXPECT_LE(celula.left + 2 + medida.textWidth("100%"), barra.outer.left);
        for (const char* nome : {"funcaojog", "forca", "salario", "passe", "habilidades"}) {
            TGxCustomColumn* c = g->ColumnByName(nome);
            medida.font = c->Font();
            int texto = medida.textWidth(c->Header().Caption());
            for (int r = 0; r < g->GetRowCount(); ++r) {
                QString s;
                g->GetCellString(c->GetIndex(), r, s);
                texto = std::max(texto, medida.textWidth(s));
            }
            EXPECT_LE(texto + 4, c->Width()) << nome;
        }
        delete t;
    }
    screen::setTestMetrics(1024, 768, 96);
}

}  // namespace vz::telas

namespace vz::telas {

// The player's card keeps each of its lines whole on every screen: a
// transfer value and a salary of many figures stay on the line of their
// titles instead of breaking onto the next one.
TEST_F(MainScreen, ThePlayersCardKeepsItsLinesWholeOnEveryScreen) {
    for (const auto& [largura, altura] :
         {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 800}, std::pair{1366, 768},
          std::pair{1280, 1024}}) {
        SCOPED_TRACE(testing::Message() << largura << "x" << altura);
        screen::setTestMetrics(largura, altura, 96);
        QPointer<TForm13> t = abre();
        ASSERT_TRUE(t);
        const int j = t->jogadorselecionado();
        ASSERT_GT(j, 0);
        jogador_& jog = mundo().jogadores[size_t(j)];
        auto altura_do_cartao = [&](int64_t passe, int64_t salario) {
            jog.passe = paraMoeda(passe);
            jog.salario = paraMoeda(salario);
            t->infojogador(j);
            t->lb_infojog->grab();  // measured as it is drawn
            return t->lb_infojog->MeasuredHeight();
        };
        const int curto = altura_do_cartao(1, 1);
        EXPECT_EQ(altura_do_cartao(99999999, 999999), curto);
        delete t;
    }
    screen::setTestMetrics(1024, 768, 96);
}

}  // namespace vz::telas

namespace vz::telas {

// The club's name in its one 20-point type, a long one as a short one, on
// the smallest screen and on a large one; no caption stands over the board's
// and the fans' bars.
TEST_F(MainScreen, TheClubsNameKeepsItsType) {
    struct Caso {
        int largura, altura;
        const char* nome;
    };
    for (const Caso& c : {Caso{800, 600, "Ferroviário Wanderlândia"}, Caso{800, 600, "Real Sul"},
                          Caso{1280, 1024, "Ferroviário Wanderlândia"}}) {
        SCOPED_TRACE(testing::Message() << c.largura << "x" << c.altura << " " << c.nome);
        screen::setTestMetrics(c.largura, c.altura, 96);
        novacarreira();
        mundo().times[size_t(mundo().geral.timeatual)].nome.setUtf8(c.nome);
        QPointer<TForm13> t = abreprincipal();
        ASSERT_TRUE(t);
        EXPECT_EQ(t->findChild<QWidget*>("lbdiretoria"), nullptr);
        EXPECT_EQ(t->findChild<QWidget*>("lbtorcida"), nullptr);
        for (smooth::TVzSmoothLabel* l : {t->nometime, t->nometime_shad}) {
            EXPECT_EQ(l->Caption().Text(), c.nome);
            EXPECT_EQ(l->Caption().Font().size, 20);
        }
        delete t;
    }
    screen::setTestMetrics(1024, 768, 96);
}

// The board's and the fans' gauges fill with the club's colour and show
// their figures in its text colour, whatever the two are: a red club whose
// second colour is orange, blue on blue, yellow on green.
TEST_F(MainScreen, TheGaugesFiguresTakeTheClubsTextColour) {
    struct Caso {
        TColor fundo, texto;
    };
    for (const Caso& c :
         {Caso{rgb(200, 16, 32), rgb(255, 200, 0)}, Caso{rgb(0, 0, 160), rgb(0, 0, 255)},
          Caso{rgb(0, 100, 40), rgb(255, 223, 0)}}) {
        novacarreira();
        time_& clube = mundo().times[size_t(mundo().geral.timeatual)];
        clube.cores[0] = int32_t(c.fundo);
        clube.cores[1] = int32_t(c.texto);
        QPointer<TForm13> t = abreprincipal();
        ASSERT_TRUE(t);
        for (smooth::TVzSmoothProgressBar* b : {t->bar1, t->bar2})
            EXPECT_EQ(b->Appearance().ProgressFont().color, c.texto) << c.fundo;
        delete t;
    }
}

}  // namespace vz::telas
