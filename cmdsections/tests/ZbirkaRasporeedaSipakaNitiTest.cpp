// The memory of bar arrangements used from two threads at once: one stores rows while the other
// looks them up; every lookup gets a whole copy of one stored row. Run under ThreadSanitizer
// (STV_TSAN) it must report no race.
#include "cmdsections/engine/ZbirkaRasporeedaSipaka.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace ZbirkaRasporeedaSipakaNitiTests
{
namespace
{
// Row k: two key places and k % 7 secondary places, all of position 1, at level k.
CRasporedSipakaPravca Red(int k)
{
    CRasporedSipakaPravca r;
    r.PostaviPodatke(1, k);
    r.Dodaj(CPodaciUzengijeRasporeda(0, 1));
    const int n = 2 + k % 7;
    for (int i = 0; i < n; ++i)
    {
        CPodaciTackeSipkeRasporeda t;
        t.PostaviPodatke(i == 0 || i == n - 1 ? 1 : 4, i == n - 1 ? 50 : i, 0, 1, L"B500B", L"16", 0);
        r.Dodaj(t);
    }
    r.OdrediIndekseKljucnih();
    return r;
}

TEST(ZbirkaRasporeedaSipakaNiti, StoringAndLookingUpOnTwoThreadsHandsOutWholeCopies)
{
    const bool bilaJe = CZbirkaRasporeedaSipaka::gCritSec.Postoji();
    CZbirkaRasporeedaSipaka::gCritSec.Napravi();
    CZbirkaRasporeedaSipaka zbirka;
    const int kRundi = 3000;
    std::atomic<int> pokvareno{0};
    std::thread upisivac(
        [&]
        {
            for (int k = 0; k < kRundi; ++k)
                zbirka.DodajPodatke(Red(k % 40));
        });
    std::thread citac(
        [&]
        {
            const CRasporedSipakaPravca upit = Red(3);
            for (int k = 0; k < kRundi; ++k)
            {
                CRasporedSipakaPravca nadjen;
                if (!zbirka.NagjiNajslicnijePodatke(upit, nadjen)) continue;
                const int nivo = (int)nadjen.DajVisinu();
                if (nadjen.DajNizPodatakaTacaka().GetSize() != 2 + nivo % 7) ++pokvareno;
            }
        });
    upisivac.join();
    citac.join();
    EXPECT_EQ(0, pokvareno.load());
    CRasporedSipakaPravca nadjen;
    ASSERT_EQ(1, zbirka.NagjiNajslicnijePodatke(Red(3), nadjen));
    // Rows of five places are as similar as the query itself: the last stored of them wins.
    EXPECT_EQ(38, nadjen.DajVisinu());
    if (!bilaJe) CZbirkaRasporeedaSipaka::gCritSec.Obrisi();
}
} // namespace
} // namespace ZbirkaRasporeedaSipakaNitiTests
