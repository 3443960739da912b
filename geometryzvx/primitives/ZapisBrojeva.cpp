/*
 * Writes and reads short records of doubles, headed by a version number, through an AFiler or the
 * host's DWG and DXF filers. The overloads for points and vectors copy the coordinates into a
 * local array and call the array overloads, which do the actual work. Readers accept only the
 * exact version they are given and collect the numbers aside, copying them to the target once the
 * last one has been read. The number of values is stored only by NizUFiler; for the other records
 * the writer and reader must agree on it.
 */
#include "geometryzvx/primitives/ZapisBrojeva.h"
#include "coresvc/FilerUser.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "hostcadsvc/DwgReadStream.h"
#include "hostcadsvc/DwgWriteStream.h"
#include "hostcadsvc/DxfReadStream.h"
#include "hostcadsvc/DxfWriteStream.h"
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector2d.h"
#include "host/ge/AcGeVector3d.h"

#include <algorithm>
#include <vector>

namespace
{
// The numbers of one record, written after the stream's header; stops at the first failure.
template <class Stream> Acad::ErrorStatus Upisi(Stream& s, double const* v, int n)
{
    // The status is tested before each number, so nothing follows a header that already failed.
    for (int i = 0; i < n && s.Status() == Acad::eOk; ++i)
        s << v[i];
    return s.Status();
}

// Reads the header and the numbers; v changes only when all of them were read.
template <class Stream>
Acad::ErrorStatus Procitaj(Stream& s, unsigned short procitana, unsigned short verzija, double* v, int n)
{
    // No number is read until the version matches, as another version may have a different layout.
    if (Acad::ErrorStatus es = CZapisBrojeva::Zaglavlje(s.Status(), procitana, verzija); es != Acad::eOk)
        return es;
    // The numbers go to a scratch copy first, so a failure halfway through cannot leave v with a
    // mix of old and new values.
    std::vector<double> procitano(v, v + n);
    for (int i = 0; i < n; ++i)
        if ((s >> procitano[i]).Status() != Acad::eOk) return s.Status();
    std::copy(procitano.begin(), procitano.end(), v);
    return Acad::eOk;
}

// The coordinates of a point or vector as an array.
template <class G> constexpr bool Ima3 = requires(G g)
{
    // Only whether this expression compiles is tested; it is never evaluated.
    g.z;
};
// AcGePoint3d has a z and gives 3; AcGeVector2d has none and gives 2.
template <class G> constexpr int Broj = Ima3<G> ? 3 : 2;

template <class G> void Uzmi(G const& g, double* v)
{
    v[0] = g.x, v[1] = g.y;
    // It must be if constexpr: for a 2D type the branch is discarded at compile time, where a
    // plain if would fail to compile on g.z.
    if constexpr (Broj<G> == 3) v[2] = g.z;
}

// The inverse of Uzmi; the two must keep the same order of coordinates.
template <class G> void Vrati(G& g, double const* v)
{
    g.x = v[0], g.y = v[1];
    if constexpr (Broj<G> == 3) g.z = v[2];
}

// Runs zapis on the coordinates of g as an array.
template <class G, class Zapis> auto SaNizom(G const& g, Zapis zapis)
{
    double v[Broj<G>];
    Uzmi(g, v);
    return zapis(v, Broj<G>);
}

// The same, storing back into g what zapis left in the array.
template <class G, class Zapis> auto UNiz(G& g, Zapis zapis)
{
    double v[Broj<G>];
    // Filling the array first matters on failure: when zapis leaves it untouched, Vrati writes
    // back the values g already had instead of uninitialized ones.
    Uzmi(g, v);
    const auto rezultat = zapis(v, Broj<G>);
    Vrati(g, v);
    return rezultat;
}
} // namespace

int CZapisBrojeva::UFiler(AFiler& filer, int verzija, double const* v, int n)
{
    // The record is the version followed by n doubles, without n itself. A failure partway returns
    // 0, but what was already written stays in the filer.
    if (!VerzijaUFiler(filer, verzija)) return 0;
    for (int i = 0; i < n; ++i)
        if (filer.write(&v[i], sizeof(double), 1) != AFiler::rOk) return 0;
    return 1;
}

int CZapisBrojeva::NizUFiler(AFiler& filer, int verzija, std::vector<double> const& v, int k)
{
    // n counts groups of k numbers: 6 values with k = 3 are 2 groups. The size must be a multiple
    // of a nonzero k, because the reader takes back exactly n * k numbers.
    const int n = (int)v.size() / k;
    if (filer.write(&verzija, sizeof(int), 1) != AFiler::rOk ||
        filer.write(&n, sizeof(int), 1) != AFiler::rOk)
        return 0;
    for (double d : v)
        if (filer.write(&d, sizeof(double), 1) != AFiler::rOk) return 0;
    return 1;
}

int CZapisBrojeva::NizIzFilera(AFiler& filer, int verzija, int k, std::vector<double>& v, char const* file,
                               int line)
{
    int n = 0;
    if (!VerzijaIzFilera(filer, verzija, file, line)) return 0;
    // A negative count is refused; a count of 0 is a valid record and leaves v empty.
    if (filer.read(&n, sizeof(int), 1) != AFiler::rOk || n < 0) return 0;
    // The numbers grow with what the record really holds, so a damaged count cannot claim
    // more memory than that.
    std::vector<double> procitano;
    for (int i = 0; i < n; ++i)
    {
        // Start of the new group: with k = 3 the second group begins at 3. The pointer is taken
        // after the resize, which may move the storage.
        const size_t pocetak = procitano.size();
        procitano.resize(pocetak + k);
        if (!BrojeviIzFilera(filer, procitano.data() + pocetak, k)) return 0;
    }
    // v is replaced only here, after the last group, so an earlier return leaves it as it was.
    v.swap(procitano);
    return 1;
}

bool CZapisBrojeva::VerzijaUFiler(AFiler& filer, int verzija)
{
    return filer.write(&verzija, sizeof(int), 1) == AFiler::rOk;
}

int CZapisBrojeva::IzFilera(AFiler& filer, int verzija, double* v, int n, char const* file, int line)
{
    // The order of the && matters: the version comes first in the record, and the numbers are not
    // read when it does not match.
    return VerzijaIzFilera(filer, verzija, file, line) && BrojeviIzFilera(filer, v, n) ? 1 : 0;
}

bool CZapisBrojeva::VerzijaIzFilera(AFiler& filer, int verzija, char const* file, int line)
{
    // A failed read returns false silently, while a version that was read but differs is also
    // reported, with the caller's file and line. Older versions are refused just like newer ones.
    int procitana = 0;
    if (filer.read(&procitana, sizeof(int), 1) != AFiler::rOk) return false;
    if (procitana == verzija) return true;
    CFilerUser::ObjectVersionError(procitana, file, line);
    return false;
}

bool CZapisBrojeva::BrojeviIzFilera(AFiler& filer, double* v, int n)
{
    // Reads into a scratch vector, so v keeps its old values unless all n numbers arrive.
    std::vector<double> procitano(n);
    for (int i = 0; i < n; ++i)
        if (filer.ReadNumber(procitano[i]) != AFiler::rOk) return false;
    std::copy(procitano.begin(), procitano.end(), v);
    return true;
}

Acad::ErrorStatus CZapisBrojeva::Zaglavlje(Acad::ErrorStatus status, unsigned short procitana,
                                           unsigned short verzija)
{
    // A stream error takes precedence, since the version may not have been read at all. A mismatch
    // gives eMakeMeProxy, the ObjectARX status by which an object asks to be kept as a proxy.
    if (status != Acad::eOk) return status;
    return procitana == verzija ? Acad::eOk : Acad::eMakeMeProxy;
}

Acad::ErrorStatus CZapisBrojeva::UDwg(AcDbDwgFiler* filer, unsigned short verzija, double const* v, int n)
{
    CDwgWriteStream s(filer, verzija);
    // The stream's status is checked first and the filer's own is returned last, so an error known
    // to either one reaches the caller.
    if (Upisi(s, v, n) != Acad::eOk) return s.Status();
    return filer->filerStatus();
}

Acad::ErrorStatus CZapisBrojeva::IzDwg(AcDbDwgFiler* filer, unsigned short verzija, double* v, int n)
{
    // The stream gets the address of procitana, but Procitaj receives its value, so the stream has
    // to be constructed before that call.
    unsigned short procitana = 0;
    CDwgReadStream s(filer, &procitana);
    if (Acad::ErrorStatus es = Procitaj(s, procitana, verzija, v, n); es != Acad::eOk) return es;
    return filer->filerStatus();
}

Acad::ErrorStatus CZapisBrojeva::UDxf(AcDbDxfFiler* filer, unsigned short verzija, double const* v, int n)
{
    CDxfWriteStream s(filer, nullptr, verzija);
    if (Upisi(s, v, n) != Acad::eOk) return s.Status();
    return filer->filerStatus();
}

Acad::ErrorStatus CZapisBrojeva::IzDxf(AcDbDxfFiler* filer, unsigned short verzija, double* v, int n)
{
    unsigned short procitana = 0;
    // As in IzDwg, the stream is constructed before procitana is passed on by value.
    CDxfReadStream s(filer, nullptr, &procitana);
    if (Acad::ErrorStatus es = Procitaj(s, procitana, verzija, v, n); es != Acad::eOk) return es;
    return filer->filerStatus();
}

template <class G> int CZapisBrojeva::UFiler(AFiler& filer, int verzija, G const& g)
{
    // The extra count argument selects the array overload, so this does not call itself.
    return SaNizom(g, [&](double* v, int n) { return UFiler(filer, verzija, v, n); });
}

// A read that fails leaves the array, so storing it back changes nothing.
template <class G> int CZapisBrojeva::IzFilera(AFiler& filer, int verzija, G& g, char const* file, int line)
{
    return UNiz(g, [&](double* v, int n) { return IzFilera(filer, verzija, v, n, file, line); });
}

template <class G>
Acad::ErrorStatus CZapisBrojeva::UDwg(AcDbDwgFiler* filer, unsigned short verzija, G const& g)
{
    return SaNizom(g, [&](double* v, int n) { return UDwg(filer, verzija, v, n); });
}

template <class G> Acad::ErrorStatus CZapisBrojeva::IzDwg(AcDbDwgFiler* filer, unsigned short verzija, G& g)
{
    // UNiz rather than SaNizom, because the numbers read must be stored back into g.
    return UNiz(g, [&](double* v, int n) { return IzDwg(filer, verzija, v, n); });
}

template <class G>
Acad::ErrorStatus CZapisBrojeva::UDxf(AcDbDxfFiler* filer, unsigned short verzija, G const& g)
{
    return SaNizom(g, [&](double* v, int n) { return UDxf(filer, verzija, v, n); });
}

template <class G> Acad::ErrorStatus CZapisBrojeva::IzDxf(AcDbDxfFiler* filer, unsigned short verzija, G& g)
{
    return UNiz(g, [&](double* v, int n) { return IzDxf(filer, verzija, v, n); });
}

// The template bodies are in this source file, so other sources can link only to the
// instantiations made here. A further coordinate type needs its own line below, with members x, y
// and optionally z.
#define ZAPIS_KOORDINATA(G)                                                                                  \
    template int CZapisBrojeva::UFiler(AFiler&, int, G const&);                                              \
    template int CZapisBrojeva::IzFilera(AFiler&, int, G&, char const*, int);                                \
    template Acad::ErrorStatus CZapisBrojeva::UDwg(AcDbDwgFiler*, unsigned short, G const&);                 \
    template Acad::ErrorStatus CZapisBrojeva::IzDwg(AcDbDwgFiler*, unsigned short, G&);                      \
    template Acad::ErrorStatus CZapisBrojeva::UDxf(AcDbDxfFiler*, unsigned short, G const&);                 \
    template Acad::ErrorStatus CZapisBrojeva::IzDxf(AcDbDxfFiler*, unsigned short, G&);
ZAPIS_KOORDINATA(AcGePoint3d)
ZAPIS_KOORDINATA(AcGeVector3d)
ZAPIS_KOORDINATA(AcGePoint2d)
ZAPIS_KOORDINATA(AcGeVector2d)
#undef ZAPIS_KOORDINATA
