// The samples the style pages show: the sample of the page's kind drawn in the style current in
// the dialog, built anew at every paint.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"

class CCmndGfxContext;
class CDokumentStilKote;

namespace PreglediStilaKote
{
// The style of the page's class at the row; none when the row is outside the class's list. A
// page whose kind has no sample here draws nothing and answers false.
SETTINGSDIALOGS_API bool Crtaj(CCmndGfxContext* gc, int idStrane, const CDokumentStilKote& stilovi, int red);
// Pages with equal ids keep the preview's zoom between them; 0 for a kind with no sample here.
SETTINGSDIALOGS_API int IdPregleda(int idStrane);
} // namespace PreglediStilaKote
