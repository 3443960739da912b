#include "entitystore/MrezaUPreseku.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/IndeksiSecenja.h"
#include "entitystore/Mreza.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Transform.h"
#include "settings/EntityDrawSettings.h"
#include "host/AcGiWorldDraw.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
                                          OCArray<CTabla>* b, OCArray<CTabla>* c, int savijanje,
                                          const CMreza* uzor)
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
    if (uzor)
    {
        plan.SetDijagonal(uzor->GetDijagonala());
        plan.SetPoplocavanje(uzor->GetPoplocavanje());
    }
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
    const int stanje = poplocavanje.Poplocaj();
    if (uzor)
    {
        mreza.m_nStanjePoplocanosti = stanje;
        mreza.m_poplocavanje = plan.GetPoplocavanje();
    }
    if (stanje != 1) return 0;
    mreza.m_tabli = poplocavanje.GetArrTabli();
    return 1;
}

Acad::ErrorStatus CMrezaUPreseku::transformBy(const AcGeMatrix3d& xform)
{
    m_geometrija.Transformisi(CTransform(xform));
    return Acad::eOk;
}

bool CMrezaUPreseku::DajKomadeLinije(double debljina, std::vector<CGeometrijaSipke>& komadi) const
{
    komadi.clear();
    const CToler& tol = CToler::gDefltTol;
    const double L = m_geometrija.Duzina();
    if (!(m_dUpravnaDuzina > 0) || m_tabli.GetSize() == 0 || m_geometrija.GetTip() != tgsPoli ||
        !(L > tol.GetTackaToler()))
        return false;
    const double faktor = GetScaleFactor() > 0 ? GetScaleFactor() : 1.0;
    // The sheets' frame of the tiling: B along the developed line with "Upravno", else L.
    CReferentnaTabla ref;
    ref.SetOrijentacija(m_bUpravno ? CVektor(1, 0, 0) : CVektor(0, -1, 0));
    ref.SetUpravan(m_bUpravno ? CVektor(0, 1, 0) : CVektor(1, 0, 0));
    struct SKomad
    {
        double od, doDuzine;
        int sloj;
    };
    std::vector<SKomad> k;
    for (int i = 0; i < m_tabli.GetSize(); ++i)
    {
        const CGabarit2d g = m_tabli[i].GetGeometrija(ref).GetGabarit();
        double od = g.GetMinTeme().GetX() * faktor, doDuzine = g.GetMaxTeme().GetX() * faktor;
        if (m_bObrnutiSmer) std::tie(od, doDuzine) = std::pair(L - doDuzine, L - od);
        od = std::max(od, 0.0), doDuzine = std::min(doDuzine, L);
        if (doDuzine - od <= tol.GetTackaToler()) continue;
        // Sheets side by side across the cut show as one piece.
        const bool ima = std::any_of(k.begin(), k.end(),
                                     [&](const SKomad& t)
                                     {
                                         return std::fabs(t.od - od) <= tol.GetTackaToler() &&
                                                std::fabs(t.doDuzine - doDuzine) <= tol.GetTackaToler();
                                     });
        if (!ima) k.push_back({od, doDuzine, 0});
    }
    if (k.empty()) return false;
    std::stable_sort(k.begin(), k.end(), [](const SKomad& a, const SKomad& b) { return a.od < b.od; });
    // A piece lapped over pieces laid before lies a layer higher than they.
    for (size_t i = 0; i < k.size(); ++i)
    {
        auto zauzet = [&](int sloj)
        {
            for (size_t j = 0; j < i; ++j)
                if (k[j].sloj == sloj && k[j].od < k[i].doDuzine - tol.GetTackaToler() &&
                    k[j].doDuzine > k[i].od + tol.GetTackaToler())
                    return true;
            return false;
        };
        while (zauzet(k[i].sloj))
            ++k[i].sloj;
    }
    // Layers go to the left of the line, seen from the side its plane's normal points to: the
    // drawing's z axis for a line across it, else the line's own normal or plane's.
    const CPoliLinija3d& linija = m_geometrija.GetPoliLinija3d();
    CVektor normala = CVektor::zVektor;
    CTransform ravan;
    CVektor n;
    if (linija.DaLiJeLinija(tol))
    {
        const CVektor pravac = linija.GetCvor(linija.BrojCvorova() - 1) - linija.GetCvor(0);
        if (!pravac.Ortogonalan(CVektor::zVektor, tol)) normala = m_geometrija.GetNormala();
    }
    else if (linija.Ravanska(ravan, tol, &n) && !n.IsNull(tol))
        normala = CVektor::SkalarniProizvod(n, CVektor::zVektor) < 0 ? n * -1 : n;
    CGeometrijaSipke::SRavanDelova delovi;
    for (const SKomad& t : k)
    {
        CGeometrijaSipke komad;
        if (!komad.PostaviDeo(m_geometrija, t.od, t.doDuzine, delovi, tol)) continue;
        const CPoliLinija3d& p = komad.GetPoliLinija3d();
        CVektor pravac;
        if (t.sloj > 0 && debljina > 0 && p.BrojCvorova() > 1 && p.TangentaUTacki(p.GetCvor(0), pravac, tol))
        {
            const CVektor levo = normala * pravac;
            for (double d : {t.sloj * debljina, -t.sloj * debljina})
            {
                CGeometrijaSipke pomeren = komad;
                CArray<double, double> ofseti;
                for (int s = 0; s < p.BrojSegmenata(); ++s)
                    ofseti.Add(d);
                if (!pomeren.OfsetPolilinije(ofseti, 0, 0, 1)) continue;
                const CVektor pomak = pomeren.GetPoliLinija3d().GetCvor(0) - p.GetCvor(0);
                if (CVektor::SkalarniProizvod(pomak, levo) <= 0) continue;
                komad = pomeren;
                break;
            }
        }
        komadi.push_back(komad);
    }
    return !komadi.empty();
}

Adesk::Boolean CMrezaUPreseku::Nacrtaj(AcGiWorldDraw* wd)
{
    int boja = GetSopstvenaBoja() >= 0 ? GetSopstvenaBoja()
                                       : gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaSimbolaUPreseku;
    wd->subEntityTraits().setColor((Adesk::UInt16)boja);
    // A layer of wires of the position's first mesh type, in drawing units.
    double debljina = 0;
    if (auto const* p = dynamic_cast<CPozicijaMreze const*>(GetParent().GetObjectId().object()))
    {
        CBaseManager mgr(database());
        if (const CDokument* d = database() ? CDokument::getR(mgr) : nullptr)
        {
            const double u = d->GetKolikoJeMetaraACADUnit();
            mgr.closeobj(d);
            const CKarakteristikeMreze& k = p->GetKarakteristikeMreze1();
            if (u > 0) debljina = (k.GetPrecnik1() + k.GetPrecnik2()) / u;
        }
    }
    std::vector<CGeometrijaSipke> komadi;
    if (!DajKomadeLinije(debljina, komadi))
    {
        m_geometrija.worldDraw(wd, 1);
        return true;
    }
    for (const CGeometrijaSipke& k : komadi)
        k.worldDraw(wd, 1);
    return true;
}
