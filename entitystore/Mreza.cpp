#include "entitystore/Mreza.h"
#include "entitystore/BaseManager.h"
#include "entitystore/ArxSadrzalac.h"
#include "entitystore/Dokument.h"
#include "entitystore/IndeksiSecenja.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/TekstUCrtezu.h"
#include "geometryzvx/dimensions/Tekst.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "settings/TumacJezikaKote_Mreza.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "settings/KonfigListaStilaKote_Mreza.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "host/AcGiWorldDraw.h"
#include "host/HostAppServices.h"

#include <algorithm>
#include <memory>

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

namespace
{
int Obrnuta(int dijagonala)
{
    return dijagonala == CTabla::edTLD ? CTabla::edTDD : CTabla::edTLD;
}
} // namespace

bool CMreza::ObrniDijagonalu(int marker)
{
    const int k = (marker - 8) / 8;
    if (marker < 8 || (marker - 8) % 8 != 0 || k >= (int)m_tabli.GetSize()) return false;
    m_tabli[k].SetDijagonala(Obrnuta(m_tabli[k].GetDijagonala()));
    return true;
}

void CMreza::ObrniGlavnuDijagonalu()
{
    m_nDijagonala = Obrnuta(m_nDijagonala);
    for (int k = 0; k < (int)m_tabli.GetSize(); ++k)
        m_tabli[k].SetDijagonala(Obrnuta(m_tabli[k].GetDijagonala()));
}

CPoliLinija3d CMreza::ExtractTabli(const CArray<int, int>& markeri)
{
    const int n = (int)m_tabli.GetSize();
    std::vector<char> izabrana(n, 0);
    int brojIzabranih = 0;
    for (int i = 0; i < markeri.GetSize(); ++i)
    {
        const int k = (markeri[i] - 8) / 8;
        if (markeri[i] >= 8 && (markeri[i] - 8) % 8 == 0 && k < n && !izabrana[k])
        {
            izabrana[k] = 1;
            ++brojIzabranih;
        }
    }
    CPoliLinija3d odgovor;
    if (brojIzabranih == 0 || brojIzabranih == n || !database() || GetParent().IsNull()) return odgovor;
    const CToler& tol = CToler::gDefltTol;

    // The chosen sheets' outlines joined into groups that touch.
    struct SGrupa
    {
        CPoliLinija2d kontura;
        OCArray<CPoliLinija2d> rupe;
        std::vector<int> table;
    };
    std::vector<SGrupa> grupe;
    for (int k = 0; k < n; ++k)
    {
        if (!izabrana[k]) continue;
        SGrupa nova{*m_tabli[k].GetGeometrija(m_refTabla).GetKontura(), {}, {k}};
        for (size_t g = 0; g < grupe.size();)
        {
            CPoliLinija2d unija;
            OCArray<CPoliLinija2d> rupe;
            const OdnosPoliLinija odnos =
                CPoliLinija2d::UnijaKontura(grupe[g].kontura, nova.kontura, unija, rupe, tol);
            if (odnos == OPL_DISJUNKTNE || odnos == OPL_NIJE_KONTURA || odnos == OPL_NEMA_REZULTATA)
            {
                ++g;
                continue;
            }
            nova.kontura = unija;
            nova.rupe = rupe;
            nova.table.insert(nova.table.end(), grupe[g].table.begin(), grupe[g].table.end());
            grupe.erase(grupe.begin() + (long)g);
            g = 0;
        }
        grupe.push_back(nova);
    }

    // What is left of the area, and each group's share of it.
    const CPovrsina2d& oblast = m_oblast.GetPovrsinaPO().GetPovrsina2d();
    const CTransform& uProstor = m_oblast.GetPovrsinaPO().GetTransform();
    OCArray<CPoliLinija2d> konture;
    for (const SGrupa& g : grupe)
        konture.Add(g.kontura);
    OCArray<CPovrsina2d> ostatak;
    CPovrsina2d::DodajRupe(oblast, konture, ostatak, tol);
    std::vector<CPovrsina2d> delovi;
    for (const SGrupa& g : grupe)
    {
        OCArray<CPovrsina2d> presek;
        OdnosPoliLinija odnos;
        CPovrsina2d deo;
        if (CPovrsina2d::NadjiPresek(oblast, g.kontura, presek, odnos, tol) && presek.GetSize() > 0)
            deo = presek[0];
        else
        {
            int greska = 0;
            deo = CPovrsina2d(g.kontura, greska);
        }
        delovi.push_back(deo);
    }

    CBaseManager mgr(database());
    auto* pozicija = dynamic_cast<AArxSadrzalac*>(mgr.getobjW(GetParent()));
    if (!pozicija)
    {
        if (auto* o = mgr.getobjR(GetParent())) mgr.closeobj(o);
        return odgovor;
    }
    auto dodaj = [&](const CPovrsina2d& povrsina, const OCArray<CTabla>& table)
    {
        auto* mreza = new CMreza;
        mreza->IskopirajBitnePodatke(*this);
        mreza->SetOblast(CPoplocanaOblast(CPovrsina3d(povrsina, uProstor)));
        mreza->SetArrTabli(table);
        mreza->SetStanjePoplocanosti(1);
        std::unique_ptr<AEntityIdArray>(pozicija->EntityArrayW(0))->DodajNovi(mreza, mgr);
    };
    for (size_t g = 0; g < grupe.size(); ++g)
    {
        OCArray<CTabla> table;
        std::sort(grupe[g].table.begin(), grupe[g].table.end());
        for (int k : grupe[g].table)
            table.Add(m_tabli[k]);
        dodaj(delovi[g], table);
    }
    // The sheets left go with the piece that holds their centroid, else with the first.
    std::vector<OCArray<CTabla>> preostale(std::max<int>(1, (int)ostatak.GetSize()));
    for (int k = 0; k < n; ++k)
    {
        if (izabrana[k]) continue;
        const CTacka2d t = m_tabli[k].GetGeometrija(m_refTabla).GetTeziste(tol);
        int d = (int)ostatak.GetSize() - 1;
        while (d > 0 && !ostatak[d].PripadaTacka(t, tol))
            --d;
        preostale[d].Add(m_tabli[k]);
    }
    for (int d = 1; d < (int)ostatak.GetSize(); ++d)
        dodaj(ostatak[d], preostale[d]);
    mgr.closeobj(dynamic_cast<S4Object*>(pozicija));
    if (ostatak.GetSize() > 0) m_oblast.SetPovrsinaPO(CPovrsina3d(ostatak[0], uProstor));
    m_tabli = preostale[0];
    CPovrsina3d(delovi[0], uProstor).GetKaoPoli3d(-1, odgovor, tol);
    return odgovor;
}

void CMreza::GenerisiIndexeSecenja()
{
    CIndeksiSecenja::DodeliMrezi(*this, m_tabli);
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
    CIndeksiSecenja::ObnoviUOplati(acdbHostApplicationServices()->workingDatabase(), oplata, naziv, b, l);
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

int CMreza::IndexGlavneTable() const
{
    for (int k = 0; k < (int)m_tabli.GetSize(); ++k)
        if (m_tabli[k].GetIndexSecenja() < 0) return k;
    return m_tabli.GetSize() > 0 ? 0 : -1;
}

void CMreza::NacrtajNatpise(AcGiWorldDraw* wd, bool zajednickaDijagonala) const
{
    if (!database() || m_tabli.GetSize() == 0) return;
    CBaseManager mgr(database(), etlLevel1);
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return;
    const double metara = d->GetKolikoJeMetaraACADUnit();
    const double k = metara > 0 ? d->GetRazmera() / metara * GetKoefVelKote() : 0;
    const auto* lista = dynamic_cast<const CKonfigListaStilaKote_Mreza*>(
        d->GetStilKoteR().ConfigListR((int)EKlasaStilaKotiranja::Mreza));
    const auto* pozicija = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(GetParent()));
    if (k > 0 && lista && lista->Count() > 0 && pozicija)
    {
        const CPodaciStilaKote_Mreza& stil = lista->DataSetR(std::max(0, lista->Find(m_strStilKotiranja)));
        const epgTekstKote& tekst = CEntityDrawSettings::GetTekstKote(EKlasaStilaKotiranja::Mreza, tiMreza);
        const TekstUCrtezu::SStilReda red = TekstUCrtezu::StilReda(tekst, k);
        CTumacJezikaKote_Mreza tumac;
        tumac.m_nPozicija = pozicija->GetRedniBroj();
        tumac.m_sTekstPozicije = pozicija->DajStrDodatnuOznaku();
        tumac.m_nBrojKomada = GetBrojTabli();
        tumac.m_sOznakaMreze = pozicija->GetNazivMreze();
        tumac.m_dSirinaTable = pozicija->GetB();
        tumac.m_dDuzinaTable = pozicija->GetL();
        tumac.m_dPreklopPoSirini = pozicija->GetDB();
        tumac.m_dPreklopPoDuzini = pozicija->GetDL();
        tumac.m_sKomentar = GetKomentar();
        tumac.m_bObostrano = GetObostrano() != 0;
        tumac.m_sOznakaObostrano = stil.m_strObostrano;
        tumac.m_FormatDuzine = stil.m_formatDuzine;
        tumac.m_FormatPozicije = tekst.m_FormatPozicije;
        const CPovrsina3d& oblast = m_oblast.GetPovrsinaPO();
        const CTransform& uProstor = oblast.GetTransform();
        CTacka o(0, 0, 0), x(1, 0, 0), y(0, 1, 0);
        for (CTacka* t : {&o, &x, &y})
            t->Transformisi(uProstor);
        const CVektor n = Tekst::VidljivaNormala(CVektor::CrossProductNorm(x - o, y - o));
        // The label centred on the middle of a diagonal in the area's plane, along it.
        auto natpis = [&](CTacka2d a, CTacka2d b, int podbroj, const CDvaFormataTekstaKote& par)
        {
            CTacka pa(a.GetX(), a.GetY(), 0), pb(b.GetX(), b.GetY(), 0);
            pa.Transformisi(uProstor);
            pb.Transformisi(uProstor);
            // Seen from above the label reads by the readable-text limits, in a sloped area too.
            const CVektor2d odozgo(pb.GetX() - pa.GetX(), pb.GetY() - pa.GetY());
            if (!odozgo.IsNull(CToler::gDefltTol) && Tekst::CitljiviPravac(odozgo) != odozgo)
                std::swap(pa, pb);
            const CVektor pravac = pb - pa;
            if (pravac.IsNull(CToler::gDefltTol)) return;
            const CVektor u = pravac.Normal(CToler::gDefltTol);
            const CVektor gore = CVektor::CrossProductNorm(n, u);
            const CTacka sredina = pa + pravac * 0.5;
            tumac.m_nPodbroj = podbroj;
            OCArray<COznaceniTekst> redovi[2];
            for (int r = 0; r < 2; ++r)
            {
                if (!tumac.DajNizOznacenihTekstova(r == 0 ? par.m_prviFormat : par.m_drugiFormat, redovi[r],
                                                   d))
                    redovi[r].RemoveAll();
                const CTacka pocetak = sredina - u * (TekstUCrtezu::DuzinaReda(redovi[r], red) / 2);
                TekstUCrtezu::NapisiRed(wd, redovi[r], pocetak, n, u, gore, r == 0, red);
            }
        };
        if (zajednickaDijagonala)
        {
            const CGabarit2d g = oblast.GetPovrsina2d().GetGabarit();
            if (stil.DajJeLiZajednicka()) natpis(g.GetMinTeme(), g.GetMaxTeme(), -1, stil.m_zajednickaKota);
        }
        else
        {
            const int glavna = IndexGlavneTable();
            for (int t = 0; t < (int)m_tabli.GetSize(); ++t)
            {
                const CTabla& tabla = m_tabli[t];
                const bool zajednicka = t == glavna || m_bSvudaGlavnaKota;
                if (!(zajednicka ? stil.DajJeLiZajednicka() : stil.DajJeLiPojedinacna())) continue;
                CTacka2d a, b;
                if (!tabla.DajDijagonaluZaCrtanje(a, b))
                {
                    a = tabla.GetTLD1();
                    b = tabla.GetTLD2();
                }
                const CTransform2d uOblast = tabla.UOblast(m_refTabla);
                a.Transformisi(uOblast);
                b.Transformisi(uOblast);
                natpis(a, b, tabla.GetIndexSecenja(),
                       zajednicka ? stil.m_zajednickaKota : stil.m_posebnaKota);
            }
        }
    }
    if (pozicija) mgr.closeobj(pozicija);
    mgr.closeobj(d);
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
        CTacka2d a, b;
        if (!tabla.DajDijagonaluZaCrtanje(a, b)) continue;
        const CTransform2d uOblast = tabla.UOblast(m_refTabla);
        dijagonala(a, b, &uOblast);
    }
    wd->subEntityTraits().setSelectionMarker(0);
    NacrtajNatpise(wd, zajednicka);
    return true;
}
