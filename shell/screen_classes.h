#pragma once
// Screen-size classes and the scaling of the full-screen forms, from the
// screen size in pixels. Plain functions: the platform layer passes the size.

namespace vz {

// 640x480 -> 0, 800x600 -> 1, 1024x768 -> 2, 1152x864 -> 3, 1280x720 -> 4,
// 1280x960 -> 5, 1280x1024 -> 6, anything else -> 7.
int resolucao(int largura, int altura);
// Screens of ratio 4:3 or 5:4 among the listed sizes.
bool tela43(int largura, int altura);
// The listed wide screens.
bool telawide(int largura, int altura);
// No screen counts as large.
inline bool telagrande(int, int) { return false; }

// The factor numerador / denominador by which a full-screen form, laid out
// as 800 x 600, is scaled: W / 800 on a listed 4:3 or 5:4 screen whose width
// is not 800, 133 / 100 on a listed wide screen. Any other screen, and a
// listed one the form would not fit at its factor (the wide screens 768
// pixels high: 133 / 100 makes the form 798 high), scales by the largest
// factor at which the form fits the screen's width and height, so that it
// fills one of them (1920 x 1080 by 1080 / 600, 1366 x 768 by 768 / 600).
struct Escala {
    int numerador;
    int denominador;
};
Escala escalatela(int largura, int altura);
// The design's height, with larguraprojeto its width.
inline constexpr int alturaprojeto = 600;

// Position that centres a form on the screen along one axis:
// (screen - form) / 2, halves rounded towards zero.
inline int centraliza(int tela, int forma) { return (tela - forma) / 2; }

}  // namespace vz
