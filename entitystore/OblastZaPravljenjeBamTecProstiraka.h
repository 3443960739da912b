// An area of a slab in which rolled reinforcement carpets are laid: a planar area in space with
// its X and Y directions (Y is X turned by +90 degrees, both in the area's plane), bands of bars
// and the bars obtained for each of four directions (0 upper zone direction 1, 1 upper zone
// direction 2, 2 lower zone direction 1, 3 lower zone direction 2; direction 1 runs along X),
// obstacles, slab thickness, concrete, what is stretched and the project output data. It has no
// dimension style, puts nothing in the schedule and draws its contour, holes and obstacles.
#pragma once

#include "entitystore/BamTecPodaciZaIspis.h"
#include "entitystore/DobijeneSipkePravca.h"
#include "entitystore/Instanca.h"
#include "entitystore/KonturaPrepreke.h"
#include "entitystore/PodaciPravcaZaOblastBamTeca.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/primitives/Vektor2d.h"

class CCelikItem;
class CDuz2d;
class CGfxContext;
class COplata;
class CPodaciZaDCCrtanjeBamTecOblasti;
class CPropis;
class CTransform2d;
class CVektor;

enum ePravacPodatakaBamTeka : int
{
    eppGornjaZonaPravac1 = 0,
    eppGornjaZonaPravac2 = 1,
    eppDonjaZonaPravac1 = 2,
    eppDonjaZonaPravac2 = 3,
    eppBrojPravaca = 4,
};

enum eStaSeRazvlaciUOblastiZaBamTece : int
{
    essOblastRupeIPrepreke = 0,
    essTemenaSipaka = 1,
    essVezneTrake = 2,
};

class ENTITYSTORE_API COblastZaPravljenjeBamTecProstiraka : public AInstanca
{
public:
    ACRX_DXF_DECLARE_MEMBERS(COblastZaPravljenjeBamTecProstiraka)
    static constexpr wchar_t kPodklasa[] = L"COblastZaPravljenjeBamTecProstiraka";
    // 1: the 3D area only. 2: without the carpets (read as none).
    static constexpr unsigned short kVerzija = 3;
    static constexpr double kNajvecaDebljinaPloce = 5.0;
    // Bar pieces shorter than this (m) are dropped.
    static constexpr double kNajkracaSipka = 0.10;

    COblastZaPravljenjeBamTecProstiraka() = default;
    int TipEntiteta() const override { return 12; }
    ETipInstance TipInstance() const override { return tiOblastZaBamTec; }
    bool KlasaStilaKotiranja(EKlasaStilaKotiranja*) const override { return false; }
    int KolicinaZaSpecifikaciju() const override { return 0; }

    const CPovrsina3d& GetOblast() const { return m_oblast; }
    void SetOblast(const CPovrsina3d& oblast) { m_oblast = oblast; }
    const CPovrsina3d& DajPovrsinu3d() const { return m_oblast; }
    void PostaviPovrsinu3d(const CPovrsina3d& oblast, const CToler&) { m_oblast = oblast; }

    const CVektor2d& DajVektor2dX() const { return m_vX; }
    const CVektor2d& DajVektor2dY() const { return m_vY; }
    void PostaviVektor2dX(const CVektor2d& v) { m_vX = v; }
    void PostaviVektor2dY(const CVektor2d& v) { m_vY = v; }
    // X := v normalised and Y := X turned by +90 degrees; 0, unchanged, for a null vector or one
    // of X's direction.
    int PostaviVektorX(const CVektor2d& v);

    int DajRadiSeDonjaZona() const { return m_bRadiSeDonjaZona; }
    void PostaviRadiSeDonjaZona(int donja) { m_bRadiSeDonjaZona = donja ? 1 : 0; }
    int DajXPravacJeDonji() const { return m_bXPravacJeDonji; }
    void PostaviXPravacJeDonji(int donji) { m_bXPravacJeDonji = donji ? 1 : 0; }
    int DajXPravacJeDonjiUGornjojZoni() const { return m_bXPravacJeDonjiUGornjojZoni; }
    void PostaviXPravacJeDonjiUGornjojZoni(int donji) { m_bXPravacJeDonjiUGornjojZoni = donji ? 1 : 0; }
    double DajDebljinuPloceM() const { return m_dDebljinaPloce; }
    // 0 to 5 m; false, unchanged, otherwise.
    bool PostaviDebljinuPloceM(double d);
    const CString& DajStrBeton() const { return m_strBeton; }
    void PostaviStrBeton(const CString& beton) { m_strBeton = beton; }
    int DajStaSeRazvlaci() const { return m_nStaSeRazvlaci; }
    // 0 to 2; false, unchanged, otherwise.
    bool PostaviStaSeRazvlaci(int sta);
    const CBamTecPodaciZaIspis& DajPodatkeZaIspis() const { return m_podaciZaIspis; }
    void PostaviPodatkeZaIspis(const CBamTecPodaciZaIspis& p) { m_podaciZaIspis = p; }
    int DajRedniBrojZaVishiPravac() const { return m_nRedniBrojVishi; }
    int DajRedniBrojZaNizhiPravac() const { return m_nRedniBrojNizhi; }
    void PostaviRedniBrojZaVishiPravac(int rb) { m_nRedniBrojVishi = rb; }
    void PostaviRedniBrojZaNizhiPravac(int rb) { m_nRedniBrojNizhi = rb; }

    // Directions outside 0 to 3: the data of direction 0 are given, nothing is set.
    const CPodaciPravcaZaOblastBamTeca& DajPodatkePravca(int pravac) const;
    void PostaviPodatkePravca(int pravac, const CPodaciPravcaZaOblastBamTeca& p);
    const CDobijeneSipkePravca& DajPodatkeDobijenihSipaka(int pravac) const;
    void PostaviPodatkeDobijenihSipaka(int pravac, const CDobijeneSipkePravca& s);

    const OCArray<CKonturaPrepreke>& DajPrepreke() const { return m_prepreke; }
    void PostaviPrepreke(const OCArray<CKonturaPrepreke>& p) { m_prepreke = p; }
    // An index outside the obstacles: false, nothing changed.
    bool PostaviPrepreku(int i, const CKonturaPrepreke& p);
    // Drops the obstacles with nothing in common with the area or selected for no direction.
    void OdbaciSuvisnePrepreke(const CToler& tol);

    // Copies all but id and parent.
    void PrebaciBitneClanove(const COblastZaPravljenjeBamTecProstiraka& o);

    // The extent of the area across the bars (drawing units) of direction 1 (prvi) or 2, and
    // the axis it is measured along (Y for direction 1, X for 2).
    double DajOpsegGabaritaUpravnoNaPravac(int prvi, CVektor& osa) const;
    // Carries the area's plane into the 2D base plane of a direction (0 to 3), where its bars
    // run along the x axis.
    CTransform2d DajTransformZaPrelazUPov2dOsnove(int pravac) const;
    // Lays the bars of a direction: each band's bar lines, parallel to the direction at the
    // band's coordinates from the start of the extent, are cut with the band's own boundary and
    // the area, then at the obstacles selected for the direction; pieces under 0.10 m are
    // dropped. False for a direction outside 0 to 3.
    bool OdrediDobSipkePravca(int pravac, const CPropis& propis, double u, const CToler& tol);

    // Carpet limits (m, kg).
    static constexpr double kNajvecaSirinaBamTeca = 15.0;
    static constexpr double kNajvecaMasaBamTeca = 2500.0;
    static constexpr double kNajveciRazmakRedova = 1.0;
    static constexpr double kNajmanjiRazmakRedova = 0.05;
    static constexpr double kNajduzaSipkaBamTeca = 15.0;
    static constexpr double kTolerancijaReda = 0.001;
    static constexpr double kVezneTrakeOdKraja = 0.25;
    static constexpr double kNajveciRazmakVeznihTraka = 1.50;
    static constexpr double kSlobodnoOdPrepreke = 0.10;

    // Lays the bars of the direction again, then makes its carpets of them: the bars at one
    // coordinate across the direction form a row; going from the start of the extent a row joins
    // the current carpet while the carpet stays within the width and mass limits, the gap to the
    // previous row is at most 1 m and the row overlaps the previous one along the direction.
    // The carpets are ordered from the far end when the first of the old centroids (the
    // direction's frame) lies nearer to it; they are numbered on from the carpets before the
    // direction in the formwork (from 1 without one). False for a direction outside 0 to 3.
    bool OdrediDobSipkeBamTecePravca(int pravac, const CPropis& propis, double u,
                                     const OCArray<CTacka2d>* stareTezista, const CId& oplata,
                                     const CToler& tol);
    // Whether carpet i of the direction may unroll from its first (prvi) and its last row
    // (drugi): the row keeps 0.10 m from every obstacle of kind 0 or 3 selected for the
    // direction. False (both 0) for a direction or carpet outside.
    bool OdrediSlobodnePravceZaOdmotavanje(int pravac, int i, int& prvi, int& drugi, double u,
                                           const CToler& tol) const;
    // The binding strips of carpet i (the area's plane): across the bars, 0.25 m in from each end
    // of the bars' common range, at most 1.50 m apart; none for a carpet outside.
    void DajVezneTrakeBamTeca(int pravac, int i, double u, OCArray<CDuz2d>& trake) const;
    // "<formwork ordinal + 1>/<D|G><1|2>-<serial>" (lower/upper zone, direction 1/2); without
    // the formwork (pOplata, else the one of the id) "D1-3"; empty for a carpet outside.
    CString DajStrElementNumber(int pravac, int i, const CId& oplata, const COplata* pOplata) const;
    // The lower direction of a zone: direction 1 when its "X pravac je donji" is set, else 2.
    int DajDonjiPravacZone(int donjaZona) const;

    // A grade without the hook flag with its items of 8 to 20 mm (their indices into indeksi);
    // false when it has none.
    static bool MozeLiSeKoristitiZaBamTek(const CCelikItem& celik, CArray<int, int>& indeksi);
    // 1 when a grade of the working document's standard can be used.
    static int ProveraPostojanjaPogodneArmZaBamTec();
    // Bands whose steel or diameter cannot be used take the first usable pair of the standard.
    void PopraviObrisaneVrsteFioveArmature(const CPropis& propis);

    // Draws the contour, holes, obstacles, the bars of the direction but those of carpets not
    // drawn, and the binding strips of the drawn carpets (the symbol's first colour); the given
    // obstacle, the bars of the given band and the bars and strips of the given carpet
    // highlighted (-1 none).
    void CrtajSeURazgovoru(CGfxContext* gc, const CPodaciZaDCCrtanjeBamTecOblasti& podaci, int prepreka,
                           int pravac, int nizka, int prostirka, double u, double razmera,
                           const CPropis& propis, int nacin, const CToler& tol) const;

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    // With the binding strips stretched: the ends of the strips of each drawn carpet, direction
    // by direction. Otherwise the entity's defaults.
    Acad::ErrorStatus getStretchPoints(AcGePoint3dArray& points) const override;
    // With the binding strips stretched: a carpet with a moved strip end moves, its bars shifted
    // by the offset laid into the area's plane; an index outside the points refuses all
    // (eInvalidIndex, nothing moved).
    Acad::ErrorStatus moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

    // Version 2 refuses a record with a thickness, stretch or zone flag outside its range.
    template <class O, class Op> static void Polja(O& o, Op& op, int verzija)
    {
        op(o.m_oblast) && (verzija < 2 || PoljaVerzije2(o, op, verzija));
    }

protected:
    // The contour, holes and obstacles, then in each direction with carpets the bars and binding
    // strips of its drawn carpets.
    Adesk::Boolean Nacrtaj(AcGiWorldDraw* wd) override;

    ZAPIS_NIVOA(COblastZaPravljenjeBamTecProstiraka, AInstanca)

private:
    // Metres per drawing unit of the drawing's document; 0 outside a drawing.
    double MetaraPoJedinici() const;

    template <class O, class Op> static bool PoljaVerzije2(O& o, Op& op, int verzija)
    {
        bool dalje =
            op(o.m_vX) && op(o.m_vY) && op(UOpsegu(o.m_bRadiSeDonjaZona, 0, 1)) &&
            op(UOpsegu(o.m_bXPravacJeDonji, 0, 1)) && op(UOpsegu(o.m_bXPravacJeDonjiUGornjojZoni, 0, 1)) &&
            op(o.m_dDebljinaPloce) &&
            op.Uslov(o.m_dDebljinaPloce >= 0 && o.m_dDebljinaPloce <= kNajvecaDebljinaPloce) &&
            op(o.m_strBeton) && op(o.m_nStaSeRazvlaci) &&
            op.Uslov(o.m_nStaSeRazvlaci >= essOblastRupeIPrepreke && o.m_nStaSeRazvlaci <= essVezneTrake) &&
            CBamTecPodaciZaIspis::Polja(o.m_podaciZaIspis, op) && op(o.m_nRedniBrojVishi) &&
            op(o.m_nRedniBrojNizhi);
        for (int d = 0; dalje && d < eppBrojPravaca; ++d)
            dalje = CPodaciPravcaZaOblastBamTeca::Polja(o.m_pravci[d], op) &&
                    CDobijeneSipkePravca::Polja(o.m_sipke[d], op, verzija);
        return dalje &&
               NivoKlase::Niz(op, o.m_prepreke, [&op](auto& p) { return CKonturaPrepreke::Polja(p, op); });
    }

    CPovrsina3d m_oblast;
    CVektor2d m_vX{1, 0};
    CVektor2d m_vY{0, 1};
    int m_bRadiSeDonjaZona = 1;
    int m_bXPravacJeDonji = 1;
    int m_bXPravacJeDonjiUGornjojZoni = 0;
    double m_dDebljinaPloce = 0.20;
    CString m_strBeton;
    int m_nStaSeRazvlaci = essOblastRupeIPrepreke;
    CBamTecPodaciZaIspis m_podaciZaIspis;
    int m_nRedniBrojVishi = 0;
    int m_nRedniBrojNizhi = 0;
    CPodaciPravcaZaOblastBamTeca m_pravci[eppBrojPravaca];
    CDobijeneSipkePravca m_sipke[eppBrojPravaca];
    OCArray<CKonturaPrepreke> m_prepreke;
};
