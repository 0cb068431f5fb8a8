#include "career/statistics.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "career/archives.h"
#include "matchday/matchday.h"
#include "news/news.h"
#include "shell/lookups.h"
#include "shell/sorting.h"
#include "shell/world.h"

namespace vz {

namespace {

constexpr int kResistencia = 12;  // the characteristic that shortens injuries

// The index of `tabela` by owner: each owner's rows, ascending (a table
// scanned for its first row of an owner finds the same row in this list),
// and his latest row. It catches up with the rows appended since its last
// use, and starts again when the table was emptied or replaced. `mesma(a, b)`
// tells two rows of one owner of the same kind (competition; season and
// club): the game never makes two, so the latest row of an owner that is of
// the kind looked for is the one; only a damaged file can hold two, and then
// every search reads the owner's rows in order. `ordem(row)` is a number that
// two rows of the same kind share (the season; 0 when none orders them): an
// index made afresh (a load) reads each owner's rows in that order and
// compares a row only with the run of rows of its number before it.
// `donos`: the size of the owners' table (players or managers), the room
// the index takes at once instead of growing owner by owner.
template <typename T, typename Dono, typename Ordem, typename Mesma>
indicelinhas_& indexado(indicelinhas_& ix, const std::vector<T>& tabela, size_t donos, Dono dono,
                        Ordem ordem, Mesma mesma) {
    // Owners are table rows of players or managers; a larger number comes
    // only from a damaged file and is never looked up.
    constexpr int32_t kMaiorDono = 1 << 22;
    if (tabela.size() < ix.linhas ||
        (ix.linhas > 0 && dono(tabela[ix.linhas - 1]) != ix.ultimachave)) {
        ix.porchave.clear();
        ix.ultima.clear();
        ix.repetidas = false;
        ix.linhas = 0;
        ix.ultimachave = -1;
    }
    // Room for owner `chave`.
    auto cabe = [&](size_t chave) {
        if (chave < ix.porchave.size()) return;
        if (ix.porchave.capacity() <= chave) {
            ix.porchave.reserve(std::max(donos, chave + 1));
            ix.ultima.reserve(std::max(donos, chave + 1));
        }
        ix.porchave.resize(chave + 1);
        ix.ultima.resize(chave + 1, -1);
    };
    if (ix.linhas == 0 && tabela.size() > 1) {
        // A whole table at once: every owner's list takes its room once, and
        // each owner's rows are read in order while their numbers do not go
        // down, a row compared only with the run of rows of its own number
        // before it (no row of a larger or smaller number is of its kind).
        std::vector<int32_t> conta;
        for (const T& linha : tabela) {
            const int32_t k = dono(linha);
            if (k < 0 || k >= kMaiorDono) continue;
            if (static_cast<size_t>(k) >= conta.size()) conta.resize(static_cast<size_t>(k) + 1, 0);
            conta[static_cast<size_t>(k)] += 1;
        }
        if (!conta.empty()) cabe(conta.size() - 1);
        for (size_t k = 0; k < conta.size(); ++k)
            if (conta[k] > 0) ix.porchave[k].reserve(static_cast<size_t>(conta[k]));
        std::vector<int64_t> ultimaordem(conta.size(), 0);
        std::vector<uint8_t> emordem(conta.size(), 1);
        for (; ix.linhas < tabela.size(); ++ix.linhas) {
            const T& linha = tabela[ix.linhas];
            const int32_t k = dono(linha);
            ix.ultimachave = k;
            if (k < 0 || k >= kMaiorDono) continue;
            const size_t chave = static_cast<size_t>(k);
            std::vector<int32_t>& linhas = ix.porchave[chave];
            const int64_t o = ordem(linha);
            if (linhas.empty()) {
                ultimaordem[chave] = o;
            } else if (emordem[chave] && o > ultimaordem[chave]) {
                ultimaordem[chave] = o;
            } else if (emordem[chave] && o == ultimaordem[chave]) {
                for (size_t r = linhas.size(); !ix.repetidas && r-- > 0;) {
                    const T& antes = tabela[static_cast<size_t>(linhas[r])];
                    if (ordem(antes) != o) break;
                    if (mesma(antes, linha)) ix.repetidas = true;
                }
            } else {
                emordem[chave] = 0;
                if (!ix.repetidas)
                    for (const int32_t i : linhas)
                        if (mesma(tabela[static_cast<size_t>(i)], linha)) {
                            ix.repetidas = true;
                            break;
                        }
            }
            linhas.push_back(static_cast<int32_t>(ix.linhas));
            ix.ultima[chave] = static_cast<int32_t>(ix.linhas);
        }
        return ix;
    }
    for (; ix.linhas < tabela.size(); ++ix.linhas) {
        const T& linha = tabela[ix.linhas];
        const int32_t k = dono(linha);
        ix.ultimachave = k;
        if (k < 0 || k >= kMaiorDono) continue;
        const size_t chave = static_cast<size_t>(k);
        cabe(chave);
        std::vector<int32_t>& linhas = ix.porchave[chave];
        if (!ix.repetidas)
            for (const int32_t i : linhas)
                if (mesma(tabela[static_cast<size_t>(i)], linha)) {
                    ix.repetidas = true;
                    break;
                }
        linhas.push_back(static_cast<int32_t>(ix.linhas));
        ix.ultima[chave] = static_cast<int32_t>(ix.linhas);
    }
    return ix;
}

const std::vector<int32_t>& linhasdo(const indicelinhas_& ix, int chave) {
    static const std::vector<int32_t> nenhuma;
    return chave >= 0 && static_cast<size_t>(chave) < ix.porchave.size()
               ? ix.porchave[static_cast<size_t>(chave)]
               : nenhuma;
}

// The latest row of the owner while the game's rule of one row of a kind
// holds (see indexado), else -1.
int32_t ultimadono(const indicelinhas_& ix, int chave) {
    return !ix.repetidas && chave >= 0 && static_cast<size_t>(chave) < ix.ultima.size()
               ? ix.ultima[static_cast<size_t>(chave)]
               : -1;
}

int32_t jogadordaestatistica(const estatistica_& e) { return e.jogador; }
int64_t semordem(const estatistica_&) { return 0; }
bool mesmocampeonato(const estatistica_& a, const estatistica_& b) {
    return a.campeonato == b.campeonato;
}

// The first row of (player, competition) in a season table, or nullptr.
estatistica_* achaestatistica(indicelinhas_& ix, std::vector<estatistica_>& tabela, int jogador,
                              int campeonato, size_t jogadores) {
    indexado(ix, tabela, jogadores, jogadordaestatistica, semordem, mesmocampeonato);
    const int32_t u = ultimadono(ix, jogador);
    if (u >= 0 && tabela[static_cast<size_t>(u)].campeonato == campeonato)
        return &tabela[static_cast<size_t>(u)];
    for (int32_t i : linhasdo(ix, jogador))
        if (tabela[static_cast<size_t>(i)].campeonato == campeonato)
            return &tabela[static_cast<size_t>(i)];
    return nullptr;
}

// Adds one to (player, competition) in a season table, or starts the row.
void contaestatistica(indicelinhas_& ix, std::vector<estatistica_>& tabela, int jogador,
                      int campeonato, int time, size_t jogadores) {
    if (estatistica_* e = achaestatistica(ix, tabela, jogador, campeonato, jogadores)) {
        ++e->total;
        return;
    }
    tabela.push_back({jogador, 1, campeonato, time});
}

// The owner's row that `dela` accepts, or nullptr: his latest row first;
// then, while the game's rule of one row of a kind holds, his rows from the
// latest back (a season's rows are the latest, so a career's earlier rows are
// read only for a new row), else in order, the first found.
template <typename T, typename Dela>
T* linhadotipo(const indicelinhas_& ix, std::vector<T>& tabela, int chave, Dela dela) {
    const int32_t u = ultimadono(ix, chave);
    if (u >= 0 && dela(tabela[static_cast<size_t>(u)])) return &tabela[static_cast<size_t>(u)];
    const std::vector<int32_t>& linhas = linhasdo(ix, chave);
    if (ix.repetidas) {
        for (const int32_t i : linhas)
            if (dela(tabela[static_cast<size_t>(i)])) return &tabela[static_cast<size_t>(i)];
    } else {
        for (size_t k = linhas.size(); k-- > 0;)
            if (dela(tabela[static_cast<size_t>(linhas[k])]))
                return &tabela[static_cast<size_t>(linhas[k])];
    }
    return nullptr;
}

// The player's season row at that club.
temporadajogador_& temporadadojogador(World& w, int jogador, int time) {
    const int temporada = w.geral.temporada;
    const indicelinhas_& ix = indexado(
        w.indicehistoricojogadores, w.historicojogadores, w.jogadores.size(),
        [](const temporadajogador_& t) { return t.jogador; },
        [](const temporadajogador_& t) { return int64_t{t.temporada}; },
        [](const temporadajogador_& a, const temporadajogador_& b) {
            return a.temporada == b.temporada && a.time == b.time;
        });
    if (temporadajogador_* t = linhadotipo(
            ix, w.historicojogadores, jogador,
            [&](const temporadajogador_& r) { return r.temporada == temporada && r.time == time; }))
        return *t;
    temporadajogador_ novo{};
    novo.jogador = jogador;
    novo.temporada = temporada;
    novo.time = time;
    w.historicojogadores.push_back(novo);
    return w.historicojogadores.back();
}

int suspensao(int sorteio) {
    if (sorteio == 0) return 10;
    if (sorteio <= 2) return 5;
    if (sorteio <= 5) return 3;
    if (sorteio <= 15) return 2;
    return 1;
}

bool humano(const World& w, int time) {
    return w.timeValido(time) && w.times[static_cast<size_t>(time)].humano != 0;
}

int tipoatual(const World& w) {
    const int tipo = w.geral.tipo;
    return tipo >= 0 && tipo < kNumTiposCampeonato ? tipo : 0;
}

// Weeks out by age, the energy adding one when the player was tired.
int semanascontusao(World& w, const jogador_& j) {
    int semanas = j.energia < 50 ? 1 : 0;
    const int idade = j.idade;
    if (idade < 26)
        semanas += 1;
    else if (idade <= 30)
        semanas += 1 + w.rng.Random(3);
    else if (idade <= 35)
        semanas += 2 + w.rng.Random(3);
    else if (idade <= 40)
        semanas += 3 + w.rng.Random(4);
    else if (idade <= 50)
        semanas += 4 + w.rng.Random(4);
    else if (idade <= 60)
        semanas += 5 + w.rng.Random(4);
    else
        semanas += 6 + w.rng.Random(4);
    return semanas;
}

// Strength lost by age. Between 41 and 60 the loss steps on from the 36..40
// band towards the oldest players' 10 (8, then 9).
int perdaforca(int idade) {
    if (idade < 16) return 0;
    if (idade <= 20) return 2;
    if (idade <= 25) return 3;
    if (idade <= 30) return 4;
    if (idade <= 35) return 5;
    if (idade <= 40) return 7;
    if (idade <= 50) return 8;
    if (idade <= 60) return 9;
    return 10;
}

void contusao(World& w, int jogador, int time) {
    jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    int semanas = semanascontusao(w, j);
    j.forca -= perdaforca(j.idade);
    if (j.forca < 1) j.forca = 1;
    if (j.caract1 == kResistencia)
        j.forca += 2;
    else if (j.caract2 == kResistencia)
        j.forca += 1;
    if (j.caract1 == kResistencia && semanas > 1) --semanas;
    if (w.rng.Random(300) == 1) semanas = 15 + w.rng.Random(6);
    if (semanas >= 1) j.contundidoate = datahoje(w) + 7 * semanas + 2;
    const int tipo = w.geral.tipo;
    if ((tipo < 7 || tipo == 10) && humano(w, time) && semanas > 1)
        addmensagem(w, time, kMsgContusao, semanas, jogador, 0, 0);
}

enum class Evento { nenhum, jogo, gol, amarelo, vermelho, contundido };

// The event of a code: "j", "gol", "ca", "cv", "ct"; any other is none.
Evento eventodo(const char* c) {
    switch (c[0]) {
    case 'j': return c[1] == '\0' ? Evento::jogo : Evento::nenhum;
    case 'g': return c[1] == 'o' && c[2] == 'l' && c[3] == '\0' ? Evento::gol : Evento::nenhum;
    case 'c':
        if (c[1] == '\0' || c[2] != '\0') return Evento::nenhum;
        return c[1] == 'a'   ? Evento::amarelo
               : c[1] == 'v' ? Evento::vermelho
               : c[1] == 't' ? Evento::contundido
                             : Evento::nenhum;
    default: return Evento::nenhum;
    }
}

}  // namespace

void addestatjogador(World& w, int jogador, int time, int campeonato, const char* codigo) {
    if (!codigo || !w.jogadorValido(jogador)) return;
    const Evento e = eventodo(codigo);
    if (e == Evento::nenhum) return;
    const bool jogo = e == Evento::jogo, gol = e == Evento::gol, amarelo = e == Evento::amarelo,
               vermelho = e == Evento::vermelho;

    const size_t jogadores = w.jogadores.size();
    if (gol) contaestatistica(w.indiceestatgols, w.estatgols, jogador, campeonato, time, jogadores);
    if (jogo)
        contaestatistica(w.indiceestatjogos, w.estatjogos, jogador, campeonato, time, jogadores);

    temporadajogador_& t = temporadadojogador(w, jogador, time);
    jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    if (jogo) {
        ++t.jogos;
        ++j.carreirajogos;
    } else if (gol) {
        ++t.gols;
        ++j.carreiragols;
    } else if (amarelo) {
        ++t.amarelos;
        ++j.carreiracartoes;
        ++j.amarelos[tipoatual(w)];
    } else if (vermelho) {
        ++t.vermelhos;
        ++j.carreiracartoes;
        const int partidas = suspensao(w.rng.Random(35));
        if (humano(w, time) && partidas > 1)
            addmensagem(w, time, kMsgSuspensao, partidas, jogador, 0, 0);
        j.suspensoes[tipoatual(w)] += partidas;
    } else {
        ++t.contusoes;
        contusao(w, jogador, time);
    }
}

void addestattecnico(World& w, int tecnico, int time, int valor, std::string_view codigo) {
    if (!w.tecnicoValido(tecnico)) return;
    const int temporada = w.geral.temporada;
    const indicelinhas_& ix = indexado(
        w.indicehistoricotecnicos, w.historicotecnicos, w.tecnicos.size(),
        [](const temporadatecnico_& t) { return t.tecnico; },
        [](const temporadatecnico_& t) { return int64_t{t.temporada}; },
        [](const temporadatecnico_& a, const temporadatecnico_& b) {
            return a.temporada == b.temporada && a.time == b.time;
        });
    temporadatecnico_* linha = linhadotipo(
        ix, w.historicotecnicos, tecnico,
        [&](const temporadatecnico_& t) { return t.temporada == temporada && t.time == time; });
    if (!linha) {
        // His first event of the season at this club opens the row with one game.
        temporadatecnico_ novo{};
        novo.tecnico = tecnico;
        novo.jogos = 1;
        novo.time = time;
        novo.temporada = temporada;
        w.historicotecnicos.push_back(novo);
        return;
    }
    if (codigo == "j")
        ++linha->jogos;
    else if (codigo == "v")
        ++linha->vitorias;
    else if (codigo == "d")
        ++linha->derrotas;
    else if (codigo == "tit" || codigo == "t")
        ++linha->titulos;
    else if (codigo == "pr") {
        linha->pontos += valor;
        tecnico_& t = w.tecnicos[static_cast<size_t>(tecnico)];
        t.pontos += valor;
        // State championship points count only in the national ranking.
        if (w.geral.tipo != 3) t.pontosint += valor;
    }
}

void premiaartilheiro(World& w, int tipo, int pais, int divisao, int estado, int variante) {
    const int campeonato = indicecompeticao(w, tipo, pais, divisao, estado, variante);
    // A competition missing from the list has no goals of its own (index 0
    // is the friendlies').
    if (campeonato <= 0) return;

    // Rows {player, goals, games, club}, in the order comparaartilheiros reads.
    struct Linha {
        int32_t v[4];
    };
    std::vector<Linha> lista;
    for (const estatistica_& g : w.estatgols) {
        if (g.campeonato != campeonato) continue;
        const estatistica_* j = achaestatistica(w.indiceestatjogos, w.estatjogos, g.jogador,
                                                campeonato, w.jogadores.size());
        lista.push_back({{g.jogador, g.total, j ? j->total : 0, g.time}});
    }
    if (lista.empty()) return;
    ordenaregistros(lista, 0, static_cast<int>(lista.size()) - 1,
                    [](const Linha& a, const Linha& b) { return comparaartilheiros(a.v, b.v); });

    const Linha& melhor = lista.front();
    const int jogador = melhor.v[0], time = melhor.v[3];
    addartilheiro(w, campeonato, time, jogador, melhor.v[1]);
    if (!w.timeValido(time)) return;

    int premio = 0;
    if (tipo == 1)
        premio = 1500000;
    else if (tipo == 2)
        premio = 1000000;
    else if (tipo == 3)
        premio = 500000;
    if (premio == 0) return;
    w.times[static_cast<size_t>(time)].caixa += paraMoeda(premio);
    if (time < static_cast<int>(w.financas.size()))
        w.financas[static_cast<size_t>(time)].premios += premio;
    if (tipo == 1 && w.jogadorValido(jogador)) w.jogadores[static_cast<size_t>(jogador)].idolo = 1;
}

}  // namespace vz
