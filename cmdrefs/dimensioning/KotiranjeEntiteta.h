// What a dimension of placed reinforcement takes and how its texts line up: the rules by which
// entities at a point or on a fence join one dimension, the groups of fence crossings, the line
// spacing of a style class, the stacking of texts along a fence, the style of a candidate and
// the creation of a dimension in the drawing.
#pragma once

#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"
#include "settings/KlasaStilaKotiranja.h"

#include <memory>
#include <vector>

class CBaseManager;
class CDuz;
class CKota;

// Entities offered in the host's order, each taken or not; the first entity taken fixes the
// class of the dimension and whether it is a spiral.
class CIzborEntitetaKote
{
public:
    enum ERezultat
    {
        erNista = 0,
        erSpirala = 1,
        erObicno = 2,
    };

    // The preset entity, when not null, is taken first whatever it is and fixes the class.
    CIzborEntitetaKote(CBaseManager& mgr, const CId& zadati);

    // At a point: the entity is taken with that point.
    bool PonudiUTacki(const CId& id, const CTacka& tacka);
    // On a fence: the entity is taken with its first crossing point; an excluded one is not.
    bool PonudiNaOgradi(const CId& id, const CDuz& ograda, const OCArray<CId>& iskljuceni);

    ERezultat Rezultat() const { return m_eRezultat; }
    const OCArray<CId>& Entiteti() const { return m_ids; }
    const OCArray<CTacka>& Tacke() const { return m_tacke; }

private:
    // Rules of kind and class without the place; the entity's class and spiral flag.
    bool Prihvatljiv(const CId& id, bool& spirala) const;
    void Uzmi(const CId& id, const CTacka& tacka, bool spirala);

    CBaseManager& m_mgr;
    CId m_idZadati;
    bool m_bKlasaZadata = false;
    EKlasaStilaKotiranja m_eKlasa = Sipka;
    ERezultat m_eRezultat = erNista;
    OCArray<CId> m_ids;
    OCArray<CTacka> m_tacke;
};

// The entities crossed at one point of a fence.
struct SGrupaPreseka
{
    OCArray<CId> ids;
    CTacka tacka;
};

// Entities with their crossing points grouped by equal point, groups in order of first
// appearance.
std::vector<SGrupaPreseka> GrupisiPreseke(const OCArray<CId>& ids, const OCArray<CTacka>& tacke);
// The groups by the distance of their point from T, the farthest first (equal ones keep order).
void SortirajOdTeksta(std::vector<SGrupaPreseka>& grupe, const CTacka& T);

// The distance of two text lines of a class in drawing units: (n + 1) · h · scale / metres per
// unit; h alone for a damaged document (scale or metres not positive) or without one.
double RazmakRedova(CBaseManager& mgr, EKlasaStilaKotiranja klasa);

// The step between stacked texts at P for the start point S and the direction d: the line
// through P moved by the spacing s across d, met along d with the line through P and S, away
// from S. The null vector when the lines do not meet or P equals S.
CVektor KorakSlaganja(const CTacka& P, const CTacka& S, const CVektor& d, double s);
// The stacking vector of a multi-segment dimension from P0 to P with the direction v: as
// KorakSlaganja, but no longer than s / sin(pi/4); when the lines do not meet, P - P0 of that
// length. The null vector for a null v or when P equals P0.
CVektor VektorSlaganja(const CTacka& P0, const CTacka& P, const CVektor& v, double s);

// A text direction d may be taken with the fence (start to text point) when its angle to it
// lies between 22.5 and 157.5 degrees; always for a fence of no length.
bool PravacDozvoljenPremaOgradi(const CVektor& d, const CVektor& ograda);

// The candidate takes the class of its first entity and the drawing's default style of that
// class (the stirrup subclass for a stirrup bar when stirrups keep their own style).
// Without the subclass the plain default style is taken for stirrups too.
void PostaviStilKandidata(CBaseManager& mgr, CKota& kota, bool podRazred = true);
// A candidate of the group: its entities attached at its point, class and default style set.
std::unique_ptr<CKota> KandidatGrupe(CBaseManager& mgr, const SGrupaPreseka& g, bool podRazred = true);
// The candidates of the groups, in their order, merge into one ("SpajanjeKota").
bool GrupeSeSpajaju(CBaseManager& mgr, const std::vector<SGrupaPreseka>& grupe, bool podRazred = true);
// Every candidate takes the drawing's current default style of its class (plain subclass).
void PrimeniStiloveKandidata(CBaseManager& mgr, const OCArray<CKota*>& kandidati);
// The same default style name of the class of the first entity as a candidate would get;
// empty without a class.
CString DefaultStilPrvogEntiteta(CBaseManager& mgr, const CId& prvi, EKlasaStilaKotiranja* klasa = nullptr,
                                 bool podRazred = true);

// A new dimension in model space with the candidate's entities and points, text point and
// direction, in the default style of its first entity's class and with that entity's size
// factor. The null id, nothing made, without entities, when they lack one common class or when
// the drawing refuses it. The caller keeps nothing of the drawing open.
// A multi-segment dimension takes each entity with its dimension line (their extents tested for
// too large coordinates until one test fails), the plain default style and no size factor.
CId NapraviKotu(CBaseManager& mgr, const CKota& kandidat, bool viseSegmentna = false);
