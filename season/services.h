#pragma once
// Services the season needs from later subsystems (the archives and the
// messages to the user). Each is a replaceable hook with a working default, so
// the season core runs on its own in tests and in the lab.
#include <functional>
#include <string>

namespace vz {

struct World;

struct ServicosTemporada {
    // The club holding placing 1 of the competition (kind, country id) in the
    // season; -1 when none. Default: campeaoarquivado.
    std::function<int(const World&, int tipo, int pais, int temporada)> achacampeao;
    // Shows a message to the user. Default: records it in ultimamensagem().
    std::function<void(World&, const std::string&)> mensagem;
};

// The hooks in use; assigning a member replaces the service.
ServicosTemporada& servicostemporada();
// Restores the defaults.
void restauraservicostemporada();

int achacampeao(const World& w, int tipo, int pais, int temporada);
// The champion as the title archive holds it: the club of the last `titulos`
// row with placing 1 of competition (kind, country id, division 1) in the
// season; for the continental kinds, the edition of the country's continent.
int campeaoarquivado(const World& w, int tipo, int pais, int temporada);
void mostramensagem(World& w, const std::string& texto);
// The last message shown through the default hook (for the lab and tests).
const std::string& ultimamensagem();

}  // namespace vz
