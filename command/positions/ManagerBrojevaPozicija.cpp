#include "command/positions/ManagerBrojevaPozicija.h"

template <int N> int TManagerBrojevaPozicija<N>::PrvaVecaSlobodna(int posle, int& out) const
{
    return CBrojeviPozicija::PrvaVecaSlobodna(m_aStanjePozicija, N, posle, out);
}

template <int N> int TManagerBrojevaPozicija<N>::GetCurPozNo() const
{
    return CBrojeviPozicija::BrojNaIzboru(*m_pKombo, N, [this](int n) { return Prikazana(n); });
}

template <int N> void TManagerBrojevaPozicija<N>::Varijanta_6(CArray<CId, CId>& entiteti)
{
    CBaseManager manager;
    CBrojeviPozicija::KopijeSaSvojimBrojem(m_aStanjePozicija, N, m_idTekuceOplate, entiteti, Koraci(manager));
}

template <int N> void TManagerBrojevaPozicija<N>::Varijanta_9(CArray<CId, CId>& entiteti, int prviBroj)
{
    CBaseManager manager;
    CBrojeviPozicija::KopijeSaNovimBrojevima(m_aStanjePozicija, N, prviBroj, entiteti, Koraci(manager));
}

template <int N> void TManagerBrojevaPozicija<N>::_NapuniKombo()
{
    CBrojeviPozicija::NapuniKombo(
        *m_pKombo, m_aStanjePozicija, N, kInicijalna, [this](int n) { return Prikazana(n); },
        !m_idInicijalnePozicije.IsNull());
}

template class TManagerBrojevaPozicija<9999>;
template class TManagerBrojevaPozicija<500>;
