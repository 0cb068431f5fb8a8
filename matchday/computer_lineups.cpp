// The computer clubs' match preparation: before the round screen opens,
// every computer club that plays today gets a lineup and, in most
// competitions, freshly drawn tactics; then strengths and ages are clamped and
// one match of suspension is served.
#include <algorithm>

#include "matchday/matchday.h"
#include "shell/players_in_play.h"
#include "shell/rounding.h"
#include "shell/sorting.h"
#include "shell/world.h"

namespace vz {

namespace {

// The clubs of the super cup's next round (rodadarecopa).
void clubesrecopa(const std::vector<partida_>& partidas, std::vector<int>& lista) {
    int rodada = -1;
    for (const partida_& p : partidas) {
        if (p.tipo == 10 && !p.jogado) {
            rodada = p.rodada;
            break;
        }
    }
    if (rodada < 0) return;
    for (const partida_& p : partidas) {
        if (p.tipo == 10 && p.rodada == rodada) {
            lista.push_back(p.time1);
            lista.push_back(p.time2);
        }
    }
}

// The clubs of today's competition kind, and whether their tactics are drawn.
std::vector<int> clubesdodia(const World& w, bool& taticas) {
    std::vector<int> lista;
    const geral_& g = w.geral;
    taticas = true;
    const int numtimes = std::min<int>(g.numtimes, static_cast<int>(w.times.size()));
    switch (g.tipo) {
    case 0:
        taticas = false;
        for (const amistoso_& a : w.amistosos) {
            if (!a.feito && a.data == datahoje(w)) {
                lista.push_back(a.time1);
                lista.push_back(a.time2);
            }
        }
        break;
    case 1:
        for (int t = 0; t < numtimes; ++t)
            if (w.times[t].divisao > 0) lista.push_back(t);
        break;
    case 2:
        for (int t = 0; t < numtimes; ++t)
            if (w.times[t].nacopa) lista.push_back(t);
        break;
    case 3:
        for (int s = 0; s <= 26; ++s) {
            const estadual_& e = w.estaduais[s];
            const int n = e.ativo ? std::clamp<int>(e.numgrupos, 0, 5) : 0;
            for (int grupo = 0; grupo < n; ++grupo)
                for (int i = 0; i < 6; ++i) lista.push_back(e.grupos[grupo][i]);
        }
        break;
    case 4:
    case 6: {
        const int b0 = g.tipo == 4 ? 0 : 2;
        for (int b = b0; b < b0 + 2; ++b)
            for (int grupo = 0; grupo < 8; ++grupo)
                for (int s = 0; s < 4; ++s) lista.push_back(g.gruposcont[b][grupo][s]);
        break;
    }
    case 5: {
        taticas = false;
        const int par = g.fasemundial == 2 ? 3 : g.fasemundial == 3 ? 5 : 1;
        for (int k : {par, par + 1}) {
            lista.push_back(w.chavesmundial[k].time1);
            lista.push_back(w.chavesmundial[k].time2);
        }
        break;
    }
    case 7:
    case 8:
    case 9: {
        const int grupos = g.tipo == 7 ? 8 : g.tipo == 8 ? 3 : 4;
        for (int grupo = 0; grupo < grupos; ++grupo)
            for (int s = 0; s < 4; ++s) lista.push_back(g.gruposselecoes[grupo][s]);
        break;
    }
    case 10: clubesrecopa(w.partidas, lista); break;
    default: break;
    }
    return lista;
}

// n / 2 and n / 100 rounded to the nearest integer, halves to the even
// neighbour: what arred gives for n / 2.0L and n / 100.0L.
int32_t divisaoarredondada(int64_t n, int64_t d) {
    return static_cast<int32_t>(divarredonda(n, d));
}
int32_t metadearredondada(int64_t n) { return divisaoarredondada(n, 2); }
int32_t centesimosarredondados(int64_t n) { return divisaoarredondada(n, 100); }

// The candidates of a lineup by position group 0 .. 4, each group in the
// list's order (best first), so that a search of escolhejogador only walks
// the group it asks for: it takes the same candidate as walking the list.
class GruposCandidatos {
public:
    explicit GruposCandidatos(const std::vector<candidato_>& candidatos)
        : linhas_(candidatos.size()) {
        int conta[kGrupos] = {};
        for (const candidato_& c : candidatos)
            if (c.posicao >= 0 && c.posicao < kGrupos) conta[c.posicao] += 1;
        for (int g = 0; g < kGrupos; ++g) inicio_[g + 1] = inicio_[g] + conta[g];
        int proximo[kGrupos];
        for (int g = 0; g < kGrupos; ++g) proximo[g] = inicio_[g];
        for (size_t i = 0; i < candidatos.size(); ++i) {
            const int g = candidatos[i].posicao;
            if (g >= 0 && g < kGrupos)
                linhas_[static_cast<size_t>(proximo[g]++)] = static_cast<int>(i);
        }
    }

    // escolhejogador over these candidates.
    int escolhe(std::vector<candidato_>& candidatos, requisito_ req, int codigo) const {
        for (const regrabusca_& r : regrasbusca(req, codigo, true)) {
            if (r.grupo < 0 || r.grupo >= kGrupos) {
                // A group no candidate is counted in: the whole list.
                regrasbusca_ uma;
                uma.push_back(r);
                const int p = escolheem(candidatos, uma, req);
                if (p > 0) return p;
                continue;
            }
            const int passes = r.umpasso ? 1 : 3;
            for (int passo = 1; passo <= passes; ++passo) {
                for (int k = inicio_[r.grupo]; k < inicio_[r.grupo + 1]; ++k) {
                    candidato_& c =
                        candidatos[static_cast<size_t>(linhas_[static_cast<size_t>(k)])];
                    if (c.usado || !aceitanabusca(r, req, passo, c.posicao, c.lado, c.funcao))
                        continue;
                    c.usado = 1;
                    return c.jogador;
                }
            }
        }
        return -1;
    }

private:
    static constexpr int kGrupos = 5;
    std::vector<int> linhas_;
    int inicio_[kGrupos + 1] = {};

    static int escolheem(std::vector<candidato_>& candidatos, const regrasbusca_& regras,
                         requisito_ req) {
        for (const regrabusca_& r : regras) {
            const int passes = r.umpasso ? 1 : 3;
            for (int passo = 1; passo <= passes; ++passo) {
                for (candidato_& c : candidatos) {
                    if (c.usado || !aceitanabusca(r, req, passo, c.posicao, c.lado, c.funcao))
                        continue;
                    c.usado = 1;
                    return c.jogador;
                }
            }
        }
        return -1;
    }
};

}  // namespace

void escalacoesia(World& w) {
    bool taticas = true;
    const std::vector<int> clubes = clubesdodia(w, taticas);
    // Every club's players in one pass over the table: nobody changes clubs
    // while the lineups are chosen. The players with a club are listed with
    // it in `comclube` (row order), then laid out club after club in
    // `linhas`, club t's at [inicio[t], inicio[t + 1]), each in row order.
    const int ntimes = static_cast<int>(w.times.size());
    struct ComClube {
        int32_t jogador, time;
    };
    std::vector<ComClube> comclube;
    comclube.reserve(static_cast<size_t>(ntimes) * 32);
    std::vector<int> inicio(static_cast<size_t>(ntimes) + 2, 0);
    for (const int32_t p : jogadoresemjogo(w)) {
        const int t = w.jogadores[static_cast<size_t>(p)].time;
        if (t < 0) continue;
        comclube.push_back({p, t});
        if (t < ntimes) inicio[static_cast<size_t>(t) + 2] += 1;
    }
    for (int t = 0; t < ntimes; ++t) inicio[static_cast<size_t>(t) + 2] += inicio[t + 1];
    std::vector<int> linhas(static_cast<size_t>(inicio[static_cast<size_t>(ntimes) + 1]));
    for (const ComClube& c : comclube)
        if (c.time < ntimes) linhas[static_cast<size_t>(inicio[c.time + 1]++)] = c.jogador;
    for (int t : clubes) {
        if (!w.timeValido(t) || w.times[t].humano) continue;
        escalacaoia(w, t,
                    std::span<const int>(linhas.data() + inicio[t], linhas.data() + inicio[t + 1]));
        if (taticas) taticaia(w, t);
    }
    // limitaforca and cumpresuspensoes in one pass over the players with a
    // club (nobody joined or left one since they were listed).
    const int k = w.geral.tipo;
    const bool suspensoes = k >= 0 && k < kNumTiposCampeonato;
    for (const ComClube& c : comclube) {
        jogador_& j = w.jogadores[static_cast<size_t>(c.jogador)];
        if (j.time < 0) continue;
        j.recemchegado = 0;
        j.forca = std::clamp(j.forca, 1, 100);
        j.idade = std::clamp(j.idade, 16, 70);
        if (!suspensoes) continue;
        if (j.suspensoes[k] > 0) j.suspensoes[k] -= 1;
        if (j.amarelos[k] > 2) j.amarelos[k] = 0;
    }
}

int comparacandidatos(const candidato_& a, const candidato_& b) {
    if (a.nota != b.nota) return a.nota > b.nota ? -1 : 1;
    if (a.energia != b.energia) return a.energia > b.energia ? -1 : 1;
    return 0;
}

void escalacaoia(World& w, int time) {
    std::vector<int> elenco;
    for (const int32_t p : jogadoresemjogo(w))
        if (w.jogadores[static_cast<size_t>(p)].time == time) elenco.push_back(p);
    escalacaoia(w, time, elenco);
}

void escalacaoia(World& w, int time, std::span<const int> elenco) {
    if (!w.timeValido(time)) return;
    w.escalacoes.push_back(escalacao_{});
    const int linha = static_cast<int>(w.escalacoes.size()) - 1;
    w.times[time].escalacao = linha;
    contadisponiveis(w, time, elenco);

    const int k = std::clamp<int>(w.geral.tipo, 0, kNumTiposCampeonato - 1);
    const double hoje = datahoje(w);
    std::vector<candidato_> candidatos;
    candidatos.reserve(elenco.size());
    for (const int p : elenco) {
        jogador_& j = w.jogadores[p];
        if (j.time != time || j.amarelos[k] >= 3 || j.suspensoes[k] != 0 || j.contundidoate > hoje)
            continue;
        j.funcao = funcaojogador(w, p);
        j.emcampo = 0;
        if (j.energia < 20) j.energia = 30 + w.rng.Random(10);
        // Half the strength plus that half scaled by the energy, each
        // rounded half to even: whole-number division gives the extended
        // arithmetic's result exactly.
        const int metade = metadearredondada(j.forca);
        candidato_ c{};
        c.jogador = p;
        c.nota = metade + centesimosarredondados(static_cast<int64_t>(metade) * j.energia);
        c.energia = j.energia;
        c.lado = j.lado;
        c.funcao = j.funcao;
        c.posicao = j.posicao;
        candidatos.push_back(c);
    }
    ordenaregistros(
        candidatos, 0, static_cast<int>(candidatos.size()) - 1,
        [](const candidato_& a, const candidato_& b) { return comparacandidatos(a, b); });

    const GruposCandidatos grupos(candidatos);

    const int x = w.rng.Random(100);
    const int f = x <= 1    ? 1
                  : x <= 3  ? 2
                  : x == 4  ? 4
                  : x <= 6  ? 3
                  : x <= 37 ? 4
                  : x <= 48 ? 5
                  : x <= 59 ? 6
                  : x <= 64 ? 7
                  : x <= 71 ? 8
                  : x <= 97 ? 9
                            : 10;

    for (int i = 0; i < 11; ++i) {
        const int codigo = formacoescodigos[f - 1][i];
        const int vaga = i == 0 ? 11 : i;
        w.escalacoes[linha].posicoes[vaga - 1] = codigo;
        const int p = grupos.escolhe(candidatos, requisitosposicao[codigo], codigo);
        if (p > 0) colocatitular(w, time, p, vaga);
    }
    for (int vaga = 1; vaga <= 11; ++vaga) {
        if (w.escalacoes[linha].titulares[vaga - 1] > 0) continue;
        const int codigo = w.escalacoes[linha].posicoes[vaga - 1];
        const requisito_ r = requisitosposicao[codigo];
        const int g0 = std::clamp(r.posicao, 0, 4);
        for (int grupo : preferenciasubstituto[g0]) {
            const int p = grupos.escolhe(candidatos, {grupo, r.lado, r.funcao}, codigo);
            if (p > 0) {
                colocatitular(w, time, p, vaga);
                break;
            }
        }
    }
    int banco = 0;
    for (const requisito_& r : modelobanco) {
        const int p = grupos.escolhe(candidatos, r, -1);
        if (p > 0) w.escalacoes[linha].reservas[banco++] = p;
    }
    forcasetores(w, linha);
}

regrasbusca_ regrasbusca(requisito_ req, int codigo, bool goleiroreserva) {
    const bool atacante = codigo >= 18 && codigo <= 25;
    regrasbusca_ regras;
    regras.push_back({req.posicao, req.funcao, false, atacante});
    if (codigo == 1 && goleiroreserva) {
        regras.push_back({1, req.funcao, false, false});
        regras.push_back({2, req.funcao, false, false});
    } else if (codigo == 2 || codigo == 9) {
        regras.push_back({3, req.funcao, false, false});
        regras.push_back({2, req.funcao, false, false});
    } else if (codigo >= 3 && codigo <= 8) {
        regras.push_back({3, 0, true, false});
        regras.push_back({1, -1, false, true});
    } else if (codigo == 10 || codigo == 17) {
        regras.push_back({3, 1, false, false});
    } else if (codigo >= 14 && codigo <= 16) {
        regras.push_back({1, req.funcao, false, false});
        regras.push_back({4, req.funcao, false, false});
    } else if (atacante) {
        regras.push_back({3, req.funcao, false, true});
    }
    return regras;
}

bool aceitanabusca(const regrabusca_& r, requisito_ req, int passo, int posicao, int lado,
                   int funcao) {
    if (posicao != r.grupo) return false;
    if (!r.umpasso && passo == 1 && req.lado != -1 && lado != req.lado) return false;
    const bool comparafuncao = !r.semfuncao && (r.umpasso || passo < 3);
    return !(comparafuncao && r.funcao != -1 && funcao != r.funcao);
}

int escolhejogador(World& w, std::vector<candidato_>& candidatos, requisito_ req, int codigo) {
    for (const regrabusca_& r : regrasbusca(req, codigo, true)) {
        const int passes = r.umpasso ? 1 : 3;
        for (int passo = 1; passo <= passes; ++passo) {
            for (candidato_& c : candidatos) {
                if (c.usado || !aceitanabusca(r, req, passo, c.posicao, c.lado, c.funcao)) continue;
                c.usado = 1;
                return c.jogador;
            }
        }
    }
    return -1;
}

void taticaia(World& w, int time) {
    if (!w.timeValido(time)) return;
    time_& t = w.times[time];
    int x = w.rng.Random(100);
    t.estilo = x <= 69 ? 0 : x <= 79 ? 1 : 2;
    x = w.rng.Random(100);
    t.marcacao = x <= 4 ? 2 : x <= 69 ? 0 : 1;
    x = w.rng.Random(100);
    t.ataque = x <= 69 ? 0 : 1;
}

void limitaforca(World& w) {
    for (const int32_t p : jogadoresemjogo(w)) {
        jogador_& j = w.jogadores[static_cast<size_t>(p)];
        if (j.time < 0) continue;
        j.recemchegado = 0;
        j.forca = std::clamp(j.forca, 1, 100);
        j.idade = std::clamp(j.idade, 16, 70);
    }
}

void cumpresuspensoes(World& w) {
    const int k = w.geral.tipo;
    if (k < 0 || k >= kNumTiposCampeonato) return;
    for (const int32_t p : jogadoresemjogo(w)) {
        jogador_& j = w.jogadores[static_cast<size_t>(p)];
        if (j.time < 0) continue;
        if (j.suspensoes[k] > 0) j.suspensoes[k] -= 1;
        if (j.amarelos[k] > 2) j.amarelos[k] = 0;
    }
}

}  // namespace vz
