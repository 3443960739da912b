// The conversion of one legacy drawing, and the erasing of its legacy data afterwards.
#pragma once

#include "entitystore/Id.h"

#include <memory>
#include <unordered_map>
#include <vector>

class AcDbDatabase;
class AProgressController;
class APozicijaSipke;
class ClPozicijaMrezeBase;
class ClPozicijaSipkeBase;
class ClStandard;
class CKonvertorPropisa;
class CKonvGreske;
class CPozicijaMreze;
class AcDbEntity;
class ASipka;
class S4Entity;
class CBaseManager;
class ClInstancaBase;
class ClKotaSipke;
class CPlanKreiranja;
class CPoprecniPresek;
class CPropis;
class ASerija;
class ClSerija;
class ClSpecifikator;
class S3BaseManager;
class S3DbEntity;
struct SKonvertovanaKota;
struct SNovaKota;

// A legacy object's id to what was made of it: the handle of the planned object while the
// conversion plans, the new id once the plan is applied. A missing key is "not found"; writing
// a key again replaces its value.
class MapaIdova
{
public:
    bool Lookup(const CId& stari, CId& novi) const;
    void SetAt(const CId& stari, const CId& novi);
    bool LookupPlan(const CId& stari, int& plan) const;
    void SetPlan(const CId& stari, int plan);
    // The plan applied: each planned key takes the new id of its handle (ids in plan order).
    void Primenjeno(const std::vector<CId>& novi);
    int GetCount() const { return (int)m_stavke.size(); }

private:
    struct SStavka
    {
        int plan = -1;
        CId id;
    };
    struct SHes
    {
        size_t operator()(const CId& id) const { return std::hash<__int64>()(id.AsInt64()); }
    };
    std::unordered_map<CId, SStavka, SHes> m_stavke;
};

// The converters of the legacy kinds, one table; a kind without one answers null and is
// recorded as not converted.
struct SKonvertori
{
    using FnPozicijaSipke = std::unique_ptr<APozicijaSipke> (*)(const ClPozicijaSipkeBase&,
                                                                const CKonvertorPropisa&, CKonvGreske&);
    using FnPozicijaMreze = std::unique_ptr<CPozicijaMreze> (*)(const ClPozicijaMrezeBase&, CKonvGreske&);
    FnPozicijaSipke pozicijaSipke = nullptr;
    FnPozicijaMreze pozicijaMreze = nullptr;

    // The first pass's kinds: members of positions, planned into their new position's list.
    // A legacy cross-section element into a section of its converted position.
    using FnPoprecniPresek = std::unique_ptr<CPoprecniPresek> (*)(const AcDbEntity*, CBaseManager&);
    FnPoprecniPresek poprecniPresek = nullptr;
    // A drawn bar or a representative (not a specifier) into a bar of its converted position.
    using FnSipka = std::unique_ptr<ASipka> (*)(const ClInstancaBase&, S3BaseManager&, const CPlanKreiranja&,
                                                const MapaIdova&);
    FnSipka sipka = nullptr;
    // A legacy series into a series of its converted position.
    using FnSerija = std::unique_ptr<ASerija> (*)(const ClSerija&, const CPlanKreiranja&, const MapaIdova&,
                                                  CBaseManager&, CKonvGreske&);
    FnSerija serija = nullptr;
    // A legacy mesh or mesh in section into a list of its converted mesh position.
    using FnMreza = std::unique_ptr<S4Entity> (*)(const AcDbEntity&, CBaseManager&, const CPozicijaMreze&,
                                                  int& lista);
    FnMreza mreza = nullptr;
    // The label a converted member carried itself (a spiral bar's), added once the plan is applied.
    using FnKotaEntiteta = SNovaKota (*)(const S3DbEntity&, CBaseManager&);
    FnKotaEntiteta kotaEntiteta = nullptr;

    // The second pass's kinds: labels of what the first pass made, found through the entity map.
    using FnKota = SKonvertovanaKota (*)(const ClKotaSipke&, CBaseManager&, const CPlanKreiranja&,
                                         const MapaIdova&);
    FnKota kota = nullptr;
    // A legacy specifier into the plan, over the bar that the entity map made of its target.
    using FnSpecifikator = bool (*)(const ClSpecifikator&, CBaseManager&, CPlanKreiranja&, const MapaIdova&);
    FnSpecifikator specifikator = nullptr;

    // The converters that have landed.
    static const SKonvertori& Ugradjeni();
};

// Converts the legacy data of the legacy drawing into the target one (null: EntityStore's
// default drawing) through one creation plan applied in one transaction; true only when every
// object was converted. Null converter, progress or report: local ones, no progress display.
// With commitSaRezultatom a false result keeps nothing.
bool KonvertujBazu(AcDbDatabase* legacy, AcDbDatabase* cilj, bool commitSaRezultatom,
                   CKonvertorPropisa* konvertor, AProgressController* progres, CKonvGreske* izvestaj);
bool KonvertujBazu(AcDbDatabase* legacy, AcDbDatabase* cilj, bool commitSaRezultatom,
                   CKonvertorPropisa* konvertor, AProgressController* progres, CKonvGreske* izvestaj,
                   const SKonvertori& konvertori);

// The regulation step: the automatic mapping of the legacy standard onto the regulation.
// -1: the automatic mapping stays.
int KonvertujPropise(CKonvertorPropisa& konvertor, const ClStandard& standard, const CPropis& propis);

// Erases every legacy entity (model space and block definitions), every legacy object of
// "DictS3" and "DictS3Id" and the two dictionaries themselves; null is the default drawing.
// Always true.
bool ObrisiLegacyPodatke(AcDbDatabase* database);
