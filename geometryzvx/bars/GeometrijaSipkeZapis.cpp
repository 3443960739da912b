// The bar geometry in drawings: its DWG and DXF records.
#include "coresvc/FilerUser.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/Arx.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "hostcadsvc/DwgReadStream.h"
#include "hostcadsvc/DwgWriteStream.h"
#include "hostcadsvc/DxfReadStream.h"
#include "hostcadsvc/DxfWriteStream.h"

// The record after the stream's version, written and read through a stream and, for the
// points, the vector and the polyline, through their own records (pisi, citaj).
class CGeometrijaSipkeZapis
{
public:
    // Stops at the first failure and returns its status. Without the summed lap (the 2005
    // layout) rings and spirals are written alike.
    template <class Stream, class Pisac>
    static Acad::ErrorStatus Upisi(CGeometrijaSipke const& g, Stream& s, bool saZbirom, Pisac pisi)
    {
        if (s.Status() != Acad::eOk || (s << (int)g.m_tip).Status() != Acad::eOk) return s.Status();
        Acad::ErrorStatus es = Acad::eOk;
        if (g.m_tip == tgsKrug || g.m_tip == tgsSpirala)
        {
            if (saZbirom && g.m_tip == tgsSpirala && (s << g.m_dZbirPreklopaSpirale).Status() != Acad::eOk)
                return s.Status();
            if ((es = pisi(g.m_Tacka1)) != Acad::eOk || (es = pisi(g.m_Tacka2)) != Acad::eOk) return es;
            if ((s << g.m_dPoluprecnik).Status() != Acad::eOk || (s << g.m_dPreklop).Status() != Acad::eOk)
                return s.Status();
        }
        else if ((es = pisi(g.m_PoliLinija3d)) != Acad::eOk)
            return es;
        return pisi(g.m_Normala);
    }

    // Reads into g what the stored version holds; stops at the first failure. An unknown
    // kind, a ring without radius or a spiral that cannot be drawn is refused.
    template <class Stream, class Citac>
    static Acad::ErrorStatus Procitaj(CGeometrijaSipke& g, Stream& s, unsigned short verzija, Citac citaj)
    {
        if (s.Status() != Acad::eOk) return s.Status();
        if (verzija < 1 || verzija > CGeometrijaSipke::kCurrentVersionNumber)
        {
            acutPrintf(L"!%s@%d: %s\n", L"GeometrijaSipke", __LINE__, L"Class Version Control Break");
            return Acad::eMakeMeProxy;
        }
        int tip = 0;
        if ((s >> tip).Status() != Acad::eOk) return s.Status();
        if (tip < tgsPoli || tip > tgsSpirala) return Acad::eInvalidInput;
        Acad::ErrorStatus es = Acad::eOk;
        if (tip == tgsPoli)
        {
            CPoliLinija3d p;
            if ((es = citaj(p)) != Acad::eOk) return es;
            g.SetPoliLinija3d(p, CToler::gDefltTol);
            // The first version derives the normal of a polyline bar.
            if (verzija == 1) return Acad::eOk;
            return citaj(g.m_Normala);
        }
        g.m_tip = (ETipGeometrijeSipke)tip;
        g.m_PoliLinija3d.BrisiSve();
        if (verzija >= 3 && tip == tgsSpirala && (s >> g.m_dZbirPreklopaSpirale).Status() != Acad::eOk)
            return s.Status();
        if ((es = citaj(g.m_Tacka1)) != Acad::eOk || (es = citaj(g.m_Tacka2)) != Acad::eOk) return es;
        if ((s >> g.m_dPoluprecnik).Status() != Acad::eOk || (s >> g.m_dPreklop).Status() != Acad::eOk)
            return s.Status();
        if ((es = citaj(g.m_Normala)) != Acad::eOk) return es;
        if (tip == tgsKrug && g.m_dPoluprecnik <= CToler::gDefltTol.GetTackaToler())
            return Acad::eInvalidInput;
        return g.IspravnaSpirala() ? Acad::eOk : Acad::eInvalidInput;
    }

    // Takes a record read into procitana when it and the filer are sound.
    static Acad::ErrorStatus Preuzmi(CGeometrijaSipke& g, CGeometrijaSipke const& procitana,
                                     Acad::ErrorStatus es, Acad::ErrorStatus statusFilera)
    {
        if (es != Acad::eOk) return es;
        if (statusFilera == Acad::eOk) g = procitana;
        return statusFilera;
    }
};

Acad::ErrorStatus CGeometrijaSipke::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return WriteToDWG2005(filer);
    CDwgWriteStream s(filer, kCurrentVersionNumber);
    const Acad::ErrorStatus es =
        CGeometrijaSipkeZapis::Upisi(*this, s, true, [&](auto const& v) { return v.WriteToDWG(filer); });
    return es != Acad::eOk ? es : filer->filerStatus();
}

Acad::ErrorStatus CGeometrijaSipke::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    CDwgWriteStream s(filer, 2);
    const Acad::ErrorStatus es =
        CGeometrijaSipkeZapis::Upisi(*this, s, false, [&](auto const& v) { return v.WriteToDWG(filer); });
    return es != Acad::eOk ? es : filer->filerStatus();
}

Acad::ErrorStatus CGeometrijaSipke::ReadFromDWG(AcDbDwgFiler* filer)
{
    unsigned short verzija = 0;
    CDwgReadStream s(filer, &verzija);
    CGeometrijaSipke g(*this);
    g.m_dZbirPreklopaSpirale = 0.0;
    const Acad::ErrorStatus es =
        CGeometrijaSipkeZapis::Procitaj(g, s, verzija, [&](auto& v) { return v.ReadFromDWG(filer); });
    return CGeometrijaSipkeZapis::Preuzmi(*this, g, es, filer->filerStatus());
}

Acad::ErrorStatus CGeometrijaSipke::WriteToDXF(AcDbDxfFiler* filer) const
{
    CDxfWriteStream s(filer, nullptr, kCurrentVersionNumber);
    const Acad::ErrorStatus es =
        CGeometrijaSipkeZapis::Upisi(*this, s, true, [&](auto const& v) { return v.WriteToDXF(filer); });
    return es != Acad::eOk ? es : filer->filerStatus();
}

Acad::ErrorStatus CGeometrijaSipke::ReadFromDXF(AcDbDxfFiler* filer)
{
    unsigned short verzija = 0;
    CDxfReadStream s(filer, nullptr, &verzija);
    CGeometrijaSipke g(*this);
    const Acad::ErrorStatus es =
        CGeometrijaSipkeZapis::Procitaj(g, s, verzija, [&](auto& v) { return v.ReadFromDXF(filer); });
    return CGeometrijaSipkeZapis::Preuzmi(*this, g, es, filer->filerStatus());
}
