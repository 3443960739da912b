// The ladder of a section label: from every bar a leader parallel to the first one up to the
// label line, with the dimension line between the outermost of them.
#include "s3convert/Presek/OznakaPreseka.h"

#include "s3convert/GePoly/GePoly3d.h"

#include "host/ge/AcGeLine3d.h"

bool ClOznakaPreseka::ProjektujTacke(const AcGeVector3d& u, const AcGeVector3d& smer,
                                     AcGePoint3dArray& projekcije) const
{
    projekcije.removeAll();
    if (u.isZeroLength() || smer.isZeroLength()) return false;
    const AcGeLine3d L(m_tPrelom, smer);
    const AcGeTol tol = s3poly::GetGlobalTolerance();
    for (int i = 0; i < m_Tacke.length(); ++i)
    {
        AcGePoint3d x;
        if (!L.intersectWith(AcGeLine3d(m_Tacke[i], u), x, tol)) return false;
        projekcije.append(x);
    }
    return true;
}

void ClOznakaPreseka::CrtajMerdevine(ClWorldDC* dc, int boja, double sirina) const
{
    if (m_Tacke.length() == 0) return;
    AcGeVector3d smer;
    GetSmer(smer);
    // A first bar on the knee gives no leader direction: drawn with plain leaders.
    const AcGeVector3d u = m_tPrelom - m_Tacke[0];
    AcGePoint3dArray projekcije;
    if (u.isZeroLength() || !ProjektujTacke(u.normal(), smer, projekcije))
    {
        CrtajVodjice(dc, boja, sirina);
        return;
    }
    for (int i = m_nIzostavi == 1 ? 1 : 0; i < m_Tacke.length(); ++i)
        dc->DrawLine(m_Tacke[i], projekcije[i], boja, sirina);
    AcGeVector3d smerTeksta = smer;
    CrtajTekst(dc, m_tTekst, smerTeksta, 0);
    AcGePoint3d a, b;
    const bool krajnje = NadjiKrajnjeTacke(projekcije, a, b);
    CrtajKrajeve(dc, krajnje ? 0 : 1, a, b, m_tTekst, boja, sirina);
}
