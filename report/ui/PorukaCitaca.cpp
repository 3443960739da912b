// The readers warn in the product's message box.
#include "report/model/CitacDokumenta.h"
#include "uicontrols/StavrixMessageBox.h"

namespace
{
int Poruka(const CString& tekst, const CString& naslov, UINT flags)
{
    return CStavrixMessageBox::MessageBoxW(tekst, naslov, flags);
}

const bool postavljena = (CCitacDokumenta::s_pfnPoruka = &Poruka, true);
} // namespace
