// The preview of the series-in-plan pages: a constant series in plan of one bent bar, drawn by
// the series itself with the drawing's default series-in-plan style, and its label. The pages
// of the frame, the fishbone, the full view and the representative change the sample so that
// their property shows. Built anew at every paint.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"

#include "uicontrols/DlgPage/Page.h"

#include "classlib/CString.h"

class CCmndGfxContext;
class CLinijaSerije;
class CPodaciStilaKote_Serija;
class CPodaciStilaKote_SerijaUOsnovi;
class CTumacJezikaKote_Serija;
class epgFormatPozicije;

namespace sp
{
// Nothing is drawn without a document, its example steel or a series-in-plan style.
SETTINGSDIALOGS_API void CrtajPregledSerijeUOsnovi(CCmndGfxContext* gc, CPage::EPageID strana);
// The series-in-section previews: four series of eight bars in a 2 x 2 block, each with another
// fishbone, their intermediate dimensions linked; the page shown does not change them.
SETTINGSDIALOGS_API void CrtajPregledSerijeUPoduznomPreseku(CCmndGfxContext* gc, CPage::EPageID strana);
SETTINGSDIALOGS_API void CrtajPregledSerijeUPoprecnomPreseku(CCmndGfxContext* gc, CPage::EPageID strana);

// What the series labels read of the drawing: the example steel, its bar shaping, the stirrup
// mark and the metres of a drawing unit.
struct SUzorakSerije
{
    bool kuke = false;
    CString celik, oblikovanje, oznakaUzengije;
    double metara = 0.01;
};
// False without a document or its example steel, or, when a default style is asked for, without
// a series-in-plan style.
SETTINGSDIALOGS_API bool ProcitajUzorakSerije(SUzorakSerije& u,
                                              CPodaciStilaKote_SerijaUOsnovi* podrazumevani);
// The label of a sample series: its length and spacings from the line, position 2 "DO_B", comment
// "txt", both-sided, three formworks "form", lengths in metres.
SETTINGSDIALOGS_API void PopuniTumacSerije(CTumacJezikaKote_Serija& tumac, const CLinijaSerije& linija,
                                           double duzinaSipke, int brojKomada,
                                           const CPodaciStilaKote_Serija& stil, const SUzorakSerije& u,
                                           const epgFormatPozicije& formatPozicije);
} // namespace sp
