/*
 * Finds the bar ends that touch another bar and writes marker types to them. Both entry points
 * reduce their bars to plain records of placed geometry and hook types, let one common sweep
 * decide over all of them, and write the results back by index. The two differ in where the bars
 * come from: objects in memory, or ids opened through the database. No marker is written before
 * the whole sweep is done.
 */
#include "elementwizards/beam/PokazivaciGrede.h"
#include "elementwizards/beam/GeneratorSipkiGrede.h"
#include "entitystore/BaseManager.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <array>

namespace
{
// Holds a copy of what the sweep needs from a bar, so the bar and its position need not stay open
// while the pairs are compared.
struct SKrajevi
{
    CPoliLinija3d poli;
    // The hook types of the start and the end.
    int kuka[2] = {0, 0};
    int gornja = 0;
};

// The marker types of the start and the end of each bar (0 none). The bars are swept along x by
// their extents, so each meets only those whose extents can reach it.
std::vector<std::array<int, 2>> OdrediPokazivace(const std::vector<SKrajevi>& sipke, const CToler& tol)
{
    // The reach of 0.005 m brought to the drawing units of the polylines.
    const double odstojanje = 0.005 * FaktorCrteza();
    const int n = (int)sipke.size();
    std::vector<std::array<int, 2>> pokazivaci(n, {0, 0});
    std::vector<int> red(n);
    std::vector<double> pocetakX(n);
    double najduza = 0;
    for (int i = 0; i < n; ++i)
    {
        const CGabarit& g = sipke[i].poli.GetGabarit();
        red[i] = i;
        najduza = std::max(najduza, g.GetMaxTeme().GetX() - g.GetMinTeme().GetX());
    }
    std::sort(red.begin(), red.end(),
              [&](int a, int b) {
                  return sipke[a].poli.GetGabarit().GetMinTeme().GetX() <
                         sipke[b].poli.GetGabarit().GetMinTeme().GetX();
              });
    // The starts in sorted order, for the binary searches below; place k belongs to bar red[k].
    for (int k = 0; k < n; ++k)
        pocetakX[k] = sipke[red[k]].poli.GetGabarit().GetMinTeme().GetX();

    for (int i = 0; i < n; ++i)
    {
        const SKrajevi& a = sipke[i];
        // With both ends hooked, or without segments, the bar can take no marker and keeps 0 at
        // both ends.
        if ((a.kuka[0] && a.kuka[1]) || !a.poli.BrojSegmenata()) continue;
        CGabarit okvir = a.poli.GetGabarit();
        okvir.Prosiri(odstojanje);
        // The prefilter keeps a margin over the extents' test below.
        const double od = okvir.GetMinTeme().GetX() - najduza - odstojanje;
        const double doX = okvir.GetMaxTeme().GetX() + odstojanje;
        const int tip = a.gornja && a.poli.DaLiJeLinija(tol) ? 2 : 1;
        // A hooked end counts as settled from the start: it gets no marker, and the scan can stop
        // as soon as the other end is settled too.
        bool pocetak = a.kuka[0] != 0, kraj = a.kuka[1] != 0;
        // For a bar from x 0 to 6, a longest extent of 8 and a distance of 0.005, the starts from
        // -8.01 to 6.01 are scanned. A bar starting further left ends before -0.01 and cannot
        // reach the widened box, which begins at -0.005.
        const auto prvi = std::lower_bound(pocetakX.begin(), pocetakX.end(), od) - pocetakX.begin();
        const auto posle = std::upper_bound(pocetakX.begin(), pocetakX.end(), doX) - pocetakX.begin();
        for (auto k = prvi; k < posle && !(pocetak && kraj); ++k)
        {
            const int j = red[k];
            if (j == i || !sipke[j].poli.BrojSegmenata() ||
                CGabarit::Disjunktni(okvir, sipke[j].poli.GetGabarit(), tol))
                continue;
            // The flag 1 asks about the start of a, the flag 0 below about its end.
            if (!pocetak &&
                CPoliLinija3d::TrebaPokazivac(a.poli, sipke[j].poli, 1, odstojanje, CToler::gDefltTol))
            {
                pocetak = true;
                pokazivaci[i][0] = tip;
            }
            if (!kraj &&
                CPoliLinija3d::TrebaPokazivac(a.poli, sipke[j].poli, 0, odstojanje, CToler::gDefltTol))
            {
                kraj = true;
                pokazivaci[i][1] = tip;
            }
        }
    }
    return pokazivaci;
}

SKrajevi Krajevi(const ASipka& sipka, const APozicijaSipke& pozicija, int gornja)
{
    SKrajevi k;
    k.poli = pozicija.GetGeometrijuSipke().GetPoliLinija3d();
    // The position holds the shape in its own frame; the bar's transform puts it in place, so that
    // different bars can be compared.
    k.poli.Transformisi(sipka.GetTransform());
    k.kuka[0] = pozicija.GetTipKuke(1);
    k.kuka[1] = pozicija.GetTipKuke(2);
    k.gornja = gornja;
    return k;
}
} // namespace

// The three lists run in parallel: gornje and pozicije need an entry for each bar, and the
// pointers must not be null.
void gfnPostaviPokazivace(const std::vector<ASipka*>& sipke, const std::vector<int>& gornje,
                          const std::vector<const APozicijaSipke*>& pozicije, const CToler& tol)
{
    std::vector<SKrajevi> krajevi;
    krajevi.reserve(sipke.size());
    for (size_t i = 0; i < sipke.size(); ++i)
        krajevi.push_back(Krajevi(*sipke[i], *pozicije[i], gornje[i]));
    const auto pokazivaci = OdrediPokazivace(krajevi, tol);
    // A result of 0 writes nothing, so a marker the bar already has at that end stays.
    for (size_t i = 0; i < sipke.size(); ++i)
        for (int kraj = 0; kraj < 2; ++kraj)
            if (pokazivaci[i][kraj]) sipke[i]->SetTipPokazivaca(kraj + 1, pokazivaci[i][kraj]);
}

void gfnPostaviPokazivaceUCrtezu(const std::vector<CId>& sipke, const std::vector<int>& gornje,
                                 const CToler& tol)
{
    CBaseManager mgr;
    std::vector<SKrajevi> krajevi;
    std::vector<CId> procitane;
    for (size_t i = 0; i < sipke.size(); ++i)
    {
        TOtvoreno<const ASipka> sipka(mgr, sipke[i]);
        if (!sipka) continue;
        TOtvoreno<const APozicijaSipke> pozicija(mgr, sipka->GetParent());
        if (!pozicija) continue;
        krajevi.push_back(Krajevi(*sipka, *pozicija, gornje[i]));
        // Grows together with krajevi, so an id skipped above does not shift the results; gornje
        // is still read by the index in the full list.
        procitane.push_back(sipke[i]);
    }
    const auto pokazivaci = OdrediPokazivace(krajevi, tol);
    for (size_t i = 0; i < procitane.size(); ++i)
    {
        if (!pokazivaci[i][0] && !pokazivaci[i][1]) continue;
        TOtvoreno<ASipka> sipka(mgr, procitane[i], true);
        if (!sipka) continue;
        for (int kraj = 0; kraj < 2; ++kraj)
            if (pokazivaci[i][kraj]) sipka->SetTipPokazivaca(kraj + 1, pokazivaci[i][kraj]);
    }
}
