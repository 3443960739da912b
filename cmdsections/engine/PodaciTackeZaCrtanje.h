// One bar point of a section as previews and dialogs draw it: the bar's centre, its position,
// the position's diameter in drawing units, the place's index in its row, the row and the label
// group.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "entitystore/Id.h"
#include "geometryzvx/primitives/Tacka.h"

class CMDSECTIONS_API CPodaciTackeZaCrtanje
{
public:
    CTacka m_tacka;
    CId m_idPozicije;
    double m_dPrecnik = 0;
    int m_nIndeksURedu = 0;
    int m_nRed = 0;
    int m_nSkupina = 0;
};
