// The formwork-and-position panel of the cross-section dialogs: the formworks that hold bar
// positions and the positions of the chosen one, as display records in number order.
#pragma once

#include "command/CommandApi.h"
#include "entitystore/Id.h"
#include "geometryzvx/primitives/Transform.h"

#include <vector>

// The owner's side: told of every choice.
class COMMAND_API APrimalacObavestenjaOdBiracaOplateIPozicije
{
public:
    APrimalacObavestenjaOdBiracaOplateIPozicije() = default;
    APrimalacObavestenjaOdBiracaOplateIPozicije(const APrimalacObavestenjaOdBiracaOplateIPozicije&) = default;
    virtual ~APrimalacObavestenjaOdBiracaOplateIPozicije() = default;
    virtual void Obavestenje_IzabranaOplata(CId oplata) = 0;
    virtual void Obavestenje_IzabranaPozicija(CId const& pozicija) = 0;
    virtual void Obavestenje_StvorenaPogodnaOplata(CId, CId, CTransform const&) {}
    virtual void Obavestenje_IzabranaTipskaSipka(CId, CId, CTransform const&) {}
};

// The display data of one grid row.
struct SPozicijaRed
{
    CId m_idPozicije;
    int m_nRedniBroj = 0;
    int m_bUzengija = 0;
    int m_bVarijabilna = 0;
    int m_nBrojPostavljenih = 0;
    int m_nBrojZaSpecifikaciju = 0;
};

class COMMAND_API CBiracOplateIPozicije
{
public:
    CBiracOplateIPozicije(APrimalacObavestenjaOdBiracaOplateIPozicije* primalac, int combo, int grid,
                          int dugme);

    CId OplataId() const { return m_idOplate; }
    // Null when no row is selected.
    CId PozicijaId() const;
    bool PozicijaKonstantna() const;
    int LastRow() const { return m_nPoslednjiRed; }
    const std::vector<SPozicijaRed>& Redovi() const { return m_pozicije; }

    static int ImaLiPogodnihPozicija();
    // The formworks of the working drawing with at least one bar position, in document order.
    static void _GetOplateKojeSadrzePogodnePozicije(std::vector<CId>& out);
    // The rows of the formwork in number order; selects the row of the position, or of the
    // drawing's current position when it is null, else the first.
    void _FillGrid(CId oplata, CId pozicija);
    // A row chosen by the user: the owner hears of it unless it is already selected.
    void GridFocusChanged(int control, int red, int prethodni);
    // Icon of the number column for the record: bar, stirrup or variable, greyed or empty.
    static int Ikona(const SPozicijaRed& red);

private:
    int m_nPoslednjiRed = -1;
    CId m_idOplate;
    std::vector<SPozicijaRed> m_pozicije;
    int m_nIdCombo;
    int m_nIdGrida;
    int m_nIdDugmeta;
    APrimalacObavestenjaOdBiracaOplateIPozicije* m_pPrimalac;
};
