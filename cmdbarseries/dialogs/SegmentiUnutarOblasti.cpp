/*
 * Keeps a flag per bar segment, 1 for outside the series area and 0 for inside. An edited list is
 * first read by Procitaj into separate flags, and Primeni then takes them over or falls back to
 * all inside through Resetuj.
 */
#include "cmdbarseries/dialogs/SegmentiUnutarOblasti.h"

#include "coresvc/Translator.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/series/OblastSerije.h"

bool CSegmentiUnutarOblasti::Resetuj(int brojSegmenata)
{
    bool bilo = Delimicno();
    m_nListaPrimenjena = 1;
    m_nSamoOdabrani = 0;
    // Dropping to zero first discards the old flags; a direct resize would keep them.
    m_iskljuceni.SetSize(0);
    m_iskljuceni.SetSize(brojSegmenata > 0 ? brojSegmenata : 0);
    return bilo;
}

bool CSegmentiUnutarOblasti::Delimicno() const
{
    for (int i = 0; i < m_iskljuceni.GetSize(); ++i)
        if (m_iskljuceni[i]) return true;
    return false;
}

CString CSegmentiUnutarOblasti::Tekst() const
{
    CArray<int, int> brojevi;
    for (int i = 0; i < m_iskljuceni.GetSize(); ++i)
        if (!m_nSamoOdabrani || !m_iskljuceni[i]) brojevi.Add(i + 1);
    return ClTranslator::IntArray2String(brojevi);
}

CSegmentiUnutarOblasti::ERezultat CSegmentiUnutarOblasti::Procitaj(CString const& tekst,
                                                                   CArray<int, int>& novi) const
{
    int n = (int)m_iskljuceni.GetSize();
    CArray<int, int> navedeni;
    if (!ClTranslator::Str2FlagsArray(tekst, navedeni, n)) return kOdbijen;
    // The listed segments must be one run of neighbours.
    int prvi = -1, posle = -1;
    for (int i = 0; i < n; ++i)
    {
        if (!navedeni[i]) continue;
        if (prvi < 0)
            prvi = i;
        else if (posle >= 0 && posle < i)
            return kOdbijen;
        posle = i + 1;
        while (posle < n && navedeni[posle])
            ++posle;
        i = posle - 1;
    }
    if (prvi < 0) return kOdbijen;
    novi.SetSize(n);
    bool razlicit = false;
    for (int i = 0; i < n; ++i)
    {
        // The text lists the segments inside, the flags mark those outside, hence the inversion.
        novi[i] = navedeni[i] ? 0 : 1;
        razlicit = razlicit || novi[i] != m_iskljuceni[i];
    }
    return razlicit ? kRazlicit : kIsti;
}

bool CSegmentiUnutarOblasti::Primeni(CArray<int, int> const& novi, COblastSerije const& oblast,
                                     CPoliLinija3d const* oblik, double ugao, int ogledalo, CToler const& tol)
{
    m_nListaPrimenjena = 1;
    m_iskljuceni.Copy(novi);
    if (!Delimicno())
    {
        Resetuj((int)novi.GetSize());
        return true;
    }
    if (oblik)
    {
        // The extension is just a test on a copy; the caller's area stays unchanged.
        COblastSerije kopija(oblast);
        if (!kopija.Prosiri(*oblik, ugao, ogledalo, m_iskljuceni, 1, 1, tol))
        {
            Resetuj((int)novi.GetSize());
            return false;
        }
    }
    return true;
}
