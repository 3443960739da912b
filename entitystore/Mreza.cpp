#include "entitystore/Mreza.h"
#include "entitystore/Poplocavanje.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "host/AcGiWorldDraw.h"

ACRX_DXF_DEFINE_MEMBERS(CMreza, AInstanca, 0, L"S4MREZA", L"Stavrix7")

SUlazPoplocavanja CMreza::gm_poslednjiRegen;
std::vector<SUlazPoplocavanja> CMreza::gm_sviRegeni;

bool CMreza::KlasaStilaKotiranja(EKlasaStilaKotiranja* klasa) const
{
    if (klasa) *klasa = EKlasaStilaKotiranja::Mreza;
    return true;
}

void CMreza::GenerisiIndexeSecenja()
{
    for (int i = 0; i < (int)m_tabli.GetSize(); ++i)
        m_tabli[i].SetIndexSecenja(i + 1);
}

void CMreza::RegenIdxSecenja(const CId& oplata, const CString& naziv, double b, double l)
{
    SUlazPoplocavanja& ulaz = gm_poslednjiRegen;
    ++ulaz.nBrojPoziva;
    ulaz.idOplate = oplata;
    ulaz.strNaziv = naziv;
    ulaz.dB = b;
    ulaz.dL = l;
    gm_sviRegeni.push_back(ulaz);
}

Acad::ErrorStatus CMreza::transformBy(const AcGeMatrix3d& xform)
{
    CTransform t(xform);
    m_oblast.Transformisi(t);
    CVektor orijentacija = m_refTabla.GetOrijentacija(), upravan = m_refTabla.GetUpravan();
    orijentacija.Transformisi(t);
    upravan.Transformisi(t);
    const double b = m_refTabla.GetOrijentacija().Duzina(), l = m_refTabla.GetUpravan().Duzina();
    m_refTabla.SetOrijentacija(orijentacija);
    m_refTabla.SetUpravan(upravan);
    m_refTabla.SetIntezitetOrijentacije(b);
    m_refTabla.SetIntezitetUpravnog(l);
    return Acad::eOk;
}

Adesk::Boolean CMreza::Nacrtaj(AcGiWorldDraw* wd)
{
    int boja = GetSopstvenaBoja() >= 0 ? GetSopstvenaBoja() : gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaMreze;
    wd->subEntityTraits().setColor((Adesk::UInt16)boja);
    CPoliLinija3d kontura;
    m_oblast.GetKaoPoli3d(-1, kontura, CToler::gDefltTol);
    CGeometrijaSipke(kontura).worldDraw(wd, 1);
    return true;
}
