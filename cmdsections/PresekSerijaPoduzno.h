// Stirrup series drawn in longitudinal section that a cutting line cuts: the cut tests, the
// further series of the same section, the order of the cut parameters along the line and the
// default stacking of the sections. Series lines and areas are in drawing coordinates.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "classlib/CArray.h"
#include "coresvc/OCArray.h"

class CEntityIterator;
class CDuz;
class CKonstSerijaUpoduznomPreseku;
class CPodaciSerijeZaPresek;
class CPoliLinija3d;
class CPromSerijaUpoduznomPreseku;

// {parameter, series index}: one end of a series' band along the cutting line.
struct SParametarPreseka
{
    double m_dParametar = 0;
    int m_nSerija = 0;
};

// 1 when the line cuts the constant series: the parameters of the line at the parallel line
// and at the series line are appended, with the spacing of the series segment met.
CMDSECTIONS_API int PresekKonstSerijePoduzno(const CKonstSerijaUpoduznomPreseku& serija,
                                             const CPoliLinija3d& rez, CArray<double>& parametri,
                                             double& razmak);
// 1 when the line cuts the primary drawing of the variable series across frame sides 0 and 2
// (both parameters appended), with the nearest bar and its segment's spacing.
CMDSECTIONS_API int PresekPromSerijePoduzno(const CPromSerijaUpoduznomPreseku& serija,
                                            const CPoliLinija3d& rez, int& indeksSipke,
                                            CArray<double>& parametri, double& razmak);
// Appends the series after the iterator's (the first record) that the line cuts in the same
// plane and direction; a cut series that does not belong has its parameters dropped.
CMDSECTIONS_API void SakupiSerijeIsteRavni(CEntityIterator& it, const CPoliLinija3d& rez,
                                           OCArray<CPodaciSerijeZaPresek>& serije, CArray<double>& parametri);
// 0 when the bands of the series leave a gap along the line; the sorted parameters and the
// series of each are written either way.
CMDSECTIONS_API int UrediParametrePreseka(const CArray<double>& parametri, const CDuz& rez,
                                          CArray<double>& sortirani, CArray<int>& serije);
// The comparison of the sort: pointers to the parameters of two records.
CMDSECTIONS_API int UporediParametre(const void* a, const void* b);
// Stacks, nests and centres the sections of the records by the heights and widths of their
// straight stirrups (translations added to theirs).
CMDSECTIONS_API void PodrazumevanoSlaganjePreseka(const CArray<double>& sortirani, const CArray<int>& serije,
                                                  OCArray<CPodaciSerijeZaPresek>& podaci);
// The same by given heights and widths, one per record.
CMDSECTIONS_API void SlaganjePresekaPoMerama(const CArray<double>& sortirani, const CArray<int>& serije,
                                             const CArray<double>& visine, const CArray<double>& sirine,
                                             OCArray<CPodaciSerijeZaPresek>& podaci);
