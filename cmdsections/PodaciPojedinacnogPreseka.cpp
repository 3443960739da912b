/*
 * Fills a record from an existing section and folds further records into it one at a time. Merging
 * changes the states but keeps the first record's values, so a value means something for the whole
 * selection only while its state is known or default. The appearance settings have no state of
 * their own; there -1 marks a difference.
 */
#include "cmdsections/PodaciPojedinacnogPreseka.h"
#include "entitystore/PoprecniPresek.h"

namespace
{
bool Upotrebljivo(int stanje)
{
    return stanje == CPodaciPojedinacnogPreseka::esPoznat ||
           stanje == CPodaciPojedinacnogPreseka::esPodrazumevan;
}

// A value the two records do not share becomes differing; one not editable stays so.
template <class T> void Spoji(int& stanje, const T& vrednost, int drugoStanje, const T& drugaVrednost)
{
    // Tested first, because the next step would otherwise turn a value that is not editable into a
    // differing one.
    if (stanje == CPodaciPojedinacnogPreseka::esNeizmenljiv) return;
    // A differing state is itself unusable, so it sticks: after 5 and 7 have met, another 5 does
    // not make the value known again. A known 5 and a default 5 stay known.
    if (!Upotrebljivo(stanje) || !Upotrebljivo(drugoStanje) || !(vrednost == drugaVrednost))
        stanje = CPodaciPojedinacnogPreseka::esRazliciti;
}

// The own colour becomes not set where the two sets do not share it.
void ObrisiRazlicitePodatkePrikaza(CParametriPrikazaEntiteta& a, const CParametriPrikazaEntiteta& b)
{
    // The colour index counts only when the own-colour flag is 1. Two records with flag 0 and
    // colours 3 and 7 are the same here, and the first keeps its 3.
    const bool ista = a.m_bFarbajSopstvenomBojom == b.m_bFarbajSopstvenomBojom &&
                      (a.m_bFarbajSopstvenomBojom != 1 || a.m_nSopstvenaBoja == b.m_nSopstvenaBoja);
    if (ista) return;
    a.m_bFarbajSopstvenomBojom = -1;
    a.m_nSopstvenaBoja = -1;
}
} // namespace

CPodaciPojedinacnogPreseka::CPodaciPojedinacnogPreseka()
    : m_parametriPrikaza(g_parametriIzgledaSipkePopPresek)
{
}

CPodaciPojedinacnogPreseka::CPodaciPojedinacnogPreseka(const CPoprecniPresek* presek)
    : CPodaciPojedinacnogPreseka()
{
    // The delegated constructor has already set the defaults, so a null section leaves a complete
    // record with every state at default.
    if (!presek) return;
    m_bSpecifikacija = presek->GetSpecifikacija();
    m_nTipKotiranja = presek->GetTipKotiranja();
    m_idPozicije = presek->GetParent();
    m_nBrojPreseka = presek->BrojPreseka();
    m_strKomentar = presek->GetKomentar();
    m_strStilKotiranja = presek->GetStilKotiranja();
    m_dScaleFactor = presek->GetScaleFactor();
    m_nStanjeStila = m_nStanjePozicije = m_nStanjeBrojaPreseka = m_nStanjeKomentara = m_nStanjeTipaKotiranja =
        m_nStanjeSpecifikacije = esPoznat;
    // Drops the global appearance set by the delegated constructor before the section's own
    // settings are taken over.
    m_parametriPrikaza = CParametriPrikazaEntiteta();
    m_parametriPrikaza.PrebaciSopstvenePodatkePrikaza(*presek);
    m_parametriPrikaza.m_nPrikazSaDebljinom = presek->GetPrikazSaDebljinom();
    m_parametriPrikaza.m_bPrikazZaobljen = presek->GetPrikazZaobljen();
    m_parametriPrikaza.m_dKoefVelKote = presek->GetKoefVelKote();
}

int CPodaciPojedinacnogPreseka::Familija(int tipKotiranja)
{
    if (tipKotiranja == tkppPojedinacno) return 1;
    if (tipKotiranja == tkppBezKote) return 2;
    // Any type not named above also lands in family 0.
    return 0;
}

void CPodaciPojedinacnogPreseka::Spoji(const CPodaciPojedinacnogPreseka& b)
{
    ++m_nBrojSpojenih;
    ::Spoji(m_nStanjeSpecifikacije, m_bSpecifikacija, b.m_nStanjeSpecifikacije, b.m_bSpecifikacija);
    ::Spoji(m_nStanjeTipaKotiranja, m_nTipKotiranja, b.m_nStanjeTipaKotiranja, b.m_nTipKotiranja);
    ::Spoji(m_nStanjePozicije, m_idPozicije, b.m_nStanjePozicije, b.m_idPozicije);
    ::Spoji(m_nStanjeBrojaPreseka, m_nBrojPreseka, b.m_nStanjeBrojaPreseka, b.m_nBrojPreseka);
    ::Spoji(m_nStanjeKomentara, m_strKomentar, b.m_nStanjeKomentara, b.m_strKomentar);
    ::Spoji(m_nStanjeStila, m_strStilKotiranja, b.m_nStanjeStila, b.m_strStilKotiranja);
    // Must follow the merge of the type's state, which it overrides. Types 0 and 1 share family 0
    // and stay merely differing; types 0 and 2 belong to families 0 and 1, so the type stops being
    // editable.
    if (Familija(m_nTipKotiranja) != Familija(b.m_nTipKotiranja)) m_nStanjeTipaKotiranja = esNeizmenljiv;
    // The list stays empty while all records share one position. For positions A, A, B the third
    // record lists A and B; earlier records need no entry of their own, as they matched the first.
    if (m_nStanjePozicije == esRazliciti)
    {
        DodajPoziciju(m_idPozicije);
        DodajPoziciju(b.m_idPozicije);
    }
    CParametriPrikazaEntiteta& a = m_parametriPrikaza;
    const CParametriPrikazaEntiteta& pb = b.m_parametriPrikaza;
    // Once -1, a setting stays -1, since a later record either differs from it or is -1 too.
    if (a.m_bPrikazZaobljen != pb.m_bPrikazZaobljen) a.m_bPrikazZaobljen = -1;
    if (a.m_nPrikazSaDebljinom != pb.m_nPrikazSaDebljinom) a.m_nPrikazSaDebljinom = -1;
    if (a.m_dKoefVelKote != pb.m_dKoefVelKote) a.m_dKoefVelKote = -1;
    ObrisiRazlicitePodatkePrikaza(a, pb);
}

void CPodaciPojedinacnogPreseka::DodajPoziciju(const CId& pozicija)
{
    if (pozicija.IsNull()) return;
    for (int i = 0; i < m_nizPozicija.GetSize(); ++i)
        if (m_nizPozicija[i] == pozicija) return;
    m_nizPozicija.Add(pozicija);
}
