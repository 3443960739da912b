// The bar of a position as the section dialogs' previews show it.
#pragma once

#include "cmdsections/CmdSectionsApi.h"

class CCmndGfxContext;
class CId;

// The position's bar in its creation placement, bent like a drawn bar (a spiral only made a
// polyline), in the colour (-1: the stirrup or bar colour of the entity drawing settings by the
// stirrup flag), and the segments of the unbent bar labelled. Nothing when it does not open.
CMDSECTIONS_API void CrtajGeometrijuPozicijeZaPregled(CCmndGfxContext* gc, double razmera,
                                                      const CId& pozicija, int uzengija, int kukaPocetak,
                                                      int kukaKraj, int markiranje1, int markiranje2,
                                                      int boja);
