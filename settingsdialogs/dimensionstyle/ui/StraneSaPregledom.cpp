/*
 * Creates the dimension-style pages by page id, gives each page id its preview id, and draws the
 * previews of the mesh and MontArm pages. The pages share the edited styles and the provider of
 * the current row, both kept as plain pointers by the base page and read again at each draw, so a
 * preview follows the selected row. The mesh page hands both to its model, and the specifier page
 * forwards its sizes and pen to PreglediStilaKote. The MontArm page first copies what it needs
 * from the drawing, closes it, and then draws three temporary entities, with a separate text label
 * for two of them.
 */
#include "settingsdialogs/dimensionstyle/ui/StraneSaPregledom.h"
#include "settingsdialogs/dimensionstyle/ui/ConfigListCtrlGroup.h"
#include "settingsdialogs/dimensionstyle/ui/PreglediStilaSipke.h"

#include "coresvc/OCArray.h"
#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Propis.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "gfxcontext/CrtezKoteSipke.h"
#include "settings/ConfigList.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KlasaStilaKotiranja.h"
#include "settings/PodaciStilaKote_MontArm.h"
#include "settings/PodaciStilaKote_PoprecniPresek.h"
#include "entitystore/PodaciReprezentaZaSeriju.h"
#include "entitystore/PodaciZaDCCrtanjeSerije.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "settings/PodaciStilaKote_SerijaUOsnovi.h"
#include "settings/TumacJezikaKote_Serija.h"
#include "settingsdialogs/parameters/ui/PregledSerije.h"
#include "settings/PodaciStilaKote_SimbolPreseka.h"
#include "settingsdialogs/parameters/ui/PregledPreseka.h"
#include "settings/TumacJezikaKote_MontArm.h"

#include <new>

namespace
{
// The style of the class at the current row; null when the row is past the list.
template <class Stil>
Stil* TekuciStil(CDokumentStilKote* stilovi, APoznavalacTekuceKonfiguracije* tekuca,
                 EKlasaStilaKotiranja klasa)
{
    // A null styles object and a list that holds another style type both end as a null list, so
    // the caller has one case to handle.
    auto* lista = stilovi ? dynamic_cast<TConfigList<Stil>*>(stilovi->ConfigListW(klasa)) : nullptr;
    // Without a provider of the current row, row 0 is taken, which shows the first style.
    const int i = tekuca ? tekuca->DajTekucuKonfiguraciju() : 0;
    // The tests run left to right, so the count is asked only of a real list and the row is
    // checked before it is used. With 4 styles, rows 0 to 3 give a style, while -1 and 4 give
    // null. The caller gets a borrowed pointer and must not delete it.
    return lista && i >= 0 && i < lista->Count() ? &lista->DataSetW(i) : nullptr;
}
} // namespace

namespace StraneStilaKote
{
CPage::EPagePreviewID PreviewStrane(int idStrane)
{
    // A series page and its marking page fall into one case: ids 7 and 39 both give preview 2, 18
    // and 40 give 3, 24 and 41 give 4. A new page id needs its own case here, or it gets the
    // default preview.
    switch (idStrane)
    {
    case kSerijaUOsnovi:
    case kOznakaUOsnovi:
        return CPage::EPagePreviewID(2);
    case kSerijaUPoduznomPreseku:
    case kOznakaUPoduznomPreseku:
        return CPage::EPagePreviewID(3);
    case kSerijaUPoprecnomPreseku:
    case kOznakaUPoprecnomPreseku:
        return CPage::EPagePreviewID(4);
    case kPoprecniPresek:
        return CPage::EPagePreviewID(5);
    case kMreza:
        return CPage::EPagePreviewID(6);
    case kSpecifikator:
        return CPage::EPagePreviewID(8);
    case kSimbolPreseka:
        return CPage::EPagePreviewID(9);
    case kMontArm:
        return CPage::EPagePreviewID(10);
    // Takes kSipka as well as any id not listed above.
    default:
        return CPage::EPagePreviewID(1);
    }
}

// Chooses the page class by id. An id without a class of its own, a series page for example,
// becomes a plain CPageStilKote that remembers the id and answers by it. The page comes from a
// plain new and is handed to the caller.
CPageStilKote* NovaStrana(CString naziv, CPageDialog* dijalog, int id, CDokumentStilKote* stilovi,
                          APoznavalacTekuceKonfiguracije* tekuca)
{
    // The mesh and specifier constructors set their own id, so none is passed to them. The MontArm
    // page inherits the base constructors and has to be given its id.
    if (id == kMreza) return new CPageStilKote_Mreza(naziv, dijalog, stilovi, tekuca);
    if (id == kMontArm) return new CPageStilKote_MontArm(naziv, dijalog, id, stilovi, tekuca);
    if (id == kSpecifikator) return new CPageStilKote_Specifikator(naziv, dijalog, stilovi, tekuca);
    return new CPageStilKote(naziv, dijalog, id, stilovi, tekuca);
}
} // namespace StraneStilaKote

CPageStilKote_Mreza::CPageStilKote_Mreza(CString naziv, CPageDialog* dijalog, CDokumentStilKote* stilovi,
                                         APoznavalacTekuceKonfiguracije* tekuca)
    : CPageStilKote(naziv, dijalog, StraneStilaKote::kMreza, stilovi, tekuca),
      m_pModel(new (std::nothrow) CPregledStilaMreze)
{
}

CPageStilKote_Mreza::~CPageStilKote_Mreza() = default;

double CPageStilKote_Specifikator::SpecifierBlockHeight(int vrsta) const
{
    // The styles are passed on by reference and the row is read through the other pointer, so
    // either one being null has to end here.
    if (!m_pStilovi || !m_pTekuca) return -1.0;
    return PreglediStilaKote::VisinaBlokaSpecifikatora(*m_pStilovi, m_pTekuca->DajTekucuKonfiguraciju(),
                                                       vrsta);
}

// Depends on the kind alone, not on the current style, so it needs neither the styles nor the
// current row and has no -1 case.
double CPageStilKote_Specifikator::SpecifierTickLength(int vrsta) const
{
    return PreglediStilaKote::DuzinaCrticeSpecifikatora(vrsta);
}

void CPageStilKote_Specifikator::SpecifierPen(int boja, pgLinija& olovka) const
{
    PreglediStilaKote::OlovkaSpecifikatora(boja, olovka);
}

void CPageStilKote_Mreza::DrawPreview(CCmndGfxContext* gc) const
{
    // The model receives the page's pointers at each call and may itself be null after a failed
    // allocation, in which case the preview stays empty.
    if (m_pModel) m_pModel->Crtaj(gc, m_pStilovi, m_pTekuca);
}

namespace
{
// What differs between the two labels of the preview. The three texts are filled once per draw;
// count, spacing and length must be set again before each label.
struct SVrednostiKote
{
    CString celik, oblikovanje, oznakaCelika;
    int komada;
    double razmak, duzina;
};

// Draws one label at the given text and symbol points. The formats and the centring come from the
// style, the line and text settings from the drawing settings, and the rest from v or from
// constant sample values.
void CrtajKotu(CCmndGfxContext* gc, const CPodaciStilaKote_MontArm& st, const CTacka& tekst,
               const CTacka& simbol, const SVrednostiKote& v)
{
    const CEntPrDataSet_MontArm& g = gEntDrawSett.getR().m_MontArm;
    CCrtezKoteSipkeStd kota;
    // Both are addresses inside the drawing settings, borrowed for the duration of this call.
    kota.m_pKotnaLinija = &g.m_KotnaLinija;
    kota.m_pTekstKote = &g.m_TekstKote;
    kota.m_tPocetak = tekst;
    kota.m_tSimbol = simbol;
    // One vector serves for both directions, so the label runs along the X axis.
    kota.m_vPravac = kota.m_vSmerElementa = CVektor(1, 0, 0);
    kota.m_bRavnanjePoSredini = st.m_bRavnanjePoSredini;
    CTumacJezikaKote_MontArm tumac;
    tumac.m_bObostrano = true;
    tumac.m_nBrojKomada = v.komada;
    tumac.m_dDuzinaSerije = 1.0;
    tumac.m_dRazmak = v.razmak;
    tumac.m_ZakonDuzine = SZakonPromene(v.duzina);
    tumac.m_FormatRazmaka = st.m_formatRazmaka;
    tumac.m_FormatDuzine = st.m_formatDuzine;
    tumac.m_FormatDuzineSerije = st.m_formatDuzineSerije;
    tumac.m_nPozicija = 1;
    tumac.m_sTekstPozicije = L"DO_A";
    tumac.m_sKomentar = L"txt";
    tumac.m_sOznakaObostrano = st.m_strObostrano;
    tumac.m_sPrecnik = v.oblikovanje;
    tumac.m_sVrstaArmature = v.oznakaCelika;
    tumac.m_sOznakaOplate = L"form";
    tumac.m_nBrojOplata = 3;
    tumac.m_FormatPozicije = g.m_TekstKote.m_FormatPozicije;
    // The interpreter turns its fields into texts here, so they have to be filled before this
    // point. The style's first format gives the texts above the line, the second those below it.
    tumac.DajNizOznacenihTekstova(st.m_kota.m_prviFormat, kota.m_nizTekstovaGore, nullptr);
    tumac.DajNizOznacenihTekstova(st.m_kota.m_drugiFormat, kota.m_nizTekstovaDole, nullptr);
    // Switched off just for the label; the earlier status is put back afterwards, so the caller's
    // setting survives.
    const int bilo = gc->SetZoomAllUpdateStatus(0);
    kota.Crtaj(gc);
    gc->SetZoomAllUpdateStatus(bilo);
}
} // namespace

// Draws three samples one above another: a single line at y = 1.9, an area between y = -0.2 and
// 0.8, and a section at y = -1. Without a context, a current style or an open drawing, nothing is
// drawn.
void CPageStilKote_MontArm::DrawPreview(CCmndGfxContext* gc) const
{
    if (!gc) return;
    const CPodaciStilaKote_MontArm* st = TekuciStil<CPodaciStilaKote_MontArm>(m_pStilovi, m_pTekuca, MontArm);
    if (!st) return;
    SVrednostiKote v{};
    CPropis::GetTekuciCelikIOblArm(v.celik, v.oblikovanje);
    CBaseManager mgr(nullptr, etlLevel1);
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return;
    // Metres in one drawing unit. Dividing metres by it gives drawing units: at m = 0.001, 1.7 / m
    // is 1700.
    const double m = d->GetKolikoJeMetaraACADUnit();
    const CString nazivStila = d->GetStilKoteR().DajDefaultNazivStila(MontArm, 0);
    // The steel's label mark; the steel's name without the steel.
    const CCelikItem* celik = d->GetPropis().GetCelik(v.celik);
    const CString oznakaCelika = celik ? celik->GetOznakaUzengije() : v.celik;
    // Everything taken from the drawing is held in local values by now. Neither d nor the steel
    // item found through it may be used below this line.
    mgr.closeobj(d);
    v.oznakaCelika = oznakaCelika;

    {
        // Along a line, at 1 : 50 of the first kind.
        const CVestackaRazmera razmera(50, 1);
        auto* a = new CMontaznaArmatura;
        // Runs from x = -0.8 to x = 1.2, so the length set from it below is 2.0.
        const CDuz duz(CTacka(-0.8, 1.9, 0), CTacka(1.2, 1.9, 0));
        a->SetDuz(duz, CVektor::zVektor);
        a->SetDuzinaSipke(duz.Duzina());
        a->SetCelikOblArm(v.celik, v.oblikovanje);
        // The entity carries the name of the default style, while the draw call below is handed
        // st, the style of the current row; that is how the edited values reach the sample.
        a->SetStilKotiranja(nazivStila);
        CTransform u3d;
        u3d.SetToConvert2dTo3d();
        a->transformBy(u3d.GetAcGeMatrix3d());
        // Set after the transform and in drawing units, unlike the 2.0 given before it.
        a->SetDuzinaSipke(1.7 / m);
        a->PostaviBrojKomada(15);
        a->SetSirina(2.8 / m);
        a->PostaviBrojKomada(15);
        a->SetKomentar(L"txt");
        a->SetObostrano(1);
        CGabarit2d gabarit;
        // The bounding box is needed by the call, but its result is not read here.
        a->CrtajSeUdijalogu(gc, gabarit, 1, st, -1, 1);
        delete a;
    }
    {
        // Over an area, then the label of 6 bars.
        const CVestackaRazmera razmera(50, 2);
        CPovrsina2d povrsina;
        // A rectangle 2.4 wide and 1.0 high, from (-1.2, -0.2) to (1.2, 0.8).
        povrsina.SetKontura(CPoliLinija2d(CGabarit2d(CTacka2d(-1.2, -0.2), CTacka2d(1.2, 0.8))),
                            CToler::gDefltTol);
        auto* a = new CMontaznaArmatura;
        a->PostaviVrstu(CMontaznaArmatura::evOblast);
        a->SetCelikOblArm(v.celik, v.oblikovanje);
        a->PostaviPov3dOblasti(CPovrsina3d(povrsina, CTransform()));
        // The start line is the lower edge of that rectangle. The bars are computed in the next
        // call, once kind, steel, area and start line are all set.
        a->OdrediPocetnuDuz2dLinijeSerije(CDuz2d(CTacka2d(-1.2, -0.2), CTacka2d(1.2, -0.2)));
        a->SracunajDuzi2dSipaka();
        CGabarit2d gabarit;
        a->CrtajSeUdijalogu(gc, gabarit, 1, st, -1, 1);
        delete a;
        // Written by hand to suit the rectangle, not read from the entity: a height of 1.0 at a
        // spacing of 0.2 has 5 gaps and so 6 bars, each as long as the 2.4 width. Change them
        // together with the rectangle.
        v.komada = 6;
        v.razmak = 0.2;
        v.duzina = 2.4;
        CrtajKotu(gc, *st, CTacka(-0.4, 1.08, 0), CTacka(-0.9, 0.8, 0), v);
    }
    // In section, then the label of its dots.
    const CVestackaRazmera razmera(50, 2);
    auto* a = new CMontaznaArmatura;
    a->PostaviVrstu(CMontaznaArmatura::evPresek);
    a->SetCelikOblArm(v.celik, v.oblikovanje);
    CPoliLinija3d presek;
    // A single segment 2.3 long, from x = -1.2 to x = 1.1.
    presek.DodajSegment(CDuz(CTacka(-1.2, -1, 0), CTacka(1.1, -1, 0)), TPL_BILO_KOJI, 1, CToler::gDefltTol);
    a->PostaviPoli3dPreseka3(presek, CVektor(0, 0, 1));
    a->SetRazmak(0.12);
    a->OsveziParametreSipakaZaSlucaj3();
    CGabarit2d gabarit;
    a->CrtajSeUdijalogu(gc, gabarit, 1, st, -1, 1);
    OCArray<CTacka> tacke;
    // The points are collected while the entity still exists; their number becomes the count in
    // the label.
    a->DajTackiceZaCrtanje(tacke);
    delete a;
    // The style is looked up again and checked anew, so the last label does not rely on the
    // pointer obtained before the drawing calls.
    st = TekuciStil<CPodaciStilaKote_MontArm>(m_pStilovi, m_pTekuca, MontArm);
    if (!st) return;
    v.komada = tacke.GetSize();
    // Repeats the spacing given to the entity above, so the two values have to change together.
    v.razmak = 0.12;
    v.duzina = 1.5;
    CrtajKotu(gc, *st, CTacka(-0.3, -0.7, 0), CTacka(-0.8, -1, 0), v);
}
