// A welded mesh in plan: the area it covers (a planar area in space), its tiling state (0 not
// tiled), its sheets, its reference sheet, its tiling data, its dimension style name, its
// diagonal, bearing direction and main dimension switches and the two results of its last
// tiling. It lies in entity list 0 of its mesh position (its parent) and draws its area and
// sheets.
#pragma once

#include "entitystore/Instanca.h"
#include "entitystore/Tabla.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/areas/Povrsina3d.h"

#include <type_traits>
#include <vector>

class CPoliLinija3d;
struct SUlazPoplocavanja;

// The tiled area of a mesh: a planar area in space.
class ENTITYSTORE_API CPoplocanaOblast
{
public:
    CPoplocanaOblast() = default;
    CPoplocanaOblast(const CPovrsina3d& povrsina) : m_povrsina(povrsina) {}
    const CPovrsina3d& GetPovrsinaPO() const { return m_povrsina; }
    void SetPovrsinaPO(const CPovrsina3d& povrsina) { m_povrsina = povrsina; }

    template <class O, class Op> static bool Polja(O& o, Op& op) { return op(o.m_povrsina); }

private:
    CPovrsina3d m_povrsina;
};

// The tiling data of a mesh: the laps along B and along L (metres), whether its meshes are
// isotropic (sheets may also be laid turned), the tolerance, automatic tiling with its fractions
// for B and L, and zig-zag tiling with its side.
class ENTITYSTORE_API CPodaciPoplocavanja
{
public:
    double GetDB() const { return m_dDB; }
    double GetDL() const { return m_dDL; }
    void SetDB(double dB) { m_dDB = dB; }
    void SetDL(double dL) { m_dDL = dL; }
    int GetIzotropna() const { return m_bIzotropna; }
    void SetIzotropna(int izotropna) { m_bIzotropna = izotropna; }
    double GetToler() const { return m_dToler; }
    void SetToler(double toler) { m_dToler = toler; }
    int GetAutoPop() const { return m_bAutoPop; }
    void SetAutoPop(int autoPop) { m_bAutoPop = autoPop; }
    int GetAutoB() const { return m_nAutoB; }
    void SetAutoB(int autoB) { m_nAutoB = autoB; }
    int GetAutoL() const { return m_nAutoL; }
    void SetAutoL(int autoL) { m_nAutoL = autoL; }
    int GetCikCakPop() const { return m_bCikCakPop; }
    void SetCikCakPop(int cikCak) { m_bCikCakPop = cikCak; }
    int GetCikCakStrana() const { return m_nCikCakStrana; }
    void SetCikCakStrana(int strana) { m_nCikCakStrana = strana; }

    // Fractions 0..6, switches and the zig-zag side (0 B, 1 L) 0 or 1.
    bool Ispravni() const
    {
        auto prekidac = [](int v) { return v == 0 || v == 1; };
        return prekidac(m_bIzotropna) && prekidac(m_bAutoPop) && m_nAutoB >= 0 && m_nAutoB <= 6 &&
               m_nAutoL >= 0 && m_nAutoL <= 6 && prekidac(m_bCikCakPop) && prekidac(m_nCikCakStrana);
    }

    // Values Ispravni refuses take the defaults: fractions 6, switches and the side 0.
    void Popravi()
    {
        const CPodaciPoplocavanja nove;
        auto prekidac = [](int& v, int podrazumevani)
        {
            if (v != 0 && v != 1) v = podrazumevani;
        };
        prekidac(m_bIzotropna, nove.m_bIzotropna);
        prekidac(m_bAutoPop, nove.m_bAutoPop);
        prekidac(m_bCikCakPop, nove.m_bCikCakPop);
        prekidac(m_nCikCakStrana, nove.m_nCikCakStrana);
        if (m_nAutoB < 0 || m_nAutoB > 6) m_nAutoB = nove.m_nAutoB;
        if (m_nAutoL < 0 || m_nAutoL > 6) m_nAutoL = nove.m_nAutoL;
    }

    // All but the laps came with version 2 of the mesh record.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija)
    {
        return op(o.m_dDB) && op(o.m_dDL) &&
               (verzija < 2 || (op(o.m_bIzotropna) && op(o.m_dToler) && op(o.m_bAutoPop) && op(o.m_nAutoB) &&
                                op(o.m_nAutoL) && op(o.m_bCikCakPop) && op(o.m_nCikCakStrana)));
    }

private:
    double m_dDB = 0;
    double m_dDL = 0;
    int m_bIzotropna = 0;
    double m_dToler = 0;
    int m_bAutoPop = 0;
    int m_nAutoB = 6;
    int m_nAutoL = 6;
    int m_bCikCakPop = 0;
    int m_nCikCakStrana = 0;
};

class ENTITYSTORE_API CMreza : public AInstanca
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CMreza)
    static constexpr wchar_t kPodklasa[] = L"CMreza";
    // Version 3 adds the reference sheet's corner and slope side and refuses tiling data,
    // states and slopes no mesh has; version 4 the sheets' corners and whole flags, the
    // diagonal, the bearing direction, the main dimension everywhere and the tiling's results.
    static constexpr unsigned short kVerzija = 4;

    CMreza() = default;
    int TipEntiteta() const override { return 10; }
    ETipInstance TipInstance() const override { return tiMreza; }
    bool KlasaStilaKotiranja(EKlasaStilaKotiranja* klasa) const override;
    // One piece per sheet, two when the mesh is laid on both sides.
    int KolicinaZaSpecifikaciju() const override { return (int)m_tabli.GetSize() * (GetObostrano() ? 2 : 1); }

    const CPoplocanaOblast& GetOblast() const { return m_oblast; }
    CPoplocanaOblast& GetOblast() { return m_oblast; }
    void SetOblast(const CPoplocanaOblast& oblast) { m_oblast = oblast; }
    // 0 never tiled, 1 tiled, 2 the tiling failed.
    int GetStanjePoplocanosti() const { return m_nStanjePoplocanosti; }
    void SetStanjePoplocanosti(int stanje) { m_nStanjePoplocanosti = stanje; }
    const OCArray<CTabla>& GetArrTabli() const { return m_tabli; }
    OCArray<CTabla>& GetArrTabli() { return m_tabli; }
    void SetArrTabli(const OCArray<CTabla>& table) { m_tabli = table; }
    int GetBrojTabli() const { return (int)m_tabli.GetSize(); }
    const CReferentnaTabla& GetRefTablaR() const { return m_refTabla; }
    CReferentnaTabla& GetRefTablaW() { return m_refTabla; }
    void SetRefTabla(const CReferentnaTabla& ref) { m_refTabla = ref; }
    const CPodaciPoplocavanja& GetPoplocavanje() const { return m_poplocavanje; }
    CPodaciPoplocavanja& GetPoplocavanje() { return m_poplocavanje; }
    void SetPoplocavanje(const CPodaciPoplocavanja& podaci) { m_poplocavanje = podaci; }
    const CString& GetStilKotiranja() const { return m_strStilKotiranja; }
    void SetStilKotiranja(const CString& stil) { m_strStilKotiranja = stil; }
    // The diagonal of the area under a common diagonal and of new sheets (CTabla::eDijagonala).
    int GetDijagonala() const { return m_nDijagonala; }
    void SetDijagonal(int dijagonala) { m_nDijagonala = dijagonala; }
    // Switches: the bearing direction is shown, the main dimension on every sheet.
    int GetPravacNosenja() const { return m_bPravacNosenja; }
    void SetPravacNosenja(int pravac) { m_bPravacNosenja = pravac ? 1 : 0; }
    int GetSvudaGlavnaKota() const { return m_bSvudaGlavnaKota; }
    void SetSvudaGlavnaKota(int svuda) { m_bSvudaGlavnaKota = svuda ? 1 : 0; }
    // The last tiling met the automatic size, the zig-zag condition.
    int IsAuto() const { return m_bAuto; }
    void SetAuto(int automatski) { m_bAuto = automatski ? 1 : 0; }
    int IsCikCak() const { return m_bCikCak; }
    void SetCikCak(int cikCak) { m_bCikCak = cikCak ? 1 : 0; }
    // The switch "common diagonal" of the mesh's dimension style (the document's first mesh
    // style when the name is not there); 0 outside a drawing.
    int JeLiZajednickaDijagonala() const;
    // The sheet that carries the common label: the first whole sheet (no cutting index), else
    // sheet 0; -1 without sheets.
    int IndexGlavneTable() const;
    // The labels of the mesh's dimension style, each centred on the middle of a diagonal and read
    // along it by the readable-text limits: on the main sheet (on every sheet with the main
    // dimension everywhere) the common label, on the others the separate one, each naming its
    // sheet's cutting index; under a common diagonal one common label on the diagonal of the
    // area's extents. A label whose switch the style clears is not drawn; nothing outside a
    // drawing or a position.
    void NacrtajNatpise(AcGiWorldDraw* wd, bool zajednickaDijagonala) const;

    // The keys of the area's segments: (ring << 16) | segment, ring 0 the outline, k hole k.
    void GetNizSeg(CArray<unsigned, unsigned>& kljucevi) const;
    // Takes everything of the other mesh but its area and its sheets with their indices.
    void IskopirajBitnePodatke(const CMreza& izvor);

    // The selection markers of the area and of sheet k.
    static constexpr int kMarkerOblasti = 2;
    static constexpr int MarkerTable(int k) { return 8 * k + 8; }

    // The diagonal of the sheet under the marker, and the mesh's with every sheet's: 0 becomes
    // 1, every other kind 0. False for a marker of no sheet.
    bool ObrniDijagonalu(int marker);
    void ObrniGlavnuDijagonalu();
    // Moves the sheets under the markers unchanged into a new mesh of the same position (its
    // area their union within this area, state 1); this mesh keeps the others and the rest of
    // its area, further pieces of which become meshes of their own with the sheets on them.
    // Chosen sheets that do not touch make a new mesh each. The answer is the outer contour of
    // the first new mesh's area in space; empty, nothing changed, when all sheets or none are
    // chosen or the mesh is in no position. The mesh is open for writing in a drawing.
    CPoliLinija3d ExtractTabli(const CArray<int, int>& markeri);

    // Numbers the sheets' cutting indices against the position's other meshes (see
    // CIndeksiSecenja); outside a position 1, 2, ... in their order.
    void GenerisiIndexeSecenja();
    // Renews the cutting indices of the positions of the formwork whose type 1 has the name and
    // whose B and L are b and l, in the working drawing; the call is recorded.
    static void RegenIdxSecenja(const CId& oplata, const CString& naziv, double b, double l);
    static SUlazPoplocavanja gm_poslednjiRegen;
    static std::vector<SUlazPoplocavanja> gm_sviRegeni;

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    template <class O, class Op> static void Polja(O& o, Op& op, int verzija)
    {
        const int verzijaTable = verzija < 3 ? 1 : verzija < 4 ? 2 : 3;
        CPoplocanaOblast::Polja(o.m_oblast, op) && op(o.m_nStanjePoplocanosti) &&
            NivoKlase::Niz(op, o.m_tabli,
                           [&op, verzijaTable](auto& t) { return CTabla::Polja(t, op, verzijaTable); }) &&
            CReferentnaTabla::Polja(o.m_refTabla, op, verzija) &&
            CPodaciPoplocavanja::Polja(o.m_poplocavanje, op, verzija) && op(o.m_strStilKotiranja) &&
            op.Uslov(verzija < 3 || (o.m_nStanjePoplocanosti >= 0 && o.m_nStanjePoplocanosti <= 2 &&
                                     o.m_poplocavanje.Ispravni())) &&
            (verzija < 4 || (op(o.m_nDijagonala) && op(o.m_bPravacNosenja) && op(o.m_bSvudaGlavnaKota) &&
                             op(o.m_bAuto) && op(o.m_bCikCak) &&
                             op.Uslov(Zastavica(o.m_bPravacNosenja) && Zastavica(o.m_bSvudaGlavnaKota) &&
                                      Zastavica(o.m_bAuto) && Zastavica(o.m_bCikCak)))) &&
            PopraviStare(o, verzija);
    }

protected:
    // In the own colour or the settings' mesh colour: the outline and holes of the area under
    // kMarkerOblasti; sheet k's outline under MarkerTable(k) with its diagonal (kind 0 TLD1-TLD2,
    // 1 TDD1-TDD2, other none) in the settings' diagonal colour. Under a common diagonal only
    // sheet 0 has one, the area's (CPovrsina2d::GetDijagonalu, the first for the mesh's kind 0, the
    // second for 1, none for others).
    // Then the labels of the sheets (see NacrtajNatpise).
    Adesk::Boolean Nacrtaj(AcGiWorldDraw* wd) override;

    ZAPIS_NIVOA(CMreza, AInstanca)

private:
    // A record before version 3 did not check its tiling state and data: a state outside 0..2
    // reads as never tiled, the data as CPodaciPoplocavanja::Popravi makes them, so that the
    // record written from it reads again.
    template <class O> static bool PopraviStare(O& o, int verzija)
    {
        if constexpr (!std::is_const_v<O>)
            if (verzija < 3)
            {
                if (o.m_nStanjePoplocanosti < 0 || o.m_nStanjePoplocanosti > 2) o.m_nStanjePoplocanosti = 0;
                o.m_poplocavanje.Popravi();
            }
        return true;
    }

    CPoplocanaOblast m_oblast;
    int m_nStanjePoplocanosti = 0;
    OCArray<CTabla> m_tabli;
    CReferentnaTabla m_refTabla;
    CPodaciPoplocavanja m_poplocavanje;
    CString m_strStilKotiranja;
    int m_nDijagonala = CTabla::edTLD;
    int m_bPravacNosenja = 0;
    int m_bSvudaGlavnaKota = 0;
    int m_bAuto = 0;
    int m_bCikCak = 0;
};
