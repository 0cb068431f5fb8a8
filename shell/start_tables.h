#pragma once
// Tables the main menu fills at start-up: referees, host cities of the
// national-team tournaments and the mailbox texts. Texts are UTF-8.
#include <array>
#include <string_view>

#include "shell/ticket_prices_record.h"

namespace vz {

struct World;

// Referees: rows 1..25 domestic (origem 29), rows 26..42 international
// (origem 1); names are ours.
struct ArbitroConst {
    std::string_view nome;
    int tecnica;
    int rigor;
    int origem;
};
extern const std::array<ArbitroConst, 42> kArbitros;  // index 0 = row 1

// Fills w.arbitros [1..42].
void carregaarbitros(World& w);

// The reference ticket prices a new game starts from, by economy class
// (0 = no division, 1..4 the division) and stadium sector 1..4 (geral,
// arquibancada, cadeiras, camarotes). The world builder copies them whole
// into w.precoingresso, and a new club of a class takes its row as its own
// prices.
extern const precoingresso_ kPrecoingresso;

// The state the main menu sets up when the program starts: a fresh seed
// (through the re-seed policy), no auction price factor, no regional
// division, and the referees.
void iniciaestado(World& w);

// Host cities, four per host country in the order of sedescopaamerica and
// sedeseurocopa.
extern const std::array<std::string_view, 28> cidadescopaamerica;
extern const std::array<std::string_view, 28> cidadeseurocopa;

// Mailbox texts: bodies 0..73 (48, 49, 63, 64 and 65 empty) and subjects
// 0..18. A subject that begins or ends with a blank is completed with the
// name of the message's player or club; body 68 ends with a blank and is
// completed with the sale amount.
extern const std::array<std::string_view, 74> textosmensagens;
extern const std::array<std::string_view, 19> assuntosmensagens;

// The seven optional match sounds: file (relative to the program folder)
// and the alias the match screens play it by.
struct SomConst {
    std::string_view arquivo;
    std::string_view alias;
};
extern const std::array<SomConst, 7> sons;

}  // namespace vz
