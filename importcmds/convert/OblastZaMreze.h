// The welded meshes of a mesh area of an imported slab: the pieces the area's outline gives
// once every segment has moved by what its data ask (cover, support, half a lap), the start
// corner of the sheets on a piece, and the meshes and mesh positions of the run's creation plan.
#pragma once

#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "entitystore/KarakteristikeMreze.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "importcmds/exchange/StruktureZaExportStavrix5.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CMreza;
class CPlanKreiranja;
class CPozicijaMreze;
class CSegment2d;
class CTacka2d;
class CToler;
class CTransform;
class CTransform2d;
class CVektor2d;

// The mesh positions and meshes of one import run in its plan, kept as the formwork's lists
// would hold them were each mesh written at once: positions in list order with their numbers
// (the first free one, or the number of the position a merge empties), meshes in their
// positions' lists, and the indices the merge and the position search read.
class CMrezeUvoza
{
public:
    // The formwork of the drawing the meshes go into; its mesh positions there count for the
    // free numbers only (the import formwork is new).
    CMrezeUvoza(CPlanKreiranja& plan, CId const& oplata);
    // False when the formwork or the document cannot be read: nothing can be planned.
    bool Spreman() const { return m_bSpreman; }
    CPlanKreiranja& Plan() { return m_plan; }
    CId const& Oplata() const { return m_idOplate; }
    double MetaraPoJedinici() const { return m_dMetara; }
    CString const& StilKote() const { return m_strStil; }
    int SlobodnihBrojeva() const { return (int)m_slobodni.size(); }

    // A mesh of the same layer, orientation and placed piece that takes one more kind, its
    // position's tally grown (a position of that tally, else a new one); false when none does.
    bool DodajUPostojecuMrezu(CPovrsina3d const& komad, CKarakteristikeMreze const& tip, CVektor2d const& VL,
                              CVektor2d const& VB, CId const& lejer);
    // The last position holding kind `tip` once and nothing else, -1 when none does.
    int NadjiPozicijuZaTip(CKarakteristikeMreze const& tip) const;
    // A new position of kind `tip` with count 1 and its sheet; -1 when no number is free.
    int NovaPozicija(CKarakteristikeMreze const& tip);
    // The mesh (tiled) joins position p (from NadjiPozicijuZaTip or NovaPozicija): its sheets get
    // their cutting indices against the position's other meshes.
    void DodajMrezu(int p, std::unique_ptr<CMreza> mreza, CId const& lejer);
    // The planned position object of position p.
    CPozicijaMreze const* PozicijaMreze(int p) const;

private:
    struct SPozicija
    {
        int plan = -1;
        int broj = 0;
        CKarakteristikeMreze tip[3];
        int kolicina[3] = {0, 0, 0};
        // Indices into m_mreze, in list order; -1 for a mesh moved away.
        std::vector<int> mreze;
        int brojMreza = 0;
        bool ziva = true;
    };
    struct SMreza
    {
        int plan = -1;
        int pozicija = -1;
        // Its place in the position's list.
        int mesto = 0;
        CId lejer;
        CVektor orijentacija, upravan;
        CPovrsina3d komad;
    };
    using KljucTalije = std::vector<std::pair<int, std::wstring>>;
    static KljucTalije Kljuc(CKarakteristikeMreze const* tip, int const* kolicina);
    int UListu(std::unique_ptr<CPozicijaMreze> p, SPozicija s);
    void Ukloni(int p);

    CPlanKreiranja& m_plan;
    CId m_idOplate;
    bool m_bSpreman = false;
    double m_dMetara = 1.0;
    int m_nSavijanje = 0;
    CString m_strStil;
    std::set<int> m_slobodni;
    std::vector<SPozicija> m_pozicije;
    std::vector<SMreza> m_mreze;
    // Meshes by the low x of their piece's extents in the piece's plane.
    std::multimap<double, int> m_poX;
    // Live positions by their tally, and those holding one kind once, by kind.
    std::map<KljucTalije, std::set<int>> m_poTaliji;
    std::vector<std::pair<CKarakteristikeMreze, std::set<int>>> m_jednostruke;
};

class COblastZaMreze
{
public:
    // The typical mesh is entry `tipskaMreza` of gBazaTipskihMreza (none when outside it).
    COblastZaMreze(CPodaciOblArm const& oblast, double zastitniSloj, int tipskaMreza, double naleganje);

    // The pieces of the area (metres): every segment moved by its rule, the holes cut out.
    void NapraviDelove(OCArray<CPodaciOblArm> const& oblasti, CToler const& tol);
    // Moves segment `segment` of `kontura` by d (positive inwards); on success the index map
    // follows the new indices, entry `stavka` leaves the worklist and `promena` is set.
    void PomeriSegment(double d, CPoliLinija2d& kontura, int segment, CArray<int>& mapa, CArray<int>& lista,
                       int stavka, bool& promena, CToler const& tol);
    // Half the lap of meshes at the segment: the largest of this area's and its neighbours',
    // at least 0.15 m.
    double PolovinaPreklopa(CSegment2d const& segment, OCArray<CPodaciOblArm> const& oblasti,
                            CPodaciSegmentaOblArmImp const& podaci) const;
    // The start corner and the two sheet vectors (metres) of a piece.
    void NadjiPocetakTabli(CTacka2d& ugao, CPovrsina2d const& komad, CVektor2d& vektorL, CVektor2d& vektorB,
                           CToler const& tol) const;
    // The part (0..1) of one sheet laid from the corner with L along u and B along v that lies
    // in the piece.
    double PokrivenostTable(CPovrsina2d const& komad, CTacka2d const& ugao, CVektor2d const& u,
                            CVektor2d const& v, CToler const& tol) const;
    // The meshes of the pieces planned into the run: t takes metres into drawing units, the
    // placement into the drawing. An area without a typical mesh gets none and one line.
    void Materijalizuj(CMrezeUvoza& uvoz, CTransform2d const& t, CTransform const& postavljanje,
                       int autoSecenje, int cikCak, int autoB, int autoL, int stranaCikCak,
                       OCArray<CPodaciOblArm> const& oblasti, CToler const& tol);

    CPodaciOblArm m_oblast;
    int m_nTipskaMreza = -1;
    double m_dZastitniSloj = 0.0;
    OCArray<CPovrsina2d> m_nizDelova;
    double m_dNaleganje = 0.0;

private:
    bool m_bImaTipsku = false;
    CKarakteristikeMreze m_tipska;
};
