/*
 * Draws the preview of a bar series in a section, in the form chosen by m_nNacinPrikaza: the
 * parent position's bar, the series inside its outline, the series' bars in 3D, or the drawing's
 * bars with the position highlighted. Draw paints the geometry and DrawEx adds side names or
 * arrows in window coordinates. Both get the series from the dialog on each call, so nothing about
 * it is cached here. The orbit centre is computed separately by AzurirajOrbitu, from the same
 * geometry and view transform that Draw uses.
 */
#include "cmdbarseries/previews/EditWithCmndGCpresekPrikaz.h"
#include "cmdbarseries/previews/AInterfaceKaDijalogu.h"
#include "cmdbarseries/previews/AcadDrawingSwitch_presekPrikaz.h"
#include "cmdbarseries/previews/EditWithCmndGCLinijaSerije.h"
#include "cmdbarseries/previews/EditWithCmndGCprikaz.h"
#include "command/core/HighlightedRedrawUtility.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "gfxcontext/CrtezSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/HostAppServices.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KonfigListaStilaKote_SerijaUPoduznomPreseku.h"
#include "settings/KonfigListaStilaKote_SerijaUPoprecnomPreseku.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
// The side labels and the arrows keep this many pixels from the edges of the view.
constexpr long kUvlacenje = 10;

pgLinija Pero(COLORREF boja)
{
    return CEditWithCmndGCLinijaSerije::Olovka(boja);
}

// The dimension-line option of the series' style; a name not in the list takes the first one.
template <class Lista> int KotnaLinija(int klasa, CString const& stil)
{
    // The answer stays 1 without a working database or a document, and also when the list is empty
    // or of another type than Lista.
    if (!acdbHostApplicationServices()->workingDatabase()) return 1;
    CBaseManager mgr;
    CDokument* d = CDokument::getR(mgr);
    if (!d) return 1;
    int kotna = 1;
    const auto* lista = dynamic_cast<const Lista*>(d->GetStilKoteR().ConfigListR(klasa));
    if (lista && lista->Count() > 0)
    {
        int i = lista->Find(stil);
        if (i < 0) i = 0;
        kotna = lista->DataSetR(i).m_stilOznake.m_bKotnaLinija;
    }
    // The option has been copied into kotna by now, so nothing read through the document is needed
    // after it is closed.
    mgr.closeobj(d);
    return kotna;
}
} // namespace

// Display kinds share indices in pairs: 0 and 1 give 0, 2 and 3 give 1, and 4 stands alone as 2.
// Any other kind gives -1, which a caller must test before using the result as an index.
int VrstaPrikazaUIndeks(int vrsta)
{
    switch (vrsta)
    {
    case 0:
    case 1:
        return 0;
    case 2:
    case 3:
        return 1;
    case 4:
        return 2;
    default:
        return -1;
    }
}

std::unique_ptr<AAcadDrawingSwitch> CEditWithCmndGCpresekPrikaz::NoviPrekidac()
{
    return std::make_unique<CAcadDrawingSwitch_presekPrikaz>(this);
}

// The cast is unchecked and relies on m_pSwitch holding the object that NoviPrekidac makes; a
// different switch type there would need this method changed too. Before a switch exists the
// result is null.
CAcadDrawingSwitch_presekPrikaz* CEditWithCmndGCpresekPrikaz::DajPrekidac() const
{
    return static_cast<CAcadDrawingSwitch_presekPrikaz*>(m_pSwitch.get());
}

// Null without a dialog, and also when the dialog's series is not a section series, because the
// cast then fails. Callers therefore have to test the result.
AKonstSerijaPresek* CEditWithCmndGCpresekPrikaz::Serija()
{
    return m_pDijalog ? dynamic_cast<AKonstSerijaPresek*>(m_pDijalog->DajSerijuUPreseku()) : nullptr;
}

// The gate for Draw: a dialog, exactly one section series, and a parent position to read the bar
// from. NacrtajSeriju and the 3D case use m_pDijalog without testing it because this has already
// passed.
bool CEditWithCmndGCpresekPrikaz::ImaSeriju()
{
    if (!m_pDijalog || m_pDijalog->ViseSerija()) return false;
    AKonstSerijaPresek* serija = Serija();
    return serija && !serija->GetParent().IsNull();
}

// The turn by the dialog's section angle about the Z axis through the origin, with a mirroring in
// the XZ plane if the dialog asks for it; identity without a dialog. NacrtajPoziciju and
// AzurirajOrbitu both use it, so the orbit centre stays on the bar as drawn.
CTransform CEditWithCmndGCpresekPrikaz::TransformPogleda()
{
    CTransform V;
    V.SetJed();
    if (!m_pDijalog) return V;
    V.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), m_pDijalog->DajUgaoPreseka());
    if (m_pDijalog->DajOkoYOse()) V.Simetrija(CRavan::ravanxz);
    return V;
}

void CEditWithCmndGCpresekPrikaz::PreDraw()
{
    GetGC()->SetZoomAllMargin(1.15);
    SetCurrentViewColors();
}

void CEditWithCmndGCpresekPrikaz::NacrtajPoziciju(APozicijaSipke const& pozicija)
{
    CCmndGfxContext* gc = GetGC();
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    const pgLinija pero = Pero(AcedGetRGB(pozicija.GetUzengija() ? s.m_Sipka.m_Boja.m_nBojaUzengije
                                                                 : s.m_Sipka.m_Boja.m_nBojaSipke));
    const CTransform V = TransformPogleda();

    CPoliLinija3d sipka;
    pozicija.DajSavijenuKanonizovanuPolilinijuPozicije(sipka, nullptr, false, nullptr);
    sipka.Transformisi(V);
    gc->SelectPen(pero);
    gc->Polyline3d(sipka, CGfxContext::Plain);

    // The segment labels on the bar moved into its canonical placement, then into the view.
    CGeometrijaSipke g = pozicija.GetGeometrijuSipke();
    // C is computed from the untransformed geometry and must be taken before g is changed. It is
    // kept afterwards because the labels also need its scale.
    CTransform C;
    g.GetTransformacijuUkanonskiPolozaj(C, CToler::gDefltTol);
    g.Transformisi(C);
    g.Transformisi(V);
    CArray<SZakonPromene> zakoni;
    CId id = pozicija.objectId();
    CHighlightedRedrawUtility::InicijalizacijaZakonaPromeneSegmenata(id, zakoni);
    // The labelling expects one law for each place counted by BrojZakona. If the position supplies
    // fewer, the defaults for this geometry are used, so a bar without stored laws can still be
    // labelled.
    if (zakoni.GetSize() < CHighlightedRedrawUtility::BrojZakona(g))
        CVarPozicijaSipke::DefaultInicijalizacijaZakonaPromeneSegmenata(g, zakoni);
    CHighlightedRedrawUtility::ObelezavanjeGeometrijeSipke(gc, GetRazmera(), g, C.GetScale() * V.GetScale(),
                                                           m_dMetaraPoJedinici, zakoni, -1, 1, 0);

    // Couplers and threads at the ends.
    NacrtajNavoje(gc, pozicija, Serija(), g, pero, GetRazmera() / m_dMetaraPoJedinici);
}

// Draws the symbols at the two bar ends. The geometry g must already be in view coordinates, as
// NacrtajPoziciju leaves it, since nothing is transformed here. The factor f scales the symbol's
// width and height from the settings to the size in the drawing. The series may be null.
void CEditWithCmndGCpresekPrikaz::NacrtajNavoje(CCmndGfxContext* gc, APozicijaSipke const& pozicija,
                                                ASerija const* serija, CGeometrijaSipke const& g,
                                                pgLinija const& pero, double f)
{
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    for (int kraj = 1; kraj <= 2; ++kraj)
    {
        const int kuka = pozicija.GetTipKuke(kraj);
        // Only hook types 3 and 4 carry a symbol. For type 3 its kind follows from the series'
        // indicator type at that end, or from 0 without a series; type 4 takes kind 1 whatever the
        // series says.
        if (kuka != 3 && kuka != 4) continue;
        const int vrsta = kuka == 3 ? CCrtezSipke::DajVrstuPokazivacaZaCrtanjeNavojaSpojnice(
                                          serija ? serija->DajTipPokazivaca(kraj) : 0)
                                    : 1;
        const epgSimbolNavojaSpojnice& simbol = s.m_Sipka.DajSimbolNavojaSpojnice(vrsta);
        // A fresh copy for each end, so a symbol's own colour at end 1 does not carry over to end
        // 2.
        pgLinija peroSimbola = pero;
        if (simbol.m_bSopstvenaBoja) ACrtezEntiteta::acadColor_to_pgLinija(simbol.m_nBoja, peroSimbola);
        OCArray<CPoliLinija3d> linije;
        g.DajPoliLinijeZaCrtanjeNavojaSpojnice(kraj == 1 ? 1 : 0, vrsta, f * simbol.m_dSirina,
                                               f * simbol.m_dVisina, simbol.DajBrojNavoja(), linije,
                                               CToler::gDefltTol);
        gc->SelectPen(peroSimbola);
        for (int i = 0; i < linije.GetSize(); ++i)
            gc->Polyline3d(linije[i], CGfxContext::Plain);
    }
}

// Every series type other than the longitudinal one is looked up in the cross-section list.
int CEditWithCmndGCpresekPrikaz::KotnaLinijaStila(int tipSerije, CString const& stil)
{
    if (tipSerije == eKonstSerijaUPoduznomPreseku)
        return KotnaLinija<CKonfigListaStilaKote_SerijaUPoduznomPreseku>(SerijaUPoduznomPreseku, stil);
    return KotnaLinija<CKonfigListaStilaKote_SerijaUPoprecnomPreseku>(SerijaUPoprecnomPreseku, stil);
}

void CEditWithCmndGCpresekPrikaz::NacrtajSeriju(AKonstSerijaPresek& serija)
{
    CCmndGfxContext* gc = GetGC();
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    gc->SelectPen(Pero((COLORREF)s.m_Dijalog.m_SekundarnaLinija));
    // Without an outline nothing is drawn, not even the series itself, so PostaviPocetnuKonturu
    // has to supply one first.
    if (m_kontura.BrojSegmenata() == 0) return;
    // Transformisi works in place, so a copy is flattened. Converting m_kontura itself would apply
    // the conversion again at every redraw.
    CPoliLinija3d kontura = m_kontura;
    kontura.Transformisi(CTransform::GetConvert3dTo2d());
    gc->Polyline3d(kontura, CGfxContext::Plain);

    // A dialog colour of -1 means that none was chosen: m_crBoja then keeps the value the data
    // object was constructed with.
    const int boja = m_pDijalog->DajBoju();
    if (auto* poduzna = dynamic_cast<CKonstSerijaUpoduznomPreseku*>(&serija))
    {
        CPodaciZaDCCrtanjeKSPod podaci;
        podaci.m_bKotnaLinija = KotnaLinija<CKonfigListaStilaKote_SerijaUPoduznomPreseku>(
            SerijaUPoduznomPreseku, serija.GetStilKotiranja());
        if (boja != -1) podaci.m_crBoja = AcedGetRGB(boja);
        poduzna->CrtajSeUdijalogu(gc, podaci);
    }
    else if (auto* poprecna = dynamic_cast<CKonstSerijaUpoprecnomPreseku*>(&serija))
    {
        CPodaciZaDCCrtanjeKSPop podaci;
        podaci.m_bKotnaLinija = KotnaLinijaStila(serija.TipSerije(), serija.GetStilKotiranja());
        if (boja != -1) podaci.m_crBoja = AcedGetRGB(boja);
        poprecna->CrtajSeUdijalogu(gc, podaci);
    }
}

void CEditWithCmndGCpresekPrikaz::Draw()
{
    if (!ImaSeriju()) return;
    AKonstSerijaPresek* serija = Serija();
    CCmndGfxContext* gc = GetGC();
    switch (m_nNacinPrikaza)
    {
    case kGeometrijaPozicije:
    {
        CBaseManager mgr;
        // The position is opened for reading through the manager and has to stay open until
        // NacrtajPoziciju is done with it, hence the close after the drawing.
        auto* pozicija = dynamic_cast<APozicijaSipke*>(mgr.getobjR(serija->GetParent()));
        if (pozicija) NacrtajPoziciju(*pozicija);
        mgr.closeobj(pozicija);
        break;
    }
    case kPrikazSerije:
        NacrtajSeriju(*serija);
        break;
    case k3DPrikazSerije:
    {
        int boja = m_pDijalog->DajBoju();
        // With no colour chosen in the dialog, the bar colour comes from the settings of the
        // series' own kind, longitudinal or cross section.
        if (boja == -1)
        {
            const CEntityPropertyDataSet& s = gEntDrawSett.getR();
            boja = dynamic_cast<CKonstSerijaUpoduznomPreseku*>(serija)
                       ? s.m_SerijaUPoduznomPreseku.m_BojaSipke.m_nBoja
                       : s.m_SerijaUPoprecnomPreseku.m_BojaSipke.m_nBoja;
        }
        gc->SelectPen(Pero(AcedGetRGB(boja)));
        OCArray<CPoliLinija3d> sipke;
        DajGeometrije3d(sipke, CToler::gDefltTol);
        for (int i = 0; i < sipke.GetSize(); ++i)
            gc->Polyline3d(sipke[i], CGfxContext::Plain);
        break;
    }
    case kSipkeIzOplate:
    case kSveSipke:
    {
        // The base class drawing runs only while the switch reports that drawing is on. The
        // highlighted bars follow it in either case.
        if (m_pSwitch && m_pSwitch->GetDrawStatus()) CEditWithCmndGCPreview::Draw();
        NacrtajSipkeCrteza(gc, m_nNacinPrikaza, m_idOplata, serija->GetParent());
        break;
    }
    default:
        break;
    }
}

void CEditWithCmndGCpresekPrikaz::NacrtajSipkeCrteza(CCmndGfxContext* gc, int vrsta, CId const& oplata,
                                                     CId const& pozicija)
{
    CHighlightedRedrawUtility::CIstaknute istaknute;
    CHighlightedRedrawUtility::CSavijanja savijanja;
    istaknute.InitHashTable(10);
    savijanja.InitHashTable(10);
    // The series' position is the only entry in the highlighted set. The tables are sized before
    // this first insertion.
    istaknute.SetAt(pozicija.AsInt64(), 0);
    CId izabrana = oplata;
    CHighlightedRedrawUtility::HighlightedRedraw(gc, vrsta == kSipkeIzOplate ? 0 : 1, izabrana, istaknute,
                                                 savijanja);
}

// The list is emptied first, so without a series or a parent position the caller gets an empty
// list and not the bars of an earlier call.
void CEditWithCmndGCpresekPrikaz::DajGeometrije3d(OCArray<CPoliLinija3d>& out, CToler const&)
{
    out.RemoveAll();
    AKonstSerijaPresek* serija = Serija();
    if (!serija || serija->GetParent().IsNull()) return;
    // The series reads its parent position itself.
    std::vector<CPoliLinija3d> sipke;
    serija->GetGeometrijeZa3dPrikaz(sipke);
    for (const CPoliLinija3d& s : sipke)
        out.Add(s);
}

void CEditWithCmndGCpresekPrikaz::AzurirajOrbitu()
{
    // Orbiting is switched before the checks below, so it follows the display kind even when there
    // is no dialog or series. In that case the centre keeps its previous value.
    if (m_nNacinPrikaza == kGeometrijaPozicije || m_nNacinPrikaza == k3DPrikazSerije)
        OrbitUkljuci(53, 7);
    else
        OrbitIskljuci();
    if (!m_pDijalog) return;
    AKonstSerijaPresek* serija = Serija();
    if (!serija || serija->GetParent().IsNull()) return;
    if (m_nNacinPrikaza == kGeometrijaPozicije)
    {
        CBaseManager mgr;
        auto* pozicija = dynamic_cast<APozicijaSipke*>(mgr.getobjR(serija->GetParent()));
        if (!pozicija) return;
        CPoliLinija3d sipka;
        pozicija->DajSavijenuKanonizovanuPolilinijuPozicije(sipka, nullptr, false, nullptr);
        mgr.closeobj(pozicija);
        sipka.Transformisi(TransformPogleda());
        // A bar without segments has no useful extents, so the centre is left where it was.
        if (sipka.BrojSegmenata() > 0) OrbitSetCentar(sipka.GetGabarit().GetCentar());
    }
    else if (m_nNacinPrikaza == k3DPrikazSerije)
    {
        OCArray<CPoliLinija3d> sipke;
        DajGeometrije3d(sipke, CToler::gDefltTol);
        if (sipke.GetSize() == 0) return;
        // The extents start from the first bar and grow over the rest, so the centre is that of
        // the whole series and not of one bar. The empty list was turned away just above.
        CGabarit g = sipke[0].GetGabarit();
        for (int i = 1; i < sipke.GetSize(); ++i)
            g.Prosiri(sipke[i].GetGabarit());
        OrbitSetCentar(g.GetCentar());
    }
}

// Finds where a ray from the middle of the view, in direction (dx, dy), meets the view rectangle
// shrunk by m on each side. For a view from (0, 0) to (100, 60) and m = 10 the rectangle is 10 to
// 90 by 10 to 50 and the middle is (50, 30); direction (1, 0) gives (90, 30).
CTacka2d CEditWithCmndGCpresekPrikaz::TackaNaIvici(CGabarit2d const& pogled, double m, double dx, double dy)
{
    const double x0 = pogled.GetMinTeme().GetX() + m, y0 = pogled.GetMinTeme().GetY() + m,
                 x1 = pogled.GetMaxTeme().GetX() - m, y1 = pogled.GetMaxTeme().GetY() - m;
    const CTacka2d e((x0 + x1) / 2, (y0 + y1) / 2);
    const double c = std::hypot(x1 - x0, y1 - y0);
    // The direction is expected to have unit length. Twice the diagonal is then enough to leave
    // the rectangle whatever the direction: in the example c is about 89.4, so the ray ends near x
    // = 229, well past 90.
    const CDuz2d zrak(e, CTacka2d(e.GetX() + 2 * c * dx, e.GetY() + 2 * c * dy));
    // Left, top, right, bottom.
    const CDuz2d strane[4] = {
        CDuz2d(CTacka2d(x0, y0), CTacka2d(x0, y1)), CDuz2d(CTacka2d(x0, y1), CTacka2d(x1, y1)),
        CDuz2d(CTacka2d(x1, y1), CTacka2d(x1, y0)), CDuz2d(CTacka2d(x1, y0), CTacka2d(x0, y0))};
    // A zero direction makes the ray a single point, and the label goes to the middle of the view.
    if (zrak.GetTeme1() == zrak.GetTeme2()) return e;
    for (const CDuz2d& strana : strane)
    {
        CTacka2d p;
        if (zrak.PresekSaDuzi(strana, p, CToler::gDefltTol)) return p;
    }
    return e;
}

bool CEditWithCmndGCpresekPrikaz::DajTackeOznakaStrana(CPoint tacke[4])
{
    if (!m_pDijalog) return false;
    AKonstSerijaPresek* serija = Serija();
    CCmndGfxContext* gc = GetGC();
    if (!serija || !gc) return false;
    CTransform T;
    serija->GetLinijaSerije().GetTransformToKesh(T, CToler::gDefltTol);
    // The directions are carried from the series' own frame back to the view, hence the inverse.
    // If the transform cannot be inverted, identity leaves the labels along the plain view axes.
    if (!T.InvertujTransformaciju()) T.SetJed();
    TackeOznakaStrana(gc, T, tacke);
    return true;
}

void CEditWithCmndGCpresekPrikaz::TackeOznakaStrana(CCmndGfxContext* gc, CTransform const& T, CPoint tacke[4])
{
    // Left, right, up and down, the order that the tacke array and the label texts share.
    const double smerovi[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    const double u = gc->ToWorld(kUvlacenje, 0);
    for (int i = 0; i < 4; ++i)
    {
        CVektor v(smerovi[i][0], smerovi[i][1], 0);
        v.Transformisi(T);
        const double duzina = std::hypot(v.GetX(), v.GetY());
        // Only the part of the direction in the view plane counts. If next to nothing is left of
        // it, zeros are passed instead of dividing by a tiny length, and TackaNaIvici answers with
        // the middle.
        const double dx = duzina > 1e-12 ? v.GetX() / duzina : 0, dy = duzina > 1e-12 ? v.GetY() / duzina : 0;
        tacke[i] = gc->ToDisplayDevice(TackaNaIvici(gc->GetVisibleWorldWindow(), u, dx, dy));
    }
}

void CEditWithCmndGCpresekPrikaz::DajRedosledOznakaStrana(int redosled[4])
{
    CPoint t[4];
    // Without points the order is the identity, so each side keeps its own slot.
    if (!DajTackeOznakaStrana(t))
    {
        for (int i = 0; i < 4; ++i)
            redosled[i] = i;
        return;
    }
    RedosledOznakaStrana(t, redosled);
}

// Fills slots 0 to 3 with the indices of the points having the smallest x, largest x, smallest y
// and largest y; window y grows downwards, so smallest y is topmost. With points (50,10), (50,50),
// (90,30) and (10,30) the result is 3, 2, 0, 1: point 3 is leftmost, 2 rightmost, 0 topmost and 1
// bottommost.
void CEditWithCmndGCpresekPrikaz::RedosledOznakaStrana(CPoint const t[4], int redosled[4])
{
    for (int i = 0; i < 4; ++i)
        redosled[i] = i;
    // A swap for one slot can upset another that was already settled, so the passes repeat until
    // one makes no swap, four at most. The comparisons are strict, so equal coordinates do not
    // keep swapping back and forth. Entries are only exchanged, so the result remains a
    // permutation of 0 to 3.
    for (int prolaz = 0; prolaz < 4; ++prolaz)
    {
        bool zamena = false;
        for (int j = 0; j < 4; ++j)
        {
            auto zameni = [&](int k)
            {
                std::swap(redosled[k], redosled[j]);
                zamena = true;
            };
            if (t[redosled[0]].x > t[redosled[j]].x) zameni(0);
            if (t[redosled[1]].x < t[redosled[j]].x) zameni(1);
            if (t[redosled[2]].y > t[redosled[j]].y) zameni(2);
            if (t[redosled[3]].y < t[redosled[j]].y) zameni(3);
        }
        if (!zamena) break;
    }
}

void CEditWithCmndGCpresekPrikaz::NacrtajOznakeStrana()
{
    CPoint t[4];
    if (!DajTackeOznakaStrana(t)) return;
    const CString* oznake[4] = {&m_strLevo, &m_strDesno, &m_strGore, &m_strDole};
    NapisiOznakeStrana(GetGC(), t, oznake);
}

void CEditWithCmndGCpresekPrikaz::NapisiOznakeStrana(CCmndGfxContext* gc, CPoint const t[4],
                                                     CString const* const oznake[4])
{
    int redosled[4];
    RedosledOznakaStrana(t, redosled);
    CEditWithCmndGCprikaz::NapisiOznake(gc,
                                        [&](CDC* dc)
                                        {
                                            // One vertical shift, half the height of the second
                                            // label, serves all four texts. Text i goes to the
                                            // point ranked for slot i, so the left name stands at
                                            // the leftmost point even when the series is turned or
                                            // mirrored.
                                            const int pola = dc->GetTextExtent(*oznake[1]).cy / 2;
                                            for (int i = 0; i < 4; ++i)
                                                dc->TextOut(t[redosled[i]].x, t[redosled[i]].y + pola,
                                                            *oznake[i]);
                                        });
}

void CEditWithCmndGCpresekPrikaz::NacrtajStrelice(CCmndGfxContext* gc)
{
    // Only while the view is not turned.
    const CTransform& pogled = gc->GetMapping2d3d().GetTransform();
    CVektor x(1, 0, 0), y(0, 1, 0);
    x.Transformisi(pogled);
    y.Transformisi(pogled);
    // The view axes must map onto themselves; after any orbiting the arrows would no longer point
    // along the drawn bar's plane, so they are left out.
    if (!x.IsEqual(CVektor(1, 0, 0), CToler::gDefltTol) || !y.IsEqual(CVektor(0, 1, 0), CToler::gDefltTol))
        return;
    const double u = gc->ToWorld(kUvlacenje, 0);
    const CGabarit2d& w = gc->GetVisibleWorldWindow();
    // An arrow outline pointing right, in multiples of u: the tail is at x = 0 and the tip at (2,
    // 0). With u worth 10 pixels it is 20 pixels long and 20 across the head. The tail side is
    // left open for the joining line below.
    const double strela[7][2] = {{0, 0.5}, {1, 0.5}, {1, 1}, {2, 0}, {1, -1}, {1, -0.5}, {0, -0.5}};
    CDC* dc = gc->GetSafeDisplayDC();
    if (!dc) return;
    CPen pen(PS_SOLID, 1, (COLORREF)gEntDrawSett.getR().m_Dijalog.m_SekundarnaLinija);
    CPen* staroPero = dc->SelectObject(&pen);
    const double x0 = w.GetMinTeme().GetX() + u;
    const double yGore = w.GetMaxTeme().GetY() - 3 * u, yDole = w.GetMinTeme().GetY() + 3 * u;
    auto tacka = [&](int i, double oy)
    { return gc->ToDisplayDevice(CTacka2d(x0 + strela[i][0] * u, oy + strela[i][1] * u)); };
    for (double oy : {yGore, yDole})
    {
        dc->MoveTo(tacka(0, oy));
        for (int i = 1; i < 7; ++i)
            dc->LineTo(tacka(i, oy));
    }
    // Joins the lower tail corner of the upper arrow to the upper tail corner of the lower one,
    // making the two arrows one connected figure.
    dc->MoveTo(tacka(6, yGore));
    dc->LineTo(tacka(0, yDole));
    // The old pen goes back before the context is released and before pen is destroyed at the end
    // of the method, since a GDI pen must not be deleted while it is selected.
    dc->SelectObject(staroPero);
    gc->ReleaseSafeDisplayDC(dc);
}

void CEditWithCmndGCpresekPrikaz::DrawEx()
{
    if (!m_pDijalog) return;
    if (m_nNacinPrikaza == kPrikazSerije)
        NacrtajOznakeStrana();
    else if (m_nNacinPrikaza == kGeometrijaPozicije && dynamic_cast<CKonstSerijaUpoduznomPreseku*>(Serija()))
        NacrtajStrelice(GetGC());
}
