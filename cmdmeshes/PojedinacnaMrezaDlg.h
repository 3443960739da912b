// The dialog of one welded mesh sheet: formwork, mesh position, up to three typical meshes with
// their quantities, the sheet's sides and overlaps, slope, diagonal, label style, comment and
// display. It writes its whole input into gZadnjiUnosPojedinacneMreze and the next step into
// the run record: place the sheet, cancel, or pick one of the four lengths in the drawing and
// come back with every value kept. Lengths are edited in drawing units and kept in metres.
#pragma once

#include "cmdmeshes/EditWithCmndGCPojedinacnaMreza.h"
#include "cmdmeshes/MenadzerPozicijaMreza.h"
#include "classlib/CArray.h"
#include "command/core/EditWithCmndGCPreviewKota.h"
#include "entitystore/Id.h"
#include "settings/PodaciStilaKote_Mreza.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CComboBoxEx.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/ExtComboBox.h"
#include "uicontrols/MixedFontStatic.h"

struct SKomandaPojedinacneMreze;

class CPojedinacnaMrezaDlg : public CDialog,
                             public CEditNNotificationHandler,
                             public AExtComboBoxNotificationHandler
{
public:
    enum
    {
        IDD = 2004
    };
    // The pictures of the position list: stored, free, edited.
    static constexpr UINT kSlikePozicija = 1005;
    static constexpr int kNajvecaKolicina = 1000000;

    explicit CPojedinacnaMrezaDlg(SKomandaPojedinacneMreze* komanda);
    ~CPojedinacnaMrezaDlg() override = default;

    static void RegistrujResurse(HINSTANCE module);

    // Writes the controls into gZadnjiUnosPojedinacneMreze with the reopen switch given.
    void SaveInput(bool ponovoOtvoren);

    void OnEditNKillFocus(int id) override;
    void OnExtComboBoxSelChanged(int id, int index) override;

    CButtonST m_btnOK, m_btnCancel, m_btnOplate, m_btnStilovi, m_btnIzgled;
    CExtComboBox m_cbOplata;
    CComboBoxEx m_cbPozicija;
    CComboBox m_cbKomentar, m_cbStil, m_cbM1, m_cbM2, m_cbM3;
    CButton m_chkObostrano, m_chkSpecifikacija, m_chkPravacNosenja, m_rbNagibB, m_rbNagibL;
    CEditIntegerWithRange m_edN1, m_edN2, m_edN3;
    CEditDoubleWithRange m_edB, m_edL, m_edDB, m_edDL, m_edUgao;
    CMixedFontStatic m_stAlfa;
    CEditWithCmndGCPreviewKota m_previewKota;
    CEditWithCmndGCPojedinacnaMreza m_previewTable;

    CMenadzerPozicijaMreza m_menadzerPozicija;
    CId m_idOplata;
    CArray<CId, const CId&> m_oplateIdArr;
    int m_nDijagonala = 0;
    CPodaciStilaKote_Mreza m_stil;
    CImageList m_slikePozicija;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    double Mpj() const;
    double Margina() const;
    // The overlap across a side of that length (drawing units) limited to 0 .. side/2 - margin.
    void OgraniciPreklop(CEditDoubleWithRange& preklop, double strana);
    // B, L, dB and dL in metres into the edits, with the overlap ranges.
    void PostaviStranice(double B, double L, double dB, double dL);
    bool ImaPozicija() const;
    void Omoguci(int id, bool da);
    void OmoguciMrezeIStranice(bool da);
    CString IzabranaMreza(int lista);
    CString TekstKomentara() const;
    // Refills the formwork list with the document's current formwork selected (entry 0 when
    // it is not listed).
    void PopuniOplate();
    void PopuniStilove(const CString& izabrani);

    void FillPositions();
    void RefreshLabelPreview();
    void UpdateSheetPreview(bool zoom);
    void FillM1List();
    void FillM2List();
    void FillM3List();
    void PromenaPozicije();
    void PromenaM1();
    void PromenaM2();
    void PromenaM3();
    void PromenaOplate();
    void PromenaStila();
    void NaOplate();
    void NaStilove();
    void NaIzgled();
    void NaDodatnuOznaku();
    void Zatvori(int korak, bool sacuvaj);

    SKomandaPojedinacneMreze* m_pKomanda;
};
