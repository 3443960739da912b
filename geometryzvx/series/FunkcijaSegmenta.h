// The law a bar length follows along one segment of a variable series: the height of a
// four-sided outline over the segment, whose lower and upper edges are straight or circular.
#pragma once

#include "classlib/CArray.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "host/AcDb.h"

class AcDbDwgFiler;
class AcDbDxfFiler;
class AFiler;
class CDuz;
class CToler;

class GEOMETRYZVX_API CFunkcijaSegmenta
{
public:
    // Kinds of function.
    enum : int
    {
        eVrednosti = 0,
        eProcenatL = 1,
    };

    // The version of the binary filer record.
    static const int Verzija = 2;
    // The version of the drawing records.
    static const unsigned short kCurrentVersionNumber = 2;
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CFunkcijaSegmenta& o, Op& citac, int verzija);
    static void NepoznataVerzija(int verzija);

    CFunkcijaSegmenta() = default;
    CFunkcijaSegmenta(CFunkcijaSegmenta const&) = default;
    CFunkcijaSegmenta& operator=(CFunkcijaSegmenta const&) = default;
    virtual ~CFunkcijaSegmenta() = default;

    // The binary record: version, kind, the five reals, the constant flag. FromFiler answers 1
    // when it took the record; 0, the function unchanged, for an unknown version (after the
    // warning), a short record or values no function has.
    virtual int ToFiler(AFiler& filer) const;
    virtual int ToFiler2005(AFiler& filer) const;
    virtual int FromFiler(AFiler& filer);

    // The drawing records, the same values. The readers take version 1 (no kind) and 2; an
    // unknown version answers eMakeMeProxy, values no function has eInvalidInput, and a
    // failed or refused read leaves the function unchanged.
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer);
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer);

    // A kind-0 function with the values dsp and dsk at the ends, the rises fna (upper edge)
    // and fnb (lower edge) and the length L. 0, unchanged, when the values or the length are
    // not above the point tolerance or above 99999, when an arc is more than a half circle,
    // or when the outline does not close.
    int Init(double dsp, double dsk, double fna, double fnb, double L, CToler const& tol);
    // Kind 1: the percentage p of L, which stays.
    void InitProcL(double p);

    // The value at x (not clamped to 0..L), at least twice the point tolerance.
    double GetVrednost(double x, CToler const& tol) const;
    // The values at the positions; a position within 1e-4 of 0 or L is taken as that end.
    void GetNizVrednosti(CArray<double> const& x, CArray<double>& vrednosti, CToler const& tol) const;
    // The function from the drawn bars of one segment (at least one) at the relative
    // positions q (0..1) over the length L; 0, unchanged, when they follow no function.
    int PokusajPrepoznatiOdDuzij(OCArray<CDuz> const& duzi, CArray<double> const& q, double L,
                                 CToler const& tol);

    // The arrays own their functions; null entries stay null.
    static void ObrisiNiz(CArray<CFunkcijaSegmenta*>& niz);
    static void NapraviKopijuNiza(CArray<CFunkcijaSegmenta*> const& izvor, CArray<CFunkcijaSegmenta*>& cilj);

    int Konstantna() const { return m_bKonstantna; }
    int GetTip() const { return m_nTip; }
    double GetDsp() const { return m_dDsp; }
    double GetProcL() const { return m_dDsp; }
    double GetDsk() const { return m_dDsk; }
    double GetFna() const { return m_dFna; }
    double GetFnb() const { return m_dFnb; }
    double GetL() const { return m_dL; }

private:
    int m_nTip = eVrednosti;
    double m_dDsp = 100.0;
    double m_dDsk = 100.0;
    double m_dFna = 0.0;
    double m_dFnb = 0.0;
    double m_dL = 300.0;
    int m_bKonstantna = 1;
};
