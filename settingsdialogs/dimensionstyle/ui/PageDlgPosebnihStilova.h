// The page dialogs of the styles that the main style page does not serve: the mesh style, the
// series marking of the three series kinds and the section-symbol style. Each edits the current
// style of its class in the working copy and reports every user change at once.
#pragma once

#include "settingsdialogs/dimensionstyle/ui/FormatJediniceCtrlGroup.h"
#include "settingsdialogs/dimensionstyle/ui/StilKoteCtrlGroup.h"
#include "uicontrols/DlgPage/PageDialog.h"
#include "uicontrols/EditN.h"
#include "uicontrols/ExtButton.h"
#include "uicontrols/RadioGroup.h"
#include "ui/CStatic.h"

#include <vector>

class CDokumentStilKote;
class APoznavalacTekuceKonfiguracije;
class CPage;
class CFilerUser;

// What the three share: the bound page, the edited styles and the current row.
class CPageDlgPosebnogStila : public CPageDialog
{
public:
    CPageDlgPosebnogStila(UINT sablon, CDokumentStilKote* stilovi, APoznavalacTekuceKonfiguracije* tekuca,
                          CWnd* parent)
        : CPageDialog(sablon, parent), m_pStilovi(stilovi), m_pTekuca(tekuca)
    {
    }

protected:
    int IdStrane() const;
    // The data set of the current row of the bound page's class; null without a page or a row.
    CFilerUser* Stil() const;

    CPage* m_pPage = nullptr;
    CDokumentStilKote* m_pStilovi;
    APoznavalacTekuceKonfiguracije* m_pTekuca;
};

class CPageDlgStilKoteMreze : public CPageDlgPosebnogStila,
                              public AStilKoteCtrlGroupNotificationHandler,
                              public CEditNNotificationHandler,
                              public AButtonSTNotificationHandler,
                              public AFormatJediniceCtrlGroupNotificationHandler
{
public:
    enum
    {
        IDD = 17016,
        kObostrano = 17049,
        kObostranoNatpis = 17050,
        kFormatOkvir = 17052,
        kSkriven = 17055,
        kRavnanje = 17056,
        kZajednickaDijag = 17057,
        kSamoKontura = 17058,
        kOpisNatpis = 17072,
        kOpis = 17073,
    };
    CPageDlgStilKoteMreze(CDokumentStilKote* stilovi, APoznavalacTekuceKonfiguracije* tekuca, CWnd* parent);

    static void RegistrujSablon(HINSTANCE modul);
    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    void BindControlsToSources(bool bind, CPage* page) override;

    void OnStilKoteChanged(CStilKoteCtrlGroup* grupa, CFormatTekstaKote const& format) override;
    void OnEditNChange(int id) override;
    void OnEditNKillFocus(int id) override;
    void OnFormatJediniceChanged(CFormatJediniceCtrlGroup* grupa, CFormatJedinice const& format) override;
    void OnButtonClicked(int id) override;

    // The common, the separate and the cross-section pair, upper text first.
    CStilKoteCtrlGroup m_grupe[6];
    CStatic m_okviri[3];
    CStatic m_natpisObostrano;
    CEditN m_editObostrano;
    CStatic m_okvirFormata;
    CFormatJediniceCtrlGroup m_format;
    CExtButton m_chkSkriven;
    CExtButton m_chkRavnanje;
    CExtButton m_chkZajednickaDijag;
    CExtButton m_chkSamoKontura;
    CStatic m_natpisOpisa;
    CEditN m_editOpis;

private:
    void Omoguci();
};

class CPageDlgStilOznSerije : public CPageDlgPosebnogStila, public AButtonSTNotificationHandler
{
public:
    enum
    {
        IDD = 17014,
        kSimbol = 17056,
        kRetko = 17057,
        kPovezanaKota = 17058,
        kMedjukota = 17059,
        kUvek = 17060,
        kRibljaKost = 17063,
        kBezIcega = 17064,
        kPovezanaMedjukota = 17067,
        kJednostrano = 17068,
        kNaKrajevima = 17069,
        kNaGranicama = 17070,
        kAutomatskaMedjukota = 17071,
        kKotnaLinija = 17072,
        kPunPrikaz = 17096,
    };
    CPageDlgStilOznSerije(CDokumentStilKote* stilovi, APoznavalacTekuceKonfiguracije* tekuca, CWnd* parent);
    ~CPageDlgStilOznSerije() override;

    static void RegistrujSablon(HINSTANCE modul);
    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    void BindControlsToSources(bool bind, CPage* page) override;
    // Check boxes and the buttons of both radio groups.
    void OnButtonClicked(int id) override;

    CExtButton* Dugme(int id);
    CRadioGroup m_grupaA;
    CRadioGroup m_grupaB;

private:
    // From the style to the controls (true) or back, of the fields the control belongs to; 0:
    // of every field.
    void Razmeni(bool uKontrole, int id);

    struct SDugme;
    std::vector<SDugme> m_dugmad;
};

class CPageDlgStilSimbolPreseka : public CPageDlgPosebnogStila,
                                  public AStilKoteCtrlGroupNotificationHandler,
                                  public CEditNNotificationHandler,
                                  public AButtonSTNotificationHandler
{
public:
    enum
    {
        IDD = 17030,
        kSeparator = 17099,
        kIspred = 17100,
        kPolozajNatpis = 17104,
        kOpisNatpis = 17072,
        kOpis = 17073,
    };
    CPageDlgStilSimbolPreseka(CDokumentStilKote* stilovi, APoznavalacTekuceKonfiguracije* tekuca,
                              CWnd* parent);

    static void RegistrujSablon(HINSTANCE modul);
    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    void BindControlsToSources(bool bind, CPage* page) override;

    void OnStilKoteChanged(CStilKoteCtrlGroup* grupa, CFormatTekstaKote const& format) override;
    void OnEditNChange(int id) override;
    void OnEditNKillFocus(int id) override;
    void OnButtonClicked(int id) override;

    // The origin group, then the destination pair.
    CStilKoteCtrlGroup m_grupe[3];
    CStatic m_okviri[2];
    CRadioGroup m_polozaj;
    CExtButton m_chkSeparator;
    CStatic m_natpisOpisa;
    CEditN m_editOpis;
};
