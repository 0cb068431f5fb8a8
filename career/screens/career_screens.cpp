#include "career/screens/career_screens.h"

#include "career/screens/career_questions.h"
#include "career/screens/mailbox_screen.h"
#include "platform/form_registry.h"

namespace vz {

void instalatelascarreira() {
    registerForm("TForm62", [](QWidget* o) { return new TForm62(o); });
    instalaperguntascarreira();
}

}  // namespace vz
