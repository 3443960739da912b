// The command CMreza: one whole mesh sheet defined in the single sheet dialog, placed with the
// reference sheet input and created, with its position found or made, in one transaction.
#include "cmdmeshes/KomandaPojedinacneMreze.h"
#include "cmdmeshes/KomandeMreza.h"
#include "cmdmeshes/PojedinacnaMrezaDlg.h"
#include "cmdmeshes/ResursiMreza.h"
#include "cmdmeshes/ZadnjiUnosMreza.h"
#include "command/core/DuzinaJig.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/Funkcionalnost.h"
#include "uicontrols/StavrixMessageBox.h"

#include <cmath>
#include <memory>

namespace
{
typedef SKomandaPojedinacneMreze K;

const UINT kGreska = MB_OK | MB_ICONERROR;

void NemaOplate()
{
    CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Ne postoji ni jedna oplata."), ZA_PREVOD(L"Greska"), kGreska);
}

// Step 11: the view check, then the reference sheet; the next step.
int RefTabla(K& k)
{
    CVektor2d x, y;
    // The sheet is placed along the view's axes, so a view whose axes do not give two directions
    // in the plane ends the command before any input.
    if (!OsePogleda(x, y))
    {
        CString poruka = L"$$";
        poruka += gPyLang.Do(L"Operacija ne moze da se izvrsi.");
        poruka += L"\n";
        poruka += gPyLang.Do(L"Neodgovarajuca transformacija pogleda.");
        CStavrixMessageBox::MessageBoxW(poruka, ZA_PREVOD(L"Greska"), kGreska);
        return K::ekKraj;
    }
    const SZadnjiUnosMreza& z = gZadnjiUnosPojedinacneMreze;
    const double u = k.m_dMetaraPoJedinici;
    CRefTablaSample& s = k.m_jig.m_sample;
    s.m_dUgaoNagiba = z.m_dUgaoNagiba;
    s.m_nPravacNagiba = z.m_nPravacNagiba;
    s.m_dB = z.m_dB;
    s.m_dL = z.m_dL;
    // The vectors carry the sheet's size as their length, in drawing units: 2.15 m at 0.001 m per
    // unit gives a vector of 2150. The starting copies in the jig get the same values.
    k.m_jig.m_vOrijentacijaPolazna = s.m_vOrijentacija = x * (z.m_dB / u);
    k.m_jig.m_vUpravanPolazni = s.m_vUpravan = y * (z.m_dL / u);
    k.m_jig.m_transformacija = CTransform::GetConvert3dTo2d();
    s.m_transformacija = CTransform::GetConvert2dTo3d();
    k.m_jig.Unos();
    switch (k.m_jig.m_nKorakUnosa)
    {
    case CJigRefTabla::ekPostavljen:
        return K::ekKreiraj;
    case CJigRefTabla::ekNazad:
        return K::ekDijalog;
    default:
        // The step loop has no case of its own for this value, so it falls to the default and ends
        // the run.
        return K::ekJigOtkazan;
    }
}

// Steps 7 to 10: a length picked in the drawing, kept in metres; a cancelled pick keeps it.
void UzmiDuzinu(int korak, double metaraPoJedinici)
{
    SZadnjiUnosMreza& z = gZadnjiUnosPojedinacneMreze;
    CDuzinaJig jig;
    if (!jig.Unos(1)) return;
    // The inverse of the division in RefTabla: 2150 units at 0.001 m per unit are kept as 2.15 m.
    const double d = jig.GetDuzina() * metaraPoJedinici;
    switch (korak)
    {
    case K::ekUzmiL:
        z.m_dL = d;
        break;
    case K::ekUzmiB:
        z.m_dB = d;
        break;
    case K::ekUzmiDL:
        z.m_dDL = d;
        break;
    default:
        // Only ekUzmiDB gets here, since the step loop calls this function for the four length
        // steps alone.
        z.m_dDB = d;
        break;
    }
}

// The position of the dialog's input, not yet in a formwork.
std::unique_ptr<CPozicijaMreze> NovaPozicija(const SZadnjiUnosMreza& z)
{
    auto p = std::make_unique<CPozicijaMreze>();
    p->SetRedniBroj(z.m_nRedniBroj);
    p->PostaviStrDodatnuOznaku(z.m_strDodatnaOznaka);
    // The first type is chosen by its index in the base, the other two by name. An index out of
    // range leaves the position with the characteristics it was constructed with.
    if (z.m_nMreza1 >= 0 && z.m_nMreza1 < gBazaTipskihMreza.GetSize())
        p->SetKarakteristikeMreze1(gBazaTipskihMreza.Get(z.m_nMreza1));
    p->SetKolicina1(z.m_nKolicina1);
    CKarakteristikeMreze m;
    if (!z.m_strMreza2.IsEmpty() && gBazaTipskihMreza.Get(z.m_strMreza2, m))
    {
        p->SetKarakteristikeMreze2(&m);
        p->SetKolicina2(z.m_nKolicina2);
        // Nested on purpose of the data: a third type is taken only when the second was found, so
        // a position built here has no third without a second.
        if (!z.m_strMreza3.IsEmpty() && gBazaTipskihMreza.Get(z.m_strMreza3, m))
        {
            p->SetKarakteristikeMreze3(&m);
            p->SetKolicina3(z.m_nKolicina3);
        }
    }
    p->SetB(z.m_dB);
    p->SetL(z.m_dL);
    p->SetDB(z.m_dDB);
    p->SetDL(z.m_dDL);
    return p;
}

// The new mesh of the dialog's input on the placed sheet, tiled with the position's sheets.
::CMreza* NovaMreza(const CRefTablaSample& s, const CPozicijaMreze& pozicija, double metaraPoJedinici)
{
    const SZadnjiUnosMreza& z = gZadnjiUnosPojedinacneMreze;
    auto* m = new ::CMreza;
    m->SetStilKotiranja(z.m_strStilKotiranja);
    // The style is also stored as the default for meshes, besides being set on this one.
    CDefaultStilKoteEntiteta::Objekat().Postavi(Mreza, z.m_strStilKotiranja, 0);
    m->SetDijagonal(z.m_nDijagonala);
    m->SetKomentar(z.m_strKomentar);
    m->SetObostrano(z.m_bObostrano);
    m->SetSpecifikacija(z.m_bSpecifikacija);
    m->SetPravacNosenja(z.m_bPravacNosenja);
    m->SetSvudaGlavnaKota(0);
    m->SetPrikazZaobljen(z.m_prikaz.m_bPrikazZaobljen);
    m->SetPrikazSaDebljinom(z.m_prikaz.m_nPrikazSaDebljinom);
    m->SetKoefVelKote(z.m_prikaz.m_dKoefVelKote);
    z.m_prikaz.PrebaciUInstSopstvenePodatkePrikaza(*m);

    CReferentnaTabla& ref = m->GetRefTablaW();
    ref.SetRefTacka(s.m_refTacka);
    // The 2D vectors of the placed sample become spatial with z = 0, because they lie in the
    // mesh's own plane; the area below supplies the transformation to space.
    ref.SetOrijentacija(CVektor(s.m_vOrijentacija.GetX(), s.m_vOrijentacija.GetY(), 0));
    ref.SetUpravan(CVektor(s.m_vUpravan.GetX(), s.m_vUpravan.GetY(), 0));
    ref.SetUgaoNagiba(s.m_dUgaoNagiba);
    ref.SetPravacNagiba(s.m_nPravacNagiba);

    CPodaciPoplocavanja& pop = m->GetPoplocavanje();
    pop.SetIzotropna(IzotropnaPozicija(pozicija) ? 1 : 0);
    pop.SetDB(z.m_dDB);
    pop.SetDL(z.m_dDL);
    // Zero tolerance and automatic tiling switched off, as the area is exactly one sheet.
    pop.SetToler(0.0);
    pop.SetAutoPop(0);
    pop.SetAutoB(6);
    pop.SetAutoL(6);
    pop.SetCikCakPop(0);
    pop.SetCikCakStrana(0);

    // The area is the outline of one whole sheet at the picked reference point. Its geometry is
    // computed from ref, so the reference sheet must be filled in before this step, and the area
    // must be set before the tiling that follows.
    CTabla tabla;
    tabla.SetRefTacka(s.m_refTacka);
    CPoplocanaOblast oblast;
    oblast.SetPovrsinaPO(CPovrsina3d(tabla.GetGeometrijaCeleTable(ref), s.m_transformacija));
    m->SetOblast(oblast);
    const double toler = CPozicijaMreze::kTolerancijaPoplocavanja;
    CPoplocavanje(*m, pozicija, metaraPoJedinici, toler).Poplocaj(nullptr, nullptr, nullptr);
    // The mesh is not yet in the drawing; the caller owns it until it adds it to the position.
    return m;
}

// Step 3: the position found or made in the chosen formwork and the mesh of the placed sheet.
void Kreiraj(K& k)
{
    const SZadnjiUnosMreza& z = gZadnjiUnosPojedinacneMreze;
    CBaseManager mgr(nullptr, etlLevel1);
    // Comes back open for writing and stays so until the end, because the position search may add
    // to its list of positions.
    COplata* o = IzabranaOplata(mgr, z);
    if (!o)
    {
        NemaOplate();
        return;
    }
    const CId idPozicija = PozicijaZaMrezu(mgr, *o, z);
    ZapamtiTipove(z);

    const CRefTablaSample& s = k.m_jig.m_sample;
    // The sample's outline is flat, so it is moved to space before its extent is checked for large
    // coordinates.
    CPoliLinija3d obris(s.Obris(), CToler::gDefltTol);
    obris.Transformisi(s.m_transformacija);
    CProveraVelikihKoordinata::Provera(obris.GetGabarit());

    CId idMreza;
    if (auto* p = dynamic_cast<CPozicijaMreze*>(mgr.getobjW(idPozicija)))
    {
        ::CMreza* m = NovaMreza(s, *p, k.m_dMetaraPoJedinici);
        // The array accessor is a temporary object owned here and is deleted at the end of the
        // statement; the mesh passes to the position.
        idMreza = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->DodajNovi(m, mgr);
        o->ZaprljaneTablice(COplata::evtMreze);
        mgr.closeobj(p);
    }
    mgr.closeobj(o);
    // Called after the position and the formwork are closed. The id stays null when the position
    // could not be opened, and then nothing in the drawing refers to a new mesh.
    if (!idMreza.IsNull()) NovaMrezaUCrtezu(mgr, idPozicija, idMreza);
}
} // namespace

// Returns the formwork open for writing, and the caller must close it; null when there is no
// document or the stored index gives no formwork. On success it also becomes the document's
// current formwork.
COplata* IzabranaOplata(CBaseManager& mgr, const SZadnjiUnosMreza& z)
{
    CDokument* d = CDokument::getW(mgr);
    if (!d) return nullptr;
    // m_nOplata is an index into the document's list of formworks, not an id.
    const CId idOplata = std::unique_ptr<AObjectIdArray>(d->ObjectArrayR(0))->DajId(z.m_nOplata);
    auto* o = dynamic_cast<COplata*>(mgr.getobjW(idOplata));
    if (o) d->SetTekucaOplata(idOplata);
    mgr.closeobj(d);
    return o;
}

void ZapamtiTipove(const SZadnjiUnosMreza& z)
{
    gBazaTipskihMreza.SetZadnjiIzabraniStr(z.m_strMreza1);
    gBazaTipskihMreza.SetZadnjiIzabraniStr2(z.m_strMreza2);
    gBazaTipskihMreza.SetZadnjiIzabraniStr3(z.m_strMreza3);
}

void NovaMrezaUCrtezu(CBaseManager& mgr, const CId& idPozicija, const CId& idMreza)
{
    if (CDokument* d = CDokument::getW(mgr))
    {
        d->SetTekucaPozicijaMreze(idPozicija);
        mgr.closeobj(d);
    }
    // Reopened by id, since the mesh has to be in the drawing already when its section indices are
    // generated.
    if (auto* m = dynamic_cast<::CMreza*>(mgr.getentW(idMreza)))
    {
        m->GenerisiIndexeSecenja();
        mgr.closeent(m);
    }
}

// Projects the x and y axes of the view system into the given plane and returns them as
// perpendicular unit vectors, x keeping its direction. On false, x and y may already hold changed
// values that must not be used.
bool OsePogleda(CVektor2d& x, CVektor2d& y, const CTransform& uRavan)
{
    const CToler& tol = CToler::gDefltTol;
    const CTransform uProstor = CTransform::GetConvert2dTo3d();
    CVektor X(1, 0, 0), Y(0, 1, 0);
    X.Transformisi(uProstor);
    Y.Transformisi(uProstor);
    X.Transformisi(uRavan);
    Y.Transformisi(uRavan);
    x = X.To2d();
    y = Y.To2d();
    // An axis perpendicular to the plane projects to a null vector, which has no direction to
    // normalise.
    if (x.IsNull(tol) || y.IsNull(tol)) return false;
    x.Normalizuj(tol);
    y.Normalizuj(tol);
    // For unit vectors this is the sine of the angle between them, close to 0 when they are
    // parallel. Written as a negated comparison, it also refuses a result that is not a number.
    if (!(std::fabs(x.GetX() * y.GetY() - x.GetY() * y.GetX()) > tol.GetTackaToler())) return false;
    const CVektor2d upravan(-x.GetY(), x.GetX());
    // Takes the perpendicular to x on the side where the projected y lies. For x = (1, 0) and y =
    // (0.6, 0.8) the product is 0.8 and y becomes (0, 1); for y = (0, -1) it is -1 and y stays (0,
    // -1), so a mirrored view stays mirrored.
    y = upravan.GetX() * y.GetX() + upravan.GetY() * y.GetY() > 0 ? upravan : upravan * -1.0;
    return true;
}

// Looks for a position by number first, then by equal content, and adds a new one last. The
// formwork must be open for writing, as its list may grow.
CId PozicijaZaMrezu(CBaseManager& mgr, COplata& oplata, const SZadnjiUnosMreza& z)
{
    const int redniBroj = z.m_nRedniBroj;
    std::unique_ptr<AObjectIdArray> pozicije(oplata.ObjectArrayW(1));
    CId nadjena;
    for (int i = 0; i < pozicije->BrojElemenata(); ++i)
        if (const auto* p = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(pozicije->DajId(i))))
        {
            // The loop does not stop at a match, so with two positions of the same number the
            // later one is used.
            if (p->GetRedniBroj() == redniBroj) nadjena = pozicije->DajId(i);
            mgr.closeobj(p);
        }
    // A position found by number is used as it is; the dialog's values do not change it.
    if (!nadjena.IsNull()) return nadjena;

    // A trial position, owned here: it serves for the comparison and is deleted on return unless
    // it is added at the end.
    std::unique_ptr<CPozicijaMreze> nova = NovaPozicija(z);
    if (CFunkcionalnost::getR().m_Mreza.m_bPostojecaPozicija)
    {
        // The result is an index into the same list of positions that is read here through
        // pozicije.
        const int i = oplata.NadjiJednakuPozicijuMreze(nova.get());
        const CId jednaka = pozicije->DajId(i);
        if (const auto* p = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(jednaka)))
        {
            const int broj = p->GetRedniBroj();
            // Closed before the question, so no position stays open while the message box waits;
            // only its number is kept for the text.
            mgr.closeobj(p);
            CString pitanje;
            pitanje.Format(L"$$%s %d.\r\n%s", gPyLang.Do(L"Zadata pozicija vec postoji, broj"), broj,
                           gPyLang.Do(L"Da li zelite da iskoristite postojecu poziciju ?"));
            if (CStavrixMessageBox::MessageBoxW(pitanje, ZA_PREVOD(L"Upozorenje"),
                                                MB_YESNO | MB_ICONQUESTION) == IDYES)
                return jednaka;
        }
    }
    // Reached when the setting is off, no equal position opened, or the user refused the existing
    // one. release() gives up ownership, so the pointer does not delete the added object.
    return pozicije->DodajNovi(nova.release(), mgr);
}

bool IzotropnaPozicija(const CPozicijaMreze& p)
{
    const CKarakteristikeMreze* m2 = p.GetKarakteristikeMreze2();
    const CKarakteristikeMreze* m3 = p.GetKarakteristikeMreze3();
    // A missing second or third type does not count against the position: isotropic first and
    // second types without a third give true, while one type that is not isotropic gives false.
    return p.GetKarakteristikeMreze1().IsIzotropna() && (!m2 || m2->IsIzotropna()) &&
           (!m3 || m3->IsIzotropna());
}

// Drives the command from step to step: the dialog or the current step sets m_nKorak, and the loop
// runs until it is ekKraj.
void PokreniPojedinacnuMrezu(SKomandaPojedinacneMreze& k)
{
    k.m_nKorak = K::ekPocetak;
    // Created once, outside the loop, so the same dialog object is shown again after a length is
    // picked or the placing goes back.
    CPojedinacnaMrezaDlg dlg(&k);
    while (k.m_nKorak != K::ekKraj)
        switch (k.m_nKorak)
        {
        case K::ekPocetak:
            k.m_nKorak = K::ekDijalog;
            break;
        case K::ekDijalog:
            // A dialog that cannot run leaves the run cancelled.
            k.m_nKorak = K::ekOdustani;
            PrikaziDijalogMreza(dlg);
            break;
        case K::ekUzmiL:
        case K::ekUzmiB:
        case K::ekUzmiDL:
        case K::ekUzmiDB:
            UzmiDuzinu(k.m_nKorak, k.m_dMetaraPoJedinici);
            // Set after the pick because UzmiDuzinu needs the old step to know which length to
            // store. A cancelled pick also leads back to the dialog.
            k.m_nKorak = K::ekDijalog;
            break;
        case K::ekOK:
            k.m_nKorak = K::ekRefTabla;
            break;
        case K::ekRefTabla:
            k.m_nKorak = RefTabla(k);
            break;
        case K::ekKreiraj:
            Kreiraj(k);
            k.m_nKorak = K::ekKraj;
            break;
        // Takes in the cancelled dialog and the cancelled placing; both end without creating
        // anything.
        default:
            k.m_nKorak = K::ekKraj;
            break;
        }
    gZadnjiUnosPojedinacneMreze.m_bPonovoOtvoren = false;
}

// Checks that there is at least one mesh type and one formwork, telling the user which is missing.
// It also stores the drawing's metres per unit in z, which the caller reads afterwards.
bool MrezeSeMoguPostaviti(CBaseManager& mgr, SZadnjiUnosMreza& z)
{
    if (gBazaTipskihMreza.GetSize() == 0)
    {
        CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Ne postoji ni jedna tipska mreza u bazi tipskih mreza."),
                                        ZA_PREVOD(L"Greska"), kGreska);
        return false;
    }
    const CDokument* d = CDokument::getR(mgr);
    const bool imaOplata = d && std::unique_ptr<AObjectIdArray>(d->ObjectArrayR(0))->BrojElemenata() > 0;
    if (d) z.m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
    mgr.closeobj(d);
    if (!imaOplata) NemaOplate();
    return imaOplata;
}

namespace KomandeMreza
{
// Inside this namespace the plain name CMreza means this function, so the entity class has to be
// written as ::CMreza.
void CMreza()
{
    CBaseManager mgr(nullptr, etlLevel1);
    if (!MrezeSeMoguPostaviti(mgr, gZadnjiUnosPojedinacneMreze)) return;
    // The unit is read only after the check above, which has just refreshed it from the document.
    SKomandaPojedinacneMreze komanda(CTransform::GetConvert2dTo3d(),
                                     gZadnjiUnosPojedinacneMreze.m_dMetaraPoJedinici);
    PokreniPojedinacnuMrezu(komanda);
}
} // namespace KomandeMreza
