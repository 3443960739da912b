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
    const auto& boje = gEntDrawSett.getR().m_Mreza.m_Boja;
    const int boja = GetSopstvenaBoja() >= 0 ? GetSopstvenaBoja() : boje.m_nBojaMreze;
    const CTransform& uProstor = m_oblast.GetTransform();
    // Every segment under the marker in force.
    auto crtaj = [wd](const CPoliLinija3d& poli, int marker)
    {
        if (poli.BrojCvorova() > 1) CGeometrijaSipke(poli).worldDraw(wd, -marker);
    };
    wd->subEntityTraits().setColor((Adesk::UInt16)boja);
    wd->subEntityTraits().setSelectionMarker(kMarkerOblasti);
    for (int i = -1; i < m_oblast.GetPovrsina2d().BrojRupa(); ++i)
    {
        CPoliLinija3d granica;
        m_oblast.GetKaoPoli3d(i, granica, CToler::gDefltTol);
        crtaj(granica, kMarkerOblasti);
    }
    for (int k = 0; k < (int)m_tabli.GetSize(); ++k)
    {
        const CTabla& tabla = m_tabli[k];
        wd->subEntityTraits().setSelectionMarker(MarkerTable(k));
        wd->subEntityTraits().setColor((Adesk::UInt16)boja);
        CPoliLinija3d kontura;
        CPovrsina3d(tabla.GetGeometrija(m_refTabla), uProstor).GetKaoPoli3d(-1, kontura, CToler::gDefltTol);
        crtaj(kontura, MarkerTable(k));
        if (tabla.GetDijagonala() != 0 && tabla.GetDijagonala() != 1) continue;
        const bool tld = tabla.GetDijagonala() == 0;
        const CTacka2d krajevi[] = {tld ? tabla.GetTLD1() : tabla.GetTDD1(),
                                    tld ? tabla.GetTLD2() : tabla.GetTDD2()};
        AcGePoint3d duz[2];
        for (int i = 0; i < 2; ++i)
        {
            CTacka t(krajevi[i].GetX(), krajevi[i].GetY(), 0);
            t.Transformisi(uProstor);
            duz[i] = t.GetAcGePoint();
        }
        wd->subEntityTraits().setColor((Adesk::UInt16)boje.m_nBojaDijagonale);
        wd->geometry().polyline(2, duz);
    }
    wd->subEntityTraits().setSelectionMarker(0);
    return true;
}
