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

template <int N> void TManagerBrojevaPozicija<N>::IzbaciSaBrojem(CArray<CId, CId>& entiteti, int n)
{
    CBaseManager manager;
    CBrojeviPozicija::IzbaciSaBrojem(entiteti, n, m_idTekuceOplate, Koraci(manager));
}

template <int N> void TManagerBrojevaPozicija<N>::PoOdluci(int n, CArray<CId, CId>& entiteti, eOdluka odluka)
{
    switch (odluka)
    {
    case eUbaciUPostojecu:
        n > 0 ? Varijanta_1(n, entiteti) : Varijanta_7(entiteti);
        break;
    case eIzmeniPostojecu:
        n > 0 ? Varijanta_2(n, entiteti) : Varijanta_8(entiteti);
        break;
    case eNovaPozicija:
        Varijanta_9(entiteti, n > 0 ? n : 1);
        break;
    case eZameniPostojecu:
        n > 0 ? Varijanta_4(n, entiteti) : Varijanta_10(entiteti);
        break;
    default:
        break;
    }
}

template <int N>
void TManagerBrojevaPozicija<N>::_PromenaPozicije_Kategorija1(const CArray<CId, CId>& entiteti,
                                                              eOdluka odluka)
{
    const int n = GetCurPozNo();
    CArray<CId, CId> lista;
    lista.Copy(entiteti);
    if (n <= 0)
        Varijanta_6(lista);
    else
        IzbaciSaBrojem(lista, n);
    PoOdluci(n, lista, odluka);
}

template <int N> void TManagerBrojevaPozicija<N>::_NapuniKombo()
{
    CBrojeviPozicija::NapuniKombo(
        *m_pKombo, m_aStanjePozicija, N, kInicijalna, [this](int n) { return Prikazana(n); },
        !m_idInicijalnePozicije.IsNull());
}

template class TManagerBrojevaPozicija<9999>;
template class TManagerBrojevaPozicija<500>;
