#include "elementwizards/retainingwall/ui/KomandaPotporniZid.h"
#include "elementwizards/framework/ZapisnikUlaza.h"
#include "elementwizards/framework/ui/BezProvereKoordinata.h"
#include "elementwizards/framework/ui/KomandeWizarda.h"
#include "elementwizards/framework/ui/KreiranjeWizarda.h"
#include "elementwizards/retainingwall/SkupoviPotpornogZida.h"
#include "elementwizards/retainingwall/ui/PotporniZid1Dlg.h"
#include "elementwizards/retainingwall/ui/PotporniZid6Dlg.h"
#include "elementwizards/retainingwall/ui/PotporniZid7Dlg.h"
#include "elementwizards/retainingwall/ui/PotporniZidSipkeDlg.h"
#include "elementwizards/retainingwall/ui/PotporniZidZonaDlg.h"
#include "command/core/DodavanjeUModelSpace.h"
#include "command/core/DuzinaJig.h"
#include "command/core/PostavljanjePresecneGeomJig.h"
#include "command/core/UgaoJig.h"
#include "command/typical/KomandaTipskaSipka.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Instanca.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/Wizard.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "uicontrols/ResourceScope.h"

#include <memory>
#include <vector>

void (*gfnKotaOplatePotpornogZida)(const SKotaOplatePotpornogZida& kota) = nullptr;

namespace
{
using W = CWizardPotporniZid;
using S = CStranicaPotpornogZida;

// Shows the page until it leaves by a way that is not a pick: a pick takes an angle (page 1's
// faces and base) or a length in the drawing and shows the same page again with the value; a
// cancelled pick leaves cancel, which applies nothing. The way out: 0 forward, 1 cancel, 2 back.
// Page 7 has no picks: another code finishes like forward.
template <class Dlg> int Prikazi(Dlg& strana, int broj)
{
    for (;;)
    {
        if (strana.DoModal() == -1) strana.m_nRezultat = S::erOdustani;
        const int kod = strana.m_nRezultat;
        if (kod == S::erNapred || kod == S::erOdustani) return kod;
        if (kod == S::erNazad && broj > 1) return kod;
        if (broj == S::kBrojStranica) return S::erNapred;
        if (broj == 1 && CPotporniZid1Dlg::IzborUgla(kod))
        {
            CUgaoJig jig;
            if (jig.Unos())
                strana.m_dIzabranaVrednost = CPotporniZid1Dlg::UgaoPravca(jig.GetUgao());
            else
                strana.m_nRezultat = S::erOdustani;
            continue;
        }
        CDuzinaJig jig;
        if (jig.Unos(NulaDozvoljenaPotporniZid(broj, kod) ? 1 : 0))
            strana.m_dIzabranaVrednost = jig.GetDuzina();
        else
            strana.m_nRezultat = S::erOdustani;
    }
}

template <class Dlg> int Strana(CConfigSetPotporniZid& skup, int broj)
{
    Dlg dlg(&skup);
    return Prikazi(dlg, broj);
}

// The pages in their order; true when finished on page 7.
bool VodiKrozStrane(CConfigSetPotporniZid& skup)
{
    int strana = 1;
    for (;;)
    {
        int kod = S::erOdustani;
        switch (strana)
        {
        case 1:
            kod = Strana<CPotporniZid1Dlg>(skup, 1);
            break;
        case 2:
            kod = Strana<CPotporniZid2Dlg>(skup, 2);
            break;
        case 3:
            kod = Strana<CPotporniZid3Dlg>(skup, 3);
            break;
        case 4:
            kod = Strana<CPotporniZid4Dlg>(skup, 4);
            break;
        case 5:
            kod = Strana<CPotporniZid5Dlg>(skup, 5);
            break;
        case 6:
            kod = Strana<CPotporniZid6Dlg>(skup, 6);
            break;
        default:
            kod = Strana<CPotporniZid7Dlg>(skup, 7);
            break;
        }
        if (kod == S::erOdustani) return false;
        if (kod == S::erNazad)
            --strana;
        else if (strana == S::kBrojStranica)
            return true;
        else
            ++strana;
    }
}

using namespace kreiranje_wizarda;

// A group of the reinforcement's dimensions, when its flag is set and it has entities: the
// class's default style from the input, then each entity through the dimensioning interface.
void Kotiraj(int zastavica, EKlasaStilaKotiranja klasa, const CString& stil, const std::vector<CId>& ids)
{
    if (!zastavica || ids.empty()) return;
    PostaviPodrazumevaniStil(klasa, stil);
    KotirajInterfejsom(ids);
}

// The entities of a plan moved by P and tied to the wizard, committed whole: the new ids of the
// bars, the series in section and the meshes in section (with their mesh positions). False when
// the plan does not fit. After bars the last new position becomes the current one.
struct SNapravljeno
{
    std::vector<CId> sipke, serije, mreze, pozicijeMreza;
};
bool Primeni(CPlanKreiranja& plan, const CTransform& P, const CId& wizard, bool pozicijeSipki,
             SNapravljeno& napravljeno)
{
    std::vector<int> vrste(plan.BrojEntiteta(), -1), pozicije(plan.BrojEntiteta(), -1);
    for (int i = 0; i < plan.BrojEntiteta(); ++i)
    {
        S4Entity* e = plan.Entitet(i);
        if (auto* instanca = dynamic_cast<AInstanca*>(e))
        {
            instanca->transformBy(P.GetAcGeMatrix3d());
            instanca->SetWizard(wizard);
        }
        vrste[i] = dynamic_cast<const CSipka*>(e)                          ? 0
                   : dynamic_cast<const CKonstSerijaUpoprecnomPreseku*>(e) ? 1
                   : dynamic_cast<const CMrezaUPreseku*>(e)                ? 2
                                                                           : -1;
        pozicije[i] = plan.PozicijaEntiteta(i);
    }
    CBaseManager mgr;
    const CPlanKreiranja::SRezultat rezultat = plan.Primeni(mgr);
    if (!rezultat) return false;
    for (size_t i = 0; i < rezultat.entiteti.size() && i < vrste.size(); ++i)
    {
        const CId& id = rezultat.entiteti[i];
        if (id.IsNull()) continue;
        if (vrste[i] == 0) napravljeno.sipke.push_back(id);
        if (vrste[i] == 1) napravljeno.serije.push_back(id);
        if (vrste[i] == 2 && pozicije[i] >= 0 && pozicije[i] < (int)rezultat.pozicije.size())
        {
            napravljeno.mreze.push_back(id);
            napravljeno.pozicijeMreza.push_back(rezultat.pozicije[pozicije[i]]);
        }
    }
    if (pozicijeSipki && !rezultat.pozicije.empty())
    {
        CId idDokumenta;
        if (CDokument::exists(mgr, idDokumenta))
            if (TOtvoreno<CDokument> dokument(mgr, idDokumenta, true); dokument)
                dokument->SetTekucaPozicija(rezultat.pozicije.back());
    }
    return true;
}

// Each new mesh in section filled with the sheets of its mesh position.
void PoplocajMreze(const SNapravljeno& n, double k)
{
    CBaseManager mgr;
    for (size_t i = 0; i < n.mreze.size(); ++i)
    {
        TOtvoreno<const CPozicijaMreze> pozicija(mgr, n.pozicijeMreza[i]);
        TOtvoreno<CMrezaUPreseku> mreza(mgr, n.mreze[i], true);
        if (pozicija && mreza) PoplocajMrezuUPreseku(*mreza, *pozicija, k);
    }
}

// The chains of the formwork's four sides, placed by the user, each side with its fixed flags.
void KotirajOplatu(const W& zid, const OCArray<CPoliLinija3d>& kontura, const CTransform& SP,
                   const CTransform& P)
{
    const CToler& tol = CToler::gDefltTol;
    const CVektor2d x(1, 0);
    CKotiranjeOplateJig jig(kontura, P, x, 0, tol, nullptr);
    if (!jig.DoIt()) return;
    // The style of exactly that name becomes the drawing's current one.
    const AcDbObjectId stil = StilKoteOplate(zid.DajStilKotiranjaOplate());
    if (AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase(); db && !stil.isNull())
        db->setDimstyle(stil);
    OCArray<CDuz> strane[4];
    zid.DajIviceZaKotiranje(strane[0], strane[1], strane[2], strane[3]);
    // After x: the flag, y, three flags; the last int.
    struct SZastavice
    {
        int sleva, odozdo, poravnaj, bezVertikalnih, bezHorizontalnih;
    };
    static const SZastavice zastavice[4] = {
        {1, 0, 0, 0, 1}, {0, 0, 0, 0, 1}, {0, 0, 0, 1, 0}, {0, 1, 0, 1, 0}};
    for (int i = 0; i < 4; ++i)
    {
        OCArray<CPoliLinija3d> linije;
        for (int j = 0; j < strane[i].GetSize(); ++j)
        {
            const CDuz& d = strane[i][j];
            linije.Add(Linija(CDuz2d(d.GetTeme1().To2d(), d.GetTeme2().To2d()), SP));
        }
        const SZastavice& z = zastavice[i];
        SKotaOplatePotpornogZida kota;
        kota.strana = i;
        kota.segmenata = (size_t)linije.GetSize();
        kota.x = jig.GetXofset();
        kota.y = jig.GetYofset();
        kota.sleva = z.sleva;
        kota.odozdo = z.odozdo;
        kota.poravnaj = z.poravnaj;
        kota.bezVertikalnih = z.bezVertikalnih;
        kota.bezHorizontalnih = z.bezHorizontalnih;
        kota.stil = stil;
        if (gfnKotaOplatePotpornogZida) gfnKotaOplatePotpornogZida(kota);
        if (linije.GetSize() == 0) continue;
        CKotiranjeOplate(linije, P, x, tol)
            .Kotiraj(kota.x, z.sleva, kota.y, z.odozdo, z.poravnaj, z.bezVertikalnih, stil, 1.0, -1, -1,
                     nullptr, tol, 0, z.bezHorizontalnih);
    }
}

// The wall in the drawing after its input is stored: placement, formwork, reinforcement, meshes
// and the dimensions asked for. The large-coordinate check is on again on every way out.
void NapraviZid(const W& zid, const CId& wizard)
{
    double m = 1;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        if (const CDokument* d = CDokument::getR(mgr))
        {
            if (d->GetKolikoJeMetaraACADUnit() > 0) m = d->GetKolikoJeMetaraACADUnit();
            mgr.closeobj(d);
        }
    }
    CTransform S;
    S.Skaliraj(CTacka(0, 0, 0), 1 / m);

    OCArray<CDuz2d> ivice;
    zid.DajGeometrijuPreseka(1, ivice, nullptr, nullptr);
    OCArray<CPoliLinija3d> kontura, prazno;
    for (int i = 0; i < ivice.GetSize(); ++i)
        kontura.Add(Linija(ivice[i], S));

    CPostavljanjePresecneGeomJig jig(prazno, kontura, 1.0);
    jig.SetTraziUgao(0);
    if (!jig.DoIt()) return;
    const CTransform P = jig.GetTransform();
    CTransform SP(S);
    SP.DodajTransform(P);
    const CBezProvereKoordinata bezProvere(jig.GetTacku());

    if (zid.DajCrtanjeOplate())
    {
        OCArray<AcDbObjectId> ids;
        for (int i = 0; i < kontura.GetSize(); ++i)
        {
            kontura[i].Transformisi(P);
            MaterijalizujOplatu(kontura[i], ids, 0);
        }
    }

    SNapravljeno napravljeno;
    if (zid.DajArmatura())
    {
        CPlanKreiranja sipke;
        if (!MaterijalizujArmaturuPotpornogZida(zid, sipke) || !Primeni(sipke, P, wizard, true, napravljeno))
        {
            NemaMesta();
            return;
        }
        CPlanKreiranja mreze;
        if (!zid.MaterijalizujMrezeUPreseku(mreze) || !Primeni(mreze, P, wizard, false, napravljeno))
        {
            NemaMesta();
            return;
        }
        PoplocajMreze(napravljeno, 1 / m);
        Kotiraj(zid.DajKotePoduzneSipke(), EKlasaStilaKotiranja::Sipka, zid.DajStilKotePoduzneSipke(),
                napravljeno.sipke);
        Kotiraj(zid.DajKoteSerijeUPreseku(), EKlasaStilaKotiranja::SerijaUPoprecnomPreseku,
                zid.DajStilKoteSerijeUPreseku(), napravljeno.serije);
        Kotiraj(zid.DajKoteMrezeUPreseku(), EKlasaStilaKotiranja::Mreza, zid.DajStilKoteMrezeUPreseku(),
                napravljeno.mreze);
    }
    if (zid.DajCrtanjeOplate() && zid.DajKotiranjeOplate()) KotirajOplatu(zid, kontura, SP, P);
}
} // namespace

bool NulaDozvoljenaPotporniZid(int strana, int kod)
{
    switch (strana)
    {
    case 1:
        return kod == 8 || kod == 11;
    case 2:
        return kod == 5 || kod == 6;
    case 3:
        return kod == 4 || kod == 5;
    default:
        return false;
    }
}

void NadjiIliNapraviWizard(CId& id, AWizardData const& podaci)
{
    CBaseManager mgr;
    id = CWizard::NadjiIliDodaj(mgr, podaci);
}

void KomandaPotporniZid(AWizardData const* podaci)
{
    CZapisnikUlaza::Zabelezi("KomandaPotporniZid", podaci);
    CResourceScope resursi(ghElementWizardsInstance);
    CConfigSetPotporniZid skup(true);
    if (podaci)
    {
        W ulaz;
        ulaz.generic_copy(*podaci);
        skup.getW().generic_copy(ulaz);
    }
    if (!VodiKrozStrane(skup)) return;
    const W& zid = skup.getR();
    // Neither the formwork nor the reinforcement: nothing is drawn and no input is stored.
    if (!zid.DajCrtanjeOplate() && !zid.DajArmatura()) return;
    CId wizard;
    NadjiIliNapraviWizard(wizard, zid);
    NapraviZid(zid, wizard);
}

void RegistrujStranicePotpornogZida(HINSTANCE module)
{
    CPotporniZid1Dlg::RegistrujResurse(module);
    CPotporniZid2Dlg::RegistrujResurse(module);
    CPotporniZid3Dlg::RegistrujResurse(module);
    CPotporniZid4Dlg::RegistrujResurse(module);
    CPotporniZid5Dlg::RegistrujResurse(module);
    CPotporniZid6Dlg::RegistrujResurse(module);
    CPotporniZid7Dlg::RegistrujResurse(module);
}
