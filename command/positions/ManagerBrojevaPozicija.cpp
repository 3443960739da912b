/*
 * Moves entities between numbered positions and routes a command's decision to the case that
 * carries it out, for both table sizes. A change works on a private list: the first pass settles
 * the entities that need no decision, then the decision's case works on those left. Cases shrink
 * the list as they go, so what remains in it is what still stands where it was. The number search,
 * combo filling and copying rules sit in CBrojeviPozicija, which gets the state table and
 * callbacks into this class.
 */
#include "command/positions/ManagerBrojevaPozicija.h"

#include "entitystore/Instanca.h"

template <int N> CId TManagerBrojevaPozicija<N>::IzvorEntiteta(CBaseManager& manager, const CId& entitet)
{
    AInstanca* i = nullptr;
    Strict_OpenEntityR(manager, entitet, i, __FILE__, __LINE__);
    const CId id = i->GetParent();
    manager.closeent(i);
    return id;
}

template <int N> int TManagerBrojevaPozicija<N>::PrvaVecaSlobodna(int posle, int& out) const
{
    return CBrojeviPozicija::PrvaVecaSlobodna(m_aStanjePozicija, N, posle, out);
}

template <int N> int TManagerBrojevaPozicija<N>::GetCurPozNo() const
{
    return CBrojeviPozicija::BrojNaIzboru(*m_pKombo, N, [this](int n) { return Prikazana(n); });
}

template <int N>
void TManagerBrojevaPozicija<N>::PremestiGrupu(CBaseManager& manager, CArray<CId, CId>& entiteti, int od,
                                               const CId& izvor, const CId& cilj, bool kopija)
{
    // One pass: the group moved at once, the rest closed up in order. An entity listed again
    // stays when its first entry has taken it out of izvor.
    std::vector<CId> grupa;
    std::set<CId> uzeti;
    int k = od;
    for (int j = od; j < entiteti.GetSize(); ++j)
    {
        const CId entitet = entiteti[j];
        const bool ponovljen = uzeti.count(entitet) != 0;
        // The moves run after the loop, so a repeated entity would still report izvor as its
        // position; uzeti stands in for the move. With A in izvor and B elsewhere, the list A, B,
        // A ends as B, A, or as just B when izvor and cilj are the same.
        if (ponovljen ? izvor == cilj : IzvorEntiteta(manager, entitet) == izvor)
        {
            if (!ponovljen)
            {
                grupa.push_back(entitet);
                uzeti.insert(entitet);
            }
            continue;
        }
        entiteti[k++] = entitet;
    }
    entiteti.SetSize(k);
    PremestiEntitete(manager, cilj, grupa);
    OznaciPremestene(izvor, cilj, kopija);
}

template <int N> CBrojeviPozicija::SKoraci TManagerBrojevaPozicija<N>::Koraci(CBaseManager& manager)
{
    // The steps hold references to the manager and to this object, so they must not outlive
    // either; the callers here keep the manager as a local around the whole call.
    return {[&manager](const CId& entitet) { return IzvorEntiteta(manager, entitet); },
            [this, &manager](const CId& pozicija) { return OplataIBroj(manager, pozicija); },
            [this](const CId& izvor, int broj) { return Kopija(izvor, broj); },
            [this, &manager](CArray<CId, CId>& entiteti, int od, const CId& izvor, const CId& kopija)
            { PremestiGrupu(manager, entiteti, od, izvor, kopija, true); }};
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

template <int N> void TManagerBrojevaPozicija<N>::Varijanta_8(CArray<CId, CId>& entiteti)
{
    // ZaIstiBroj does not advance j after the callback, so entry j has to leave the list.
    // PremestiGrupu ensures that, since entry j stands in izvor, and it leaves the entries before
    // j alone.
    ZaIstiBroj(entiteti,
               [&](CBaseManager& manager, int j, const CId& izvor, const CId& cilj)
               {
                   PreuzmiPodatke(manager, cilj, izvor);
                   PremestiGrupu(manager, entiteti, j, izvor, cilj, false);
               });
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
    // eBezNedoumice ends here: entities that the first pass left in the list stay in their
    // positions.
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
    // With no number chosen, sources keep their own numbers where these are free; with one chosen,
    // entities already under it drop out, so the decision does not touch them.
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

// The member bodies are in this .cpp, so a table of another size needs its own instantiation here,
// or its users fail to link.
template class TManagerBrojevaPozicija<9999>;
template class TManagerBrojevaPozicija<500>;
