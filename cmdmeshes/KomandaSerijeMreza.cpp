/*
 * Places a series of mesh sheets over an area by driving a small state machine: area, dialog,
 * creation, end. The steps share one global record, gZadnjiUnosSerijeMreza, which the area step
 * fills, the dialog works on and the creation step copies onto a sample mesh. That sample is owned
 * by the run until it is added to a position, and the record only points to it in the meantime.
 * The preliminary checks must come first, because they put the document's metres per unit into the
 * record.
 */
#include "cmdmeshes/KomandaSerijeMreza.h"
#include "cmdmeshes/KomandaPojedinacneMreze.h"
#include "cmdmeshes/KomandeMreza.h"
#include "cmdmeshes/PokretacSerijeMreza.h"
#include "cmdmeshes/ZadnjiUnosMreza.h"
#include "command/core/Ads.h"
#include "coresvc/RegUtility.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/Oplata.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "ui/Cursor.h"

#include <memory>

namespace
{
// The reference sheet of the record and its tiling options on the mesh.
void RefTablaIPoplocavanje(const SZadnjiUnosMreza& z, ::CMreza& m)
{
    // Called twice in a run: for the sample shown in the dialog and again at creation, so that the
    // final mesh carries the record as the dialog left it.
    CReferentnaTabla& ref = m.GetRefTablaW();
    ref.SetRefTacka(z.m_refTacka);
    ref.SetOrijentacija(CVektor(z.m_vOrijentacija.GetX(), z.m_vOrijentacija.GetY(), 0));
    ref.SetUpravan(CVektor(z.m_vUpravan.GetX(), z.m_vUpravan.GetY(), 0));
    ref.SetUgaoNagiba(z.m_dUgaoNagiba);
    ref.SetPravacNagiba(z.m_nPravacNagiba);
    CPodaciPoplocavanja& pop = m.GetPoplocavanje();
    pop.SetDB(z.m_dDB);
    pop.SetDL(z.m_dDL);
    pop.SetToler(z.m_dToler);
    pop.SetAutoPop(z.m_bAutoPop ? 1 : 0);
    pop.SetAutoB(z.m_nAutoB);
    pop.SetAutoL(z.m_nAutoL);
    pop.SetCikCakPop(z.m_bCikCakPop ? 1 : 0);
    // The flag is stored inverted: true in the record becomes side 0 on the mesh, false becomes
    // side 1.
    pop.SetCikCakStrana(z.m_bCikCakPoB ? 0 : 1);
}

// Step 1: the area and the record of the new series; the next step.
int Oblast(::CMreza& uzorak)
{
    SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    CPovrsina3d oblast;
    if (!CAds::GetPovrsina3d(oblast, ZA_PREVOD(L"Oblast"))) return eksKraj;
    // An area beyond the large-coordinate limit is not tiled: the command ends.
    if (!CProveraVelikihKoordinata::Provera(oblast.GetGabarit())) return eksKraj;
    const CKarakteristikeMreze t = gBazaTipskihMreza.GetZadnjaIzabrana();
    const double u = z.m_dMetaraPoJedinici;

    CVektor2d x, y;
    // The inverse transform takes space into the area's own plane, so x and y come out in the
    // coordinates in which the contour is stored.
    const bool moguca = OsePogleda(x, y, oblast.GetInvTransform());

    // Read before the assignments below, so that the values set for a new series win over whatever
    // the registry gives for the same fields.
    z.CitajIzRegistra();
    z.m_oblast = oblast;
    z.m_nDijagonala = 0;
    z.m_dB = t.GetB();
    z.m_dL = t.GetL();
    const CPoliLinija2d* kontura = oblast.GetPovrsina2d().GetKontura();
    // The reference sheet starts at the first vertex of the contour, or at the default point when
    // the contour has no vertices.
    z.m_refTacka = kontura->BrojCvorova() > 0 ? kontura->GetCvor(0) : CTacka2d();
    // Catalogue sizes are in metres, so dividing by metres per unit gives the length in drawing
    // units: a width of 2.15 at 0.001 m per unit makes a vector 2150 long. The starting copy keeps
    // this direction apart from the current one.
    z.m_vOrijentacijaPolazna = z.m_vOrijentacija = x * (t.GetB() / u);
    z.m_vUpravanPolazni = z.m_vUpravan = y * (t.GetL() / u);
    z.m_dUgaoNagiba = 0.0;
    z.m_nPravacNagiba = 0;
    z.m_bRefTablaMoguca = moguca;
    z.m_dDB = t.GetDB();
    z.m_dDL = t.GetDL();
    z.m_dToler = 0.0;
    z.m_bAutoPop = false;
    z.m_bCikCakPop = false;
    z.m_bCikCakPoB = true;

    uzorak.GetOblast().SetPovrsinaPO(oblast);
    uzorak.SetDijagonal(z.m_nDijagonala);
    RefTablaIPoplocavanje(z, uzorak);
    // A borrowed pointer: the sample still belongs to PostaviMrezeUOblasti, which clears this
    // field at the end of the run.
    z.m_pMreza = &uzorak;
    return eksDijalog;
}

// Step 4: the position found or made in the chosen formwork and the sample mesh tiling the
// area; true when the sample was handed to the drawing.
bool Kreiraj(::CMreza& m)
{
    SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    CWaitCursor cekanje;
    CBaseManager mgr(nullptr, etlLevel1);
    COplata* o = IzabranaOplata(mgr, z);
    if (!o) return false;
    const CId idPozicija = PozicijaZaMrezu(mgr, *o, z);
    ZapamtiTipove(z);

    auto* p = dynamic_cast<CPozicijaMreze*>(mgr.getobjW(idPozicija));
    // The id is null when the formwork refuses a new position; false then tells the caller that
    // the sample is still its own to destroy.
    if (!p)
    {
        mgr.closeobj(o);
        return false;
    }
    // Compared before writing, because the position is redrawn at the end only if its additional
    // mark really changed.
    const bool novaOznaka = p->DajStrDodatnuOznaku() != z.m_strDodatnaOznaka;
    if (novaOznaka) p->PostaviStrDodatnuOznaku(z.m_strDodatnaOznaka);

    m.GetOblast().SetPovrsinaPO(z.m_oblast);
    m.SetStilKotiranja(z.m_strStilKotiranja);
    // The chosen dimension style also becomes the default for meshes.
    CDefaultStilKoteEntiteta::Objekat().Postavi(Mreza, z.m_strStilKotiranja, 0);
    m.SetDijagonal(z.m_nDijagonala);
    m.SetKomentar(z.m_strKomentar);
    m.SetObostrano(z.m_bObostrano);
    m.SetSpecifikacija(z.m_bSpecifikacija);
    m.SetPravacNosenja(z.m_bPravacNosenja);
    m.SetSvudaGlavnaKota(z.m_nSvudaGlavnaKota);
    CRegUtility r;
    r.WriteInt(SZadnjiUnosMreza::kSekcija, SZadnjiUnosMreza::kSvudaGlavnaKota, z.m_nSvudaGlavnaKota, 3, 1);
    m.SetPrikazZaobljen(z.m_prikaz.m_bPrikazZaobljen);
    m.SetPrikazSaDebljinom(z.m_prikaz.m_nPrikazSaDebljinom);
    z.m_prikaz.PrebaciUInstSopstvenePodatkePrikaza(m);
    m.SetKoefVelKote(z.m_prikaz.m_dKoefVelKote);
    RefTablaIPoplocavanje(z, m);
    // Has to follow the copying of the tiling options and precede the tiling, which reads the mesh
    // as it is set up by now.
    m.GetPoplocavanje().SetIzotropna(IzotropnaPozicija(*p) ? 1 : 0);
    CPoplocavanje(m, *p, z.m_dMetaraPoJedinici, CPozicijaMreze::kTolerancijaPoplocavanja)
        .Poplocaj(nullptr, nullptr, nullptr);
    r.WriteInt(SZadnjiUnosMreza::kSekcija, SZadnjiUnosMreza::kRazlomakB, z.m_nAutoB, 3, 1);
    r.WriteInt(SZadnjiUnosMreza::kSekcija, SZadnjiUnosMreza::kRazlomakL, z.m_nAutoL, 3, 1);

    // From here the mesh is the drawing's, also when the position refuses it.
    z.m_pMreza = nullptr;
    const CId idMreza = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->DodajNovi(&m, mgr);
    // A new series changes the formwork's schedules as a single sheet does.
    if (!idMreza.IsNull()) o->ZaprljaneTablice(COplata::evtMreze);
    mgr.closeobj(p);
    mgr.closeobj(o);
    // True even though nothing was added: the sample has been handed over, and false would make
    // the caller destroy it as well.
    if (idMreza.IsNull()) return true;
    NovaMrezaUCrtezu(mgr, idPozicija, idMreza);
    if (novaOznaka) mgr.deepObjRedraw(idPozicija);
    return true;
}
} // namespace

void PostaviMrezeUOblasti(int& korak)
{
    SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    // The unique_ptr covers every way out that does not hand the mesh over, such as a cancelled
    // area or dialog.
    auto uzorak = std::make_unique<::CMreza>();
    korak = eksPocetak;
    while (korak != eksKraj)
        switch (korak)
        {
        case eksPocetak:
            korak = eksOblast;
            break;
        case eksOblast:
            korak = Oblast(*uzorak);
            break;
        case eksDijalog:
            // A dialog that cannot run leaves the run cancelled.
            korak = eksOdustani;
            // 1 creates and 2 cancels; any other result keeps the step at the dialog, so the loop
            // shows it again.
            switch (PokreniNovuSeriju())
            {
            case 1:
                korak = eksKreiraj;
                break;
            case 2:
                korak = eksOdustani;
                break;
            default:
                korak = eksDijalog;
                break;
            }
            break;
        case eksKreiraj:
            // Ownership is given up only after a true result; otherwise the sample is destroyed
            // when the function returns.
            if (Kreiraj(*uzorak)) uzorak.release();
            korak = eksKraj;
            break;
        // A cancelled run arrives here and ends without creating anything.
        default:
            korak = eksKraj;
            break;
        }
    // Cleared while the sample may still exist, so that the global record never outlives it with a
    // dangling pointer.
    z.m_pMreza = nullptr;
    z.m_bPonovoOtvoren = false;
}

namespace KomandeMreza
{
void SMreza()
{
    SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    // The dialog lists the formworks: without one there is nothing to place into.
    CBaseManager mgr(nullptr, etlLevel1);
    // Besides checking, this call writes the metres per unit that the area step divides by.
    if (!MrezeSeMoguPostaviti(mgr, z)) return;
    z.m_transformacija = CTransform::GetConvert2dTo3d();
    int korak = eksPocetak;
    PostaviMrezeUOblasti(korak);
}
} // namespace KomandeMreza
