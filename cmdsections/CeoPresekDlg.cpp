/*
 * Runs the modal dialog that arranges the bars of a whole cross section and sets how the section
 * is drawn and dimensioned. The chosen formwork fills the two position grids; the chosen stirrup
 * is read from the drawing, matched against templates by Preracunaj and handed to the preview as
 * an arrangement. The preview then holds the working arrangement, so an edit copies it out,
 * changes the copy and puts it back. Static members keep the settings, the arrangement and the
 * view between openings, but the arrangement is taken up again only if Obnovi finds it still fits
 * the open drawing. RegistrujResurse has to run before Prikazi, since it stores the module that
 * Prikazi uses.
 */
#include "cmdsections/CeoPresekDlg.h"
#include "cmdsections/PogledCeogPreseka.h"
#include "cmdsections/RazmeraPreseka.h"
#include "cmdsections/kernel/RasporedSipkiPreseka.h"
#include "cmdsections/kernel/TopoloskaMapaSipki.h"
#include "command/formworks/DlgPozicijeOplata.h"
#include "command/core/Misc.h"
#include "command/formworks/KalkulacijaSipkiDlg.h"
#include "coresvc/ComplexUnit.h"
#include "entitystore/CelikItem.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/EntityStoreUtils.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settingsdialogs/StilKoteIzDijaloga.h"
#include "uicontrols/StavrixMessageBox.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "command/core/KomboOplataIStilova.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "uicontrols/ResourceScope.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <vector>
#include <utility>

// These settings outlive the dialog object, so the next opening starts from them. PonistiZapamceno
// repeats the same starting values, and a default changed here has to be changed there as well.
double CCeoPresekDlg::gm_dRazmera = -1;
int CCeoPresekDlg::gm_bCrtaSe = 1;
int CCeoPresekDlg::gm_bKote = 1;
double CCeoPresekDlg::gm_dRastojanje = 2.0;
// Offset of the checked button within its radio group, as DDX_Radio exchanges it; -1 means that
// none is checked. OmoguciPlocu raises -1 to 0 once the slab is on.
int CCeoPresekDlg::gm_nStranaPloce = -1;
int CCeoPresekDlg::gm_nObimPloce = -1;
int CCeoPresekDlg::gm_bGrupisi = 0;
int CCeoPresekDlg::gm_bPloca = 0;
double CCeoPresekDlg::gm_dDebljinaPloce = 0.0;
int CCeoPresekDlg::gm_nNacinPrikaza = 0;
int CCeoPresekDlg::gm_nTipKotiranja = 0;
CTransform CCeoPresekDlg::gm_pogled;
// The orientation in which a template last recognised the stirrup. On a restore Preracunaj tries
// this one alone, so the remembered assignments meet the geometry they were made for.
CTransform CCeoPresekDlg::gm_kandidat;
HINSTANCE CCeoPresekDlg::s_hModul = nullptr;
// Serial of the drawing the remembered arrangement belongs to. 0 stands for nothing remembered,
// and Obnovi also refuses a working drawing whose serial is 0.
uint64_t CCeoPresekDlg::s_crtezZapamcenog = 0;

namespace
{
typedef CCeoPresekDlg Dlg;

// The dimensioning class of cross sections.
constexpr int kKlasaStila = 4;

// The order carries meaning: the combo index goes into gm_nNacinPrikaza and on to the preview, and
// index 0 is the one view in which OsveziLinije enables the bar fields.
const wchar_t* const kPrikazi[] = {ZA_PREVOD(L"Poprecni presek"), ZA_PREVOD(L"Geometrija pozicije"),
                                   ZA_PREVOD(L"Sipke iz izabrane oplate"), ZA_PREVOD(L"Sve sipke")};
// The combo index is stored as gm_nTipKotiranja, so reordering these texts changes what a
// remembered or returned value means.
const wchar_t* const kTipovi[] = {ZA_PREVOD(L"Zvezdasto"), ZA_PREVOD(L"Paralelno"), ZA_PREVOD(L"Pojedinacno"),
                                  ZA_PREVOD(L"Nepovezano"), ZA_PREVOD(L"Bez kote")};

struct SSablon : CSablonDijaloga
{
    using CSablonDijaloga::CSablonDijaloga;
    // A control that starts a group of radio buttons.
    void Grupa(int id, const wchar_t* tekst, int x, int y, int w)
    {
        // WS_GROUP closes the group before and opens a new one. Without it the two sets of radio
        // buttons would act as one, and DDX_Radio expects the id it is given to carry this style.
        Dodaj({L"Button", tekst, id, WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, 0,
               RECT{x, y, w, 10}});
    }
    // The placeholder of a position grid.
    void Mesto(int id, int x, int y, int w, int h)
    {
        // Created without WS_VISIBLE, so it never shows. It carries the grid's id and place until
        // OnInitDialog has made the grid, and is destroyed after that.
        Dodaj({L"Static", L"", id, WS_CHILD, 0, RECT{x, y, w, h}});
    }
};
} // namespace

CRasporedSipkiPreseka& CCeoPresekDlg::ZapamcenRaspored()
{
    // Built on the first call and kept until the program ends. Callers get a reference and
    // overwrite the record in place.
    static CRasporedSipkiPreseka raspored;
    return raspored;
}

void CCeoPresekDlg::RegistrujResurse(HINSTANCE module)
{
    s_hModul = module;
    SSablon s(IDD, ZA_PREVOD(L"Poprecni presek - ceo"), 520, 340, 40);
    s.DodajGrupu(ZA_PREVOD(L"Oplata"), 5, 5, 160, 30);
    s.DodajKombo(kOplata, 10, 17, 120);
    s.DodajDugme(kListaOplata, L"", 133, 16, 28, 14);
    s.Mesto(kMrezaUzengija, 5, 40, 160, 120);
    s.Mesto(kMrezaSipki, 5, 165, 160, 120);
    s.DodajDugme(kTipska, ZA_PREVOD(L"Tipska sipka"), 5, 290, 78);
    s.DodajDugme(kProracun, ZA_PREVOD(L"Proracun"), 87, 290, 78);
    s.DodajPregled(kPregled, 170, 5, 210, 200);
    s.DodajKombo(kNacinPrikaza, 170, 210, 120);
    s.DodajPotvrdu(kPromenaOse, ZA_PREVOD(L"Promena ose glavne armature"), 295, 212, 100, BS_AUTOCHECKBOX);
    s.DodajTekst(-1, ZA_PREVOD(L"n ="), 170, 228, 20);
    s.DodajPolje(kBrojSipki, 192, 226, 30);
    s.DodajTekst(-1, ZA_PREVOD(L"Redovi ="), 228, 228, 32);
    s.DodajPolje(kRedovi, 262, 226, 25);
    s.DodajTekst(-1, ZA_PREVOD(L"e ="), 292, 228, 15);
    s.DodajPolje(kRazmakRedova, 308, 226, 35);
    // Unlike the labels with id -1, this one has an id of its own, because the row spacing field
    // is constructed with kJedinica.
    s.DodajTekst(kJedinica, L"$$Static", 346, 228, 30);
    s.DodajDugme(kReset, ZA_PREVOD(L"Reset"), 170, 244, 50);
    // A BS_CHECKBOX box does not change its own tick: OnCommand flips the variable and then sets
    // the tick from it. The automatic boxes work the other way round, their state being read back
    // with IsDlgButtonChecked. Changing a style without its handler would let tick and variable
    // drift apart.
    s.DodajPotvrdu(kSpecifikacija, ZA_PREVOD(L"Specifikacija"), 225, 246, 70, BS_CHECKBOX);
    s.DodajPotvrdu(kGrupisi, ZA_PREVOD(L"Grupisi iste pozicije"), 298, 246, 85, BS_AUTOCHECKBOX);
    s.DodajTekst(kPozicija, L"$$Pos", 170, 262, 210);
    s.DodajGrupu(ZA_PREVOD(L"Crtanje oplate"), 385, 5, 130, 150);
    s.DodajPotvrdu(kCrtaSe, ZA_PREVOD(L"Crta se"), 390, 17, 55, BS_CHECKBOX);
    s.DodajPotvrdu(kKote, ZA_PREVOD(L"Kote"), 450, 17, 55, BS_CHECKBOX);
    s.DodajTekst(-1, ZA_PREVOD(L"a ="), 390, 32, 25);
    s.DodajPolje(kRastojanje, 415, 30, 30);
    s.DodajTekst(-1, ZA_PREVOD(L"a seg ="), 448, 32, 30);
    s.DodajPolje(kRastojanjeSegmenta, 478, 30, 32);
    s.DodajKombo(kStilDimenzija, 390, 46, 120);
    s.DodajPotvrdu(kPloca, ZA_PREVOD(L"Ploca"), 390, 62, 50, BS_AUTOCHECKBOX);
    s.DodajTekst(-1, ZA_PREVOD(L"Dpl ="), 445, 62, 25);
    s.DodajPolje(kDpl, 472, 60, 38);
    s.Grupa(kGore, ZA_PREVOD(L"Gore"), 390, 78, 30);
    // The ids run on from kGore without a gap, as OmoguciPlocu and OnCommand reach the buttons by
    // offset: 0 is Gore, 1 Dole, 2 Levo and 3 Desno. The second group does the same from
    // kLevoIDesno with three buttons.
    s.DodajPotvrdu(kGore + 1, ZA_PREVOD(L"Dole"), 420, 78, 30, BS_AUTORADIOBUTTON);
    s.DodajPotvrdu(kGore + 2, ZA_PREVOD(L"Levo"), 450, 78, 30, BS_AUTORADIOBUTTON);
    s.DodajPotvrdu(kGore + 3, ZA_PREVOD(L"Desno"), 480, 78, 32, BS_AUTORADIOBUTTON);
    s.Grupa(kLevoIDesno, ZA_PREVOD(L"Levo i desno"), 390, 92, 50);
    s.DodajPotvrdu(kLevoIDesno + 1, ZA_PREVOD(L"Levo"), 442, 92, 32, BS_AUTORADIOBUTTON);
    s.DodajPotvrdu(kLevoIDesno + 2, ZA_PREVOD(L"Desno"), 476, 92, 34, BS_AUTORADIOBUTTON);
    s.DodajGrupu(ZA_PREVOD(L"Stil kotiranja"), 385, 160, 130, 30);
    s.DodajKombo(kStilKote, 390, 172, 90, CBS_DROPDOWN);
    s.DodajDugme(kStilovi, L"", 483, 171, 28, 14);
    s.DodajGrupu(ZA_PREVOD(L"Tip kotiranja"), 385, 195, 130, 30);
    s.DodajKombo(kTipKotiranja, 390, 207, 120);
    s.DodajTekst(-1, ZA_PREVOD(L"Razmera"), 385, 232, 35);
    s.DodajTekst(-1, L"$$1 : ", 422, 232, 15);
    s.DodajKombo(kRazmera, 440, 230, 70, CBS_DROPDOWN);
    s.Registruj(module, 395, 315, kDef);
}

CCeoPresekDlg::CCeoPresekDlg(CWnd* parent)
    : CDialog(IDD, parent), m_mrezaUzengija(CMrezaPozicijaCeogPreseka::kUzengije, this),
      m_mrezaSipki(CMrezaPozicijaCeogPreseka::kSipke, this), m_edBrojSipki(this), m_edRedovi(this),
      m_edRazmakRedova(this, kJedinica), m_edRastojanje(this), m_edRastojanjeSegmenta(this), m_edDpl(this)
{
    m_pregled.m_pDijalog = this;
}

CCeoPresekDlg::~CCeoPresekDlg() = default;

INT_PTR CCeoPresekDlg::Prikazi()
{
    // A named local, so it stays in force until DoModal returns; an unnamed temporary would be
    // gone before the dialog template is looked up.
    CResourceScope resursi(s_hModul);
    return DoModal();
}

// Brings the static state back to its starting values. With the serial at 0 and the record empty,
// the next opening cannot restore an arrangement.
void CCeoPresekDlg::PonistiZapamceno()
{
    gm_dRazmera = -1;
    gm_bCrtaSe = gm_bKote = 1;
    gm_dRastojanje = 2.0;
    gm_nStranaPloce = gm_nObimPloce = -1;
    gm_bGrupisi = gm_bPloca = 0;
    gm_dDebljinaPloce = 0.0;
    gm_nNacinPrikaza = gm_nTipKotiranja = 0;
    ZapamcenRaspored() = CRasporedSipkiPreseka();
    gm_pogled = gm_kandidat = CTransform();
    s_crtezZapamcenog = 0;
}

void CCeoPresekDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kPregled, m_pregled);
    DDX_Control(dx, kOplata, m_cbOplata);
    DDX_Control(dx, kBrojSipki, m_edBrojSipki);
    DDX_Control(dx, kRedovi, m_edRedovi);
    DDX_Control(dx, kRazmakRedova, m_edRazmakRedova);
    DDX_Control(dx, kNacinPrikaza, m_cbNacinPrikaza);
    DDX_Control(dx, kTipKotiranja, m_cbTipKotiranja);
    DDX_Control(dx, kRazmera, m_cbRazmera);
    DDX_Control(dx, kStilKote, m_cbStilKote);
    DDX_Control(dx, kRastojanje, m_edRastojanje);
    DDX_Control(dx, kRastojanjeSegmenta, m_edRastojanjeSegmenta);
    DDX_Control(dx, kDpl, m_edDpl);
    // The two radio groups are the only values exchanged here; the other lines bind controls. Each
    // UpdateData(TRUE) therefore overwrites both statics, with -1 for a group in which nothing is
    // checked.
    DDX_Radio(dx, kGore, gm_nStranaPloce);
    DDX_Radio(dx, kLevoIDesno, gm_nObimPloce);
    DDX_Control(dx, kStilDimenzija, m_cbStilDimenzija);
    DDX_Control(dx, kListaOplata, m_btnOplate);
    DDX_Control(dx, kStilovi, m_btnStilovi);
}

void CCeoPresekDlg::Omoguci(int id, bool da)
{
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(da);
}

// Does nothing while there is no window, so a caller can change the state behind a box without
// checking first. Any nonzero value sets the tick.
void CCeoPresekDlg::Cekiraj(int id, int da)
{
    if (m_hWnd) CheckDlgButton(id, da ? BST_CHECKED : BST_UNCHECKED);
}

namespace
{
// What the dialog reads of a stirrup position.
struct SUzengija
{
    // The other fields mean something only when ima is true. For a circle poli stays empty, so
    // krug has to be tested before the outline is used.
    bool ima = false, krug = false;
    CPoliLinija3d poli;
    CTransform kanonski, stvoriteljska;
    CId oplata;
};

// Only a stirrup candidate of the working drawing reads.
SUzengija Procitaj(const CId& id, const CToler& tol)
{
    SUzengija u;
    if (id.IsNull()) return u;
    CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
    S4Object* o = mgr.getobjR(id);
    // The cast gives null for a null object as well as for one of another type, so both leave ima
    // false, just like a position that is no stirrup candidate.
    if (auto* p = dynamic_cast<APozicijaSipke*>(o);
        p && CMrezaPozicijaCeogPreseka::JeLiKandidatZaUzengiju(*p, tol))
    {
        // Everything needed is copied into u before the object is closed, so callers work on
        // values and hold nothing open in the drawing.
        const CGeometrijaSipke& g = p->GetGeometrijuSipke();
        u.ima = true;
        u.krug = g.GetTip() == tgsKrug;
        if (!u.krug) u.poli = g.GetPoliLinija3d();
        g.GetTransformacijuUkanonskiPolozaj(u.kanonski, tol);
        u.stvoriteljska = p->GetStvoriteljskuTr();
        u.oplata = p->GetParent();
    }
    mgr.closeobj(o);
    return u;
}

// The stirrup placed by t matched against every template, on a fresh record.
bool Prepoznaj(const CPoliLinija3d& poli, const CTransform& t, CRasporedSipkiPreseka& r, const CToler& tol)
{
    // The copy in the array is what gets transformed; the caller's outline stays as it was and can
    // be tried again with the next orientation.
    OCArray<CPoliLinija3d> uzengije;
    uzengije.Add(poli);
    uzengije[0].Transformisi(t);
    CTopoloskaMapaSipki mapa;
    return mapa.NapraviIPrepoznaj(uzengije, r, false, tol);
}

// The arrangement of the stirrup in its canonical position, without a template.
bool NapraviKanonski(const SUzengija& u, const OCArray<CId>& pozicije, CRasporedSipkiPreseka& r,
                     const CToler& tol)
{
    OCArray<CPoliLinija3d> uzengije;
    uzengije.Add(u.poli);
    uzengije[0].Transformisi(u.kanonski);
    return r.NapraviOdUzengija(uzengije, pozicije, tol);
}

// The bar diameter of the position in millimetres; 0 when it cannot be read.
double PrecnikMm(const CDokument& d, const APozicijaSipke& p)
{
    // Either lookup may fail, the steel in the code or the bar within that steel, and both
    // failures give 0. The stored diameter is multiplied by 1000, so 0.012 is returned as 12.
    const CCelikItem* celik = d.GetPropis().GetCelik(p.GetStrCelik());
    const COblikovanjeArmatureItem* oblik = celik ? celik->GetOblArm(p.GetStrOblArm()) : nullptr;
    return oblik ? oblik->GetPrecnik() * 1000 : 0;
}

void TekucaOplata(const CId& oplata)
{
    // Makes the formwork the document's current one. If the document cannot be opened for writing,
    // nothing happens and the caller is not told.
    CBaseManager mgr;
    if (CDokument* d = CDokument::getW(mgr))
    {
        d->SetTekucaOplata(oplata);
        mgr.closeobj(d);
    }
}

CId DokumentovaOplata()
{
    // Stays a null id when the document cannot be read.
    CId oplata;
    CBaseManager mgr;
    if (const CDokument* d = CDokument::getR(mgr))
    {
        oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
    }
    return oplata;
}
} // namespace

void CCeoPresekDlg::PrikaziPoziciju(CId const& pozicija)
{
    if (!m_hWnd) return;
    const CString rec(gPyLang.Do(L"Pozicija"));
    CString tekst(rec);
    CBaseManager mgr;
    // Each step opens only if the one before succeeded: no document for a null id, no object
    // without a document. That is why d can be dereferenced below whenever the cast succeeds.
    const CDokument* d = pozicija.IsNull() ? nullptr : CDokument::getR(mgr);
    const S4Object* o = d ? mgr.getobjR(pozicija) : nullptr;
    if (auto* p = dynamic_cast<const APozicijaSipke*>(o))
    {
        const CString oznaka =
            p->GetUzengija() ? d->GetPropis().GetCelikOznakaZaUzengijuUKotiStr() : CString();
        // Number 3 with diameter 12 and no stirrup mark reads "Pozicija (3)Ø 12"; the mark, if
        // there is one, stands right after the bracket. In all other cases the bare word stays.
        tekst.Format(L"%s (%d)%s\u00D8 %d", rec.GetString(), p->GetRedniBroj(), oznaka.GetString(),
                     (int)PrecnikMm(*d, *p));
    }
    if (o) mgr.closeobj(o);
    if (d) mgr.closeobj(d);
    SetDlgItemText(kPozicija, tekst);
}

// Checks whether the remembered arrangement can still be used and, if so, sets m_idUzengija and
// m_idOplata from it. Nothing is rebuilt here; the result is passed to Preracunaj, which does
// that. On failure the record and the serial are cleared, so a stale arrangement is not tried
// again.
bool CCeoPresekDlg::Obnovi()
{
    CRasporedSipkiPreseka& z = ZapamcenRaspored();
    const uint64_t crtez = acdbHostApplicationServices()->workingDatabaseSerial();
    bool uspeh = false;
    // The drawing first: the ids of a drawing closed since are never opened.
    if (z.m_aPozicije.GetSize() > 0 && crtez != 0 && crtez == s_crtezZapamcenog)
    {
        SUzengija prva;
        bool sve = true;
        // Every remembered position must still read as a stirrup candidate, and the loop stops at
        // the first that does not. The first position is kept, because the shape check and the
        // formwork both come from it.
        for (int i = 0; sve && i < z.m_aPozicije.GetSize(); ++i)
        {
            SUzengija u = Procitaj(z.m_aPozicije[i], m_tol);
            sve = u.ima;
            if (i == 0) prva = std::move(u);
        }
        // A circle is not matched against templates; it fits if the record was also circular and
        // rests on exactly one position.
        if (sve && prva.krug)
            uspeh = z.m_bKruzna != 0 && z.m_aPozicije.GetSize() == 1;
        else if (sve)
        {
            OCArray<CTransform> kandidati;
            CTopoloskaMapaSipki::DajOrijentacijePozicije(z.m_aPozicije[0], kandidati, m_tol);
            bool prepoznat = false;
            // The search ends at the first orientation that any template recognises, and that one
            // decides: if its type differs from the remembered type, the restore fails and later
            // orientations are not tried.
            for (int k = 0; !prepoznat && k < kandidati.GetSize(); ++k)
            {
                CRasporedSipkiPreseka r;
                prepoznat = Prepoznaj(prva.poli, kandidati[k], r, m_tol);
                uspeh = prepoznat && r.m_nTip == z.m_nTip;
            }
            CRasporedSipkiPreseka r;
            // A negative remembered type goes with an arrangement built without a template. It is
            // rebuilt from the canonical position and compared line by line; the counts are
            // compared first, so the index is valid in both arrays.
            if (!prepoznat && z.m_nTip < 0 && NapraviKanonski(prva, z.m_aPozicije, r, m_tol) &&
                r.m_aLinije.GetSize() == z.m_aLinije.GetSize())
            {
                uspeh = true;
                for (int i = 0; uspeh && i < r.m_aLinije.GetSize(); ++i)
                    uspeh = r.m_aLinije[i] == z.m_aLinije[i];
            }
        }
        if (uspeh)
        {
            m_idUzengija = z.m_aPozicije[0];
            m_idOplata = prva.oplata;
        }
    }
    if (!uspeh)
    {
        z = CRasporedSipkiPreseka();
        s_crtezZapamcenog = 0;
    }
    return uspeh;
}

void CCeoPresekDlg::PopuniOplate()
{
    CKomboOplataIStilova::PopuniOplate(m_cbOplata, m_oplate, false);
    // A formwork missing from the list gives a negative index. The first one is then taken and
    // also written to the document, so that dialog and document agree. With an empty list
    // m_idOplata is left alone and the combo has no selection.
    int i = CKomboOplataIStilova::Indeks(m_oplate, m_idOplata);
    if (i < 0 && m_oplate.GetSize() > 0)
    {
        i = 0;
        m_idOplata = m_oplate[0];
        TekucaOplata(m_idOplata);
    }
    // While this flag is up PromenjenaOplata returns at once, so a selection made by the code is
    // not handled as the user's choice.
    m_bVracaOplatu = true;
    m_cbOplata.SetCurSel(i);
    m_bVracaOplatu = false;
}

void CCeoPresekDlg::PopuniMreze(const CId& uzengija)
{
    // The fields take what the grids return, not what was asked for, so later steps work with the
    // positions the grids settled on.
    m_idUzengija = m_mrezaUzengija.Popuni(m_idOplata, uzengija);
    m_idSipka = m_mrezaSipki.Popuni(m_idOplata, m_idSipka);
}

void CCeoPresekDlg::PredajRaspored(const CRasporedSipkiPreseka& raspored)
{
    m_pregled.PostaviRaspored(raspored);
    // The line index belonged to the former arrangement and means nothing in the new one, so it is
    // dropped before the fields are refreshed.
    m_pregled.PostaviIzabranuLiniju(-1);
    OsveziLinije();
}

void CCeoPresekDlg::PogledIzStvoriteljske(const CTransform& stvoriteljska)
{
    CTransform pogled;
    // When no view can be derived from the transformation, the preview keeps the one it has.
    if (gfnPogledIzStvoriteljske(stvoriteljska, pogled, m_tol))
        m_pregled.PostaviTransformacijuKanonski(pogled, m_tol);
}

// Rebuilds the arrangement of m_idUzengija. The preview is emptied first, so a stirrup that cannot
// be read or arranged leaves a blank section and not the previous one. With obnova true, which
// requires a successful Obnovi, the remembered assignments, orientation and view are carried over.
void CCeoPresekDlg::Preracunaj(bool obnova)
{
    PredajRaspored(CRasporedSipkiPreseka());
    PrikaziOsu(false);
    const SUzengija u = Procitaj(m_idUzengija, m_tol);
    if (!u.ima) return;
    OCArray<CId> pozicije;
    pozicije.Add(m_idUzengija);
    if (u.krug)
    {
        CRasporedSipkiPreseka r;
        r.UcitajPozicijeUzengija(pozicije);
        // A circle has no outline to merge, so on a restore the whole remembered record replaces
        // the new one, and its assignments are checked again.
        if (obnova)
        {
            r = ZapamcenRaspored();
            r.m_Dodela.Proveri();
        }
        r.PostaviPozicijuUglova(m_idSipka, m_tol, obnova);
        PredajRaspored(r);
        PogledIzStvoriteljske(u.stvoriteljska);
        m_pregled.PostaviIzabranuLiniju(0);
        OsveziLinije();
        return;
    }
    OCArray<CTransform> kandidati;
    if (obnova)
        kandidati.Add(gm_kandidat);
    else
    {
        CTopoloskaMapaSipki::DajOrijentacijePozicije(m_idUzengija, kandidati, m_tol);
        // The placement chosen along with a standard bar is tried before the orientations worked
        // out from the position. The two arrays run in parallel, so index 0 in one belongs to
        // index 0 in the other.
        if (m_tipskeUzengije.GetSize() > 0 && m_tipskeUzengije[0] == m_idUzengija)
            kandidati.InsertAt(0, m_transformacijeTipskih[0]);
    }
    // The first orientation that a template recognises wins, so the order of kandidati decides the
    // result when several would fit.
    for (int k = 0; k < kandidati.GetSize(); ++k)
    {
        CRasporedSipkiPreseka r;
        if (!Prepoznaj(u.poli, kandidati[k], r, m_tol)) continue;
        r.UcitajPozicijeUzengija(pozicije);
        gm_kandidat = kandidati[k];
        Primeni(r, obnova, u.stvoriteljska);
        // The box for changing the axis is offered only for template type 0; the other paths leave
        // it hidden, as set at the start.
        PrikaziOsu(r.m_nTip == 0);
        return;
    }
    // Reached when no orientation fits a template: the stirrup is arranged in its canonical
    // position. If that fails too, the preview stays empty.
    CRasporedSipkiPreseka r;
    if (NapraviKanonski(u, pozicije, r, m_tol)) Primeni(r, obnova, u.stvoriteljska);
}

void CCeoPresekDlg::Primeni(CRasporedSipkiPreseka& raspored, bool obnova, const CTransform& stvoriteljska)
{
    if (obnova)
    {
        // Works on a copy, so the remembered record stays unchanged until Zapamti. The copy keeps
        // its assignments and takes over only the geometry just built, after which the assignments
        // are checked against it.
        CRasporedSipkiPreseka zapamcen = ZapamcenRaspored();
        zapamcen.PreuzmiGeometriju(raspored);
        zapamcen.m_Dodela.Proveri();
        raspored = zapamcen;
    }
    raspored.PostaviPozicijuUglova(m_idSipka, m_tol, obnova);
    PredajRaspored(raspored);
    if (obnova)
        m_pregled.PostaviTransformaciju(gm_pogled);
    else
        PogledIzStvoriteljske(stvoriteljska);
}

void CCeoPresekDlg::PrikaziOsu(bool da)
{
    if (!m_hWnd) return;
    // Showing or hiding the box also clears its tick. The tick itself is not read: each click
    // swaps the corner ownership once more.
    Cekiraj(kPromenaOse, 0);
    if (CWnd* w = GetDlgItem(kPromenaOse)) w->ShowWindow(da ? SW_SHOW : SW_HIDE);
}

// Removes the standard bars placed from this dialog, on cancelling or when another takes their
// place. Both arrays are emptied together, because they are matched by index.
void CCeoPresekDlg::UkloniTipske()
{
    std::vector<CId> pozicije;
    for (int i = 0; i < m_tipskeUzengije.GetSize(); ++i)
        pozicije.push_back(m_tipskeUzengije[i]);
    CBiracOplateIPozicije::ObrisiPozicije(pozicije);
    m_tipskeUzengije.RemoveAll();
    m_transformacijeTipskih.RemoveAll();
}

bool CCeoPresekDlg::Upozorenje()
{
    CString tekst;
    tekst.Format(L"%s\n\n%s", CString(gPyLang.Do(L"Poprecni presek sadrzi armaturu.")).GetString(),
                 CString(gPyLang.Do(L"Zelite li da nastavite?")).GetString());
    return CStavrixMessageBox::MessageBoxW(tekst, gPyLang.Do(L"Upozorenje"), MB_YESNO | MB_ICONINFORMATION) ==
           IDYES;
}

void CCeoPresekDlg::GridFocusChanged(int id, int red, int)
{
    if (id == kMrezaUzengija)
        IzabranRedUzengija(red);
    else if (id == kMrezaSipki)
        IzabranRedSipki(red);
}

void CCeoPresekDlg::IzabranRedUzengija(int red)
{
    if (!m_mrezaUzengija.MenjaIzbor(red)) return;
    // The question is posted, not asked here, so the grid can finish its focus change before a
    // modal box opens. Until the answer m_idUzengija and the highlighted row remain the old ones.
    if (ImaDodela())
    {
        PostMessage(kPorukaUpozorenja, (WPARAM)red);
        return;
    }
    // The id has to be set before Preracunaj, which reads it, and the outline is rebuilt only
    // after the new arrangement is in the preview.
    m_idUzengija = m_mrezaUzengija.Istakni(red);
    Preracunaj(false);
    ObnoviOplatu(true);
    m_pregled.SetZoomAllGabarit(1);
}

void CCeoPresekDlg::IzabranRedSipki(int red)
{
    if (!m_mrezaSipki.MenjaIzbor(red)) return;
    m_idSipka = m_mrezaSipki.Istakni(red);
    // Only the corner position changes and the rest of the arrangement is kept, so no confirmation
    // is asked, unlike for a new stirrup.
    CRasporedSipkiPreseka r = m_pregled.DajRaspored();
    r.PostaviPozicijuUglova(m_idSipka, m_tol, false);
    m_pregled.PostaviRaspored(r);
    m_pregled.RequestRedraw();
}

LRESULT CCeoPresekDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kPorukaUpozorenja) return CDialog::WindowProc(message, wParam, lParam);
    // wParam is the row the user went to. The highlighted row is still the old one, since
    // IzabranRedUzengija left before calling Istakni.
    const int red = (int)wParam, stari = m_mrezaUzengija.IstaknutiRed();
    CExtGridCtrl& grid = m_mrezaUzengija.Grid();
    if (Upozorenje())
    {
        CRasporedSipkiPreseka r = m_pregled.DajRaspored();
        // Cleared before the focus moves: the repeated report passes through IzabranRedUzengija
        // again, and an arrangement that still had assignments would only post the question once
        // more.
        r.m_Dodela.Obrisi();
        m_pregled.PostaviRaspored(r);
        // Through the old row, so that the new one is reported again.
        grid.SetFocusCell(stari, 1);
        grid.SetFocusCell(red, 1);
    }
    else
        grid.SetFocusCell(stari, 1);
    return 0;
}

// Without a stirrup the drawing of the formwork and its dimensions are switched off in the static
// settings too, not just greyed out. When a stirrup is chosen later, the box is enabled again but
// not ticked.
void CCeoPresekDlg::PosleIzboraUzengije()
{
    const bool ima = ImaUzengiju();
    Omoguci(kCrtaSe, ima);
    if (!ima)
    {
        gm_bCrtaSe = gm_bKote = 0;
        Cekiraj(kCrtaSe, 0);
        Cekiraj(kKote, 0);
        Omoguci(kKote, false);
        Omoguci(kRastojanje, false);
        Omoguci(kStilDimenzija, false);
    }
    OmoguciPlocu();
    ObnoviOplatu(true);
    m_pregled.SetZoomAllGabarit(1);
}

void CCeoPresekDlg::PromenjenaOplata()
{
    if (m_bVracaOplatu) return;
    const int i = m_cbOplata.GetCurSel();
    if (i < 0 || i >= m_oplate.GetSize()) return;
    // The combo has already moved by now, so a refusal has to put the old selection back, under
    // the flag that keeps this from being taken as a new choice.
    if (ImaDodela() && !Upozorenje())
    {
        m_bVracaOplatu = true;
        m_cbOplata.SetCurSel(CKomboOplataIStilova::Indeks(m_oplate, m_idOplata));
        m_bVracaOplatu = false;
        return;
    }
    // PopuniMreze reads m_idOplata, so it is set first. The document is told last, and a refused
    // choice never gets there.
    m_idOplata = m_oplate[i];
    PopuniMreze(m_idUzengija);
    Preracunaj(false);
    PosleIzboraUzengije();
    TekucaOplata(m_idOplata);
}

void CCeoPresekDlg::ListaOplata()
{
    gfnStartDlgPozicijeIzDijaloga();
    // The list dialog may have changed the formworks and which one is current, so the current one
    // is read again from the document before combo and grids are refilled.
    m_idOplata = DokumentovaOplata();
    PopuniOplate();
    PopuniMreze(m_idUzengija);
    Preracunaj(false);
    PosleIzboraUzengije();
}

void CCeoPresekDlg::TipskaSipka()
{
    if (ImaDodela() && !Upozorenje()) return;
    CId oplata = m_idOplata;
    CId pozicija = m_tipskeUzengije.GetSize() > 0 ? m_tipskeUzengije[0] : CId();
    CTransform polozaj;
    // Without a callback nothing counts as placed. The callback starts with the earlier standard
    // bar, if there is one, and the three variables are read only after it reports success.
    const bool postavljena = m_fnTipskaSipka && m_fnTipskaSipka(oplata, pozicija, polozaj, 1);
    if (postavljena)
    {
        // The returned position is taken off the list before UkloniTipske erases what remains.
        // With A on the list, getting A back erases nothing and A is added with its new placement;
        // getting B back erases A and leaves B alone. The loop runs backwards because RemoveAt
        // shifts the later entries.
        for (int i = m_tipskeUzengije.GetSize() - 1; i >= 0; --i)
            if (m_tipskeUzengije[i] == pozicija)
            {
                m_tipskeUzengije.RemoveAt(i);
                m_transformacijeTipskih.RemoveAt(i);
            }
        UkloniTipske();
        m_tipskeUzengije.Add(pozicija);
        m_transformacijeTipskih.Add(polozaj);
        m_idOplata = DokumentovaOplata();
        PopuniMreze(pozicija);
        Preracunaj(false);
        PosleIzboraUzengije();
    }
    // Also runs when nothing was placed, so the combo is refilled after every visit to the other
    // dialog.
    PopuniOplate();
}

int CCeoPresekDlg::ObnoviOplatu(bool resetuj)
{
    // Works entirely from the static settings, so callers store a new value there first. A result
    // of 0 means the outline was refused, and RastojanjeSegmenta and DebljinaPloce then go back to
    // the old value.
    return m_pregled.ObnoviOplatu(gm_bCrtaSe != 0, gm_dRastojanje, resetuj, gm_bPloca != 0, gm_dDebljinaPloce,
                                  gm_nStranaPloce, gm_nObimPloce, m_tol);
}

void CCeoPresekDlg::OmoguciPlocu()
{
    // The slab depends on the formwork being drawn, so it is switched off along with it, and its
    // buttons and thickness field follow.
    if (!gm_bCrtaSe)
    {
        gm_bPloca = 0;
        Cekiraj(kPloca, 0);
    }
    Omoguci(kPloca, gm_bCrtaSe != 0);
    for (int i = 0; i < 4; ++i)
        Omoguci(kGore + i, gm_bPloca != 0);
    for (int i = 0; i < 3; ++i)
        Omoguci(kLevoIDesno + i, gm_bPloca != 0);
    Omoguci(kDpl, gm_bPloca != 0);
    if (!gm_bPloca || !m_hWnd) return;
    // An unset group gets its first button. A stored 2 then checks kGore + 2, which is Levo.
    gm_nStranaPloce = std::max(gm_nStranaPloce, 0);
    gm_nObimPloce = std::max(gm_nObimPloce, 0);
    CheckRadioButton(kGore, kGore + 3, kGore + gm_nStranaPloce);
    CheckRadioButton(kLevoIDesno, kLevoIDesno + 2, kLevoIDesno + gm_nObimPloce);
}

void CCeoPresekDlg::CrtaSe()
{
    gm_bCrtaSe = !gm_bCrtaSe;
    Cekiraj(kCrtaSe, gm_bCrtaSe);
    if (!gm_bCrtaSe)
    {
        // Dimensions cannot stay on without the drawn formwork. Switching the drawing back on
        // enables their box but does not tick it.
        gm_bKote = 0;
        Cekiraj(kKote, 0);
    }
    Omoguci(kKote, gm_bCrtaSe != 0);
    Omoguci(kRastojanje, gm_bCrtaSe != 0);
    Omoguci(kStilDimenzija, gm_bCrtaSe && gm_bKote);
    OmoguciPlocu();
    // A blank field means the segments have no single cover, so the stored value is kept instead
    // of being read from it.
    if (!m_edRastojanje.IsEmpty()) gm_dRastojanje = m_edRastojanje.GetValue();
    ObnoviOplatu(true);
    OsveziRastojanje();
    m_pregled.RequestRedraw();
}

void CCeoPresekDlg::OsveziLinije()
{
    if (!m_hWnd) return;
    const CRasporedSipkiPreseka& r = m_pregled.DajRaspored();
    const int l = m_pregled.DajIzabranuLiniju();
    // Later index accesses rely on this test: they stand after ima in an && and are skipped when
    // it is false. An index of -1, or any view other than the first, blanks the fields.
    const bool ima = l >= 0 && l < r.m_aLinije.GetSize() && gm_nNacinPrikaza == 0;
    if (!ima)
    {
        m_edBrojSipki.SetEmpty();
        m_edRedovi.SetEmpty();
        m_edRazmakRedova.SetEmpty();
    }
    else
    {
        const CLinijaArm& a = r.m_aLinije[l];
        m_edBrojSipki.SetValue(a.GetSipkiURedu());
        m_edRedovi.SetValue(a.GetRedova());
        // Spacing is kept in drawing units and shown in metres to the field: with a unit of 0.01
        // m, 4.5 becomes 0.045. IzmenaLinije divides by the same factor on the way back.
        m_edRazmakRedova.SetValue(a.GetRazmakRedova() * m_dMetaraPoJedinici);
    }
    Omoguci(kBrojSipki, ima);
    Omoguci(kRedovi, ima && r.m_aLinije[l].RedoviIzmenljivi());
    Omoguci(kRazmakRedova, ima && r.m_aLinije[l].GetRedova() >= 2);
}

void CCeoPresekDlg::IzabranaLinija()
{
    OsveziLinije();
    if (!m_hWnd || !m_edBrojSipki.IsWindowEnabled()) return;
    m_edBrojSipki.SetFocus();
    m_edBrojSipki.SetSel(0, -1);
}

// Applies one field to the selected line when the focus leaves it. Blank or unchanged input
// returns early, so merely passing through a field does not alter the arrangement.
void CCeoPresekDlg::IzmenaLinije(int id)
{
    const int l = m_pregled.DajIzabranuLiniju();
    CRasporedSipkiPreseka r = m_pregled.DajRaspored();
    if (l < 0 || l >= r.m_aLinije.GetSize()) return;
    CLinijaArm a = r.m_aLinije[l];
    if (id == kBrojSipki)
    {
        if (m_edBrojSipki.IsEmpty() || m_edBrojSipki.GetValue() == a.GetSipkiURedu()) return;
        a.SetSipkiURedu(m_edBrojSipki.GetValue());
    }
    else if (id == kRedovi)
    {
        if (m_edRedovi.IsEmpty() || m_edRedovi.GetValue() == a.GetRedova()) return;
        const bool jedan = a.GetRedova() == 1;
        a.SetRedova(m_edRedovi.GetValue());
        // A single row has no spacing to keep, so going from one row to another count sets 0.045 m
        // in drawing units: 4.5 when the unit is 0.01 m.
        if (jedan) a.SetRazmakRedova(0.045 / m_dMetaraPoJedinici);
    }
    else
    {
        if (m_edRazmakRedova.IsEmpty()) return;
        const double razmak = m_edRazmakRedova.GetValue() / m_dMetaraPoJedinici;
        // Compared with a tolerance, since the value has gone through a multiplication and a
        // division and need not come back bit for bit.
        if (CToler::Jednaki(razmak, a.GetRazmakRedova(), m_tol)) return;
        a.SetRazmakRedova(razmak);
    }
    r.PostaviLiniju(l, a);
    m_pregled.PostaviRaspored(r);
    // The number of rows decides whether the spacing field is enabled, and the spacing may just
    // have been set, so the fields are read again.
    if (id == kRedovi) OsveziLinije();
    m_pregled.RequestRedraw();
}

void CCeoPresekDlg::IzabranSegmentOplate(bool fokus)
{
    if (!m_hWnd) return;
    const int p = m_pregled.DajPoliSegmenta(), s = m_pregled.DajSegment();
    Omoguci(kRastojanjeSegmenta, s >= 0);
    if (s < 0)
    {
        m_edRastojanjeSegmenta.SetEmpty();
        return;
    }
    // The preview stores only the difference from the common cover: 2.0 with an offset of 0.5 is
    // shown as 2.5, and RastojanjeSegmenta subtracts the 2.0 again.
    m_edRastojanjeSegmenta.SetValue(gm_dRastojanje + m_pregled.DajOfsetSegmenta(p, s));
    if (!fokus) return;
    m_edRastojanjeSegmenta.SetFocus();
    m_edRastojanjeSegmenta.SetSel(0, -1);
}

void CCeoPresekDlg::OsveziRastojanje()
{
    // A true result blanks the common field, and CrtaSe, OnOK and OnEditNKillFocus take a blank
    // field to mean that there is no value to read.
    if (m_pregled.SaberiOfsete(gm_dRastojanje))
        m_edRastojanje.SetEmpty();
    else
        m_edRastojanje.SetValue(gm_dRastojanje);
    IzabranSegmentOplate(false);
}

void CCeoPresekDlg::RastojanjeSegmenta()
{
    const int p = m_pregled.DajPoliSegmenta(), s = m_pregled.DajSegment();
    if (s < 0 || m_edRastojanjeSegmenta.IsEmpty()) return;
    const double pre = m_pregled.DajOfsetSegmenta(p, s),
                 posle = m_edRastojanjeSegmenta.GetValue() - gm_dRastojanje;
    if (CToler::Jednaki(pre, posle, m_tol)) return;
    // The offset is stored first, because the outline is built from what the preview holds; the
    // old one is kept in pre in case the outline is refused.
    m_pregled.PostaviOfsetSegmenta(p, s, posle);
    const bool uspeh = ObnoviOplatu(false) != 0;
    if (uspeh)
        OsveziRastojanje();
    else
    {
        // The refused cover back, with the outline it had.
        m_pregled.PostaviOfsetSegmenta(p, s, pre);
        m_edRastojanjeSegmenta.SetValue(gm_dRastojanje + pre);
        ObnoviOplatu(false);
    }
    m_pregled.RequestRedraw();
}

void CCeoPresekDlg::DebljinaPloce()
{
    const double pre = gm_dDebljinaPloce;
    // Stored before the rebuild, which reads it from the static member. If the outline is refused,
    // the old thickness returns to both the member and the field, and the outline is built once
    // more from it.
    gm_dDebljinaPloce = m_edDpl.GetValue();
    if (ObnoviOplatu(false))
    {
        m_pregled.SetZoomAllGabarit(1);
        return;
    }
    gm_dDebljinaPloce = pre;
    m_edDpl.SetValue(pre);
    ObnoviOplatu(false);
    m_pregled.RequestRedraw();
}

void CCeoPresekDlg::OnEditNKillFocus(int id)
{
    switch (id)
    {
    case kBrojSipki:
    case kRedovi:
    case kRazmakRedova:
        IzmenaLinije(id);
        return;
    case kRastojanje:
        if (m_edRastojanje.IsEmpty())
        {
            // SaberiOfsete can change its argument, so it gets a copy, which is accepted only on a
            // false result. Otherwise the field stays blank and gm_dRastojanje keeps its value.
            double c = gm_dRastojanje;
            if (!m_pregled.SaberiOfsete(c)) m_edRastojanje.SetValue(gm_dRastojanje = c);
        }
        else if (!CToler::Jednaki(m_edRastojanje.GetValue(), gm_dRastojanje, m_tol))
        {
            gm_dRastojanje = m_edRastojanje.GetValue();
            ObnoviOplatu(true);
            m_pregled.RequestRedraw();
        }
        return;
    case kRastojanjeSegmenta:
        RastojanjeSegmenta();
        return;
    case kDpl:
        DebljinaPloce();
        return;
    default:
        return;
    }
}

void CCeoPresekDlg::PopuniStilKote(const CString& ime)
{
    CKomboOplataIStilova::PopuniStilove(m_cbStilKote, kKlasaStila, ime);
}

void CCeoPresekDlg::PopuniStiloveDimenzija()
{
    CEntityStoreUtils::InitComboStilDimenz(m_cbStilDimenzija, m_stiloviDimenzija, gm_bCrtaSe && gm_bKote);
}

BOOL CCeoPresekDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == CBN_SELCHANGE && id == kOplata)
    {
        PromenjenaOplata();
        return TRUE;
    }
    if (kod == CBN_SELCHANGE && id == kNacinPrikaza)
    {
        // GetCurSel gives -1 with no selection, which becomes the first view.
        gm_nNacinPrikaza = std::max(m_cbNacinPrikaza.GetCurSel(), 0);
        m_pregled.PostaviNacinPrikaza(gm_nNacinPrikaza);
        m_pregled.SetZoomAllGabarit(1);
        OsveziLinije();
        return TRUE;
    }
    if (kod != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
    switch (id)
    {
    case kReset:
    case kPromenaOse:
    {
        CRasporedSipkiPreseka r = m_pregled.DajRaspored();
        if (id == kReset)
            r.PonistiRaspored();
        else
            r.ZameniVlasnistvoUglova();
        m_pregled.PostaviRaspored(r);
        OsveziLinije();
        m_pregled.RequestRedraw();
        return TRUE;
    }
    case kKote:
        gm_bKote = !gm_bKote;
        Cekiraj(kKote, gm_bKote);
        Omoguci(kStilDimenzija, gm_bKote != 0);
        return TRUE;
    case kSpecifikacija:
        m_bSpecifikacija = !m_bSpecifikacija;
        Cekiraj(kSpecifikacija, m_bSpecifikacija);
        return TRUE;
    case kGrupisi:
        gm_bGrupisi = IsDlgButtonChecked(kGrupisi) == BST_CHECKED;
        return TRUE;
    case kCrtaSe:
        CrtaSe();
        return TRUE;
    case kProracun:
        if (!m_idSipka.IsNull())
        {
            double mm = 0;
            // Document and position are closed again before the calculator opens, so nothing is
            // held open while it runs. An unreadable diameter is passed as 0.
            CBaseManager mgr;
            const CDokument* d = CDokument::getR(mgr);
            const S4Object* o = d ? mgr.getobjR(m_idSipka) : nullptr;
            if (auto* p = dynamic_cast<const APozicijaSipke*>(o)) mm = PrecnikMm(*d, *p);
            if (o) mgr.closeobj(o);
            if (d) mgr.closeobj(d);
            gfnKalkulacijaSipkiDlg(mm);
        }
        return TRUE;
    case kTipska:
        TipskaSipka();
        return TRUE;
    case kListaOplata:
        ListaOplata();
        return TRUE;
    case kStilovi:
        // A negative result leaves the combo as it is; otherwise the list is refilled with the
        // returned style's name selected.
        if (const int stil = gfnStartDlgStilKoteIzDijaloga((EKlasaStilaKotiranja)kKlasaStila,
                                                           CKomboOplataIStilova::TekstKomboa(m_cbStilKote));
            stil >= 0)
            PopuniStilKote(CKomboOplataIStilova::ImeStila(kKlasaStila, stil));
        return TRUE;
    // A click on this button is swallowed: it does nothing and does not reach the base class.
    case kDef:
        return TRUE;
    default:
        break;
    }
    if (id == kPloca || (id >= kGore && id < kGore + 4) || (id >= kLevoIDesno && id < kLevoIDesno + 3))
    {
        // Brings the radio buttons into the statics first. On the first tick of the slab both
        // groups may give -1, which OmoguciPlocu raises to 0 before ObnoviOplatu uses them.
        UpdateData(TRUE);
        gm_bPloca = IsDlgButtonChecked(kPloca) == BST_CHECKED;
        if (id == kPloca) OmoguciPlocu();
        ObnoviOplatu(false);
        m_pregled.SetZoomAllGabarit(1);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Called on both ways out, OK and Cancel. The serial ties the record to this drawing, and Obnovi
// compares it before opening any of the ids.
void CCeoPresekDlg::Zapamti()
{
    ZapamcenRaspored() = m_pregled.DajRaspored();
    gm_pogled = m_pregled.DajTransformaciju();
    s_crtezZapamcenog = acdbHostApplicationServices()->workingDatabaseSerial();
}

void CCeoPresekDlg::OnOK()
{
    UpdateData(TRUE);
    double razmera = 0;
    // An unreadable scale keeps the dialog open before anything but the radio groups is stored.
    // The missing dimension style below also keeps it open, but by then the scale, cover,
    // dimensioning type and style name are already set.
    if (!ProcitajRazmeruIzKomboa(*this, m_cbRazmera, razmera)) return;
    gm_dRazmera = razmera;
    if (!m_edRastojanje.IsEmpty()) gm_dRastojanje = m_edRastojanje.GetValue();
    if (m_cbTipKotiranja.GetCurSel() >= 0) gm_nTipKotiranja = m_cbTipKotiranja.GetCurSel();
    m_strStilKote = CKomboOplataIStilova::TekstKomboa(m_cbStilKote);
    CDefaultStilKoteEntiteta::Objekat().Postavi((EKlasaStilaKotiranja)kKlasaStila, m_strStilKote,
                                                (EPodRazredStilaKotiranja)0);
    const int i = m_cbStilDimenzija.GetCurSel();
    if (i < 0 || i >= m_stiloviDimenzija.GetSize()) return;
    m_idStilDimenzija = m_stiloviDimenzija[i];
    if (AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase())
        db->setDimstyle(m_idStilDimenzija);
    Zapamti();
    EndDialog(IDOK);
}

void CCeoPresekDlg::OnCancel()
{
    // Standard bars placed during this session are not kept on Cancel. The arrangement is still
    // remembered, and if one of its positions no longer reads, Obnovi drops it at the next
    // opening.
    UkloniTipske();
    Zapamti();
    EndDialog(IDCANCEL);
}

BOOL CCeoPresekDlg::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    m_btnStilovi.SetIcon(CButtonST::hIconStiloviKot);
    m_btnOplate.SetIcon(CButtonST::hIconOplata);
    Cekiraj(kCrtaSe, gm_bCrtaSe);
    if (!gm_bCrtaSe)
    {
        gm_bKote = 0;
        Omoguci(kKote, false);
        Omoguci(kRastojanje, false);
    }
    PrikaziPoziciju(CId());
    // Has to come before the lists are filled, as it supplies the formwork and stirrup they are to
    // select. Without a restore the document's current formwork is used.
    const bool obnovljen = Obnovi();
    if (!obnovljen) m_idOplata = DokumentovaOplata();
    PopuniOplate();
    m_mrezaUzengija.Napravi(this, kMrezaUzengija);
    m_mrezaSipki.Napravi(this, kMrezaSipki);
    // The placeholders go once the grids stand in their place: the id is the grid's alone.
    for (int id : {(int)kMrezaUzengija, (int)kMrezaSipki})
    {
        const HWND grid = (id == kMrezaUzengija ? m_mrezaUzengija : m_mrezaSipki).Grid().m_hWnd;
        CWnd* mesto = grid ? GetDlgItem(id) : nullptr;
        if (mesto && mesto->m_hWnd != grid) mesto->DestroyWindow();
    }
    PopuniMreze(m_idUzengija);
    Preracunaj(obnovljen);
    CComplexUnit jedinica;
    {
        CBaseManager mgr;
        if (const CDokument* d = CDokument::getR(mgr))
        {
            // Only a positive factor replaces the member's value, because IzmenaLinije divides by
            // it.
            if (d->GetKolikoJeMetaraACADUnit() > 0) m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
            jedinica = CComplexUnit(CMeasurementUnit(d->GetJedinicaDuzineZaAcu(), 0));
            PopuniStilKote(d->GetStilKoteR().DajDefaultNazivStila(kKlasaStila, 0));
            mgr.closeobj(d);
        }
    }
    // Depends on the factor just read, so the formats can be set only after the document.
    const int decimale = gfnAcuEditBrojDecimala(m_dMetaraPoJedinici);
    for (CEditDoubleWithRange* e : {&m_edRazmakRedova, &m_edRastojanje, &m_edRastojanjeSegmenta, &m_edDpl})
        e->SetFormat(CEditDoubleWithRange::Fixed, decimale);
    m_edBrojSipki.SetRange(0, 400);
    m_edRedovi.SetRange(1, 20);
    m_edRazmakRedova.SetComplexUnit(jedinica);
    m_edRazmakRedova.SetMinRange(0.01);
    // Preracunaj filled these fields before the unit factor, decimals and ranges were known, so
    // they are written again now.
    OsveziLinije();
    for (const wchar_t* t : kPrikazi)
        m_cbNacinPrikaza.AddString(gPyLang.Do(t));
    m_cbNacinPrikaza.SetCurSel(gm_nNacinPrikaza);
    m_pregled.PostaviNacinPrikaza(gm_nNacinPrikaza);
    Cekiraj(kSpecifikacija, m_bSpecifikacija);
    Cekiraj(kGrupisi, gm_bGrupisi);
    for (const wchar_t* t : kTipovi)
        m_cbTipKotiranja.AddString(gPyLang.Do(t));
    m_cbTipKotiranja.SetCurSel(gm_nTipKotiranja);
    CMisc::PostaviPoljeZaRazmeru(m_cbRazmera, gm_dRazmera);
    Cekiraj(kKote, gm_bKote);
    m_edRastojanje.SetRange(-100000, 100000);
    m_edRastojanje.SetValue(gm_dRastojanje);
    m_edRastojanjeSegmenta.SetRange(-100000, 100000);
    m_edRastojanjeSegmenta.SetEmpty();
    Omoguci(kRastojanjeSegmenta, false);
    Cekiraj(kPloca, gm_bPloca);
    m_edDpl.SetRange(0, 100000);
    m_edDpl.SetValue(gm_dDebljinaPloce);
    // Carries the remembered slab sides to the radio buttons. It comes before OmoguciPlocu, which
    // may raise -1 to 0 and check the buttons itself.
    UpdateData(FALSE);
    OmoguciPlocu();
    ObnoviOplatu(true);
    m_pregled.SetZoomAllGabarit(1);
    // Passes on whether formwork and dimensions are both on, so it follows the steps above that
    // may still switch them off.
    PopuniStiloveDimenzija();
    return TRUE;
}
