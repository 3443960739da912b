// The page dialog of the styles of bars, series, cross sections, specifiers and constructive
// reinforcement: up to four titled pairs of label templates, the both-sides mark, the
// description, up to three length formats and up to three options, each shown with the captions
// of the class of the page it is bound to and bound to the current style of that class.
#pragma once

#include "settingsdialogs/dimensionstyle/ui/FormatJediniceCtrlGroup.h"
#include "settingsdialogs/dimensionstyle/ui/StilKoteCtrlGroup.h"
#include "uicontrols/DlgPage/PageDialog.h"
#include "uicontrols/EditN.h"
#include "uicontrols/ExtButton.h"
#include "ui/CStatic.h"

class CDokumentStilKote;
class APoznavalacTekuceKonfiguracije;
class CPage;
class CFilerUser;

class CPageDlgStilKote : public CPageDialog,
                         public AStilKoteCtrlGroupNotificationHandler,
                         public CEditNNotificationHandler,
                         public AButtonSTNotificationHandler,
                         public AFormatJediniceCtrlGroupNotificationHandler
{
    DECLARE_DYNAMIC(CPageDlgStilKote)

public:
    enum
    {
        IDD = 17013,
        kObostrano = 17049,
        kObostranoNatpis = 17050,
        kSpajanje = 17055,
        kRavnanje = 17056,
        kNx1UN = 17060,
        kDuzineSegmenata = 17071,
        kOpisOkvir = 17072,
        kOpis = 17073,
    };

    CPageDlgStilKote(CDokumentStilKote* stilovi, APoznavalacTekuceKonfiguracije* tekuca, CWnd* parent);
    ~CPageDlgStilKote() override;

    static void RegistrujSablon(HINSTANCE modul);

    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    // Bound to a page of the mesh is an internal error; a page of no class here binds nothing.
    void BindControlsToSources(bool bind, CPage* page) override;

    void OnStilKoteChanged(CStilKoteCtrlGroup* grupa, CFormatTekstaKote const& format) override;
    void OnEditNChange(int id) override;
    void OnEditNKillFocus(int id) override;
    void OnFormatJediniceChanged(CFormatJediniceCtrlGroup* grupa, CFormatJedinice const& format) override;
    void OnButtonClicked(int id) override;

    CStilKoteCtrlGroup m_grupe[8];
    CStatic m_okviri[4];
    CEditN m_editObostrano;
    CStatic m_natpisObostrano;
    CStatic m_okvirFormata[3];
    CFormatJediniceCtrlGroup m_formati[3];
    CExtButton m_chkSpajanje;
    CExtButton m_chkNx1UN;
    CExtButton m_chkRavnanje;
    CExtButton m_chkDuzineSegmenata;
    CStatic m_okvirOpisa;
    CEditN m_editOpis;

private:
    int IdStrane() const;
    // The data set of the current row of the page's class; null without a page or a row.
    CFilerUser* Stil() const;

    CPage* m_pPage = nullptr;
    CDokumentStilKote* m_pStilovi;
    APoznavalacTekuceKonfiguracije* m_pTekuca;
};
