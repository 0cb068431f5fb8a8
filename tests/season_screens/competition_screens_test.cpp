// The competition screens opened on played careers: each shows what the core
// says, its controls answer, and the match report opens from the screens
// that list played matches.
#include <QFontMetrics>
#include <QImage>
#include <QPointer>

#include "controls/grid/grid.h"
#include "controls/grid/testkit/grid_testing.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/vz_combo.h"
#include "matchday/rules/report_view.h"
#include "matchday/screens/report_screen.h"
#include "matchday/screens/tour/match_tour.h"
#include "platform/testkit/testkit.h"
#include "season/screens/bracket_screens.h"
#include "season/screens/fixtures_screen.h"
#include "season/screens/invitation_dialog.h"
#include "season/screens/scorers_screen.h"
#include "season/screens/standings_screen.h"
#include "season/screens/standings_table.h"
#include "season/screens/tournament_groups_screen.h"
#include "season/screens/tournament_screen.h"
#include "season/views/bracket_view.h"
#include "season/views/fixtures_view.h"
#include "season/views/scorers_view.h"
#include "season/views/standings_view.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/main_record.h"
#include "shell/match_report_record.h"
#include "shell/national_team_record.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/play_road.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/tour/layout_check.h"
#include "shell/world.h"
#include "tests/support/screens/career.h"

namespace vz::telas {

namespace {

// The careers the tests open the screens on, built once.
using Parada = std::function<bool(const World&, const ProximaTela&)>;
// A league day from round 8 on on which the human's main screen opens.
const World& liga() {
    static auto w = carreira({}, Parada([](const World& w, const ProximaTela& p) {
                                 return w.geral.rodada >= 8 && p.tela == Tela::principal;
                             }),
                             120);
    return *w;
}
const World& estadual() {
    static auto w = carreira({}, Parada([](const World& w, const ProximaTela&) {
                                 return w.geral.tipo == 3 && w.geral.faseestadual >= 3;
                             }),
                             120);
    return *w;
}
const World& copaamerica() {
    static auto w = carreira({}, Parada([](const World& w, const ProximaTela&) {
                                 return w.geral.tipo == 8 && w.geral.fasetorneio >= 5;
                             }),
                             200);
    return *w;
}
// The first tournament day on which the human's national team plays: the
// day loop has just named the tournament screen.
const World& diadetorneio(ProximaTela& proxima) {
    static ProximaTela p;
    static auto w = carreira({}, Parada([](const World& w, const ProximaTela& p) {
                                 return p.tela == Tela::torneio && selecaohumanaemjogo(w);
                             }),
                             200, &p);
    proxima = p;
    return *w;
}

class Competicoes : public ScreenTest {};

}  // namespace

TEST_F(Competicoes, StandingsShowTheDivisionsInTheirOrder) {
    mundo() = liga();
    const World& w = mundo();
    auto* f = new TForm36();
    QPointer<TForm36> guarda(f);
    f->show();
    foto(f, "TForm36-nacional");
    EXPECT_EQ(f->tipomostrado(), w.geral.tipo == 3 ? 3 : 1);
    const int linha = f->linhapais();
    const auto& linhas = f->tabelanacional(1)->linhas();
    ASSERT_EQ(linhas.size(), 20u);
    const int primeiro = w.paises[static_cast<size_t>(linha)].classificacaofinal[0][0];
    EXPECT_EQ(linhas[0].nome, qs(w.times[static_cast<size_t>(primeiro)].nome.utf8()));
    EXPECT_EQ(linhas[0].posicao, "1º");
    testkit::click(f->botao(3));
    foto(f, "TForm36-estadual");
    testkit::click(f->botao(4));
    foto(f, "TForm36-continental");
    // The continental groups in two columns, at x 10 and 385 of their panel:
    // the right-hand ones end at the panel's edge.
    for (int g = 1; g <= 8; ++g) {
        const TabelaClassificacao* t = f->tabelacontinental(g);
        EXPECT_EQ(t->x(), mulDiv(g <= 4 ? 10 : 385, f->scaleNum(), f->scaleDen())) << g;
        EXPECT_LE(t->x() + t->width(), t->parentWidget()->width()) << g;
    }
    delete guarda.data();
}

TEST_F(Competicoes, FixturesListTheCurrentRound) {
    mundo() = liga();
    auto* f = new TForm63();
    QPointer<TForm63> guarda(f);
    f->show();
    foto(f, "TForm63-nacional");
    EXPECT_EQ(f->tipo(), 1);
    EXPECT_EQ(f->entrada(), rodadaatual(mundo(), 1).entrada);
    const auto partidas = f->partidas();
    ASSERT_FALSE(partidas.empty());
    EXPECT_EQ(partidas.front(), -2);
    // The columns at the game's widths, in its order (the first and the last
    // hidden).
    const int larguras[10] = {10, 30, 90, 40, 90, 30, 100, 100, 20, 10};
    ASSERT_EQ(f->t1->Columns().ColumnCount(), 10);
    for (int i = 0; i < 10; ++i) {
        const TGxCustomColumn* c = f->t1->Columns().ColumnAt(i);
        EXPECT_EQ(c->Width(), mulDiv(larguras[i], f->scaleNum(), f->scaleDen())) << i;
        EXPECT_EQ(c->Visible(), i != 0 && i != 9) << i;
    }
    delete guarda.data();
}

TEST_F(Competicoes, ScorersAndBrackets) {
    mundo() = liga();
    auto* f = new TForm20();
    QPointer<TForm20> guarda(f);
    f->show();
    foto(f, "TForm20-liga");
    delete guarda.data();
    auto* c = new TForm35();
    QPointer<TForm35> g2(c);
    c->show();
    foto(c, "TForm35-copa");
    delete g2.data();
    auto* k = new TForm69(nullptr, 4);
    QPointer<TForm69> g3(k);
    k->show();
    foto(k, "TForm69-continental");
    EXPECT_EQ(k->Label1->caption(), QString("Libertadores - 2ª Fase"));
    delete g3.data();
    // Opened on the second cup (the fixtures screen's "Tabela 2ª fase"), then
    // the list's choice gives each cup its own title.
    auto* k6 = new TForm69(nullptr, 6);
    QPointer<TForm69> g4(k6);
    k6->show();
    EXPECT_EQ(k6->Label1->caption(), QString("Sul-Americana - 2ª Fase"));
    EXPECT_EQ(k6->combo1->itemIndex(), 2);
    testkit::choose(k6->combo1, 3);
    EXPECT_EQ(k6->Label1->caption(), QString("Liga Europa da UEFA - 2ª Fase"));
    delete g4.data();
}

// A club name of the longest the files hold (25 letters) goes whole into
// its tie's label, in the label's own type (the edge cuts what does not
// fit), with no hint.
TEST_F(Competicoes, TheBracketShowsTheClubNamesInTheirLabelsOwnType) {
    mundo() = liga();
    World& w = mundo();
    const QString longo = QString::fromUtf8("Ferroviário Tabopotã F.C.");
    ASSERT_EQ(longo.size(), 25);
    auto* c = new TForm35();
    QPointer<TForm35> guarda(c);
    c->show();
    std::vector<Label*> longos;
    QFont fonte;
    for (int n = 1; n <= c->confrontos(); ++n)
        for (int lado = 1; lado <= 2; ++lado) {
            Label* l = c->time(n, lado);
            if (l->caption().isEmpty() || longos.size() >= 4) continue;
            fonte = l->font();
            for (time_& t : w.times)
                if (qs(t.nome.utf8()) == l->caption()) t.nome.setUtf8(longo.toStdString());
            longos.push_back(l);
        }
    ASSERT_FALSE(longos.empty());
    c->mostrachave();
    for (Label* l : longos) {
        EXPECT_EQ(l->caption(), longo) << l->objectName().toStdString();
        EXPECT_EQ(l->font(), fonte) << l->objectName().toStdString();
        EXPECT_TRUE(l->toolTip().isEmpty()) << l->objectName().toStdString();
    }
    foto(c, "TForm35-nomes-longos");
    delete guarda.data();
}

TEST_F(Competicoes, StateChampionshipDay) {
    mundo() = estadual();
    auto* f = new TForm36();
    QPointer<TForm36> guarda(f);
    f->show();
    EXPECT_EQ(f->tipomostrado(), 3);
    foto(f, "TForm36-dia-estadual");
    delete guarda.data();
    // The fixtures open on the state view, its current round selected.
    auto* j = new TForm63();
    QPointer<TForm63> g2(j);
    j->show();
    foto(j, "TForm63-estadual");
    EXPECT_EQ(j->tipo(), 3);
    EXPECT_EQ(j->entrada(), rodadaatual(mundo(), 3).entrada);
    EXPECT_FALSE(j->partidas().empty());
    delete g2.data();
}

TEST_F(Competicoes, MatchReport) {
    mundo() = liga();
    ASSERT_FALSE(mundo().sumulas.empty());
    auto* f = new TForm52(nullptr, static_cast<int>(mundo().sumulas.size()) - 1, 1);
    QPointer<TForm52> guarda(f);
    f->show();
    foto(f, "TForm52-lado1");
    testkit::click(f->nometime2);
    testkit::click(f->MarkupLabel1);
    foto(f, "TForm52-lado2");
    delete guarda.data();
}

// On any screen the report stands whole (smaller on a screen lower than it);
// each shirt stands at its code's pitch point, its name at (x - 13, y + 42),
// its number at (x + 21, y + 15) and its energy at (x + 17, y + 32), for
// either side. "Estatísticas" shows the box, a second click too.
TEST_F(Competicoes, TheReportsShirtsStandAtTheirPitchPoints) {
    mundo() = liga();
    ASSERT_FALSE(mundo().sumulas.empty());
    const int sumula = static_cast<int>(mundo().sumulas.size()) - 1;
    const QSize telas[] = {{1024, 768}, {800, 600}};
    for (const QSize& tela : telas) {
        screen::setTestMetrics(tela.width(), tela.height());
        auto* f = new TForm52(nullptr, sumula, 1);
        QPointer<TForm52> guarda(f);
        f->show();
        EXPECT_TRUE(QRect(QPoint(0, 0), tela).contains(f->frameGeometry())) << tela.height();
        for (int lado = 1; lado <= 2; ++lado) {
            if (lado == 2) testkit::click(f->nometime2);
            const auto camisas =
                formacaosumula(mundo(), sumula, lado, [](std::string_view) { return 0; });
            int vistos = 0;
            for (int k = 1; k <= 11; ++k) {
                const CamisaSumula& c = camisas[size_t(k)];
                if (!c.visivel) continue;
                ++vistos;
                const std::string onde = std::to_string(tela.height()) + " side " +
                                         std::to_string(lado) + " slot " + std::to_string(k);
                EXPECT_EQ(f->camisas[size_t(k)]->pos(), QPoint(f->scaled(c.x), f->scaled(c.y)))
                    << onde;
                EXPECT_EQ(f->nomes[size_t(k)]->pos(),
                          QPoint(f->scaled(c.x - 13), f->scaled(c.y + 42)))
                    << onde;
                EXPECT_EQ(f->numeros[size_t(k)]->pos(),
                          QPoint(f->scaled(c.x + 21), f->scaled(c.y + 15)))
                    << onde;
                EXPECT_EQ(f->energias[size_t(k)]->pos(),
                          QPoint(f->scaled(c.x + 17), f->scaled(c.y + 32)))
                    << onde;
            }
            EXPECT_EQ(vistos, 11) << tela.height() << " side " << lado;
        }
        EXPECT_FALSE(f->estatisticas->isVisible());
        testkit::click(f->MarkupLabel1);
        EXPECT_TRUE(f->estatisticas->isVisible());
        testkit::click(f->MarkupLabel1);
        EXPECT_TRUE(f->estatisticas->isVisible());
        testkit::click(f->bt_irprojogo);
        flushDeletes();
        EXPECT_TRUE(guarda.isNull()) << tela.height();
    }
}

TEST_F(Competicoes, TournamentGroupsAndBracket) {
    mundo() = copaamerica();
    ASSERT_EQ(mundo().geral.tipo, 8);
    auto* f = new TForm78();
    QPointer<TForm78> guarda(f);
    f->show();
    foto(f, "TForm78-copaamerica");
    EXPECT_TRUE(f->botaogrupo(4)->isHidden());
    EXPECT_FALSE(f->botaogrupo(3)->isHidden());
    EXPECT_TRUE(f->jogochave(1).time1->isHidden());
    testkit::click(f->botaogrupo(2));
    foto(f, "TForm78-grupoB");
    delete guarda.data();

    // A group with an empty place (a national team without its file): its
    // matches name none of the group seen before.
    const geral_& g = mundo().geral;
    mundo().geral.gruposselecoes[1][3] = -1;
    auto* v = new TForm78();
    QPointer<TForm78> g2(v);
    v->show();
    testkit::click(v->botaogrupo(1));
    testkit::click(v->botaogrupo(2));
    int vazios = 0;
    for (int k = 0; k < 6; ++k) {
        const TForm78::Jogo& j = v->jogogrupo(k);
        for (Label* l : {j.time1, j.time2}) {
            vazios += l->caption().isEmpty();
            for (int p = 0; p < 4; ++p) {
                const int t = g.gruposselecoes[0][p];
                EXPECT_FALSE(l->caption().contains(
                    QString::fromStdString(mundo().times[static_cast<size_t>(t)].nome.utf8())))
                    << l->caption().toStdString();
            }
        }
    }
    EXPECT_EQ(vazios, 3);  // its three matches lack one side
    delete g2.data();
}

// The tournament screen shows the human's national team, leads to its
// lineup and, after the last human national team, the round is played and
// the road goes on.
TEST_F(Competicoes, TournamentScreenTakesTheNationalTeamsTurnThenTheRound) {
    ProximaTela p;
    mundo() = diadetorneio(p);
    ASSERT_EQ(p.tela, Tela::torneio);
    const int dia = mundo().geral.dia;
    seguecarreira(p);
    QPointer<TForm75> t = TForm75::atual();
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->isVisible());
    foto(t, "TForm75-torneio");
    const int selecao = mundo().geral.selatual;
    EXPECT_EQ(mundo().geral.selhumanas[t->indiceselecao() - 1], selecao);
    EXPECT_GT(t->gridview1->GetRowCount(), 10);
    // "Tabela jogos": the groups and bracket.
    testkit::expectModal([](Form& f) {
        auto* g = qobject_cast<TForm78*>(&f);
        ASSERT_NE(g, nullptr);
        testkit::click(g->GradButton1);
    });
    testkit::click(t->Label2);
    // "Escalar Time": the national team's lineup screen, the round on its
    // clock and the day's report, then on to the next screen of the road.
    TourPartida partida;
    partida.foto = [](Form*, const char*, const char*) {};
    partida.fotosdodia = false;
    tourjoga([&] { testkit::click(t->btjogar); }, partida);
    flushDeletes();
    EXPECT_TRUE(t.isNull());
    EXPECT_GT(mundo().geral.dia, dia);
    EXPECT_TRUE(TForm13::atual() || TForm75::atual());
    if (TForm13* m = TForm13::atual()) delete m;
    if (TForm75* n = TForm75::atual()) delete n;
}

TEST_F(Competicoes, InvitationWaitsForAChoiceAmongTheFreeTeams) {
    mundo() = liga();
    World& w = mundo();
    PedidoConvite p;
    p.torneio = 8;
    const int a = w.numTimesEmJogo(), b = a + 1;
    ASSERT_LT(b, static_cast<int>(w.times.size()));
    p.selecoes[0] = a;
    p.selecoes[1] = b;
    p.disponivel[0] = false;  // coached by another human
    p.disponivel[1] = true;
    auto* f = new TForm76(nullptr, p);
    QPointer<TForm76> guarda(f);
    f->show();
    foto(f, "TForm76-convite");
    EXPECT_FALSE(f->r[0]->isEnabled());
    EXPECT_TRUE(f->r[2]->isHidden());
    EXPECT_FALSE(f->btok->isEnabled());
    // The taken team and "OK" before a choice cannot be pressed.
    EXPECT_FALSE(testkit::unreachable(f->r[0], f->r[0]->rect().center()).isEmpty());
    EXPECT_FALSE(testkit::unreachable(f->btok, f->btok->rect().center()).isEmpty());
    EXPECT_EQ(f->escolha(), 0);
    EXPECT_EQ(f->modalResult(), mrNone);
    testkit::click(f->r[1]);
    EXPECT_TRUE(f->btok->isEnabled());
    EXPECT_EQ(f->escolha(), 2);
    delete guarda.data();

    // Through the decisions: the dialog's choice is the answer.
    testkit::expectModal([](Form& d) {
        auto& c = static_cast<TForm76&>(d);
        testkit::click(c.r[1]);
        testkit::click(c.btok);
    });
    const RespostaConvite r = perguntaconvite(nullptr, p);
    EXPECT_FALSE(r.automatico);
    EXPECT_EQ(r.escolha, 2);
}

// Another country chosen while a league division is shown: the list of
// scorers is the new country's same division, then the competition list is
// built again with its first entry selected. "Ver:" stands at y 76, the note
// and its link at x 64 and 344.
TEST_F(Competicoes, AnotherCountryShowsTheChosenDivisionsScorers) {
    mundo() = liga();
    const World& w = mundo();
    ASSERT_GT(w.paises.size(), 1u);
    auto* f = new TForm20();
    QPointer<TForm20> guarda(f);
    f->show();
    auto design = [f](int v) { return mulDiv(v, f->scaleNum(), f->scaleDen()); };
    EXPECT_EQ(f->findChild<QWidget*>("Label3")->y(), design(76));
    EXPECT_EQ(f->Label2->x(), design(64));
    EXPECT_EQ(f->Label1->x(), design(344));
    testkit::choose(f->combo1, 1);
    ASSERT_EQ(f->combo1->itemIndex(), 1);
    const CompeticaoArtilharia escolhida = competicoesdopais(w, f->linhapais()).at(1);
    ASSERT_EQ(escolhida.tipo, 1);  // a league division
    const int outro = f->linhapais() == 0 ? 1 : 0;
    testkit::choose(f->combopais, outro);
    EXPECT_EQ(f->linhapais(), outro);
    EXPECT_EQ(f->combo1->itemIndex(), 0);
    const std::vector<CompeticaoArtilharia> c = competicoesdopais(w, outro);
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(f->combo1->currentText(), qs(c[0].nome));
    std::vector<int> esperado;
    for (const artilheirosort_& a :
         artilhariacompeticao(w, competicaoartilharia(w, escolhida, outro, 0)))
        esperado.push_back(a.jogador);
    EXPECT_EQ(f->jogadores(), esperado);
    delete guarda.data();
}

TEST_F(Competicoes, ScorersOfAllTimeAndTheFixturesArrows) {
    mundo() = liga();
    auto* f = new TForm20();
    QPointer<TForm20> guarda(f);
    f->show();
    const int sempre = static_cast<int>(f->competicoes().size()) - 1;
    ASSERT_EQ(f->competicoes()[static_cast<size_t>(sempre)].tipo, 0);
    testkit::choose(f->combo1, sempre);
    int total = 0;
    melhoresdesempre(mundo(), 0, &total);
    ASSERT_GT(total, kLimiteMelhores);
    EXPECT_EQ(f->jogadores().size(), static_cast<size_t>(kLimiteMelhores));
    EXPECT_FALSE(f->Label1->isHidden());
    foto(f, "TForm20-sempre");
    // The career totals' headers are read whole, the columns fit the grid
    // and the link stands clear of the note's text.
    int largura = 0;
    const QFontMetrics medida(f->t1->font());
    for (int i = 0; i < f->t1->Columns().ColumnCount(); ++i) {
        TGxCustomColumn* c = f->t1->Columns().ColumnAt(i);
        if (!c->Visible()) continue;
        largura += c->Width();
        EXPECT_GE(c->Width(), medida.horizontalAdvance(c->Header().Caption()) + 6)
            << c->Header().Caption().toStdString();
    }
    EXPECT_LE(largura, f->t1->width() - 4);
    EXPECT_GE(
        f->Label1->x(),
        f->Label2->x() + QFontMetrics(f->Label2->font()).horizontalAdvance(f->Label2->caption()));
    EXPECT_LE(f->Label1->x() + f->Label1->width(), f->width());
    testkit::click(f->Label1);
    EXPECT_EQ(f->jogadores().size(), static_cast<size_t>(total));
    EXPECT_TRUE(f->Label1->isHidden());
    // Enter closes the screen.
    testkit::key(f, Qt::Key_Return);
    flushDeletes();
    EXPECT_TRUE(guarda.isNull());

    auto* j = new TForm63();
    QPointer<TForm63> g2(j);
    j->show();
    testkit::choose(j->c1, 0);
    EXPECT_EQ(j->entrada(), 0);
    testkit::click(j->bt3);  // "<" on the first entry: nothing
    EXPECT_EQ(j->entrada(), 0);
    const int ultima = j->c1->count() - 1;
    testkit::choose(j->c1, ultima);
    testkit::click(j->GradButton3);  // ">" on the last: nothing
    EXPECT_EQ(j->entrada(), ultima);
    // A header row opens no report.
    testkit::doubleClickRow(j->t1, 0);
    EXPECT_TRUE(testkit::modalsShown().empty());
    delete g2.data();
}

}  // namespace vz::telas

namespace vz::telas {

// On an 800 x 600 screen the main screen's scorers icon opens the scorers
// over the whole screen; its controls stay at their design places, the club
// column 100 wide.
TEST_F(Competicoes, TheScorersFillTheSmallScreenWithTheirList) {
    screen::setTestMetrics(800, 600);
    mundo() = liga();
    QPointer<TForm13> principal = abreprincipal();
    ASSERT_TRUE(principal);
    int vistos = 0;
    testkit::handleModals([&](Form& f) {
        auto* a = qobject_cast<TForm20*>(&f);
        if (!a) return false;
        ++vistos;
        EXPECT_EQ(a->size(), QSize(800, 600));
        EXPECT_EQ(a->GradButton1->pos(), QPoint(440, 16));
        EXPECT_EQ(a->combopais->pos(), QPoint(360, 64));
        EXPECT_EQ(a->t1->geometry(), QRect(22, 112, 451, 369));
        EXPECT_EQ(a->Label2->y(), 484);
        EXPECT_EQ(a->t1->ColumnByName("gxclube")->Width(), 100);
        testkit::click(a->GradButton1);
        return true;
    });
    Image* barra = principal->nova_barra;
    testkit::click(barra, QPoint(650 * barra->width() / 800, 20 * barra->height() / 66));
    testkit::handleModals(nullptr);
    EXPECT_EQ(vistos, 1);
    delete principal.data();
    screen::setTestMetrics(1024, 768);
}

}  // namespace vz::telas
