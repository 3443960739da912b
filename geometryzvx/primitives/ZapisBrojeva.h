// The stored form of a value that is a fixed run of doubles: in a filer its int version and
// the doubles; in a drawing its 16-bit class version and the doubles (DXF: group 70, then
// groups 40). A read fills the numbers only when the whole record was read and its version is
// the one given; another filer version raises the version warning, another drawing version
// answers eMakeMeProxy.
#pragma once

#include "host/AcDb.h"

#include <vector>

class AFiler;
class AcDbDwgFiler;
class AcDbDxfFiler;

class CZapisBrojeva
{
public:
    // 1, or 0 when a write failed.
    static int UFiler(AFiler& filer, int verzija, double const* v, int n);
    // Writes the version; false when the write fails.
    static bool VerzijaUFiler(AFiler& filer, int verzija);
    // 1 when the record was read; 0 for an unknown version (file and line name the reader in
    // the warning) or a short record.
    static int IzFilera(AFiler& filer, int verzija, double* v, int n, char const* file, int line);
    // Reads the version; false, after the warning, when it is not verzija.
    static bool VerzijaIzFilera(AFiler& filer, int verzija, char const* file, int line);
    // Reads n doubles; false for a short record, v then unchanged.
    static bool BrojeviIzFilera(AFiler& filer, double* v, int n);

    // An array record: the version, the element count and k numbers per element (v holds
    // them all). 1, or 0 when a write failed.
    static int NizUFiler(AFiler& filer, int verzija, std::vector<double> const& v, int k);
    // 1 with the numbers of every element in v; 0 for an unknown version (after the warning),
    // a negative count or a record shorter than its count says, v then unchanged.
    static int NizIzFilera(AFiler& filer, int verzija, int k, std::vector<double>& v, char const* file,
                           int line);

    // The result of opening a drawing record: the stream's status, else eMakeMeProxy for a
    // class version procitana other than verzija.
    static Acad::ErrorStatus Zaglavlje(Acad::ErrorStatus status, unsigned short procitana,
                                       unsigned short verzija);

    static Acad::ErrorStatus UDwg(AcDbDwgFiler* filer, unsigned short verzija, double const* v, int n);
    static Acad::ErrorStatus IzDwg(AcDbDwgFiler* filer, unsigned short verzija, double* v, int n);
    static Acad::ErrorStatus UDxf(AcDbDxfFiler* filer, unsigned short verzija, double const* v, int n);
    static Acad::ErrorStatus IzDxf(AcDbDxfFiler* filer, unsigned short verzija, double* v, int n);

    // The same records for the coordinates of a point or vector g (x, y and z when it has one);
    // defined for the 2D and 3D points and vectors. A drawing read stores back what the number
    // read left, as it does in its array.
    template <class G> static int UFiler(AFiler& filer, int verzija, G const& g);
    template <class G> static int IzFilera(AFiler& filer, int verzija, G& g, char const* file, int line);
    template <class G> static Acad::ErrorStatus UDwg(AcDbDwgFiler* filer, unsigned short verzija, G const& g);
    template <class G> static Acad::ErrorStatus IzDwg(AcDbDwgFiler* filer, unsigned short verzija, G& g);
    template <class G> static Acad::ErrorStatus UDxf(AcDbDxfFiler* filer, unsigned short verzija, G const& g);
    template <class G> static Acad::ErrorStatus IzDxf(AcDbDxfFiler* filer, unsigned short verzija, G& g);
};
