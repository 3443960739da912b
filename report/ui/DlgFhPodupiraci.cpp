#include "report/ui/DlgFhPodupiraci.h"
#include "report/ui/DlgFhBaseIzvestaj.h"

CDlgFhPodupiraci::CDlgFhPodupiraci(CTabelaPodupiraca* tabela) : CPageDialog(IDD, nullptr), m_pTabela(tabela)
{
}

void CDlgFhPodupiraci::RegistrujResurse(HINSTANCE module)
{
    ui::DialogTemplate t;
    t.id = IDD;
    t.style = WS_CHILD | DS_CONTROL;
    t.rect = {0, 0, 415, 265};
    CDlgFhBaseIzvestaj::RegistrujSablon(module, t);
}
