/*
 * Prices, starts and finishes stadium expansions, and prepares the stadium screens' texts and
 * ticket prices. A quote from pedeorcamento is handed to iniciaobra on the same day, which takes
 * the cost from the club's cash and adds a pending entry to w.obras; concluiobras or
 * concluiobrasdodia later turns that entry into seats. Sectors run from 1 to 4 in a club's
 * capacity and ticket arrays, but from 0 to 3 in requests, quotes and works, hence the s - 1
 * throughout.
 */
#include "club/stadium.h"

#include <algorithm>
#include <charconv>

#include "club/internal.h"
#include "shell/club_record.h"
#include "shell/dates.h"
#include "shell/finance_record.h"
#include "shell/money_text.h"
#include "shell/save_checks.h"
#include "shell/stadium_works_record.h"
#include "shell/world.h"

namespace vz {

using namespace economia_interno;

// Rows follow the season and columns the sector: season 7 falls in row 2, so sector 2 may hold
// 110000. An unknown sector gets 0.
int32_t capacidademaxima(int temporada, int setor) {
    static constexpr int32_t kMaximos[5][4] = {{18000, 80000, 9000, 500},
                                               {20000, 100000, 10000, 500},
                                               {22000, 110000, 10000, 600},
                                               {25000, 120000, 10000, 700},
                                               {30000, 125000, 10000, 800}};
    if (setor < 1 || setor > 4) return 0;
    int era = 0;
    if (temporada >= 20)
        era = 4;
    else if (temporada >= 10)
        era = 3;
    else if (temporada >= 6)
        era = 2;
    else if (temporada >= 2)
        era = 1;
    return kMaximos[era][setor - 1];
}

// Price per seat, where n is the sector's capacity after the expansion. The whole request pays the
// price of the band it reaches: going from 9000 to 11000 in sector 1 costs 75 for each of the 2000
// seats, including those below 10000.
int32_t precoampliacao(int setor, int32_t n) {
    switch (setor) {
    case 1:
        if (n < 10000) return 50;
        if (n < 15000) return 75;
        if (n < 20000) return 100;
        return 200;
    case 2:
        if (n < 10000) return 80;
        if (n < 20000) return 85;
        if (n < 40000) return 100;
        if (n < 60000) return 150;
        if (n < 80000) return 250;
        return 300;
    case 3:
        if (n < 10000) return 150;
        if (n < 15000) return 200;
        if (n < 20000) return 250;
        return 300;
    case 4:
        if (n < 100) return 800;
        if (n < 200) return 1200;
        if (n < 400) return 1500;
        return 2000;
    default: return 0;
    }
}

int32_t diasobra(int32_t assentos) {
    if (assentos <= 1000) return 1;
    return static_cast<int32_t>(divarredonda(assentos, 1000));
}

// The whole text must be one positive number: empty text, "2 000", "12a", a leading plus sign and
// a value too large for 32 bits all give 0.
int32_t leassentos(std::string_view texto) {
    int32_t n = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    if (erro != std::errc() || fim != texto.data() + texto.size() || n <= 0) return 0;
    return n;
}

ResultadoOrcamento pedeorcamento(const World& w, int time, const int32_t (&pedidos)[4]) {
    ResultadoOrcamento r;
    r.orcamento.time = time;
    r.orcamento.data = hoje(w);
    r.orcamento.fim = hoje(w);
    if (!w.timeValido(time)) return r;
    const time_& c = w.times[static_cast<size_t>(time)];
    int64_t total = 0;
    for (int s = 1; s <= 4; ++s) {
        // A negative request counts as no request, so it cannot lower the total or the cost.
        const int32_t pedido = pedidos[s - 1] > 0 ? pedidos[s - 1] : 0;
        r.orcamento.assentos[s - 1] = pedido;
        // A sector that is not expanded is not judged, even when it already
        // holds more than today's engineers could build.
        if (pedido > 0 && capacidademaxima(w.geral.temporada, s) - c.capacidade[s] < pedido) {
            r.resultado = Orcamento::semtecnologia;
            r.mensagem =
                "Nossos engenheiros informaram que ainda não existe tecnologia suficiente para "
                "expandir o estádio com o número solicitado.";
            // One refused sector refuses the whole quote, and the reset drops the seats already
            // copied from the sectors before it.
            r.orcamento = orcamentoobra_{};
            r.orcamento.time = time;
            r.orcamento.data = hoje(w);
            r.orcamento.fim = hoje(w);
            return r;
        }
        total += pedido;
    }
    // Leaves before the fixed 100000 is added, so a request for no seats never becomes a payable
    // quote.
    if (total == 0) return r;

    // In division 2, taking sector 1 from 9000 to 11000 seats costs 2000 * 75 * 3 = 450000, plus
    // this fixed part: 550000. With capacities of zero or more, the limits checked above keep the
    // sum under 200 million, so it fits the 32-bit cost.
    int64_t custo = 100000;
    for (int s = 1; s <= 4; ++s) {
        const int64_t pedido = r.orcamento.assentos[s - 1];
        if (pedido == 0) continue;
        const int64_t base =
            pedido * precoampliacao(s, static_cast<int32_t>(c.capacidade[s] + pedido));
        switch (c.divisao) {
        case 1: custo += base * 4; break;
        case 2: custo += base * 3; break;
        case 3: custo += divarredonda(base * 3, 2); break;
        default: custo += base; break;
        }
    }
    r.orcamento.custo = static_cast<int32_t>(custo);
    // Three days on top of the building time, which depends on the seats of all sectors together:
    // 2000 seats end five days from today.
    r.orcamento.fim = hoje(w) + 3 + diasobra(static_cast<int32_t>(total));
    r.resultado = Orcamento::feito;
    r.mensagem = "Custo total da obra, incluindo o custo do projeto inicial: $" +
                 formatanumero(r.orcamento.custo) +
                 "\nData prevista para o fim da obra:" + datatexto(r.orcamento.fim);
    return r;
}

// Index of the club's first unfinished works, or -1. It is what holds a club to one expansion at a
// time in iniciaobra.
int obrapendente(const World& w, int time) {
    for (size_t i = 0; i < w.obras.size(); ++i)
        if (w.obras[i].time == time && w.obras[i].pendente) return static_cast<int>(i);
    return -1;
}

// Every check comes before the first change, so a refused start leaves the world as it was. Cash
// equal to the cost is enough.
ResultadoObra iniciaobra(World& w, int time, const orcamentoobra_& orcamento) {
    ResultadoObra r;
    if (!w.timeValido(time) || orcamento.custo <= 0) return r;
    // Another club's quote, or one asked on another day, is not this one's.
    if (orcamento.time != time || orcamento.data != hoje(w)) return r;
    if (obrapendente(w, time) >= 0) {
        r.resultado = Obra::emandamento;
        return r;
    }
    if (w.times[static_cast<size_t>(time)].caixa < paraMoeda(orcamento.custo)) {
        r.resultado = Obra::semdinheiro;
        r.mensagem = "Dinheiro insuficiente para esta obra.";
        return r;
    }
    obra_ o{};
    o.time = time;
    o.fim = orcamento.fim;
    for (int s = 0; s < 4; ++s) o.assentos[s] = orcamento.assentos[s];
    o.pendente = 1;
    w.obras.push_back(o);
    somacaixa(w, time, -paraMoeda(orcamento.custo));
    // A club with no finance record still pays; only the statement entry is skipped.
    if (financa_* f = financa(w, time)) soma32(f->estadio, orcamento.custo);
    r.resultado = Obra::iniciada;
    return r;
}

namespace {

// A sector's seats once a works adds its own: never past the most a saved
// career may hold (kAssentosMaximos, far beyond what the engineers build).
int32_t comobra(int32_t capacidade, int32_t assentos) {
    // The sum is made in 64 bits, so it cannot overflow before the cap applies.
    return static_cast<int32_t>(
        std::min<int64_t>(int64_t{capacidade} + assentos, kAssentosMaximos));
}

}  // namespace

// Finishes at most one works per call, the first one due; the end date itself already counts as
// due. Clearing pendente keeps the same seats from being added again on a later call.
bool concluiobras(World& w, int time) {
    if (!w.timeValido(time)) return false;
    const double agora = hoje(w);
    for (obra_& o : w.obras) {
        if (o.time != time || !o.pendente || o.fim > agora) continue;
        o.pendente = 0;
        time_& c = w.times[static_cast<size_t>(time)];
        for (int s = 1; s <= 4; ++s)
            if (o.assentos[s - 1] > 0)
                c.capacidade[s] = comobra(c.capacidade[s], o.assentos[s - 1]);
        return true;
    }
    return false;
}

// Does the same for every club in one pass and counts the works finished. An entry whose club is
// not valid is skipped and stays pending, as its index could not be used.
int concluiobrasdodia(World& w) {
    const double agora = hoje(w);
    int feitas = 0;
    for (obra_& o : w.obras) {
        if (!o.pendente || o.fim > agora || !w.timeValido(o.time)) continue;
        o.pendente = 0;
        time_& c = w.times[static_cast<size_t>(o.time)];
        for (int s = 1; s <= 4; ++s)
            if (o.assentos[s - 1] > 0)
                c.capacidade[s] = comobra(c.capacidade[s], o.assentos[s - 1]);
        ++feitas;
    }
    return feitas;
}

TelaEstadio telaestadio(const World& w, int time) {
    TelaEstadio t;
    if (!w.timeValido(time)) return t;
    const time_& c = w.times[static_cast<size_t>(time)];
    int64_t total = 0;
    for (int s = 1; s <= 4; ++s) total += c.capacidade[s];
    t.titulo = c.estadio.utf8() + " - " + formatanumero(static_cast<int32_t>(total)) + " lugares";
    // Keeps the row of the reference price table between 0 and 4 whatever division the club holds.
    const int d = std::clamp(c.divisao, 0, 4);
    for (int s = 1; s <= 4; ++s) {
        t.lugares[s - 1] = formatanumero(c.capacidade[s]);
        t.ingresso[s - 1] = c.ingresso[s];
        t.referencia[s - 1] = "$" + std::to_string(w.precoingresso[d][s]);
    }
    const int o = obrapendente(w, time);
    if (o >= 0)
        t.obra = "Expansão em andamento, previsão de término:" +
                 datatexto(w.obras[static_cast<size_t>(o)].fim);
    return t;
}

std::string capacidadeatual(const World& w, int time) {
    if (!w.timeValido(time)) return {};
    const time_& c = w.times[static_cast<size_t>(time)];
    return "Capacidade atual:G:" + std::to_string(c.capacidade[1]) +
           " A:" + std::to_string(c.capacidade[2]) + " C:" + std::to_string(c.capacidade[3]) +
           " Cm:" + std::to_string(c.capacidade[4]);
}

std::string textomaximo(const World& w, int time, int setor) {
    if (!w.timeValido(time) || setor < 1 || setor > 4) return {};
    // Uses the same limit as pedeorcamento, so a request up to this number is not refused for lack
    // of technology.
    const int32_t livre = capacidademaxima(w.geral.temporada, setor) -
                          w.times[static_cast<size_t>(time)].capacidade[setor];
    return "(máximo + " + formatanumero(livre) + ")";
}

// Returns the price in force after the step. A step that would leave the range is dropped whole,
// not cut to the limit: 98 plus 5 stays 98. Sector 1 cannot go below 1, while the others may reach
// 0.
int32_t mudaingresso(World& w, int time, int setor, int passo) {
    if (!w.timeValido(time) || setor < 1 || setor > 4) return 0;
    int32_t& preco = w.times[static_cast<size_t>(time)].ingresso[setor];
    const int64_t novo = static_cast<int64_t>(preco) + passo;
    if (novo >= (setor == 1 ? 1 : 0) && novo <= 100) preco = static_cast<int32_t>(novo);
    return preco;
}

}  // namespace vz
