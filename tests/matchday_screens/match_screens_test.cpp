// The match-day screens offscreen: the lineup screen's drops and commit into
// the round, the round screen's clock (speed keys, fast mode, half time, a
// player sent off, a row clicked between ticks), the live screen's
// substitution limit, the match dialogs' answers, the shoot-out played on its
// screen, the day's report and its continuation, the engine test form on
// its copy of the career, and the sounds.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cstring>

#include "controls/grid/column_displays.h"
#include "controls/grid/grid.h"
#include "controls/grid/number_edit.h"
#include "controls/grid/testkit/grid_testing.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/progress_cyl.h"
#include "controls/widgets/vz_combo.h"
#include "loop/main_screen_rules.h"
#include "loop/state_finals.h"
#include "matchday/rules/report_view.h"
#include "matchday/screens/day_report_screen.h"
#include "matchday/screens/engine_test_screen.h"
#include "matchday/screens/lineup_screen.h"
#include "matchday/screens/live_match_screen.h"
#include "matchday/screens/match_decisions.h"
#include "matchday/screens/match_dialogs.h"
#include "matchday/screens/match_kit.h"
#include "matchday/screens/report_screen.h"
#include "matchday/screens/round_screen.h"
#include "matchday/screens/season_decisions.h"
#include "matchday/screens/season_summary_screen.h"
#include "matchday/screens/shootout_screens.h"
#include "matchday/screens/state_finals_screen.h"
#include "newgame/club_choice.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/services.h"
#include "round/round_driver.h"
#include "shell/appearance_records.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/event_record.h"
#include "shell/fixture_record.h"
#include "shell/lineup_record.h"
#include "shell/match_record.h"
#include "shell/match_report_record.h"
#include "shell/money_text.h"
#include "shell/name_tables.h"
#include "shell/player_record.h"
#include "shell/round_state_record.h"
#include "shell/save_file.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/screens.h"
#include "shell/screens/som.h"
#include "shell/screens/tour/layout_check.h"
#include "shell/screens/world_builder_window.h"
#include "shell/start_tables.h"
#include "shell/state_championship_record.h"
#include "shell/statistic_record.h"
#include "shell/world.h"
#include "tests/support/paths.h"
#include "tests/support/round/fixture.h"
#include "tests/support/screens/harness.h"

namespace vz::telas {

namespace {

template <class F>
F* aberta() {
    return testkit::shown<F>();
}

// Closes every screen left open.
void fechatudo() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<Form*>(w); f && f->isVisible() && f != menuprincipal())
            f->closeForm();
}

// Four clubs playing 0 - 1 and 2 - 3 today; the clubs in `humanos` are human.
void mundopequeno(const std::vector<int>& humanos, uint32_t semente = 11) {
    World w;
    vzrodada::criamundo(w, 4, 1, semente);
    for (int t : humanos) w.times[size_t(t)].humano = 1;
    w.paises[0].comhumano = 1;
    w.geral.numhumanos = int(humanos.size());
    w.geral.intervalo = 1;
    vzrodada::jogoshoje(w, 1, 0, {{0, 1}, {2, 3}});
    vzrodada::escalatodos(w);
    mundo() = std::move(w);
}

// The small world with club 0 human, and its match against club 1 prepared
// as the round prepares the day's only match, of competition kind `tipo`
// (1 the league).
World& umjogo(int tipo = 1) {
    mundopequeno({0});
    World& w = mundo();
    limparodada(w);
    w.rodadaatual->numjogos = 1;
    preparajogo(w, 1, tipo, -1, 1, 0);
    return w;
}

// A penalty for the human's club in that match, his available takers offered.
PedidoPenalti penaltihumano(const World& w) {
    PedidoPenalti p;
    p.jogo = 1;
    p.timepenalti = 0;
    p.timegoleiro = 1;
    p.humanobate = true;
    p.batedores = batedoresdisponiveis(w, 0);
    return p;
}

// The narration of the human's penalty taken by `batedor`.
NarracaoPenalti narracaohumano(int batedor) {
    NarracaoPenalti n;
    n.humanobate = true;
    n.timepenalti = 0;
    n.batedor = batedor;
    return n;
}

// A round screen that counts how often the driver arms its clock.
class TelaContada : public TForm46 {
public:
    int armados = 0;
    void ligarelogio(World& w, int ms) override {
        ++armados;
        TForm46::ligarelogio(w, ms);
    }
};

}  // namespace

class TelasPartida : public ScreenTest {
protected:
    // Sound on, with the game's sounds open under their names.
    static void ligasons(World& w) {
        w.geral.som = 1;
        for (const SomConst& s : sons)
            abresom(QString(VZ_BIN_DIR) + "/" + qs(s.arquivo), qs(s.alias));
    }

    // A new career at its first day, the lineups made and the day's first
    // batch drawn: the round is ready to be played.
    void preparaprimeirodia() {
        novacarreira();
        World& w = mundo();
        ASSERT_FALSE(criatelaprincipal(w).rodada);
        escalacoesautomaticas(w);
        primeirolote(w);
    }

    // The first day prepared and played, and its report open on the first
    // match it shows.
    void abrerelatorio(TForm67*& r) {
        ASSERT_NO_FATAL_FAILURE(preparaprimeirodia());
        ASSERT_GT(jogarodada(mundo()), 0);
        r = new TForm67();
        r->show();
    }

    void TearDown() override {
        testkit::handleModals(nullptr);
        fechatudo();
        ScreenTest::TearDown();
    }
};

TEST_F(TelasPartida, TheLineupScreenDropsPlayersAndCommitsIntoTheRound) {
    novacarreira();
    World& w = mundo();
    ASSERT_FALSE(criatelaprincipal(w).rodada);
    auto* e = new TForm87();
    e->show();
    // "4-4-2" from the formation list fills every shirt.
    testkit::choose(e->combtat, 3);
    for (int k = 1; k <= 18; ++k) EXPECT_GT(e->escalacao().vagas[k].jogador, 0) << k;
    EXPECT_FALSE(e->labescal[2]->HTMLText().join("").isEmpty());

    // A player dragged from the list onto a shirt: the real drag of the form.
    int linha = -1;
    for (size_t i = 0; i < e->escalacao().lista.size() && linha < 0; ++i)
        if (e->escalacao().lista[i].estado == kLivre) linha = int(i);
    ASSERT_GE(linha, 0);
    const int jogador = e->escalacao().lista[size_t(linha)].jogador;
    // Pressed on a row, moved past the drag's threshold, let go on a shirt.
    auto arrastalinha = [&](int r, int vaga) {
        const QPoint em = testkit::cellPoint(e->gridview1, 2, r);
        testkit::press(e->gridview1, em);
        testkit::moveTo(e->gridview1, em + QPoint(20, 0));
        const QPoint centro = e->camisa[size_t(vaga)]->rect().center();
        testkit::moveTo(e->camisa[size_t(vaga)], centro);
        testkit::release(e->camisa[size_t(vaga)], centro);
    };
    auto arrastacamisa = [&](int de, int para) {
        testkit::press(e->camisa[size_t(de)], e->camisa[size_t(de)]->rect().center());
        const QPoint centro = e->camisa[size_t(para)]->rect().center();
        testkit::moveTo(e->camisa[size_t(para)], centro);
        testkit::release(e->camisa[size_t(para)], centro);
    };
    arrastalinha(linha, 9);
    EXPECT_EQ(e->escalacao().vagas[9].jogador, jogador);

    // The substitute of shirt 18 dragged onto shirt 17 leaves 18 empty; a
    // starter's shirt exchanged with it: the commit is refused with the message.
    const int reserva = e->escalacao().vagas[18].jogador;
    for (size_t i = 0; i < e->escalacao().lista.size(); ++i)
        if (e->escalacao().lista[i].jogador == reserva) arrastalinha(int(i), 17);
    ASSERT_LE(e->escalacao().vagas[18].jogador, 0);
    arrastacamisa(4, 18);
    ASSERT_LE(e->escalacao().vagas[4].jogador, 0);
    testkit::click(e->bt_irprojogo);
    ASSERT_EQ(testkit::modalsShown().size(), 1u);
    EXPECT_EQ(testkit::modalsShown()[0], "vz::smooth::TVzSmoothMessageDialogForm");
    EXPECT_TRUE(e->isVisible());

    // A full lineup is committed; the only human's turn ends in the round.
    arrastacamisa(18, 4);
    QPointer<TForm87> guarda(e);
    testkit::click(e->bt_irprojogo);
    flushDeletes();
    EXPECT_TRUE(guarda.isNull());
    const int t = w.geral.timeatual;
    ASSERT_GE(w.times[size_t(t)].escalacao, 0);
    // The screen's slot 9 is the row's slot 8.
    EXPECT_EQ(w.escalacoes[size_t(w.times[size_t(t)].escalacao)].titulares[7], jogador);
    EXPECT_NE(aberta<TForm46>(), nullptr);
}

// The lineup screen as the game lays it out: no captions of its own beside
// the formation's and the captain's lists; the condition column shown; the
// bench captions at (390 - 18, top + 42), 90 wide, the goalkeeper's at
// (x - 18, y + 42); the formation shown, picked again, redoes the lineup.
TEST_F(TelasPartida, TheLineupScreensCaptionsAndTheFormationPickedAgain) {
    novacarreira();
    World& w = mundo();
    ASSERT_FALSE(criatelaprincipal(w).rodada);
    auto* e = new TForm87();
    e->show();
    for (QLabel* l : e->findChildren<QLabel*>())
        for (const char* texto : {"Formação:", "Capitão:"})
            EXPECT_NE(l->text(), QString::fromUtf8(texto)) << l->objectName().toStdString();
    EXPECT_TRUE(e->gridview1->ColumnByName("condicao")->Visible());
    testkit::choose(e->combtat, 3);
    std::vector<int> primeira;
    for (int k = 1; k <= 18; ++k) primeira.push_back(e->escalacao().vagas[k].jogador);
    auto confere = [&](int k, int x, int y, int largura) {
        const QWidget* l = e->labescal[size_t(k)];
        EXPECT_EQ(l->x(), e->scaled(x)) << k;
        EXPECT_EQ(l->y(), e->scaled(y)) << k;
        EXPECT_EQ(l->width(), e->scaled(x + largura) - e->scaled(x)) << k;
    };
    confere(1, 165 - 18, 533 + 42, 90);
    for (int b = 1; b <= 7; ++b) confere(11 + b, 390 - 18, pontosbanco[b] + 42, 90);
    // A shirt exchanged by hand, then "4-4-2" picked again while it shows.
    testkit::press(e->camisa[2], e->camisa[2]->rect().center());
    testkit::moveTo(e->camisa[12], e->camisa[12]->rect().center());
    testkit::release(e->camisa[12], e->camisa[12]->rect().center());
    ASSERT_EQ(e->escalacao().vagas[2].jogador, primeira[11]);
    ASSERT_EQ(e->combtat->currentIndex(), 3);
    testkit::choose(e->combtat, 3);
    for (int k = 1; k <= 18; ++k)
        EXPECT_EQ(e->escalacao().vagas[k].jogador, primeira[size_t(k - 1)]) << k;
    e->closeForm();
    flushDeletes();
}

// A kept lineup restored at the opening shows its shirts, the substitutes'
// captions and no starter's caption (the starters' shirts are placed again
// at its end). A drop changes only the slots it names: a shirt moved on the
// pitch keeps its caption at (x - 13, y + 48) while other shirts change.
TEST_F(TelasPartida, TheKeptLineupsCaptionsAndADropsOwnSlots) {
    novacarreira();
    World& w = mundo();
    ASSERT_FALSE(criatelaprincipal(w).rodada);
    w.geral.manterescalacao = 1;
    auto* e = new TForm87();
    e->show();
    testkit::choose(e->combtat, 3);
    testkit::click(e->bt_voltar);
    flushDeletes();
    e = new TForm87();
    e->show();
    for (int k = 1; k <= 18; ++k) {
        ASSERT_GT(e->escalacao().vagas[k].jogador, 0) << k;
        EXPECT_EQ(e->labescal[size_t(k)]->HTMLText().join("").isEmpty(), k <= 11) << k;
    }
    // Shirt 5 onto the free square of code 20, then shirts 2 and 3 exchanged.
    const ponto_ alvo = pontoscampo[20];
    testkit::press(e->camisa[5], e->camisa[5]->rect().center());
    ASSERT_TRUE(e->Image3->isVisible());
    const QPoint em(e->scaled(alvo.x + 20), e->scaled(alvo.y + 20));
    testkit::moveTo(e->Image3, em);
    testkit::release(e->Image3, em);
    ASSERT_EQ(e->escalacao().vagas[5].codigo, 20);
    const QPoint legenda(e->scaled(alvo.x - 13), e->scaled(alvo.y + 48));
    EXPECT_EQ(e->labescal[5]->pos(), legenda);
    EXPECT_FALSE(e->labescal[5]->HTMLText().join("").isEmpty());
    testkit::press(e->camisa[2], e->camisa[2]->rect().center());
    testkit::moveTo(e->camisa[3], e->camisa[3]->rect().center());
    testkit::release(e->camisa[3], e->camisa[3]->rect().center());
    EXPECT_EQ(e->labescal[5]->pos(), legenda);
    EXPECT_FALSE(e->labescal[2]->HTMLText().join("").isEmpty());
    EXPECT_FALSE(e->labescal[3]->HTMLText().join("").isEmpty());
    EXPECT_TRUE(e->labescal[4]->HTMLText().join("").isEmpty());  // untouched since the restore
    e->closeForm();
    flushDeletes();
}

TEST_F(TelasPartida, TheSquadListShowsGoalsAndStatusAndAPressedRowIsDragged) {
    novacarreira();
    World& w = mundo();
    ASSERT_FALSE(criatelaprincipal(w).rodada);
    const int t = w.geral.timeatual;
    std::vector<int> elenco;
    for (int p = 1; p < int(w.jogadores.size()); ++p)
        if (w.jogadores[size_t(p)].time == t) elenco.push_back(p);
    ASSERT_GE(elenco.size(), 3u);
    // Goals in two competitions add up; an injured player says so.
    const int artilheiro = elenco[1], contundido = elenco[2];
    w.estatgols.push_back({artilheiro, 3, 0, t});
    w.estatgols.push_back({artilheiro, 2, 5, t});
    w.jogadores[size_t(contundido)].contundidoate = datahoje(w) + 10;

    auto* e = new TForm87();
    e->show();
    auto linhade = [&](int p) {
        for (size_t i = 0; i < e->escalacao().lista.size(); ++i)
            if (e->escalacao().lista[i].jogador == p) return int(i);
        return -1;
    };
    EXPECT_EQ(e->gridview1->GetCellTextByVariant("gols", linhade(artilheiro)), "5");
    EXPECT_EQ(e->gridview1->GetCellTextByVariant("gols", linhade(elenco[0])), "0");

    // Pressing a row selects it and starts the drag of its player.
    const int livre = elenco[0] == contundido ? elenco[1] : elenco[0];
    const int r = linhade(livre);
    testkit::clickRow(e->gridview1, linhade(contundido));
    EXPECT_TRUE(e->Label2->HTMLText().join("").contains("Jogador contundido"));
    const QPoint em = testkit::cellPoint(e->gridview1, 4, r);
    testkit::press(e->gridview1, em);
    EXPECT_EQ(e->gridview1->GetSelectedRow(), r);
    testkit::moveTo(e->gridview1, em + QPoint(20, 0));
    const QPoint alvo = e->camisa[5]->rect().center();
    testkit::moveTo(e->camisa[5], alvo);
    testkit::release(e->camisa[5], alvo);
    EXPECT_EQ(e->escalacao().vagas[5].jogador, livre);
}

// The squad list on the smallest screen and on a large one: its columns at
// their design widths, in proportion to the screen; every shown column lies
// inside the list's visible width (no sideways scrolling), the columns
// beside the name show their header and every cell whole, the status icons
// and the energy bars keep their room, and a name cut for want of room
// shows whole in its hint.
TEST_F(TelasPartida, TheSquadListShowsEveryColumnWhole) {
    struct Caso {
        int largura, altura;
        bool nomecortado;
    };
    for (const Caso& caso : {Caso{800, 600, true}, Caso{1280, 1024, true}}) {
        SCOPED_TRACE(testing::Message() << caso.largura << "x" << caso.altura);
        screen::setTestMetrics(caso.largura, caso.altura, 96);
        novacarreira();
        World& w = mundo();
        ASSERT_FALSE(criatelaprincipal(w).rodada);
        // A player of the club, given the widest texts a row holds: the
        // longest name, strength 100, goals and age in two figures, the
        // widest pair of characteristics.
        const int primeiro = [&] {
            for (int p = 1; p < int(w.jogadores.size()); ++p)
                if (w.jogadores[size_t(p)].time == w.geral.timeatual) return p;
            return 0;
        }();
        ASSERT_GT(primeiro, 0);
        jogador_& j = w.jogadores[size_t(primeiro)];
        j.nome.setUtf8("Wanderlânio Bragança");
        j.forca = 100;
        j.idade = 38;
        w.estatgols.push_back({primeiro, 38, 0, w.geral.timeatual});
        const QFontMetrics letra(makeFont("Tahoma", 8));  // the lists' letters
        auto par = [&](int a, int b) {
            return letra.horizontalAdvance(qs(std::string(caracteristicasabrev[size_t(a)]) + "/" +
                                              std::string(caracteristicasabrev[size_t(b)])));
        };
        for (int a = 0; a < 14; ++a)
            for (int b = 0; b < 14; ++b)
                if (a != b && par(a, b) > par(j.caract1, j.caract2)) j.caract1 = a, j.caract2 = b;
        auto* e = new TForm87();
        e->show();
        TGxGrid* g = e->gridview1;
        // The squad is longer than the list: its vertical bar takes its room
        // from the columns.
        ASSERT_GT(g->GetRowCount(), 20);
        int direita = 0;
        for (int c = 0; c < g->Columns().ColumnCount(); ++c) {
            TGxCustomColumn* col = g->Columns().ColumnAt(c);
            if (!col->Visible()) continue;
            direita += col->Width();
            EXPECT_LE(direita, g->GetColumnsClientWidth()) << col->Name.toStdString();
        }
        EXPECT_EQ(g->GetHorzOverflow(), 0);
        // The grid's own measure of each column's header and texts.
        for (const char* nome : {"posicaojog", "forca", "lado", "gols", "habilidades", "idade"}) {
            TGxCustomColumn* col = g->ColumnByName(nome);
            const int tem = col->Width();
            g->BestFitColumn(col->GetIndex(), 0, false);
            EXPECT_LE(col->Width(), tem) << nome;
            col->SetWidth(tem);
        }
        TGxCustomColumn* energia = g->ColumnByName("energia");
        const int temenergia = energia->Width();
        g->BestFitColumn(energia->GetIndex(), 2, false);
        EXPECT_LE(energia->Width(), temenergia) << "Energia";
        energia->SetWidth(temenergia);
        const ProgressLayout barra =
            MeasureProgress(*static_cast<TGxProgressColumn*>(energia), {0, 0, temenergia, 19}, 100);
        EXPECT_GE(barra.bar.width(), 10);
        EXPECT_GE(g->ColumnByName("status")->Width(), iconesescalacao().width());
        // The long name: the mouse over it shows it whole in a hint when its
        // cell cuts it.
        const int linha = [&] {
            for (size_t i = 0; i < e->escalacao().lista.size(); ++i)
                if (e->escalacao().lista[i].jogador == primeiro) return int(i);
            return -1;
        }();
        ASSERT_GE(linha, 0);
        testkit::moveTo(g, testkit::cellPoint(g, g->ColumnByName("nome")->GetIndex(), linha));
        EXPECT_EQ(g->HintText(),
                  caso.nomecortado ? QString::fromUtf8("Wanderlânio Bragança") : QString());
        e->closeForm();
        flushDeletes();
    }
    screen::setTestMetrics(1024, 768, 96);
}

// The screens players have today, and the listed wide screen 768 pixels
// high that the listed factor overflowed: the main screen, the lineup and
// the round screen fill the screen's height or width, lie inside it, and
// pass the check of a screen as a person sees it.
TEST_F(TelasPartida, TheRoadsScreensFillTheScreensPlayersHave) {
    const QSize telas[] = {{1920, 1080}, {2560, 1440}, {3840, 2160}, {1366, 768}, {1280, 720}};
    for (const QSize& tela : telas) {
        SCOPED_TRACE(testing::Message() << tela.width() << "x" << tela.height());
        screen::setTestMetrics(tela.width(), tela.height(), 96);
        auto confere = [&](Form* f, const char* nome) {
            ASSERT_NE(f, nullptr) << nome;
            processMessages();
            const QSize s = f->size();
            EXPECT_LE(s.width(), tela.width()) << nome;
            EXPECT_LE(s.height(), tela.height()) << nome;
            EXPECT_TRUE(s.width() == tela.width() || s.height() == tela.height())
                << nome << " " << s.width() << "x" << s.height();
            for (const QString& p : testkit::layoutProblems(f))
                ADD_FAILURE() << nome << ": " << p.toStdString();
        };
        ASSERT_NO_FATAL_FAILURE(preparaprimeirodia());
        confere(abreprincipal(), "main screen");
        delete TForm13::atual();
        auto* e = new TForm87();
        e->show();
        confere(e, "lineup");
        e->closeForm();
        auto* r = new TForm46();
        r->show();
        testkit::fireTimer(*r->ralt1);
        confere(r, "round");
        r->closeForm();
        flushDeletes();
    }
    screen::setTestMetrics(1024, 768, 96);
}

// The round's panels at the game's heights: a league division 210 (clubs in
// twenties) or 110, the friendlies by their number, the continental groups
// 500, the cup's and the knockouts' by their rows; each row inside its
// panel. The home score stands at left 252.
TEST_F(TelasPartida, TheRoundsPanelsTakeTheGamesHeights) {
    struct Caso {
        const char* nome;
        int tipo, formato, numjogos, fase;
        std::vector<int> alturas;
    };
    const Caso casos[] = {
        {"league, divisions of 20", 1, 2, 20, 0, {210, 210, 210, 210}},
        {"league, divisions of 10", 1, 4, 20, 0, {110, 110, 110, 110}},
        {"one friendly", 0, 4, 1, 0, {55}},
        {"four friendlies", 0, 4, 4, 0, {115}},
        {"five friendlies", 0, 4, 5, 0, {140}},
        {"six friendlies", 0, 4, 6, 0, {160}},
        {"continental groups", 4, 4, 16, 1, {500}},
        {"continental quarter-finals", 4, 4, 4, 5, {115}},
        {"the national cup's first phase", 2, 4, 16, 0, {355}},
    };
    for (const Caso& c : casos) {
        World w;
        w.geral.tipo = c.tipo;
        w.geral.formato = c.formato;
        w.geral.cont1[1] = c.fase;
        w.rodadaatual->numjogos = c.numjogos;
        w.jogosrodada.assign(41, jogos{});
        const LayoutRodada L = layoutrodada(w);
        std::vector<int> alturas;
        for (const PainelRodada& p : L.paineis) {
            alturas.push_back(p.altura);
            for (const int y : p.topolinha) EXPECT_LE(y + 20, p.altura) << c.nome;
        }
        EXPECT_EQ(alturas, c.alturas) << c.nome;
    }
    mundopequeno({1});
    auto* r = new TForm46();
    r->show();
    const TForm46::Linha& l = r->linhas[1];
    ASSERT_NE(l.labp1, nullptr);
    EXPECT_EQ(l.labp1->x(), mulDiv(252, r->scaleNum(), r->scaleDen()));
    EXPECT_LT(l.labp1->x() + l.labp1->width(), l.labx->x() + 1);
    r->closeForm();
    flushDeletes();
}

// F1 .. F6 choose the clock's speed; after any key, one of them or not, the
// clock runs at the chosen speed, fast mode's 1 ms included.
TEST_F(TelasPartida, SpeedKeysSetTheClockAndAnyKeyEndsFastMode) {
    mundopequeno({1});
    auto* r = new TForm46();
    r->show();
    const int velocidades[6] = {3000, 2000, 600, 300, 100, 50};
    for (int k = 0; k < 6; ++k) {
        testkit::key(r, Qt::Key_F1 + k);
        EXPECT_EQ(r->ralt1->interval(), velocidades[k]);
        EXPECT_EQ(mundo().geral.velocidade, velocidades[k]);
    }
    r->closeForm();
    flushDeletes();

    // Any other key, whatever it is, only sets the speed: the screen stays,
    // opens nothing and the clock goes on at the chosen speed.
    for (const int k : {int(Qt::Key_A), int(Qt::Key_Escape), int(Qt::Key_Tab), int(Qt::Key_F7),
                        int(Qt::Key_F10)}) {
        SCOPED_TRACE(k);
        mundopequeno({1});
        mundo().geral.rapido = 1;
        testkit::modalsShown().clear();
        QPointer<TForm46> f = new TForm46();
        f->show();
        EXPECT_EQ(f->ralt1->interval(), 1);
        testkit::key(f, k);
        ASSERT_TRUE(f && f->isVisible());
        EXPECT_TRUE(testkit::modalsShown().empty());
        EXPECT_EQ(f->ralt1->interval(), mundo().geral.velocidade);
        testkit::fireTimer(*f->ralt1);
        EXPECT_EQ(f->ralt1->interval(), mundo().geral.velocidade);
        EXPECT_TRUE(f->ralt1->enabled());
        f->closeForm();
        flushDeletes();
    }
}

TEST_F(TelasPartida, TheRowsKeepTheBadgesReadWithTheScreenTickAfterTick) {
    // The four clubs' mini badges in a data folder of the test's own.
    QDir d(dir.filePath("teams/miniescudos"));
    ASSERT_TRUE(d.mkpath("."));
    mundopequeno({1});
    for (int t = 0; t < 4; ++t) {
        mundo().times[size_t(t)].imagem.setUtf8("clube" + std::to_string(t));
        QImage img(18, 18, QImage::Format_RGB32);
        img.fill(QColor(60 * t, 120, 40));
        ASSERT_TRUE(img.save(d.filePath(QString("mini_clube%1.bmp").arg(t)), "BMP"));
    }
    struct Pasta {
        Pasta(const QString& p) { setDataDir(p); }
        ~Pasta() { setDataDir(VZ_BIN_DIR); }
    } pasta(dir.path());
    auto* r = new TForm46();
    r->show();
    testkit::fireTimer(*r->ralt1);
    auto cor = [](Image* i) { return i->picture().toImage().pixelColor(9, 9); };
    for (int s : {1, 2}) {
        const jogos& j = mundo().jogosrodada[size_t(s)];
        ASSERT_FALSE(r->linhas[size_t(s)].esc1->picture().isNull()) << s;
        ASSERT_FALSE(r->linhas[size_t(s)].esc2->picture().isNull()) << s;
        EXPECT_EQ(cor(r->linhas[size_t(s)].esc1), QColor(60 * j.time1, 120, 40));
        EXPECT_EQ(cor(r->linhas[size_t(s)].esc2), QColor(60 * j.time2, 120, 40));
    }
    // Gone from the disk: the ticks draw the rows from the pictures already
    // read, never from the files again.
    ASSERT_TRUE(d.removeRecursively());
    for (int t = 0; t < 30; ++t) testkit::fireTimer(*r->ralt1);
    ASSERT_GT(mundo().rodadaatual->tickrodada, 30);
    for (int s : {1, 2}) {
        EXPECT_FALSE(r->linhas[size_t(s)].esc1->picture().isNull()) << s;
        EXPECT_FALSE(r->linhas[size_t(s)].esc2->picture().isNull()) << s;
    }
}

// A stadium's name of thirty letters stands at the start of its row in the
// row's own box and type, one line, cut where the box ends, on the smallest
// screen and on a large one, as a short one does.
TEST_F(TelasPartida, TheRowsShowAStadiumNameInTheirOwnBox) {
    const std::string longo = "Estádio Municipal Wanderlândia";
    ASSERT_EQ(qs(longo).size(), 30);  // the most a club's stadium holds
    for (const auto& [largura, altura] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(testing::Message() << largura << "x" << altura);
        screen::setTestMetrics(largura, altura, 96);
        mundopequeno({1});
        mundo().times[0].estadio.setUtf8(longo);
        mundo().times[2].estadio.setUtf8("Arena Sul");
        auto* r = new TForm46();
        r->show();
        testkit::fireTimer(*r->ralt1);
        for (int s : {1, 2}) {
            const int casa = mundo().jogosrodada[size_t(s)].time1;
            const Label* est = r->linhas[size_t(s)].est;
            EXPECT_EQ(est->text(), qs(mundo().times[size_t(casa)].estadio.utf8()));
            EXPECT_FALSE(est->wordWrap());
            EXPECT_EQ(est->height(), r->linhas[size_t(s)].labt1->height());
            EXPECT_EQ(est->y(), r->linhas[size_t(s)].labt1->y());
            EXPECT_EQ(est->font().pixelSize(), r->linhas[1].est->font().pixelSize());
        }
        r->closeForm();
        flushDeletes();
    }
    screen::setTestMetrics(1024, 768, 96);
}

// An event is written at its own 11 points whatever its length, on the
// smallest screen and on a large one: never smaller, never cut with an
// ellipsis, with no hint of its own.
TEST_F(TelasPartida, TheRowsWriteAnEventAtItsOwnSize) {
    struct Caso {
        int largura, altura;
        const char *sai, *entra;
    } casos[] = {
        {800, 600, "Zé Lima", "Tito Sá"},
        {800, 600, "Huandro Lisares", "Jozinho Vasoulho"},
        {800, 600, "Wanderlânio Bragança", "Maximiliano Wanderle"},
        {1280, 1024, "Wanderlânio Bragança", "Maximiliano Wanderle"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.largura << "x" << c.altura << " " << c.sai);
        screen::setTestMetrics(c.largura, c.altura, 96);
        mundopequeno({1});
        World& w = mundo();
        auto* r = new TForm46();
        r->show();
        testkit::fireTimer(*r->ralt1);
        const int casa = w.jogosrodada[1].time1;
        int p[2] = {0, 0}, n = 0;
        for (size_t j = 1; j < w.jogadores.size() && n < 2; ++j)
            if (w.jogadores[j].time == casa) p[n++] = int(j);
        ASSERT_EQ(n, 2);
        w.jogadores[size_t(p[0])].nome.setUtf8(c.sai);
        w.jogadores[size_t(p[1])].nome.setUtf8(c.entra);
        w.lancesrodada.push_back(lance_{19, casa, p[0], p[1], 150, 1});
        mostralance(w, *r, int(w.lancesrodada.size()) - 1);
        const TForm46::Linha& l = r->linhas[1];
        const QString inteiro = QString("(%1) %2 %3'")
                                    .arg(QString::fromUtf8(c.sai), QString::fromUtf8(c.entra))
                                    .arg(minutojogo(150));
        EXPECT_EQ(l.labeven_n->text(), inteiro);
        EXPECT_TRUE(l.labeven->GetMarkupText().contains("size=\"11\""));
        EXPECT_FALSE(l.labeven->Ellipsis());
        EXPECT_FALSE(l.labeven->HintShowFull);
        EXPECT_TRUE(l.labeven->Hint.isEmpty());
        r->closeForm();
        flushDeletes();
    }
    screen::setTestMetrics(1024, 768, 96);
}

TEST_F(TelasPartida, HalfTimeOpensOneLiveScreenPerHumanMatch) {
    mundopequeno({1, 3});
    auto* r = new TForm46();
    r->show();
    std::vector<std::pair<int, int>> vistos;  // (slot, tick)
    testkit::handleModals([&](Form& f) {
        if (auto* v = qobject_cast<TForm88*>(&f)) {
            vistos.push_back({v->jogoaberto(), mundo().rodadaatual->tickrodada});
            EXPECT_TRUE(mundo().rodadaatual->intervaloativo);
            EXPECT_FALSE(r->ralt1->enabled());
            testkit::click(v->bt_irprojogo);
            return true;
        }
        return false;  // other dialogs take the computer's answer
    });
    for (int t = 0; t < 92; ++t) testkit::fireTimer(*r->ralt1);
    ASSERT_EQ(vistos.size(), 2u);
    EXPECT_EQ(vistos[0], std::make_pair(1, 92));
    EXPECT_EQ(vistos[1], std::make_pair(2, 92));
    // After the pass the clock goes on, once.
    EXPECT_TRUE(r->ralt1->enabled());
    EXPECT_FALSE(mundo().rodadaatual->intervaloativo);
    EXPECT_EQ(mundo().rodadaatual->tempojogo, 2);
}

TEST_F(TelasPartida, APlayerSentOffOpensTheLiveScreenAndTheClockResumesOnce) {
    bool visto = false;
    for (uint32_t semente = 1; semente <= 60 && !visto; ++semente) {
        World w;
        vzrodada::criamundo(w, 40, 1, semente);
        for (time_& t : w.times) t.humano = 1;
        w.paises[0].comhumano = 1;
        w.geral.intervalo = 0;
        std::vector<std::pair<int, int>> pares;
        for (int t = 0; t < 40; t += 2) pares.push_back({t, t + 1});
        vzrodada::jogoshoje(w, 1, 0, pares);
        vzrodada::escalatodos(w);
        mundo() = std::move(w);
        auto* r = new TelaContada();
        r->show();
        int tiquevisto = -1;
        testkit::handleModals([&](Form& f) {
            if (auto* v = qobject_cast<TForm88*>(&f)) {
                tiquevisto = mundo().rodadaatual->tickrodada;
                EXPECT_TRUE(mundo().rodadaatual->emtique);
                EXPECT_FALSE(r->ralt1->enabled());
                testkit::click(v->bt_irprojogo);
                // Closing inside the tick does not restart the clock.
                EXPECT_FALSE(r->ralt1->enabled());
                return true;
            }
            return false;
        });
        for (int t = 0; t < 189 && tiquevisto < 0; ++t) {
            const int antes = r->armados;
            testkit::fireTimer(*r->ralt1);
            if (tiquevisto >= 0) {
                visto = true;
                EXPECT_EQ(r->armados, antes + 1) << "seed " << semente;
                EXPECT_TRUE(r->ralt1->enabled());
            }
        }
        testkit::handleModals(nullptr);
        r->closeForm();
        flushDeletes();
    }
    EXPECT_TRUE(visto);
}

// A human club's penalty on the fastest clock (F6): "Bater" pressed in the
// dialog, then the narration told by the dialog's own timers as time passes
// (the opening line, the run-up two seconds on, the outcome two more on),
// the round's clock stopped and the match's minute standing until the
// dialog has closed; then the clock goes on, once.
TEST_F(TelasPartida, TheHumansPenaltyAtTheFastestClockTellsEveryLineWithTheClockStopped) {
    bool visto = false;
    for (uint32_t semente = 1; semente <= 40 && !visto; ++semente) {
        World w;
        vzrodada::criamundo(w, 40, 1, semente);
        for (time_& t : w.times) t.humano = 1;
        w.paises[0].comhumano = 1;
        w.geral.intervalo = 0;
        std::vector<std::pair<int, int>> pares;
        for (int t = 0; t < 40; t += 2) pares.push_back({t, t + 1});
        vzrodada::jogoshoje(w, 1, 0, pares);
        vzrodada::escalatodos(w);
        mundo() = std::move(w);
        auto* r = new TelaContada();
        r->show();
        testkit::key(r, Qt::Key_F6);
        ASSERT_EQ(r->ralt1->interval(), 50);
        int tique = -1, batedor = 0;
        std::vector<std::pair<long long, QString>> linhas;  // (ms after "Bater", line)
        testkit::handleModals([&](Form& f) {
            auto* t = qobject_cast<TForm34*>(&f);
            if (!t || visto) return false;  // other questions: the computer's answer
            if (t->bt1->isVisible()) {
                tique = mundo().rodadaatual->tickrodada;
                EXPECT_FALSE(r->ralt1->enabled());
                testkit::clickRow(t->ListView1, 0);
                batedor = t->ListView1->GetCellTextByVariant("id", 0).toInt();
                testkit::click(t->bt1);
                EXPECT_FALSE(t->bt1->isVisible());
                return true;
            }
            // The narration: a tenth of a second at a time.
            visto = true;
            QPointer<TForm34> g(t);
            const long long inicio = testkit::fixedTicks();
            linhas.push_back({0, t->linha()});
            for (int k = 0; k < 200 && g && g->modalResult() == mrNone; ++k) {
                testkit::advance(100);
                EXPECT_FALSE(r->ralt1->enabled()) << testkit::fixedTicks() - inicio;
                EXPECT_EQ(mundo().rodadaatual->tickrodada, tique);
                if (g && g->linha() != linhas.back().second)
                    linhas.push_back({testkit::fixedTicks() - inicio, g->linha()});
            }
            EXPECT_TRUE(!g || g->modalResult() == mrOk);
            return true;
        });
        for (int k = 0; k < 189 && !visto; ++k) {
            const int antes = r->armados;
            testkit::fireTimer(*r->ralt1);
            if (visto) {
                // The tick that held the penalty ends by starting the clock once.
                EXPECT_EQ(r->armados, antes + 1);
                EXPECT_TRUE(r->ralt1->enabled());
                EXPECT_EQ(r->ralt1->interval(), 50);
            }
        }
        testkit::handleModals(nullptr);
        if (visto) {
            ASSERT_EQ(linhas.size(), 3u) << "seed " << semente;
            const QString nome = qs(mundo().jogadores[size_t(batedor)].nome.utf8());
            EXPECT_TRUE(linhas[0].second.startsWith(nome)) << linhas[0].second.toStdString();
            EXPECT_EQ(linhas[1].first, 2000);
            EXPECT_EQ(linhas[2].first, 4000);
            EXPECT_NE(linhas[1].second, linhas[2].second);
        }
        r->closeForm();
        flushDeletes();
    }
    EXPECT_TRUE(visto);
}

// A score or the event text of a match's row opens that match live, under
// the hand cursor: the screen shows the row's clubs. The venue, the clubs'
// names, the "X" and the attendance open nothing.
TEST_F(TelasPartida, AScoreOrTheEventTextOpensItsMatch) {
    mundopequeno({1});
    auto* r = new TForm46();
    r->show();
    testkit::fireTimer(*r->ralt1);
    const World& w = mundo();
    int abertos = 0;
    for (int s : {1, 2}) {
        TForm46::Linha& l = r->linhas[size_t(s)];
        const QString casa = qs(w.times[size_t(w.jogosrodada[size_t(s)].time1)].nome.utf8());
        for (QWidget* c : std::initializer_list<QWidget*>{l.est, l.labt1, l.labx, l.labt2, l.labpub,
                                                          l.esc1, l.esc2}) {
            EXPECT_NE(c->cursor().shape(), Qt::PointingHandCursor) << c->objectName().toStdString();
            const size_t antes = testkit::modalsShown().size();
            testkit::click(c);
            EXPECT_EQ(testkit::modalsShown().size(), antes) << c->objectName().toStdString();
        }
        for (QWidget* c : std::initializer_list<QWidget*>{l.labp1, l.labp2, l.labeven}) {
            EXPECT_EQ(c->cursor().shape(), Qt::PointingHandCursor) << c->objectName().toStdString();
            testkit::expectModal([&](Form& f) {
                auto* v = qobject_cast<TForm88*>(&f);
                ASSERT_TRUE(v) << c->objectName().toStdString();
                EXPECT_EQ(v->nometime1->caption(), casa) << c->objectName().toStdString();
                ++abertos;
                testkit::click(v->bt_irprojogo);
            });
            testkit::click(c);
        }
    }
    EXPECT_EQ(abertos, 6);
    r->closeForm();
    flushDeletes();
}

TEST_F(TelasPartida, ARowClickedBetweenTicksResumesTheClockWhenTheLiveScreenCloses) {
    mundopequeno({1});
    auto* r = new TForm46();
    r->show();
    testkit::fireTimer(*r->ralt1);
    ASSERT_TRUE(r->ralt1->enabled());
    bool aberto = false;
    testkit::expectModal([&](Form& f) {
        auto* v = qobject_cast<TForm88*>(&f);
        aberto = v != nullptr;
        EXPECT_FALSE(r->ralt1->enabled());
        if (v) testkit::click(v->bt_irprojogo);
    });
    testkit::click(r->linhas[1].labp1);
    EXPECT_TRUE(aberto);
    EXPECT_TRUE(r->ralt1->enabled());
}

TEST_F(TelasPartida, TheFourthSubstitutionShowsTheMessage) {
    World& w = umjogo();
    auto* v = new TForm88(nullptr, 1, 1);
    v->show();
    const escalacao_& e = w.escalacoes[size_t(w.times[0].escalacao)];
    const int reserva = e.reservas[0];
    // A substitution through the real drag: the bench shirt on a starter's.
    auto arrasta = [&](int de, int para) {
        testkit::press(v->camisa[size_t(de)], v->camisa[size_t(de)]->rect().center());
        const QPoint centro = v->camisa[size_t(para)]->rect().center();
        testkit::moveTo(v->camisa[size_t(para)], centro);
        testkit::release(v->camisa[size_t(para)], centro);
    };
    const int topo13 = v->camisa[13]->y(), topo14 = v->camisa[14]->y();
    arrasta(12, 5);
    EXPECT_EQ(e.titulares[4], reserva);
    EXPECT_TRUE(v->camisa[12]->isHidden());
    // The substitute's place stays empty: the bench does not close up.
    EXPECT_EQ(v->camisa[13]->y(), topo13);
    EXPECT_EQ(v->camisa[14]->y(), topo14);
    EXPECT_EQ(w.jogosrodada[1].substituicoes[0], 2);
    w.jogosrodada[1].substituicoes[0] = 0;
    const int titular = e.titulares[5];
    arrasta(13, 6);
    ASSERT_EQ(testkit::modalsShown().size(), 1u);
    EXPECT_EQ(testkit::modalsShown()[0], "vz::smooth::TVzSmoothMessageDialogForm");
    EXPECT_EQ(e.titulares[5], titular);
}

// The live screen closes on Enter, Space and Esc, whatever control has the
// focus, as "Voltar ao jogo >>" does; no other key closes it or changes its
// event list (Ctrl+Shift+F12 shows nothing there).
TEST_F(TelasPartida, TheLiveScreenClosesOnEnterSpaceAndEscAlone) {
    umjogo();
    for (int k :
         {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Space), int(Qt::Key_Escape)}) {
        SCOPED_TRACE(k);
        bool ficou = false;
        testkit::expectModal([&](Form& f) {
            auto& v = dynamic_cast<TForm88&>(f);
            const std::string antes = v.teste->Caption().HTMLText();
            v.comboej->setFocus();
            testkit::key(&v, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
            testkit::key(&v, Qt::Key_F4, Qt::AltModifier);
            testkit::key(&v, Qt::Key_F10);
            ficou = v.modalResult() == mrNone && v.teste->Caption().HTMLText() == antes;
            testkit::key(&v, k, k == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            if (v.modalResult() == mrNone) {
                ADD_FAILURE() << "the key does not close it";
                v.closeForm();
            }
        });
        (new TForm88(nullptr, 1, 1))->showModal();
        EXPECT_TRUE(ficou);
    }
    flushDeletes();
}

TEST_F(TelasPartida, TheLiveScreensEventPanelHoldsItsFifteenLinesAndTheEllipsis) {
    World& w = umjogo();
    const jogos& s = w.jogosrodada[1];
    for (int k = 0; k < 20; ++k)
        w.lancesrodada.push_back({k % 4 == 3 ? 13 : 4, k % 2 ? s.time2 : s.time1,
                                  w.escalacoes[size_t(w.times[0].escalacao)].titulares[k % 10], 1,
                                  5 + 9 * k, 1});
    auto* v = new TForm88(nullptr, 1, 1);
    v->show();
    processMessages();
    EXPECT_NE(v->teste->Caption().HTMLText().find("..."), std::string::npos);
    EXPECT_GE(v->teste->height(), alturamarkup(v->teste) + v->teste->Caption().HTMLTop());
}

namespace {

// The lowest row of the panel, as it stands, that its markup inks (0 when
// the markup is not drawn): the panel drawn with its markup against a copy
// drawn without.
int tintanopainel(smooth::TVzSmoothPanel* p) {
    auto desenha = [&](const std::string& markup) {
        smooth::TVzSmoothPanel copia;
        copia.Assign(*p);
        copia.Caption().setHTMLText(markup);
        copia.PictureContainer = p->PictureContainer;
        copia.resize(p->size());
        QImage img(p->size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        copia.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        return img;
    };
    const QImage com = desenha(p->Caption().HTMLText()), sem = desenha("");
    for (int y = com.height() - 1; y >= 0; --y)
        for (int x = 0; x < com.width(); ++x)
            if (com.pixel(x, y) != sem.pixel(x, y)) return y + 1;
    return 0;
}

// The list holds every line the screen gives it and is drawn whole: measured
// no taller than its panel, inked down to its last line.
void listainteira(smooth::TVzSmoothPanel* p, int linhas) {
    const std::string texto = p->Caption().HTMLText();
    EXPECT_EQ(int(QString::fromStdString(texto).count("<P align")), linhas);
    EXPECT_EQ(int(QString::fromStdString(texto).count("<IMG")), linhas);
    EXPECT_NE(texto.find("...</font>"), std::string::npos);
    const int fundo = p->Caption().HTMLTop() + alturamarkup(p);
    EXPECT_LE(fundo, p->height());
    // The "..." line, the last, is inked: its dots sit on its baseline.
    EXPECT_GT(tintanopainel(p), fundo - 12);
}

}  // namespace

// The longest event lists, on the smallest screen and the designed one: the
// live screen's fifteen events (each with its icon, the longest texts: goals
// and substitutions) and the "..." line, the archived report's twelve and
// its "..." line. Every line is one line of Arial 8 with its icon no taller
// than the text, so each list fits its panel and is drawn.
TEST_F(TelasPartida, TheLongestEventListsAreDrawnWholeInTheirPanels) {
    World& w = umjogo();
    const jogos& s = w.jogosrodada[1];
    const auto& titulares = w.escalacoes[size_t(w.times[0].escalacao)].titulares;
    // Goals of each kind, substitutions, cards and an injury, both sides.
    const int tipos[] = {4, 19, 14, 13, 15, 20, 8, 18, 16, 13, 4, 19, 13, 15, 20, 4, 13, 4, 19, 4};
    for (int k = 0; k < 20; ++k)
        w.lancesrodada.push_back({tipos[k], k % 2 ? s.time2 : s.time1, titulares[k % 10],
                                  tipos[k] == 13 ? 1 + k % 3 : titulares[(k + 3) % 10], 5 + 9 * k,
                                  1});
    for (const auto& [largura, altura] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << largura << "x" << altura);
        screen::setTestMetrics(largura, altura, 96);
        auto* v = new TForm88(nullptr, 1, 1);
        v->show();
        processMessages();
        listainteira(v->teste, 15);
        v->closeForm();
        flushDeletes();
    }
    // The report of a day's match, archived with its events.
    TForm67* r = nullptr;
    ASSERT_NO_FATAL_FAILURE(abrerelatorio(r));
    const int sumula = r->sumulamostrada();
    ASSERT_GE(sumula, 0);
    World& m = mundo();
    const sumula_& a = m.sumulas[size_t(sumula)];
    std::erase_if(m.lances, [&](const lance_& l) { return l.jogo == sumula; });
    for (int k = 0; k < 20; ++k)
        m.lances.push_back({tipos[k], k % 2 ? a.time2 : a.time1, a.jogadores1[k % 10],
                            tipos[k] == 13 ? 1 + k % 3 : a.jogadores1[(k + 3) % 10], 5 + 9 * k,
                            sumula});
    auto* f = new TForm52(nullptr, sumula);
    f->show();
    processMessages();
    listainteira(f->lances, kLancesSumula);
}

// The live screen as the game lays it out: the first leg's goals at the
// column 120 whatever the names; the pitch header with no plate of its own;
// the goalkeeper's caption at (x - 13, y + 48), the bench captions at
// (390 - 13, top + 43), 80 wide; only the other side's name, name panel or
// badge switches sides (its score does not), and the side shown answers no
// click.
TEST_F(TelasPartida, TheLiveScreenAsTheGameLaysItOut) {
    World& w = umjogo(2);
    // A national cup's second leg: the first was played at club 1's.
    w.geral.tipo = 2;
    w.geral.fasecopa = 3;
    w.geral.jogocopa = 2;
    addjogo(w, 1, 0, 3, 2, 0, 1, -1, w.calendario[size_t(w.geral.dia)].data - 7);
    w.partidas.back().gols1 = 3;
    w.partidas.back().gols2 = 1;
    w.times[1].nome.setUtf8("Cruzada Caumbó Paulista");
    auto* v = new TForm88(nullptr, 1, 1);
    v->show();
    processMessages();
    ASSERT_TRUE(v->lb_jogo1->isVisible());
    const QString texto = v->lb_jogo1->HTMLText().join("");
    EXPECT_EQ(texto.count("<IND x=\"120\">"), 2) << texto.toStdString();
    EXPECT_TRUE(v->info1->Transparent());

    const escalacao_& e = w.escalacoes[size_t(w.jogosrodada[1].escalacao1)];
    const ponto_ g = pontoscampo[e.posicoes[10]];
    EXPECT_EQ(v->labescal[11]->x(), v->scaled(g.x - 13));
    EXPECT_EQ(v->labescal[11]->y(), v->scaled(g.y + 48));
    int n = 0;
    for (int k = 12; k <= 18; ++k) {
        if (!v->camisa[size_t(k)]->isVisible()) continue;
        const int topo = pontosbanco[++n];
        EXPECT_EQ(v->camisa[size_t(k)]->y(), v->scaled(topo)) << k;
        EXPECT_EQ(v->labescal[size_t(k)]->x(), v->scaled(390 - 13)) << k;
        EXPECT_EQ(v->labescal[size_t(k)]->y(), v->scaled(topo + 43)) << k;
        EXPECT_EQ(v->labescal[size_t(k)]->width(), v->scaled(377 + 80) - v->scaled(377)) << k;
    }
    EXPECT_GT(n, 0);

    testkit::click(v->p2);
    testkit::click(v->l_tec2);
    EXPECT_EQ(v->ladoaberto(), 1);
    EXPECT_TRUE(v->sh1->isVisible());
    testkit::click(v->nometime1);
    EXPECT_EQ(v->ladoaberto(), 1);
    testkit::click(v->nometime2);
    EXPECT_EQ(v->ladoaberto(), 2);
    EXPECT_TRUE(v->sh2->isVisible());
    testkit::click(v->esc1);
    EXPECT_EQ(v->ladoaberto(), 1);
    testkit::click(v->bck2);
    EXPECT_EQ(v->ladoaberto(), 2);
    v->closeForm();
}

TEST_F(TelasPartida, TheClubPanelsTextsKeepTheirColoursOnEveryClub) {
    World& w = umjogo();
    const jogos& s = w.jogosrodada[1];
    struct Caso {
        TColor fundo, letra;
    };
    const Caso casos[] = {{clWhite, rgb(250, 250, 250)},
                          {clYellow, rgb(230, 230, 0)},
                          {rgb(0, 90, 30), rgb(255, 220, 0)}};
    for (const Caso& c : casos) {
        for (int t : {s.time1, s.time2}) {
            w.times[size_t(t)].cores[0] = int32_t(c.fundo);
            w.times[size_t(t)].cores[1] = int32_t(c.letra);
        }
        auto* v = new TForm88(nullptr, 1, 1);
        v->show();
        processMessages();
        for (Label* nome : {v->nometime1, v->nometime2})
            EXPECT_EQ(nome->palette().color(QPalette::WindowText), toQColor(c.letra));
        for (TMarkupLabel* placar : {v->p1, v->p2}) EXPECT_EQ(placar->Font().color, clWhite);
        for (TMarkupLabel* tec : {v->l_tec1, v->l_tec2})
            EXPECT_NE(tec->HTMLText().join("").indexOf("color=\"#C1C100\""), -1);
        v->closeForm();
    }
}

// The injury dialog's sound: none for an injured goalkeeper when a
// goalkeeper sits on the bench, whether he can still come on or already
// plays (then nobody is offered and the button closes); every other injury
// plays "contusao".
TEST_F(TelasPartida, TheInjuryDialogIsSilentForAGoalkeeperWithOneOnTheBench) {
    World& w = umjogo();
    DecisoesPartida d(nullptr, nullptr);
    const escalacao_& e = w.escalacoes[size_t(w.times[0].escalacao)];
    ligasons(w);
    const int goleiro = e.titulares[10], meia = e.titulares[5];
    struct Caso {
        const char* nome;
        int contundido;
        bool candidatos, improvisa, som;
    };
    const Caso casos[] = {
        {"a goalkeeper, the bench's to come on", goleiro, true, false, false},
        {"a goalkeeper, the bench's already on", goleiro, false, false, false},
        {"a goalkeeper, none on the bench", goleiro, true, true, true},
        {"a midfielder", meia, true, false, true},
        {"a midfielder, nobody left", meia, false, false, true},
    };
    for (const Caso& c : casos) {
        PedidoContusao p;
        p.jogo = 1;
        p.time = 0;
        p.jogadorcontundido = c.contundido;
        if (c.candidatos) p.candidatos = {e.reservas[1]};
        p.improvisa = c.improvisa;
        testkit::soundsPlayed().clear();
        bool fechar = false;
        testkit::expectModal([&](Form& f) {
            auto& t = dynamic_cast<TForm53&>(f);
            fechar = t.bt1->caption() == "Fechar";
            if (!fechar) testkit::clickRow(t.ListView1, 0);
            testkit::click(t.bt1);
        });
        d.substitutocontusao(w, p);
        EXPECT_EQ(fechar, !c.candidatos) << c.nome;
        EXPECT_EQ(std::count(testkit::soundsPlayed().begin(), testkit::soundsPlayed().end(),
                             QString("contusao")),
                  c.som ? 1 : 0)
            << c.nome;
    }
    sound::closeAll();
}

TEST_F(TelasPartida, TheDialogsReturnTheHumansAnswers) {
    World& w = umjogo();
    DecisoesPartida d(nullptr, nullptr);
    const escalacao_& e = w.escalacoes[size_t(w.times[0].escalacao)];
    ligasons(w);

    // The injury replacement: the second row chosen; an empty list closes.
    PedidoContusao c;
    c.jogo = 1;
    c.time = 0;
    c.jogadorcontundido = e.titulares[3];
    c.candidatos = {e.reservas[1], e.reservas[2], e.reservas[3]};
    testkit::expectModal([](Form& f) {
        auto& t = dynamic_cast<TForm53&>(f);
        EXPECT_FALSE(t.bt1->isEnabled());
        testkit::clickRow(t.ListView1, 1);
        testkit::click(t.bt1);
    });
    EXPECT_EQ(d.substitutocontusao(w, c).substituto, e.reservas[2]);
    c.candidatos.clear();
    testkit::expectModal([](Form& f) {
        auto& t = dynamic_cast<TForm53&>(f);
        EXPECT_TRUE(t.bt1->isEnabled());
        EXPECT_EQ(t.bt1->caption(), "Fechar");
        testkit::click(t.bt1);
    });
    const RespostaContusao vazia = d.substitutocontusao(w, c);
    EXPECT_FALSE(vazia.automatico);
    EXPECT_EQ(vazia.substituto, -1);

    // The penalty: the third taker of the list kicks, "Bater" clicked where
    // it shows; the narration ends with the outcome line of the draws.
    const PedidoPenalti p = penaltihumano(w);
    testkit::expectModal([](Form& f) {
        auto& t = dynamic_cast<TForm34&>(f);
        testkit::clickRow(t.ListView1, 2);
        testkit::click(t.bt1);
    });
    const RespostaPenalti rp = d.cobrancapenalti(w, p);
    EXPECT_FALSE(rp.automatico);
    EXPECT_EQ(rp.batedor, p.batedores[2]);
    NarracaoPenalti n = narracaohumano(rp.batedor);
    n.gol = true;
    n.desfecho = 5;
    QString ultima;
    testkit::expectModal([&](Form& f) {
        auto& t = dynamic_cast<TForm34&>(f);
        testkit::fireTimer(*t.Timer1);
        testkit::fireTimer(*t.Timer2);
        ultima = t.linha();
    });
    d.penaltinarrado(w, n);
    EXPECT_EQ(ultima, "Cobrança perfeita de " + qs(w.jogadores[size_t(rp.batedor)].nome.utf8()) +
                          "! Gol!!!");
    ASSERT_FALSE(testkit::soundsPlayed().empty());
    EXPECT_EQ(testkit::soundsPlayed().back(), "gol");

    // The shoot-out takers: "Automático" orders the list from its end.
    PedidoBatedores b;
    b.time = 0;
    b.disponiveis = batedoresdisponiveis(w, 0);
    testkit::expectModal([](Form& f) {
        auto& t = dynamic_cast<TForm37&>(f);
        EXPECT_FALSE(t.btp->isEnabled());
        testkit::click(t.bt1);
        testkit::click(t.btp);
    });
    const RespostaBatedores rb = d.ordembatedores(w, b);
    EXPECT_FALSE(rb.automatico);
    EXPECT_EQ(rb.ordem, std::vector<int>(b.disponiveis.rbegin(), b.disponiveis.rend()));
    sound::closeAll();
}

// The human's penalty: every key is swallowed (Enter, Esc, the arrows, Tab:
// no taker chosen, no kick, no close); the mouse chooses the taker and
// presses "Bater". The narration shows where the button was only once the
// button has gone.
TEST_F(TelasPartida, TheHumansPenaltyTakesTheMouseAndNoKey) {
    World& w = umjogo();
    DecisoesPartida d(nullptr, nullptr);
    const PedidoPenalti p = penaltihumano(w);
    ASSERT_GE(p.batedores.size(), 2u);
    testkit::expectModal([](Form& f) {
        auto& t = dynamic_cast<TForm34&>(f);
        EXPECT_FALSE(t.info1->isVisible());
        for (int k : {int(Qt::Key_Return), int(Qt::Key_Escape), int(Qt::Key_Down), int(Qt::Key_Tab),
                      int(Qt::Key_Space)}) {
            testkit::key(&t, k);
            testkit::key(&t, Qt::Key_Return);
        }
        testkit::key(&t, Qt::Key_F4, Qt::AltModifier);
        EXPECT_EQ(t.modalResult(), mrNone);
        EXPECT_TRUE(t.bt1->isVisible());
        EXPECT_FALSE(t.bt1->isEnabled());
        EXPECT_EQ(t.ListView1->GetSelectedRow(), -1);
        testkit::clickRow(t.ListView1, 0);
        ASSERT_TRUE(t.bt1->isEnabled());
        testkit::click(t.bt1);
        EXPECT_FALSE(t.bt1->isVisible());
    });
    const RespostaPenalti rp = d.cobrancapenalti(w, p);
    EXPECT_FALSE(rp.automatico);
    ASSERT_GT(rp.batedor, 0);
    EXPECT_NE(std::find(p.batedores.begin(), p.batedores.end(), rp.batedor), p.batedores.end());
    NarracaoPenalti n = narracaohumano(rp.batedor);
    testkit::expectModal([&](Form& f) {
        auto& t = dynamic_cast<TForm34&>(f);
        EXPECT_TRUE(t.info1->isVisible());
        EXPECT_FALSE(t.linha().isEmpty());
        testkit::fireTimer(*t.Timer1);
        testkit::fireTimer(*t.Timer2);
    });
    d.penaltinarrado(w, n);
    EXPECT_TRUE(testkit::stepFailures().empty());
}

TEST_F(TelasPartida, TheShootOutScreenPlaysTheKicksItIsGiven) {
    mundopequeno({0});
    World& w = mundo();
    disputa_ d;
    d.time1 = 0;
    d.time2 = 1;
    const std::vector<int> a = batedoresdisponiveis(w, 0), b = batedoresdisponiveis(w, 1);
    const bool chutes[7] = {true, false, true, true, false, false, true};
    for (int k = 0; k < 7; ++k)
        d.cobrancas.push_back({k % 2 ? 2 : 1, (k % 2 ? b : a)[size_t(k / 2)], chutes[k]});
    d.vencedor = 1;
    int fechou = 0;
    testkit::expectModal([&](Form& f) {
        auto& t = dynamic_cast<TForm38&>(f);
        for (int i = 0; i < 40 && t.modalResult() == mrNone; ++i)
            for (Timer* tm : {t.Timer3, t.Timer1, t.Timer4, t.Timer2, t.Timer5})
                if (tm->enabled()) {
                    testkit::fireTimer(*tm);
                    break;
                }
        EXPECT_EQ(t.chutesmostrados(), 7);
        EXPECT_EQ(t.lista1->GetRowCount(), 4);
        EXPECT_EQ(t.lista2->GetRowCount(), 3);
        EXPECT_EQ(t.lista1->GetCellTextByVariant("resultado", 0), "Gol");
        EXPECT_EQ(t.lista2->GetCellTextByVariant("resultado", 0), "Perdeu");
        EXPECT_NE(t.vencedor->HTMLText().join("").indexOf(" venceu."), -1);
        ++fechou;
    });
    mostradisputa(nullptr, d);
    EXPECT_EQ(fechou, 1);
}

TEST_F(TelasPartida, TheEngineTestFormLeavesTheCareerAsItWasAndTheClockRunsAfterIt) {
    novacarreira();
    World& w = mundo();
    ASSERT_FALSE(criatelaprincipal(w).rodada);
    // The day's lineups, the human's among them: the rows the form runs on.
    escalacoesautomaticas(w);
    ASSERT_GE(w.escalacoes.size(), 2u);
    auto* e = new TForm87();
    e->show();
    const std::vector<uint8_t> antes = gravajogo(w);
    const std::vector<jogos> jogosantes = w.jogosrodada;
    const size_t lancesantes = w.lancesrodada.size();
    const size_t linhas = w.escalacoes.size();
    int vistos = 0;
    testkit::expectModal([&](Form& f) {
        auto* t = qobject_cast<Tform89*>(&f);
        ASSERT_TRUE(t);
        ++vistos;
        ASSERT_EQ(t->combo1->count(), int(linhas));
        testkit::fill(t->Edit1, "6");
        // The human side's events asked in dialogs: the injury dialog is
        // answered by its first choice, the rest plays on its own.
        testkit::handleModals([](Form& d) {
            if (!qobject_cast<TForm53*>(&d) && !qobject_cast<TForm34*>(&d) &&
                !qobject_cast<TForm54*>(&d))
                return false;
            d.closeForm();
            return true;
        });
        // The texts along the top are outputs, empty until a button fills them.
        for (Label* l : {t->Label1, t->Label2, t->Label3, t->Label4, t->Label5})
            EXPECT_TRUE(l->caption().isEmpty()) << l->objectName().toStdString();
        for (int n = 1; n <= 11; ++n) {
            SCOPED_TRACE(n);
            if (n == 4)
                testkit::expectModal([](Form& v) {
                    auto* a = qobject_cast<TForm88*>(&v);
                    ASSERT_TRUE(a);
                    testkit::click(a->bt_irprojogo);
                });
            if (n == 7) {
                // A human club orders its takers first; then the kicks.
                const World& c = t->copia();
                const int l1 = t->combo1->itemIndex(), l2 = t->combo2->itemIndex();
                for (int l : {l1, l2}) {
                    const int time = timedogoleiro(c, l);
                    if (!c.timeValido(time) || !c.times[size_t(time)].humano) continue;
                    testkit::expectModal([](Form& d) {
                        auto* o = qobject_cast<TForm37*>(&d);
                        ASSERT_TRUE(o);
                        testkit::click(o->bt1);
                        testkit::click(o->btp);
                    });
                }
                testkit::expectModal([](Form& d) {
                    ASSERT_TRUE(qobject_cast<TForm38*>(&d));
                    d.closeForm();
                });
            }
            testkit::click(t->Button[n]);
            if (n == 2) {
                EXPECT_FALSE(t->Label1->caption().isEmpty());
            }
            if (n == 3) {
                EXPECT_TRUE(t->Label3->caption().startsWith("t1: "));
                EXPECT_TRUE(t->MarkupLabel[5]->GetMarkupText().contains("empates="));
            }
            if (n == 8) {
                EXPECT_TRUE(t->Label2->caption().contains(QString::fromUtf8("diferença: ")));
            }
            if (n == 6) {
                EXPECT_TRUE(t->placar->text().contains(" x "));
                EXPECT_TRUE(t->Label4->caption().startsWith("t1: posse "));
                EXPECT_TRUE(t->Label5->caption().startsWith("t2: posse "));
                EXPECT_TRUE(t->MarkupLabel[10]->GetMarkupText().contains("Cartoes t1=ca:"));
                EXPECT_TRUE(t->MarkupLabel[11]->GetMarkupText().contains("Cartoes t2=ca:"));
                // With the dialogs, then without them.
                testkit::click(t->CheckBox1);
                ASSERT_TRUE(t->CheckBox1->Checked());
                testkit::click(t->Button[n]);
            }
            if (n == 9) {
                EXPECT_TRUE(t->MarkupLabel[7]->GetMarkupText().contains("30 93 5 2 <br>"));
            }
            if (n == 11) {
                // Each table in its own label.
                EXPECT_TRUE(t->MarkupLabel[9]->GetMarkupText().contains("30 97 5 0 <br>"));
                EXPECT_TRUE(t->MarkupLabel[7]->GetMarkupText().contains("30 93 5 2 <br>"));
            }
        }
        // The same row on both sides is a match too.
        testkit::choose(t->combo2, t->combo1->itemIndex());
        testkit::messageBoxes().clear();
        testkit::click(t->Button[8]);
        EXPECT_TRUE(testkit::messageBoxes().empty());
        EXPECT_TRUE(t->Label2->caption().contains(QString::fromUtf8("diferença: 0")));
        testkit::handleModals(nullptr);
        testkit::click(t->btfechar);
    });
    for (TGradButton* b : e->Button) EXPECT_TRUE(b->isHidden());
    testkit::key(e, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(vistos, 1);
    testkit::key(e, Qt::Key_F12);  // a plain F12 opens nothing
    EXPECT_EQ(vistos, 1);
    flushDeletes();
    // The key also showed the developer's buttons: "go simul", "limpa" and
    // "Button4" do nothing, "Button1" opens the engine test form again.
    const QStringList nomes = {"Button1", "go simul", "limpa", "Button4"};
    for (size_t n = 0; n < e->Button.size(); ++n) {
        ASSERT_TRUE(e->Button[n]->isVisible());
        EXPECT_EQ(e->Button[n]->caption(), nomes[int(n)]);
    }
    const size_t janelas = testkit::modalsShown().size();
    for (size_t n = 1; n < e->Button.size(); ++n) testkit::click(e->Button[n]);
    EXPECT_EQ(testkit::modalsShown().size(), janelas);
    testkit::expectModal([&](Form& f) {
        EXPECT_TRUE(qobject_cast<Tform89*>(&f));
        f.closeForm();
    });
    testkit::click(e->Button[0]);
    EXPECT_EQ(testkit::modalsShown().size(), janelas + 1);
    flushDeletes();

    // Nothing it did reached the career: not the saved tables, not the
    // day's matches and events, not the engine trace.
    EXPECT_TRUE(gravajogo(mundo()) == antes);
    ASSERT_EQ(mundo().jogosrodada.size(), jogosantes.size());
    for (size_t j = 0; j < jogosantes.size(); ++j)
        EXPECT_EQ(std::memcmp(&mundo().jogosrodada[j], &jogosantes[j], sizeof(jogos)), 0) << j;
    EXPECT_EQ(mundo().lancesrodada.size(), lancesantes);
    EXPECT_FALSE(mundo().rodadaatual->testemotor);

    // The round goes on: a live match opened between two ticks closes with
    // the clock running again.
    testkit::click(e->bt_voltar);
    flushDeletes();
    auto* r = new TForm46();
    r->show();
    ASSERT_TRUE(r->ralt1->enabled());
    testkit::fireTimer(*r->ralt1);
    ASSERT_TRUE(r->ralt1->enabled());
    const std::vector<int32_t> humanos = mundo().rodadaatual->jogoshumanos;
    ASSERT_FALSE(humanos.empty());
    bool aberto = false;
    testkit::expectModal([&](Form& f) {
        auto* v = qobject_cast<TForm88*>(&f);
        aberto = v != nullptr;
        if (v) testkit::click(v->bt_irprojogo);
    });
    testkit::click(r->linhas[size_t(humanos[0])].labp1);
    EXPECT_TRUE(aberto);
    EXPECT_TRUE(r->ralt1->enabled());
}

// The engine test form shows its frame: two black pixels along each edge,
// over the tiled background.
TEST_F(TelasPartida, TheEngineTestFormIsFramedInBlack) {
    novacarreira();
    auto* t = new Tform89(nullptr);
    t->show();
    const QImage img = t->grab().toImage();
    const int w = img.width(), h = img.height();
    for (const QPoint p : {QPoint(0, h / 2), QPoint(1, h / 2), QPoint(w - 1, h / 2),
                           QPoint(w - 2, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1)})
        EXPECT_EQ(img.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
    t->closeForm();
}

TEST_F(TelasPartida, TheEngineTestFormRefusesRowsThatDoNotExist) {
    novacarreira();
    ASSERT_TRUE(mundo().escalacoes.empty());  // nobody has lined up yet today
    QPointer<Tform89> t = new Tform89(nullptr);
    t->show();
    EXPECT_EQ(t->combo1->count(), 0);
    // Every button that reads rows says so and reads none.
    for (int n : {1, 3, 4, 6, 7, 8}) {
        SCOPED_TRACE(n);
        testkit::messageBoxes().clear();
        testkit::click(t->Button[n]);
        ASSERT_EQ(testkit::messageBoxes().size(), 1u);
        // The game's message box with its warning sign, as the screens refuse.
        EXPECT_EQ(testkit::messageBoxes().back().flags & 0xF0u, unsigned(MB_ICONWARNING));
    }
    EXPECT_TRUE(testkit::modalsShown().empty());
    testkit::click(t->Button[5]);  // nothing kept: nothing put back
    // No key closes it (Esc neither): its "X" does.
    testkit::key(t, Qt::Key_Escape);
    flushDeletes();
    ASSERT_FALSE(t.isNull());
    testkit::click(t->btfechar);
    flushDeletes();
    EXPECT_TRUE(t.isNull());
    EXPECT_FALSE(mundo().rodadaatual->testemotor);
}

TEST_F(TelasPartida, TheDaysReportShowsTheResultsAndGoesOn) {
    ASSERT_NO_FATAL_FAILURE(preparaprimeirodia());
    World& w = mundo();
    const size_t antes = w.sumulas.size();
    ASSERT_GT(jogarodada(w), 0);
    auto* r = new TForm67();
    r->show();
    int partidas = 0;
    for (int i = 0; i < r->grid1->GetRowCount(); ++i)
        partidas += r->grid1->GetCellTextByVariant("sumula", i).toInt() >= 0;
    EXPECT_GT(partidas, 0);
    ASSERT_GE(r->sumulamostrada(), int(antes));
    EXPECT_NE(r->placar->HTMLText().join("").indexOf(" x "), -1);
    const int dia = w.geral.dia;
    testkit::click(r->bt3);
    flushDeletes();
    EXPECT_GT(w.geral.dia, dia);
    EXPECT_TRUE(aberta<TForm13>() != nullptr || aberta<TForm46>() != nullptr ||
                aberta<TForm26>() != nullptr);
}

// On a large screen the report is scaled, its fonts with it, and the column
// stops stay where the markup writes them: each row's stops run left to
// right and the second club's figure still ends inside the box.
TEST_F(TelasPartida, TheDaysReportsStatisticsKeepTheirColumnsOnALargeScreen) {
    screen::setTestMetrics(1280, 1024);
    TForm67* r = nullptr;
    ASSERT_NO_FATAL_FAILURE(abrerelatorio(r));
    ASSERT_GE(r->sumulamostrada(), 0);
    const QString texto = r->estatisticas->HTMLText().join("");
    QList<int> paradas;
    for (const QRegularExpressionMatch& m :
         QRegularExpression("<IND x=\"(\\d+)\">").globalMatch(texto))
        paradas << m.captured(1).toInt();
    ASSERT_EQ(paradas.size(), 10) << texto.toStdString();
    const QFontMetrics medida(r->estatisticas->Font().font);
    // The possession's two figures stand in their columns with no caption.
    const char* rotulos[] = {"", "Finalizações", "Roubadas bola", "Passes errados",
                             "Faltas cometidas"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_GT(paradas[2 * k + 1], paradas[2 * k]) << rotulos[k];
        EXPECT_LE(paradas[2 * k + 1] + medida.horizontalAdvance("100%"), r->estatisticas->width())
            << rotulos[k];
    }
    r->closeForm();
}

// The statistics stand whole in their box on the design's screen and larger
// ones, the column stops where the markup writes them.
TEST_F(TelasPartida, TheDaysReportsStatisticsFitTheirBoxOnEveryScreen) {
    // From the design's screen up: below it the form shrinks its fonts and
    // boxes but the stops stay as written.
    for (const auto& [largura, altura] :
         {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(testing::Message() << largura << "x" << altura);
        screen::setTestMetrics(largura, altura, 96);
        TForm67* r = nullptr;
        ASSERT_NO_FATAL_FAILURE(abrerelatorio(r));
        ASSERT_GE(r->sumulamostrada(), 0);
        for (const QString& p : testkit::layoutProblems(r))
            EXPECT_FALSE(p.contains("estatisticas")) << p.toStdString();
        r->closeForm();
        flushDeletes();
        fechatudo();
    }
    screen::setTestMetrics(1024, 768, 96);
}

TEST_F(TelasPartida, TheReportsPanelsHoldTheGoalsAndCardsOfABusyMatch) {
    TForm67* r = nullptr;
    ASSERT_NO_FATAL_FAILURE(abrerelatorio(r));
    World& w = mundo();
    const int s = r->sumulamostrada();
    ASSERT_GE(s, 0);
    // A busy match: six goals, three cards for one side and two for the other.
    const sumula_& m = w.sumulas[size_t(s)];
    std::erase_if(w.lances, [&](const lance_& l) { return l.jogo == s; });
    for (int k = 0; k < 6; ++k)
        w.lances.push_back({4, k % 3 ? m.time1 : m.time2, 1, -1, 10 + 25 * k, s});
    for (int k = 0; k < 5; ++k)
        w.lances.push_back({13, k % 2 ? m.time2 : m.time1, 1, 1 + k % 3, 15 + 30 * k, s});
    // At the scale the screen opened at, and larger.
    for (int vez = 0; vez < 2; ++vez) {
        if (vez == 1) r->scaleBy(5, 4);
        r->mostrapartida(s);
        for (smooth::TVzSmoothPanel* p :
             {r->escalacao1, r->escalacao2, r->cartoes1, r->cartoes2, r->gols}) {
            EXPECT_GE(p->height(), alturamarkup(p)) << p->objectName().toStdString() << " " << vez;
            EXPECT_LE(p->y() + p->height(), r->pdetalhe->y() + r->pdetalhe->height());
        }
        EXPECT_LE(r->escalacao1->y() + r->escalacao1->height(), r->cartoes1->y());
        EXPECT_LE(r->grid1->y() + r->grid1->height(), r->gols->y());
    }
}

// A match where both sides made their three substitutions, with a card each
// and a 2 - 1 score: on the smallest screen and on a large one the lineups show
// every line, and the cards and the goals theirs; the results list shows
// both badges without scrolling sideways.
TEST_F(TelasPartida, TheReportShowsEveryLineOfAMatchWithThreeSubstitutionsASide) {
    for (const auto& [largura, altura] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(testing::Message() << largura << "x" << altura);
        screen::setTestMetrics(largura, altura, 96);
        TForm67* r = nullptr;
        ASSERT_NO_FATAL_FAILURE(abrerelatorio(r));
        World& w = mundo();
        const int s = r->sumulamostrada();
        ASSERT_GE(s, 0);
        const sumula_ m = w.sumulas[size_t(s)];
        std::erase_if(w.lances, [&](const lance_& l) { return l.jogo == s; });
        std::erase_if(w.atuacoesreservas, [&](const atuacaoreserva_& a) { return a.sumula == s; });
        for (int lado = 0; lado < 2; ++lado) {
            const int t = lado ? m.time2 : m.time1;
            w.lances.push_back({4, t, 1, -1, 30 + 60 * lado, s});
            if (lado == 0) w.lances.push_back({4, t, 1, -1, 40, s});
            w.lances.push_back({13, t, 1, 1, 50 + 60 * lado, s});
            // Three of the side's finishers came on for players of row 1..3.
            int trocas = 0;
            for (const atuacao_& a : w.atuacoes)
                if (a.sumula == s && a.time == t && trocas < 3) {
                    w.atuacoesreservas.push_back(
                        {1 + trocas, a.jogador, 100 + 20 * trocas, 6.0f, s, t, 0, 0});
                    ++trocas;
                }
            ASSERT_EQ(trocas, 3);
        }
        r->mostrapartida(s);
        for (smooth::TVzSmoothPanel* p : {r->escalacao1, r->cartoes1, r->gols}) {
            ASSERT_GT(alturamarkup(p), 0) << p->objectName().toStdString();
            EXPECT_GE(p->height(), alturamarkup(p)) << p->objectName().toStdString();
        }
        EXPECT_GE(r->escalacao2->height(), alturamarkup(r->escalacao2));
        EXPECT_GE(r->cartoes2->height(), alturamarkup(r->cartoes2));
        EXPECT_LE(r->gols->y() + r->gols->height(), r->pdetalhe->y() + r->pdetalhe->height());
        EXPECT_EQ(r->grid1->GetHorzOverflow(), 0);
        r->closeForm();
        flushDeletes();
    }
    screen::setTestMetrics(1024, 768, 96);
}

namespace {

// How far down a panel's markup paints: the panel drawn once more, as wide
// as it and as tall as any text needs, with its lines and without them; the
// row under the lowest pixel where the two differ.
int fundodotexto(smooth::TVzSmoothPanel* p) {
    const QSize alto(p->width(), 4 * p->window()->height());
    auto desenha = [&](const std::string& markup) {
        smooth::TVzSmoothPanel copia;
        copia.Assign(*p);
        copia.Caption().setHTMLText(markup);
        copia.PictureContainer = p->PictureContainer;
        copia.Images = p->Images;
        copia.resize(alto);
        QImage img(alto, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        copia.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        return img;
    };
    const QImage com = desenha(p->Caption().HTMLText()), sem = desenha("");
    for (int y = alto.height() - 1; y >= 0; --y)
        for (int x = 0; x < alto.width(); ++x)
            if (com.pixel(x, y) != sem.pixel(x, y)) return y + 1;
    return 0;
}

}  // namespace

// The busiest match the report shows, on the smallest screen and larger
// ones: both sides made their three substitutions (one for an injured
// player), eight goals between them (a penalty, a free kick and an own goal
// among them) and four cards a side, every player with a name as long as a
// name goes. Each panel (both lineups, both card panels, the goals) paints
// every one of its lines inside itself, the panels do not cover one another,
// and no text of the screen runs out of its box.
TEST_F(TelasPartida, TheReportShowsEveryLineOfTheBusiestMatch) {
    ASSERT_NO_FATAL_FAILURE(preparaprimeirodia());
    World& w = mundo();
    ASSERT_GT(jogarodada(w), 0);
    const int s = primeirapartida(resultadosdia(w, gruporelatorio(w).grupo));
    ASSERT_GE(s, 0);
    const sumula_ m = w.sumulas[size_t(s)];
    const int times[2] = {m.time1, m.time2};

    // Twenty letters, wide ones, for every player of both clubs.
    static const char* const nomes[] = {"Wellington Magalhães", "Maxwell Wagner Moura",
                                        "Wanderson Washington", "Máximo Wendell Muniz"};
    int n = 0;
    for (jogador_& j : w.jogadores)
        if (j.time == m.time1 || j.time == m.time2) j.nome.setUtf8(nomes[n++ % 4]);

    // Three substitutions a side, each on a slot of its own: a player who
    // did not finish the match came off for one who did.
    std::erase_if(w.atuacoesreservas, [&](const atuacaoreserva_& a) { return a.sumula == s; });
    int finalistas[2][11] = {};
    for (int lado = 0; lado < 2; ++lado) {
        std::vector<int> emcampo, banco;
        for (const atuacao_& a : w.atuacoes)
            if (a.sumula == s && a.time == times[lado]) emcampo.push_back(a.jogador);
        ASSERT_EQ(emcampo.size(), 11u);
        std::copy(emcampo.begin(), emcampo.end(), finalistas[lado]);
        for (size_t j = 1; j < w.jogadores.size() && banco.size() < 3; ++j)
            if (w.jogadores[j].time == times[lado] &&
                std::find(emcampo.begin(), emcampo.end(), int(j)) == emcampo.end())
                banco.push_back(int(j));
        ASSERT_EQ(banco.size(), 3u);
        for (int k = 0; k < 3; ++k)
            w.atuacoesreservas.push_back({banco[size_t(k)], emcampo[size_t(2 + 3 * k)], 60 + 50 * k,
                                          6.5f, s, times[lado], 0, k == 0});
    }

    // The eight goals by the side that scored each, in the order they came
    // ('1' the first club, '2' the second); four cards a side (a red and a
    // second yellow among them).
    const char* const casos[] = {"11111111", "22222222", "12121212", "11122211"};
    const int tipos[] = {4, 15, 14, 8, 4, 4, 15, 4};
    for (const char* gols : casos) {
        std::erase_if(w.lances, [&](const lance_& l) { return l.jogo == s; });
        for (int k = 0; k < 8; ++k) {
            const int lado = gols[k] - '1';
            w.lances.push_back(
                {tipos[k], times[lado], finalistas[lado][k % 11], -1, 20 * k + 15, s});
        }
        for (int k = 0; k < 8; ++k)
            w.lances.push_back(
                {13, times[k % 2], finalistas[k % 2][k / 2 + 5], 1 + k % 3, 95 + 11 * k, s});
        for (const auto& [largura, altura] :
             {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 1024}}) {
            SCOPED_TRACE(testing::Message() << gols << " " << largura << "x" << altura);
            screen::setTestMetrics(largura, altura, 96);
            auto* r = new TForm67();
            r->show();
            ASSERT_EQ(r->sumulamostrada(), s);
            smooth::TVzSmoothPanel* paineis[] = {r->escalacao1, r->escalacao2, r->cartoes1,
                                                 r->cartoes2, r->gols};
            // What the panels hold: three substitutions a side, the eight
            // goals, four cards a side.
            auto conta = [](smooth::TVzSmoothPanel* p, const char* o) {
                return int(QString::fromStdString(p->Caption().HTMLText()).count(o));
            };
            EXPECT_EQ(conta(r->escalacao1, "i_sub"), 3);
            EXPECT_EQ(conta(r->escalacao2, "i_sub"), 3);
            EXPECT_EQ(conta(r->gols, "<P align"), 8);
            EXPECT_EQ(conta(r->cartoes1, "<IMG"), 4);
            EXPECT_EQ(conta(r->cartoes2, "<IMG"), 4);
            // The lineups and the cards in the match's panel, the goals
            // under the results.
            const QRect detalhe = r->pdetalhe->geometry(), lista = r->grid1->geometry();
            for (smooth::TVzSmoothPanel* p : paineis) {
                const std::string nome = p->objectName().toStdString();
                const smooth::TGDIPFill* f = p->Fill();
                const int dentro = p->height() - f->BorderWidth() -
                                   (f->ShadowColor() != clNone ? f->ShadowOffset() : 0);
                EXPECT_TRUE(p->isVisible()) << nome;
                EXPECT_LE(p->Caption().HTMLTop() + alturamarkup(p), dentro) << nome;
                EXPECT_LE(fundodotexto(p), dentro) << nome;
                if (p == r->gols) {
                    EXPECT_GT(p->y(), lista.bottom());
                    EXPECT_EQ(p->x(), lista.x());
                    EXPECT_EQ(p->width(), lista.width());
                    EXPECT_LE(p->geometry().bottom(), detalhe.bottom());
                } else {
                    EXPECT_TRUE(detalhe.contains(p->geometry())) << nome;
                }
                for (smooth::TVzSmoothPanel* q : paineis) {
                    if (q == p) continue;
                    EXPECT_FALSE(p->geometry().intersects(q->geometry()))
                        << nome << " " << q->objectName().toStdString();
                }
            }
            for (const QString& problema : testkit::layoutProblems(r))
                ADD_FAILURE() << problema.toStdString();
            r->closeForm();
            flushDeletes();
        }
    }
    screen::setTestMetrics(1024, 768, 96);
}

// A state day with human clubs in two states: the first state's round
// screen hands the day over to a second one, and the first is freed. Once
// the day is closed the answers in place before it are back, and a question
// asked after the day (an unemployed human's job offers, a dismissal notice)
// reaches them, not a freed screen's.
TEST_F(TelasPartida, AStateDayHandedToASecondRoundScreenLeavesTheAnswersInPlaceBefore) {
    World w;
    vzrodada::criamundo(w, 18, 3);
    for (int e = 0; e < 3; ++e) {
        estadual_& s = w.estaduais[size_t(e)];
        s.ativo = 1;
        s.numgrupos = 1;
        for (int k = 0; k < 6; ++k) s.grupos[0][size_t(k)] = 6 * e + k;
        vzrodada::jogoshoje(w, 3, e,
                            {{6 * e, 6 * e + 1}, {6 * e + 2, 6 * e + 3}, {6 * e + 4, 6 * e + 5}});
    }
    for (int t : {1, 7}) {
        w.estaduais[size_t(t / 6)].comhumano = 1;
        w.times[size_t(t)].humano = 1;
        w.geral.humanos[++w.geral.numhumanos] = t;
    }
    w.geral.turnoestadual = 1;
    w.geral.faseestadual = 5;
    vzrodada::escalatodos(w);
    mundo() = std::move(w);

    struct Ouve : HeadlessDecisions {
        int avisos = 0;
        void demissao(World&, const AvisoDemissao&) override { ++avisos; }
    } antes;
    mundo().decisoes = &antes;
    testkit::handleModals([](Form& f) {
        f.closeForm();  // the live screens at half time
        return true;
    });
    int telas = 0;
    QPointer<TForm46> vista;
    (new TForm46())->show();
    for (int i = 0; i < 20000 && !aberta<TForm67>(); ++i) {
        flushDeletes();
        TForm46* r = aberta<TForm46>();
        if (!r) break;
        if (!vista || vista.data() != r) ++telas, vista = r;
        if (r->ralt1->enabled()) testkit::fireTimer(*r->ralt1);
    }
    flushDeletes();
    ASSERT_TRUE(aberta<TForm67>() != nullptr);
    EXPECT_EQ(telas, 2);
    EXPECT_EQ(mundo().decisoes, &antes);
    if (mundo().decisoes == &antes) decisoes(mundo()).demissao(mundo(), AvisoDemissao{});
    EXPECT_EQ(antes.avisos, 1);
    mundo().decisoes = nullptr;
}

// A new game through the builder's window keeps the answers in place before
// it (the desktop's, installed with the screens) for the new career from its
// first screen on: a question on that screen or on the round screen after it
// is asked of the human, not answered by the computer.
TEST_F(TelasPartida, ANewGameKeepsTheDesktopsAnswersFromItsFirstScreenOn) {
    NovoJogoPtr n = novojogopadrao(2);
    iniciaescolha(*n->w, n->e);
    ASSERT_EQ(escolhetime(*n->w, n->e, n->e.listas[1].at(0), "Técnico 1"),
              ResultadoEscolha::construir);
    HeadlessDecisions mesa;
    mundo().decisoes = &mesa;
    testkit::expectModal([](Form& f) {
        if (auto* c = qobject_cast<TForm12*>(&f)) testkit::fireTimer(*c->Timer1);
    });
    (new TForm12(nullptr, n))->showModal();
    flushDeletes();
    ASSERT_TRUE(aberta<TForm13>() != nullptr || aberta<TForm46>() != nullptr);
    Decisions* d = mundo().decisoes;
    if (auto* camada = dynamic_cast<DecisoesEncadeadas*>(d)) d = camada->outras();
    EXPECT_EQ(d, &mesa);
    fechatudo();
    flushDeletes();
    mundo().decisoes = nullptr;
}

TEST_F(TelasPartida, TheReportsStateListShowsEachStateWithItsFlag) {
    World w;
    vzrodada::criamundo(w, 4, 3);
    for (int e : {5, 10, 25}) w.estaduais[size_t(e)].ativo = 1;
    w.estaduais[10].comhumano = 1;
    w.estadoatual = 5;
    mundo() = std::move(w);
    auto* r = new TForm67();
    r->show();
    ASSERT_TRUE(r->combo1->isVisible());
    ASSERT_EQ(r->combo1->count(), 3);
    EXPECT_EQ(r->combo1->itemIndex(), 1);  // the state with a human club
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(r->combo1->itemIcon(i).isNull()) << i;
}

TEST_F(TelasPartida, AMissingSoundFileSilencesOnlyItsSound) {
    QDir d(dir.filePath("sons"));
    ASSERT_TRUE(d.mkpath("."));
    for (const SomConst& s : sons) {
        const QString arquivo = qs(s.arquivo);
        if (arquivo.endsWith("goladv.wav")) continue;
        ASSERT_TRUE(QFile::copy(QString(VZ_BIN_DIR) + "/" + arquivo, dir.filePath(arquivo)));
    }
    sound::closeAll();
    for (const SomConst& s : sons) {
        const QString arquivo = dir.filePath(qs(s.arquivo));
        if (QFile::exists(arquivo)) abresom(arquivo, qs(s.alias));
    }
    World w;
    w.geral.som = 1;
    for (const SomConst& s : sons) tocasom(w, qs(s.alias));
    EXPECT_EQ(testkit::soundsPlayed().size(), 6u);
    for (const QString& a : testkit::soundsPlayed()) EXPECT_NE(a, "goladv");
    sound::closeAll();
}

// The clock block over the bar reads one state at each moment: the half and
// the minute while the clock runs, "I" on the live screen at half time, and
// once the match is over "Fim de jogo" with the minute's "Fim de Jogo".
TEST_F(TelasPartida, TheClockBlockReadsOneStateAtATime) {
    mundopequeno({1});
    QPointer<TForm46> r = new TForm46();
    r->show();
    QString aovivo;
    bool metadeaovivo = true;
    testkit::handleModals([&](Form& f) {
        if (auto* v = qobject_cast<TForm88*>(&f)) {
            aovivo = MarkupStrip(v->lb_tempo->GetMarkupText());
            metadeaovivo = v->lb_tempo2->isVisible();
            v->closeForm();
            return true;
        }
        return false;
    });
    QString periodo, minuto;
    auto le = [&] {
        periodo = MarkupStrip(r->lbtempo->GetMarkupText());
        minuto = r->lbminuto->isVisible() ? MarkupStrip(r->lbminuto->GetMarkupText()) : QString();
    };
    // The gauge moves on the even ticks: not at tick 1, to minute 1 at tick 2.
    testkit::fireTimer(*r->ralt1);
    le();
    EXPECT_EQ(minuto, "1'");
    EXPECT_EQ(r->barra->Position(), 0);
    testkit::fireTimer(*r->ralt1);
    EXPECT_EQ(r->barra->Position(), 1);
    for (int t = 2; t < 40; ++t) testkit::fireTimer(*r->ralt1);
    le();
    EXPECT_EQ(periodo, QString::fromUtf8("1º tempo"));
    EXPECT_EQ(minuto, "20'");
    EXPECT_EQ(r->barra->Position(), 20);
    for (int t = 40; t < 92; ++t) testkit::fireTimer(*r->ralt1);
    EXPECT_EQ(aovivo, "I");
    EXPECT_FALSE(metadeaovivo);
    le();
    EXPECT_EQ(periodo, QString::fromUtf8("2º tempo"));
    EXPECT_EQ(minuto, "Intervalo");
    QString periodofinal = "?", minutofinal = "?";
    TForm46::aofinal = [&](TForm46&) {
        le();
        periodofinal = periodo;
        minutofinal = minuto;
    };
    for (int t = 92; t < 190 && r && r->ralt1->enabled(); ++t) testkit::fireTimer(*r->ralt1);
    TForm46::aofinal = nullptr;
    EXPECT_EQ(periodofinal, "Fim de jogo");
    EXPECT_EQ(minutofinal, "Fim de Jogo");
}

// The season's notices and question, as the day loop and the new season's
// start ask them: the state finals report goes on with "Continuar >>"; the
// pre-season friendlies question answers by its button.
TEST_F(TelasPartida, TheStateFinalsReportAndTheFriendliesQuestionArePressed) {
    novacarreira();
    World& w = mundo();
    DecisoesTemporada d(nullptr, nullptr);
    RelatorioEstaduais r;
    r.titulo = "Campeões Estaduais 2011";
    for (int e = 0; e < 2; ++e) {
        LinhaCampeaoEstadual l;
        l.estado = e;
        l.sigla = e ? "RJ" : "SP";
        l.campeao = 2 * e;
        l.vice = 2 * e + 1;
        l.nomecampeao = qs(w.times[size_t(l.campeao)].nome.utf8()).toStdString();
        l.nomevice = qs(w.times[size_t(l.vice)].nome.utf8()).toStdString();
        r.linhas.push_back(l);
    }
    int vistos = 0;
    testkit::expectModal([&](Form& f) {
        auto* t = qobject_cast<TForm66*>(&f);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->gcamp->GetRowCount(), 2);
        ++vistos;
        testkit::click(t->xibutton2);
    });
    d.campeoesestaduais(w, r);
    EXPECT_EQ(vistos, 1);
    EXPECT_TRUE(testkit::stepFailures().empty());
    for (bool sim : {true, false}) {
        testkit::expectModal([&](Form& f) {
            auto* t = qobject_cast<TForm85*>(&f);
            ASSERT_TRUE(t);
            testkit::click(sim ? t->btsim : t->btnao);
        });
        const RespostaSimNao a = d.amistosospretemporada(w);
        EXPECT_FALSE(a.automatico);
        EXPECT_EQ(a.sim, sim);
    }
    flushDeletes();
}

// The season summary: another country chosen in its list shows that
// country's champions; "Continuar >>" starts the new season (its friendlies
// question answered "Não") and the next screen opens.
TEST_F(TelasPartida, TheSeasonSummaryIsPressedIntoTheNewSeason) {
    novacarreira();
    World& w = mundo();
    QPointer<TForm26> s = new TForm26();
    s->show();
    EXPECT_EQ(w.geral.temporada, 2);  // the rollover ran as it opened
    // After the first season there is no international grid: the national
    // one stands at left 192 (the country list at 195), and the screen has
    // no title of the season.
    EXPECT_FALSE(s->gridi->isVisible());
    EXPECT_EQ(s->gridc->x(), mulDiv(192, s->scaleNum(), s->scaleDen()));
    if (s->combopais->isVisible()) {
        EXPECT_EQ(s->combopais->x(), mulDiv(195, s->scaleNum(), s->scaleDen()));
    }
    for (const QWidget* c : s->findChildren<QWidget*>()) {
        if (const auto* l = dynamic_cast<const TMarkupLabel*>(c)) {
            EXPECT_FALSE(l->GetMarkupText().contains("Temporada")) << l->objectName().toStdString();
        }
    }
    if (s->combopais->isVisible() && s->combopais->count() > 1) {
        testkit::choose(s->combopais, s->combopais->currentIndex() == 0 ? 1 : 0);
        EXPECT_GE(s->gridc->GetRowCount(), 1);
    }
    testkit::handleModals([](Form& f) {
        if (auto* q = qobject_cast<TForm85*>(&f)) {
            testkit::click(q->btnao);
            return true;
        }
        return false;
    });
    testkit::click(s->bt3);
    testkit::handleModals(nullptr);
    flushDeletes();
    EXPECT_TRUE(s.isNull());
    EXPECT_TRUE(aberta<TForm13>() != nullptr || aberta<TForm46>() != nullptr);
    EXPECT_TRUE(testkit::stepFailures().empty());
}

// The computer's penalty: the narration has no control to press; its two
// timers tell the kick line by line and the dialog closes itself.
TEST_F(TelasPartida, TheComputersPenaltyNarratesAndClosesByItsTimers) {
    novacarreira();
    const World& w = mundo();
    NarracaoPenalti n;
    std::vector<int> j;
    for (size_t p = 1; p < w.jogadores.size() && j.size() < 2; ++p)
        if (w.jogadores[p].time == w.geral.timeatual) j.push_back(int(p));
    ASSERT_EQ(j.size(), 2u);
    n.timepenalti = w.geral.timeatual;
    n.batedor = j[1];
    n.goleiro = j[0];
    n.gol = true;
    std::vector<QString> linhas;
    testkit::expectModal([&](Form& f) {
        auto* t = qobject_cast<TForm54*>(&f);
        ASSERT_TRUE(t);
        linhas.push_back(t->linha());
        while (t->Timer1->enabled() || t->Timer2->enabled()) {
            testkit::fireTimer(t->Timer1->enabled() ? *t->Timer1 : *t->Timer2);
            linhas.push_back(t->linha());
        }
    });
    auto* f = new TForm54(nullptr, n);
    EXPECT_EQ(f->showModal(), mrOk);  // closed by itself, not cancelled
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_NE(linhas.front(), linhas.back());
    flushDeletes();
}

// The match's dialogs as the game draws them: the injury and penalty
// dialogs stay on top; an idol's star is his list item's own picture, no
// column of its own; no heading of their own; the computer's penalty is told
// in a plain text label (a name reads as it is written); the shoot-out's
// screens tile the background, the takers' screen shows the club's badge and
// no name, and the kicks' lists have no "Batedor" header and select nothing.
TEST_F(TelasPartida, TheMatchDialogsAsTheGameDrawsThem) {
    World& w = umjogo();
    const escalacao_& e = w.escalacoes[size_t(w.times[0].escalacao)];
    const int idolo = e.titulares[3];
    w.jogadores[size_t(idolo)].idolo = 1;
    w.jogadores[size_t(idolo)].nome.setUtf8("Zé <Bola>");
    auto notopo = [](const Form& f) { return bool(f.windowFlags() & Qt::WindowStaysOnTopHint); };
    auto textos = [](const Form& f) {
        QStringList t;
        for (const QLabel* l : f.findChildren<QLabel*>()) t << l->text();
        return t.join("|");
    };

    PedidoContusao c;
    c.jogo = 1;
    c.time = 0;
    c.jogadorcontundido = e.titulares[5];
    c.candidatos = {idolo, e.reservas[1]};
    auto* d53 = new TForm53(nullptr, c);
    EXPECT_TRUE(notopo(*d53));
    EXPECT_EQ(d53->ListView1->ColumnByName("idolo"), nullptr);
    EXPECT_EQ(d53->ListView1->CellByVariant("jogador", 0)->Data, 1);
    EXPECT_EQ(d53->ListView1->CellByVariant("jogador", 1)->Data, 0);
    delete d53;

    const PedidoPenalti p = penaltihumano(w);
    auto* d34 = new TForm34(nullptr, p);
    EXPECT_TRUE(notopo(*d34));
    EXPECT_EQ(d34->ListView1->ColumnByName("idolo"), nullptr);
    for (int r = 0; r < d34->ListView1->GetRowCount(); ++r)
        EXPECT_EQ(d34->ListView1->CellByVariant("p", r)->Data,
                  d34->ListView1->GetCellTextByVariant("id", r).toInt() == idolo ? 1 : 0);
    EXPECT_FALSE(textos(*d34).contains(QString::fromUtf8("Pênalti")));
    delete d34;

    NarracaoPenalti n;
    n.timepenalti = 0;
    n.batedor = idolo;
    auto* d54 = new TForm54(nullptr, n);
    EXPECT_TRUE(notopo(*d54));
    EXPECT_TRUE(d54->info1->caption().startsWith(QString::fromUtf8("Zé <Bola> ")));
    EXPECT_FALSE(textos(*d54).contains(QString::fromUtf8("Pênalti!")));
    delete d54;

    PedidoBatedores b;
    b.time = 0;
    b.disponiveis = batedoresdisponiveis(w, 0);
    auto* d37 = new TForm37(nullptr, b);
    d37->show();
    EXPECT_TRUE(d37->tileBackground);
    EXPECT_EQ(d37->findChild<QWidget*>("nometime"), nullptr);
    EXPECT_FALSE(textos(*d37).contains(qs(w.times[0].nome.utf8())));
    EXPECT_EQ(d37->l1->ColumnByName("idolo"), nullptr);
    int estrelas = 0;
    for (int r = 0; r < d37->l1->GetRowCount(); ++r)
        estrelas += d37->l1->CellByVariant("p", r)->Data;
    EXPECT_EQ(estrelas, 1);
    testkit::click(d37->bt1);  // every taker moved, the star with his row
    estrelas = 0;
    for (int r = 0; r < d37->l2->GetRowCount(); ++r)
        estrelas += d37->l2->CellByVariant("p", r)->Data;
    EXPECT_EQ(estrelas, 1);
    delete d37;

    disputa_ dd;
    dd.time1 = 0;
    dd.time2 = 1;
    dd.cobrancas = {{1, idolo, true}, {2, batedoresdisponiveis(w, 1)[0], false}};
    dd.vencedor = 1;
    auto* d38 = new TForm38(nullptr, dd);
    EXPECT_TRUE(d38->tileBackground);
    EXPECT_TRUE(d38->lista1->ColumnByName("jogador")->Header().Caption().isEmpty());
    for (Timer* tm : {d38->Timer3, d38->Timer1, d38->Timer4, d38->Timer2})
        if (tm->enabled()) testkit::fireTimer(*tm);
    EXPECT_TRUE(d38->Timer5->enabled());
    EXPECT_EQ(d38->lista1->GetRowCount(), 1);
    EXPECT_EQ(d38->lista2->GetRowCount(), 1);
    EXPECT_EQ(d38->lista1->GetSelectedRow(), -1);
    EXPECT_EQ(d38->lista2->GetSelectedRow(), -1);
    delete d38;
}

}  // namespace vz::telas
