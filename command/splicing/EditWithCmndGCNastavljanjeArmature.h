// The splicing dialog's preview: what the splicing will make with the values on screen (the
// parts of a bar, the series a constant series is cut into, the series and single bars a
// variable series is regrouped into), or the object as it is with a notice when the division
// is invalid. What it builds to draw is made in memory and deleted before the paint ends.
#pragma once

#include "command/CommandApi.h"
#include "gfxcontext/CrtezSipke.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "geometryzvx/bars/GeometrijaSipke.h"

#include <vector>

class CDlgNastavljanjeArmature;

class COMMAND_API CEditWithCmndGCNastavljanjeArmature : public CEditWithCmndGCAndContextMenu
{
public:
    // The start marker's colour.
    static constexpr COLORREF kBojaMarkera = 0x00FF40;

    // The drawing scale is the document's.
    CEditWithCmndGCNastavljanjeArmature();

    // Once, by the dialog; nothing is drawn before.
    void PostaviDijalog(CDlgNastavljanjeArmature* dijalog) { m_pDijalog = dijalog; }

    void PreDraw() override;
    void Draw() override;
    void DrawEx() override;

    // The notice for an invalid division of the dialog's codes.
    static const wchar_t* TekstObavestenja(int rezultat, int rezultat2, int greska);

    // What the last paint drew, in order.
    struct SSerija
    {
        int promenljiva = 0;
        int brojPozicije = 0;
        int postojeci = 0;
        int sipki = 0;
    };
    struct SNacrtano
    {
        // Each bar drawing as drawn, its geometry pointer cleared, and that geometry.
        std::vector<CCrtezSipke> sipke;
        std::vector<CGeometrijaSipke> geometrije;
        std::vector<SSerija> serije;
        // The marker's centre in the window.
        int marker = 0;
        CPoint tackaMarkera;
    };
    const SNacrtano& Nacrtano() const { return m_nacrtano; }

private:
    void CrtajPromenljivu();
    void CrtajKonstantnuSeriju();
    void CrtajSipku();
    // A bar drawing of the record's steel: the drawn bar's scale for duzina <= 0 (its parts),
    // else a built bar's of that length.
    void NacrtajSipku(const CGeometrijaSipke& g, int kuka1, int kuka2, int pokazivac1, int pokazivac2,
                      double duzina);
    void NacrtajMarker(const CPoliLinija3d& poli);

    CDlgNastavljanjeArmature* m_pDijalog = nullptr;
    SNacrtano m_nacrtano;
};
