// Placing the dimension line of a series whose dimension line belongs to its series line
// (constant series in a section, variable series in cross section): the user drags it while
// the series in the drawing writes its intermediate dimensions for the line under the cursor.
#pragma once

#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "host/AcDbEntity.h"
#include "host/AcEdJig.h"

class S4Entity;

// What a dimension-line jig drags: the dimension line with its extension lines, and what the
// series in the drawing shows for it.
class CUnosKotneLinijeSample : public AcDbEntity
{
public:
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    OCArray<CPoliLinija3d> m_nizPoli;
    CId m_idSerije;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
    // Draws what the series, open for reading, shows for the dragged line.
    virtual void CrtajSeriju(S4Entity* serija, AcGiWorldDraw* wd) = 0;
};

// The series' intermediate dimensions along the dragged line.
class CUnosKotneLinKSPSample : public CUnosKotneLinijeSample
{
public:
    CLinijaSerije m_linija;

protected:
    void CrtajSeriju(S4Entity* serija, AcGiWorldDraw* wd) override;
};

class CUnosPozKotneLinKSPJig : public AcEdJig
{
public:
    CUnosPozKotneLinKSPJig(CId const& serija, CLinijaSerije const& linija);

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return const_cast<CUnosKotneLinKSPSample*>(&m_sample); }

    CTacka m_kursor;
    CUnosKotneLinKSPSample m_sample;
};

// The cursor of a dimension-line jig: a point without base point; the same point again is no
// change.
AcEdJig::DragStatus UzmiTackuKotneLinije(AcEdJig& jig, CTacka& kursor);
// 1 when the working drawing is in ortho mode.
int OrtoRezim();

// Drags the dimension line with either jig; false when the user cancelled.
bool UnesiPolozajKotneLinije(AcEdJig& jig);
