#include "report/ui/DlgFhZaglavlje.h"
#include "report/ui/DlgFhBaseIzvestaj.h"

CDlgFhZaglavlje::CDlgFhZaglavlje() : CPageDialog(IDD, nullptr) {}

void CDlgFhZaglavlje::RegistrujResurse(HINSTANCE module)
{
    ui::DialogTemplate t;
    t.id = IDD;
    t.style = WS_CHILD | DS_CONTROL;
    t.rect = {0, 0, 415, 265};
    CDlgFhBaseIzvestaj::RegistrujSablon(module, t);
}
