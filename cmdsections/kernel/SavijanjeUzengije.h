// A stirrup of the section bent as its position shapes it, with the map from each bent segment
// to the straight segment it comes from (negative for an arc added by the bending).
#pragma once

#include "coresvc/OCArray.h"

class CId;
class CPoliLinija3d;

// False when the position does not open as a bar position or the result has no segment. With
// zaobli the corners are rounded on the bending roll, else only the hooks are added.
bool SaviUzengijuPozicijom(CPoliLinija3d const& uzengija, CId const& pozicija, bool zaobli,
                           CPoliLinija3d& savijena, OCArray<int>& mapa);
