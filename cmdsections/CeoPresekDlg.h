// The whole-section dialog: the formwork, the stirrup position that defines the section and the
// bar positions assigned in its preview, how the concrete outline is drawn and at which scale.
// Most choices live in class statics while the module stays loaded.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "cmdsections/EditWithCmndGCceoPresek.h"
#include "cmdsections/IDijalogCeoPresek.h"
#include "cmdsections/MrezaPozicijaCeogPreseka.h"
#include "classlib/CArray.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Transform.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"

class CRasporedSipkiPreseka;

class CMDSECTIONS_API CCeoPresekDlg : public CDialog,
                                      public IDijalogCeoPresek,
                                      public CEditDWRNotificationHandler,
                                      public AExtGridCtrlNotificationHandler
{
public:
    enum
    {
        IDD = 24002,
        kPregled = 1105,
        kOplata = 22000,
        kBrojSipki = 1054,
        kRedovi = 1055,
        kRazmakRedova = 1056,
        kJedinica = 24008,
        kNacinPrikaza = 23018,
        kSpecifikacija = 1071,
        kReset = 10007,
        kGrupisi = 1073,
        kTipKotiranja = 23003,
        kRazmera = 1089,
        kStilKote = 1032,
        kCrtaSe = 23019,
        kKote = 23021,
        kRastojanje = 23020,
        kRastojanjeSegmenta = 23022,
        kPloca = 1072,
        kDpl = 23023,
        kGore = 24004,       // .. 24007 "Dole", "Levo", "Desno"
        kLevoIDesno = 24001, // .. 24003 "Levo", "Desno"
        kStilDimenzija = 1033,
        kPozicija = 24010,
        kPromenaOse = 24021,
        kListaOplata = 22012,
        kStilovi = 22011,
        kTipska = 10005,
        kProracun = 10006,
        kMrezaUzengija = 10001,
        kMrezaSipki = 10002,
        kDef = 24011,
    };

    explicit CCeoPresekDlg(CWnd* parent = nullptr);
    ~CCeoPresekDlg() override;

    // The template registered in the module, whose handle the modal run pushes.
    static void RegistrujResurse(HINSTANCE module);
    // DoModal with the module's resources found first.
    INT_PTR Prikazi();
    // The statics back to their values at loading.
    static void PonistiZapamceno();

    // IDijalogCeoPresek
    void IzabranaLinija() override {}
    CId DajOplatu() override { return m_idOplata; }
    void IzabranSegmentOplate(bool) override {}
    bool PlocaUkljucena() override { return gm_bPloca != 0; }
    void PrikaziPoziciju(CId const& pozicija) override;

    // AExtGridCtrlNotificationHandler
    void GridFocusChanged(int, int, int) override {}
    bool GridEndEdit(int, int, int, CString) override { return false; }
    void GridRClick(int, int) override {}

    CId DajUzengiju() const { return m_idUzengija; }
    CId DajSipku() const { return m_idSipka; }
    const CMrezaPozicijaCeogPreseka& MrezaUzengija() const { return m_mrezaUzengija; }
    const CMrezaPozicijaCeogPreseka& MrezaSipki() const { return m_mrezaSipki; }

    static double gm_dRazmera;
    static int gm_bCrtaSe, gm_bKote;
    static double gm_dRastojanje;
    static int gm_nStranaPloce, gm_nObimPloce, gm_bGrupisi, gm_bPloca;
    static double gm_dDebljinaPloce;
    static int gm_nNacinPrikaza, gm_nTipKotiranja;
    static CRasporedSipkiPreseka& ZapamcenRaspored();
    static CTransform gm_pogled, gm_kandidat;

    int m_bSpecifikacija = 0;
    CEditWithCmndGCceoPresek m_pregled;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    void Omoguci(int id, bool da);

    CId m_idOplata;
    CArray<CId, const CId&> m_oplate;
    CId m_idUzengija, m_idSipka;
    CMrezaPozicijaCeogPreseka m_mrezaUzengija, m_mrezaSipki;
    OCArray<CId> m_tipskeUzengije;
    OCArray<CTransform> m_transformacijeTipskih;
    double m_dMetaraPoJedinici = 1;
    CEditIntegerWithRange m_edBrojSipki, m_edRedovi;
    CEditDoubleWithRange m_edRazmakRedova, m_edRastojanje, m_edRastojanjeSegmenta, m_edDpl;
    CComboBox m_cbOplata, m_cbNacinPrikaza, m_cbTipKotiranja, m_cbRazmera, m_cbStilKote, m_cbStilDimenzija;
    CButtonST m_btnOK, m_btnCancel, m_btnStilovi, m_btnOplate;
    static HINSTANCE s_hModul;
};
