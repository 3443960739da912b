// The filing of the entity model's bases over a host class: the host's fields, then the
// record of each class level from the base down (UpisiPolja/CitajPolja, see ZapisS4.h). A
// record that cannot be read leaves the object as it was.
#pragma once

#include "entitystore/CeoZapis.h"
#include "host/DxfFiler.h"

template <class Base> class TS4Zapis : public Base
{
public:
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const final
    {
        if (Acad::ErrorStatus es = Base::dwgOutFields(filer)) return es;
        return UpisiPolja(filer);
    }
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const final
    {
        if (Acad::ErrorStatus es = Base::dxfOutFields(filer)) return es;
        return UpisiPolja(filer);
    }
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) final
    {
        return CeoZapis::Procitaj(
            *this, filer->database(), [&] { return CitajSve(filer); },
            [&](AcDbDwgFiler* natrag) { CitajSve(natrag); });
    }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) final
    {
        return CeoZapis::Procitaj(
            *this, filer->database(),
            [&]
            {
                Acad::ErrorStatus es = Base::dxfInFields(filer);
                return es ? es : CitajPolja(filer);
            },
            [&](AcDbDwgFiler* natrag) { CitajSve(natrag); });
    }

protected:
    // The records of the class levels; each level writes and reads after its base (S4_ZAPIS).
    virtual Acad::ErrorStatus UpisiPolja(AcDbDwgFiler*) const { return Acad::eOk; }
    virtual Acad::ErrorStatus UpisiPolja(AcDbDxfFiler*) const { return Acad::eOk; }
    virtual Acad::ErrorStatus CitajPolja(AcDbDwgFiler*) { return Acad::eOk; }
    virtual Acad::ErrorStatus CitajPolja(AcDbDxfFiler*) { return Acad::eOk; }

private:
    Acad::ErrorStatus CitajSve(AcDbDwgFiler* filer)
    {
        if (Acad::ErrorStatus es = Base::dwgInFields(filer)) return es;
        return CitajPolja(filer);
    }
};
