// Drawing of bars, cross sections and series that exist in the drawing into a preview's
// context: a given list, or every bar position of the drawing with some of them highlighted
// (drawn last, in their own colours) and the rest dimmed; and the marking of a bar geometry
// with the values of its change laws.
#pragma once

#include "command/CommandApi.h"
#include "classlib/CArray.h"
#include "classlib/CMap.h"
#include "classlib/CString.h"
#include "settings/ZakonPromene.h"

class CCmndGfxContext;
class CGeometrijaSipke;
class CId;
struct pgLinija;

// A bending override of one bar position for a highlighted redraw.
struct COMMAND_API SSavijanjePozInfo
{
    int m_nTipKukePocetak = 0;
    int m_nTipKukeKraj = 0;
    int m_bUzengija = 0;
    CString m_strCelik;
    CString m_strOblArm;
};

class COMMAND_API CHighlightedRedrawUtility
{
public:
    using CIstaknute = CMap<long long, long long, int, int>;
    using CSavijanja = CMap<long long, long long, SSavijanjePozInfo, SSavijanjePozInfo>;

    // The entities of ids in order; without a pen each in its own colours.
    static void Redraw(CCmndGfxContext* gc, CArray<CId> const& ids, pgLinija const* pero);
    // Every bar position of the drawing: eTipPrikaza 0 those of the formwork oplata, 1 those of
    // all formworks, anything else nothing. Highlighted positions (keys of istaknute) are drawn
    // after all others.
    static void HighlightedRedraw(CCmndGfxContext* gc, int eTipPrikaza, CId& oplata,
                                  CIstaknute const& istaknute, CSavijanja const& savijanja);
    // The laws the labels of the geometry need: a polyline's segments, 2 for a ring, 3 for a
    // spiral.
    static int BrojZakona(CGeometrijaSipke const& geometrija);
    // The laws of a variable bar position, one per segment.
    static void InicijalizacijaZakonaPromeneSegmenata(CId& pozicija, CArray<SZakonPromene>& zakoni);
    // The values of the laws along the bar: a polyline's segments, a circle's diameter and lap, a
    // spiral's axis length, pitch and diameter. Too few laws throw the invalid-argument
    // exception of the class library.
    static void ObelezavanjeGeometrijeSipke(CCmndGfxContext* gc, double mera,
                                            CGeometrijaSipke const& geometrija, double, double tacnost,
                                            CArray<SZakonPromene>& zakoni, int tekuciSegment,
                                            int vrednostIznad, int brojeviSegmenata);
    // How one law is written: "~" undefined, a constant with the editing precision of tacnost,
    // a range smaller value first.
    static CString TekstZakona(SZakonPromene const& zakon, double tacnost);
};
