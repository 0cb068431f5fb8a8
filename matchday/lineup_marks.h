#pragma once
// The engine's own helpers of the lineup strengths.
#include <cstdint>

namespace vz {

// The bits set in x, counted by halves, nibbles and bytes (the library's
// count is a call into the runtime on the processors the game builds for).
constexpr int contabits(uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((x * 0x01010101u) >> 24);
}

// The bits de .. ate (at most eight of them) set in x, by a table of the
// bytes' counts.
struct TabelaBits {
    uint8_t n[256];
};
constexpr TabelaBits montatabelabits() {
    TabelaBits t{};
    for (uint32_t b = 0; b < 256; ++b) t.n[b] = static_cast<uint8_t>(contabits(b));
    return t;
}
inline constexpr TabelaBits kTabelaBits = montatabelabits();
inline int contafaixa(uint32_t x, int de, int ate) {
    return kTabelaBits.n[(x >> de) & ((2u << (ate - de)) - 1u)];
}

struct World;

// Only the irregular flag of forcasetores for the lineup as it is now (the
// zone values are left as they were): for a lineup that goes through a step
// of a change and is computed whole once the change is done, so that the
// flag still records every shape the lineup passed through.
void marcasetores(World& w, int linha);

// marcasetores and forcasetores for a computer club's substitution within a
// match (substituicoesia) at the match's tick `tick`: one player leaves the
// pitch, another comes on, slots and codes change, and no row's other values
// do. When the lineup's kept slots stand as the match's last tiring (or its
// kick-off) left them, with no forcasetores, marcasetores or colocatitular
// since, the slots whose player, code or on-pitch flag changed are read
// again and the strengths come from the kept slots, which the next tiring
// trusts as it trusts the one before; otherwise as marcasetores and
// forcasetores.
void marcasetorestroca(World& w, int linha);
void forcasetorestroca(World& w, int linha, int tick);

// The players of lineup row `linha` on the pitch tire (every fifteenth
// tick): each loses the energy of his age (a goalkeeper in goal only after
// tick 90), an idol over 33 gains one back, and the energy stays within
// 1..100.
void cansaescalacao(World& w, int linha, int tick);

// forcasetores for the two lineups of a match right after an engine step
// that began by tiring the players of both clubs' lineups (cansaescalacao):
// a lineup whose slots that tiring checked, with no forcasetores,
// marcasetores or colocatitular since (every change of a lineup within a
// step goes through one of them), is computed from its kept slots, reading
// only the energies.
void recalculasetores(World& w, int linha1, int linha2);

// The tiring of a match's two clubs and the strengths right after it, in
// one call: gastaenergia (w, time1, tick), gastaenergia (w, time2, tick),
// then recalculasetores (w, linha1, linha2). A club's lineup whose kept
// slots stand as the tiring fifteen ticks before left them (the same rows,
// slots, codes and on-pitch flags) tires from them without the checks of a
// whole reading. For an engine step whose tiring may follow its play (the
// play reads no energy).
void cansajogo(World& w, int time1, int time2, int linha1, int linha2, int tick);

// forcasetores at a match's kick-off (its first tick): the same pass keeps
// the lineup's slots for its first tiring, at tick 15, which trusts them as
// a tiring trusts the one fifteen ticks before (the same rows, slots, codes
// and on-pitch flags, and no forcasetores, marcasetores or colocatitular of
// the lineup since).
void forcasetoresinicio(World& w, int linha);

// forcasetores of a lineup just made, keeping its slots as the kick-off's
// reading would: when nothing is announced and no tiring comes before the
// kick-off, the kick-off checks the slots and their rows instead of reading
// them again.
void forcasetoresescalada(World& w, int linha);

// For a lineup just made whose club has no match today: its strengths are
// left unread (escalacao_::semleitura), and so are its kept slots; should a
// match take the lineup after all, the batch reads them when it starts
// (iniciabatch, forcasetoresescalada).
void forcasetoresadiada(World& w, int linha);

// Drops every lineup's kept slots: the next computation reads everything
// afresh.
void esquecesetores();

}  // namespace vz
