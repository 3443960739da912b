// The bar preview of the variable series dialogs: the bar of the series' variable position with
// its segments, the series in its plane with the names of its four sides, the series' bars in
// 3D, or the bars of the drawing with the series' position in its own colours. A click on the
// bar, or its menu, makes a bar segment current.
#pragma once

#include "cmdbarseries/previews/EditWithCmndGCPrikazOsnova.h"
#include "classlib/CPoint.h"
#include "classlib/CString.h"
#include "entitystore/Id.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "gfxcontext/AOrbitNotifikator.h"

class AInterfaceKaDijalogu2;
class ASerija;
class CAcadDrawingSwitch_PrikazSipke;
class CCmndGfxContext;
class CTransform;
class CVarPozicijaSipke;
struct pgLinija;

class CEditWithCmndGCPrikazSipke : public CEditWithCmndGCPrikazOsnova
{
public:
    // Menu commands of the segment menu.
    static constexpr UINT kSledeciSegment = 15110;
    static constexpr UINT kPrethodniSegment = 15111;

    // 3 in plan, 4 in longitudinal section, 5 in cross section.
    void PostaviVrstuSerije(int vrsta) { m_nVrstaSerije = vrsta; }
    int DajVrstuSerije() const { return m_nVrstaSerije; }
    // A circular bar keeps segment 0; the dialog is told.
    void PostaviTekuciSegment(int segment);
    int DajTekuciSegment() const { return m_nTekuciSegment; }
    // A new formwork zooms to all.
    void PostaviOplatu(CId const& oplata);
    // The outline of the series area in the drawing; nothing is redrawn.
    void PostaviPocetnuKonturu(CPoliLinija3d const& kontura) { m_kontura = kontura; }
    // The orbit on for kinds 0 and 2, off for the others, and its centre on what they show.
    void AzurirajOrbitu();
    // The window points of the labels of the sides left, right, up and down; false (nothing
    // written) without a dialog or a series.
    bool DajTackeOznakaStrana(CPoint tacke[4]);
    // The sides shown leftmost, rightmost, topmost and bottommost.
    void DajRedosledOznakaStrana(int redosled[4]);
    // The dialog, one series and a bar with geometry: there is something to draw.
    bool ImaSipku();
    // The bar as kind 0 last drew it, in the preview's 3D coordinates.
    CPoliLinija3d const& DajSipku() const { return m_sipka; }
    CTacka const& DajCentarPreseka() const { return m_centarPreseka; }

    void PreDraw() override;
    void Draw() override;
    void DrawEx() override;

    CAcadDrawingSwitch_PrikazSipke* DajPrekidac() const;

    // The bar segment nearest the click on projection, within 4 pixels and other than the
    // current one; -1 for none.
    static int SegmentNaKliku(CCmndGfxContext* gc, CPoliLinija3d const& sipka, CPoint point, int tekuci);
    // The arrow cursor and the menu "Sledeci segment" / "Prethodni segment" at the click.
    static void MeniSegmenata(CWnd& prozor, CPoint point);
    // Whether the position's bar is a circle, and the number of its segments (0 without it).
    static bool KruznaSipka(CVarPozicijaSipke const* p);
    static int BrojSegmenata(CVarPozicijaSipke const* p);

    AInterfaceKaDijalogu2* m_pDijalog = nullptr;

protected:
    std::unique_ptr<AAcadDrawingSwitch> NoviPrekidac() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;

private:
    CVarPozicijaSipke* Pozicija();
    bool KruznaSipka() { return KruznaSipka(Pozicija()); }
    int BrojSegmenata() { return BrojSegmenata(Pozicija()); }
    // The bar, the drawn bar and the bar of the excluded segments, and the view transform.
    void NapraviSipku(CVarPozicijaSipke const& pozicija, CPoliLinija3d& nacrtana, CPoliLinija3d& zastavice,
                      CTransform& V);
    void NacrtajPoziciju(CVarPozicijaSipke const& pozicija);
    void NacrtajOznakeSegmenata(CVarPozicijaSipke const& pozicija, CTransform const& V, pgLinija const& pero);
    void NacrtajMarkere(CVarPozicijaSipke const& pozicija, pgLinija const& pero);
    // The series transform of kind 1.
    CTransform TransformSerije(ASerija const& serija);
    void NacrtajSeriju(ASerija& serija);
    void Nacrtaj3d(ASerija& serija, CVarPozicijaSipke const& pozicija);

    int m_nVrstaSerije = 0;
    CPoliLinija3d m_sipka;
    int m_nTekuciSegment = 0;
    CId m_idOplata;
    CTacka m_centarPreseka;
    CPoliLinija3d m_kontura;
};
