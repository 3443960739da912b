/*
 * Sorts areas into groups of equal shape. Each area is moved to the origin, so position plays no
 * part, and compared with every member of the groups of similar surface; a group holds the first
 * area and its transformed variants, so one direct comparison per variant replaces transforming
 * each newcomer.
 */
#include "geometryzvx/areas/NizPov2d.h"

#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

namespace
{
// Moves p so that the extents of its area start at the origin.
void UPocetak(CPovrsina2dSDuzimaSavijanja& p)
{
    CTransform2d t;
    t.Transliraj(CTacka2d(0, 0) - p.DajPovrsinu2d().GetGabarit().GetMinTeme());
    p.Transformisi(t);
}
} // namespace

void CNizPov2d::ProveriJesteLiUNizu(CPovrsina2dSDuzimaSavijanja& pov, CArray<int, int>& oznake,
                                    OCArray<CNizPov2d>& grupe, CArray<double, double>& povrsine,
                                    OCArray<CTransform2d> const& transformacije, int oznaka)
{
    S4_ASSERT(povrsine.GetSize() >= oznake.GetSize() && grupe.GetSize() >= oznake.GetSize());
    CToler const& tol = CToler::gDefltTol;
    const double x = pov.DajPovrsinu2d().Povrsina(tol);
    UPocetak(pov);
    if (pov.DajNizDuzijSavijanja2d().GetSize() == 0)
        for (int i = 0; i < oznake.GetSize(); i++)
        {
            // A cheap filter ahead of the full comparison: surfaces 100 and 85 are compared, as
            // 100 <= 102, while 100 and 80 are skipped, as 100 > 96.
            if (x > 1.2 * povrsine[i] || povrsine[i] > 1.2 * x) continue;
            CNizPov2d const& g = grupe[i];
            // On a match nothing is added, so an unchanged size of oznake shows that pov belongs
            // to an existing group.
            for (int j = 0; j < g.GetSize(); j++)
                if (CPovrsina2d::Jednake(pov.DajPovrsinu2d(), g[j].DajPovrsinu2d(), tol) == 1) return;
        }
    oznake.Add(oznaka);
    CNizPov2d grupa;
    grupa.Add(pov);
    for (int i = 0; i < transformacije.GetSize(); i++)
    {
        // Each variant starts from pov, not from the previous variant, so the transformations do
        // not accumulate.
        CPovrsina2dSDuzimaSavijanja v(pov);
        v.Transformisi(transformacije[i]);
        UPocetak(v);
        grupa.Add(v);
    }
    grupe.Add(grupa);
    povrsine.Add(x);
}
