// The competition screens' hooks: the main screen's invitations open the
// invitation dialog, and the tournament's "Escalar Time" opens the lineup
// screen for the national team. The forms register themselves where they are
// defined (platform/form_registry.h).
#pragma once
