// The area of a variable series: a closed outline of four sides, each a line or an arc, no two
// arcs next to each other. The whole input is kept, so that it can resume at its last choice.
#pragma once

#include "cmdbarseries/jigs/UnosSerijeSample.h"
#include "command/core/AcadGlobalGraphObj.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "host/AcEdJig.h"

class ASegment3d;
class CPoliLinija2d;
class CTransform;

class CUnosOblastiSerijeJig : public AcEdJig
{
public:
    CUnosOblastiSerijeJig() = default;
    CUnosOblastiSerijeJig(const CUnosOblastiSerijeJig&) = delete;
    CUnosOblastiSerijeJig& operator=(const CUnosOblastiSerijeJig&) = delete;

    // 1 when a closed outline was entered, 0 when cancelled. With nastavi the input resumes
    // at the closing side (or the fourth point when the outline was closed at once).
    int Unos(bool nastavi);
    // Takes the whole input state of the other jig.
    void PreuzmiUnos(const CUnosOblastiSerijeJig& drugi);

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return const_cast<CUnosSerijeSample*>(&m_sample); }

    CPoliLinija3d m_obris;
    CTacka m_bazna;
    CTacka m_zatvaranje;
    CTacka m_kursor;
    CUnosSerijeSample m_sample;
    int m_nBrojStranica = 0;
    // 1 to 4 the points, 5 an arc side, 6 the closing side.
    int m_nKorak = 1;
    CAcadGlobalGraphObj m_grafika;
    int m_bLuk[4] = {};

private:
    bool MozeLuk() const;
    int DodajStranicu(const ASegment3d& strana);
    // 1 when the outline is to be closed with a straight side at once.
    int SledeciKorak();
    void VratiStranicu();
    int ZatvoriOblast(const ASegment3d& strana, bool nazadNaCetvrtu);
    // The outline and the side carried into the outline's plane and appended there.
    bool UPoli2d(const ASegment3d& strana, CTransform& T, CPoliLinija2d& poli2d) const;
    void Prihvati(const CPoliLinija2d& poli2d, const CTransform& T, const ASegment3d& strana);
    void UkloniPoslednju();
    void PrikaziObris();
    // Closes with a straight side from the last point to the first; on failure back to the
    // fourth point.
    int ZatvoriPravom();
};
