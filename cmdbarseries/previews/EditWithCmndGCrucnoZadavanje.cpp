/*
 * Draws the dialog's variable bar with a range label for its segments and lets the user step
 * through them. Draw reads the position from the dialog each time, takes the label values from
 * Zakoni and leaves the placed bar in m_sipka, which a later click is tested against, so picking
 * relies on a drawing having been made. Click, arrow keys and menu commands all end in Postavi,
 * which stores the index and tells the dialog. Circular bars take no part in this stepping.
 */
#include "cmdbarseries/previews/EditWithCmndGCrucnoZadavanje.h"
#include "cmdbarseries/previews/EditWithCmndGCPrikazOsnova.h"
#include "cmdbarseries/previews/AInterfaceKaDijaloguRucno.h"
#include "cmdbarseries/previews/EditWithCmndGCLinijaSerije.h"
#include "cmdbarseries/previews/EditWithCmndGCPrikazSipke.h"
#include "command/core/HighlightedRedrawUtility.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/VarPozicijaSipke.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/ASegment3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "host/HostAppServices.h"
#include "settings/EntityDrawSettings.h"
#include "settings/ZakonPromene.h"
#include "ui/CMenu.h"
#include "ui/Cursor.h"
#include "ui/Mouse.h"

#include <algorithm>
#include <memory>

namespace
{
CToler const& Tol()
{
    return CToler::gDefltTol;
}

} // namespace

CEditWithCmndGCrucnoZadavanje::CEditWithCmndGCrucnoZadavanje()
{
    double razmera = GetRazmera();
    // The current scale goes in as the starting value and is set again only when the document
    // could be read.
    if (CEditWithCmndGCPrikazOsnova::ProcitajDokument(razmera, m_dMetaraPoJedinici)) SetRazmera(razmera);
}

CEditWithCmndGCrucnoZadavanje::~CEditWithCmndGCrucnoZadavanje() = default;

void CEditWithCmndGCrucnoZadavanje::PreSubclassWindow()
{
    CEditWithCmndGC::PreSubclassWindow();
}

CVarPozicijaSipke* CEditWithCmndGCrucnoZadavanje::Pozicija()
{
    // The result may be null with a dialog too, so Draw and OnRButtonDown test the position
    // itself.
    return m_pDijalog ? m_pDijalog->DajPoziciju() : nullptr;
}

bool CEditWithCmndGCrucnoZadavanje::KruznaSipka()
{
    return CEditWithCmndGCPrikazSipke::KruznaSipka(Pozicija());
}

int CEditWithCmndGCrucnoZadavanje::BrojSegmenata()
{
    return CEditWithCmndGCPrikazSipke::BrojSegmenata(Pozicija());
}

void CEditWithCmndGCrucnoZadavanje::Postavi(int segment)
{
    // The index is stored before the dialog is told, so a dialog that calls DajTekuciSegment from
    // PromenaSegmenta gets the new one. The range is not checked here; callers pass an index below
    // the segment count.
    m_nTekuciSegment = segment;
    if (m_pDijalog) m_pDijalog->PromenaSegmenta(segment);
}

SZakonPromene CEditWithCmndGCrucnoZadavanje::Raspon(CFunkcijaSegmenta const& f,
                                                    CArray<double, double> const& parametri, double duzina,
                                                    double faktor)
{
    CArray<double> stanice;
    // With length 600, parameter 0.25 gives station 150 and 1.02 gives 612, clamped to 600. The
    // inner max keeps the upper bound from falling below the lower one, which std::clamp requires.
    for (int i = 0; i < parametri.GetSize(); ++i)
        stanice.Add(std::clamp(parametri[i] * duzina, 0.0, std::max(duzina, 0.0)));
    CArray<double> vrednosti;
    if (stanice.GetSize() > 0) f.GetNizVrednosti(stanice, vrednosti, Tol());
    double najmanja = 0, najveca = 0;
    for (int i = 0; i < vrednosti.GetSize(); ++i)
    {
        // The first value seeds both limits; otherwise the initial 0 would stay as the minimum of
        // positive lengths. Values 120, 180 and 150 give 120 to 180, or 240 to 360 with faktor 2.
        najmanja = i == 0 ? vrednosti[i] : std::min(najmanja, vrednosti[i]);
        najveca = i == 0 ? vrednosti[i] : std::max(najveca, vrednosti[i]);
    }
    SZakonPromene z(faktor * najmanja, faktor * najveca, 0.0);
    // Compared with a tolerance, so rounding differences between bars do not turn a constant
    // length into a range.
    z.m_nTip = CToler::Jednaki(najmanja, najveca, Tol()) ? SZakonPromene::etKonstanta : SZakonPromene::etOdDo;
    return z;
}

void CEditWithCmndGCrucnoZadavanje::Zakoni(CVarPozicijaSipke const& pozicija, CArray<SZakonPromene>& zakoni)
{
    // Emptied before the type test, so a geometry that gets no laws does not keep those of an
    // earlier call.
    zakoni.RemoveAll();
    const CGeometrijaSipke& g = pozicija.GetGeometrijuSipke();
    if (g.GetTip() != tgsPoli && g.GetTip() != tgsKrug) return;

    const CLinijaSerije& linija = pozicija.GetLinijaSerije();
    CArray<double, double> parametri;
    // The parameters and the line length are read once and shared, so all segments are evaluated
    // at the same bars.
    linija.GetParametrePresekaZaCrtanje(parametri, 0, nullptr, 0);
    const double duzina = linija.GetPoli3d().Duzina();

    // A segment without a function is not evaluated: its law stays undefined.
    auto zakon = [&](int j, double faktor)
    {
        const CFunkcijaSegmenta* f = pozicija.GetFunSeg(j);
        return f ? Raspon(*f, parametri, duzina, faktor) : SZakonPromene();
    };
    if (g.GetTip() == tgsKrug)
    {
        // Function 0 of a circle gives its radius, so a range of 50 to 80 is labelled 100 to 160.
        // The lap is a single value from the geometry, not evaluated along the line.
        zakoni.Add(zakon(0, 2.0));
        zakoni.Add(SZakonPromene(g.GetDuzinaPreklopa()));
        return;
    }
    // A segment without a function still adds an entry, which keeps the index in the list equal to
    // the segment index.
    for (int i = 0; i < g.GetPoliLinija3d().BrojSegmenata(); ++i)
        zakoni.Add(zakon(i, 1.0));
}

void CEditWithCmndGCrucnoZadavanje::Draw()
{
    if (!m_pDijalog) return;
    CBaseManager mgr;
    CVarPozicijaSipke* p = m_pDijalog->DajPoziciju();
    if (!p) return;
    CCmndGfxContext* gc = GetGC();
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    pgLinija pero = CEditWithCmndGCLinijaSerije::Olovka(
        AcedGetRGB(p->GetUzengija() ? s.m_Sipka.m_Boja.m_nBojaUzengije : s.m_Sipka.m_Boja.m_nBojaSipke));

    const CTransform& T = p->GetStvoriteljskuTr();
    CPoliLinija3d savijena;
    // Two lines are built in the canonical frame and moved by T: this one is drawn, while m_sipka
    // is kept for picking and for the current segment.
    p->DajSavijenuKanonizovanuPolilinijuPozicije(savijena, nullptr, false, nullptr);
    savijena.Transformisi(T);
    gc->SelectPen(pero);
    gc->Polyline3d(savijena, CGfxContext::Plain);
    p->DajKanonizovanuPolilinijuPozicije(m_sipka);
    m_sipka.Transformisi(T);

    // This is a copy, so the position keeps its own geometry. C must come before T: the first
    // brings the bar to the canonical position, the second places it where the lines above are.
    CGeometrijaSipke g = p->GetGeometrijuSipke();
    CTransform C;
    g.GetTransformacijuUkanonskiPolozaj(C, Tol());
    g.Transformisi(C);
    g.Transformisi(T);
    CArray<SZakonPromene> zakoni;
    Zakoni(*p, zakoni);
    // The geometry has passed through both transforms, so the product of their scales is handed
    // over with it.
    CHighlightedRedrawUtility::ObelezavanjeGeometrijeSipke(gc, GetRazmera(), g, C.GetScale() * T.GetScale(),
                                                           m_dMetaraPoJedinici, zakoni, m_nTekuciSegment, 1,
                                                           0);

    ASegment3d* seg = nullptr;
    // The stored index can outlive a change of the bar to fewer segments, so it is checked against
    // the line just built.
    if (g.GetTip() != tgsPoli || m_nTekuciSegment < 0 || m_nTekuciSegment >= m_sipka.BrojSegmenata() ||
        !m_sipka.GetSegment(m_nTekuciSegment, seg) || !seg)
        return;
    // GetSegment hands over a segment that this method must delete; the owner is set before
    // anything else uses it.
    const std::unique_ptr<ASegment3d> vlasnik(seg);
    CPoliLinija3d tekuci;
    tekuci.DodajSegment(*seg, TPL_KRAJ, 0, Tol());
    // Only the colour of the pen changes, and the segment is drawn last so that it lies over the
    // bar.
    pero.m_crBoja = (COLORREF)s.m_Dijalog.m_SelektovanaLinija;
    gc->SelectPen(pero);
    gc->Polyline3d(tekuci, CGfxContext::Plain);
}

void CEditWithCmndGCrucnoZadavanje::PromenaTransformacijeOrbite(CTransform const& transform, int zoomAll)
{
    CEditWithCmndGCPrikazOsnova::PostaviOrbitu(GetGC(), transform);
    // The extents are set before the redraw is requested, so the next picture already uses them.
    if (zoomAll) SetZoomAllGabarit(1);
    RequestRedraw();
}

void CEditWithCmndGCrucnoZadavanje::OnLButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGC::OnLButtonDown(flags, point);
    if ((flags & (MK_SHIFT | MK_CONTROL)) || !m_pDijalog || KruznaSipka()) return;
    const int segment = CEditWithCmndGCPrikazSipke::SegmentNaKliku(GetGC(), m_sipka, point, m_nTekuciSegment);
    // A negative result is a miss and keeps the current segment.
    if (segment < 0) return;
    Postavi(segment);
}

void CEditWithCmndGCrucnoZadavanje::OnKeyDown(UINT ch, UINT repeat, UINT flags)
{
    CEditWithCmndGC::OnKeyDown(ch, repeat, flags);
    const int n = BrojSegmenata();
    // Zero segments must be turned away here, because the steps below divide by n.
    if (KruznaSipka() || n == 0) return;
    if (ch == VK_LEFT || ch == VK_DOWN)
        Postavi((n + m_nTekuciSegment - 1) % n);
    else if (ch == VK_RIGHT || ch == VK_UP)
        Postavi((m_nTekuciSegment + 1) % n);
}

void CEditWithCmndGCrucnoZadavanje::OnRButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGC::OnRButtonDown(flags, point);
    if ((flags & (MK_SHIFT | MK_CONTROL)) || !Pozicija() || KruznaSipka() || BrojSegmenata() == 0) return;
    CEditWithCmndGCPrikazSipke::MeniSegmenata(*this, point);
}

BOOL CEditWithCmndGCrucnoZadavanje::OnCommand(WPARAM wParam, LPARAM)
{
    const UINT id = LOWORD(wParam);
    if (id != kSledeciSegment && id != kPrethodniSegment) return FALSE;
    const int n = BrojSegmenata();
    // The two commands count as handled even when there is nothing to step through; other ids
    // return FALSE.
    if (n == 0 || KruznaSipka()) return TRUE;
    Postavi(id == kSledeciSegment ? (m_nTekuciSegment + 1) % n : (n + m_nTekuciSegment - 1) % n);
    return TRUE;
}
