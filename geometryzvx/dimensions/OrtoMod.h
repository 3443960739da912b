// Ortho snapping while a label is placed: the picked point is pulled onto the nearer of two
// axes through a reference point, and the label's text runs across that axis.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/primitives/Prava.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"

class GEOMETRYZVX_API COrtoMod
{
public:
    // The directions need not be perpendicular.
    COrtoMod(CTacka const& ref, CVektor const& prvi, CVektor const& drugi);
    // The directions in the plane of the normal (a null normal counts as z): the x axis
    // projected into the plane, and the normal times it. A plane across x takes y instead.
    COrtoMod(CTacka const& ref, CVektor const& normala);

    // On the axis that p lies nearer to along its direction; a tie goes to the second.
    CTacka Tacka(CTacka const& p) const;
    // The direction across the axis that Tacka puts p on.
    CVektor PravacTeksta(CTacka const& p) const;
    void SetRefTacka(CTacka const& ref);
    void SetNormala(CVektor const& normala);
    void SetKoordSistem(CVektor const& prvi, CVektor const& drugi);

    // The two unit directions that a plane normal gives.
    static void PravciIzNormale(CVektor const& normala, CVektor& prvi, CVektor& drugi);

private:
    void _Init(CTacka const& ref, CVektor const& prvi, CVektor const& drugi);
    void _Init(CTacka const& ref, CVektor const& normala);

    CTacka m_RefTacka;
    CVektor m_Prvi;
    CVektor m_Drugi;
    CVektor m_Normala;
    CPrava m_PrvaOsa;
    CPrava m_DrugaOsa;
};
