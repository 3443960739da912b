// The DWG and DXF records of the series area.
#include "coresvc/FilerUser.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/OblastSerije.h"
#include "geometryzvx/series/ZapisSerije.h"
#include "host/Arx.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "hostcadsvc/DwgWriteStream.h"
#include "hostcadsvc/DxfWriteStream.h"

// The items after the version, through a stream; the contour and the placement through their
// own records (pisi, citaj). Reading fills a copy that the caller keeps only when all of it was
// read and sound.
class COblastSerijeZapis
{
public:
    template <class Stream, class Pisac>
    static Acad::ErrorStatus Upisi(COblastSerije const& o, Stream& s, Pisac pisi)
    {
        if (s.Status() != Acad::eOk) return s.Status();
        Acad::ErrorStatus es = pisi(o.m_Poli2d);
        if (es == Acad::eOk) es = pisi(o.m_Transform);
        if (es != Acad::eOk) return es;
        s << o.m_dParamKL1 << o.m_dParamKL2;
        return s.Status();
    }

    template <class Stream, class Citac>
    static Acad::ErrorStatus Procitaj(COblastSerije& o, Stream& s, unsigned short verzija, Citac citaj)
    {
        if (s.Status() != Acad::eOk) return s.Status();
        if (verzija != COblastSerije::kCurrentVersionNumber)
        {
            acutPrintf(L"!%s@%d: %s\n", L"OblastSerije", __LINE__, L"Class Version Control Break");
            return Acad::eMakeMeProxy;
        }
        Acad::ErrorStatus es = citaj(o.m_Poli2d);
        if (es == Acad::eOk) es = citaj(o.m_Transform);
        if (es != Acad::eOk) return es;
        s >> o.m_dParamKL1;
        if (s.Status() == Acad::eOk) s >> o.m_dParamKL2;
        if (s.Status() != Acad::eOk) return s.Status();
        // Every side operation of the area counts on a closed outline of four sides.
        if (o.m_Poli2d.BrojSegmenata() != 4 || !o.m_Poli2d.Zatvoren(CToler::gDefltTol))
            return Acad::eInvalidInput;
        return Acad::eOk;
    }
};

using ZapisSerije::Odgovor;

Acad::ErrorStatus COblastSerije::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return WriteToDWG2005(filer);
    CDwgWriteStream s(filer, kCurrentVersionNumber);
    return Odgovor(COblastSerijeZapis::Upisi(*this, s, [&](auto const& v) { return v.WriteToDWG(filer); }),
                   filer);
}

Acad::ErrorStatus COblastSerije::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    // The contour and the placement write their 2005 layouts.
    CPrebacivacFileraNaFormat2005 format2005;
    CDwgWriteStream s(filer, kCurrentVersionNumber);
    return Odgovor(COblastSerijeZapis::Upisi(*this, s, [&](auto const& v) { return v.WriteToDWG(filer); }),
                   filer);
}

Acad::ErrorStatus COblastSerije::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ZapisSerije::Procitaj<COblastSerijeZapis>(*this, filer);
}

Acad::ErrorStatus COblastSerije::WriteToDXF(AcDbDxfFiler* filer) const
{
    CDxfWriteStream s(filer, nullptr, kCurrentVersionNumber);
    return Odgovor(COblastSerijeZapis::Upisi(*this, s, [&](auto const& v) { return v.WriteToDXF(filer); }),
                   filer);
}

Acad::ErrorStatus COblastSerije::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ZapisSerije::Procitaj<COblastSerijeZapis>(*this, filer);
}
