// The mesh positions of one formwork behind the dialog that moves meshes to another position:
// a state word per number 1..500, the positions combo, the change by decision cases, and the
// tiling again of the meshes whose position data changed.
#pragma once

#include "classlib/CArray.h"
#include "command/CommandApi.h"
#include "command/positions/ManagerZaPromenuPozicija.h"
#include "entitystore/Id.h"

#include <set>

class CBaseManager;
class CComboBoxEx;
class CPozicijaMreze;

namespace ManagerZaPromenuPozicijaMrezeTests
{
class Proba;
}

class COMMAND_API CManagerZaPromenuPozicijaMreze : public TManagerBrojevaPozicija<500>
{
public:
    // The display filter bit of taken numbers, beside the shared one.
    enum : int
    {
        kfZauzete = 0x2,
    };

    explicit CManagerZaPromenuPozicijaMreze(CComboBoxEx& kombo);

    // Rebuilds the table from the formwork's mesh positions and refills the combo.
    void PromeniOplatu(const CId& oplata);

    CId GetPozId(int n) const;

    // Moves a group of the selection to the chosen number, or keeps their own numbers when none
    // is chosen.
    void PromenaPozicijeIzKomande(const CArray<CId, CId>& entiteti, eOdluka odluka);
    // Tiles again the meshes of the positions whose data they take over, and renews the
    // cutting indices of the positions they left.
    void PoplocajPromenjene();

    // Moves the mesh from its position into the target without erasing the position it leaves.
    static void PromenaPozicijeEntitetaBezBrisanja(CBaseManager& manager, const CId& pozicija,
                                                   const CId& entitet);
    // A new mesh position of the formwork with the source's data and the number; the formwork
    // becomes the document's current one. nova is null when the formwork has no room.
    static void UbaciKopijuPozicije(const CId& oplata, const CPozicijaMreze& izvor, int redniBroj, CId& nova);

private:
    void SetZauzeta(int n);
    bool Prikazana(int n) const override;
    std::pair<CId, int> OplataIBroj(CBaseManager& manager, const CId& pozicija) const override;
    std::map<int, CId> MapaBrojeva(CBaseManager& manager) const override;

    void Varijanta_1(int n, CArray<CId, CId>& entiteti) override;
    void Varijanta_2(int n, CArray<CId, CId>& entiteti) override;
    void Varijanta_7(CArray<CId, CId>& entiteti) override;

    CId Kopija(const CId& izvor, int broj) override;
    void PremestiEntitet(CBaseManager& manager, const CId& pozicija, const CId& entitet) override;
    // The target goes to the changed set, and to the tiling set unless it is a copy; the former
    // position to the re-index set unless it is a copy's source. Copies never take part in the
    // tiling.
    void OznaciPremestene(const CId& izvor, const CId& cilj, bool kopija) override;
    void PreuzmiPodatke(CBaseManager& manager, const CId& cilj, const CId& izvor) const override;
    CId Nadji(CBaseManager& manager, int n) const;

    std::set<CId> m_mapZaPoplocavanje;
    std::set<CId> m_mapZaIndekseSecenja;

    friend class ManagerZaPromenuPozicijaMrezeTests::Proba;
};
