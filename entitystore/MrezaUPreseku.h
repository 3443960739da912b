// A welded mesh in section: the line of the cut mesh (a bar geometry), its length across the
// cut, its side points (0 none: the cut wires drawn as dots), its dimension style name, its own
// cutting index (−1 none), the two flags of its tiling ("Upravno": B along the developed line;
// "Obrnuti smer": the line reversed) and its sheets. It lies in entity list 1 of its mesh
// position (its parent) and draws its line, sheet by sheet when it has them.
#pragma once

#include "entitystore/Instanca.h"
#include "entitystore/Mreza.h"
#include "entitystore/Tabla.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"

#include <type_traits>
#include <vector>

class CPozicijaMreze;
struct SUlazPoplocavanja;

class ENTITYSTORE_API CMrezaUPreseku : public AInstanca
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CMrezaUPreseku)
    static constexpr wchar_t kPodklasa[] = L"CMrezaUPreseku";
    // Version 2 adds the cutting index, the tiling flags and the sheets; version 3 the sheets'
    // corners and whole flags, and refuses side points no mesh has; version 4 the tiling state
    // and data; version 5 the bent sheets' own profiles.
    static constexpr unsigned short kVerzija = 5;
    static constexpr int kNajveciIndeksSecenja = 9999;

    // Side points of a mesh in section: none, on one side of the line, on the other.
    enum EBocneTacke : int
    {
        ebtNema = 0,
        ebtUCvorovima = 1,
        ebtDrugaStrana = 2,
    };
    // The diameter (metres) of a side point's dot.
    static constexpr double kPrecnikBocneTacke = 0.008;

    CMrezaUPreseku() = default;
    int TipEntiteta() const override { return 11; }
    ETipInstance TipInstance() const override { return tiMrezaUPreseku; }
    bool KlasaStilaKotiranja(EKlasaStilaKotiranja* klasa) const override;
    // One piece per sheet when the mesh has a length across the cut, else none.
    int KolicinaZaSpecifikaciju() const override { return m_dUpravnaDuzina > 0 ? (int)m_tabli.GetSize() : 0; }

    const CGeometrijaSipke& GetGeometriju() const { return m_geometrija; }
    void SetGeometriju(const CGeometrijaSipke& geometrija) { m_geometrija = geometrija; }
    double GetUpravnuDuzinu() const { return m_dUpravnaDuzina; }
    // 1 with a length across the cut.
    int GetImaUpravnuDuzinu() const { return m_dUpravnaDuzina > 0 ? 1 : 0; }
    void SetUpravnuDuzinu(double duzina) { m_dUpravnaDuzina = duzina; }
    int DajBocneTacke() const { return m_nBocneTacke; }
    void PostaviBocneTacke(int bocneTacke) { m_nBocneTacke = bocneTacke; }
    const CString& GetStilKotiranja() const { return m_strStilKotiranja; }
    void SetStilKotiranja(const CString& stil) { m_strStilKotiranja = stil; }
    int GetIndeksSecenja() const { return m_nIndeksSecenja; }
    // False, the index unchanged, for other than −1 and 1..9999.
    bool SetIndeksSecenja(int indeks);
    int GetUpravno() const { return m_bUpravno; }
    void SetUpravno(int upravno) { m_bUpravno = upravno ? 1 : 0; }
    int GetObrnutiSmer() const { return m_bObrnutiSmer; }
    void SetObrnutiSmer(int obrnut) { m_bObrnutiSmer = obrnut ? 1 : 0; }
    // The state the tiling left (0 never tiled, 1 tiled, 2 partly) and its data.
    int GetStanjePoplocanosti() const { return m_nStanjePoplocanosti; }
    void SetStanjePoplocanosti(int stanje) { m_nStanjePoplocanosti = stanje; }
    const CPodaciPoplocavanja& GetPodatkePoplocavanja() const { return m_poplocavanje; }
    void SetPodatkePoplocavanja(const CPodaciPoplocavanja& podaci) { m_poplocavanje = podaci; }
    const OCArray<CTabla>& GetArrayTabli() const { return m_tabli; }
    OCArray<CTabla>& GetArrayTabli() { return m_tabli; }

    // Numbers the sheets' cutting indices against the position's other meshes (see
    // CIndeksiSecenja) and records the mesh it was asked for.
    void GenerisiIndexeSecenja();
    static std::vector<CId> gm_generisaniIndeksi;

    // The dots of the side points of a section line: with bocneTacke other than 0 one dot at
    // each node of the line, its direction the line's there (reversed for the other side), its
    // diameter kPrecnikBocneTacke; nothing with 0. The factor turns paper sizes into drawing
    // units (scale x 0.001 / metres per unit) and is kept for the kinds of side points to come.
    static void DajPodatkeZaCrtanjeBocnihTacaka(const CGeometrijaSipke& geometrija, double faktor,
                                                int bocneTacke, OCArray<CTacka>& tacke,
                                                OCArray<CVektor>& pravci, CArray<double, double>& precnici,
                                                const CToler& tol = CToler::gDefltTol);
    // Tiles the mesh in section with sheets of the position; the lists are optional. Non-zero on
    // success. With a pattern the tiling mesh takes its diagonal and tiling data (the laps still
    // the position's), and the mesh in section the tiling's state and data.
    static int PoplocajMrezuUPreseku(CMrezaUPreseku& mreza, const CPozicijaMreze& pozicija,
                                     double metaraPoJedinici, const double& toler, OCArray<CTabla>* a,
                                     OCArray<CTabla>* b, OCArray<CTabla>* c, int savijanje,
                                     const CMreza* uzor = nullptr);
    static SUlazPoplocavanja gm_poslednjePoplocavanje;
    static std::vector<SUlazPoplocavanja> gm_svaPoplocavanja;

    // The line as its sheets lie: with a length across the cut and sheets, one piece of a
    // polyline line per sheet along it (the sheets' x times the scale factor, from the line's end
    // when reversed; sheets side by side across the cut one piece), a piece lapped over pieces
    // laid before moved debljina (a layer of wires) to the left of the line for each layer
    // beneath it. False, no pieces, when the line is drawn whole.
    bool DajKomadeLinije(double debljina, std::vector<CGeometrijaSipke>& komadi) const;

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    template <class O, class Op> static void Polja(O& o, Op& op, int verzija)
    {
        const int verzijaTable = verzija < 3 ? 2 : verzija < 5 ? 3 : 4;
        op(o.m_geometrija) && op(o.m_dUpravnaDuzina) && op(o.m_nBocneTacke) && op(o.m_strStilKotiranja) &&
            (verzija < 2 ||
             (op(o.m_nIndeksSecenja) && op(o.m_bUpravno) && op(o.m_bObrnutiSmer) &&
              NivoKlase::Niz(op, o.m_tabli,
                             [&op, verzijaTable](auto& t) { return CTabla::Polja(t, op, verzijaTable); }) &&
              op.Uslov(JeIndeksSecenja(o.m_nIndeksSecenja) && (o.m_bUpravno == 0 || o.m_bUpravno == 1) &&
                       (o.m_bObrnutiSmer == 0 || o.m_bObrnutiSmer == 1)))) &&
            op.Uslov(verzija < 3 || JeBocneTacke(o.m_nBocneTacke)) &&
            (verzija < 4 ||
             (op(o.m_nStanjePoplocanosti) && CPodaciPoplocavanja::Polja(o.m_poplocavanje, op, 2) &&
              op.Uslov(o.m_nStanjePoplocanosti >= 0 && o.m_nStanjePoplocanosti <= 2 &&
                       o.m_poplocavanje.Ispravni()))) &&
            PopraviStare(o, verzija);
    }

protected:
    // The line, or its pieces sheet by sheet (a layer of wires of the position's first mesh type
    // apart at the laps), in the own colour or the settings' colour of meshes in section.
    Adesk::Boolean Nacrtaj(AcGiWorldDraw* wd) override;

    ZAPIS_NIVOA(CMrezaUPreseku, AInstanca)

private:
    static bool JeIndeksSecenja(int indeks)
    {
        return indeks == -1 || (indeks >= 1 && indeks <= kNajveciIndeksSecenja);
    }
    static bool JeBocneTacke(int bocneTacke) { return bocneTacke >= ebtNema && bocneTacke <= ebtDrugaStrana; }
    // An older record did not check its side points: other kinds read as none, so that the
    // record written from it reads again.
    template <class O> static bool PopraviStare(O& o, int verzija)
    {
        if constexpr (!std::is_const_v<O>)
            if (verzija < 3 && !JeBocneTacke(o.m_nBocneTacke)) o.m_nBocneTacke = ebtNema;
        return true;
    }

    CGeometrijaSipke m_geometrija;
    double m_dUpravnaDuzina = 0;
    int m_nBocneTacke = ebtNema;
    CString m_strStilKotiranja;
    int m_nIndeksSecenja = -1;
    int m_bUpravno = 0;
    int m_bObrnutiSmer = 0;
    OCArray<CTabla> m_tabli;
    int m_nStanjePoplocanosti = 0;
    CPodaciPoplocavanja m_poplocavanje;
};
