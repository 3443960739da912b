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

// The cursor of a dimension-line jig: a point without base point; the same point again is no
// change.
AcEdJig::DragStatus UzmiTackuKotneLinije(AcEdJig& jig, CTacka& kursor);

// A dimension-line jig: the cursor and the sample it drags for the series; update places the line.
template <class Sample> class TUnosPozKotneLinJig : public AcEdJig
{
public:
    explicit TUnosPozKotneLinJig(CId const& serija) { m_sample.m_idSerije = serija; }

    DragStatus sampler() override { return UzmiTackuKotneLinije(*this, m_kursor); }
    AcDbEntity* entity() const override { return const_cast<Sample*>(&m_sample); }

    CTacka m_kursor{0, 0, 0};
    Sample m_sample;
};

class CUnosPozKotneLinKSPJig : public TUnosPozKotneLinJig<CUnosKotneLinKSPSample>
{
public:
    CUnosPozKotneLinKSPJig(CId const& serija, CLinijaSerije const& linija);

    Adesk::Boolean update() override;
};
// 1 when the working drawing is in ortho mode.
int OrtoRezim();

// Drags the dimension line with either jig; false when the user cancelled.
bool UnesiPolozajKotneLinije(AcEdJig& jig);
