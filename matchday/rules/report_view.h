#pragma once
// What the archived match report (TForm52) shows of a stored report, as
// markup built here: the score, the stadium, the paying crowd and the gate,
// the events with their icons and running score, either side's starting
// formation with the names on the shirts (and who played out of position),
// its tactics, and the statistics box. The screen lays the pitch out and
// draws; every text is here. Names from the data files are escaped.
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace vz {

struct World;

// The report's index is valid.
bool sumulavalida(const World& w, int sumula);

// "<shad>" + goals + "</shad>" of side 1 or 2.
std::string textoplacarsumula(const World& w, int sumula, int lado);
// The first club's stadium.
std::string textoestadiosumula(const World& w, int sumula);
// The paying crowd and its hint by sector, for the kinds that have crowds:
// every kind of the report's own below the national-team tournaments but
// the Club World Cup; empty for the others.
std::string textopublicosumula(const World& w, int sumula);
std::string dicapublicosumula(const World& w, int sumula);
// The gate, "$" + the amount.
std::string textorendasumula(const World& w, int sumula);

// The events list: one line per event up to the twelfth, the first club's
// on the left with the icon before the text, the second's on the right
// with the icon after it; the 13th to 15th events get no line, and from the
// 16th on one "..." line ends the list.
std::string lancessumula(const World& w, int sumula);
inline constexpr int kLancesSumula = 12;
inline constexpr int kLancesReticencias = 16;

// Defenders, midfielders and forwards among the codes of slots 1..10:
// "4-4-2".
std::string textoformacaocodigos(const int32_t codigos[10]);
// "<shad><P align=\"center\">Formação inicial:" + the club + " " + the
// formation + "</p></shad>".
std::string cabecalhoformacao(const World& w, int sumula, int lado);
// The three tactic labels: style, marking, attack side.
std::array<std::string, 3> textostaticas(const World& w, int sumula, int lado);

// A shirt of the formation on the pitch (slots 1..11, slot 11 the goalkeeper).
struct CamisaSumula {
    bool visivel = false;  // the slot has a position code
    int codigo = 0;
    int x = 0, y = 0;      // the shirt's place: the pitch point of its code
    int jogador = 0;       // 0: an empty slot (empty shirt, no name)
    bool goleiro = false;  // the goalkeeper's shirt
    std::string texto;     // the name label's markup
    std::string dica;      // "Z improvisado como M", or empty
};
// The eleven shirts of side `lado`; `largura` measures a name in the name
// label's font (a name wider than 55 pixels is shortened to its first word
// and the next initial: "Carlos A.").
std::array<CamisaSumula, 12> formacaosumula(const World& w, int sumula, int lado,
                                            const std::function<int(std::string_view)>& largura);

// The statistics box: possession, shots, balls won, wrong passes and fouls
// of both sides, one line each.
std::string estatisticassumula(const World& w, int sumula);

}  // namespace vz
