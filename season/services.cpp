/*
 * Routes two season services, finding a champion and showing a message, through one shared set of
 * replaceable functions that starts with working defaults. achacampeao and mostramensagem call
 * whatever servicostemporada() holds at that moment, so a replacement acts from the next call on.
 * By default the champion comes from the title rows and a message is only stored.
 */
#include "season/services.h"

#include "shell/lookups.h"
#include "shell/title_record.h"
#include "shell/world.h"

namespace vz {

int campeaoarquivado(const World& w, int tipo, int pais, int temporada);

namespace {

std::string& ultima() {
    static std::string s;
    return s;
}

ServicosTemporada padrao() {
    ServicosTemporada s;
    s.achacampeao = [](const World& w, int tipo, int pais, int temporada) {
        return campeaoarquivado(w, tipo, pais, temporada);
    };
    s.mensagem = [](World&, const std::string& texto) { ultima() = texto; };
    return s;
}

}  // namespace

int campeaoarquivado(const World& w, int tipo, int pais, int temporada) {
    // For the continental kinds the competition is the edition of the
    // country's continent.
    const int campeonato = indicecompeticao(w, tipo, pais, 1, -1, -1);
    if (campeonato <= 0) return -1;
    // Walks from the end, so the last matching row wins when a season holds several.
    for (size_t i = w.titulos.size(); i-- > 0;) {
        const titulo_& t = w.titulos[i];
        if (t.temporada == temporada && t.campeonato == campeonato && t.colocacao == 1)
            return t.time;
    }
    return -1;
}

ServicosTemporada& servicostemporada() {
    static ServicosTemporada s = padrao();
    return s;
}

// Puts back both hooks but leaves the stored last message as it is.
void restauraservicostemporada() { servicostemporada() = padrao(); }

int achacampeao(const World& w, int tipo, int pais, int temporada) {
    // Calling an empty std::function would throw, so a cleared hook means no champion.
    auto& f = servicostemporada().achacampeao;
    return f ? f(w, tipo, pais, temporada) : -1;
}

void mostramensagem(World& w, const std::string& texto) {
    auto& f = servicostemporada().mensagem;
    if (f)
        f(w, texto);
    else
        ultima() = texto;
}

const std::string& ultimamensagem() { return ultima(); }

}  // namespace vz
