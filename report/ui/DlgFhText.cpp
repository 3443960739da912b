#include "report/ui/DlgFhText.h"
#include "report/ui/DlgFhBaseIzvestaj.h"

CDlgFhText::CDlgFhText() : CPageDialog(IDD, nullptr) {}

void CDlgFhText::RegistrujResurse(HINSTANCE module)
{
    ui::DialogTemplate t;
    t.id = IDD;
    t.style = WS_CHILD | DS_CONTROL;
    t.rect = {0, 0, 415, 265};
    CDlgFhBaseIzvestaj::RegistrujSablon(module, t);
}
