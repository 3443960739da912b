/*
 * Writes and reads records made of a version and a run of doubles, for AFiler streams and for the
 * host's DWG and DXF filers. Each reader checks the version before the numbers and fills a
 * temporary buffer, so the caller's array changes only once all numbers have arrived. The DWG and
 * DXF pairs share the Upisi and Procitaj templates and differ just in the stream class they
 * construct.
 */
#include "geometryzvx/ZapisBrojeva.h"
#include "coresvc/FilerUser.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "hostcadsvc/DwgReadStream.h"
#include "hostcadsvc/DwgWriteStream.h"
#include "hostcadsvc/DxfReadStream.h"
#include "hostcadsvc/DxfWriteStream.h"

#include <algorithm>
#include <vector>

namespace
{
// The numbers of one record, written after the stream's header; stops at the first failure.
template <class Stream> Acad::ErrorStatus Upisi(Stream& s, double const* v, int n)
{
    // The status is tested before the first number too, so nothing follows a header that failed.
    for (int i = 0; i < n && s.Status() == Acad::eOk; ++i)
        s << v[i];
    return s.Status();
}

// Reads the header and the numbers; v changes only when all of them were read.
template <class Stream>
Acad::ErrorStatus Procitaj(Stream& s, unsigned short procitana, unsigned short verzija, double* v, int n)
{
    // Numbers are read only under the expected version, since another version may lay them out
    // differently.
    if (Acad::ErrorStatus es = CZapisBrojeva::Zaglavlje(s.Status(), procitana, verzija); es != Acad::eOk)
        return es;
    // The buffer starts as a copy of v, so v must hold n initialised values on entry.
    std::vector<double> procitano(v, v + n);
    for (int i = 0; i < n; ++i)
        if ((s >> procitano[i]).Status() != Acad::eOk) return s.Status();
    std::copy(procitano.begin(), procitano.end(), v);
    return Acad::eOk;
}
} // namespace

// Stops at the first failed write and returns 0; what was written before it is not taken back.
int CZapisBrojeva::UFiler(AFiler& filer, int verzija, double const* v, int n)
{
    if (!VerzijaUFiler(filer, verzija)) return 0;
    for (int i = 0; i < n; ++i)
        if (filer.write(&v[i], sizeof(double), 1) != AFiler::rOk) return 0;
    return 1;
}

bool CZapisBrojeva::VerzijaUFiler(AFiler& filer, int verzija)
{
    return filer.write(&verzija, sizeof(int), 1) == AFiler::rOk;
}

int CZapisBrojeva::IzFilera(AFiler& filer, int verzija, double* v, int n, char const* file, int line)
{
    // The && keeps the numbers unread when the version cannot be read or differs.
    return VerzijaIzFilera(filer, verzija, file, line) && BrojeviIzFilera(filer, v, n) ? 1 : 0;
}

bool CZapisBrojeva::VerzijaIzFilera(AFiler& filer, int verzija, char const* file, int line)
{
    int procitana = 0;
    if (filer.read(&procitana, sizeof(int), 1) != AFiler::rOk) return false;
    if (procitana == verzija) return true;
    // Only a version that was read but differs is reported, with the file and line the caller
    // passed in; a failed read returns false silently.
    CFilerUser::ObjectVersionError(procitana, file, line);
    return false;
}

bool CZapisBrojeva::BrojeviIzFilera(AFiler& filer, double* v, int n)
{
    std::vector<double> procitano(n);
    for (int i = 0; i < n; ++i)
        if (filer.read(&procitano[i], sizeof(double), 1) != AFiler::rOk) return false;
    std::copy(procitano.begin(), procitano.end(), v);
    return true;
}

Acad::ErrorStatus CZapisBrojeva::Zaglavlje(Acad::ErrorStatus status, unsigned short procitana,
                                           unsigned short verzija)
{
    // A stream error goes first, because procitana means nothing when the header was not read.
    if (status != Acad::eOk) return status;
    // eMakeMeProxy tells the host to keep the object as a proxy; older and newer versions are
    // treated alike.
    return procitana == verzija ? Acad::eOk : Acad::eMakeMeProxy;
}

Acad::ErrorStatus CZapisBrojeva::UDwg(AcDbDwgFiler* filer, unsigned short verzija, double const* v, int n)
{
    CDwgWriteStream s(filer, verzija);
    if (Upisi(s, v, n) != Acad::eOk) return s.Status();
    // The stream being in order is not enough: the filer's own status decides the final result.
    return filer->filerStatus();
}

Acad::ErrorStatus CZapisBrojeva::IzDwg(AcDbDwgFiler* filer, unsigned short verzija, double* v, int n)
{
    unsigned short procitana = 0;
    // The stream gets the address of procitana, so it must be constructed before Procitaj takes
    // the version by value.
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
    CDxfReadStream s(filer, nullptr, &procitana);
    if (Acad::ErrorStatus es = Procitaj(s, procitana, verzija, v, n); es != Acad::eOk) return es;
    return filer->filerStatus();
}
