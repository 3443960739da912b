/*
 * Runs the continuous beam command from the input pages to the finished drawing. KomandaKontGreda
 * prepares the record, VodiKrozStrane leads the user through the pages that edit it,
 * NadjiIliDodajWizard stores it and NapraviGredu places and draws the beam. Pages and drawing code
 * share the one record held by CConfigSetKontGreda. The record has to be stored before the drawing
 * starts, because the generated instances are linked to its id. While drawing, SRasporedKontGrede
 * carries the extents, the scale and the transforms from step to step up to the frame and title.
 */
#include "elementwizards/beam/ui/KomandaKontGreda.h"
#include "elementwizards/beam/GeneratorSipkiGrede.h"
#include "elementwizards/beam/OplataGrede.h"
#include "elementwizards/beam/PokazivaciGrede.h"
#include "elementwizards/beam/SkupoviKontGrede.h"
#include "elementwizards/beam/WizardKontGreda.h"
#include "elementwizards/beam/ui/KontGreda1Dlg.h"
#include "elementwizards/beam/ui/KontGreda3Dlg.h"
#include "elementwizards/beam/ui/KontGreda4Dlg.h"
#include "elementwizards/beam/ui/KontGredaKonz2Dlg.h"
#include "elementwizards/beam/ui/PreseciKontGrede.h"
#include "elementwizards/beam/ui/RasporedKontGrede.h"
#include "elementwizards/framework/ZapisnikUlaza.h"
#include "elementwizards/framework/ui/BezProvereKoordinata.h"
#include "elementwizards/framework/ui/KomandeWizarda.h"
#include "command/core/DodavanjeUModelSpace.h"
#include "command/core/DuzinaJig.h"
#include "command/core/PostavljanjePresecneGeomJig.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityStoreUtils.h"
#include "entitystore/Instanca.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "entitystore/Serija.h"
#include "entitystore/Wizard.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/AcDbDimension.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "uicontrols/ResourceScope.h"
#include "uicontrols/StavrixMessageBox.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// One modal run; a page that cannot be shown counts as cancelled.
void Prikazi1(CStranicaKontGrede& strana)
{
    // DoModal gives -1 when the dialog cannot be created. m_nRezultat could then still hold a
    // measure answer from the run before, and the loop in Prikazi would ask for a length again.
    if (strana.DoModal() == -1) strana.m_nRezultat = CStranicaKontGrede::erOdustani;
}

// Shows the page until it answers forward, cancel or back; any other answer measures a length
// in the drawing for it (a cancelled measure leaves cancel as its answer) and shows it again.
int Prikazi(CStranicaKontGrede& strana)
{
    for (;;)
    {
        Prikazi1(strana);
        const int rezultat = strana.m_nRezultat;
        if (rezultat == CStranicaKontGrede::erNapred || rezultat == CStranicaKontGrede::erOdustani ||
            rezultat == CStranicaKontGrede::erNazad)
            return rezultat;
        // The page object outlives its modal run, so the length and the measure answer kept in it
        // reach its next OnInitDialog, which writes the length into the record. After a cancelled
        // measure the answer matches no dimension there and the record stays as it was.
        CDuzinaJig jig;
        if (jig.Unos(0))
            strana.m_dIzmerenaDuzina = jig.GetDuzina();
        else
            strana.m_nRezultat = CStranicaKontGrede::erOdustani;
    }
}

// The pages in their order; true when finished on the display page.
bool VodiKrozStrane(CConfigSetKontGreda& skupovi)
{
    // A reference, so the cantilever flags tested below are the ones the pages have just changed.
    // With no cantilevers the path is 1, 3, 5 and back 5, 3, 1; with both it is 1, 2, 3, 4, 5.
    const CWizardKontGreda& greda = skupovi.getR();
    int korak = 1;
    for (;;)
    {
        int rezultat = CStranicaKontGrede::erOdustani;
        switch (korak)
        {
        case 1:
        {
            CKontGreda1Dlg strana(&skupovi);
            // The first page asks for no measuring, so it runs once per turn of the loop; an
            // answer other than forward or cancel leaves korak at 1 and shows it again.
            Prikazi1(strana);
            rezultat = strana.m_nRezultat;
            if (rezultat == CStranicaKontGrede::erNapred) korak = greda.m_bLevaKonzola ? 2 : 3;
            break;
        }
        case 2:
        {
            // One page class serves both cantilevers: 1 is passed on the step for the left one, 0
            // in case 4 for the right one.
            CKontGredaKonz2Dlg strana(&skupovi, 1);
            rezultat = Prikazi(strana);
            if (rezultat == CStranicaKontGrede::erNapred) korak = 3;
            if (rezultat == CStranicaKontGrede::erNazad) korak = 1;
            break;
        }
        case 3:
        {
            CKontGreda3Dlg strana(&skupovi);
            rezultat = Prikazi(strana);
            if (rezultat == CStranicaKontGrede::erNapred) korak = greda.m_bDesnaKonzola ? 4 : 5;
            if (rezultat == CStranicaKontGrede::erNazad) korak = greda.m_bLevaKonzola ? 2 : 1;
            break;
        }
        case 4:
        {
            CKontGredaKonz2Dlg strana(&skupovi, 0);
            rezultat = Prikazi(strana);
            if (rezultat == CStranicaKontGrede::erNapred) korak = 5;
            if (rezultat == CStranicaKontGrede::erNazad) korak = 3;
            break;
        }
        default:
        {
            CKontGreda4Dlg strana(&skupovi);
            rezultat = Prikazi(strana);
            if (rezultat == CStranicaKontGrede::erNapred) return true;
            if (rezultat == CStranicaKontGrede::erNazad) korak = greda.m_bDesnaKonzola ? 4 : 3;
            break;
        }
        }
        if (rezultat == CStranicaKontGrede::erOdustani) return false;
    }
}

// The chain of support and span lengths under the formwork, at the distance below its lowest
// point; moved by the transform into place.
void KotirajOplatu(const CWizardKontGreda& greda, const CTransform& polozaj)
{
    std::vector<CTacka> tacke;
    greda.TackeKoteOslonaca(tacke);
    // N points give N - 1 dimensions, so fewer than two draw nothing.
    if (tacke.size() < 2) return;
    const AcDbObjectId stil = CEntityStoreUtils::GetIdStilDimenz(greda.m_strStilKote);
    double najniza = tacke.front().GetY();
    for (const CTacka& t : tacke)
        najniza = std::min(najniza, t.GetY());
    // One common height keeps the chain straight where the points lie at different levels.
    // Example: points at 0 and -200 with a distance of 500 put the whole chain at -700.
    const double y = najniza - greda.m_dOdstojanjeKote;
    const double razmera = RazmeraKota();
    for (size_t i = 0; i + 1 < tacke.size(); ++i)
    {
        auto* kota = new AcDbRotatedDimension(0, tacke[i].GetAcGePoint(), tacke[i + 1].GetAcGePoint(),
                                              CTacka(tacke[i].GetX(), y, 0).GetAcGePoint(), nullptr, stil);
        // The transform holds the shift and the picked placement but not the scaling, so the
        // points have to be in drawing units before this.
        kota->transformBy(polozaj.GetAcGeMatrix3d());
        kota->setDimlfac(1.0);
        kota->setDimscale(razmera);
        // A dimension that the model space did not take still belongs to this function.
        if (!DodajUModel(kota)) delete kota;
    }
}

using TGenerator = bool (CWizardKontGreda::*)(SSipkeGrede&, const CToler&) const;

// One generator pass written into the current formwork: its positions in list order, each
// instance moved into place, linked to the wizard and added to its position; the ids of the
// instances in their order. False when the formwork has no room for the pass (nothing added).
bool UpisiProlaz(const CWizardKontGreda& greda, TGenerator generator, bool serije, const CTransform& polozaj,
                 const CId& wizard, SProlazGrede& prolaz)
{
    // Emptied before the generator runs, so a pass that fails leaves no ids or parts of an earlier
    // call behind.
    std::vector<CId>& instance = prolaz.instance;
    instance.clear();
    prolaz.delovi.clear();
    SSipkeGrede izlaz;
    if (!(greda.*generator)(izlaz, CToler::gDefltTol)) return false;
    CId oplata;
    {
        // The document is open for reading in this block alone; it and its manager are closed
        // before the plan writes.
        CBaseManager mgr;
        CId idDokumenta;
        if (!CDokument::exists(mgr, idDokumenta)) return false;
        TOtvoreno<const CDokument> dokument(mgr, idDokumenta);
        if (!dokument) return false;
        oplata = dokument->GetTekucaOplata();
    }
    CPlanKreiranja plan;
    for (auto& pozicija : izlaz.pozicije)
        plan.DodajPoziciju(oplata, std::move(pozicija));
    // Positions enter the plan in generator order, so indeksiPozicija[i] serves as the plan's
    // index too. An instance is transformed and linked before it is moved into the plan, because
    // its pointer here is empty afterwards.
    for (size_t i = 0; i < izlaz.instance.size(); ++i)
    {
        AInstanca& instanca = *izlaz.instance[i];
        instanca.transformBy(polozaj.GetAcGeMatrix3d());
        instanca.SetWizard(wizard);
        if (serije)
            if (auto* serija = dynamic_cast<AKonstSerijaPresek*>(&instanca)) serija->SetCrtajKotnuLiniju(1);
        plan.DodajEntitet(izlaz.indeksiPozicija[i], serije ? 1 : 0, std::move(izlaz.instance[i]));
    }
    CBaseManager mgr;
    const CPlanKreiranja::SRezultat rezultat = plan.Primeni(mgr);
    if (!rezultat) return false;
    instance = rezultat.entiteti;
    prolaz.delovi = izlaz.delovi;
    if (!izlaz.indeksiPozicija.empty())
    {
        // The position of the last instance becomes the document's current one; a pass without
        // instances leaves the current one alone.
        CId idDokumenta;
        if (CDokument::exists(mgr, idDokumenta))
            if (TOtvoreno<CDokument> dokument(mgr, idDokumenta, true); dokument)
                dokument->SetTekucaPozicija(rezultat.pozicije[izlaz.indeksiPozicija.back()]);
    }
    return true;
}

// The drawing of the beam after its input is stored: placement, formwork, the generator passes
// and the layout around them. The large-coordinate check is on again on every way out.
void NapraviGredu(const CWizardKontGreda& greda, const CId& wizard)
{
    const CToler& tol = CToler::gDefltTol;
    SRasporedKontGrede r;
    r.Citaj(greda);
    const double u = r.u;

    std::vector<CPoliLinija2d> konture;
    greda.KonturaGrede(konture, tol);
    // A reference into r: each later growth of these extents is seen by the layout functions that
    // receive r. They are in the units of the outline, before the scaling by u.
    CGabarit2d& L = r.L;
    for (const CPoliLinija2d& k : konture)
        if (k.BrojCvorova() > 0) L.Prosiri(k.GetGabarit());
    // Vertical shift: the lowest outline point to y = 0; in drawing units.
    CTransform& pomak = r.V;
    // Example: a lowest point at -0.5 with u = 1000 gives a shift of 500. The scaling, applied
    // first, takes that point to -500 and the shift then brings it to 0; in the reverse order the
    // shift would be scaled as well.
    pomak.Transliraj(CVektor(0, konture.empty() ? 0 : -L.GetMinTeme().GetY() * u, 0));
    CTransform uJedinice;
    uJedinice.Skaliraj(CTacka(0, 0, 0), u);
    OCArray<CPoliLinija3d> oplata;
    CGabarit E3;
    for (const CPoliLinija2d& k : konture)
    {
        CPoliLinija3d poli(k, tol);
        poli.Transformisi(uJedinice);
        poli.Transformisi(pomak);
        if (poli.BrojCvorova() > 0) E3.Prosiri(poli.GetGabarit());
        oplata.Add(poli);
    }
    r.H = oplata.GetSize() > 0 ? E3.GetDeltaY() : 0.0;
    // Taken before L grows by the room added below, so it is the height of the bare outline. r.H
    // is the same height in drawing units.
    const double H0 = konture.empty() ? 0.0 : L.GetDeltaY();

    // Room for the sections, or one span height above the beam without them.
    if (!konture.empty())
    {
        if (greda.m_bPreseci)
        {
            const double rezerva = 3 * r.h7 * r.s + r.s * r.D0;
            if (greda.m_nMestoZaPreseke == 1)
                L.ProsiriZaTacku(CTacka2d(L.GetMaxTeme().GetX(), L.GetMaxTeme().GetY() + rezerva));
            if (!greda.m_bSpecifikatori && !(greda.m_bCrtanjeOplate && greda.m_bKotiranjeOplate))
                L.ProsiriZaTacku(CTacka2d(L.GetMinTeme().GetX(), L.GetMinTeme().GetY() - rezerva));
        }
        else if (greda.GetBrojPolja() > 0)
            L.ProsiriZaTacku(
                CTacka2d(L.GetMaxTeme().GetX(), L.GetMaxTeme().GetY() + greda.DajPolje(0).m_dVisina));
    }

    OCArray<CPoliLinija3d> prazno;
    CPostavljanjePresecneGeomJig jig(prazno, oplata, 1.0);
    jig.SetTraziUgao(0);
    // A cancelled placement ends like cancelled pages do in KomandaKontGreda, with
    // PonistiNovuOplatu and nothing drawn.
    if (!jig.DoIt())
    {
        PonistiNovuOplatu();
        return;
    }
    r.P = jig.GetTransform();
    // Shift first, placement second: the order in which the outlines get them, so bars and
    // dimensions land on the formwork.
    CTransform polozaj = pomak;
    polozaj.DodajTransform(r.P);
    // It needs a name: an unnamed object would be destroyed at the end of this statement, before
    // anything is drawn.
    const CBezProvereKoordinata bezProvere(jig.GetTacku());

    if (greda.m_bCrtanjeOplate)
    {
        OCArray<AcDbObjectId> ids;
        for (int i = 0; i < oplata.GetSize(); ++i)
        {
            CPoliLinija3d poli = oplata[i];
            poli.Transformisi(r.P);
            MaterijalizujOplatu(poli, ids, 1);
        }
        if (greda.m_bKotiranjeOplate)
        {
            KotirajOplatu(greda, polozaj);
            // The distance is in drawing units and L is not, hence the division by u: 500 with u =
            // 1000 lowers the extents by 2 * 500 / 1000 = 1.
            if (!L.IsEmptyPoX())
                L.ProsiriZaTacku(
                    CTacka2d(L.GetMinTeme().GetX(), L.GetMinTeme().GetY() - 2 * greda.m_dOdstojanjeKote / u));
        }
    }

    struct SProlaz
    {
        TGenerator generator;
        bool serije;
    };
    // The order is relied on below by index: 0 stirrups, 1 bottom bars, 2 support bars, 3 top bars
    // of the parts.
    const SProlaz prolazi[] = {{&CWizardKontGreda::NapraviSerijeUzengija, true},
                               {&CWizardKontGreda::NapraviDonjeSipke, false},
                               {&CWizardKontGreda::NapraviSipkeOslonaca, false},
                               {&CWizardKontGreda::NapraviGornjeSipkeDelova, false}};
    SProlazGrede instance[4];
    for (int p = 0; p < 4; ++p)
        if (!UpisiProlaz(greda, prolazi[p].generator, prolazi[p].serije, polozaj, wizard, instance[p]))
        {
            // The guard bezProvere is still alive while the message box is open, so the flag is
            // cleared here first.
            CProveraVelikihKoordinata::m_bIskljuciProveru = 0;
            CStavrixMessageBox::MessageBoxW(
                gPyLang.Do(ZA_PREVOD(L"U tekucoj oplati nema dovoljno mesta za nove pozicije")),
                gPyLang.Do(ZA_PREVOD(L"Greska")), MB_OK);
            return;
        }

    // End markers: support and span top bars, then the bottom bars.
    std::vector<CId> sipke;
    // Parallel to sipke: 1 for a top bar, 0 for a bottom bar. The two lists must grow together.
    std::vector<int> gornje;
    for (int p : {2, 3, 1})
        for (const CId& id : instance[p].instance)
        {
            sipke.push_back(id);
            gornje.push_back(p == 1 ? 0 : 1);
        }
    gfnPostaviPokazivaceUCrtezu(sipke, gornje, tol);

    // Both stay empty when their option is off. The stirrup row takes both areas, so it has to
    // come after the bar specifications and the sections; the frame comes last, when L has taken
    // in everything placed.
    CGabarit2d S, R;
    if (greda.m_bSpecifikatori)
    {
        S = PostaviSpecifikatoreSipki(greda, sipke, r, tol);
        if (!S.IsEmptyPoX()) L.Prosiri(S);
    }
    if (greda.m_bPreseci)
    {
        R = PostaviPresekeGrede(greda, instance, wizard, H0, r, tol);
        if (!R.IsEmptyPoX()) L.Prosiri(R);
    }
    if (greda.m_bSpecifikatori)
    {
        const CGabarit2d red = PostaviSpecifikatoreUzengija(greda, instance[0].instance, S, R, r, tol);
        if (!red.IsEmptyPoX()) L.Prosiri(red);
    }
    NapraviOkvirINaslov(greda, r, tol);
}
} // namespace

void NadjiIliDodajWizard(CId& id, AWizardData const& podaci)
{
    {
        CBaseManager mgr;
        id = CWizard::NadjiIliDodaj(mgr, podaci);
    }
    // Wizards of other kinds may be stored here too; for them the cast gives null and the default
    // is left alone.
    if (const auto* greda = dynamic_cast<const CWizardKontGreda*>(&podaci))
        CRegUtility().WriteText(L"Init", L"Default sidrenje", greda->m_strBetonZaSidrenje, 2, 1);
}

void KomandaKontGreda(CFilerUser const* podaci)
{
    CZapisnikUlaza::Zabelezi("KomandaKontGreda", podaci);
    CResourceScope resursi(ghElementWizardsInstance);
    OcistiStanjeOplateGrede();
    CConfigSetKontGreda skupovi(true);
    // With null the pages start from the record the sets supply; otherwise the stored input
    // replaces it before the first page opens.
    if (podaci)
    {
        CWizardKontGreda ulaz;
        ulaz.generic_copy(*podaci);
        skupovi.getW().generic_copy(ulaz);
    }
    // Cancelled pages leave before the record is stored, so no wizard entry is made for them.
    if (!VodiKrozStrane(skupovi))
    {
        PonistiNovuOplatu();
        return;
    }
    const CWizardKontGreda& greda = skupovi.getR();
    CId wizard;
    NadjiIliDodajWizard(wizard, greda);
    NapraviGredu(greda, wizard);
}
