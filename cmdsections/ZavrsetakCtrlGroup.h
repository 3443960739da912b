// One end mark of the section symbols being edited, through two three-state check boxes: the
// mark shown ("Prikazi simbol") and turned to the other side ("Obrni stranu"), with a state for
// selections whose marks differ.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "uicontrols/ExtButton.h"

class CDataExchange;
class CZavrsetakCtrlGroup;

class CMDSECTIONS_API AZavrsetakNotificationHandler
{
public:
    virtual ~AZavrsetakNotificationHandler() = default;
    virtual void OnZavrsetakChanged(CZavrsetakCtrlGroup* grupa, int zavrsetak) = 0;
};

class CMDSECTIONS_API CZavrsetakCtrlGroup : public AButtonSTNotificationHandler
{
public:
    CZavrsetakCtrlGroup(int idPrikazi, int idObrni, AZavrsetakNotificationHandler* cilj);

    // Subclasses both buttons.
    void DoDataExchange(CDataExchange* dx);

    // The value (an EZavrsetakIzvorista: 0 none, 1 mark, 2 turned mark) when determinate.
    bool GetZavrsetak(int& zavrsetak) const;
    void PostaviZavrsetak(int zavrsetak);
    void PostaviNeodredjeno();

    void OnButtonClicked(int id) override;

private:
    void Osvezi();

    int m_bOdredjeno = 1;
    int m_nZavrsetak = 1;
    // What the show button brings back when it is checked again, or an indeterminate group when
    // it is clicked.
    int m_nZapamceni = 1;
    CExtButton m_prikazi, m_obrni;
    int m_idPrikazi, m_idObrni;
    AZavrsetakNotificationHandler* m_pCilj;
};
