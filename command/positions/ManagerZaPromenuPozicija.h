// The bar positions of one formwork behind a dialog that moves reinforcement to another
// position: a state word per number 1..9999, the positions combo filled by a display filter,
// the positions changed on the way and their redraw; and the static moves, copies and merges
// of bar positions that other modules use as well.
#pragma once

#include "classlib/CArray.h"
#include "command/CommandApi.h"
#include "command/positions/BrojeviPozicija.h"
#include "command/positions/ManagerBrojevaPozicija.h"
#include "entitystore/Id.h"

#include <set>
#include <vector>

class APozicijaSipke;
class CBaseManager;
class CComboBoxEx;
class CTransform;

namespace ManagerZaPromenuPozicijaTests
{
class Proba;
}

class COMMAND_API CManagerZaPromenuPozicija : public TManagerBrojevaPozicija<9999>
{
public:
    // State word bits beside the shared ones.
    enum : int
    {
        kPromenljiva = 0x4,
        kKrug = 0x10,
        kSpirala = 0x20,
        kSerijaUOsnovi = 0x40,
        kSerijaUPoduznom = 0x80,
        kSerijaUPoprecnom = 0x100,
    };
    // Display filter bits beside the shared one.
    enum : int
    {
        kfKonstantne = 0x2,
        kfPromenljive = 0x4,
        kfBezKrugova = 0x20,
        kfBezSpirala = 0x40,
        kfBezSerijaUOsnovi = 0x80,
        kfBezSerijaUPoduznom = 0x100,
        kfBezSerijaUPoprecnom = 0x200,
    };
    // The combo's image list is the dialog's: image 0 a taken number, 1 a free one, 2 the
    // initial position.
    explicit CManagerZaPromenuPozicija(CComboBoxEx& kombo);
    // Registers those three 14-pixel images side by side on the mask grey as the module's 24-bit
    // bitmap id, kSirinaSlika x kVisinaSlika.
    static void RegistrujSlikeBrojeva(HINSTANCE module, UINT id);
    static const std::vector<BYTE>& SlikeBrojeva();
    static constexpr int kSirinaSlika = 42, kVisinaSlika = 14;

    // Rebuilds the table from the formwork's bar positions and refills the combo.
    void PromeniOplatu(const CId& oplata);

    // n in 1..9999.
    int StanjePozicije(int n) const { return m_aStanjePozicija[n - 1]; }
    int BrojSlobodnihPozicija() const;

    // The current formwork's first bar position numbered n; null when none is.
    CId GetPozId(int n) const;

    // Redraws every position marked so far (seen first by s_pratiPoziv); the marks stay.
    void RedrawChanged();

    // Moves the entities of one position (an edit dialog) to the chosen number.
    void PromenaPozicijeIzEditDijaloga(const CArray<CId, CId>& entiteti, eOdluka odluka);
    // Moves a group of the selection to the chosen number, or keeps their own numbers when none
    // is chosen; then turns the changed variable positions constant where they can be.
    void PromenaPozicijeIzKomande(const CArray<CId, CId>& entiteti, eOdluka odluka);

    // Moves the entity from its position into the target without erasing the position it
    // leaves. A representative bar moved into a variable position leaves the schedule.
    static void PromenaPozicijeEntitetaBezBrisanja(CBaseManager& manager, const CId& pozicija,
                                                   const CId& entitet);
    // The same for each entity of the list in turn, each position they leave opened once.
    static void PromenaPozicijeEntitetaBezBrisanja(CBaseManager& manager, const CId& pozicija,
                                                   const std::vector<CId>& entiteti);
    // A new position of the formwork with the source's data and the number; the formwork
    // becomes the document's current one. nova is null, after a message, when the formwork
    // has no room.
    static void UbaciKopijuPozicije(const CId& oplata, const APozicijaSipke& izvor, int redniBroj, CId& nova);
    // 1 when both positions are constant and describe the same bar; transformacija takes the
    // first's geometry onto the second's, obrnuta is 1 when they match only drawn reversed.
    static int PozicijeIste(CBaseManager& manager, CId prva, CId druga, CTransform& transformacija,
                            int& obrnuta);
    // Moves everything of the absorbed position into the kept one when the two are the same,
    // keeping every bar where it lies, and erases the absorbed position (its id then null).
    static int ProbajSpajanjePozicija(CBaseManager& manager, CId& zadrzana, CId& apsorbovana, CId oplata);

    // When set, sees each command move (its entities and decision) and each redraw of the
    // changed positions (null entities) before it runs.
    static void (*s_pratiPoziv)(const CArray<CId, CId>* entiteti, int odluka);

private:
    void SetZauzeta(int n, int promenljiva);
    bool Prikazana(int n) const override;
    std::pair<CId, int> OplataIBroj(CBaseManager& manager, const CId& pozicija) const override;
    std::map<int, CId> MapaBrojeva(CBaseManager& manager) const override;

    void _PromenaPozicije_Kategorija0(const CArray<CId, CId>& entiteti, eOdluka odluka);
    // The cases; each takes out of the list the entities it has handled.
    void Varijanta_1(int n, CArray<CId, CId>& entiteti) override;
    void Varijanta_2(int n, CArray<CId, CId>& entiteti) override;
    void Varijanta_3(int n, CArray<CId, CId>& entiteti);
    void Varijanta_4(int n, CArray<CId, CId>& entiteti) override;
    void Varijanta_5(int n, CArray<CId, CId>& entiteti);
    void Varijanta_7(CArray<CId, CId>& entiteti) override;
    void Varijanta_10(CArray<CId, CId>& entiteti) override;
    // 0 when all entities share the first one's position and formwork, else 1.
    int _KategorijaUlaza(const CArray<CId, CId>& entiteti);
    // Asks the user when the change is in doubt; 0 when the user cancels.
    int _RazresiNedoumiceAkoIhIma(const CArray<CId, CId>& entiteti, int komanda, eOdluka& odluka);
    // Keep the entities of constant positions in the list and give the others copies.
    void VarijantaV_0(CArray<CId, CId>& entiteti);
    void VarijantaV_1(CArray<CId, CId>& entiteti);

    CId Kopija(const CId& izvor, int broj) override;
    void PremestiEntitet(CBaseManager& manager, const CId& pozicija, const CId& entitet) override;
    void PremestiEntitete(CBaseManager& manager, const CId& pozicija,
                          const std::vector<CId>& entiteti) override;
    // Both positions, whether the target is a copy or not.
    void OznaciPremestene(const CId& izvor, const CId& cilj, bool kopija) override;
    void PreuzmiPodatke(CBaseManager& manager, const CId& cilj, const CId& izvor) const override;
    // The current formwork's first position numbered n; null when none is.
    CId Nadji(CBaseManager& manager, int n) const;

    // The conversion of changed variable positions after a command.
    struct SKonverzija
    {
        int (*mozeDaPostaneKonstantna)(const CId& pozicija, const CId& serija, int opcija);
        CId (*uKonstantnu)(const CId& pozicija, const CId& serija);
    };
    static SKonverzija s_konverzija;

    // Copies made by the running change, which a replace never erases.
    std::set<CId> m_kopijeUPozivu;

    friend class ManagerZaPromenuPozicijaTests::Proba;
};
