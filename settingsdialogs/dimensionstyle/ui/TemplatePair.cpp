/*
 * Shows, hides or enables a frame together with its two template groups; null frames and groups
 * are skipped, so a page may pass just what it has.
 */
#include "settingsdialogs/dimensionstyle/ui/TemplatePair.h"
#include "coresvc/Translator.h"

namespace
{
void PrikaziGrupu(CStilKoteCtrlGroup* grupa, EJezikStilaKote jezik, CFormatTekstaKote* izvor)
{
    if (!grupa) return;
    grupa->Display(1);
    // Unbound before the language changes, so that the change and the refill cannot write into the
    // previous source. Without a new source the group stays that way.
    grupa->SetFormatSource(nullptr);
    if (!izvor) return;
    grupa->PostaviJezik(jezik);
    grupa->SetFormatSource(izvor);
    grupa->Update(true);
}
} // namespace

void gfnShowTemplatePair(bool prikazi, CWnd* okvir, CStilKoteCtrlGroup* prva, CStilKoteCtrlGroup* druga,
                         CString const& naslov, EJezikStilaKote jezik, CFormatTekstaKote* prviIzvor,
                         CFormatTekstaKote* drugiIzvor)
{
    if (!prikazi)
    {
        // A CWnd may exist before its window does, hence the test of the handle too.
        if (okvir && HWND(*okvir))
        {
            okvir->EnableWindow(FALSE);
            okvir->ShowWindow(SW_HIDE);
        }
        for (CStilKoteCtrlGroup* grupa : {prva, druga})
            if (grupa)
            {
                grupa->Display(0);
                grupa->SetFormatSource(nullptr);
            }
        return;
    }
    if (okvir && HWND(*okvir))
    {
        okvir->EnableWindow(TRUE);
        okvir->ShowWindow(SW_SHOW);
        okvir->SetWindowText(gPyLang.Do(naslov));
    }
    PrikaziGrupu(prva, jezik, prviIzvor);
    PrikaziGrupu(druga, jezik, drugiIzvor);
}

void gfnEnableTemplatePair(bool omoguci, CWnd* okvir, CStilKoteCtrlGroup* prva, CStilKoteCtrlGroup* druga)
{
    // Changes neither visibility nor the bound sources.
    if (okvir && HWND(*okvir)) okvir->EnableWindow(omoguci);
    for (CStilKoteCtrlGroup* grupa : {prva, druga})
        if (grupa) grupa->Enable(omoguci);
}
