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
// Nothing is drawn without a document or a section-symbol style; the zoom points stay.
SETTINGSDIALOGS_API void CrtajPregledSimbolaPreseka(CCmndGfxContext* gc, CPage::EPageID strana);
// The same samples in a given style, as the dimension-styles dialog shows its current one. The
// cross section labels a stirrup (its mark and the comment "txt" where the template asks), its
// first label follows the style's centring, and the bars stand again below under a bracket with
// the label centred over it by its position; without a style (or a document) the leaders and
// bars only. The section symbols draw nothing without a style, unless the zoom points are asked
// for always.
SETTINGSDIALOGS_API void CrtajPoprecniPresekUStilu(CCmndGfxContext* gc,
                                                   const CPodaciStilaKote_PoprecniPresek* stil);
SETTINGSDIALOGS_API void CrtajSimbolePreseka(CCmndGfxContext* gc, const CPodaciStilaKote_SimbolPreseka* stil,
                                             bool uvekGabarit = false);
} // namespace sp
