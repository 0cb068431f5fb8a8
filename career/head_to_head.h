#pragma once
// Head-to-head records from the results archive (every match ever played).
namespace vz {

struct World;

// The record of club A against club B and their last meeting. With no
// meeting every count is 0 and the last-meeting fields mean nothing: test
// `jogos` first.
struct confronto_ {
    int jogos = 0;
    int empates = 0;
    int vitorias1 = 0;  // wins of A
    int vitorias2 = 0;  // wins of B
    int gols1 = 0;      // goals of A
    int gols2 = 0;      // goals of B
    // The last meeting: season (year 2010 + temporada), kind, home and away
    // clubs and their goals.
    int temporada = 0;
    int tipo = 0;
    int time1 = 0;
    int time2 = 0;
    int ultimogols1 = 0;
    int ultimogols2 = 0;
    // The past seasons could not be read from the save file (every count 0).
    bool ilegivel = false;
};

confronto_ confronto(const World& w, int timea, int timeb);

}  // namespace vz
