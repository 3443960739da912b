#include "command/splicing/PomocNastavljanja.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <algorithm>
#include <memory>

namespace PomocNastavljanja
{
void ObrisiInstancu(CBaseManager& mgr, const CId& id, int lista, CId& idPozicije, int brojInstanci)
{
    if (auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjW(idPozicije)))
    {
        std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(lista))->UkloniId(id, mgr);
        mgr.closeobj(poz);
    }
    mgr.removeent(id);
    if (brojInstanci != 1) return;
    S4Object* o = mgr.getobjR(idPozicije);
    const CId idOplate = o ? o->GetParent() : CId();
    mgr.closeobj(o);
    if (auto* oplata = dynamic_cast<COplata*>(mgr.getobjW(idOplate)))
    {
        std::unique_ptr<AObjectIdArray>(oplata->ObjectArrayW(0))->UkloniId(idPozicije, mgr);
        mgr.closeobj(oplata);
    }
    mgr.removeobj(idPozicije);
    idPozicije = CId();
}

void InstancePozicije(const CId& idPozicije, std::vector<CId> ids[2])
{
    CBaseManager mgr(nullptr, etlLevel1);
    auto* poz = dynamic_cast<CPozicijaSipke*>(mgr.getobjR(idPozicije));
    for (int lista = 0; poz && lista < 2; lista++)
    {
        std::unique_ptr<AEntityIdArray> a(poz->EntityArrayR(lista));
        for (int i = 0; a && i < a->BrojElemenata(); i++)
            ids[lista].push_back(a->DajId(i));
    }
    mgr.closeobj(poz);
}

CTransform BezRazmere(const CTransform& T, double& razmera)
{
    razmera = T.GetScale();
    CTransform bez = T;
    if (razmera > 0 && razmera != 1) bez.Skaliraj(CTacka(0, 0, 0), 1 / razmera);
    return bez;
}

CVektor KanonskaOsa(const CPoliLinija3d& p)
{
    CTransform K;
    p.GetTransformacijuUkanonskiPolozaj(K, CToler::gDefltTol, nullptr);
    K.InvertujTransformaciju();
    CVektor x(1, 0, 0);
    x.Transformisi(K);
    return x;
}

CVektor PravacSipki(const CLinijaSerije& linija, double L)
{
    OCArray<CDuz> kljucne;
    linija.GetKljucneReprezente(L, 0.5, 0.5, 0.5, kljucne, CToler::gDefltTol);
    CVektor pravac =
        kljucne.GetSize() > 0 ? CVektor(kljucne[0].GetTeme1(), kljucne[0].GetTeme2()) : CVektor();
    pravac.Normalizuj(CToler::gDefltTol);
    return pravac;
}

SPojasPreseka::SPojasPreseka(double L, double poc, double sred, double kraj)
    : x{poc * L, sred * L, kraj * L}, lo(std::min({x[0], x[1], x[2]})), hi(std::max({x[0], x[1], x[2]}))
{
}

bool SPojasPreseka::StajeU(double e) const
{
    return !CToler::VeciJednak(hi - lo, e, CToler::gDefltTol);
}

void SPojasPreseka::Relativni(double e, double out[3]) const
{
    const double h = (e - (hi - lo)) / 2;
    for (int i = 0; i < 3; i++)
        out[i] = (x[i] - lo + h) / e;
}
} // namespace PomocNastavljanja
