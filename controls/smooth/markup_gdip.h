// The GDI+ back-end of the markup renderer and its entry MarkupDrawGDIP, used
// by the smooth panel and the smooth message dialog: runs measured and drawn
// through GPTextHeight and GPDrawText (text of different sizes lines up at
// the top), underlines that run on under the space to the next word, named
// pictures from a TGDIPPictureContainer, "idx:" pictures from an image list
// and the desktop's shell icons ("ssys:" small, "lsys:" large). Pictures at
// addresses ("://") are not shown by this back-end.
#pragma once
#include <string_view>

#include "controls/markup/markup_render.h"
#include "controls/smooth/gdip_objects.h"

namespace vz {
class ImageList;
}

namespace vz::smooth {

class TGDIPPictureContainer;

markup::Font toMarkupFont(const TFont& f);

// Measures, draws or hit-tests markup on a GDI+ surface (see markup::Params).
bool MarkupDrawGDIP(TGPGraphics* g, const TFont& font, std::string_view text,
                    const markup::Params& p, const ImageList* images,
                    TGDIPPictureContainer* pictures, markup::Result& out);

}  // namespace vz::smooth
