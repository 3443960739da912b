#include "entitystore/Mreza.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Poplocavanje.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "settings/KonfigListaStilaKote_Mreza.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "host/AcGiWorldDraw.h"

#include <algorithm>

ACRX_DXF_DEFINE_MEMBERS(CMreza, AInstanca, 0, L"S4MREZA", L"Stavrix7")

SUlazPoplocavanja CMreza::gm_poslednjiRegen;
std::vector<SUlazPoplocavanja> CMreza::gm_sviRegeni;

bool CMreza::KlasaStilaKotiranja(EKlasaStilaKotiranja* klasa) const
{
    if (klasa) *klasa = EKlasaStilaKotiranja::Mreza;
    return true;
}

int CMreza::JeLiZajednickaDijagonala() const
{
    if (!database()) return 0;
    CBaseManager mgr(database());
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return 0;
    const auto* lista = dynamic_cast<const CKonfigListaStilaKote_Mreza*>(
        d->GetStilKoteR().ConfigListR((int)EKlasaStilaKotiranja::Mreza));
    const int zajednicka =
        lista && lista->Count() > 0
            ? lista->DataSetR(std::max(0, lista->Find(m_strStilKotiranja))).DajJeLiZajednickaDijag()
            : 0;
    mgr.closeobj(d);
    return zajednicka ? 1 : 0;
}

void CMreza::GetNizSeg(CArray<unsigned, unsigned>& kljucevi) const
{
    kljucevi.RemoveAll();
    const CPovrsina2d& povrsina = m_oblast.GetPovrsinaPO().GetPovrsina2d();
    for (int prsten = 0; prsten <= povrsina.BrojRupa(); ++prsten)
    {
        const CPoliLinija2d& granica = prsten == 0 ? *povrsina.GetKontura() : *povrsina.GetRupu(prsten - 1);
        for (int i = 0; i < granica.BrojSegmenata(); ++i)
            kljucevi.Add(((unsigned)prsten << 16) | (unsigned)i);
    }
}

void CMreza::IskopirajBitnePodatke(const CMreza& izvor)
{
    if (&izvor == this) return;
    const CPoplocanaOblast oblast = m_oblast;
    const OCArray<CTabla> table = m_tabli;
    PrekopirajZapis(izvor);
    m_oblast = oblast;
    m_tabli = table;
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
    CPovrsina3d oblast = m_oblast.GetPovrsinaPO();
    oblast.Transformisi(t);
    m_oblast.SetPovrsinaPO(oblast);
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
    const CPovrsina3d& oblast = m_oblast.GetPovrsinaPO();
    const CTransform& uProstor = oblast.GetTransform();
    // Every segment under the marker in force.
    auto crtaj = [wd](const CPoliLinija3d& poli, int marker)
    {
        if (poli.BrojCvorova() > 1) CGeometrijaSipke(poli).worldDraw(wd, -marker);
    };
    auto dijagonala = [&](CTacka2d a, CTacka2d b, const CTransform2d* uOblast)
    {
        AcGePoint3d duz[2];
        for (CTacka2d* k : {&a, &b})
        {
            if (uOblast) k->Transformisi(*uOblast);
            CTacka t(k->GetX(), k->GetY(), 0);
            t.Transformisi(uProstor);
            duz[k == &a ? 0 : 1] = t.GetAcGePoint();
        }
        wd->subEntityTraits().setColor((Adesk::UInt16)boje.m_nBojaDijagonale);
        wd->geometry().polyline(2, duz);
    };
    wd->subEntityTraits().setColor((Adesk::UInt16)boja);
    wd->subEntityTraits().setSelectionMarker(kMarkerOblasti);
    for (int i = -1; i < oblast.GetPovrsina2d().BrojRupa(); ++i)
    {
        CPoliLinija3d granica;
        oblast.GetKaoPoli3d(i, granica, CToler::gDefltTol);
        crtaj(granica, kMarkerOblasti);
    }
    const bool zajednicka = m_tabli.GetSize() > 0 && JeLiZajednickaDijagonala();
    for (int k = 0; k < (int)m_tabli.GetSize(); ++k)
    {
        const CTabla& tabla = m_tabli[k];
        wd->subEntityTraits().setSelectionMarker(MarkerTable(k));
        wd->subEntityTraits().setColor((Adesk::UInt16)boja);
        CPoliLinija3d kontura;
        CPovrsina3d(tabla.GetGeometrija(m_refTabla), uProstor).GetKaoPoli3d(-1, kontura, CToler::gDefltTol);
        crtaj(kontura, MarkerTable(k));
        if (zajednicka)
        {
            CTacka2d a, b;
            if (k == 0 && (m_nDijagonala == CTabla::edTLD || m_nDijagonala == CTabla::edTDD))
                oblast.GetPovrsina2d().GetDijagonalu(m_nDijagonala == CTabla::edTLD, a, b, CToler::gDefltTol);
            if (a != b) dijagonala(a, b, nullptr);
            continue;
        }
        if (tabla.GetDijagonala() != CTabla::edTLD && tabla.GetDijagonala() != CTabla::edTDD) continue;
        const bool tld = tabla.GetDijagonala() == CTabla::edTLD;
        const CTransform2d uOblast = tabla.UOblast(m_refTabla);
        dijagonala(tld ? tabla.GetTLD1() : tabla.GetTDD1(), tld ? tabla.GetTLD2() : tabla.GetTDD2(),
                   &uOblast);
    }
    wd->subEntityTraits().setSelectionMarker(0);
    return true;
}
