// The section preview of the constant series in section dialog: the position's bar in the
// current section view, the series in its plane with the names of its four sides, the series'
// bars in 3D, or the bars of the drawing with the series' position in its own colours.
#pragma once

#include "cmdbarseries/previews/EditWithCmndGCPrikazOsnova.h"
#include "classlib/CPoint.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "gfxcontext/AOrbitNotifikator.h"

class AInterfaceKaDijalogu;
class AKonstSerijaPresek;
class APozicijaSipke;
class ASerija;
class CCmndGfxContext;
class CGeometrijaSipke;
struct pgLinija;
class CAcadDrawingSwitch_presekPrikaz;
class CBaseManager;
class CGabarit2d;
class CToler;
class CTransform;
class CTacka2d;

// The entry of a view combo that shows the view kind: 0 and 1 give 0, 2 and 3 give 1, 4 gives
// 2, anything else -1.
int VrstaPrikazaUIndeks(int vrsta);

class CEditWithCmndGCpresekPrikaz : public CEditWithCmndGCPrikazOsnova
{
public:
    // View kinds: the position's bar, the series in its plane, the series in 3D, the bars of
    // the chosen formwork, the bars of all formworks.
    enum
    {
        kGeometrijaPozicije = 0,
        kPrikazSerije = 1,
        k3DPrikazSerije = 2,
        kSipkeIzOplate = 3,
        kSveSipke = 4,
    };

    // The outline of the series in the plane of its line; nothing is redrawn.
    void PostaviKonturu(CPoliLinija3d const& kontura) { m_kontura = kontura; }
    // The orbit on for kinds 0 and 2, off for the others, and its centre on what they show.
    void AzurirajOrbitu();
    // The window points where the labels of the sides left, right, up and down stand; false
    // (nothing written) without a dialog or a series.
    bool DajTackeOznakaStrana(CPoint tacke[4]);
    // The sides shown leftmost, rightmost, topmost and bottommost.
    void DajRedosledOznakaStrana(int redosled[4]);
    // The bars of the series in 3D.
    void DajGeometrije3d(OCArray<CPoliLinija3d>& out, CToler const& tol);
    // The dialog, one series and its parent position: there is something to draw.
    bool ImaSeriju();
    // The window of the view shrunk by m on every side; where the ray from its centre along
    // the direction first meets a side, the centre when it meets none.
    static CTacka2d TackaNaIvici(CGabarit2d const& pogled, double m, double dx, double dy);
    // The dimension-line option of the document's style of the series kind's class; a name
    // the list does not hold takes its first style.
    static int KotnaLinijaStila(int tipSerije, CString const& stil);

    // Shared with the bar preview of the variable dialogs.
    // The anchors of the side labels for the directions -x, +x, +y, -y carried by T.
    static void TackeOznakaStrana(CCmndGfxContext* gc, CTransform const& T, CPoint tacke[4]);
    // The anchors leftmost, rightmost, topmost and bottommost.
    static void RedosledOznakaStrana(CPoint const tacke[4], int redosled[4]);
    // The labels left, right, up and down at the anchors in that order.
    static void NapisiOznakeStrana(CCmndGfxContext* gc, CPoint const tacke[4],
                                   CString const* const oznake[4]);
    // The view-direction arrows at the left edge, only while the view is not turned.
    static void NacrtajStrelice(CCmndGfxContext* gc);
    // Coupler and thread symbols at the ends of the geometry whose hooks ask for them; f turns
    // the symbol's sizes into drawing units.
    static void NacrtajNavoje(CCmndGfxContext* gc, APozicijaSipke const& pozicija, ASerija const* serija,
                              CGeometrijaSipke const& g, pgLinija const& pero, double f);
    // Kind 3 the formwork's bars, kind 4 all, the position's in their own colours.
    static void NacrtajSipkeCrteza(CCmndGfxContext* gc, int vrsta, CId const& oplata, CId const& pozicija);

    void PreDraw() override;
    void Draw() override;
    void DrawEx() override;

    CAcadDrawingSwitch_presekPrikaz* DajPrekidac() const;

    AInterfaceKaDijalogu* m_pDijalog = nullptr;
    // The formwork whose bars kind 3 shows.
    CId m_idOplata;

protected:
    std::unique_ptr<AAcadDrawingSwitch> NoviPrekidac() override;

private:
    AKonstSerijaPresek* Serija();
    // The rotation by the view angle about z, then the mirror in xz when turned about y.
    CTransform TransformPogleda();
    void NacrtajPoziciju(APozicijaSipke const& pozicija);
    void NacrtajSeriju(AKonstSerijaPresek& serija);
    void NacrtajOznakeStrana();

    CPoliLinija3d m_kontura;
};
