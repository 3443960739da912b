// The formwork-and-position panel of the cross-section dialogs: the formworks that hold bar
// positions and the positions of the chosen one, as display records in number order.
#pragma once

#include "command/CommandApi.h"
#include "command/positions/PozInfo.h"
#include "entitystore/Id.h"
#include "geometryzvx/primitives/Transform.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/ExtComboBox.h"
#include "uicontrols/ExtGridCtrl.h"
#include "ui/CImageList.h"

#include <functional>
#include <vector>

class APozicijaSipke;
class CDataExchange;
class CDokument;
class CWnd;

// Chooses a typical bar in its dialog and makes its position (no bar) in the chosen formwork,
// which becomes current: 1 with the formwork, the new position and the transform from the
// position's stored geometry onto the dialog's shape set; 0, the arguments kept, otherwise.
COMMAND_API int gfnStartKomandaTipskaSipkaZaSerije(CId& oplata, CId& pozicija, CTransform& polozaj,
                                                   int opcija);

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

class COMMAND_API CBiracOplateIPozicije : public AExtComboBoxNotificationHandler,
                                          public AExtGridCtrlNotificationHandler,
                                          public AButtonSTNotificationHandler
{
public:
    using FnTipskaSipka = std::function<bool(CId&, CId&, CTransform&, int)>;

    CBiracOplateIPozicije(APrimalacObavestenjaOdBiracaOplateIPozicije* primalac, int combo, int grid,
                          int dugme);
    // Writes the shown formwork back as the drawing's current one when it was taken from there.
    ~CBiracOplateIPozicije() override;

    void DoDataExchange(CDataExchange* dx);
    void OnInitDialog(CId pozicija, bool omoguci);
    void OnExtComboBoxSelChanged(int control, int izbor) override;
    void OnButtonClicked(int control) override;
    // Deletes the positions placed for typical bars.
    void BrisiPozicijeTipskaSipka();
    // Takes each position out of its formwork's list and, when the list gave it up, out of the
    // drawing; an id that no longer opens is passed over.
    static void ObrisiPozicije(const std::vector<CId>& pozicije);
    // Replaces the typical-bar placement (tests).
    void PostaviTipskuSipku(FnTipskaSipka fn) { m_fnTipskaSipka = std::move(fn); }

    CId OplataId() const { return m_idOplate; }
    // Null when no row is selected.
    CId PozicijaId() const;
    bool PozicijaKonstantna() const;
    int LastRow() const { return m_nPoslednjiRed; }
    const std::vector<SPozInfo>& Redovi() const { return m_pozicije; }

    static int ImaLiPogodnihPozicija();
    // The formworks of the working drawing with at least one bar position, in document order.
    static void _GetOplateKojeSadrzePogodnePozicije(std::vector<CId>& out);
    // Lists the suitable formworks and selects the given one (null: the current one). A formwork
    // that is not listed gives the first line, which becomes the drawing's current formwork, and
    // false.
    bool _InitCombo(CId oplata);
    // The rows of the formwork in number order; selects the row of the position, or of the
    // drawing's current position when it is null, else the first.
    void _FillGrid(CId oplata, CId pozicija);
    // A row chosen by the user: the owner hears of it unless it is already selected.
    void GridFocusChanged(int control, int red, int prethodni) override;
    bool GridEndEdit(int, int, int, CString) override { return false; }
    void GridRClick(int, int) override {}
    // Creates the grid over the placeholder control of the owning dialog.
    void _InitGrid();
    const CExtGridCtrl& Grid() const { return m_grid; }
    // Icon of the number column for the record: bar, stirrup or variable, greyed or empty.
    static int Ikona(const SPozInfo& red);
    // The four columns of a position list (number, shape, grade, diameter) in the grid's width,
    // their centred header and the row images from the bitmap.
    static void PostaviKoloneListePozicija(CGridCtrl& grid, CImageList& slike, UINT bitmapa, COLORREF maska);
    // Row r of a position list: the number with the image, the shape (thread symbols when the
    // record has them, 3D bars in isometry on request), the grade and the diameter centred, and
    // the background of the columns after the number.
    // The row record of a position (d may be null: no transport-length marks).
    static SPozInfo NapraviPozInfo(const CId& id, APozicijaSipke& p, const CDokument* d,
                                   double metaraPoJedinici);
    // The list grid in place of the dialog's placeholder idMesta, its height cut to whole rows
    // plus 5 pixels (the placeholder too), with the columns of a position list.
    static void NapraviGridListePozicija(CWnd* dijalog, int idMesta, CExtGridCtrl& grid, CImageList& slike);
    static void PopuniRedListePozicija(CGridCtrl& grid, int r, const SPozInfo& red, int slika, int izometrija,
                                       COLORREF pozadina);

private:
    int m_nPoslednjiRed = -1;
    CId m_idOplate;
    std::vector<SPozInfo> m_pozicije;
    std::vector<CId> m_pogodneOplate;
    bool m_bOplataIzDokumenta = false;
    std::vector<CId> m_pozicijeTipskihSipki;
    std::vector<CTransform> m_transformacijeTipskihSipki;
    int m_nIdCombo;
    int m_nIdGrida;
    int m_nIdDugmeta;
    CExtComboBox m_combo;
    CExtGridCtrl m_grid;
    CImageList m_slike;
    CButtonST m_dugme;
    APrimalacObavestenjaOdBiracaOplateIPozicije* m_pPrimalac;
    FnTipskaSipka m_fnTipskaSipka = gfnStartKomandaTipskaSipkaZaSerije;
};
