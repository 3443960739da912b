// The dimension geometry in filers and drawings, and its dump. Both classes store a version,
// a count and their elements in the elements' own records.
#include "classlib/CString.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/GeometrijaKote.h"
#include "geometryzvx/ZapisBrojeva.h"
#include "host/Arx.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "hostcadsvc/DwgReadStream.h"
#include "hostcadsvc/DwgWriteStream.h"
#include "hostcadsvc/DxfReadStream.h"
#include "hostcadsvc/DxfWriteStream.h"

namespace
{
// The host's status for a negative value where none is allowed.
const Acad::ErrorStatus eNegativnaVrednost = static_cast<Acad::ErrorStatus>(29);
} // namespace

// The records of both classes, over the array of their elements.
class CGeometrijaKoteZapis
{
public:
    // The order is version, count, elements, and IzFilera reads it back in that order. Returns 1
    // when everything was written and 0 at the first refusal; what went out before the refusal
    // stays in the filer. An empty array is a valid record with count 0.
    template <class T> static int UFiler(AFiler& filer, OCArray<T> const& niz)
    {
        const int n = niz.GetSize();
        if (!CZapisBrojeva::VerzijaUFiler(filer, 1) || filer.write(&n, sizeof(int), 1) != AFiler::rOk)
            return 0;
        for (T const& e : niz)
            if (!e.ToFiler(filer)) return 0;
        return 1;
    }

    // The array grows with what was read, so a damaged count claims no more memory than the
    // record holds; niz changes only when the whole record was read.
    template <class T> static int IzFilera(AFiler& filer, OCArray<T>& niz)
    {
        // The version is checked before the count is read, since the layout after it is known for
        // version 1 alone.
        if (!CZapisBrojeva::VerzijaIzFilera(filer, 1, __FILE__, __LINE__)) return 0;
        int n = 0;
        // A count of 0 passes and gives an empty array; a negative one is refused here because the
        // loop below would take it for an empty record.
        if (filer.read(&n, sizeof(int), 1) != AFiler::rOk || n < 0) return 0;
        OCArray<T> procitano;
        for (int i = 0; i < n; i++)
        {
            T e;
            if (!e.FromFiler(filer)) return 0;
            procitano.Add(e);
        }
        niz = procitano;
        return 1;
    }

    // After the stream's version; stops at the first failure.
    template <class Stream, class T, class Pisac>
    static Acad::ErrorStatus UStream(Stream& s, OCArray<T> const& niz, Pisac pisi)
    {
        // The stream wrote its version when it was constructed, so its status is tested before the
        // count is added; a failure there would otherwise be followed by more data.
        if (s.Status() != Acad::eOk || (s << niz.GetSize()).Status() != Acad::eOk) return s.Status();
        for (T const& e : niz)
            if (const Acad::ErrorStatus es = pisi(e); es != Acad::eOk) return es;
        return Acad::eOk;
    }

    // Reads the count and the elements after the stream's version; niz changes only when the
    // whole record was read.
    template <class Stream, class T, class Citac>
    static Acad::ErrorStatus IzStreama(Stream& s, unsigned short verzija, OCArray<T>& niz, Citac citaj)
    {
        // The status comes before the version: after a failed read verzija may still hold the
        // caller's 0, which would be reported as a version break instead of the read error.
        if (s.Status() != Acad::eOk) return s.Status();
        if (verzija != 1)
        {
            acutPrintf(L"!%s@%d: %s\n", L"GeometrijaKote", __LINE__, L"Class Version Control Break");
            // This status asks the host to keep the object as a proxy, so a drawing with another
            // record version retains its data instead of losing it.
            return Acad::eMakeMeProxy;
        }
        int n = 0;
        if ((s >> n).Status() != Acad::eOk) return s.Status();
        if (n < 0) return eNegativnaVrednost;
        OCArray<T> procitano;
        for (int i = 0; i < n; i++)
        {
            T e;
            // The first bad element ends the read with its own status, and the elements gathered
            // so far are dropped with procitano.
            if (const Acad::ErrorStatus es = citaj(e); es != Acad::eOk) return es;
            procitano.Add(e);
        }
        niz = procitano;
        return Acad::eOk;
    }

    // The stream carries the version and the count, while the elements write straight to the same
    // filer through their own WriteToDWG.
    template <class T> static Acad::ErrorStatus UDwg(AcDbDwgFiler* filer, OCArray<T> const& niz)
    {
        CDwgWriteStream s(filer, 1);
        const Acad::ErrorStatus es = UStream(s, niz, [&](T const& e) { return e.WriteToDWG(filer); });
        // An error from the record itself takes precedence; otherwise the filer's status is
        // returned, which catches a failure that no element reported.
        return es != Acad::eOk ? es : filer->filerStatus();
    }

    template <class T> static Acad::ErrorStatus IzDwg(AcDbDwgFiler* filer, OCArray<T>& niz)
    {
        // Must be declared before the stream, whose constructor receives its address; IzStreama
        // then compares the value with 1.
        unsigned short verzija = 0;
        CDwgReadStream s(filer, &verzija);
        // A second buffer is needed because IzStreama can succeed while the filer ends in an
        // error; niz is replaced in Preuzmi, after both have been looked at.
        OCArray<T> procitano;
        const Acad::ErrorStatus es =
            IzStreama(s, verzija, procitano, [&](T& e) { return e.ReadFromDWG(filer); });
        return Preuzmi(niz, procitano, es, filer->filerStatus());
    }

    // Same record as in UDwg, with the elements going through WriteToDXF.
    template <class T> static Acad::ErrorStatus UDxf(AcDbDxfFiler* filer, OCArray<T> const& niz)
    {
        CDxfWriteStream s(filer, nullptr, 1);
        const Acad::ErrorStatus es = UStream(s, niz, [&](T const& e) { return e.WriteToDXF(filer); });
        return es != Acad::eOk ? es : filer->filerStatus();
    }

    // Same two-stage take-over as IzDwg: niz keeps its old elements unless both the record and the
    // filer report eOk.
    template <class T> static Acad::ErrorStatus IzDxf(AcDbDxfFiler* filer, OCArray<T>& niz)
    {
        unsigned short verzija = 0;
        CDxfReadStream s(filer, nullptr, &verzija);
        OCArray<T> procitano;
        const Acad::ErrorStatus es =
            IzStreama(s, verzija, procitano, [&](T& e) { return e.ReadFromDXF(filer); });
        return Preuzmi(niz, procitano, es, filer->filerStatus());
    }

private:
    // Hands the elements over when both statuses are good. With es eOk and a bad filer status, niz
    // is left alone and the filer's status is returned; a bad es hides the filer's.
    template <class T>
    static Acad::ErrorStatus Preuzmi(OCArray<T>& niz, OCArray<T> const& procitano, Acad::ErrorStatus es,
                                     Acad::ErrorStatus statusFilera)
    {
        if (es != Acad::eOk) return es;
        if (statusFilera == Acad::eOk) niz = procitano;
        return statusFilera;
    }
};

// Both branches produce the same layout, so FromFiler has a single form to read; a change to one
// of them must be matched in the other or in the reader.
int CGeometrijaKotneLinije::ToFiler(AFiler& filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return ToFiler2005(filer);
    return CGeometrijaKoteZapis::UFiler(filer, m_Tacke);
}

int CGeometrijaKotneLinije::ToFiler2005(AFiler& filer) const
{
    return CGeometrijaKoteZapis::UFiler(filer, m_Tacke);
}

int CGeometrijaKotneLinije::FromFiler(AFiler& filer)
{
    return CGeometrijaKoteZapis::IzFilera(filer, m_Tacke);
}

Acad::ErrorStatus CGeometrijaKotneLinije::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return WriteToDWG2005(filer);
    return CGeometrijaKoteZapis::UDwg(filer, m_Tacke);
}

// Can be called directly or reached from WriteToDWG when the 2005 setting is on.
Acad::ErrorStatus CGeometrijaKotneLinije::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    // Held in a named variable so that it lives until UDwg has returned, points included; an
    // unnamed temporary would be destroyed before the first write.
    CPrebacivacFileraNaFormat2005 format2005;
    return CGeometrijaKoteZapis::UDwg(filer, m_Tacke);
}

Acad::ErrorStatus CGeometrijaKotneLinije::ReadFromDWG(AcDbDwgFiler* filer)
{
    return CGeometrijaKoteZapis::IzDwg(filer, m_Tacke);
}

Acad::ErrorStatus CGeometrijaKotneLinije::WriteToDXF(AcDbDxfFiler* filer) const
{
    return CGeometrijaKoteZapis::UDxf(filer, m_Tacke);
}

Acad::ErrorStatus CGeometrijaKotneLinije::ReadFromDXF(AcDbDxfFiler* filer)
{
    return CGeometrijaKoteZapis::IzDxf(filer, m_Tacke);
}

// Two points give {2:(0,0,0)(10,0,0)} and an empty line gives {0}; the colon appears only when
// points follow. %g shortens the coordinates to six significant digits, so the text cannot restore
// the geometry.
CString CGeometrijaKotneLinije::Dump() const
{
    CString s;
    s.Format(L"{%d%s", m_Tacke.GetSize(), m_Tacke.GetSize() ? L":" : L"");
    for (CTacka const& t : m_Tacke)
        s.AppendFormat(L"(%g,%g,%g)", t.GetX(), t.GetY(), t.GetZ());
    s += L"}";
    return s;
}

// The elements of m_Linije write their own nested records, each with its own version and count
// handling, after the count written here.
int CGeometrijaKote::ToFiler(AFiler& filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return ToFiler2005(filer);
    return CGeometrijaKoteZapis::UFiler(filer, m_Linije);
}

int CGeometrijaKote::ToFiler2005(AFiler& filer) const
{
    return CGeometrijaKoteZapis::UFiler(filer, m_Linije);
}

int CGeometrijaKote::FromFiler(AFiler& filer)
{
    return CGeometrijaKoteZapis::IzFilera(filer, m_Linije);
}

Acad::ErrorStatus CGeometrijaKote::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return WriteToDWG2005(filer);
    return CGeometrijaKoteZapis::UDwg(filer, m_Linije);
}

Acad::ErrorStatus CGeometrijaKote::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    // The scope covers the nested WriteToDWG calls of the elements too, since UDwg makes them
    // before it returns.
    CPrebacivacFileraNaFormat2005 format2005;
    return CGeometrijaKoteZapis::UDwg(filer, m_Linije);
}

Acad::ErrorStatus CGeometrijaKote::ReadFromDWG(AcDbDwgFiler* filer)
{
    return CGeometrijaKoteZapis::IzDwg(filer, m_Linije);
}

Acad::ErrorStatus CGeometrijaKote::WriteToDXF(AcDbDxfFiler* filer) const
{
    return CGeometrijaKoteZapis::UDxf(filer, m_Linije);
}

Acad::ErrorStatus CGeometrijaKote::ReadFromDXF(AcDbDxfFiler* filer)
{
    return CGeometrijaKoteZapis::IzDxf(filer, m_Linije);
}

// One element per line, each after a tab; the first also follows the tab of the heading. The last
// element is followed by a space and the closing brace instead of a line break, so an empty
// geometry is {0} and a line end.
CString CGeometrijaKote::Dump() const
{
    CString s;
    s.Format(L"{%d%s", m_Linije.GetSize(), m_Linije.GetSize() ? L":\t" : L"");
    for (int i = 0; i < m_Linije.GetSize(); i++)
        s += L"\t" + m_Linije[i].Dump() + (i + 1 < m_Linije.GetSize() ? L"\n" : L" ");
    s += L"}\n";
    return s;
}
