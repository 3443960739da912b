// The preview of a variable position formed by hand: the bar in its placement, the range of
// lengths of every segment over the bars of the series line, and the current segment, picked by
// click, arrow keys or menu.
#pragma once

#include "classlib/CArray.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "gfxcontext/AOrbitNotifikator.h"
#include "gfxcontext/EditWithCmndGC.h"

class AInterfaceKaDijaloguRucno;
class CFunkcijaSegmenta;
class CVarPozicijaSipke;
struct SZakonPromene;

class CEditWithCmndGCrucnoZadavanje : public CEditWithCmndGC, public AOrbitNotifikator
{
public:
    static constexpr UINT kSledeciSegment = 15110;
    static constexpr UINT kPrethodniSegment = 15111;

    CEditWithCmndGCrucnoZadavanje();
    ~CEditWithCmndGCrucnoZadavanje() override;

    int DajTekuciSegment() const { return m_nTekuciSegment; }
    // The bar as the last drawing left it.
    CPoliLinija3d const& DajSipku() const { return m_sipka; }

    // The laws of the labels: per segment of a polyline bar the smallest and largest length over
    // the bars of the series line; for a circle the doubled radius range and the lap; none for a
    // spiral. A segment without a function gets an undefined law.
    static void Zakoni(CVarPozicijaSipke const& pozicija, CArray<SZakonPromene>& zakoni);
    // f over the bars at the parameters (0..1 of the line's length, clamped to its ends), times
    // faktor: kind 2 when the smallest and largest value are equal, else kind 1; kind 2 with
    // both values 0 without parameters.
    static SZakonPromene Raspon(CFunkcijaSegmenta const& f, CArray<double, double> const& parametri,
                                double duzina, double faktor);

    void PromenaTransformacijeOrbite(CTransform const& transform, int zoomAll) override;

    void Draw() override;
    void DrawEx() override {}

    using CEditWithCmndGC::RequestRedraw;
    using CEditWithCmndGC::SetZoomAllGabarit;

    AInterfaceKaDijaloguRucno* m_pDijalog = nullptr;

protected:
    void PreSubclassWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;

private:
    CVarPozicijaSipke* Pozicija();
    bool KruznaSipka();
    int BrojSegmenata();
    void Postavi(int segment);

    double m_dMetaraPoJedinici = 0.01;
    int m_nTekuciSegment = 0;
    CPoliLinija3d m_sipka;
};
