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

// The screen the game is shown as on a device screen of largura x altura
// pixels: the smallest screen of the 4:3 and wide lists above that holds the
// 1024 x 768 design area and has the device's shape, that is, the device
// divided by one factor, each side rounded to a whole pixel, gives it
// (1920 x 1080, 2560 x 1440 and 3840 x 2160 give 1366 x 768; 1920 x 1200 and
// 2560 x 1600 give 1280 x 800; 1600 x 1200 gives 1024 x 768). {0, 0} when no
// listed screen has that shape.
struct TamanhoTela {
    int largura = 0, altura = 0;
};
TamanhoTela telalogica(int largura, int altura);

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
