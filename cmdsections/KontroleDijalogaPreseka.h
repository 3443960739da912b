// What the cross-section dialog and the along-a-line dialog do alike with their controls and
// previews.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "settings/KlasaStilaKotiranja.h"

#include <functional>

class CBiracStilaKotePoprecnogPresekaSaPreviewom;
class CCmndGfxContext;
class CComboBox;
class CDialog;
class CId;
class CString;
template <class T> class OCArray;

class CMDSECTIONS_API CKontroleDijalogaPreseka
{
public:
    using FnStilovi = std::function<int(EKlasaStilaKotiranja, CString const&)>;

    // The comments of the drawing's list in order, one empty item when it has none.
    static void PopuniKomentare(CComboBox& cb);
    // The dimension styles dialog on the style; a style chosen there goes into the picker and
    // the name. False when nothing was chosen.
    static bool IzaberiStil(const FnStilovi& fn, CBiracStilaKotePoprecnogPresekaSaPreviewom& birac,
                            CString& stil);
    // The schedule box of a constant position enabled, its tick back from the remembered one
    // when it was disabled; of a variable one the tick remembered, the box cleared and disabled.
    static void SpecifikacijaPoPoziciji(CDialog& dlg, int id, bool konstantna, bool& zapamcena);
    // The preview's 2D-to-3D mapping back to the identity.
    static void JedinicnoMapiranje(CCmndGfxContext* gc);
    // The drawing's bars with the ids highlighted: kind 0 those of the formwork, 1 all.
    static void IstaknuteSipke(CCmndGfxContext* gc, int vrsta, const CId& oplata, const OCArray<CId>& ids);
    // The stirrup flag and the hook types of both ends of the position; false, unchanged, when it
    // does not open.
    static bool PodaciPozicije(const CId& pozicija, int& uzengija, int& kukaPocetak, int& kukaKraj);
    // True when the bar position has its steel and diameter, or none is chosen; else the error
    // box that asks for another one, and false.
    static bool PozicijaZaPresek(const CId& pozicija);
};
