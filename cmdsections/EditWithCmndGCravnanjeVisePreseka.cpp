// The alignment preview: loading, snap points, moves and flips kept only while the sections stay
// connected, snapping with the mouse and the drawing.
#include "cmdsections/EditWithCmndGCravnanjeVisePreseka.h"
#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "entitystore/Serija.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "settings/DrawPrimitives.h"
#include "settings/EntityDrawSettings.h"

#include <algorithm>
#include <limits>

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// Squared distance, which spares the root; callers compare it with r * r.
double Kvadrat(const CTacka2d& a, const CTacka2d& b)
{
    const double dx = a.GetX() - b.GetX(), dy = a.GetY() - b.GetY();
    return dx * dx + dy * dy;
}
} // namespace

// Takes over the sections and makes their outlines, then selects point 0 of section 0 and clears
// the hover, as old indices could point outside the new data. The bar circles are not laid here:
// PostaviSipke has to follow before they match the new sections.
void CEditWithCmndGCravnanjeVisePreseka::UcitajPreseke(const CArray<double>& parametri,
                                                       const CArray<int>& indeksi,
                                                       const OCArray<CPodaciSerijeZaPresek>& serije)
{
    m_parametri.Copy(parametri);
    m_indeksi.Copy(indeksi);
    m_serije = serije;
    CPodaciSerijeZaPresek::GetIzracunatePodatke(m_serije, m_prave, m_savijene, nullptr, nullptr, true);
    m_nTekuciPresek = m_nTekucaTacka = 0;
    m_nPresekPodKursorom = m_nTackaPodKursorom = -1;
}

// Needs the sections already loaded, because Izracunaj lays the bars into m_serije.
void CEditWithCmndGCravnanjeVisePreseka::PostaviSipke(const OCArray<CId>& sipke, const CArray<double>& visine)
{
    m_sipke = sipke;
    m_visine.Copy(visine);
    Izracunaj();
}

// Rebuilds everything derived from m_serije: the outlines and the bar circles. Snap points and
// drawing read these results and not the series, so each accepted move or flip must come through
// here before the redraw.
void CEditWithCmndGCravnanjeVisePreseka::Izracunaj()
{
    CPodaciSerijeZaPresek::GetIzracunatePodatke(m_serije, m_prave, m_savijene, nullptr, nullptr, true);
    // The engine only lays the bars for the picture; it is not kept.
    CPreseciSipkiSaUzengijom engine;
    engine.Vaspostavi(m_serije, m_sipke, m_visine, 0, Tol());
    CArray<int> pocetciRedova;
    engine.NapraviPresekeZaDijalog(m_tacke, pocetciRedova, Tol(), 1, 1);
}

int CEditWithCmndGCravnanjeVisePreseka::Povezani()
{
    return CPodaciSerijeZaPresek::ProveriPovezanost(m_serije, 0);
}

void CEditWithCmndGCravnanjeVisePreseka::Osvezi()
{
    // Without a window there is nothing to repaint, so the data can be changed before the control
    // is created.
    if (m_hWnd) RequestRedraw();
}

// Snap points are numbered along the outline: even codes are vertices, odd codes the middles of
// the segments between them. Four segments give 9 codes, 0 to 8, where 3 is the middle of segment
// 1 and 8 is vertex 4. A section outside the range, or without segments, has 0 points, so loops
// and checks against this count need no test of their own.
int CEditWithCmndGCravnanjeVisePreseka::BrojTacaka(int presek) const
{
    if (presek < 0 || presek >= m_prave.GetSize()) return 0;
    const int n = m_prave[presek].BrojSegmenata();
    return n == 0 ? 0 : 2 * n + 1;
}

// Checks no ranges: kod must be below BrojTacaka(presek), which callers ensure first.
CTacka2d CEditWithCmndGCravnanjeVisePreseka::TackaHvatanja(int presek, int kod) const
{
    const CPoliLinija3d& p = m_prave[presek];
    if (kod % 2 == 0) return p.GetCvor(kod / 2).To2d();
    CDuz duz;
    CLuk luk;
    // An arc segment fills luk and a straight one duz, so the middle must come from the one that
    // matches the returned kind.
    if (p.GetSegment(kod / 2, duz, luk, Tol()) == ASegment3d::SG_LUK3D) return luk.SrednjaTacka().To2d();
    return duz.SrednjaTacka().To2d();
}

// Moves a section by v on trial. The new translation is written into m_serije because Povezani
// judges the stored state; if the sections come apart, the old value is put back. Outlines and
// circles are recomputed only after success, so a refused move leaves the picture as it was.
bool CEditWithCmndGCravnanjeVisePreseka::Pomeri(int presek, const CVektor& v)
{
    if (presek < 0 || presek >= m_serije.GetSize()) return false;
    const CVektor staro = m_serije[presek].m_translacija;
    m_serije[presek].m_translacija = staro + v;
    if (!Povezani())
    {
        m_serije[presek].m_translacija = staro;
        return false;
    }
    Izracunaj();
    Osvezi();
    return true;
}

bool CEditWithCmndGCravnanjeVisePreseka::Obrni(bool okoX)
{
    if (m_nTekuciPresek >= m_serije.GetSize()) return false;
    CPodaciSerijeZaPresek& s = m_serije[m_nTekuciPresek];
    // A reference to the flag itself, so that toggling changes the series that Povezani examines
    // and a second toggle undoes a refused flip.
    int& zastava = okoX ? s.m_bRotiranOkoX : s.m_bRotiranOkoY;
    zastava = !zastava;
    if (!Povezani())
    {
        zastava = !zastava;
        return false;
    }
    Izracunaj();
    Osvezi();
    return true;
}

void CEditWithCmndGCravnanjeVisePreseka::Korak(int smer)
{
    const int n = m_serije.GetSize();
    if (n == 0) return;
    // Wraps round at both ends. Adding n keeps the remainder from going negative in a step back:
    // with 3 sections, -1 from section 0 gives (0 + 3 - 1) % 3 = 2, and +1 from section 2 gives 0.
    m_nTekuciPresek = (m_nTekuciPresek + n + smer) % n;
    m_nTekucaTacka = 0;
    if (m_pDijalog) m_pDijalog->PromenjenTekuciPresek();
    Osvezi();
}

// Selects the snap point nearest to x, if it is closer than r; a click farther away keeps the
// selection.
void CEditWithCmndGCravnanjeVisePreseka::KlikUTacki(const CTacka2d& x, double r)
{
    int presek = -1, kod = -1;
    double najmanje = 0;
    auto ispitaj = [&](int s)
    {
        for (int c = 0; c < BrojTacaka(s); ++c)
        {
            const double d2 = Kvadrat(TackaHvatanja(s, c), x);
            // A later point must be nearer by more than the tolerance. The current section is
            // examined first, so where points of connected sections coincide the click stays with
            // the current one.
            if (presek >= 0 && !CToler::Manji(d2, najmanje, Tol())) continue;
            presek = s;
            kod = c;
            najmanje = d2;
        }
    };
    ispitaj(m_nTekuciPresek);
    for (int s = 0; s < m_prave.GetSize(); ++s)
        if (s != m_nTekuciPresek) ispitaj(s);
    if (presek < 0 || najmanje >= r * r || (presek == m_nTekuciPresek && kod == m_nTekucaTacka)) return;
    // Remembered before the index is overwritten; the dialog is told about a change of section,
    // not about another point of the same one.
    const bool drugi = presek != m_nTekuciPresek;
    m_nTekuciPresek = presek;
    m_nTekucaTacka = kod;
    if (drugi && m_pDijalog) m_pDijalog->PromenjenTekuciPresek();
    Osvezi();
}

// Finds the point under the cursor, within r inclusive, with a preference opposite to the click's:
// a point of another section beats one of the current section at any distance in reach. With r =
// 5, a current point at 1 loses to another section's point at 3. PrivuciPodKursorom can use just
// the points of other sections, which is what this favours.
void CEditWithCmndGCravnanjeVisePreseka::KursorUTacki(const CTacka2d& x, double r)
{
    int presek = -1, kod = -1;
    double najmanje = std::numeric_limits<double>::max();
    for (int s = 0; s < m_prave.GetSize(); ++s)
        for (int c = 0; c < BrojTacaka(s); ++c)
        {
            const double d2 = Kvadrat(TackaHvatanja(s, c), x);
            if (d2 > r * r) continue;
            const bool najboljiTekuci = presek == m_nTekuciPresek, tekuci = s == m_nTekuciPresek;
            // Points of other sections win over the current section's.
            if (((presek < 0 || najboljiTekuci || !tekuci) && d2 < najmanje) ||
                (presek >= 0 && najboljiTekuci && !tekuci))
            {
                presek = s;
                kod = c;
                najmanje = d2;
            }
        }
    // Mouse moves come in quick succession, so a repaint is requested just when the target
    // changes; leaving all points gives -1 and removes the marker.
    if (presek == m_nPresekPodKursorom && kod == m_nTackaPodKursorom) return;
    m_nPresekPodKursorom = presek;
    m_nTackaPodKursorom = kod;
    Osvezi();
}

// Pulls the section under the cursor so that its hovered point lands on the current point; the
// current section stays put. A hovered point (30,10) and a current point (50,0) add (20,-10,0) to
// the translation. As in Pomeri, the old translation returns if the sections would lose their
// connection.
bool CEditWithCmndGCravnanjeVisePreseka::PrivuciPodKursorom()
{
    const int s = m_nPresekPodKursorom;
    if (s < 0 || s == m_nTekuciPresek || s >= m_prave.GetSize() || m_nTekuciPresek >= m_prave.GetSize() ||
        m_nTekucaTacka >= BrojTacaka(m_nTekuciPresek) || m_nTackaPodKursorom >= BrojTacaka(s))
        return false;
    const CTacka2d od = TackaHvatanja(s, m_nTackaPodKursorom),
                   ka = TackaHvatanja(m_nTekuciPresek, m_nTekucaTacka);
    const CVektor staro = m_serije[s].m_translacija;
    m_serije[s].m_translacija = staro + CVektor(ka.GetX() - od.GetX(), ka.GetY() - od.GetY(), 0);
    if (!Povezani())
    {
        m_serije[s].m_translacija = staro;
        return false;
    }
    // The hovered point has moved from under the cursor, so the hover is dropped until the next
    // mouse move finds a new one.
    m_nPresekPodKursorom = m_nTackaPodKursorom = -1;
    Izracunaj();
    Osvezi();
    return true;
}

void CEditWithCmndGCravnanjeVisePreseka::Draw()
{
    CCmndGfxContext* gc = GetGC();
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    const auto& d = s.m_Dijalog;
    pgLinija pero;
    pero.m_dDebljina = 2.0;
    pero.m_bDebljinaUPikselima = 1;
    pero.m_crBoja = static_cast<COLORREF>(d.m_SekundarnaLinija);
    gc->SelectPen(pero);
    // The current section is left out and drawn after the others, so that its colour lies on top
    // where outlines overlap.
    for (int i = 0; i < m_savijene.GetSize(); ++i)
        if (i != m_nTekuciPresek) gc->Polyline3d(m_savijene[i], CGfxContext::Plain);
    if (m_nTekuciPresek < m_savijene.GetSize())
    {
        pero.m_crBoja = AcedGetRGB(s.m_Sipka.m_Boja.m_nBojaUzengije);
        gc->SelectPen(pero);
        gc->Polyline3d(m_savijene[m_nTekuciPresek], CGfxContext::Plain);
    }
    CDC* dc = gc->GetSafeDC();
    if (!dc) return;
    // Snap points are flat section coordinates; they pass through the view's projection first, as
    // the outlines may be seen from another direction.
    auto uUredjaj = [&](const CTacka2d& t) { return gc->ToDevice(gc->To2d(CTacka(t))); };
    const bool imaTekucu = m_nTekucaTacka < BrojTacaka(m_nTekuciPresek);
    if (imaTekucu)
        ASerija::KruzniMarker(dc, uUredjaj(TackaHvatanja(m_nTekuciPresek, m_nTekucaTacka)), 5, 0,
                              static_cast<COLORREF>(d.m_TackastiSimbol));
    // The hover marker is skipped when it would cover the marker of the current point.
    if (m_nPresekPodKursorom >= 0 && m_nTackaPodKursorom < BrojTacaka(m_nPresekPodKursorom) &&
        !(m_nPresekPodKursorom == m_nTekuciPresek && m_nTackaPodKursorom == m_nTekucaTacka))
        ASerija::KruzniMarker(dc, uUredjaj(TackaHvatanja(m_nPresekPodKursorom, m_nTackaPodKursorom)), 4, 0,
                              m_nPresekPodKursorom == m_nTekuciPresek ? RGB(255, 128, 128)
                                                                      : RGB(196, 196, 196));
    for (int i = 0; i < m_tacke.GetSize(); ++i)
    {
        const CPodaciTackeZaCrtanje& t = m_tacke[i];
        // At least 2 pixels, so that thin bars remain visible at a small scale.
        const int r = std::max<int>(2, static_cast<int>(gc->ToDevice(t.m_dPrecnik / 2, 1)));
        ASerija::KruzniMarker(dc, gc->ToDevice(gc->To2d(t.m_tacka)), r, 0,
                              AcedGetRGB(s.m_Sipka.m_Boja.m_nBojaSipke));
    }
    gc->ReleaseSafeDC();
}

// True when the view shows X pointing right and Y pointing up. The images of the unit points are
// compared with the image of the origin, so a rotated or mirrored view fails.
bool CEditWithCmndGCravnanjeVisePreseka::PravPogled()
{
    CCmndGfxContext* gc = GetGC();
    const CTacka2d o = gc->To2d(CTacka(0, 0, 0)), x = gc->To2d(CTacka(1, 0, 0)),
                   y = gc->To2d(CTacka(0, 1, 0));
    const CToler& tol = Tol();
    return CToler::Manji(0, x.GetX() - o.GetX(), tol) && CToler::Jednaki(x.GetY(), o.GetY(), tol) &&
           CToler::Manji(0, y.GetY() - o.GetY(), tol) && CToler::Jednaki(y.GetX(), o.GetX(), tol);
}

void CEditWithCmndGCravnanjeVisePreseka::DrawEx()
{
    CCmndGfxContext* gc = GetGC();
    if (!gc || !PravPogled()) return;
    CDC* dc = gc->GetSafeDisplayDC();
    if (!dc) return;
    // The world length of 10 pixels. With positions taken from the visible window, the arrows keep
    // their size and place on the screen through pan and zoom.
    const double s = gc->ToWorld(10L, 1);
    const CGabarit2d& w = gc->GetVisibleWorldWindow();
    const double x0 = w.GetMinTeme().GetX() + s;
    const double gore = w.GetMaxTeme().GetY() - 3 * s, dole = w.GetMinTeme().GetY() + 3 * s;
    // Half-outline points in units of s, from the upper tail corner round the tip at (2,0) to the
    // lower tail corner. The tail side stays open. With s = 10 pixels the tip is 30 pixels from
    // the window's left edge and the axis 30 pixels from the top or bottom.
    const double oblik[7][2] = {{0, 0.5}, {1, 0.5}, {1, 1}, {2, 0}, {1, -1}, {1, -0.5}, {0, -0.5}};
    auto tacka = [&](int i, double y)
    { return gc->ToDisplayDevice(CTacka2d(x0 + oblik[i][0] * s, y + oblik[i][1] * s)); };
    CPen pero(PS_SOLID, 1, static_cast<COLORREF>(gEntDrawSett.getR().m_Dijalog.m_SekundarnaLinija));
    CPen* staro = dc->SelectObject(&pero);
    for (double y : {gore, dole})
    {
        const CPoint p = tacka(0, y);
        dc->MoveTo(p.x, p.y);
        for (int i = 1; i < 7; ++i)
        {
            const CPoint q = tacka(i, y);
            dc->LineTo(q.x, q.y);
        }
    }
    // The tails joined: the upper arrow's last point to the lower arrow's first.
    const CPoint a = tacka(6, gore), b = tacka(0, dole);
    dc->MoveTo(a.x, a.y);
    dc->LineTo(b.x, b.y);
    dc->SelectObject(staro);
    gc->ReleaseSafeDisplayDC(dc);
}

void CEditWithCmndGCravnanjeVisePreseka::OnLButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGC::OnLButtonDown(flags, point);
    // Clicks with Shift or Ctrl are left to the base class and do not change the selection.
    if (flags & (MK_SHIFT | MK_CONTROL)) return;
    CCmndGfxContext* gc = GetGC();
    // The reach is 8 pixels turned into world length, so it feels the same at any zoom.
    KlikUTacki(gc->ToWorld(point), gc->ToWorld(8L, 1));
}

void CEditWithCmndGCravnanjeVisePreseka::OnRButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGC::OnRButtonDown(flags, point);
    // Acts on the hover found by the last mouse move, not on point; without a usable target
    // nothing moves.
    PrivuciPodKursorom();
}

void CEditWithCmndGCravnanjeVisePreseka::OnMouseMove(UINT flags, CPoint point)
{
    CEditWithCmndGC::OnMouseMove(flags, point);
    CCmndGfxContext* gc = GetGC();
    // While the view is being panned or zoomed dynamically the hover is left as it was.
    if (!gc || gc->IsDynamicPanActive() || gc->IsDynamicZoomActive()) return;
    KursorUTacki(gc->ToWorld(point), gc->ToWorld(8L, 1));
}
