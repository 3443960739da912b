#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PodaciDelaPodeljeneSipke.h"
#include "entitystore/PodaciZaPotrebnuKonstSeriju.h"
#include "entitystore/PodaciZaPotrebnuPromSeriju.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"
#include "geometryzvx/series/OblastSerije.h"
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
    // Node-to-node lengths of its segments.
    std::vector<double> segmenti;
    // The segment that varies along a variable run; -1 none.
    int nastavak = -1;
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

// The record of a variable run [i, kraj): the quadrilateral through the splice segments of its
// end pieces as the area, bars from side 0 to side 2, and a linear law on the splice segment.
bool DodajPromenljiv(const OCArray<CPodaciDelaPodeljeneSipke>& delovi, const std::vector<SDeo>& d, int i,
                     int kraj, const CToler& tol, OCArray<CPodaciZaPotrebnuPromSeriju>& prom)
{
    const int k = d[i].nastavak, p = kraj - 1;
    const CTacka a0 = d[i].poli.GetCvor(k), b0 = d[i].poli.GetCvor(k + 1);
    const CTacka a1 = d[p].poli.GetCvor(k), b1 = d[p].poli.GetCvor(k + 1);
    CPoliLinija3d kontura;
    const CTacka temena[] = {a0, a1, b1, b0, a0};
    for (int t = 0; t < 4; t++)
        kontura.DodajSegment(CDuz(temena[t], temena[t + 1]), TPL_KRAJ, 0, tol);
    CPodaciZaPotrebnuPromSeriju z;
    if (!z.m_Oblast.Init(kontura, 0, tol) || !z.m_Oblast.NapraviLinijuSerije(z.m_Linija, -1, tol, 0))
        return false;
    z.m_Linija.SetBrojKomadaNaSegmentu(0, kraj - i);
    const CPoliLinija3d& linija = z.m_Linija.GetPoli3d();
    const double L = linija.Duzina();
    // The law runs along the series line: its value at the line's start is the nearer piece's.
    const bool odPrvog = CVektor(linija.GetCvor(0) - a0).Duzina() <= CVektor(linija.GetCvor(0) - a1).Duzina();
    CFunkcijaSegmenta f;
    const double l0 = d[i].segmenti[k], l1 = d[p].segmenti[k];
    if (!f.Init(odPrvog ? l0 : l1, odPrvog ? l1 : l0, 0, 0, L, tol)) return false;
    z.m_Geometrija = delovi[i].m_Geometrija;
    int m1 = 0, m2 = 0;
    OkreniKrajeve(delovi[i], d[i].obrnut, z.m_eKuka1, z.m_eKuka2, m1, m2);
    z.m_nKraj1 = m1;
    z.m_nKraj2 = m2;
    z.m_nSegmentNastavljanja = k;
    z.m_arrFunkcije.Add(f);
    z.m_arrSegmenti.Add(k);
    prom.Add(z);
    return true;
}
} // namespace

int CVarPozicijaSipke::PokusajSpojitiUSerije(const OCArray<CPodaciDelaPodeljeneSipke>& delovi,
                                             const CTransform& T, int /*prviDeo*/, int /*probno*/,
                                             OCArray<CPodaciZaPotrebnuKonstSeriju>& konst,
                                             OCArray<CPodaciZaPotrebnuPromSeriju>& prom,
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
        for (int k = 0; k + 1 < d[i].poli.BrojCvorova(); k++)
            d[i].segmenti.push_back(CVektor(d[i].poli.GetCvor(k + 1) - d[i].poli.GetCvor(k)).Duzina());
        const int ns = static_cast<int>(d[i].segmenti.size());
        d[i].nastavak = delovi[i].m_nSegmentZaNastavljanje;
        if (d[i].nastavak < 0 && ns == 1) d[i].nastavak = 0;
        if (d[i].nastavak >= ns) d[i].nastavak = -1;
    }
    auto jednaki = [&](int a, int b)
    {
        CTransform M;
        return delovi[a].m_eKukaPocetak == delovi[b].m_eKukaPocetak &&
               delovi[a].m_eKukaKraj == delovi[b].m_eKukaKraj && d[a].obrnut == d[b].obrnut &&
               std::fabs(d[a].sredina.GetX() - d[b].sredina.GetX()) <= mm &&
               CPoliLinija3d::Podudarne(d[a].poli, d[b].poli, M, tolMm);
    };

    // One shape: the same ends, direction and segments, all but the splice segment equal.
    auto istogOblika = [&](int a, int b)
    {
        if (delovi[a].m_eKukaPocetak != delovi[b].m_eKukaPocetak ||
            delovi[a].m_eKukaKraj != delovi[b].m_eKukaKraj || d[a].obrnut != d[b].obrnut ||
            d[a].nastavak < 0 || d[a].nastavak != d[b].nastavak ||
            d[a].segmenti.size() != d[b].segmenti.size())
            return false;
        for (size_t k = 0; k < d[a].segmenti.size(); k++)
            if (static_cast<int>(k) != d[a].nastavak && std::fabs(d[a].segmenti[k] - d[b].segmenti[k]) > mm)
                return false;
        return true;
    };
    // The end of a variable run that starts at i, or i + 1 when there is none of 3 or more.
    auto promenljivNiz = [&](int i)
    {
        int j = i + 1;
        double korak = 0, promena = 0;
        for (; j < n && istogOblika(i, j); j++)
        {
            const int k = d[i].nastavak;
            const double dy = d[j].sredina.GetY() - d[j - 1].sredina.GetY();
            const double dl = d[j].segmenti[k] - d[j - 1].segmenti[k];
            if (j == i + 1)
            {
                if (dy <= mm || dy > 2 * razmak + mm || std::fabs(dl) <= mm) break;
                korak = dy;
                promena = dl;
            }
            else if (std::fabs(dy - korak) > mm || std::fabs(dl - promena) > mm)
                break;
        }
        return j - i >= 3 ? j : i + 1;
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
        else if (const int kraj = promenljivNiz(i);
                 kraj > i + 1 && DodajPromenljiv(delovi, d, i, kraj, tol, prom))
            j = kraj;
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
