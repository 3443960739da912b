// The preview of the bar positions dialog: the shape of the shown position in one of its views
// (its creation transform and the transforms of its drawn bars), the current segment and the
// reference point of the segment editing, and the orientations of the schedule sketch.
#pragma once

#include "command/core/EditWithCmndGCPreview.h"
#include "command/core/HighlightedRedrawUtility.h"
#include "entitystore/Id.h"
#include "gfxcontext/AOrbitNotifikator.h"
#include "gfxcontext/CrtezSipke.h"
#include "classlib/CArray.h"
#include "classlib/CMap.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "coresvc/OCArray.h"
#include "settings/FormatJedinice.h"

class CAcadDrawingSwitch_BazaPoz;
class CGCBazaPozicijaNotifier;

class CEditWithCmndGCBazaPoz : public CEditWithCmndGCPreview, public AOrbitNotifikator
{
public:
    CEditWithCmndGCBazaPoz();
    ~CEditWithCmndGCBazaPoz() override;

    void PostaviGeometriju(CGeometrijaSipke const& g, CTransform const& t, CId id, int promenljiva);
    // t without its translation as a further view; 0 when it is one already.
    int DodajPogled(CTransform const& t);
    void SledeciPogled();
    CTransform const& TekuciPogled() const { return m_pogledi[m_nTekuciPogled]; }
    CGeometrijaSipke const& GeometrijaUPogledu();
    void OsveziGeometrijuUPogledu();
    CGeometrijaSipke const& DajGeometriju() const { return m_geometrija; }
    CGeometrijaSipke const& DajKesiranuGeometriju() const { return m_geometrijaUPogledu; }
    // The scale factor of the current view; 1 without a position.
    double RazmeraPogleda() const;
    // The five values of the current segment in the current view.
    void PodaciTekucegSegmenta(double& Ds, double& Dx, double& Dy, double& cetvrta, double& Fn);
    void PostaviPogledeZaIzvestaj(OCArray<CTransform> const& pogledi, CArray<int, int> const& indeksi,
                                  int uzengija);
    // The orientation whose stored index is indeks; none (−1) for a negative or unknown one.
    void IzaberiPogledZaIzvestaj(int indeks);
    int DajIzabraniPogledZaIzvestaj() const { return m_nIzabraniPogledZaIzvestaj; }
    OCArray<CTransform> const& DajPogledeZaIzvestaj() const { return m_poglediZaIzvestaj; }
    CArray<int, int> const& DajIndekseZaIzvestaj() const { return m_indeksiZaIzvestaj; }
    // The current segment and the reference point back to the start.
    void ResetujSegment();
    // g, given in the current view, as the position's geometry.
    void PostaviGeometrijuIzPogleda(CGeometrijaSipke const& g);
    // The next (napred) or the previous schedule orientation; before the first comes the last.
    void PomeriPogledZaIzvestaj(int napred);
    // Index bookkeeping around a segment inserted after or before the current one, or deleted.
    void PosleUmetanjaIza();
    void PosleUmetanjaIspred();
    void PosleBrisanjaSegmenta();
    // 1 when the current segment may go: more than one segment and the reference point not its
    // midpoint.
    int MozeSeBrisatiSegment() const;
    int ReferentnaTacka(CGeometrijaSipke const& g, CTacka& p) const;
    // Reference-point candidate indeks of g (sredina: the midpoint of polyline segment indeks);
    // false when g has no such candidate.
    static bool TackaPolozaja(CGeometrijaSipke const& g, int indeks, int sredina, CTacka& p);

    void PromenaTransformacijeOrbite(CTransform const& transform, int zoomAll) override;

    // The dialog's orbit, zoom and scale switches.
    using CEditWithCmndGC::GetRazmera;
    using CEditWithCmndGC::OrbitIskljuci;
    using CEditWithCmndGC::OrbitReset;
    using CEditWithCmndGC::OrbitSetCentar;
    using CEditWithCmndGC::OrbitUkljuci;
    using CEditWithCmndGC::UZoniPopUpOrbita;

    CCrtezSipke m_crtezSipke;
    CGeometrijaSipke const* m_pGeometrijaZaCrtanje = nullptr;
    CFormatJedinice m_formatDuzine;
    double m_dTacnost = 1.0;
    double m_dRazmera = 1.0;
    int m_bUredjivanje = 1;
    int m_nVrstaPrikaza = 0;
    CMap<__int64, __int64, int, int> m_mapPozicija;
    CHighlightedRedrawUtility::CSavijanja m_mapSavijanja;
    CId m_idOplate;
    CId m_idPozicije;
    int m_bImaGeometriju = 0;
    int m_bPromenljiva = 0;
    CGCBazaPozicijaNotifier* m_pDlg = nullptr;
    CGeometrijaSipke m_geometrija;
    CGeometrijaSipke m_geometrijaUPogledu;
    int m_bPogledAzuran = 0;
    OCArray<CTransform> m_pogledi;
    int m_nTekuciPogled = 0;
    OCArray<CTransform> m_poglediZaIzvestaj;
    CArray<int, int> m_indeksiZaIzvestaj;
    int m_nIzabraniPogledZaIzvestaj = -1;
    int m_bUzengija = 0;
    int m_nTekuciSegment = 0;
    int m_nReferentni = 0;
    int m_bReferentniSredina = 0;
    int m_nHoverIndeks = -1;
    int m_bHoverSredina = 0;
    int m_bPracenjeMisa = 0;
    CAcadDrawingSwitch_BazaPoz* m_pSwitch = nullptr;

    // Home, End, the arrows and Delete move over or delete the segments of a constant polyline.
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;

    // The segment menu's next, previous, insert and delete.
    static constexpr UINT kSledeciSegment = 15010;
    static constexpr UINT kPrethodniSegment = 15011;
    static constexpr UINT kNoviIza = 15012;
    static constexpr UINT kNoviIspred = 15013;
    static constexpr UINT kBrisanjeSegmenta = 15014;

protected:
    void PreSubclassWindow() override;
    void PreDraw() override;
    void Draw() override;
    void DrawEx() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

private:
    // The segment of the constant polyline nearest to the world point of the preview plane.
    bool NajblizjiSegment(CTacka2d const& tacka, int& indeks, double& odstojanje);
    // The reference-point candidate within 8 pixels of the world point.
    bool PogodjenPolozaj(CTacka2d const& tacka, int& indeks, int& sredina);
    void PrikaziMeniSegmenata(CPoint const& naEkranu);
    // The model point in the preview plane.
    CTacka2d UPreview(CTacka const& tacka) const;
    // Segment editing: the labels, the current segment and the reference point.
    void NacrtajUredjivanje();
    // The bar in the orientation of its schedule sketch.
    void NacrtajSkicu();
    // The bar drawing and the labels of g.
    void NacrtajSaOznakama(CGeometrijaSipke const& g);
    void NacrtajMarkerPolozaja();
    // The dialog reloads the segment values and the preview redraws.
    void Obavesti();
    // The number of segments when the keys and the menu work on the bar, else 0.
    int BrojSegmenataZaUredjivanje() const;
};
