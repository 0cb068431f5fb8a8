/*
 * Answers the champions' lists, a manager's trophy gallery and a player's match list from the
 * archives, without changing the world. For champions, opcoescampeoes offers the competitions,
 * campeoes or campeoesselecoes turns a choice into a competition index, and listacampeoes walks
 * the titles and calls back with the runner-up and top scorer so that linhacampeao can write each
 * row. The gallery and the match list return plain rows instead of markup.
 */
#include "career/honours.h"

#include <algorithm>
#include <map>

#include "career/archives.h"
#include "career/internal.h"
#include "shell/appearance_records.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/lookups.h"
#include "shell/main_record.h"
#include "shell/manager_record.h"
#include "shell/markup_text.h"
#include "shell/match_report_record.h"
#include "shell/name_tables.h"
#include "shell/national_team_record.h"
#include "shell/player_record.h"
#include "shell/scorer_record.h"
#include "shell/state_championship_record.h"
#include "shell/title_record.h"
#include "shell/world.h"

namespace vz {

namespace {

using carreira::nometecnico;

// For names placed inside markup; the plain rows of galeriatrofeus and jogosdojogador take
// carreira::nometime unescaped.
std::string nomeclube(const World& w, int t) { return escapamarkup(carreira::nometime(w, t)); }

int paisclube(const World& w, int t) {
    return w.timeValido(t) ? w.times[static_cast<size_t>(t)].pais : -1;
}

// The runner-up of the title at row i: the next row, when it is the same
// competition's second place of that season.
int vice(const World& w, size_t i) {
    // The last title has no row after it, so the test keeps the read of i + 1 inside the table.
    if (i + 1 >= w.titulos.size()) return -1;
    const titulo_& c = w.titulos[i];
    const titulo_& v = w.titulos[i + 1];
    return v.campeonato == c.campeonato && v.temporada == c.temporada && v.colocacao == 2 ? v.time
                                                                                          : -1;
}

std::string gols(int n) { return std::to_string(n) + " gols"; }

}  // namespace

// The numbers after each text follow campeoes: tipo, valor and extra. For kinds 1 and 2 the second
// is a row of w.paises, for the continental ones a value passed on unchanged.
std::vector<opcaocampeao_> opcoescampeoes(const World& w, int linhapais) {
    std::vector<opcaocampeao_> o;
    const geral_& g = w.geral;
    // A row outside the country table counts as no divisions and no clubs.
    const bool temlinha = linhapais >= 0 && linhapais < static_cast<int>(w.paises.size());
    const int divisoes = temlinha ? w.paises[static_cast<size_t>(linhapais)].numdivisoes : 0;
    const int clubes = temlinha ? w.paises[static_cast<size_t>(linhapais)].timesdopais : 0;
    o.push_back({"Nacional - 1ª divisão", 1, linhapais, 1});
    if (divisoes >= 2) o.push_back({"Nacional - 2ª divisão", 1, linhapais, 2});
    if (divisoes >= 3) o.push_back({"Nacional - 3ª divisão", 1, linhapais, 3});
    // Two ways lead here: four divisions, or format 2 with enough clubs. In format 2 a country
    // with three divisions gets the option at 82 clubs but not at 81.
    if (divisoes >= 4 || (g.formato == 2 && clubes >= 82))
        o.push_back({"Nacional - 4ª divisão", 1, linhapais, 4});
    if (g.copanacional) o.push_back({"Copa", 2, linhapais, -1});
    if (g.estaduaison) o.push_back({"Estadual", 3, -1, -1});
    if (g.continentalon) {
        o.push_back({"Libertadores", 4, 29, -1});
        o.push_back({"Liga dos Campeões", 4, 3, -1});
    }
    if (g.continental2on) {
        o.push_back({"Sul-Americana", 6, 29, -1});
        o.push_back({"Liga Europa da UEFA", 6, 3, -1});
    }
    // Needs both continental competitions and season 3 or later, which is 2013 in the lists'
    // years.
    if (g.continentalon && g.continental2on && g.temporada > 2) {
        o.push_back({"Recopa Sul-Americana", 10, 29, -1});
        o.push_back({"Recopa Europeia", 10, 3, -1});
    }
    if (g.continentalon) o.push_back({"Mundial de Clubes", 5, -1, -1});
    if (g.copadomundoon) o.push_back({"Copa do Mundo", 7, -1, -1});
    if (g.copaamericaon) o.push_back({"Copa América", 8, -1, -1});
    if (g.eurocopaon) o.push_back({"Eurocopa", 9, -1, -1});
    return o;
}

// Only the cup (kind 2) is carried over from the previous choice; any other kind goes back to the
// first option, and an empty list gives -1.
int opcaoselecionada(const std::vector<opcaocampeao_>& opcoes, int tipoanterior) {
    if (tipoanterior == 2)
        for (size_t i = 0; i < opcoes.size(); ++i)
            if (opcoes[i].tipo == 2) return static_cast<int>(i);
    return opcoes.empty() ? -1 : 0;
}

// Falls back twice: to Brazil when the current club is not valid, and to row 0 when the country
// has no row.
int linhapaiscampeoes(const World& w) {
    const int t = w.geral.timeatual;
    const int pais = w.timeValido(t) ? w.times[static_cast<size_t>(t)].pais : kPaisBrasil;
    const int linha = indicepais(w, pais);
    return linha >= 0 ? linha : 0;
}

std::vector<int> estadoscampeoes(const World& w) {
    std::vector<int> r;
    // Reads entries 0 to 26, so w.estaduais must hold at least 27.
    for (int e = 0; e <= 26; ++e)
        if (w.estaduais[e].ativo) r.push_back(e);
    return r;
}

namespace {

// The titles of `campeonato`, newest first: `linha` gets each champion's
// title, the runner-up (-1 when none) and the season's top scorer (-1 when
// none) and writes its row.
template <class Linha>
std::string listacampeoes(const World& w, int campeonato, Linha&& linha) {
    std::string texto;
    // The test comes before the decrement, so the last pass has i = 0 and an empty table is never
    // entered. Newest first holds as long as titles are stored in season order.
    for (size_t i = w.titulos.size(); i-- > 0;) {
        const titulo_& t = w.titulos[i];
        if (t.campeonato != campeonato || t.colocacao != 1) continue;
        texto += linha(t, vice(w, i), achaartilheiro(w, campeonato, t.temporada));
    }
    return texto;
}

// A row of the champions' list: the year, the champion and the runner-up
// each after its picture, the top scorer and the manager.
std::string linhacampeao(const World& w, const titulo_& t, const std::string& figura1, int segundo,
                         const std::string& figura2, const std::string& artilheiro,
                         const std::string& tecnico) {
    // Season 4 shows as 2014. `artilheiro` arrives as finished markup and must not be escaped
    // again, while `tecnico` arrives plain and is escaped here.
    return "<FONT color=\"#008040\">" + std::to_string(2010 + t.temporada) +
           "<IND x=\"38\"><IMG src=\"" + figura1 + "\"><IND x=\"45\">" + nomeclube(w, t.time) +
           "<IND x=\"185\"><IMG src=\"" + figura2 + "\"><IND x=\"192\">" + nomeclube(w, segundo) +
           "<IND x=\"330\">" + artilheiro + "<IND x=\"580\">" + escapamarkup(tecnico) +
           "</FONT><br>";
}

}  // namespace

std::string campeoes(const World& w, int tipo, int valor, int extra,
                     const std::function<std::string(int time)>& miniescudo) {
    int campeonato;
    // `valor` changes meaning with the kind: the state for kind 3, a row of w.paises for kinds 1
    // and 2, and otherwise a value handed to indicecompeticao as it is.
    if (tipo == 3) {
        campeonato = indicecompeticao(w, 3, -1, -1, valor, 1);
    } else if (tipo == 1 || tipo == 2) {
        const int pais = valor >= 0 && valor < static_cast<int>(w.paises.size())
                             ? w.paises[static_cast<size_t>(valor)].pais
                             : -1;
        campeonato = indicecompeticao(w, tipo, pais, tipo == 1 ? extra : -1, -1, -1);
    } else {
        campeonato = indicecompeticao(w, tipo, valor, -1, -1, -1);
    }
    // Index 0 counts as no competition, just like a negative one.
    if (campeonato <= 0) return {};
    return listacampeoes(w, campeonato, [&](const titulo_& t, int segundo, int a) {
        std::string artilheiro;
        // `a` is a row of w.artilheiros; when negative the scorer column stays blank.
        if (a >= 0) {
            const artilheiro_& r = w.artilheiros[static_cast<size_t>(a)];
            artilheiro = escapamarkup(carreira::nomejogador(w, r.jogador)) + " (" +
                         nomeclube(w, r.time) + ") - " + gols(r.gols);
        }
        const std::string escudo1 = miniescudo ? miniescudo(t.time) : std::string();
        // A badge is asked for only when there is a runner-up and the caller gave a function.
        const std::string escudo2 =
            miniescudo && segundo >= 0 ? miniescudo(segundo) : std::string();
        return linhacampeao(w, t, escudo1, segundo, escudo2, artilheiro, nometecnico(w, t.tecnico));
    });
}

std::string campeoesselecoes(const World& w, int tipo) {
    const int campeonato = indicecompeticao(w, tipo, -1, -1, -1, -1);
    if (campeonato <= 0) return {};
    // The picture number is the team's country; a team that is not valid gives "idx:-1".
    auto bandeira = [&](int t) { return "idx:" + std::to_string(paisclube(w, t)); };
    return listacampeoes(w, campeonato, [&](const titulo_& t, int segundo, int a) {
        std::string artilheiro;
        if (a >= 0) {
            const artilheiro_& r = w.artilheiros[static_cast<size_t>(a)];
            artilheiro = "<IMG src=\"" + bandeira(r.time) + "\"><IND x=\"338\">" +
                         escapamarkup(carreira::nomejogador(w, r.jogador)) + " - " + gols(r.gols);
        }
        // A national team without a manager of the game has its own coach.
        std::string tecnico;
        // Numbers from 50000 up point into w.selecoes: 50007 is the coach of row 7. A row past the
        // end leaves the name empty.
        if (t.tecnico >= 50000) {
            const int s = t.tecnico - 50000;
            if (s < static_cast<int>(w.selecoes.size()))
                tecnico = w.selecoes[static_cast<size_t>(s)].tecnico.utf8();
        } else {
            tecnico = nometecnico(w, t.tecnico);
        }
        return linhacampeao(w, t, bandeira(t.time), segundo, bandeira(segundo), artilheiro,
                            tecnico);
    });
}

std::vector<LinhaGaleria> galeriatrofeus(const World& w, int tecnico) {
    // Titles archived without a manager (-1) belong to no gallery.
    if (!w.tecnicoValido(tecnico)) return {};
    // The map orders the groups by competition index, and titles inside a group keep archive
    // order. The pointers hold because w.titulos does not change during the call.
    std::map<int, std::vector<const titulo_*>> porcampeonato;
    for (const titulo_& t : w.titulos)
        if (t.tecnico == tecnico && t.colocacao == 1) porcampeonato[t.campeonato].push_back(&t);
    std::vector<LinhaGaleria> linhas;
    for (const auto& [campeonato, titulos] : porcampeonato) {
        LinhaGaleria cabecalho;
        cabecalho.cabecalho = true;
        // A header row carries the competition's name in `clube`.
        cabecalho.clube = nomecompeticao(w, campeonato);
        linhas.push_back(std::move(cabecalho));
        for (const titulo_* t : titulos) {
            LinhaGaleria l;
            l.ano = std::to_string(2010 + t->temporada);
            l.clube = carreira::nometime(w, t->time);
            l.time = t->time;
            l.pais = paisclube(w, t->time);
            linhas.push_back(std::move(l));
        }
    }
    return linhas;
}

std::string titulojogador(const World& w, int jogador) {
    if (!w.jogadorValido(jogador)) return {};
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    // A position outside 0 to 4 leaves the letter empty.
    const std::string posicao =
        j.posicao >= 0 && j.posicao <= 4
            ? std::string(posicoes[static_cast<size_t>(j.posicao)].substr(0, 1))
            : std::string();
    return "<P align=\"center\"><SHAD>" + posicao + " - " + escapamarkup(j.nome.utf8()) +
           "</SHAD></P>";
}

std::vector<LinhaJogoJogador> jogosdojogador(const World& w, int jogador) {
    std::vector<std::pair<int, float>> jogos;  // (report, rating) in collection order
    for (const atuacao_& a : w.atuacoes)
        if (a.jogador == jogador) jogos.push_back({a.sumula, a.nota});
    // Reserve rows are matched on `saiu` and collected after the others, so the backward walk
    // below meets them first.
    for (const atuacaoreserva_& a : w.atuacoesreservas)
        if (a.saiu == jogador) jogos.push_back({a.sumula, a.nota});

    std::vector<LinhaJogoJogador> linhas;
    for (size_t i = jogos.size(); i-- > 0;) {
        const int s = jogos[i].first;
        // An appearance whose report number is outside the table is dropped.
        if (s < 0 || s >= static_cast<int>(w.sumulas.size())) continue;
        const sumula_& r = w.sumulas[static_cast<size_t>(s)];
        LinhaJogoJogador l;
        l.sumula = s;
        l.data = r.data;
        l.jogo = carreira::nometime(w, r.time1) + " " + std::to_string(r.gols1) + " x " +
                 std::to_string(r.gols2) + " " + carreira::nometime(w, r.time2);
        l.nota = jogos[i].second;
        linhas.push_back(std::move(l));
    }
    // The sort must be stable: rows enter in reverse collection order, and matches of the same
    // date keep it. Dates collected as 5, 9a, 9b enter as 9b, 9a, 5 and stay so.
    std::stable_sort(
        linhas.begin(), linhas.end(),
        [](const LinhaJogoJogador& a, const LinhaJogoJogador& b) { return a.data > b.data; });
    return linhas;
}

}  // namespace vz
