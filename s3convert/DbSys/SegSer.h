// One stretch of a legacy series' distribution line: its length, bar spacing, bar count (both
// ends included) and direction; filed inside its series' record.
#pragma once

#include "host/DwgFiler.h"
#include "host/ge/AcGeVector3d.h"

class ClSegSer
{
public:
    ClSegSer() = default;
    virtual ~ClSegSer() = default;
    ClSegSer(const ClSegSer&) = default;
    ClSegSer& operator=(const ClSegSer&) = default;

    // 0 for a length below the legacy tolerance and for one too short to take a spacing of the
    // 2.5 quantum (nothing changes); 1 otherwise. A spacing beyond the new length is rounded
    // to the quantum; the count follows the length.
    int SetDuzina(double duzina);
    // 0 for a spacing below the tolerance; 1 otherwise, the count following.
    int SetRazmak(double razmak);
    int GetBroj() const { return m_nBroj; }
    AcGeVector3d GetDirection() const { return m_vSmer; }
    void SetDirection(const AcGeVector3d& smer) { m_vSmer = smer; }

    // Versions 1 and 2: version 1 has no direction and keeps the one the stretch had.
    virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;

    double m_dDuzina = 1.0;
    double m_dRazmak = 1.0;
    int32_t m_nBroj = 2;
    AcGeVector3d m_vSmer{0, 0, 0};
};
