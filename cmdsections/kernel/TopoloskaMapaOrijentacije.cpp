// The candidate orientations of a stirrup bar position for the recognition of its template.
#include "cmdsections/kernel/TopoloskaMapaSipki.h"

#include "entitystore/BaseManager.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"

#include <memory>

// Gathers the orientations in a fixed order: drawn bars whose z axis stays collinear with Z after
// Ci, then series, then the canonical transform and its rotations. The series start from the
// inverse Ci, the last group from C itself. izlaz is emptied first, so an object of another type
// leaves it empty.
void CTopoloskaMapaSipki::DajOrijentacijePozicije(CId const& pozicija, OCArray<CTransform>& izlaz,
                                                  CToler const& tol)
{
    izlaz.RemoveAll();
    CBaseManager mgr(nullptr, etlLevel1);
    S4Object const* o = mgr.getobjR(pozicija);
    APozicijaSipke const* p = dynamic_cast<APozicijaSipke const*>(o);
    if (!p)
    {
        mgr.closeobj(o);
        return;
    }
    CGeometrijaSipke const& g = p->GetGeometrijuSipke();
    CTransform C, Ci;
    g.GetTransformacijuUkanonskiPolozaj(C, tol);
    Ci = C;
    Ci.InvertujTransformaciju();
    CTacka const O(0, 0, 0);
    CVektor const Z(0, 0, 1);

    std::unique_ptr<AEntityIdArray> sipke(p->EntityArrayR(0));
    for (int i = 0; sipke && i < sipke->BrojElemenata(); ++i)
    {
        S4Entity const* s = mgr.getentR(sipke->DajId(i));
        if (CSipka const* sipka = dynamic_cast<CSipka const*>(s))
        {
            CTransform t = Ci;
            t.DodajTransform(sipka->GetTransform());
            CVektor z = Z;
            z.Transformisi(t);
            if (z.Kolinearan(Z, tol))
            {
                CTransform b = sipka->GetTransform();
                double const m = b.GetScale();
                // Takes the bar's own scale out about the origin, so a scale of 2 is multiplied by
                // 0.5; the test keeps a zero scale out of the division.
                if (m > 0) b.Skaliraj(O, 1 / m);
                izlaz.Add(b);
            }
        }
        mgr.closeent(s);
    }
    std::unique_ptr<AEntityIdArray> serije(p->EntityArrayR(1));
    for (int i = 0; serije && i < serije->BrojElemenata(); ++i)
    {
        S4Entity const* s = mgr.getentR(serije->DajId(i));
        double ugao = 0;
        bool uzima = false;
        if (auto const* k = dynamic_cast<CKonstSerijaUpoduznomPreseku const*>(s))
            ugao = k->GetUgao(), uzima = true;
        else if (auto const* v = dynamic_cast<CPromSerijaUpoduznomPreseku const*>(s))
            ugao = v->GetUgao(), uzima = true;
        if (uzima)
        {
            CTransform t = Ci;
            t.Rotiraj(O, Z, ugao);
            izlaz.Add(t);
        }
        mgr.closeent(s);
    }
    CPoliLinija3d poli = g.GetPoliLinija3d();
    // The angles are measured in the canonical position, so they are applied after C. Each turn
    // starts from a fresh copy of C and does not add to the one before; a chord already along x
    // gives the angle 0, which repeats C.
    poli.Transformisi(C);
    std::vector<double> uglovi;
    UgloviUOse(poli, uglovi, tol);
    izlaz.Add(C);
    for (double u : uglovi)
    {
        CTransform t = C;
        t.Rotiraj(O, Z, u);
        izlaz.Add(t);
    }
    // Closed only here because p, and g read through it, are used up to the last group.
    mgr.closeobj(o);
}
