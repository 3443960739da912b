// What the conversions of beam-type content share: where a new bar position's entities go, and
// a vector through a transform.
#pragma once

#include "entitystore/Id.h"

#include <map>
#include <memory>

class CBaseManager;
class COplata;
class CPlanKreiranja;
class CPozicijaSipke;
class CToler;
class CTransform;
class CVektor;
class S4Entity;

// An equal position of the formwork, else a position planned by the conversion.
struct SMestoPozicije
{
    int planirana = -1;
    CId postojeca;
};

// The positions a conversion planned by the length of their geometry (plan indices).
using TPlaniranePozicije = std::multimap<double, int>;

// The place of position p: an equal position of formwork o (found within radna), else the first
// equal one of those this conversion planned, else p planned as new while the formwork has a free
// number. False when there is no place: what p was for is left out.
bool SmestiPoziciju(CBaseManager& mgr, COplata const& o, CId const& oplata, CToler const& radna,
                    std::unique_ptr<CPozicijaSipke> p, TPlaniranePozicije& planirane, CPlanKreiranja& plan,
                    SMestoPozicije& mesto);
// The entity planned into list `lista` of the position's place; its plan index.
int DodajUPoziciju(CPlanKreiranja& plan, SMestoPozicije const& mesto, int lista, std::unique_ptr<S4Entity> e,
                   CId const& lejer);
CVektor SlikaVektora(CTransform const& t, CVektor const& v);
