// The career's questions in the screenshot tour, over the main screen: the
// resignation question from "Se demitir" (answered "Não"), and, staged on
// the career in play without changing it, the dismissal notice of the human
// with a successor named, the round's manager changes of three computer
// clubs, and job offers from three computer clubs (all rejected). Scripted
// input in the platform's test mode.
#pragma once
#include <functional>

namespace vz {

class Form;
class TForm13;

// Pictures TForm65, TForm31, TForm57 and TForm30; false when one of them did
// not show.
bool tourperguntas(TForm13& principal,
                   const std::function<void(Form*, const char* forma, const char* oque)>& foto);

}  // namespace vz
