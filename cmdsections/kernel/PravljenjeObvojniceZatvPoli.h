// The closed contours that the axes of a section's stirrups bound: every segment is cut where
// it meets another, repeats are dropped, and walks turning as far as they can to one side
// trace the boundary of every face of the resulting planar graph.
#pragma once

#include "classlib/CArray.h"
#include "classlib/CMap.h"
#include "cmdsections/CmdSectionsApi.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/TemeViseSegmenata.h"
#include "geometryzvx/primitives/Toler.h"

class CPoliLinija3d;
class CSegment2d;
class CVektor2d;

namespace ObvojnicaTests
{
class Proba;
}

class CMDSECTIONS_API CPravljenjeObvojniceZatvPoli
{
public:
    // The polylines lie in the plane z = 0; tol serves the cutting and the removal of repeats.
    CPravljenjeObvojniceZatvPoli(OCArray<CPoliLinija3d> const& uzengije, CToler const& tol);
    CPravljenjeObvojniceZatvPoli(CPravljenjeObvojniceZatvPoli const&) = delete;
    CPravljenjeObvojniceZatvPoli& operator=(CPravljenjeObvojniceZatvPoli const&) = delete;
    ~CPravljenjeObvojniceZatvPoli();

    // Walks the contours into m_aKonture and deletes the segments; a second call adds nothing.
    void Napravi();

    // The unit direction of travel where a run arrives: at the start when dolazakNaPocetak.
    static void TangentaNaKraju(CSegment2d const& seg, bool dolazakNaPocetak, CVektor2d& out,
                                CToler const& tol);

    // savijena, the stirrup after its bends and hooks, gets its start extended back to the
    // second node of osnovna, the stirrup as drawn, and then begins there.
    static void ZatvoriPocetakUzengije(CPoliLinija3d const& osnovna, CPoliLinija3d& savijena,
                                       CToler const& tol);

    int BrojSegmenata() const { return m_aSegmenti.GetSize(); }

    OCArray<CPoliLinija2d> m_aKonture;

private:
    friend class ObvojnicaTests::Proba;

    void _NapraviTemena();
    void _ObidjiKonture();
    void _ObrisiSegmente();
    // The turn from the current segment onto candidate code s at a vertex, by the U-turn rule.
    double _Ugao(int tekuci, bool tekuciNapred, int s, bool levo) const;
    // Whether candidate code s beats the best code at a tie.
    bool _PobedjujeNaJednakom(int najbolji, int s, bool levo) const;
    // The code to leave by after arriving with code dolazak on segment tekuci; false at a free end.
    bool _Izaberi(int tekuci, bool napred, int dolazak, bool levo, int& izbor) const;

    CToler m_Toler;
    CArray<CSegment2d*, CSegment2d*> m_aSegmenti;
    OCArray<CTemeViseSegmenata> m_aTemena;
    CMap<int, int, int, int> m_mapKrajTeme;
};
