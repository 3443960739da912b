/*
 * Asks for a sheet format, lets the frame be dragged into place and draws it line by line. The
 * dialog's sizes are multiplied by k, the geometry is built from a corner at the origin, and T
 * shifts each point by the position the jig ended on. Nothing is drawn unless the dialog is
 * confirmed and VuciOkvir succeeds.
 */
#include "command/formworks/KomandaOkvirCrteza.h"

#include "command/core/Misc.h"
#include "command/formworks/DlgFormatHartije.h"
#include "command/formworks/FormatHartijeJig.h"
#include "coresvc/ComplexUnit.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcCmColor.h"
#include "os/System.h"
#include "uicontrols/ResourceScope.h"

void KomandaOkvirCrteza()
{
    CResourceScope resursi(AfxGetInstanceHandle());
    CDlgFormatHartije dlg(nullptr);
    if (dlg.DoModal() != IDOK) return;

    CBaseManager mgr;
    double k = 1;
    if (const CDokument* d = CDokument::getR(mgr))
    {
        // Turns paper metres into drawing units: a scale of 50 with 0.001 metres per unit gives
        // 50000, so a sheet 0.42 wide is drawn 21000 wide. Without a document k stays 1.
        k = d->GetRazmera() / d->GetKolikoJeMetaraACADUnit();
        mgr.closeobj(d);
    }
    const CSlikaFormataHartije& slika = dlg.m_Slika;
    const double W = slika.m_Velicina.GetX() * k, H = slika.m_Velicina.GetY() * k;
    const double levo = slika.m_dMarginaLevo * k, desno = slika.m_dMarginaDesno * k;
    const double gore = slika.m_dMarginaGore * k, dole = slika.m_dMarginaDole * k;
    CFormatHartijeJig jig(CTacka2d(W, H), levo, desno, gore, dole);

    const CComplexUnit mm(CMeasurementUnit(2, 0));
    CString natpis;
    // Uses the sizes before scaling, so the label states the paper format and not the drawn size.
    natpis.Format(L"[%lg x %lg %s]", mm.ToLocal(slika.m_Velicina.GetX()), mm.ToLocal(slika.m_Velicina.GetY()),
                  mm.Symbol().GetString());

    if (!VuciOkvir(jig)) return;
    const AcGeVector3d pomak(jig.m_poslednja.x, jig.m_poslednja.y, jig.m_poslednja.z);
    auto T = [&](double x, double y) { return AcGePoint3d(x, y, 0) + pomak; };
    auto Linija = [&](double x0, double y0, double x1, double y1)
    { CMisc::DrawLine(AcGeLineSeg3d(T(x0, y0), T(x1, y1)), 0); };

    Linija(0, 0, W, 0);
    Linija(W, 0, W, H);
    Linija(W, H, 0, H);
    Linija(0, H, 0, 0);
    AcCmColor boja;
    boja.setColorIndex(0);
    CMisc::DrawTextW(natpis, T(0, 0), boja, 0, ES4StilTeksta(13), AcDbMText::kTopLeft);
    CMisc::DrawTextW(natpis, T(W, 0), boja, 0, ES4StilTeksta(13), AcDbMText::kTopRight);

    const CToler& tol = CToler::gDefltTol;
    // A margin within tolerance of 0 gets no frame line, since that line would fall on the sheet
    // edge.
    const bool imaLevo = CToler::Veci(levo, 0, tol), imaDesno = CToler::Veci(desno, 0, tol);
    const bool imaGore = CToler::Veci(gore, 0, tol), imaDole = CToler::Veci(dole, 0, tol);
    if (imaDole) Linija(levo, dole, W - desno, dole);
    if (imaDesno) Linija(W - desno, dole, W - desno, H - gore);
    if (imaGore) Linija(W - desno, H - gore, levo, H - gore);
    if (imaLevo) Linija(levo, H - gore, levo, dole);

    if (!dlg.m_bPlanSavijanja || !CToler::Veci(dlg.m_dSirinaStrane, 0, tol) ||
        !CToler::Veci(dlg.m_dVisinaStrane, 0, tol))
        return;
    CArray<double, double> pregibiX, pregibiY;
    IzracunajPregibe(W, H, dlg.m_dSirinaStrane * k, dlg.m_dVisinaStrane * k, levo, dlg.m_nVrstaDin == 0,
                     pregibiX, pregibiY, k);
    for (int i = 0; i < pregibiY.GetSize(); ++i)
    {
        const double y = pregibiY[i];
        // Each mark starts at the sheet edge and runs inward to the frame; without a margin it
        // runs outward by a thirtieth of the width, 700 for a width of 21000.
        Linija(0, y, imaLevo ? levo : -W / 30, y);
        Linija(W, y, imaDesno ? W - desno : W + W / 30, y);
    }
    for (int i = 0; i < pregibiX.GetSize(); ++i)
    {
        const double x = pregibiX[i];
        Linija(x, 0, x, imaDole ? dole : -H / 30);
        Linija(x, H, x, imaGore ? H - gore : H + H / 30);
    }
}
