/*
 * Draws the live sketch for the wizard's current page, taking outline and bar geometry from the
 * wizard data and sending it to the control's graphics context. Pages 1 to 4 share one path, which
 * draws either the user's stair or a temporary typical one, and only the typical one gets
 * dimension lines, arrows and letters. Page 5 takes a second path, which builds the reinforcement
 * objects in a plan, lets them draw themselves and then drops the plan. The input path works in
 * metres and the preview in drawing units, so the factor k must be applied at different places in
 * the two.
 */
#include "elementwizards/stair/ui/EditWithGCjednokrakoStepeniste.h"
#include "command/core/PripremaPregleda.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PodaciZaDCCrtanjeSerije.h"
#include "entitystore/Serija.h"
#include "entitystore/VrednostCelika.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "gfx/Gdi.h"
#include "settings/DrawPrimitives.h"
#include "settings/EntityDrawSettings.h"

#include <algorithm>
#include <memory>

// A global, so the mode is shared by the sketches of all pages and keeps its value when a dialog
// closes.
int gnNacinPrikazaStepenista = 0;

namespace
{
constexpr wchar_t kArial[] = L"Arial";

// A letter label with its fixed place in the sketch, in metres like the outline.
struct SSlovo
{
    const wchar_t* tekst;
    double x, y;
};

// These places fit only the stair that SetFabrickeVrednosti gives. If those factory dimensions
// change, the letters have to be moved by hand, here and in the switch of _NacrtajUlaznuStranicu.
constexpr SSlovo kSlovaStrane1[] = {
    {L"DG", 3.4, 0.87},  {L"PG", 2.14, 1.34}, {L"PD", 0.26, -0.31}, {L"HP", 1.6, 0.14}, {L"DD", -0.65, 0.12},
    {L"L", 1.18, 1.44},  {L"H", -0.65, 0.6},  {L"OD", -0.25, 0.32}, {L"OG", 3, 1.01},   {L"HS", 0.12, 0.47},
    {L"OS", 0.45, 0.62}, {L"LS", 0.99, 0.73}, {L"D", 1.59, 0.58}};

// With uPikselima 1 the width is in pixels and stays the same at any zoom, as for outlines. With 0
// it is in the units of the sketch, so a bar is drawn as thick as its diameter.
pgLinija Olovka(int boja, double debljina, int uPikselima)
{
    pgLinija l;
    l.m_nTip = 0;
    l.m_dDebljina = debljina;
    l.m_bDebljinaUPikselima = uPikselima;
    l.m_crBoja = (COLORREF)boja;
    return l;
}

// Fill and hatch get the same colour, so the area has a single tone.
pgSrafura Ispuna(COLORREF boja)
{
    pgSrafura s;
    s.m_nTip = 0;
    s.m_bProvidna = 0;
    s.m_crIspuna = boja;
    s.m_crSrafura = boja;
    return s;
}

// The context is given polylines, so a lone segment is wrapped in one. Callers test IsEmpty first
// and pass no empty segment.
CPoliLinija2d Poli(const CDuz2d& d)
{
    CPoliLinija2d p;
    p.DodajSegment(d, CToler::gDefltTol, false);
    return p;
}

// Metres per drawing unit of the working drawing, 1 without a document.
double MetaraPoJedinici()
{
    // A scale of zero or less counts as no scale and gives 1, so callers may divide by the result.
    // In a drawing in centimetres it is 0.01, and 3 m become 3 / 0.01 = 300 units.
    CBaseManager mgr;
    CId idDokumenta;
    if (CDokument::exists(mgr, idDokumenta))
        if (TOtvoreno<const CDokument> d(mgr, idDokumenta); d && d->GetKolikoJeMetaraACADUnit() > 0)
            return d->GetKolikoJeMetaraACADUnit();
    return 1.0;
}
} // namespace

// The data is only pointed to and never deleted here, so it must outlive the control.
CEditWithGCjednokrakoStepeniste::CEditWithGCjednokrakoStepeniste(CWizardJednokrakoStepeniste* podaci)
    : m_pPodaci(podaci)
{
}

void CEditWithGCjednokrakoStepeniste::PreDraw()
{
    gfnPripremaPregleda(GetGC());
}

void CEditWithGCjednokrakoStepeniste::Draw()
{
    // Without a valid page, data or a context the sketch stays empty; the methods below rely on
    // this test and use the pointers unchecked.
    if (m_nStranica < 1 || m_nStranica > 5 || !m_pPodaci || !GetGC()) return;
    const double k = MetaraPoJedinici();
    if (m_nStranica == 5)
        _NacrtajPrikaz(k);
    else
        _NacrtajUlaznuStranicu(k);
}

// Outline, bars, dimensions and letters are all in metres here. The factor k is needed only on
// page 4, where the series lines come in drawing units.
void CEditWithGCjednokrakoStepeniste::_NacrtajUlaznuStranicu(double k)
{
    CCmndGfxContext* gc = GetGC();
    const CEntPrDataSet_Dijalog& dijalog = gEntDrawSett.getR().m_Dijalog;
    const pgLinija obris = Olovka(dijalog.m_NormalnaLinija, 1.0, 1);
    const pgLinija kota = Olovka(dijalog.m_SekundarnaLinija, 1.0, 1);
    const COLORREF bojaSipke = AcedGetRGB(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke);
    pgTekst tekst;
    tekst.m_crBoja = (COLORREF)dijalog.m_NormalanTekst;
    tekst.m_dVisina = 0.08;

    const CWizardJednokrakoStepeniste& p = *m_pPodaci;
    const int strana = m_nStranica;
    const bool tipsko = gnNacinPrikazaStepenista == 0;

    // The typical stair lives for this pass only.
    std::unique_ptr<CWizardJednokrakoStepeniste> tip;
    if (tipsko)
    {
        // The typical stair takes over the user's single bar flags, so its bars are grouped the
        // way the page's fields are.
        tip = std::make_unique<CWizardJednokrakoStepeniste>();
        tip->SetFabrickeVrednosti();
        tip->m_bJedinstvenaSipkaDonjaZona = p.m_bJedinstvenaSipkaDonjaZona;
        tip->m_bJedinstvenaSipkaGornjaZona = p.m_bJedinstvenaSipkaGornjaZona;
    }
    // With the typical stair, s is the temporary object, so the writes to its fields below don't
    // reach the user's data.
    CWizardJednokrakoStepeniste& s = tipsko ? *tip : *m_pPodaci;

    OCArray<CDuz2d> kontura, kote;
    OCArray<CPoliLinija2d> sipke;
    OCArray<CTacka2d> strelice;
    CArray<double, double> precnici;
    // This first call supplies the bars to be drawn. On the typical stair they still have factory
    // visibility; the user's choice is applied later, through v.
    s.NapraviCrtezStranice(strana, kontura, sipke, precnici, nullptr, nullptr, 1, 1);
    if (tipsko)
    {
        // The second call is for the dimension lines and arrows, which should follow the user's
        // visibility, so the flags are copied only now, after the bars were made.
        std::copy(std::begin(p.m_bVidljivost), std::end(p.m_bVidljivost), std::begin(s.m_bVidljivost));
        // For this call the single bar flags are cleared in the data and passed as arguments
        // instead, the upper zone's first.
        s.m_bJedinstvenaSipkaDonjaZona = 0;
        s.m_bJedinstvenaSipkaGornjaZona = 0;
        OCArray<CPoliLinija2d> sipke2;
        CArray<double, double> precnici2;
        // Emptied so that the outline of the first call isn't kept beside that of the second.
        kontura.RemoveAll();
        s.NapraviCrtezStranice(strana, kontura, sipke2, precnici2, &kote, &strelice,
                               p.m_bJedinstvenaSipkaGornjaZona, p.m_bJedinstvenaSipkaDonjaZona);
        // The flags are put back because page 4 goes on using s for the transverse series.
        s.m_bJedinstvenaSipkaDonjaZona = p.m_bJedinstvenaSipkaDonjaZona;
        s.m_bJedinstvenaSipkaGornjaZona = p.m_bJedinstvenaSipkaGornjaZona;
    }

    gc->SelectPen(obris);
    for (int i = 0; i < kontura.GetSize(); ++i)
        if (!kontura[i].IsEmpty()) gc->Polyline(Poli(kontura[i]), CGfxContext::Plain);

    // Page 1 has no bars. On page 4 the typical stair shows its main bars as layers in the block
    // below, so they are skipped here.
    if (strana == 2 || strana == 3 || (strana == 4 && !tipsko))
    {
        // Maps the order of the drawn bars to the groups' visibility flags. Page 4 keeps all ones,
        // so nothing is hidden there.
        int v[CWizardJednokrakoStepeniste::kBrojGrupa] = {1, 1, 1, 1, 1, 1};
        if (strana == 2)
        {
            v[0] = p.m_bVidljivost[3];
            v[1] = p.m_bVidljivost[5];
            v[2] = p.m_bVidljivost[4];
        }
        else if (strana == 3)
        {
            // A group taken over by a single bar follows the flag of the bar's own group: with a
            // lower single bar the first bar of page 3 obeys flag 4 instead of 0.
            v[0] = p.m_bVidljivost[p.m_bJedinstvenaSipkaDonjaZona ? 4 : 0];
            v[1] = p.m_bVidljivost[p.m_bJedinstvenaSipkaGornjaZona ? 3 : 1];
            v[2] = p.m_bVidljivost[2];
        }
        for (int i = 0; i < sipke.GetSize(); ++i)
        {
            // Bars from index 6 on belong to no group, so no flag can hide them.
            if (sipke[i].BrojSegmenata() == 0 || (i < 6 && !v[i])) continue;
            gc->SelectPen(Olovka((int)bojaSipke, i < precnici.GetSize() ? precnici[i] : 0.0, 0));
            gc->Polyline(sipke[i], CGfxContext::Plain);
        }
    }

    if (strana == 4)
    {
        CLinijaSerije linije[CWizardJednokrakoStepeniste::kBrojGrupa];
        if (tipsko)
        {
            OCArray<CDuz2d> slojevi;
            CArray<double, double> precniciSlojeva;
            s.NapraviLinijeSerijaPoprecne(linije, &slojevi, &precniciSlojeva);
            for (int i = 0; i < slojevi.GetSize(); ++i)
            {
                if (slojevi[i].IsEmpty()) continue;
                gc->SelectPen(Olovka(dijalog.m_SekundarnaLinija,
                                     i < precniciSlojeva.GetSize() ? precniciSlojeva[i] : 0.0, 0));
                gc->Polyline(Poli(slojevi[i]), CGfxContext::Plain);
            }
        }
        else
            s.NapraviLinijeSerijaPoprecne(linije);

        // The transverse bars as dots of the bar's diameter, at least 2 pixels in radius.
        const double d = GetVrednostCelika(s.m_strCelikPoprecne, s.m_strOblikovanjePoprecne);
        gc->SelectBrush(Ispuna(bojaSipke));
        const long r = std::max(2L, gc->ToDevice(d / 2, 1));
        for (const CLinijaSerije& l : linije)
        {
            const CPoliLinija3d& poli = l.GetPoli3d();
            if (poli.BrojCvorova() < 2) continue;
            CArray<double, double> t;
            l.GetParametrePresekaZaCrtanje(t, 0, nullptr, 0);
            const CTacka& a = poli.GetCvor(0);
            const CTacka& b = poli.GetCvor(1);
            // Brings the series line to metres: at 0.01 m per unit, x = 250 becomes 2.5, where the
            // outline is.
            const CDuz2d duz(CTacka2d(a.GetX() * k, a.GetY() * k), CTacka2d(b.GetX() * k, b.GetY() * k));
            // The dots are painted straight on the device context, past gc, so the zoom extent has
            // to be told of them separately.
            for (int i = 0; i < t.GetSize(); ++i)
                gc->UpdateZoomAllGabarit(duz.Linear(t[i]));
            if (CDC* dc = gc->GetSafeDC())
            {
                // Without a pen the dots are pure fill. The old pen must be selected again before
                // the device context is released.
                CGdiObject* stara = dc->SelectStockObject(NULL_PEN);
                for (int i = 0; i < t.GetSize(); ++i)
                {
                    const CPoint c = gc->ToDevice(duz.Linear(t[i]));
                    // GDI leaves the right and bottom edge of the box out, hence the + 1: for r =
                    // 2 the box runs from c - 2 to c + 3.
                    dc->Ellipse(c.x - r, c.y - r, c.x + r + 1, c.y + r + 1);
                }
                if (stara) dc->SelectObject(static_cast<CPen*>(stara));
            }
            gc->ReleaseSafeDC();
        }
        gc->SelectNullBrush();
    }

    // The user's stair ends here; dimensions and letters have fixed meaning only on the typical
    // one.
    if (!tipsko) return;
    gc->SelectPen(kota);
    for (int i = 0; i < kote.GetSize(); ++i)
        if (!kote[i].IsEmpty()) gc->Polyline(Poli(kote[i]), CGfxContext::Plain);
    gc->SelectBrush(Ispuna((COLORREF)dijalog.m_SekundarnaLinija));
    // Three points in a row make one arrowhead, and an incomplete rest is ignored: 7 points give
    // two triangles.
    for (int i = 0; i + 2 < strelice.GetSize(); i += 3)
    {
        CPoliLinija2d trougao;
        trougao.DodajSegment(CDuz2d(strelice[i], strelice[i + 1]), CToler::gDefltTol, false);
        trougao.DodajSegment(CDuz2d(strelice[i + 1], strelice[i + 2]), CToler::gDefltTol, false);
        trougao.DodajSegment(CDuz2d(strelice[i + 2], strelice[i]), CToler::gDefltTol, false);
        int greska = 0;
        const CPovrsina2d povrsina(trougao, greska);
        // A triangle that can't form an area, such as a flattened one, reports an error and is
        // left out.
        if (!greska) gc->Polyarea(povrsina, nullptr);
    }
    gc->SelectNullBrush();

    gc->SelectFont(tekst, kArial, 0, 1.0);
    const auto slovo = [&](const wchar_t* t, double x, double y) { gc->Text(CString(t), CTacka2d(x, y)); };
    const int gornja = p.m_bJedinstvenaSipkaGornjaZona, donja = p.m_bJedinstvenaSipkaDonjaZona;
    const int* vid = p.m_bVidljivost;
    switch (strana)
    {
    case 1:
        for (const SSlovo& sl : kSlovaStrane1)
            slovo(sl.tekst, sl.x, sl.y);
        break;
    case 2:
        // Letters appear only for visible groups. With a single bar the S letter goes too, since
        // the flight length is then disabled on the page.
        if (vid[3])
        {
            slovo(L"P1", 2.25, 1.17);
            if (!gornja) slovo(L"S1", 1.74, 1.18);
        }
        if (vid[4])
        {
            slovo(L"P2", 2.65, 1.35);
            if (!donja) slovo(L"S2", 2.28, 0.24);
        }
        if (vid[5])
        {
            slovo(L"P3", 2.05, 0.55);
            slovo(L"S3", 1.12, 1.09);
        }
        break;
    case 3:
        // The same choice of flag as for v above; the two must agree, or letters would stand
        // beside hidden bars.
        if (vid[donja ? 4 : 0])
        {
            slovo(L"P2", 0.45, -0.01);
            if (!donja) slovo(L"S2", 1.1, 0.1);
        }
        if (vid[gornja ? 3 : 1])
        {
            slovo(L"P1", 0.2, -0.32);
            if (!gornja) slovo(L"S1", 0.35, 0.93);
        }
        if (vid[2])
        {
            slovo(L"P3", 0.64, 0.78);
            slovo(L"S3", 1.5, -0.15);
        }
        break;
    // Only page 4 gets here, as Draw sends page 5 elsewhere.
    default:
        slovo(L"e", 1.35, -0.02);
        break;
    }
}

// Works in drawing units, because the series in the plan come in them. What the wizard data gives
// in metres is divided by k.
void CEditWithGCjednokrakoStepeniste::_NacrtajPrikaz(double k)
{
    CCmndGfxContext* gc = GetGC();
    const CEntPrDataSet_Dijalog& dijalog = gEntDrawSett.getR().m_Dijalog;
    const pgLinija obris = Olovka(dijalog.m_NormalnaLinija, 1.0, 1);
    const COLORREF bojaSipke = AcedGetRGB(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke);
    const CWizardJednokrakoStepeniste& p = *m_pPodaci;
    const auto uJedinice = [k](const CDuz2d& d)
    {
        return CDuz2d(CTacka2d(d.GetTeme1().GetX() / k, d.GetTeme1().GetY() / k),
                      CTacka2d(d.GetTeme2().GetX() / k, d.GetTeme2().GetY() / k));
    };

    OCArray<CDuz2d> kontura;
    OCArray<CPoliLinija2d> sipke;
    CArray<double, double> precnici;
    bool imaGabarit = false;
    double najvecaY = 0;
    if (p.m_bPogledSaStrane)
    {
        p.NapraviCrtezStranice(5, kontura, sipke, precnici, nullptr, nullptr, 1, 1);
        gc->SelectPen(obris);
        for (int i = 0; i < kontura.GetSize(); ++i)
        {
            const CDuz2d d = uJedinice(kontura[i]);
            for (const CTacka2d& t : {d.GetTeme1(), d.GetTeme2()})
            {
                // The first point sets the maximum, so an outline wholly below zero is measured
                // correctly. Points count even when the formwork isn't shown, which keeps the top
                // view at the same height either way.
                najvecaY = imaGabarit ? std::max(najvecaY, t.GetY()) : t.GetY();
                imaGabarit = true;
            }
            if (p.m_bPrikazOplate && !d.IsEmpty()) gc->Polyline(Poli(d), CGfxContext::Plain);
        }
    }
    // The top view lies above the side view, as in the created drawing.
    const double pomak = imaGabarit ? 1.8 * najvecaY : 0.0;

    if (p.m_bPogledOdozgo && p.m_bPrikazOplate)
    {
        OCArray<CDuz2d> osnova;
        p.DajLinijeOsnove(osnova);
        gc->SelectPen(obris);
        for (int i = 0; i < osnova.GetSize(); ++i)
        {
            CDuz2d d = uJedinice(osnova[i]);
            // The shift is already in drawing units, so it is added after the conversion.
            d = CDuz2d(CTacka2d(d.GetTeme1().GetX(), d.GetTeme1().GetY() + pomak),
                       CTacka2d(d.GetTeme2().GetX(), d.GetTeme2().GetY() + pomak));
            if (!d.IsEmpty()) gc->Polyline(Poli(d), CGfxContext::Plain);
        }
    }

    if (!p.m_bPrikazArmature) return;
    if (p.m_bPogledSaStrane)
    {
        CTransform2d S2;
        S2.Skaliraj(CTacka2d(0, 0), 1 / k);
        for (int i = 0; i < sipke.GetSize(); ++i)
        {
            if (sipke[i].BrojSegmenata() == 0) continue;
            CPoliLinija2d b = sipke[i];
            b.Transformisi(S2);
            // The diameter is scaled like the geometry: 0.012 m at 0.01 m per unit gives a width
            // of 1.2.
            gc->SelectPen(Olovka((int)bojaSipke, (i < precnici.GetSize() ? precnici[i] : 0.0) / k, 0));
            gc->Polyline(b, CGfxContext::Plain);
        }
    }
    // The reinforcement objects exist for this pass only: the plan is never applied, so the
    // drawing gains nothing, and it owns them, so every way out drops them.
    CPlanKreiranja plan;
    CArray<int, int> gornjaZona;
    // The main bars must come first: this call fills gornjaZona, which the transverse
    // reinforcement takes as input.
    p.NapraviGlavneSipke(plan, gornjaZona, 1, CToler::gDefltTol);
    // Entities from this index on are the transverse ones, which lets the side view skip the main
    // series.
    const int prvaPoprecna = plan.BrojEntiteta();
    // If the transverse bars fail, the top view loses its main series too; the outlines and the
    // side view's bars are already drawn.
    if (!p.NapraviPoprecnuArmaturu(plan, gornjaZona, CToler::gDefltTol) || plan.BrojPozicija() == 0) return;
    // The transverse bars were added last, so the last position in the plan is theirs.
    const APozicijaSipke* poprecna = plan.Pozicija(plan.BrojPozicija() - 1);
    const CTransform konverzija = CTransform::GetConvert2dTo3d();
    if (p.m_bPogledSaStrane)
        for (int i = prvaPoprecna; i < plan.BrojEntiteta(); ++i)
            if (auto* serija = dynamic_cast<CKonstSerijaUpoprecnomPreseku*>(plan.Entitet(i)))
            {
                // The entity is changed in place, which is harmless because the plan is dropped
                // after this pass.
                serija->transformBy(konverzija.GetAcGeMatrix3d());
                serija->CrtajSeUdijalogu(gc, CPodaciZaDCCrtanjeKSPop(nullptr, poprecna, 0));
            }
    if (!p.m_bPogledOdozgo) return;
    CTransform t;
    t.Transliraj(CVektor(0, pomak, 0));
    t.DodajTransform(konverzija);
    // The main series first, each with its group's position, then the transverse ones.
    for (int i = 0; i < plan.BrojEntiteta(); ++i)
        if (auto* serija = dynamic_cast<CKonstSerijaUosnovi*>(plan.Entitet(i)))
        {
            // The main series differ in position, so it is looked up for each entity, unlike the
            // single one used in the side view.
            const APozicijaSipke* pozicija = plan.Pozicija(plan.PozicijaEntiteta(i));
            serija->transformBy(t.GetAcGeMatrix3d());
            serija->CrtajSeUdijalogu(gc, CPodaciZaDCCrtanjeKSO(nullptr, pozicija, 0));
        }
}
