// One object cut by the line of a slab section, in the section's own frame: x the distance from
// the line's start along it, y across the slab (0 the plane of the plan object, up its normal's
// side), z 0. Kind 0 a bar cut along its length, 1 a mesh, 2 bars cut across. A value: copied,
// never stored in a drawing.
#pragma once

#include "coresvc/OCArray.h"
#include "entitystore/EntityStoreApi.h"
#include "entitystore/Id.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"

#include <functional>
#include <vector>

class APozicijaSipke;
class CLinijaSerije;
class CMreza;
class CSipka;

class ENTITYSTORE_API CPodaciVagjenjePresekaPloce
{
public:
    enum EVrsta
    {
        evPoDuzini = 0,
        evMreza = 1,
        evPopreko = 2
    };
    // The default angle tolerance of a cut: bars closer than this to the line lie along it.
    static constexpr double kTolUgla = 3.14159265358979323846 / 36.0;

    CPodaciVagjenjePresekaPloce();
    CPodaciVagjenjePresekaPloce(CPodaciVagjenjePresekaPloce const&) = default;
    CPodaciVagjenjePresekaPloce& operator=(CPodaciVagjenjePresekaPloce const&) = default;
    ~CPodaciVagjenjePresekaPloce() = default;

    // Bars across the line: bar axes (in the plane of normala) that make more than tolUgla with
    // the line give one point each where they cross it, in order along the line. A line of no
    // length, a bar met only at an end point and bars along the line give no point. 0 when no
    // point was found (the record is then kind 2 without points); linijaUravni gets the line
    // projected into the plane.
    int PresekPopreko(std::vector<CPoliLinija3d> const& sipke, CVektor const& normala, CDuz const& linija,
                      double tolUgla, CDuz& linijaUravni);
    // The bar along the line: of the unbent bar axes (in the plane of normala) within tolUgla of
    // the line, the one nearest it whose distance is not above granice[i]; -1 when none (or for
    // a line of no length in the plane). linijaUravni as above.
    int NajblizaSipkaUzLiniju(std::vector<CPoliLinija3d> const& nesavijene,
                              std::vector<double> const& granice, CVektor const& normala, CDuz const& linija,
                              double tolUgla, CDuz& linijaUravni);
    // Kind 0 from the bar NajblizaSipkaUzLiniju found: both polylines laid along x from the
    // projection of the unbent start, turned about y when osa (the bar's axis, positive along its
    // canonical axis) runs against the line, their bends in y on the side of normala x osa; the
    // node order stays the bar's. The hooks kukaPoc and kukaKraj of the bar's start and end
    // become those at the line's start and end. The partial pieces are the parts within 0.5 m of
    // each end when the unbent bar is longer than 1.5 m, else the whole polylines, in order along
    // x and each running along it.
    void PostaviPoDuzini(CPoliLinija3d const& savijena, CPoliLinija3d const& nesavijena, CVektor const& osa,
                         int kukaPoc, int kukaKraj, double metaraPoJedinici);
    // The bar supplied for the along cut: bent and unbent in the world and its axis (positive
    // along the canonical bar); false when there is none.
    using PoDuzini =
        std::function<bool(int k, CPoliLinija3d& savijena, CPoliLinija3d& nesavijena, CVektor& osa)>;
    // A plan series: sipke its bars in the world in the order of its line (bent as drawn),
    // razmaci the spacing at each. The bars whose axis (longest piece) makes more than tolUgla
    // with the line are cut across, the spacing that of the bar crossed in the middle; else the
    // others along: the nearest within half its spacing (poDuzini gives it) laid by
    // PostaviPoDuzini with the position's hooks kuka1 and kuka2, the spacing its own. 0 when
    // neither cuts.
    int PresekSerije(std::vector<CPoliLinija3d> const& sipke, std::vector<double> const& razmaci,
                     CVektor const& normala, CDuz const& linija, double tolUgla, PoDuzini const& poDuzini,
                     int kuka1, int kuka2, double metaraPoJedinici, CDuz& linijaUravni);
    // The spacing of the line's segment at each of its bars.
    static void RazmaciSipki(CLinijaSerije const& linija, std::vector<double>& razmaci);
    // The cut entity, the position (its parent), whether it is a constant series and d, the
    // position's diameter in units (0 without a position); answers the metres per unit of the
    // position's drawing, 0 without a position.
    double PostaviObjekat(CId const& entitet, CId const& pozicija, APozicijaSipke const* p, int konstSerija);
    // A single bar, in the plane its transform gives the position's z axis: cut across as above,
    // else along the line when it lies within 0.05 m of it. The bar and its position become the
    // record's, d the position's diameter in units.
    int VagjenjePresekaSipke(CSipka const& sipka, CDuz const& linija);
    // A mesh: its sheets cut by PresekTabli in the plane of its area; d the thicker wire of its
    // position's mesh type, the thickness both wires. tolUgla is not used: a mesh has no
    // direction to lie along.
    int VagjenjePresekaMreze(CMreza const& mreza, CDuz const& linija, double tolUgla);
    // A mesh: one cut line per sheet outline (closed, in the plane of normala) the line crosses,
    // from its entry to its exit, in the order of the sheets; 0 when none is crossed. A sheet
    // lies at y 0, or a layer of wires (the thickness) above the lowest layer where no cut line
    // laid before overlaps it: lapped sheets lie over each other.
    int PresekTabli(std::vector<CPoliLinija3d> const& table, CVektor const& normala, CDuz const& linija,
                    CDuz& linijaUravni);

    // 0 when two cut constant plan series lie in planes whose normals are not collinear; else 1.
    // Changes nothing.
    static int ProveriModifikujZbogNagibaKSO(OCArray<CPodaciVagjenjePresekaPloce> const& podaci);

    // The step of the points when there are at least two and each step differs from their mean
    // by less than 1 %; false otherwise.
    bool JednakKorak(double& korak) const;

    int GetVrsta() const { return m_nVrsta; }
    void SetVrsta(int vrsta) { m_nVrsta = vrsta; }
    CId const& GetIdEntiteta() const { return m_idEntiteta; }
    void SetIdEntiteta(CId const& id) { m_idEntiteta = id; }
    CId const& GetIdPoz() const { return m_idPoz; }
    void SetIdPoz(CId const& id) { m_idPoz = id; }
    // 1 lower or back face, 2 upper or front face, 3 both.
    int GetZona() const { return m_nZona; }
    void SetZona(int zona) { m_nZona = zona >= 1 && zona <= 3 ? zona : m_nZona; }
    int GetObostrano() const { return m_bObostrano; }
    void SetObostrano(int obostrano);
    int GetGlavnaArm() const { return m_bGlavnaArm; }
    void SetGlavnaArm(int glavna) { m_bGlavnaArm = glavna ? 1 : 0; }
    double GetPrecnik() const { return m_dPrecnik; }
    void SetPrecnik(double d) { m_dPrecnik = d; }
    // A mesh's two wires: d becomes the thicker one, the thickness both added.
    void SetPrecniciZica(double d1, double d2);
    double GetRazmak() const { return m_dRazmak; }
    void SetRazmak(double e) { m_dRazmak = e; }
    int GetKukaPoc() const { return m_nKukaPoc; }
    int GetKukaKraj() const { return m_nKukaKraj; }
    void SetKuke(int poc, int kraj) { m_nKukaPoc = poc, m_nKukaKraj = kraj; }
    int GetObrniStranu() const { return m_bObrniStranu; }
    void PostaviObrniStranu(int obrni) { m_bObrniStranu = obrni ? 1 : 0; }
    // The normal of the plane of the cut plan object.
    CVektor const& GetNormala() const { return m_normala; }
    void SetNormala(CVektor const& n) { m_normala = n; }
    int GetKonstSerija() const { return m_bKonstSerija; }
    void SetKonstSerija(int konst) { m_bKonstSerija = konst ? 1 : 0; }

    OCArray<CTransform> const& GetTransformacije() const { return m_aTransformacije; }
    void SetTransformacije(OCArray<CTransform> const& t) { m_aTransformacije.Copy(t); }

    // Kind 2.
    OCArray<CTacka> const& GetTacke() const { return m_aTacke; }
    // The first two and the last two points; all when there are four or fewer.
    void GetDelimicneTacke(OCArray<CTacka>& out) const;
    // Kind 1.
    OCArray<CDuz> const& GetNizDuzi() const { return m_aDuzi; }
    // The cut lines that reach within 0.5 m of either end of their covered span (in units).
    void GetNizDuziDelimicni(OCArray<CDuz>& out, double metaraPoJedinici) const;
    // Kind 0.
    CPoliLinija3d const& GetPoliLinija3d() const { return m_poliLinija; }
    CPoliLinija3d const& GetPoliLinija3dSav() const { return m_poliLinijaSav; }
    void SetPoliLinije(CPoliLinija3d const& nesavijena, CPoliLinija3d const& savijena);
    // The pieces of a partial section, unbent and bent (one or two, in order along x).
    OCArray<CPoliLinija3d> const& GetDelimicnePoliLinije() const { return m_aDelimicne; }
    OCArray<CPoliLinija3d> const& GetDelimicnePoliLinijeSav() const { return m_aDelimicneSav; }

    // Kind 0 the y extent of the bent polyline plus d, kind 1 that of the cut lines plus the two
    // wires, kind 2 d.
    double GetDebljinaPloce() const;

private:
    // The frame of the section in the plane of normala through the first node of the objects:
    // origin the projection of the line's start, u along the projected line, v = n x u. False
    // without objects or for a line of no length in the plane.
    bool Okvir(std::vector<CPoliLinija3d> const& objekti, CVektor const& normala, CDuz const& linija,
               CDuz& linijaUravni);

    int m_nVrsta = evPopreko;
    CId m_idEntiteta;
    CId m_idPoz;
    int m_nZona = 1;
    int m_bObostrano = 0;
    int m_bGlavnaArm = 0;
    double m_dPrecnik = 0.0;
    double m_dDebljinaZica = 0.0;
    double m_dRazmak = 0.0;
    int m_nKukaPoc = 0;
    int m_nKukaKraj = 0;
    int m_bObrniStranu = 0;
    int m_bKonstSerija = 0;
    CVektor m_normala = CVektor(0.0, 0.0, 1.0);
    OCArray<CTransform> m_aTransformacije;
    OCArray<CTacka> m_aTacke;
    OCArray<CDuz> m_aDuzi;
    CPoliLinija3d m_poliLinija;
    CPoliLinija3d m_poliLinijaSav;
    OCArray<CPoliLinija3d> m_aDelimicne;
    OCArray<CPoliLinija3d> m_aDelimicneSav;
    // The frame of the last cut.
    CTacka m_O;
    CVektor m_u;
    CVektor m_v;
};
