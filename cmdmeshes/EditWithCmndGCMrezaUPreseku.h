// The preview of the mesh-in-section dialog and of its typical variant. It keeps the mesh line
// twice: as taken from the drawing and moved by the offsets of the dialog's geometry panel (what
// a new mesh gets). Content 0 the line (a click picks a segment), 1 the meshes of the chosen
// formwork, 2 all meshes, 3 the tiling of the records.
#pragma once

#include "cmdmeshes/PoplocavanjeUPreseku.h"
#include "command/core/EditWithCmndGCPreview.h"
#include "entitystore/Id.h"
#include "gfxcontext/CrtezMreze.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/bars/TipskiLinEnt.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "settings/DrawPrimitives.h"

class CAcadDrawingSwitch_MrezaUPreseku;
class CGCMrezaUPresekuNotifier;
class CVlasnikPregledaMrezeUPreseku;
class IParentTipskaMrezaDlg;

class CEditWithCmndGCMrezaUPreseku : public CEditWithCmndGCPreview
{
public:
    // Metres per drawing unit and the scale from the document.
    CEditWithCmndGCMrezaUPreseku();
    ~CEditWithCmndGCMrezaUPreseku() override;

    // The line into both geometries; data ready, segment 0; a polyline is planar when its 3D
    // polyline lies in a plane, anything else is not.
    void PostaviGeometrijuPreseka(CGeometrijaSipke const& geometrija);
    // The offset geometry from the input one and the offsets; the result 1 when it could be built.
    void OsveziOfsetGeometrije();
    void DodajPodatkeMreze(CMrezaUPresekuEditData const& podaci);
    // Tiles the records (bending from the document) and hands the result to the tiling drawing.
    void IzracunajPoplocavanja();
    // The lengths of the offset polyline's segments; none for another kind.
    std::vector<double> DuzineSegmenata() const;
    // The chosen segment of a planar input polyline becomes the one nearest to the point (world,
    // view plane); true when it changed.
    bool IzaberiSegment(CTacka2d const& tacka);
    // Typical mode: the nearest typical segment within t, else the boxes widened by t; true
    // when the choice changed.
    bool IzaberiTipsko(CTacka2d const& tacka, double t);
    // The length the tiling content draws the record's line developed to: its own over the scale
    // factor, or with a typical parent whose shape has both lengths fixed, that of the typical
    // polylines together.
    double DuzinaRazvijeneLinije(CMrezaUPresekuEditData const& z) const;

    void PreDraw() override;
    void Draw() override;

    CVlasnikPregledaMrezeUPreseku* m_pVlasnik = nullptr;
    CGeometrijaSipke m_ulaznaGeometrija;
    CGeometrijaSipke m_ofsetGeometrija;
    double m_dMetaraPoJedinici = 1;
    double m_dRazmera = 1;
    int m_bCrtanjeDozvoljeno = 1;
    int m_bPodaciSpremni = 0;
    // 0 geometry, 1 meshes of the chosen formwork, 2 all meshes, 3 tiling.
    int m_nSadrzaj = 0;
    CId m_idOplate;
    CId m_idPozicije;
    CCrtezMreze m_crtezMreza;
    int m_bRavanska = 1;
    CGCMrezaUPresekuNotifier* m_pDlg = nullptr;
    int m_bRezimEditovanja = 0;
    CZapisiMrezaUPreseku m_zapisi;
    double m_dPocetniOfset = 0;
    double m_dKrajnjiOfset = 0;
    CArray<double, double> m_ofsetiSegmenata;
    int m_nIzabraniSegment = 0;
    int m_nRezultatOfseta = 1;
    double m_dOfsetKruga = 0;
    double m_dPreklopKruga = 0;
    CCrtezMreze m_crtezPoplocavanja;
    // The automatic and staggered results of the last tiling.
    int m_bAuto = 0;
    int m_bCikCak = 0;
    int m_bTablePrikazane = 1;
    pgLinija m_olovkaRavnihTabli;
    pgLinija m_olovkaKosihTabli;
    pgLinija m_olovkaOblasti;
    pgLinija m_olovkaRefTable;
    IParentTipskaMrezaDlg* m_pTipskiRoditelj = nullptr;
    CTipskiLinEnt m_tipskiOblik;
    OCArray<CPoliLinija2d> m_tipskePoli;
    OCArray<CGabarit2d> m_gabaritiProjekcija;
    int m_nIzabranaTipskaPoli = -1;
    int m_nIzabraniTipskiSegment = -1;
    int m_nIzabraniGabarit = -1;
    int m_nPrikaz[5] = {0, 0, 0, 0, 0};

    CAcadDrawingSwitch_MrezaUPreseku* GetPrekidac() const { return m_pPrekidac; }

protected:
    void PreSubclassWindow() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;

private:
    // The click of either button in the geometry content.
    void Klik(CPoint point, bool levi);
    void NacrtajPoplocavanje(CCmndGfxContext* gc);
    void NacrtajGeometriju(CCmndGfxContext* gc);

    CAcadDrawingSwitch_MrezaUPreseku* m_pPrekidac = nullptr;
};
