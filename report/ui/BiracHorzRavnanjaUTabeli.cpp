/*
 * Turns a click on one of three buttons into 0, 1 or 2 written through a pointer to the caller's
 * value, then updates the checks and notifies the receiver. The value is not owned, so it must
 * live as long as it is bound.
 */
#include "report/ui/BiracHorzRavnanjaUTabeli.h"

CBiracHorzRavnanjaUTabeli::CBiracHorzRavnanjaUTabeli(int levo, int centar, int desno,
                                                     APrimalacObavestenjaOdBiracaRavnanja* primalac)
    : m_nLevo(levo), m_nCentar(centar), m_nDesno(desno), m_btnLevo(this), m_btnCentar(this), m_btnDesno(this),
      m_pPrimalac(primalac)
{
}

void CBiracHorzRavnanjaUTabeli::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, m_nLevo, m_btnLevo);
    DDX_Control(dx, m_nCentar, m_btnCentar);
    DDX_Control(dx, m_nDesno, m_btnDesno);
}

void CBiracHorzRavnanjaUTabeli::OnInitDialog()
{
    const struct
    {
        CButtonST* dugme;
        HICON ikona;
    } dugmad[] = {{&m_btnLevo, CButtonST::hIconRavnanjeLevo},
                  {&m_btnCentar, CButtonST::hIconRavnanjeCentar},
                  {&m_btnDesno, CButtonST::hIconRavnanjeDesno}};
    for (const auto& d : dugmad)
    {
        d.dugme->SetIcon(d.ikona);
        if (d.dugme->GetSafeHwnd()) d.dugme->SetWindowText(L"");
    }
}

void CBiracHorzRavnanjaUTabeli::Refresh()
{
    CButtonST* dugmad[] = {&m_btnLevo, &m_btnCentar, &m_btnDesno};
    // The index doubles as the alignment value, so the array order must match what OnButtonClicked
    // stores.
    for (int i = 0; i < 3; ++i)
    {
        dugmad[i]->SetCheck(m_pRavnanje && *m_pRavnanje == i ? 1 : 0);
        if (dugmad[i]->GetSafeHwnd()) dugmad[i]->EnableWindow(m_pRavnanje != nullptr);
    }
}

void CBiracHorzRavnanjaUTabeli::OnButtonClicked(int id)
{
    if (!m_pRavnanje) return;
    if (id == m_nLevo)
        *m_pRavnanje = 0;
    else if (id == m_nCentar)
        *m_pRavnanje = 1;
    else if (id == m_nDesno)
        *m_pRavnanje = 2;
    Refresh();
    // Comes last, so the receiver finds the value stored and the checks updated. A click on the
    // button already chosen notifies too.
    if (m_pPrimalac) m_pPrimalac->Obavestenje_IzabranoRavnanje(this, *m_pRavnanje);
}
