/*
 * An area of four sides is built side by side, each a line or an arc, by a step machine that runs
 * drags and the arc input. New sides are tested in a plane on a flat copy of the outline, and only
 * an accepted copy replaces m_obris. The side count, the arc flags, the step and the base point
 * describe the same state and have to change together. Two neighbouring sides are never both arcs,
 * which decides whether the fourth side can be an arc or is closed straight at once.
 */
#include "cmdbarseries/jigs/UnosOblastiSerijeJig.h"
#include "command/core/Ads.h"
#include "command/core/ArcJig.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/Arx.h"

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

CString Prevod(const wchar_t* tekst)
{
    return CString(gPyLang.Do(tekst));
}
} // namespace

// The highlight is not copied; a resumed Unos draws it again when it removes the last side.
void CUnosOblastiSerijeJig::PreuzmiUnos(const CUnosOblastiSerijeJig& drugi)
{
    m_obris = drugi.m_obris;
    m_bazna = drugi.m_bazna;
    m_zatvaranje = drugi.m_zatvaranje;
    m_kursor = drugi.m_kursor;
    m_sample.m_nizPoli = drugi.m_sample.m_nizPoli;
    m_nBrojStranica = drugi.m_nBrojStranica;
    m_nKorak = drugi.m_nKorak;
    for (int i = 0; i < 4; ++i)
        m_bLuk[i] = drugi.m_bLuk[i];
}

// An arc may follow only a straight side. The fourth side touches both the third and the first, so
// with three sides both flags must be clear.
bool CUnosOblastiSerijeJig::MozeLuk() const
{
    switch (m_nBrojStranica)
    {
    case 0:
        return true;
    case 1:
        return !m_bLuk[0];
    case 2:
        return !m_bLuk[1];
    case 3:
        return !m_bLuk[0] && !m_bLuk[2];
    default:
        return false;
    }
}

void CUnosOblastiSerijeJig::PrikaziObris()
{
    m_grafika.RemoveAll();
    if (m_obris.BrojSegmenata() > 0) m_grafika.AddPoliLiniju3d(m_obris);
}

// Builds in poli2d the flattened outline with the new side added, and in T the transform to its
// plane. m_obris is left alone, so a false result costs the caller nothing.
bool CUnosOblastiSerijeJig::UPoli2d(const ASegment3d& strana, CTransform& T, CPoliLinija2d& poli2d) const
{
    if (!m_obris.Ravanska(T, Tol())) m_obris.GetTransformacijuUkanonskiPolozaj(T, Tol(), nullptr);
    // Sides on one straight line do not fix a plane. The new side is added to a copy to find one,
    // and if everything is still on one line the side is refused.
    if (m_obris.DaLiJeLinija(Tol()))
    {
        CPoliLinija3d sa(m_obris);
        if (!sa.DodajSegment(strana, TPL_KRAJ, 0, Tol()) || sa.DaLiJeLinija(Tol())) return false;
        if (!sa.Ravanska(T, Tol())) sa.GetTransformacijuUkanonskiPolozaj(T, Tol(), nullptr);
    }
    CPoliLinija3d uRavni(m_obris);
    uRavni.Transformisi(T);
    uRavni.GetProjektovanuPoli2dSaLukovima(poli2d, Tol());

    // The middle point is carried along because an arc is rebuilt in the plane from three points.
    CTacka a = strana.GetTeme1(), m = strana.SrednjaTacka(), b = strana.GetTeme2();
    a.Transformisi(T);
    m.Transformisi(T);
    b.Transformisi(T);
    const CTacka2d a2(a), m2(m), b2(b);
    if (strana.tip() == ASegment3d::SG_DUZ3D)
    {
        // The second test catches a side that is long enough in space but perpendicular to the
        // plane, which projects to a single point.
        if (strana.Duzina() <= Tol().GetTackaToler() ||
            CTacka2d::OdstojanjeTacaka(a2, b2) <= Tol().GetTackaToler())
            return false;
        return poli2d.DodajSegment(CDuz2d(a2, b2), Tol(), false);
    }
    int greska = 0;
    const CLuk2d luk(a2, m2, b2, greska);
    if (greska) return false;
    return poli2d.DodajSegment(luk, Tol(), false);
}

// The outline goes back to the world from its flat form, so a point picked off the plane ends up
// projected onto it. The flag is written at the old count, before the count grows.
void CUnosOblastiSerijeJig::Prihvati(const CPoliLinija2d& poli2d, const CTransform& T,
                                     const ASegment3d& strana)
{
    CPoliLinija3d obris(poli2d, Tol());
    CTransform nazad = T;
    nazad.InvertujTransformaciju();
    obris.Transformisi(nazad);
    m_obris = obris;
    m_bLuk[m_nBrojStranica] = strana.tip() == ASegment3d::SG_LUK3D ? 1 : 0;
    ++m_nBrojStranica;
    PrikaziObris();
}

// Returns 1 when the side was taken and 0 when it was refused, with the outline unchanged. The
// first side needs no plane and is stored directly; later ones must not make the outline cross
// itself.
int CUnosOblastiSerijeJig::DodajStranicu(const ASegment3d& strana)
{
    if (m_nBrojStranica == 0)
    {
        if (strana.tip() == ASegment3d::SG_DUZ3D && strana.Duzina() <= Tol().GetTackaToler()) return 0;
        CPoliLinija3d obris;
        if (!obris.DodajSegment(strana, TPL_KRAJ, 0, Tol())) return 0;
        m_obris = obris;
        m_bLuk[0] = strana.tip() == ASegment3d::SG_LUK3D ? 1 : 0;
        m_nBrojStranica = 1;
        PrikaziObris();
    }
    else
    {
        CTransform T;
        CPoliLinija2d poli2d;
        if (!UPoli2d(strana, T, poli2d) || poli2d.ImaSamopresecanja(Tol())) return 0;
        Prihvati(poli2d, T, strana);
    }
    // The next side starts at the outline's own last vertex, which can differ from the picked
    // point after the projection.
    m_bazna = m_obris.GetCvor(m_obris.BrojSegmenata());
    return 1;
}

// Returns 1 when three sides are in and no arc can close them, so the caller has to close with a
// straight side. Otherwise it sets the step that asks for the next side and returns 0.
int CUnosOblastiSerijeJig::SledeciKorak()
{
    switch (m_nBrojStranica)
    {
    case 1:
        m_nKorak = 3;
        return 0;
    case 2:
        m_nKorak = 4;
        return 0;
    case 3:
        if (MozeLuk())
        {
            m_nKorak = 6;
            return 0;
        }
        return 1;
    default:
        return 0;
    }
}

// The arc flag of the removed side may stay, since MozeLuk reads only flags below the count and
// the next accepted side overwrites it.
void CUnosOblastiSerijeJig::UkloniPoslednju()
{
    if (m_obris.BrojSegmenata() > 0) m_obris.IzbaciSegment(m_obris.BrojSegmenata() - 1);
    --m_nBrojStranica;
    PrikaziObris();
}

void CUnosOblastiSerijeJig::VratiStranicu()
{
    m_nKorak = m_nKorak == 3 ? 2 : 3;
    // The base point goes back to the vertex where the removed side began. It is read before the
    // removal, because with a single side no vertex would be left to read.
    m_bazna = m_obris.GetCvor(m_nKorak == 2 ? 0 : 1);
    UkloniPoslednju();
}

// Accepts the closing side only if the flat outline is then closed and does not cross itself. On
// failure the outline keeps its three sides, or with nazadNaCetvrtu loses the third and the input
// returns to the fourth point.
int CUnosOblastiSerijeJig::ZatvoriOblast(const ASegment3d& strana, bool nazadNaCetvrtu)
{
    CTransform T;
    CPoliLinija2d poli2d;
    if (UPoli2d(strana, T, poli2d) && poli2d.Zatvoren(Tol()) && !poli2d.ImaSamopresecanja(Tol()))
    {
        Prihvati(poli2d, T, strana);
        return 1;
    }
    if (nazadNaCetvrtu)
    {
        m_nKorak = 4;
        m_bazna = m_obris.GetCvor(2);
        // UkloniPoslednju lowers the count to 2, which matches step 4.
        m_nBrojStranica = 3;
        UkloniPoslednju();
    }
    m_sample.m_nizPoli.RemoveAll();
    return 0;
}

int CUnosOblastiSerijeJig::ZatvoriPravom()
{
    return ZatvoriOblast(CDuz(m_obris.GetCvor(m_obris.BrojSegmenata()), m_obris.GetCvor(0)), true);
}

// Returns 1 with a closed outline, 0 on a cancel. A resumed input expects a finished outline of
// four sides and reopens it at the last step where the user had a choice.
int CUnosOblastiSerijeJig::Unos(bool nastavi)
{
    if (nastavi)
    {
        UkloniPoslednju();
        // Here the fourth side was added without asking, so the third is removed too and the
        // fourth point is asked for again.
        if (!MozeLuk())
        {
            if (m_obris.BrojSegmenata() > 0) m_obris.IzbaciSegment(m_obris.BrojSegmenata() - 1);
            m_nBrojStranica = 2;
            m_bazna = m_obris.GetCvor(2);
            m_nKorak = 4;
        }
        else
        {
            m_bazna = m_obris.GetCvor(3);
            m_nKorak = 6;
        }
        PrikaziObris();
    }
    else
    {
        m_nBrojStranica = 0;
        m_nKorak = 1;
    }

    const wchar_t* const tacke[] = {ZA_PREVOD(L"Druga tacka"), ZA_PREVOD(L"Treca tacka"),
                                    ZA_PREVOD(L"Cetvrta tacka")};
    for (;;)
    {
        switch (m_nKorak)
        {
        case 1:
        {
            int opcija = -1;
            const int r = CAds::GetPoint3d(L"Prva tacka", L"", opcija, m_bazna, nullptr);
            if (r == RTCAN) return 0;
            if (r == RTNORM)
            {
                m_obris.BrisiSve();
                m_nKorak = 2;
            }
            break;
        }
        case 2:
        case 3:
        case 4:
        {
            // The keyword numbers depend on this value: with the arc offered, kKW1 is Luk and the
            // next one Nazad; without it, kKW1 is Nazad. The sampler builds its list by the same
            // test.
            const bool luk = MozeLuk();
            CString prompt = L"\n" + Prevod(tacke[m_nKorak - 2]) + L" [";
            if (luk) prompt += Prevod(ZA_PREVOD(L"Luk")) + L"/";
            prompt += Prevod(ZA_PREVOD(L"Nazad")) + L"]:";
            setDispPrompt(prompt);
            const DragStatus status = drag();
            if (status == kCancel) return 0;
            if (status == kNormal)
            {
                // A refused side leaves the step as it was, so the same point is asked for again.
                if (!DodajStranicu(CDuz(m_bazna, m_kursor))) break;
                // SledeciKorak must run first, since it decides whether to close. If the straight
                // closing fails, ZatvoriOblast has already set step 4.
                if (SledeciKorak() && ZatvoriPravom()) return 1;
            }
            else if (luk && status == kKW1)
                m_nKorak = 5;
            else if (status == (luk ? kKW1 + 1 : kKW1))
            {
                if (m_nKorak == 2)
                    m_nKorak = 1;
                else
                    VratiStranicu();
            }
            break;
        }
        case 5:
        {
            CArcJig jig(m_bazna.GetAcGePoint());
            if (jig.Do() != 0) return 0;
            int greska = 0;
            const CLuk luk(jig.GetArc(), greska);
            if (greska) return 0;
            m_kursor = luk.GetTeme2();
            // A refused arc keeps step 5, and the arc input starts again from the same base point.
            if (!DodajStranicu(luk)) break;
            if (SledeciKorak() && ZatvoriPravom()) return 1;
            break;
        }
        default:
        {
            const CString povezi = Prevod(ZA_PREVOD(L"Povezi"));
            setDispPrompt(L"\n" + Prevod(ZA_PREVOD(L"Tacka sa luka")) + L" [" + povezi + L"/" +
                          Prevod(ZA_PREVOD(L"Nazad")) + L"] <" + povezi + L">:");
            const DragStatus status = drag();
            if (status == kCancel) return 0;
            if (status == kKW1)
            {
                // A failed closing stays at step 6, where the user can pick a point for an arc or
                // go back.
                if (ZatvoriOblast(CDuz(m_obris.GetCvor(3), m_obris.GetCvor(0)), false)) return 1;
            }
            else if (status == kKW1 + 1)
            {
                // Going back removes the third side, so its end point is asked for again from
                // vertex 2.
                m_nKorak = 4;
                m_bazna = m_obris.GetCvor(2);
                m_nBrojStranica = 3;
                UkloniPoslednju();
                m_sample.m_nizPoli.RemoveAll();
            }
            else if (status == kNormal)
            {
                int greska = 0;
                // The arc runs from the end of the third side through the picked point to the
                // start of the outline; points on one line give an error and the prompt returns.
                const CLuk luk(m_obris.GetCvor(3), m_zatvaranje, m_obris.GetCvor(0), greska);
                if (!greska && ZatvoriOblast(luk, false)) return 1;
            }
            break;
        }
        }
    }
}

// The step chooses which point the cursor moves: m_kursor for the end of a side, m_zatvaranje for
// the closing arc. A keyword or a cancel leaves that point as it was.
AcEdJig::DragStatus CUnosOblastiSerijeJig::sampler()
{
    AcGePoint3d p;
    DragStatus status;
    CTacka* cilj = nullptr;
    if (m_nKorak >= 2 && m_nKorak <= 4)
    {
        setKeywordList(MozeLuk() ? Prevod(ZA_PREVOD(L"Luk")) + L" " + Prevod(ZA_PREVOD(L"Nazad"))
                                 : Prevod(ZA_PREVOD(L"Nazad")));
        setUserInputControls(static_cast<UserInputControls>(0));
        cilj = &m_kursor;
        p = m_kursor.GetAcGePoint();
        status = acquirePoint(p, m_bazna.GetAcGePoint());
    }
    else if (m_nKorak == 6)
    {
        setKeywordList(Prevod(ZA_PREVOD(L"Povezi")) + L" " + Prevod(ZA_PREVOD(L"Nazad")));
        setUserInputControls(kNullResponseAccepted);
        cilj = &m_zatvaranje;
        p = m_zatvaranje.GetAcGePoint();
        status = acquirePoint(p);
        // Enter stands for the default shown in the prompt, so it is passed on as the first
        // keyword, Povezi.
        if (status == kNull) return kKW1;
    }
    else
        return kNormal;
    if (status != kNormal) return status;
    if (p.isEqualTo(cilj->GetAcGePoint())) return kNoChange;
    *cilj = CTacka(p);
    return kNormal;
}

// Only the closing arc has a preview. It is rebuilt for each new point and stays empty when the
// three points give no arc.
Adesk::Boolean CUnosOblastiSerijeJig::update()
{
    if (m_nKorak != 6) return true;
    m_sample.m_nizPoli.RemoveAll();
    int greska = 0;
    const CLuk luk(m_obris.GetCvor(3), m_zatvaranje, m_obris.GetCvor(0), greska);
    CPoliLinija3d poli;
    if (!greska && poli.DodajSegment(luk, TPL_KRAJ, 0, Tol())) m_sample.m_nizPoli.Add(poli);
    return true;
}
