// The preview of the whole-section dialog: it owns the section's bar arrangement while the
// dialog runs, keeps the concrete outline computed from it and draws the section, the stirrup
// position, or the bars of the drawing. In the section a click on a bar spot assigns or removes
// the current position, a click near a stirrup leg or an outline segment chooses it, and the
// context menu makes the chosen leg symmetric.
//
// Colours (entity drawing settings): stirrups the bar colour of stirrups, other bars the bar
// colour (both host colour indices); assigned spots the dialogs' point symbol colour; the chosen
// leg, the chosen segment and the crosses of free spots the dialogs' selected line colour; the
// outline the dialogs' normal line colour; the outline without slab the dialogs' secondary line
// colour; the "+" marks the dialogs' normal text colour.
#pragma once

#include "classlib/CArray.h"
#include "cmdsections/CmdSectionsApi.h"
#include "cmdsections/kernel/RasporedSipkiPreseka.h"
#include "command/core/EditWithCmndGCPreview.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Transform.h"

#include <memory>

class AAcadDrawingSwitch;
class IDijalogCeoPresek;
class CToler;

class CMDSECTIONS_API CEditWithCmndGCceoPresek : public CEditWithCmndGCPreview
{
public:
    // Display kinds: the section, the stirrup position, the bars of the chosen formwork, all bars.
    enum
    {
        kPresek = 0,
        kPozicija = 1,
        kSipkeOplate = 2,
        kSveSipke = 3,
    };
    // The context menu's command.
    static constexpr unsigned kSimetricno = 15110;

    CEditWithCmndGCceoPresek();
    ~CEditWithCmndGCceoPresek() override;

    // Copies the arrangement in; the leg highlight width becomes its widest stirrup.
    void PostaviRaspored(CRasporedSipkiPreseka const& raspored);
    CRasporedSipkiPreseka const& DajRaspored() const { return m_Raspored; }
    // T := the canonical position of the first stirrup (identity for a circular one), then t.
    void PostaviTransformacijuKanonski(CTransform const& t, CToler const& tol);
    // T := t.
    void PostaviTransformaciju(CTransform const& t);
    CTransform const& DajTransformaciju() const { return m_T; }

    // 1 on success; 0 when the per-segment covers or the slab cannot be applied (the outline
    // then stays without them). No outline (switch off, no stirrup, the generator fails) is a
    // success.
    int ObnoviOplatu(bool crtaj, double c, bool resetuj, bool ploca, double debljina, int strana, int obim,
                     CToler const& tol);
    // The extra cover of segment s of outline polyline p; 0 for a place the outline lacks.
    double DajOfsetSegmenta(int p, int s) const;
    // False, nothing changed, for a place the outline lacks.
    bool PostaviOfsetSegmenta(int p, int s, double ofset);
    // All per-segment covers equal to v != 0: c += v and they become 0. 1 when they differ.
    int SaberiOfsete(double& c);
    CId DajGlavnu() const { return m_Raspored.m_idGlavna; }

    void PostaviNacinPrikaza(int vrsta);
    int DajNacinPrikaza() const { return m_nNacinPrikaza; }

    OCArray<CPoliLinija3d> const& DajOplatuBezPloce() const { return m_aOplataBezPloce; }
    OCArray<CPoliLinija3d> const& DajOplatu() const { return m_aOplata; }
    int DajIzabranuLiniju() const { return m_nIzabranaLinija; }
    // -1, or a line outside the arrangement, chooses none.
    void PostaviIzabranuLiniju(int linija)
    {
        m_nIzabranaLinija = linija >= 0 && linija < m_Raspored.m_aLinije.GetSize() ? linija : -1;
    }
    int DajPoliSegmenta() const { return m_nPoliSegmenta; }
    int DajSegment() const { return m_nSegment; }
    CId DajPozicijuPodKursorom() const { return m_idPodKursorom; }
    // The spots of the last drawing, in section coordinates.
    OCArray<CTacka> const& DajTacke() const { return m_aTacke; }
    CArray<int, int> const& DajKljuceve() const { return m_aKljucevi; }
    CArray<double, double> const& DajPrecnike() const { return m_aFi; }
    // The first spot within its half diameter plus r of p with an assigned position when
    // samoDodeljene; -1 for none.
    int TackaBlizu(CTacka const& p, double r, bool samoDodeljene) const;
    // The same over given spots; with dodela only those it assigns.
    static int TackaBlizu(OCArray<CTacka> const& tacke, CArray<double, double> const& fi,
                          CArray<int, int> const& kljucevi, CDodelaPozicija const* dodela, CTacka const& p,
                          double r);
    AAcadDrawingSwitch* DajPrekidac() const { return m_pSwitch.get(); }

    void Draw() override;
    void DrawEx() override;

    IDijalogCeoPresek* m_pDijalog = nullptr;

protected:
    void PreSubclassWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;

private:
    void OcistiOplatu(CToler const& tol);
    void OcistiSegment();
    bool Kruzna() const { return m_Raspored.m_bKruzna != 0; }
    // The window point in section coordinates.
    CTacka UPresek(CPoint point);
    void NacrtajPresek();
    void NacrtajPoziciju();
    void NacrtajCrtez();
    bool IzaberiLiniju(CTacka const& p);
    void IzaberiSegmentOplate(CTacka const& p);

    int m_nIzabranaLinija = -1;
    CRasporedSipkiPreseka m_Raspored;
    double m_dSirinaIsticanja = 0;
    CTransform m_T, m_Tinv;
    OCArray<CTacka> m_aTacke;
    CArray<int, int> m_aKljucevi;
    CArray<double, double> m_aFi;
    OCArray<CPoliLinija3d> m_aOplataBezPloce, m_aOplata;
    CArray<double, double> m_aOfseti;
    int m_nPoliSegmenta = -1, m_nSegment = -1;
    CId m_idPodKursorom;
    int m_nNacinPrikaza = kPresek;
    double m_dMetaraPoJedinici = 0.01;
    std::unique_ptr<AAcadDrawingSwitch> m_pSwitch;
};
