#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PodaciDelaPodeljeneSipke.h"
#include "entitystore/PodaciZaPotrebnuKonstSeriju.h"
#include "entitystore/PodaciZaPotrebnuPromSeriju.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
// One millimetre in drawing units.
double Milimetar()
{
    CBaseManager mgr(nullptr, etlLevel1);
    CDokument* d = CDokument::getR(mgr);
    const double m = d ? d->GetKolikoJeMetaraACADUnit() : 0.0;
    mgr.closeobj(d);
    return m > 0 ? 0.001 / m : 0.001;
}

// A piece seen in the frame of its row.
struct SDeo
{
    CPoliLinija3d poli;
    CTacka sredina;
    // Runs against x in the row's frame.
    bool obrnut = false;
};

void OkreniKrajeve(CPodaciDelaPodeljeneSipke const& deo, bool obrnut, ETipKuke& k1, ETipKuke& k2, int& m1,
                   int& m2)
{
    k1 = deo.m_eKukaPocetak;
    k2 = deo.m_eKukaKraj;
    m1 = deo.m_nDeo == 0 ? 1 : 0;
    m2 = deo.m_nDeo == deo.m_nBrojDelova - 1 ? 1 : 0;
    if (obrnut)
    {
        std::swap(k1, k2);
        std::swap(m1, m2);
    }
}
} // namespace

int CVarPozicijaSipke::PokusajSpojitiUSerije(const OCArray<CPodaciDelaPodeljeneSipke>& delovi,
                                             const CTransform& T, int /*prviDeo*/, int /*probno*/,
                                             OCArray<CPodaciZaPotrebnuKonstSeriju>& konst,
                                             OCArray<CPodaciZaPotrebnuPromSeriju>& /*prom*/,
                                             OCArray<CPodaciZaPotrebnuKonstSeriju>& pojedinacne,
                                             int /*opcija*/, const CToler& tol, double razmak)
{
    const int n = delovi.GetSize();
    if (n == 0) return 0;
    const double mm = Milimetar();
    const CToler tolMm(mm, tol.GetVektorToler(), tol.GetMatToler(), nullptr);
    CTransform uRed = T;
    if (!uRed.InvertujTransformaciju()) return 0;

    std::vector<SDeo> d(n);
    for (int i = 0; i < n; i++)
    {
        d[i].poli = delovi[i].m_Geometrija.GetPoliLinija3d();
        CPoliLinija3d uRedu = d[i].poli;
        uRedu.Transformisi(uRed);
        d[i].sredina = uRedu.GetGabarit().GetCentar();
        d[i].obrnut = uRedu.BrojCvorova() > 1 &&
                      uRedu.GetCvor(uRedu.BrojCvorova() - 1).GetX() < uRedu.GetCvor(0).GetX();
    }
    auto jednaki = [&](int a, int b)
    {
        CTransform M;
        return delovi[a].m_eKukaPocetak == delovi[b].m_eKukaPocetak &&
               delovi[a].m_eKukaKraj == delovi[b].m_eKukaKraj && d[a].obrnut == d[b].obrnut &&
               std::fabs(d[a].sredina.GetX() - d[b].sredina.GetX()) <= mm &&
               CPoliLinija3d::Podudarne(d[a].poli, d[b].poli, M, tolMm);
    };

    int zapisa = 0;
    for (int i = 0; i < n;)
    {
        int j = i + 1;
        double korak = 0;
        for (; j < n && jednaki(i, j); j++)
        {
            const double dy = d[j].sredina.GetY() - d[j - 1].sredina.GetY();
            if (j == i + 1)
            {
                if (dy <= mm || dy > 2 * razmak + mm) break;
                korak = dy;
            }
            else if (std::fabs(dy - korak) > mm)
                break;
        }
        CPodaciZaPotrebnuKonstSeriju z;
        z.m_Geometrija = delovi[i].m_Geometrija;
        OkreniKrajeve(delovi[i], d[i].obrnut, z.m_eKuka1, z.m_eKuka2, z.m_nKraj1, z.m_nKraj2);
        if (j - i >= 2)
        {
            // The line runs across the run, from its last piece to its first, through the
            // middles; the bars leave it at a right angle along x.
            const int m = j - i;
            const double y0 = d[i].sredina.GetY(), y1 = d[j - 1].sredina.GetY();
            const CTacka a(d[i].sredina.GetX(), y1, d[i].sredina.GetZ());
            const CTacka b(d[i].sredina.GetX(), y0, d[i].sredina.GetZ());
            z.m_Linija.SetDuz(CDuz(a, b), CVektor(0, 0, 1), tol);
            z.m_Linija.SetUgao(std::numbers::pi / 2, -1, tol, 0);
            // The count, not the spacing, so that no spacing quantum changes it.
            z.m_Linija.SetBrojKomadaNaSegmentu(0, m);
            z.m_Linija.Transformisi(T);
            konst.Add(z);
        }
        else
        {
            j = i + 1;
            pojedinacne.Add(z);
        }
        zapisa++;
        i = j;
    }
    return zapisa;
}
