// The pictures the editor's main screen draws for itself: the 20-pixel
// starter and idol marks of the squad list (0 not a starter, 1 a starter,
// 3 an idol, 4 not an idol) and its picture buttons, whose captions are
// part of the picture, in a normal and a hover look.
#pragma once
#include <QPixmap>

#include "platform/controls.h"

namespace vz {

const ImageList& figurasstatus();

// The picture buttons of the main screen.
enum BotaoEditor {
    kBotaoAdicionaClube,
    kBotaoEditaClube,
    kBotaoExcluiClube,
    kBotaoAdicionaJogador,
    kBotaoEditaJogador,
    kBotaoExcluiJogador,
    kBotaoSair,
    kBotaoMenu,
    kNumBotoesEditor
};
inline constexpr int kLarguraBotaoEditor = 104;
inline constexpr int kAlturaBotaoEditor = 34;
QPixmap figurabotao(BotaoEditor b, bool hover);

}  // namespace vz
