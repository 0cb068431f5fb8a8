// The career screens' pictures, drawn by code in the look of the main
// screen's icons: the mailbox's envelope for its title and the read and
// unread marks of its list.
#pragma once
#include <QPixmap>

#include "platform/controls.h"

namespace vz {

// The mailbox's title picture: a letter in its envelope (48 x 40).
QPixmap figuracaixaemails();
// The marks of the mailbox list (16 x 16): 0 unread (a closed envelope with
// a gold seal), 1 read (an open envelope with its letter).
const ImageList& marcasemail();

}  // namespace vz
