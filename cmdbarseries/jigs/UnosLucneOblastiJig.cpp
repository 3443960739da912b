/*
 * An arc is taken first, then a drag loop follows the end of the side while sampler stores the
 * cursor point and update rebuilds the displayed outline from it. The outline is computed in the
 * plane of the arc, where the flat contour classes can work, and is then carried back to the
 * world. A keyword flips the mode without losing the arc or the last point.
 */
#include "cmdbarseries/jigs/UnosLucneOblastiJig.h"
#include "command/core/ArcJig.h"
#include "coresvc/Translator.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "host/ge/AcGeTol.h"

#include <numbers>

bool SLukURavni::Postavi(const CLuk& luk3d, const CTacka& kraj, const CToler& tol)
{
    CRavan ravan;
    luk3d.GetRavan(ravan);
    CVektor u, w;
    ravan.GetVektore(u, w);
    // T has to be known before the arc and the point can be flattened, and its inverse is needed
    // to bring the finished outline back.
    CRavan::GetTransformToKanonskiPolozaj(ravan.GetTacka(), u, w, T, tol);
    Ti = T;
    if (!Ti.InvertujTransformaciju()) return false;
    CLuk l = luk3d;
    l.Transformisi(T);
    int greska = 0;
    luk = CLuk2d(l, greska);
    if (greska) return false;
    CTacka k = kraj;
    k.Transformisi(T);
    D = CTacka2d(k);
    return true;
}

CLuk2d CUnosLucneOblastiJig::Pomeren(const CLuk2d& luk, const CVektor2d& v)
{
    CTransform2d t;
    t.Transliraj(v);
    CLuk2d pomeren = luk;
    pomeren.Transformisi(t);
    return pomeren;
}

CString CUnosLucneOblastiJig::KljucnaRec() const
{
    return gPyLang.Do(m_bKonstantna ? L"Promenljiva serija" : L"Konstantna serija");
}

int CUnosLucneOblastiJig::Do()
{
    // Until the arc is stored the phase stays 1, and sampler then returns at once without asking
    // for a point.
    m_nFaza = 1;
    AcGeCircArc3d arc;
    {
        CArcJig jig;
        if (jig.Do() != 0) return 0;
        arc = jig.GetArc();
    }
    int greska = 0;
    const CLuk luk(arc, greska);
    if (greska) return 0;
    m_luk = luk;
    m_nFaza = 2;
    bool prvi = true;
    for (;;)
    {
        CString prompt = prvi ? L"\n" : L"";
        prompt += gPyLang.Do(L"Kraj duzi");
        prompt += L" [";
        prompt += KljucnaRec();
        prompt += L"]: ";
        prvi = false;
        setDispPrompt(prompt);
        const DragStatus status = drag();
        if (status == kCancel) return 0;
        if (status == kNormal) return 1;
        // The loop starts a new drag after a switch, so the prompt and the keyword list name the
        // other mode.
        if (status >= kKW1 && status <= kKW30) m_bKonstantna = !m_bKonstantna;
    }
}

AcEdJig::DragStatus CUnosLucneOblastiJig::sampler()
{
    if (m_nFaza != 2) return kNormal;
    setKeywordList(KljucnaRec());
    setUserInputControls(static_cast<UserInputControls>(0));
    setSpecialCursorType(kRubberBand);
    AcGePoint3d p = m_krajDuzi;
    const DragStatus status = acquirePoint(p, m_luk.GetTeme2().GetAcGePoint());
    // An unmoved point is reported as no change, but a cancel or a keyword must still get through
    // to Do.
    if (p.isEqualTo(m_krajDuzi, AcGeContext::gTol)) return status != kNormal ? status : kNoChange;
    m_krajDuzi = p;
    return status;
}

Adesk::Boolean CUnosLucneOblastiJig::update()
{
    m_sample.m_konture.RemoveAll();
    CPoliLinija3d kontura;
    NapraviKonturu(kontura);
    // With no outline possible, as when the cursor is still on the arc's end, the arc alone is
    // shown.
    if (kontura.BrojSegmenata() == 0) kontura.DodajSegment(m_luk, TPL_KRAJ, 1, CToler::gDefltTol);
    m_sample.m_konture.Add(kontura);
    return true;
}

void CUnosLucneOblastiJig::NapraviKonturu(CPoliLinija3d& kontura) const
{
    kontura.BrisiSve();
    const CToler tol = CToler::gDefltTol;
    SLukURavni r;
    if (!r.Postavi(m_luk, CTacka(m_krajDuzi), tol)) return;
    const CLuk2d& luk = r.luk;
    const CTacka2d T1 = luk.GetTeme1(), T2 = luk.GetTeme2();
    CPoliLinija2d obris;
    if (m_bKonstantna)
    {
        const CDuz2d S(T2, r.D);
        if (S.IsEmpty(tol)) return;
        const CVektor2d V = r.D - T2;
        if (!obris.DodajSegment(luk, tol, false) || !obris.DodajSegment(CDuz2d(T1, T1 + V), tol, false) ||
            !obris.DodajSegment(Pomeren(luk, V), tol, false))
            return;
        // The side from T2 to D is tried on a copy, so a side that cannot be added rejects the
        // outline, while obris keeps its three segments.
        CPoliLinija2d zatvoren = obris;
        if (!zatvoren.DodajSegment(S, tol, false)) return;
    }
    else
    {
        // The ring sector is made for arcs up to a half circle; a longer one leaves the outline
        // empty.
        if (CToler::Veci(luk.UgaonaDuzinaLuka(), std::numbers::pi, tol)) return;
        int greska = 0;
        const CPrava2d prava(luk.GetCentar(), T2, greska, tol);
        if (greska) return;
        // Only the distance along the radius through T2 counts. With the centre at (0,0), T2 at
        // (5,0) and D at (8,3), the projection is (8,0), so the second arc has radius 8.
        const CTacka2d projekcija = prava.ProjekcijaTacke(r.D, tol);
        CLuk2d kopija = luk;
        if (!kopija.PostaviPoluprecnik(CTacka2d::OdstojanjeTacaka(luk.GetCentar(), projekcija), tol)) return;
        if (!obris.DodajSegment(luk, tol, false) ||
            !obris.DodajSegment(CDuz2d(T2, kopija.GetTeme2()), tol, false) ||
            !obris.DodajSegment(kopija, tol, false) ||
            !obris.DodajSegment(CDuz2d(kopija.GetTeme1(), T1), tol, false))
            return;
    }
    CPoliLinija3d p(obris, tol);
    p.Transformisi(r.Ti);
    kontura = p;
}
