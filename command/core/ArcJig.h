// A three-point arc dragged on the command line: start point, a point on the arc, end point.
#pragma once

#include "command/CommandApi.h"
#include "host/AcDbEntity.h"
#include "host/AcEdJig.h"
#include "host/ge/AcGeCircArc3d.h"

// Draws a line while the point on the arc is dragged, the arc once the end point is off it.
class COMMAND_API CArcJigSample : public AcDbEntity
{
public:
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    AcGePoint3d Get_t1() const { return m_t1; }
    void Set_t1(const AcGePoint3d& p) { m_t1 = p; }
    AcGePoint3d Get_ts() const { return m_ts; }
    void Set_ts(const AcGePoint3d& p) { m_ts = p; }
    AcGePoint3d Get_t2() const { return m_t2; }
    void Set_t2(const AcGePoint3d& p) { m_t2 = p; }

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

private:
    AcGePoint3d m_t1;
    AcGePoint3d m_ts;
    AcGePoint3d m_t2;
};

class COMMAND_API CArcJig : public AcEdJig
{
public:
    CArcJig() = default;
    // The drag begins at the point on the arc.
    explicit CArcJig(AcGePoint3d start);
    CArcJig(const CArcJig&) = delete;
    CArcJig& operator=(const CArcJig&) = delete;

    // 0 when the arc is complete, -4 when cancelled.
    int Do();
    AcGeCircArc3d GetArc() const;

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return const_cast<CArcJigSample*>(&m_sample); }

private:
    CArcJigSample m_sample;
    // 0 start point, 1 point on the arc, 2 end point, 3 and 4 passing, 5 done.
    int m_nStanje = 0;
    AcGePoint3d m_poslednja;
};
