// The tooltip settings that dialogs apply to their tooltip controls.
#pragma once

#include "uicontrols/UiControlsApi.h"

class UICONTROLS_API CToolTipPodesavac
{
public:
    int JesuLiAktivniTooltipovi() const { return m_aktivni; }
    void PostaviTooltipoveAktivne(int aktivni) { m_aktivni = aktivni; }
    // Milliseconds before a tooltip shows.
    int DajInitialDuration() const { return m_initial; }
    void PostaviInitialDuration(int ms) { m_initial = ms; }
    // Milliseconds a tooltip stays.
    int DajAutopopDuration() const { return m_autopop; }
    void PostaviAutopopDuration(int ms) { m_autopop = ms; }

private:
    int m_aktivni = 1;
    int m_initial = 750;
    int m_autopop = 2000;
};

UICONTROLS_API extern CToolTipPodesavac gToolTipPodesavac;
