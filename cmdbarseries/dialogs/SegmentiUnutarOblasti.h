// The group "Segmenti unutar oblasti" of the variable series in plan dialog, apart from its
// controls: which segments of the bar lie outside the series area, the list text of those inside
// and the reading of an edited list.
#pragma once

#include "classlib/CArray.h"
#include "classlib/CString.h"

class COblastSerije;
class CPoliLinija3d;
class CToler;

class CSegmentiUnutarOblasti
{
public:
    // All segments inside: one 0 per bar segment, "Svi segmenti", the list applied. Answers
    // whether some segment was outside before (the dialog then takes the second position's laws
    // back).
    bool Resetuj(int brojSegmenata);
    // Some segment lies outside the area.
    bool Delimicno() const;

    // The 1-based numbers of the segments inside: all of them with "Svi segmenti".
    CString Tekst() const;

    enum ERezultat
    {
        kOdbijen = 0, // empty, unreadable or not one run: the text shows the current list again
        kIsti = 1,
        kRazlicit = 2,
    };
    // Reads an edited list into novi (1 for a segment outside the area); the current flags are
    // not touched.
    ERezultat Procitaj(CString const& tekst, CArray<int, int>& novi) const;

    // Applies new flags (button 10009). With some segment outside a copy of the area must extend
    // over the bar's outer segments (oblik turned by ugao, mirrored with ogledalo); when it
    // cannot, every segment is inside again and false tells the dialog to report the area.
    bool Primeni(CArray<int, int> const& novi, COblastSerije const& oblast, CPoliLinija3d const* oblik,
                 double ugao, int ogledalo, CToler const& tol);

    CArray<int, int> const& Iskljuceni() const { return m_iskljuceni; }
    int m_nSamoOdabrani = 0;
    int m_nListaPrimenjena = 1;

private:
    CArray<int, int> m_iskljuceni;
};
