// Pictures of the default world drawn by code: a badge and a shirt per club,
// a symbol and a shirt per national team, and the fallback badge. Drawn into
// plain RGBA rasters; the picture writers of the game store them.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/worldgen/world_plan.h"

namespace vz::worldgen {

// Pixels row by row from the top, 4 bytes each: red, green, blue, alpha.
struct Quadro {
    int largura = 0, altura = 0;
    std::vector<uint8_t> rgba;
};

// Side of the badges and shirts, the size the screens show them at.
inline constexpr int ladofigura = 60;
// Side of the mini badges of the lists ("teams/miniescudos/mini_*.bmp").
inline constexpr uint32_t ladominiescudo = 18;

Quadro desenhaescudo(uint32_t cor1, uint32_t cor2, uint8_t desenho);
Quadro desenhacamisa(uint32_t cor1, uint32_t cor2, uint8_t desenho);
// The national symbol: a round badge with a band.
Quadro desenhasimbolo(uint32_t cor1, uint32_t cor2, uint8_t desenho);
// The fallback badge: a plain grey shield.
Quadro desenhanullescudo();

}  // namespace vz::worldgen
