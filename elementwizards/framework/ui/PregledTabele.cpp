/*
 * Prepares and draws the labels of a table sample. The settings are read from the document in one
 * go and returned by value, so drawing needs no open document; the label functions then scale the
 * text heights and shift the label by its measured length.
 */
#include "elementwizards/framework/ui/PregledTabele.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "gfxcontext/CrtezKoteSipke.h"
#include "settings/ReportSettings.h"

#include <algorithm>

SPodaciPregledaTabele gfnProcitajPodatkePregledaTabele()
{
    SPodaciPregledaTabele p;
    // The defaults go in first and the document overwrites them, so a missing document still gives
    // a usable height and colour.
    const CReportBojeIFontovi podrazumevani;
    p.m_dVisinaFonta = podrazumevani.m_acadFontTabela.m_dVisina;
    int boja = podrazumevani.m_nAcadBojaTabele;
    {
        CBaseManager mgr;
        CId idDokumenta;
        if (CDokument::exists(mgr, idDokumenta))
            if (TOtvoreno<const CDokument> dokument(mgr, idDokumenta); dokument)
            {
                const CReportBojeIFontovi& bf = dokument->GetReportSettingsR().m_BojeIFontovi;
                if (bf.m_acadFontTabela.m_dVisina > 0) p.m_dVisinaFonta = bf.m_acadFontTabela.m_dVisina;
                boja = bf.m_nAcadBojaTabele;
                p.m_dMetaraPoJedinici = dokument->GetKolikoJeMetaraACADUnit();
                p.m_dRazmera = dokument->GetRazmera();
                // Scale 50 with 0.001 metres per unit gives 50 / 0.001 = 50000 units per paper
                // metre. A unit of 0 or less skips the division and leaves the factor at 1.
                if (p.m_dMetaraPoJedinici > 0) p.m_dJedinicaPoMetru = p.m_dRazmera / p.m_dMetaraPoJedinici;
            }
    }
    p.m_boja = (COLORREF)AcedGetRGB(boja);
    return p;
}

void gfnSkalirajVisineOznake(epgTekstKote& tekst, double razmera)
{
    // At scale 50 the target is 80 * 50 * 0.001 / 50 = 0.08. Both heights get the same factor, so
    // their ratio holds: 0.16 and 0.04 become 0.08 and 0.02.
    const double cilj = 80 * razmera * 0.001 / 50;
    const double vece = std::max(tekst.m_FontKote.m_dVisina, tekst.m_FontPozicije.m_dVisina);
    if (vece <= 0) return;
    tekst.m_FontKote.m_dVisina *= cilj / vece;
    tekst.m_FontPozicije.m_dVisina *= cilj / vece;
}

void gfnNacrtajOznakuPregleda(CCmndGfxContext* gc, CCrtezKoteSipkeStd& crtez, const CTacka& tacka,
                              double udeoIspred)
{
    // The label is set at the point only to be measured; the start moves once the length is known.
    // With length 4, part 0.5 and x = 10 it starts at 8.
    crtez.m_tPocetak = tacka;
    crtez.m_tSimbol = tacka;
    const double duzina = crtez.Duzina(gc);
    if (!CToler::Veci(duzina, 0, CToler::gDefltTol)) return;
    crtez.m_tPocetak = CTacka(tacka.GetX() - udeoIspred * duzina, tacka.GetY(), 0);
    crtez.m_tSimbol = crtez.m_tPocetak;
    // The labels stay out of the zoom-all extents; what is drawn after them counts again.
    const int prethodni = gc->SetZoomAllUpdateStatus(0);
    crtez.Crtaj(gc);
    gc->SetZoomAllUpdateStatus(prethodni);
}
