// The bar positions dialog: the positions of one formwork at a time in a grid, the shape of the
// chosen position in a preview with the values of its current segment, and the properties of
// the selected positions. Every change goes through the dialog's own transaction: OK keeps them,
// Cancel discards them. A value taken from the drawing ends the dialog with an exit code; the
// command picks it and shows the same dialog again.
#pragma once

#include "command/positions/EditWithCmndGCBazaPoz.h"
#include "command/positions/GCBazaPozicijaNotifier.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Propis.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "ui/CStatic.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditN.h"
#include "uicontrols/MixedFontStatic.h"
#include "uicontrols/grid/GridCtrl.h"

#include <functional>

class CDlgBazaPozicija : public CDialog, public CGCBazaPozicijaNotifier, public CEditNNotificationHandler
{
    DECLARE_DYNAMIC(CDlgBazaPozicija)

public:
    enum
    {
        IDD = 1008,
        kBitmapaIkona = 15024,
        // Posted by the grid's selection notifications.
        WM_AZURIRAJ_PANEL = WM_USER + 200,
    };
    // Exit codes of a modal run.
    enum
    {
        kIzlazOK = 0,
        kIzlazCancel = 1,
        kIzlazDs = 2,
        kIzlazDx = 3,
        kIzlazDy = 4,
        kIzlazCetvrtaDuzina = 5,
        kIzlazCetvrtaUgao = 6,
        kIzlazFn = 7,
        kIzlazEntitet = 8,
    };

    explicit CDlgBazaPozicija(CWnd* parent = nullptr);
    ~CDlgBazaPozicija() override;

    // The dialog's template and its strip of row icons into the module's resources.
    static void RegistrujResurse(HINSTANCE module);

    void TekuciSegmentPromenjen() override;
    void UmetniSegment(int posle) override;
    void ObrisiSegment() override;
    // Value i (0 to 4) of the current segment of the shown bar becomes x, the reference point
    // staying in place; 1 when the position was changed, 0 when the value is refused.
    int PromeniVrednostSegmenta(int i, double x);
    // The ends of the selected positions set to the default of the stirrup box and the grade;
    // nothing while several positions are selected.
    void PostaviPodrazumevaneKrajeve();
    void OnEditNKillFocus(int id) override;
    // The schedule orientations of the position (open) into the preview, its stored one chosen.
    void UcitajPogledeZaIzvestaj(APozicijaSipke const& p);
    // The next (napred) or the previous schedule orientation for the first selected position.
    void KoracajPogledZaIzvestaj(int napred);

    // Refills the grid from the current formwork and selects the position (null: the
    // document's current position).
    void NapuniListu(CId pozicija);
    void PrikaziOznake();
    void AzurirajPanel(int reset);

    // The selected rows as indices into the position list; the count.
    int IzabraniRedovi(CArray<int, int>& redovi) const;
    int TekuciIndeks() const;
    CId TekucaPozicija() const;
    void IzaberiRed(int red);
    // After start (9999 wraps to 1), the first number whose flag is 0; 0 when all are taken.
    static int SledeciSlobodanBroj(int pocetak, const unsigned char* zauzeti, int& broj);

    // New numbers for the selected positions in the destination formwork (see
    // COperacijeNadPozicijama::Premesti).
    void PremestiPozicije(CId odrediste, int prviBroj);
    // One numbering or clean-up operation of the sort dialog.
    void IzvrsiOperacijuNadPozicijama(int vrsta, CString grupa, int a, int b, int c);
    // One number for equal positions of different formworks; 0 when stopped at 9999.
    int IzjednaciBrojeveJednakihPozicija(CString grupa, CString sve, int prvi, int bezNapomena,
                                         int bezOznaka);

    int m_nIzlaz = 0;
    double m_dZadataVrednost = 0;
    CId m_idIzabranogEntiteta;
    int m_nTipGeometrije = 0;
    int m_bVisePozicija = 0;
    int m_nBrojIzabranih = 1;
    int m_nPrikaz = 0;
    CGridCtrl m_grid;
    CImageList m_slike;
    // The buttons with icons, in the order of kDugmadSaIkonom, and the two end boxes.
    CButtonST m_dugmad[17];
    CButtonST m_btn1014, m_btn1015;
    CButton m_btn1009, m_btn1197, m_btn1198;
    CComboBox m_cmbOplata;
    CComboBox m_cmbCelik, m_cmbOblArm, m_cmbPocetak, m_cmbKraj, m_cmbPrikaz;
    CEditWithCmndGCBazaPoz m_pregled;
    CEditDoubleWithRange m_editKolicina, m_editDodata;
    CEditN m_editUkupno, m_editNapomena;
    CEditDoubleWithRange m_editTezina;
    CBaseManager m_manager;
    CPropis m_propis;
    CArray<CId, const CId&> m_OplateIdArr;
    CArray<CId, const CId&> m_PozicijeIdArr;
    CArray<int, int> m_PraveUzengijeArr;
    CMap<__int64, __int64, int, int> m_mapOznake;
    double m_dMetaraPoJedinici = 0.01;
    CId m_idPozicijeZaIzbor;
    CEditDoubleWithRange m_editSegment[5];
    CMixedFontStatic m_lbl1119, m_lbl1155;
    double m_dSegmentVrednosti[5] = {-1.0, -1e40, -1e40, -1e40, -1e40};
    double m_dDodataKolicina = 0;
    // The user switched to another formwork in combo 1096.
    int m_bOplataPromenjena = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;

private:
    void NapuniOplate();
    void NapraviListuPozicija();
    void TestUzengija();
    void StanjePanela();
    void ParametriPregleda(int zoom);
    void OnPrikaz();
    void OnOplata();
    void IzlazNaCrtez(int izlaz);
    void PrimeniZadatuVrednost();
    // Sets segment value i of the shown position; false when it cannot.
    bool PostaviVrednostSegmenta(int i, double v);
    void KrajLabeleEdit(int red, int kolona);
    // The property handlers of the selected positions.
    BOOL OnKomandaSvojstva(int id, int kod);
    void OnCelik();
    void OnOblArm();
    void OnUzengija();
    // Marking box 1197 or 1198: ticked unless it was, into every selected position.
    void OnObelezavanje(int id);
    // The length multipliers of the selected positions: only the values the dialog holds in
    // common or that were set in it.
    void OnMnoziociDuzine();
    // The current position made variable by the registered dialog; its row shows the new one.
    void OnPromenljivaPozicija();
    // Special shaping of the selected positions from the bar-shaping dialog.
    void OnPosebnoOblikovanje();
    // The current stirrup given the overlap shape chosen in the overlap dialog.
    void OnPreklapanjeUzengije();
    void OnKraj(int kraj);
    void OnDodataKolicina();
    void OnVrednostSegmenta(int i);
    void OnNapomena();
    void OnAutomatskiPogled();
    void PostaviLabeluPogleda();
    // izmena on each selected position opened for write: 0 unchanged, 1 changed and redrawn,
    // 2 changed; the number changed.
    int IzmeniIzabrane(const std::function<int(APozicijaSipke&)>& izmena);
    // The edited geometry (in view) back into the preview and the current position, the
    // reference point ref (when imaRef) kept in place.
    void UpisiGeometrijuSegmenta(CGeometrijaSipke& g, bool imaRef, CTacka const& ref);
    void Prikazi(int id, bool prikazi);
    void Omoguci(int id, bool omoguci);
};

// The command that opens the dialog.
void gfnPozS();
