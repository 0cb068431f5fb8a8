#pragma once
// Friendlies: a human manager books a friendly on a calendar day kept for
// them, at home or away, against any other club. A computer opponent asks a
// fee (cota), paid at once after the confirmation; a strong opponent may
// refuse a modest club. A booking is an `amistoso_` plus a fixture of kind 0.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/decisions.h"

namespace vz {

struct World;

// The fee the opponent asks, whole units (0 for a division or level outside
// the table).
int32_t cotaamistoso(const World& w, int time, int adversario, bool emcasa);
// A reputation-5 opponent refuses clubs below 3, a reputation-4 one clubs below 2.
bool recusaamistoso(const World& w, int time, int adversario);

// The days offered for a friendly of the club, in date order, and the text
// telling when the season's competitions start (pre-season mode only).
struct DatasAmistosos {
    std::vector<int> dias;  // calendar days
    std::string inicio;     // "Camp. nacional se inicia em dd/mm/aaaa" or empty
};
DatasAmistosos datasamistosos(const World& w, int time, bool pretemporada);
// The club has a friendly, played or not, on the date of the calendar day.
bool amistosomarcado(const World& w, int time, int dia);
// Every other club in play, ordered by name.
std::vector<int> adversariosamistoso(const World& w, int time);

enum class Amistoso { marcado, jatem, recusado, semdinheiro, rejeitado, invalido };
struct ResultadoAmistoso {
    Amistoso resultado = Amistoso::invalido;
    std::string mensagem;  // the screen's result line (UTF-8)
};
// "Marcar amistoso": the club books a friendly on calendar day `dia` against
// `adversario`, at home when `emcasa`. The fee is confirmed through the
// decisions and paid to a computer opponent.
ResultadoAmistoso marcaamistoso(World& w, int time, int dia, int adversario, bool emcasa,
                                bool pretemporada);

// The confirmation dialog's texts for the opponent's fee: the question and
// the line on the money (empty for a human opponent, who asks nothing).
struct TextosAmistoso {
    std::string pergunta;
    std::string dinheiro;
};
TextosAmistoso textosamistoso(const World& w, const PedidoAmistoso& p);

}  // namespace vz
