// A planar area: one closed outer contour and any number of holes.
#pragma once

#include "coresvc/OCArray.h"
#include "geometryzvx/GeometryZVXApi.h"
#include "geometryzvx/PoliLinija2d.h"

class CDuz2d;
class CGabarit2d;
class CLuk2d;
class CSegment2d;
class CTacka2d;
class CToler;
class CTransform2d;
class CVektor2d;

class GEOMETRYZVX_API CPovrsina2d
{
public:
    CPovrsina2d();
    CPovrsina2d(CPovrsina2d const& p);
    // greska 1, and an empty contour, when kontura has nodes but is no contour.
    CPovrsina2d(CPoliLinija2d const& kontura, int& greska);
    ~CPovrsina2d();
    CPovrsina2d& operator=(CPovrsina2d const& p);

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
