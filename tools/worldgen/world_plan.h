// The plan of the default world: every club, squad and national team the
// generator writes, decided deterministically from one seed before anything
// touches the disk. Texts are UTF-8 here; the file writers convert them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vz::worldgen {

// Positions as the data files number them.
enum Posicao : uint8_t { goleiro = 0, lateral = 1, zagueiro = 2, meiocampo = 3, atacante = 4 };

struct JogadorPlano {
    std::string nome;           // at most 20 characters (the game's player record)
    uint8_t posicao = 0;        // 0..4
    uint8_t idade = 0;          // years
    uint8_t nacionalidade = 0;  // country id
    bool titular = false;
    bool idolo = false;
    uint8_t caract1 = 0;  // 0..13
    uint8_t caract2 = 0;
    uint8_t lado = 0;  // 0 right foot, 1 left foot
};

struct TimePlano {
    std::string arquivo;               // file key: ASCII, no separators, at most 25 characters
    std::string nomecurto;             // the club's name in the game, at most 25 characters
    std::string nome;                  // full name, at most 25 characters
    std::string estadio;               // at most 30 characters
    std::string tecnico;               // manager, at most 25 characters
    std::string imagem;                // picture base name (equals the file key)
    uint8_t pais = 0;                  // country id
    uint8_t estado = 255;              // Brazilian state 0..26, 255 for none
    uint8_t nivel = 1;                 // 1..25
    int32_t reputacao = 0;             // 0..5
    uint32_t cor1 = 0;                 // background colour, Windows colour value 0x00BBGGRR
    uint32_t cor2 = 0;                 // text colour
    uint8_t desenho = 0;               // badge layout chosen for the picture
    std::vector<JogadorPlano> elenco;  // at most 25
};

struct SelecaoPlano {
    uint8_t pais = 0;
    int32_t continente = 0;  // as the editor would store it
    std::string imagem;      // symbol base name, at most 30 characters
    std::string tecnico;     // coach, at most 30 characters
    int32_t nivel = 1;       // 1..25
    int32_t reputacao = 0;
    uint32_t cor1 = 0;
    uint32_t cor2 = 0;
    uint8_t desenho = 0;
    std::vector<JogadorPlano> elenco;  // at most 28
};

struct MundoPlano {
    std::vector<TimePlano> times;
    std::vector<SelecaoPlano> selecoes;
};

// The whole world for one seed. Same seed, same world, byte for byte.
MundoPlano planejamundo(uint32_t semente);

// The seed the build uses for the default world.
inline constexpr uint32_t sementepadrao = 2011;

// Windows colour value from red, green and blue.
constexpr uint32_t corwindows(uint8_t r, uint8_t g, uint8_t b) {
    return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16);
}

}  // namespace vz::worldgen
