// The bars of the single row of a circular stirrup or a spiral, laid evenly on a circle inside
// it.
#include "cmdsections/engine/Pravac.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
bool Luk(const CPoliLinija3d& poli, int i, CLuk& luk, const CToler& tol)
{
    CDuz duz;
    return i < poli.BrojSegmenata() && poli.GetSegment(i, duz, luk, tol) == ASegment3d::SG_LUK3D;
}

// The arc that bending added at the start of the bent stirrup: its first or second segment.
bool LukKukeNaPocetku(const CPoliLinija3d& savijena, const OCArray<int>& mapa, CLuk& luk, const CToler& tol)
{
    if (mapa.GetSize() > 0 && mapa[0] < 0 && Luk(savijena, 0, luk, tol)) return true;
    return mapa.GetSize() > 1 && mapa[1] < 0 && Luk(savijena, 1, luk, tol);
}
} // namespace

void CPravac::RasporediTackeNaKrugu(const CPoliLinija3d& krug, const CPoliLinija3d& savijena,
                                    const OCArray<int>& mapa, double a, double b, int kuka, int spirala,
                                    const CToler& tol)
{
    const int N = m_nizSipki.GetSize();
    if (N < 1) return;
    int S = 0, m = 0;
    for (int k = 0; k < N && k < m_nizPreostalihKomada.GetSize(); ++k)
    {
        const int komadi = m_nizPreostalihKomada[k];
        S += komadi;
        if (komadi > 0 && (m == 0 || komadi < m)) m = komadi;
    }
    CLuk obod;
    if (S == 0 || !Luk(krug, 0, obod, tol)) return;

    const int prvo = m_nizPodatakaTacaka.GetSize();
    CArray<int> ostatak;
    ostatak.SetSize(N);
    for (int k = 0; k < N; ++k)
        ostatak[k] = k < m_nizPreostalihKomada.GetSize() ? m_nizPreostalihKomada[k] % m : 0;
    for (int h = 0; h < m; ++h)
        for (int k = 0; k < N; ++k)
        {
            int broj = k < m_nizPreostalihKomada.GetSize() ? m_nizPreostalihKomada[k] / m : 0;
            if (ostatak[k] > 0)
            {
                ++broj;
                --ostatak[k];
            }
            for (int l = 0; l < broj; ++l)
            {
                CPodaciTackePravca mesto;
                mesto.m_nSipka = k;
                m_nizPodatakaTacaka.Add(mesto);
            }
        }

    const CTacka O = obod.GetCentar();
    const double r = obod.GetRadius();
    int err = 0;
    const CLuk2d obod2d(obod, err);
    double fi0 = b / 2 / r;
    if (err == 0 && obod2d.GetSmer()) fi0 = -fi0;
    for (int j = 0; j < S; ++j)
    {
        CPodaciTackePravca& mesto = m_nizPodatakaTacaka[prvo + j];
        const double f = (GetFiSipke(m_nizSipki[mesto.m_nSipka]) + a) / 2;
        const double rho = std::max(r - f, 0.0);
        const double ugao = j * 2 * std::numbers::pi / S + fi0;
        CTacka t = O + CVektor(rho * std::cos(ugao), rho * std::sin(ugao), 0);
        CLuk savijanje;
        if (!spirala && j == 0 && kuka == 1 && LukKukeNaPocetku(savijena, mapa, savijanje, tol))
        {
            const CTacka P = savijanje.SrednjaTacka();
            CVektor ka(P, savijanje.GetCentar());
            if (!ka.IsNull(tol)) ka.Normalizuj(tol);
            t = P + ka * f;
            fi0 = std::atan2(t.GetY() - O.GetY(), t.GetX() - O.GetX());
        }
        t.SetZ(0);
        mesto.PostaviTacku(t);
        mesto.PostaviPomerenuTacku(t);
        mesto.PostaviTipTacke(4);
    }
}
