#include "s3convert/convert/KonverzijaBaze.h"
#include "s3convert/convert/KonvertorPreseka.h"
#include "s3convert/Presek/ElemPPresek.h"
#include "s3convert/Spector/Specifikator.h"
#include "s3convert/convert/KonvGreske.h"
#include "s3convert/convert/KonvertorPropisa.h"
#include "s3convert/convert/KonvertorKote.h"
#include "s3convert/Mesh/Mreza.h"
#include "s3convert/Mesh/MrezaUPreseku.h"
#include "s3convert/convert/KonvertorMreze.h"
#include "s3convert/convert/KonvertorPozicije.h"
#include "s3convert/convert/KonvertorSipke.h"
#include "s3convert/convert/KonvertorSpecifikatora.h"
#include "s3convert/convert/KonvertorSerije.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/Instanca.h"
#include "s3convert/DbSys/KotaSipke.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/S3BaseManager.h"
#include "s3convert/DbSys/SpecifikatorBase.h"
#include "s3convert/DbSys/Serija.h"
#include "entitystore/BaseManager.h"
#include "entitystore/DlgKonvPropisaProxy.h"
#include "entitystore/Dokument.h"
#include "entitystore/Propis.h"
#include "coresvc/Translator.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Referenca.h"
#include "entitystore/Sipka.h"
#include "entitystore/Serija.h"
#include "entitystore/S4Entity.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "settings/AcadTextStyle.h"
#include "host/Aced.h"
#include "host/ResBuf.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

bool MapaIdova::Lookup(const CId& stari, CId& novi) const
{
    const auto it = m_stavke.find(stari);
    if (it == m_stavke.end() || it->second.id.IsNull()) return false;
    novi = it->second.id;
    return true;
}

void MapaIdova::SetAt(const CId& stari, const CId& novi)
{
    m_stavke[stari].id = novi;
}

bool MapaIdova::LookupPlan(const CId& stari, int& plan) const
{
    const auto it = m_stavke.find(stari);
    if (it == m_stavke.end() || it->second.plan < 0) return false;
    plan = it->second.plan;
    return true;
}

void MapaIdova::SetPlan(const CId& stari, int plan)
{
    m_stavke[stari].plan = plan;
}

void MapaIdova::Primenjeno(const std::vector<CId>& novi)
{
    for (auto& [stari, stavka] : m_stavke)
        if (stavka.plan >= 0 && stavka.plan < (int)novi.size()) stavka.id = novi[stavka.plan];
}

const SKonvertori& SKonvertori::Ugradjeni()
{
    static const SKonvertori konvertori = []
    {
        SKonvertori k;
        k.pozicijaSipke = &KonvertujPozicijuSipke;
        k.pozicijaMreze = &KonvertujPozicijuMreze;
        k.poprecniPresek = &KonvertujPoprecniPresek;
        k.sipka = &KonvertujSipku;
        k.serija = &KonvertujSerijuUPlanu;
        k.mreza = &KonvertujEntitetMreze;
        k.kotaEntiteta = &NapraviKotuEntiteta;
        k.kota = &KonvertujKotu;
        k.specifikator = &PlanirajSpecifikator;
        return k;
    }();
    return konvertori;
}

int KonvertujPropise(CKonvertorPropisa& konvertor, const ClStandard& standard, const CPropis& propis)
{
    konvertor.Napravi(standard, propis, nullptr, 0);
    CDlgKonvPropisaProxy dlg;
    dlg.Naziv1 = ClStandard::GetName(standard.GetStandard());
    dlg.NizCelik1 = standard.GetCelici();
    dlg.Naziv2 = propis.GetNaziv();
    for (int i = 0; i < propis.m_celikItemArr.GetSize(); ++i)
        dlg.NizCelik2.push_back(propis.m_celikItemArr[i].GetNaziv());
    for (int i = 0; i < (int)dlg.NizCelik1.size(); ++i)
    {
        const auto it = std::find(dlg.NizCelik2.begin(), dlg.NizCelik2.end(), konvertor.DajCelik(i));
        dlg.NizPreslCelik.push_back(it == dlg.NizCelik2.end() ? 0 : (int)(it - dlg.NizCelik2.begin()));
    }
    dlg.PraviloOblArm = 0;
    dlg.Poruka = gPyLang.Do(L"Konverzija Stavrix 2000 propisa u Stavrix 7 propis.");
    dlg.DozvoliCancel = 0;
    if (dlg.DoModal() != IDOK) return -1;
    konvertor.Napravi(standard, propis, &dlg.NizPreslCelik, dlg.PraviloOblArm);
    return 1;
}

namespace
{
// A formwork of the drawing or one planned (by its index in the plan).
struct SOplata
{
    CId id;
    int plan = -1;
    bool Postoji() const { return !id.IsNull() || plan >= 0; }
};

// A planned formwork: the legacy name it was made for, the name it got.
struct SPlaniranaOplata
{
    CString naziv;
    int kolicina;
    int plan;
    CString ime;
};

// The legacy name unless a formwork of the drawing or of the plan has it, else the first of
// "<name> 2", "<name> 3", ... that none has; an empty name stands for "Oplata".
CString SmisliIme(const CString& naziv, std::set<CString> zauzeta,
                  const std::vector<SPlaniranaOplata>& planirane)
{
    for (const SPlaniranaOplata& p : planirane)
        zauzeta.insert(p.ime);
    const CString osnova = naziv.IsEmpty() ? CString(L"Oplata") : naziv;
    CString ime = osnova;
    for (int n = 2; zauzeta.count(ime); ++n)
        ime.Format(L"%s %d", static_cast<const wchar_t*>(osnova), n);
    return ime;
}

// An existing formwork of equal name and quantity, one planned so, or a new one; none when the
// document takes no more formworks.
SOplata KonvertujOplatu(CPlanKreiranja& plan, std::vector<SPlaniranaOplata>& planirane, CBaseManager& mgr,
                        const ClOplata& stara)
{
    const CString naziv = DajNazivOplate(&stara);
    const int kolicina = stara.GetKolicina();
    SOplata rezultat;
    const CDokument* dokument = CDokument::getR(mgr);
    if (!dokument) return rezultat;
    std::vector<CId> postojece;
    int kapacitet = 0;
    if (std::unique_ptr<AObjectIdArray> oplate{dokument->ObjectArrayR(0)})
    {
        kapacitet = oplate->Kapacitet();
        for (int i = 0; i < oplate->BrojElemenata(); ++i)
            postojece.push_back(oplate->DajId(i));
    }
    mgr.closeobj(dokument);
    std::set<CString> zauzeta;
    for (const CId& id : postojece)
    {
        TOtvoreno<const COplata> o(mgr, id);
        if (!o) continue;
        if (o->GetNaziv() == naziv && o->GetKolicina() == kolicina)
        {
            rezultat.id = id;
            return rezultat;
        }
        zauzeta.insert(o->GetNaziv());
    }
    for (const SPlaniranaOplata& p : planirane)
        if (p.naziv == naziv && p.kolicina == kolicina)
        {
            rezultat.plan = p.plan;
            return rezultat;
        }
    if ((int)(postojece.size() + planirane.size()) >= kapacitet) return rezultat;
    const CString ime = SmisliIme(naziv, zauzeta, planirane);
    auto nova = std::make_unique<COplata>();
    nova->SetNaziv(ime);
    // The ordinal the document gives the formwork it adds: its place in the list.
    nova->SetRedniBroj((int)(postojece.size() + planirane.size()));
    nova->SetKolicina(kolicina);
    nova->SetVidljiv(stara.GetVidljiv());
    rezultat.plan = plan.DodajOplatu(std::move(nova));
    planirane.push_back({naziv, kolicina, rezultat.plan, ime});
    return rezultat;
}

struct SVoznja
{
    S3BaseManager& legacy;
    CBaseManager& mgr;
    CPlanKreiranja& plan;
    const SKonvertori& konvertori;
    CKonvertorPropisa& konvertor;
    AProgressController* progres;
    CKonvGreske& izvestaj;
    MapaIdova& pozicije;
    bool uspeh = true;

    void Korak()
    {
        if (progres) progres->Step();
    }

    // The formwork's bar positions, then its mesh positions, into the plan under their legacy
    // numbers (the plan gives a taken one the first free number). The room is asked once per
    // kind: those beyond it are rejected.
    void Pozicije(const ClOplata& stara, const SOplata& oplata)
    {
        for (bool mreza : {false, true})
        {
            const ClObjIdArray& niz = mreza ? stara.GetPozicijeMreza() : stara.GetPozicijeSipki();
            int mesta = plan.MestaZaPozicije(mgr, oplata.id, oplata.plan, mreza, niz.GetCount());
            for (int i = 0; i < niz.GetCount(); ++i)
                Pozicija(niz.GetAt(i), oplata, mreza, mesta);
        }
    }

    void Pozicija(const CId& id, const SOplata& oplata, bool mreza, int& mesta)
    {
        if (mesta <= 0)
        {
            uspeh = false;
            izvestaj.Dodaj(id, ekgOdbacenZbogOgranicenja);
            return;
        }
        int indeks = -1;
        if (AcDbObject* objekat = legacy.getobjR(id))
        {
            if (!mreza)
            {
                const ClPozicijaSipkeBase* stara = ClPozicijaSipkeBase::cast(objekat);
                std::unique_ptr<APozicijaSipke> nova;
                if (stara && konvertori.pozicijaSipke)
                    nova = konvertori.pozicijaSipke(*stara, konvertor, izvestaj);
                if (nova)
                {
                    const int broj = stara->GetRedniBroj();
                    indeks = oplata.plan >= 0
                                 ? plan.DodajPozicijuNoveOplate(oplata.plan, std::move(nova), broj)
                                 : plan.DodajPoziciju(oplata.id, std::move(nova), broj);
                }
            }
            else
            {
                const ClPozicijaMrezeBase* stara = ClPozicijaMrezeBase::cast(objekat);
                std::unique_ptr<CPozicijaMreze> nova;
                if (stara && konvertori.pozicijaMreze) nova = konvertori.pozicijaMreze(*stara, izvestaj);
                if (nova)
                {
                    const int broj = stara->GetRedniBroj();
                    indeks = oplata.plan >= 0
                                 ? plan.DodajPozicijuMrezeNoveOplate(oplata.plan, std::move(nova), broj)
                                 : plan.DodajPozicijuMreze(oplata.id, std::move(nova), broj);
                }
            }
            legacy.closeobj(objekat);
        }
        if (indeks >= 0)
        {
            --mesta;
            pozicije.SetPlan(id, indeks);
        }
        else
        {
            uspeh = false;
            izvestaj.Dodaj(id, ekgNijeKonvertovan);
        }
        Korak();
    }

    // A converted member into list `lista` of the position planned for its legacy parent, on the
    // legacy layer, and into the entity map; false when nothing converted or the parent was not.
    bool Clan(const CId& id, const S3DbEntity& stari, int lista, std::unique_ptr<S4Entity> novi)
    {
        int pozicija = -1;
        if (!novi || !pozicije.LookupPlan(CId(stari.GetParentId()), pozicija)) return false;
        const int indeks = plan.DodajEntitet(pozicija, lista, std::move(novi), CId(stari.layerId()));
        entiteti.SetPlan(id, indeks);
        if (konvertori.kotaEntiteta)
            if (SNovaKota kota = konvertori.kotaEntiteta(stari, mgr); kota.kota)
                kotePosle.push_back({std::move(kota), indeks});
        return true;
    }

    // A section element into list 2 of the position made of its parent.
    bool Presek(const CId& id, const AcDbEntity& e)
    {
        const S3DbEntity* stari = S3DbEntity::cast(&e);
        if (!stari || !konvertori.poprecniPresek) return false;
        return Clan(id, *stari, 2, konvertori.poprecniPresek(&e, mgr));
    }

    // A drawn bar or representative into list 0 of the position made of its parent.
    bool Sipka(const CId& id, const ClInstancaBase& stara)
    {
        if (!konvertori.sipka) return false;
        return Clan(id, stara, 0, konvertori.sipka(stara, legacy, plan, pozicije));
    }

    // A series into list 1 of the position made of its parent; its slab label, if any, follows
    // it as a member's own label.
    bool Serija(const CId& id, const ClSerija& stara)
    {
        if (!konvertori.serija) return false;
        return Clan(id, stara, 1, konvertori.serija(stara, plan, pozicije, mgr, izvestaj));
    }

    // A legacy mesh or mesh in section into its list of the mesh position made of its parent.
    bool Mreza(const CId& id, const AcDbEntity& e)
    {
        const S3DbEntity* stari = S3DbEntity::cast(&e);
        int pozicija = -1;
        if (!stari || !konvertori.mreza || !pozicije.LookupPlan(CId(stari->GetParentId()), pozicija))
            return false;
        const CPozicijaMreze* nova = plan.PozicijaMreze(pozicija);
        int lista = 0;
        std::unique_ptr<S4Entity> entitet = nova ? konvertori.mreza(e, mgr, *nova, lista) : nullptr;
        return Clan(id, *stari, lista, std::move(entitet));
    }

    // A bar label over the converted bars, in model space alone; its planned bars name
    // themselves to it when the plan is applied.
    bool Kota(const CId& id, const ClKotaSipke& stara)
    {
        if (!konvertori.kota) return false;
        SKonvertovanaKota nova = konvertori.kota(stara, mgr, plan, entiteti);
        if (!nova.kota) return false;
        const int indeks = plan.DodajEntitet(CId(), 0, std::move(nova.kota), CId(stara.layerId()));
        for (int sipka : nova.planirani)
            plan.ImenujEntitet(indeks, sipka,
                               [tacka = nova.tacka](S4Entity& kota, const CId& sipkaId)
                               {
                                   if (!sipkaId.IsNull()) static_cast<CKota&>(kota).AddEntity(sipkaId, tacka);
                               });
        entiteti.SetPlan(id, indeks);
        return true;
    }

    enum class EIshod
    {
        // A kind of the other pass.
        Preskocen,
        Konvertovan,
        NijeKonvertovan,
        // No kind of either pass: not converted in both.
        Nepoznat,
    };

    // One legacy entity in one pass, by its kind.
    EIshod Entitet(const CId& id, const AcDbEntity& e, bool prviProlaz)
    {
        // A kind of the pass named: converted in it, passed over in the other.
        const auto uProlazu = [](bool svoj, auto konvertuj)
        {
            if (!svoj) return EIshod::Preskocen;
            return konvertuj() ? EIshod::Konvertovan : EIshod::NijeKonvertovan;
        };

        // The first pass's kinds: members of positions.
        if (dynamic_cast<const ClMreza*>(&e) || dynamic_cast<const ClMrezaUPreseku*>(&e))
            return uProlazu(prviProlaz, [&] { return Mreza(id, e); });
        if (const ClInstancaBase* sipka = ClInstancaBase::cast(&e); sipka && !ClSpecifikatorBase::cast(&e))
            return uProlazu(prviProlaz, [&] { return Sipka(id, *sipka); });
        if (ClElemPPresekBase::cast(&e)) return uProlazu(prviProlaz, [&] { return Presek(id, e); });
        if (const ClSerija* serija = ClSerija::cast(&e))
            return uProlazu(prviProlaz, [&] { return Serija(id, *serija); });

        // The second pass's kinds: labels of what the first made.
        if (const ClKotaSipke* kota = ClKotaSipke::cast(&e))
            return uProlazu(!prviProlaz, [&] { return Kota(id, *kota); });
        if (const ClSpecifikator* specifikator = ClSpecifikator::cast(&e))
            return uProlazu(!prviProlaz,
                            [&] {
                                return konvertori.specifikator &&
                                       konvertori.specifikator(*specifikator, mgr, plan, entiteti);
                            });
        return EIshod::Nepoznat;
    }

    // One pass over the legacy entities converted in place. A kind of the other pass is mapped
    // to itself and makes no step; an entity of no kind is not converted in either pass (the
    // report keeps one line); every other entity makes a step.
    void Entiteti(bool prviProlaz)
    {
        legacy.ZaLegacyEntitete(
            [&](const CId& id)
            {
                EIshod ishod = EIshod::Nepoznat;
                if (AcDbEntity* e = legacy.getentR(id))
                {
                    ishod = Entitet(id, *e, prviProlaz);
                    legacy.closeent(e);
                }
                if (ishod == EIshod::Preskocen) return true;
                if (ishod != EIshod::Konvertovan)
                {
                    uspeh = false;
                    izvestaj.Dodaj(id, ekgNijeKonvertovan);
                }
                Korak();
                return true;
            });
    }

    // The plan applied: the labels the converted members carried, attached to their new ids.
    void KoteClanova(const std::vector<CId>& novi)
    {
        for (SKotaClana& k : kotePosle)
            if (!DodajKotuEntiteta(k.kota, k.clan < (int)novi.size() ? novi[k.clan] : CId(), mgr,
                                   ACDB_MODEL_SPACE))
                uspeh = false;
        kotePosle.clear();
    }

    MapaIdova& entiteti;
    struct SKotaClana
    {
        SNovaKota kota;
        int clan;
    };
    std::vector<SKotaClana> kotePosle;
};
} // namespace

bool KonvertujBazu(AcDbDatabase* legacy, AcDbDatabase* cilj, bool commitSaRezultatom,
                   CKonvertorPropisa* konvertor, AProgressController* progres, CKonvGreske* izvestaj)
{
    return KonvertujBazu(legacy, cilj, commitSaRezultatom, konvertor, progres, izvestaj,
                         SKonvertori::Ugradjeni());
}

bool KonvertujBazu(AcDbDatabase* legacy, AcDbDatabase* cilj, bool commitSaRezultatom,
                   CKonvertorPropisa* konvertor, AProgressController* progres, CKonvGreske* izvestaj,
                   const SKonvertori& konvertori)
{
    AcDbDatabase* const podrazumevana = CDefaultBaseAutoSwitch::DefaultDb();
    if (!legacy) legacy = podrazumevana;
    if (!cilj) cilj = podrazumevana;
    if (!legacy || !cilj) return false;
    CKonvGreske lokalniIzvestaj;
    CKonvGreske& greske = izvestaj ? *izvestaj : lokalniIzvestaj;
    S3BaseManager legacyMgr(legacy);
    if (progres) progres->Start(legacyMgr.PrebrojObjekte());
    CKonvertorPropisa lokalniKonvertor;
    CKonvertorPropisa& propisi = konvertor ? *konvertor : lokalniKonvertor;
    CBaseManager mgr(cilj, etlLevel3);
    CPlanKreiranja plan;
    MapaIdova pozicije, entiteti;
    SVoznja voznja{legacyMgr, mgr, plan, konvertori, propisi, progres, greske, pozicije, true, entiteti, {}};

    // The drawing's settings: one drawing unit is a centimetre, the legacy scale.
    if (!CDokument::IsInitDialog())
    {
        CDefaultBaseAutoSwitch naCilj(cilj);
        const double razmera = ClS3App::GetDrawingScale(legacy);
        if (CDokument* dokument = CDokument::getW(mgr))
        {
            dokument->SetRazmera(razmera);
            dokument->SetKolikoJeMetaraACADUnit(0.01);
            dokument->SetJedinicaDuzineZaAcu(1);
            mgr.closeobj(dokument);
        }
        UpdateDatabaseTextStyles(0.01, razmera);
        RegenEntities(false);
    }
    resbuf ltscale{};
    ltscale.restype = RTREAL;
    ltscale.resval.rreal = 1.0;
    acedSetVar(L"LTSCALE", &ltscale);

    // Regulations, then the formworks with their positions, planned.
    SOplata tekuca;
    AcDbObject* objekat = nullptr;
    if (ClS3App::Open(objekat, legacy) == Acad::eOk && objekat)
    {
        const ClS3App* koren = ClS3App::cast(objekat);
        if (koren && !propisi.Napravljen())
        {
            if (const CDokument* dokument = CDokument::getR(mgr))
            {
                KonvertujPropise(propisi, koren->m_Standard, dokument->GetPropis());
                mgr.closeobj(dokument);
            }
        }
        const ClObjIdArray oplate = koren ? koren->GetOplate() : ClObjIdArray();
        legacyMgr.closeobj(objekat);
        const int n = oplate.GetCount();
        const int tekuciIndeks =
            oplate.GetCurrent() >= 0 && oplate.GetCurrent() < n ? oplate.GetCurrent() : 0;
        std::vector<SPlaniranaOplata> planirane;
        for (int i = 0; i < n; ++i)
        {
            ClOplata* stara = nullptr;
            if (!Strict_OpenObjectR(legacyMgr, oplate.GetAt(i), stara, "Convert\\ConvertAPI", __LINE__))
            {
                voznja.uspeh = false;
                continue;
            }
            const SOplata nova = KonvertujOplatu(plan, planirane, mgr, *stara);
            if (!nova.Postoji())
            {
                Strict_CloseObject(legacyMgr, stara, "Convert\\ConvertAPI", __LINE__);
                voznja.uspeh = false;
                greske.Dodaj(oplate.GetAt(i), ekgOdbacenZbogOgranicenja);
                continue;
            }
            voznja.Korak();
            if (i == tekuciIndeks) tekuca = nova;
            voznja.Pozicije(*stara, nova);
            Strict_CloseObject(legacyMgr, stara, "Convert\\ConvertAPI", __LINE__);
        }
    }

    // The legacy entities, converted only in place, in two passes.
    if (cilj == legacy)
        for (bool prviProlaz : {true, false})
            voznja.Entiteti(prviProlaz);

    // The plan, applied once; its positions' new ids into the map.
    const CPlanKreiranja::SRezultat primenjen =
        plan.Prazan() ? CPlanKreiranja::SRezultat() : plan.Primeni(mgr);
    if (!primenjen) voznja.uspeh = false;
    if (primenjen)
    {
        pozicije.Primenjeno(primenjen.pozicije);
        entiteti.Primenjeno(primenjen.entiteti);
        voznja.KoteClanova(primenjen.entiteti);
        CId novaTekuca = tekuca.id;
        if (tekuca.plan >= 0 && tekuca.plan < (int)primenjen.oplate.size())
            novaTekuca = primenjen.oplate[tekuca.plan];
        if (!novaTekuca.IsNull())
            if (CDokument* dokument = CDokument::getW(mgr))
            {
                dokument->SetTekucaOplata(novaTekuca);
                mgr.closeobj(dokument);
            }
    }
    mgr.commit(commitSaRezultatom ? voznja.uspeh : true);
    return voznja.uspeh;
}

namespace
{
// Removes and erases every entry of the dictionary that opens as a legacy object.
void ObrisiUnose(S3BaseManager& mgr, AcDbDictionary* recnik)
{
    std::vector<std::pair<std::wstring, CId>> unosi;
    {
        std::unique_ptr<AcDbDictionaryIterator> it(recnik->newIterator());
        for (; it && !it->done(); it->next())
            unosi.emplace_back(it->name(), CId(it->objectId()));
    }
    for (const auto& [kljuc, id] : unosi)
    {
        AcDbObject* objekat = mgr.getobjW(id);
        if (!objekat) continue;
        recnik->remove(kljuc.c_str());
        objekat->erase(true);
        mgr.closeobj(objekat);
    }
}
} // namespace

bool ObrisiLegacyPodatke(AcDbDatabase* database)
{
    AcDbDatabase* db = database ? database : CDefaultBaseAutoSwitch::DefaultDb();
    if (!db) return true;
    S3BaseManager mgr(db);
    std::vector<CId> entiteti;
    mgr.ZaLegacyEntitete(
        [&](const CId& id)
        {
            entiteti.push_back(id);
            return true;
        });
    for (const CId& id : entiteti)
        mgr.removeent(id);
    AcDbDictionary* named = nullptr;
    if (db->getNamedObjectsDictionary(named, AcDb::kForWrite) != Acad::eOk || !named) return true;
    for (const wchar_t* ime : {L"DictS3", L"DictS3Id"})
    {
        AcDbObjectId id;
        if (named->getAt(ime, id) != Acad::eOk) continue;
        AcDbDictionary* recnik = nullptr;
        if (acdbOpenObject(recnik, id, AcDb::kForWrite) != Acad::eOk || !recnik) continue;
        ObrisiUnose(mgr, recnik);
        named->remove(ime);
        recnik->erase(true);
        recnik->close();
    }
    named->close();
    return true;
}
