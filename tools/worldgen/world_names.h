// Invented names for the default world, built from syllables by language
// style. No list of real people, clubs or stadiums is used anywhere.
#pragma once

#include <cstdint>
#include <string>

namespace vz::worldgen {

// The generator's own deterministic source: the same linear congruential
// rule as the game's generator, kept separate so the world does not depend on
// the game's state.
class Sorteador {
public:
    explicit Sorteador(uint32_t semente) : semente_(semente) {}
    // 0 .. n-1 (0 when n <= 0).
    int sorteio(int n) {
        semente_ = semente_ * 134775813u + 1u;
        if (n <= 0) return 0;
        return int((uint64_t(uint32_t(n)) * semente_) >> 32);
    }
    // a .. b inclusive.
    int entre(int a, int b) { return a + sorteio(b - a + 1); }
    bool chance(int porcento) { return sorteio(100) < porcento; }

private:
    uint32_t semente_;
};

enum class Estilo : uint8_t {
    portugues_br,
    portugues_pt,
    espanhol,
    ingles,
    italiano,
    alemao,
    frances,
    holandes,
    eslavo,
    nordico,
    grego,
    turco,
    romeno,
    hungaro,
    georgiano,
    japones,
    coreano,
    chines,
    arabe,
    africano,
    total
};

// A person's name "Given Surname", at most `maximo` characters (UTF-8
// characters, all of them in Windows-1252).
std::string nomepessoa(Sorteador& s, Estilo e, int maximo);
// A surname alone.
std::string sobrenome(Sorteador& s, Estilo e);
// A town name, 4 to 11 characters.
std::string nomecidade(Sorteador& s, Estilo e);
// Short and full club names built around a town; both at most 25 characters.
void nomeclube(Sorteador& s, Estilo e, const std::string& cidade, std::string& curto,
               std::string& completo);
// A stadium name of at most 30 characters.
std::string nomeestadio(Sorteador& s, Estilo e, const std::string& cidade);

// Number of characters of a UTF-8 text.
int comprimento(const std::string& utf8);
// ASCII form of a UTF-8 text for file keys: letters folded, spaces to '_',
// anything else dropped, lower case.
std::string chaveascii(const std::string& utf8);

}  // namespace vz::worldgen
