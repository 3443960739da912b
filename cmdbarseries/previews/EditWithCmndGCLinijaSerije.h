// The series-line preview of the series dialogs: the bars of the series along a plane view of
// its line. A click on the bars makes their segment current, a right click on a marked
// candidate makes it the line's fixed point. In choice mode (the dialog of drawn bars) it only
// shows which bars are drawn.
#pragma once

#include "cmdbarseries/previews/EditWithCmndGCLinijaSerijeOsnova.h"
#include "geometryzvx/series/LinijaSerije.h"

class AInterfaceKaDijalogu;
class CCmndGfxContext;
struct pgLinija;

class CEditWithCmndGCLinijaSerije : public CEditWithCmndGCLinijaSerijeOsnova
{
public:
    CEditWithCmndGCLinijaSerije();

    void SetTipPrikaza(EtipSerije tip) { m_eTip = tip; }
    // There is no way back.
    void PostaviIzborCrta() { m_bIzborCrta = 1; }
    int JeLiIzborCrta() const { return m_bIzborCrta; }
    // Refills the cache from the line with the dialog's offsets.
    void NapuniKesh(CLinijaSerije const& linija);
    void IzaberiSegment(int i) override;
    // The radius of the dots in drawing units.
    void PostaviVelicinuTacke(double r);
    double DajVelicinuTacke() const { return m_dVelicinaTacke; }

    // The dialog's zoom all and redraw request.
    using CEditWithCmndGC::RequestRedraw;
    using CEditWithCmndGC::SetZoomAllGabarit;

    void PreDraw() override;
    void Draw() override;
    void DrawEx() override;

    // Shared with the area preview.
    // A pen of line type tip (solid 0) and weight debljina in pixels; the previews of the module
    // draw with it.
    static pgLinija Olovka(unsigned long boja, int tip = 0, double debljina = 1.0);
    // The frames in cache order: those of the current segment selected (also hidden ones),
    // other hidden ones skipped.
    static void NacrtajOkvire(CCmndGfxContext* gc, CKeshZaCrtanjeLinijeSerije const& kesh, int tekuci,
                              pgLinija const& normalna, pgLinija const& selektovana);
    // The marker of the line's fixed point in the colour; the candidates in cache coordinates.
    static void NacrtajFiksnuTacku(CCmndGfxContext* gc, CLinijaSerije const& linija, unsigned long boja);
    static void OsveziKandidate(CLinijaSerije const& linija, OCArray<CTacka2d>& kandidati);
    // The XOR marker of the hovered candidate unless it is the fixed point.
    static void NacrtajKandidata(CCmndGfxContext* gc, CLinijaSerije const& linija,
                                 OCArray<CTacka2d> const& kandidati, int kandidat);

    AInterfaceKaDijalogu* m_pDijalog = nullptr;

protected:
    bool BiraSegment() const override;
    void OnRButtonDown(UINT flags, CPoint point) override;

private:
    // Filled circles of the dot radius, at least 2 pixels, in the colour.
    void NacrtajTacke(CArray<CTacka2d> const& tacke, unsigned long boja);

    int m_bIzborCrta = 0;
    EtipSerije m_eTip = eKonstSerijaUOsnovi;
    double m_dVelicinaTacke = 1.0;
};
