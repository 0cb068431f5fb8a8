// The career screens' pictures, drawn by code in the look of the main
// screen's icons: the mailbox's envelope for its title and the read and
// unread marks of its list; the world ranking's "Internacional" flag; the
// trophy gallery's two icons.
#pragma once
#include <QPixmap>

#include "platform/controls.h"

namespace vz {

// The mailbox's title picture: a letter in its envelope (48 x 40).
QPixmap figuracaixaemails();
// The marks of the mailbox list (16 x 16): 0 unread (a closed envelope with
// a gold seal), 1 read (an open envelope with its letter).
const ImageList& marcasemail();

// "Internacional" in the country lists (18 x 12, the size of the flags): a
// blue globe with its meridians and parallels on a white field.
QPixmap bandeirainternacional();

// The trophy gallery's icons (18 x 18): 0 a plain shield (a club without
// its own badge), 1 a golden cup (a competition's heading).
const ImageList& iconesgaleria();

}  // namespace vz
