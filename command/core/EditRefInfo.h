// What a dimension or specifier labels, in three numbers: the dimension style class, the
// instance kind of the labelled entity and the bar geometry kind of its position.
#pragma once

#include "command/CommandApi.h"
#include "entitystoretypes/TipInstance.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "settings/KlasaStilaKotiranja.h"

class CBaseManager;
class CId;

struct COMMAND_API SEditRefInfo
{
    // The edited kind, which chooses the set of dimension styles.
    enum ETip : int
    {
        etNema = -1,
        etSipka = 0,
        etSpirala = 1,
        etSerijaUOsnovi = 2,
        etSerijaUPoduznomPreseku = 3,
        etSerijaUPoprecnomPreseku = 4,
        etPoprecniPresek = 5,
        etSpecifikatorSipke = 6,
        etSpecifikatorSpirale = 7,
        etSpecifikatorSerije = 8,
        etMreza = 9,
        etSimbolPreseka = 10,
        etMontArm = 11,
    };

    SEditRefInfo() = default;
    SEditRefInfo(EKlasaStilaKotiranja klasa, ETipInstance tipInstance, ETipGeometrijeSipke tipGeometrije)
        : klasa(klasa), tipInstance(tipInstance), tipGeometrije(tipGeometrije)
    {
    }
    // Read from a drawn entity: an instance describes itself, a dimension its first entity, a
    // specifier its entity, a section symbol its style class alone. Three zeros for a null id,
    // an entity that does not open, and a reference whose entity does not open or is no
    // instance a reference can label. A null manager is a short transaction on the working
    // drawing.
    SEditRefInfo(const CId& entitet, CBaseManager* manager);
    // A record of the kind: the inverse of Tip(); three zeros for a kind outside 1..11.
    explicit SEditRefInfo(ETip tip);

    ETip Tip() const;
    // Records compare by their kinds.
    bool operator==(const SEditRefInfo& other) const { return Tip() == other.Tip(); }
    bool operator<(const SEditRefInfo& other) const { return Tip() < other.Tip(); }

    EKlasaStilaKotiranja klasa = Sipka;
    ETipInstance tipInstance = tiSipka;
    ETipGeometrijeSipke tipGeometrije = tgsPoli;
};
