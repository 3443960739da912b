#include "cmdmeshes/KomandaEditMreze.h"
#include "cmdmeshes/KomandaPojedinacneMreze.h"
#include "cmdmeshes/PokretacSerijeMreza.h"
#include "cmdmeshes/ZadnjiUnosMreza.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/Arx.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "ui/Cursor.h"

#include <memory>
#include <vector>

namespace
{
typedef CKomandaEditMreze K;

void UpisiURegistar(const wchar_t* ime, int vrednost)
{
    CRegUtility().WriteInt(SZadnjiUnosMreza::kSekcija, ime, vrednost, 3, 1);
}

// The object as a mesh position; anything else is closed again and gives null.
template <class P> P* Pozicija(CBaseManager& mgr, S4Object* objekat)
{
    auto* p = dynamic_cast<P*>(objekat);
    if (!p) mgr.closeobj(objekat);
    return p;
}

// Step 0: the record from the first mesh.
void CitajPrvu(const OCArray<CId>& ids)
{
    SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    CBaseManager mgr(nullptr, etlLevel1);
    if (const CDokument* d = CDokument::getR(mgr))
    {
        z.m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
        mgr.closeobj(d);
    }
    z.m_mreze = ids;
    const auto* m = dynamic_cast<const ::CMreza*>(mgr.getentR(ids[0]));
    if (m)
    {
        const auto* p = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(m->GetParent()));
        z.m_oblast = m->GetOblast().GetPovrsinaPO();
        const CReferentnaTabla& ref = m->GetRefTablaR();
        z.m_refTacka = ref.GetRefTacka();
        z.m_vOrijentacijaPolazna = z.m_vOrijentacija = ref.GetOrijentacija().To2d();
        z.m_vUpravanPolazni = z.m_vUpravan = ref.GetUpravan().To2d();
        z.m_dUgaoNagiba = ref.GetUgaoNagiba();
        z.m_nPravacNagiba = ref.GetPravacNagiba();
        if (p)
        {
            z.m_dB = p->GetB();
            z.m_dL = p->GetL();
        }
        const CPodaciPoplocavanja& pop = m->GetPoplocavanje();
        z.m_dDB = pop.GetDB();
        z.m_dDL = pop.GetDL();
        z.m_dToler = pop.GetToler();
        z.m_bAutoPop = pop.GetAutoPop() != 0;
        z.m_nAutoB = pop.GetAutoB();
        z.m_nAutoL = pop.GetAutoL();
        z.m_bCikCakPop = pop.GetCikCakPop() != 0;
        z.m_bCikCakPoB = pop.GetCikCakStrana() == 0;
        z.m_nDijagonala = m->GetDijagonala();
        mgr.closeobj(p);
        mgr.closeent(m);
    }
    z.m_transformacija = CTransform::GetConvert2dTo3d();
    z.m_bRefTablaMoguca = true;
    z.m_bPonovoPoplocati = false;
}

// The new position of the record's ordinal, with the flagged values.
CPozicijaMreze* NovaPozicija(const SZadnjiUnosMreza& z)
{
    auto* p = new CPozicijaMreze;
    p->SetRedniBroj(z.m_nRedniBroj);
    p->PostaviStrDodatnuOznaku(z.m_strDodatnaOznaka);
    if (z.m_nMreza1 >= 0 && z.m_nMreza1 < gBazaTipskihMreza.GetSize())
        p->SetKarakteristikeMreze1(gBazaTipskihMreza.Get(z.m_nMreza1));
    if (z.m_bPrimeniKolicina1) p->SetKolicina1(z.m_nKolicina1);
    CKarakteristikeMreze m;
    if (!z.m_strMreza2.IsEmpty() && gBazaTipskihMreza.Get(z.m_strMreza2, m))
    {
        p->SetKarakteristikeMreze2(&m);
        if (z.m_bPrimeniKolicina2) p->SetKolicina2(z.m_nKolicina2);
    }
    if (!z.m_strMreza3.IsEmpty() && gBazaTipskihMreza.Get(z.m_strMreza3, m))
    {
        p->SetKarakteristikeMreze3(&m);
        if (z.m_bPrimeniKolicina3) p->SetKolicina3(z.m_nKolicina3);
    }
    if (z.m_bPrimeniB) p->SetB(z.m_dB);
    if (z.m_bPrimeniL) p->SetL(z.m_dL);
    if (z.m_bPrimeniDB) p->SetDB(z.m_dDB);
    if (z.m_bPrimeniDL) p->SetDL(z.m_dDL);
    return p;
}

// Step 3.2: the formwork, the target position, the marks and the meshes moved into it.
void PrimeniOplatu(CBaseManager& mgr, CDokument& d, const OCArray<CId>& ids)
{
    const SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    const CId idOplata = std::unique_ptr<AObjectIdArray>(d.ObjectArrayR(0))->DajId(z.m_nOplata);
    auto* o = dynamic_cast<COplata*>(mgr.getobjW(idOplata));
    if (!o) return;
    d.SetTekucaOplata(idOplata);
    CId cilj;
    if (z.m_bPrimeniPozicija)
    {
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayW(1));
        for (int i = 0; i < pozicije->BrojElemenata() && cilj.IsNull(); ++i)
            if (const auto* p = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(pozicije->DajId(i))))
            {
                if (p->GetRedniBroj() == z.m_nRedniBroj) cilj = pozicije->DajId(i);
                mgr.closeobj(p);
            }
        if (cilj.IsNull())
        {
            cilj = pozicije->DodajNovi(NovaPozicija(z), mgr);
            o->ZaprljaneTablice(COplata::evtMreze);
        }
        ZapamtiTipove(z);
    }
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        const auto* m = dynamic_cast<const ::CMreza*>(mgr.getentR(ids[i]));
        if (!m) continue;
        const CId izvor = m->GetParent();
        mgr.closeent(m);
        if (!z.m_bPrimeniDodatnaOznaka && (!z.m_bPrimeniPozicija || cilj.IsNull() || izvor == cilj)) continue;
        auto* p = Pozicija<CPozicijaMreze>(mgr, mgr.getobjW(izvor));
        if (!p) continue;
        if (z.m_bPrimeniDodatnaOznaka && p->DajStrDodatnuOznaku() != z.m_strDodatnaOznaka)
            p->PostaviStrDodatnuOznaku(z.m_strDodatnaOznaka);
        if (z.m_bPrimeniPozicija && !cilj.IsNull() && izvor != cilj)
        {
            std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->UkloniId(ids[i], mgr);
            mgr.closeobj(p);
            if (auto* c = dynamic_cast<CPozicijaMreze*>(mgr.getobjW(cilj)))
            {
                std::unique_ptr<AEntityIdArray>(c->EntityArrayW(0))->DodajId(ids[i], mgr);
                mgr.closeobj(c);
            }
            continue;
        }
        mgr.closeobj(p);
    }
    mgr.closeobj(o);
}

// Step 3.4.2: the table of flagged values on one mesh; the position is open.
void PrimeniVrednosti(::CMreza& m, const CPozicijaMreze& p)
{
    const SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    const double u = z.m_dMetaraPoJedinici;
    if (z.m_bPrimeniStilKotiranja)
    {
        m.SetStilKotiranja(z.m_strStilKotiranja);
        CDefaultStilKoteEntiteta::Objekat().Postavi(Mreza, z.m_strStilKotiranja, 0);
    }
    if (z.m_bPrimeniKomentar) m.SetKomentar(z.m_strKomentar);
    if (z.m_bPrimeniDijagonala) m.SetDijagonal(z.m_nDijagonala);
    if (z.m_bPrimeniObostrano) m.SetObostrano(z.m_bObostrano);
    if (z.m_bPrimeniSpecifikacija) m.SetSpecifikacija(z.m_bSpecifikacija);
    if (z.m_bPrimeniPravacNosenja) m.SetPravacNosenja(z.m_bPravacNosenja);
    if (z.m_bPrimeniSvudaGlavnaKota)
    {
        m.SetSvudaGlavnaKota(z.m_nSvudaGlavnaKota);
        UpisiURegistar(SZadnjiUnosMreza::kSvudaGlavnaKota, z.m_nSvudaGlavnaKota);
    }
    CReferentnaTabla& ref = m.GetRefTablaW();
    if (z.m_bPrimeniMreza1 && z.m_bPrimeniB && u > 0) ref.SetIntezitetOrijentacije(z.m_dB / u);
    if (z.m_bPrimeniMreza1 && z.m_bPrimeniL && u > 0) ref.SetIntezitetUpravnog(z.m_dL / u);
    if (z.m_bPrimeniUgaoNagiba) ref.SetUgaoNagiba(z.m_dUgaoNagiba);
    if (z.m_bPrimeniPravacNagiba) ref.SetPravacNagiba(z.m_nPravacNagiba);
    CPodaciPoplocavanja& pop = m.GetPoplocavanje();
    pop.SetIzotropna(IzotropnaPozicija(p) ? 1 : 0);
    if (z.m_bPrimeniDB) pop.SetDB(z.m_dDB);
    if (z.m_bPrimeniDL) pop.SetDL(z.m_dDL);
    if (z.m_bPrimeniToler) pop.SetToler(z.m_dToler);
    if (z.m_bPrimeniAutoPop)
    {
        pop.SetAutoPop(z.m_bAutoPop ? 1 : 0);
        if (z.m_bPrimeniAutoB)
        {
            pop.SetAutoB(z.m_nAutoB);
            UpisiURegistar(SZadnjiUnosMreza::kRazlomakB, z.m_nAutoB);
        }
        if (z.m_bPrimeniAutoL)
        {
            pop.SetAutoL(z.m_nAutoL);
            UpisiURegistar(SZadnjiUnosMreza::kRazlomakL, z.m_nAutoL);
        }
    }
    if (z.m_bPrimeniCikCakPop)
    {
        pop.SetCikCakPop(z.m_bCikCakPop ? 1 : 0);
        if (z.m_bPrimeniCikCakStrana) pop.SetCikCakStrana(z.m_bCikCakPoB ? 0 : 1);
    }
}

// False for a mesh whose parent is not a mesh position.
bool PocetniPodaci(CBaseManager& mgr, const CId& id, CPocetniPodaci& pp)
{
    const auto* m = dynamic_cast<const ::CMreza*>(mgr.getentR(id));
    if (!m) return false;
    const auto* p = Pozicija<const CPozicijaMreze>(mgr, mgr.getobjR(m->GetParent()));
    if (p)
    {
        pp.m_oplata = p->GetParent();
        pp.m_strMreza1 = p->GetKarakteristikeMreze1().GetNaziv();
        pp.m_dB = p->GetB();
        pp.m_dL = p->GetL();
        mgr.closeobj(p);
    }
    mgr.closeent(m);
    return p != nullptr;
}

// Step 3: the flagged values into the meshes (open for write, so marked modified), their
// positions and formwork.
void Primeni(const OCArray<CId>& izabrane)
{
    const SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    CWaitCursor cekanje;
    CBaseManager mgr(nullptr, etlLevel1);
    CDokument* d = CDokument::getW(mgr);
    if (!d) return;
    // A mesh outside a mesh position (a damaged drawing) is left as it is.
    OCArray<CId> ids;
    std::vector<CPocetniPodaci> pocetni;
    for (int i = 0; i < izabrane.GetSize(); ++i)
    {
        CPocetniPodaci pp;
        if (!PocetniPodaci(mgr, izabrane[i], pp))
        {
            acutPrintf(gPyLang.Do(L"\nMreza bez pozicije mreze je preskocena.\n"));
            continue;
        }
        ids.Add(izabrane[i]);
        pocetni.push_back(pp);
    }
    if (z.m_bPrimeniOplata) PrimeniOplatu(mgr, *d, ids);
    if (izabrane.GetSize() == 1 && ids.GetSize() == 1)
        if (auto* m = dynamic_cast<::CMreza*>(mgr.getentW(ids[0])))
        {
            m->GetOblast().SetPovrsinaPO(z.m_oblast);
            CReferentnaTabla& ref = m->GetRefTablaW();
            ref.SetRefTacka(z.m_refTacka);
            ref.SetOrijentacija(CVektor(z.m_vOrijentacija.GetX(), z.m_vOrijentacija.GetY(), 0));
            ref.SetUpravan(CVektor(z.m_vUpravan.GetX(), z.m_vUpravan.GetY(), 0));
            mgr.closeent(m);
        }
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        auto* m = dynamic_cast<::CMreza*>(mgr.getentW(ids[i]));
        if (!m) continue;
        const auto* p = Pozicija<const CPozicijaMreze>(mgr, mgr.getobjR(m->GetParent()));
        if (!p)
        {
            mgr.closeent(m);
            continue;
        }
        z.m_prikaz.PrebaciUInstSopstvenePodatkePrikaza(*m);
        if (z.m_prikaz.m_dKoefVelKote != -1) m->SetKoefVelKote(z.m_prikaz.m_dKoefVelKote);
        PrimeniVrednosti(*m, *p);
        CPoplocavanje(*m, *p, z.m_dMetaraPoJedinici, CPozicijaMreze::kTolerancijaPoplocavanja)
            .Poplocaj(nullptr, nullptr, nullptr);
        mgr.closeobj(p);
        mgr.closeent(m);
    }
    mgr.closeobj(d);
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        auto* m = dynamic_cast<::CMreza*>(mgr.getentW(ids[i]));
        if (!m) continue;
        m->GenerisiIndexeSecenja();
        mgr.closeent(m);
        CPocetniPodaci sada;
        PocetniPodaci(mgr, ids[i], sada);
        const CPocetniPodaci& bilo = pocetni[i];
        if (sada.m_oplata != bilo.m_oplata || sada.m_strMreza1 != bilo.m_strMreza1 ||
            sada.m_dB != bilo.m_dB || sada.m_dL != bilo.m_dL)
            ::CMreza::RegenIdxSecenja(bilo.m_oplata, bilo.m_strMreza1, bilo.m_dB, bilo.m_dL);
    }
}
} // namespace

bool CKomandaEditMreze::Edit(const OCArray<CId>& entiteti, const OCArray<SEditRefInfo>&)
{
    const OCArray<CId> ids(entiteti);
    if (ids.GetSize() == 0) return true;
    CArray<CId, const CId&> lista;
    for (int i = 0; i < ids.GetSize(); ++i)
        lista.Add(ids[i]);
    m_nKorak = ekCitaj;
    while (m_nKorak != ekKraj)
        switch (m_nKorak)
        {
        case ekCitaj:
            CitajPrvu(ids);
            m_nKorak = ekDijalog;
            break;
        case ekDijalog:
            m_nKorak = PokreniEditovanjeSerije(lista) == 1 ? ekPrimeni : ekOdustani;
            break;
        case ekPrimeni:
            Primeni(ids);
            m_nKorak = ekKraj;
            break;
        default:
            m_nKorak = ekKraj;
            break;
        }
    return true;
}

AKomandaEditInterface* CKomandaEditMreze::Napravi()
{
    return new CKomandaEditMreze;
}
