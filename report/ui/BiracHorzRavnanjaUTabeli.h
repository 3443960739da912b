// The three check buttons (left, centre, right) that edit the horizontal alignment of a table
// title or a column, bound to the value by pointer.
#pragma once

#include "uicontrols/ButtonST.h"
#include "ui/CDialog.h"

class CBiracHorzRavnanjaUTabeli;

class APrimalacObavestenjaOdBiracaRavnanja
{
public:
    virtual ~APrimalacObavestenjaOdBiracaRavnanja() = default;
    virtual void Obavestenje_IzabranoRavnanje(CBiracHorzRavnanjaUTabeli* birac, int ravnanje) = 0;
};

class CBiracHorzRavnanjaUTabeli : public AButtonSTNotificationHandler
{
public:
    CBiracHorzRavnanjaUTabeli(int levo, int centar, int desno,
                              APrimalacObavestenjaOdBiracaRavnanja* primalac);

    void DoDataExchange(CDataExchange* dx);
    void OnInitDialog();
    // Null unbinds; nothing is redrawn.
    void SetRavnanjeSource(int* ravnanje) { m_pRavnanje = ravnanje; }
    // Bound: the three enabled, only the button of the value on (none for a value outside 0 to
    // 2); unbound: all three off and disabled.
    void Refresh();
    // Ignored while unbound.
    void OnButtonClicked(int id) override;

    int m_nLevo, m_nCentar, m_nDesno;
    CButtonST m_btnLevo, m_btnCentar, m_btnDesno;
    int* m_pRavnanje = nullptr;
    APrimalacObavestenjaOdBiracaRavnanja* m_pPrimalac;
};
