// A planar area: one closed outer contour and any number of holes.
#pragma once

#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/contours/PoliLinija2d.h"

class AFiler;
class AcDbDwgFiler;
class AcDbDxfFiler;
class CDuz2d;
class CPrava2d;
class CString;
class CGabarit2d;
class CLuk2d;
class CSegment2d;
class CTacka2d;
class CToler;
class CTransform2d;
class CVektor2d;

class GEOMETRYZVX_API CPovrsina2d final
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    // The outline and the holes.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    CPovrsina2d();
    CPovrsina2d(CPovrsina2d const& p);
    // p is left empty.
    CPovrsina2d(CPovrsina2d&& p) noexcept;
    // greska 1, and an empty contour, when kontura has nodes but is no contour.
    CPovrsina2d(CPoliLinija2d const& kontura, int& greska);
    ~CPovrsina2d();
    CPovrsina2d& operator=(CPovrsina2d const& p);
    CPovrsina2d& operator=(CPovrsina2d&& p) noexcept;

    // Equal contours and the holes paired off one to one, in any order.
    int operator==(CPovrsina2d const& p) const;
    int operator!=(CPovrsina2d const& p) const;

    // False, the area unchanged, for no contour or one that does not enclose every hole.
    bool SetKontura(CPoliLinija2d const& kontura, CToler const& tol);
    CPoliLinija2d const* GetKontura() const { return &m_Kontura; }
    void GetKontura(CPoliLinija2d& p) const { p = m_Kontura; }

    // Holes.
    int BrojRupa() const { return m_Rupe.GetSize(); }
    CPoliLinija2d const* GetRupu(int n) const;
    void GetRupu(int n, CPoliLinija2d& p) const;
    // Without any check; see MozeSeDodatiRupa.
    void DodajRupu(CPoliLinija2d const& p) { m_Rupe.Add(p); }
    void BrisiRupu(int n);
    void BrisiSveRupe() { m_Rupe.RemoveAll(); }
    void BrisiSve();
    void ForceSamopresecanje(int i, bool ima) const;

    // Boundary i: -1 the contour, else the hole. Nodes walk a closed boundary round its
    // repeated closing node.
    CTacka2d GetCvor(int i, int j) const;
    CTacka2d GetPrevCvor(int i, int& j) const;
    CTacka2d GetNextCvor(int i, int& j) const;
    // The first node (closing nodes left out) of the contour, then of the holes, equal to p.
    bool IsCvor(CTacka2d const& p, int& i, int& j, CToler const& tol) const;
    bool GetSegment(int i, int j, CSegment2d*& seg) const;
    int BrojTacakaZaRazvlacenje() const;

    // Measures; extents are the contour's.
    double Povrsina(CToler const& tol) const;
    CTacka2d GetTeziste(CToler const& tol) const;
    CGabarit2d GetGabarit() const;
    void GetGabarit(CGabarit2d& g) const;
    void GetRadijalniGabarit(CGabarit2d& g, CTacka2d const& centar, CToler const& tol) const;

    // 0 outside or inside a hole, 1 on a boundary, 2 inside.
    int PripadaTackaEx(CTacka2d const& p, CToler const& tol) const;
    bool PripadaTacka(CTacka2d const& p, CToler const& tol) const;
    // Inside or on the contour and wholly outside every hole.
    bool PripadaDuz(CDuz2d const& d, CToler const& tol) const;
    bool PripadaLuk(CLuk2d const& l, CToler const& tol) const;
    bool PripadaPolilinija(CPoliLinija2d const& p, CToler const& tol) const;

    void Transformisi(CTransform2d const& t);
    // p becomes the midpoint of the longest inside piece of the extents' diagonals; unchanged
    // when there is none.
    void TackaSaUnutrasnjosti(CTacka2d& p, CToler const& tol) const;
    // The longest inside piece of the first (prva) or second diagonal of the extents.
    void GetDijagonalu(int prva, CTacka2d& a, CTacka2d& b, CToler const& tol) const;
    void GetPovrsinuBezLukova(CPovrsina2d& izlaz) const;
    // Each boundary's last node takes the exact coordinates of its first.
    void IzjednaciIstaTemenaKontura();
    void Peglanje(CToler const& tol);

    // 1 when p is a contour strictly inside the area, crossing no boundary and enclosing no hole.
    int MozeSeDodatiRupa(CPoliLinija2d const& p, CToler const& tol) const;
    void UsitniKonturuSa(CPoliLinija2d const& p, CToler const& tol);
    void UsitniRupuSa(int n, CPoliLinija2d const& p, CToler const& tol);

    // Holes and cuts. Every result lands in rezultat; odnos tells how the polyline relates to
    // the contour (on a false result rezultat means nothing).
    // Cuts rupa out of oblast: true when something changed; the areas left, possibly none,
    // islands that a merge of holes encloses before the main area.
    static bool DodajRupu(CPovrsina2d const& oblast, CPoliLinija2d const& rupa,
                          OCArray<CPovrsina2d>& rezultat, OdnosPoliLinija& odnos, CToler const& tol);
    // Cuts every polyline in turn; rezultat always holds the areas (oblast when nothing was cut).
    static bool DodajRupe(CPovrsina2d const& oblast, OCArray<CPoliLinija2d> const& rupe,
                          OCArray<CPovrsina2d>& rezultat, CToler const& tol);
    // The parts of oblast inside the contour p.
    static bool NadjiPresek(CPovrsina2d const& oblast, CPoliLinija2d const& p, OCArray<CPovrsina2d>& rezultat,
                            OdnosPoliLinija& odnos, CToler const& tol);
    // NadjiPresek with p shifted by small trial offsets, never unshifted.
    static bool SafePreseci(CPovrsina2d const& oblast, CPoliLinija2d const& p, OCArray<CPovrsina2d>& rezultat,
                            OdnosPoliLinija& odnos, CToler const& tol);
    // The areas that the holes of oblast leave of the new contour.
    static bool SetKontura(CPovrsina2d const& oblast, CPoliLinija2d const& kontura,
                           OCArray<CPovrsina2d>& rezultat, CToler const& tol);
    // The maximal runs of p inside the area (saIvicom: or on its boundary); tacke, when given,
    // the start of every outside piece that follows another outside piece.
    void PresekSaPoliLinijom(CPoliLinija2d const& p, OCArray<CPoliLinija2d>& delovi, CToler const& tol,
                             bool saIvicom, OCArray<CTacka2d>* tacke) const;
    // The pieces of the line inside the area or on its boundary.
    void PresekSaPravom(CPrava2d const& prava, OCArray<CPoliLinija2d>& delovi, CToler const& tol) const;

    // Relations of two areas.
    // The boundaries share a piece.
    static bool DodirujuSe(CPovrsina2d const& a, CPovrsina2d const& b, CToler const& tol);
    // A piece of a's boundary lies strictly inside b (not symmetric).
    static bool SekuSe(CPovrsina2d const& a, CPovrsina2d const& b, CToler const& tol);
    // 1 when a and b are congruent; t carries a onto b.
    static int Podudarne(CPovrsina2d const& a, CPovrsina2d const& b, CTransform2d& t, CToler const& tol);
    // 1 when congruent and the boundaries coincide in place.
    static int Jednake(CPovrsina2d const& a, CPovrsina2d const& b, CToler const& tol);

    // Persistence: the version, the contour, the hole count and the holes. A reader changes
    // the area only when the whole record was read.
    virtual int ToFiler(AFiler& filer) const;
    virtual int ToFiler2005(AFiler& filer) const;
    virtual int FromFiler(AFiler& filer);
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer);
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer);
    // The contour in a message box titled naslov ("Povrsina" for null), the holes on the
    // command line.
    void PrintajSe(wchar_t const* naslov) const;
    // "{K:<contour> R0:<hole 0> ...}".
    CString Dump() const;

    // Editing and offsets
    // Every boundary and p gain nodes where they meet.
    void UzajamnoUsitniSa(CPoliLinija2d& p, CToler const& tol);
    // Inserts t into the first boundary it lies on; false when it lies on none.
    bool UsitniSaTackom(CTacka2d const& t, CToler const& tol);
    // Divides the boundaries wherever the boundaries of p meet them.
    void UsitniSa(CPovrsina2d const& p, CToler const& tol);
    // p becomes boundary i when it is a contour that keeps the area valid; else false, unchanged.
    bool ZameniPoli(int i, CPoliLinija2d const& p, CToler const& tol);
    bool PomeriCvor(int i, int j, CTacka2d const& p, CToler const& tol, bool zadrziZakrivljenost);
    // Deletes the node at t; a changed hole moves to the end of the hole list.
    bool ObrisiCvor(CTacka2d const& t, CToler const& tol);
    // The grips of the contour, then of each hole.
    void GetGripTacke(OCArray<CTacka2d>& tacke, CToler const& tol) const;
    // Moves the listed grips by v; 0, unchanged, when the area would not stay valid or an index
    // is out of range.
    int GripujTacke(CVektor2d const& v, CArray<int, int> const& indeksi, CToler const& tol);
    // Moves the front of the area seen from direction v by d along v; 0, unchanged, on failure.
    int ProduziUZadatomPravcu(CVektor2d const& v, double d, CToler const& tol);
    // rezultat becomes this area with the segments (the contour's first, then each hole's) moved
    // by pomeraji, positive enlarging the area, and bent into arcs of the heights in lukovi.
    // 0 when it cannot be built; a failed arc leaves rezultat without arcs.
    int UradiPomerajPov2d(CArray<double, double> const& pomeraji, CPovrsina2d& rezultat,
                          CArray<double, double> const& lukovi, CToler const& tol) const;

protected:
    void Copy(CPovrsina2d const& p);

private:
    CPoliLinija2d const& Granica(int i) const { return i < 0 ? m_Kontura : m_Rupe[i]; }
    // The pieces of the two extents' diagonals, cut at every boundary.
    void Dijagonale(CPoliLinija2d& d1, CPoliLinija2d& d2, CToler const& tol) const;

    CPoliLinija2d m_Kontura;
    OCArray<CPoliLinija2d> m_Rupe;
};
