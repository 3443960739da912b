// The anchoring dialog's records: what a caller hands to the dialog and reads back after OK, and
// the choices the dialog starts from, remembered while the module is loaded.
#pragma once

#include "command/CommandApi.h"
#include "classlib/CString.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"

// Lengths in drawing units.
class COMMAND_API CPodaciZaDlgTipSidrenja
{
public:
    // The dialog's faces.
    enum
    {
        kSidrenje = 0,        // anchorage shape at a bar end
        kDuzina = 1,          // a lap or anchorage length only
        kRavnomernaPodela = 2 // division into lapped parts
    };

    // An empty grade or item is filled by the dialog.
    CString m_strCelik;
    CString m_strOblArm;
    // Shown in the title line when not negative / positive.
    int m_nBrojPozicije = -1;
    int m_nKolicina = -1;
    int m_bUzengija = 0;
    // 1: at the bar's first node, 0: at its last.
    int m_bNaPocetku = 0;
    // In: the bar; out (mode 0): with the anchorage appended.
    CGeometrijaSipke m_geometrija;
    // Out (mode 0): the anchorage alone, from the bar end outward.
    CPoliLinija3d m_sidrenje;
    // Out (mode 0): shape 3 on an arc end; the commands swap hook kinds 1 and 2 there.
    int m_bZameniKuku = 0;
    int m_nKukaPocetak = 0;
    int m_nKukaKraj = 0;
    int m_nMod = kSidrenje;
    // Out (mode 1).
    double m_dDuzina = 0.0;
    // Out (mode 2).
    double m_dPreklop = 0.0;
    int m_nBrojDelova = 1;
    int m_bUniformno = 1;
    double m_dDuzinaDela = 1.0;
    // "Cela pozicija": shown, its state, ticked and disabled.
    int m_bPrikaziCeluPoziciju = 0;
    int m_bCelaPozicija = 1;
    int m_bCelaPozicijaObavezno = 0;
};

// Lengths in metres.
class COMMAND_API CDefaultPodaciZaDlgTipSidrenja
{
public:
    int m_bObrni = 0;
    // A name the standard lacks selects its first class.
    CString m_strBeton;
    // 1 to 4.
    int m_nOblik = 1;
    // 0 ls1 (ls3), 1 ls2 (ls4), 2 n x diameter; others read as 0.
    int m_nIzborDuzine = 0;
    double m_dD1 = 0.1;
    double m_dD2 = 0.1;
    int m_nN = 40;
    // 1: ls is n x the current diameter; 0: m_dLs.
    int m_bLsOdN = 0;
    double m_dLs = 0.0;
    // "Cela pozicija" remembered per mode.
    int m_bCelaPozicijaMod1 = 0;
    int m_bCelaPozicijaMod0 = 1;
    int m_bCelaPozicijaMod2 = 1;
    // "Nastavljanje armature" in mode 0 (laps offered), "Sidrenje armature" in mode 1.
    int m_bPreklopMod0 = 0;
    int m_bSidrenjeMod1 = 0;
    int m_bUniformnoMod2 = 1;
};

COMMAND_API extern CDefaultPodaciZaDlgTipSidrenja gDefaultSidrenjeData;

// Runs the anchoring dialog over the data; nonzero after OK.
COMMAND_API int gfnStartDlgTipSidrenjaArmature(CPodaciZaDlgTipSidrenja& data);

class CTacka;

// The command Sidr: anchors one end of each bar the user picks, until the pick is cancelled.
COMMAND_API void KomandaSidrenje();
// 1 when the point of the polyline nearest to p lies in its first half: the first node is
// anchored, else the last.
COMMAND_API int SidrenjeNaPocetku(const CPoliLinija3d& poli, const CTacka& p);
