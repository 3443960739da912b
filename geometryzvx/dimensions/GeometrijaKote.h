// The geometry of a dimension: its dimension lines, each a chain of points that ends at the
// dimension's text point. The text point belongs to the owner, which passes it in (kraj), so a
// line of n points has n segments. The vertices of all lines are numbered in line order, and
// segment z starts at vertex z.
#pragma once

#include "coresvc/FilerUser.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/primitives/Tacka.h"
#include "host/AcDb.h"

class AcDbDwgFiler;
class AcDbDxfFiler;
class CDuz;
class CGabarit;
class CPoliLinija3d;
class CString;
class CTransform;
class CVektor;

class GEOMETRYZVX_API CGeometrijaKotneLinije : public CFilerUser
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    // The elements; a drawing version it does not know is told on the command line.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    static void NepoznataVerzija(int verzija);

    CGeometrijaKotneLinije() = default;
    explicit CGeometrijaKotneLinije(CTacka const& t);
    explicit CGeometrijaKotneLinije(OCArray<CTacka> const& tacke);
    CGeometrijaKotneLinije(CGeometrijaKotneLinije const& l);
    CGeometrijaKotneLinije& operator=(CGeometrijaKotneLinije const& l);
    ~CGeometrijaKotneLinije() override = default;

    int GetSize() const { return m_Tacke.GetSize(); }
    int SegmentCount() const { return m_Tacke.GetSize(); }
    CTacka& operator[](int i) { return m_Tacke[i]; }
    CTacka const& operator[](int i) const { return m_Tacke[i]; }

    // The index of the new point.
    int Add(CTacka const& t);
    // An index beyond the end fills the gap with default points; a negative one throws the
    // invalid-argument exception.
    void InsertAt(int i, CTacka const& t);
    // A range outside the points throws the invalid-argument exception.
    void RemoveAt(int i, int broj);
    void RemoveAll() { m_Tacke.RemoveAll(); }
    // The lowest (highest) index of an equal point, or -1.
    int Find(CTacka const& t) const;
    int ReverseFind(CTacka const& t) const;

    // From point i to the next one, the last point to kraj. 0 <= i < GetSize().
    CDuz Segment(int i, CTacka const& kraj) const;
    // The points only; empty without points.
    CGabarit GetGabarit() const;
    void Transformisi(CTransform const& t);

    // The polyline through the points to kraj; false, out empty, when the line has no points
    // or a segment is empty or cannot be joined.
    bool Kriva(CTacka const& kraj, CPoliLinija3d& out) const;
    // The same, skipping empty segments.
    bool PribliznaKriva(CTacka const& kraj, CPoliLinija3d& out) const;
    // The nodes of a polyline of straight segments, all but the last, which stands for the
    // text point; false, unchanged, for an empty polyline or one with arcs.
    bool PostaviKrivu(CPoliLinija3d const& p);
    // Runs of equal neighbours, kraj included after the last point, shrink to their first point.
    void IzbaciPreklopljeneSusede(CTacka const& kraj);

    // The unit normal, facing the viewer, of the plane of the text direction and the last
    // segment that is not parallel to it (else the fallback); false, normal null, when none.
    // A null text direction counts as the x axis.
    bool NormalaTeksta(CTacka const& kraj, CVektor const& pravacTeksta, CVektor const* rezervni,
                       CVektor& normala) const;
    // The same with the first segment not parallel to the direction of the object; no fallback.
    bool NormalaObjekta(CTacka const& kraj, CVektor const& pravac, CVektor& normala) const;

    // The version, the count and the points. A failed read leaves the line as it was.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer);
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer);

    // "{2:(0,0,0)(1,2,0)}", "{0}".
    CString Dump() const;

private:
    bool DodajSegmente(CTacka const& kraj, bool preskociPrazne, CPoliLinija3d& out) const;

    OCArray<CTacka> m_Tacke;
};

class GEOMETRYZVX_API CGeometrijaKote : public CFilerUser
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    // The elements; a drawing version it does not know is told on the command line.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    static void NepoznataVerzija(int verzija);

    CGeometrijaKote() = default;
    explicit CGeometrijaKote(CTacka const& t);
    explicit CGeometrijaKote(CGeometrijaKotneLinije const& l);
    // One line for each point.
    explicit CGeometrijaKote(OCArray<CTacka> const& tacke);
    CGeometrijaKote(CGeometrijaKote const& k);
    CGeometrijaKote& operator=(CGeometrijaKote const& k);
    ~CGeometrijaKote() override = default;

    int GetSize() const { return m_Linije.GetSize(); }
    CGeometrijaKotneLinije& operator[](int kl) { return m_Linije[kl]; }
    CGeometrijaKotneLinije const& operator[](int kl) const { return m_Linije[kl]; }
    int Add(CGeometrijaKotneLinije const& l);
    void InsertAt(int kl, CGeometrijaKotneLinije const& l);
    void RemoveAt(int kl, int broj);
    void RemoveAll() { m_Linije.RemoveAll(); }

    int VertexCount() const;
    int SegmentCount() const { return VertexCount(); }
    // The global index of point t of line kl; -1 out of range.
    int IndexZ(int kl, int t) const;
    // The line and point of vertex z; false, outputs unchanged, out of range.
    bool IndexKLT(int z, int& kl, int& t) const;
    int IndexKL(int z) const;
    int IndexT(int z) const;
    // 0 <= z < VertexCount().
    CTacka& Vertex(int z);
    CTacka const& Vertex(int z) const;
    CDuz Segment(int z, CTacka const& kraj) const;
    // The first (last) line that holds the point, with its lowest (highest) index there.
    bool Find(CTacka const& p, int& kl, int& t) const;
    bool ReverseFind(CTacka const& p, int& kl, int& t) const;

    CGabarit GetGabarit() const;
    void Transformisi(CTransform const& t);
    // Only a dimension of exactly one line has a curve.
    bool Kriva(CTacka const& kraj, CPoliLinija3d& out) const;
    bool PostaviKrivu(CPoliLinija3d const& p);

    // The version, the count and the lines. A failed read leaves the dimension as it was.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer);
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer);

    // "{2:\t\t{1:(0,0,0)}\n\t{2:(1,0,0)(2,0,0)} }\n", "{0}\n".
    CString Dump() const;

private:
    OCArray<CGeometrijaKotneLinije> m_Linije;
};
