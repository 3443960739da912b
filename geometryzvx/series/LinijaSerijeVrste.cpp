// The kinds of a series line (straight line, arc, circle), its plane and its placement.
#include "geometryzvx/series/LinijaSerije.h"

#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <cmath>

namespace
{
const double kPi = 3.14159265358979323846;
} // namespace

int CLinijaSerije::SetDuz(CDuz const& duz, CVektor const& normala, CToler const& tol)
{
    CPoliLinija3d poli;
    if (!poli.DodajSegment(duz, TPL_BILO_KOJI, 0, tol)) return 0;
    if (normala.IsNull(tol)) return 0;
    CVektor n = normala;
    n.Normalizuj(tol);
    const CVektor d = duz.GetVektor();
    const CVektor nxd = n * d;
    if (nxd.IsNull(tol)) return 0;
    CVektor upravna = d * nxd;
    if (upravna.IsNull(tol)) return 0;
    upravna.Normalizuj(tol);

    m_eTipGeomLinije = eDuz;
    m_Poli3d = poli;
    m_bRadijalno = 0;
    m_dVisina = 0.0;
    m_Normala = upravna;
    m_dUgao = kPi / 2;
    return 1;
}

int CLinijaSerije::SetLuk(CLuk const& luk, CToler const& tol)
{
    CPoliLinija3d poli;
    if (!poli.DodajSegment(luk, TPL_BILO_KOJI, 0, tol)) return 0;
    m_eTipGeomLinije = eLuk;
    m_Poli3d = poli;
    // More than half a circle carries radial bars only.
    m_bRadijalno = CToler::Veci(std::fabs(luk.UgaonaDuzina()), kPi, tol) ? 1 : 0;
    m_dVisina = 0.0;
    m_Normala = CVektor(0, 0, 0);
    m_dUgao = kPi / 2;
    return 1;
}

int CLinijaSerije::SetKrug(CTacka const& centar, CTacka const& tackaNaKrugu, CVektor const& normala,
                           CToler const& tol)
{
    CVektor u(centar, tackaNaKrugu);
    if (u.IsNull(tol)) return 0;
    u.Normalizuj(tol);
    CVektor n = normala;
    n.Normalizuj(tol);
    if (n.IsNull(tol) || n.Kolinearan(u, tol)) return 0;
    CVektor w = u * n;
    w.Normalizuj(tol);
    const double R = CTacka::OdstojanjeTacaka(centar, tackaNaKrugu);

    int greska1 = 0, greska2 = 0;
    const CTacka suprotna = centar - u * R;
    const CLuk prva(tackaNaKrugu, centar + w * R, suprotna, greska1);
    const CLuk druga(suprotna, centar - w * R, tackaNaKrugu, greska2);
    CPoliLinija3d poli;
    if (greska1 || greska2 || !poli.DodajSegment(prva, TPL_BILO_KOJI, 0, tol) ||
        !poli.DodajSegment(druga, TPL_BILO_KOJI, 0, tol))
        return 0;

    m_eTipGeomLinije = eKrug;
    m_Poli3d = poli;
    m_bRadijalno = 1;
    m_dVisina = 0.0;
    m_Normala = CVektor(0, 0, 0);
    m_dUgao = kPi / 2;
    if (m_nizSegmenata.GetSize() == 1) m_nizSegmenata[0].SetRazmak(0.18 * kPi * R, 1.8 * kPi * R, 3);
    return 1;
}

void CLinijaSerije::NapraviSkraceniLukOdKruga(CLuk& luk, CToler const& tol) const
{
    if (m_Poli3d.BrojSegmenata() < 2 || m_nizSegmenata.IsEmpty()) return;
    CDuz duz;
    CLuk prva, druga;
    if (m_Poli3d.GetSegment(0, duz, prva, tol) != ASegment3d::SG_LUK3D ||
        m_Poli3d.GetSegment(1, duz, druga, tol) != ASegment3d::SG_LUK3D)
        return;
    CSegmentLinijeSerije const& poslednji = m_nizSegmenata[m_nizSegmenata.GetUpperBound()];
    const int k = poslednji.GetBrojKomada();
    if (m_nizSegmenata.GetSize() == 1 && k == 3)
    {
        luk = prva;
        return;
    }
    // Along the second half, from the opposite point to the last bar before the start.
    const double R = druga.GetRadius();
    double e = kPi * R - (1.0 - poslednji.GetPocParam()) * 2.0 * kPi * R / (k > 1 ? k - 1 : 1);
    if (e <= tol.GetTackaToler()) e = 10.0 * tol.GetTackaToler();
    int greska = 0;
    CLuk skraceni;
    skraceni.Init(m_Poli3d.GetCvor(0), m_Poli3d.GetCvor(1), druga.Linear(e / (kPi * R)), greska, tol);
    if (!greska) luk = skraceni;
}

void CLinijaSerije::Transformisi(CTransform const& t)
{
    m_Poli3d.Transformisi(t);
    if (m_eTipGeomLinije != eDuz) return;
    m_Normala.Transformisi(t);
    // Under a mirroring the bars stay on the mirrored side with the same angle.
    if (t.Determinanta() < 0.0) m_Normala = -m_Normala;
    m_Normala.Normalizuj(CToler::gDefltTol);
}

CVektor CLinijaSerije::GetNormaluNaRavan() const
{
    if (m_eTipGeomLinije == eDuz || m_Poli3d.BrojSegmenata() < 1) return m_Normala;
    CDuz duz;
    CLuk luk;
    if (m_Poli3d.GetSegment(0, duz, luk, CToler::gDefltTol) != ASegment3d::SG_LUK3D) return m_Normala;
    CRavan ravan;
    luk.GetRavan(ravan);
    CVektor n = ravan.GetNormal();
    n.Normalizuj(CToler::gDefltTol);
    return n;
}

CRavan CLinijaSerije::GetRavanLS() const
{
    CRavan ravan;
    if (m_Poli3d.BrojSegmenata() < 1) return ravan;
    CDuz duz;
    CLuk luk;
    if (m_eTipGeomLinije != eDuz &&
        m_Poli3d.GetSegment(0, duz, luk, CToler::gDefltTol) == ASegment3d::SG_LUK3D)
    {
        luk.GetRavan(ravan);
        return ravan;
    }
    int greska = 0;
    const CRavan krozPocetak(m_Poli3d.GetCvor(0), m_Normala, greska);
    return greska ? ravan : krozPocetak;
}

CVektor CLinijaSerije::PravacSipki(CToler const& tol) const
{
    CVektor pravac(m_Poli3d.GetCvor(0), m_Poli3d.GetCvor(m_Poli3d.BrojSegmenata() > 0 ? 1 : 0));
    pravac.Normalizuj(tol);
    CVektor sipke = pravac;
    CVektor::GetVektorIzRavniPodUglom(pravac, sipke, GetNormaluNaRavan(), m_dUgao, tol);
    return sipke;
}

CTransform CLinijaSerije::GetTransformZaSrednjuLiniju(CToler const& tol) const
{
    CTransform t;
    t.SetJed();
    if (m_dVisina == 0.0 || m_Poli3d.BrojSegmenata() < 1) return t;
    CDuz duz;
    CLuk luk;
    if (m_bRadijalno && m_Poli3d.GetSegment(0, duz, luk, tol) == ASegment3d::SG_LUK3D)
    {
        const double R = luk.GetRadius();
        const double oznacena = m_dUgao != kPi / 2 ? -m_dVisina : m_dVisina;
        t.Skaliraj(luk.GetCentar(), (oznacena / 2 + R) / R);
        return t;
    }
    t.Transliraj(PravacSipki(tol) * (m_dVisina / 2));
    return t;
}

double CLinijaSerije::SvediUgaoNaUpravne(double ugao, CVektor const& pravac, CVektor const& normala,
                                         CToler const& tol)
{
    auto uOpseg = [&](double a)
    {
        while (CToler::VeciJednak(a, kPi / 2, tol))
            a -= kPi;
        while (CToler::Manji(a, -kPi / 2, tol))
            a += kPi;
        return a;
    };
    if (!std::isfinite(ugao)) return ugao;
    ugao = uOpseg(std::fmod(ugao, 2 * kPi));
    double kandidati[10] = {0.0, kPi / 2, -kPi / 2, kPi, -kPi};
    int broj = 5;
    double alfa = 0.0;
    if (normala.Kolinearan(CVektor::zVektor, tol) && pravac.GetAlfa(alfa))
        for (double k : {-alfa - kPi / 2, -alfa, -alfa + kPi / 2, -alfa + kPi, -alfa - kPi})
            kandidati[broj++] = k;
    double najblizi = kandidati[0];
    for (int i = 1; i < broj; ++i)
        if (std::fabs(ugao - kandidati[i]) < std::fabs(ugao - najblizi)) najblizi = kandidati[i];
    return uOpseg(najblizi);
}

void CLinijaSerije::GetTransformToKesh(CTransform& t, CToler const& tol) const
{
    if (m_Poli3d.BrojSegmenata() < 1) return;
    CDuz duz;
    CLuk luk;
    if (m_eTipGeomLinije == eDuz)
    {
        CVektor x(m_Poli3d.GetCvor(0), m_Poli3d.GetCvor(1));
        x.Normalizuj(tol);
        CVektor z = GetNormaluNaRavan();
        z.Normalizuj(tol);
        CVektor y = z * x;
        y.Normalizuj(tol);
        const CVektor svet[3] = {CVektor::xVektor, CVektor::yVektor, CVektor::zVektor};
        const CVektor linija[3] = {x, y, z};
        t.SetJed();
        t.PrevediSistemUSistem(svet, CTacka(0, 0, 0), linija, m_Poli3d.GetCvor(0));
        return;
    }
    if (m_eTipGeomLinije == eKrug)
        NapraviSkraceniLukOdKruga(luk, tol);
    else if (m_Poli3d.GetSegment(0, duz, luk, tol) != ASegment3d::SG_LUK3D)
        return;
    CVektor z(0, 0, 1);
    z.Transformisi(CTransform::GetConvert2dTo3d());
    CLuk::GetTransformToKanonskiPolozaj(luk, t, &z, tol);
}
