// What the position-change managers of bars and meshes share: a state word per number 1..N of
// the formwork in hand (0 free), the positions combo that a display filter fills, the change by
// the command's decision through the manager's cases, and the positions changed on the way with
// their redraw.
#pragma once

#include "classlib/CArray.h"
#include "command/CommandApi.h"
#include "command/positions/BrojeviPozicija.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Id.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>

class CComboBoxEx;

// What a change by the command does when the chosen number already carries a position.
struct SOdlukaPromenePozicije
{
    enum eOdluka : int
    {
        eUbaciUPostojecu = 0,
        eIzmeniPostojecu = 1,
        eNovaPozicija = 2,
        eZameniPostojecu = 3,
        eBezNedoumice = 4,
    };
};

template <int N> class COMMAND_API TManagerBrojevaPozicija : public SOdlukaPromenePozicije
{
public:
    // State word bits every manager has: a taken number, the position the dialog opened on.
    static constexpr int kZauzeta = 0x1;
    static constexpr int kInicijalna = 0x2;
    // The display filter bit of free numbers.
    static constexpr int kfSlobodne = 0x1;
    static constexpr int kBrojPozicija = N;

    // The combo's image list is the dialog's.
    explicit TManagerBrojevaPozicija(CComboBoxEx& kombo) : m_pKombo(&kombo) { Isprazni(); }
    virtual ~TManagerBrojevaPozicija() = default;
    TManagerBrojevaPozicija(const TManagerBrojevaPozicija&) = delete;
    TManagerBrojevaPozicija& operator=(const TManagerBrojevaPozicija&) = delete;

    // Clears the table; the combo is left as it is.
    void Init(const CId& oplata, const CId& inicijalnaPozicija, int filter)
    {
        m_idInicijalneOplate = oplata;
        m_idInicijalnePozicije = inicijalnaPozicija;
        m_idTekuceOplate = oplata;
        m_nFilter = filter;
        Isprazni();
        m_bInicijalizovan = 1;
    }
    int IsInitialized() const { return m_bInicijalizovan; }

    // n in 1..N.
    int Zauzeta(int n) const { return m_aStanjePozicija[n - 1] != 0; }
    int Inicijalna(int n) const { return (m_aStanjePozicija[n - 1] & kInicijalna) ? 1 : 0; }
    // The first free number after posle (0..N), wrapping to 1; 0 with out N + 1 when none is.
    int PrvaVecaSlobodna(int posle, int& out) const;
    // The number at the combo's selected line, -1 without a selection.
    int GetCurPozNo() const;

    const CId& IdTekuceOplate() const { return m_idTekuceOplate; }
    const CId& IdInicijalnePozicije() const { return m_idInicijalnePozicije; }
    int GetFilter() const { return m_nFilter; }

    // The position of an entity.
    static CId IzvorEntiteta(CBaseManager& manager, const CId& entitet);

    void MarkAsChanged(const CId& pozicija) { m_mapPromenjeni.insert(pozicija); }
    // Redraws every position marked so far; the marks stay.
    void RedrawChanged()
    {
        CBaseManager manager;
        for (const CId& id : m_mapPromenjeni)
            manager.deepObjRedraw(id);
    }

protected:
    // Whether number n is listed under the filter.
    virtual bool Prikazana(int n) const = 0;
    // The formwork and number of a position, and number to position of the current formwork (of
    // two with one number the later one).
    virtual std::pair<CId, int> OplataIBroj(CBaseManager& manager, const CId& pozicija) const = 0;
    virtual std::map<int, CId> MapaBrojeva(CBaseManager& manager) const = 0;
    // A copy of the source under the number, marked taken at once; null when the formwork has no
    // room.
    virtual CId Kopija(const CId& izvor, int broj) = 0;
    // Moves the entity from its position into the target without erasing the position it leaves.
    virtual void PremestiEntitet(CBaseManager& manager, const CId& pozicija, const CId& entitet) = 0;
    // The same for each entity of the list in turn.
    virtual void PremestiEntitete(CBaseManager& manager, const CId& pozicija,
                                  const std::vector<CId>& entiteti)
    {
        for (const CId& entitet : entiteti)
            PremestiEntitet(manager, pozicija, entitet);
    }
    // Marks the positions of a group moved from izvor into cilj, a copy of izvor or not.
    virtual void OznaciPremestene(const CId& izvor, const CId& cilj, bool kopija) = 0;
    // The target takes over the source's data and keeps its number.
    virtual void PreuzmiPodatke(CBaseManager& manager, const CId& cilj, const CId& izvor) const = 0;
    // Moves into the target every entity of the list from index od on whose position is izvor,
    // taking them out of the list, and marks the two positions.
    void PremestiGrupu(CBaseManager& manager, CArray<CId, CId>& entiteti, int od, const CId& izvor,
                       const CId& cilj, bool kopija);
    // For each entity of the list whose position's number the current formwork has too:
    // uradi(manager, j, izvor, cilj) with its index, its position and the formwork's, which takes
    // it (and maybe more) out of the list; the other entities stay.
    template <class F> void ZaIstiBroj(CArray<CId, CId>& entiteti, F&& uradi)
    {
        CBaseManager manager;
        const std::map<int, CId> mapa = MapaBrojeva(manager);
        for (int j = 0; j < entiteti.GetSize();)
        {
            const CId izvor = IzvorEntiteta(manager, entiteti[j]);
            const auto cilj = mapa.find(OplataIBroj(manager, izvor).second);
            if (cilj == mapa.end())
                ++j;
            else
                uradi(manager, j, izvor, cilj->second);
        }
    }
    // The copy steps of the manager, reading through the manager given.
    CBrojeviPozicija::SKoraci Koraci(CBaseManager& manager);
    // The entities of the list get copies of their positions under the positions' own numbers, or
    // under new numbers from prviBroj on.
    void Varijanta_6(CArray<CId, CId>& entiteti);
    void Varijanta_9(CArray<CId, CId>& entiteti, int prviBroj);
    // Takes out of the list the entities of the current formwork's positions numbered n.
    void IzbaciSaBrojem(CArray<CId, CId>& entiteti, int n);
    // The cases of a manager; each takes out of the list the entities it has handled.
    // Varijanta_1 moves them into the position numbered n, Varijanta_2 as well once that position
    // has taken over the data of the first entity's; Varijanta_7 and Varijanta_8 do the same
    // with the current formwork's position of each entity's number.
    virtual void Varijanta_1(int n, CArray<CId, CId>& entiteti) = 0;
    virtual void Varijanta_2(int n, CArray<CId, CId>& entiteti) = 0;
    virtual void Varijanta_7(CArray<CId, CId>& entiteti) = 0;
    void Varijanta_8(CArray<CId, CId>& entiteti);
    // The replacing cases, of the position numbered n and of those of the entities' numbers; a
    // manager without them leaves the entities where they are.
    virtual void Varijanta_4(int, CArray<CId, CId>&) {}
    virtual void Varijanta_10(CArray<CId, CId>&) {}
    // The decision taken for the entities and the number n: they go into its position, its
    // position takes over their data, they get copies under new numbers from n on, or its
    // position is replaced; with n 0 or less the same with the current formwork's position of
    // each entity's number, and new numbers from 1 on.
    void PoOdluci(int n, CArray<CId, CId>& entiteti, eOdluka odluka);
    // A change by the command. With a number chosen in the combo, the entities not yet under it
    // go there as the decision says; with none, the sources whose number is free get copies
    // under it, and the entities of other formworks' positions whose number is taken go as the
    // decision says.
    void _PromenaPozicije_Kategorija1(const CArray<CId, CId>& entiteti, eOdluka odluka);
    // Every number free.
    void Isprazni() { std::fill(std::begin(m_aStanjePozicija), std::end(m_aStanjePozicija), 0); }
    // The state word of a position of the formwork that every manager gives it: taken, and initial
    // when it is the position the dialog opened on.
    int OsnovnoStanje(const CId& oplata, const CId& pozicija) const
    {
        return oplata == m_idInicijalneOplate && pozicija == m_idInicijalnePozicije ? kZauzeta | kInicijalna
                                                                                    : kZauzeta;
    }
    // The combo filled anew with the numbers the filter lists.
    void _NapuniKombo();

    int m_aStanjePozicija[N];
    CId m_idInicijalneOplate;
    CId m_idInicijalnePozicije;
    CId m_idTekuceOplate;
    int m_nFilter = 0;
    int m_bInicijalizovan = 0;
    CComboBoxEx* m_pKombo;
    std::set<CId> m_mapPromenjeni;
};

// The two tables, of bar positions and of mesh positions, are built in the module.
extern template class TManagerBrojevaPozicija<9999>;
extern template class TManagerBrojevaPozicija<500>;
