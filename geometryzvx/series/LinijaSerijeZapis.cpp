// The DWG and DXF records of the series line and of its segments.
#include "coresvc/FilerUser.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/ZapisSerije.h"
#include "host/Arx.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "hostcadsvc/DwgWriteStream.h"
#include "hostcadsvc/DxfWriteStream.h"

namespace
{
void PrijaviNepoznatuVerziju(int linija)
{
    acutPrintf(L"!%s@%d: %s\n", L"LinijaSerije", linija, L"Class Version Control Break");
}
} // namespace

// The values after the version, through a stream; nested values through their own records
// (pisi, citaj). Reading fills a copy that the caller keeps only when all of it was read and
// sound; it stops at the first failure.
class CSegmentLinijeSerijeZapis
{
public:
    template <class Stream>
    static Acad::ErrorStatus Upisi(CSegmentLinijeSerije const& g, Stream& s, bool tekuci)
    {
        if (s.Status() != Acad::eOk) return s.Status();
        if (tekuci)
        {
            s << g.m_dNagibLinijeTeksta << (int)g.m_eNacinCrtanjaLinijeKote
              << g.m_nizIndeksaZaRedakPrikaz.GetSize();
            for (int i = 0; i < g.m_nizIndeksaZaRedakPrikaz.GetSize() && s.Status() == Acad::eOk; ++i)
                s << g.m_nizIndeksaZaRedakPrikaz[i];
        }
        s << g.m_dParamTackeNaSeg << g.m_dPocParam << g.m_nBrojKomada << g.m_dRazmak << (int)g.m_nZastavice
          << g.m_dParamMK << g.m_dOdstojanjeMK;
        return s.Status();
    }

    template <class Stream, class Citac>
    static Acad::ErrorStatus Procitaj(CSegmentLinijeSerije& g, Stream& s, unsigned short verzija, Citac)
    {
        if (s.Status() != Acad::eOk) return s.Status();
        if (verzija < 1 || verzija > CSegmentLinijeSerije::kCurrentVersionNumber)
        {
            PrijaviNepoznatuVerziju(__LINE__);
            return Acad::eMakeMeProxy;
        }
        CSegmentLinijeSerije& p = g;
        p.m_dNagibLinijeTeksta = 0.0;
        p.m_eNacinCrtanjaLinijeKote = CSegmentLinijeSerije::eVeznaLinijaPodrazumevana;
        auto ok = [&] { return s.Status() == Acad::eOk; };
        if (verzija >= 5)
        {
            int nacin = 0;
            s >> p.m_dNagibLinijeTeksta;
            if (ok()) s >> nacin;
            if (!ok()) return s.Status();
            p.m_eNacinCrtanjaLinijeKote = (CSegmentLinijeSerije::ENacinCrtanjaVezneLinije)nacin;
        }
        if (verzija >= 4)
        {
            int k = 0;
            s >> k;
            if (!ok()) return s.Status();
            if (k < 0 || k > CSegmentLinijeSerije::kMaxBrojKomada) return Acad::eInvalidInput;
            p.m_nizIndeksaZaRedakPrikaz.RemoveAll();
            for (int i = 0; i < k; ++i)
            {
                int indeks = 0;
                s >> indeks;
                if (!ok()) return s.Status();
                p.m_nizIndeksaZaRedakPrikaz.Add(indeks);
            }
        }
        if (verzija >= 2) s >> p.m_dParamTackeNaSeg;
        if (!ok()) return s.Status();
        int zastavice = 0;
        s >> p.m_dPocParam;
        if (ok()) s >> p.m_nBrojKomada;
        if (ok()) s >> p.m_dRazmak;
        if (ok()) s >> zastavice;
        if (ok()) s >> p.m_dParamMK;
        if (ok()) s >> p.m_dOdstojanjeMK;
        if (!ok()) return s.Status();
        p.m_nZastavice = (uint32_t)zastavice;

        // Counts and indices that no segment can have.
        if (p.m_nBrojKomada < 2 || p.m_nBrojKomada > CSegmentLinijeSerije::kMaxBrojKomada)
            return Acad::eInvalidInput;
        if (verzija >= 4)
        {
            CArray<int> const& niz = p.m_nizIndeksaZaRedakPrikaz;
            if (niz.GetSize() > p.m_nBrojKomada) return Acad::eInvalidInput;
            for (int i = 0; i < niz.GetSize(); ++i)
                if (niz[i] < 0 || niz[i] >= p.m_nBrojKomada) return Acad::eInvalidInput;
        }
        if (verzija <= 2) p.PostaviOdrzavajBrojKomada(0);
        if (verzija <= 3) p.PodrazumevaneVrednostiIndeksovZaRedakPrikaz(0);
        return Acad::eOk;
    }
};

class CLinijaSerijeZapis
{
public:
    template <class Stream, class Pisac>
    static Acad::ErrorStatus Upisi(CLinijaSerije const& l, Stream& s, bool tekuci, Pisac pisi)
    {
        if (s.Status() != Acad::eOk) return s.Status();
        if (tekuci) s << l.m_dParamPresekaSipkePoc << l.m_dParamPresekaSipkeKraj;
        if ((s << (int)l.m_eTipGeomLinije).Status() != Acad::eOk) return s.Status();
        Acad::ErrorStatus es = pisi(l.m_Poli3d);
        if (es != Acad::eOk) return es;
        if ((s << l.m_nizSegmenata.GetSize()).Status() != Acad::eOk) return s.Status();
        for (int i = 0; i < l.m_nizSegmenata.GetSize(); ++i)
            if ((es = pisi(l.m_nizSegmenata[i])) != Acad::eOk) return es;
        if ((s << l.m_bRadijalno << l.m_dVisina).Status() != Acad::eOk) return s.Status();
        if ((es = pisi(l.m_Normala)) != Acad::eOk) return es;
        s << l.m_dUgao << l.m_dParamPresekaLS << l.m_dParamPresekaSipkeSred << l.m_nIndexFiksneTacke
          << l.m_dParamKL1 << l.m_dParamKL2 << l.m_bUodnosuNaLS << l.m_dNagib;
        return s.Status();
    }

    template <class Stream, class Citac>
    static Acad::ErrorStatus Procitaj(CLinijaSerije& l, Stream& s, unsigned short verzija, Citac citaj)
    {
        if (s.Status() != Acad::eOk) return s.Status();
        if (verzija < 1 || verzija > CLinijaSerije::kCurrentVersionNumber)
        {
            PrijaviNepoznatuVerziju(__LINE__);
            return Acad::eMakeMeProxy;
        }
        auto ok = [&] { return s.Status() == Acad::eOk; };
        CLinijaSerije& p = l;
        p.m_dParamPresekaSipkePoc = -1.0;
        p.m_dParamPresekaSipkeKraj = -1.0;
        if (verzija >= 2)
        {
            s >> p.m_dParamPresekaSipkePoc;
            if (ok()) s >> p.m_dParamPresekaSipkeKraj;
            if (!ok()) return s.Status();
        }
        int tip = 0;
        s >> tip;
        if (!ok()) return s.Status();
        if (tip < CLinijaSerije::eDuz || tip > CLinijaSerije::eKrug) return Acad::eInvalidInput;
        p.m_eTipGeomLinije = (CLinijaSerije::ETipGeomLinije)tip;
        Acad::ErrorStatus es = citaj(p.m_Poli3d);
        if (es != Acad::eOk) return es;
        int n = 0;
        s >> n;
        if (!ok()) return s.Status();
        if (n < 1 || n > CLinijaSerije::kMaxBrojSegmenata) return Acad::eInvalidInput;
        p.m_nizSegmenata.SetSize(n);
        for (int i = 0; i < n; ++i)
            if ((es = citaj(p.m_nizSegmenata[i])) != Acad::eOk) return es;
        s >> p.m_bRadijalno;
        if (ok()) s >> p.m_dVisina;
        if (!ok()) return s.Status();
        if ((es = citaj(p.m_Normala)) != Acad::eOk) return es;
        s >> p.m_dUgao;
        if (ok()) s >> p.m_dParamPresekaLS;
        if (ok()) s >> p.m_dParamPresekaSipkeSred;
        if (ok()) s >> p.m_nIndexFiksneTacke;
        if (ok()) s >> p.m_dParamKL1;
        if (ok()) s >> p.m_dParamKL2;
        if (ok()) s >> p.m_bUodnosuNaLS;
        if (ok()) s >> p.m_dNagib;
        if (!ok()) return s.Status();

        // The segments start within the line, in order.
        double prethodni = 0.0;
        for (int i = 0; i < n; ++i)
        {
            const double pocetak = p.m_nizSegmenata[i].GetPocParam();
            if (!(pocetak >= prethodni && pocetak <= 1.0)) return Acad::eInvalidInput;
            prethodni = pocetak;
        }
        return Acad::eOk;
    }
};

using ZapisSerije::Odgovor;

Acad::ErrorStatus CSegmentLinijeSerije::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return WriteToDWG2005(filer);
    CDwgWriteStream s(filer, kCurrentVersionNumber);
    return Odgovor(CSegmentLinijeSerijeZapis::Upisi(*this, s, true), filer);
}

Acad::ErrorStatus CSegmentLinijeSerije::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    CDwgWriteStream s(filer, 2);
    return Odgovor(CSegmentLinijeSerijeZapis::Upisi(*this, s, false), filer);
}

Acad::ErrorStatus CSegmentLinijeSerije::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ZapisSerije::Procitaj<CSegmentLinijeSerijeZapis>(*this, filer);
}

Acad::ErrorStatus CSegmentLinijeSerije::WriteToDXF(AcDbDxfFiler* filer) const
{
    CDxfWriteStream s(filer, nullptr, kCurrentVersionNumber);
    return Odgovor(CSegmentLinijeSerijeZapis::Upisi(*this, s, true), filer);
}

Acad::ErrorStatus CSegmentLinijeSerije::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ZapisSerije::Procitaj<CSegmentLinijeSerijeZapis>(*this, filer);
}

Acad::ErrorStatus CLinijaSerije::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return WriteToDWG2005(filer);
    CDwgWriteStream s(filer, kCurrentVersionNumber);
    return Odgovor(
        CLinijaSerijeZapis::Upisi(*this, s, true, [&](auto const& v) { return v.WriteToDWG(filer); }), filer);
}

Acad::ErrorStatus CLinijaSerije::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    CDwgWriteStream s(filer, 1);
    return Odgovor(
        CLinijaSerijeZapis::Upisi(*this, s, false, [&](auto const& v) { return v.WriteToDWG(filer); }),
        filer);
}

Acad::ErrorStatus CLinijaSerije::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ZapisSerije::Procitaj<CLinijaSerijeZapis>(*this, filer);
}

Acad::ErrorStatus CLinijaSerije::WriteToDXF(AcDbDxfFiler* filer) const
{
    CDxfWriteStream s(filer, nullptr, kCurrentVersionNumber);
    return Odgovor(
        CLinijaSerijeZapis::Upisi(*this, s, true, [&](auto const& v) { return v.WriteToDXF(filer); }), filer);
}

Acad::ErrorStatus CLinijaSerije::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ZapisSerije::Procitaj<CLinijaSerijeZapis>(*this, filer);
}
