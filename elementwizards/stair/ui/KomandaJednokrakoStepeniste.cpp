#include "elementwizards/stair/ui/KomandaJednokrakoStepeniste.h"
#include "elementwizards/framework/ZapisnikUlaza.h"
#include "elementwizards/framework/ui/BezProvereKoordinata.h"
#include "elementwizards/framework/ui/KomandeWizarda.h"
#include "elementwizards/framework/ui/KreiranjeWizarda.h"
#include "elementwizards/stair/SkupoviStepenista.h"
#include "elementwizards/stair/ui/ArmaturaPodestaDlg.h"
#include "elementwizards/stair/ui/JednokrakoStepeniste1Dlg.h"
#include "elementwizards/stair/ui/JednokrakoStepeniste4Dlg.h"
#include "elementwizards/stair/ui/JednokrakoStepeniste5Dlg.h"
#include "command/core/DodavanjeUModelSpace.h"
#include "command/core/DuzinaJig.h"
#include "command/core/KotiranjeInterface.h"
#include "command/core/PostavljanjePresecneGeomJig.h"
#include "command/tiling/PodesavanjePolozajaSerija.h"
#include "command/typical/KomandaTipskaSipka.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityStoreUtils.h"
#include "entitystore/Instanca.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "entitystore/Referenca.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/Wizard.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "settings/AcadLayers.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "uicontrols/ResourceScope.h"
#include "uicontrols/StavrixMessageBox.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
using W = CWizardJednokrakoStepeniste;

// Shows the page until it leaves by a way that is not a pick: a pick measures a length in the
// drawing (a cancelled one leaves cancel, which applies nothing) and shows the page again. The
// way out: 0 forward, 1 cancel, 2 back. On page 5 every other code finishes like forward.
template <class Dlg> int Prikazi(Dlg& strana, int broj)
{
    for (;;)
    {
        if (strana.DoModal() == -1) strana.m_nRezultat = CStranicaStepenista::erOdustani;
        const int kod = strana.m_nRezultat;
        if (kod == CStranicaStepenista::erNapred || kod == CStranicaStepenista::erOdustani) return kod;
        if (kod == CStranicaStepenista::erNazad && broj > 1) return kod;
        if (broj == CStranicaStepenista::kBrojStranica) return CStranicaStepenista::erNapred;
        CDuzinaJig jig;
        if (jig.Unos(NulaDozvoljenaStepeniste(broj, kod) ? 1 : 0))
            strana.m_dUnetaDuzina = jig.GetDuzina();
        else
            strana.m_nRezultat = CStranicaStepenista::erOdustani;
    }
}

// The pages in their order; true when finished on the display page.
bool VodiKrozStrane(CConfigSetJednokrakoStepeniste& skup)
{
    int strana = 1;
    for (;;)
    {
        int kod = CStranicaStepenista::erOdustani;
        switch (strana)
        {
        case 1:
        {
            CJednokrakoStepeniste1Dlg dlg(&skup);
            kod = Prikazi(dlg, 1);
            break;
        }
        case 2:
        {
            CJednokrakoStepeniste2Dlg dlg(&skup);
            kod = Prikazi(dlg, 2);
            break;
        }
        case 3:
        {
            CJednokrakoStepeniste3Dlg dlg(&skup);
            kod = Prikazi(dlg, 3);
            break;
        }
        case 4:
        {
            CJednokrakoStepeniste4Dlg dlg(&skup);
            kod = Prikazi(dlg, 4);
            break;
        }
        default:
        {
            CJednokrakoStepeniste5Dlg dlg(&skup);
            kod = Prikazi(dlg, 5);
            break;
        }
        }
        if (kod == CStranicaStepenista::erOdustani) return false;
        if (kod == CStranicaStepenista::erNazad)
            --strana;
        else if (strana == CStranicaStepenista::kBrojStranica)
            return true;
        else
            ++strana;
    }
}

using namespace kreiranje_wizarda;

// The reinforcement planned for the current formwork and written in one transaction: the
// transverse position first, then the main groups; the entities of a view that is off are left
// out, so no position stays without one. Every number is checked before anything is added.
bool NapraviArmaturu(const W& s, const CTransform& P, const CTransform& T, const CId& wizard,
                     std::vector<CId>& serijeUOsnovi, std::vector<CId>& serijeUPreseku,
                     std::vector<CId>& sipke)
{
    const CToler& tol = CToler::gDefltTol;
    CPlanKreiranja plan;
    CArray<int, int> gornjaZona;
    if (!s.NapraviPoprecnuArmaturu(plan, gornjaZona, tol) || !s.NapraviGlavneSipke(plan, gornjaZona, 0, tol))
        return false;
    CTransform TP(T);
    TP.DodajTransform(P);
    int uOsnovi = 0;
    for (int i = 0; i < plan.BrojEntiteta(); ++i)
    {
        auto* instanca = dynamic_cast<AInstanca*>(plan.Entitet(i));
        if (!instanca) continue;
        const bool osnova = dynamic_cast<CKonstSerijaUosnovi*>(instanca) != nullptr;
        if (osnova ? !s.m_bPogledOdozgo : !s.m_bPogledSaStrane)
        {
            if (osnova) ++uOsnovi;
            plan.Izostavi(i);
            continue;
        }
        instanca->transformBy((osnova ? TP : P).GetAcGeMatrix3d());
        instanca->SetWizard(wizard);
        if (osnova)
        {
            const int gore = uOsnovi < gornjaZona.GetSize() ? gornjaZona[uOsnovi] : 0;
            ++uOsnovi;
            plan.PostaviLejer(i, CId(StandardniLejerId(gore ? eslGornjaZona : eslDonjaZona)));
        }
    }
    std::vector<int> vrste(plan.BrojEntiteta(), -1);
    for (int i = 0; i < plan.BrojEntiteta(); ++i)
    {
        const S4Entity* e = plan.Entitet(i);
        vrste[i] = dynamic_cast<const CKonstSerijaUosnovi*>(e)             ? 0
                   : dynamic_cast<const CKonstSerijaUpoprecnomPreseku*>(e) ? 1
                   : dynamic_cast<const CSipka*>(e)                        ? 2
                                                                           : -1;
    }
    CBaseManager mgr;
    const CPlanKreiranja::SRezultat rezultat = plan.Primeni(mgr);
    if (!rezultat) return false;
    for (size_t i = 0; i < rezultat.entiteti.size() && i < vrste.size(); ++i)
    {
        if (rezultat.entiteti[i].IsNull()) continue;
        if (vrste[i] == 0) serijeUOsnovi.push_back(rezultat.entiteti[i]);
        if (vrste[i] == 1) serijeUPreseku.push_back(rezultat.entiteti[i]);
        if (vrste[i] == 2) sipke.push_back(rezultat.entiteti[i]);
    }
    if (!rezultat.pozicije.empty())
    {
        CId idDokumenta;
        if (CDokument::exists(mgr, idDokumenta))
            if (TOtvoreno<CDokument> dokument(mgr, idDokumenta, true); dokument)
                dokument->SetTekucaPozicija(rezultat.pozicije.back());
    }
    return true;
}

// The stair in the drawing after its input is stored: placement, formwork, reinforcement and
// the dimensions asked for. The large-coordinate check is on again on every way out.
void NapraviStepeniste(const W& s, const CId& wizard)
{
    const CToler& tol = CToler::gDefltTol;
    double k = 1;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        if (const CDokument* d = CDokument::getR(mgr))
        {
            if (d->GetKolikoJeMetaraACADUnit() > 0) k = d->GetKolikoJeMetaraACADUnit();
            mgr.closeobj(d);
        }
    }
    CTransform S;
    S.Skaliraj(CTacka(0, 0, 0), 1 / k);

    OCArray<CPoliLinija3d> bocno, odozgo, sve, prazno;
    bool imaGabarit = false;
    double najvecaY = 0;
    if (s.m_bPogledSaStrane)
    {
        OCArray<CDuz2d> kontura;
        OCArray<CPoliLinija2d> bars;
        CArray<double, double> precnici;
        s.NapraviCrtezStranice(1, kontura, bars, precnici, nullptr, nullptr, 1, 1);
        for (int i = 0; i < kontura.GetSize(); ++i)
        {
            for (const CTacka2d& t : {kontura[i].GetTeme1(), kontura[i].GetTeme2()})
            {
                najvecaY = imaGabarit ? std::max(najvecaY, t.GetY()) : t.GetY();
                imaGabarit = true;
            }
            if (!kontura[i].IsEmpty()) bocno.Add(Linija(kontura[i], S));
        }
    }
    // The top view lies above the side view, at 1.8 times its top level.
    CTransform T;
    if (imaGabarit) T.Transliraj(CVektor(0, 1.8 * najvecaY / k, 0));
    if (s.m_bPogledOdozgo)
    {
        OCArray<CDuz2d> osnova;
        s.DajLinijeOsnove(osnova);
        CTransform ST(S);
        ST.DodajTransform(T);
        for (int i = 0; i < osnova.GetSize(); ++i)
            if (!osnova[i].IsEmpty()) odozgo.Add(Linija(osnova[i], ST));
    }
    for (const OCArray<CPoliLinija3d>* lista : {&bocno, &odozgo})
        for (int i = 0; i < lista->GetSize(); ++i)
            sve.Add((*lista)[i]);

    CPostavljanjePresecneGeomJig jig(prazno, sve, 1.0);
    jig.SetTraziUgao(0);
    if (!jig.DoIt()) return;
    const CTransform P = jig.GetTransform();
    const CBezProvereKoordinata bezProvere(jig.GetTacku());

    if (s.m_bPrikazOplate)
    {
        OCArray<AcDbObjectId> ids;
        for (int i = 0; i < sve.GetSize(); ++i)
        {
            CPoliLinija3d poli = sve[i];
            poli.Transformisi(P);
            MaterijalizujOplatu(poli, ids, 1);
        }
    }

    std::vector<CId> serijeUOsnovi, serijeUPreseku, sipke;
    if (s.m_bPrikazArmature)
    {
        if (!NapraviArmaturu(s, P, T, wizard, serijeUOsnovi, serijeUPreseku, sipke))
        {
            CProveraVelikihKoordinata::m_bIskljuciProveru = 0;
            NemaMesta();
            return;
        }
        if (!serijeUOsnovi.empty())
        {
            CArray<CId, CId const&> ids;
            for (const CId& id : serijeUOsnovi)
                ids.Add(id);
            CMapaPocPodataka mapa(10);
            CPodesavanjePolozajaSerija::PodesavanjePolozaja(ids, mapa, 0);
        }
    }

    if (s.m_bPogledSaStrane && s.m_bPrikazOplate && s.m_bKoteOplate)
    {
        OCArray<CPoliLinija3d> linije;
        s.DajLinijeOplateZaKote(linije);
        for (int i = 0; i < linije.GetSize(); ++i)
            linije[i].Transformisi(P);
        const CVektor2d x(1, 0);
        CKotiranjeOplateJig kote(linije, P, x, 0, tol, nullptr);
        if (kote.DoIt())
        {
            const AcDbObjectId stil = StilKoteOplate(s.m_strStilKoteOplate);
            if (AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase(); db && !stil.isNull())
                db->setDimstyle(stil);
            const double a = kote.GetXofset(), c = kote.GetYofset();
            CKotiranjeOplate(linije, P, x, tol)
                .Kotiraj(a, kote.GetSleva(), c, kote.GetOdozdo(), 1, 0, stil, 1.0, -1, -1, nullptr, tol,
                         std::min(a / 5, c / 5), 0);
        }
    }
    if (s.m_bKoteSerijeUOsnovi && !serijeUOsnovi.empty())
    {
        PostaviPodrazumevaniStil(SerijaUOsnovi, s.m_strStilKoteSerijeUOsnovi);
        for (const CId& id : serijeUOsnovi)
            CKota::KotirajSerijuUOsnovi(id);
    }
    if (s.m_bKoteSerijeUPoprecnomPreseku && !serijeUPreseku.empty())
    {
        PostaviPodrazumevaniStil(SerijaUPoprecnomPreseku, s.m_strStilKoteSerijeUPoprecnomPreseku);
        KotirajInterfejsom(serijeUPreseku);
    }
    if (s.m_bKotePoduzneSipke && !sipke.empty())
    {
        PostaviPodrazumevaniStil(Sipka, s.m_strStilKotePoduzneSipke);
        KotirajInterfejsom(sipke);
    }
}
} // namespace

bool NulaDozvoljenaStepeniste(int strana, int kod)
{
    switch (strana)
    {
    case 1:
        return CJednokrakoStepeniste1Dlg::NulaDozvoljena(kod);
    case 2:
        return kod != 3;
    case 3:
        return true;
    default:
        return false;
    }
}

void NadjiIliNapraviWizardStepenista(CId& id, AWizardData const& podaci)
{
    CBaseManager mgr;
    id = CWizard::NadjiIliDodaj(mgr, podaci);
}

void KomandaJednokrakoStepeniste(AWizardData const* podaci)
{
    CZapisnikUlaza::Zabelezi("KomandaJednokrakoStepeniste", podaci);
    CResourceScope resursi(ghElementWizardsInstance);
    CConfigSetJednokrakoStepeniste skup(true);
    if (podaci)
    {
        W ulaz;
        ulaz.generic_copy(*podaci);
        skup.getW().generic_copy(ulaz);
    }
    if (!VodiKrozStrane(skup)) return;
    const W& s = skup.getR();
    // Without a view nothing is drawn and no input is stored.
    if (!s.m_bPogledSaStrane && !s.m_bPogledOdozgo) return;
    CId wizard;
    NadjiIliNapraviWizardStepenista(wizard, s);
    NapraviStepeniste(s, wizard);
}

void RegistrujStraniceStepenista(HINSTANCE module)
{
    CJednokrakoStepeniste1Dlg::RegistrujResurse(module);
    CJednokrakoStepeniste2Dlg::RegistrujResurse(module);
    CJednokrakoStepeniste3Dlg::RegistrujResurse(module);
    CJednokrakoStepeniste4Dlg::RegistrujResurse(module);
    CJednokrakoStepeniste5Dlg::RegistrujResurse(module);
}
