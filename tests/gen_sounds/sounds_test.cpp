// The match sounds the build writes beside the program: seven 16-bit mono
// WAVE files, read back here with our own small reader, whose content is
// what each names: the whistles ring near 3 kHz, the crowd's voices sit low.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shell/start_tables.h"
#include "tests/support/paths.h"
#include "tools/gen_sounds/sounds.h"

namespace {

struct Wav {
    int formato = 0, canais = 0, taxa = 0, bits = 0;
    std::vector<float> amostras;
};

uint32_t le(const std::vector<uint8_t>& b, size_t p, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | b[p + i];
    return v;
}

// Walks the RIFF chunks (fmt, data) as any reader would.
bool lewav(const std::vector<uint8_t>& b, Wav& w) {
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE" || le(b, 4, 4) + 8 != b.size())
        return false;
    size_t p = 12;
    bool temfmt = false;
    while (p + 8 <= b.size()) {
        const std::string id(b.begin() + p, b.begin() + p + 4);
        const uint32_t n = le(b, p + 4, 4);
        if (p + 8 + n > b.size()) return false;
        if (id == "fmt ") {
            w.formato = int(le(b, p + 8, 2));
            w.canais = int(le(b, p + 10, 2));
            w.taxa = int(le(b, p + 12, 4));
            w.bits = int(le(b, p + 22, 2));
            temfmt = le(b, p + 16, 4) == uint32_t(w.taxa * w.canais * w.bits / 8);
        } else if (id == "data" && temfmt) {
            for (uint32_t i = 0; i + 1 < n; i += 2)
                w.amostras.push_back(int16_t(le(b, p + 8 + i, 2)) / 32768.0f);
            return true;
        }
        p += 8 + n + (n & 1);
    }
    return false;
}

std::vector<uint8_t> arquivo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Power of one frequency over a stretch of samples (Goertzel).
double potencia(const std::vector<float>& s, size_t de, size_t n, double f, int taxa) {
    const double c = 2 * std::cos(2 * M_PI * f / taxa);
    double a = 0, b = 0;
    for (size_t i = de; i < de + n && i < s.size(); ++i) {
        const double x = s[i] + c * a - b;
        b = a;
        a = x;
    }
    return a * a + b * b - c * a * b;
}

TEST(Sons, TheSevenFilesAreMonoPcmOfTheirLength) {
    for (const vz::SomConst& som : vz::sons) {
        const std::string nome(som.arquivo);
        Wav w;
        ASSERT_TRUE(lewav(arquivo(std::string(VZ_BIN_DIR) + "/" + nome), w)) << nome;
        EXPECT_EQ(w.formato, 1) << nome;
        EXPECT_EQ(w.canais, 1) << nome;
        EXPECT_EQ(w.taxa, vz::sintese::kTaxa) << nome;
        EXPECT_EQ(w.bits, 16) << nome;
        const double segundos = double(w.amostras.size()) / w.taxa;
        EXPECT_GT(segundos, 1.0) << nome;
        EXPECT_LT(segundos, 4.0) << nome;
        float pico = 0;
        for (float x : w.amostras) pico = std::max(pico, std::fabs(x));
        EXPECT_NEAR(pico, 0.85, 0.01) << nome;
        // The sound fades out: it ends in silence, not with a click.
        EXPECT_LT(std::fabs(w.amostras.back()), 0.02) << nome;
    }
}

TEST(Sons, WhistlesRingHighAndTheCrowdsVoicesSitLow) {
    struct Caso {
        const char* arquivo;
        double inicio;  // seconds into the file of the stretch measured
        bool apito;
    };
    const Caso casos[] = {{"fimjogo.wav", 0.1, true},   {"intervalo.wav", 0.1, true},
                          {"penalty.wav", 0.2, true},   {"expulsao.wav", 0.2, true},
                          {"contusao.wav", 0.08, true}, {"gol1.wav", 1.0, false},
                          {"goladv.wav", 0.5, false},   {"expulsao.wav", 1.5, false}};
    for (const Caso& c : casos) {
        Wav w;
        ASSERT_TRUE(lewav(arquivo(std::string(VZ_BIN_DIR) + "/sons/" + c.arquivo), w));
        const size_t de = size_t(c.inicio * w.taxa), n = size_t(0.15 * w.taxa);
        double alto = 0, baixo = 0;
        for (double f = 2800; f <= 3100; f += 25) alto += potencia(w.amostras, de, n, f, w.taxa);
        for (double f = 300; f <= 900; f += 50) baixo += potencia(w.amostras, de, n, f, w.taxa);
        if (c.apito)
            EXPECT_GT(alto, 20 * baixo) << c.arquivo << " at " << c.inicio;
        else
            EXPECT_GT(baixo, 20 * alto) << c.arquivo << " at " << c.inicio;
    }
}

TEST(Sons, TheSynthesisIsTheSameEveryTime) {
    const auto a = vz::sintese::gerasons(), b = vz::sintese::gerasons();
    ASSERT_EQ(a.size(), 7u);
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].amostras, b[i].amostras) << a[i].arquivo;
    // And the files the build wrote are those samples.
    for (const auto& s : a)
        EXPECT_EQ(arquivo(std::string(VZ_BIN_DIR) + "/sons/" + s.arquivo),
                  vz::sintese::arquivowav(s.amostras))
            << s.arquivo;
}

}  // namespace
