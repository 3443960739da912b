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

#include <vector>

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
    // A single bar cut across, as above, in the plane its transform gives the position's z axis:
    // the bar and its position become the record's, d the position's diameter in units.
    int VagjenjePresekaSipke(CSipka const& sipka, CDuz const& linija);
    // A mesh: one cut line per sheet outline (closed, in the plane of normala) the line crosses,
    // from its entry to its exit, at y 0, in the order of the sheets; 0 when none is crossed.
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

    // Kind 0 the y extent of the bent polyline plus d, kind 1 d (the two wires), kind 2 d.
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
    // The frame of the last cut.
    CTacka m_O;
    CVektor m_u;
    CVektor m_v;
};
