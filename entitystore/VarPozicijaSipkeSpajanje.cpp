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

#include <algorithm>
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
    // Its end kinds and end markers in the order of x.
    ETipKuke kuka1 = etkSlobodan, kuka2 = etkSlobodan;
    int kraj1 = 0, kraj2 = 0;
};

// An end of the bar itself: the start of the first row or of the bar's first piece, the end of
// the last row or of its last piece.
void OkreniKrajeve(CPodaciDelaPodeljeneSipke const& deo, bool prviRed, bool poslednjiRed, SDeo& d)
{
    d.kuka1 = deo.m_eKukaPocetak;
    d.kuka2 = deo.m_eKukaKraj;
    d.kraj1 = prviRed || deo.m_nDeo == 0 ? 1 : 0;
    d.kraj2 = poslednjiRed || deo.m_nDeo == deo.m_nBrojDelova - 1 ? 1 : 0;
    if (d.obrnut)
    {
        std::swap(d.kuka1, d.kuka2);
        std::swap(d.kraj1, d.kraj2);
    }
}

bool IsteKrajeve(const SDeo& a, const SDeo& b)
{
    return a.kuka1 == b.kuka1 && a.kuka2 == b.kuka2 && a.kraj1 == b.kraj1 && a.kraj2 == b.kraj2 &&
           a.obrnut == b.obrnut;
}

// How a variable series turns its bars about their axis (OkoX): by pi about the row's z through
// the middle of the bar's span, on the line through its first node along x. The turn is its own
// inverse.
CTransform OkoX(const CPoliLinija3d& poli, const CTransform& T, const CTransform& uRed)
{
    CPoliLinija3d uRedu = poli;
    uRedu.Transformisi(uRed);
    CTransform R;
    const int n = uRedu.BrojCvorova();
    if (n < 2) return R;
    const CTacka p0 = uRedu.GetCvor(0), pn = uRedu.GetCvor(n - 1);
    R = uRed;
    R.Rotiraj(CTacka((p0.GetX() + pn.GetX()) / 2, p0.GetY(), p0.GetZ()), CVektor::zVektor, std::numbers::pi);
    R.DodajTransform(T);
    return R;
}

// The record of a variable run [i, kraj) whose end pieces are prva and poslednja, the first one's
// geometry geometrija: the quadrilateral through their splice segments as the area, bars from
// side 0 to side 2, and a linear law on the splice segment.
bool DodajPromenljiv(const std::vector<SDeo>& d, int i, int kraj, const CPoliLinija3d& prva,
                     const CPoliLinija3d& poslednja, const CGeometrijaSipke& geometrija, const CToler& tol,
                     OCArray<CPodaciZaPotrebnuPromSeriju>& prom)
{
    const int k = d[i].nastavak, p = kraj - 1;
    const CTacka a0 = prva.GetCvor(k), b0 = prva.GetCvor(k + 1);
    const CTacka a1 = poslednja.GetCvor(k), b1 = poslednja.GetCvor(k + 1);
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
    z.m_Geometrija = geometrija;
    z.m_eKuka1 = d[i].kuka1;
    z.m_eKuka2 = d[i].kuka2;
    z.m_nKraj1 = d[i].kraj1;
    z.m_nKraj2 = d[i].kraj2;
    z.m_nSegmentNastavljanja = k;
    z.m_arrFunkcije.Add(f);
    z.m_arrSegmenti.Add(k);
    prom.Add(z);
    return true;
}
} // namespace

int CVarPozicijaSipke::PokusajSpojitiUSerije(const OCArray<CPodaciDelaPodeljeneSipke>& delovi,
                                             const CTransform& T, int prviRed, int poslednjiRed,
                                             OCArray<CPodaciZaPotrebnuKonstSeriju>& konst,
                                             OCArray<CPodaciZaPotrebnuPromSeriju>& prom,
                                             OCArray<CPodaciZaPotrebnuKonstSeriju>& pojedinacne, int okoX,
                                             const CToler& tol, double razmak)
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
        OkreniKrajeve(delovi[i], prviRed != 0, poslednjiRed != 0, d[i]);
    }
    // The first step across the bars, either way: above 1 mm and, with a spacing, at most twice
    // the spacing. The others equal it.
    auto korakVan = [&](double dy)
    { return std::fabs(dy) <= mm || (razmak > 0 && std::fabs(dy) > 2 * razmak + mm); };
    auto jednaki = [&](int a, int b)
    {
        CTransform M;
        return IsteKrajeve(d[a], d[b]) && std::fabs(d[a].sredina.GetX() - d[b].sredina.GetX()) <= mm &&
               CPoliLinija3d::Podudarne(d[a].poli, d[b].poli, M, tolMm);
    };

    // One shape: the same ends, direction and segments, all but the splice segment equal.
    auto istogOblika = [&](int a, int b)
    {
        if (!IsteKrajeve(d[a], d[b]) || d[a].nastavak < 0 || d[a].nastavak != d[b].nastavak ||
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
                if (korakVan(dy) || std::fabs(dl) <= mm) break;
                korak = dy;
                promena = dl;
            }
            else if (std::fabs(dy - korak) > mm || std::fabs(dl - promena) > mm)
                break;
        }
        return j - i >= 3 ? j : i + 1;
    };

    // A variable run's record. The pieces of a series turned about their axis are turned back:
    // the new series turns them again.
    auto promenljiv = [&](int i, int kraj)
    {
        CGeometrijaSipke g = delovi[i].m_Geometrija;
        CPoliLinija3d prva = d[i].poli, poslednja = d[kraj - 1].poli;
        if (okoX)
        {
            const CTransform R = OkoX(prva, T, uRed);
            g.Transformisi(R);
            prva.Transformisi(R);
            poslednja.Transformisi(OkoX(poslednja, T, uRed));
        }
        return DodajPromenljiv(d, i, kraj, prva, poslednja, g, tol, prom);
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
                if (korakVan(dy)) break;
                korak = dy;
            }
            else if (std::fabs(dy - korak) > mm)
                break;
        }
        CPodaciZaPotrebnuKonstSeriju z;
        z.m_Geometrija = delovi[i].m_Geometrija;
        z.m_eKuka1 = d[i].kuka1;
        z.m_eKuka2 = d[i].kuka2;
        z.m_nKraj1 = d[i].kraj1;
        z.m_nKraj2 = d[i].kraj2;
        if (j - i >= 2)
        {
            // The line runs across the run, from its piece of the largest y to that of the
            // smallest, through the middles; the bars leave it at a right angle along x.
            const int m = j - i;
            const double y0 = std::min(d[i].sredina.GetY(), d[j - 1].sredina.GetY());
            const double y1 = std::max(d[i].sredina.GetY(), d[j - 1].sredina.GetY());
            const CTacka a(d[i].sredina.GetX(), y1, d[i].sredina.GetZ());
            const CTacka b(d[i].sredina.GetX(), y0, d[i].sredina.GetZ());
            z.m_Linija.SetDuz(CDuz(a, b), CVektor(0, 0, 1), tol);
            z.m_Linija.SetUgao(std::numbers::pi / 2, -1, tol, 0);
            // The count, not the spacing, so that no spacing quantum changes it.
            z.m_Linija.SetBrojKomadaNaSegmentu(0, m);
            z.m_Linija.SetParamPresekaLS(0.5);
            z.m_Linija.SetParamPresekaSipkeSred(0.5);
            z.m_Linija.Transformisi(T);
            konst.Add(z);
        }
        else if (const int kraj = promenljivNiz(i); kraj > i + 1 && promenljiv(i, kraj))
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
