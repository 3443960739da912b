#include "entitystore/Specifikator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Instanca.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/NatpisReference.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"
#include "entitystore/TekstUCrtezu.h"
#include "entitystore/VarPozicijaSipke.h"
#include "gfxcontext/NizOznacenihTekstova.h"
#include "geometryzvx/dimensions/Tekst.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "host/AcGiWorldDraw.h"

#include <algorithm>
#include <numbers>
#include <vector>

ACRX_DXF_DEFINE_MEMBERS(CSpecifikator, AReferenca, 0, L"S4SPECIFIKATOR", L"Stavrix7")

CSpecifikator::FnVratiTablicuSpecifikatora CSpecifikator::fnVratiTablicuSpecifikatora = nullptr;
CPodaciIspisaTabliceBamTeca::FnVratiTablicuBamTeca CPodaciIspisaTabliceBamTeca::fnVratiTablicuBamTeca =
    nullptr;

namespace
{
constexpr double kLR = CSpecifikator::gm_cdBrojOstavljenoRedovaLevoDesno;
constexpr double kT = CSpecifikator::gm_cdBrojOstavljenoRedovaGore;
constexpr double kB = CSpecifikator::gm_cdBrojOstavljenoRedovaDole;
constexpr double kC = CSpecifikator::gm_cdCinilacUvelVisinaTablice;

// What a specifier draws besides its picture, in one coordinate system: polylines and texts
// along x.
struct SPrimitivi
{
    struct STekst
    {
        CTacka t;
        double visina;
        CString tekst;
    };
    std::vector<std::vector<CTacka>> linije;
    std::vector<STekst> tekstovi;

    void Duz(const CTacka& a, const CTacka& b) { linije.push_back({a, b}); }
};

// The drawing the specifier belongs to: its own, or its entity's while it is not in one.
AcDbDatabase* Crtez(const CSpecifikator& s)
{
    return s.database() ? s.database() : s.GetEntity().database();
}

// The frame, its texts and its table are laid out in drawing units by the specifier's text
// height: its transform places them (turn, mirror, place) without its scale, which sizes only
// the bar's picture the transform stands for.
CTransform BezRazmere(const CTransform& t)
{
    const double s = t.GetScale();
    if (!(s > 0) || !std::isfinite(s) || s == 1) return t;
    CTransform bez;
    bez.Skaliraj(CTacka(), 1 / s);
    bez.DodajTransform(t);
    return bez;
}

CTacka Transformisana(CTacka p, const CTransform& t)
{
    p.Transformisi(t);
    return p;
}

void Iscrtaj(AcGiWorldDraw* wd, const SPrimitivi& p, const CTransform& T, int bojaLinija, int bojaTeksta,
             double faktorSirine)
{
    wd->subEntityTraits().setColor((Adesk::UInt16)bojaLinija);
    for (const std::vector<CTacka>& l : p.linije)
    {
        std::vector<CTacka> t;
        for (const CTacka& a : l)
            t.push_back(Transformisana(a, T));
        TekstUCrtezu::Linija(wd, t);
    }
    wd->subEntityTraits().setColor((Adesk::UInt16)bojaTeksta);
    const CToler& tol = CToler::gDefltTol;
    for (const SPrimitivi::STekst& s : p.tekstovi)
    {
        const CTacka o = Transformisana(s.t, T);
        const CVektor x = Transformisana(s.t + CVektor::xVektor, T) - o;
        const CVektor y = Transformisana(s.t + CVektor::yVektor, T) - o;
        const CVektor n = x * y;
        if (x.IsNull(tol) || n.IsNull(tol)) continue;
        // A turned or mirrored transform keeps the text in its box, facing the viewer and, in a
        // plan, read by the readable-text limits: from the box's other end, on its other side.
        const CVektor normala = Tekst::VidljivaNormala(n.Normal(tol));
        CVektor pravac = x.Normal(tol);
        CTacka pocetak = o;
        const CVektor2d u(pravac.GetX(), pravac.GetY());
        if (std::fabs(normala.GetZ()) > 1 - tol.GetVektorToler() && Tekst::CitljiviPravac(u) != u)
        {
            pocetak = pocetak + x * TekstUCrtezu::SirinaTeksta(s.tekst, s.visina, faktorSirine);
            pravac = -pravac;
        }
        if (CVektor::SkalarniProizvod(normala * pravac, y) < 0) pocetak = pocetak + y * s.visina;
        TekstUCrtezu::NapisiTekst(wd, pocetak, normala, pravac, s.visina * x.Duzina(), s.tekst, faktorSirine);
    }
}

// The segment lengths, radii and chords of a polyline (metres): a chord only for an arc.
void Segmenti(const CPoliLinija3d& p, double metara, CPodaciPodoblikaPozicije& red, bool duzine)
{
    const CToler& tol = CToler::gDefltTol;
    for (int i = 0; i < p.BrojSegmenata(); ++i)
    {
        CDuz duz;
        CLuk luk;
        const bool jeLuk = p.GetSegment(i, duz, luk, tol) == ASegment3d::SG_LUK3D;
        if (duzine) red.m_duzineSegmenata.Add((jeLuk ? luk.Duzina() : duz.Duzina()) * metara);
        red.m_poluprecnici.Add(jeLuk ? luk.GetRadius() * metara : 0.0);
        red.m_tetive.Add(jeLuk ? (luk.GetTeme2() - luk.GetTeme1()).Duzina() * metara : 0.0);
    }
}

// The geometry bent by the position as drawn (a mesh in section's made a polyline), then moved.
void Savij(CGeometrijaSipke& g, const APozicijaSipke* pozicija, int zaobljen, const CTransform& T)
{
    if (pozicija)
    {
        CPoliLinija3d savijena;
        pozicija->DajSavijenuPoliliniju(g, savijena, nullptr, zaobljen != 0, true, nullptr);
        if (savijena.BrojCvorova() > 0) g = CGeometrijaSipke(savijena);
    }
    g.PoliLinearizuj();
    g.Transformisi(T);
}
} // namespace

int CSpecifikator::GetRefEntityType() const
{
    if (m_idEntitet.IsNull()) return 0;
    CBaseManager mgr(database());
    const S4Entity* e = mgr.getentR(m_idEntitet);
    const int tip = e ? e->TipEntiteta() : 0;
    mgr.closeent(e);
    return tip;
}

void CSpecifikator::SetEntity(const CId& id)
{
    m_idEntitet = id;
    PromenjeniEntiteti();
}

bool CSpecifikator::IzbaciEntitet(const CId& id)
{
    if (id.IsNull() || id != m_idEntitet) return false;
    m_idEntitet = CId();
    return true;
}

void CSpecifikator::PostaviBrojRedovaZaSliku(int redova)
{
    if (redova >= 0) m_nBrojRedovaZaSliku = redova;
}

void CSpecifikator::PostaviVodoravnoRavnanjeSlike(EHorzRavnanjeUTablici ravnanje)
{
    if (Ravnanje(ravnanje)) m_eVodoravnoRavnanje = ravnanje;
}

void CSpecifikator::PostaviUspravnoRavnanjeSlike(EUspravnoRavnanjeUTablici ravnanje)
{
    if (Ravnanje(ravnanje)) m_eUspravnoRavnanje = ravnanje;
}

void CSpecifikator::PostaviShirinuTabliceACU(double sirina)
{
    if (std::isfinite(sirina) && sirina >= 0) m_dShirinaTabliceACU = sirina;
}

void CSpecifikator::PostaviUgaoObrtanjaSpec(double ugao)
{
    if (std::isfinite(ugao)) m_dUgaoObrtanjaSpec = ugao;
}

bool CSpecifikator::ManageLinkToEntity(CBaseManager* mgr, bool) const
{
    if (!mgr) return false;
    const S4Entity* e = mgr->getentR(m_idEntitet);
    if (!e) return false;
    mgr->closeent(e);
    return true;
}

Acad::ErrorStatus CSpecifikator::transformBy(const AcGeMatrix3d& xform)
{
    m_transform.DodajTransform(CTransform(xform));
    m_tUmetanje.transformBy(xform);
    m_tKrajPokazivaca.transformBy(xform);
    return Acad::eOk;
}

namespace
{
// The head of a column on one line: its first line, then its second.
CString NaslovKolone(const CPodaciIspisaStubicaTablice& kolona)
{
    CString naslov = kolona.m_strNaslov;
    if (!kolona.m_strNaslov2.IsEmpty()) naslov += (naslov.IsEmpty() ? L"" : L" ") + kolona.m_strNaslov2;
    return naslov;
}

// The columns as drawn (h the plain row height): each as wide as its format says, widened where
// its head or a cell would not fit between the padding at both sides.
std::vector<double> SirineKolona(const CPodaciIspisaTablice& podaci, double razmera, double h)
{
    const double ts = podaci.m_dVisinaTeksta * razmera;
    const double red = podaci.m_dVisinaReda > 0 ? podaci.m_dVisinaReda * razmera : h;
    const double zaglavlje = podaci.m_dVisinaZaglavlja > 0 ? podaci.m_dVisinaZaglavlja * razmera : h;
    std::vector<double> sirine;
    for (int k = 0; k < podaci.m_kolone.GetSize(); ++k)
    {
        const CPodaciIspisaStubicaTablice& kolona = podaci.m_kolone[k];
        double w = kolona.m_dSirina * razmera;
        auto stane = [&](const CString& tekst, double visinaReda)
        {
            if (!tekst.IsEmpty())
                w = std::max(w, TekstUCrtezu::SirinaTeksta(tekst, ts, 1.0) + std::max(0.0, visinaReda - ts));
        };
        stane(NaslovKolone(kolona), zaglavlje);
        for (int i = 0; i < kolona.m_celije.GetSize(); ++i)
            stane(kolona.m_celije[i], red);
        sirine.push_back(std::isfinite(w) ? w : 0.0);
    }
    return sirine;
}
} // namespace

double CSpecifikator::SirinaTrake(const CPodaciIspisaTablice& podaci, double h, double razmera) const
{
    if (m_bTablicaBezPratecihRedova && m_dShirinaTabliceACU != 0) return m_dShirinaTabliceACU;
    double sirina = 0;
    for (double w : SirineKolona(podaci, razmera, h))
        sirina += w;
    return sirina > 0 ? sirina : 10 * h;
}

bool CSpecifikator::GetKanonskuGeometriju(CGeometrijaSipke& geometrija, const AInstanca* instanca,
                                          const APozicijaSipke* pozicija)
{
    geometrija = CGeometrijaSipke();
    if (auto* presek = dynamic_cast<const CMrezaUPreseku*>(instanca))
        geometrija = presek->GetGeometriju();
    else if (pozicija)
        geometrija = pozicija->GetGeometrijuSipke();
    else
        return false;
    return true;
}

bool CSpecifikator::ModifikujGeometriju(CGeometrijaSipke& geometrija, const CId& entitet, int zaobljen,
                                        const CTransform& transform, int*, int, int*)
{
    CBaseManager mgr(entitet.database(), etlLevel1);
    const S4Entity* e = mgr.getentR(entitet);
    auto* instanca = dynamic_cast<const AInstanca*>(e);
    if (!instanca)
    {
        mgr.closeent(e);
        return false;
    }
    const auto* pozicija = dynamic_cast<const APozicijaSipke*>(mgr.getobjR(instanca->GetParent()));
    Savij(geometrija, dynamic_cast<const CMrezaUPreseku*>(instanca) ? nullptr : pozicija, zaobljen,
          transform);
    mgr.closeobj(pozicija);
    mgr.closeent(instanca);
    return true;
}

int CSpecifikator::DajPodatkeZaSpecifikatora(const CId& entitet, const CTacka& tacka, CTransform& transform,
                                             int& a, int& b, int& c, int& d, int)
{
    a = b = c = d = 0;
    transform.SetJed();
    CBaseManager mgr(entitet.database(), etlLevel1);
    const S4Entity* e = mgr.getentR(entitet);
    if (!e) return 0;
    // A bar drawn out of the world's XY plane: its plane, x level in it.
    CVektor n = CVektor::zVektor;
    const CToler& tol = CToler::gDefltTol;
    if (auto* sipka = dynamic_cast<const ASipka*>(e))
    {
        const CGeometrijaSipke g = sipka->GetGeometrijuSipke();
        // A straight bar has no plane of its own: it lies in the one its transform gives.
        const bool prava = g.GetTip() == tgsPoli && g.GetPoliLinija3d().DaLiJeLinija(tol);
        CVektor normala = prava ? CVektor::zVektor : g.GetNormala();
        if (!normala.IsNull(tol))
        {
            const CTacka o = Transformisana(CTacka(), sipka->GetTransform());
            normala = Transformisana(CTacka() + normala, sipka->GetTransform()) - o;
            if (!normala.IsNull(tol)) n = normala.Normal(tol);
        }
    }
    mgr.closeent(e);
    const CVektor x = CVektor::zVektor * n;
    if (x.IsNull(tol))
    {
        transform.Transliraj(tacka - CTacka());
        return 1;
    }
    const CVektor ose[3] = {x.Normal(tol), n * x.Normal(tol), n};
    const CVektor svet[3] = {CVektor::xVektor, CVektor::yVektor, CVektor::zVektor};
    transform.PrevediSistemUSistem(ose, tacka, svet, CTacka());
    return 1;
}

bool CSpecifikator::GetPodatkeTextaGlavneKote(double& sirina, double& visina) const
{
    sirina = visina = 0;
    SRaspored r;
    if (!DajRaspored(r)) return false;
    if (r.redovi.GetSize() == 0) return true;
    const epgFont& font = gEntDrawSett.getR().m_Sipka.m_Specifikator.m_Font;
    visina = r.t * r.razmera;
    sirina = TekstUCrtezu::SirinaTeksta(r.redovi[0], visina, font.m_dFaktorSirine);
    return true;
}

bool CSpecifikator::DajRaspored(SRaspored& r) const
{
    r = SRaspored();
    AcDbDatabase* db = Crtez(*this);
    const ReferencaDetalji::SNatpis natpis =
        ReferencaDetalji::Natpis(db, m_idEntitet, Specifikator, GetStilKotiranja());
    double metara = natpis.metara, razmera = natpis.razmera;
    if (!natpis.otvoren && db)
    {
        CBaseManager mgr(db, etlLevel1);
        if (const CDokument* d = CDokument::getR(mgr))
        {
            metara = d->GetKolikoJeMetaraACADUnit();
            razmera = d->GetRazmera();
            mgr.closeobj(d);
        }
    }
    if (!(metara > 0 && razmera > 0)) return false;
    const epgFont& font = gEntDrawSett.getR().m_Sipka.m_Specifikator.m_Font;
    r.t = font.m_dVisina / metara * GetKoefVelKote();
    r.razmera = razmera;
    r.h = (1 + kC) * r.t * razmera;
    r.uzengija = natpis.uzengija;
    const double ts = r.t * razmera;
    const epgTekstKote& tekst = CEntityDrawSettings::GetTekstKote(Specifikator, natpis.tip);
    for (const OCArray<COznaceniTekst>* niz : {&natpis.gore, &natpis.dole})
    {
        CNizOznacenihTekstova red;
        red.Copy(*niz);
        const CString opis = red.TekstualniOpis(tekst.m_eTipSimbola);
        if (opis.IsEmpty()) continue;
        r.redovi.Add(opis);
        r.sirinaTeksta = std::max(r.sirinaTeksta, TekstUCrtezu::SirinaTeksta(opis, ts, font.m_dFaktorSirine));
    }
    const int L = r.redovi.GetSize();
    r.K0 = std::max(L - 1, 0);
    const double h = r.h;
    if (!m_bSaTablicom)
    {
        r.sirina = r.sirinaTeksta + 2 * kLR * h;
        r.visina = std::max(L, 1) * h;
        return true;
    }

    // The picture in its canonical position, turned and bent, its top-left corner at the origin.
    {
        CBaseManager mgr(db, etlLevel1);
        const S4Entity* e = mgr.getentR(m_idEntitet);
        if (auto* instanca = dynamic_cast<const AInstanca*>(e))
        {
            const auto* pozicija = dynamic_cast<const APozicijaSipke*>(mgr.getobjR(instanca->GetParent()));
            CGeometrijaSipke g;
            if (GetKanonskuGeometriju(g, instanca, pozicija))
            {
                CTransform T;
                g.GetTransformacijuUkanonskiPolozaj(T, CToler::gDefltTol);
                T.Rotiraj(CTacka(), CVektor::zVektor, m_dUgaoObrtanjaSpec);
                if (m_bObrtY) T.Rotiraj(CTacka(), CVektor::xVektor, std::numbers::pi);
                Savij(g, dynamic_cast<const CMrezaUPreseku*>(instanca) ? nullptr : pozicija,
                      instanca->GetPrikazZaobljen(), T);
                r.slika = g.GetPoliLinija3d();
            }
            mgr.closeobj(pozicija);
        }
        mgr.closeent(e);
    }
    double dx = 0, dy = 0;
    if (r.slika.BrojCvorova() > 0)
    {
        const CGabarit& g = r.slika.GetGabarit();
        CTransform u;
        u.Transliraj(CTacka() - CTacka(g.GetMinTeme().GetX(), g.GetMaxTeme().GetY(), g.GetMinTeme().GetZ()));
        r.slika.Transformisi(u);
        dx = g.GetDeltaX();
        dy = g.GetDeltaY();
    }

    CArray<CPodaciPodoblikaPozicije> redovi;
    r.tablica.m_dVisinaTeksta = r.t;
    if (fnVratiTablicuSpecifikatora)
    {
        PopuniPodatkePodoblik(redovi);
        if (redovi.GetSize() > 0)
            fnVratiTablicuSpecifikatora(natpis.tip == tiMrezaUPreseku ? 1 : 0, redovi, r.tablica);
    }
    // The band holds the label too.
    r.W = std::max(SirinaTrake(r.tablica, h, razmera), r.sirinaTeksta + 2 * kLR * h);
    r.slobodnaSirina = std::max(h, r.W - 2 * kLR * h);
    const int N = m_nBrojRedovaZaSliku;
    if (N > 0)
    {
        r.l = N * h;
        r.slobodnaVisina = std::max(h, r.l - (kT + kB) * h);
        double s = 0;
        if (dx > 0) s = r.slobodnaSirina / dx;
        if (dy > 0) s = s > 0 ? std::min(s, r.slobodnaVisina / dy) : r.slobodnaVisina / dy;
        r.s = s;
    }
    else
        r.s = dx > 0 ? r.slobodnaSirina / dx : 1;
    // A point-like picture, or no picture, keeps its size.
    if (!(r.s > 0) || !std::isfinite(r.s)) r.s = 1;
    if (r.slika.BrojCvorova() > 0)
    {
        CTransform s;
        s.Skaliraj(CTacka(), r.s);
        r.slika.Transformisi(s);
    }
    dx *= r.s;
    dy *= r.s;
    if (N <= 0)
    {
        r.slobodnaVisina = dy > 0 ? dy : (dx > 0 ? dx / 10 : 0.8 * r.W / 10);
        r.slobodnaVisina = std::max(r.slobodnaVisina, h);
        r.l = (kT + kB) * h + r.slobodnaVisina;
    }
    const double slobodno[] = {0, (r.slobodnaSirina - dx) / 2, r.slobodnaSirina - dx};
    r.pomakX = slobodno[m_eVodoravnoRavnanje];
    const double slobodnoY[] = {0, (r.slobodnaVisina - dy) / 2, r.slobodnaVisina - dy};
    r.pomakY = std::max(0.0, slobodnoY[m_eUspravnoRavnanje]);
    r.K = r.K0 + 1;
    if (r.K > kT) r.K = (int)(kT + 0.1);
    // More label rows than there are rows above the picture: the band grows at its top.
    if (L > r.K)
    {
        r.l += (L - r.K) * h;
        r.K = L;
    }
    r.P = CTacka(-(kLR * h + r.pomakX), r.K * h + r.pomakY - r.l, 0);

    // The frame: the band and the table under it; turned for a vertical table, its lower-left
    // corner at the origin.
    double visinaTablice = 0;
    if (!m_bTablicaBezPratecihRedova && r.tablica.m_kolone.GetSize() > 0)
    {
        const double red = r.tablica.m_dVisinaReda > 0 ? r.tablica.m_dVisinaReda * razmera : h;
        const double zaglavlje =
            r.tablica.m_dVisinaZaglavlja > 0 ? r.tablica.m_dVisinaZaglavlja * razmera : h;
        const bool podnozje =
            !r.tablica.m_strOznakaPodnozja.IsEmpty() || !r.tablica.m_strVrednostPodnozja.IsEmpty();
        visinaTablice = zaglavlje + (r.tablica.BrojRedova() + (podnozje ? 1 : 0)) * red;
    }
    const double x0 = r.P.GetX(), x1 = r.P.GetX() + r.W;
    const double y0 = r.P.GetY() - visinaTablice, y1 = r.P.GetY() + r.l;
    if (m_bCrtajVodoravno)
    {
        r.uSopstvene.Transliraj(CVektor(-x0, -y0, 0));
        r.sirina = x1 - x0;
        r.visina = y1 - y0;
    }
    else
    {
        r.uSopstvene.Rotiraj(CTacka(), CVektor::zVektor, std::numbers::pi / 2);
        r.uSopstvene.Transliraj(CVektor(y1, -x0, 0));
        r.sirina = y1 - y0;
        r.visina = x1 - x0;
    }
    return true;
}

namespace
{
// The band and the table, in the table's coordinates.
void Tablica(const CSpecifikator& s, const CPodaciIspisaTablice& podaci, const CTacka& P, double l,
             double faktor, double razmera, double W, SPrimitivi& p)
{
    const double ts = podaci.m_dVisinaTeksta * razmera;
    const double h = (1 + faktor) * ts;
    const double x0 = P.GetX(), x1 = x0 + W, y0 = P.GetY(), y1 = y0 + l;
    const bool tablica = !s.DajTablicaBezPratecihRedova() && podaci.m_kolone.GetSize() > 0;
    auto t = [&P](double x, double y) { return CTacka(x, y, P.GetZ()); };
    if (l > 0)
    {
        if (s.DajCrtanjeOkviraDole() || tablica) p.Duz(t(x0, y0), t(x1, y0));
        if (s.DajCrtanjeOkviraDesno()) p.Duz(t(x1, y0), t(x1, y1));
        if (s.DajCrtanjeOkviraGore()) p.Duz(t(x1, y1), t(x0, y1));
        if (s.DajCrtanjeOkviraLevo()) p.Duz(t(x0, y1), t(x0, y0));
    }
    if (!tablica) return;
    const double red = podaci.m_dVisinaReda > 0 ? podaci.m_dVisinaReda * razmera : h;
    const double zaglavlje = podaci.m_dVisinaZaglavlja > 0 ? podaci.m_dVisinaZaglavlja * razmera : h;
    const int n = podaci.BrojRedova();
    const bool podnozje = !podaci.m_strOznakaPodnozja.IsEmpty() || !podaci.m_strVrednostPodnozja.IsEmpty();
    const double yc = y0 - zaglavlje - n * red;
    const double yk = yc - (podnozje ? red : 0);
    for (int i = 0; i <= n; ++i)
        p.Duz(t(x0, y0 - zaglavlje - i * red), t(x1, y0 - zaglavlje - i * red));
    if (podnozje) p.Duz(t(x0, yk), t(x1, yk));
    p.Duz(t(x0, y0), t(x0, yk));
    p.Duz(t(x1, y0), t(x1, yk));
    double x = x0;
    const std::vector<double> sirine = SirineKolona(podaci, razmera, h);
    for (int k = 0; k < podaci.m_kolone.GetSize(); ++k)
    {
        const CPodaciIspisaStubicaTablice& kolona = podaci.m_kolone[k];
        const double w = sirine[k];
        if (k > 0) p.Duz(t(x, y0), t(x, yc));
        auto upisi = [&](const CString& tekst, double dno, double visinaReda)
        {
            if (tekst.IsEmpty()) return;
            const double sirina = TekstUCrtezu::SirinaTeksta(tekst, ts, 1.0);
            const double zazor = (visinaReda - ts) / 2;
            const double polozaj[] = {x + zazor, x + (w - sirina) / 2, x + w - zazor - sirina};
            const int ravnanje = CSpecifikator::Ravnanje(kolona.m_nRavnanje) ? kolona.m_nRavnanje : 0;
            p.tekstovi.push_back({t(polozaj[ravnanje], dno + zazor), ts, tekst});
        };
        upisi(NaslovKolone(kolona), y0 - zaglavlje, zaglavlje);
        for (int i = 0; i < n; ++i)
            upisi(kolona.m_celije[i], y0 - zaglavlje - (i + 1) * red, red);
        x += w;
    }
    if (podnozje)
    {
        CString tekst = podaci.m_strOznakaPodnozja;
        if (!podaci.m_strVrednostPodnozja.IsEmpty())
            tekst += (tekst.IsEmpty() ? L"" : L" ") + podaci.m_strVrednostPodnozja;
        p.tekstovi.push_back({t(x0 + (red - ts) / 2, yk + (red - ts) / 2), ts, tekst});
    }
}
} // namespace

void CSpecifikator::NacrtajTablicu(AcGiWorldDraw* wd, OCArray<CTacka>* tacke,
                                   const CPodaciIspisaTablice& podaci, const CTacka& P, double l,
                                   double faktor, double razmera, OCArray<CDuz>* duzi) const
{
    SPrimitivi p;
    const double h = (1 + faktor) * podaci.m_dVisinaTeksta * razmera;
    Tablica(*this, podaci, P, l, faktor, razmera, SirinaTrake(podaci, h, razmera), p);
    for (const std::vector<CTacka>& linija : p.linije)
    {
        if (tacke)
            for (const CTacka& t : linija)
                tacke->Add(t);
        if (duzi) duzi->Add(CDuz(linija.front(), linija.back()));
    }
    if (wd) Iscrtaj(wd, p, CTransform(), wd->subEntityTraits().color(), wd->subEntityTraits().color(), 1.0);
}

bool CSpecifikator::DajJeSlika() const
{
    const double s = m_transform.GetScale();
    return !m_bSaTablicom && std::isfinite(s) && s > 0 && std::fabs(s - 1) > 1e-9;
}

bool CSpecifikator::SlikaUCrtezu(CPoliLinija3d& slika) const
{
    slika = CPoliLinija3d();
    CBaseManager mgr(Crtez(*this), etlLevel1);
    const S4Entity* e = mgr.getentR(m_idEntitet);
    auto* instanca = dynamic_cast<const AInstanca*>(e);
    if (!instanca)
    {
        mgr.closeent(e);
        return false;
    }
    const auto* pozicija = dynamic_cast<const APozicijaSipke*>(mgr.getobjR(instanca->GetParent()));
    CGeometrijaSipke g;
    if (GetKanonskuGeometriju(g, instanca, pozicija))
    {
        Savij(g, dynamic_cast<const CMrezaUPreseku*>(instanca) ? nullptr : pozicija, GetPrikazZaobljen(),
              m_transform);
        slika = g.GetPoliLinija3d();
    }
    mgr.closeobj(pozicija);
    mgr.closeent(instanca);
    return slika.BrojCvorova() > 0;
}

bool CSpecifikator::UglaviOkvira(CTacka uglovi[4]) const
{
    if (DajJeSlika())
    {
        CPoliLinija3d slika;
        if (!SlikaUCrtezu(slika)) return false;
        const CGabarit& g = slika.GetGabarit();
        const CTacka a = g.GetMinTeme(), b = g.GetMaxTeme();
        uglovi[0] = a;
        uglovi[1] = CTacka(b.GetX(), a.GetY(), a.GetZ());
        uglovi[2] = CTacka(b.GetX(), b.GetY(), a.GetZ());
        uglovi[3] = CTacka(a.GetX(), b.GetY(), a.GetZ());
        return true;
    }
    SRaspored r;
    if (!DajRaspored(r)) return false;
    const CTacka u[4] = {CTacka(), CTacka(r.sirina, 0, 0), CTacka(r.sirina, r.visina, 0),
                         CTacka(0, r.visina, 0)};
    for (int i = 0; i < 4; ++i)
        uglovi[i] = Transformisana(u[i], BezRazmere(m_transform));
    return true;
}

void CSpecifikator::SetDefaultKote(CTacka* tacka)
{
    if (tacka) m_tUmetanje = tacka->GetAcGePoint();
    CTacka u[4];
    if (!UglaviOkvira(u)) return;
    const CTacka pocetak(m_tUmetanje);
    CTacka kraj = u[0];
    double najbliza = -1;
    for (int i = 0; i < 4; ++i)
    {
        const CTacka sredina = u[i] + (u[(i + 1) % 4] - u[i]) * 0.5;
        const double d = (sredina - pocetak).Duzina();
        if (najbliza < 0 || d < najbliza)
        {
            najbliza = d;
            kraj = sredina;
        }
    }
    m_tKrajPokazivaca = kraj.GetAcGePoint();
}

void CSpecifikator::Crtaj(AcGiWorldDraw* wd, bool samoOkvir) const
{
    SRaspored r;
    if (!wd || !DajRaspored(r)) return;
    const epgSpecifikatorSipke& boje = gEntDrawSett.getR().m_Sipka.m_Specifikator;
    const int bojaLinija = GetSopstvenaBoja() >= 0 ? GetSopstvenaBoja()
                           : r.uzengija            ? boje.m_nBojaSpecifikatoraUzengije
                                                   : boje.m_nBojaSpecifikatoraSipke;
    const int bojaTeksta =
        DajJeLiSopstvenaBojaTekstaKote() ? DajSopstvenuBojuTekstaKote() : boje.m_Font.m_nBoja;
    const bool leader = !CTacka(m_tUmetanje).IsEqual(CTacka(m_tKrajPokazivaca), CToler::gDefltTol);
    if (DajJeSlika())
    {
        CPoliLinija3d slika;
        if (!SlikaUCrtezu(slika)) return;
        wd->subEntityTraits().setColor((Adesk::UInt16)bojaLinija);
        if (samoOkvir)
        {
            CTacka u[4];
            if (UglaviOkvira(u)) TekstUCrtezu::Linija(wd, {u[0], u[1], u[2], u[3], u[0]});
            return;
        }
        CGeometrijaSipke(slika).worldDraw(wd, 1);
        if (leader) TekstUCrtezu::Linija(wd, {CTacka(m_tUmetanje), CTacka(m_tKrajPokazivaca)});
        return;
    }
    SPrimitivi p;
    const CTransform plasman = BezRazmere(m_transform);
    CTransform T = r.uSopstvene;
    T.DodajTransform(plasman);
    const double h = r.h, ts = r.t * r.razmera;
    if (samoOkvir)
    {
        const CTacka u[4] = {CTacka(), CTacka(r.sirina, 0, 0), CTacka(r.sirina, r.visina, 0),
                             CTacka(0, r.visina, 0)};
        p.linije.push_back({u[0], u[1], u[2], u[3], u[0]});
        Iscrtaj(wd, p, plasman, bojaLinija, bojaTeksta, 1.0);
        return;
    }
    double gore = r.visina;
    if (m_bSaTablicom)
    {
        Tablica(*this, r.tablica, r.P, r.l, kC, r.razmera, r.W, p);
        gore = r.P.GetY() + r.l;
    }
    else
    {
        const CTacka u[4] = {CTacka(), CTacka(r.sirina, 0, 0), CTacka(r.sirina, r.visina, 0),
                             CTacka(0, r.visina, 0)};
        const int strane[4] = {m_bOkvirDole, m_bOkvirDesno, m_bOkvirGore, m_bOkvirLevo};
        for (int i = 0; i < 4; ++i)
            if (strane[i]) p.Duz(u[i], u[(i + 1) % 4]);
    }
    const double levo = m_bSaTablicom ? r.P.GetX() : 0.0;
    for (int i = 0; i < r.redovi.GetSize(); ++i)
        p.tekstovi.push_back({CTacka(levo + kLR * h, gore - (i + 1) * h + (h - ts) / 2, 0), ts, r.redovi[i]});
    const epgFont& font = boje.m_Font;
    Iscrtaj(wd, p, m_bSaTablicom ? T : plasman, bojaLinija, bojaTeksta, font.m_dFaktorSirine);

    wd->subEntityTraits().setColor((Adesk::UInt16)bojaLinija);
    if (m_bSaTablicom && r.slika.BrojCvorova() > 0)
    {
        CPoliLinija3d slika = r.slika;
        slika.Transformisi(T);
        CGeometrijaSipke(slika).worldDraw(wd, 1);
    }
    if (leader) TekstUCrtezu::Linija(wd, {CTacka(m_tUmetanje), CTacka(m_tKrajPokazivaca)});
}

Adesk::Boolean CSpecifikator::Nacrtaj(AcGiWorldDraw* wd)
{
    Crtaj(wd, false);
    return true;
}

void CSpecifikator::subWorldDrawZaNaredbuSpecCeleOplate(AcGiWorldDraw* wd, int flag)
{
    Crtaj(wd, flag == 0);
}

int CSpecifikator::DajGabarit(CGabarit& gabarit, int flag) const
{
    SRaspored r;
    if (!DajRaspored(r)) return 1;
    bool prazan = true;
    auto dodaj = [&](const CTacka& t)
    {
        if (prazan)
            gabarit = CGabarit(t, t);
        else
            gabarit.ProsiriZaTacku(t);
        prazan = false;
    };
    auto pokazivac = [&]
    {
        if (flag != 1) return;
        dodaj(CTacka(m_tUmetanje));
        dodaj(CTacka(m_tKrajPokazivaca));
    };
    if (DajJeSlika())
    {
        CPoliLinija3d slika;
        if (!SlikaUCrtezu(slika)) return 1;
        dodaj(slika.GetGabarit().GetMinTeme());
        dodaj(slika.GetGabarit().GetMaxTeme());
        pokazivac();
        return 0;
    }
    const CTransform plasman = BezRazmere(m_transform);
    CTransform T = r.uSopstvene;
    T.DodajTransform(plasman);
    SPrimitivi p;
    if (m_bSaTablicom) Tablica(*this, r.tablica, r.P, r.l, kC, r.razmera, r.W, p);
    for (const CTacka& u :
         {CTacka(), CTacka(r.sirina, 0, 0), CTacka(r.sirina, r.visina, 0), CTacka(0, r.visina, 0)})
        dodaj(Transformisana(u, plasman));
    for (const std::vector<CTacka>& l : p.linije)
        for (const CTacka& t : l)
            dodaj(Transformisana(t, T));
    if (m_bSaTablicom && r.slika.BrojCvorova() > 0)
    {
        CPoliLinija3d slika = r.slika;
        slika.Transformisi(T);
        CGabarit g;
        slika.GetGabarit(g);
        dodaj(g.GetMinTeme());
        dodaj(g.GetMaxTeme());
    }
    pokazivac();
    return 0;
}

void CSpecifikator::PopuniPodatkePodoblik(CArray<CPodaciPodoblikaPozicije>& redovi) const
{
    redovi.RemoveAll();
    AcDbDatabase* db = Crtez(*this);
    CBaseManager mgr(db, etlLevel1);
    const S4Entity* e = mgr.getentR(m_idEntitet);
    auto* instanca = dynamic_cast<const AInstanca*>(e);
    if (!instanca)
    {
        mgr.closeent(e);
        return;
    }
    double metara = 0;
    if (const CDokument* d = mgr.database() ? CDokument::getR(mgr) : nullptr)
    {
        metara = d->GetKolikoJeMetaraACADUnit();
        mgr.closeobj(d);
    }
    const S4Object* roditelj = mgr.getobjR(instanca->GetParent());
    if (auto* presek = dynamic_cast<const CMrezaUPreseku*>(instanca))
    {
        CPodaciPodoblikaPozicije red;
        if (auto* pozicija = dynamic_cast<const CPozicijaMreze*>(roditelj))
            red.m_nRedniBroj = pozicija->GetRedniBroj();
        red.m_nBrojKomada = presek->KolicinaZaSpecifikaciju();
        red.m_dDuzina = presek->GetGeometriju().Duzina() * metara;
        red.m_dPoprecnaDuzina = presek->GetUpravnuDuzinu() * metara;
        redovi.Add(red);
    }
    else if (auto* var = dynamic_cast<const CVarPozicijaSipke*>(roditelj))
    {
        OCArray<CPoliLinija3d> sipke;
        int ok = 0;
        var->GetIzracunateGeometrijeSipki(sipke, 0, 0, 0, nullptr, 0, 0, CToler::gDefltTol, 0, nullptr,
                                          nullptr, false, &ok);
        CArray<double, double> duzine;
        var->VratiDuzinePojedinacnihSipakaZaSpecifikaciju(duzine);
        const int n = std::min((int)duzine.GetSize(), (int)sipke.GetSize());
        for (int i = 0; i < n; ++i)
        {
            CPodaciPodoblikaPozicije red;
            red.m_nRedniBroj = var->GetRedniBroj();
            red.m_nVarijanta = i + 1;
            red.m_nBrojKomada = std::max(1, var->BrojKomadaZaSpecifikaciju() / n);
            red.m_dDuzina = duzine[i];
            Segmenti(sipke[i], metara, red, true);
            redovi.Add(red);
        }
    }
    else if (auto* pozicija = dynamic_cast<const APozicijaSipke*>(roditelj))
    {
        CPodaciPodoblikaPozicije red;
        red.m_nRedniBroj = pozicija->GetRedniBroj();
        red.m_nBrojKomada = pozicija->BrojKomadaZaSpecifikaciju();
        red.m_dDuzina = pozicija->DuzinaGeometrijeZaSpecifikaciju(1).Konstanta();
        const CGeometrijaSipke& g = pozicija->GetGeometrijuSipke();
        if (g.GetTip() == tgsPoli)
        {
            for (int i = 0; i < g.GetPoliLinija3d().BrojSegmenata(); ++i)
                red.m_duzineSegmenata.Add(pozicija->DuzinaSegmentaZaSpecifikaciju(i).Konstanta());
            Segmenti(g.GetPoliLinija3d(), metara, red, false);
        }
        redovi.Add(red);
    }
    mgr.closeobj(roditelj);
    mgr.closeent(instanca);
}

int CSpecifikator::NapraviSpecifikatora(const CId& entitet, const CTacka& tacka, int saTablicom,
                                        int vodoravno, double ugao, int levo, int desno, int gore, int dole,
                                        int obrtY, int redova, CString stil,
                                        EHorzRavnanjeUTablici vodoravnoRavnanje,
                                        EUspravnoRavnanjeUTablici uspravnoRavnanje, int bezPratecihRedova,
                                        double sirina, CSpecifikator*& specifikator, CTransform& transform,
                                        int& redovaNatpisa, double& razmeraSlike, int)
{
    specifikator = nullptr;
    redovaNatpisa = 0;
    razmeraSlike = 1;
    {
        CBaseManager mgr(entitet.database(), etlLevel1);
        const S4Entity* e = mgr.getentR(entitet);
        auto* instanca = dynamic_cast<const AInstanca*>(e);
        const bool prihvacen = instanca && instanca->TipInstance() != tiMreza &&
                               instanca->TipInstance() != tiMontArm &&
                               !dynamic_cast<const CMontaznaArmatura*>(e);
        if (stil.IsEmpty() && prihvacen)
            if (const CDokument* d = CDokument::getR(mgr))
            {
                stil = d->GetStilKoteR().DajDefaultNazivStila(Specifikator, 0);
                mgr.closeobj(d);
            }
        mgr.closeent(e);
        if (!prihvacen) return 0;
    }
    auto* s = new CSpecifikator;
    s->SetEntity(entitet);
    s->SetStilKotiranja(stil);
    s->PostaviSaTablicom(saTablicom);
    s->PostaviCrtajVodoravno(vodoravno);
    s->PostaviUgaoObrtanjaSpec(ugao);
    s->PostaviCrtanjeOkviraLevo(levo);
    s->PostaviCrtanjeOkviraDesno(desno);
    s->PostaviCrtanjeOkviraGore(gore);
    s->PostaviCrtanjeOkviraDole(dole);
    s->PostaviObrtY(obrtY);
    s->PostaviBrojRedovaZaSliku(redova);
    s->PostaviVodoravnoRavnanjeSlike(vodoravnoRavnanje);
    s->PostaviUspravnoRavnanjeSlike(uspravnoRavnanje);
    s->PostaviTablicaBezPratecihRedova(bezPratecihRedova);
    s->PostaviShirinuTabliceACU(sirina);
    int a, b, c, d;
    DajPodatkeZaSpecifikatora(entitet, tacka, transform, a, b, c, d, 0);
    s->SetTransform(transform);
    SRaspored r;
    if (!s->DajRaspored(r))
    {
        delete s;
        return 0;
    }
    CTacka umetanje = tacka;
    s->SetDefaultKote(&umetanje);
    redovaNatpisa = r.K0;
    razmeraSlike = r.s;
    specifikator = s;
    return 1;
}
