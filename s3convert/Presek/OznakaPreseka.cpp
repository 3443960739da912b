/*
 * Draws the label of a bar group in the form chosen by m_nVrsta. The constructor does not take the
 * knee, text and number points, so they must be set before Crtaj. Text goes through CrtajTekst,
 * which also scales the direction it is given to the label's width, while lines go straight to the
 * drawing context.
 */
#include "s3convert/Presek/OznakaPreseka.h"

#include "s3convert/Config/ClSettings.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/GePoly/DrawKota.h"
#include "host/HostAppServices.h"

namespace
{
// Equal within the library's tolerance; opposite directions count as different.
bool Isti(const AcGeVector3d& a, const AcGeVector3d& b)
{
    return a.isEqualTo(b);
}
} // namespace

ClOznakaPreseka::ClOznakaPreseka(int vrsta, const AcGePoint3dArray& tacke, int vucenje, int broj,
                                 const CString& tekst, int izostavi, const AcGeVector3d& smer)
    : m_nVrsta(vrsta), m_Tacke(tacke), m_bVucenje(vucenje), m_nBroj(broj), m_strTekst(tekst),
      m_nIzostavi(izostavi), m_vSmer(smer)
{
}

AcGeVector3d ClOznakaPreseka::GetSmer(AcGeVector3d& smer) const
{
    smer = m_tTekst.isEqualTo(m_tPrelom) ? m_vSmer : m_tTekst - m_tPrelom;
    // A zero vector cannot be normalised and is returned as it is. Knee (0,0) and text point (3,4)
    // give (0.6,0.8).
    if (!smer.isZeroLength()) smer.normalize();
    return smer;
}

void ClOznakaPreseka::Crtaj(ClWorldDC* dc) const
{
    const int boja = ClSettings::GetValue(7, 0);
    switch (m_nVrsta)
    {
    case 1:
        CrtajVodjice(dc, boja, 0);
        break;
    case 2:
        CrtajMerdevine(dc, boja, 0);
        break;
    case 3:
        CrtajBrojeve(dc, boja, 0);
        break;
    default:
        break;
    }
}

void ClOznakaPreseka::CrtajTekst(ClWorldDC* dc, const AcGePoint3d& p, AcGeVector3d& smer, int samoBroj,
                                 AcGeVector3d* velicina) const
{
    AcGiWorldDraw* wd = dc ? dc->GetWorldDraw() : nullptr;
    // The label's text styles are the working drawing's: without one there is no text.
    if (!dc || !dc->IsAcadDC() || !wd || !acdbHostApplicationServices()->workingDatabase()) return;
    AcGePoint3d sidro = p;
    AcGeVector3d normala(0, 0, 1);
    AcGeVector3d e;
    s3poly::DrawDimensionText(wd, m_nBroj, L"S3TS1", (Adesk::UInt16)ClSettings::GetValue(8, 0),
                              (Adesk::UInt16)ClSettings::GetValue(10, 0), samoBroj ? CString() : m_strTekst,
                              L"S3TS2", (Adesk::UInt16)ClSettings::GetValue(9, 0), ClS3App::GetDrawingScale(),
                              0, samoBroj ? 6 : 0, samoBroj ? 6 : 2, &sidro, &smer, &normala, true, &e);
    // Callers get the direction back as long as the text is wide: (1,0,0) with a width of 12
    // becomes (12,0,0), which is also the line drawn below.
    if (!smer.isZeroLength()) smer = smer.normal() * e.x;
    if (velicina) *velicina = e;
    if (!samoBroj) dc->DrawLine(p, p + smer, ClSettings::GetValue(7, 0), 0);
}

void ClOznakaPreseka::CrtajVodjice(ClWorldDC* dc, int boja, double sirina) const
{
    // With m_nIzostavi 1 the loop starts at the second bar, so a single bar gets no leader.
    for (int i = m_nIzostavi == 1 ? 1 : 0; i < m_Tacke.length(); ++i)
        dc->DrawLine(m_tPrelom, m_Tacke[i], boja, sirina);
    if (m_nIzostavi != 2) dc->DrawLine(m_tTekst, m_tPrelom, boja, sirina);
    AcGeVector3d smer;
    GetSmer(smer);
    CrtajTekst(dc, m_tTekst, smer, 0);
}

void ClOznakaPreseka::CrtajBrojeve(ClWorldDC* dc, int, double) const
{
    for (int i = 0; i < m_TackeBrojeva.length(); ++i)
    {
        // Made anew for each point because CrtajTekst rescales it.
        AcGeVector3d x(1, 0, 0);
        CrtajTekst(dc, m_TackeBrojeva[i], x, 1);
    }
}

bool ClOznakaPreseka::NadjiKrajnjeTacke(const AcGePoint3dArray& tacke, AcGePoint3d& a, AcGePoint3d& b)
{
    if (tacke.length() < 2) return false;
    a = tacke[0];
    b = tacke[1];
    for (int i = 2; i < tacke.length(); ++i)
    {
        const AcGePoint3d& e = tacke[i];
        // A point on A or B gives no direction to compare; while A and B coincide the first
        // point apart from them becomes B.
        if (e.isEqualTo(a) || e.isEqualTo(b)) continue;
        if (a.isEqualTo(b))
        {
            b = e;
            continue;
        }
        // Seen from e, A and B lie in the same direction only when e is outside them. With A at 0
        // and B at 10, 4 is passed over, 15 replaces B and -5 replaces A.
        const AcGeVector3d ae = (a - e).normal(), be = (b - e).normal();
        if (!Isti(ae, be)) continue;
        if (Isti(ae, (b - a).normal()))
            a = e;
        else
            b = e;
    }
    return true;
}

void ClOznakaPreseka::CrtajKrajeve(ClWorldDC* dc, int bezKrajeva, const AcGePoint3d& a, const AcGePoint3d& b,
                                   const AcGePoint3d& tekst, int boja, double sirina) const
{
    const AcGePoint3d k = m_tPrelom;
    // Both strokes start with zero length, and one that stays so is not drawn.
    AcGePoint3d p1 = k, k1 = k, p2 = k, k2 = k;
    if (!bezKrajeva && !a.isEqualTo(b))
    {
        const AcGeVector3d d = (b - a).normal();
        const AcGeVector3d t = tekst.isEqualTo(k) ? AcGeVector3d() : (tekst - k).normal();
        // Decides which end lies away from the text. With the knee at 0, text at 10, a at -5 and b
        // at 20, the strokes run from 0 to -5 and from 10 to 20.
        if (!Isti(d, t))
        {
            k1 = b;
            if (!a.isEqualTo(tekst) && Isti((a - tekst).normal(), t)) p2 = tekst, k2 = a;
        }
        else
        {
            k1 = a;
            if (!b.isEqualTo(tekst) && Isti((b - tekst).normal(), t)) p2 = tekst, k2 = b;
        }
    }
    if (!p1.isEqualTo(k1)) dc->DrawLine(p1, k1, boja, sirina);
    if (!p2.isEqualTo(k2)) dc->DrawLine(p2, k2, boja, sirina);
    if (m_nIzostavi == 0) dc->DrawLine(k, m_tTekst, boja, sirina);
}
