// The career's questions at the desktop: the resignation question (TForm65),
// the dismissal notice (TForm31), the round's manager changes (TForm57) and
// the job offers (TForm30) answer the desktop's career questions
// (shell/screens/desktop_decisions.h).
#pragma once

namespace vz {

void instalaperguntascarreira();

}  // namespace vz
