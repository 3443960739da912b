/*
 * Each click changes the int behind the pointer first, then the icon, then tells the handler, so
 * the handler already finds the new value stored.
 */
#include "elementwizards/footing/ui/ButtonKuka.h"
#include "ui/CDialog.h"

CButtonKuka::CButtonKuka(int id, HICON ikonaKuka, HICON ikonaSlobodan, HICON ikonaKukaObrnuta, int* vrednost,
                         AButtonKukaNotificationHandler* handler)
    : m_dugme(this), m_nId(id), m_pVrednost(vrednost), m_hKuka(ikonaKuka), m_hSlobodan(ikonaSlobodan),
      m_hKukaObrnuta(ikonaKukaObrnuta), m_pHandler(handler)
{
}

void CButtonKuka::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, m_nId, m_dugme);
}

int CButtonKuka::RefreshIcon()
{
    // The value is read afresh and not cached, so code that writes the int directly only has to
    // call this to bring the icon in line.
    const int v = *m_pVrednost;
    m_hPrikazana = v == 1 ? m_hKuka : v == 2 ? m_hKukaObrnuta : m_hSlobodan;
    m_dugme.SetIcon(m_hPrikazana);
    return 1;
}

void CButtonKuka::OnButtonClicked(int id)
{
    if (id != m_nId) return;
    int& v = *m_pVrednost;
    if (v == 1)
        v = 0;
    else if (v == 0)
        v = 2;
    else if (v == 2)
        v = 1;
    RefreshIcon();
    if (m_pHandler) m_pHandler->OnButtonKukaChange(this);
}
