// A sheet of a tiled mesh and the mesh's reference sheet. A sheet keeps its corner in the plane
// of the mesh's area, the outline of its piece in true size in its own frame (x along B, y along
// L, drawing units) with its bend lines, whether it is laid whole, its diagonal kind and its
// cutting index; a sheet of a mesh in section bent with it keeps its own profile. The reference
// sheet gives the direction of the sheets' length, the direction
// across it and the slope angle of the sheets.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "geometryzvx/areas/Povrsina2dSDuzimaSavijanja.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Vektor.h"

#include <type_traits>

class CTransform2d;

// The reference sheet: its corner in the plane of the mesh, its orientation (length B/u, B along
// it) and perpendicular (length L/u), its slope angle |α| < 90° and the side the slope runs
// along (0 B, 1 L).
class ENTITYSTORE_API CReferentnaTabla
{
public:
    static constexpr double kNajveciNagib = 1.5707963267948966;

    const CTacka2d& GetRefTacka() const { return m_refTacka; }
    void SetRefTacka(const CTacka2d& t) { m_refTacka = t; }
    const CVektor& GetOrijentacija() const { return m_orijentacija; }
    void SetOrijentacija(const CVektor& v) { m_orijentacija = v; }
    const CVektor& GetUpravan() const { return m_upravan; }
    void SetUpravan(const CVektor& v) { m_upravan = v; }
    // The length of the orientation or of the perpendicular, its direction kept; a null vector
    // stays null.
    void SetIntezitetOrijentacije(double duzina) { PostaviDuzinu(m_orijentacija, duzina); }
    void SetIntezitetUpravnog(double duzina) { PostaviDuzinu(m_upravan, duzina); }
    double GetUgaoNagiba() const { return m_dUgaoNagiba; }
    // An angle of 90° or more either way is ignored.
    void SetUgaoNagiba(double ugao)
    {
        if (JeNagib(ugao)) m_dUgaoNagiba = ugao;
    }
    int GetPravacNagiba() const { return m_nPravacNagiba; }
    // Other than 0 and 1 is ignored.
    void SetPravacNagiba(int pravac)
    {
        if (pravac == 0 || pravac == 1) m_nPravacNagiba = pravac;
    }

    // The corner and the slope side came with version 3 of the mesh record.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija = 3)
    {
        return op(o.m_orijentacija) && op(o.m_upravan) && op(o.m_dUgaoNagiba) &&
               (verzija < 3 || (op(o.m_refTacka) && op(o.m_nPravacNagiba))) &&
               op.Uslov(JeNagib(o.m_dUgaoNagiba) && (o.m_nPravacNagiba == 0 || o.m_nPravacNagiba == 1));
    }

private:
    static bool JeNagib(double ugao) { return ugao > -kNajveciNagib && ugao < kNajveciNagib; }
    static void PostaviDuzinu(CVektor& v, double duzina)
    {
        const double d = v.Duzina();
        if (d > 0) v = v * (duzina / d);
    }

    CTacka2d m_refTacka;
    CVektor m_orijentacija = CVektor::xVektor;
    CVektor m_upravan = CVektor::yVektor;
    double m_dUgaoNagiba = 0;
    int m_nPravacNagiba = 0;
};

class ENTITYSTORE_API CTabla
{
public:
    // The diagonal kinds: TLD1-TLD2, TDD1-TDD2, none.
    enum eDijagonala : int
    {
        edTLD = 0,
        edTDD = 1,
        edNema = 2,
    };

    const CTacka2d& GetRefTacka() const { return m_refTacka; }
    void SetRefTacka(const CTacka2d& t) { m_refTacka = t; }
    // From the sheet's frame into the area's plane: the corner, B along the orientation, L along
    // the perpendicular, the side the slope runs along shortened by cos α.
    CTransform2d UOblast(const CReferentnaTabla& ref) const;
    // The piece's outline, and that of the whole sheet (B = the orientation's length, L = the
    // perpendicular's), in the area's plane.
    CPovrsina2d GetGeometrija(const CReferentnaTabla& ref) const;
    CPovrsina2d GetGeometrijaCeleTable(const CReferentnaTabla& ref) const;

    // The piece's outline with its bend lines, in the sheet's frame; setting it takes B, L, TLD
    // and TDD from its extents.
    void SetPovrsina(const CPovrsina2dSDuzimaSavijanja& povrsina);
    const CPovrsina2dSDuzimaSavijanja& GetPovrsina() const { return m_povrsina; }
    const CPovrsina2dSDuzimaSavijanja& GetPovrsinaTable() const { return m_povrsina; }
    // Whether the sheet has an outline or bend lines.
    bool ImaLiPovrsinuTable() const;
    const CArray<CDuz2d, CDuz2d const&>& DajNizDuzijSavijanja2d() const
    {
        return m_povrsina.DajNizDuzijSavijanja2d();
    }

    // Laid whole (set by the tiling).
    int GetCela() const { return m_bCela; }
    void SetCela(int cela) { m_bCela = cela ? 1 : 0; }
    // Laid whole and unbent.
    bool IsCelaTabla() const;
    // The outline is the b x l rectangle without holes, and has no bend lines when bend is not 0.
    bool IsKonturaCela(double b, double l, int savijanje) const;

    // The piece's extents b x l and the corners of its two diagonals, (0,0)-(b,l) and
    // (0,l)-(b,0) of the extents.
    double GetB() const { return m_dB; }
    double GetL() const { return m_dL; }
    void SetBL(double b, double l)
    {
        m_dB = b;
        m_dL = l;
    }
    const CTacka2d& GetTLD1() const { return m_tacke[0]; }
    const CTacka2d& GetTLD2() const { return m_tacke[1]; }
    const CTacka2d& GetTDD1() const { return m_tacke[2]; }
    const CTacka2d& GetTDD2() const { return m_tacke[3]; }
    void SetTLD(const CTacka2d& t1, const CTacka2d& t2)
    {
        m_tacke[0] = t1;
        m_tacke[1] = t2;
    }
    void SetTDD(const CTacka2d& t1, const CTacka2d& t2)
    {
        m_tacke[2] = t1;
        m_tacke[3] = t2;
    }
    int GetDijagonala() const { return m_nDijagonala; }
    // The diagonal as drawn, in the sheet's frame: that of the kind set, on a cut piece its longest
    // part inside the piece (the other diagonal's where the set one misses the piece); false for
    // none.
    bool DajDijagonaluZaCrtanje(CTacka2d& a, CTacka2d& b) const;
    void SetDijagonala(int dijagonala) { m_nDijagonala = dijagonala; }
    int GetIndexSecenja() const { return m_nIndexSecenja; }
    void SetIndexSecenja(int index) { m_nIndexSecenja = index; }
    // A sheet of a mesh in section bent with its line: the stretch of the line it covers, in the
    // line's plane (drawing units). None on a flat sheet and on a sheet of an older record.
    bool ImaLiPoliMrezeUPreseku() const { return m_poliMrezeUPreseku.BrojCvorova() > 1; }
    const CPoliLinija2d& DajPoliMrezeUPreseku() const { return m_poliMrezeUPreseku; }
    void PostaviPoliMrezeUPreseku(const CPoliLinija2d& poli) { m_poliMrezeUPreseku = poli; }

    // The record's layouts: 1 stored no index as 0 (read as −1), 2 the index as it is, 3 adds
    // the corner and the whole flag, 4 the profile of a sheet in section.
    static constexpr int kVerzija = 4;
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija = kVerzija)
    {
        const bool procitana =
            op(o.m_povrsina) && op(o.m_dB) && op(o.m_dL) && op(o.m_tacke[0]) && op(o.m_tacke[1]) &&
            op(o.m_tacke[2]) && op(o.m_tacke[3]) && op(o.m_nDijagonala) && op(o.m_nIndexSecenja) &&
            (verzija < 3 ||
             (op(o.m_refTacka) && op(o.m_bCela) && op.Uslov(o.m_bCela == 0 || o.m_bCela == 1))) &&
            (verzija < 4 || op(o.m_poliMrezeUPreseku));
        if constexpr (!std::is_const_v<O>)
            if (procitana && verzija < 2 && o.m_nIndexSecenja == 0) o.m_nIndexSecenja = -1;
        return procitana;
    }

private:
    CTacka2d m_refTacka;
    CPovrsina2dSDuzimaSavijanja m_povrsina;
    double m_dB = 0;
    double m_dL = 0;
    CTacka2d m_tacke[4];
    int m_bCela = 0;
    int m_nDijagonala = edTLD;
    // −1: none.
    int m_nIndexSecenja = -1;
    CPoliLinija2d m_poliMrezeUPreseku;
};
