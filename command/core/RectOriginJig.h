// A rectangle of a known size placed by its origin corner: it extends by the width along the X
// axis and by the height along the Y axis of the current UCS.
#pragma once

#include "command/CommandApi.h"
#include "classlib/CString.h"
#include "host/AcDbEntity.h"
#include "host/AcEdJig.h"
#include "host/ge/AcGeVector2d.h"

class COMMAND_API CRectOriginJigSample : public AcDbEntity
{
public:
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    AcGePoint3d Get_t() const { return m_t; }
    void Set_t(const AcGePoint3d& t) { m_t = t; }
    AcGeVector2d Get_v() const { return m_v; }
    // Fixes the sides along the axes of the UCS of the moment.
    void Set_v(const AcGeVector2d& v);

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

private:
    AcGePoint3d m_t;
    AcGeVector2d m_v;
    AcGeVector3d m_stranaX;
    AcGeVector3d m_stranaY;
};

class COMMAND_API CRectOriginJig : public AcEdJig
{
public:
    // prompt and keywords ("/" between them) are source texts; opcija is the default keyword's
    // index, -1 for none.
    CRectOriginJig(CString prompt, CString keywords, int opcija, AcGeVector2d velicina);
    CRectOriginJig(const CRectOriginJig&) = delete;
    CRectOriginJig& operator=(const CRectOriginJig&) = delete;

    // 0 for a point, 1 for a keyword (its index in GetOption()), -4 on cancel, -1 on Enter.
    int Do();
    AcGePoint3d GetPoint() const { return m_sample.Get_t(); }
    int GetOption() const { return m_nOpcija; }

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return const_cast<CRectOriginJigSample*>(&m_sample); }

private:
    CRectOriginJigSample m_sample;
    // 0 dragging, 2 and 3 finishing.
    int m_nStanje = 0;
    AcGePoint3d m_poslednja;
    CString m_prompt;
    bool m_bKljucneReci = false;
    int m_nOpcija = -1;
    CString m_kljucneReci;
};
