#include "career/humans.h"

#include <algorithm>
#include <vector>

#include "career/internal.h"
#include "shell/champion_record.h"
#include "shell/club_record.h"
#include "shell/cp1252.h"
#include "shell/invitation_record.h"
#include "shell/manager_move_record.h"
#include "shell/manager_record.h"
#include "shell/manager_season_record.h"
#include "shell/title_record.h"
#include "shell/world.h"

namespace vz {

std::vector<LinhaHumano> listahumanos(const World& w) {
    std::vector<LinhaHumano> linhas;
    for (int k = 1; k <= kMaxHumanos; ++k) {
        const int m = w.geral.tecnicoshumanos[k];
        if (!w.tecnicoValido(m)) continue;
        LinhaHumano l;
        l.numero = static_cast<int>(linhas.size()) + 1;
        l.tecnico = m;
        l.nome = carreira::nometecnico(w, m);
        l.clube = carreira::nometime(w, w.tecnicos[static_cast<size_t>(m)].time);
        linhas.push_back(std::move(l));
    }
    return linhas;
}

bool podeadicionarhumano(const World& w) {
    return static_cast<int>(listahumanos(w).size()) < kMaxHumanos;
}

std::string nometecnicorecusado(std::string_view nome) {
    const std::string ruins = caracteresinvalidos(nome);
    if (!ruins.empty()) return "O nome do técnico tem caracteres que o jogo não aceita: " + ruins;
    return {};
}

int adicionahumano(World& w, std::string_view nome) {
    if (nome.empty() || !nometecnicorecusado(nome).empty()) return -1;
    int slot = -1;
    for (int k = 1; k <= kMaxHumanos && slot < 0; ++k)
        if (w.geral.tecnicoshumanos[k] == -1) slot = k;
    if (slot < 0) return -1;

    int m = -1;
    for (size_t i = 0; i < w.tecnicos.size() && m < 0; ++i)
        if (linhalivrehumano(w, static_cast<int>(i))) m = static_cast<int>(i);
    if (m < 0) {
        // The world keeps a few rows for new humans; once they are taken (a
        // removed human keeps his), the table grows by one.
        w.tecnicos.push_back(tecnico_{});
        m = static_cast<int>(w.tecnicos.size()) - 1;
    }
    tecnico_& t = w.tecnicos[static_cast<size_t>(m)];
    t.nome.setUtf8(nome);
    t.divisaooferta = w.geral.formato == 2 ? 2 : 4;
    t.timeanterior = -1;
    t.time = -1;
    t.empregado = 0;
    t.pontos = 0;
    // A reused row starts the new human's world ranking from nothing too.
    t.pontosint = 0;
    t.novo = 1;
    t.pais = w.geral.paisinicial;
    for (int& c : t.conquistas) c = 0;
    t.conquistasdiv2 = t.conquistasdiv3 = t.conquistasdiv4 = 0;
    t.humano = 1;
    t.afastado = 0;
    w.geral.tecnicoshumanos[slot] = m;
    return m;
}

namespace {
// Whether a row of the career other than the human slots names the manager:
// a club or a national team, an archive's row, a pending invitation.
bool nomeadonacarreira(const World& w, int tecnico) {
    for (const time_& c : w.times)
        if (c.tecnico == tecnico) return true;
    auto nomeia = [tecnico](const auto& tabela) {
        for (const auto& r : tabela)
            if (r.tecnico == tecnico) return true;
        return false;
    };
    // An archive's rows in the career's own file are read from there; rows
    // that can no longer be read might name him, and the row stays with them.
    auto nomeiaarquivo = [&w, tecnico](const auto& tabela) {
        if (tabela.guardadas() == 0) return false;
        bool nomeado = false;
        const bool lido = tabela.visita(w, [&](const auto* r, size_t n) {
            for (size_t k = 0; k < n; ++k) nomeado |= r[k].tecnico == tecnico;
        });
        return nomeado || !lido;
    };
    return nomeia(w.titulos) || nomeia(w.campeoes) || nomeia(w.trocastecnicos) ||
           nomeia(w.historicotecnicos) || nomeia(w.convites) ||
           nomeiaarquivo(w.historicotecnicos) || nomeiaarquivo(w.trocastecnicos);
}
}  // namespace

bool linhalivrehumano(const World& w, int tecnico) {
    if (!w.tecnicoValido(tecnico)) return false;
    if (!w.tecnicos[static_cast<size_t>(tecnico)].nome.empty()) return false;
    for (int k = 1; k <= kMaxHumanos; ++k)
        if (w.geral.tecnicoshumanos[k] == tecnico) return false;
    // A row emptied by an older version of the game may still be named by
    // the archives: it stays with them.
    return !nomeadonacarreira(w, tecnico);
}

bool treinaselecao(const World& w, int tecnico) {
    if (!w.tecnicoValido(tecnico)) return false;
    if (w.tecnicos[static_cast<size_t>(tecnico)].naselecao) return true;
    const int n = std::clamp(w.geral.numselhumanas, 0, 6);
    for (int k = 0; k < n; ++k) {
        const int s = w.geral.selhumanas[k];
        if (w.timeValido(s) && w.times[static_cast<size_t>(s)].tecnico == tecnico) return true;
    }
    return false;
}

std::string removehumano(World& w, int tecnico) {
    if (!w.tecnicoValido(tecnico)) return {};
    tecnico_& t = w.tecnicos[static_cast<size_t>(tecnico)];
    if (w.timeValido(t.time)) return kAvisoRemoverHumano;
    if (treinaselecao(w, tecnico)) return kAvisoRemoverSelecao;
    for (int k = 1; k <= kMaxHumanos; ++k)
        if (w.geral.tecnicoshumanos[k] == tecnico) w.geral.tecnicoshumanos[k] = -1;
    t.time = -1;
    t.empregado = 0;
    // A pending re-invitation would hand him a club while nobody plays him.
    std::erase_if(w.convites, [tecnico](const convite_& c) { return c.tecnico == tecnico; });
    // Nothing names him: his row is emptied, free for the next human.
    if (!nomeadonacarreira(w, tecnico)) {
        t.nome.clear();
        return {};
    }
    // The archives, titles or a national team name him (emptied, the row
    // would pass his history to the next human): his name and record stay,
    // the human mark goes (the rankings list him with the computer's
    // managers), and no computer club hires him.
    t.humano = 0;
    t.afastado = 1;
    return {};
}

}  // namespace vz
