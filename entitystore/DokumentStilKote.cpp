#include "entitystore/DokumentStilKote.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/StilKoteEntiteta.h"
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
        for (int i = 0; i < lista->Count(); ++i)
            lista->SetOrigin(i, coApplication);
    }
}

void CDokumentStilKote::SpojiSaAplikacijom(AMergeNotification* obavestenje)
{
    for (int klasa = 0; klasa < kBrojKlasa; ++klasa)
        if (const AConfigList* aplikacija = GlobalConfigListStilKote((EKlasaStilaKotiranja)klasa))
            m_liste[klasa]->Merge(*aplikacija, obavestenje);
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

const std::vector<CString>* CDokumentStilKote::KorisceniStilovi(int klasa) const
{
    AcDbDatabase* db = m_pVlasnik ? m_pVlasnik->database() : nullptr;
    if (!db) db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return nullptr;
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
            const int kl = sk::getKlasa(objekat);
            CString ime;
            if (kl < 0)
                bezStila.insert(typeid(*objekat));
            else if (kl < kBrojKlasa && sk::getStilKote(objekat, kl, ime) && !ime.IsEmpty() &&
                     vidjeni[kl].insert(ime.GetString()).second)
                k.imena[kl].push_back(ime);
        }
    }
    return klasa >= 0 && klasa < kBrojKlasa ? &k.imena[klasa] : nullptr;
}

void CDokumentStilKote::DajSpisakKoriscenihStilova(int klasa, OCArray<CString>& imena) const
{
    imena.RemoveAll();
    if (const std::vector<CString>* korisceni = KorisceniStilovi(klasa))
        for (const CString& ime : *korisceni)
            imena.Add(ime);
}

void CDokumentStilKote::DajSpisakKoriscenihStilova(int klasa, CMapStringToPtr& imena, void* vrednost) const
{
    imena.RemoveAll();
    if (const std::vector<CString>* korisceni = KorisceniStilovi(klasa))
        for (const CString& ime : *korisceni)
            imena.SetAt(ime, vrednost);
}
