// The input of one tiling of a slab area with bar series: the area, the data of its edge
// segments, the reinforcement of both bar directions and the slab data. The area computation
// adds the pieces to tile and the working frames. Lengths in metres, angles in radians.
#pragma once

#include "command/CommandApi.h"
#include "command/tiling/GranicnaKontura.h"
#include "command/tiling/PodaciArmatureSerZaPopl.h"
#include "command/tiling/PodaciSegmentaOblArm.h"
#include "classlib/CMap.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Transform2d.h"

// Segment data keyed by contour * 65536 + segment; contour 0 is the outline, k the k-th hole.
typedef CMap<unsigned long, unsigned long, CPodaciSegmentaOblArm, CPodaciSegmentaOblArm const&>
    CMapaPodatakaSegmenata;

class COMMAND_API CPodaciZaPoplSerSipki
{
public:
    // The concrete class whose anchorage lengths a tiling uses; process-wide.
    static CString m_strTipSidrenja;

    CPodaciZaPoplSerSipki();
    CPodaciZaPoplSerSipki(CPodaciZaPoplSerSipki const&) = delete;
    CPodaciZaPoplSerSipki& operator=(CPodaciZaPoplSerSipki const&) = delete;
    ~CPodaciZaPoplSerSipki();

    static unsigned long KljucSegmenta(int kontura, int segment)
    {
        return (unsigned long)kontura * 65536ul + (unsigned long)segment;
    }

    // The bending flags from the bending variant and the top-zone choice.
    void EnumToFlags();

    CTransform2d const& GetOrtoTr1() const { return m_trOrto1; }
    CTransform2d const& GetOrtoTr2() const { return m_trOrto2; }

    double m_dMetaraPoJedinici = 0.01;
    CPovrsina3d m_Povrsina;
    // Of the computed (ironed) area; refilled by the area computation.
    CMapaPodatakaSegmenata m_mapSegmentiOblasti;
    // Of the area as given.
    CMapaPodatakaSegmenata m_mapSegmenti;
    CPodaciArmatureSerZaPopl m_Armatura1;
    CPodaciArmatureSerZaPopl m_Armatura2;
    CId m_idLejer;
    CId m_idOplata;
    CString m_strCelik;
    CString m_strStilKote;
    int m_nVarijantaPovijanja = 1;
    int m_nPovGore = 1;
    bool m_bTemeljna = false;
    double m_dDebljinaPloce = 0.25;
    double m_dZastitniSloj = 0.02;
    bool m_bOgranicenaDuzinaSipki = false;
    double m_dNagib = 0.0;
    // 1 along m_Armatura1, 2 along m_Armatura2.
    int m_nPravacNagiba = 2;
    // 0 bottom zone, 1 top zone.
    int m_nZona = 0;
    // The directions the area was given with: 0 both, 1 only m_Armatura1, 2 only m_Armatura2.
    int m_nPravci = 0;
    // 0 by bar diameter, 1 m_Armatura1 outside, 2 m_Armatura2 outside.
    int m_nRedosledSlojeva = 0;
    bool m_bPovijanjeA = false;
    bool m_bPovijanjeB = false;
    bool m_bPovijanjeC = false;
    int m_bPovijanjeDole = 0;
    int m_bPovijanjeGore = 0;
    int m_bGenKon = 1;
    int m_bEnable2 = 1;
    // 2 keeps the angle of m_Armatura1 at that of m_Armatura2 plus 90 degrees.
    int m_nVezaUglova = 2;
    CPovrsina3d m_PovrsinaUneta;
    OCArray<CPoliLinija3d> m_arrDodateRupe;
    OCArray<CGranicnaKontura> m_arrKomadi1;
    OCArray<CGranicnaKontura> m_arrKomadi2;
    bool m_bImaVarijabilne = false;
    CPodaciArmatureSerZaPopl* m_pArmaturaProracuna = nullptr;
    CTransform2d m_trOrto1;
    CPovrsina2d m_PovrsinaOrto1;
    CTransform2d m_trOrto2;
    CPovrsina2d m_PovrsinaOrto2;
};
