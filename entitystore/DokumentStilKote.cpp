#include "entitystore/DokumentStilKote.h"
#include "settings/DefaultStilKoteEntiteta.h"

namespace
{
const EConfigListPersistence kUDokumentu = EConfigListPersistence::Document;
}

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
