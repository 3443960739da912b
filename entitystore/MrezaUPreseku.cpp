#include "entitystore/MrezaUPreseku.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Transform.h"
#include "settings/EntityDrawSettings.h"
#include "host/AcGiWorldDraw.h"

ACRX_DXF_DEFINE_MEMBERS(CMrezaUPreseku, AInstanca, 0, L"S4MREZAUPRESEKU", L"Stavrix7")

SUlazPoplocavanja CMrezaUPreseku::gm_poslednjePoplocavanje;
std::vector<SUlazPoplocavanja> CMrezaUPreseku::gm_svaPoplocavanja;
std::vector<CId> CMrezaUPreseku::gm_generisaniIndeksi;

void CMrezaUPreseku::GenerisiIndexeSecenja()
{
    gm_generisaniIndeksi.push_back(objectId());
}

bool CMrezaUPreseku::SetIndeksSecenja(int indeks)
{
    if (!JeIndeksSecenja(indeks)) return false;
    m_nIndeksSecenja = indeks;
    return true;
}

bool CMrezaUPreseku::KlasaStilaKotiranja(EKlasaStilaKotiranja* klasa) const
{
    if (klasa) *klasa = EKlasaStilaKotiranja::Mreza;
    return true;
}

void CMrezaUPreseku::DajPodatkeZaCrtanjeBocnihTacaka(const CGeometrijaSipke& geometrija, double,
                                                     int bocneTacke, OCArray<CTacka>& tacke,
                                                     OCArray<CVektor>& pravci,
                                                     CArray<double, double>& precnici, const CToler& tol)
{
    tacke.RemoveAll();
    pravci.RemoveAll();
    precnici.RemoveAll();
    if (bocneTacke == ebtNema) return;
    const CPoliLinija3d& poli = geometrija.GetPoliLinija3d();
    for (int i = 0; i < poli.BrojCvorova(); ++i)
    {
        CVektor pravac;
        if (!poli.TangentaUTacki(poli.GetCvor(i), pravac, tol)) pravac = CVektor();
        if (bocneTacke == ebtDrugaStrana) pravac = pravac * -1;
        tacke.Add(poli.GetCvor(i));
        pravci.Add(pravac);
        precnici.Add(kPrecnikBocneTacke);
    }
}

int CMrezaUPreseku::PoplocajMrezuUPreseku(CMrezaUPreseku& mreza, const CPozicijaMreze& pozicija,
                                          double metaraPoJedinici, const double& toler, OCArray<CTabla>* a,
                                          OCArray<CTabla>* b, OCArray<CTabla>* c, int savijanje)
{
    gm_poslednjePoplocavanje.ZabeleziPoplocavanje(mreza.objectId(), pozicija, metaraPoJedinici, toler, a, b,
                                                  c);
    gm_poslednjePoplocavanje.nSavijanje = savijanje;
    gm_svaPoplocavanja.push_back(gm_poslednjePoplocavanje);
    return 1;
}

Acad::ErrorStatus CMrezaUPreseku::transformBy(const AcGeMatrix3d& xform)
{
    m_geometrija.Transformisi(CTransform(xform));
    return Acad::eOk;
}

Adesk::Boolean CMrezaUPreseku::Nacrtaj(AcGiWorldDraw* wd)
{
    int boja = GetSopstvenaBoja() >= 0 ? GetSopstvenaBoja()
                                       : gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaSimbolaUPreseku;
    wd->subEntityTraits().setColor((Adesk::UInt16)boja);
    m_geometrija.worldDraw(wd, 1);
    return true;
}
