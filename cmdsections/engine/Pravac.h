// A row of bars across a cross section: its level (Y in the section plane), the bars laid on
// it, the pieces of each bar still to be laid, its primary points (where it meets the stirrups)
// and its bar places in order along it, how far its bars were moved across it and the shift of
// the distance correction. An oblique row keeps its two given segments and the transforms into
// and out of its own frame, in which positions along it are measured.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "cmdsections/engine/PodaciTackePravca.h"
#include "cmdsections/engine/PrimarnaTacka.h"
#include "classlib/CArray.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Transform2d.h"

class CGabarit;
class CPodaciSerijeZaPresek;
class CPoliLinija3d;
class CRasporedSipakaPravca;
class CToler;

class CMDSECTIONS_API CPravac
{
public:
    CPravac() = default;
    CPravac(const CPravac& other);
    CPravac& operator=(const CPravac& other);

    const OCArray<CPodaciTackePravca>& DajNizPodatakaTacaka() const { return m_nizPodatakaTacaka; }

    // Makes the row oblique with the two segments and the transform into its frame.
    void PostaviKosiPravac(const CDuz2d& prva, const CDuz2d& druga, const CTransform2d& uPravac);
    bool Kos() const { return m_bKos != 0; }
    // The position of the point along the row: its X, for an oblique row in the row's frame.
    double DajPolozajTackeDuzPravca(const CTacka& tacka) const;
    // Moves the point along the row to the position; Z stays.
    void PostaviPolozajTackeDuzPravca(CTacka& tacka, double polozaj) const;
    // 1 when every place holds a bar (also without places), else 0.
    int PopunjeneSvePrimarneTacke() const;
    void ZameniSkupinu(int mesto, int skupina);
    // Swaps the bars and the groups of the two places; points and types stay with the places.
    void ZameniMestaSipkam(int a, int b);
    void IskushajRedosledTacaka() {}

    // Stirrup data of a section, one entry per stirrup: the straight and the bent polylines,
    // per bent segment the straight segment it comes from (negative: added by bending), and the
    // bar diameters in drawing units.
    using Poligoni = OCArray<CPoliLinija3d>;
    using Precnici = CArray<double>;

    // Fills the places from the primary points and lays the bars, pairs from both ends first.
    void RasporediPrimarneTacke();
    // Gives the free places bars from the pieces left: pairs of one bar from both ends, then
    // pairs of two bars, then single bars from the left.
    void PopuniSlobodnaMesta();
    // Spreads the bars still to be laid as secondary places over the gaps between the placed
    // primary places in proportion to the gaps' widths (beside a single primary place, towards
    // the far side of the stirrup extents), then fills the free places.
    void NalazenjeIPopunjavanjeSekundarnihTacaka(const CGabarit& gabarit);
    // Lays all bars of the row evenly on the circle inside a circular stirrup or a spiral (the
    // first segment of krug is its arc), the positions interleaved. With the hook flag, and not
    // for a spiral, the first bar sits inside the bend that bending added at the start of
    // savijena. a: the stirrup bar's diameter; b: the lap length of the circular bar.
    void RasporediTackeNaKrugu(const CPoliLinija3d& krug, const CPoliLinija3d& savijena,
                               const OCArray<int>& mapa, double a, double b, int kuka, int spirala,
                               const CToler& tol);
    // Moves the occupied primary places (all for mesto -1) from the stirrup axis to where the
    // bar touches the inside of the stirrup; every move starts again from the base point.
    void PomeranjePrimarnihTacaka(const Poligoni& prave, const Poligoni& savijene, const OCArray<int>* mape,
                                  const Precnici& precnici, const CToler& tol, int mesto);
    // Moves secondary places that lie on a stirrup side off that side into the stirrup; for
    // all places (-1) the displacement becomes the mean Y change.
    void PomeranjeSekundarnihTacaka(const Poligoni& prave, const Precnici& precnici, const CToler& tol,
                                    int mesto);
    // Moves the listed places again, each by itself, with the default tolerance.
    void OsveziPomeranjaTacaka(const CArray<int>& mesta, const Poligoni& prave, const Poligoni& savijene,
                               const OCArray<int>* mape, const Precnici& precnici);
    // Spaces the run of secondary places around mesto evenly between its neighbours; the
    // re-spaced places are listed in preuredjena (left as it was when there is nothing to do).
    void PreurediDrugostepene(int mesto, const Poligoni& prave, const Poligoni& savijene,
                              const OCArray<int>* mape, const Precnici& precnici, CArray<int>& preuredjena);
    void PreurediSveDrugostepene(const Poligoni& prave, const Poligoni& savijene, const OCArray<int>* mape,
                                 const Precnici& precnici);
    // Drops the empty places, then lists each place's point, position, index and group.
    void DajTackeZaCrtanje(OCArray<CTacka>& tacke, OCArray<CId>& pozicije, CArray<int>& indeksi,
                           CArray<int>& skupine, const CToler& tol);

    // Drops the empty places, then lists the positions of the row in the order they first
    // appear, with the number of places of each and, position after position, the places' final
    // points and groups in row order.
    void GetTackePoPozicijah(OCArray<CId>& pozicije, CArray<int>& brojevi, OCArray<CTacka>& tacke,
                             CArray<int>& skupine);

    // Describes the row for the memory of arrangements: the working drawing, the level, the
    // stirrups of the records and one record per place (type, offset 0, bar kind, group).
    void PopuniRasporedSipaka(CRasporedSipakaPravca& raspored,
                              const OCArray<CPodaciSerijeZaPresek>& serije) const;

    // The diameter of a drawn bar in drawing units; 0 when the id opens as no bar of a position
    // whose steel and shaping the document's standard knows.
    static double GetFiSipke(const CId& sipka);

    double m_dNivo = 0;
    OCArray<CId> m_nizSipki;
    CArray<int> m_nizPreostalihKomada;
    OCArray<CPrimarnaTacka> m_nizPrimarnihTacaka;
    OCArray<CPodaciTackePravca> m_nizPodatakaTacaka;
    double m_dPomeraj = 0;
    double m_dPomak = 0;
    int m_bKos = 0;
    CDuz2d m_prvaDuz;
    CDuz2d m_drugaDuz;
    CTransform2d m_uPravac;
    CTransform2d m_izPravca;
};
