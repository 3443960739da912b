/*
 * Draws the formwork outline first, then the records of the layout, the selected one last so that
 * its colour isn't covered. The layout held here gives the geometry; the dialog gives, at each
 * Draw, the covers, the selected index, the partial-section switch and the metres per unit.
 * NacrtajZapis handles one record by its kind and repeats it under each of the record's
 * transforms, so a record without transforms leaves no trace.
 */
#include "cmdsections/EditWithCmndGCpresekPloce.h"
#include "cmdsections/IDijalogPresekPloce.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "settings/EntityDrawSettings.h"

#include <algorithm>

namespace
{
// The polyline is taken by value because the transform changes it; the record's own geometry must
// stay as it is for the next transform and the next Draw.
void Nacrtaj(CCmndGfxContext* gc, CPoliLinija3d p, CTransform const& T)
{
    p.Transformisi(T);
    gc->Polyline3d(p, CGfxContext::Plain);
}
} // namespace

CEditWithCmndGCpresekPloce::CEditWithCmndGCpresekPloce() = default;
CEditWithCmndGCpresekPloce::~CEditWithCmndGCpresekPloce() = default;

void CEditWithCmndGCpresekPloce::PreDraw()
{
    if (GetGC()) GetGC()->SetZoomAllMargin(1.15);
    SetCurrentViewColors();
}

void CEditWithCmndGCpresekPloce::Draw()
{
    CCmndGfxContext* gc = GetGC();
    if (!m_pDijalog || !gc) return;
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    const int izabran = m_pDijalog->DajIndeksSelektovanog();
    const bool parcijalni = m_pDijalog->ParcijalniPresek();
    const double mpj = m_pDijalog->MetaraPoJedinici();

    pgLinija pero;
    // This line type reaches the bars along the section too, because the same pen is handed to
    // NacrtajZapis as their base.
    pero.m_nTip = m_pDijalog->CrtaSeOplata() ? 0 : 2;
    pero.m_dDebljina = 1.0;
    pero.m_bDebljinaUPikselima = 1;
    pero.m_crBoja = (COLORREF)s.m_Dijalog.m_NormalnaLinija;
    gc->SelectPen(pero);
    double aLevo = 0, aDesno = 0, aGore = 0, aDole = 0, Dpl = 0;
    m_pDijalog->DajZastitneSlojeve(aLevo, aDesno, aGore, aDole, Dpl);
    CPoliLinija3d kontura;
    m_Raspored.DajKonturuOplate(kontura, aLevo, aDesno, aGore, aDole, Dpl);
    gc->Polyline3d(kontura, CGfxContext::Plain);

    // The selected record last, over the others.
    auto const& podaci = m_Raspored.Podaci();
    const COLORREF ostali = (COLORREF)s.m_Dijalog.m_SekundarnaLinija;
    // With an index outside the records, such as -1, the loop draws every record in the secondary
    // colour and the step after it does nothing.
    for (int i = 0; i < podaci.GetSize(); ++i)
        if (i != izabran) NacrtajZapis(podaci[i], ostali, pero, parcijalni, mpj);
    if (izabran >= 0 && izabran < podaci.GetSize())
        NacrtajZapis(podaci[izabran], (COLORREF)s.m_Dijalog.m_SelektovanaLinija, pero, parcijalni, mpj);
}

void CEditWithCmndGCpresekPloce::NacrtajZapis(CPodaciVagjenjePresekaPloce const& z, COLORREF boja,
                                              pgLinija const& osnovno, bool parcijalni,
                                              double metaraPoJedinici)
{
    CCmndGfxContext* gc = GetGC();
    const CToler& tol = CToler::gDefltTol;
    auto const& transformacije = z.GetTransformacije();
    const double fi = z.GetPrecnik();
    switch (z.GetVrsta())
    {
    case 2:
    {
        OCArray<CTacka> tacke;
        if (parcijalni)
            z.GetDelimicneTacke(tacke);
        else
            tacke.Copy(z.GetTacke());
        // The disc radius in pixels, never under 2, so thin bars stay visible when zoomed out. A
        // radius that maps to 1 pixel becomes 2 and gives a disc 5 pixels across.
        const long r = std::max(2L, gc->ToDevice(fi / 2, 1));
        for (int k = 0; k < transformacije.GetSize(); ++k)
            for (int i = 0; i < tacke.GetSize(); ++i)
            {
                CTacka t = tacke[i];
                t.Transformisi(transformacije[k]);
                // The disc is painted straight through the device context, so its box is reported
                // here by two opposite corners for the zoom extents. This comes before the context
                // is fetched, so the bar counts even when there is none to paint on.
                gc->UpdateZoomAllGabarit(CTacka2d(t.GetX() - fi / 2, t.GetY() - fi / 2));
                gc->UpdateZoomAllGabarit(CTacka2d(t.GetX() + fi / 2, t.GetY() + fi / 2));
                CDC* dc = gc->GetSafeDC();
                if (!dc) continue;
                const CPoint q = gc->ToDevice(CTacka2d(t.GetX(), t.GetY()));
                CPen olovka(PS_SOLID, 1, boja);
                CBrush cetka(boja);
                CPen* staroPero = dc->SelectObject(&olovka);
                CBrush* staraCetka = dc->SelectObject(&cetka);
                // GDI leaves out the right and bottom edge of the box; the added 1 keeps the disc
                // centred on q.
                dc->Ellipse(q.x - r, q.y - r, q.x + r + 1, q.y + r + 1);
                // The old brush and pen go back before the local ones are destroyed, since a GDI
                // object must not be deleted while selected, and before the context is released.
                dc->SelectObject(staraCetka);
                dc->SelectObject(staroPero);
                gc->ReleaseSafeDC();
            }
        break;
    }
    case 1:
    {
        pgLinija pero;
        pero.m_nTip = 1;
        pero.m_dDebljina = fi;
        // The wire diameter is a width in drawing units here, so the lines thicken with the zoom,
        // unlike the outline's pixel pen.
        pero.m_bDebljinaUPikselima = 0;
        pero.m_crBoja = boja;
        gc->SelectPen(pero);
        OCArray<CDuz> duzi;
        if (parcijalni)
            z.GetNizDuziDelimicni(duzi, metaraPoJedinici);
        else
            duzi.Copy(z.GetNizDuzi());
        for (int k = 0; k < transformacije.GetSize(); ++k)
            for (int i = 0; i < duzi.GetSize(); ++i)
            {
                if (duzi[i].IsEmpty(tol)) continue;
                CPoliLinija3d p;
                if (!p.DodajSegment(duzi[i], TPL_KRAJ, 0, tol)) continue;
                Nacrtaj(gc, p, transformacije[k]);
            }
        break;
    }
    case 0:
    {
        pgLinija pero = osnovno;
        pero.m_dDebljina = fi;
        pero.m_crBoja = boja;
        gc->SelectPen(pero);
        for (int k = 0; k < transformacije.GetSize(); ++k)
        {
            // A full section draws the record's one whole polyline; a partial one draws its
            // pieces, possibly none.
            if (!parcijalni)
            {
                Nacrtaj(gc, z.GetPoliLinija3dSav(), transformacije[k]);
                continue;
            }
            auto const& delovi = z.GetDelimicnePoliLinijeSav();
            for (int i = 0; i < delovi.GetSize(); ++i)
                Nacrtaj(gc, delovi[i], transformacije[k]);
        }
        break;
    }
    default:
        break;
    }
}
