// The point prompt: one point, optionally with a rubber band from a base point, with keywords
// and a default keyword on the command line.
#pragma once

#include "classlib/CString.h"
#include "geometryzvx/primitives/Tacka.h"
#include "host/AcDbEntity.h"
#include "host/AcEdJig.h"

// The jig's entity: the result point; it draws nothing (the host's cursor shows the point).
class CPointJigSample : public AcDbEntity
{
public:
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    AcGePoint3d m_tacka;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw*) override { return true; }
};

class CPointJig : public AcEdJig
{
public:
    // The prompt and the keywords (source texts, "/" between keywords, may be empty) make the
    // prompt line with option as the default keyword (-1 none); with a base point the host
    // shows a rubber band from it.
    CPointJig(const CString& prompt, const CString& keywords, int option, const CTacka* base);
    CPointJig(const CPointJig&) = delete;
    CPointJig& operator=(const CPointJig&) = delete;

    // 0 a point was given, 1 a keyword (Opcija() its index), -4 cancelled, -1 empty input.
    int Do();
    CTacka Tacka() const { return m_sample.m_tacka; }
    int Opcija() const { return m_nOpcija; }

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return const_cast<CPointJigSample*>(&m_sample); }
    AcDbDimDataPtrArray* dimData(double) override { return nullptr; }

private:
    CPointJigSample m_sample;
    // 0 free point, 1 point with a rubber band, 2 accepted, 3 done.
    int m_nStanje;
    AcGePoint3d m_poslednja;
    AcGePoint3d m_bazna;
    CString m_strPrompt;
    int m_bKljucneReci = 1;
    int m_nOpcija;
    CString m_strKljucneReci;
};
