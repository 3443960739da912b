/*
 * Draws a bar shape as a thumbnail in a grid cell, with small lettered tags in the corners for the
 * flags of the position. PostaviPoziciju derives the polyline, the flags and the thread symbols
 * from a position and stores them through SetPoli and PostaviPoli3dZaNavoje. Draw builds a
 * temporary off-screen context and runs Crtaj twice, first to measure and then to paint. Oznaka
 * sizes the tags from the extents held by that context, so Crtaj has to register the box of the
 * shape before it places a tag.
 */
#include "command/positions/GridCellOblikPoz.h"
#include "command/positions/PozInfo.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "gfxcontext/CrtezSipke.h"
#include "settings/EntityDrawSettings.h"
#include "gfxcontext/GfxContext.h"
#include "gfxcontext/GraphicDevice.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "settings/DrawPrimitives.h"
#include "ui/System.h"
#include "uicontrols/grid/GridCtrl.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CGridCellOblikPoz, CGridCell)

namespace
{
enum
{
    kGoreLevo,
    kGoreDesno,
    kDoleLevo,
    kDoleDesno
};

// The crossed box of a position without geometry.
CPoliLinija2d Zamena()
{
    // Six points make five strokes: a diagonal, the right side, the bottom, the left side and the
    // other diagonal. The diagonals cross, hence the adding call that skips the self-intersection
    // check.
    const CTacka2d t[] = {{0, 0}, {100, 30}, {100, 0}, {0, 0}, {0, 30}, {100, 0}};
    CPoliLinija2d p;
    for (int i = 0; i + 1 < 6; ++i)
        p.DodajDuzBezProvereSamopresec(CDuz2d(t[i], t[i + 1]), CToler::gDefltTol, false);
    return p;
}

// COLORREF keeps blue in the high byte, so 0x0000C0 is red, 0xC00000 blue and 0x0080FF orange. The
// match is on the exact text passed by Crtaj; a label reworded only there falls through to orange.
COLORREF BojaTeksta(CString const& tekst)
{
    if (tekst == L"3D" || tekst == L">L" || tekst == L"!R") return 0x0000C0;
    if (tekst == L"~R") return 0xC00000;
    if (tekst == L"\u00BB\u00AB") return 0x008000;
    return 0x0080FF;
}
} // namespace

CGridCellOblikPoz::CGridCellOblikPoz() = default;

CGridCellOblikPoz::~CGridCellOblikPoz()
{
    // Usually null by now, since Draw releases the context before it returns.
    delete m_pGC;
}

// Each flag is added at most once to a zeroed value, so the sums act as bit unions. An exceeded
// length hides a set one: with both true only kOznPrekoracenaDuzina is added.
void CGridCellOblikPoz::PozInfoToFlags(SPozInfo const& info, int& flags)
{
    flags = 0;
    if (info.m_b3d) flags += kOzn3d;
    if (info.m_bPosebnoOblikovanje) flags += kOznPosebnoOblikovanje;
    if (info.m_bPrekoracenaDuzinaZaPrevoz)
        flags += kOznPrekoracenaDuzina;
    else if (info.m_bZadataDuzinaZaPrevoz)
        flags += kOznZadataDuzina;
    if (!info.m_bIspravnoOblikovanje) flags += kOznGreskaOblikovanja;
    if (info.m_bZadatPolozajUIzvestaju) flags += kOznZadatPolozaj;
    if (info.m_bPopravkaDuzine) flags += kOznPopravkaDuzine;
    if (info.m_bPolarnoObelezavanje) flags += kOznPolarno;
    if (info.m_bObelezavanjePrecnika) flags += kOznPrecnik;
}

void CGridCellOblikPoz::SetPoli(CPoliLinija3d const& shape, int flags)
{
    m_oblik = shape;
    m_nOznake = flags;
    // The context exists only while Draw runs; at other times the new shape appears with the next
    // repaint of the cell.
    if (m_pGC) m_pGC->Invalidate(1);
}

void CGridCellOblikPoz::PostaviPoli3dZaNavoje(OCArray<CPoliLinija3d> const& threads)
{
    m_navoji.RemoveAll();
    for (int i = 0; i < threads.GetSize(); ++i)
        m_navoji.Add(threads[i]);
}

// Highlighted as selected: outside a grid that keeps one row of its list selected.
bool CGridCellOblikPoz::Izabrana() const
{
    CGridCtrl* grid = GetGrid();
    const bool jedanRed = grid && grid->GetListMode() && grid->GetSingleRowSelection();
    return !jedanRed && IsSelected();
}

BOOL CGridCellOblikPoz::Draw(CDC* dc, int, int, CRect rect, BOOL)
{
    delete m_pGC;
    m_pGC = new CGfxContext(CGabarit2d(CTacka2d(-50, -50), CTacka2d(50, 50)), CGfxContext::OffScreen,
                            CGraphicDevice(CRect(0, 0, rect.Width(), rect.Height())), 0);
    CGridCtrl* grid = GetGrid();
    COLORREF pozadina;
    // The same test as in Izabrana, so background and pen agree: in a single-row list a selected
    // cell keeps its own back colour and the black pen.
    if (grid && grid->GetListMode() && grid->GetSingleRowSelection())
        pozadina = GetBackClr();
    else
        pozadina = IsSelected() ? GetSysColor(COLOR_HIGHLIGHT) : 0xFFFFFF;
    m_pGC->SetBackgroundColor(pozadina);
    m_nPozadina = (int)pozadina;
    m_pGC->SetZoomAllMargin(1.2);
    // Measuring pass. Crtaj reports its extents to the context and the world window is then set
    // from them; the initial window of -50 to 50 is only a placeholder.
    if (m_pGC->InitializePaintDC2(dc, 1.0, 1)) Crtaj(m_pGC);
    m_pGC->DeinitializeDC();
    m_pGC->SetWorldWindow(m_pGC->GetZoomAllGabarit());
    m_pGC->Invalidate(1);
    if (m_pGC->InitializePaintDC2(dc, 1.0, 0)) Crtaj(m_pGC);
    // The context works in cell-local pixels starting at 0,0, so the buffer is moved to the corner
    // of the cell here, before its DC is released.
    m_pGC->FlushRegionTo(dc, CPoint(0, 0), rect.TopLeft(), CSize(rect.Width(), rect.Height()));
    m_pGC->DeinitializeDC();
    delete m_pGC;
    m_pGC = nullptr;
    return 1;
}

void CGridCellOblikPoz::Crtaj(CGfxContext* gc)
{
    CToler const& tol = CToler::gDefltTol;
    CPoliLinija2d oblik;
    OCArray<CPoliLinija2d> navoji;
    CTransform dummy;
    // A planar shape is projected as it is; a spatial one is first turned to its best view. In
    // both branches the threads take the same path as the shape, otherwise they would come away
    // from the bar ends.
    if (!m_bProstorniPrikaz || m_oblik.Ravanska(dummy, tol))
    {
        m_oblik.GetProjektovanuPoli2d(oblik, tol);
        for (int i = 0; i < m_navoji.GetSize(); ++i)
            m_navoji[i].GetProjektovanuPoli2d(navoji.ElementAt(navoji.Add(CPoliLinija2d())), tol);
    }
    else
    {
        CTransform pogled;
        m_oblik.NapraviNajbolji3dPogled(pogled, tol);
        CPoliLinija3d kopija(m_oblik);
        kopija.Transformisi(pogled);
        kopija.GetProjektovanuPoli2d(oblik, tol);
        for (int i = 0; i < m_navoji.GetSize(); ++i)
        {
            CPoliLinija3d navoj(m_navoji[i]);
            navoj.Transformisi(pogled);
            navoj.GetProjektovanuPoli2d(navoji.ElementAt(navoji.Add(CPoliLinija2d())), tol);
        }
    }
    if (oblik.BrojSegmenata() == 0) oblik = Zamena();

    CGabarit2d gabarit = oblik.GetGabarit();
    for (int i = 0; i < navoji.GetSize(); ++i)
        if (navoji[i].BrojSegmenata() > 0) gabarit.Prosiri(navoji[i].GetGabarit());
    // Padding above and below gives a straight horizontal bar some height, which Oznaka needs for
    // its tags: a width of 1500 adds 20 on each side, so the height is 40 and a tag is 18 high.
    const double dy = gabarit.GetDeltaX() / 75.0;
    gabarit.ProsiriPoY(gabarit.GetMinTeme().GetY() - dy);
    gabarit.ProsiriPoY(gabarit.GetMaxTeme().GetY() + dy);
    gc->UpdateZoomAllGabarit(gabarit);

    const int f = m_nOznake;
    if (f & kOzn3d) Oznaka(gc, L"3D", 0, kGoreLevo);
    if (f & kOznPosebnoOblikovanje) Oznaka(gc, L"~R", 0, kGoreDesno);
    if (f & kOznGreskaOblikovanja) Oznaka(gc, L"!R", (f & kOznPosebnoOblikovanje) ? 1 : 0, kGoreDesno);
    const bool dole = (f & (kOznPrekoracenaDuzina | kOznZadataDuzina)) != 0;
    if (f & kOznPrekoracenaDuzina)
        Oznaka(gc, L">L", 0, kDoleLevo);
    else if (f & kOznZadataDuzina)
        Oznaka(gc, L"\u00BB\u00AB", 0, kDoleLevo);
    if (f & kOznZadatPolozaj) Oznaka(gc, L"+T", 0, kDoleDesno);
    const int mestoDesno = (f & kOznZadatPolozaj) ? 1 : 0;
    // One chain, so a length correction is tagged only when neither the polar nor the diameter
    // mark is set. It goes bottom left, one place further in when a length tag is already there.
    if ((f & kOznPolarno) && (f & kOznPrecnik))
        Oznaka(gc, L"\u03B1\u03D5", mestoDesno, kDoleDesno);
    else if (f & kOznPolarno)
        Oznaka(gc, L"\u03B1", mestoDesno, kDoleDesno);
    else if (f & kOznPrecnik)
        Oznaka(gc, L"\u03D5", mestoDesno, kDoleDesno);
    else if (f & kOznPopravkaDuzine)
        Oznaka(gc, L"\u0394L", dole ? 1 : 0, kDoleLevo);

    pgLinija olovka;
    olovka.m_crBoja = Izabrana() ? GetSysColor(COLOR_HIGHLIGHTTEXT) : 0;
    gc->SelectPen(olovka);
    gc->Polyline(oblik, CGfxContext::Plain);
    for (int i = 0; i < navoji.GetSize(); ++i)
        gc->Polyline(navoji[i], CGfxContext::Plain);
}

void CGridCellOblikPoz::Oznaka(CGfxContext* gc, CString const& tekst, int mesto, int ugao)
{
    // Extents are frozen while the tag is drawn, so that it cannot enlarge the box it is sized
    // from; the earlier status is put back at the end.
    const int status = gc->SetZoomAllUpdateStatus(0);
    const CGabarit2d g = gc->GetZoomAllGabarit();
    const double h = 0.45 * g.GetDeltaY(), w = 1.45 * h;
    const CTacka2d& mn = g.GetMinTeme();
    const CTacka2d& mx = g.GetMaxTeme();
    CTacka2d P;
    switch (ugao)
    {
    case kGoreLevo:
        P = CTacka2d(mn.GetX() + mesto * w, mx.GetY() - h);
        break;
    case kGoreDesno:
        // P is the lower left corner of the tag, hence mesto + 1 widths from the right edge. With
        // extents 100 high, h is 45 and w 65.25, so place 1 starts 130.5 left of the edge.
        P = CTacka2d(mx.GetX() - (mesto + 1) * w, mx.GetY() - h);
        break;
    case kDoleLevo:
        P = CTacka2d(mn.GetX() + mesto * w, mn.GetY());
        break;
    default:
        P = CTacka2d(mx.GetX() - (mesto + 1) * w, mn.GetY());
        break;
    }
    const bool izabrana = Izabrana();
    const COLORREF ispuna = izabrana ? GetSysColor(COLOR_HIGHLIGHT) : 0xF5F5F5;
    const COLORREF okvir = izabrana ? GetSysColor(COLOR_HIGHLIGHT) : 0xE6E6E6;
    const COLORREF boja = izabrana ? 0xFFFFFF : BojaTeksta(tekst);
    pgLinija olovka;
    olovka.m_crBoja = okvir;
    gc->SelectPen(olovka);
    pgSrafura cetka;
    cetka.m_bProvidna = 0;
    cetka.m_crIspuna = ispuna;
    gc->SelectBrush(cetka);
    // Filled, on the buffer itself: the context's device rectangle is an outline.
    const CPoint a = gc->ToDevice(P), b = gc->ToDevice(CTacka2d(P.GetX() + w, P.GetY() + h));
    if (!gc->IsSimulateDraw())
        if (CDC* dc = gc->GetSafeDC())
        {
            // GDI leaves out the right and bottom edges of a rectangle, hence the + 1.
            dc->Rectangle(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1,
                          std::max(a.y, b.y) + 1);
            gc->ReleaseSafeDC();
        }
    pgTekst font;
    font.m_dVisina = (double)gc->ToDevice(0.77 * h, 0);
    font.m_bVisinaUPikselima = 1;
    font.m_crBoja = boja;
    gc->SelectFont(font, L"Courier New", 0.0, 1.0);
    gc->Text(tekst, P, 8, 0.0);
    gc->SetZoomAllUpdateStatus(status);
}

int CGridCellOblikPoz::PostaviPoziciju(APozicijaSipke& p, bool staje, bool zadata, int dodatne)
{
    CPoliLinija3d prikaz;
    p.DajGeomZaPrikazUCelijiRazgovoraZa3dSipke(prikaz);
    const bool promenljiva = !p.Konstantna();
    int oznake = dodatne;
    COblikovanjeArmatureItem oblikovanje;
    if (p.JeLiSipka3d()) oznake |= kOzn3d;
    if (p.GetPosebnoOblikovanje(oblikovanje)) oznake |= kOznPosebnoOblikovanje;
    // A bar that does not fit takes precedence: with staje false, zadata has no effect.
    if (!staje)
        oznake |= kOznPrekoracenaDuzina;
    else if (zadata)
        oznake |= kOznZadataDuzina;
    if (p.DajIndexTransfZaCrtezSpecif() >= 0) oznake |= kOznZadatPolozaj;
    int ok = 1;
    // Only ok is used from either branch; the computed geometry is discarded. The cast relies on a
    // position that is not constant being a CVarPozicijaSipke.
    if (!promenljiva)
    {
        CPoliLinija3d savijena;
        p.DajSavijenuKanonizovanuPolilinijuPozicije(savijena, nullptr, true, &ok);
    }
    else
    {
        OCArray<CPoliLinija3d> sipke;
        static_cast<CVarPozicijaSipke&>(p).GetIzracunateGeometrijeSipki(
            sipke, 1, 0, 0, nullptr, 0.0, 0.0, CToler::gDefltTol, 0, nullptr, nullptr, true, &ok);
    }
    if (!ok) oznake |= kOznGreskaOblikovanja;

    OCArray<CPoliLinija3d> navoji;
    for (int kraj = 1; kraj <= 2; ++kraj)
    {
        const int tip = p.GetTipKuke(kraj);
        if (tip != etkNavoj && tip != etkSpojnica) continue;
        const CGabarit& gab = prikaz.GetGabarit();
        // The lower limit of 1.0 keeps the symbol from shrinking to nothing when the shape has no
        // extent in X and Y.
        const double D = std::max({gab.GetDeltaX(), gab.GetDeltaY(), 1.0});
        const int vrsta =
            tip == etkNavoj ? CCrtezSipke::DajVrstuPokazivacaZaCrtanjeNavojaSpojnice(tpBezSimbola) : 1;
        CGeometrijaSipke g;
        g.SetPoliLinija3d(prikaz, CToler::gDefltTol);
        g.PokusajPostavitiNormaluPoliLinijskojAkoJeNema(CToler::gDefltTol);
        const epgSimbolNavojaSpojnice& simbol = gEntDrawSett.getR().m_Sipka.DajSimbolNavojaSpojnice(vrsta);
        const double a = simbol.m_dVisina, b = simbol.m_dSirina;
        // The longer side of the symbol becomes D over the divisor and the proportions stay: with
        // a = 2 and b = 4 the height is half of the width.
        const double s = D / CCrtezSipke::DajDelilacGabaritaZaCrtanjeSimbola() / std::max(a, b);
        OCArray<CPoliLinija3d> linije;
        g.DajPoliLinijeZaCrtanjeNavojaSpojnice(kraj == 1 ? 1 : 0, vrsta, s * a, s * b, simbol.DajBrojNavoja(),
                                               linije, CToler::gDefltTol);
        for (int k = 0; k < linije.GetSize(); ++k)
            navoji.Add(linije[k]);
    }
    SetPoli(prikaz, oznake);
    // Called even when no end has a thread or coupler, because the empty list clears the symbols
    // of the position shown before.
    PostaviPoli3dZaNavoje(navoji);
    m_bProstorniPrikaz = 1;
    SetBackClr(0xFFFFFF);
    return oznake;
}
