#include "cmdmeshes/EditWithCmndGCSerijaMreze.h"
#include "cmdmeshes/OlovkaPregleda.h"
#include "cmdmeshes/AcadDrawingSwitch_SerijaMreze.h"
#include "cmdmeshes/GCSerijaMrezaNotifier.h"
#include "cmdmeshes/ZadnjiUnosMreza.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "gfx/CDC.h"
#include "gfx/CPen.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KonfigListaStilaKote_Mreza.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
CToler const& Tol()
{
    return CToler::gDefltTol;
}

// Ring k of the area in its own plane: 0 the outer contour, k hole k; false when there is none.
bool Prsten(CPovrsina3d const& oblast, int k, CPoliLinija2d& p)
{
    CPovrsina2d const& p2 = oblast.GetPovrsina2d();
    if (k < 0 || k > p2.BrojRupa()) return false;
    if (k == 0)
        p2.GetKontura(p);
    else
        p2.GetRupu(k - 1, p);
    return true;
}

// Segment i of the polyline on its own.
CPoliLinija2d Segment(CPoliLinija2d const& p, int i)
{
    CDuz2d duz;
    CLuk2d luk;
    return p.GetSegment(i, duz, luk, Tol()) == CSegment2d::SG_LUK2D ? CPoliLinija2d(luk, Tol())
                                                                    : CPoliLinija2d(duz, Tol());
}

// Two arcs of one centre and radius.
int JeKrug(CPoliLinija2d const& p)
{
    if (p.BrojSegmenata() != 2) return 0;
    CDuz2d d;
    CLuk2d a, b;
    if (p.GetSegment(0, d, a, Tol()) != CSegment2d::SG_LUK2D ||
        p.GetSegment(1, d, b, Tol()) != CSegment2d::SG_LUK2D)
        return 0;
    return a.GetCentar().IsEqual(b.GetCentar(), Tol()) && CToler::Jednaki(a.GetRadius(), b.GetRadius(), Tol())
               ? 1
               : 0;
}

CVektor2d Ravan(CVektor const& v)
{
    return CVektor2d(v.GetX(), v.GetY());
}

void NacrtajURavni(CCmndGfxContext* gc, CPoliLinija2d const& p, CTransform const& ravan)
{
    CPoliLinija3d p3(p, Tol());
    p3.Transformisi(ravan);
    gc->Polyline3d(p3, CGfxContext::Plain);
}

// The mesh style of the name, the document's first when the name is not there; flags of none 0.
void StilMreze(CString const& ime, int& zajednicka, int& samoKontura)
{
    zajednicka = samoKontura = 0;
    CBaseManager mgr;
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return;
    const auto* lista = dynamic_cast<const CKonfigListaStilaKote_Mreza*>(
        d->GetStilKoteR().ConfigListR((int)EKlasaStilaKotiranja::Mreza));
    if (lista && lista->Count() > 0)
    {
        const auto& stil = lista->DataSetR(std::max(0, lista->Find(ime)));
        zajednicka = stil.DajJeLiZajednickaDijag() ? 1 : 0;
        samoKontura = zajednicka && stil.DajJeLiSamoKontura() ? 1 : 0;
    }
    mgr.closeobj(d);
}

// The area's diagonal in the axes of the reference sheet, back in the area's plane.
void ZajednickaDijagonala(CEditMrezeData const& m, int prva, CTacka2d& a, CTacka2d& b)
{
    CVektor2d o = Ravan(m.m_refTabla.GetOrijentacija()), u = Ravan(m.m_refTabla.GetUpravan());
    o.Normalizuj(Tol());
    u.Normalizuj(Tol());
    CTransform2d uRavan;
    uRavan.SetKoef(0, 0, o.GetX());
    uRavan.SetKoef(1, 0, o.GetY());
    uRavan.SetKoef(0, 1, u.GetX());
    uRavan.SetKoef(1, 1, u.GetY());
    CTransform2d uOse = uRavan;
    CPovrsina2d p = m.m_oblast.GetPovrsina2d();
    if (uOse.InvertujTransformaciju())
        p.Transformisi(uOse);
    else
        uRavan.SetJed();
    p.GetDijagonalu(prva, a, b, Tol());
    a.Transformisi(uRavan);
    b.Transformisi(uRavan);
}

// The sheets of the mesh as the mesh drawing takes them.
void PopuniTable(CEditMrezeData const& m, int zajednicka,
                 CArray<CCrtezTableData, CCrtezTableData const&>& table)
{
    table.SetSize(m.m_tabli.GetSize());
    for (int k = 0; k < (int)m.m_tabli.GetSize(); ++k)
    {
        CTabla const& t = m.m_tabli[k];
        CCrtezTableData& d = table[k];
        d.m_povrsina.PostaviPovrsinu2d(t.GetGeometrija(m.m_refTabla));
        d.m_bDijagonala = false;
        if (zajednicka)
        {
            if (k == 0)
            {
                ZajednickaDijagonala(m, !t.GetDijagonala(), d.m_dijagonala1, d.m_dijagonala2);
                d.m_bDijagonala = true;
            }
            continue;
        }
        if (!t.DajDijagonaluZaCrtanje(d.m_dijagonala1, d.m_dijagonala2)) continue;
        const CTransform2d uOblast = t.UOblast(m.m_refTabla);
        d.m_dijagonala1.Transformisi(uOblast);
        d.m_dijagonala2.Transformisi(uOblast);
        d.m_bDijagonala = true;
    }
}

// Where the ray from the rectangle's centre along r leaves it; false when it does not.
bool IzlazIzPravougaonika(CGabarit2d const& g, CVektor2d const& r, CTacka2d& izlaz)
{
    const CTacka2d mn = g.GetMinTeme(), mx = g.GetMaxTeme();
    const CTacka2d c((mn.GetX() + mx.GetX()) / 2, (mn.GetY() + mx.GetY()) / 2);
    const double duzina = 2 * std::hypot(mx.GetX() - mn.GetX(), mx.GetY() - mn.GetY());
    const CDuz2d zrak(c, c + r * duzina);
    const CTacka2d temena[4] = {mn, CTacka2d(mx.GetX(), mn.GetY()), mx, CTacka2d(mn.GetX(), mx.GetY())};
    for (int i = 0; i < 4; ++i)
    {
        CTacka2d t;
        if (zrak.PresekSaDuzi(CDuz2d(temena[i], temena[(i + 1) % 4]), t, Tol()))
        {
            izlaz = t;
            return true;
        }
    }
    return false;
}

CVektor2d Zaokreni(CVektor2d const& v, double ugao)
{
    const double c = std::cos(ugao), s = std::sin(ugao);
    return CVektor2d(v.GetX() * c - v.GetY() * s, v.GetX() * s + v.GetY() * c);
}
} // namespace

CEditWithCmndGCSerijaMreze::CEditWithCmndGCSerijaMreze()
{
    const auto& podesavanja = gEntDrawSett.getR();
    m_crtez.m_olovkaDijagonale = OlovkaPregleda(1, AcedGetRGB(podesavanja.m_Mreza.m_Boja.m_nBojaDijagonale));
    m_olovkaMreze = OlovkaPregleda(1, AcedGetRGB(podesavanja.m_Mreza.m_Boja.m_nBojaMreze));
    m_olovkaObrisa = OlovkaPregleda(1, (unsigned long)podesavanja.m_Dijalog.m_PomocnaLinija);
    m_olovkaRefTable = OlovkaPregleda(5, (unsigned long)podesavanja.m_Dijalog.m_PomocnaLinija);
}

CEditWithCmndGCSerijaMreze::~CEditWithCmndGCSerijaMreze()
{
    delete m_pPrekidac;
}

void CEditWithCmndGCSerijaMreze::PreSubclassWindow()
{
    CEditWithCmndGCPreview::PreSubclassWindow();
    delete m_pPrekidac;
    m_pPrekidac = new CAcadDrawingSwitch_SerijaMreze(this);
}

void CEditWithCmndGCSerijaMreze::ApplyValues()
{
    SZadnjiUnosMreza& g = gZadnjiUnosSerijeMreza;
    const double u = g.m_dMetaraPoJedinici;
    for (int i = 0; i < m_mreze.GetSize(); ++i)
    {
        CEditMrezeData& m = m_mreze[i];
        CPodaciPoplocavanja& p = m.m_poplocavanje;
        if (g.m_bPrimeniDijagonala) m.m_nDijagonala = g.m_nDijagonala;
        if (g.m_bPrimeniUgaoNagiba) m.m_refTabla.SetUgaoNagiba(g.m_dUgaoNagiba);
        if (g.m_bPrimeniPravacNagiba) m.m_refTabla.SetPravacNagiba(g.m_nPravacNagiba);
        if (g.m_bPrimeniB)
        {
            m.m_refTabla.SetIntezitetOrijentacije(g.m_dB / u);
            m.m_dB = g.m_dB;
        }
        if (g.m_bPrimeniL)
        {
            m.m_refTabla.SetIntezitetUpravnog(g.m_dL / u);
            m.m_dL = g.m_dL;
        }
        if (g.m_bPrimeniToler) p.SetToler(g.m_dToler);
        if (g.m_bPrimeniDB) p.SetDB(g.m_dDB);
        if (g.m_bPrimeniDL) p.SetDL(g.m_dDL);
        if (g.m_bPrimeniAutoPop)
        {
            p.SetAutoPop(g.m_bAutoPop ? 1 : 0);
            p.SetAutoB(g.m_nAutoB);
            p.SetAutoL(g.m_nAutoL);
        }
        if (g.m_bPrimeniCikCakPop)
        {
            p.SetCikCakPop(g.m_bCikCakPop ? 1 : 0);
            p.SetCikCakStrana(g.m_bCikCakPoB ? 0 : 1);
        }
        if (g.m_bPrimeniKolicina1) m.m_nKolicina1 = g.m_nKolicina1;
        if (g.m_bPrimeniKolicina2) m.m_nKolicina2 = g.m_nKolicina2;
        if (g.m_bPrimeniKolicina3) m.m_nKolicina3 = g.m_nKolicina3;
    }
    SetShowSheets(false);
    g.m_bPonovoPoplocati = true;
}

void CEditWithCmndGCSerijaMreze::Retile()
{
    SZadnjiUnosMreza& g = gZadnjiUnosSerijeMreza;
    for (int i = 0; i < m_mreze.GetSize(); ++i)
    {
        CEditMrezeData& m = m_mreze[i];
        CMreza mreza;
        mreza.SetDijagonal(m.m_nDijagonala);
        mreza.SetRefTabla(m.m_refTabla);
        mreza.SetPoplocavanje(m.m_poplocavanje);
        mreza.GetOblast().SetPovrsinaPO(m.m_oblast);
        mreza.SetStanjePoplocanosti(m.m_nStanjePoplocanosti);
        mreza.SetArrTabli(m.m_tabli);
        mreza.SetStilKotiranja(m.m_strStilKotiranja);
        CPozicijaMreze pozicija;
        pozicija.SetB(m.m_dB);
        pozicija.SetL(m.m_dL);
        pozicija.SetKolicina1(m.m_nKolicina1);
        pozicija.SetKolicina2(m.m_nKolicina2);
        pozicija.SetKolicina3(m.m_nKolicina3);
        CPoplocavanje poplocavanje(mreza, pozicija, g.m_dMetaraPoJedinici,
                                   CPozicijaMreze::kTolerancijaPoplocavanja);
        poplocavanje.Poplocaj(nullptr, nullptr, nullptr);
        m.m_tabli = poplocavanje.GetArrTabli();
        m.m_nStanjePoplocanosti = mreza.GetStanjePoplocanosti();
        m.m_bAuto = mreza.IsAuto();
        m.m_bCikCak = mreza.IsCikCak();
    }
    SetShowSheets(true);
    g.m_bPonovoPoplocati = false;
}

void CEditWithCmndGCSerijaMreze::ApplyDiagonal()
{
    const SZadnjiUnosMreza& g = gZadnjiUnosSerijeMreza;
    if (!g.m_bPrimeniDijagonala) return;
    for (int i = 0; i < m_mreze.GetSize(); ++i)
    {
        CEditMrezeData& m = m_mreze[i];
        m.m_nDijagonala = g.m_nDijagonala;
        for (int k = 0; k < (int)m.m_tabli.GetSize(); ++k)
            m.m_tabli[k].SetDijagonala(g.m_nDijagonala);
    }
}

void CEditWithCmndGCSerijaMreze::ApplySideOffsets()
{
    if (m_mreze.GetSize() == 0) return;
    CEditMrezeData& m = m_mreze[0];
    const int r = (int)(m_nIzabraniSegment >> 16);
    CPoliLinija2d prsten;
    if (!Prsten(m.m_pocetnaOblast, r, prsten)) return;

    CArray<double, double> ofseti;
    ofseti.SetSize(prsten.BrojSegmenata());
    for (int i = 0; i < ofseti.GetSize(); ++i)
        ofseti[i] = 0.0;
    POSITION pos = m_ofseti.GetStartPosition();
    while (pos)
    {
        unsigned kljuc = 0;
        double ofset = 0;
        m_ofseti.GetNextAssoc(pos, kljuc, ofset);
        const int i = (int)(kljuc & 0xFFFF);
        if ((int)(kljuc >> 16) == r && i < ofseti.GetSize()) ofseti[i] = r == 0 ? ofset : -ofset;
    }

    // Whether the area can take the moved ring is settled before the dialog hears of it, so that
    // it never enables OK for an area that is then refused.
    CPoliLinija2d pomeren;
    CPovrsina2d nova;
    auto primeni = [&]() -> bool
    {
        if (!prsten.AdvancedOffsetKonture(ofseti, pomeren, Tol())) return false;
        CPovrsina2d const& tekuca = m.m_oblast.GetPovrsina2d();
        CPoliLinija2d spoljna;
        if (r == 0)
            spoljna = pomeren;
        else
            tekuca.GetKontura(spoljna);
        if (!nova.SetKontura(spoljna, Tol())) return false;
        for (int i = 0; i < tekuca.BrojRupa(); ++i)
        {
            CPoliLinija2d rupa;
            if (i + 1 == r)
                rupa = pomeren;
            else
                tekuca.GetRupu(i, rupa);
            if (!nova.MozeSeDodatiRupa(rupa, Tol())) return false;
            nova.DodajRupu(rupa);
        }
        return true;
    };
    m_bIspravnaGeometrija = primeni() ? 1 : 0;
    if (m_bIspravnaGeometrija)
    {
        m.m_oblast = CPovrsina3d(nova, m.m_oblast.GetTransform());
        gZadnjiUnosSerijeMreza.m_oblast = m.m_oblast;
    }
    if (m_pNotifier) m_pNotifier->OnOfsetPromenjen();
}

bool CEditWithCmndGCSerijaMreze::FindNearestSide(CTacka2d const& tacka, unsigned& kljuc, int& krug) const
{
    if (m_mreze.GetSize() == 0) return false;
    CPovrsina3d const& oblast = m_mreze[0].m_pocetnaOblast;
    CPovrsina2d const& p2 = oblast.GetPovrsina2d();
    if (p2.GetKontura()->BrojCvorova() == 0) return false;
    CTransform uPregled;
    if (CCmndGfxContext const* gc = GetGC()) uPregled = gc->GetMapping2d3d().GetInvTransform();

    double najblize = 0;
    bool nadjen = false;
    for (int k = 0; k <= p2.BrojRupa(); ++k)
    {
        CPoliLinija3d p3;
        oblast.GetKaoPoli3d(k - 1, p3, Tol());
        p3.Transformisi(uPregled);
        CPoliLinija2d p;
        p3.GetProjektovanuPoli2dSaLukovima(p, Tol());
        for (int i = 0; i < p.BrojSegmenata(); ++i)
        {
            CTacka2d q;
            int n = 0;
            const double d = Segment(p, i).NajblizaTackaNaPoliliniji(tacka, q, n, Tol());
            if (nadjen && d >= najblize) continue;
            nadjen = true;
            najblize = d;
            kljuc = Kljuc((unsigned)k, (unsigned)i);
            krug = JeKrug(p);
        }
    }
    return true;
}

void CEditWithCmndGCSerijaMreze::OnLButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGCPreview::OnLButtonDown(flags, point);
    CCmndGfxContext* gc = GetGC();
    if (!gc || m_mreze.GetSize() != 1 || m_nRezimIsticanja != 0) return;
    unsigned kljuc = 0;
    int krug = 0;
    if (!FindNearestSide(gc->ToWorld(point), kljuc, krug) || kljuc == m_nIzabraniSegment) return;
    m_nIzabraniSegment = kljuc;
    RequestRedraw();
    if (m_pNotifier) m_pNotifier->OnSegmentIzabran(krug);
}

void CEditWithCmndGCSerijaMreze::PreDraw()
{
    if (GetGC()) GetGC()->SetZoomAllMargin(1.15);
    SetCurrentViewColors();
}

void CEditWithCmndGCSerijaMreze::Draw()
{
    CCmndGfxContext* gc = GetGC();
    if (!gc) return;
    if (m_nRezimIsticanja != 0)
    {
        if (m_pPrekidac && m_pPrekidac->GetDrawStatus()) CEditWithCmndGCPreview::Draw();
        const bool prikazane = m_crtez.m_bCrtajTable;
        m_crtez.m_bCrtajTable = true;
        CHighlightedMrezaRedrawUtility::HighlightedRedraw(gc, m_nRezimIsticanja, m_idOplate, m_istaknute,
                                                          m_crtez, nullptr, -1);
        m_crtez.m_bCrtajTable = prikazane;
        return;
    }
    if (m_mreze.GetSize() == 1)
    {
        CEditMrezeData const& m = m_mreze[0];
        CReferentnaTabla const& ref = m.m_refTabla;
        CVektor2d o = Ravan(ref.GetOrijentacija()), u = Ravan(ref.GetUpravan());
        if (ref.GetUgaoNagiba() != 0)
        {
            if (ref.GetPravacNagiba() == 0)
                o = o * std::cos(ref.GetUgaoNagiba());
            else
                u = u * std::cos(ref.GetUgaoNagiba());
        }
        const CTacka2d P = ref.GetRefTacka();
        const CTacka2d temena[4] = {P, P + o, P + o + u, P + u};
        CPoliLinija2d okvir;
        for (int k = 0; k < 4; ++k)
            okvir.DodajSegment(CDuz2d(temena[k], temena[(k + 1) % 4]), Tol(), false);
        gc->SelectPen(m_olovkaRefTable);
        NacrtajURavni(gc, okvir, m.m_pocetnaOblast.GetTransform());
    }
    NacrtajMreze(gc);
    if (m_bIspravnaGeometrija && m_mreze.GetSize() == 1 && !m_bSidrenje) NacrtajIzabraniSegment(gc);
}

void CEditWithCmndGCSerijaMreze::NacrtajMreze(CCmndGfxContext* gc)
{
    const int tip = m_crtez.m_eTip;
    const pgLinija glavna = m_crtez.m_olovka;
    m_crtez.m_eTip = 3;
    m_crtez.m_olovka = m_olovkaObrisa;
    m_crtez.m_povrsinaPO = CPovrsina3d();
    m_crtez.m_table.RemoveAll();
    for (int i = 0; i < m_mreze.GetSize(); ++i)
    {
        m_crtez.m_povrsina = m_mreze[i].m_pocetnaOblast;
        m_crtez.Crtaj(gc);
    }
    if (m_bIspravnaGeometrija)
    {
        m_crtez.m_eTip = 4;
        for (int i = 0; i < m_mreze.GetSize(); ++i)
        {
            CEditMrezeData const& m = m_mreze[i];
            m_crtez.m_povrsinaPO = m.m_oblast;
            int zajednicka = 0, samoKontura = 0;
            StilMreze(m.m_strStilKotiranja, zajednicka, samoKontura);
            pgLinija olovka = m_olovkaMreze;
            olovka.m_crBoja = AcedGetRGB(m.m_nBoja);
            m_crtez.m_olovka = olovka;
            if (samoKontura)
                m_crtez.m_olovka.m_crBoja = (COLORREF)gc->GetDiscreteColor(CGfxContext::ContrastMedium);
            PopuniTable(m, zajednicka, m_crtez.m_table);
            m_crtez.m_bPoplocana = m.m_nStanjePoplocanosti != 0;
            m_crtez.Crtaj(gc);
            if (!samoKontura) continue;
            gc->SelectPen(olovka);
            for (int k = -1; k < m.m_pocetnaOblast.GetPovrsina2d().BrojRupa(); ++k)
            {
                CPoliLinija3d p3;
                m.m_pocetnaOblast.GetKaoPoli3d(k, p3, Tol());
                gc->Polyline3d(p3, CGfxContext::Plain);
            }
        }
    }
    m_crtez.m_table.RemoveAll();
    m_crtez.m_eTip = tip;
    m_crtez.m_olovka = glavna;
}

void CEditWithCmndGCSerijaMreze::NacrtajIzabraniSegment(CCmndGfxContext* gc) const
{
    CEditMrezeData const& m = m_mreze[0];
    CPoliLinija2d prsten;
    if (!Prsten(m.m_pocetnaOblast, (int)(m_nIzabraniSegment >> 16), prsten)) return;
    const int i = (int)(m_nIzabraniSegment & 0xFFFF);
    if (i >= prsten.BrojSegmenata()) return;
    gc->SelectPen(OlovkaPregleda(1, (unsigned long)gEntDrawSett.getR().m_Dijalog.m_SelektovanaLinija));
    NacrtajURavni(gc, Segment(prsten, i), m.m_pocetnaOblast.GetTransform());
}

void CEditWithCmndGCSerijaMreze::DrawEx()
{
    if (m_bSidrenje)
    {
        NacrtajStrelicu();
        return;
    }
    // The tiling engine answers 0 for a condition it was not asked to meet as well.
    bool neispunjeno = false;
    for (int i = 0; i < m_mreze.GetSize(); ++i)
    {
        CEditMrezeData const& m = m_mreze[i];
        neispunjeno = neispunjeno || (m.m_poplocavanje.GetAutoPop() && !m.m_bAuto) ||
                      (m.m_poplocavanje.GetCikCakPop() && !m.m_bCikCak);
    }
    if (neispunjeno) Obavestenje(CString(gPyLang.Do(L"Nije moguce ispunjenje svih zadatih uslova.")), 1);
    if (!m_bIspravnaGeometrija) Obavestenje(CString(gPyLang.Do(L"Promenjena geometrija je neispravna")), 1);
}

void CEditWithCmndGCSerijaMreze::NacrtajStrelicu()
{
    CCmndGfxContext* gc = GetGC();
    if (!gc || m_mreze.GetSize() == 0) return;
    auto uPregled = [&](CVektor2d const& v)
    {
        CVektor p(v.GetX(), v.GetY(), 0);
        p.Transformisi(m_mreze[0].m_pocetnaOblast.GetTransform());
        p.Transformisi(gc->GetMapping2d3d().GetInvTransform());
        return CVektor2d(p.GetX(), p.GetY());
    };
    CVektor2d r = uPregled(m_nPravacSidrenja == 1 ? m_pravacB : m_pravacL);
    if (r.Duzina() <= Tol().GetVektorToler()) return;
    r.Normalizuj(Tol());

    const CGabarit2d vidljivo = gc->GetVisibleWorldWindow();
    const double m = gc->ToWorld(10, 1);
    const CGabarit2d g(CTacka2d(vidljivo.GetMinTeme().GetX() + m, vidljivo.GetMinTeme().GetY() + m),
                       CTacka2d(vidljivo.GetMaxTeme().GetX() - m, vidljivo.GetMaxTeme().GetY() - m));
    CTacka2d A;
    if (!IzlazIzPravougaonika(g, r, A)) return;
    const double u = std::min(g.GetMaxTeme().GetX() - g.GetMinTeme().GetX(),
                              g.GetMaxTeme().GetY() - g.GetMinTeme().GetY());
    const double krilo = 22 * std::numbers::pi / 180;
    const CTacka2d krajevi[3] = {A - r * (0.25 * u), A - Zaokreni(r, krilo) * (0.1 * u),
                                 A - Zaokreni(r, -krilo) * (0.1 * u)};

    CDC* dc = gc->GetSafeDisplayDC();
    if (!dc) return;
    CPen olovka(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* stara = dc->SelectObject(&olovka);
    const CPoint a = gc->ToDisplayDevice(A);
    for (CTacka2d const& k : krajevi)
    {
        dc->MoveTo(a.x, a.y);
        const CPoint b = gc->ToDisplayDevice(k);
        dc->LineTo(b.x, b.y);
    }
    dc->SelectObject(stara);
    gc->ReleaseSafeDisplayDC(dc);
}
