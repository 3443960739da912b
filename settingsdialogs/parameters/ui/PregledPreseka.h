// The previews of the cross-section pages (five bars of a section with their leaders and label)
// and of the section-symbol pages (two pairs of section marks, "A" at 1 : 50 and "B" at 1 : 25),
// labelled through the drawing's default style of the kind. Built anew at every paint.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"

#include "uicontrols/DlgPage/Page.h"

class CCmndGfxContext;
class CPodaciStilaKote_PoprecniPresek;
class CPodaciStilaKote_SimbolPreseka;

namespace sp
{
// The label is left out without a document or a style of the class; the bars and leaders stay.
SETTINGSDIALOGS_API void CrtajPregledPoprecnogPreseka(CCmndGfxContext* gc, CPage::EPageID strana);
// The five bars and their leaders, with the label in the style when there is one and a document;
// with the bracket, the label follows the style's centre alignment and the bars stand again under
// a bracket with the same texts centred over it.
SETTINGSDIALOGS_API void CrtajUzorakPoprecnogPreseka(CCmndGfxContext* gc,
                                                     const CPodaciStilaKote_PoprecniPresek* stil,
                                                     bool saZagradom);
// Nothing is drawn without a document or a section-symbol style; the zoom points stay.
SETTINGSDIALOGS_API void CrtajPregledSimbolaPreseka(CCmndGfxContext* gc, CPage::EPageID strana);
// The two pairs labelled in the style (none without one) between the zoom points (0, 4) and
// (0, -0.25).
SETTINGSDIALOGS_API void CrtajParoveSimbolaPreseka(CCmndGfxContext* gc,
                                                   const CPodaciStilaKote_SimbolPreseka* stil);
} // namespace sp
