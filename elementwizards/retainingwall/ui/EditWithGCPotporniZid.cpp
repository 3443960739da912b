/*
 * Paints the section of a retaining wall for pages 1 to 7 of its input, as a typical wall with a
 * legend or as the wall being edited. The page number decides which reinforcement is asked for;
 * page 7, or the global display mode set to 1, selects the edited wall. Draw gets lines, diameters
 * and points from the wall object and hands them to the SCrtanje helpers, which put them on the
 * graphics context. The outline is drawn first, then bars and meshes, then the dots of cut bars,
 * and the legend last, so later parts lie over earlier ones.
 */
#include "elementwizards/retainingwall/ui/EditWithGCPotporniZid.h"
#include "command/core/PripremaPregleda.h"
#include "coresvc/MixedFont.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezSipke.h"
#include "gfx/Gdi.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "settings/DrawPrimitives.h"
#include "settings/EntityDrawSettings.h"

#include <algorithm>
#include <memory>

// Value 1 shows the edited wall on pages 1 to 6 and any other value the typical one; page 7
// ignores it. Being global, it is shared by all instances of the control.
int gNacinPrikazaPotpornogZida = 0;

namespace
{
constexpr wchar_t kArial[] = L"Arial";

struct SSlovo
{
    int strana;
    const wchar_t* tekst;
    double x, y;
};

// The positions are fixed points in the coordinates of the typical section, not computed from it.
// If the factory dimensions change, these have to be moved by hand.
constexpr SSlovo kSlova[] = {
    {1, L"H", -0.25, 1.05},   {1, L"HP", -0.55, 0.13}, {1, L"HP2", 0.14, 0.18}, {1, L"HZ", 2.3, 0.04},
    {1, L"HZ2", 0.6, 0.22},   {1, L"LP", 0.04, -0.35}, {1, L"LZ", 1.32, 0.95},  {1, L"D", 0.55, 2.02},
    {2, L"H1", -0.4, 0.14},   {2, L"H2", 2.32, 0.09},  {3, L"D2", 1.75, 0.55},  {3, L"D1", -0.1, 0.66},
    {4, L"DZ1", -0.28, 0.37}, {4, L"DS1", 0.18, -0.2}, {4, L"DZ2", 1.13, 0.37}, {4, L"DS2", 0.55, -0.22},
    {5, L"ZG1", -0.1, 1.5},   {5, L"ZG2", 1.05, 1.5},  {5, L"ZD1", -0.25, 0.4}, {5, L"ZD2", 1.15, 0.4},
};

// With uPikselima 1 the width is in pixels and stays the same at any zoom; with 0 it is a size in
// the picture, which is how bars get their true diameter.
pgLinija Olovka(COLORREF boja, double debljina, int uPikselima, int tip)
{
    pgLinija l;
    l.m_nTip = tip;
    l.m_dDebljina = debljina;
    l.m_bDebljinaUPikselima = uPikselima;
    l.m_crBoja = boja;
    return l;
}

pgSrafura Ispuna(COLORREF boja)
{
    pgSrafura s;
    s.m_nTip = 0;
    s.m_bProvidna = 0;
    s.m_crIspuna = boja;
    s.m_crSrafura = boja;
    return s;
}

// Metres per drawing unit of the working drawing, 1 without a document.
double MetaraPoJedinici()
{
    CBaseManager mgr;
    CId idDokumenta;
    // A missing document, one that can't be opened and a factor of zero or less all end at 1. A
    // zero factor would otherwise draw every cut bar at the origin.
    if (CDokument::exists(mgr, idDokumenta))
        if (TOtvoreno<const CDokument> d(mgr, idDokumenta); d && d->GetKolikoJeMetaraACADUnit() > 0)
            return d->GetKolikoJeMetaraACADUnit();
    return 1.0;
}

// One paint's pens and the drawing of its shapes.
struct SCrtanje
{
    CCmndGfxContext* gc;
    double m;
    COLORREF bojaSipke, bojaMreze;

    void Sipka(const CPoliLinija3d& linija, double precnik) const
    {
        // A wall method may leave the line empty, and then there is nothing to draw.
        if (!linija.BrojSegmenata()) return;
        CPoliLinija2d ravna;
        linija.GetProjektovanuPoli2dSaLukovima(ravna, CToler::gDefltTol);
        gc->SelectPen(Olovka(bojaSipke, precnik, 0, 0));
        gc->Polyline(ravna, CGfxContext::Plain);
    }
    void Mreza(const CPoliLinija3d& linija, double debljina) const
    {
        if (!linija.BrojSegmenata()) return;
        CGeometrijaSipke geometrija;
        geometrija.SetPoliLinija3d(linija, CToler::gDefltTol);
        // One straight segment does not define a plane, so the normal is given here: z, since the
        // section is drawn in the xy plane.
        if (linija.BrojSegmenata() == 1) geometrija.SetNormala(CVektor::zVektor, CToler::gDefltTol);
        CCrtezSipke crtez;
        // Only the address is stored, so geometrija has to live until Crtaj has returned.
        crtez.m_pGeometrija = &geometrija;
        crtez.m_dRazmera = m;
        crtez.m_dFaktorSimbola = 1.0;
        crtez.m_eZavrsetakPocetka = crtez.m_eZavrsetakKraja = 0;
        crtez.m_olovka = Olovka(bojaMreze, debljina, 0, 1);
        crtez.Crtaj(gc);
    }
    // Filled dots of the bar colour without outline, their radius half the diameter, at least
    // 2 pixels.
    void Tacke(const std::vector<CTacka2d>& tacke, double precnik) const
    {
        // At 100 pixels per metre a bar of 0.014 has a radius below one pixel, so the floor of 2
        // keeps it visible.
        const long r = std::max(2L, gc->ToDevice(precnik / 2, 1));
        gc->SelectBrush(Ispuna(bojaSipke));
        if (CDC* dc = gc->GetSafeDC())
        {
            // Ellipse outlines with the pen currently selected, so an empty pen is chosen for the
            // dots and the old one put back afterwards.
            CGdiObject* stara = dc->SelectStockObject(NULL_PEN);
            for (const CTacka2d& t : tacke)
            {
                const CPoint c = gc->ToDevice(t);
                dc->Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
            }
            if (stara) dc->SelectObject(static_cast<CPen*>(stara));
        }
        gc->ReleaseSafeDC();
        gc->SelectNullBrush();
    }
};
} // namespace

void NacrtajStrelice(CGfxContext* gc, const OCArray<CTacka2d>& strelice, COLORREF boja)
{
    gc->SelectBrush(Ispuna(boja));
    // Three points in a row make one arrowhead. Leftover points are ignored: with 7 points two
    // triangles are drawn and the last point is skipped.
    for (int i = 0; i + 2 < strelice.GetSize(); i += 3)
    {
        CPoliLinija2d trougao;
        trougao.DodajSegment(CDuz2d(strelice[i], strelice[i + 1]), CToler::gDefltTol, false);
        trougao.DodajSegment(CDuz2d(strelice[i + 1], strelice[i + 2]), CToler::gDefltTol, false);
        trougao.DodajSegment(CDuz2d(strelice[i + 2], strelice[i]), CToler::gDefltTol, false);
        int greska = 0;
        const CPovrsina2d povrsina(trougao, greska);
        // Three points that enclose no valid area set greska, and that arrowhead is left out while
        // the others are still drawn.
        if (!greska) gc->Polyarea(povrsina, nullptr);
    }
    gc->SelectNullBrush();
}

// The wall is not copied, so each paint shows the current state of the caller's object, which must
// stay alive as long as painting can happen.
CEditWithGCPotporniZid::CEditWithGCPotporniZid(CWizardPotporniZid* podaci) : m_pPodaci(podaci) {}

void CEditWithGCPotporniZid::PreDraw()
{
    gfnPripremaPregleda(GetGC());
}

void CEditWithGCPotporniZid::Draw()
{
    CCmndGfxContext* gc = GetGC();
    // The edited wall is required even on pages that would show the typical one; without it
    // nothing is painted.
    if (m_nStrana < 1 || m_nStrana > 7 || !m_pPodaci || !gc) return;
    const bool zadat = m_nStrana == 7 || gNacinPrikazaPotpornogZida == 1;
    const CEntPrDataSet_Dijalog& dijalog = gEntDrawSett.getR().m_Dijalog;
    const SCrtanje c{gc, MetaraPoJedinici(),
                     (COLORREF)AcedGetRGB(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke),
                     (COLORREF)AcedGetRGB(gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaSimbolaUPreseku)};

    // The typical wall lives for this pass only.
    std::unique_ptr<CWizardPotporniZid> tipski;
    if (!zadat)
    {
        tipski = std::make_unique<CWizardPotporniZid>();
        tipski->PostaviPodrazumevano();
        // Both meshes are switched on because the factory wall has the back one off, and the
        // picture of page 5 is meant to show them.
        tipski->PostaviMrezaPrednjegDela(1);
        tipski->PostaviMrezaZadnjegDela(1);
    }
    const CWizardPotporniZid& z = zadat ? *m_pPodaci : *tipski;
    OCArray<CDuz2d> kontura;
    OCArray<CPoliLinija2d> kote;
    OCArray<CTacka2d> strelice;
    // Dimension lines and arrowheads are asked for only with the typical wall; for the edited wall
    // null is passed and both arrays stay empty.
    z.DajGeometrijuPreseka(m_nStrana, kontura, zadat ? nullptr : &kote, zadat ? nullptr : &strelice);

    // Only page 7 obeys the wall's formwork flag. The other pages always need the outline as a
    // background for the bars.
    if (m_nStrana != 7 || z.DajCrtanjeOplate())
    {
        gc->SelectPen(Olovka((COLORREF)dijalog.m_NormalnaLinija, 1.0, 1, 0));
        for (int i = 0; i < kontura.GetSize(); ++i)
        {
            if (kontura[i].IsEmpty(CToler::gDefltTol)) continue;
            CPoliLinija2d p;
            p.DodajSegment(kontura[i], CToler::gDefltTol, false);
            gc->Polyline(p, CGfxContext::Plain);
        }
    }

    const bool sve = m_nStrana == 6 || (m_nStrana == 7 && z.DajArmatura());
    // These variables are overwritten by every wall call below, so each line has to be drawn
    // before the next one is requested.
    CPoliLinija3d linija;
    double precnik = 0, a = 0, b = 0;
    int p1 = 0, p2 = 0, k1 = 0, k2 = 0;
    // Kind 0 draws bars, 1 draws mesh and 2 draws both. The second argument of the call tells the
    // wall which of the two is wanted, and a zero result skips the drawing.
    const auto zona = [&](auto daj, int vrsta)
    {
        if ((vrsta == 0 || vrsta == 2) && (z.*daj)(1, 1, linija, precnik, p1, p2, k1, k2, nullptr))
            c.Sipka(linija, precnik);
        if ((vrsta == 1 || vrsta == 2) && (z.*daj)(1, 0, linija, precnik, p1, p2, k1, k2, nullptr))
            c.Mreza(linija, precnik);
    };
    if (sve || m_nStrana == 2) zona(&CWizardPotporniZid::DajLinijuGornjeZone, z.DajVrstaArmGornjeZone());
    if (sve || m_nStrana == 3) zona(&CWizardPotporniZid::DajLinijuDonjeZone, z.DajVrstaArmDonjeZone());
    if (sve || m_nStrana == 4)
    {
        if (z.DajPrednjaSipkaUkljestenja())
        {
            z.NapraviPrednjuSipkuUkljestenja(1, linija, precnik, a, b, p1, p2, k1, k2, nullptr);
            c.Sipka(linija, precnik);
        }
        if (z.DajZadnjaSipkaUkljestenja())
        {
            z.NapraviZadnjuSipkuUkljestenja(1, linija, precnik, a, b, p1, p2, k1, k2, nullptr);
            c.Sipka(linija, precnik);
        }
    }
    if (sve || m_nStrana == 5)
    {
        if (z.DajSipkaGornjegKraja())
        {
            z.NapraviSipkuGornjegKraja(1, linija, precnik, a, b, p1, p2, k1, k2, nullptr);
            c.Sipka(linija, precnik);
        }
        if (z.DajSipkaDonjegKraja())
        {
            z.NapraviSipkuDonjegKraja(1, linija, precnik, a, b, p1, p2, k1, k2, nullptr);
            c.Sipka(linija, precnik);
        }
        if (z.DajMrezaPrednjegDela())
        {
            z.DajLinijuPrednjeMreze(linija, precnik);
            c.Mreza(linija, precnik);
        }
        if (z.DajMrezaZadnjegDela())
        {
            z.DajLinijuZadnjeMreze(linija, precnik);
            c.Mreza(linija, precnik);
        }
    }
    if (sve)
    {
        CTransform T;
        // The series come in drawing units while the picture is in metres. With 0.001 metres per
        // unit, a point at x = 1400 lands at 1.4.
        T.Skaliraj(CTacka::origin, c.m);
        for (int tip = 0; tip <= 6; ++tip)
        {
            OCArray<CLinijaSerije> serije;
            OCArray<CTacka> tacke;
            double d = 0;
            z.DajSerijePoduzneArmature(tip, serije, tacke, d);
            std::vector<CTacka2d> centri;
            for (int i = 0; i < serije.GetSize(); ++i)
            {
                const CPoliLinija3d& poli = serije[i].GetPoli3d();
                if (poli.BrojCvorova() < 2) continue;
                CArray<double, double> t;
                // Fills t with the positions of the bars as parameters along the line. Linear
                // below turns each one into a point between the first two vertices, so the series
                // is treated as straight.
                serije[i].GetParametrePresekaZaCrtanje(t, 0, nullptr, 0);
                CTacka p = poli.GetCvor(0), q = poli.GetCvor(1);
                p.Transformisi(T);
                q.Transformisi(T);
                const CDuz2d duz(p.To2d(), q.To2d());
                for (int k = 0; k < t.GetSize(); ++k)
                    centri.push_back(duz.Linear(t[k]));
            }
            for (int i = 0; i < tacke.GetSize(); ++i)
            {
                CTacka p = tacke[i];
                p.Transformisi(T);
                centri.push_back(p.To2d());
            }
            // The dots are drawn one kind at a time because each kind has its own diameter d.
            if (!centri.empty()) c.Tacke(centri, d);
        }
    }
    if (zadat) return;

    // The legend of the typical wall.
    gc->SelectPen(Olovka((COLORREF)dijalog.m_SekundarnaLinija, 1.0, 1, 0));
    for (int i = 0; i < kote.GetSize(); ++i)
        gc->Polyline(kote[i], CGfxContext::Plain);
    NacrtajStrelice(gc, strelice, (COLORREF)dijalog.m_SekundarnaLinija);
    pgTekst tekst;
    tekst.m_crBoja = (COLORREF)dijalog.m_NormalanTekst;
    tekst.m_dVisina = 0.08;
    gc->SelectFont(tekst, kArial, 0, 1.0);
    // Page 6 has no entries in the table, so it gets dimension lines at most and no letters.
    for (const SSlovo& s : kSlova)
        if (s.strana == m_nStrana) gc->Text(CString(s.tekst), CTacka2d(s.x, s.y));
    if (m_nStrana != 1) return;
    // The angles' Greek letters, through the mixed font.
    if (CDC* dc = gc->GetSafeDC())
    {
        const std::pair<CTacka2d, const wchar_t*> uglovi[] = {{CTacka2d(0.38, 1.05), L"#ga#g"},
                                                              {CTacka2d(0.75, 1.05), L"#gb#g"},
                                                              {CTacka2d(1.3, -0.1), L"#gg#g"}};
        // The mixed font writes straight to the device context, so the positions are first
        // converted to device coordinates.
        for (const auto& [t, slovo] : uglovi)
            CMixedFont::TextOutW(dc, gc->ToDevice(t), slovo);
    }
    gc->ReleaseSafeDC();
}
