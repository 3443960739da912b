#include "entitystore/DokumentStilKote.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/Referenca.h"
#include "entitystore/Specifikator.h"
#include "entitystore/Serija.h"
#include "entitystore/Simbol.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <set>
#include <string>
#include <typeindex>
#include <unordered_set>

namespace
{
const EConfigListPersistence kUDokumentu = EConfigListPersistence::Document;
} // namespace

namespace DokumentStilKoteDetalji
{
// An entity of a class that labels with a style name.
bool ImaStil(const AcDbObject* objekat)
{
    return dynamic_cast<const ASerija*>(objekat) || dynamic_cast<const CMontaznaArmatura*>(objekat) ||
           dynamic_cast<const CMreza*>(objekat) || dynamic_cast<const CMrezaUPreseku*>(objekat) ||
           dynamic_cast<const CPoprecniPresek*>(objekat) || dynamic_cast<const CKota*>(objekat) ||
           dynamic_cast<const CSpecifikator*>(objekat) ||
           dynamic_cast<const ASimbolSaStilomKotiranja*>(objekat);
}

// The style class and name an entity labels with; false for an entity without a style name.
bool StilEntiteta(const AcDbObject* objekat, int& klasa, CString& ime)
{
    EKlasaStilaKotiranja k = Sipka;
    if (auto* s = dynamic_cast<const ASerija*>(objekat); s && s->KlasaStilaKotiranja(&k))
        ime = s->GetStilKotiranja();
    else if (auto* m = dynamic_cast<const CMontaznaArmatura*>(objekat); m && m->KlasaStilaKotiranja(&k))
        ime = m->GetStilKotiranja();
    else if (auto* mreza = dynamic_cast<const CMreza*>(objekat); mreza && mreza->KlasaStilaKotiranja(&k))
        ime = mreza->GetStilKotiranja();
    else if (auto* mup = dynamic_cast<const CMrezaUPreseku*>(objekat); mup && mup->KlasaStilaKotiranja(&k))
        ime = mup->GetStilKotiranja();
    else if (auto* presek = dynamic_cast<const CPoprecniPresek*>(objekat);
             presek && presek->KlasaStilaKotiranja(&k))
        ime = presek->GetStilKotiranja();
    else if (auto* kota = dynamic_cast<const CKota*>(objekat))
    {
        k = kota->GetKlasaStilaKotiranja();
        ime = kota->GetStilKotiranja();
    }
    else if (auto* sp = dynamic_cast<const CSpecifikator*>(objekat))
    {
        k = sp->GetKlasaStilaKotiranja();
        ime = sp->GetStilKotiranja();
    }
    else if (auto* simbol = dynamic_cast<const ASimbolSaStilomKotiranja*>(objekat))
    {
        k = simbol->GetKlasaStilaKotiranja();
        ime = simbol->GetStilKotiranja();
    }
    else
        return false;
    klasa = k;
    return !ime.IsEmpty();
}
} // namespace DokumentStilKoteDetalji

CDokumentStilKote::CDokumentStilKote()
    : m_sipka(kUDokumentu), m_serijaUOsnovi(kUDokumentu), m_serijaUPoduznomPreseku(kUDokumentu),
      m_serijaUPoprecnomPreseku(kUDokumentu), m_poprecniPresek(kUDokumentu), m_specifikator(kUDokumentu),
      m_mreza(kUDokumentu), m_simbolPreseka(kUDokumentu),
      m_montArm(kUDokumentu), m_liste{&m_sipka,
                                      &m_serijaUOsnovi,
                                      &m_serijaUPoduznomPreseku,
                                      &m_serijaUPoprecnomPreseku,
                                      &m_poprecniPresek,
                                      &m_specifikator,
                                      &m_mreza,
                                      &m_simbolPreseka,
                                      &m_montArm}
{
}

CDokumentStilKote::CDokumentStilKote(const CDokumentStilKote& izvor) : CDokumentStilKote()
{
    *this = izvor;
}

CDokumentStilKote& CDokumentStilKote::operator=(const CDokumentStilKote& izvor)
{
    if (this == &izvor) return *this;
    m_sipka = izvor.m_sipka;
    m_serijaUOsnovi = izvor.m_serijaUOsnovi;
    m_serijaUPoduznomPreseku = izvor.m_serijaUPoduznomPreseku;
    m_serijaUPoprecnomPreseku = izvor.m_serijaUPoprecnomPreseku;
    m_poprecniPresek = izvor.m_poprecniPresek;
    m_specifikator = izvor.m_specifikator;
    m_mreza = izvor.m_mreza;
    m_simbolPreseka = izvor.m_simbolPreseka;
    m_montArm = izvor.m_montArm;
    // The names in use were gathered for the other drawing's lists.
    m_korisceni = SKorisceni{};
    return *this;
}

void CDokumentStilKote::PreuzmiIzAplikacije()
{
    for (int klasa = 0; klasa < kBrojKlasa; ++klasa)
    {
        AConfigList* lista = m_liste[klasa];
        if (const AConfigList* aplikacija = GlobalConfigListStilKote((EKlasaStilaKotiranja)klasa))
            lista->Copy(*aplikacija);
    }
    UDokumentu();
}

void CDokumentStilKote::UDokumentu()
{
    for (AConfigList* lista : m_liste)
        for (int i = 0; i < lista->Count(); ++i)
            lista->SetOrigin(i, coDocument);
}

const AConfigList* CDokumentStilKote::ConfigListR(int klasa) const
{
    return klasa >= 0 && klasa < kBrojKlasa ? m_liste[klasa] : nullptr;
}

AConfigList* CDokumentStilKote::ConfigListW(int klasa)
{
    return klasa >= 0 && klasa < kBrojKlasa ? m_liste[klasa] : nullptr;
}

CString CDokumentStilKote::DajDefaultNazivStila(int klasa, int podRazred) const
{
    const AConfigList* lista = ConfigListR(klasa);
    if (!lista || !lista->Count() || podRazred < 0) return CString();
    const CString& ime = CDefaultStilKoteEntiteta::Objekat().Daj((EKlasaStilaKotiranja)klasa,
                                                                 (EPodRazredStilaKotiranja)podRazred);
    return lista->Find(ime) >= 0 ? ime : lista->Name(0);
}

void CDokumentStilKote::DajSpisakKoriscenihStilova(int klasa, OCArray<CString>& imena) const
{
    imena.RemoveAll();
    AcDbDatabase* db = m_pVlasnik ? m_pVlasnik->database() : nullptr;
    if (!db) db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return;
    SKorisceni& k = m_korisceni;
    if (k.crtez != db || k.pecat != db->changeStamp() || k.imena.empty())
    {
        k = SKorisceni{db, db->changeStamp(), std::vector<std::vector<CString>>(kBrojKlasa)};
        std::vector<std::set<std::wstring>> vidjeni(kBrojKlasa);
        // The classes of the drawing that never carry a style, seen once each.
        std::unordered_set<std::type_index> bezStila;
        for (CEntityIterator it(db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
        {
            const AcDbObject* objekat = it.getId().GetObjectId().object();
            if (!objekat || objekat->isErased() || bezStila.contains(typeid(*objekat))) continue;
            int kl = -1;
            CString ime;
            if (!DokumentStilKoteDetalji::ImaStil(objekat))
                bezStila.insert(typeid(*objekat));
            else if (DokumentStilKoteDetalji::StilEntiteta(objekat, kl, ime) && kl >= 0 && kl < kBrojKlasa &&
                     vidjeni[kl].insert(ime.GetString()).second)
                k.imena[kl].push_back(ime);
        }
    }
    if (klasa >= 0 && klasa < kBrojKlasa)
        for (const CString& ime : k.imena[klasa])
            imena.Add(ime);
}
