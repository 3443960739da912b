#include "entitystore/MrezaUPreseku.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/IndeksiSecenja.h"
#include "entitystore/Mreza.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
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
    CIndeksiSecenja::DodeliMrezi(*this, m_tabli);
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
    mreza.m_tabli.RemoveAll();
    const double faktor = mreza.GetScaleFactor() > 0 ? mreza.GetScaleFactor() : 1.0;
    const double F = mreza.m_dUpravnaDuzina, w = mreza.m_geometrija.Duzina() / faktor;
    if (!(F > 0) || !(w > 0) || !(metaraPoJedinici > 0)) return 0;

    // The developed line along x, the length across the cut along y; the reference sheet lays
    // B along the line with "Upravno", else L.
    CMreza plan;
    int greska = 0;
    plan.GetOblast().SetPovrsinaPO(CPovrsina3d(
        CPovrsina2d(CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(w, F))), greska), CTransform()));
    const double bb = pozicija.GetB() / metaraPoJedinici, ll = pozicija.GetL() / metaraPoJedinici;
    CReferentnaTabla& ref = plan.GetRefTablaW();
    ref.SetRefTacka(mreza.m_bUpravno ? CTacka2d(0, 0) : CTacka2d(0, bb));
    ref.SetOrijentacija(mreza.m_bUpravno ? CVektor(bb, 0, 0) : CVektor(0, -bb, 0));
    ref.SetUpravan(mreza.m_bUpravno ? CVektor(0, ll, 0) : CVektor(ll, 0, 0));
    plan.GetPoplocavanje().SetDB(pozicija.GetDB());
    plan.GetPoplocavanje().SetDL(pozicija.GetDL());
    CPoplocavanje poplocavanje(plan, pozicija, metaraPoJedinici, toler);
    if (savijanje)
    {
        CGeometrijaSipke g = mreza.m_geometrija;
        g.PoliLinearizuj();
        CPoliLinija3d linija = g.GetPoliLinija3d();
        if (mreza.m_bObrnutiSmer) linija.Obrni();
        if (faktor != 1.0)
        {
            CTransform t;
            t.Skaliraj(CTacka(0, 0, 0), 1 / faktor);
            linija.Transformisi(t);
        }
        poplocavanje.PostaviPoliMrezeUPreseku(linija, mreza.m_bUpravno);
    }
    if (poplocavanje.Poplocaj() != 1) return 0;
    mreza.m_tabli = poplocavanje.GetArrTabli();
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
