// A circle dragged about a given centre; the point picked fixes the radius. A lap length along
// the circle may follow, typed, which gives a second point on the circle.
#pragma once

#include "command/CommandApi.h"
#include "host/AcDbEntity.h"
#include "host/AcEdJig.h"

class COMMAND_API CCircleJigSample : public AcDbEntity
{
public:
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    AcGePoint3d center() const { return m_centar; }
    void setCenter(const AcGePoint3d& p) { m_centar = p; }
    // The radius point, picked on the circle.
    AcGePoint3d Get_tr() const { return m_tr; }
    void Set_tr(const AcGePoint3d& p) { m_tr = p; }
    // The point on the circle that ends the lap.
    AcGePoint3d Get_ts() const { return m_ts; }
    void Set_ts(const AcGePoint3d& p) { m_ts = p; }

    double getRadius() const;
    // Twice the arc from the radius point to the lap point: the lap typed, 0 without one.
    double GetDuzinaPreklopa() const;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

private:
    AcGePoint3d m_centar;
    AcGePoint3d m_tr;
    AcGePoint3d m_ts;
};

class COMMAND_API CCircleJig : public AcEdJig
{
public:
    explicit CCircleJig(AcGePoint3d centre);
    CCircleJig(const CCircleJig&) = delete;
    CCircleJig& operator=(const CCircleJig&) = delete;

    // bezPreklopa non-zero skips the lap; prompt is the source text of the radius point's
    // prompt (null: "Tacka sa kruga"). 0 when done, -4 when cancelled, any other non-zero
    // status of the radius point unchanged (-1 for Enter).
    int Do(int bezPreklopa, wchar_t* prompt);
    AcGePoint3d Get_tr() const { return m_sample.Get_tr(); }
    double GetDuzinaPreklopa() const { return m_sample.GetDuzinaPreklopa(); }

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return const_cast<CCircleJigSample*>(&m_sample); }

private:
    CCircleJigSample m_sample;
    // 0 radius point, 1 lap.
    int m_nStanje = 0;
    AcGePoint3d m_poslednja;
};
