/*
 * Runs the dialog for meshes drawn in cross section, in two modes: one new mesh from a given bar
 * geometry, or the editing of the meshes whose ids are passed in. The controls are read into a
 * panel structure, the tiling is recomputed from it into the records of the preview, and OK writes
 * from those records into the drawing. In editing, record i belongs to mesh i, and m_zajednicke
 * holds for each value the first mesh's figure and whether the others agree with it. Values on
 * which the meshes disagree show as empty or undetermined controls. The tiling settings in
 * gZapamcenoPoplocavanjeUPreseku outlive the dialog and supply the starting values of the next
 * one.
 */
#include "cmdmeshes/DlgMrezaUPreseku.h"
#include "cmdmeshes/PozicijeMrezeUPreseku.h"
#include "cmdmeshes/UzorakKoteMreze.h"
#include "command/formworks/DlgPozicijeOplata.h"
#include "command/formworks/DlgPrikazEntiteta.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "command/core/KomboOplataIStilova.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "command/positions/ManagerZaPromenuPozicijaMreze.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaKomentara.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/EntityDrawSettings.h"
#include "settings/TumacJezikaKote_MrezaUPoprecnomPreseku.h"
#include "settingsdialogs/StilKoteIzDijaloga.h"
#include "ui/System.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace
{
// The polyline's group box with its pairs of label and field, shown and hidden as one by
// OsveziVidljivost. A control added to that panel must be listed here as well, or it would not
// follow the rest.
const int kPoliPanel[] = {1083, 2041, 2042, 1076, 1051, 1077, 1052, 1078, 1053, 1087, 1059};

// Unlike the template's own group call, this one takes the visibility: WS_VISIBLE, or 0 for a
// group that stays hidden until OsveziVidljivost shows it.
void Grupa(CSablonDijaloga& s, int id, const wchar_t* tekst, int x, int y, int w, int h, DWORD vidljiv)
{
    s.Dodaj({L"Button", tekst, id, WS_CHILD | vidljiv | BS_GROUPBOX, 0, RECT{x, y, w, h}});
}

// Lays out the geometry panels (x 442 to 549) and the tiling panel (x 558 to 666) side by side.
// Suzi later pushes the second over the first, which works because OsveziVidljivost does not show
// the two together.
void Sablon(HINSTANCE module)
{
    CSablonDijaloga s(CDlgMrezaUPreseku::IDD, ZA_PREVOD(L"Mreza u poprecnom preseku"), 671, 299, 40);
    const DWORD skriven = 0, desno = WS_VISIBLE | SS_RIGHT;
    s.DodajGrupu(ZA_PREVOD(L"Oplata"), 7, 6, 213, 29);
    s.DodajKombo(1096, 16, 16, 177);
    s.DodajDugme(22012, L"", 198, 15, 16, 14, skriven);
    s.DodajGrupu(L"", 7, 36, 212, 175);
    s.Dodaj({L"Static", L"", CDlgMrezaUPreseku::kGrid, WS_CHILD | WS_VISIBLE, 0, RECT{13, 44, 202, 159}});
    s.DodajGrupu(ZA_PREVOD(L"Komentar"), 8, 214, 157, 30);
    s.DodajKombo(1033, 14, 226, 143, CBS_DROPDOWN);
    s.DodajGrupu(ZA_PREVOD(L"Izgled"), 170, 214, 50, 30);
    s.DodajDugme(2028, L"", 186, 225, 16);
    s.DodajGrupu(ZA_PREVOD(L"Stil kotiranja"), 7, 247, 213, 48);
    s.DodajPregled(1026, 10, 256, 103, 33);
    s.DodajKombo(1032, 122, 256, 89);
    s.DodajDugme(22011, L"", 122, 274, 16);
    s.DodajDugme(2030, L"", 144, 273, 67, 15);
    s.DodajKombo(1106, 225, 10, 212);
    s.DodajPregled(1016, 225, 27, 212, 216);
    s.DodajGrupu(L"", 225, 247, 212, 48);
    s.DodajPotvrdu(1071, ZA_PREVOD(L"Indeks secenja"), 237, 258, 140);
    s.DodajPolje(2014, 390, 257);
    s.DodajPotvrdu(1072, ZA_PREVOD(L"Oblast poplocavanja"), 237, 279, 140);
    s.DodajPolje(2015, 390, 277);

    struct SRed
    {
        int tekst, edit;
        const wchar_t* natpis;
        int y;
    };
    // Each label stands 2 units lower than its field, so that the text lines up with the text in
    // the field: the row at 21 has its label at 23.
    for (const SRed& r :
         {SRed{2041, 2042, L"a =", 21}, SRed{1076, 1051, L"a poc =", 39}, SRed{1077, 1052, L"a kraj =", 57},
          SRed{1078, 1053, L"a seg =", 74}, SRed{1087, 1059, L"L seg =", 92}, SRed{1079, 1055, L"a =", 123},
          SRed{1080, 1054, L"Preklop =", 141}})
    {
        s.DodajTekst(r.tekst, r.natpis, 446, r.y + 2, 36, SS_RIGHT);
        s.DodajPolje(r.edit, 484, r.y, 56, skriven);
    }

    for (const SRed& r :
         {SRed{2089, 2040, L"$$B = ", 21}, SRed{2090, 2018, L"$$L = ", 38}, SRed{2079, 2073, L"$$dB = ", 73},
          SRed{2072, 2074, L"$$dL = ", 92}, SRed{2095, 2094, ZA_PREVOD(L"Tolerancija"), 127}})
    {
        s.DodajTekst(r.tekst, r.natpis, 560, r.y + 2, 56, desno);
        s.DodajPolje(r.edit, 619, r.y);
    }
    s.DodajPotvrdu(2096, ZA_PREVOD(L"Auto"), 567, 161, 46);
    s.DodajTekst(2098, L"$$B", 602, 151, 15, desno);
    s.DodajKombo(2097, 619, 149, 40);
    s.DodajTekst(2100, L"$$L", 604, 171, 13, desno);
    s.DodajKombo(2099, 619, 169, 40);
    s.DodajPotvrdu(2101, ZA_PREVOD(L"Cik - cak"), 567, 200, 43);
    // WS_GROUP on the first button opens a radio group, within which Windows clears one button
    // when the other is clicked. That is why OnCommand only recomputes for these two and does not
    // toggle them.
    s.DodajPotvrdu(2085, L"$$B", 619, 194, 30, BS_AUTORADIOBUTTON | WS_GROUP);
    s.DodajPotvrdu(2087, L"$$L", 619, 207, 30, BS_AUTORADIOBUTTON);
    s.DodajPotvrdu(1073, ZA_PREVOD(L"Upravno"), 567, 225, 81);
    s.DodajPotvrdu(1074, ZA_PREVOD(L"Obrnuti smer"), 567, 249, 96);
    // The groups with ids after the controls they frame, below them in the z order.
    Grupa(s, 1083, ZA_PREVOD(L"Polilinija"), 442, 11, 107, 99, skriven);
    Grupa(s, 1084, ZA_PREVOD(L"Krug"), 442, 113, 107, 47, skriven);
    Grupa(s, 2114, ZA_PREVOD(L"Dimenzije table"), 558, 11, 108, 48, WS_VISIBLE);
    Grupa(s, 2115, ZA_PREVOD(L"Preklopi"), 558, 62, 108, 50, WS_VISIBLE);
    Grupa(s, 2113, ZA_PREVOD(L"Poplocavanje"), 558, 116, 108, 124, WS_VISIBLE);
    s.Registruj(module, 440, 276, 1025, L"DEF");
}

// An undetermined box becomes checked, since it is not checked yet; after that the clicks
// alternate between checked and unchecked, and the undetermined state does not come back. Suits
// only boxes that do not toggle themselves, as on an automatic one the click would be undone.
void Preklopi(CButton& b)
{
    b.SetCheck(b.GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
}

// Disagreement outranks the value: with ista 0 the box is undetermined whatever vrednost holds.
int Stanje(int vrednost, int ista)
{
    return ista ? (vrednost ? BST_CHECKED : BST_UNCHECKED) : BST_INDETERMINATE;
}

// An empty field gives no value rather than 0, so callers can tell "nothing entered" from a length
// of zero.
std::optional<double> Vrednost(const CEditDoubleWithRange& e)
{
    return e.IsEmpty() ? std::nullopt : std::optional<double>(e.GetValue());
}

// The counterpart of Vrednost: no value empties the field. Inside the class it has to be called as
// ::Prikazi, because the member Prikazi(int, bool) hides it.
void Prikazi(CEditDoubleWithRange& e, std::optional<double> v)
{
    if (v)
        e.SetValue(*v);
    else
        e.SetEmpty();
}

// Compares with the first mesh's value and can only clear bIsta, never set it again. Lengths 1.00,
// 1.00 and 2.00 leave v at 1.00 and bIsta at 0, and a fourth mesh with 1.00 does not change that.
// Doubles are compared within a tolerance, so rounding noise does not count as a difference.
template <class T> void Uporedi(CDlgMrezaUPreseku::SZajednicke::SVrednost<T>& z, T v)
{
    if constexpr (std::is_same_v<T, double>)
    {
        if (CToler::Razliciti(z.v, v, CToler::gDefltTol)) z.bIsta = 0;
    }
    else if (z.v != v)
        z.bIsta = 0;
}
} // namespace

void CDlgMrezaUPreseku::RegistrujResurse(HINSTANCE module)
{
    Sablon(module);
}

// The constructor for a new mesh. The controls given this report back to the dialog, which handles
// them in OnEditNKillFocus, OnExtComboBoxSelChanged and OnEnumChosen.
CDlgMrezaUPreseku::CDlgMrezaUPreseku(CGeometrijaSipke const& geometrija, CWnd* parent)
    : CDialog(IDD, parent), m_geometrija(geometrija), m_panel(m_pregled),
      m_previewKota(Mreza, tiNema, tgsPoli), m_btnBocneTacke(this), m_cbOplata(this), m_edIndeks(this),
      m_edUpravnaDuzina(this), m_edB(this), m_edL(this), m_edDB(this), m_edDL(this), m_edToler(this),
      m_edA(this), m_edAPoc(this), m_edAKraj(this), m_edASeg(this), m_edLSeg(this), m_edAKruga(this),
      m_edPreklop(this)
{
}

// The constructor for editing. It delegates with an empty geometry, since each mesh brings its
// own. The ids are copied because ProcitajZajednicke shortens the list to the meshes it could
// read.
CDlgMrezaUPreseku::CDlgMrezaUPreseku(CArray<CId> const& idovi, CWnd* parent)
    : CDlgMrezaUPreseku(CGeometrijaSipke(), parent)
{
    m_bRezimEditovanja = 1;
    m_idoviEntiteta.Copy(idovi);
}

CDlgMrezaUPreseku::~CDlgMrezaUPreseku() = default;

// Only attaches the control objects to their windows. No values travel through here; the Postavi,
// Popuni, Prikazi and Osvezi methods carry them.
void CDlgMrezaUPreseku::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, 22011, m_btnStilovi);
    DDX_Control(dx, 22012, m_btnOplate);
    DDX_Control(dx, 2028, m_btnIzgled);
    DDX_Control(dx, 2030, m_btnBocneTacke);
    DDX_Control(dx, 1096, m_cbOplata);
    DDX_Control(dx, 1033, m_cbKomentar);
    DDX_Control(dx, 1032, m_cbStil);
    DDX_Control(dx, 1106, m_cbSadrzaj);
    DDX_Control(dx, 2097, m_cbRazlomakB);
    DDX_Control(dx, 2099, m_cbRazlomakL);
    DDX_Control(dx, 1071, m_chkIndeks);
    DDX_Control(dx, 1072, m_chkOblast);
    DDX_Control(dx, 1073, m_chkUpravno);
    DDX_Control(dx, 1074, m_chkObrnuti);
    DDX_Control(dx, 2096, m_chkAuto);
    DDX_Control(dx, 2101, m_chkCikCak);
    DDX_Control(dx, 2085, m_rbStranaB);
    DDX_Control(dx, 2087, m_rbStranaL);
    DDX_Control(dx, 2014, m_edIndeks);
    DDX_Control(dx, 2015, m_edUpravnaDuzina);
    DDX_Control(dx, 2040, m_edB);
    DDX_Control(dx, 2018, m_edL);
    DDX_Control(dx, 2073, m_edDB);
    DDX_Control(dx, 2074, m_edDL);
    DDX_Control(dx, 2094, m_edToler);
    DDX_Control(dx, 2042, m_edA);
    DDX_Control(dx, 1051, m_edAPoc);
    DDX_Control(dx, 1052, m_edAKraj);
    DDX_Control(dx, 1053, m_edASeg);
    DDX_Control(dx, 1059, m_edLSeg);
    DDX_Control(dx, 1055, m_edAKruga);
    DDX_Control(dx, 1054, m_edPreklop);
    DDX_Control(dx, 1026, m_previewKota);
    DDX_Control(dx, 1016, m_pregled);
}

void CDlgMrezaUPreseku::Omoguci(int id, bool da)
{
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(da);
}

void CDlgMrezaUPreseku::Prikazi(int id, bool da)
{
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(da ? SW_SHOW : SW_HIDE);
}

// Moves the tiling panel left until its right edge meets that of the polyline panel and narrows
// the window by the same distance. In template units the edges are 666 and 549, so both shift by
// 117. A second call would find a distance of 0 and change nothing.
void CDlgMrezaUPreseku::Suzi()
{
    CWnd* poplocavanje = GetDlgItem(2113);
    CWnd* poli = GetDlgItem(1083);
    if (!poplocavanje || !poli) return;
    CRect a, b;
    // Window rectangles are in screen coordinates, while MoveWindow on a child expects client
    // coordinates of the dialog, hence the conversions here and in the loop.
    poplocavanje->GetWindowRect(&a);
    ScreenToClient(&a);
    poli->GetWindowRect(&b);
    ScreenToClient(&b);
    const int d = a.right - b.right;
    CRect prozor;
    GetWindowRect(&prozor);
    SetWindowPos(nullptr, 0, 0, prozor.Width() - d, prozor.Height(), SWP_NOMOVE | SWP_NOZORDER);
    for (int id : kPanelPoplocavanja)
    {
        CWnd* w = GetDlgItem(id);
        if (!w) continue;
        CRect r;
        w->GetWindowRect(&r);
        ScreenToClient(&r);
        r.OffsetRect(-d, 0);
        w->MoveWindow(&r);
    }
}

void CDlgMrezaUPreseku::PostaviOlovkePoplocavanja()
{
    PozicijeMrezeUPreseku::PostaviOlovke(m_pregled.m_crtezPoplocavanja);
}

void CDlgMrezaUPreseku::NapraviGrid()
{
    PozicijeMrezeUPreseku::NapraviGrid(*this, kGrid, m_grid, m_slike);
}

// The bundle refers to the dialog's own controls, so the shared functions can both read and set
// them. The const is cast away so that ProcitajPanel, which only reads, can stay const.
PozicijeMrezeUPreseku::SKontrolePanela CDlgMrezaUPreseku::KontrolePanela() const
{
    auto& d = const_cast<CDlgMrezaUPreseku&>(*this);
    return {d.m_chkOblast, d.m_chkUpravno, d.m_chkObrnuti,      d.m_chkAuto,     d.m_chkCikCak,
            d.m_rbStranaB, d.m_rbStranaL,  d.m_edUpravnaDuzina, d.m_edB,         d.m_edL,
            d.m_edDB,      d.m_edDL,       d.m_edToler,         d.m_cbRazlomakB, d.m_cbRazlomakL};
}

// Fills the panel from the remembered settings in both modes. In editing PostaviIzZajednickih must
// run after it, to replace them with the meshes' own values.
void CDlgMrezaUPreseku::PostaviPanelPoplocavanja()
{
    PozicijeMrezeUPreseku::PrikaziPanel(KontrolePanela(), gZapamcenoPoplocavanjeUPreseku,
                                        m_pregled.m_dMetaraPoJedinici);
}

// Reads the meshes to be edited. The first one that can be read supplies the values, the later
// ones are compared with it by Uporedi, and each gets a record in the preview. A mesh that does
// not open, or whose position does not, is left out of the list.
void CDlgMrezaUPreseku::ProcitajZajednicke()
{
    SZajednicke& z = m_zajednicke;
    z = SZajednicke();
    m_nBocneTacke = 0;
    CArray<CId> procitani;
    m_bocneTackeEntiteta.RemoveAll();
    CBaseManager mgr;
    for (int i = 0; i < m_idoviEntiteta.GetSize(); ++i)
    {
        const auto* m = dynamic_cast<const CMrezaUPreseku*>(mgr.getentR(m_idoviEntiteta[i]));
        if (!m) continue;
        const CId idP = m->GetParent();
        const auto* P = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(idP));
        if (!P)
        {
            mgr.closeent(m);
            continue;
        }
        const CId F = P->GetParent();
        const CPodaciPoplocavanja& pp = m->GetPodatkePoplocavanja();
        // Whether a mesh has a tiled region is not stored separately: a length across the cut
        // above 0 means it has one.
        const int ima = m->GetUpravnuDuzinu() > 0 ? 1 : 0;
        if (procitani.GetSize() == 0)
        {
            m_idOplate = F;
            m_idZajednickePozicije = idP;
            z.komentar = m->GetKomentar();
            m_nBocneTacke = m->DajBocneTacke();
            z.indeksSecenja.v = m->GetIndeksSecenja();
            z.upravno.v = m->GetUpravno();
            z.obrnutiSmer.v = m->GetObrnutiSmer();
            z.imaUpravnuDuzinu.v = ima;
            z.upravnaDuzina.v = m->GetUpravnuDuzinu();
            z.dL.v = pp.GetDL();
            z.dB.v = pp.GetDB();
            z.L.v = P->GetL();
            z.B.v = P->GetB();
            z.cikCak.v = pp.GetCikCakPop();
            z.autoPop.v = pp.GetAutoPop();
            z.autoB.v = pp.GetAutoB();
            z.autoL.v = pp.GetAutoL();
            z.toler.v = pp.GetToler();
        }
        else
        {
            // Meshes from several formworks leave no common one. After formworks A, A, B the id is
            // null, and it stays null for the meshes that follow, because no real formwork equals
            // the null id.
            if (F != m_idOplate) m_idOplate = CId();
            if (idP != m_idZajednickePozicije) m_bRazlicitePozicije = 1;
            Uporedi(z.indeksSecenja, m->GetIndeksSecenja());
            Uporedi(z.upravno, m->GetUpravno());
            Uporedi(z.obrnutiSmer, m->GetObrnutiSmer());
            Uporedi(z.imaUpravnuDuzinu, ima);
            Uporedi(z.upravnaDuzina, m->GetUpravnuDuzinu());
            Uporedi(z.dL, pp.GetDL());
            Uporedi(z.dB, pp.GetDB());
            Uporedi(z.L, P->GetL());
            Uporedi(z.B, P->GetB());
            Uporedi(z.cikCak, pp.GetCikCakPop());
            Uporedi(z.autoPop, pp.GetAutoPop());
            Uporedi(z.autoB, pp.GetAutoB());
            Uporedi(z.autoL, pp.GetAutoL());
            Uporedi(z.toler, pp.GetToler());
            if (m->GetKomentar() != z.komentar) z.bIstiKomentar = 0;
            if (m->DajBocneTacke() != m_nBocneTacke) z.bIsteBocneTacke = 0;
        }

        // The record is a working copy. The dialog changes records only, and the mesh itself is
        // not touched until UpisiIzmene, so Cancel has nothing to undo.
        CMrezaUPresekuEditData zapis;
        zapis.m_geometrija = m->GetGeometriju();
        zapis.m_dFaktorRazmere = m->GetScaleFactor();
        zapis.m_bUpravno = m->GetUpravno();
        zapis.m_bObrnutiSmer = m->GetObrnutiSmer();
        zapis.m_dUpravnaDuzina = m->GetUpravnuDuzinu();
        zapis.m_poplocavanje = pp;
        // A mesh without a tiled region takes the default overlaps of its position, so that
        // switching the region on starts from those.
        if (!ima)
        {
            zapis.m_poplocavanje.SetDB(P->GetDefaultDB());
            zapis.m_poplocavanje.SetDL(P->GetDefaultDL());
        }
        zapis.m_dB = P->GetB();
        zapis.m_dL = P->GetL();
        zapis.m_nStanjePoplocanosti = m->GetStanjePoplocanosti();
        zapis.DajTable() = m->GetArrayTabli();
        // A negative colour means the mesh has none of its own; the record then keeps the colour
        // it was created with.
        if (m->GetSopstvenaBoja() >= 0) zapis.m_nBoja = m->GetSopstvenaBoja();
        zapis.m_nBocneTacke = m->DajBocneTacke();
        m_pregled.DodajPodatkeMreze(zapis);
        // Kept parallel to the records: entry i belongs to record i when OsveziPodatkePoplocavanja
        // passes them on together.
        m_bocneTackeEntiteta.Add(m->DajBocneTacke());

        // The overlap applies to circles alone and is gathered apart from the other values, with
        // -1 for disagreement. Circles with 0.50 and 0.70 give -1, and a third with 0.50 differs
        // from -1, so the mark stays.
        if (m->GetGeometriju().GetTip() == tgsKrug)
        {
            const double preklop = m->GetGeometriju().GetDuzinaPreklopa();
            if (!z.bImaKrugova)
                z.dPreklop = preklop;
            else if (CToler::Razliciti(z.dPreklop, preklop, CToler::gDefltTol))
                z.dPreklop = -1;
            z.bImaKrugova = 1;
        }
        procitani.Add(m_idoviEntiteta[i]);
        mgr.closeobj(P);
        mgr.closeent(m);
    }
    // Only the meshes read are edited, so that record i stays with mesh i.
    m_idoviEntiteta.Copy(procitani);
    // The largest tolerance allowed depends on the overlaps, so a common tolerance is kept only
    // where both overlaps are common too.
    if (!z.dB.bIsta || !z.dL.bIsta) z.toler.bIsta = 0;
    int rezultat = -1;
    // Must come after the list has been cut down, so that the style manager covers the same meshes
    // as the records. A negative result is taken as differing styles.
    m_menadzerStila.Init(m_idoviEntiteta, Mreza, z.stil, rezultat);
    if (rezultat < 0) z.bIstiStil = 0;
    // This text is also the mark by which UpisiIzmene recognises an untouched comment, so
    // OnInitDialog has to build it before this method runs.
    if (!z.bIstiKomentar) z.komentar = m_strRazlicitiKomentari;
    // With -1 UpisiIzmene leaves each mesh its own value, until one is chosen for all in
    // OnEnumChosen.
    if (!z.bIsteBocneTacke) m_nBocneTacke = -1;
}

// Puts the values gathered by ProcitajZajednicke into the controls. Only agreed values appear as
// numbers.
void CDlgMrezaUPreseku::PostaviIzZajednickih()
{
    const SZajednicke& z = m_zajednicke;
    const double u = m_pregled.m_dMetaraPoJedinici;
    // A single mesh shows its dimension text with its own display settings, laid over the general
    // ones. With several meshes the sample uses the general settings.
    if (m_idoviEntiteta.GetSize() == 1)
    {
        CBaseManager mgr;
        if (const auto* m = dynamic_cast<const AInstanca*>(mgr.getentR(m_idoviEntiteta[0])))
        {
            m_parametriKote = g_parametriIzgledaMrezePopPresek;
            m_parametriKote.PrebaciSopstvenePodatkePrikaza(*m);
            m_bSopstveniParametriKote = true;
            mgr.closeent(m);
        }
    }
    // Three cases: differing indices give an undetermined box, a common negative index means that
    // no index is set, and any other common index is shown and can be edited.
    if (!z.indeksSecenja.bIsta)
    {
        m_chkIndeks.SetCheck(BST_INDETERMINATE);
        m_edIndeks.SetEmpty();
        m_edIndeks.EnableWindow(FALSE);
    }
    else if (z.indeksSecenja.v < 0)
    {
        m_chkIndeks.SetCheck(BST_UNCHECKED);
        m_edIndeks.SetEmpty();
        m_edIndeks.EnableWindow(FALSE);
    }
    else
    {
        m_chkIndeks.SetCheck(BST_CHECKED);
        m_edIndeks.EnableWindow(TRUE);
        m_edIndeks.SetValue(z.indeksSecenja.v);
        // Remembered so that switching the box off and on again brings this number back.
        m_nZadnjiIndeksSecenja = z.indeksSecenja.v;
    }
    m_nIndeksSecenjaUzorka = z.indeksSecenja.bIsta ? z.indeksSecenja.v : -1;
    m_chkOblast.SetCheck(Stanje(z.imaUpravnuDuzinu.v, z.imaUpravnuDuzinu.bIsta));
    m_chkUpravno.SetCheck(Stanje(z.upravno.v, z.upravno.bIsta));
    m_chkObrnuti.SetCheck(Stanje(z.obrnutiSmer.v, z.obrnutiSmer.bIsta));
    m_chkCikCak.SetCheck(Stanje(z.cikCak.v, z.cikCak.bIsta));
    m_chkAuto.SetCheck(Stanje(z.autoPop.v, z.autoPop.bIsta));
    // The length across the cut is shown as stored, without the division by u used for the sheet
    // sizes and overlaps below.
    if (z.upravnaDuzina.bIsta && z.upravnaDuzina.v > 0)
    {
        m_edUpravnaDuzina.SetValue(z.upravnaDuzina.v);
        m_edUpravnaDuzina.EnableWindow(TRUE);
        m_dZapamcenaUpravnaDuzina = z.upravnaDuzina.v;
    }
    else
    {
        m_edUpravnaDuzina.SetEmpty();
        // Meshes that all have a region but of differing lengths get an empty field that is still
        // enabled, so one length can be entered for all of them. With an undetermined region box
        // the field is disabled.
        m_edUpravnaDuzina.EnableWindow(m_chkOblast.GetCheck() == BST_CHECKED);
    }
    // Converts metres to drawing units: at 0.01 metres per unit a sheet length of 2.15 shows as
    // 215. Disagreement gives no value and so an empty field.
    auto duzina = [&](const SZajednicke::SVrednost<double>& v)
    { return v.bIsta ? std::optional<double>(v.v / u) : std::nullopt; };
    ::Prikazi(m_edDL, duzina(z.dL));
    ::Prikazi(m_edDB, duzina(z.dB));
    ::Prikazi(m_edL, duzina(z.L));
    ::Prikazi(m_edB, duzina(z.B));
    // Selecting -1 clears the combo, which sets "the meshes differ" apart from its first, blank
    // entry.
    m_cbRazlomakB.SetCurSel(z.autoB.bIsta ? z.autoB.v : -1);
    m_cbRazlomakL.SetCurSel(z.autoL.bIsta ? z.autoL.v : -1);
    ::Prikazi(m_edToler, z.toler.bIsta ? std::optional<double>(z.toler.v) : std::nullopt);
    if (z.bImaKrugova)
    {
        m_panel.m_dZajednickiPreklop = z.dPreklop;
        ::Prikazi(m_edPreklop, z.dPreklop >= 0 ? std::optional<double>(z.dPreklop) : std::nullopt);
    }
}

// With meshes of different positions the choice of a formwork is switched off, since there is no
// single position to move from. The same controls are switched off when the filling of the combo
// fails.
void CDlgMrezaUPreseku::PopuniOplate()
{
    if (!m_bRazlicitePozicije && PozicijeMrezeUPreseku::PopuniOplate(m_cbOplata, m_oplate, m_idOplate))
    {
        m_pregled.m_idOplate = m_idOplate;
        return;
    }
    if (m_bRazlicitePozicije)
    {
        m_cbOplata.ResetContent();
        m_oplate.RemoveAll();
    }
    m_cbOplata.EnableWindow(FALSE);
    Omoguci(22012, false);
}

// Fills the grid for the current formwork and tries to select the given position. With differing
// positions one row remains, the header, and m_nIzabraniRed stays -1, so IzabranaPozicija returns
// a null id.
void CDlgMrezaUPreseku::PopuniPozicije(const CId& pozicija)
{
    m_pozicije.RemoveAll();
    m_nIzabraniRed = -1;
    if (m_bRazlicitePozicije)
    {
        m_grid.SetRowCount(1);
        m_grid.EnableWindow(FALSE);
        return;
    }
    m_nIzabraniRed = PozicijeMrezeUPreseku::PopuniPozicije(m_grid, m_pozicije, m_idOplate, pozicija);
}

// Grid rows count from 1 because row 0 is the header: row 1 is m_pozicije[0]. The header, -1 and a
// row past the end give a null id.
CId CDlgMrezaUPreseku::IzabranaPozicija() const
{
    return m_nIzabraniRed >= 1 && m_nIzabraniRed <= m_pozicije.GetSize() ? m_pozicije[m_nIzabraniRed - 1]
                                                                         : CId();
}

void CDlgMrezaUPreseku::PopuniStilove(const CString& izabrani)
{
    const int i = CKomboOplataIStilova::PopuniStilove(m_cbStil, Mreza, izabrani);
    // Meshes with differing styles start with no selection, and UpisiIzmene takes that as leave
    // the styles alone. Once a style has been picked through NaStilove, bIstiStil is 1 and the
    // selection stays.
    if (m_bRezimEditovanja && !m_zajednicke.bIstiStil && i >= 0 && izabrani == m_zajednicke.stil)
        m_cbStil.SetCurSel(-1);
    // The sample needs some style even when the wanted one was not found, so it falls back to the
    // first.
    UzorakKoteMreze::Stil(CKomboOplataIStilova::ImeStila(Mreza, std::max(i, 0)), m_stil);
}

void CDlgMrezaUPreseku::PopuniKomentare()
{
    PozicijeMrezeUPreseku::PopuniKomentare(m_cbKomentar);
    if (m_bRezimEditovanja) m_cbKomentar.SetWindowText(m_zajednicke.komentar);
}

// The tiling entry has to stay last, at index 3: OsveziVidljivost and NaUpravnuDuzinu refer to it
// by that number, and without a region the list simply ends before it.
void CDlgMrezaUPreseku::PopuniSadrzaje(bool saPoplocavanjem, int izbor)
{
    const wchar_t* const stavke[] = {ZA_PREVOD(L"Geometrija mreze u preseku"),
                                     ZA_PREVOD(L"Mreze iz izabrane oplate"), ZA_PREVOD(L"Sve mreze"),
                                     ZA_PREVOD(L"Poplocavanje")};
    m_cbSadrzaj.ResetContent();
    for (int i = 0; i < (saPoplocavanjem ? 4 : 3); ++i)
        m_cbSadrzaj.AddString(gPyLang.Do(stavke[i]));
    m_cbSadrzaj.SetCurSel(izbor);
}

// The order matters: the remembered settings come first, then the meshes' values over them, then
// the formworks, styles, comments and positions that depend on what was read, and at the end the
// tiling and the sample, which read the finished controls.
BOOL CDlgMrezaUPreseku::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    CIkoneDijaloga::StiloviOplateIzgled(m_btnStilovi, m_btnOplate, m_btnIzgled);
    // Enter goes to button 1025, for which OnCommand does nothing, so pressing it in a field does
    // not close the dialog.
    SetDefID(1025);
    Suzi();
    Prikazi(2028, !m_bRezimEditovanja);
    m_strRazlicitiKomentari = L"<" + CString(gPyLang.Do(ZA_PREVOD(L"Razliciti komentari"))) + L">";

    m_pregled.m_pDlg = this;
    m_pregled.m_pVlasnik = this;
    m_pregled.m_bRezimEditovanja = m_bRezimEditovanja;
    PostaviOlovkePoplocavanja();
    NapraviGrid();

    const int decimale = gfnAcuEditBrojDecimala(m_pregled.m_dMetaraPoJedinici);
    m_edIndeks.SetRange(1, CMrezaUPreseku::kNajveciIndeksSecenja);
    m_nZadnjiIndeksSecenja = 1;
    m_edUpravnaDuzina.SetRange(0, kNajvecaUpravnaDuzina);
    for (CEditDoubleWithRange* e : {&m_edUpravnaDuzina, &m_edB, &m_edL, &m_edDB, &m_edDL, &m_edA, &m_edAPoc,
                                    &m_edAKraj, &m_edASeg, &m_edLSeg, &m_edAKruga})
        e->SetFormat(CEditDoubleWithRange::Fixed, decimale);
    // The sheet sizes belong to the position. They change with the choice of a grid row and cannot
    // be typed in.
    m_edB.EnableWindow(FALSE);
    m_edL.EnableWindow(FALSE);
    if (!m_bRezimEditovanja)
    {
        m_chkIndeks.SetCheck(BST_UNCHECKED);
        m_edIndeks.EnableWindow(FALSE);
        m_edIndeks.SetEmpty();
        m_chkOblast.SetCheck(BST_UNCHECKED);
        m_edUpravnaDuzina.EnableWindow(FALSE);
        m_edUpravnaDuzina.SetEmpty();
        m_chkObrnuti.SetCheck(BST_UNCHECKED);
    }
    // The index in this list is the value the tiling data store: a stored 4 selects "1/3" and 0
    // the blank entry. Reordering or inserting entries would change the meaning of stored meshes.
    for (CComboBox* c : {&m_cbRazlomakB, &m_cbRazlomakL})
    {
        c->ResetContent();
        for (const wchar_t* s : {L"", L"1/4;1/3", L"1/3;1/2", L"1/4", L"1/3", L"1/2", L"1"})
            c->AddString(s);
    }
    PostaviPanelPoplocavanja();

    m_edPreklop.SetFormat(CEditDoubleWithRange::Fixed, 2);
    m_edPreklop.SetRange(0, 100000);
    // Has to run before PopuniOplate and the calls after it, since it sets the common formwork,
    // position, style and comment that they select.
    if (m_bRezimEditovanja)
    {
        ProcitajZajednicke();
        PostaviIzZajednickih();
    }

    PopuniOplate();
    const CString podrazumevani = PozicijeMrezeUPreseku::PodrazumevaniStil();
    PopuniStilove(m_bRezimEditovanja && !m_zajednicke.stil.IsEmpty() ? m_zajednicke.stil : podrazumevani);
    PopuniKomentare();
    PopuniPozicije(m_idZajednickePozicije);
    m_pregled.m_idPozicije = IzabranaPozicija();

    // In editing a checked box is enough, even if the lengths differ and the field is empty. A new
    // mesh also needs a length before the tiling is shown.
    const bool poplocavanje =
        m_chkOblast.GetCheck() == BST_CHECKED && (m_bRezimEditovanja || !m_edUpravnaDuzina.IsEmpty());
    PopuniSadrzaje(poplocavanje, poplocavanje ? 3 : 0);
    m_pregled.m_nSadrzaj = poplocavanje ? 3 : 0;

    OsveziDimenzijeTable();
    if (!m_bRezimEditovanja) m_pregled.PostaviGeometrijuPreseka(m_geometrija);
    m_btnBocneTacke.SetEnumSource(&m_nBocneTacke);
    m_btnBocneTacke.PostaviOsveziRoditelja(0);
    // The panel object works out its figures first; PrikaziPanelGeometrije only copies them into
    // the fields.
    m_panel.PocetneVrednosti();
    PrikaziPanelGeometrije();
    if (!m_bRezimEditovanja) m_pregled.OsveziOfsetGeometrije();
    OsveziPodatkePoplocavanja();
    OsveziUzorak();
    OsveziVidljivost();
    m_pregled.SetZoomAllGabarit(1);
    m_previewKota.PopuniKorisnickiZadatePodatkeCrtanja(
        m_bSopstveniParametriKote ? m_parametriKote : g_parametriIzgledaMrezePopPresek);
    m_previewKota.RequestRedraw();
    return TRUE;
}

// Adds to the controls' contents what they cannot show themselves: the mode, and whether the
// overlaps and the tolerance are common to the meshes.
SPanelPoplocavanjaUPreseku CDlgMrezaUPreseku::ProcitajPanel() const
{
    SPanelPoplocavanjaUPreseku p = PozicijeMrezeUPreseku::ProcitajPanel(KontrolePanela(), m_nBocneTacke);
    p.bNoviRezim = !m_bRezimEditovanja;
    p.bZajednickiDB = m_zajednicke.dB.bIsta;
    p.bZajednickiDL = m_zajednicke.dL.bIsta;
    p.bZajednickaToler = m_zajednicke.toler.bIsta;
    return p;
}

// The central recomputation, called after every change that affects the sheets. It reads the
// panel, brings the preview's records up to date, takes the tolerance and its limit back into the
// field, and lets the preview tile anew.
void CDlgMrezaUPreseku::OsveziPodatkePoplocavanja()
{
    SPanelPoplocavanjaUPreseku p = ProcitajPanel();
    std::vector<int> bocne(m_bocneTackeEntiteta.GetData(),
                           m_bocneTackeEntiteta.GetData() + m_bocneTackeEntiteta.GetSize());
    ::OsveziPodatkePoplocavanja(m_pregled.m_zapisi, p, m_pregled.m_ofsetGeometrija, bocne,
                                m_pregled.m_dMetaraPoJedinici);
    // In editing a limit is set only when both overlaps are common, because differing overlaps
    // give no single limit.
    if (p.bNoviRezim || (p.bZajednickiDB && p.bZajednickiDL)) m_edToler.SetRange(0, p.dNajvecaToler);
    // The tolerance may have been changed by the recomputation; the field is written only when it
    // shows something else.
    if (p.toler && (m_edToler.IsEmpty() || m_edToler.GetValue() != *p.toler)) m_edToler.SetValue(*p.toler);
    // The sheets are marked as not displayed while they are being recomputed, and as displayed
    // again before the redraw is requested.
    m_pregled.m_bTablePrikazane = 0;
    m_pregled.IzracunajPoplocavanja();
    m_pregled.m_bTablePrikazane = 1;
    m_pregled.RequestRedraw();
}

// Takes the sheet size from the selected position. In editing the common overlaps go along as
// well, and a differing one is passed as no value. With no position selected the fields stay as
// they are.
void CDlgMrezaUPreseku::OsveziDimenzijeTable()
{
    const CId id = IzabranaPozicija();
    if (id.IsNull()) return;
    CBaseManager mgr;
    const auto* p = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(id));
    if (!p) return;
    const SZajednicke& z = m_zajednicke;
    const SDimenzijeTableUPreseku r =
        ::OsveziDimenzijeTable(p, m_pregled.m_dMetaraPoJedinici, !m_bRezimEditovanja,
                               z.dB.bIsta ? std::optional<double>(z.dB.v) : std::nullopt,
                               z.dL.bIsta ? std::optional<double>(z.dL.v) : std::nullopt);
    mgr.closeobj(p);
    PozicijeMrezeUPreseku::PrikaziDimenzijeTable(KontrolePanela(), r);
}

void CDlgMrezaUPreseku::OsveziUzorak()
{
    CId idP = IzabranaPozicija();
    // With differing positions there is no selected row, so the position of the first mesh serves
    // for the sample.
    if (idP.IsNull() && m_bRazlicitePozicije && m_idoviEntiteta.GetSize() > 0)
    {
        CBaseManager mgr;
        if (const S4Entity* m = mgr.getentR(m_idoviEntiteta[0]))
        {
            idP = m->GetParent();
            mgr.closeent(m);
        }
    }
    PozicijeMrezeUPreseku::OsveziUzorak(m_previewKota, idP, gZapamcenoPoplocavanjeUPreseku.GetDB(),
                                        gZapamcenoPoplocavanjeUPreseku.GetDL(),
                                        CKomboOplataIStilova::TekstKomboa(m_cbKomentar), m_stil);
}

// Decides by the preview's content (m), the geometry type (g) and the mode (E). The offsets of a
// polyline or circle show only for a new mesh in view 0, the circle's overlap also in editing when
// there are circles, and the tiling panel only in view 3.
void CDlgMrezaUPreseku::OsveziVidljivost()
{
    const int m = m_pregled.m_nSadrzaj, g = m_geometrija.GetTip(), E = m_bRezimEditovanja;
    const bool krugovi = m_zajednicke.bImaKrugova != 0;
    for (int id : kPoliPanel)
        Prikazi(id, !E && m == 0 && g == tgsPoli);
    for (int id : {1084, 1079, 1055})
        Prikazi(id, !E && m == 0 && g == tgsKrug);
    for (int id : {1080, 1054})
        Prikazi(id, m == 0 && ((E && krugovi) || (!E && g == tgsKrug)));
    // Stays 0 when the document cannot be opened; box 1074 is then hidden, just as when the
    // document has bending switched off.
    int savijanje = 0;
    {
        CBaseManager mgr;
        if (const CDokument* d = CDokument::getR(mgr))
        {
            savijanje = d->DajSavijanjeMrezUPreseku();
            mgr.closeobj(d);
        }
    }
    for (int id : kPanelPoplocavanja)
        Prikazi(id, m == 3 && (id != 1074 || savijanje));
    // The circle's controls take the polyline panel's place once.
    if (m_bKrugPomeren || !((!E && g == tgsKrug) || (E && krugovi))) return;
    CWnd* poli = GetDlgItem(1083);
    CWnd* krug = GetDlgItem(1084);
    if (!poli || !krug) return;
    CRect a, b;
    poli->GetWindowRect(&a);
    krug->GetWindowRect(&b);
    const int dy = b.top - a.top;
    // In editing, 1055 and 1079 are left out because they are not shown in that mode.
    const std::vector<int> pomereni =
        E ? std::vector<int>{1084, 1054, 1080} : std::vector<int>{1084, 1055, 1054, 1079, 1080};
    for (int id : pomereni)
        if (CWnd* w = GetDlgItem(id))
        {
            CRect r;
            w->GetWindowRect(&r);
            ScreenToClient(&r);
            r.OffsetRect(0, -dy);
            w->MoveWindow(&r);
        }
    m_bKrugPomeren = true;
}

void CDlgMrezaUPreseku::PrikaziPanelGeometrije()
{
    const CPanelGeometrijeMrezeUPreseku& p = m_panel;
    ::Prikazi(m_edA, p.m_a);
    ::Prikazi(m_edAPoc, p.m_aPoc);
    ::Prikazi(m_edAKraj, p.m_aKraj);
    ::Prikazi(m_edASeg, p.m_aSeg);
    ::Prikazi(m_edAKruga, p.m_aKruga);
    // In editing this field holds the overlap common to the edited circles, which the panel's own
    // figure must not overwrite.
    if (!m_bRezimEditovanja) ::Prikazi(m_edPreklop, p.m_preklop);
    ::Prikazi(m_edLSeg, p.m_duzinaSegmenta);
    m_edLSeg.EnableWindow(p.m_bDuzinaSegmentaOmogucena);
}

// Follows a change of an offset or a segment. The sheets depend on the geometry, so they are
// recomputed when the region is on or undetermined; otherwise a redraw is enough.
void CDlgMrezaUPreseku::PrimeniGeometriju()
{
    if (m_pregled.m_nSadrzaj == 0 && m_chkOblast.GetCheck() != BST_UNCHECKED) OsveziPodatkePoplocavanja();
    m_pregled.RequestRedraw();
}

void CDlgMrezaUPreseku::PromenjenIzabraniSegment()
{
    m_panel.PromenjenIzabraniSegment();
    if (!m_bRezimEditovanja) PrikaziPanelGeometrije();
}

// Also sets whether OK is available: the panel object decides if the geometry of the new mesh can
// be accepted. The field for the segment length is touched only while the polyline view is shown.
void CDlgMrezaUPreseku::OsveziDuzineSegmenata()
{
    if (m_bRezimEditovanja) return;
    m_panel.OsveziDuzineSegmenata();
    Omoguci(IDOK, m_panel.m_bOkOmogucen);
    if (m_pregled.m_ofsetGeometrija.GetTip() == tgsPoli && m_pregled.m_nSadrzaj == 0)
    {
        ::Prikazi(m_edLSeg, m_panel.m_duzinaSegmenta);
        m_edLSeg.EnableWindow(m_panel.m_bDuzinaSegmentaOmogucena);
    }
}

// Returns -1 for no index. An undetermined box also gives -1, so a caller that must tell the two
// apart has to look at the box itself, as UpisiIzmene does.
int CDlgMrezaUPreseku::IndeksIzKontrola() const
{
    return m_chkIndeks.GetCheck() == BST_CHECKED && !m_edIndeks.IsEmpty() ? m_edIndeks.GetValue() : -1;
}

// Switching off empties the field but keeps the last index. Meshes that share index 5 get 5 back
// when the box is switched on again; a new mesh starts with 1.
void CDlgMrezaUPreseku::NaIndeksSecenja()
{
    Preklopi(m_chkIndeks);
    const bool ukljucen = m_chkIndeks.GetCheck() == BST_CHECKED;
    m_edIndeks.EnableWindow(ukljucen);
    if (ukljucen)
        m_edIndeks.SetValue(m_nZadnjiIndeksSecenja);
    else
        m_edIndeks.SetEmpty();
    m_nIndeksSecenjaUzorka = IndeksIzKontrola();
    if (m_nIndeksSecenjaUzorka != -1) m_nZadnjiIndeksSecenja = m_nIndeksSecenjaUzorka;
    OsveziUzorak();
}

// The list of views is rebuilt because the tiling entry exists only with a region. The sheets are
// recomputed before PromenaSadrzaja, which may switch the preview to them.
void CDlgMrezaUPreseku::NaOblastPoplocavanja()
{
    Preklopi(m_chkOblast);
    const bool ukljucena = m_chkOblast.GetCheck() == BST_CHECKED;
    const SOblastPoplocavanjaUPreseku r = PromeniOblastPoplocavanja(
        ukljucena, m_dZapamcenaUpravnaDuzina, Vrednost(m_edUpravnaDuzina), m_cbSadrzaj.GetCurSel());
    m_edUpravnaDuzina.EnableWindow(r.bOmogucenaDuzina);
    ::Prikazi(m_edUpravnaDuzina, r.upravnaDuzina);
    m_cbSadrzaj.ResetContent();
    for (const CString& s : r.stavke)
        m_cbSadrzaj.AddString(s);
    m_cbSadrzaj.SetCurSel(r.nIzbor);
    if (r.bObnovi) OsveziPodatkePoplocavanja();
    PromenaSadrzaja();
}

// An emptied field changes nothing. Otherwise UnesiUpravnuDuzinu decides whether the sheets are
// recomputed and whether the preview also turns to the tiling.
void CDlgMrezaUPreseku::NaUpravnuDuzinu()
{
    const std::optional<double> v = Vrednost(m_edUpravnaDuzina);
    if (!v) return;
    switch (UnesiUpravnuDuzinu(*v, m_dZapamcenaUpravnaDuzina))
    {
    case euudObnovi:
        OsveziPodatkePoplocavanja();
        break;
    case euudObnoviIPrikaziPoplocavanje:
        OsveziPodatkePoplocavanja();
        if (m_cbSadrzaj.GetCount() < 4) PopuniSadrzaje(true, 3);
        // Setting the selection in code sends no change notice, so PromenaSadrzaja has to be
        // called directly.
        m_cbSadrzaj.SetCurSel(3);
        PromenaSadrzaja();
        break;
    default:
        break;
    }
}

void CDlgMrezaUPreseku::PromenaOplate()
{
    const int i = m_cbOplata.GetCurSel();
    if (i < 0 || i >= m_oplate.GetSize()) return;
    m_idOplate = m_oplate[i];
    // The common position of the edited meshes is selected again if it belongs to the formwork now
    // chosen.
    PopuniPozicije(m_idZajednickePozicije);
    m_pregled.m_idOplate = m_idOplate;
    m_pregled.m_idPozicije = IzabranaPozicija();
    // The row chosen anew brings its sheet size, as a click on it would: else OK would tile the
    // new position's mesh with the sheets of the one before.
    OsveziDimenzijeTable();
    OsveziPodatkePoplocavanja();
    m_pregled.SetZoomAllGabarit(1);
    OsveziUzorak();
}

void CDlgMrezaUPreseku::PromenaStila()
{
    // Without a selection the sample keeps the style it had.
    if (m_cbStil.GetCurSel() >= 0) UzorakKoteMreze::Stil(CKomboOplataIStilova::TekstKomboa(m_cbStil), m_stil);
    OsveziUzorak();
}

void CDlgMrezaUPreseku::PromenaSadrzaja()
{
    // An empty selection (-1) counts as the first view.
    m_pregled.m_nSadrzaj = std::max(0, m_cbSadrzaj.GetCurSel());
    m_pregled.m_idOplate = m_idOplate;
    m_pregled.m_idPozicije = IzabranaPozicija();
    m_pregled.SetZoomAllGabarit(1);
    OsveziVidljivost();
}

// The sheet size has to be refreshed before the tiling, which reads it from the fields.
void CDlgMrezaUPreseku::IzborReda(int red)
{
    if (!PozicijeMrezeUPreseku::IzaberiRed(m_grid, m_nIzabraniRed, red, (int)m_pozicije.GetSize())) return;
    m_pregled.m_idPozicije = IzabranaPozicija();
    OsveziDimenzijeTable();
    OsveziPodatkePoplocavanja();
    OsveziUzorak();
}

void CDlgMrezaUPreseku::NaStilove()
{
    const int i = gfnStartDlgStilKoteIzDijaloga(Mreza, CKomboOplataIStilova::TekstKomboa(m_cbStil));
    if (i < 0) return;
    // Set before the list is refilled; otherwise PopuniStilove could clear the style just chosen.
    m_zajednicke.bIstiStil = 1;
    PopuniStilove(CKomboOplataIStilova::ImeStila(Mreza, i));
    PromenaStila();
}

void CDlgMrezaUPreseku::NaOplate()
{
    gfnStartDlgPozicijeIzDijaloga();
    // The list is built anew because formworks may have been changed in the dialog just closed.
    PopuniOplate();
}

void CDlgMrezaUPreseku::NaIzgled()
{
    if (PozicijeMrezeUPreseku::Izgled(gfnStartDlgPrikazEntitetaIzDijaloga, m_pregled.m_crtezPoplocavanja,
                                      m_previewKota))
        m_pregled.RequestRedraw();
}

// The chosen value goes into every record at once, and from then on it counts as common, so OK
// gives it to all the edited meshes.
void CDlgMrezaUPreseku::OnEnumChosen(int id, int value)
{
    if (id != 2030) return;
    m_nBocneTacke = value;
    for (int i = 0; i < m_pregled.m_zapisi.GetSize(); ++i)
        m_pregled.m_zapisi[i].m_nBocneTacke = std::max(0, value);
    m_zajednicke.bIsteBocneTacke = 1;
    m_pregled.RequestRedraw();
}

void CDlgMrezaUPreseku::OnExtComboBoxSelChanged(int id, int)
{
    if (id == 1096) PromenaOplate();
}

// The fields take effect when they lose the focus. Those for the index, the region, the overlaps
// and the tolerance finish within their own case; the geometry fields go on to the shared end,
// which refreshes the panel and applies the geometry.
void CDlgMrezaUPreseku::OnEditNKillFocus(int id)
{
    const double u = m_pregled.m_dMetaraPoJedinici;
    bool primeni = false;
    switch (id)
    {
    case 2014:
        m_nIndeksSecenjaUzorka =
            m_chkIndeks.GetCheck() != BST_UNCHECKED && !m_edIndeks.IsEmpty() ? m_edIndeks.GetValue() : -1;
        OsveziUzorak();
        return;
    case 2015:
        NaUpravnuDuzinu();
        return;
    case 2073:
    {
        // UnesiPreklop can turn the local flag on when a value is entered over differing ones. It
        // is carried back only in that direction, so a common overlap is not marked as differing
        // here. Case 2074 does the same for the other direction.
        bool zajednicki = m_zajednicke.dB.bIsta != 0;
        if (UnesiPreklop(Vrednost(m_edDB), gZapamcenoPoplocavanjeUPreseku.GetDB(), u, zajednicki))
            OsveziPodatkePoplocavanja();
        if (m_bRezimEditovanja && zajednicki) m_zajednicke.dB.bIsta = 1;
        return;
    }
    case 2074:
    {
        bool zajednicki = m_zajednicke.dL.bIsta != 0;
        if (UnesiPreklop(Vrednost(m_edDL), gZapamcenoPoplocavanjeUPreseku.GetDL(), u, zajednicki))
            OsveziPodatkePoplocavanja();
        if (m_bRezimEditovanja && zajednicki) m_zajednicke.dL.bIsta = 1;
        return;
    }
    case 2094:
    {
        SPanelPoplocavanjaUPreseku p = ProcitajPanel();
        const bool obnovi = UnesiToleranciju(p);
        if (!p.toler) m_edToler.SetEmpty();
        if (p.bZajednickaToler) m_zajednicke.toler.bIsta = 1;
        if (obnovi) OsveziPodatkePoplocavanja();
        return;
    }
    case 1051:
        primeni = m_panel.UnesiPocetniOfset(m_edAPoc.GetValue());
        break;
    case 1052:
        primeni = m_panel.UnesiKrajnjiOfset(m_edAKraj.GetValue());
        break;
    case 1053:
        primeni = m_panel.UnesiOfsetSegmenta(m_edASeg.GetValue());
        break;
    case 2042:
        primeni = m_panel.UnesiZajednickiOfset(Vrednost(m_edA));
        break;
    case 1055:
        primeni = m_panel.UnesiOfsetKruga(m_edAKruga.GetValue());
        break;
    case 1054:
        // Editing does not alter a geometry here: the overlap is kept in m_zajednicke and reaches
        // the circles on OK. An emptied field leaves the previous value in force.
        if (m_bRezimEditovanja)
        {
            if (!m_edPreklop.IsEmpty())
            {
                m_panel.UnesiPreklop(m_edPreklop.GetValue());
                m_zajednicke.dPreklop = m_panel.m_dZajednickiPreklop;
            }
            m_pregled.RequestRedraw();
            return;
        }
        primeni = m_panel.UnesiPreklop(m_edPreklop.GetValue());
        break;
    case 1059:
        primeni = m_panel.UnesiDuzinuSegmenta(m_edLSeg.GetValue());
        break;
    default:
        return;
    }
    // Runs even when the entry changed nothing, so that the fields show what the panel really
    // holds.
    PrikaziPanelGeometrije();
    if (primeni) PrimeniGeometriju();
}

BOOL CDlgMrezaUPreseku::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    int red = 0;
    if (!PozicijeMrezeUPreseku::RedIzPoruke(lParam, kGrid, red, result))
        return CDialog::OnNotify(wParam, lParam, result);
    IzborReda(red);
    return TRUE;
}

BOOL CDlgMrezaUPreseku::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == CBN_SELCHANGE)
    {
        switch (id)
        {
        case 1096:
            PromenaOplate();
            return TRUE;
        case 1032:
            PromenaStila();
            return TRUE;
        case 1033:
            OsveziUzorak();
            return TRUE;
        case 1106:
            PromenaSadrzaja();
            return TRUE;
        case 2097:
        case 2099:
            OsveziPodatkePoplocavanja();
            return TRUE;
        default:
            break;
        }
    }
    // The comment combo also accepts typed text, which brings no selection notice; the sample
    // picks it up when the combo loses the focus.
    if (kod == CBN_KILLFOCUS && id == 1033)
    {
        OsveziUzorak();
        return TRUE;
    }
    if (kod != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
    switch (id)
    {
    case 1071:
        NaIndeksSecenja();
        return TRUE;
    case 1072:
        NaOblastPoplocavanja();
        return TRUE;
    case 1073:
        Preklopi(m_chkUpravno);
        OsveziPodatkePoplocavanja();
        return TRUE;
    case 1074:
        Preklopi(m_chkObrnuti);
        OsveziPodatkePoplocavanja();
        return TRUE;
    // For 2096 and 2101 the shared functions handle the click and also receive the remembered
    // settings, so Preklopi is not called here.
    case 2096:
        PozicijeMrezeUPreseku::NaAuto(KontrolePanela(), gZapamcenoPoplocavanjeUPreseku);
        OsveziPodatkePoplocavanja();
        return TRUE;
    case 2101:
        PozicijeMrezeUPreseku::NaCikCak(KontrolePanela(), gZapamcenoPoplocavanjeUPreseku);
        OsveziPodatkePoplocavanja();
        return TRUE;
    case 2085:
    case 2087:
        OsveziPodatkePoplocavanja();
        return TRUE;
    case 22011:
        NaStilove();
        return TRUE;
    case 22012:
        NaOplate();
        return TRUE;
    case 2028:
        NaIzgled();
        return TRUE;
    case 1025:
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

// Recomputes once more so that the records match the controls before anything is written. The base
// class is not called: UpisiNovu and UpisiIzmene close the dialog themselves, and UpisiNovu leaves
// it open when no position is selected.
void CDlgMrezaUPreseku::OnOK()
{
    OsveziPodatkePoplocavanja();
    if (m_bRezimEditovanja)
        UpisiIzmene();
    else
        UpisiNovu();
}

// Creates the mesh, fills it from the controls and record 0, puts it under the selected position
// and closes the dialog.
void CDlgMrezaUPreseku::UpisiNovu()
{
    const CId idP = IzabranaPozicija();
    if (idP.IsNull() || m_pregled.m_zapisi.GetSize() == 0) return;
    const CMrezaUPresekuEditData& z = m_pregled.m_zapisi[0];
    CBaseManager mgr;
    auto* P = dynamic_cast<CPozicijaMreze*>(mgr.getobjW(idP));
    // A position that cannot be opened for writing ends the call here, before the document is
    // changed or a mesh created.
    if (!P) return;
    mgr.closeobj(P);
    if (CDokument* d = CDokument::getW(mgr))
    {
        d->SetTekucaPozicijaMreze(idP);
        mgr.closeobj(d);
    }
    auto* m = new CMrezaUPreseku;
    m->SetIndeksSecenja(IndeksIzKontrola());
    // The mesh gets the geometry with the offsets applied, not the one the dialog was opened with.
    m->SetGeometriju(m_pregled.m_ofsetGeometrija);
    m->PostaviBocneTacke(std::max(0, m_nBocneTacke));
    m->SetKomentar(CKomboOplataIStilova::TekstKomboa(m_cbKomentar));
    // The mesh starts without a region and without sheets; the block further down fills them in
    // only for a checked box and a length above 0.
    m->SetUpravnuDuzinu(0);
    m->GetArrayTabli().RemoveAll();
    m->SetStanjePoplocanosti(0);
    m->SetPodatkePoplocavanja(z.m_poplocavanje);
    const CParametriPrikazaEntiteta& par = g_parametriIzgledaMrezePopPresek;
    m->SetPrikazZaobljen(par.m_bPrikazZaobljen);
    m->SetPrikazSaDebljinom(par.m_nPrikazSaDebljinom);
    m->SetKoefVelKote(par.m_dKoefVelKote);
    par.PrebaciUInstSopstvenePodatkePrikaza(*m);
    if (m_cbStil.GetCurSel() >= 0)
        CDefaultStilKoteEntiteta::Objekat().Postavi(Mreza, CKomboOplataIStilova::TekstKomboa(m_cbStil), 0);
    const std::optional<double> F = Vrednost(m_edUpravnaDuzina);
    if (m_chkOblast.GetCheck() == BST_CHECKED && F && *F > 0)
    {
        m->SetUpravnuDuzinu(*F);
        m->GetArrayTabli() = z.DajTable();
        m->SetStanjePoplocanosti(z.m_nStanjePoplocanosti);
        m->SetUpravno(z.m_bUpravno);
        m->SetObrnutiSmer(z.m_bObrnutiSmer);
    }
    if (CDokument* d = CDokument::getW(mgr))
    {
        d->SetTekucaOplata(m_idOplate);
        mgr.closeobj(d);
    }
    P = static_cast<CPozicijaMreze*>(mgr.getobjW(idP));
    // The flag is raised just for obtaining the array, and only for a mesh without a region; it is
    // taken down at once so that it does not remain on the position.
    if (!m->GetImaUpravnuDuzinu()) P->SetSkipZapTab(1);
    std::unique_ptr<AEntityIdArray> niz(P->EntityArrayW(1));
    P->SetSkipZapTab(0);
    m_idNovog = niz->DodajNovi(m, mgr);
    // The array is released while its position is still open, so the position must be closed after
    // it.
    niz.reset();
    mgr.closeobj(P);
    // The cutting indices are generated on the stored mesh, reopened through its new id, and not
    // on the object before it was added.
    if (!m_idNovog.IsNull())
        if (auto* nova = dynamic_cast<CMrezaUPreseku*>(mgr.getentW(m_idNovog)))
        {
            nova->GenerisiIndexeSecenja();
            mgr.closeent(nova);
        }
    EndDialog(IDOK);
}

// Writes the records back into the meshes. A value on which they differed and which was left
// undecided stays as each mesh has it.
void CDlgMrezaUPreseku::UpisiIzmene()
{
    CBaseManager mgr;
    if (m_cbStil.GetCurSel() >= 0)
    {
        const CString stil = CKomboOplataIStilova::TekstKomboa(m_cbStil);
        m_menadzerStila.AzurirajStiloveKota(stil);
        CDefaultStilKoteEntiteta::Objekat().Postavi(Mreza, stil, 0);
    }
    const CString komentar = CKomboOplataIStilova::TekstKomboa(m_cbKomentar);
    const int oblast = m_chkOblast.GetCheck();
    // Relies on record i belonging to mesh i, as ProcitajZajednicke arranged it.
    for (int i = 0; i < m_idoviEntiteta.GetSize() && i < m_pregled.m_zapisi.GetSize(); ++i)
    {
        auto* m = dynamic_cast<CMrezaUPreseku*>(mgr.getentW(m_idoviEntiteta[i]));
        if (!m) continue;
        CMrezaUPresekuEditData& z = m_pregled.m_zapisi[i];
        if (komentar != m_strRazlicitiKomentari && m->GetKomentar() != komentar) m->SetKomentar(komentar);
        // Meshes with indices 2 and 5 keep them while the box is undetermined. Checking it with 3
        // gives both 3, and unchecking it gives both -1.
        if (m_zajednicke.indeksSecenja.bIsta || m_chkIndeks.GetCheck() != BST_INDETERMINATE)
            m->SetIndeksSecenja(IndeksIzKontrola());
        if (m_nBocneTacke >= 0 && m_nBocneTacke != m->DajBocneTacke()) m->PostaviBocneTacke(m_nBocneTacke);
        // Only circles take the overlap, and only a common or newly entered one; -1 means that
        // they still differ.
        if (m_zajednicke.bImaKrugova && m_zajednicke.dPreklop >= 0 && m->GetGeometriju().GetTip() == tgsKrug)
        {
            CGeometrijaSipke g = m->GetGeometriju();
            g.SetDuzinaPreklopa(m_zajednicke.dPreklop);
            m->SetGeometriju(g);
        }
        // An undecided region box keeps each mesh's own length across the cut (the record's,
        // since 2015 is empty then), so that its sheets survive an edit of other values.
        const double F = oblast == BST_UNCHECKED || z.m_dUpravnaDuzina <= 0 ? 0 : z.m_dUpravnaDuzina;
        m->SetUpravnuDuzinu(F);
        m->SetUpravno(z.m_bUpravno);
        m->SetObrnutiSmer(z.m_bObrnutiSmer);
        m->SetPodatkePoplocavanja(z.m_poplocavanje);
        // Without a region the sheets are removed from the record first, so the assignment that
        // follows empties the mesh's array too.
        if (F <= 0) z.ObrisiTable();
        m->GetArrayTabli() = z.DajTable();
        m->SetStanjePoplocanosti(z.m_nStanjePoplocanosti);
        m->GenerisiIndexeSecenja();
        // Overwritten on each pass, so the tiling of the last mesh written becomes the starting
        // point of the next dialog.
        gZapamcenoPoplocavanjeUPreseku = z.m_poplocavanje;
        mgr.closeent(m);
    }
    // The move to the selected position comes last, when the meshes have been written and closed.
    // With differing positions no row can be selected and each mesh stays where it is.
    const CId idP = IzabranaPozicija();
    if (!m_bRazlicitePozicije && !idP.IsNull())
    {
        if (CDokument* d = CDokument::getW(mgr))
        {
            d->SetTekucaPozicijaMreze(idP);
            mgr.closeobj(d);
        }
        for (int i = 0; i < m_idoviEntiteta.GetSize(); ++i)
            CManagerZaPromenuPozicijaMreze::PromenaPozicijeEntitetaBezBrisanja(mgr, idP, m_idoviEntiteta[i]);
    }
    EndDialog(IDOK);
}
