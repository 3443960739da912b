// The input of an arc slab area: an arc by three points, then the end of a straight side from
// the arc's end point. While the cursor moves it shows the area that the bars will fill: in the
// variable mode the ring sector up to a concentric arc, in the constant mode the arc moved along
// the side. A keyword switches the mode.
#pragma once

#include "cmdbarseries/jigs/UnosLucneOblastiSample.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/AcEdJig.h"

class CPoliLinija2d;
class CPoliLinija3d;
class CToler;

// The arc and the end point in the plane of the arc: T maps the world into that plane (z = 0),
// Ti back.
struct SLukURavni
{
    CTransform T, Ti;
    CLuk2d luk;
    CTacka2d D;
    // False when the arc cannot be built in its plane.
    bool Postavi(const CLuk& luk3d, const CTacka& kraj, const CToler& tol);
};

class CUnosLucneOblastiJig : public AcEdJig
{
public:
    CUnosLucneOblastiJig() = default;
    ~CUnosLucneOblastiJig() override = default;
    CUnosLucneOblastiJig(const CUnosLucneOblastiJig&) = delete;
    CUnosLucneOblastiJig& operator=(const CUnosLucneOblastiJig&) = delete;

    // 1 when an arc and an end point were entered; 0 on a cancel or an arc that cannot be taken.
    int Do();
    CTacka GetKrajDuzi() const { return CTacka(m_krajDuzi); }
    // The outline for the mode and the last point; empty when none can be made.
    void NapraviKonturu(CPoliLinija3d& kontura) const;
    // The arc moved by v.
    static CLuk2d Pomeren(const CLuk2d& luk, const CVektor2d& v);

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return const_cast<CUnosLucneOblastiSample*>(&m_sample); }

    // 0 variable series (concentric arcs), 1 constant series (moved arcs).
    int m_bKonstantna = 0;
    CLuk m_luk;
    AcGePoint3d m_krajDuzi;

private:
    // The mode the keyword switches to, translated.
    CString KljucnaRec() const;

    int m_nFaza = 1;
    CUnosLucneOblastiSample m_sample;
};
