// What a BAMTEC area draws with in a dialog's preview: the BAMTEC settings of the entity drawing
// settings (five colours: contour, holes, obstacles, bars, highlighted items; the carpet symbol;
// the symbol size colour and sizes) and the formwork chosen in the dialog.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "entitystore/Id.h"
#include "settings/EntityPropertyGroups.h"

class ENTITYSTORE_API CPodaciZaDCCrtanjeBamTecOblasti
{
public:
    // From gEntDrawSett.
    CPodaciZaDCCrtanjeBamTecOblasti();

    int m_nBoja[5] = {7, 7, 7, 7, 7};
    epgSimvolBamTeca m_simbol;
    int m_nBojaSimbola = 7;
    double m_dVelicinaSimbola1 = 0.002;
    double m_dVelicinaSimbola2 = 0.002;
    CId m_idOplate;
};
