/*
 * Prices, offers and books friendlies. marcaamistoso is the entry that changes the world: it
 * rebuilds the day list with datasamistosos, checks the opponent's agenda, fee, willingness and
 * the club's cash, asks for confirmation, and then writes the booking. The other functions only
 * read the world, so a screen can call them beforehand to fill its lists and texts. A booking is
 * kept both in w.amistosos and as a fixture, with the same sides and date in each.
 */
#include "club/friendlies.h"

#include <algorithm>

#include "club/internal.h"
#include "season/calendar.h"
#include "season/fixtures.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/dates.h"
#include "shell/friendly_record.h"
#include "shell/money_text.h"
#include "shell/sorting.h"
#include "shell/world.h"

namespace vz {

using namespace economia_interno;

// A club of the same country is priced by its division, a foreign one by its level; only the
// opponent's standing sets the amount. `emcasa` is seen from the asking club: a division 1
// opponent of the same country costs 150 000 at home and 50 000 away, a foreign one of level 18
// costs 200 000 and 80 000.
int32_t cotaamistoso(const World& w, int time, int adversario, bool emcasa) {
    if (!w.timeValido(time) || !w.timeValido(adversario)) return 0;
    const time_& u = w.times[static_cast<size_t>(time)];
    const time_& a = w.times[static_cast<size_t>(adversario)];
    struct Cota {
        int32_t fora, casa;
    };
    Cota c{0, 0};
    if (a.pais == u.pais) {
        static constexpr Cota kPorDivisao[5] = {
            {10000, 20000}, {50000, 150000}, {40000, 100000}, {20000, 40000}, {10000, 15000}};
        if (a.divisao >= 0 && a.divisao <= 4) c = kPorDivisao[a.divisao];
    } else if (a.nivel >= 1 && a.nivel <= 10) {
        c = {20000, 60000};
    } else if (a.nivel >= 11 && a.nivel <= 15) {
        c = {20000, 80000};
    } else if (a.nivel >= 16 && a.nivel <= 20) {
        c = {80000, 200000};
    } else if (a.nivel >= 21 && a.nivel <= 25) {
        c = {100000, 300000};
    }
    return emcasa ? c.casa : c.fora;
}

bool recusaamistoso(const World& w, int time, int adversario) {
    // An unknown club counts as a refusal, so no booking can follow from a bad index.
    if (!w.timeValido(time) || !w.timeValido(adversario)) return true;
    const int ru = w.times[static_cast<size_t>(time)].reputacao;
    const int ra = w.times[static_cast<size_t>(adversario)].reputacao;
    return (ra == 5 && ru < 3) || (ra == 4 && ru < 2);
}

DatasAmistosos datasamistosos(const World& w, int time, bool pretemporada) {
    DatasAmistosos r;
    // Without a pre-season limit the days run to the calendar's last place. The limit also stays
    // there, and `inicio` empty, when the search below finds no day of type 1 or 3.
    double limite = w.calendario[366].data;
    if (pretemporada)
        for (int d = 1; d <= 366; ++d) {
            const int tipo = w.calendario[d].tipo;
            if (tipo != 1 && tipo != 3) continue;
            limite = w.calendario[d].data;
            r.inicio = std::string(tipo == 1 ? "Camp. nacional se inicia em "
                                             : "Camp. estadual se inicia em ") +
                       datatexto(limite);
            break;
        }
    const double agora = hoje(w);
    for (int d = 1; d <= 366; ++d) {
        const diacalendario_& dia = w.calendario[d];
        // Today itself is left out by the strict comparison. The opening day of the competitions
        // passes the date limit but not the type test, as its type is 1 or 3 and not 0.
        if (dia.tipo == 0 && dia.data > agora && dia.data <= limite && !temamistoso(w, d, time))
            r.dias.push_back(d);
    }
    return r;
}

bool amistosomarcado(const World& w, int time, int dia) {
    if (dia < 1 || dia > 366) return false;
    // Bookings are matched by date, not by calendar index. Exact equality of the doubles holds
    // because marcaamistoso copies the date from this same calendar.
    const double data = w.calendario[dia].data;
    for (const amistoso_& a : w.amistosos)
        if (a.data == data && (a.time1 == time || a.time2 == time)) return true;
    return false;
}

std::vector<int> adversariosamistoso(const World& w, int time) {
    struct Linha {
        std::string nome;
        int time;
    };
    std::vector<Linha> linhas;
    const int n = std::min<int>(w.numTimesEmJogo(), static_cast<int>(w.times.size()));
    for (int t = 0; t < n; ++t)
        if (t != time) linhas.push_back({w.times[static_cast<size_t>(t)].nome.str(), t});
    // The bounds are inclusive, so an empty list is passed as 0 to -1. Each row carries its club
    // index along, since the place in the sorted list no longer tells which club it is.
    ordenaregistros(linhas, 0, static_cast<int>(linhas.size()) - 1,
                    [](const Linha& a, const Linha& b) { return a.nome.compare(b.nome); });
    std::vector<int> r;
    for (const Linha& l : linhas) r.push_back(l.time);
    return r;
}

TextosAmistoso textosamistoso(const World& w, const PedidoAmistoso& p) {
    TextosAmistoso t;
    if (p.humano) {
        t.pergunta =
            "Este será um amistoso entre dois times humanos, clique em sim para que seja marcado.";
        return t;
    }
    const std::string nome =
        w.timeValido(p.adversario) ? w.times[static_cast<size_t>(p.adversario)].nome.utf8() : "";
    t.pergunta = "O clube " + nome + " quer uma cota de " + formatadinheiro(p.cota);
    t.dinheiro = "O dinheiro será descontado imediatamente. Confirmar o amistoso?";
    return t;
}

ResultadoAmistoso marcaamistoso(World& w, int time, int dia, int adversario, bool emcasa,
                                bool pretemporada) {
    ResultadoAmistoso r;
    // Early returns here and at the day test leave the result `invalido` with an empty message.
    if (!clubeemjogo(w, time) || !clubeemjogo(w, adversario) || time == adversario) return r;
    const DatasAmistosos datas = datasamistosos(w, time, pretemporada);
    // The day is checked against a freshly built list, which also proves that it lies within 1 to
    // 366 before the calendar is indexed with it. The list has already dropped the days on which
    // the club itself is taken; the opponent's are tested next.
    if (std::find(datas.dias.begin(), datas.dias.end(), dia) == datas.dias.end()) return r;
    const std::string nomeadversario = w.times[static_cast<size_t>(adversario)].nome.utf8();
    if (amistosomarcado(w, adversario, dia)) {
        r.resultado = Amistoso::jatem;
        r.mensagem = nomeadversario + " já tem amistoso nesta data";
        return r;
    }
    const int32_t cota = cotaamistoso(w, time, adversario, emcasa);
    if (recusaamistoso(w, time, adversario)) {
        r.resultado = Amistoso::recusado;
        r.mensagem = nomeadversario + " rejeitou o amistoso.";
        return r;
    }
    if (w.times[static_cast<size_t>(time)].caixa < paraMoeda(cota)) {
        r.resultado = Amistoso::semdinheiro;
        r.mensagem = "dinheiro insuficiente para a cota de " + formatadinheiro(cota);
        return r;
    }
    PedidoAmistoso p;
    p.adversario = adversario;
    p.cota = cota;
    p.humano = w.times[static_cast<size_t>(adversario)].humano != 0;
    const RespostaSimNao resposta = decisoes(w).confirmaamistoso(w, p);
    // Only an explicit no stops the booking; an automatic answer counts as consent whatever `sim`
    // holds. Nothing has been paid or booked by this function up to this point.
    if (!resposta.automatico && !resposta.sim) {
        r.resultado = Amistoso::rejeitado;
        r.mensagem = "amistoso rejeitado";
        return r;
    }
    if (!p.humano) somacaixa(w, time, -paraMoeda(cota));

    amistoso_ a{};
    // The home side goes first, and addjogo below takes the sides from this row so that the
    // fixture agrees with the booking.
    a.time1 = emcasa ? time : adversario;
    a.time2 = emcasa ? adversario : time;
    a.feito = 0;
    a.data = w.calendario[dia].data;
    w.amistosos.push_back(a);
    addjogo(w, a.time1, a.time2, -1, 0, -1, -1, -1, a.data);
    r.resultado = Amistoso::marcado;
    r.mensagem = "amistoso marcado";
    return r;
}

}  // namespace vz
