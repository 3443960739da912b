// The samples of the bar and specifier style pages: bars, a stirrup and a spiral labelled in the
// current bar style; a single bar, a circular spiral, a series bar and a mesh in cross section
// with their specifiers and segment lengths in the current specifier style.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"

class CCmndGfxContext;
class CDokumentStilKote;
class CPodaciStilaKote_Sipka;
struct pgLinija;

namespace PreglediStilaKote
{
// The four bars are drawn whatever the style (none without the drawing's example steel); the
// labels only with one.
SETTINGSDIALOGS_API void CrtajSipku(CCmndGfxContext* gc, const CPodaciStilaKote_Sipka* stil);
// Nothing without the style at the row.
SETTINGSDIALOGS_API void CrtajSpecifikator(CCmndGfxContext* gc, const CDokumentStilKote& stilovi, int red);

// The height of the label block of an instance kind in the style at the row: a row of 1.5 text
// heights at 1 : 50 for each of its pair's templates that holds an item; -1 without the style.
SETTINGSDIALOGS_API double VisinaBlokaSpecifikatora(const CDokumentStilKote& stilovi, int red, int vrsta);
// The end ticks of the kind's dimension lines: 1.5 symbol sizes at 1 : 50.
SETTINGSDIALOGS_API double DuzinaCrticeSpecifikatora(int vrsta);
// A solid pen one pixel wide of the host colour.
SETTINGSDIALOGS_API void OlovkaSpecifikatora(int boja, pgLinija& olovka);
} // namespace PreglediStilaKote
