// The fields of a stored record, written and read in one medium (filer, DWG or DXF) up to the
// first that fails, and the forwarders of TZapis (Zapis.h) made from them. Fields: 32-bit
// numbers (enums as int, bool as 0 or 1), bytes (unsigned char), doubles, texts, checked numbers
// (Provera: UOpsegu, Vrsta) and member objects that store themselves; in a filer also members in
// their 2005 layout (S2005); in a drawing also byte arrays (CByteArray, as the streams write
// them: a DWG count that cannot fit in what is left of the record refuses it with 151).
#pragma once

#include "hostcadsvc/Zapis.h"
#include "coresvc/FilerUser.h"
#include "coresvc/Translator.h"
#include "hostcadsvc/DwgReadStream.h"
#include "hostcadsvc/DwgWriteStream.h"
#include "hostcadsvc/DxfReadStream.h"
#include "hostcadsvc/DxfWriteStream.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

static_assert(sizeof(int) == 4 && sizeof(double) == 8, "records store 4-byte ints and 8-byte doubles");

// A member object written in its 2005 layout, whatever layout the writer uses.
struct S2005
{
    const CFilerUser& grupa;
};

// A number read from outside, checked as it is read: a value outside [min, max] is repaired to
// the given value when the check has a repair, else it fails the read. Written as it is.
template <class T> struct SProvera
{
    T& polje;
    int min;
    int max;
    bool popravi;
    std::remove_const_t<T> popravka;
};

// A number that must lie within [min, max]: any other value fails the read.
template <class T> SProvera<T> UOpsegu(T& vrednost, int min, int max)
{
    return {vrednost, min, max, false, {}};
}

// A kind: a value outside [0, broj) becomes podrazumevana.
template <class T>
SProvera<T> Vrsta(T& polje, int broj, std::type_identity_t<std::remove_const_t<T>> podrazumevana)
{
    return {polje, 0, broj - 1, true, podrazumevana};
}

class HOSTCADSVC_API CZapisPolja
{
public:
    // An enum that takes any stored number without undefined behaviour: one with a fixed
    // underlying type (only such an enum is list-initialised from an integer).
    template <class T> static constexpr bool JeCitljivoNabrajanje = requires { T{0}; };

    // Where a record is read from: readers tell it by kMedij.
    enum EMedij
    {
        emFiler,
        emDwg,
        emDxf,
    };

    // Applies op to the fields from index prvo on, up to the first that fails.
    template <class Op, class... T> static bool Polja(int prvo, Op& op, T&&... polja)
    {
        int i = 0;
        bool uspeh = true;
        ((uspeh = uspeh && (i++ < prvo || op(polja))), ...);
        return uspeh;
    }

    // The index of the first field of a version (1 on) in a list, newest first, whose versions
    // start at these indexes, oldest first.
    template <size_t N> static int Prvo(int verzija, const int (&pocetak)[N])
    {
        return verzija >= 1 && verzija <= (int)N ? pocetak[verzija - 1] : 0;
    }

    // A filer version the class does not know: told to the user; 0.
    static int OdbijVerziju(int verzija, const char* file, int line)
    {
        CFilerUser::ObjectVersionError(verzija, file, line);
        return 0;
    }
    // A drawing version the class does not know: told to the user; 301, nothing read.
    static Acad::ErrorStatus PrekidVerzije(const char* file, int line);

    // Writers of a whole record: the version, then polja(writer) writes the fields.
    template <class F> static int UFiler(AFiler& filer, int verzija, F polja, bool u2005 = false)
    {
        CFilerPisac pisac(filer, u2005);
        return pisac(verzija) && polja(pisac) ? 1 : 0;
    }
    template <class F> static Acad::ErrorStatus UDwg(AcDbDwgFiler* filer, unsigned short verzija, F polja);
    template <class F>
    static Acad::ErrorStatus UDxf(AcDbDxfFiler* filer, const wchar_t* podklasa, unsigned short verzija,
                                  F polja);

    // Readers of a whole record: the version (1 to najnovija), then polja(copy, version, reader)
    // reads the fields of that version into a copy of the object, which replaces the object
    // only when every field was read. An unknown version is refused as the medium refuses it.
    template <class T, class F>
    static int IzFilera(AFiler& filer, T& objekat, int najnovija, F polja, const char* file, int line,
                        UINT kodnaStrana = 0);
    // The same into the object itself: the fields read before a failure stay read.
    template <class T, class F>
    static int IzFileraUMestu(AFiler& filer, T& objekat, int najnovija, F polja, const char* file, int line,
                              UINT kodnaStrana = 0);
    // nepoznata, when given, tells of an unknown version in place of the warning.
    template <class T, class F>
    static Acad::ErrorStatus IzDwg(AcDbDwgFiler* filer, T& objekat, int najnovija, F polja, const char* file,
                                   int line, void (*nepoznata)(int verzija) = nullptr);
    // An unknown version answers 301 (told by nepoznata, when given).
    template <class T, class F>
    static Acad::ErrorStatus IzDxf(AcDbDxfFiler* filer, const wchar_t* podklasa, T& objekat, int najnovija,
                                   F polja, void (*nepoznata)(int verzija) = nullptr);

    class CFilerPisac
    {
    public:
        // u2005: member objects write their 2005 layouts.
        explicit CFilerPisac(AFiler& filer, bool u2005 = false) : m_filer(filer), m_u2005(u2005) {}
        template <class T> bool operator()(const T& v)
        {
            if constexpr (std::is_same_v<T, CString>)
                return ClTranslator::ToFiler(v, m_filer, 0) == AFiler::rOk;
            else if constexpr (std::is_same_v<T, bool>)
                return (*this)((int)v);
            else if constexpr (std::is_same_v<T, unsigned char>)
                return m_filer.write(&v, 1, 1) == AFiler::rOk;
            else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            {
                static_assert(sizeof(T) == 4, "numbers are stored in 32 bits");
                return m_filer.write(&v, 4, 1) == AFiler::rOk;
            }
            else if constexpr (std::is_same_v<T, double>)
                return m_filer.write(&v, 8, 1) == AFiler::rOk;
            else if constexpr (JeProvera<T>::value)
                return (*this)(static_cast<const std::remove_cvref_t<decltype(v.polje)>&>(v.polje));
            else if constexpr (std::is_same_v<T, S2005>)
                return v.grupa.ToFiler2005(m_filer) != 0;
            else
                return (m_u2005 ? v.ToFiler2005(m_filer) : v.ToFiler(m_filer)) != 0;
        }
        bool Uslov(bool, Acad::ErrorStatus = Acad::eOk) const { return true; }

    private:
        AFiler& m_filer;
        bool m_u2005;
    };

    class CFilerCitac
    {
    public:
        static constexpr EMedij kMedij = emFiler;
        explicit CFilerCitac(AFiler& filer, UINT kodnaStrana = 0) : m_filer(filer), m_kodnaStrana(kodnaStrana)
        {
        }
        // A check made in the field list.
        template <class T> bool operator()(SProvera<T>&& v) { return (*this)(v); }
        template <class T> bool operator()(T& v)
        {
            if constexpr (std::is_same_v<T, CString>)
            {
                CString tekst;
                if (ClTranslator::FromFiler(tekst, m_filer, m_kodnaStrana) != AFiler::rOk) return false;
                v = tekst;
                return true;
            }
            else if constexpr (std::is_same_v<T, bool>)
            {
                int32_t n = 0;
                if (!(*this)(n)) return false;
                v = n != 0;
                return true;
            }
            else if constexpr (std::is_same_v<T, unsigned char>)
                return m_filer.read(&v, 1, 1) == AFiler::rOk;
            else if constexpr (std::is_integral_v<T>)
            {
                static_assert(sizeof(T) == 4, "numbers are stored in 32 bits");
                return m_filer.read(&v, 4, 1) == AFiler::rOk;
            }
            else if constexpr (std::is_enum_v<T>)
            {
                static_assert(JeCitljivoNabrajanje<T>,
                              "an enum read from outside needs a fixed underlying type");
                int32_t n = 0;
                if (m_filer.read(&n, 4, 1) != AFiler::rOk) return false;
                v = static_cast<T>(n);
                return true;
            }
            else if constexpr (std::is_same_v<T, double>)
                return m_filer.ReadNumber(v) == AFiler::rOk;
            else if constexpr (JeProvera<T>::value)
            {
                int32_t n = 0;
                return m_filer.read(&n, 4, 1) == AFiler::rOk && Proveri(v, n);
            }
            else
                return v.FromFiler(m_filer) != 0;
        }
        // A read value that no record holds refuses it.
        bool Uslov(bool uslov, Acad::ErrorStatus = Acad::eOk) const { return uslov; }

    private:
        AFiler& m_filer;
        UINT m_kodnaStrana;
    };

    // The drawing media: the stream opens the record (the constructor takes what the stream
    // takes after the filer); Kraj gives the status of the first field that failed, else the
    // host filer's status.
    template <class Filer, class Stream> class CPisacCrteza
    {
    public:
        template <class... A> CPisacCrteza(Filer* filer, A... a) : m_filer(filer), m_stream(filer, a...)
        {
            m_status = m_stream.Status();
        }
        Acad::ErrorStatus Status() const { return m_status; }
        Acad::ErrorStatus Kraj() const { return m_status != Acad::eOk ? m_status : m_filer->filerStatus(); }

        template <class T> bool operator()(const T& v)
        {
            if (m_status != Acad::eOk) return false;
            if constexpr (JeProvera<T>::value)
                return (*this)(static_cast<const std::remove_cvref_t<decltype(v.polje)>&>(v.polje));
            else if constexpr (std::is_same_v<T, bool>)
                return (*this)((int)v);
            else if constexpr (JeObjekat<T>())
                m_status = Upisi(v, m_filer);
            else
                m_status = (m_stream << Broj(v)).Status();
            return m_status == Acad::eOk;
        }
        bool Uslov(bool, Acad::ErrorStatus = Acad::eOk) const { return m_status == Acad::eOk; }

    private:
        Filer* m_filer;
        Stream m_stream;
        Acad::ErrorStatus m_status = Acad::eOk;
    };

    template <class Filer, class Stream> class CCitacCrteza
    {
    public:
        static constexpr EMedij kMedij = std::is_same_v<Filer, AcDbDxfFiler> ? emDxf : emDwg;
        template <class... A> CCitacCrteza(Filer* filer, A... a) : m_filer(filer), m_stream(filer, a...)
        {
            m_status = m_stream.Status();
        }
        Acad::ErrorStatus Status() const { return m_status; }
        Acad::ErrorStatus Kraj() const { return m_status != Acad::eOk ? m_status : m_filer->filerStatus(); }

        template <class T> bool operator()(SProvera<T>&& v) { return (*this)(v); }
        template <class T> bool operator()(T& v)
        {
            if (m_status != Acad::eOk) return false;
            if constexpr (JeProvera<T>::value)
            {
                int n = 0;
                m_status = (m_stream >> n).Status();
                if (m_status == Acad::eOk && !Proveri(v, n)) m_status = Acad::eInvalidInput;
            }
            else if constexpr (std::is_same_v<T, bool>)
            {
                int n = 0;
                m_status = (m_stream >> n).Status();
                if (m_status == Acad::eOk) v = n != 0;
            }
            else if constexpr (JeObjekat<T>())
                m_status = Procitaj(v, m_filer);
            else if constexpr (std::is_same_v<T, CByteArray> && kMedij == emDwg)
                m_status = StaneNiz(m_filer) ? Citaj(m_stream, v) : Acad::eBadDxfSequence;
            else
                m_status = Citaj(m_stream, v);
            return m_status == Acad::eOk;
        }
        // A read value that no drawing holds refuses the record with the status given.
        bool Uslov(bool uslov, Acad::ErrorStatus status = Acad::eBadDxfSequence)
        {
            if (!uslov && m_status == Acad::eOk) m_status = status;
            return m_status == Acad::eOk;
        }

    private:
        Filer* m_filer;
        Stream m_stream;
        Acad::ErrorStatus m_status = Acad::eOk;
    };

    // (filer, version)
    using CDwgPisac = CPisacCrteza<AcDbDwgFiler, CDwgWriteStream>;
    // (filer, &version)
    using CDwgCitac = CCitacCrteza<AcDbDwgFiler, CDwgReadStream>;
    // (filer, subclass marker or null, version)
    using CDxfPisac = CPisacCrteza<AcDbDxfFiler, CDxfWriteStream>;
    // (filer, subclass marker or null, &version)
    using CDxfCitac = CCitacCrteza<AcDbDxfFiler, CDxfReadStream>;

    // An array of a record: its count, then polja(element) for each element. A negative count
    // refuses the record (negativan); the elements read are added one by one, so a damaged
    // count claims no more memory than the record holds.
    template <class Op, class N, class F>
    static bool Niz(Op& op, N& niz, F polja, Acad::ErrorStatus negativan = Acad::eNegativeValue)
    {
        int n = (int)niz.GetSize();
        if (!op(n) || !op.Uslov(n >= 0, negativan)) return false;
        if constexpr (std::is_const_v<N>)
        {
            for (int i = 0; i < n; ++i)
                if (!polja(niz[i])) return false;
        }
        else
        {
            niz.RemoveAll();
            for (int i = 0; i < n; ++i)
            {
                std::remove_cvref_t<decltype(niz[0])> element{};
                if (!polja(element)) return false;
                niz.Add(element);
            }
        }
        return true;
    }

private:
    template <class T> struct JeProvera : std::false_type
    {
    };
    template <class T> struct JeProvera<SProvera<T>> : std::true_type
    {
    };
    template <class T> static constexpr bool JeObjekat()
    {
        return std::is_class_v<T> && !std::is_same_v<T, CString> && !std::is_same_v<T, CByteArray> &&
               !JeProvera<T>::value;
    }
    // The count of a DWG byte array at the filer's position, and its bytes, fit in what is left
    // (a missing count is the stream's to refuse).
    static bool StaneNiz(const AcDbDwgFiler* filer)
    {
        const size_t ostalo = filer->bytes().size() - filer->position();
        if (ostalo < 4) return true;
        int32_t n = 0;
        std::memcpy(&n, filer->bytes().data() + filer->position(), 4);
        return n >= 0 && (size_t)n <= ostalo - 4;
    }

    // Takes a checked number read: in range, or repaired; false when it is refused.
    template <class T> static bool Proveri(SProvera<T>& v, int n)
    {
        if (n >= v.min && n <= v.max)
            v.polje = static_cast<std::remove_reference_t<decltype(v.polje)>>(n);
        else if (v.popravi)
            v.polje = v.popravka;
        else
            return false;
        return true;
    }

    // What a stream writes for a value: texts as they are, enums as int.
    static const CString& Broj(const CString& v) { return v; }
    static const CByteArray& Broj(const CByteArray& v) { return v; }
    static double Broj(double v) { return v; }
    static unsigned char Broj(unsigned char v) { return v; }
    template <class T> static auto Broj(const T& v)
    {
        static_assert(sizeof(T) == 4, "numbers are stored in 32 bits");
        if constexpr (std::is_enum_v<T>)
            return (int)v;
        else if constexpr (std::is_signed_v<T>)
            return (int)v;
        else
            return (unsigned int)v;
    }

    // A member object in the medium of the filer.
    template <class T> static Acad::ErrorStatus Upisi(const T& v, AcDbDwgFiler* f) { return v.WriteToDWG(f); }
    template <class T> static Acad::ErrorStatus Upisi(const T& v, AcDbDxfFiler* f) { return v.WriteToDXF(f); }
    template <class T> static Acad::ErrorStatus Procitaj(T& v, AcDbDwgFiler* f) { return v.ReadFromDWG(f); }
    template <class T> static Acad::ErrorStatus Procitaj(T& v, AcDbDxfFiler* f) { return v.ReadFromDXF(f); }

    template <class Stream, class T> static Acad::ErrorStatus Citaj(Stream& stream, T& v)
    {
        if constexpr (std::is_same_v<T, CString> || std::is_same_v<T, double> ||
                      std::is_same_v<T, CByteArray>)
            return (stream >> v).Status();
        else
        {
            static_assert(!std::is_enum_v<T> || JeCitljivoNabrajanje<T>,
                          "an enum read from outside needs a fixed underlying type");
            decltype(Broj(v)) n = Broj(v);
            Acad::ErrorStatus es = (stream >> n).Status();
            if (es == Acad::eOk) v = static_cast<T>(n);
            return es;
        }
    }
};

template <class T, class F>
int CZapisPolja::IzFileraUMestu(AFiler& filer, T& objekat, int najnovija, F polja, const char* file, int line,
                                UINT kodnaStrana)
{
    CFilerCitac citac(filer, kodnaStrana);
    int verzija = 0;
    if (!citac(verzija)) return 0;
    if (verzija < 1 || verzija > najnovija) return OdbijVerziju(verzija, file, line);
    return polja(objekat, verzija, citac) ? 1 : 0;
}

template <class T, class F>
int CZapisPolja::IzFilera(AFiler& filer, T& objekat, int najnovija, F polja, const char* file, int line,
                          UINT kodnaStrana)
{
    T procitan(objekat);
    if (!IzFileraUMestu(filer, procitan, najnovija, polja, file, line, kodnaStrana)) return 0;
    objekat = procitan;
    return 1;
}

template <class T, class F>
Acad::ErrorStatus CZapisPolja::IzDwg(AcDbDwgFiler* filer, T& objekat, int najnovija, F polja,
                                     const char* file, int line, void (*nepoznata)(int))
{
    unsigned short verzija = 0;
    CDwgCitac citac(filer, &verzija);
    if (citac.Status() != Acad::eOk) return citac.Status();
    if (verzija < 1 || verzija > najnovija)
    {
        if (!nepoznata) return PrekidVerzije(file, line);
        nepoznata(verzija);
        return Acad::eMakeMeProxy;
    }
    T procitan(objekat);
    polja(procitan, (int)verzija, citac);
    if (citac.Kraj() == Acad::eOk) objekat = procitan;
    return citac.Kraj();
}

template <class T, class F>
Acad::ErrorStatus CZapisPolja::IzDxf(AcDbDxfFiler* filer, const wchar_t* podklasa, T& objekat, int najnovija,
                                     F polja, void (*nepoznata)(int))
{
    unsigned short verzija = 0;
    CDxfCitac citac(filer, podklasa, &verzija);
    if (citac.Status() != Acad::eOk) return citac.Status();
    if ((verzija < 1 || verzija > najnovija) && nepoznata) nepoznata(verzija);
    if (verzija < 1 || verzija > najnovija) return Acad::eMakeMeProxy;
    T procitan(objekat);
    polja(procitan, (int)verzija, citac);
    if (citac.Kraj() == Acad::eOk) objekat = procitan;
    return citac.Kraj();
}

template <class F> Acad::ErrorStatus CZapisPolja::UDwg(AcDbDwgFiler* filer, unsigned short verzija, F polja)
{
    CDwgPisac pisac(filer, verzija);
    polja(pisac);
    return pisac.Kraj();
}

template <class F>
Acad::ErrorStatus CZapisPolja::UDxf(AcDbDxfFiler* filer, const wchar_t* podklasa, unsigned short verzija,
                                    F polja)
{
    CDxfPisac pisac(filer, podklasa, verzija);
    polja(pisac);
    return pisac.Kraj();
}

// Records kept only in a filer, field by field in their order.
namespace ZapisPolja
{
// 1 when every value was written, 0 at the first that failed.
template <class... T> int Zapisi(AFiler& filer, const T&... vrednosti)
{
    CZapisPolja::CFilerPisac pisac(filer);
    return (pisac(vrednosti) && ...) ? 1 : 0;
}

// True when every value was read; the values read before a failure stay read.
template <class... T> bool Ucitaj(AFiler& filer, T&&... vrednosti)
{
    CZapisPolja::CFilerCitac citac(filer);
    return (citac(vrednosti) && ...);
}
} // namespace ZapisPolja

// Records that list their fields once. The file of a record G defines, in the global namespace,
//   static bool Lista(ListaPolja::Tip<G>, auto& g, int prvo, auto& op)
// which applies op to the fields of g, newest first, from index prvo on. Version v of the
// record holds the fields from PrvoPolje(v) on: G::Verzija - v, unless the file defines
//   static int PrvoPolje(ListaPolja::Tip<G>, int v)
// The 2005 and 2004 layouts are such versions too. The one list writes every layout and reads
// every version of the current order.
namespace ListaPolja
{
template <class G> using Tip = std::type_identity<G>;

template <class G> int PrvoPolje(Tip<G>, int verzija)
{
    return G::Verzija - verzija;
}

// Writes a version: its number, then its fields; u2005: member objects in their 2005 layouts.
template <class G> int Upisi(const G& g, AFiler& filer, int verzija, bool u2005 = false)
{
    auto polja = [&](auto& op) { return Lista(Tip<G>(), g, PrvoPolje(Tip<G>(), verzija), op); };
    return CZapisPolja::UFiler(filer, verzija, polja, u2005);
}

// Reads the fields of a version of the current order.
template <class G> bool CitajTekucu(G& g, int verzija, auto& citac)
{
    return Lista(Tip<G>(), g, PrvoPolje(Tip<G>(), verzija), citac);
}

// Reads a record of any version into the record itself: the fields read before a failure stay
// read; unknown versions are refused. polja(g, version, reader) reads the fields of a version,
// by default those of the current order.
template <class G, class F> int Procitaj(G& g, AFiler& filer, const char* file, int line, F polja)
{
    return CZapisPolja::IzFileraUMestu(filer, g, G::Verzija, polja, file, line);
}

template <class G> int Procitaj(G& g, AFiler& filer, const char* file, int line)
{
    return Procitaj(g, filer, file, line,
                    [](G& g, int verzija, auto& citac) { return CitajTekucu(g, verzija, citac); });
}
} // namespace ListaPolja

// The forwarders of TZapis.
namespace OsnovaZapisa
{
// Whether a record extends another one.
template <class Osnova> constexpr bool Prosiruje = !std::is_same_v<Osnova, CKorenZapisa>;

template <class Z> constexpr int Verzija2005()
{
    if constexpr (requires { Z::kVerzija2005; })
        return Z::kVerzija2005;
    else
        return Z::Verzija;
}

template <class Z> constexpr const wchar_t* Podklasa()
{
    if constexpr (requires { Z::kPodklasa; })
        return Z::kPodklasa;
    else
        return nullptr;
}

template <class Z> auto Pisanje(const Z& z, int verzija)
{
    return [&z, verzija](auto& op) { return Z::Polja(z, op, verzija); };
}

// Z's own Citaj, not one that an extended record declares.
template <class Z, class Op> constexpr bool ImaCitaj = requires
{
    static_cast<bool (*)(Z&, Op&, int)>(&Z::template Citaj<Op>);
};

// A function template, so the branch not taken is never instantiated.
template <class Z, class Op> bool CitajZapis(Z& z, Op& citac, int verzija)
{
    if constexpr (ImaCitaj<Z, Op>)
        return Z::Citaj(z, citac, verzija);
    else
        return Z::Polja(z, citac, verzija);
}

template <class Z> auto Citanje()
{
    return [](Z& z, int verzija, auto& citac) { return CitajZapis(z, citac, verzija); };
}
} // namespace OsnovaZapisa

template <class Z, class Osnova> int TZapis<Z, Osnova>::ToFiler(AFiler& filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return ToFiler2005(filer);
    if constexpr (OsnovaZapisa::Prosiruje<Osnova>)
        if (!Osnova::ToFiler(filer)) return 0;
    return CZapisPolja::UFiler(filer, Z::Verzija,
                               OsnovaZapisa::Pisanje(static_cast<const Z&>(*this), Z::Verzija));
}

template <class Z, class Osnova> int TZapis<Z, Osnova>::ToFiler2005(AFiler& filer) const
{
    if constexpr (OsnovaZapisa::Prosiruje<Osnova>)
        if (!Osnova::ToFiler2005(filer)) return 0;
    constexpr int verzija = OsnovaZapisa::Verzija2005<Z>();
    return CZapisPolja::UFiler(filer, verzija, OsnovaZapisa::Pisanje(static_cast<const Z&>(*this), verzija),
                               true);
}

template <class Z, class Osnova> int TZapis<Z, Osnova>::FromFiler(AFiler& filer)
{
    Z procitan(static_cast<const Z&>(*this));
    if constexpr (OsnovaZapisa::Prosiruje<Osnova>)
        if (!procitan.Osnova::FromFiler(filer)) return 0;
    if (!CZapisPolja::IzFileraUMestu(filer, procitan, Z::Verzija, OsnovaZapisa::Citanje<Z>(), __FILE__,
                                     __LINE__))
        return 0;
    static_cast<Z&>(*this) = procitan;
    return 1;
}

template <class Z, class Osnova> Acad::ErrorStatus TZapis<Z, Osnova>::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return WriteToDWG2005(filer);
    if constexpr (OsnovaZapisa::Prosiruje<Osnova>)
        if (Acad::ErrorStatus es = Osnova::WriteToDWG(filer)) return es;
    return CZapisPolja::UDwg(filer, Z::kCurrentVersionNumber,
                             OsnovaZapisa::Pisanje(static_cast<const Z&>(*this), Z::kCurrentVersionNumber));
}

template <class Z, class Osnova>
Acad::ErrorStatus TZapis<Z, Osnova>::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    if constexpr (OsnovaZapisa::Prosiruje<Osnova>)
        if (Acad::ErrorStatus es = Osnova::WriteToDWG2005(filer)) return es;
    constexpr int verzija = OsnovaZapisa::Verzija2005<Z>();
    return CZapisPolja::UDwg(filer, verzija, OsnovaZapisa::Pisanje(static_cast<const Z&>(*this), verzija));
}

template <class Z, class Osnova> Acad::ErrorStatus TZapis<Z, Osnova>::ReadFromDWG(AcDbDwgFiler* filer)
{
    Z procitan(static_cast<const Z&>(*this));
    if constexpr (OsnovaZapisa::Prosiruje<Osnova>)
        if (Acad::ErrorStatus es = procitan.Osnova::ReadFromDWG(filer)) return es;
    Acad::ErrorStatus es = CZapisPolja::IzDwg(filer, procitan, Z::kCurrentVersionNumber,
                                              OsnovaZapisa::Citanje<Z>(), __FILE__, __LINE__);
    if (es == Acad::eOk) static_cast<Z&>(*this) = procitan;
    return es;
}

template <class Z, class Osnova> Acad::ErrorStatus TZapis<Z, Osnova>::WriteToDXF(AcDbDxfFiler* filer) const
{
    if constexpr (OsnovaZapisa::Prosiruje<Osnova>)
        if (Acad::ErrorStatus es = Osnova::WriteToDXF(filer)) return es;
    return CZapisPolja::UDxf(filer, OsnovaZapisa::Podklasa<Z>(), Z::kCurrentVersionNumber,
                             OsnovaZapisa::Pisanje(static_cast<const Z&>(*this), Z::kCurrentVersionNumber));
}

template <class Z, class Osnova> Acad::ErrorStatus TZapis<Z, Osnova>::ReadFromDXF(AcDbDxfFiler* filer)
{
    Z procitan(static_cast<const Z&>(*this));
    if constexpr (OsnovaZapisa::Prosiruje<Osnova>)
        if (Acad::ErrorStatus es = procitan.Osnova::ReadFromDXF(filer)) return es;
    Acad::ErrorStatus es = CZapisPolja::IzDxf(filer, OsnovaZapisa::Podklasa<Z>(), procitan,
                                              Z::kCurrentVersionNumber, OsnovaZapisa::Citanje<Z>());
    if (es == Acad::eOk) static_cast<Z&>(*this) = procitan;
    return es;
}

// A class level of a database object (the entity model). The object's record in a drawing is
// its host class's, then the record of each class level from the base down: the level's DXF
// subclass marker Z::kPodklasa, its 16-bit version Z::kVerzija, then the fields of
//   template <class O, class Op> static void Polja(O& o, Op& op, int verzija)
// Arrays are NivoKlase::Niz. An unknown version answers 301 (DWG, told to the user) or
// eMakeMeProxy (DXF). TZapisObjekta keeps the whole record or nothing, so a level reads into the
// object itself. A class puts ZAPIS_NIVOA(Class, Base) in its body.
namespace NivoKlase
{
// The reader of a level: the kit's drawing reader, which also tells whether a count of
// elements, each taking a byte or a group at least, fits in what is left of the record.
template <class Citac, class Filer> class TCitac
{
public:
    TCitac(Citac& citac, Filer* filer) : m_citac(citac), m_filer(filer) {}

    template <class T> bool operator()(T&& v) { return m_citac(std::forward<T>(v)); }
    bool Uslov(bool uslov, Acad::ErrorStatus status = Acad::eBadDxfSequence)
    {
        return m_citac.Uslov(uslov, status);
    }
    bool Stane(int n) const
    {
        if (n < 0) return false;
        if constexpr (std::is_same_v<Filer, AcDbDwgFiler>)
            return (size_t)n <= m_filer->bytes().size() - m_filer->position();
        else
            return (size_t)n <= m_filer->groupsLeft();
    }

private:
    Citac& m_citac;
    Filer* m_filer;
};

// The count of an array: a read count that cannot fit refuses the record (151).
template <class Op> struct SBroj
{
    Op& op;
    template <class N> bool operator()(N& n)
    {
        if constexpr (requires { op.Stane(n); })
            return op(n) && op.Uslov(op.Stane(n));
        else
            return op(n);
    }
    bool Uslov(bool uslov, Acad::ErrorStatus status) { return op.Uslov(uslov, status); }
};

// An array of a level (CZapisPolja::Niz), its count checked before any element is read.
template <class Op, class N, class F> bool Niz(Op& op, N& niz, F polja)
{
    SBroj<Op> broj{op};
    return CZapisPolja::Niz(broj, niz, polja);
}

// A member stored only when ima is 1: the flag, then the member. A flag other than 0 and 1
// refuses the record (151); a read 0 leaves the member new.
template <class Op, class T> bool PoZastavici(Op& op, T& clan, int ima)
{
    if (!op(ima) || !op.Uslov(ima == 0 || ima == 1)) return false;
    if constexpr (!std::is_const_v<T>)
        if (!ima) clan = T();
    return !ima || op(clan);
}

template <class Z, class Filer> Acad::ErrorStatus Upisi(const Z& z, Filer* filer)
{
    auto polja = [&z](auto& op) { Z::Polja(z, op, (int)Z::kVerzija); };
    if constexpr (std::is_same_v<Filer, AcDbDwgFiler>)
        return CZapisPolja::UDwg(filer, Z::kVerzija, polja);
    else
        return CZapisPolja::UDxf(filer, Z::kPodklasa, Z::kVerzija, polja);
}

// The kit reads into a copy of the pointer: the level into the object itself.
template <class Z, class Filer> Acad::ErrorStatus Citaj(Z& z, Filer* filer)
{
    Z* objekat = &z;
    auto polja = [filer](Z* o, int verzija, auto& citac)
    {
        TCitac<std::remove_reference_t<decltype(citac)>, Filer> nivo(citac, filer);
        Z::Polja(*o, nivo, verzija);
        return true;
    };
    if constexpr (std::is_same_v<Filer, AcDbDwgFiler>)
        return CZapisPolja::IzDwg(filer, objekat, Z::kVerzija, polja, __FILE__, __LINE__);
    else
        return CZapisPolja::IzDxf(filer, Z::kPodklasa, objekat, Z::kVerzija, polja);
}
} // namespace NivoKlase

// A database object of the host class Base whose record is Base's fields, then the record of
// each class level (UpisiPolja/CitajPolja, ZAPIS_NIVOA). A record that cannot be read leaves the
// object as it was: its fields are kept before the read and read back after a failure; the ids
// of an object outside a drawing are kept as ids of the drawing read from.
template <class Base> class TZapisObjekta : public Base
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
        return Ceo(filer->database(), [&] { return CitajSve(filer); });
    }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) final
    {
        auto citaj = [&]
        {
            Acad::ErrorStatus es = Base::dxfInFields(filer);
            return es ? es : CitajPolja(filer);
        };
        // An object just made for an open is let go when its record cannot be read.
        if (filer->readingNewObjects()) return citaj();
        return Ceo(filer->database(), citaj);
    }

protected:
    // The records of the class levels; each level writes and reads after its base.
    virtual Acad::ErrorStatus UpisiPolja(AcDbDwgFiler*) const { return Acad::eOk; }
    virtual Acad::ErrorStatus UpisiPolja(AcDbDxfFiler*) const { return Acad::eOk; }
    virtual Acad::ErrorStatus CitajPolja(AcDbDwgFiler*) { return Acad::eOk; }
    virtual Acad::ErrorStatus CitajPolja(AcDbDxfFiler*) { return Acad::eOk; }

private:
    // citaj() reads the record and answers its status.
    template <class F> Acad::ErrorStatus Ceo(AcDbDatabase* citanIz, F citaj)
    {
        AcDbDatabase* db = this->database() ? this->database() : citanIz;
        AcDbDwgFiler pre(AcDb::kDHL_CURRENT, AcDb::kUndoFiler);
        pre.setDatabase(db);
        this->dwgOutFields(&pre);
        Acad::ErrorStatus es = citaj();
        if (es != Acad::eOk)
        {
            AcDbDwgFiler natrag(pre.bytes(), AcDb::kDHL_CURRENT, AcDb::kUndoFiler);
            natrag.setDatabase(db);
            CitajSve(&natrag);
        }
        return es;
    }
    Acad::ErrorStatus CitajSve(AcDbDwgFiler* filer)
    {
        if (Acad::ErrorStatus es = Base::dwgInFields(filer)) return es;
        return CitajPolja(filer);
    }
};

// The record operations of the class level CLASS, after those of its base BASE.
#define ZAPIS_NIVOA_MEDIJ(CLASS, BASE, FILER)                                                                \
    Acad::ErrorStatus UpisiPolja(FILER* filer) const override                                                \
    {                                                                                                        \
        if (Acad::ErrorStatus es = BASE::UpisiPolja(filer)) return es;                                       \
        return NivoKlase::Upisi<CLASS>(*this, filer);                                                        \
    }                                                                                                        \
    Acad::ErrorStatus CitajPolja(FILER* filer) override                                                      \
    {                                                                                                        \
        if (Acad::ErrorStatus es = BASE::CitajPolja(filer)) return es;                                       \
        return NivoKlase::Citaj<CLASS>(*this, filer);                                                        \
    }

#define ZAPIS_NIVOA(CLASS, BASE)                                                                             \
    ZAPIS_NIVOA_MEDIJ(CLASS, BASE, AcDbDwgFiler)                                                             \
    ZAPIS_NIVOA_MEDIJ(CLASS, BASE, AcDbDxfFiler)

// ---- Stored values that are no TZapis class ----
// A value with bases and members of its own (the geometry: points, segments, contours, series
// values), some kept only in a filer, declares the forwarders of the media it has and defines
// each through these, from the same Verzija, kCurrentVersionNumber, kVerzija2005, Polja and
// optional Citaj as TZapis takes (no DXF subclass marker). As in TZapis a read replaces the value
// only when the whole record was read. A drawing version the value does not know answers 301
// without the warning; Z may tell of it: static void NepoznataVerzija(int verzija).
namespace ZapisVrednosti
{
// The version of the 2005 layout: kVerzija2005, else the current one of the medium.
template <class Z, int tekuca> constexpr int Verzija2005()
{
    if constexpr (requires { Z::kVerzija2005; })
        return Z::kVerzija2005;
    else
        return tekuca;
}

template <class Z> void (*Nepoznata())(int)
{
    if constexpr (requires { Z::NepoznataVerzija(0); })
        return &Z::NepoznataVerzija;
    else
        return [](int) {};
}

// Whether op writes or reads a filer: a value may lay out its fields otherwise in a drawing.
template <class Op>
constexpr bool UFileru =
    std::is_same_v<Op, CZapisPolja::CFilerPisac> || std::is_same_v<Op, CZapisPolja::CFilerCitac>;

// A member value kept in a filer as its bare fields (its Polja), in a drawing as its own record.
template <class Op, class T> bool GoliUFileru(Op& op, T& v, int verzija)
{
    if constexpr (UFileru<Op>)
        return std::remove_const_t<T>::Polja(v, op, verzija);
    else
        return op(v);
}

// A run of numbers, in order.
template <class Op, class T, size_t N> bool Brojevi(Op& op, T (&v)[N])
{
    for (T& d : v)
        if (!op(d)) return false;
    return true;
}

// An array kept as one filer record: the version, the count and the fields of each element
// (polja(element, op)); a negative count or a short record refuses it, leaving niz as it was.
template <class N, class F> int NizUFiler(const N& niz, AFiler& filer, int verzija, F polja)
{
    return CZapisPolja::UFiler(
        filer, verzija,
        [&](auto& pisac) { return CZapisPolja::Niz(pisac, niz, [&](auto& e) { return polja(e, pisac); }); });
}

template <class N, class F>
int NizIzFilera(N& niz, AFiler& filer, int verzija, F polja, const char* file = __builtin_FILE(),
                int line = __builtin_LINE())
{
    auto citanje = [&](N& n, int, auto& citac)
    { return CZapisPolja::Niz(citac, n, [&](auto& e) { return polja(e, citac); }); };
    return CZapisPolja::IzFilera(filer, niz, verzija, citanje, file, line);
}

template <class Z> int ToFiler2005(const Z& z, AFiler& filer)
{
    constexpr int verzija = Verzija2005<Z, Z::Verzija>();
    return CZapisPolja::UFiler(filer, verzija, OsnovaZapisa::Pisanje(z, verzija), true);
}

template <class Z> int ToFiler(const Z& z, AFiler& filer)
{
    if (CFilerUser::GetSaveTo2005Format()) return ToFiler2005(z, filer);
    return CZapisPolja::UFiler(filer, Z::Verzija, OsnovaZapisa::Pisanje(z, Z::Verzija));
}

// The version warning names the value's file.
template <class Z>
int FromFiler(Z& z, AFiler& filer, const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    return CZapisPolja::IzFilera(filer, z, Z::Verzija, OsnovaZapisa::Citanje<Z>(), file, line);
}

template <class Z> Acad::ErrorStatus WriteToDWG2005(const Z& z, AcDbDwgFiler* filer)
{
    CPrebacivacFileraNaFormat2005 format2005;
    constexpr int verzija = Verzija2005<Z, Z::kCurrentVersionNumber>();
    return CZapisPolja::UDwg(filer, verzija, OsnovaZapisa::Pisanje(z, verzija));
}

template <class Z> Acad::ErrorStatus WriteToDWG(const Z& z, AcDbDwgFiler* filer)
{
    if (CFilerUser::GetSaveTo2005Format()) return WriteToDWG2005(z, filer);
    return CZapisPolja::UDwg(filer, Z::kCurrentVersionNumber,
                             OsnovaZapisa::Pisanje(z, Z::kCurrentVersionNumber));
}

template <class Z> Acad::ErrorStatus ReadFromDWG(Z& z, AcDbDwgFiler* filer)
{
    return CZapisPolja::IzDwg(filer, z, Z::kCurrentVersionNumber, OsnovaZapisa::Citanje<Z>(), nullptr, 0,
                              Nepoznata<Z>());
}

template <class Z> Acad::ErrorStatus WriteToDXF(const Z& z, AcDbDxfFiler* filer)
{
    return CZapisPolja::UDxf(filer, nullptr, Z::kCurrentVersionNumber,
                             OsnovaZapisa::Pisanje(z, Z::kCurrentVersionNumber));
}

template <class Z> Acad::ErrorStatus ReadFromDXF(Z& z, AcDbDxfFiler* filer)
{
    return CZapisPolja::IzDxf(filer, nullptr, z, Z::kCurrentVersionNumber, OsnovaZapisa::Citanje<Z>(),
                              Nepoznata<Z>());
}
} // namespace ZapisVrednosti
