// The report format dialog: the pages of paper, margins, header, texts and every table type over
// a working copy of the report window's settings, and the named configurations of the paper
// table. Only OK hands the working settings back to the report window.
#pragma once

#include "settings/ReportSettings.h"
#include "classlib/CArray.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CStatic.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/DlgPage/AttributeChangeNotificationClient.h"
#include "uicontrols/DlgPage/PageFrameProvider.h"
#include "uicontrols/DlgPage/PageGradientCaptionStatic.h"
#include "uicontrols/DlgPage/PageGridCtrl.h"
#include "uicontrols/DlgPage/PageManager.h"

class CFormatHartijeDlg;
// The open format dialog; null while none is open.
extern CFormatHartijeDlg* gpFormatHartijeDlg;

class CFormatHartijeDlg : public CDialog, public APageFrameProvider, public AAttributeChangeNotificationClient
{
    DECLARE_DYNAMIC(CFormatHartijeDlg)

public:
    enum
    {
        IDD = 25010,
        kNaslovStrane = 17005,
        kOkvirStrane = 17006,
        kSnimi = 25062,
        kBrisi = 25063,
        kKonfiguracije = 25008,
        kMestoGrida = 25066,
        kGrid = 29777,
    };
    explicit CFormatHartijeDlg(CWnd* parent);
    ~CFormatHartijeDlg() override;
    CFormatHartijeDlg(const CFormatHartijeDlg&) = delete;
    CFormatHartijeDlg& operator=(const CFormatHartijeDlg&) = delete;

    // Some setting changed since the dialog opened.
    bool IsModified() const { return m_bModified; }
    // The paper's width or height differs from the one at opening.
    bool IsPaperSizeChanged() const { return m_bPaperSizeChanged; }

    CRect GetPageFrame() const override;
    // A page changed the working settings.
    void AttributeChangedUsingGUI() override;

    // The page the next opening shows: the one current when the dialog last closed.
    static CPage::EPageID PoslednjaStrana();
    static void PostaviPoslednjuStranu(CPage::EPageID id);
    // The inclusion flag ("Ulazi u izvestaj") of the table type; null for 7, 10, 13.
    static int* UlaziUIzvestaj(CReportSettings& settings, int tip);

    static void RegistrujResurse(HINSTANCE module);

    CPageManager m_PageManager;
    // The working settings, read and written by every page.
    CReportSettings m_ReportSettings;
    CTabelaHartija m_TabelaHartija;
    CString m_strKonfiguracija;
    CPageGridCtrl m_Grid;
    CPageGradientCaptionStatic m_NaslovStrane;
    CStatic m_OkvirStrane;
    CButtonST m_btnOk, m_btnCancel, m_btnSnimi, m_btnBrisi;
    CComboBox m_cbKonfiguracije;
    CStatic m_stMestoGrida;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void NapraviStrane(double* segmenti);
    void PopuniKombo();
    void UskladiKombo();
    void IzabranaKonfiguracija();
    void Snimi();
    void Brisi();
    void SnimiFajl();

    bool m_bModified = false;
    bool m_bPaperSizeChanged = false;
    double m_dRefSirina = 0;
    double m_dRefVisina = 0;
    CArray<int, int const&> m_Oznake;
};
