/*
 * Builds sample mesh geometry for the previews out of the program's own mesh types. Poplocaj tiles
 * an area with the sheets of one mesh position, and Tabla turns such a sheet into drawing data
 * using the same reference sheet; the other functions supply a mesh type, contours and directions.
 */
#include "settingsdialogs/parameters/ui/UzorakMreze.h"

#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Mreza.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"

#include <algorithm>
#include <vector>

namespace sp
{
CKarakteristikeMreze UzorakMreze()
{
    return gBazaTipskihMreza.GetSize() > 0 ? gBazaTipskihMreza.Get(0) : CKarakteristikeMreze();
}

CPoliLinija2d Kontura(std::initializer_list<CTacka2d> temena)
{
    CPoliLinija2d p;
    const std::vector<CTacka2d> t(temena);
    // Joins neighbouring points and adds no segment from the last back to the first: five points
    // whose last repeats the first give the four sides of a rectangle. Writing i + 1 < size keeps
    // an empty list from wrapping below zero.
    for (size_t i = 0; i + 1 < t.size(); ++i)
        p.DodajDuzBezProvereSamopresec(CDuz2d(t[i], t[i + 1]), CToler::gDefltTol, false);
    return p;
}

// The sheet of a tiled mesh as a drawing shows it: its outline, bend lines and left diagonal.
CCrtezTableData Tabla(const CTabla& t, const CReferentnaTabla& ref, int dijagonala)
{
    CCrtezTableData d;
    d.m_povrsina.PostaviPovrsinu2d(t.GetGeometrija(ref));
    if (t.ImaLiPovrsinuTable())
        d.m_povrsina.PostaviNizDuzijSavijanja2d(t.GetPovrsinaTable().DajNizDuzijSavijanja2d());
    d.m_bDijagonala = true;
    // The corners are the sheet's own; the drawing takes them in the area.
    const CTransform2d uOblast = t.UOblast(ref);
    // Any value other than 1 selects the TLD pair.
    d.m_dijagonala1 = dijagonala == 1 ? t.GetTDD1() : t.GetTLD1();
    d.m_dijagonala2 = dijagonala == 1 ? t.GetTDD2() : t.GetTLD2();
    d.m_dijagonala1.Transformisi(uOblast);
    d.m_dijagonala2.Transformisi(uOblast);
    return d;
}

CVektor2d Smer(const CTacka2d& a, const CTacka2d& b, const CVektor2d& inace)
{
    CVektor2d v = b - a;
    // Coinciding points have no direction, so the check must precede the normalising. The
    // substitute is returned as given, without being normalised.
    if (v.IsNull(CToler::gDefltTol)) return inace;
    v.Normalizuj(CToler::gDefltTol);
    return v;
}

// A mesh of one position tiled over the area; its sheets.
OCArray<CTabla> Poplocaj(const CPovrsina2d& oblast, const CReferentnaTabla& ref,
                         const CPozicijaMreze& pozicija, double dB, double dL, double s, int* glavna)
{
    CPoplocanaOblast poplocana;
    poplocana.SetPovrsinaPO(CPovrsina3d(oblast, CTransform()));
    CPodaciPoplocavanja podaci;
    podaci.SetDB(dB);
    podaci.SetDL(dL);
    CMreza mreza;
    mreza.SetRefTabla(ref);
    mreza.SetPoplocavanje(podaci);
    mreza.SetOblast(poplocana);
    // The tiling works on the mesh, so its reference sheet, spacing and area are set before this.
    CPoplocavanje(mreza, pozicija, s, 0.05).Poplocaj(nullptr, nullptr, nullptr);
    mreza.GenerisiIndexeSecenja();
    // A negative index becomes 0, so a caller should make sure the returned array is not empty
    // before using it.
    if (glavna) *glavna = std::max(0, mreza.IndexGlavneTable());
    return mreza.GetArrTabli();
}
} // namespace sp
