// The creation of a strip footing: its context (metres per drawing unit, scale, the stored input
// the created entities point to, the map from the footing's plane into the drawing) and its
// creator. The formwork is plain host geometry on the current layer (the outlines of the cross
// section and of the side view, their rotated dimensions); the reinforcement is one creation plan
// (positions under their reserved marks in the chosen formwork gIdOplataTemeljnaTraka, drawn
// bars, series in section), then the dimensions of the drawn bars.
#pragma once

#include "entitystore/Id.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Transform.h"
#include "classlib/CString.h"

#include <map>
#include <memory>
#include <vector>

class APodaciOblikSipke;
class CBaseManager;
class CLinijaSerije;
class CWizardTemeljnaTraka;

// The formwork chosen on the reinforcement page.
extern CId gIdOplataTemeljnaTraka;

class CMaterijalizatorTemeljneTrake
{
public:
    // Metres per unit and the scale from the drawing (read), the current 2D-to-3D map.
    explicit CMaterijalizatorTemeljneTrake(CWizardTemeljnaTraka* podaci);

    // The stored input of the data: the first of the drawing with the same image, else a new one.
    bool PoveziSaWizardom(CBaseManager& mgr);
    // Everything the data asks for where the map (already moved to the picked point) puts it.
    // False, with nothing made, when a series the reinforcement needs has no mark (told on the
    // command line), or when the plan was refused.
    bool MaterijalizujTemeljnuTraku(CBaseManager& mgr, const CTacka& tacka);

    // The outlines of the views that are on, in the footing's plane.
    std::vector<CPoliLinija3d> KontureOplate() const;
    bool NacrtajOplatu() const;
    // Overall width, x, b, the rest, c and d of the cross section, then the side view's length.
    void KotirajOplatu() const;
    // Host polylines of colour 256 in model space, in order, up to the first refused.
    static bool MaterijalizujPolilinije(const std::vector<CPoliLinija3d>& poli);

    double m_dMetaraPoJedinici = 1.0;
    double m_dRazmera = 1.0;
    CId m_idWizard;
    // Not owned.
    CWizardTemeljnaTraka* m_pPodaci = nullptr;
    CTransform m_transform;

private:
    struct SPozicija
    {
        CId postojeca;
        int planirana = -1;
    };
    struct SKota
    {
        std::vector<int> entiteti;
        std::vector<CTacka> tacke;
        CTacka tekst;
        CVektor pravac;
        CString stil;
    };
    // A drawn bar of the position (vrsta 1 a bar, 2 a representative) from the polyline in the
    // footing's plane; its planned index. Its polyline goes to lokalne for the dimensions.
    int NapraviSipku(const APodaciOblikSipke& oblik, const CPoliLinija3d& poli, int redniBroj, int kolicina,
                     const CString& oblArm, const CString& stilKote, int vrsta);
    // One dimension over the bars: each at the lower left of its extents moved by udeo of their
    // width, the text pomak label distances above the last one.
    void KotirajSipke(const std::vector<int>& sipke, double udeo, double pomak, const CString& stilKote);
    // A series in section of the position: without height in cross section, else side-on.
    void NapraviSeriju(const APodaciOblikSipke& oblik, int redniBroj, const CLinijaSerije& linija,
                       const CPoliLinija3d& poli, const CString& oblArm, double pomak, double udeo,
                       const CString& stilPoprecni, const CString& stilPoduzni);
    // The position with the mark: planned, found in the chosen formwork, or planned from the
    // geometry (canonical, with its way back).
    SPozicija Pozicija(int redniBroj, const APodaciOblikSipke& oblik, const CString& oblArm,
                       const CGeometrijaSipke& geometrija, const CTransform& nazad);
    int DodajUPoziciju(const SPozicija& p, int lista, std::unique_ptr<S4Entity> entitet);
    bool Primeni(CBaseManager& mgr);
    // The label distance in drawing units.
    double Razmak() const;

    CPlanKreiranja m_plan;
    std::map<int, SPozicija> m_pozicije;
    std::map<int, CPoliLinija3d> m_lokalne;
    std::vector<SKota> m_kote;
};
