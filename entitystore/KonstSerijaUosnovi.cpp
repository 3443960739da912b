#include "entitystore/Serija.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"

#include <cmath>
#include <numbers>

std::vector<CId> CKonstSerijaUosnovi::s_aAzurirane;

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// The point of the line at each polyline parameter and the bar direction there: the bar angle
// from the tangent (the chord of an arc whose bars are parallel) in the line's plane; tangente
// gets that tangent.
void StaniceSipki(const CLinijaSerije& linija, const CArray<double, double>& ls, std::vector<CTacka>& tacke,
                  std::vector<CVektor>& pravci, std::vector<CVektor>* tangente = nullptr)
{
    tacke.clear();
    pravci.clear();
    if (tangente) tangente->clear();
    const CPoliLinija3d& poli = linija.GetPoli3d();
    if (poli.BrojSegmenata() < 1) return;
    CArray<double, double> param;
    linija.ConvertParamLS_toParamPoli(ls, param, Tol());
    CVektor n = linija.GetNormaluNaRavan();
    n.Normalizuj(Tol());
    const bool paralelniLuk = linija.GetTipGeomLinije() == CLinijaSerije::eLuk && !linija.GetRadijalno();
    const double duzina = poli.Duzina();
    for (int i = 0; i < param.GetSize(); ++i)
    {
        int segment = 0;
        double u = 0;
        const CTacka t = poli.GetTackuOdParam(param[i], duzina, segment, u, Tol());
        CVektor tangenta;
        CDuz duz;
        CLuk luk;
        if (paralelniLuk)
            tangenta = CVektor(poli.GetCvor(0), poli.GetCvor(poli.BrojSegmenata()));
        else if (poli.GetSegment(segment, duz, luk, Tol()) == ASegment3d::SG_LUK3D)
            tangenta = luk.TangentaNaTacku(t, Tol());
        else
            tangenta = duz.GetVektor();
        tangenta.Normalizuj(Tol());
        CVektor y = n * tangenta;
        y.Normalizuj(Tol());
        tacke.push_back(t);
        pravci.push_back(tangenta * std::cos(linija.GetUgao()) + y * std::sin(linija.GetUgao()));
        if (tangente) tangente->push_back(tangenta);
    }
}
} // namespace

void CKonstSerijaUosnovi::PostaviParametar(int i, double p)
{
    if (IspravanParametar(p)) m_dParamPresekRep[i] = p;
}

void CKonstSerijaUosnovi::SetPodatkeReprezenta(const CPodaciReprezentaZaSeriju& podaci)
{
    m_podaciReprezenta = podaci;
    m_bImaPodatkeReprezenta = 1;
}

void CKonstSerijaUosnovi::ObrisiPodatkeReprezenta()
{
    m_podaciReprezenta = CPodaciReprezentaZaSeriju();
    m_bImaPodatkeReprezenta = 0;
}

void CKonstSerijaUosnovi::PrekopirajParametre(const CKonstSerijaUosnovi* izvor)
{
    if (izvor) PrekopirajZapis(*izvor);
}

void CKonstSerijaUosnovi::ParametriSipki(CArray<double, double>& ls) const
{
    GetLinijaSerije().GetParametrePresekaZaCrtanje(ls, 0, nullptr, 0);
}

bool CKonstSerijaUosnovi::KanonskaSipka(const APozicijaSipke* pozicija, int zaobli, int saKukama,
                                        CArray<int>* mapa, CPoliLinija3d& out) const
{
    out = CPoliLinija3d();
    const APozicijaSipke* savija = pozicija ? pozicija : Pozicija();
    if (!savija && !m_bImaPodatkeReprezenta) return false;
    CGeometrijaSipke g;
    if (pozicija)
        g = pozicija->GetGeometrijuSipke();
    else if (m_bImaPodatkeReprezenta)
        g = m_podaciReprezenta.GetGeometriju();
    else if (savija)
        g = savija->GetGeometrijuSipke();
    CTransform T;
    g.GetTransformacijuUkanonskiPolozaj(T, Tol());
    g.Transformisi(T);
    OCArray<int> izvori;
    if (savija && g.GetTip() == tgsPoli)
        savija->DajSavijenuPoliliniju(g, out, &izvori, zaobli != 0, saKukama != 0, nullptr);
    else
    {
        g.PoliLinearizuj();
        out = g.GetPoliLinija3d();
    }
    if (mapa)
    {
        mapa->RemoveAll();
        for (int i = 0; i < izvori.GetSize(); ++i)
            mapa->Add(izvori[i]);
    }
    if (out.BrojSegmenata() < 1) return false;
    if (m_bObrnutoKanonskoZ)
    {
        CTransform R;
        R.SetJed();
        R.Rotiraj(CTacka(0, 0, 0), m_bReprPoX ? CVektor(1, 0, 0) : CVektor(0, 1, 0), std::numbers::pi);
        out.Transformisi(R);
    }
    return true;
}

void CKonstSerijaUosnovi::Postavi(CPoliLinija3d& sipka, const CTacka& tacka, const CVektor& pravac,
                                  double v) const
{
    CTransform T;
    if (TransformPostavljanja(sipka, tacka, pravac, v, T)) sipka.Transformisi(T);
}

bool CKonstSerijaUosnovi::TransformPostavljanja(const CPoliLinija3d& sipka, const CTacka& tacka,
                                                const CVektor& pravac, double v, CTransform& T) const
{
    // The bar's axis (x, else y) along the direction, its z along the plane normal; the point
    // at the fraction v of its extent along the axis comes to the station.
    const CGabarit& g = sipka.GetGabarit();
    const int osa = m_bReprPoX ? 0 : 1;
    const double a0 = osa == 0 ? g.GetMinTeme().GetX() : g.GetMinTeme().GetY();
    const double a1 = osa == 0 ? g.GetMaxTeme().GetX() : g.GetMaxTeme().GetY();
    const double a = a0 + v * (a1 - a0);
    CVektor n = GetLinijaSerije().GetNormaluNaRavan();
    n.Normalizuj(Tol());
    CVektor d = pravac;
    d.Normalizuj(Tol());
    const CVektor svet[3] = {CVektor(1, 0, 0), CVektor(0, 1, 0), CVektor(0, 0, 1)};
    CVektor ose[3];
    if (osa == 0)
        ose[0] = d, ose[1] = n * d, ose[2] = n;
    else
        ose[0] = d * n, ose[1] = d, ose[2] = n;
    T.SetJed();
    if (!T.PrevediSistemUSistem(ose, tacka, svet, osa == 0 ? CTacka(a, 0, 0) : CTacka(0, a, 0))) return false;
    if (GetScaleFactor() != 1.0) T.Skaliraj(tacka, GetScaleFactor());
    return true;
}

bool CKonstSerijaUosnovi::TransformSimbola(const CPoliLinija3d& sipka, int k, double paramPoc,
                                           double paramKraj, CTransform& T) const
{
    CArray<double, double> ls;
    ParametriSipki(ls);
    if (ls.IsEmpty()) return false;
    int i = k;
    if (k < 0 || k >= ls.GetSize()) i = NajblizaPresekuLS(ls);
    CArray<double, double> jedna;
    jedna.Add(ls[i]);
    std::vector<CTacka> tacke;
    std::vector<CVektor> pravci;
    StaniceSipki(GetLinijaSerije(), jedna, tacke, pravci);
    CArray<double, double> v;
    const double L = GetDuzinaReprezenta();
    GetLinijaSerije().GetParametrePresekaReprezenta(
        jedna, v, paramPoc >= 0 ? paramPoc : m_dParamPresekRep[0], m_dParamPresekRep[1],
        paramKraj >= 0 ? paramKraj : m_dParamPresekRep[2], L, Tol());
    if (tacke.empty() || v.IsEmpty()) return false;
    return TransformPostavljanja(sipka, tacke[0], pravci[0], v[0], T);
}

CPoliLinija3d CKonstSerijaUosnovi::GetGeometrijuSimbolaSipke(int k, CArray<int>* mapa,
                                                             const APozicijaSipke* pozicija, int zaobli,
                                                             double paramPoc, double paramKraj, int saKukama,
                                                             int kanonski) const
{
    CPoliLinija3d sipka;
    if (!KanonskaSipka(pozicija, zaobli, saKukama, mapa, sipka) || kanonski) return sipka;
    CTransform T;
    if (TransformSimbola(sipka, k, paramPoc, paramKraj, T)) sipka.Transformisi(T);
    return sipka;
}

bool CKonstSerijaUosnovi::GetTransformKanonToSimvolSipke(CTransform& T, int k,
                                                         const APozicijaSipke* pozicija) const
{
    T.SetJed();
    CPoliLinija3d sipka;
    if (!KanonskaSipka(pozicija, 0, 1, nullptr, sipka)) return false;
    CTransform postavljanje;
    if (!TransformSimbola(sipka, k, -1, -1, postavljanje)) return false;
    if (m_bObrnutoKanonskoZ)
        T.Rotiraj(CTacka(0, 0, 0), m_bReprPoX ? CVektor(1, 0, 0) : CVektor(0, 1, 0), std::numbers::pi);
    T.DodajTransform(postavljanje);
    return true;
}

int CKonstSerijaUosnovi::NajblizaPresekuLS(const CArray<double, double>& ls) const
{
    CArray<double, double> poli;
    GetLinijaSerije().ConvertParamLS_toParamPoli(ls, poli, Tol());
    int najbliza = 0;
    for (int i = 1; i < poli.GetSize(); ++i)
        if (std::abs(poli[i] - GetLinijaSerije().GetParamPresekaLS()) <
            std::abs(poli[najbliza] - GetLinijaSerije().GetParamPresekaLS()))
            najbliza = i;
    return najbliza;
}

int CKonstSerijaUosnovi::RetroLook(const CPoliLinija3d& sipka, const CTransform& T)
{
    CTransform uKanonski = T;
    if (sipka.BrojSegmenata() < 1 || !uKanonski.InvertujTransformaciju()) return 0;
    // The bar's axis: the longer side of its canonical box.
    CPoliLinija3d kanonska = sipka;
    kanonska.Transformisi(uKanonski);
    const CGabarit& g = kanonska.GetGabarit();
    const int poX = CToler::VeciJednak(g.GetMaxTeme().GetX() - g.GetMinTeme().GetX(),
                                       g.GetMaxTeme().GetY() - g.GetMinTeme().GetY(), Tol())
                        ? 1
                        : 0;
    CVektor pravac = poX ? CVektor::xVektor : CVektor::yVektor, z = CVektor::zVektor;
    pravac.Transformisi(T);
    z.Transformisi(T);
    // The direction at the representative's station, measured from the line's tangent there.
    CArray<double, double> ls;
    ParametriSipki(ls);
    if (ls.IsEmpty()) return 0;
    CArray<double, double> jedna;
    jedna.Add(ls[NajblizaPresekuLS(ls)]);
    std::vector<CTacka> tacke;
    std::vector<CVektor> pravci, tangente;
    StaniceSipki(GetLinijaSerije(), jedna, tacke, pravci, &tangente);
    if (tangente.empty()) return 0;
    CVektor n = GetLinijaSerije().GetNormaluNaRavan();
    n.Normalizuj(Tol());
    const CVektor& t = tangente[0];
    const CVektor y = n * t;
    CLinijaSerije linija = GetLinijaSerije();
    if (!linija.SetUgao(
            std::atan2(CVektor::SkalarniProizvod(pravac, y), CVektor::SkalarniProizvod(pravac, t)), -1, Tol(),
            0))
        return 0;
    SetLinijaSerije(linija);
    m_bReprPoX = poX;
    // Turned over when the bar's z runs against the line's normal.
    m_bObrnutoKanonskoZ = CVektor::SkalarniProizvod(z, n) < 0 ? 1 : 0;
    return 1;
}

void CKonstSerijaUosnovi::PopraviParametreSipke(const APozicijaSipke* pozicija)
{
    const double L = DuzinaReprezenta(pozicija);
    if (!GetLinijaSerije().MoguBitiParametriPresekaReprezenta(m_dParamPresekRep[0], m_dParamPresekRep[1],
                                                              m_dParamPresekRep[2], L, Tol()))
        m_dParamPresekRep[0] = m_dParamPresekRep[2] = m_dParamPresekRep[1];
}

void CKonstSerijaUosnovi::PromenilaSePozicija(const APozicijaSipke* pozicija)
{
    PopraviParametreSipke(pozicija);
}

double CKonstSerijaUosnovi::GetDuzinaReprezenta() const
{
    return DuzinaReprezenta(nullptr);
}

double CKonstSerijaUosnovi::DuzinaReprezenta(const APozicijaSipke* pozicija) const
{
    CPoliLinija3d sipka;
    if (!KanonskaSipka(pozicija, 0, 1, nullptr, sipka)) return 0.0;
    const CGabarit& g = sipka.GetGabarit();
    const double d = m_bReprPoX ? g.GetMaxTeme().GetX() - g.GetMinTeme().GetX()
                                : g.GetMaxTeme().GetY() - g.GetMinTeme().GetY();
    return d * GetScaleFactor();
}

void CKonstSerijaUosnovi::DajSipke(std::vector<CPoliLinija3d>& sipke) const
{
    sipke.clear();
    CPoliLinija3d kanonska;
    if (!KanonskaSipka(nullptr, 0, 1, nullptr, kanonska)) return;
    CArray<double, double> ls;
    ParametriSipki(ls);
    std::vector<CTacka> tacke;
    std::vector<CVektor> pravci;
    StaniceSipki(GetLinijaSerije(), ls, tacke, pravci);
    CArray<double, double> v;
    GetLinijaSerije().GetParametrePresekaReprezenta(ls, v, m_dParamPresekRep[0], m_dParamPresekRep[1],
                                                    m_dParamPresekRep[2], GetDuzinaReprezenta(), Tol());
    sipke.reserve(tacke.size());
    for (size_t i = 0; i < tacke.size() && (int)i < v.GetSize(); ++i)
    {
        sipke.push_back(kanonska);
        Postavi(sipke.back(), tacke[i], pravci[i], v[(int)i]);
    }
}

void CKonstSerijaUosnovi::DajPrikazaneSipke(std::vector<int>& indeksi) const
{
    indeksi.clear();
    CArray<double, double> ls;
    ParametriSipki(ls);
    if (ls.IsEmpty()) return;
    if (m_bRetko)
    {
        CArray<double, double> retke;
        GetLinijaSerije().GetParametrePresekaZaCrtanje(retke, 1, nullptr, 0);
        int j = 0;
        for (int i = 0; i < retke.GetSize(); ++i)
        {
            while (j < ls.GetSize() && ls[j] < retke[i] - 1e-9)
                ++j;
            if (j < ls.GetSize()) indeksi.push_back(j++);
        }
    }
    else if (m_bPunPrikaz)
        for (int i = 0; i < ls.GetSize(); ++i)
            indeksi.push_back(i);
    else
        indeksi.push_back(NajblizaPresekuLS(ls));
}

void CKonstSerijaUosnovi::UpdateParametarSipke()
{
    PopraviParametreSipke(nullptr);
    s_aAzurirane.push_back(CId(objectId()));
}

CPodaciReprezentaZaSeriju::CPodaciReprezentaZaSeriju(const CGeometrijaSipke& geometrija, int tipKuke1,
                                                     int tipKuke2, int tipPokazivaca1, int tipPokazivaca2)
    : m_geometrija(geometrija)
{
    m_nTipKuke[0] = APozicijaSipke::IspravanTipKuke(tipKuke1) ? tipKuke1 : etkSlobodan;
    m_nTipKuke[1] = APozicijaSipke::IspravanTipKuke(tipKuke2) ? tipKuke2 : etkSlobodan;
    m_nTipPokazivaca[0] = ASipka::IspravanPokazivac(tipPokazivaca1) ? tipPokazivaca1 : tpBezSimbola;
    m_nTipPokazivaca[1] = ASipka::IspravanPokazivac(tipPokazivaca2) ? tipPokazivaca2 : tpBezSimbola;
}
