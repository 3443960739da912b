// How a specifier with a table looks (dialog 1005): its style, a horizontal or vertical table,
// with or without the table's rows, and the bar's picture: its height in text rows, its width
// without a table, its orientation among the bar's candidates, its alignment and the sides of
// its frame. For a new specifier the caller reads the values after OK; in editing, OK changes
// the edited specifiers. Check boxes, combos and edits show undecided values of several edited
// specifiers as indeterminate, without selection and empty, and such values stay as they are.
#pragma once

#include "cmdrefs/ui/EditWithCmndGCPrikazSpec.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "entitystore/Specifikator.h"
#include "entitystore/UgaoSimY.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"

#include <functional>

class CSpecifikatorSaTablicomDlg : public CDialog, public CEditNNotificationHandler
{
public:
    enum
    {
        IDD = 1005,
    };

    explicit CSpecifikatorSaTablicomDlg(CWnd* parent = nullptr);

    // The template registered in the module, whose handle the openings push.
    static void RegistrujResurse(HINSTANCE module);
    static HINSTANCE Modul() { return s_hModul; }

    // A new specifier of the entity (a bar, a series, a cross section, a mesh in section).
    void PostaviZaNoviSpecifikator(const CId& entitet);
    // The specifiers to edit; with one, its orientation among the candidates.
    void PostaviZaIzmenu(const OCArray<CId>& ids);

    void OnEditNKillFocus(int id) override;

    // The current candidate, or null without one.
    const CUgaoSimY* TekuciUgao() const;
    bool ViseSpecifikatora() const { return m_bIzmena && m_ids.GetSize() > 1; }
    // The style combo's selection, empty without one.
    CString IzabraniStil() const;

    int m_bCrtajVodoravno;
    double m_dUgao = 0;
    int m_bObrtY = 0;
    int m_nBrojRedova;
    CString m_strStil;
    int m_nMinRedova;
    int m_bBezTablice = 0;
    double m_dSirina = 0;
    int m_bGore, m_bDole, m_bLevo, m_bDesno;
    EHorzRavnanjeUTablici m_eVodoravno;
    EUspravnoRavnanjeUTablici m_eUspravno;
    int m_bOtkazan = 0;
    int m_bIzmena = 0;
    OCArray<CId> m_ids;
    CEditWithCmndGCPrikazSpec m_prikaz;
    CButtonST m_btnOK, m_btnCancel;
    CEditIntegerWithRange m_edRedova;
    CEditDoubleWithRange m_edSirina;
    CComboBox m_cbStil, m_cbVodoravno, m_cbUspravno;
    CButton m_chkVodoravno, m_chkBezTablice, m_chkGore, m_chkDole, m_chkLevo, m_chkDesno;
    OCArray<CUgaoSimY> m_uglovi;
    int m_nUgao = -1;
    CId m_idEntitet, m_idPozicija;
    int m_bRavanska = 0;

    // The last values of OK, while the module is loaded.
    static int gm_bCrtajVodoravno, gm_nBrojRedova, gm_bGore, gm_bDole, gm_bLevo, gm_bDesno;
    static EHorzRavnanjeUTablici gm_eVodoravno;
    static EUspravnoRavnanjeUTablici gm_eUspravno;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void NapraviUglove();
    void PostaviUgao(int indeks);
    void PopuniRavnanja();
    void OsveziOznakuUgla();
    void OsveziPrikaz();
    void PrikaziZajednicke();
    bool IzmeniSpecifikator(CSpecifikator& s);
    double Metara() const;

    static HINSTANCE s_hModul;
};

// New-specifier use of the entity with the module's resources pushed around it; on OK, procitaj
// reads the dialog's values and the answer is true.
bool gfnNoviSpecifikatorSaTablicom(const CId& entitet,
                                   const std::function<void(const CSpecifikatorSaTablicomDlg&)>& procitaj);
// Editing use; true on OK.
bool gfnIzmeniSpecifikatoreSaTablicom(const OCArray<CId>& ids);
