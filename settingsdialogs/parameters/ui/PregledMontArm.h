// The previews of the dialog-colour page (a small bar drawing in the seven colours of the
// dialogs' own drawings) and of the constructive-reinforcement pages (three sample entities,
// along a line, over an area with an opening and in cross section, and the area's label).
// Built anew at every paint.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"

#include "uicontrols/DlgPage/Page.h"

class CCmndGfxContext;
class CMontaznaArmatura;

namespace sp
{
// Nothing is drawn without a document or its example steel and bar item.
SETTINGSDIALOGS_API void CrtajPregledBojaUDijalogu(CCmndGfxContext* gc, CPage::EPageID strana);

// The three samples, each with the steel, style name and comment given; m is the drawing's metres
// per drawing unit. The caller draws and deletes them.
struct SETTINGSDIALOGS_API SUzorciMontArm
{
    SUzorciMontArm(const CString& celik, const CString& oblikovanje, const CString& stil, double m);
    ~SUzorciMontArm();
    SUzorciMontArm(const SUzorciMontArm&) = delete;
    SUzorciMontArm& operator=(const SUzorciMontArm&) = delete;

    CMontaznaArmatura* linija;
    CMontaznaArmatura* oblast;
    CMontaznaArmatura* presek;
};

// Under the sample scale 1 : 50 and a zoom-all margin of 1.2; the label of the area sample is
// left out without a style of the class and does not widen the zoom-all extents. Nothing is
// drawn without a document.
SETTINGSDIALOGS_API void CrtajPregledMontArm(CCmndGfxContext* gc, CPage::EPageID strana);
} // namespace sp
