// The bars of a variable position: one per station of the series line, its segments by the laws.
#include "entitystore/DokumentSavijanja.h"
#include "entitystore/VarPozicijaSipke.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Serija.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// Below this cosine a segment lies across the bar line.
constexpr double kPoprecno = 0.01;

CVektor Jedinicni(CVektor v)
{
    v.Normalizuj(CToler::gDefltTol);
    return v;
}
} // namespace

double CVarPozicijaSipke::Vrednost(const CFunkcijaSegmenta& f, double x, double D, double W,
                                   const CToler& tol)
{
    if (f.GetTip() == CFunkcijaSegmenta::eProcenatL) return f.GetProcL() * W;
    return f.GetVrednost(D > 0 ? x * f.GetL() / D : 0.0, tol);
}

void CVarPozicijaSipke::OsnovnaPolilinija(CPoliLinija3d& out, const CToler& tol, CTransform* uKanonski) const
{
    CGeometrijaSipke g(GetGeometrijuSipke());
    CTransform T;
    g.GetTransformacijuUkanonskiPolozaj(T, tol);
    g.Transformisi(T);
    g.PoliLinearizuj();
    out = g.GetPoliLinija3d();
    if (out.BrojCvorova() >= 2 &&
        out.GetCvor(out.BrojCvorova() - 1).GetX() < out.GetCvor(0).GetX() - tol.GetTackaToler())
    {
        CTransform obrni;
        obrni.Rotiraj(CTacka::origin, CVektor::yVektor, std::numbers::pi);
        out.Transformisi(obrni);
        T.DodajTransform(obrni);
    }
    if (uKanonski) *uKanonski = T;
}

int CVarPozicijaSipke::DajSrednjuGeometriju(CGeometrijaSipke& out) const
{
    const CToler& tol = CToler::gDefltTol;
    std::vector<SStanica> stanice;
    Stanice(m_linija, &m_oblast, stanice, tol);
    if (stanice.empty())
    {
        out = GetGeometrijuSipke();
        return 1;
    }
    CGeometrijaSipke g;
    if (!KanonskaSipka(stanice[stanice.size() / 2], m_linija.GetPoli3d().Duzina(), ImaOblast(), g, nullptr,
                       tol))
        return 0;
    // Back into the position's own placement.
    CPoliLinija3d osnovna;
    CTransform T;
    OsnovnaPolilinija(osnovna, tol, &T);
    if (!T.InvertujTransformaciju()) return 0;
    g.Transformisi(T);
    out = g;
    return 1;
}

void CVarPozicijaSipke::Stanice(const CLinijaSerije& linija, const COblastSerije* oblast,
                                std::vector<SStanica>& stanice, const CToler& tol) const
{
    stanice.clear();
    const CPoliLinija3d& poli = linija.GetPoli3d();
    const double D = poli.Duzina();
    if (poli.BrojSegmenata() == 0) return;
    CArray<double, double> ls;
    linija.GetParametrePresekaZaCrtanje(ls, 0, nullptr, 0);
    if (oblast && oblast->GetPoli2d().BrojSegmenata() >= 4)
    {
        CVektor normala = CVektor::zVektor;
        normala.Transformisi(oblast->GetTransform());
        normala = Jedinicni(normala);
        OCArray<CDuz> sipke;
        linija.GetReprezenteNaOblasti(sipke, 0, *oblast, -1, 0, 0, tol, 0);
        const bool sve = sipke.GetSize() == ls.GetSize();
        for (int k = 0; k < ls.GetSize(); ++k)
        {
            const CDuz sipka = sve ? sipke[k] : linija.GetJednogReprezentaNaParamOblasti(*oblast, ls[k], tol);
            // A probe that misses the area gives no bar.
            if (sipka.Duzina() <= tol.GetTackaToler()) continue;
            SStanica s;
            s.parametar = ls[k];
            s.x = ls[k] * D;
            s.pocetak = sipka.GetTeme1();
            s.sirina = sipka.Duzina();
            s.pravac = Jedinicni(CVektor(sipka.GetTeme1(), sipka.GetTeme2()));
            s.normala = normala;
            stanice.push_back(s);
        }
        return;
    }
    // Without an area the bars stand on the line along its plane normal.
    CPoliLinija3d osnovna;
    OsnovnaPolilinija(osnovna, tol);
    const double sirina = osnovna.BrojCvorova() > 1
                              ? osnovna.GetCvor(osnovna.BrojCvorova() - 1).GetX() - osnovna.GetCvor(0).GetX()
                              : 0;
    for (int k = 0; k < ls.GetSize(); ++k)
    {
        SStanica s;
        s.parametar = ls[k];
        s.x = std::clamp(ls[k], 0.0, 1.0) * D;
        int segment = 0;
        double u = 0;
        s.pocetak = poli.GetTackuOdParam(std::clamp(ls[k], 0.0, 1.0), D, segment, u, tol);
        s.sirina = sirina;
        s.pravac = Jedinicni(linija.GetNormala());
        CVektor tangenta = CVektor::xVektor;
        poli.TangentaUTacki(s.pocetak, tangenta, tol);
        tangenta = Jedinicni(tangenta);
        s.normala = Jedinicni(tangenta * s.pravac);
        stanice.push_back(s);
    }
}

int CVarPozicijaSipke::KanonskaSipka(const SStanica& s, double D, bool saOblascu, CGeometrijaSipke& sipka,
                                     std::vector<double>* duzine, const CToler& tol, int bezZakona,
                                     const CPoliLinija3d* zadata) const
{
    const CGeometrijaSipke& g = GetGeometrijuSipke();
    if (g.GetTip() == tgsSpirala) return 0;
    if (g.GetTip() == tgsKrug)
    {
        const CFunkcijaSegmenta* f = bezZakona == 0 ? nullptr : GetFunSeg(0);
        const double r = f ? Vrednost(*f, s.x, D, s.sirina, tol) : g.GetPoluprecnikKruga();
        if (duzine) duzine->assign(1, r);
        if (r <= 2 * tol.GetTackaToler()) return 0;
        const CTacka centar(saOblascu ? s.sirina / 2 : 0.0, 0, 0);
        return sipka.SetKrug(centar, centar + CVektor(r, 0, 0), g.GetDuzinaPreklopa(), CVektor::zVektor);
    }

    CPoliLinija3d sopstvena;
    if (!zadata) OsnovnaPolilinija(sopstvena, tol);
    const CPoliLinija3d& osnovna = zadata ? *zadata : sopstvena;
    const int n = osnovna.BrojSegmenata();
    if (n == 0) return 0;
    std::vector<double> duz0(n), ex(n), duz(n, 0.0);
    std::vector<bool> slobodan(n, false);
    for (int j = 0; j < n; ++j)
    {
        CDuz d;
        CLuk l;
        duz0[j] = osnovna.GetSegment(j, d, l, tol) == ASegment3d::SG_LUK3D ? l.Duzina() : d.Duzina();
        ex[j] = osnovna.GetCvor(j + 1).GetX() - osnovna.GetCvor(j).GetX();
    }
    const double W = saOblascu ? s.sirina : osnovna.GetCvor(n).GetX() - osnovna.GetCvor(0).GetX();
    double zadato = 0, slobodno = 0;
    for (int j = 0; j < n; ++j)
    {
        const CFunkcijaSegmenta* f = j == bezZakona ? nullptr : GetFunSeg(j);
        const CVektor tetiva(osnovna.GetCvor(j), osnovna.GetCvor(j + 1));
        const bool poprecan = tetiva.Duzina() <= 0 || std::abs(ex[j]) / tetiva.Duzina() < kPoprecno;
        if (f)
            duz[j] = Vrednost(*f, s.x, D, W, tol);
        else if (!saOblascu || poprecan)
            duz[j] = duz0[j];
        else
        {
            slobodan[j] = true;
            slobodno += ex[j];
            continue;
        }
        zadato += duz0[j] > 0 ? ex[j] * duz[j] / duz0[j] : 0.0;
    }
    // The segments from the drawing share the rest of the bar line by their extent along it.
    for (int j = 0; j < n; ++j)
        if (slobodan[j])
        {
            if (std::abs(slobodno) <= tol.GetTackaToler()) return 0;
            duz[j] = duz0[j] * (W - zadato) / slobodno;
        }
    if (duzine) *duzine = duz;

    CPoliLinija3d out;
    CTacka tekuca = osnovna.GetCvor(0);
    for (int j = 0; j < n; ++j)
    {
        if (duz[j] <= 0 || duz0[j] <= 0) return 0;
        CDuz d;
        CLuk l;
        if (osnovna.GetSegment(j, d, l, tol) == ASegment3d::SG_LUK3D)
        {
            CTransform pomak;
            pomak.Transliraj(CVektor(l.GetTeme1(), tekuca));
            pomak.Skaliraj(tekuca, duz[j] / duz0[j]);
            l.Transformisi(pomak);
            if (!out.DodajSegment(l, TPL_KRAJ, 0, tol)) return 0;
            tekuca = l.GetTeme2();
        }
        else
        {
            const CTacka kraj = tekuca + Jedinicni(CVektor(d.GetTeme1(), d.GetTeme2())) * duz[j];
            if (!out.DodajSegment(CDuz(tekuca, kraj), TPL_KRAJ, 0, tol)) return 0;
            tekuca = kraj;
        }
    }
    sipka = CGeometrijaSipke();
    sipka.SetPoliLinija3d(out, tol);
    sipka.PokusajPostavitiNormaluPoliLinijskojAkoJeNema(tol);
    return 1;
}

CTransform CVarPozicijaSipke::Polozaj(const SStanica& s, int okoX, int okoY) const
{
    constexpr double pi = std::numbers::pi;
    CTransform T;
    if (m_dUgao != 0) T.Rotiraj(CTacka::origin, CVektor::xVektor, m_dUgao);
    if (okoX) T.Rotiraj(CTacka(s.sirina / 2, 0, 0), CVektor::zVektor, pi);
    if (okoY) T.Rotiraj(CTacka::origin, CVektor::xVektor, pi);
    const CVektor kanonske[3] = {CVektor::xVektor, CVektor::yVektor, CVektor::zVektor};
    const CVektor ose[3] = {s.pravac, Jedinicni(s.normala * s.pravac), s.normala};
    CTransform uCrtez;
    if (uCrtez.PrevediSistemUSistem(ose, s.pocetak, kanonske, CTacka::origin)) T.DodajTransform(uCrtez);
    return T;
}

void CVarPozicijaSipke::GetIzracunateGeometrijeSipki(OCArray<CPoliLinija3d>& out, int savijene, int okoX,
                                                     int okoY, OCArray<CTransform>* polozaji, double, double,
                                                     const CToler& tol, int, const CLinijaSerije* linija,
                                                     const COblastSerije* oblast, bool saProverom,
                                                     int* ok) const
{
    out.RemoveAll();
    if (polozaji) polozaji->RemoveAll();
    const CLinijaSerije& l = linija ? *linija : m_linija;
    const COblastSerije* o = oblast ? oblast : &m_oblast;
    const bool saOblascu = o->GetPoli2d().BrojSegmenata() >= 4;
    int uspeh = saProverom && !DaLiOdgovaraFunkciji() ? 0 : 1;
    std::vector<SStanica> stanice;
    Stanice(l, o, stanice, tol);
    const double D = l.GetPoli3d().Duzina();
    CPoliLinija3d osnovna;
    OsnovnaPolilinija(osnovna, tol);
    for (const SStanica& s : stanice)
    {
        CGeometrijaSipke g;
        if (!KanonskaSipka(s, D, saOblascu, g, nullptr, tol, -1, &osnovna))
        {
            uspeh = 0;
            continue;
        }
        CPoliLinija3d sipka;
        if (savijene)
        {
            int savijena = 1;
            DajSavijenuPoliliniju(g, sipka, nullptr, true, true, &savijena);
            if (!savijena) uspeh = 0;
        }
        else
        {
            g.PoliLinearizuj();
            sipka = g.GetPoliLinija3d();
        }
        const CTransform T = Polozaj(s, okoX, okoY);
        sipka.Transformisi(T);
        out.Add(sipka);
        if (polozaji) polozaji->Add(T);
    }
    if (stanice.empty())
    {
        // No line yet: the own bar.
        CPoliLinija3d sipka;
        if (savijene)
            DajSavijenuPoliliniju(GetGeometrijuSipke(), sipka, nullptr, true, true, &uspeh);
        else
        {
            CGeometrijaSipke g(GetGeometrijuSipke());
            g.PoliLinearizuj();
            sipka = g.GetPoliLinija3d();
        }
        out.Add(sipka);
        if (polozaji) polozaji->Add(CTransform());
    }
    if (ok) *ok = uspeh;
}

void CVarPozicijaSipke::GetReprezentaNaParam(double parametar, int okoX, int okoY, CPoliLinija3d& out,
                                             double& osnovniParametar, const CToler& tol,
                                             CTransform* polozaj) const
{
    out.BrisiSve();
    osnovniParametar = 0;
    std::vector<SStanica> stanice;
    Stanice(m_linija, &m_oblast, stanice, tol);
    if (stanice.empty()) return;
    // The station nearest the parameter.
    const auto najbliza =
        std::min_element(stanice.begin(), stanice.end(),
                         [&](const SStanica& a, const SStanica& b)
                         { return std::abs(a.parametar - parametar) < std::abs(b.parametar - parametar); });
    CGeometrijaSipke g;
    if (!KanonskaSipka(*najbliza, m_linija.GetPoli3d().Duzina(), ImaOblast(), g, nullptr, tol)) return;
    g.PoliLinearizuj();
    out = g.GetPoliLinija3d();
    const CTransform T = Polozaj(*najbliza, okoX, okoY);
    out.Transformisi(T);
    if (polozaj) *polozaj = T;
    osnovniParametar = najbliza->parametar;
}

int CVarPozicijaSipke::DajZakonPromeneSegmenta(int j, SZakonPromene& zakon,
                                               const OCArray<CPoliLinija3d>*) const
{
    if (j < 0 || j >= GetBrojFunSeg()) return 0;
    const CToler& tol = CToler::gDefltTol;
    std::vector<SStanica> stanice;
    Stanice(m_linija, &m_oblast, stanice, tol);
    const double D = m_linija.GetPoli3d().Duzina();
    const CFunkcijaSegmenta* f = GetFunSeg(j);
    double najmanja = 0, najveca = 0;
    bool ima = false;
    CPoliLinija3d osnovna;
    OsnovnaPolilinija(osnovna, tol);
    for (const SStanica& s : stanice)
    {
        double v = 0;
        if (f)
            v = Vrednost(*f, s.x, D, s.sirina, tol);
        else
        {
            CGeometrijaSipke g;
            std::vector<double> duzine;
            if (!KanonskaSipka(s, D, ImaOblast(), g, &duzine, tol, -1, &osnovna) || j >= (int)duzine.size())
                continue;
            v = duzine[j];
        }
        najmanja = ima ? std::min(najmanja, v) : v;
        najveca = ima ? std::max(najveca, v) : v;
        ima = true;
    }
    if (!ima)
    {
        const CGeometrijaSipke& g = GetGeometrijuSipke();
        CPoliLinija3d osnovna;
        OsnovnaPolilinija(osnovna, tol);
        CDuz d;
        CLuk l;
        najmanja = najveca = g.GetTip() == tgsKrug ? g.GetPoluprecnikKruga()
                             : osnovna.GetSegment(j, d, l, tol) == ASegment3d::SG_LUK3D ? l.Duzina()
                                                                                        : d.Duzina();
    }
    if (CToler::Jednaki(najmanja, najveca, tol))
        zakon = SZakonPromene(najmanja);
    else
    {
        zakon = SZakonPromene();
        zakon.m_nTip = SZakonPromene::etOdDo;
        zakon.m_dVrednosti[0][0] = najmanja;
        zakon.m_dVrednosti[0][1] = najveca;
    }
    return 1;
}

int CVarPozicijaSipke::DaLiOdgovaraFunkciji() const
{
    const CToler& tol = CToler::gDefltTol;
    if (!ImaOblast())
    {
        for (int j = 0; j < GetBrojFunSeg(); ++j)
            if (!GetFunSeg(j)) return 0;
        return 1;
    }
    if (GetGeometrijuSipke().GetTip() != tgsPoli) return 1;
    std::vector<SStanica> stanice;
    Stanice(m_linija, &m_oblast, stanice, tol);
    const double D = m_linija.GetPoli3d().Duzina();
    CPoliLinija3d osnovna;
    OsnovnaPolilinija(osnovna, tol);
    for (const SStanica& s : stanice)
    {
        CGeometrijaSipke g;
        std::vector<double> duzine;
        if (!KanonskaSipka(s, D, true, g, &duzine, tol, -1, &osnovna)) return 0;
        for (double d : duzine)
            if (d <= 2 * tol.GetTackaToler()) return 0;
        const CPoliLinija3d& p = g.GetPoliLinija3d();
        const double sirina = p.GetCvor(p.BrojCvorova() - 1).GetX() - p.GetCvor(0).GetX();
        if (std::abs(sirina - s.sirina) > 0.001) return 0;
    }
    return 1;
}

int CVarPozicijaSipke::ProveraPreklopaKruznih() const
{
    const CGeometrijaSipke& g = GetGeometrijuSipke();
    if (g.GetTip() != tgsKrug) return 1;
    const CToler& tol = CToler::gDefltTol;
    double r = g.GetPoluprecnikKruga();
    if (const CFunkcijaSegmenta* f = GetFunSeg(0))
    {
        std::vector<SStanica> stanice;
        Stanice(m_linija, &m_oblast, stanice, tol);
        const double D = m_linija.GetPoli3d().Duzina();
        for (size_t k = 0; k < stanice.size(); ++k)
        {
            const double v = Vrednost(*f, stanice[k].x, D, stanice[k].sirina, tol);
            r = k ? std::min(r, v) : v;
        }
    }
    const double preklop = g.GetDuzinaPreklopa();
    return preklop >= 0 && preklop < 0.9 * 2 * std::numbers::pi * r;
}

void CVarPozicijaSipke::GetIzracunateGeometrijeSipkiZaBVBS(OCArray<CGeometrijaSipke>& out, const CToler& tol,
                                                           int* ok) const
{
    out.RemoveAll();
    std::vector<SStanica> stanice;
    Stanice(m_linija, &m_oblast, stanice, tol);
    const double D = m_linija.GetPoli3d().Duzina();
    CPoliLinija3d osnovna;
    OsnovnaPolilinija(osnovna, tol);
    int uspeh = 1;
    for (const SStanica& s : stanice)
    {
        CGeometrijaSipke g;
        if (!KanonskaSipka(s, D, ImaOblast(), g, nullptr, tol, -1, &osnovna))
        {
            uspeh = 0;
            continue;
        }
        g.Transformisi(Polozaj(s, 0, 0));
        out.Add(g);
    }
    if (stanice.empty()) out.Add(GetGeometrijuSipke());
    if (ok) *ok = uspeh;
}

SBrojKomada CVarPozicijaSipke::SBrojKomadaZaSpecifikaciju() const
{
    SBrojKomada ukupno;
    bool prvi = true;
    for (int k = 0; k < 3 && k < CountEntityArrays(); ++k)
    {
        std::unique_ptr<AEntityIdArray> lista(EntityArrayR(k));
        for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
        {
            auto* instanca = dynamic_cast<const AInstanca*>(lista->DajId(i).GetObjectId().object());
            if (!instanca || instanca->isErased() || !instanca->GetSpecifikacija()) continue;
            const int komada = instanca->KolicinaZaSpecifikaciju();
            // An open stirrup's series counts its bars once on both sides.
            EKlasaStilaKotiranja klasa = EKlasaStilaKotiranja::SerijaUPoprecnomPreseku;
            auto* serija = dynamic_cast<const ASerija*>(instanca);
            SBrojKomada broj(komada);
            if (serija && serija->GetObostrano() && komada > 0 && komada % 2 == 0 &&
                serija->KlasaStilaKotiranja(&klasa) && klasa != EKlasaStilaKotiranja::SerijaUPoprecnomPreseku)
            {
                broj.m_iOblik = 1;
                broj.m_iBroj = komada / 2;
                broj.m_iFaktor = 2;
            }
            if (prvi)
                ukupno = broj;
            else
                ukupno += broj;
            prvi = false;
        }
    }
    ukupno += GetDeltaKomada() + KolicinaRucnoPravljene();
    if (ukupno.Ukupno() < 0) ukupno = SBrojKomada(0);
    return ukupno;
}

void CVarPozicijaSipke::VratiDuzinePojedinacnihSipakaZaSpecifikaciju(CArray<double, double>& duzine) const
{
    duzine.RemoveAll();
    const CToler& tol = CToler::gDefltTol;
    std::vector<SStanica> stanice;
    Stanice(m_linija, &m_oblast, stanice, tol);
    const double D = m_linija.GetPoli3d().Duzina();
    const double metara = SDokumentSavijanja::Procitaj(*this).metaraPoJedinici;
    CPoliLinija3d osnovna;
    OsnovnaPolilinija(osnovna, tol);
    for (const SStanica& s : stanice)
    {
        CGeometrijaSipke g;
        if (!KanonskaSipka(s, D, ImaOblast(), g, nullptr, tol, -1, &osnovna)) continue;
        CPoliLinija3d savijena;
        DajSavijenuPoliliniju(g, savijena, nullptr, true, true, nullptr);
        duzine.Add(std::round(savijena.Duzina() * metara * 100) / 100);
    }
    if (duzine.GetSize() == 0)
        duzine.Add(std::round(DuzinaGeometrijeZaSpecifikaciju(0).Konstanta() * 100) / 100);
}

int CVarPozicijaSipke::KolicinaRucnoPravljene() const
{
    if (!m_bRucnoPravljena) return 0;
    CArray<double, double> ls;
    m_linija.GetParametrePresekaZaCrtanje(ls, 0, nullptr, 0);
    return (int)ls.GetSize() * m_nBrojSerijaZaRucnoPravljene;
}
