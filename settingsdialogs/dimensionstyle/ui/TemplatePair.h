// A titled frame with a pair of label-template groups, as the style pages show them.
#pragma once

#include "settingsdialogs/dimensionstyle/ui/StilKoteCtrlGroup.h"

// Hidden: frame and groups hidden and disabled, both unbound. Shown: the frame titled with the
// translated title; each group with a source is unbound, switched to the language, bound to its
// source and shown from it, so the sources keep their templates. A group without a source stays
// shown and unbound.
void gfnShowTemplatePair(bool prikazi, CWnd* okvir, CStilKoteCtrlGroup* prva, CStilKoteCtrlGroup* druga,
                         CString const& naslov, EJezikStilaKote jezik, CFormatTekstaKote* prviIzvor,
                         CFormatTekstaKote* drugiIzvor);
void gfnEnableTemplatePair(bool omoguci, CWnd* okvir, CStilKoteCtrlGroup* prva, CStilKoteCtrlGroup* druga);
