#include "season/services.h"

namespace vz {

namespace {

std::string& ultima()
{
    static std::string s;
    return s;
}

ServicosTemporada padrao()
{
    ServicosTemporada s;
    // The title archive is kept by the career's history; until it is attached
    // no title is known.
    s.achacampeao = [](const World&, int, int, int) { return -1; };
    s.mensagem = [](World&, const std::string& texto) { ultima() = texto; };
    return s;
}

}  // namespace

ServicosTemporada& servicostemporada()
{
    static ServicosTemporada s = padrao();
    return s;
}

void restauraservicostemporada() { servicostemporada() = padrao(); }

int achacampeao(const World& w, int tipo, int pais, int temporada)
{
    auto& f = servicostemporada().achacampeao;
    return f ? f(w, tipo, pais, temporada) : -1;
}

void mostramensagem(World& w, const std::string& texto)
{
    auto& f = servicostemporada().mensagem;
    if (f) f(w, texto);
    else ultima() = texto;
}

const std::string& ultimamensagem() { return ultima(); }

}  // namespace vz
