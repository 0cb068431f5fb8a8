// Synthesis of the match sounds: whistle blasts, crowd roar and crowd voices,
// mixed into the seven files the match screens play.
#include "tools/gen_sounds/sounds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace vz::sintese {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kPico = 0.85f;  // every sound is scaled to this peak

// The generator of the noise: a fixed linear congruential sequence.
struct Ruido {
    uint32_t s;
    explicit Ruido(uint32_t semente) : s(semente) {}
    // Uniform in -1 .. 1.
    float operator()() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }
    // Uniform in a .. b.
    float entre(float a, float b) { return a + (b - a) * ((*this)() + 1.0f) * 0.5f; }
};

// A second-order filter (the audio cookbook's band-pass of unit peak gain and
// low-pass).
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    static Biquad passabanda(double f, double q) {
        const double w0 = 2 * kPi * f / kTaxa, alfa = std::sin(w0) / (2 * q);
        const double a0 = 1 + alfa;
        Biquad b;
        b.b0 = alfa / a0;
        b.b1 = 0;
        b.b2 = -alfa / a0;
        b.a1 = -2 * std::cos(w0) / a0;
        b.a2 = (1 - alfa) / a0;
        return b;
    }
    static Biquad passabaixa(double f, double q) {
        const double w0 = 2 * kPi * f / kTaxa, alfa = std::sin(w0) / (2 * q);
        const double c = std::cos(w0), a0 = 1 + alfa;
        Biquad b;
        b.b0 = (1 - c) / 2 / a0;
        b.b1 = (1 - c) / a0;
        b.b2 = (1 - c) / 2 / a0;
        b.a1 = -2 * c / a0;
        b.a2 = (1 - alfa) / a0;
        return b;
    }
    float operator()(float x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return static_cast<float>(y);
    }
};

// A level that follows straight lines between points (seconds, level).
struct Envelope {
    std::vector<std::pair<double, double>> pontos;
    double operator()(double t) const {
        if (pontos.empty()) return 0;
        if (t <= pontos.front().first) return pontos.front().second;
        for (size_t i = 1; i < pontos.size(); ++i)
            if (t <= pontos[i].first) {
                const auto [t0, v0] = pontos[i - 1];
                const auto [t1, v1] = pontos[i];
                return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
            }
        return pontos.back().second;
    }
    double fim() const { return pontos.empty() ? 0 : pontos.back().first; }
};

int amostras(double segundos) { return static_cast<int>(std::lround(segundos * kTaxa)); }

// Adds `fonte` into `destino` from the second `inicio`, times `ganho`.
void mistura(std::vector<float>& destino, const std::vector<float>& fonte, double inicio,
             float ganho) {
    const int a = amostras(inicio);
    if (destino.size() < a + fonte.size()) destino.resize(a + fonte.size(), 0.0f);
    for (size_t i = 0; i < fonte.size(); ++i) destino[a + i] += ganho * fonte[i];
}

void normaliza(std::vector<float>& s, float pico) {
    float m = 0;
    for (float x : s) m = std::max(m, std::fabs(x));
    if (m <= 0) return;
    for (float& x : s) x *= pico / m;
}

// One blast of the referee's pea whistle: a tone near 3 kHz that the pea
// trills some thirty times a second, with the breath's hiss, a hard attack
// and a short release.
std::vector<float> apito(double duracao, double trinado, uint32_t semente) {
    Ruido r(semente);
    Biquad sopro = Biquad::passabanda(3100, 3.0);
    const int n = amostras(duracao);
    std::vector<float> s(n);
    double fase = 0, fasetrinado = 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kTaxa;
        fasetrinado += 2 * kPi * (trinado + 3 * std::sin(2 * kPi * 0.8 * t)) / kTaxa;
        const double tr = std::sin(fasetrinado);
        const double f = 2950 + 120 * tr;
        fase += 2 * kPi * f / kTaxa;
        const double tom = std::sin(fase) + 0.18 * std::sin(2 * fase) + 0.05 * std::sin(3 * fase);
        const double am = 0.7 + 0.3 * tr;
        const double ataque = std::min(1.0, t / 0.012) * (1 + 0.15 * std::exp(-t / 0.05));
        const double soltura = std::min(1.0, (duracao - t) / 0.05);
        s[i] = static_cast<float>(ataque * soltura * (0.8 * am * tom + 0.35 * sopro(r())));
    }
    return s;
}

// The crowd's roar: bands of noise whose levels wander every tenth of a
// second or so; `brilho` 0..1 lifts the upper bands.
std::vector<float> torcida(const Envelope& nivel, double brilho, uint32_t semente) {
    static constexpr double kBandas[5] = {250, 550, 1100, 2200, 3800};
    Ruido r(semente);
    Biquad filtros[5];
    double ganhos[5];
    for (int b = 0; b < 5; ++b) {
        filtros[b] = Biquad::passabanda(kBandas[b], 1.2);
        ganhos[b] = std::pow(0.55 + 0.35 * brilho, b);
    }
    double nivelbanda[5], alvo[5];
    int proximo[5];
    for (int b = 0; b < 5; ++b) {
        nivelbanda[b] = alvo[b] = 0.75;
        proximo[b] = 0;
    }
    // A stadium's roar carries little above 5 kHz.
    Biquad abafa = Biquad::passabaixa(5000, 0.7);
    const int n = amostras(nivel.fim());
    std::vector<float> s(n);
    for (int i = 0; i < n; ++i) {
        const float ruido = r();
        double soma = 0;
        for (int b = 0; b < 5; ++b) {
            if (i >= proximo[b]) {
                alvo[b] = r.entre(0.45f, 1.0f);
                proximo[b] = i + amostras(r.entre(0.06f, 0.14f));
            }
            nivelbanda[b] += (alvo[b] - nivelbanda[b]) * 0.0015;
            soma += ganhos[b] * nivelbanda[b] * filtros[b](ruido);
        }
        s[i] = static_cast<float>(abafa(static_cast<float>(soma)) *
                                  nivel(static_cast<double>(i) / kTaxa));
    }
    return s;
}

// The crowd's voices: sawtooth voices around a pitch curve, each a little
// apart and starting a little late, through the formants of a vowel.
struct Vogal {
    double f1, f2, f3;
};
std::vector<float> vozes(int numero, const Envelope& nivel,
                         const std::function<double(double)>& tom, double espalho, Vogal v,
                         uint32_t semente) {
    Ruido r(semente);
    struct Voz {
        double fator, atraso, fase, vibrato, fasevibrato;
    };
    std::vector<Voz> coro;
    for (int k = 0; k < numero; ++k)
        coro.push_back({1 + espalho * r(), r.entre(0.0f, 0.15f), r.entre(0.0f, 1.0f),
                        r.entre(4.5f, 6.5f), r.entre(0.0f, 6.28f)});
    Biquad f1 = Biquad::passabanda(v.f1, 4), f2 = Biquad::passabanda(v.f2, 5),
           f3 = Biquad::passabanda(v.f3, 6);
    Biquad suave = Biquad::passabaixa(3500, 0.7);
    const int n = amostras(nivel.fim());
    std::vector<float> s(n);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kTaxa;
        double soma = 0;
        for (Voz& z : coro) {
            if (t < z.atraso) continue;
            const double f =
                tom(t) * z.fator * (1 + 0.012 * std::sin(2 * kPi * z.vibrato * t + z.fasevibrato));
            z.fase += f / kTaxa;
            z.fase -= std::floor(z.fase);
            const double entrada = std::min(1.0, (t - z.atraso) / 0.08);
            soma += entrada * (2 * z.fase - 1);
        }
        // The breath goes through the vowel too.
        const float x =
            static_cast<float>(soma / std::sqrt(static_cast<double>(numero))) + 0.25f * r();
        const float y = f1(x) + 0.55f * f2(x) + 0.25f * f3(x);
        s[i] = static_cast<float>(suave(y) * nivel(t));
    }
    return s;
}

// Our goal: the crowd jumps to its feet and cheers.
std::vector<float> gol() {
    const Envelope e{{{0, 0.15}, {0.25, 1.0}, {1.8, 0.85}, {3.2, 0}}};
    std::vector<float> s;
    mistura(s, torcida(e, 0.8, 101), 0, 0.6f);
    mistura(s,
            vozes(
                16, e, [](double t) { return 260 + 70 * std::min(1.0, t / 0.6); }, 0.25,
                {700, 1500, 2600}, 102),
            0, 0.9f);
    return s;
}

// Their goal: a long falling groan.
std::vector<float> goladversario() {
    const Envelope e{{{0, 0}, {0.12, 1.0}, {1.2, 0.8}, {2.2, 0}}};
    const Envelope fundo{{{0, 0.2}, {0.3, 0.6}, {2.2, 0}}};
    std::vector<float> s;
    mistura(s, torcida(fundo, 0.1, 201), 0, 0.35f);
    mistura(s,
            vozes(
                16, e, [](double t) { return 240 - 100 * std::min(1.0, t / 1.8); }, 0.2,
                {450, 850, 2500}, 202),
            0, 1.0f);
    return s;
}

// Full time: two short blasts and a long one over the crowd.
std::vector<float> fimdejogo() {
    std::vector<float> s;
    mistura(s, torcida(Envelope{{{0, 0.25}, {2.2, 0.25}, {2.7, 0}}}, 0.4, 301), 0, 0.3f);
    mistura(s, apito(0.32, 31, 302), 0.05, 1.0f);
    mistura(s, apito(0.32, 31, 303), 0.52, 1.0f);
    mistura(s, apito(1.1, 30, 304), 0.99, 1.0f);
    return s;
}

// Half time: two blasts.
std::vector<float> intervalo() {
    std::vector<float> s;
    mistura(s, torcida(Envelope{{{0, 0.2}, {1.4, 0.2}, {1.8, 0}}}, 0.4, 401), 0, 0.3f);
    mistura(s, apito(0.4, 31, 402), 0.05, 1.0f);
    mistura(s, apito(0.9, 30, 403), 0.6, 1.0f);
    return s;
}

// A penalty: one long blast, then the crowd holds its breath.
std::vector<float> penalti() {
    std::vector<float> s;
    mistura(s, apito(0.85, 33, 501), 0.05, 1.0f);
    mistura(s, torcida(Envelope{{{0, 0.3}, {1.3, 0.75}, {2.1, 0}}}, 0.3, 502), 0.3, 0.45f);
    return s;
}

// An injury: a short blast and a worried "ooh".
std::vector<float> contusao() {
    std::vector<float> s;
    mistura(s, apito(0.28, 31, 601), 0.03, 0.8f);
    const Envelope e{{{0, 0}, {0.2, 0.8}, {0.7, 0.6}, {1.2, 0}}};
    mistura(
        s,
        vozes(
            12, e, [](double t) { return t < 0.3 ? 220 + 100 * t : 250 - 60 * std::min(1.0, t); },
            0.15, {380, 850, 2400}, 602),
        0.35, 0.75f);
    return s;
}

// A player sent off: a hard blast and the crowd's boos.
std::vector<float> expulsao() {
    std::vector<float> s;
    mistura(s, apito(0.75, 36, 701), 0.03, 1.0f);
    const Envelope e{{{0, 0}, {0.3, 1.0}, {1.4, 0.9}, {1.9, 0}}};
    mistura(s,
            vozes(
                18, e, [](double t) { return 130 + 6 * std::sin(2 * kPi * 1.3 * t); }, 0.15,
                {320, 800, 2400}, 702),
            0.6, 0.9f);
    mistura(s, torcida(e, 0.2, 703), 0.6, 0.3f);
    return s;
}

void poe16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v & 0xFF));
    b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
void poe32(std::vector<uint8_t>& b, uint32_t v) {
    poe16(b, v & 0xFFFF);
    poe16(b, v >> 16);
}

}  // namespace

std::vector<Som> gerasons() {
    std::vector<Som> sons = {{"gol1.wav", gol()},          {"goladv.wav", goladversario()},
                             {"fimjogo.wav", fimdejogo()}, {"penalty.wav", penalti()},
                             {"contusao.wav", contusao()}, {"intervalo.wav", intervalo()},
                             {"expulsao.wav", expulsao()}};
    for (Som& s : sons) normaliza(s.amostras, kPico);
    return sons;
}

std::vector<uint8_t> arquivowav(const std::vector<float>& amostras, int taxa) {
    const uint32_t dados = static_cast<uint32_t>(amostras.size() * 2);
    std::vector<uint8_t> b;
    b.reserve(44 + dados);
    for (char c : std::string("RIFF")) b.push_back(static_cast<uint8_t>(c));
    poe32(b, 36 + dados);
    for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<uint8_t>(c));
    poe32(b, 16);                               // size of the format block
    poe16(b, 1);                                // PCM
    poe16(b, 1);                                // mono
    poe32(b, static_cast<uint32_t>(taxa));      // samples per second
    poe32(b, static_cast<uint32_t>(taxa) * 2);  // bytes per second
    poe16(b, 2);                                // bytes per sample frame
    poe16(b, 16);                               // bits per sample
    for (char c : std::string("data")) b.push_back(static_cast<uint8_t>(c));
    poe32(b, dados);
    for (float x : amostras) {
        const long v = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
        poe16(b, static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xFFFF);
    }
    return b;
}

}  // namespace vz::sintese
