// Tidying of the series a tiling made: joining of series that continue each other, the series
// lines staggered along their bars and the representatives moved into free stretches.
#pragma once

#include "command/CommandApi.h"
#include "command/tiling/CuvaPocPodSerije.h"
#include "classlib/CArray.h"
#include "entitystore/Id.h"

class ASerija;
class CKonstSerijaUosnovi;
class CDuz;

class COMMAND_API CPodesavanjePolozajaSerija
{
public:
    // The series of ids (others stay) are adjusted; on return the list holds the remaining
    // series, shortest first, then the other ids in their order. A list without series is
    // left untouched. bSpajanje not 0 joins joinable series first.
    static void PodesavanjePolozaja(CArray<CId, CId const&>& ids, CMapaPocPodataka const& mapa,
                                    int bSpajanje);

private:
    static void SpajanjeSpojivih(CArray<CId, CId const&>& serije, CMapaPocPodataka const& mapa, double S);
    static int SpojiDveSerijeAkoMoze(CId prva, CId druga, CCuvaPocPodSerije const& p1,
                                     CCuvaPocPodSerije const& p2, double S);
    static int SetParametarSipke(ASerija* serija, double x);
    static int SetParametarSerije(ASerija* serija, double x);
    static void GetSimbolicnuGeometrijuSerije(ASerija const* serija, CDuz& tetiva, CDuz& reprezent,
                                              int& zakrivljena);
    static void GetKljucnuGeometrijuKonstantneSerije(CKonstSerijaUosnovi const* serija, CDuz& tetiva,
                                                     CDuz& r0, CDuz& r1, CDuz& r2);
    // The saved data of a series: from the map, else from a constant series in plan whose line
    // has one segment; false when it has none.
    static bool PocetniPodaci(CId id, CMapaPocPodataka const& mapa, CCuvaPocPodSerije& out);
};
