// Queries of a bar position that the readers and the cutting plan ask without knowing whether it
// is constant or variable. A null position answers 0 (an empty length, an empty geometry).
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "settings/BrojKomada.h"
#include "settings/ZakonPromene.h"

class APozicijaSipke;

class ENTITYSTORE_API CVirtualInterface
{
public:
    // Non-zero for a constant position.
    static int Konstantna(const APozicijaSipke* pozicija);
    // The pieces of one formwork in the schedule.
    static int BrojKomadaZaSpecifikaciju(const APozicijaSipke* pozicija);
    // The same as a piece count: a variable position answers factor times count for its
    // double-sided series.
    static SBrojKomada SBrojKomadaZaSpecifikaciju(const APozicijaSipke* pozicija);
    // The schedule length of one bar in metres; with k = 1 the length corrections are in it. A
    // variable position answers the law from its shortest to its longest bar (kind 1), a
    // constant law when they are equal.
    static SZakonPromene DuzinaGeometrijeZaSpecifikaciju(const APozicijaSipke* pozicija, int k);
    // The sum of the schedule lengths of all bars of one element in metres; with k = 1 every bar
    // carries its length correction.
    static double UkupnaDuzinaPozicijeZaSpecifikaciju(const APozicijaSipke* pozicija, int k);
    // The position's geometry; a variable position's first computed bar (its own geometry when
    // it computes none).
    static CGeometrijaSipke GetGeometrijuSipke(const APozicijaSipke* pozicija);
    // An end of kind thread (3) or coupler (4).
    static bool ImaNavoj(const APozicijaSipke* pozicija);
    // Over all pieces of one element: threaded ends (a coupler end is threaded too) and couplers.
    // Couplers to a smaller or a larger bar stay 0: no mating diameter is kept.
    static void DajBrojNavojaSpojnica(const APozicijaSipke* pozicija, int& navoja, int& spojnica,
                                      int& spojnicaSaManjom, int& spojnicaSaVecom);
};
