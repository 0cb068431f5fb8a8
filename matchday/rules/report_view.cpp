/*
 * Builds the texts of a stored match report as markup, reading the World without changing it. The
 * functions that take a report's index check it first and give back empty texts, or default
 * shirts, when it is out of range. Club and player names come from lookups that answer an invalid
 * row with empty text, and are escaped before they join the markup. The events list is one pass
 * over the events of all reports, keeping a running score, while the formation turns the position
 * codes of one side into pitch points and labels.
 */
#include "matchday/rules/report_view.h"

#include "matchday/matchday.h"
#include "matchday/rules/lineup_rules.h"
#include "matchday/rules/live_match_rules.h"
#include "shell/club_record.h"
#include "shell/event_record.h"
#include "shell/markup_text.h"
#include "shell/match_report_record.h"
#include "shell/money_text.h"
#include "shell/name_tables.h"
#include "shell/player_record.h"
#include "shell/world.h"

namespace vz {

namespace {

constexpr const char* kAmarelo = "<FONT color=\"#DFDF00\">";
constexpr const char* kOuro = "<SHAD><FONT color=\"#C1C100\">";

// Indexes without a check, so sumulavalida must have passed before the call. A negative index cast
// to size_t would become a huge one.
const sumula_& asumula(const World& w, int sumula) {
    return w.sumulas[static_cast<size_t>(sumula)];
}

std::string nomejogador(const World& w, int jogador) {
    return w.jogadorValido(jogador) ? w.jogadores[static_cast<size_t>(jogador)].nome.utf8()
                                    : std::string();
}

std::string nometime(const World& w, int time) {
    return w.timeValido(time) ? w.times[static_cast<size_t>(time)].nome.utf8() : std::string();
}

// The event kinds that move the running score. Kind 16, the missed penalty, has a suffix below but
// is not a goal.
bool gol(int tipo) { return tipo == 4 || tipo == 8 || tipo == 14 || tipo == 15; }

const char* sufixo(int tipo) {
    switch (tipo) {
    case 8: return " (contra)";
    case 14: return " (de falta)";
    case 15: return " (de penalti)";
    case 16: return " (perdeu penalti)";
    default: return "";
    }
}

}  // namespace

bool sumulavalida(const World& w, int sumula) {
    return sumula >= 0 && sumula < static_cast<int>(w.sumulas.size());
}

std::string textoplacarsumula(const World& w, int sumula, int lado) {
    if (!sumulavalida(w, sumula)) return {};
    const sumula_& s = asumula(w, sumula);
    // Any side other than 2 reads as side 1; the other functions that take `lado` do the same.
    return "<shad>" + std::to_string(lado == 2 ? s.gols2 : s.gols1) + "</shad>";
}

std::string textoestadiosumula(const World& w, int sumula) {
    if (!sumulavalida(w, sumula)) return {};
    const int t = asumula(w, sumula).time1;
    const std::string estadio =
        w.timeValido(t) ? w.times[static_cast<size_t>(t)].estadio.utf8() : std::string();
    return std::string(kOuro) + escapamarkup(estadio) + "</font></shad>";
}

std::string textopublicosumula(const World& w, int sumula) {
    if (!sumulavalida(w, sumula)) return {};
    const sumula_& s = asumula(w, sumula);
    // The kind is the report's: a report opened on another day keeps its crowd.
    if (s.tipo >= 7 || s.tipo == 5) return {};
    return std::string(kOuro) + formatamilhar(s.publico) + " pagantes</shad></font>";
}

std::string dicapublicosumula(const World& w, int sumula) {
    if (!sumulavalida(w, sumula)) return {};
    const sumula_& s = asumula(w, sumula);
    // The same test as in textopublicosumula: if one changes, the other must follow, or a hint
    // would stand on an empty crowd text.
    if (s.tipo >= 7 || s.tipo == 5) return {};
    return "(G:" + formatamilhar(s.setores[0]) + " A:" + formatamilhar(s.setores[1]) +
           " Cd:" + formatamilhar(s.setores[2]) + " Cm:" + formatamilhar(s.setores[3]) + ")";
}

std::string textorendasumula(const World& w, int sumula) {
    if (!sumulavalida(w, sumula)) return {};
    return std::string(kOuro) + "$" + formatamilhar(asumula(w, sumula).renda) + "</font></shad>";
}

std::string lancessumula(const World& w, int sumula) {
    if (!sumulavalida(w, sumula)) return {};
    const sumula_& s = asumula(w, sumula);
    std::string r;
    int n = 0, gols1 = 0, gols2 = 0;
    // w.lances holds the events of all reports in one list. The running score follows the stored
    // order, so it is right when a match's events are stored in the order they happened.
    for (const lance_& l : w.lances) {
        if (l.jogo != sumula) continue;
        ++n;
        const bool primeiro = l.time == s.time1;
        // The goal goes to the club stored in the event, own goals included, and a club that is
        // not the first counts as the second. Counting comes before the text, so the line of a
        // goal already includes it: the first goal of the first club reads "1x0".
        if (gol(l.tipo)) (primeiro ? gols1 : gols2) += 1;
        if (n > kLancesSumula) {
            // The events past the twelfth get no line of their own; from the
            // sixteenth on one "..." line says the list goes on.
            if (n == kLancesReticencias) r += std::string(kAmarelo) + "...</font>";
            continue;
        }
        const std::string tempo =
            std::to_string(minutojogo(l.tick)) + "' - " + (l.tick < 93 ? "1º" : "2º");
        std::string texto;
        if (gol(l.tipo))
            texto = std::to_string(gols1) + "x" + std::to_string(gols2) + " - " +
                    escapamarkup(nomejogador(w, l.jogador)) + " - " + tempo;
        else if (l.tipo == 19 || l.tipo == 20)
            texto = "(" + escapamarkup(nomejogador(w, l.jogador)) + ") " +
                    escapamarkup(nomejogador(w, l.detalhe)) + " " + tempo;
        else
            texto = escapamarkup(nomejogador(w, l.jogador)) + " " + tempo;
        texto += sufixo(l.tipo);
        // A kind without an icon gives null, and the line then has text alone.
        const char* ic = nomeiconelance(l);
        const std::string img = ic ? std::string("<IMG src=\"") + ic + "\">" : std::string();
        r += std::string("<P align=\"") + (primeiro ? "left" : "right") + "\">" +
             "<FONT color=\"#DFDF00\"  size=\"8\" face=\"Arial\"><B>" + (primeiro ? img : "") +
             "<shad>" + texto + " </shad>" + (primeiro ? "" : img) + "</b></font></p>";
    }
    return r;
}

std::string textoformacaocodigos(const int32_t codigos[10]) {
    int defesa = 0, meio = 0, ataque = 0;
    // Takes the ten slots before the goalkeeper's. A code outside 1..25 falls in no band, so the
    // three numbers can add up to less than ten. Codes 2, 3, 4, 5, 10, 11, 12, 13, 18 and 19 give
    // "4-4-2".
    for (int k = 0; k < 10; ++k) {
        const int c = codigos[k];
        if (c >= 1 && c <= 9) ++defesa;
        if (c >= 10 && c <= 17) ++meio;
        if (c >= 18 && c <= 25) ++ataque;
    }
    return std::to_string(defesa) + "-" + std::to_string(meio) + "-" + std::to_string(ataque);
}

std::string cabecalhoformacao(const World& w, int sumula, int lado) {
    if (!sumulavalida(w, sumula)) return {};
    const sumula_& s = asumula(w, sumula);
    const int time = lado == 2 ? s.time2 : s.time1;
    return "<shad><P align=\"center\">Formação inicial:" + escapamarkup(nometime(w, time)) + " " +
           textoformacaocodigos(lado == 2 ? s.posicoes2 : s.posicoes1) + "</p></shad>";
}

std::array<std::string, 3> textostaticas(const World& w, int sumula, int lado) {
    if (!sumulavalida(w, sumula)) return {};
    const sumula_& s = asumula(w, sumula);
    const int k = lado == 2 ? 1 : 0;
    auto sombra = [](Nome n) { return "<shad>" + std::string(n) + "</shad>"; };
    // One table holds the three sets of labels: styles from 0, attack sides from 3, markings from
    // 6. A marking of 1 reads entry 7. A negative value must become -1 before the offset is added:
    // 6 + -1 would be 5, a label of the attack sides.
    return {sombra(nomeSeguro(taticas, s.estilos[k])),
            sombra(nomeSeguro(taticas, s.marcacoes[k] >= 0 ? 6 + s.marcacoes[k] : -1)),
            sombra(nomeSeguro(taticas, s.ataques[k] >= 0 ? 3 + s.ataques[k] : -1))};
}

std::array<CamisaSumula, 12> formacaosumula(const World& w, int sumula, int lado,
                                            const std::function<int(std::string_view)>& largura) {
    std::array<CamisaSumula, 12> r{};
    if (!sumulavalida(w, sumula)) return r;
    const sumula_& s = asumula(w, sumula);
    const int32_t* jogadores = lado == 2 ? s.jogadores2 : s.jogadores1;
    const int32_t* codigos = lado == 2 ? s.posicoes2 : s.posicoes1;
    // The result is indexed by slot number, so entry 0 stays at its defaults, while the report's
    // own arrays start at 0: slot 11 reads element 10.
    for (int k = 1; k <= 11; ++k) {
        CamisaSumula& c = r[static_cast<size_t>(k)];
        c.codigo = codigos[k - 1];
        // This test also protects the two tables below, pontoscampo and siglasposicao, which are
        // indexed by the code directly.
        c.visivel = c.codigo >= 1 && c.codigo <= 25;
        if (!c.visivel) continue;
        c.x = pontoscampo[c.codigo].x;
        c.y = pontoscampo[c.codigo].y;
        c.goleiro = k == 11;
        const int j = jogadores[k - 1];
        // The shirt is already visible and placed here, so a slot with a code but no valid player
        // shows an empty shirt.
        if (!w.jogadorValido(j)) continue;
        c.jogador = j;
        const std::string nome = nomecurto(nomejogador(w, j), largura);
        const Nome letra = siglasposicao[c.codigo];
        const int posicao = w.jogadores[static_cast<size_t>(j)].posicao;
        const bool fora = improvisado(w, j, c.codigo);
        // Out of position is judged by improvisado from the player and the code. The hint takes
        // the first byte of his own position's name, and the label turns yellow for both the name
        // and the letter, as the font is closed after them.
        if (fora) {
            const std::string propria(nomeSeguro(posicoes, posicao));
            c.dica = propria.substr(0, 1) + " improvisado como " + std::string(letra);
        }
        c.texto = std::string("<P align=\"center\"><shad><B>") + (fora ? kAmarelo : "") +
                  escapamarkup(nome) + "</shad></B><BR><shad>" + std::string(letra) + "</shad>" +
                  (fora ? "</font>" : "") + "</P>";
    }
    return r;
}

std::string estatisticassumula(const World& w, int sumula) {
    if (!sumulavalida(w, sumula)) return {};
    const sumula_& s = asumula(w, sumula);
    // 64 bits keep the sum and the product by 100 from overflowing. The share is cut, not rounded:
    // counts of 1 and 2 give 33, and the other side takes the rest, 67, so the two add up to 100.
    const int64_t soma = static_cast<int64_t>(s.estatisticas1[0]) + s.estatisticas2[0];
    // A report without possession counts shows an even share.
    const int p1 = soma > 0 ? static_cast<int>(s.estatisticas1[0] * int64_t{100} / soma) : 50;
    const int p2 = 100 - p1;
    auto linha = [](const std::string& a, const char* legenda, const std::string& b) {
        return "<shad>" + a + legenda + b + "</shad><BR>";
    };
    auto v = [](int32_t x) { return std::to_string(x); };
    // The lines do not follow the order of the counters: shots are element 2 and come before balls
    // won, element 1.
    return linha(v(p1) + "%", "<IND x=\"40\">Posse de Bola<IND x=\"150\">", v(p2) + "%") +
           linha(v(s.estatisticas1[2]), "<IND x=\"45\">Finalizações<IND x=\"150\">",
                 v(s.estatisticas2[2])) +
           linha(v(s.estatisticas1[1]), "<IND x=\"40\">Roubadas bola<IND x=\"150\">",
                 v(s.estatisticas2[1])) +
           linha(v(s.estatisticas1[3]), "<IND x=\"40\">Passes errados<IND x=\"150\">",
                 v(s.estatisticas2[3])) +
           linha(v(s.estatisticas1[4]), "<IND x=\"40\">Faltas cometidas<IND x=\"150\">",
                 v(s.estatisticas2[4]));
}

}  // namespace vz
