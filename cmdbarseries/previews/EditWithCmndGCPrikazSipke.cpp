/*
 * Shows the dialog's working position and series in one of five view kinds and lets clicks and a
 * menu choose the current bar segment. Draw first asks ImaSipku, then hands over to the routine of
 * the view kind. In the position view NapraviSipku builds the bar in m_sipka, and the labels,
 * markers and click test all work on that polyline, so it has to be built before them.
 * AzurirajOrbitu sets the orbit's centre, for a cross section from the value Nacrtaj3d left in
 * m_centarPreseka.
 */
#include "cmdbarseries/previews/EditWithCmndGCPrikazSipke.h"
#include "cmdbarseries/previews/AInterfaceKaDijalogu2.h"
#include "cmdbarseries/previews/AcadDrawingSwitch_PrikazSipke.h"
#include "cmdbarseries/previews/EditWithCmndGCLinijaSerije.h"
#include "cmdbarseries/previews/EditWithCmndGCpresekPrikaz.h"
#include "command/core/HighlightedRedrawUtility.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/ASegment3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/HostAppServices.h"
#include "settings/EntityDrawSettings.h"
#include "ui/CMenu.h"
#include "ui/Cursor.h"
#include "ui/Mouse.h"

#include <memory>
#include <numbers>
#include <vector>

namespace
{
CToler const& Tol()
{
    return CToler::gDefltTol;
}

using Presek = CEditWithCmndGCpresekPrikaz;

pgLinija Pero(COLORREF boja)
{
    return CEditWithCmndGCLinijaSerije::Olovka(boja);
}

// The segment's middle (mid) or end point; false without the segment.
bool TackaSegmenta(CPoliLinija3d const& p, int i, bool sredina, CTacka& t)
{
    ASegment3d* seg = nullptr;
    if (i < 0 || i >= p.BrojSegmenata() || !p.GetSegment(i, seg) || !seg) return false;
    // GetSegment hands the segment over to the caller, so it is owned here and freed on return. On
    // failure t keeps its old value.
    const std::unique_ptr<ASegment3d> vlasnik(seg);
    t = sredina ? seg->SrednjaTacka() : seg->GetTeme2();
    return true;
}

CPoliLinija3d Segment(CPoliLinija3d const& p, int i)
{
    // A segment that cannot be had gives an empty polyline. The index is not checked here: the
    // callers keep it below BrojSegmenata.
    CPoliLinija3d out;
    ASegment3d* seg = nullptr;
    if (p.GetSegment(i, seg) && seg)
    {
        const std::unique_ptr<ASegment3d> vlasnik(seg);
        out.DodajSegment(*seg, TPL_KRAJ, 0, Tol());
    }
    return out;
}
} // namespace

std::unique_ptr<AAcadDrawingSwitch> CEditWithCmndGCPrikazSipke::NoviPrekidac()
{
    return std::make_unique<CAcadDrawingSwitch_PrikazSipke>(this);
}

CAcadDrawingSwitch_PrikazSipke* CEditWithCmndGCPrikazSipke::DajPrekidac() const
{
    // The cast relies on NoviPrekidac above making this very type. The result is null until the
    // control has been subclassed.
    return static_cast<CAcadDrawingSwitch_PrikazSipke*>(m_pSwitch.get());
}

void CEditWithCmndGCPrikazSipke::PostaviTekuciSegment(int segment)
{
    // A circular bar has no segments to choose between, so a request for segment 3 becomes 0, and
    // the dialog is told the 0 that was stored.
    m_nTekuciSegment = KruznaSipka() ? 0 : segment;
    if (m_pDijalog) m_pDijalog->PromenaSegmenta(m_nTekuciSegment);
}

void CEditWithCmndGCPrikazSipke::PostaviOplatu(CId const& oplata)
{
    // Setting the same id again returns early and so keeps the present zoom.
    if (oplata == m_idOplata) return;
    m_idOplata = oplata;
    if (m_hWnd) SetZoomAllGabarit(1);
}

CVarPozicijaSipke* CEditWithCmndGCPrikazSipke::Pozicija()
{
    return m_pDijalog ? m_pDijalog->DajPoziciju() : nullptr;
}

bool CEditWithCmndGCPrikazSipke::KruznaSipka(CVarPozicijaSipke const* p)
{
    return p && p->GetGeometrijuSipke().GetTip() == tgsKrug;
}

int CEditWithCmndGCPrikazSipke::BrojSegmenata(CVarPozicijaSipke const* p)
{
    return p ? p->GetGeometrijuSipke().GetPoliLinija3d().BrojSegmenata() : 0;
}

bool CEditWithCmndGCPrikazSipke::ImaSipku()
{
    if (!m_pDijalog || m_pDijalog->ViseSerija()) return false;
    CVarPozicijaSipke* p = Pozicija();
    if (!p || !m_pDijalog->DajSeriju()) return false;
    // Only the polyline type needs segments to count as a bar; a circle or another type counts
    // even when its polyline has none.
    return p->GetGeometrijuSipke().GetTip() != tgsPoli || BrojSegmenata() > 0;
}

void CEditWithCmndGCPrikazSipke::PreDraw()
{
    GetGC()->SetZoomAllMargin(1.15);
    SetCurrentViewColors();
}

// Builds three forms of the bar in one pose: m_sipka with its plain segments for labels, markers
// and clicks, nacrtana for drawing, and zastavice for the dashes of excluded segments. V returns
// the turn from the canonical position, and the identity for a series in plan.
void CEditWithCmndGCPrikazSipke::NapraviSipku(CVarPozicijaSipke const& pozicija, CPoliLinija3d& nacrtana,
                                              CPoliLinija3d& zastavice, CTransform& V)
{
    V.SetJed();
    pozicija.DajKanonizovanuPolilinijuPozicije(m_sipka);
    ASerija* serija = m_pDijalog->DajSeriju();
    if (auto* uOsnovi = dynamic_cast<CPromSerijaUosnovi*>(serija))
    {
        // The series' representative of the position, its lower corner at the origin.
        double osnovni = 0;
        uOsnovi->GetReprezentaNaParam(m_sipka, osnovni, Tol());
        // The series may give back an empty polyline; the canonical one then takes its place, so
        // that there is still something to draw and click.
        if (m_sipka.BrojSegmenata() == 0) pozicija.DajKanonizovanuPolilinijuPozicije(m_sipka);
        nacrtana = m_sipka;
        zastavice = m_sipka;
        const CTacka dole = m_sipka.GetGabarit().GetMinTeme();
        CTransform pomak;
        pomak.SetJed();
        // With the lower corner at (120, 40, 0) the shift is (-120, -40, 0). All three polylines
        // take it, or the markers and dashes would lie beside the bar.
        pomak.Transliraj(CVektor(-dole.GetX(), -dole.GetY(), -dole.GetZ()));
        m_sipka.Transformisi(pomak);
        nacrtana.Transformisi(pomak);
        zastavice.Transformisi(pomak);
        // V stays the identity although the bar was shifted: NacrtajOznakeSegmenata puts the
        // shifted m_sipka into its geometry instead of moving that by V.
        return;
    }
    const double ugao =
        m_nVrstaSerije == ePromSerijaUPoprecnomPreseku ? m_pDijalog->DajUgao() : pozicija.GetUgao();
    const CTacka o(0, 0, 0);
    // The order of the turns matters: a turn about z and a half turn about x do not commute in
    // general, so swapping these lines would change the pose. A longitudinal section gets its
    // quarter turn last.
    V.Rotiraj(o, CVektor(0, 0, 1), ugao);
    int okoX = 0, okoY = 0;
    m_pDijalog->DajObrtanjeSipke(okoX, okoY);
    if (okoX) V.Rotiraj(o, CVektor(0, 0, 1), std::numbers::pi);
    if (okoY) V.Rotiraj(o, CVektor(1, 0, 0), std::numbers::pi);
    if (m_nVrstaSerije == ePromSerijaUPoduznomPreseku) V.Rotiraj(o, CVektor(0, 0, 1), std::numbers::pi / 2);
    m_sipka.Transformisi(V);
    // The bent form comes from the position in its canonical place, so it needs the same V as
    // m_sipka to lie on it.
    pozicija.DajSavijenuKanonizovanuPolilinijuPozicije(nacrtana, nullptr, false, nullptr);
    nacrtana.Transformisi(V);
    zastavice = m_sipka;
}

void CEditWithCmndGCPrikazSipke::NacrtajPoziciju(CVarPozicijaSipke const& pozicija)
{
    CCmndGfxContext* gc = GetGC();
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    const pgLinija pero = Pero(AcedGetRGB(pozicija.GetUzengija() ? s.m_Sipka.m_Boja.m_nBojaUzengije
                                                                 : s.m_Sipka.m_Boja.m_nBojaSipke));
    CPoliLinija3d nacrtana, zastavice;
    CTransform V;
    // Has to run before the label and marker calls below, which read m_sipka and V.
    NapraviSipku(pozicija, nacrtana, zastavice, V);

    CArray<int> iskljuceni;
    if (m_nVrstaSerije == ePromSerijaUOsnovi && m_pDijalog->DajIskljuceneSegmente(iskljuceni))
    {
        pgLinija isprekidana;
        isprekidana.m_nTip = 2;
        isprekidana.m_dDebljina = 5.0;
        isprekidana.m_bDebljinaUPikselima = 1;
        isprekidana.m_crBoja = gc->GetDiscreteColor(CGfxContext::ContrastFaint);
        gc->SelectPen(isprekidana);
        // Stops at the shorter of the two lists: with 5 segments and 3 flags only segments 0 to 2
        // are looked at. The dashes are drawn before the bar, so the bar lies over them.
        for (int j = 0; j < zastavice.BrojSegmenata() && j < iskljuceni.GetSize(); ++j)
            if (iskljuceni[j]) gc->Polyline3d(Segment(zastavice, j), CGfxContext::Plain);
    }
    // Chosen only here because the dashed pen may have been current until now.
    gc->SelectPen(pero);
    gc->Polyline3d(nacrtana, CGfxContext::Plain);
    NacrtajOznakeSegmenata(pozicija, V, pero);
    NacrtajMarkere(pozicija, pero);
}

void CEditWithCmndGCPrikazSipke::NacrtajOznakeSegmenata(CVarPozicijaSipke const& pozicija,
                                                        CTransform const& V, pgLinija const& pero)
{
    // Works on a copy, so the position itself is not moved. The copy goes to the canonical place
    // by C and then through V, the same way as the drawn bar.
    CGeometrijaSipke g = pozicija.GetGeometrijuSipke();
    CTransform C;
    g.GetTransformacijuUkanonskiPolozaj(C, Tol());
    g.Transformisi(C);
    g.Transformisi(V);
    // In plan the drawn bar is the series' shifted representative, so the labels must follow that
    // polyline and not the position's own.
    if (m_nVrstaSerije == ePromSerijaUOsnovi) g.SetPoliLinija3d(m_sipka, Tol());

    // The bars the laws are read off: the series' own for a defining series in cross section.
    ASerija* serija = m_pDijalog->DajSeriju();
    // The pointer stays null unless bars are collected here, and the list has to outlive the calls
    // below that are given its address.
    OCArray<CPoliLinija3d> geometrije;
    const OCArray<CPoliLinija3d>* saGeometrijama = nullptr;
    bool konstruisan = false;
    // A position formed by hand skips both cases: its laws are read without a list of bars, even
    // when its area has no segments.
    if (!pozicija.GetRucnoPravljena())
    {
        auto* poprecna = dynamic_cast<CPromSerijaUpoprecnomPreseku*>(serija);
        if (poprecna && poprecna->GetOriginalna())
        {
            std::vector<CPoliLinija3d> sipke;
            poprecna->GetGeometrijeZa3dPrikaz(sipke);
            for (CPoliLinija3d const& p : sipke)
                geometrije.Add(p);
            saGeometrijama = &geometrije;
        }
        else if (pozicija.GetOblastSerije().GetPoli2d().BrojSegmenata() == 0)
            konstruisan = true;
    }
    CArray<SZakonPromene> zakoni;
    const CGeometrijaSipke& svoja = pozicija.GetGeometrijuSipke();
    if (svoja.GetTip() == tgsPoli)
    {
        // One entry per segment. When the position has no area to read laws from, the entries keep
        // their default values.
        zakoni.SetSize(svoja.GetPoliLinija3d().BrojSegmenata());
        if (!konstruisan)
            for (int i = 0; i < zakoni.GetSize(); ++i)
                pozicija.DajZakonPromeneSegmenta(i, zakoni[i], saGeometrijama);
    }
    else if (svoja.GetTip() == tgsKrug)
    {
        // A circle gets two entries: the law of its only segment, and a second one made from the
        // overlap length.
        zakoni.SetSize(2);
        if (!konstruisan) pozicija.DajZakonPromeneSegmenta(0, zakoni[0], saGeometrijama);
        zakoni[1] = SZakonPromene(svoja.GetDuzinaPreklopa());
    }
    CCmndGfxContext* gc = GetGC();
    // g has been scaled by C and then by V, so the product of the two scales goes along with it.
    CHighlightedRedrawUtility::ObelezavanjeGeometrijeSipke(gc, GetRazmera(), g, C.GetScale() * V.GetScale(),
                                                           m_dMetaraPoJedinici, zakoni, m_nTekuciSegment, 1,
                                                           m_pDijalog->DajSamoOdabrane());
    // The factor is the scale over the metres per unit: a scale of 50 with 0.01 gives 5000.
    Presek::NacrtajNavoje(gc, pozicija, serija, g, pero, GetRazmera() / m_dMetaraPoJedinici);
}

void CEditWithCmndGCPrikazSipke::NacrtajMarkere(CVarPozicijaSipke const& pozicija, pgLinija const& pero)
{
    CCmndGfxContext* gc = GetGC();
    const CEntPrDataSet_Dijalog& boje = gEntDrawSett.getR().m_Dijalog;
    auto marker = [&](CTacka const& t, int stil)
    {
        // The point goes through the current mapping and then to pixels, so the marker follows the
        // orbit while its radius of 6 stays the same at every zoom.
        const CPoint p = gc->ToDevice(gc->GetMapping2d3d().ToDrawing2d(t));
        ASerija::KruzniMarker(gc->GetSafeDC(), p, 6, stil, (COLORREF)boje.m_TackastiSimbol);
        gc->ReleaseSafeDC();
    };
    const CArray<int>* saCrteza = m_pDijalog->DajSegmenteSaCrteza();
    auto naCrtezu = [&](int i)
    {
        // No list means that no length is taken from the drawing, so no segment gets the style 1
        // marker from this test.
        if (!saCrteza) return false;
        for (int k = 0; k < saCrteza->GetSize(); ++k)
            if ((*saCrteza)[k] == i) return true;
        return false;
    };
    const ETipGeometrijeSipke tip = pozicija.GetGeometrijuSipke().GetTip();
    if (tip == tgsPoli)
    {
        pgLinija selektovana = pero;
        selektovana.m_crBoja = boje.m_SelektovanaLinija;
        const bool poprecni = m_nVrstaSerije == ePromSerijaUPoprecnomPreseku;
        for (int i = 0; i < m_sipka.BrojSegmenata(); ++i)
        {
            if (i == m_nTekuciSegment)
            {
                // The current segment is drawn again over the finished bar, with the bar's pen in
                // another colour so that the weight matches.
                gc->SelectPen(selektovana);
                gc->Polyline3d(Segment(m_sipka, i), CGfxContext::Plain);
            }
            CTacka sredina;
            if (!TackaSegmenta(m_sipka, i, true, sredina)) continue;
            // Where GetFunSeg gives zero, the middle gets a style 0 marker, except in cross
            // section. Otherwise only a segment listed as taken from the drawing is marked, in
            // style 1: if just segment 2 is listed and all have a non-zero GetFunSeg, one marker
            // appears.
            if (!pozicija.GetFunSeg(i))
            {
                if (!poprecni) marker(sredina, 0);
            }
            else if (naCrtezu(i))
                marker(sredina, 1);
        }
    }
    else if (tip == tgsKrug && !pozicija.GetFunSeg(0))
    {
        // A circle is marked at the end point of its segment 0 and not at the middle.
        CTacka kraj;
        if (TackaSegmenta(m_sipka, 0, false, kraj)) marker(kraj, 1);
    }
}

CTransform CEditWithCmndGCPrikazSipke::TransformSerije(ASerija const& serija)
{
    // The extra outline and the side labels both use this transform, which keeps them in register
    // in the flat series view.
    CTransform T = serija.GetTransformSkal();
    T.DodajTransform(CTransform::GetConvert3dTo2d());
    return T;
}

void CEditWithCmndGCPrikazSipke::NacrtajSeriju(ASerija& serija)
{
    CCmndGfxContext* gc = GetGC();
    gc->SelectPen(Pero((COLORREF)gEntDrawSett.getR().m_Dijalog.m_SekundarnaLinija));
    const CTransform T = TransformSerije(serija);
    gc->Polyline3d(m_kontura, CGfxContext::Plain);
    // The series is shown flat, so the orbit's transform is replaced by the identity while it
    // draws. The saved mapping has to be put back at the end, or later drawing would lose the
    // orbit's turn.
    const CMapping2d3d stari = gc->GetMapping2d3d();
    CMapping2d3d jedinicni = stari;
    CTransform J;
    J.SetJed();
    jedinicni.SetTransform(J);
    gc->SetMapping2d3d(jedinicni);
    m_pDijalog->CrtajSeriju(gc);
    CPoliLinija3d dodatna;
    if (m_pDijalog->DajDodatnuKonturu(dodatna))
    {
        // The outline comes in the space of the series and is laid into the flat view here;
        // Nacrtaj3d draws the same outline in space without this step.
        dodatna.Transformisi(T);
        gc->SelectPen(Pero(RGB(0, 255, 0)));
        gc->Polyline3d(dodatna, CGfxContext::Plain);
    }
    gc->SetMapping2d3d(stari);
}

void CEditWithCmndGCPrikazSipke::Nacrtaj3d(ASerija& serija, CVarPozicijaSipke const& pozicija)
{
    CCmndGfxContext* gc = GetGC();
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    pgLinija pero = Pero(AcedGetRGB(s.m_SerijaUOsnovi.m_LinijaSerije.m_nBoja));
    gc->SelectPen(pero);
    int boja = m_pDijalog->DajBojuSerije();
    if (auto* poprecna = dynamic_cast<CPromSerijaUpoprecnomPreseku*>(&serija))
    {
        // Only a series with GetOriginalna set is drawn in space; otherwise the view stays empty
        // and m_centarPreseka keeps its last value.
        if (!poprecna->GetOriginalna()) return;
        if (boja == -1) boja = s.m_SerijaUPoprecnomPreseku.m_BojaSipke.m_nBoja;
        gc->SelectPen(Pero(AcedGetRGB(boja)));
        std::vector<CPoliLinija3d> sipke;
        poprecna->GetGeometrijeZa3dPrikaz(sipke);
        CGabarit g;
        bool prvi = true;
        for (CPoliLinija3d const& p : sipke)
        {
            gc->Polyline3d(p, CGfxContext::Plain);
            // A polyline without nodes has no extents to add. The box starts from the first bar
            // that has nodes, so the default box never enters the result.
            if (p.BrojCvorova() == 0) continue;
            if (prvi)
                g = p.GetGabarit();
            else
                g.Prosiri(p.GetGabarit());
            prvi = false;
        }
        // Kept for AzurirajOrbitu. When no bar has nodes the earlier centre stays.
        if (!prvi) m_centarPreseka = g.GetCentar();
        return;
    }
    auto* prom = dynamic_cast<APromSerija*>(&serija);
    // The same condition as for a cross section; the failed cast also covers series of other
    // types.
    if (!prom || !prom->GetOriginalna()) return;
    const int okoX = prom->GetOkoXose(), okoY = prom->GetOkoYose();
    CPoliLinija3d oblast;
    pozicija.GetOblastSerije().GetKaoPoli3d(oblast, Tol());
    gc->Polyline3d(oblast, CGfxContext::Plain);
    const bool uOsnovi = dynamic_cast<CPromSerijaUosnovi*>(prom) != nullptr;
    if (boja == -1)
        boja =
            uOsnovi ? s.m_SerijaUOsnovi.m_BojaSipke.m_nBoja : s.m_SerijaUPoduznomPreseku.m_BojaSipke.m_nBoja;
    gc->SelectPen(Pero(AcedGetRGB(boja)));
    // These values serve a series outside plan; in plan both are replaced below by those of the
    // series.
    double parametar = 0.5, osnovni = 0;
    if (uOsnovi)
    {
        parametar = prom->GetParamLS();
        CPoliLinija3d reprezent;
        // Called for osnovni, which the bar calculation below needs; the representative polyline
        // itself is not drawn here.
        pozicija.GetReprezentaNaParam(prom->GetParamSipke(), okoX, okoY, reprezent, osnovni, Tol());
    }
    OCArray<CPoliLinija3d> sipke;
    pozicija.GetIzracunateGeometrijeSipki(sipke, 1, okoX, okoY, nullptr, osnovni, parametar, Tol(), 0,
                                          nullptr, nullptr, false, nullptr);
    for (int i = 0; i < sipke.GetSize(); ++i)
        gc->Polyline3d(sipke[i], CGfxContext::Plain);
    CPoliLinija3d dodatna;
    if (m_pDijalog->DajDodatnuKonturu(dodatna))
    {
        gc->SelectPen(Pero(RGB(0, 255, 0)));
        gc->Polyline3d(dodatna, CGfxContext::Plain);
    }
}

void CEditWithCmndGCPrikazSipke::Draw()
{
    if (!ImaSipku())
    {
        // A click must not find a segment of an earlier bar.
        m_sipka = CPoliLinija3d();
        return;
    }
    ASerija* serija = m_pDijalog->DajSeriju();
    CVarPozicijaSipke* pozicija = Pozicija();
    CCmndGfxContext* gc = GetGC();
    switch (m_nNacinPrikaza)
    {
    case Presek::kGeometrijaPozicije:
        NacrtajPoziciju(*pozicija);
        break;
    case Presek::kPrikazSerije:
        NacrtajSeriju(*serija);
        break;
    case Presek::k3DPrikazSerije:
        Nacrtaj3d(*serija, *pozicija);
        break;
    case Presek::kSipkeIzOplate:
    case Presek::kSveSipke:
        // The host drawing is painted first, so that the bars picked out of it lie on top. Without
        // a switch, or with its status off, the bars are drawn alone.
        if (m_pSwitch && m_pSwitch->GetDrawStatus()) CEditWithCmndGCPreview::Draw();
        Presek::NacrtajSipkeCrteza(gc, m_nNacinPrikaza, m_idOplata, serija->GetParent());
        break;
    default:
        break;
    }
}

bool CEditWithCmndGCPrikazSipke::DajTackeOznakaStrana(CPoint tacke[4])
{
    if (!m_pDijalog) return false;
    ASerija* serija = m_pDijalog->DajSeriju();
    CCmndGfxContext* gc = GetGC();
    if (!serija || !gc) return false;
    CTransform T;
    m_pDijalog->DajLinijuSerije().GetTransformToKesh(T, Tol());
    // The inverse leads from the cache plane back to the line's system, and the series transform
    // then leads on to the flat view. If T has no inverse, the identity stands in and only the
    // series transform acts.
    if (!T.InvertujTransformaciju()) T.SetJed();
    T.DodajTransform(TransformSerije(*serija));
    Presek::TackeOznakaStrana(gc, T, tacke);
    return true;
}

void CEditWithCmndGCPrikazSipke::DajRedosledOznakaStrana(int redosled[4])
{
    CPoint t[4];
    // Without a dialog, series or graphics context the order is 0, 1, 2, 3, so redolsed is filled
    // in either case.
    if (!DajTackeOznakaStrana(t))
    {
        for (int i = 0; i < 4; ++i)
            redosled[i] = i;
        return;
    }
    Presek::RedosledOznakaStrana(t, redosled);
}

void CEditWithCmndGCPrikazSipke::DrawEx()
{
    if (!m_pDijalog) return;
    if (m_nNacinPrikaza == Presek::kPrikazSerije)
    {
        CPoint t[4];
        if (!DajTackeOznakaStrana(t)) return;
        const CString* oznake[4] = {&m_strLevo, &m_strDesno, &m_strGore, &m_strDole};
        Presek::NapisiOznakeStrana(GetGC(), t, oznake);
    }
    else if (m_nNacinPrikaza == Presek::kGeometrijaPozicije &&
             m_nVrstaSerije == ePromSerijaUPoduznomPreseku && ImaSipku())
        Presek::NacrtajStrelice(GetGC());
}

// Sets the orbit for the current view kind and position. It reads both but is not called when they
// change in this class, so the dialog calls it after such a change.
void CEditWithCmndGCPrikazSipke::AzurirajOrbitu()
{
    CVarPozicijaSipke* pozicija = Pozicija();
    if (!m_pDijalog || !pozicija) return;
    if (pozicija->GetGeometrijuSipke().GetTip() == tgsPoli && BrojSegmenata() == 0)
    {
        // A polyline without segments has no extents to take a centre from; the orbit turns about
        // the origin and stays on or off as it was.
        OrbitSetCentar(CTacka(0, 0, 0));
        return;
    }
    // Only the position view and the view in space can be turned; the flat series view and the
    // bars of the drawing switch the orbit off.
    if (m_nNacinPrikaza == Presek::kGeometrijaPozicije || m_nNacinPrikaza == Presek::k3DPrikazSerije)
        OrbitUkljuci(53, 7);
    else
        OrbitIskljuci();
    ASerija* serija = m_pDijalog->DajSeriju();
    if (m_nNacinPrikaza == Presek::kGeometrijaPozicije)
    {
        if (!serija) return;
        CPoliLinija3d nacrtana, zastavice;
        CTransform V;
        // The bar is built anew because the dialog's position may have changed since the last
        // drawing. This also renews m_sipka, which the click test reads.
        NapraviSipku(*pozicija, nacrtana, zastavice, V);
        if (m_sipka.BrojCvorova() > 0) OrbitSetCentar(m_sipka.GetGabarit().GetCentar());
    }
    else if (m_nNacinPrikaza == Presek::kPrikazSerije || m_nNacinPrikaza == Presek::k3DPrikazSerije)
    {
        if (auto* prom = dynamic_cast<APromSerija*>(serija))
        {
            CPoliLinija3d oblast;
            (prom->GetOriginalna() ? pozicija->GetOblastSerije() : prom->GetOblastSerije())
                .GetKaoPoli3d(oblast, Tol());
            if (oblast.BrojCvorova() > 0) OrbitSetCentar(oblast.GetGabarit().GetCentar());
        }
        else if (dynamic_cast<CPromSerijaUpoprecnomPreseku*>(serija))
            OrbitSetCentar(m_centarPreseka);
    }
}

void CEditWithCmndGCPrikazSipke::OnLButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGCPreview::OnLButtonDown(flags, point);
    // Clicks with Shift or Ctrl stay with the base class, and outside the position view m_sipka is
    // not what the user sees.
    if ((flags & (MK_SHIFT | MK_CONTROL)) || m_nNacinPrikaza != Presek::kGeometrijaPozicije ||
        KruznaSipka() || !m_pDijalog)
        return;
    const int segment = SegmentNaKliku(GetGC(), m_sipka, point, m_nTekuciSegment);
    // The current segment also gives -1, so a second click on it does not make the dialog load its
    // data again.
    if (segment < 0) return;
    m_nTekuciSegment = segment;
    m_pDijalog->PromenaSegmenta(segment);
}

void CEditWithCmndGCPrikazSipke::OnRButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGCPreview::OnRButtonDown(flags, point);
    // In the orbit's own menu zone the right click belongs to the orbit, so no segment menu is
    // opened there.
    if ((flags & (MK_SHIFT | MK_CONTROL)) || UZoniPopUpOrbita(point) || !m_pDijalog ||
        m_pDijalog->ViseSerija())
        return;
    CVarPozicijaSipke* pozicija = Pozicija();
    if (!pozicija || m_nNacinPrikaza != Presek::kGeometrijaPozicije || KruznaSipka() || BrojSegmenata() == 0)
        return;
    MeniSegmenata(*this, point);
}

int CEditWithCmndGCPrikazSipke::SegmentNaKliku(CCmndGfxContext* gc, CPoliLinija3d const& sipka, CPoint point,
                                               int tekuci)
{
    // The bar is turned as a copy, by the inverse transform of the view's mapping, so that the
    // nearest segment is sought in the picture as shown and m_sipka stays in space.
    CPoliLinija3d kopija = sipka;
    kopija.Transformisi(gc->GetMapping2d3d().GetInvTransform());
    double odstojanje = 0;
    const int segment = kopija.NajbliziSegmentNaProjekciji(gc->ToWorld(point), odstojanje, Tol());
    // The limit is 4 pixels in drawing units: at 0.5 units per pixel it is 2.0, so a distance of
    // 1.9 hits and 2.0 misses. The segment already current counts as a miss.
    return segment < 0 || segment == tekuci || odstojanje >= gc->ToWorld(4L, 1) ? -1 : segment;
}

void CEditWithCmndGCPrikazSipke::MeniSegmenata(CWnd& prozor, CPoint point)
{
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    // The menu is placed in screen coordinates while the click comes in those of the window. The
    // chosen item reaches prozor as a command, so that window has to handle both ids, as OnCommand
    // does here.
    CPoint naEkranu = point;
    prozor.ClientToScreen(&naEkranu);
    CMenu meni;
    meni.CreatePopupMenu();
    meni.AppendMenu(MF_STRING, kSledeciSegment, gPyLang.Do(L"Sledeci segment"));
    meni.AppendMenu(MF_STRING, kPrethodniSegment, gPyLang.Do(L"Prethodni segment"));
    meni.TrackPopupMenu(TPM_LEFTBUTTON, naEkranu.x, naEkranu.y, &prozor);
}

BOOL CEditWithCmndGCPrikazSipke::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (id != kSledeciSegment && id != kPrethodniSegment) return CEditWithCmndGC::OnCommand(wParam, lParam);
    const int n = BrojSegmenata();
    // Without segments the remainder below would divide by zero; the command still counts as
    // handled.
    if (n == 0) return TRUE;
    // The choice wraps at both ends: with n = 4 the next after 3 is 0, and the one before 0 is (4
    // + 0 - 1) % 4 = 3. Adding n first keeps the left side from going negative, where % would give
    // -1.
    m_nTekuciSegment = id == kSledeciSegment ? (m_nTekuciSegment + 1) % n : (n + m_nTekuciSegment - 1) % n;
    if (m_pDijalog) m_pDijalog->PromenaSegmenta(m_nTekuciSegment);
    return TRUE;
}
