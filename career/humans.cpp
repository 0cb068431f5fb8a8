#include "career/humans.h"

#include "career/internal.h"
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

int adicionahumano(World& w, std::string_view nome) {
    if (nome.empty()) return -1;
    int slot = -1;
    for (int k = 1; k <= kMaxHumanos && slot < 0; ++k)
        if (w.geral.tecnicoshumanos[k] == -1) slot = k;
    if (slot < 0) return -1;

    int m = -1;
    for (size_t i = 0; i < w.tecnicos.size() && m < 0; ++i)
        if (w.tecnicos[i].nome.empty()) m = static_cast<int>(i);
    if (m < 0) {
        // The world keeps a row for every free slot; a table without one
        // gets a new row rather than losing the human.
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
    w.geral.tecnicoshumanos[slot] = m;
    return m;
}

bool removehumano(World& w, int tecnico) {
    if (!w.tecnicoValido(tecnico)) return false;
    tecnico_& t = w.tecnicos[static_cast<size_t>(tecnico)];
    if (w.timeValido(t.time)) return false;
    for (int k = 1; k <= kMaxHumanos; ++k)
        if (w.geral.tecnicoshumanos[k] == tecnico) w.geral.tecnicoshumanos[k] = -1;
    t.nome.clear();
    t.time = -1;
    t.empregado = 0;
    return true;
}

}  // namespace vz
