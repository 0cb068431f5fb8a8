// A club's history: season matches, head-to-head, record, placings, trophies;
// a player's matches; call-ups and shirt numbers.
#include "career/club_history.h"

#include <gtest/gtest.h>

#include <set>

#include "career/callup.h"
#include "career/honours.h"
#include "fixture.h"
#include "shell/appearance_records.h"
#include "shell/callup_record.h"
#include "shell/club_record.h"
#include "shell/fixture_record.h"
#include "shell/manager_record.h"
#include "shell/manager_season_record.h"
#include "shell/match_report_record.h"
#include "shell/placing_record.h"
#include "shell/player_record.h"
#include "shell/result_record.h"
#include "shell/title_record.h"
#include "shell/world.h"

namespace {

using vzc::mundo;

TEST(JogosDoTime, SeasonFixturesOldestFirstWithFilter) {
    auto w = mundo(2);
    w->geral.copanacional = 1;
    vzc::novopais(*w, 29, 1);
    const int a = vzc::novotime(*w, "Alvorada"), b = vzc::novotime(*w, "Barreiro");
    // Score, attendance and gate money are filled in for unplayed fixtures too. The blank texts
    // expected for one therefore depend on jogado and not on empty fields.
    auto partida = [&](int t1, int t2, int tipo, double data, bool jogado) {
        vz::partida_ p{};
        p.time1 = t1;
        p.time2 = t2;
        p.tipo = tipo;
        p.data = data;
        p.jogado = jogado;
        p.gols1 = 2;
        p.gols2 = 1;
        p.publico = 12345;
        p.renda = 250000;
        w->partidas.push_back(p);
    };
    // Dates are day numbers, so adding 7 gives the following week. 4 March 2012 is a Sunday, which
    // the text shows as "dom".
    const double domingo = vz::codificadata(2012, 3, 4);
    // The later fixture is stored first, so the list has to sort by date to put the other one on
    // top. That one then reports partida 1, its row in the fixture list.
    partida(b, a, 2, domingo + 7, false);
    partida(a, b, 1, domingo, true);
    partida(b, 3, 1, domingo, true);  // not the club's
    const auto todos = vz::jogosdotime(*w, a, -1);
    ASSERT_EQ(todos.size(), 2u);
    EXPECT_EQ(todos[0].datatexto, "04/03/2012 - dom");
    // "C" marks a match where the club is time1 and "F" one where it is time2. The score keeps the
    // fixture's own order of sides.
    EXPECT_EQ(todos[0].local, "C");
    EXPECT_EQ(todos[0].placar, "2x1");
    EXPECT_EQ(todos[0].partida, 1);
    EXPECT_EQ(todos[0].campeonato, "Campeonato Brasileiro");
    EXPECT_EQ(todos[0].publico, "12 345");
    EXPECT_EQ(todos[0].renda, "$ 250 mil");
    EXPECT_EQ(todos[1].local, "F");
    EXPECT_EQ(todos[1].placar, "x");
    EXPECT_EQ(todos[1].partida, -1);  // nothing to open
    EXPECT_EQ(todos[1].publico, "");
    // tipofiltro turns the label of a filter into what jogosdotime expects as its third argument,
    // where -1 lists all kinds. An unknown label gives an empty list and does not fall back to all
    // matches.
    EXPECT_EQ(vz::jogosdotime(*w, a, vz::tipofiltro("Copa")).size(), 1u);
    EXPECT_TRUE(vz::jogosdotime(*w, a, vz::tipofiltro("Qualquer coisa")).empty());
    EXPECT_EQ(vz::filtrosjogos(*w, a),
              (std::vector<std::string>{"Todos os jogos", "Nacional", "Amistosos", "Copa"}));
}

TEST(Confrontos, RowsAndTotalsOfBothSides) {
    auto w = mundo();
    vzc::novopais(*w, 29, 1);
    const int a = vzc::novotime(*w, "Alvorada"), b = vzc::novotime(*w, "Barreiro");
    w->times[a].estadio.setUtf8("Estádio A");
    // A result row holds the two clubs, their goals, the season and the kind. The second row swaps
    // the sides, so the totals must follow the club and not the column.
    w->resultados.push_back({a, b, 3, 1, 1, 1});
    w->resultados.push_back({b, a, 1, 1, 2, 10});
    const vz::Confrontos c = vz::mostraconfrontos(*w, a, b);
    ASSERT_EQ(c.linhas.size(), 2u);
    // Years are counted from 2010, so season 1 is 2011. The place shown is the stadium of the home
    // club.
    EXPECT_EQ(c.linhas[0].ano, "2011");
    EXPECT_EQ(c.linhas[0].local, "Estádio A");
    EXPECT_EQ(c.linhas[0].placar, "3x1");
    EXPECT_EQ(c.linhas[1].campeonato, "Recopa Sul-Americana");
    EXPECT_EQ(c.jogos, "2 jogos");
    // Club a scored 3 at home and 1 away, 4 in all, and conceded 1 + 1 = 2. The draw counts in the
    // number of games but has no figure of its own in the totals.
    EXPECT_EQ(c.totais1, "1v 0d 4gp 2gc ");
    EXPECT_EQ(c.totais2, "0v 1d 2gp 4gc ");
    // Two clubs that never met give empty totals, not a line of zeros.
    const vz::Confrontos nenhum = vz::mostraconfrontos(*w, a, 9);
    EXPECT_EQ(nenhum.jogos, "0 jogos");
    EXPECT_EQ(nenhum.totais1, "");

    const auto nomes = vz::timesconfronto(*w);
    ASSERT_EQ(nomes.size(), 2u);
    EXPECT_EQ(nomes[0].nome, "Alvorada");
    EXPECT_EQ(nomes[1].time, b);
}

TEST(Retrospecto, PlacingTexts) {
    auto w = mundo(5);
    vzc::novopais(*w, 29, 2);
    const int copa = vzc::novocampeonato(*w, 2, 29, -1);
    const int a = vzc::novotime(*w, "Alvorada");
    w->times[a].divisao = 2;
    w->geral.fasecopa = 4;
    w->geral.cont1[1] = 6;
    w->geral.faseestadual = 7;
    // The record stores the season before the kind, while this helper takes the kind first so that
    // its calls read like the cases below.
    auto coloca = [&](int tipo, int temporada, int colocacao, int divisao) {
        w->colocacoes.push_back({a, temporada, tipo, colocacao, divisao});
    };
    coloca(1, 3, 7, 1);
    coloca(2, 3, 3, -1);
    coloca(4, 3, 4, -1);
    coloca(4, 5, 4, -1);
    coloca(3, 3, 2, 1);
    coloca(3, 5, 1, 1);
    coloca(5, 3, 10, -1);
    // This placing is there to be overruled: the title row for the same cup and season makes the
    // text "Campeão" instead of an elimination.
    coloca(2, 4, 5, -1);
    w->titulos.push_back({4, copa, a, 1, -1});  // the archive says champion
    // Season 5 is the current one and reads differently from the past. With no league placing it
    // falls back on the club's division, whereas season 4 gives an empty text. The same
    // continental placing 4 is "Elim. na Oitavas" in season 3 and "Elim. Oitavas" in season 5.
    // Kinds 0 and 7 have no text.
    struct Caso {
        int tipo, temporada;
        const char* texto;
    };
    const Caso casos[] = {
        {1, 5, "Na 2ª divisão"},
        {1, 3, "7º - 1ª divisão"},
        {1, 4, ""},
        {2, 3, "Elim. na Quartas"},
        {2, 4, "Campeão"},
        {4, 3, "Elim. na Oitavas"},
        {4, 5, "Elim. Oitavas"},
        {3, 5, ""},  // the state finals are not over
        {3, 3, "2º - 1ª divisão"},
        {5, 3, "Elim. 1ª fase"},
        {0, 3, ""},
        {7, 3, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(vz::textocolocacao(*w, a, c.tipo, c.temporada), c.texto)
            << c.tipo << " " << c.temporada;
    // Still in the cups this season.
    w->times[a].nacopa = 1;
    // These flags win over a stored placing: the club has a season 5 row for kind 4, yet the text
    // now names the phase to be played. Phase 4 of the national cup and phase 6 of the continental
    // one both read as the semi-final.
    w->times[a].nacont1 = 1;
    EXPECT_EQ(vz::textocolocacao(*w, a, 2, 5), "Joga Semi-final");
    EXPECT_EQ(vz::textocolocacao(*w, a, 4, 5), "Joga Semi-final");
    w->geral.cont1[1] = 3;
    EXPECT_EQ(vz::textocolocacao(*w, a, 4, 5), "Joga 1ª Fase");
    // At 7 the stored first place of season 5 was held back; at 8 the same row is shown.
    w->geral.faseestadual = 8;
    EXPECT_EQ(vz::textocolocacao(*w, a, 3, 5), "1º - 1ª divisão");
}

TEST(Retrospecto, AnUnplayedSuperCupFixtureHidesOnlyThisSeasonsResult) {
    auto w = mundo(5);
    vzc::novopais(*w, 29, 1);
    const int a = vzc::novotime(*w, "Alvorada"), b = vzc::novotime(*w, "Barreiro");
    // The placings run over two past seasons and the current one, 5. The division in the last
    // column does not appear in texts of this kind: season 4 has a 2 there and still reads plain
    // "Vice-Campeão".
    w->colocacoes.push_back({a, 3, 10, 1, 1});
    w->colocacoes.push_back({a, 4, 10, 2, 2});
    w->colocacoes.push_back({a, 5, 10, 1, 1});
    struct Caso {
        int temporada;
        const char* jogado;    // every super-cup fixture of the season played
        const char* pendente;  // one still to play
    };
    const Caso casos[] = {
        {3, "Campeão", "Campeão"},
        {4, "Vice-Campeão", "Vice-Campeão"},
        {5, "Campeão", ""},  // this season's is not decided yet
    };
    vz::partida_ p{};
    p.time1 = a;
    p.time2 = b;
    p.tipo = 10;
    p.rodada = 1;
    p.jogado = 1;
    w->partidas.push_back(p);
    // The cases run twice over the same data. Between the loops one flag of the single fixture
    // changes, so the different answer for season 5 can come from nothing else.
    for (const Caso& c : casos)
        EXPECT_EQ(vz::textocolocacao(*w, a, 10, c.temporada), c.jogado) << c.temporada;
    w->partidas.back().jogado = 0;
    for (const Caso& c : casos)
        EXPECT_EQ(vz::textocolocacao(*w, a, 10, c.temporada), c.pendente) << c.temporada;
}

TEST(Retrospecto, LastTwentyOneSeasonsNewestOnTop) {
    auto w = mundo(25);
    vzc::novopais(*w, 29, 1);
    const int a = vzc::novotime(*w, "Alvorada"), b = vzc::novotime(*w, "Barreiro");
    // One league win per season for 25 seasons, more than the list shows: it stops after 21, at
    // season 5.
    for (int s = 1; s <= 25; ++s) w->resultados.push_back({a, b, 2, 0, s, 1});
    // In the last season the club also draws away in kind 0 and loses at home in kind 2. Together
    // with the league win that makes goals for 2 + 1 + 0 = 3 and against 0 + 1 + 1 = 2.
    w->resultados.push_back({b, a, 1, 1, 25, 0});
    w->resultados.push_back({a, b, 0, 1, 25, 2});
    const int m1 = vzc::novotecnico(*w, "Um"), m2 = vzc::novotecnico(*w, "Dois");
    // The last two fields are the club and the season. The third row belongs to the other club and
    // the fourth repeats the first manager; neither may add a name, so the season reads "Um,Dois"
    // in order of first appearance.
    w->historicotecnicos.push_back({m1, 1, 0, 0, 0, 0, a, 25});
    w->historicotecnicos.push_back({m2, 1, 0, 0, 0, 0, a, 25});
    w->historicotecnicos.push_back({m1, 1, 0, 0, 0, 0, b, 25});
    w->historicotecnicos.push_back({m1, 1, 0, 0, 0, 0, a, 25});
    const auto linhas = vz::retrospecto(*w, a);
    // Season 25: its row and three kinds; seasons 24..5: a row and one kind.
    ASSERT_EQ(linhas.size(), 4u + 20u * 2u);
    EXPECT_TRUE(linhas[0].temporada);
    EXPECT_EQ(linhas[0].ano, "2035");
    EXPECT_EQ(linhas[0].j, 3);
    EXPECT_EQ(linhas[0].v, 1);
    EXPECT_EQ(linhas[0].d, 1);
    EXPECT_EQ(linhas[0].e, 1);
    EXPECT_EQ(linhas[0].gp, 3);
    EXPECT_EQ(linhas[0].gc, 2);
    EXPECT_EQ(linhas[0].tecnicos, "Um,Dois");
    // The kinds follow their number, 0, 1, 2, although the league result was stored before the
    // friendly.
    EXPECT_EQ(linhas[1].campeonato, "Amistosos");
    EXPECT_EQ(linhas[2].campeonato, "Camp.Brasileiro");
    EXPECT_EQ(linhas[3].campeonato, "Copa");
    // The list ends with the kind row of the oldest season shown, 25 - 20 = 5, because a season's
    // own row comes before its kinds.
    EXPECT_EQ(linhas.back().anoid, 5);
    EXPECT_FALSE(linhas.back().temporada);
}

TEST(Trofeus, TitlesLineAndTrophyRoom) {
    auto w = mundo();
    w->geral.continentalon = w->geral.continental2on = 1;
    const int d2 = vzc::novocampeonato(*w, 1, 29, 2);
    const int a = vzc::novotime(*w, "Alvorada");
    w->titulos.push_back({1, d2, a, 1, -1});
    EXPECT_EQ(vz::linhatitulos(*w, a), "2ª divisão:1; ");
    EXPECT_TRUE(vz::trofeus(*w, a).empty());  // division 2 has no trophy

    // A Brazilian club can win all seven kinds: seven slots.
    const int kinds[][3] = {{1, 29, 1},  {1, 29, 1}, {2, 29, -1}, {4, -1, 1},
                            {5, -1, -1}, {6, -1, 1}, {10, -1, 1}};
    // The league stands twice in the table, so its count is 2 both in the line and under the
    // trophy. The earlier second-division title stays a separate entry in the line.
    for (const auto& k : kinds)
        w->titulos.push_back({1, vzc::novocampeonato(*w, k[0], k[1], k[2]), a, 1, -1});
    // State titles are read from this counter on the club and not from title rows: none of the
    // kinds added above is a state championship. The method returns a reference, which is why it
    // can be assigned to.
    w->times[a].titulosestaduais() = 3;
    w->times[a].estado = 24;
    EXPECT_EQ(vz::linhatitulos(*w, a),
              "Nacional:2; 2ª divisão:1; Copa:1; Libertadores:1; Sul-Americana:1; Mundial:1; "
              "Recopa:1; Estadual:3; ");
    const auto t = vz::trofeus(*w, a);
    ASSERT_EQ(t.size(), 7u);
    // The trophy room has its own order, with the world and continental cups before the national
    // ones, unlike the titles line. The slots are numbered from 1 in that order.
    const char* figuras[] = {"tr_mundial", "tr_lib",     "tr_sul",     "tr_recopas",
                             "tr_nacbra",  "tr_copabra", "tr_estadual"};
    for (size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].slot, static_cast<int>(i) + 1);
        EXPECT_EQ(t[i].figura, figuras[i]);
    }
    EXPECT_EQ(t[4].nome, "Brasileiro");
    // The second-division title is left out here as well: 2 counts the first-division wins alone.
    EXPECT_EQ(t[4].contagem, "[2]");
    EXPECT_EQ(t[5].nome, "C. do Brasil");
    EXPECT_EQ(t[6].contagem, "[3]");
}

TEST(JogosDoJogador, EachMatchOnceNewestFirst) {
    auto w = mundo();
    const int a = vzc::novotime(*w, "Alvorada"), b = vzc::novotime(*w, "Barreiro");
    const int j = vzc::novojogador(*w, "Tonho", a);
    w->jogadores[j].posicao = 4;
    // Three reports a week apart with scores 0 x 1, 1 x 1 and 2 x 1, so the date and the score
    // both tell which match a row came from.
    for (int k = 0; k < 3; ++k) {
        vz::sumula_ s{};
        s.time1 = a;
        s.time2 = b;
        s.gols1 = k;
        s.gols2 = 1;
        s.data = 100 + 7 * k;
        w->sumulas.push_back(s);
    }
    // A player's matches are spread over two lists: atuacoes for those on the pitch at the end,
    // atuacoesreservas for those who went off. The player is in the first for reports 0 and 2 and
    // in the second for report 1, and the result must merge them by date.
    vz::atuacao_ fim{};
    fim.jogador = j;
    fim.sumula = 0;
    fim.nota = 6.5f;
    w->atuacoes.push_back(fim);
    fim.sumula = 2;  // came on and finished
    fim.nota = 7;
    w->atuacoes.push_back(fim);
    vz::atuacaoreserva_ saiu{};
    saiu.saiu = j;
    saiu.sumula = 1;
    saiu.nota = 5.5f;
    w->atuacoesreservas.push_back(saiu);
    const auto jogos = vz::jogosdojogador(*w, j);
    ASSERT_EQ(jogos.size(), 3u);
    EXPECT_EQ(jogos[0].sumula, 2);
    EXPECT_EQ(jogos[0].jogo, "Alvorada 2 x 1 Barreiro");
    EXPECT_EQ(jogos[0].nota, 7.0f);
    EXPECT_EQ(jogos[1].sumula, 1);
    EXPECT_EQ(jogos[1].nota, 5.5f);
    EXPECT_EQ(jogos[2].sumula, 0);
    // The "A" before the name goes with the posicao of 4 set above.
    EXPECT_EQ(vz::titulojogador(*w, j), "<P align=\"center\"><SHAD>A - Tonho</SHAD></P>");
}

TEST(Convocacao, FilterBandsAndSquadLimits) {
    auto w = mundo();
    w->geral.numtimes = 0;
    const int a = vzc::novotime(*w, "Alvorada");
    const int selecao = vzc::novotime(*w, "Brasil");
    w->geral.numtimes = 1;  // the national team's row is not a club
    // By default a player is of country 29 and plays for row 0, Alvorada, so each call spells out
    // only what sets its player apart.
    auto jogador = [&](const char* nome, int idade, int64_t passe, int pais = 29, int time = 0) {
        const int j = vzc::novojogador(*w, nome, time, idade);
        w->jogadores[j].nacionalidade = pais;
        w->jogadores[j].passe = vz::paraMoeda(passe);
        return j;
    };
    const int quinze = jogador("Ávila", 15, 50000);
    const int cem = jogador("Bento", 20, 100000);
    const int mil = jogador("Caio", 20, 1000);
    const int meio = jogador("álvaro", 30, 99999);
    // These three fit the age and value bands but must stay out of the results: one is of another
    // country, one is already in the national team and one has no club.
    jogador("Estrangeiro", 20, 50000, 97);
    jogador("Na seleção", 20, 50000, 29, selecao);
    jogador("Livre", 20, 50000, 29, -1);
    (void)a;

    vz::FiltroConvocacao f;
    f.idade = 0;  // "16..25" also lists 15-year-olds
    f.valor = 0;  // "1 mil => 100 mil": strictly inside
    // Bento at 100000 and Caio at 1000 sit exactly on the limits and drop out, and the fourth
    // player is too old at 30. That leaves the 15-year-old.
    EXPECT_EQ(vz::buscaconvocacao(*w, 29, f), (std::vector<int>{quinze}));
    f.idade = 3;  // "Qualquer": 16..80
    // The wider age band starts at 16, so it loses the 15-year-old and gains the player of 30,
    // whose 99999 is just inside the value band.
    EXPECT_EQ(vz::buscaconvocacao(*w, 29, f), (std::vector<int>{meio}));
    f.valor = 7;
    f.nome = "ÁL";  // case aside, accents too
    EXPECT_EQ(vz::buscaconvocacao(*w, 29, f), (std::vector<int>{meio}));
    f.nome.clear();
    EXPECT_EQ(vz::buscaconvocacao(*w, 29, f).size(), 2u);  // Bento, álvaro (Caio is at 1000)
    (void)cem;
    (void)mil;
    EXPECT_EQ(vz::textobusca(2), "2 jogadores encontrados");
    EXPECT_EQ(vz::textobusca(0), "Nenhum jogador encontrado");

    // 3 goalkeepers and 20 outfield players at most.
    vz::Convocacao c;
    std::vector<int> goleiros, linha;
    // Four goalkeepers (posicao 0) and 21 outfield players are one more of each than the squad
    // takes, so both refusals can be reached.
    for (int k = 0; k < 4; ++k) {
        goleiros.push_back(jogador("G", 25, 50000));
        w->jogadores[goleiros.back()].posicao = 0;
    }
    for (int k = 0; k < 21; ++k) {
        linha.push_back(jogador("L", 25, 50000));
        w->jogadores[linha.back()].posicao = 3;
    }
    // convoca tells whether the player was added; a refused call leaves the squad as it was.
    EXPECT_TRUE(vz::convoca(*w, c, goleiros[0]));
    EXPECT_FALSE(vz::convoca(*w, c, goleiros[0]));  // already there
    EXPECT_TRUE(vz::convoca(*w, c, goleiros[1]));
    for (int k = 0; k < 15; ++k) vz::convoca(*w, c, linha[k]);
    EXPECT_TRUE(c.podecontinuar);  // 2 goalkeepers and 15 outfield players
    vz::desconvoca(*w, c, linha[0]);
    EXPECT_FALSE(c.podecontinuar);  // after a removal it needs 20
    // The removal left 14 outfield players, and these six bring them to 20. The player removed
    // earlier is then refused because his place is gone.
    for (int k = 15; k < 21; ++k) EXPECT_TRUE(vz::convoca(*w, c, linha[k]));
    EXPECT_EQ(c.linha, 20);
    EXPECT_FALSE(vz::podeconvocar(*w, c, linha[0]));  // a 21st
    EXPECT_TRUE(vz::convoca(*w, c, goleiros[2]));
    EXPECT_FALSE(vz::convoca(*w, c, goleiros[3]));  // a fourth goalkeeper
    // Two goalkeepers and 20 outfield players remain, 22 in all. That is enough to continue even
    // after a removal, and it is the number of call-up rows expected below.
    vz::desconvoca(*w, c, goleiros[2]);
    EXPECT_TRUE(c.podecontinuar);

    // Confirming first releases the present squad and then moves the chosen players in, so the
    // released player has the first call-up row. He ends without a club, with the national team
    // noted as his origin.
    vz::confirmaconvocacao(*w, selecao, c);
    const int dasele = 6;  // "Na seleção"
    EXPECT_EQ(w->jogadores[dasele].time, -1);
    EXPECT_EQ(w->jogadores[goleiros[0]].time, selecao);
    ASSERT_EQ(w->convocados.size(), 1u + 22u);
    EXPECT_EQ(w->convocados[0].jogador, dasele);
    EXPECT_EQ(w->convocados[0].timeorigem, selecao);
    EXPECT_EQ(w->convocados[1].jogador, goleiros[0]);
    // The player's own time now names the national team, so this row is what still records the
    // club he left, row 0.
    EXPECT_EQ(w->convocados[1].timeorigem, 0);
    // Called-up players are not found again: only the two goalkeepers left out.
    EXPECT_EQ(vz::buscaconvocacao(*w, 29, vz::FiltroConvocacao{"G"}),
              (std::vector<int>{goleiros[2], goleiros[3]}));
}

TEST(Camisas, NumbersStayUniqueInAClub) {
    auto w = mundo();
    const int a = vzc::novotime(*w, "Alvorada"), b = vzc::novotime(*w, "Barreiro");
    const int j1 = vzc::novojogador(*w, "Tonho", a), j2 = vzc::novojogador(*w, "Dida", a);
    const int outro = vzc::novojogador(*w, "Biro", b);
    vz::escolhecamisa(*w, j1, 10);
    vz::escolhecamisa(*w, outro, 10);  // another club's 10 is his own
    // The position in the list is the shirt number itself. Entry 0 stands for no number, and a
    // free number shows an empty name after the dash.
    auto lista = vz::numeroscamisa(*w, a);
    EXPECT_EQ(lista[0], "Sem número");
    EXPECT_EQ(lista[10], "10 - Tonho");
    EXPECT_EQ(lista[28], "28 - ");
    // Choosing a number in use does not fail: the team-mate who wore it goes back to 0, and
    // players of other clubs are not touched.
    vz::escolhecamisa(*w, j2, 10);  // taken from his team-mate
    EXPECT_EQ(w->jogadores[j1].camisa, 0);
    EXPECT_EQ(w->jogadores[j2].camisa, 10);
    EXPECT_EQ(w->jogadores[outro].camisa, 10);
    // The search for the present wearer must not strip the player who is choosing, or he would end
    // with no number.
    vz::escolhecamisa(*w, j2, 10);  // his own number stays
    EXPECT_EQ(w->jogadores[j2].camisa, 10);
    vz::escolhecamisa(*w, j2, 0);
    EXPECT_EQ(w->jogadores[j2].camisa, 0);
    // A number past 28 is ignored. He had already lost his 10, so he stays at 0.
    vz::escolhecamisa(*w, j1, 29);  // not a number of the list
    EXPECT_EQ(w->jogadores[j1].camisa, 0);

    // Numbers 1..28 given in turn to a squad of 28, then shuffled: never two alike.
    std::vector<int> elenco;
    for (int k = 0; k < 28; ++k) elenco.push_back(vzc::novojogador(*w, "X", a));
    w->rng.randseed = 42;
    // The draws run from 0 to 28, so some choices give a number up and many take one from a
    // team-mate. The fixed seed makes the run repeatable.
    for (int k = 0; k < 200; ++k)
        vz::escolhecamisa(*w, elenco[w->rng.Random(28)], w->rng.Random(29));
    std::set<int> usados;
    // Players without a number are skipped, since several may share 0. For the others, insert
    // reports false when the number was already in the set.
    for (int p : elenco)
        if (w->jogadores[p].camisa > 0) {
            EXPECT_TRUE(usados.insert(w->jogadores[p].camisa).second);
        }
}

}  // namespace
