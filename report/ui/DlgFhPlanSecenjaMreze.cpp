#include "report/ui/DlgFhPlanSecenjaMreze.h"
#include "report/ui/DlgFhBaseIzvestaj.h"

CDlgFhPlanSecenjaMreze::CDlgFhPlanSecenjaMreze() : CPageDialog(IDD, nullptr) {}

void CDlgFhPlanSecenjaMreze::RegistrujResurse(HINSTANCE module)
{
    ui::DialogTemplate t;
    t.id = IDD;
    t.style = WS_CHILD | DS_CONTROL;
    t.rect = {0, 0, 415, 265};
    CDlgFhBaseIzvestaj::RegistrujSablon(module, t);
}
