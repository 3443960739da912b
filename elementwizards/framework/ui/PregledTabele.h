// What the table samples of the display pages share: the drawing's report table font and colour
// with its scale, read once when a sample is built, and the placing of a sample label.
#pragma once

#include "classlib/CString.h"
#include "settings/EntityPropertyGroups.h"

#include "classlib/Types.h"

class CCmndGfxContext;
class CCrtezKoteSipkeStd;
class CTacka;

struct SPodaciPregledaTabele
{
    // The report table font's height in paper metres (the default one when the drawing's is
    // not above 0) and the table colour as RGB.
    double m_dVisinaFonta = 0;
    COLORREF m_boja = 0;
    double m_dRazmera = 1.0;
    double m_dMetaraPoJedinici = 1.0;
    // Drawing units per paper metre: the scale by the metres per drawing unit.
    double m_dJedinicaPoMetru = 1.0;
};

// The defaults when there is no working drawing's document.
SPodaciPregledaTabele gfnProcitajPodatkePregledaTabele();

// The two label heights scaled so that the larger fits 80 units of a label 400 long at the
// scale; heights of 0 stay.
void gfnSkalirajVisineOznake(epgTekstKote& tekst, double razmera);

// The label drawing placed with its start the given part of its length before the point (1 it
// ends there, 0.5 centred) and drawn outside the zoom-all extents; a label of no length is
// not drawn.
void gfnNacrtajOznakuPregleda(CCmndGfxContext* gc, CCrtezKoteSipkeStd& crtez, const CTacka& tacka,
                              double udeoIspred);
