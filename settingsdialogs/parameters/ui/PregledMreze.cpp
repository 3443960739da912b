/*
 * Builds the sample mesh once in the constructor and redraws it from stored members at each Crtaj
 * call. The constructor tiles two outlines into sheets, records a label position and direction for
 * them, and fills the interpreters that later turn style formats into label texts. Crtaj refreshes
 * what the user can edit, namely colours, text settings and formats, and then draws sheets, labels
 * and the section line. The three labels hold pointers to the member m_radniTekst and to the
 * dimension line in the global settings. That is why the text is updated in place and why a copied
 * object would not work.
 */
#include "settingsdialogs/parameters/ui/PregledMreze.h"
#include "settingsdialogs/parameters/ui/PodrazumevaniStil.h"
#include "settingsdialogs/parameters/ui/UzorakMreze.h"

#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Dokument.h"
#include "entitystore/KarakteristikeMreze.h"
#include "entitystore/Mreza.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/Tabla.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/contours/CoordMapping.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KlasaStilaKotiranja.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace sp
{
namespace
{
// Stores the two pointers without copying what they point to, so the dimension line and the text
// settings must outlive the label.
void PostaviKotu(CCrtezKoteSipkeSpirala& kota, double s, const epgKotnaLinija* linija,
                 const epgTekstKote* tekst)
{
    kota.m_dRazmera = s;
    kota.m_dDuzinaKotneLinije = -1.0;
    kota.m_pKotnaLinija = linija;
    kota.m_pTekstKote = tekst;
}
} // namespace

CPregledMreze::CPregledMreze()
{
    const CEntPrDataSet_Mreza& g = gEntDrawSett.getR().m_Mreza;
    const double s = m_dRazmera;
    const CKarakteristikeMreze tip = UzorakMreze();
    const double B = tip.GetB(), L = tip.GetL(), dB = tip.GetDB(), dL = tip.GetDL();
    const double c = std::cos(std::numbers::pi / 6);

    // Mesh A: two sheets, the right edge slanted so that the second is cut.
    CPozicijaMreze pozicija;
    pozicija.SetKarakteristikeMreze1(tip);
    pozicija.SetB(B);
    pozicija.SetL(L);
    pozicija.SetKolicina1(1);
    CReferentnaTabla ref;
    ref.SetIntezitetOrijentacije(B / s);
    ref.SetIntezitetUpravnog(L / s);
    ref.SetRefTacka(CTacka2d(0, 0));
    CPovrsina2d oblast;
    // Two sheets overlapping by dB span 2B - dB, which is the top edge; the bottom edge is three
    // quarters of that. With B = 2 and dB = 0.2 the right edge runs from 2.85 at the bottom to 3.8
    // at the top. The first sheet ends at 2 and stays whole, while the second is cut.
    oblast.SetKontura(Kontura({CTacka2d(0, 0), CTacka2d(0.75 * (2 * B - dB), 0), CTacka2d(2 * B - dB, L),
                               CTacka2d(0, L), CTacka2d(0, 0)}),
                      CToler::gDefltTol);
    m_gabarit.Prosiri(oblast.GetGabarit());
    int glavna = 0;
    const OCArray<CTabla> table = Poplocaj(oblast, ref, pozicija, dB, dL, s, &glavna);
    m_plan.m_nDijagonala = 0;
    m_plan.m_povrsinaPO = CPovrsina3d(oblast, CTransform());
    // The label points, directions and cut indices are added in step with m_plan.m_table. Crtaj
    // reads them by the same i and compares it with the main sheet's index, so no sheet may be
    // skipped here.
    for (int i = 0; i < table.GetSize(); ++i)
    {
        const CCrtezTableData d = Tabla(table[i], ref, m_plan.m_nDijagonala);
        // The label sits at the middle of the sheet's diagonal: a diagonal from (0, 0) to (2, 6)
        // gives (1, 3).
        m_tackeKota.Add(d.m_dijagonala1 + (d.m_dijagonala2 - d.m_dijagonala1) * 0.5);
        m_pravciKota.Add(Smer(d.m_dijagonala1, d.m_dijagonala2, CVektor2d(1, 0)));
        m_indeksiSecenja.Add(table[i].GetIndexSecenja());
        m_plan.m_table.Add(d);
    }
    m_plan.m_bCrtajTable = m_plan.m_bPoplocana = true;
    m_plan.m_dSirina = B / s;
    m_plan.m_dVisina = L / s;
    m_plan.m_nIndeksGlavneTable = glavna;
    m_plan.m_eTip = 4;
    m_plan.PostaviOlovku(g.m_Boja.m_nBojaMreze, g.m_Boja.m_nBojaDijagonale);
    PostaviKotu(m_kotaPlana, s, &g.m_KotnaLinija, &m_radniTekst);
    m_tumacPlana.m_nPozicija = 1;
    m_tumacPlana.m_sTekstPozicije = L"DO_A";
    m_tumacPlana.m_nBrojKomada = table.GetSize();
    m_tumacPlana.m_sOznakaMreze = pozicija.GetNazivMreze();
    m_tumacPlana.m_dDuzinaTable = L;
    m_tumacPlana.m_sKomentar = L"txt";
    m_tumacPlana.m_bObostrano = true;
    m_tumacPlana.m_dSirinaTable = B;
    m_tumacPlana.m_dPreklopPoDuzini = dL;
    m_tumacPlana.m_dPreklopPoSirini = dB;
    m_tumacPlana.m_sOpisPozicije = L"form";
    m_tumacPlana.m_nBrojOplata = 3;

    // Sheet B: right of mesh A, cos 30 deg of its length, their top edges level.
    const CTacka2d J(2 * B, (1 - c) * L);
    CPozicijaMreze pozicijaB;
    pozicijaB.SetKarakteristikeMreze1(tip);
    pozicijaB.SetB(B);
    pozicijaB.SetL(c * L);
    pozicijaB.SetKolicina1(1);
    CReferentnaTabla refB;
    refB.SetIntezitetOrijentacije(B / s);
    refB.SetIntezitetUpravnog(c * L / s);
    refB.SetRefTacka(J);
    CPovrsina2d oblastB;
    oblastB.SetKontura(Kontura({J, J + CVektor2d(B / s, 0), J + CVektor2d(B / s, c * L / s),
                                J + CVektor2d(0, c * L / s), J}),
                       CToler::gDefltTol);
    m_gabarit.Prosiri(oblastB.GetGabarit());
    const OCArray<CTabla> tableB = Poplocaj(oblastB, refB, pozicijaB, dB, c * dL, s, nullptr);
    m_reprezent.m_povrsinaPO = CPovrsina3d(oblastB, CTransform());
    // The outline is the size of one sheet, so just the first is kept. With no sheet the table
    // stays empty, and Crtaj tests that before using the label point.
    if (tableB.GetSize() > 0)
    {
        const CCrtezTableData d = Tabla(tableB[0], refB, 0);
        m_tackaKoteReprezenta = d.m_dijagonala1 + (d.m_dijagonala2 - d.m_dijagonala1) * 0.5;
        m_pravacKoteReprezenta = Smer(d.m_dijagonala1, d.m_dijagonala2, CVektor2d(1, 0));
        m_reprezent.m_table.Add(d);
    }
    m_reprezent.m_bCrtajTable = m_reprezent.m_bPoplocana = true;
    m_reprezent.m_dSirina = B / s;
    m_reprezent.m_dVisina = c * L / s;
    m_reprezent.m_eTip = 4;
    PostaviKotu(m_kotaReprezenta, s, &g.m_KotnaLinija, &m_radniTekst);
    // Copies the finished interpreter of mesh A and then overwrites what differs. It has to follow
    // the complete filling above, because width, comment, both-sides flag and formwork values are
    // carried over from there.
    m_tumacReprezenta = m_tumacPlana;
    m_tumacReprezenta.m_nPozicija = 2;
    m_tumacReprezenta.m_sTekstPozicije = L"DO_B";
    m_tumacReprezenta.m_nBrojKomada = tableB.GetSize();
    m_tumacReprezenta.m_dDuzinaTable = c * L;
    m_tumacReprezenta.m_dPreklopPoDuzini = c * dL;
    m_tumacReprezenta.m_sOznakaMreze = pozicijaB.GetNazivMreze();

    // The mesh in cross section, 3 below the plan.
    const CDuz2d presek(CTacka2d(0, -3), CTacka2d(2 * B, -3));
    m_linijaPreseka = CPoliLinija2d(presek, CToler::gDefltTol);
    m_kotaPreseka.m_dRazmera = s;
    m_kotaPreseka.m_bCrtajLinijuISimbol = 1;
    m_kotaPreseka.m_pKotnaLinija = &g.m_KotnaLinija;
    m_kotaPreseka.m_pTekstKote = &m_radniTekst;
    m_tackaSimbolaPreseka = CTacka2d(B, -3);
    m_tackaTekstaPreseka = CTacka2d(B, -1.5);
    m_pravacLinijePreseka = Smer(presek.GetTeme1(), presek.GetTeme2(), CVektor2d(1, 0));
    m_pravacTekstaPreseka = CVektor2d::xVektor;
    // One point is enough: mesh A and sheet B already cover the section line's whole width from 0
    // to 2B, so only the height has to grow.
    m_gabarit.ProsiriZaTacku(CTacka2d(B, -3));
    m_tumacPreseka.m_nPozicija = 3;
    m_tumacPreseka.m_sTekstPozicije = L"DO_C";
    m_tumacPreseka.m_nBrojKomada = 0;
    m_tumacPreseka.m_sOznakaMreze = m_tumacPlana.m_sOznakaMreze;
    m_tumacPreseka.m_dDuzinaTable = c * L;
    m_tumacPreseka.m_sKomentar = L"txt";
    m_tumacPreseka.m_dSirinaTable = B;
    m_tumacPreseka.m_dPreklopPoDuzini = c * dL;
    m_tumacPreseka.m_dPreklopPoSirini = dB;
    m_tumacPreseka.m_sOznakaOplate = L"form";
    m_tumacPreseka.m_nBrojOplata = 4;

    // The default mesh style, once.
    CBaseManager mgr(nullptr, etlLevel1);
    if (const CDokument* d = CDokument::getR(mgr))
    {
        // The result needs no test, since on false m_stil is left as it was constructed.
        PodrazumevaniStil(*d, EKlasaStilaKotiranja::Mreza, m_stil);
        mgr.closeobj(d);
    }
}

void CPregledMreze::Crtaj(CCmndGfxContext* gc)
{
    if (!gc) return;
    const CEntPrDataSet_Mreza& g = gEntDrawSett.getR().m_Mreza;
    const int bilo = gc->SetZoomAllUpdateStatus(0);
    // Starts from a fresh copy of the settings at each paint, so the factor is applied once: a
    // height of 2.5 becomes 5 every time, not 10 at the second paint. The labels see the new
    // values through their pointers.
    m_radniTekst = g.m_TekstKote;
    m_radniTekst.m_FontKote.m_dVisina *= m_dFaktorTeksta;
    m_radniTekst.m_FontPozicije.m_dVisina *= m_dFaktorTeksta;

    m_plan.PostaviOlovku(g.m_Boja.m_nBojaMreze, g.m_Boja.m_nBojaDijagonale);
    m_reprezent.PostaviOlovku(g.m_Boja.m_nBojaReprezenta, g.m_Boja.m_nBojaDijagonale);
    m_plan.Crtaj(gc);
    m_reprezent.Crtaj(gc);

    int greska = 0;
    const CCoordMapping u3d(CTacka(0, 0, 0), CVektor::zVektor, greska, CToler::gDefltTol);
    auto tekstovi = [&](const ATumacJezikaKote& tumac, const CDvaFormataTekstaKote& par, ACrtezKote& kota)
    {
        // One label object serves all sheets of the plan and every paint, so the texts of the
        // previous use are removed first.
        kota.m_nizTekstovaGore.RemoveAll();
        kota.m_nizTekstovaDole.RemoveAll();
        tumac.DajNizOznacenihTekstova(par.m_prviFormat, kota.m_nizTekstovaGore, nullptr);
        tumac.DajNizOznacenihTekstova(par.m_drugiFormat, kota.m_nizTekstovaDole, nullptr);
    };

    for (CTumacJezikaKote_Mreza* t : {&m_tumacPlana, &m_tumacReprezenta})
    {
        t->m_sOznakaObostrano = m_stil.m_strObostrano;
        t->m_FormatPozicije = g.m_TekstKote.m_FormatPozicije;
        t->m_FormatDuzine = m_stil.m_formatDuzine;
    }
    for (int i = 0; i < m_tackeKota.GetSize(); ++i)
    {
        m_kotaPlana.m_tPocetak = m_kotaPlana.m_tSimbol = u3d.To3d(m_tackeKota[i]);
        m_kotaPlana.m_vPravac = u3d.To3d(m_pravciKota[i]);
        m_tumacPlana.m_nPodbroj = m_indeksiSecenja[i];
        // The main sheet gets the common label format and the others the separate one. With two
        // sheets and main index 0, sheet 0 takes m_zajednickaKota and sheet 1 takes m_posebnaKota.
        tekstovi(m_tumacPlana,
                 i == m_plan.m_nIndeksGlavneTable ? m_stil.m_zajednickaKota : m_stil.m_posebnaKota,
                 m_kotaPlana);
        m_kotaPlana.Crtaj(gc);
    }
    if (m_reprezent.m_table.GetSize() > 0)
    {
        m_kotaReprezenta.m_tPocetak = m_kotaReprezenta.m_tSimbol = u3d.To3d(m_tackaKoteReprezenta);
        m_kotaReprezenta.m_vPravac = u3d.To3d(m_pravacKoteReprezenta);
        tekstovi(m_tumacReprezenta, m_stil.m_zajednickaKota, m_kotaReprezenta);
        m_kotaReprezenta.Crtaj(gc);
    }

    m_tumacPreseka.m_FormatPozicije = g.m_TekstKote.m_FormatPozicije;
    m_tumacPreseka.m_FormatDuzine = m_stil.m_formatDuzine;
    pgLinija pero;
    pero.m_nTip = 1;
    pero.m_dDebljina = 1.0;
    // Makes the width of 1.0 a pixel width, independent of the zoom.
    pero.m_bDebljinaUPikselima = 1;
    pero.m_crBoja = AcedGetRGB(g.m_Boja.m_nBojaSimbolaUPreseku);
    gc->SelectPen(pero);
    gc->Polyline(m_linijaPreseka, CGfxContext::Plain);
    // Unlike the sheet labels, the symbol and the text start are different points here, and the
    // direction of the mesh line is passed separately from that of the text.
    m_kotaPreseka.m_tSimbol = u3d.To3d(m_tackaSimbolaPreseka);
    m_kotaPreseka.m_tPocetak = u3d.To3d(m_tackaTekstaPreseka);
    m_kotaPreseka.m_vSmerElementa = u3d.To3d(m_pravacLinijePreseka);
    m_kotaPreseka.m_vPravac = u3d.To3d(m_pravacTekstaPreseka);
    tekstovi(m_tumacPreseka, m_stil.m_kotaUPreseku, m_kotaPreseka);
    m_kotaPreseka.Crtaj(gc);

    gc->SetZoomAllUpdateStatus(bilo);
    // Scaled as a copy, because Skaliranje changes its object; widening m_gabarit itself would
    // enlarge the extents by another 5 % at each paint.
    CGabarit2d gabarit = m_gabarit;
    gabarit.Skaliranje(1.0);
    gabarit.Skaliranje(1.05);
    gc->UpdateZoomAllGabarit(gabarit);
}
} // namespace sp
