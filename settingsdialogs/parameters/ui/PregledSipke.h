// The preview of the bar pages: a bent bar and a stirrup with their representatives and labels,
// and two straight bars with the four thread and coupler symbols, the lower one with three layer
// marks, in the look of the bar group of the working settings. Built anew at every paint.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"

#include "entitystore/OblikovanjeArmatureItem.h"
#include "settings/PodaciStilaKote_Sipka.h"
#include "settings/PodaciStilaKote_Specifikator.h"

#include <array>

class CCmndGfxContext;

namespace sp
{
// What the preview reads of the drawing: the example steel's hook flag and name, the stirrup
// mark, copies of its bar and stirrup items and of the default bar and specifier styles (a
// default name that a list lacks gives the list's first style).
struct SETTINGSDIALOGS_API SPodaciPregledaSipke
{
    bool kuke = false;
    CString celik;
    CString oznakaUzengije;
    COblikovanjeArmatureItem sipka;
    COblikovanjeArmatureItem uzengija;
    // Without a style in its list the labels, or the specifiers, are not drawn.
    bool imaStil = false;
    CPodaciStilaKote_Sipka stil;
    bool imaSpecifikator = false;
    CPodaciStilaKote_Specifikator specifikator;
};

// False, nothing read, without a document or its example steel.
SETTINGSDIALOGS_API bool ProcitajPodatkePregledaSipke(SPodaciPregledaSipke& podaci);

// The lengths the four labels show, for the bar, its representative, the stirrup and its
// representative: a representative stands for its bar's position; with hooks the bars add their
// item's two hooks and the stirrups the stirrup item's bar hooks.
SETTINGSDIALOGS_API std::array<double, 4> DuzineKotaSipke(const SPodaciPregledaSipke& podaci);

// The specifier length of the bar and of the stirrup samples: the bar's 0.75 + sqrt(0.18) + 2.75,
// with hooks plus the bar item's two hooks, for both.
SETTINGSDIALOGS_API double DuzinaSpecifikatoraSipke(const SPodaciPregledaSipke& podaci);

// Half the width of the text on the context's device context with the font it holds, an "M"
// before it for the room around it, in drawing units; 0 when it cannot be measured.
SETTINGSDIALOGS_API double PolaSirineTeksta(CCmndGfxContext* gc, const CString& tekst);

// The sample, drawn into the preview's context; the bars add their extents to its zoom-all
// extents, the labels and specifiers only their zoom points.
SETTINGSDIALOGS_API void CrtajPregledSipke(CCmndGfxContext* gc);
} // namespace sp
