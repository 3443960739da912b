// A welded mesh in plan: the area it covers (a planar area in space), its tiling state (0 not
// tiled), its sheets, its reference sheet, its tiling data and its dimension style name. It
// lies in entity list 0 of its mesh position (its parent) and draws its area and sheets.
#pragma once

#include "entitystore/Instanca.h"
#include "entitystore/Tabla.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/areas/Povrsina3d.h"

#include <vector>

struct SUlazPoplocavanja;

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
    // states and slopes no mesh has.
    static constexpr unsigned short kVerzija = 3;

    CMreza() = default;
    int TipEntiteta() const override { return 10; }
    ETipInstance TipInstance() const override { return tiMreza; }
    bool KlasaStilaKotiranja(EKlasaStilaKotiranja* klasa) const override;
    // One piece per sheet, two when the mesh is laid on both sides.
    int KolicinaZaSpecifikaciju() const override { return (int)m_tabli.GetSize() * (GetObostrano() ? 2 : 1); }

    const CPovrsina3d& GetOblast() const { return m_oblast; }
    void SetOblast(const CPovrsina3d& oblast) { m_oblast = oblast; }
    int GetStanjePoplocanosti() const { return m_nStanjePoplocanosti; }
    void SetStanjePoplocanosti(int stanje) { m_nStanjePoplocanosti = stanje; }
    const OCArray<CTabla>& GetArrTabli() const { return m_tabli; }
    OCArray<CTabla>& GetArrTabli() { return m_tabli; }
    const CReferentnaTabla& GetRefTablaR() const { return m_refTabla; }
    CReferentnaTabla& GetRefTablaW() { return m_refTabla; }
    const CPodaciPoplocavanja& GetPoplocavanje() const { return m_poplocavanje; }
    CPodaciPoplocavanja& GetPoplocavanje() { return m_poplocavanje; }
    const CString& GetStilKotiranja() const { return m_strStilKotiranja; }
    void SetStilKotiranja(const CString& stil) { m_strStilKotiranja = stil; }

    // The selection markers of the area and of sheet k.
    static constexpr int kMarkerOblasti = 2;
    static constexpr int MarkerTable(int k) { return 8 * k + 8; }

    // Numbers the sheets' cutting indices 1, 2, ... in their order.
    void GenerisiIndexeSecenja();
    // Renews the cutting indices of the meshes of that name and sheet size in the formwork.
    static void RegenIdxSecenja(const CId& oplata, const CString& naziv, double b, double l);
    static SUlazPoplocavanja gm_poslednjiRegen;
    static std::vector<SUlazPoplocavanja> gm_sviRegeni;

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    template <class O, class Op> static void Polja(O& o, Op& op, int verzija)
    {
        op(o.m_oblast) && op(o.m_nStanjePoplocanosti) &&
            NivoKlase::Niz(op, o.m_tabli,
                           [&op, verzija](auto& t) { return CTabla::Polja(t, op, verzija); }) &&
            CReferentnaTabla::Polja(o.m_refTabla, op, verzija) &&
            CPodaciPoplocavanja::Polja(o.m_poplocavanje, op, verzija) && op(o.m_strStilKotiranja) &&
            op.Uslov(verzija < 3 || (o.m_nStanjePoplocanosti >= 0 && o.m_nStanjePoplocanosti <= 2 &&
                                     o.m_poplocavanje.Ispravni()));
    }

protected:
    // In the own colour or the settings' mesh colour: the outline and holes of the area under
    // kMarkerOblasti; sheet k's outline under MarkerTable(k) with its diagonal (kind 0 TLD1-TLD2,
    // 1 TDD1-TDD2, other none) in the settings' diagonal colour.
    Adesk::Boolean Nacrtaj(AcGiWorldDraw* wd) override;

    ZAPIS_NIVOA(CMreza, AInstanca)

private:
    CPovrsina3d m_oblast;
    int m_nStanjePoplocanosti = 0;
    OCArray<CTabla> m_tabli;
    CReferentnaTabla m_refTabla;
    CPodaciPoplocavanja m_poplocavanje;
    CString m_strStilKotiranja;
};
