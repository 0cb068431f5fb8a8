// The seven match sounds of the game, synthesised by our own code: the
// referee's pea whistle (blasts of a trilled tone near 3 kHz), the crowd's
// roar (bands of filtered noise whose levels wander), and the crowd's voices
// (sawtooth voices through vowel formants) cheering, groaning or booing.
// Nothing is recorded or taken from anywhere; the same seed always gives
// the same samples.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vz::sintese {

constexpr int kTaxa = 22050;  // samples per second, mono

// One sound: its file name under sons/ and its samples (-1 .. 1).
struct Som {
    std::string arquivo;
    std::vector<float> amostras;
};

// The seven sounds: gol1.wav (our goal: a cheer), goladv.wav (their goal: a
// groan), fimjogo.wav (two short blasts and a long one), penalty.wav (a
// long blast and a tense murmur), contusao.wav (a short blast and a worried
// "ooh"), intervalo.wav (two blasts), expulsao.wav (a hard blast and boos).
std::vector<Som> gerasons();

// A 16-bit PCM mono WAVE file of the samples (peaks clipped at full scale).
std::vector<uint8_t> arquivowav(const std::vector<float>& amostras, int taxa = kTaxa);

}  // namespace vz::sintese
