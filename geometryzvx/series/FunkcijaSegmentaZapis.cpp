// The binary and drawing records of the segment value function.
#include "coresvc/Filer.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"
#include "geometryzvx/series/ZapisSerije.h"
#include "host/Arx.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "hostcadsvc/DwgWriteStream.h"
#include "hostcadsvc/DxfWriteStream.h"

#include <cstdint>

namespace
{
const double kNajvecaVrednost = 99999.0;

bool UOpsegu(double v)
{
    return v > 0.0 && v <= kNajvecaVrednost;
}
} // namespace

class CFunkcijaSegmentaZapis
{
public:
    // Values that some function has: the ends and the length in range, a known kind.
    static bool Ispravna(CFunkcijaSegmenta const& f)
    {
        return (f.m_nTip == CFunkcijaSegmenta::eVrednosti || f.m_nTip == CFunkcijaSegmenta::eProcenatL) &&
               UOpsegu(f.m_dDsp) && UOpsegu(f.m_dDsk) && UOpsegu(f.m_dL);
    }

    static int UFiler(CFunkcijaSegmenta const& f, AFiler& filer)
    {
        const int32_t verzija = CFunkcijaSegmenta::Verzija, tip = f.m_nTip, konstantna = f.m_bKonstantna;
        const double v[5] = {f.m_dDsp, f.m_dDsk, f.m_dFna, f.m_dFnb, f.m_dL};
        return filer.write(&verzija, sizeof verzija, 1) == AFiler::rOk &&
               filer.write(&tip, sizeof tip, 1) == AFiler::rOk &&
               filer.write(v, sizeof v[0], 5) == AFiler::rOk &&
               filer.write(&konstantna, sizeof konstantna, 1) == AFiler::rOk;
    }

    static int IzFilera(CFunkcijaSegmenta& f, AFiler& filer)
    {
        int32_t verzija = 0;
        if (filer.ReadNumber(verzija) != AFiler::rOk) return 0;
        if (verzija != 1 && verzija != 2)
        {
            S4_OBJECT_VERSION_ERROR(verzija);
            return 0;
        }
        CFunkcijaSegmenta p(f);
        int32_t tip = CFunkcijaSegmenta::eVrednosti, konstantna = 0;
        if (verzija == 2 && filer.ReadNumber(tip) != AFiler::rOk) return 0;
        for (double* d : {&p.m_dDsp, &p.m_dDsk, &p.m_dFna, &p.m_dFnb, &p.m_dL})
            if (filer.ReadNumber(*d) != AFiler::rOk) return 0;
        if (filer.ReadNumber(konstantna) != AFiler::rOk) return 0;
        p.m_nTip = tip;
        p.m_bKonstantna = konstantna;
        if (!Ispravna(p)) return 0;
        f = p;
        return 1;
    }

    template <class Stream> static Acad::ErrorStatus Upisi(CFunkcijaSegmenta const& f, Stream& s)
    {
        if (s.Status() == Acad::eOk)
            s << f.m_nTip << f.m_dDsp << f.m_dDsk << f.m_dFna << f.m_dFnb << f.m_dL << f.m_bKonstantna;
        return s.Status();
    }

    // Fills p, a copy that the caller keeps only when all of it was read and sound.
    template <class Stream, class Citac>
    static Acad::ErrorStatus Procitaj(CFunkcijaSegmenta& p, Stream& s, unsigned short verzija, Citac)
    {
        if (s.Status() != Acad::eOk) return s.Status();
        if (verzija != 1 && verzija != 2)
        {
            acutPrintf(L"!%s@%d: %s\n", L"FunkcijaSegmenta", __LINE__, L"Class Version Control Break");
            return Acad::eMakeMeProxy;
        }
        p.m_nTip = CFunkcijaSegmenta::eVrednosti;
        if (verzija == 2) s >> p.m_nTip;
        for (double* d : {&p.m_dDsp, &p.m_dDsk, &p.m_dFna, &p.m_dFnb, &p.m_dL})
            if (s.Status() == Acad::eOk) s >> *d;
        if (s.Status() == Acad::eOk) s >> p.m_bKonstantna;
        if (s.Status() != Acad::eOk) return s.Status();
        if (!Ispravna(p)) return Acad::eInvalidInput;
        return Acad::eOk;
    }
};

int CFunkcijaSegmenta::ToFiler(AFiler& filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return ToFiler2005(filer);
    return CFunkcijaSegmentaZapis::UFiler(*this, filer);
}

int CFunkcijaSegmenta::ToFiler2005(AFiler& filer) const
{
    return CFunkcijaSegmentaZapis::UFiler(*this, filer);
}

int CFunkcijaSegmenta::FromFiler(AFiler& filer)
{
    return CFunkcijaSegmentaZapis::IzFilera(*this, filer);
}

Acad::ErrorStatus CFunkcijaSegmenta::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return WriteToDWG2005(filer);
    CDwgWriteStream s(filer, kCurrentVersionNumber);
    return ZapisSerije::Odgovor(CFunkcijaSegmentaZapis::Upisi(*this, s), filer);
}

Acad::ErrorStatus CFunkcijaSegmenta::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    CDwgWriteStream s(filer, kCurrentVersionNumber);
    return ZapisSerije::Odgovor(CFunkcijaSegmentaZapis::Upisi(*this, s), filer);
}

Acad::ErrorStatus CFunkcijaSegmenta::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ZapisSerije::Procitaj<CFunkcijaSegmentaZapis>(*this, filer);
}

Acad::ErrorStatus CFunkcijaSegmenta::WriteToDXF(AcDbDxfFiler* filer) const
{
    CDxfWriteStream s(filer, nullptr, kCurrentVersionNumber);
    return ZapisSerije::Odgovor(CFunkcijaSegmentaZapis::Upisi(*this, s), filer);
}

Acad::ErrorStatus CFunkcijaSegmenta::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ZapisSerije::Procitaj<CFunkcijaSegmentaZapis>(*this, filer);
}
