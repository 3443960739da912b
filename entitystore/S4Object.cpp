#include "entitystore/S4Object.h"
#include "entitystore/CeoZapis.h"
#include "entitystore/ZapisS4.h"

ACRX_DEFINE_MEMBERS(S4Object)

void S4Object::deepRedraw(CBaseManager&) {}

Acad::ErrorStatus S4Object::UpisiPolja(AcDbDwgFiler* filer) const
{
    return ZapisS4::Upisi(filer, kPodklasa, kVerzija, [this](auto& op) { Polja(*this, op, kVerzija); });
}

Acad::ErrorStatus S4Object::UpisiPolja(AcDbDxfFiler* filer) const
{
    return ZapisS4::Upisi(filer, kPodklasa, kVerzija, [this](auto& op) { Polja(*this, op, kVerzija); });
}

Acad::ErrorStatus S4Object::CitajPolja(AcDbDwgFiler* filer)
{
    return ZapisS4::Citaj(filer, kPodklasa, kVerzija, [this](auto& op, int v) { Polja(*this, op, v); });
}

Acad::ErrorStatus S4Object::CitajPolja(AcDbDxfFiler* filer)
{
    return ZapisS4::Citaj(filer, kPodklasa, kVerzija, [this](auto& op, int v) { Polja(*this, op, v); });
}

Acad::ErrorStatus S4Object::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer)) return es;
    return UpisiPolja(filer);
}

Acad::ErrorStatus S4Object::dxfOutFields(AcDbDxfFiler* filer) const
{
    if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer)) return es;
    return UpisiPolja(filer);
}

Acad::ErrorStatus S4Object::CitajSve(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer)) return es;
    return CitajPolja(filer);
}

Acad::ErrorStatus S4Object::dwgInFields(AcDbDwgFiler* filer)
{
    return CeoZapis::Procitaj(
        *this, filer->database(), [&] { return CitajSve(filer); },
        [&](AcDbDwgFiler* natrag) { CitajSve(natrag); });
}

Acad::ErrorStatus S4Object::dxfInFields(AcDbDxfFiler* filer)
{
    return CeoZapis::Procitaj(
        *this, filer->database(),
        [&]
        {
            Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
            return es ? es : CitajPolja(filer);
        },
        [&](AcDbDwgFiler* natrag) { CitajSve(natrag); });
}
