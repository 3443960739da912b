#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Serija.h"
#include "gfxcontext/GfxContext.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "settings/DrawPrimitives.h"
#include "settings/EntityDrawSettings.h"
#include "settings/ZakonPromene.h"
#include "host/AcGiWorldDraw.h"
#include "host/ColorIndex.h"

#include <algorithm>
#include <cmath>
#include <numbers>

ACRX_DXF_DEFINE_MEMBERS(CMontaznaArmatura, AInstanca, 0, L"S4MONTARM", L"Stavrix7")

namespace
{
// A piece of a contour that runs monotonously across the stations, in the frame where the bars
// run along +s and the stations lie at fixed t: a line from (sa, ta) to (sb, tb), or a quarter
// (or less) of a circle about (cs, ct) of radius r on the side znak of its centre.
struct SKomad
{
    double lo, hi;
    bool luk;
    double sa, ta, sb, tb;
    double cs, ct, r;
    int znak;

    double S(double t) const
    {
        if (luk) return cs + znak * std::sqrt(std::max(0.0, r * r - (t - ct) * (t - ct)));
        return sa + (sb - sa) * (t - ta) / (tb - ta);
    }
};

struct SOkvir
{
    double c, s; // cos and sin of the bar direction

    double SKoord(const CTacka2d& p) const { return p.GetX() * c + p.GetY() * s; }
    double TKoord(const CTacka2d& p) const { return -p.GetX() * s + p.GetY() * c; }
    CTacka2d Nazad(double sk, double tk) const { return CTacka2d(sk * c - tk * s, sk * s + tk * c); }
};

// Each piece of the contours of the area (the outer one only with samoSpoljna) to
// f(piece, s0, s1), s0 and s1 the least s at its ends; pieces along the stations (lo = hi) too.
template <class F> void Komadi(const CPovrsina2d& oblast, const SOkvir& o, bool samoSpoljna, F f)
{
    const CToler& tol = CToler::gDefltTol;
    for (int i = -1; i < (samoSpoljna ? 0 : oblast.BrojRupa()); ++i)
    {
        const CPoliLinija2d& kontura = i < 0 ? *oblast.GetKontura() : *oblast.GetRupu(i);
        for (int j = 0; j < kontura.BrojSegmenata(); ++j)
        {
            CDuz2d duz;
            CLuk2d luk;
            if (kontura.GetSegment(j, duz, luk, tol) != CSegment2d::SG_LUK2D)
            {
                SKomad k{};
                k.sa = o.SKoord(duz.GetTeme1());
                k.ta = o.TKoord(duz.GetTeme1());
                k.sb = o.SKoord(duz.GetTeme2());
                k.tb = o.TKoord(duz.GetTeme2());
                k.lo = std::min(k.ta, k.tb);
                k.hi = std::max(k.ta, k.tb);
                f(k, k.sa, k.sb);
                continue;
            }
            const CTacka2d c = luk.GetCentar();
            const double cs = o.SKoord(c), ct = o.TKoord(c), r = luk.GetRadius();
            auto ugao = [&](const CTacka2d& p) { return std::atan2(o.TKoord(p) - ct, o.SKoord(p) - cs); };
            const double a0 = ugao(luk.GetTeme1());
            double zahvat = luk.UgaonaDuzinaLuka() * (luk.GetSmer() ? 1 : -1);
            // The middle of the arc decides its sense where the flag and the points disagree.
            const double am = ugao(luk.SrednjaTacka());
            if (std::abs(std::remainder(a0 + zahvat / 2 - am, 2 * std::numbers::pi)) > 1e-6) zahvat = -zahvat;
            // Split where the arc turns across the stations (its tangent along s).
            std::vector<double> uglovi{a0};
            const double pola = std::numbers::pi / 2;
            const double od = std::min(a0, a0 + zahvat), doUgla = std::max(a0, a0 + zahvat);
            std::vector<double> podele;
            for (double a = std::ceil((od - pola) / std::numbers::pi) * std::numbers::pi + pola; a < doUgla;
                 a += std::numbers::pi)
                if (a > od) podele.push_back(a);
            if (zahvat < 0) std::reverse(podele.begin(), podele.end());
            uglovi.insert(uglovi.end(), podele.begin(), podele.end());
            uglovi.push_back(a0 + zahvat);
            for (size_t u = 0; u + 1 < uglovi.size(); ++u)
            {
                const double a = uglovi[u], b = uglovi[u + 1];
                SKomad k{};
                k.luk = true;
                k.cs = cs;
                k.ct = ct;
                k.r = r;
                k.znak = std::cos((a + b) / 2) >= 0 ? 1 : -1;
                k.ta = u == 0 ? o.TKoord(luk.GetTeme1()) : ct + r * std::sin(a);
                k.tb = u + 2 == uglovi.size() ? o.TKoord(luk.GetTeme2()) : ct + r * std::sin(b);
                k.lo = std::min(k.ta, k.tb);
                k.hi = std::max(k.ta, k.tb);
                double s0 = k.S(k.ta), s1 = k.S(k.tb);
                if (k.znak < 0 && k.lo <= ct && ct <= k.hi) s0 = std::min(s0, cs - r);
                f(k, s0, s1);
            }
        }
    }
}

// The extent of the outer contour across the bars (tMin, tMax) and its start along them (sMin).
void Opseg(const CPovrsina2d& oblast, const SOkvir& o, double& tMin, double& tMax, double& sMin)
{
    tMin = sMin = HUGE_VAL;
    tMax = -HUGE_VAL;
    Komadi(oblast, o, true,
           [&](const SKomad& k, double s0, double s1)
           {
               tMin = std::min(tMin, k.lo);
               tMax = std::max(tMax, k.hi);
               sMin = std::min({sMin, s0, s1});
           });
}

// Station k of n between t0 and t1: the ends on the sides, one station in the middle.
double Stanica(int k, int n, double t0, double t1)
{
    if (n < 2) return (t0 + t1) / 2;
    if (k == n - 1) return t1;
    return t0 + (t1 - t0) * k / (n - 1);
}

// A station crosses a piece when it lies in [lo, hi); the last one, on the far side, in (lo, hi].
bool Sece(double t, const SKomad& k, bool poslednja)
{
    return poslednja ? (k.lo < t && t <= k.hi) : (k.lo <= t && t < k.hi);
}

SOkvir OkvirPravca(const CVektor2d& u)
{
    const double d = u.Duzina();
    return d > 0 && std::isfinite(d) ? SOkvir{u.GetX() / d, u.GetY() / d} : SOkvir{1, 0};
}

// The point at distance d along the polyline (its end beyond it).
CTacka TackaNaDuzini(const CPoliLinija3d& poli, double d)
{
    for (int i = 0; i < poli.BrojSegmenata(); ++i)
    {
        CDuz duz;
        CLuk luk;
        const ASegment3d& seg = poli.GetSegment(i, duz, luk, CToler::gDefltTol) == ASegment3d::SG_LUK3D
                                    ? static_cast<const ASegment3d&>(luk)
                                    : static_cast<const ASegment3d&>(duz);
        const double l = seg.Duzina();
        if (d <= l || i + 1 == poli.BrojSegmenata())
            return seg.Linear(l > 0 ? std::clamp(d / l, 0.0, 1.0) : 0);
        d -= l;
    }
    return poli.BrojCvorova() ? poli.GetCvor(0) : CTacka(0, 0, 0);
}

CVektor Jedinicni(CVektor v)
{
    const double d = v.Duzina();
    return d > 0 && std::isfinite(d) ? v / d : CVektor(0, 0, 0);
}

CTransform Skala(double faktor)
{
    return CTransform(AcGeMatrix3d::scaling(faktor));
}
} // namespace

bool CMontaznaArmatura::KlasaStilaKotiranja(EKlasaStilaKotiranja* klasa) const
{
    if (klasa) *klasa = MontArm;
    return true;
}

int CMontaznaArmatura::KolicinaZaSpecifikaciju() const
{
    return DajBrojSipaka() * (GetObostrano() ? 2 : 1);
}

bool CMontaznaArmatura::SetRedniBroj(int redniBroj)
{
    if (redniBroj < 0 || redniBroj > kNajveciRedniBroj) return false;
    m_nRedniBroj = redniBroj;
    return true;
}

double CMontaznaArmatura::DajDuzinuZaSpecifikacijuACU() const
{
    if (m_nVrsta == evOblast) return DajPribliznuDuzinuSipaka();
    return m_nBrojKomada * m_dDuzinaSipke;
}

void CMontaznaArmatura::PostaviVrstu(int vrsta)
{
    if (IspravnaVrsta(vrsta)) m_nVrsta = vrsta;
}

bool CMontaznaArmatura::IspravniParametri(double duzina, double sirina, double razmak, int brojKomada,
                                          double rastur, int punPrikaz, int crtajOkvir)
{
    auto nenegativan = [](double x) { return std::isfinite(x) && x >= 0; };
    return nenegativan(duzina) && nenegativan(sirina) && nenegativan(razmak) && brojKomada >= 1 &&
           brojKomada <= kMaksBrojKomada && std::isfinite(rastur) && rastur >= 1 && rastur <= 2 &&
           (punPrikaz == 0 || punPrikaz == 1) && (crtajOkvir == 0 || crtajOkvir == 1);
}

int CMontaznaArmatura::BrojKomadaZa(double sirina, double razmak)
{
    if (!(razmak > 0) || !std::isfinite(razmak) || !(sirina >= 0) || !std::isfinite(sirina)) return 0;
    const double x = sirina / razmak;
    if (!(x < kMaksBrojKomada)) return 0;
    const int n = (int)std::ceil(x - 1e-9) + 1;
    return n <= kMaksBrojKomada ? n : 0;
}

void CMontaznaArmatura::SetDuz(const CDuz& duz, const CVektor& normala)
{
    m_duz = duz;
    m_normala = normala;
}

void CMontaznaArmatura::SetLEN(double sirina, double razmak, int brojKomada)
{
    if (std::isfinite(sirina) && sirina >= 0) m_dSirina = sirina;
    if (std::isfinite(razmak) && razmak >= 0) m_dRazmak = razmak;
    m_nBrojKomada = std::clamp(brojKomada, 1, (int)kMaksBrojKomada);
}

void CMontaznaArmatura::SetSirina(double sirina)
{
    if (!std::isfinite(sirina) || sirina < 0) return;
    if (m_dRazmak > 0)
    {
        const int n = BrojKomadaZa(sirina, m_dRazmak);
        if (n == 0) return;
        m_nBrojKomada = n;
    }
    m_dSirina = sirina;
}

void CMontaznaArmatura::SetRazmak(double razmak)
{
    const int n = BrojKomadaZa(m_dSirina, razmak);
    if (n == 0) return;
    m_dRazmak = razmak;
    m_nBrojKomada = n;
}

void CMontaznaArmatura::PostaviBrojKomada(int brojKomada)
{
    if (brojKomada >= 1 && brojKomada <= kMaksBrojKomada) m_nBrojKomada = brojKomada;
}

double CMontaznaArmatura::GetStvarniRazmak() const
{
    return m_nBrojKomada >= 2 ? m_dSirina / (m_nBrojKomada - 1) : m_dRazmak;
}

void CMontaznaArmatura::SetDuzinaSipke(double duzina)
{
    if (std::isfinite(duzina) && duzina > 0) m_dDuzinaSipke = duzina;
}

void CMontaznaArmatura::PostaviRastur(double rastur)
{
    if (std::isfinite(rastur) && rastur >= 1 && rastur <= 2) m_dRastur = rastur;
}

void CMontaznaArmatura::SetCelikOblArm(const CString& celik, const CString& oblArm)
{
    m_strCelik = celik;
    m_strOblArm = oblArm;
}

void CMontaznaArmatura::OdrediPocetnuDuz2dLinijeSerije(const CDuz2d& pravac)
{
    m_pravac = pravac;
    OsveziDuz2dLinijeSerije(0);
}

CDuz2d CMontaznaArmatura::DajDuz2dLinijeSerije() const
{
    const CVektor2d u = m_pravac.GetVektor();
    double tMin, tMax, sMin;
    const SOkvir o = OkvirPravca(u);
    Opseg(m_oblast.GetPovrsina2d(), o, tMin, tMax, sMin);
    if (u.Duzina() <= CToler::gDefltTol.GetTackaToler() || !(tMax >= tMin))
        return CDuz2d(CTacka2d(0, 0), CTacka2d(0, 0));
    return CDuz2d(o.Nazad(sMin, tMin), o.Nazad(sMin, tMax));
}

void CMontaznaArmatura::OsveziDuz2dLinijeSerije(int bZadrziBrojKomada)
{
    const CVektor2d u = m_pravac.GetVektor();
    if (u.Duzina() <= CToler::gDefltTol.GetTackaToler()) return;
    double tMin, tMax, sMin;
    Opseg(m_oblast.GetPovrsina2d(), OkvirPravca(u), tMin, tMax, sMin);
    if (!(tMax >= tMin) || !std::isfinite(tMax - tMin)) return;
    if (bZadrziBrojKomada)
        m_dSirina = tMax - tMin;
    else
        SetSirina(tMax - tMin);
}

void CMontaznaArmatura::Tetive(const CPovrsina2d& oblast, const CVektor2d& u, int n,
                               std::vector<CDuz2d>& tetive)
{
    tetive.clear();
    if (n < 1 || u.Duzina() <= CToler::gDefltTol.GetTackaToler()) return;
    const SOkvir o = OkvirPravca(u);
    double t0, t1, sMin;
    Opseg(oblast, o, t0, t1, sMin);
    if (!(t1 > t0) || !std::isfinite(t1 - t0)) return;
    const double h = n > 1 ? (t1 - t0) / (n - 1) : t1 - t0;
    struct SPresek
    {
        int k;
        double s;
        bool operator<(const SPresek& p) const { return k != p.k ? k < p.k : s < p.s; }
    };
    std::vector<SPresek> preseci;
    Komadi(oblast, o, false,
           [&](const SKomad& komad, double, double)
           {
               if (!(komad.hi > komad.lo) || !std::isfinite(komad.lo) || !std::isfinite(komad.hi)) return;
               // The stations that may cross the piece, one more each side for rounding.
               double prvi = std::floor((komad.lo - t0) / h) - 1,
                      poslednji = std::ceil((komad.hi - t0) / h) + 1;
               if (!(prvi >= 0)) prvi = 0;
               if (!(poslednji <= n - 1)) poslednji = n - 1;
               if (prvi > poslednji) return;
               for (int k = (int)prvi; k <= (int)poslednji; ++k)
               {
                   const double t = Stanica(k, n, t0, t1);
                   if (!Sece(t, komad, n > 1 && k == n - 1)) continue;
                   const double s = komad.S(t);
                   if (std::isfinite(s)) preseci.push_back({k, s});
               }
           });
    std::sort(preseci.begin(), preseci.end());
    const double tol = CToler::gDefltTol.GetTackaToler();
    for (size_t i = 0; i < preseci.size();)
    {
        size_t j = i;
        while (j < preseci.size() && preseci[j].k == preseci[i].k)
            ++j;
        const double t = Stanica(preseci[i].k, n, t0, t1);
        for (size_t a = i; a + 1 < j; a += 2)
            if (preseci[a + 1].s - preseci[a].s > tol)
                tetive.emplace_back(o.Nazad(preseci[a].s, t), o.Nazad(preseci[a + 1].s, t));
        i = j;
    }
}

void CMontaznaArmatura::DajDuzi2dSipaka(std::vector<CDuz2d>& duzi) const
{
    Tetive(m_oblast.GetPovrsina2d(), m_pravac.GetVektor(), m_nBrojKomada, duzi);
}

void CMontaznaArmatura::PostaviPoli3dPreseka3(const CPoliLinija3d& presek, const CVektor& normala)
{
    m_presek = presek;
    m_normala = normala;
    OsveziParametreSipakaZaSlucaj3();
}

void CMontaznaArmatura::OsveziParametreSipakaZaSlucaj3()
{
    const double s = m_presek.Duzina();
    if (!std::isfinite(s)) return;
    SetSirina(s);
}

void CMontaznaArmatura::TackePreseka(std::vector<CTacka>& tacke) const
{
    tacke.clear();
    if (m_presek.BrojSegmenata() == 0) return;
    const double s = m_presek.Duzina();
    for (int k = 0; k < m_nBrojKomada; ++k)
        tacke.push_back(TackaNaDuzini(m_presek, Stanica(k, m_nBrojKomada, 0, s)));
}

void CMontaznaArmatura::DajTackiceZaCrtanje(OCArray<CTacka>& tacke) const
{
    tacke.RemoveAll();
    if (m_nVrsta != evPresek) return;
    std::vector<CTacka> t;
    TackePreseka(t);
    const CTransform skala = Skala(GetScaleFactor());
    for (CTacka& p : t)
    {
        p.Transformisi(skala);
        tacke.Add(p);
    }
}

void CMontaznaArmatura::SipkeBezSkale(std::vector<CDuz>& sipke) const
{
    sipke.clear();
    switch (m_nVrsta)
    {
    case evLinija:
    {
        const CVektor pravac = Jedinicni(m_duz.GetTeme2() - m_duz.GetTeme1());
        if (pravac.IsNull(CToler::gDefltTol)) return;
        CVektor poprecno = Jedinicni(m_normala * pravac);
        if (poprecno.IsNull(CToler::gDefltTol))
            poprecno = Jedinicni(pravac.GetProizvoljnuNormalu(CToler::gDefltTol));
        for (int k = 0; k < m_nBrojKomada; ++k)
        {
            const CTacka p =
                m_duz.GetTeme1() + poprecno * Stanica(k, m_nBrojKomada, -m_dSirina / 2, m_dSirina / 2);
            sipke.emplace_back(p, p + pravac * m_dDuzinaSipke);
        }
        break;
    }
    case evOblast:
    {
        std::vector<CDuz2d> duzi;
        DajDuzi2dSipaka(duzi);
        for (const CDuz2d& d : duzi)
        {
            CDuz sipka(CTacka(d.GetTeme1()), CTacka(d.GetTeme2()));
            sipka.Transformisi(m_oblast.GetTransform());
            sipke.push_back(sipka);
        }
        break;
    }
    case evPresek:
    {
        std::vector<CTacka> tacke;
        TackePreseka(tacke);
        const CVektor pravac = Jedinicni(m_normala) * m_dDuzinaSipke;
        for (const CTacka& p : tacke)
            sipke.emplace_back(p, p + pravac);
        break;
    }
    }
}

void CMontaznaArmatura::DajSipke(std::vector<CDuz>& sipke) const
{
    SipkeBezSkale(sipke);
    if (GetScaleFactor() == 1.0) return;
    const CTransform skala = Skala(GetScaleFactor());
    for (CDuz& d : sipke)
        d.Transformisi(skala);
}

int CMontaznaArmatura::DajBrojSipaka() const
{
    switch (m_nVrsta)
    {
    case evLinija:
        return Jedinicni(m_duz.GetTeme2() - m_duz.GetTeme1()).IsNull(CToler::gDefltTol) ? 0 : m_nBrojKomada;
    case evPresek:
        return m_presek.BrojSegmenata() ? m_nBrojKomada : 0;
    default:
    {
        std::vector<CDuz2d> duzi;
        DajDuzi2dSipaka(duzi);
        return (int)duzi.size();
    }
    }
}

double CMontaznaArmatura::DajPribliznuDuzinuSipaka() const
{
    std::vector<CDuz> sipke;
    SipkeBezSkale(sipke);
    double ukupno = 0;
    for (const CDuz& d : sipke)
        ukupno += d.Duzina();
    return ukupno;
}

double CMontaznaArmatura::DajPovrshinuOblasti() const
{
    if (m_nVrsta != evOblast) return 0;
    const CPovrsina2d& p = m_oblast.GetPovrsina2d();
    double povrsina = std::abs(p.GetKontura()->Povrsina(CToler::gDefltTol));
    for (int i = 0; i < p.BrojRupa(); ++i)
        povrsina -= std::abs(p.GetRupu(i)->Povrsina(CToler::gDefltTol));
    return povrsina;
}

void CMontaznaArmatura::DajBrojKomadaDuzinuSerijeRazmakZaKote(double metaraPoJedinici, int& brojKomada,
                                                              double& duzinaSerije, double& razmak) const
{
    brojKomada = DajBrojSipaka();
    duzinaSerije = m_dSirina * metaraPoJedinici;
    razmak = GetStvarniRazmak() * metaraPoJedinici;
}

SZakonPromene CMontaznaArmatura::DajZakonPromeneSipke(double faktor) const
{
    if (m_nVrsta != evOblast) return SZakonPromene(m_dDuzinaSipke * faktor);
    std::vector<CDuz> sipke;
    SipkeBezSkale(sipke);
    if (sipke.empty()) return SZakonPromene(0.0);
    double najkraca = HUGE_VAL, najduza = 0;
    for (const CDuz& d : sipke)
    {
        najkraca = std::min(najkraca, d.Duzina());
        najduza = std::max(najduza, d.Duzina());
    }
    if (najduza - najkraca <= CToler::gDefltTol.GetTackaToler()) return SZakonPromene(najduza * faktor);
    SZakonPromene zakon(najkraca * faktor, najduza * faktor, 0.0);
    zakon.m_nTip = SZakonPromene::etOdDo;
    return zakon;
}

void CMontaznaArmatura::PrekopirajBitneClanove(const CMontaznaArmatura& izvor)
{
    m_nVrsta = izvor.m_nVrsta;
    m_strStilKotiranja = izvor.m_strStilKotiranja;
    m_duz = izvor.m_duz;
    m_normala = izvor.m_normala;
    m_oblast = izvor.m_oblast;
    m_pravac = izvor.m_pravac;
    m_presek = izvor.m_presek;
    m_dDuzinaSipke = izvor.m_dDuzinaSipke;
    m_dSirina = izvor.m_dSirina;
    m_dRazmak = izvor.m_dRazmak;
    m_nBrojKomada = izvor.m_nBrojKomada;
    m_dRastur = izvor.m_dRastur;
    m_strCelik = izvor.m_strCelik;
    m_strOblArm = izvor.m_strOblArm;
    m_bPunPrikaz = izvor.m_bPunPrikaz;
    m_bCrtajOkvir = izvor.m_bCrtajOkvir;
    SetKomentar(izvor.GetKomentar());
    SetSpecifikacija(izvor.GetSpecifikacija());
    SetObostrano(izvor.GetObostrano());
    SetScaleFactor(izvor.GetScaleFactor());
}

bool CMontaznaArmatura::JednakiParametriZaIzvestaj(const CMontaznaArmatura& druga) const
{
    if (GetSpecifikacija() != druga.GetSpecifikacija() || m_strCelik != druga.m_strCelik ||
        m_strOblArm != druga.m_strOblArm || GetObostrano() != druga.GetObostrano() ||
        std::abs(m_dRastur - druga.m_dRastur) > 1e-9)
        return false;
    std::vector<CDuz> a, b;
    SipkeBezSkale(a);
    druga.SipkeBezSkale(b);
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i].Duzina() - b[i].Duzina()) > CToler::gDefltTol.GetTackaToler()) return false;
    return true;
}

void CMontaznaArmatura::CrtajSeUdijalogu(CGfxContext* gc, CGabarit2d& gabarit, int,
                                         const CPodaciStilaKote_MontArm*, int boja,
                                         int bSaLinijomSerije) const
{
    if (!gc) return;
    const CEntPrDataSet_MontArm& podesavanja = gEntDrawSett.getR().m_MontArm;
    const CTransform skala = Skala(GetScaleFactor());
    auto pero = [&](int aci)
    {
        pgLinija p;
        p.m_crBoja = acedGetRGB(boja >= 0 ? boja : GetSopstvenaBoja() >= 0 ? GetSopstvenaBoja() : aci);
        gc->SelectPen(p);
    };
    auto linija = [&](const CTacka& a, const CTacka& b)
    {
        gc->Line(a.To2d(), b.To2d());
        gabarit.ProsiriZaTacku(a.To2d());
        gabarit.ProsiriZaTacku(b.To2d());
    };
    auto poli = [&](CPoliLinija3d p)
    {
        p.Transformisi(skala);
        CPoliLinija2d p2;
        p.GetProjektovanuPoli2d(p2, CToler::gDefltTol);
        gc->Polyline(p2, CGfxContext::Plain);
        for (int i = 0; i < p.BrojCvorova(); ++i)
            gabarit.ProsiriZaTacku(p.GetCvor(i).To2d());
    };

    std::vector<CDuz> sipke;
    DajSipke(sipke);
    if (m_nVrsta == evOblast && m_bCrtajOkvir)
    {
        pero(podesavanja.m_BojaOkvira.m_nBoja);
        for (int i = -1; i < m_oblast.GetPovrsina2d().BrojRupa(); ++i)
        {
            CPoliLinija3d kontura;
            m_oblast.GetKaoPoli3d(i, kontura, CToler::gDefltTol);
            poli(kontura);
        }
    }
    if (m_nVrsta == evPresek)
    {
        pero(podesavanja.m_BojaPoprecnogPreseka.m_nBoja);
        if (bSaLinijomSerije) poli(m_presek);
        OCArray<CTacka> tacke;
        DajTackiceZaCrtanje(tacke);
        const double d = gc->ToWorld(3, 0);
        for (int i = 0; i < tacke.GetSize(); ++i)
        {
            const CTacka& p = tacke[i];
            linija(p + CVektor(-d, -d, 0), p + CVektor(d, d, 0));
            linija(p + CVektor(-d, d, 0), p + CVektor(d, -d, 0));
        }
        return;
    }
    pero(podesavanja.m_BojaSipke.m_nBoja);
    for (const CDuz& d : sipke)
        linija(d.GetTeme1(), d.GetTeme2());
    if (!bSaLinijomSerije) return;
    if (m_nVrsta == evLinija && sipke.size() >= 2) linija(sipke.front().GetTeme1(), sipke.back().GetTeme1());
    if (m_nVrsta == evOblast)
    {
        const CDuz2d l = DajDuz2dLinijeSerije();
        CDuz d(CTacka(l.GetTeme1()), CTacka(l.GetTeme2()));
        d.Transformisi(m_oblast.GetTransform());
        d.Transformisi(skala);
        linija(d.GetTeme1(), d.GetTeme2());
    }
}

Acad::ErrorStatus CMontaznaArmatura::transformBy(const AcGeMatrix3d& xform)
{
    double s = 1.0;
    if (!ASerija::GetTransformSkal(xform, s) || !std::isfinite(s) || !(s > 0)) s = 1.0;
    const double f = GetScaleFactor(), f2 = f * s;
    // The stored geometry is unscaled: shown scaled by f, moved, stored again under f * s.
    const CTransform t(AcGeMatrix3d::scaling(1.0 / f2) * xform * AcGeMatrix3d::scaling(f));
    m_duz.Transformisi(t);
    m_normala.Transformisi(t);
    m_normala = Jedinicni(m_normala);
    m_oblast.Transformisi(t);
    m_presek.Transformisi(t);
    SetScaleFactor(f2);
    return Acad::eOk;
}

Adesk::Boolean CMontaznaArmatura::Nacrtaj(AcGiWorldDraw* wd)
{
    const CEntPrDataSet_MontArm& podesavanja = gEntDrawSett.getR().m_MontArm;
    auto boja = [&](int aci)
    { wd->subEntityTraits().setColor((Adesk::UInt16)(GetSopstvenaBoja() >= 0 ? GetSopstvenaBoja() : aci)); };
    const CTransform skala = Skala(GetScaleFactor());
    if (m_nVrsta == evOblast && m_bCrtajOkvir)
    {
        boja(podesavanja.m_BojaOkvira.m_nBoja);
        for (int i = -1; i < m_oblast.GetPovrsina2d().BrojRupa(); ++i)
        {
            CPoliLinija3d kontura;
            m_oblast.GetKaoPoli3d(i, kontura, CToler::gDefltTol);
            kontura.Transformisi(skala);
            CGeometrijaSipke(kontura).worldDraw(wd, 1);
        }
    }
    std::vector<CDuz> sipke;
    DajSipke(sipke);
    boja(m_nVrsta == evPresek ? podesavanja.m_BojaPoprecnogPreseka.m_nBoja : podesavanja.m_BojaSipke.m_nBoja);
    for (size_t i = 0; i < sipke.size(); ++i)
    {
        const AcGePoint3d tacke[2] = {sipke[i].GetTeme1().GetAcGePoint(), sipke[i].GetTeme2().GetAcGePoint()};
        wd->geometry().polyline(2, tacke, nullptr, (Adesk::LongPtr)i + 1);
    }
    if (m_nVrsta == evPresek) CrtajKrsticeUPreseku(wd);
    return true;
}

void CMontaznaArmatura::KrsticeUPreseku(std::vector<CDuz>& kraci) const
{
    kraci.clear();
    OCArray<CTacka> tacke;
    DajTackiceZaCrtanje(tacke);
    if (tacke.GetSize() == 0) return;
    // Seen along the bars: a cross in the plane across them, its arms a fifth of the spacing.
    CVektor n = Jedinicni(m_normala);
    if (n.IsNull(CToler::gDefltTol)) n = CVektor::zVektor;
    CVektor e1 = Jedinicni(CVektor::yVektor * n);
    if (e1.IsNull(CToler::gDefltTol)) e1 = Jedinicni(n * CVektor::xVektor);
    const CVektor e2 = Jedinicni(n * e1);
    const double razmak = m_nBrojKomada > 1 ? GetStvarniRazmak() : m_dRazmak;
    const double d = 0.2 * razmak * GetScaleFactor();
    if (!(d > 0) || !std::isfinite(d)) return;
    for (int i = 0; i < tacke.GetSize(); ++i)
    {
        const CTacka& p = tacke[i];
        kraci.emplace_back(p - (e1 + e2) * d, p + (e1 + e2) * d);
        kraci.emplace_back(p - (e1 - e2) * d, p + (e1 - e2) * d);
    }
}

void CMontaznaArmatura::CrtajKrsticeUPreseku(AcGiWorldDraw* wd) const
{
    std::vector<CDuz> kraci;
    KrsticeUPreseku(kraci);
    for (size_t i = 0; i < kraci.size(); ++i)
    {
        const AcGePoint3d tacke[2] = {kraci[i].GetTeme1().GetAcGePoint(), kraci[i].GetTeme2().GetAcGePoint()};
        wd->geometry().polyline(2, tacke, nullptr, (Adesk::LongPtr)(i / 2) + 1);
    }
}
