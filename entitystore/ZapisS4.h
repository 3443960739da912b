// The stored record of one class level of the entity model: the class name as subclass marker
// (DXF), a 16-bit class version, then the class's fields. A class lists its fields once,
//   template <class O, class Op> static void Polja(O& o, Op& op, int verzija)
// (op(field) for each field of that version, joined by &&), with kPodklasa and kVerzija, and
// puts S4_ZAPIS(Class, Base) in its body: one list serves both media, writing and reading.
// Numbers are 32-bit ints or doubles.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "classlib/CString.h"
#include "hostcadsvc/DwgReadStream.h"
#include "hostcadsvc/DwgWriteStream.h"
#include "hostcadsvc/DxfReadStream.h"
#include "hostcadsvc/DxfWriteStream.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"

#include <type_traits>

namespace ZapisS4
{
// A DWG version the class does not know: told to the user; 301.
ENTITYSTORE_API Acad::ErrorStatus PrekidVerzije(const char* file, int line);

// The fields of a record in one drawing medium, up to the first that fails: numbers and texts
// through the stream, member objects (ids, id lists) through their WriteToDWG/DXF and
// ReadFromDWG/DXF. Kraj gives the status of the first failure, else the filer's.
template <class Filer, class Stream> class CPisac
{
public:
    template <class... A> CPisac(Filer* filer, A... a) : m_filer(filer), m_stream(filer, a...)
    {
        m_status = m_stream.Status();
    }
    Acad::ErrorStatus Kraj() const { return m_status != Acad::eOk ? m_status : m_filer->filerStatus(); }
    template <class T> bool operator()(const T& v)
    {
        if (m_status != Acad::eOk) return false;
        if constexpr (std::is_class_v<T> && !std::is_same_v<T, CString>)
            m_status = Upisi(v, m_filer);
        else
            m_status = (m_stream << v).Status();
        return m_status == Acad::eOk;
    }
    bool Uslov(bool) const { return m_status == Acad::eOk; }
    bool Stane(int) const { return true; }

private:
    template <class T> static Acad::ErrorStatus Upisi(const T& v, AcDbDwgFiler* f) { return v.WriteToDWG(f); }
    template <class T> static Acad::ErrorStatus Upisi(const T& v, AcDbDxfFiler* f) { return v.WriteToDXF(f); }

    Filer* m_filer;
    Stream m_stream;
    Acad::ErrorStatus m_status = Acad::eOk;
};

template <class Filer, class Stream> class CCitac
{
public:
    template <class... A> CCitac(Filer* filer, A... a) : m_filer(filer), m_stream(filer, a...)
    {
        m_status = m_stream.Status();
    }
    Acad::ErrorStatus Status() const { return m_status; }
    Acad::ErrorStatus Kraj() const { return m_status != Acad::eOk ? m_status : m_filer->filerStatus(); }
    template <class T> bool operator()(T& v)
    {
        if (m_status != Acad::eOk) return false;
        if constexpr (std::is_class_v<T> && !std::is_same_v<T, CString>)
            m_status = Procitaj(v, m_filer);
        else
            m_status = (m_stream >> v).Status();
        return m_status == Acad::eOk;
    }
    // A read value that no drawing holds refuses the record (151).
    bool Uslov(bool uslov)
    {
        if (!uslov && m_status == Acad::eOk) m_status = Acad::eBadDxfSequence;
        return m_status == Acad::eOk;
    }
    // Whether n elements, each taking a byte or a group at least, fit in what is left.
    bool Stane(int n) const
    {
        if (n < 0) return false;
        if constexpr (std::is_same_v<Filer, AcDbDwgFiler>)
            return (size_t)n <= m_filer->bytes().size() - m_filer->position();
        else
            return (size_t)n <= m_filer->groupsLeft();
    }

private:
    template <class T> static Acad::ErrorStatus Procitaj(T& v, AcDbDwgFiler* f) { return v.ReadFromDWG(f); }
    template <class T> static Acad::ErrorStatus Procitaj(T& v, AcDbDxfFiler* f) { return v.ReadFromDXF(f); }

    Filer* m_filer;
    Stream m_stream;
    Acad::ErrorStatus m_status = Acad::eOk;
};

// A condition a read record must meet (true when writing): false refuses the record.
template <class Op> bool Uslov(Op& op, bool uslov)
{
    return op.Uslov(uslov);
}

// An array of a record: its count, then polja(op, element) for each element. A read count that
// cannot fit in the rest of the record refuses it.
template <class Op, class N, class F> bool Niz(Op& op, N& niz, F polja)
{
    int n = (int)niz.GetSize();
    if (!op(n) || !op.Uslov(op.Stane(n))) return false;
    if constexpr (!std::is_const_v<N>) niz.SetSize(n);
    for (int i = 0; i < n; ++i)
        if (!polja(niz[i])) return false;
    return true;
}

template <class F>
Acad::ErrorStatus Upisi(AcDbDwgFiler* filer, const wchar_t*, unsigned short verzija, F polja)
{
    CPisac<AcDbDwgFiler, CDwgWriteStream> pisac(filer, verzija);
    polja(pisac);
    return pisac.Kraj();
}

template <class F>
Acad::ErrorStatus Upisi(AcDbDxfFiler* filer, const wchar_t* podklasa, unsigned short verzija, F polja)
{
    CPisac<AcDbDxfFiler, CDxfWriteStream> pisac(filer, podklasa, verzija);
    polja(pisac);
    return pisac.Kraj();
}

// Reads the version and, when it is known (1 to najnovija), polja(reader, version); else 301.
template <class F> Acad::ErrorStatus Citaj(AcDbDwgFiler* filer, const wchar_t*, int najnovija, F polja)
{
    unsigned short verzija = 0;
    CCitac<AcDbDwgFiler, CDwgReadStream> citac(filer, &verzija);
    if (citac.Status() != Acad::eOk) return citac.Status();
    if (verzija < 1 || verzija > najnovija) return PrekidVerzije(__FILE__, __LINE__);
    polja(citac, (int)verzija);
    return citac.Kraj();
}

template <class F>
Acad::ErrorStatus Citaj(AcDbDxfFiler* filer, const wchar_t* podklasa, int najnovija, F polja)
{
    unsigned short verzija = 0;
    CCitac<AcDbDxfFiler, CDxfReadStream> citac(filer, podklasa, &verzija);
    if (citac.Status() != Acad::eOk) return citac.Status();
    if (verzija < 1 || verzija > najnovija) return Acad::eMakeMeProxy;
    polja(citac, (int)verzija);
    return citac.Kraj();
}
} // namespace ZapisS4

// The four record operations of a class level, after those of its base.
#define S4_ZAPIS_MEDIJ(CLASS, BASE, FILER)                                                                   \
    Acad::ErrorStatus UpisiPolja(FILER* filer) const override                                                \
    {                                                                                                        \
        if (Acad::ErrorStatus es = BASE::UpisiPolja(filer)) return es;                                       \
        return ZapisS4::Upisi(filer, kPodklasa, kVerzija,                                                    \
                              [this](auto& op) { CLASS::Polja(*this, op, (int)kVerzija); });                 \
    }                                                                                                        \
    Acad::ErrorStatus CitajPolja(FILER* filer) override                                                      \
    {                                                                                                        \
        if (Acad::ErrorStatus es = BASE::CitajPolja(filer)) return es;                                       \
        return ZapisS4::Citaj(filer, kPodklasa, kVerzija,                                                    \
                              [this](auto& op, int verzija) { CLASS::Polja(*this, op, verzija); });          \
    }

#define S4_ZAPIS(CLASS, BASE)                                                                                \
    S4_ZAPIS_MEDIJ(CLASS, BASE, AcDbDwgFiler)                                                                \
    S4_ZAPIS_MEDIJ(CLASS, BASE, AcDbDxfFiler)
