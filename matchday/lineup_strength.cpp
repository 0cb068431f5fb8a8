// The strength of a lineup by pitch zone and the small lineup helpers shared
// by the lineup screens, the computer lineups and the engines.
#include <algorithm>
#include <cstring>

#include "matchday/matchday.h"

namespace vz {

namespace {

bool linhavalida(const World& w, int linha) {
    return linha >= 0 && linha < static_cast<int>(w.escalacoes.size());
}

// The player whose name makes him a club's first choice for set pieces.
constexpr const char* kCobradorPreferido = "Zé Canhão";

}  // namespace

double datahoje(const World& w) {
    if (w.geral.dia >= 1 && w.geral.dia <= 366) return w.calendario[w.geral.dia].data;
    return 0.0;
}

int timedaescalacao(const World& w, int linha) {
    if (!linhavalida(w, linha)) return -1;
    const escalacao_& e = w.escalacoes[linha];
    for (int v = 10; v >= 0; --v) {
        const int p = e.titulares[v];
        if (p > 0 && w.jogadorValido(p)) return w.jogadores[p].time;
    }
    return -1;
}

void forcasetores(World& w, int linha) {
    if (!linhavalida(w, linha)) return;
    escalacao_& e = w.escalacoes[linha];
    const int time = timedaescalacao(w, linha);
    const bool humano = w.timeValido(time) && w.times[time].humano != 0;

    int32_t ataque[13] = {};
    int32_t defesa[13] = {};
    int32_t goleiro = 0;
    bool usado[26] = {};

    // Every outfield code adds its player's strength, scaled by energy and
    // cut by 30 % when he plays out of his position, to the zones it feeds.
    for (int v = 0; v < 11; ++v) {
        const int c = e.posicoes[v];
        const int p = e.titulares[v];
        if (c < 1 || c > 25 || p <= 0 || !w.jogadorValido(p)) continue;
        const jogador_& j = w.jogadores[p];
        if (!j.emcampo) continue;
        for (int k = 0; k < 3; ++k) {
            const int z = zonasposicao[c][k];
            if (z == 0) continue;
            const int32_t valor =
                j.posicao == requisitosposicao[c].posicao ? j.forca : arred(j.forca * 0.7L);
            const int32_t soma = arred((j.energia / 100.0L) * valor);
            ataque[z] += soma;
            defesa[z] += soma;
            usado[c] = true;
        }
    }

    // The goalkeeper counts whether or not he is still on the pitch; an
    // outfield player in goal leaves the defence wide open.
    for (int v = 0; v < 11; ++v) {
        if (e.posicoes[v] != 1) continue;
        const int p = e.titulares[v];
        if (p <= 0 || !w.jogadorValido(p)) continue;
        const jogador_& j = w.jogadores[p];
        goleiro += arred((j.energia / 100.0L) * j.forca);
        if (j.posicao != 0) {
            goleiro = arred(goleiro * 0.1L);
            defesa[2] = arred(defesa[2] * 0.05L);
            for (int z = 3; z <= 12; ++z) defesa[z] = arred(defesa[z] * 0.2L);
            e.irregular = 1;
        }
    }

    auto conta = [&](int de, int ate) {
        int n = 0;
        for (int c = de; c <= ate; ++c) n += usado[c] ? 1 : 0;
        return n;
    };
    auto escala = [&](int32_t* zonas, int de, int ate, long double f) {
        for (int z = de; z <= ate; ++z) zonas[z] = arred(zonas[z] * f);
    };
    auto marca = [&]() {
        if (humano) e.irregular = 1;
    };

    const int zagueiros = conta(3, 8);
    if (humano && zagueiros == 1) {
        escala(ataque, 1, 12, 0.7L);
        escala(defesa, 1, 12, 0.3L);
        defesa[2] = arred(defesa[2] * 0.2L);
        goleiro = arred(goleiro * 0.2L);
        marca();
    }
    if (zagueiros == 0) {
        goleiro = arred(goleiro * 0.1L);
        escala(defesa, 1, 12, 0.1L);
        escala(ataque, 1, 12, 0.1L);
        marca();
    }
    if (zagueiros > 3) {
        goleiro = arred(goleiro * 0.9L);
        escala(defesa, 1, 3, 0.7L);
        escala(ataque, 1, 12, 0.7L);
        marca();
    }
    if (conta(11, 16) > 4) {
        defesa[5] = arred(defesa[5] * 0.5L);
        defesa[8] = arred(defesa[8] * 0.5L);
        marca();
    }
    if (conta(18, 25) > 3) {
        escala(ataque, 10, 12, 0.3L);
        escala(ataque, 1, 9, 0.7L);
        escala(defesa, 1, 12, 0.4L);
        marca();
    }
    if (conta(10, 17) > 5) {
        escala(defesa, 4, 9, 0.5L);
        marca();
    }

    int32_t somaataque = 0, somadefesa = 0;
    for (int z = 1; z <= 12; ++z) {
        e.zonasataque[z - 1] = ataque[z];
        e.zonasdefesa[z - 1] = defesa[z];
        somaataque += ataque[z];
        somadefesa += defesa[z];
    }
    e.forca = somaataque;
    e.forcadefesa = somadefesa;
    e.defesa = goleiro;
}

int addevento(World& w, int lado, int jogador, int jogo, int tipo, int detalhe) {
    lance_ l{};
    const jogos& s = w.jogosrodada[jogo];
    l.tipo = tipo;
    l.time = lado == 1 ? s.time1 : s.time2;
    l.jogador = jogador;
    l.detalhe = detalhe;
    l.tick = s.tick;
    l.jogo = jogo;
    if (tipo == 4 && w.jogadorValido(jogador) && w.jogadores[jogador].time != l.time) l.tipo = 8;
    w.lancesrodada.push_back(l);
    return static_cast<int>(w.lancesrodada.size()) - 1;
}

void colocatitular(World& w, int time, int jogador, int vaga) {
    if (vaga < 1 || vaga > 11 || !w.timeValido(time) || !w.jogadorValido(jogador)) return;
    const int linha = w.times[time].escalacao;
    if (!linhavalida(w, linha)) return;
    escalacao_& e = w.escalacoes[linha];
    e.titulares[vaga - 1] = jogador;
    w.jogadores[jogador].emcampo = 1;
    w.jogadores[jogador].jogou = 1;
    for (int b = 0; b < 7; ++b) {
        if (e.reservas[b] == jogador) {
            e.reservas[b] = 0;
            break;
        }
    }
}

int funcaojogador(const World& w, int jogador) {
    if (!w.jogadorValido(jogador)) return 0;
    const jogador_& j = w.jogadores[jogador];
    const int c1 = j.caract1, c2 = j.caract2;
    auto em = [](int c, std::initializer_list<int> l) {
        return std::find(l.begin(), l.end(), c) != l.end();
    };
    switch (j.posicao) {
    case 1:  // Lateral
        if (c1 == 6 || c1 == 13) return 1;
        if (c1 == 7 || c1 == 10) return 0;
        if (c2 == 13) return 1;
        if (c2 != 7 && c2 != 10 && em(c1, {4, 8, 9, 11})) return 1;
        return 0;
    case 3:  // Meio Campo
        if (em(c1, {4, 8, 9, 11})) return 1;
        if (c1 == 7 || c1 == 10) return 0;
        if (c2 == 7 || c2 == 10) return 0;
        return 1;
    case 4:  // Atacante
        if (em(c1, {6, 8, 13})) return 2;
        if (c1 == 7 || c1 == 10) return 0;
        return 1;
    default: return 0;
    }
}

void escolhecobrador(World& w, int time) {
    if (!w.timeValido(time)) return;
    const int n = static_cast<int>(w.jogadores.size());
    auto titular = [&](int p) {
        return w.jogadores[p].time == time && w.jogadores[p].titular == 1;
    };
    const std::string preferido = kCobradorPreferido;
    for (int p = 1; p < n; ++p) {
        if (titular(p) && w.jogadores[p].nome.utf8() == preferido) {
            w.times[time].batedor = p;
            return;
        }
    }
    for (int c : {9, 4, 11}) {
        for (int p = 1; p < n; ++p) {
            if (titular(p) && w.jogadores[p].caract1 == c) {
                w.times[time].batedor = p;
                return;
            }
        }
    }
    for (int p = 1; p < n; ++p) {
        if (titular(p)) {
            w.times[time].batedor = p;
            return;
        }
    }
}

void escolhecapitao(World& w, int time) {
    if (!w.timeValido(time)) return;
    const int n = static_cast<int>(w.jogadores.size());
    for (int p = 1; p < n; ++p) {
        if (w.jogadores[p].time == time && w.jogadores[p].titular == 1) {
            w.times[time].capitao = p;
            return;
        }
    }
    for (int p = 1; p <= 28 && p < n; ++p) {
        if (w.jogadores[p].time == time) {
            w.times[time].capitao = p;
            return;
        }
    }
}

void contadisponiveis(World& w, int time) {
    auto& conta = w.rodadaatual.disponiveisposicao;
    for (auto& c : conta) c = 0;
    if (!w.timeValido(time)) return;
    w.times[time].disponiveis = 0;
    const int k = w.geral.tipo;
    if (k < 0 || k >= kNumTiposCampeonato) return;
    const double hoje = datahoje(w);
    const int n = static_cast<int>(w.jogadores.size());
    for (int p = 1; p < n; ++p) {
        const jogador_& j = w.jogadores[p];
        if (j.time != time || j.amarelos[k] >= 3 || j.suspensoes[k] != 0 || j.contundidoate > hoje)
            continue;
        w.times[time].disponiveis += 1;
        if (j.posicao >= 0 && j.posicao <= 4) conta[j.posicao] += 1;
        if (j.posicao == 3 && j.funcao == 0) conta[5] += 1;
    }
}

std::string textoformacao(const World& w, int linha) {
    if (!linhavalida(w, linha)) return "0-0-0";
    const escalacao_& e = w.escalacoes[linha];
    int d = 0, m = 0, a = 0;
    for (int v = 0; v < 10; ++v) {
        const int c = e.posicoes[v];
        if (c >= 1 && c <= 9)
            ++d;
        else if (c >= 10 && c <= 17)
            ++m;
        else if (c >= 18 && c <= 25)
            ++a;
    }
    return std::to_string(d) + "-" + std::to_string(m) + "-" + std::to_string(a);
}

int comparaarbitros(const int32_t* a, const int32_t* b) {
    if (a[2] != b[2]) return a[2] > b[2] ? -1 : 1;
    if (a[1] != b[1]) return a[1] < b[1] ? -1 : 1;
    return 0;
}

int comparaartilheiros(const int32_t* a, const int32_t* b) {
    if (a[1] != b[1]) return a[1] > b[1] ? -1 : 1;
    if (a[2] != b[2]) return a[2] < b[2] ? -1 : 1;
    return 0;
}

placar_ placarjogo(const World& w, int rodada, int timefora, int timecasa) {
    for (const partida_& p : w.partidas) {
        if (p.tipo == w.geral.tipo && p.rodada == rodada && p.time1 == timecasa &&
            p.time2 == timefora)
            return {p.gols1, p.gols2};
    }
    return {-1, -1};
}

void defineestadio(World& w, int jogo, const std::string& nome) {
    if (jogo < 0 || jogo > 40) return;
    w.rodadaatual.estadios[jogo] = nome;
    if (jogo < static_cast<int>(w.jogosrodada.size())) w.jogosrodada[jogo].estadio = jogo;
}

const std::string& estadiojogo(const World& w, int jogo) {
    static const std::string vazio;
    if (jogo < 0 || jogo > 40) return vazio;
    return w.rodadaatual.estadios[jogo];
}

}  // namespace vz
