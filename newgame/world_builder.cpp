/*
 * Builds the playable world of a new career from the clubs and choices of the set-up. criamundo
 * works on a copy of the current world: carregamundo reads the club files and fills clubs,
 * managers and players, then the counters, calendar, fixtures, cup draws and contracts follow, and
 * the copy replaces the current world at the end. Clubs are known by their row: w.times,
 * w.arquivostimes and m.arqtimes share one index, with league clubs below geral.numtimes, foreign
 * clubs after them and national teams appended last. Random values come from w.rng in the order of
 * the steps, so moving a step changes the world that a given generator state yields.
 */
#include "newgame/world_builder.h"

#include <algorithm>
#include <set>

#include "career/services.h"
#include "club/values.h"
#include "matchday/matchday.h"
#include "newgame/club_choice.h"
#include "newgame/setup.h"
#include "news/news.h"
#include "season/calendar.h"
#include "season/fixtures.h"
#include "season/national_cup.h"
#include "season/queries.h"
#include "season/tournaments.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/competition_record.h"
#include "shell/country_record.h"
#include "shell/disk.h"
#include "shell/finance_record.h"
#include "shell/lineup_record.h"
#include "shell/lookups.h"
#include "shell/main_record.h"
#include "shell/manager_record.h"
#include "shell/match_report_record.h"
#include "shell/name_tables.h"
#include "shell/national_team_record.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/result_record.h"
#include "shell/settings.h"
#include "shell/sorting.h"
#include "shell/start_tables.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"

namespace vz {

// Country ids in order of priority. The position, counted from 1, sets a country's quota in
// cotaestrangeiros, so moving an id changes how many of its clubs enter the world.
const std::array<int32_t, 55> kListaEstrangeiros = {
    29,  11,  195, 150, 46,  42,  60,  26,  151, 198, 131,  // 1..11
    104, 65,  3,   72,  97,  154, 162, 107, 192, 159, 21,   // 12..22
    160, 171, 78,  9,   51,  38,  68,  14,  57,  129, 1,    // 23..33
    190, 43,  49,  143, 141, 62,  193, 85,  15,  52,  31,   // 34..44
    88,  179, 76,  142, 180, 27,  152, 54,  157, 59,  148,  // 45..55
};

// Most clubs one country may bring: 14 for position 1, 12 for positions 2 to 11, 10 from 12 on.
// With no listed country in play and enough files everywhere, that is 14 + 10 x 12 + 44 x 10 = 574
// foreign clubs.
int32_t cotaestrangeiros(int posicao) { return posicao == 1 ? 14 : posicao <= 11 ? 12 : 10; }

// Indexed by a club's division, clamped to 0..4. Each row has the capacities of the four stadium
// sectors, then the two starting cash amounts, one for worlds with state championships and one for
// worlds without. Row 0 repeats row 4, so a club of division 0 starts like one of division 4.
const std::array<EconomiaClasse, 5> kEconomiaClasse = {{
    {{2000, 9000, 700, 30}, 2'500'000, 2'000'000},
    {{10000, 40000, 4000, 400}, 15'000'000, 12'000'000},
    {{7000, 30000, 3000, 300}, 12'000'000, 10'000'000},
    {{6000, 15000, 1500, 100}, 10'000'000, 7'000'000},
    {{2000, 9000, 700, 30}, 2'500'000, 2'000'000},
}};

namespace {

// The set-up's messages, then the build's that say something new (the build
// reads again the files that the scan read).
std::vector<std::string> juntaavisos(const std::vector<std::string>& configuracao,
                                     const std::vector<std::string>& construcao) {
    // Messages are compared by their whole text and keep their order: A, B from the set-up and B,
    // C, C from the build give A, B, C.
    std::vector<std::string> todos = configuracao;
    std::set<std::string> vistos(todos.begin(), todos.end());
    for (const std::string& a : construcao)
        if (vistos.insert(a).second) todos.push_back(a);
    return todos;
}

// Custom mode is known by the starting country alone, so geral.paisinicial must be set before the
// build starts.
bool personalizado(const World& w) { return w.geral.paisinicial == kPaisPersonalizado; }

// The division a foreign club plays for, by its level: its economy class and
// its players' strength.
int32_t divisaoestrangeiro(int32_t nivel) {
    // The tests run from the lowest level up, so each one only needs its upper bound: 11 gives 4,
    // 12 gives 3, 17 gives 2, 19 gives 1 and 26 gives 0. The level is the one in the file, before
    // forcainicial brings it into 1..25.
    if (nivel < 12) return 4;
    if (nivel <= 16) return 3;
    if (nivel <= 18) return 2;
    if (nivel <= 25) return 1;
    return 0;
}

// Base strength of the players of a club without a league division, by level.
int32_t forcapornivel(int32_t nivel) {
    // One entry per level; entry 0 is not reached, because the index is clamped to 1..25. Level 12
    // gives 17, level 25 gives 65.
    static constexpr int32_t kForca[26] = {0,  7,  7,  7,  7,  7,  12, 12, 12, 12, 12, 15, 17,
                                           19, 22, 25, 27, 30, 35, 37, 40, 45, 50, 55, 60, 65};
    return kForca[std::clamp(nivel, 1, 25)];
}

// A club's strength base from its league division and the league format.
int32_t forcapordivisao(int32_t formato, int32_t divisao) {
    // forcainicial adds the club's level to this. The format matters from the third division down:
    // format 4 gives 10 there and 0 below, the others 5 and 1.
    switch (divisao) {
    case 1: return 20;
    case 2: return 15;
    case 3: return formato == 4 ? 10 : 5;
    default: return formato == 4 ? 0 : 1;
    }
}

}  // namespace

// Must run before the competitions are listed and the fixtures made, since both go by the
// countries in play. Brazil may be absent, in which case its row is negative and nothing is
// capped.
void preparaconstrutor(World& w) {
    w.geral.reavaliacaofeita = 0;
    if (w.geral.regional) {
        const int linha = indicepais(w, kPaisBrasil);
        if (linha >= 0) {
            pais_& p = w.paises[static_cast<size_t>(linha)];
            // In the regional format the fourth division is kept out of numdivisoes;
            // montacampeonatos lists four for Brazil all the same.
            p.numdivisoes = std::min(p.numdivisoes, 3);
        }
    }
}

void copiaprecos(World& w) { w.precoingresso = kPrecoingresso; }

// Appends the strongest clubs of each listed country that is not in play. They get only a name, a
// country and a file name here; carregamundo then reads their files again in full, together with
// those of the league clubs.
void carregaestrangeiros(World& w, ConstrucaoMundo& m) {
    // The set-up's scan again: a file it refused is told once (juntaavisos).
    for (ClubeEncontrado& achado : varreclubes(m.pastateams, m.avisos)) {
        const ArquivoClube& clube = achado.dados;
        const std::string& nome = achado.arquivo;
        arqestrangeiro_ e;
        e.pais = clube.cabecalho.pais;
        e.valido = clube.cabecalho.valido;
        e.marca = clube.cabecalho.marca;
        e.nivel = clube.cabecalho.nivel;
        e.nomecurto = clube.cabecalho.nomecurto;
        e.arquivo = nome;
        m.arqestrangeiros.push_back(std::move(e));
    }
    // Strongest first, ties by country id, so that the loop below can take the first matches of a
    // country as its best clubs. The last index is inclusive, hence the minus one.
    ordenaregistros(m.arqestrangeiros, 0, static_cast<int>(m.arqestrangeiros.size()) - 1,
                    [](const arqestrangeiro_& a, const arqestrangeiro_& b) {
                        if (a.nivel != b.nivel) return a.nivel > b.nivel ? -1 : 1;
                        return a.pais < b.pais ? -1 : (a.pais > b.pais ? 1 : 0);
                    });
    // Brings both lists to the same length before the appends, so that each pair of push_back
    // calls lands on the same row. Otherwise clubs would be read from other clubs' files.
    w.arquivostimes.resize(w.times.size());
    for (int posicao = 1; posicao <= static_cast<int>(kListaEstrangeiros.size()); ++posicao) {
        const int32_t pais = kListaEstrangeiros[static_cast<size_t>(posicao) - 1];
        // A country in play already has its clubs in the leagues; loading it here would enter them
        // twice.
        if (indicepais(w, pais) >= 0) continue;
        int32_t cota = cotaestrangeiros(posicao);
        for (const arqestrangeiro_& e : m.arqestrangeiros) {
            // The quota is a ceiling. A country with 5 usable files and a quota of 12 brings 5,
            // and the other 7 places pass to no other country.
            if (cota == 0) break;
            if (e.pais != pais || !e.valido || e.marca != kMarcaFormato) continue;
            --cota;
            ++w.geral.numextras;
            time_ t{};
            t.nome = e.nomecurto;
            t.pais = e.pais;
            w.times.push_back(t);
            w.arquivostimes.push_back(e.arquivo);
            // The notes keep positions 1..44 only; nothing reads them.
            if (posicao <= estrangeiros_::kLinhas) {
                estrangeiros_& n = w.geral.estrangeiros;
                ++n.contagem(posicao);
                // The count was raised just before, so a country's first club goes to column 1.
                // The value is the row just appended to w.times.
                n.clube(posicao, n.contagem(posicao)) = static_cast<int32_t>(w.times.size()) - 1;
            }
        }
    }
}

// Fills each club from the header on the same row of m.arqtimes. League clubs arrive with their
// division already dealt; it decides their stadium, ticket prices and cash.
void criatimes(World& w, const ConstrucaoMundo& m) {
    const bool estaduais = w.geral.estaduaison != 0;
    for (size_t i = 0; i < w.times.size() && i < m.arqtimes.size(); ++i) {
        const arqtime_& h = m.arqtimes[i].cabecalho;
        time_& t = w.times[i];
        t.nivel = h.nivel;
        t.nome = h.nomecurto;
        t.cores[0] = h.cor1;
        t.cores[1] = h.cor2;
        t.imagem.set(h.imagem.bytes());
        t.estadio.set(h.estadio.bytes());
        t.estado = h.estado;
        t.reputacao = h.reputacao;
        // In a custom championship the clubs of all the chosen countries play for the
        // pseudo-country, so the file's own country is dropped.
        t.pais = personalizado(w) ? kPaisPersonalizado : h.pais;
        t.confianca = 100;
        t.torcida = 100;
        // Rows from numtimes on have no league division, so one is derived from the level. This
        // has to come before the economy class is taken from it.
        if (static_cast<int32_t>(i) >= w.geral.numtimes) t.divisao = divisaoestrangeiro(t.nivel);
        const int32_t classe = std::clamp(t.divisao, 0, 4);
        const EconomiaClasse& e = kEconomiaClasse[static_cast<size_t>(classe)];
        for (int s = 1; s <= 4; ++s) {
            t.capacidade[s] = e.capacidade[s - 1];
            t.ingresso[s] = kPrecoingresso[classe][s];
        }
        const int64_t caixa = estaduais ? e.caixacomestaduais : e.caixasemestaduais;
        // Plus 1 to 99 hundredths of a money unit.
        t.caixa = paraMoeda(caixa) + (1 + w.rng.Random(99)) * (kMoedaEscala / 100);
    }
}

// Manager row j runs club j, and the rows from n on hold free managers. carregamundo makes n + 6
// rows, enough for the coaches that six human managers displace. It needs the divisions set by
// criatimes.
void criatecnicos(World& w, const ConstrucaoMundo& m) {
    const int n = static_cast<int>(std::min(w.times.size(), m.arqtimes.size()));
    int livre = n;
    int slot = 1;
    for (int j = 0; j < n; ++j) {
        time_& t = w.times[static_cast<size_t>(j)];
        tecnico_& tec = w.tecnicos[static_cast<size_t>(j)];
        const FixedString<25>& dotime = m.arqtimes[static_cast<size_t>(j)].cabecalho.tecnico;
        if (!t.humano) {
            tec.nome = dotime;
        } else {
            // The file's coach leaves for the free managers.
            if (livre < static_cast<int>(w.tecnicos.size())) {
                tecnico_& f = w.tecnicos[static_cast<size_t>(livre)];
                f.nome = dotime;
                f.divisaooferta = t.divisao;
                f.pais = t.pais;
                f.time = -1;
            }
            ++livre;
            // The same k links a human's club and name. If two entries held one club, the later
            // name would stay.
            for (int k = 1; k <= 6; ++k)
                if (w.geral.humanos[k] == j)
                    tec.nome.setUtf8(m.nomeshumanos[static_cast<size_t>(k)]);
            tec.humano = 1;
            // Filled in order of club row, not of k: humans at clubs 30 and 12 give slot 1 = 12
            // and slot 2 = 30.
            if (slot <= 6) w.geral.tecnicoshumanos[slot++] = j;
        }
        tec.pais = t.pais;
        tec.time = j;
        tec.divisaooferta = t.divisao;
        tec.empregado = 1;
        t.tecnico = j;
    }
}

// Row 0 of w.jogadores is a placeholder, so real players start at row 1. Strength, value and wage
// stay unset here; forcainicial gives them once the squads exist. The callback is optional and
// runs once per club.
void criajogadores(World& w, const ConstrucaoMundo& m, const std::function<void()>& aposclube) {
    if (w.jogadores.empty()) w.jogadores.emplace_back();
    for (size_t a = 0; a < w.times.size() && a < m.arqtimes.size(); ++a) {
        const arqelenco_& e = m.arqtimes[a].elenco;
        for (int k = 0; k < kSlotsClube; ++k) {
            // An empty name marks an unused squad slot.
            if (nomevazio(e.nomes[k])) continue;
            jogador_ j{};
            j.nome.set(e.nomes[k].bytes());
            j.posicao = e.posicao[k];
            j.idolo = e.idolo[k];
            j.idade = e.idade[k];
            j.nacionalidade = e.nacionalidade[k];
            j.extra = e.extra[k];
            j.lado = e.lado[k] <= 1 ? e.lado[k] : 0;
            j.titular = e.titular[k] != 0 ? 1 : 0;
            j.caract1 = e.caract1[k] > 13 ? 0 : e.caract1[k];
            j.caract2 = e.caract2[k] > 13 ? 0 : e.caract2[k];
            // Traits above 13 have become 0 by now. A player whose position is above 0 draws a
            // missing trait from 4 to 11; one at position 0 keeps the 0.
            if (j.posicao > 0) {
                if (j.caract1 == 0) j.caract1 = 4 + w.rng.Random(8);
                if (j.caract2 == 0) j.caract2 = 4 + w.rng.Random(8);
            }
            j.time = static_cast<int32_t>(a);
            j.energia = 100;
            j.moral = 3;
            w.jogadores.push_back(j);
            const int linha = static_cast<int>(w.jogadores.size()) - 1;
            // funcaojogador takes a row number, so the player has to be in the table before it is
            // asked.
            w.jogadores.back().funcao = funcaojogador(w, linha);
        }
        if (aposclube) aposclube();
    }
}

// Gives strength, value and wage to the players of one club. Strength is the club's base plus 0 to
// 5, plus 8 or 9 for a starter, plus 7 to 11 for an idol, at most 100. A first-division club of
// level 20 has base 20 + 20 = 40: its plain players get 40 to 45, a starter who is also an idol 55
// to 65.
void forcainicial(World& w, int a) {
    if (!w.timeValido(a)) return;
    time_& t = w.times[static_cast<size_t>(a)];
    // A level beyond the table reads as 9.
    if (t.nivel > 25) t.nivel = 9;
    if (t.nivel < 1) t.nivel = 1;
    // League clubs add their level to the division's base; for the others the level alone picks
    // the base from the table. The level must already be within 1..25.
    const int32_t b = a < w.geral.numtimes ? forcapordivisao(w.geral.formato, t.divisao) + t.nivel
                                           : forcapornivel(t.nivel);
    // The club's players in row order (its list of the players in play,
    // copied: the values below may bring the lists up to date), so that a
    // world of thousands of clubs is not a walk of every player per club.
    const std::vector<int32_t> elenco = elencoclube(w, a);
    for (const int32_t linha : elenco) {
        const auto p = static_cast<size_t>(linha);
        jogador_& j = w.jogadores[p];
        if (p == 0 || j.time != a) continue;
        int32_t f = b + w.rng.Random(6);
        if (j.titular == 1) f += 8 + w.rng.Random(2);
        if (j.idolo) f += 7 + w.rng.Random(5);
        j.forca = std::min(f, 100);
        // Both calls get only the world and the row, so the strength has to be stored in the
        // player first.
        j.passe = paraMoeda(valorpasse(w, static_cast<int>(p)));
        j.salario = paraMoeda(pedidosalario(w, static_cast<int>(p)));
    }
}

// Appends each usable national team to w.selecoes and, as a playable side, to w.times, with its
// players. It must follow the work on clubs, as the managers, finances and file tables have no
// rows for these teams.
void carregaselecoes(World& w, ConstrucaoMundo& m) {
    geral_& g = w.geral;
    for (int32_t& e : g.edicoes) e = 0;
    std::fill(std::begin(g.reservado52), std::end(g.reservado52), 0);
    const PastasDados pasta = m.pastateams.sub("selecoes");
    // A folder that is there but cannot be read is told; a missing one
    // holds no national team, as an empty one.
    const std::string dapasta = avisopastaselecoes(pasta);
    const std::vector<std::string> camadas = pasta.camadas();
    // The folder's state is checked before the scan; when it gives a message, no team is loaded
    // and the build goes on without them.
    if (dapasta.empty())
        m.arqselecoes = varreselecoes(pasta, m.avisos);
    else if (std::any_of(camadas.begin(), camadas.end(), [](const std::string& c) {
                 return disk::estadopasta(c) != disk::EstadoPasta::naoexiste;
             }))
        m.avisos.push_back(dapasta + ".");
    for (const arqselecao_& s : m.arqselecoes) {
        if (!selecaousavel(s)) continue;
        // The row the team will take in w.times, noted before it is appended. The players and the
        // selecao_ record refer to it, so nothing else may be added to w.times until the team is.
        const int32_t linha = static_cast<int32_t>(w.times.size());
        selecao_ sel{};
        sel.pais = s.pais;
        sel.continente = s.continente;
        sel.tecnico = s.tecnico;
        sel.nivel = s.nivel;
        sel.time = linha;
        w.selecoes.push_back(sel);
        for (int k = 0; k < kSlotsSelecao; ++k) {
            if (nomevazio(s.nomes[k])) continue;
            jogador_ j{};
            j.nome.set(s.nomes[k].bytes());
            j.titular = s.titular[k];
            j.idolo = s.idolo[k] != 0 ? 1 : 0;
            j.caract1 = s.caract1[k];
            j.caract2 = s.caract2[k];
            j.idade = s.idade[k];
            j.lado = s.lado[k];
            j.posicao = s.posicao[k];
            j.moral = 3;
            j.time = linha;
            j.energia = 100;
            j.nacionalidade = s.pais;
            w.jogadores.push_back(j);
            const int p = static_cast<int>(w.jogadores.size()) - 1;
            w.jogadores.back().funcao = funcaojogador(w, p);
            // Generated from the team's own level, not by the club formula of forcainicial.
            const int32_t forca = forcagerada(w, p, s.nivel);
            w.jogadores[static_cast<size_t>(p)].forca = forca;
        }
        time_ t{};
        t.nome.setUtf8(nomeSeguro(nomespaises, s.pais));
        t.nivel = s.nivel;
        t.humano = 0;
        t.cores[0] = s.cor1;
        t.cores[1] = s.cor2;
        t.imagem = s.imagem;
        t.pais = s.pais;
        t.reputacao = s.reputacao;
        t.tecnico = -1;
        // For a national team this field holds its row in w.selecoes, not a state.
        t.estado = static_cast<int32_t>(w.selecoes.size()) - 1;
        t.natorneio = 1;
        w.times.push_back(t);
        // Both choices take a team row, so they wait until the team and its players are in their
        // tables.
        escolhecobrador(w, linha);
        escolhecapitao(w, linha);
    }
    m.arqselecoes.clear();
}

// Returns false with a text in `erro` at the first club file that cannot be read. By then `w` has
// already been changed, so the caller must pass a world it can throw away.
bool carregamundo(World& w, ConstrucaoMundo& m, const ProgressoMundo& progresso,
                  std::string& erro) {
    auto avanca = [&](int v) {
        if (progresso) progresso(v);
    };
    geral_& g = w.geral;
    for (int k = 1; k <= 6; ++k) g.tecnicoshumanos[k] = -1;
    copiaprecos(w);
    if (!personalizado(w)) {
        for (int r = 0; r <= 38; ++r)
            for (int k = 1; k <= estrangeiros_::kPorLinha; ++k) g.estrangeiros.clube(r, k) = -1;
        carregaestrangeiros(w, m);
    }

    // Counted after the foreign clubs joined and before any national team does, so the loops over
    // n below cover exactly the clubs.
    const size_t n = w.times.size();
    w.tecnicos.assign(n + 6, tecnico_{});
    w.financas.assign(n, financa_{});
    m.arqtimes.assign(n, ArquivoClube{});
    w.arquivostimes.resize(n);
    for (size_t j = 0; j < n; ++j) {
        const std::string& nome = w.arquivostimes[j];
        std::string motivo;
        if (nome.empty()) motivo = "o clube não tem arquivo";
        // An empty name stops the test before the read, so the reason set above it stays in the
        // message.
        if (nome.empty() || !leclubenovojogo(m.pastateams.caminho(nome), m.arqtimes[j], motivo)) {
            erro = "Não foi possível ler o arquivo de time " + nome + " (" + motivo +
                   "); o novo jogo não foi criado.";
            return false;
        }
    }

    avanca(20);
    // The order matters: criatimes settles the divisions, the managers copy them, and the
    // strengths need both the divisions and the players.
    criatimes(w, m);
    criatecnicos(w, m);
    criajogadores(w, m, [&] { avanca(kSoRepinta); });
    for (size_t j = 0; j < n; ++j) {
        forcainicial(w, static_cast<int>(j));
        escolhecapitao(w, static_cast<int>(j));
        escolhecobrador(w, static_cast<int>(j));
    }

    avanca(30);
    for (pais_& p : w.paises) p.timesdopais = contatimespais(w, p.pais);
    // Every club's wage bill in one pass over the players (each has a club
    // in play, and no national team is in the table yet).
    somasalarios(w);
    // The squads are counted before numjogadores is tested. Only league clubs with more than 15
    // players go through excedentesavenda; foreign clubs are left as they are.
    for (size_t j = 0; j < n; ++j) contaelenco(w, static_cast<int>(j));
    for (int j = 0; j < g.numtimes && j < static_cast<int>(n); ++j)
        if (w.times[static_cast<size_t>(j)].numjogadores > 15) excedentesavenda(w, j);
    listaavenda(w);

    if (g.copadomundoon || g.copaamericaon || g.eurocopaon) carregaselecoes(w, m);

    // A state championship with a human club in one of its rows, the waiting
    // row included. A state that holds none has no rows (without state
    // championships its table was never dealt, and its zeros are no clubs).
    for (int s = 0; s <= 26; ++s) {
        estadual_& e = w.estaduais[s];
        if (!e.ativo) continue;
        // One row more than there are groups, at most 5: three groups mean rows 0 to 3.
        const int linhas = std::clamp<int>(e.numgrupos + 1, 0, 5);
        for (int r = 0; r < linhas; ++r)
            for (int32_t t : e.grupos[r])
                if (w.timeValido(t) && w.times[static_cast<size_t>(t)].humano) e.comhumano = 1;
    }
    return true;
}

// Rebuilds the competition list from the switches in `geral`. Each row is a type, then a country
// or state, then a division, group or part, with -1 where one does not apply. The list is emptied
// first, so it can be built again after a switch changes.
void montacampeonatos(World& w) {
    const geral_& g = w.geral;
    auto add = [&](int32_t tipo, int32_t pais, int32_t divisao) {
        w.campeonatos.push_back({tipo, pais, divisao});
    };
    w.campeonatos.clear();
    add(0, -1, -1);
    for (const pais_& p : w.paises) {
        const int n = (p.pais == kPaisBrasil && g.regional) ? 4 : p.numdivisoes;
        for (int d = 1; d <= n; ++d) add(1, p.pais, d);
    }
    if (g.copanacional)
        for (const pais_& p : w.paises) add(2, p.pais, -1);
    if (g.estaduaison)
        for (int s = 0; s <= 26; ++s) {
            const estadual_& e = w.estaduais[s];
            if (!e.ativo) continue;
            for (int l = 1; l <= e.numgrupos; ++l) add(3, s, l);
        }
    if (g.continentalon) {
        add(4, -1, 0);
        add(4, -1, 1);
        add(5, -1, -1);
    }
    if (g.continental2on) {
        add(6, -1, 0);
        add(6, -1, 1);
    }
    // Type 10 needs the winners' side of both continental cups to exist, so it is listed only when
    // both are on.
    if (g.continentalon && g.continental2on) {
        add(10, -1, 0);
        add(10, -1, 1);
    }
    if (g.copadomundoon) add(7, -1, -1);
    if (g.copaamericaon) add(8, -1, -1);
    if (g.eurocopaon) add(9, -1, -1);
}

// Chooses the screen the career opens on and readies the world for it. The main screen needs a
// human manager and, on a cup or state day, a human club involved; otherwise the round screen
// comes first.
PrimeiraTela primeiratela(World& w) {
    geral_& g = w.geral;
    bool principal = true;
    switch (g.tipo) {
    case 1: break;
    // A cup day without a first-round tie for any country goes to the round
    // too: it plays its empty batches and moves the cup on, as on any day
    // nobody plays.
    case 2:
        principal = humanocopanacional(w);
        if (!principal && !temcopanacional(w)) {
            g.fasecopa += 1;
            g.tipo = 1;
            g.dia = 45;
            principal = true;
        }
        break;
    case 3: principal = humanoestadual(w); break;
    // Not a first day the calendar makes: a human's main screen.
    default: break;
    }
    // The main screen shows a human: with none, the round screen.
    if (principal && g.numhumanos > 0) return PrimeiraTela::principal;
    w.loteatual = (g.tipo == 4 || g.tipo == 6) ? 1 : 0;
    if (g.tipo == 3) {
        w.estadoatual = estadoinicial(w);
    }
    // Reached only on the way to the round screen, after the current batch and state have been
    // set.
    escalacoesia(w);
    return PrimeiraTela::rodada;
}

// On failure the result carries the message and the notices, while `atual` and `c` stay as they
// were, so the set-up can go on with them. `progresso` may be empty.
ResultadoMundo criamundo(World& atual, ConfiguracaoNovoJogo& c, const EscolhaClubes& e,
                         const std::string& arquivoini, const ProgressoMundo& progresso) {
    auto avanca = [&](int v) {
        if (progresso) progresso(v);
    };
    ResultadoMundo r;
    // Built apart and swapped in whole, so a failure leaves nothing half built.
    World w = atual;
    ConstrucaoMundo m;
    m.pastateams = c.pastateams;
    m.nomeshumanos = e.nomeshumanos;
    geral_& g = w.geral;

    preparaconstrutor(w);
    avanca(10);
    std::string erro;
    if (!carregamundo(w, m, progresso, erro)) {
        r.mensagem = erro;
        r.avisos = juntaavisos(c.avisos, m.avisos);
        return r;
    }
    avanca(40);
    aplicaopcoes(lerarquivoopcoes(arquivoini), g);

    // Counters start at 1, not 0. They are set after the options are applied, so these values hold
    // whatever the options file says.
    g.dia = g.rodada = g.turno = 1;
    g.fasecopa = g.rodadacopa = g.jogocopa = 1;
    g.temporada = 1;
    g.faseestadual = g.turnoestadual = 1;
    g.tecnicoatual = g.timeatual;
    g.versao = 11;
    if (personalizado(w)) g.numextras = 0;
    w.resultados.clear();
    w.sumulas.clear();
    // A first value only; the calendar's own type for the first day replaces it below.
    g.tipo = g.estaduaison ? 3 : 1;

    avanca(60);
    // The file contents have served their purpose and would only be carried along. From here on
    // clubs are known by their row in w.times, not by file name.
    w.escalacoes.clear();
    m.arqestrangeiros.clear();
    m.arqtimes.clear();
    w.arquivostimes.clear();
    for (int32_t& p : w.listapropostas) p = -1;
    // Row 0 is no player, and club rows start at 0, so -1 keeps it out of the first club's squad.
    if (!w.jogadores.empty()) w.jogadores[0].time = -1;

    iniciacalendario(w);
    avanca(70);
    // The type codes are those of montacampeonatos: 1 for leagues and 2 for national cups, by
    // country row, and 3 for state championships, by state.
    for (size_t linha = 0; linha < w.paises.size(); ++linha)
        geratabela(w, 1, static_cast<int>(linha));
    if (g.estaduaison)
        for (int s = 0; s <= 26; ++s)
            if (w.estaduais[s].ativo) geratabela(w, 3, s);
    if (g.copanacional)
        for (size_t linha = 0; linha < w.paises.size(); ++linha)
            geratabela(w, 2, static_cast<int>(linha));

    montacampeonatos(w);

    avanca(80);
    if (g.copanacional)
        for (size_t linha = 0; linha < w.paises.size(); ++linha)
            sorteiacopanacional(w, static_cast<int>(linha));

    g.dia = 1;
    // Day 1 is only the point to start from: proximodia moves g.dia on, and the type is then read
    // from the day it stops at.
    proximodia(w);
    g.tipo = w.calendario[g.dia].tipo;

    // Contracts end 10 to 39 weeks from the first match day (row 0 drawn too).
    for (size_t p = 0; p < w.jogadores.size(); ++p)
        contratosemanas(w, 10 + w.rng.Random(30), static_cast<int>(p));

    if (g.copaamericaon) {
        sorteiacopaamerica(w);
        // A Copa América that misses a national team is switched off; the
        // calendar and the competition list, built before, lose it too (the
        // other competitions keep their days).
        if (!verificatorneio(w, 8)) {
            iniciacalendario(w);
            montacampeonatos(w);
        }
    }

    sorteiaarbitros(w);
    w.contadorsalvar = 0;
    w.telainicial = 1;

    for (int k = 1; k <= g.numhumanos && k <= 6; ++k) addmensagem(w, g.humanos[k], 0, 0, 0, 0, 0);

    avanca(100);
    // Runs last among the steps on the world's state, because it goes by the day type, the cup
    // draws and the state groups made above.
    r.tela = primeiratela(w);
    instalaservicoscarreira(w);
    r.ok = true;
    r.avisos = juntaavisos(c.avisos, m.avisos);
    // `g` refers into `w`, so neither may be used after this move. The scan's headers are emptied
    // only now, because a failed build still needs them for another try.
    atual = std::move(w);
    c.colocacao.cabecalhos.clear();
    return r;
}

}  // namespace vz
