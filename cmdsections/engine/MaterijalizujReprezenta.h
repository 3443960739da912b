// The stirrup of a section drawn as a representative bar of its position, with the spacing as
// its comment; and the section entities of one cut slab reinforcement placed with the jig.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "coresvc/OCArray.h"

class AcDbObjectId;
class CGeometrijaSipke;
class CId;
class CPodaciVagjenjePresekaPloce;
class CString;
class CTransform;
enum ETipKotiranjaPoprecnogPreseka : int;
enum ETipKuke : int;

// A representative bar of the geometry in entity list 0 of the position, with the position's
// hook kinds, transformed by t; its id is appended. The comment is "/" and the spacing (drawing
// units) in the unit of the spacing format of the drawing's default style of series in
// longitudinal section, empty for a spacing of 0 or less. The end-1 pointer kind is set only
// for an end 1 without hook. Nothing is made when the position cannot be opened.
CMDSECTIONS_API void MaterijalizujReprezenta(const CGeometrijaSipke& geometrija, const CId& pozicija,
                                             double razmak, int specifikacija, const CTransform& t,
                                             OCArray<AcDbObjectId>& ids, int zaobljen,
                                             const int* pokazivac1 = nullptr, const int* pokazivac2 = nullptr,
                                             const CId* wizard = nullptr);
// The same with the hook kinds given.
CMDSECTIONS_API void
MaterijalizujReprezentaSaKukama(const CGeometrijaSipke& geometrija, const CId& pozicija, double razmak,
                                int specifikacija, const CTransform& t, OCArray<AcDbObjectId>& ids,
                                ETipKuke kuka1, ETipKuke kuka2, int zaobljen, const int* pokazivac1 = nullptr,
                                const int* pokazivac2 = nullptr, const CId* wizard = nullptr);

// One section per instance transform of the cut record (its partial points when delimicno),
// each point moved by the instance transform and then t, placed with the jig; the ids are
// appended. 1 when every section was placed, 0 when the user cancelled one (those placed stay).
CMDSECTIONS_API int NapraviPresekePloce(int delimicno, const CPodaciVagjenjePresekaPloce& rez,
                                        const CTransform& t, ETipKotiranjaPoprecnogPreseka tip,
                                        const CString& stil, OCArray<AcDbObjectId>& ids);
