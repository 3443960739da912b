// The preview of the series-in-plan pages: a constant series in plan of one bent bar, drawn by
// the series itself with the drawing's default series-in-plan style, and its label. The pages
// of the frame, the fishbone, the full view and the representative change the sample so that
// their property shows. Built anew at every paint.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"

#include "uicontrols/DlgPage/Page.h"

class CCmndGfxContext;
class CDokument;

namespace sp
{
// Nothing is drawn without a document, its example steel or a series-in-plan style.
// The example steel's sample data the series previews label with; false without the steel.
struct SUzorakSerije
{
    bool kuke = false;
    CString celik;
    CString oblikovanje;
    CString oznakaUzengije;
    double metara = 0.01;
};
SETTINGSDIALOGS_API bool ProcitajUzorakSerije(const CDokument& d, SUzorakSerije& p);

SETTINGSDIALOGS_API void CrtajPregledSerijeUOsnovi(CCmndGfxContext* gc, CPage::EPageID strana);
// The series-in-section previews: four series of eight bars in a 2 x 2 block, each with another
// fishbone, their intermediate dimensions linked; the page shown does not change them.
SETTINGSDIALOGS_API void CrtajPregledSerijeUPoduznomPreseku(CCmndGfxContext* gc, CPage::EPageID strana);
SETTINGSDIALOGS_API void CrtajPregledSerijeUPoprecnomPreseku(CCmndGfxContext* gc, CPage::EPageID strana);
} // namespace sp
