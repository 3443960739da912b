// The preview of the series-in-plan pages: a constant series in plan of one bent bar, drawn by
// the series itself with the drawing's default series-in-plan style, and its label. The pages
// of the frame, the fishbone, the full view and the representative change the sample so that
// their property shows. Built anew at every paint.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"

#include "uicontrols/DlgPage/Page.h"

class CCmndGfxContext;

namespace sp
{
// Nothing is drawn without a document, its example steel or a series-in-plan style.
SETTINGSDIALOGS_API void CrtajPregledSerijeUOsnovi(CCmndGfxContext* gc, CPage::EPageID strana);
} // namespace sp
