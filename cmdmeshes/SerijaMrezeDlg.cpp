/*
 * Edits the values of a mesh series, new or already in the drawing, with previews of its geometry
 * and its dimension label. The controls exchange values with the shared record
 * gZadnjiUnosSerijeMreza, where an m_bPrimeni flag tells whether a value is to be applied. The
 * constructor sets these flags, UporediMreze clears those on which the edited meshes disagree, and
 * a user's change sets them again. Some buttons close the dialog for a while: PreuzmiUnos saves
 * the input and Obnovi puts it back at the next opening. Sides, overlaps and offsets are metres in
 * the record and drawing units in the fields.
 */
#include "cmdmeshes/SerijaMrezeDlg.h"
#include "cmdmeshes/UzorakKoteMreze.h"
#include "cmdmeshes/ZadavanjeCelogBrojaTabliDlg.h"
#include "cmdmeshes/ZadnjiUnosMreza.h"
#include "command/formworks/DlgPozicijeOplata.h"
#include "command/formworks/DlgPrikazEntiteta.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "command/core/KomboOplataIStilova.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "command/positions/ManagerZaPromenuPozicija.h"
#include "coresvc/Assert.h"
#include "coresvc/Format.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaKomentara.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/KarakteristikeMreze.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/ConfigList.h"
#include "settings/EntityDrawSettings.h"
#include "settings/TumacJezikaKote_Mreza.h"
#include "settings/TumacJezikaKote_MrezaUPoprecnomPreseku.h"
#include "settingsdialogs/StilKoteIzDijaloga.h"
#include "ui/Cursor.h"
#include "uicontrols/StavrixMessageBox.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace
{
// Width of one picture in the strip, passed to Create so that the strip is cut into single
// pictures.
const int kSirinaSlike = 14;
// The pictures of the position list: stored, free, edited.
const UINT kSlikePozicija = 1005;
// The groups of the mesh display parameters the appearance dialogs offer.
const int kMaskaIzgleda = 0x780;
// The index in this table is the value kept in m_nAutoB and m_nAutoL, so the order of the entries
// must not change: index 1 is "1/4;1/3" and index 5 is "1/2". Index 0, the blank entry, is also
// what an index out of range falls back to.
const wchar_t* const kRazlomci[SZadnjiUnosMreza::kBrojRazlomaka] = {L"",    L"1/4;1/3", L"1/3;1/2", L"1/4",
                                                                    L"1/3", L"1/2",     L"1"};

// Lays out the dialog. The control ids given here are repeated as plain numbers in DoDataExchange,
// OnCommand, OnEditNKillFocus and the enabling methods, so an id changed here must be changed
// there too.
void Sablon(HINSTANCE module)
{
    CSablonDijaloga s(CSerijaMrezeDlg::IDD, ZA_PREVOD(L"Serijsko postavljanje mreza"), 560, 330, 60);
    s.DodajGrupu(ZA_PREVOD(L"Oplata"), 5, 2, 170, 28);
    s.DodajKombo(1096, 10, 12, 130);
    s.DodajDugme(22012, L"", 146, 11, 24);
    s.DodajGrupu(ZA_PREVOD(L"Pozicija"), 5, 32, 170, 28);
    s.DodajKombo(2088, 10, 42, 60);
    s.DodajPolje(1005, 76, 42, 94);
    s.DodajPotvrdu(2067, ZA_PREVOD(L"Obostrano"), 10, 64, 80);
    s.DodajPotvrdu(2069, ZA_PREVOD(L"Specifikacija"), 92, 64, 80);
    s.DodajGrupu(ZA_PREVOD(L"Komentar"), 5, 76, 120, 28);
    s.DodajKombo(1033, 10, 86, 110, CBS_DROPDOWN);
    s.DodajGrupu(ZA_PREVOD(L"Izgled"), 129, 76, 46, 28);
    s.DodajDugme(2028, L"", 138, 85, 28);
    s.DodajGrupu(ZA_PREVOD(L"Stil kotiranja"), 5, 106, 170, 74);
    s.DodajKombo(1032, 10, 116, 130);
    s.DodajDugme(22011, L"", 146, 115, 24);
    s.DodajPregled(1026, 10, 132, 160, 44);

    s.DodajGrupu(ZA_PREVOD(L"Tip mreze"), 180, 2, 140, 62);
    const wchar_t* const mreze[] = {ZA_PREVOD(L"M1"), ZA_PREVOD(L"M2"), ZA_PREVOD(L"M3")};
    const wchar_t* const kolicine[] = {ZA_PREVOD(L"n1 ="), ZA_PREVOD(L"n2 ="), ZA_PREVOD(L"n3 =")};
    // One row per mesh type, with consecutive ids: for i = 2 the row is at y = 44, the list is
    // 2057 and the count field is 1150.
    for (int i = 0; i < 3; ++i)
    {
        const int y = 12 + 16 * i;
        s.DodajTekst(-1, mreze[i], 184, y + 2, 15);
        s.DodajKombo(2055 + i, 200, y, 60);
        s.DodajTekst(-1, kolicine[i], 264, y + 2, 16);
        s.DodajPolje(1148 + i, 282, y, 32);
    }
    struct SRed
    {
        const wchar_t* oznaka;
        int edit, dugme, n, y;
    };
    s.DodajGrupu(ZA_PREVOD(L"Dimenzije table"), 180, 66, 140, 44);
    s.DodajGrupu(ZA_PREVOD(L"Preklopi"), 180, 112, 140, 44);
    // Each row has a field and a button that closes the dialog to take the length elsewhere. A
    // nonzero n adds the whole-sheet-count button, which the two overlaps have and the two sides
    // do not.
    for (const SRed& r : {SRed{L"$$B = ", 2040, 2104, 0, 76}, SRed{L"$$L = ", 2018, 2105, 0, 92},
                          SRed{L"$$dB = ", 2073, 2077, 2080, 122}, SRed{L"$$dL = ", 2074, 2078, 2084, 138}})
    {
        s.DodajTekst(-1, r.oznaka, 185, r.y + 2, 22);
        s.DodajPolje(r.edit, 208, r.y);
        s.DodajDugme(r.dugme, L"$$! ", 270, r.y - 1, 14);
        if (r.n) s.DodajDugme(r.n, L"$$n", 286, r.y - 1, 14);
    }
    s.DodajGrupu(ZA_PREVOD(L"Nagib mreze"), 180, 158, 140, 28);
    s.DodajTekst(2093, L"", 185, 170, 18);
    s.DodajPolje(2092, 205, 168, 40);
    s.DodajTekst(-1, L"$$\u00b0", 247, 170, 8);
    // WS_GROUP starts a new group of radio buttons, so 2082 and 2083 exclude each other without
    // touching the pair 2085 and 2087, which starts its own group.
    s.DodajPotvrdu(2082, L"$$B", 260, 169, 24, BS_AUTORADIOBUTTON | WS_GROUP);
    s.DodajPotvrdu(2083, L"$$L", 288, 169, 24, BS_AUTORADIOBUTTON);

    s.DodajGrupu(ZA_PREVOD(L"Poplocavanje"), 5, 182, 315, 44);
    s.DodajTekst(-1, ZA_PREVOD(L"Tolerancija"), 10, 194, 54);
    s.DodajPolje(2094, 66, 192, 42);
    s.DodajPotvrdu(2096, ZA_PREVOD(L"Auto"), 112, 193, 40);
    s.DodajKombo(2097, 156, 192, 50);
    s.DodajKombo(2099, 210, 192, 50);
    s.DodajPotvrdu(2101, ZA_PREVOD(L"Cik - cak"), 10, 210, 60);
    s.DodajPotvrdu(2085, L"$$B", 74, 210, 24, BS_AUTORADIOBUTTON | WS_GROUP);
    s.DodajPotvrdu(2087, L"$$L", 102, 210, 24, BS_AUTORADIOBUTTON);
    s.DodajGrupu(ZA_PREVOD(L"Ofset"), 5, 228, 315, 28);
    s.DodajTekst(-1, ZA_PREVOD(L"a = "), 10, 240, 18);
    s.DodajPolje(2042, 30, 238, 60);
    s.DodajTekst(-1, ZA_PREVOD(L"aseg = "), 110, 240, 26);
    s.DodajPolje(2044, 138, 238, 60);
    // These two boxes lie in the same row as the buttons that follow and would overlap them;
    // OnInitDialog hides both boxes, though their state is still read and stored.
    s.DodajPotvrdu(2071, ZA_PREVOD(L"Pravac nosenja"), 10, 262, 80, BS_3STATE);
    s.DodajPotvrdu(2075, ZA_PREVOD(L"Svuda glavna kota"), 92, 262, 80, BS_3STATE);
    s.DodajDugme(2081, ZA_PREVOD(L"Dijagonala"), 10, 262, 60);
    s.DodajDugme(2102, ZA_PREVOD(L"Poplocaj"), 76, 262, 60);
    s.DodajDugme(2103, ZA_PREVOD(L"Ref. tabla <"), 142, 262, 60);
    s.DodajKombo(1106, 326, 5, 228);
    s.DodajPregled(1016, 326, 22, 228, 280);
    s.Registruj(module, 440, 308, 2030, L"Def");
}

CString Celobrojno(int n)
{
    CString s;
    s.Format(L"%d", n);
    return s;
}

// Gives the state of a check box: without primeni the box is indeterminate whatever the value is,
// which shows that the edited meshes disagree. Stanje(false, true) gives BST_INDETERMINATE and
// Stanje(true, true) gives BST_CHECKED.
int Stanje(bool primeni, bool vrednost)
{
    return !primeni ? BST_INDETERMINATE : (vrednost ? BST_CHECKED : BST_UNCHECKED);
}

// An indeterminate box counts as not checked. The value read from it is therefore false, and the
// matching m_bPrimeni flag must be consulted to tell this from a real "no".
bool Cekiran(const CButton& b)
{
    return b.GetCheck() == BST_CHECKED;
}

typedef CSerijaMrezeDlg::SVrednostiMreze SVrednosti;

// The values of the mesh, its position and the position's formwork; with kljucevi also the keys
// of its area's sides. False when the id is not a mesh.
bool ProcitajMrezu(const CId& id, SVrednosti& v, CArray<unsigned, unsigned>* kljucevi = nullptr)
{
    CBaseManager mgr;
    const S4Entity* e = mgr.getentR(id);
    // If the entity is not a mesh, it is closed through e, because the cast pointer is null by
    // then.
    const auto* m = dynamic_cast<const CMreza*>(e);
    if (!m)
    {
        mgr.closeent(e);
        return false;
    }
    // The values are reset first, so a mesh whose position cannot be read returns with the
    // defaults in the position fields and not with values left from an earlier call. The function
    // still returns true in that case.
    v = SVrednosti();
    v.m_strKomentar = m->GetKomentar();
    v.m_strStil = m->GetStilKotiranja();
    v.m_bObostrano = m->GetObostrano();
    v.m_bSpecifikacija = m->GetSpecifikacija();
    v.m_bPravacNosenja = m->GetPravacNosenja();
    v.m_bSvudaGlavnaKota = m->GetSvudaGlavnaKota();
    v.m_nDijagonala = m->GetDijagonala();
    v.m_dUgao = m->GetRefTablaR().GetUgaoNagiba();
    v.m_nPravacNagiba = m->GetRefTablaR().GetPravacNagiba();
    const CPodaciPoplocavanja& p = m->GetPoplocavanje();
    v.m_dDB = p.GetDB();
    v.m_dDL = p.GetDL();
    v.m_dToler = p.GetToler();
    v.m_bAuto = p.GetAutoPop();
    v.m_nAutoB = p.GetAutoB();
    v.m_nAutoL = p.GetAutoL();
    v.m_bCikCak = p.GetCikCakPop();
    v.m_nCikCakStrana = p.GetCikCakStrana();
    v.m_nSopstvenaBoja = m->GetSopstvenaBoja();
    if (kljucevi) m->GetNizSeg(*kljucevi);
    // The chain goes from the mesh to its position and from the position to its formwork: the
    // parent of the mesh is opened, and the parent of that object is stored as the formwork's id.
    if (const auto* poz = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(m->GetParent())))
    {
        v.m_idOplata = poz->GetParent();
        v.m_nRedniBroj = poz->GetRedniBroj();
        v.m_strOznaka = poz->DajStrDodatnuOznaku();
        v.m_strMreza[0] = poz->GetKarakteristikeMreze1().GetNaziv();
        // The second and third mesh types may be absent; their names then stay empty, which the
        // dialog takes to mean that no such mesh is used.
        if (const CKarakteristikeMreze* k = poz->GetKarakteristikeMreze2()) v.m_strMreza[1] = k->GetNaziv();
        if (const CKarakteristikeMreze* k = poz->GetKarakteristikeMreze3()) v.m_strMreza[2] = k->GetNaziv();
        v.m_nKolicina[0] = poz->GetKolicina1();
        v.m_nKolicina[1] = poz->GetKolicina2();
        v.m_nKolicina[2] = poz->GetKolicina3();
        v.m_dB = poz->GetB();
        v.m_dL = poz->GetL();
        mgr.closeobj(poz);
    }
    mgr.closeent(m);
    return true;
}
} // namespace

// The picture strip and the nested dialog are registered together with the main template, since
// OnInitDialog loads the strip and NaCeoBrojTabli opens the nested dialog.
void CSerijaMrezeDlg::RegistrujResurse(HINSTANCE module)
{
    Sablon(module);
    CManagerZaPromenuPozicija::RegistrujSlikeBrojeva(module, kSlikePozicija);
    CZadavanjeCelogBrojaTabliDlg::RegistrujResurse(module);
}

// Passes itself to the formwork list and to the number fields, whose notifications arrive in
// OnExtComboBoxSelChanged and OnEditNKillFocus. The two function members hold the appearance
// dialogs that NaIzgled starts, one for parameters alone and one for a set of meshes.
CSerijaMrezeDlg::CSerijaMrezeDlg(CWnd* parent)
    : CDialog(IDD, parent), m_cbOplata(this), m_edN1(this), m_edN2(this), m_edN3(this), m_edB(this),
      m_edL(this), m_edDB(this), m_edDL(this), m_edUgao(this), m_edToler(this), m_edOfset(this),
      m_edOfsetSegmenta(this), m_previewKota(Mreza, tiNema, tgsPoli),
      m_fnIzgled(gfnStartDlgPrikazEntitetaIzDijaloga), m_fnIzgledMreza(gfnStartDlgPrikazEntiteta)
{
    SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    // Each value starts as one to be applied. UporediMreze can only clear flags, so a flag left
    // false from an earlier run would keep its value from being shown and applied even when the
    // meshes agree on it.
    for (bool* f : {&z.m_bPrimeniStilKotiranja,
                    &z.m_bPrimeniKomentar,
                    &z.m_bPrimeniOplata,
                    &z.m_bPrimeniMreza1,
                    &z.m_bPrimeniMreza2,
                    &z.m_bPrimeniMreza3,
                    &z.m_bPrimeniB,
                    &z.m_bPrimeniL,
                    &z.m_bPrimeniDB,
                    &z.m_bPrimeniDL,
                    &z.m_bPrimeniKolicina1,
                    &z.m_bPrimeniKolicina2,
                    &z.m_bPrimeniKolicina3,
                    &z.m_bPrimeniPozicija,
                    &z.m_bPrimeniDodatnaOznaka,
                    &z.m_bPrimeniUgaoNagiba,
                    &z.m_bPrimeniPravacNagiba,
                    &z.m_bPrimeniObostrano,
                    &z.m_bPrimeniSpecifikacija,
                    &z.m_bPrimeniPravacNosenja,
                    &z.m_bPrimeniSvudaGlavnaKota,
                    &z.m_bPrimeniToler,
                    &z.m_bPrimeniAutoPop,
                    &z.m_bPrimeniAutoB,
                    &z.m_bPrimeniAutoL,
                    &z.m_bPrimeniCikCakPop,
                    &z.m_bPrimeniCikCakStrana,
                    &z.m_bPrimeniDijagonala})
        *f = true;
    m_pregled.m_pNotifier = this;
}

// Switches the dialog to editing. It must be called before the dialog is run, because OnInitDialog
// reads the first mesh from this list and decides by m_bViseMreza whether to compare the meshes.
// One id means a single mesh with its own side offsets; two or more lock the offsets.
void CSerijaMrezeDlg::PostaviIzmenu(const CArray<CId, const CId&>& ids)
{
    m_bIzmena = true;
    m_mreze.RemoveAll();
    for (int i = 0; i < ids.GetSize(); ++i)
        m_mreze.Add(ids[i]);
    m_bViseMreza = ids.GetSize() > 1;
}

// The field with the additional mark, 1005, has no member; the code reaches it through GetDlgItem
// wherever its text is read or set.
void CSerijaMrezeDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, 22012, m_btnOplate);
    DDX_Control(dx, 22011, m_btnStilovi);
    DDX_Control(dx, 2028, m_btnIzgled);
    DDX_Control(dx, 1096, m_cbOplata);
    DDX_Control(dx, 2088, m_cbPozicija);
    DDX_Control(dx, 1033, m_cbKomentar);
    DDX_Control(dx, 1032, m_cbStil);
    DDX_Control(dx, 2055, m_cbM1);
    DDX_Control(dx, 2056, m_cbM2);
    DDX_Control(dx, 2057, m_cbM3);
    DDX_Control(dx, 1106, m_cbPogled);
    DDX_Control(dx, 2097, m_cbAutoB);
    DDX_Control(dx, 2099, m_cbAutoL);
    DDX_Control(dx, 2067, m_chkObostrano);
    DDX_Control(dx, 2069, m_chkSpecifikacija);
    DDX_Control(dx, 2071, m_chkPravacNosenja);
    DDX_Control(dx, 2075, m_chkSvudaGlavnaKota);
    DDX_Control(dx, 2096, m_chkAuto);
    DDX_Control(dx, 2101, m_chkCikCak);
    DDX_Control(dx, 2082, m_rbNagibB);
    DDX_Control(dx, 2083, m_rbNagibL);
    DDX_Control(dx, 2085, m_rbCikCakB);
    DDX_Control(dx, 2087, m_rbCikCakL);
    DDX_Control(dx, 1148, m_edN1);
    DDX_Control(dx, 1149, m_edN2);
    DDX_Control(dx, 1150, m_edN3);
    DDX_Control(dx, 2040, m_edB);
    DDX_Control(dx, 2018, m_edL);
    DDX_Control(dx, 2073, m_edDB);
    DDX_Control(dx, 2074, m_edDL);
    DDX_Control(dx, 2092, m_edUgao);
    DDX_Control(dx, 2094, m_edToler);
    DDX_Control(dx, 2042, m_edOfset);
    DDX_Control(dx, 2044, m_edOfsetSegmenta);
    DDX_Control(dx, 2093, m_stAlfa);
    DDX_Control(dx, 1026, m_previewKota);
    DDX_Control(dx, 1016, m_pregled);
}

// Metres in one drawing unit. Stored lengths are divided by it for display and multiplied by it
// when they are read back: with 0.01, a side of 2.15 m is shown as 215. A zero or negative value
// gives 1, so the divisions cannot fail.
double CSerijaMrezeDlg::Mpj() const
{
    const double u = gZadnjiUnosSerijeMreza.m_dMetaraPoJedinici;
    return u > 0 ? u : 1.0;
}

// An id without a control is passed over silently.
void CSerijaMrezeDlg::Omoguci(int id, bool da)
{
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(da);
}

// Name of the mesh chosen in list 1, 2 or 3; a number other than 1 and 2 means the third list. The
// name comes from the position manager and not from the combo box, so it is correct even while a
// combo box is being refilled. The size is tested first because an empty list has no selected
// element to return. An empty name means that no mesh is chosen.
CString CSerijaMrezeDlg::IzabranaMreza(int lista)
{
    switch (lista)
    {
    case 1:
        return m_menadzerPozicija.GetM1Data().GetSize() > 0 ? m_menadzerPozicija.GetSelM1().m_strNaziv
                                                            : CString();
    case 2:
        return m_menadzerPozicija.GetM2Data().GetSize() > 0 ? m_menadzerPozicija.GetSelM2().m_strNaziv
                                                            : CString();
    default:
        return m_menadzerPozicija.GetM3Data().GetSize() > 0 ? m_menadzerPozicija.GetSelM3().m_strNaziv
                                                            : CString();
    }
}

// Limits an overlap to a bit less than half of its side, so that the overlaps at the two ends
// cannot meet. With a side of 215 and a step of 0.1 the upper bound is 107.5 - 0.1 = 107.4. For a
// very small side the bound is raised to 0, so the range is never reversed. The side and najmanja
// are in drawing units.
void CSerijaMrezeDlg::OgraniciPreklop(CEditDoubleWithRange& preklop, const CEditDoubleWithRange& strana,
                                      double najmanja)
{
    // An empty side (several meshes disagree) is bounded by the smallest of them.
    const double S = strana.IsEmpty() ? najmanja : strana.GetValue();
    preklop.SetRange(0, std::max(0.0, S * 0.5 - gZadnjiUnosSerijeMreza.m_dKorakPreklopa));
}

// Takes metres and fills the four length fields. The order matters: the sides give the bounds of
// the overlaps, the overlaps give the bound of the tolerance, and the label is drawn last from the
// finished fields.
void CSerijaMrezeDlg::PostaviStranice(double B, double L, double dB, double dL)
{
    const double u = Mpj();
    m_edB.SetValue(B / u);
    m_edL.SetValue(L / u);
    OgraniciPreklop(m_edDB, m_edB, m_dNajmanjeB);
    OgraniciPreklop(m_edDL, m_edL, m_dNajmanjeL);
    m_edDB.SetValue(dB / u);
    m_edDL.SetValue(dL / u);
    OsveziOpsegToler();
    OsveziUzorakKote();
}

// The tolerance may reach half of the smaller overlap: overlaps of 30 and 50 allow 0 to 15. An
// empty field means that the meshes disagree, and then m_dNajmanjeDB or m_dNajmanjeDL stands in
// for it. It must be called after a change of either overlap.
void CSerijaMrezeDlg::OsveziOpsegToler()
{
    double m = 0;
    if (m_edDB.IsEmpty() && m_edDL.IsEmpty())
        m = std::min(m_dNajmanjeDB, m_dNajmanjeDL);
    else if (m_edDB.IsEmpty())
        m = std::min(m_dNajmanjeDB, m_edDL.GetValue());
    else if (m_edDL.IsEmpty())
        m = std::min(m_edDB.GetValue(), m_dNajmanjeDL);
    else
        m = std::min(m_edDB.GetValue(), m_edDL.GetValue());
    m_edToler.SetRange(0, std::max(0.0, m * 0.5));
}

// Brings the common offset in line with the sides of the selected ring. The ring is the upper 16
// bits of a side's key, so 0x00020003 belongs to ring 2 and is passed over while ring 1 is
// selected. If one side differs from the shown value, the common field is emptied and marked
// kRazliciti; if they agree and the field is empty, the shared value is filled in. A filled field
// that agrees stays as it is.
void CSerijaMrezeDlg::OsveziOfset()
{
    const double vrednost = m_edOfset.IsEmpty() ? m_edOfsetSegmenta.GetValue() : m_edOfset.GetValue();
    const unsigned prsten = m_pregled.m_nIzabraniSegment >> 16;
    bool razliciti = false;
    for (POSITION p = m_pregled.m_ofseti.GetStartPosition(); p;)
    {
        unsigned kljuc = 0;
        double ofset = 0;
        m_pregled.m_ofseti.GetNextAssoc(p, kljuc, ofset);
        if ((kljuc >> 16) == prsten && CToler::Razliciti(ofset, vrednost, CToler::gDefltTol))
            razliciti = true;
    }
    if (razliciti)
    {
        m_edOfset.SetEmpty();
        m_dZajednickiOfset = kRazliciti;
    }
    else if (m_edOfset.IsEmpty())
    {
        m_edOfset.SetValue(vrednost);
        m_dZajednickiOfset = vrednost;
    }
}

// The diagonal is copied to the preview first, so both ways of refreshing show its current state.
// With zoom the view is also fitted again, which would lose the user's zoom after a minor change.
void CSerijaMrezeDlg::OsveziPregled(bool zoom)
{
    m_pregled.m_crtez.m_bDijagonalaOblasti = m_nDijagonala;
    if (zoom)
        m_pregled.SetZoomAllGabarit(1);
    else
        m_pregled.RequestRedraw();
}

// Passes the current values to the preview and redraws it. It does not call Retile; the button
// 2102 does that.
void CSerijaMrezeDlg::PrimeniIOsvezi()
{
    m_pregled.ApplyValues();
    m_pregled.RequestRedraw();
}

// Locks or frees the mesh types and the sheet sizes, which a stored position dictates. The first
// list must be switched before OmoguciN2IN3 is called, because that method frees the second list
// only when the first one is enabled.
void CSerijaMrezeDlg::OmoguciTipMreze(bool da)
{
    for (int id : {2055, 1148, 2040, 2018, 2104, 2105})
        Omoguci(id, da);
    m_cbM2.EnableWindow(da && gZadnjiUnosSerijeMreza.m_bPrimeniMreza2);
    OmoguciN2IN3();
    // For several meshes the whole-sheet-count buttons stay disabled whatever da is.
    if (m_bViseMreza)
        for (int id : {2080, 2084})
            Omoguci(id, false);
}

// Keeps the chain of dependent controls: the second list needs the first one enabled, the second
// count needs a second mesh, and the third list needs a second mesh as well. If the second mesh is
// cleared, its count is emptied and the third list and count are disabled. Each list is switched
// before its count, since the count looks at the list's state.
void CSerijaMrezeDlg::OmoguciN2IN3()
{
    const SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    const bool druga = !IzabranaMreza(2).IsEmpty(), treca = !IzabranaMreza(3).IsEmpty();
    m_cbM2.EnableWindow(z.m_bPrimeniMreza2 && m_cbM1.IsWindowEnabled());
    if (!druga) m_edN2.SetEmpty();
    m_edN2.EnableWindow(druga && m_cbM2.IsWindowEnabled());
    m_cbM3.EnableWindow(z.m_bPrimeniMreza3 && druga);
    if (!treca) m_edN3.SetEmpty();
    m_edN3.EnableWindow(treca && m_cbM3.IsWindowEnabled());
}

// Fills one list from the position manager and shows the manager's choice in it. A new choice must
// therefore be given to the manager before this call; one made in the combo box alone would be
// replaced here. The order of the rows is the manager's order, which is what lets a combo index be
// passed to SetSelM1, SetSelM2 and SetSelM3.
void CSerijaMrezeDlg::PopuniListu(CComboBox& kombo, int lista)
{
    const OCArray<CPodaciMreze>& podaci = lista == 1   ? m_menadzerPozicija.GetM1Data()
                                          : lista == 2 ? m_menadzerPozicija.GetM2Data()
                                                       : m_menadzerPozicija.GetM3Data();
    // Redrawing is off while the list is rebuilt, so it does not flicker.
    kombo.SetRedraw(FALSE);
    kombo.ResetContent();
    for (int i = 0; i < podaci.GetSize(); ++i)
        kombo.AddString(podaci[i].m_strNaziv);
    kombo.SetRedraw(TRUE);
    if (podaci.GetSize() > 0) kombo.SetCurSel(m_menadzerPozicija.FindData(lista, IzabranaMreza(lista)));
}

// Refills the formwork list and its parallel id array and selects the current formwork. The
// positions are not touched, so UcitajPozicijeOplate must follow if the selection is to take
// effect.
void CSerijaMrezeDlg::PopuniOplate()
{
    CId tekuca;
    m_cbOplata.SetRedraw(FALSE);
    CKomboOplataIStilova::PopuniOplate(m_cbOplata, m_oplateIdArr, false, &tekuca);
    m_cbOplata.SetRedraw(TRUE);
    m_cbOplata.SetCurSel(CKomboOplataIStilova::Indeks(m_oplateIdArr, tekuca));
}

// Loads the positions of the selected formwork into the manager and then into the list. The flag
// for the formwork is set before PopuniPozicije, which returns at once while the flag is false.
void CSerijaMrezeDlg::UcitajPozicijeOplate()
{
    const int izbor = m_cbOplata.GetCurSel();
    // A drawing without formworks (a damaged one): no positions, and no OK.
    if (izbor < 0 || izbor >= (int)m_oplateIdArr.GetSize())
    {
        m_cbPozicija.ResetContent();
        Omoguci(IDOK, false);
        return;
    }
    m_idOplata = m_oplateIdArr[izbor];
    m_pregled.m_idOplate = m_idOplata;
    gZadnjiUnosSerijeMreza.m_bPrimeniOplata = true;
    UzorakKoteMreze::UcitajPozicije(m_menadzerPozicija, m_idOplata);
    PopuniPozicije();
}

// Lists the ordinals with their pictures: 0 for a stored position, 1 for a free one and 2 for the
// one being edited. A new series then starts at the first free ordinal; editing keeps the
// manager's choice.
void CSerijaMrezeDlg::PopuniPozicije()
{
    if (!gZadnjiUnosSerijeMreza.m_bPrimeniOplata) return;
    m_cbPozicija.ResetContent();
    const OCArray<CPodaciPozicije>& redovi = m_menadzerPozicija.GetPozicije();
    // Ordinals repeat from one formwork to the next, so the "edited" picture is used only while
    // the list shows the formwork in which the edited position lies.
    const bool svojaOplata = m_bIzmena && m_nOplataIzmene >= 0 &&
                             m_nOplataIzmene < (int)m_oplateIdArr.GetSize() &&
                             m_oplateIdArr[m_nOplataIzmene] == m_idOplata;
    for (int i = 0; i < redovi.GetSize(); ++i)
    {
        // The item points into this string, so the string must live until InsertItem has been
        // called.
        std::wstring tekst = Celobrojno(redovi[i].m_nRedniBroj).GetString();
        COMBOBOXEXITEM item{};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_OVERLAY;
        item.iItem = i;
        item.pszText = tekst.data();
        S4_ASSERT(redovi[i].m_nSnimljena == 0 || redovi[i].m_nSnimljena == 1);
        int slika = redovi[i].m_nSnimljena ? 0 : 1;
        if (svojaOplata && redovi[i].m_nRedniBroj == m_nRedniBrojIzmene) slika = 2;
        item.iImage = item.iSelectedImage = item.iOverlay = slika;
        m_cbPozicija.InsertItem(&item);
    }
    if (redovi.GetSize() == 0)
    {
        Omoguci(IDOK, false);
        return;
    }
    if (m_bIzmena || !gZadnjiUnosSerijeMreza.m_bPrimeniPozicija)
    {
        // A disabled list (meshes of different positions) gets no selection.
        m_cbPozicija.SetCurSel(
            m_cbPozicija.IsWindowEnabled()
                ? m_menadzerPozicija.FindPositionIndex(m_menadzerPozicija.GetSelPozicija().m_nRedniBroj)
                : -1);
        return;
    }
    // Row 0 is the fallback when no ordinal is free. With ordinals 1 and 2 stored and 3 free, the
    // loop moves the selection to row 2. The combo box and the manager are set together, because
    // later code reads the position from the manager.
    m_cbPozicija.SetCurSel(0);
    m_menadzerPozicija.SetSelPozicija(0, true);
    for (int i = 0; i < redovi.GetSize(); ++i)
        if (!redovi[i].m_nSnimljena)
        {
            m_cbPozicija.SetCurSel(i);
            m_menadzerPozicija.SetSelPozicija(i, true);
            break;
        }
}

// Takes over the position chosen in the list: marks it in the preview, restores the mesh types by
// name, and fills the sizes either from the stored position or from the typical mesh. Without a
// selected row nothing is loaded; for several meshes the type controls are then locked.
void CSerijaMrezeDlg::PromenaPozicije()
{
    SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    const int red = m_cbPozicija.GetCurSel();
    if (red < 0)
    {
        if (m_bViseMreza) OmoguciTipMreze(false);
        return;
    }
    // The previous row has to be found before SetSelPozicija replaces it; the comparison further
    // down decides by it whether the series must be tiled again.
    const int prethodni =
        m_menadzerPozicija.GetPozicije().GetSize() > 0
            ? m_menadzerPozicija.FindPositionIndex(m_menadzerPozicija.GetSelPozicija().m_nRedniBroj)
            : -1;
    // The names are remembered before the position changes, because the lists may differ
    // afterwards and an old index could then point to another mesh.
    const CString m1 = IzabranaMreza(1), m2 = IzabranaMreza(2), m3 = IzabranaMreza(3);
    m_menadzerPozicija.SetSelPozicija(red, true);
    z.m_bPrimeniPozicija = true;
    OmoguciTipMreze(true);
    const CPodaciPozicije& podaci = m_menadzerPozicija.GetSelPozicija();
    // For a new series or a single mesh, the stored position with the same ordinal is looked up in
    // the formwork, so that its additional mark can be shown and its id highlighted. A free
    // ordinal finds no match, and the mark field keeps its text.
    if (!m_bViseMreza)
    {
        m_pregled.m_istaknute.RemoveAll();
        CBaseManager mgr;
        if (const auto* o = dynamic_cast<const COplata*>(mgr.getobjR(m_idOplata)))
        {
            std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(1));
            for (int i = 0; pozicije && i < pozicije->BrojElemenata(); ++i)
            {
                const auto* p = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(pozicije->DajId(i)));
                if (p && p->GetRedniBroj() == podaci.m_nRedniBroj)
                {
                    if (CWnd* w = GetDlgItem(1005)) w->SetWindowText(p->DajStrDodatnuOznaku());
                    m_pregled.m_istaknute.SetAt(pozicije->DajId(i).AsInt64(), 1);
                }
                mgr.closeobj(p);
            }
            mgr.closeobj(o);
        }
    }
    PopuniListu(m_cbM1, 1);
    // FindData can give a negative index when the new list lacks the old name; the first row is
    // then taken.
    const int i1 = std::max(0, m_menadzerPozicija.FindData(1, m1));
    m_cbM1.SetCurSel(i1);
    m_menadzerPozicija.SetSelM1(i1);
    m_edN1.SetValue(z.m_nKolicina1);
    if (red != prethodni) z.m_bPonovoPoplocati = true;
    // The second mesh is chosen before the third. Both lists are refilled after each choice, so
    // that the combo boxes keep showing what the manager holds.
    m_menadzerPozicija.SetSelM2(std::max(0, m_menadzerPozicija.FindData(2, m2)));
    PopuniListu(m_cbM2, 2);
    PopuniListu(m_cbM3, 3);
    if (!IzabranaMreza(2).IsEmpty()) m_edN2.SetValue(z.m_nKolicina2);
    m_menadzerPozicija.SetSelM3(std::max(0, m_menadzerPozicija.FindData(3, m3)));
    PopuniListu(m_cbM2, 2);
    PopuniListu(m_cbM3, 3);
    if (!IzabranaMreza(3).IsEmpty()) m_edN3.SetValue(z.m_nKolicina3);
    OmoguciN2IN3();
    // A stored position dictates the mesh type and the sizes, so its own lengths are shown and the
    // type controls are locked.
    if (podaci.m_nSnimljena)
    {
        OmoguciTipMreze(false);
        PostaviStranice(podaci.m_dB, podaci.m_dL, podaci.m_dDB, podaci.m_dDL);
    }
    else
    {
        // The index found in list 1 is used directly in the base of typical meshes, which requires
        // the two to be in the same order. The range check covers an empty base and a name that
        // was not found.
        const int i = m_menadzerPozicija.FindData(1, IzabranaMreza(1));
        if (i >= 0 && i < gBazaTipskihMreza.GetSize())
        {
            const CKarakteristikeMreze& k = gBazaTipskihMreza.Get(i);
            PostaviStranice(k.GetB(), k.GetL(), k.GetDB(), k.GetDL());
        }
    }
    if (z.m_bPonovoPoplocati) PrimeniIOsvezi();
}

// The input is saved before the positions are loaded, because PromenaPozicije writes the counts
// back from the record; without this step counts just typed would be replaced by older ones.
void CSerijaMrezeDlg::PromenaOplate()
{
    SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    z.m_bPrimeniOplata = true;
    PreuzmiUnos(true);
    UcitajPozicijeOplate();
    if (z.m_bPrimeniPozicija)
        PromenaPozicije();
    else
        m_cbPozicija.SetCurSel(-1);
    OsveziPregled(true);
}

// Makes the mesh chosen in the first list the manager's choice and fills the sizes from it. Unlike
// PromenaM1 it sets no flags and does not copy the controls into the record, so it can also be
// used during opening and in Obnovi.
void CSerijaMrezeDlg::PrimeniTipskuMrezu()
{
    const int izbor = m_cbM1.GetCurSel();
    if (izbor < 0) return;
    // Without typical meshes (a damaged drawing) there is nothing to apply.
    if (izbor >= (int)gBazaTipskihMreza.GetSize()) return;
    m_menadzerPozicija.SetSelM1(izbor);
    // A stored position's list holds its own mesh with the position's sizes.
    const CPodaciMreze k = m_menadzerPozicija.GetSelM1();
    PopuniListu(m_cbM2, 2);
    PopuniListu(m_cbM3, 3);
    OmoguciN2IN3();
    PostaviStranice(k.m_dB, k.m_dL, k.m_dDB, k.m_dDL);
}

// Reacts to the user's choice of the first mesh. The new type brings its own overlaps, so their
// flags are set along with the flag of the mesh, and the controls are copied into the record
// before the preview is refreshed.
void CSerijaMrezeDlg::PromenaM1()
{
    SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    if (m_cbM1.GetCurSel() < 0) return;
    PrimeniTipskuMrezu();
    z.m_bPrimeniMreza1 = z.m_bPrimeniDB = z.m_bPrimeniDL = true;
    z.m_bPrimeniUgaoNagiba = z.m_bPrimeniPravacNagiba = true;
    PreuzmiUnos(false);
    PrimeniIOsvezi();
}

// Reacts to a choice of the second mesh. The manager is told first and both lists are then
// refilled from it, and OmoguciN2IN3 frees or locks the third mesh accordingly.
void CSerijaMrezeDlg::PromenaM2()
{
    m_menadzerPozicija.SetSelM2(m_cbM2.GetCurSel());
    gZadnjiUnosSerijeMreza.m_bPrimeniMreza2 = true;
    PopuniListu(m_cbM2, 2);
    PopuniListu(m_cbM3, 3);
    OmoguciN2IN3();
    // Only an empty count is filled, so a count typed by the user survives a change of type. The
    // position's count is raised to at least 1, the lower bound of the field: 0 becomes 1.
    if (!IzabranaMreza(2).IsEmpty() && m_edN2.IsEmpty() && m_cbPozicija.GetCurSel() >= 0)
        m_edN2.SetValue(std::max(1, m_menadzerPozicija.GetSelPozicija().m_nKolicina2));
    OsveziUzorakKote();
}

// Works as PromenaM2 does, for the third mesh and its count.
void CSerijaMrezeDlg::PromenaM3()
{
    m_menadzerPozicija.SetSelM3(m_cbM3.GetCurSel());
    gZadnjiUnosSerijeMreza.m_bPrimeniMreza3 = true;
    PopuniListu(m_cbM2, 2);
    PopuniListu(m_cbM3, 3);
    OmoguciN2IN3();
    if (!IzabranaMreza(3).IsEmpty() && m_edN3.IsEmpty() && m_cbPozicija.GetCurSel() >= 0)
        m_edN3.SetValue(std::max(1, m_menadzerPozicija.GetSelPozicija().m_nKolicina3));
    OsveziUzorakKote();
}

// Loads the chosen style for the label and gives its name to each mesh in the preview. Without a
// selection the name is empty.
void CSerijaMrezeDlg::PromenaStila()
{
    const CString ime = m_cbStil.GetCurSel() >= 0 ? CKomboOplataIStilova::TekstKomboa(m_cbStil) : CString();
    UzorakKoteMreze::Stil(ime, m_stil);
    for (int i = 0; i < m_pregled.m_mreze.GetSize(); ++i)
        m_pregled.m_mreze[i].m_strStilKotiranja = ime;
    gZadnjiUnosSerijeMreza.m_bPrimeniStilKotiranja = true;
    Omoguci(22011, true);
    OsveziUzorakKote();
}

void CSerijaMrezeDlg::NaStilove()
{
    // A negative result leaves the list and the style as they are; otherwise it is the index of
    // the style to be selected in the refilled list.
    const int i = gfnStartDlgStilKoteIzDijaloga(Mreza, CKomboOplataIStilova::TekstKomboa(m_cbStil));
    if (i < 0) return;
    CKomboOplataIStilova::PopuniStilove(m_cbStil, Mreza, CKomboOplataIStilova::ImeStila(Mreza, i));
    PromenaStila();
}

// The formwork dialog may have changed the list, so the list is refilled before the input is
// saved; the index stored in the record then refers to the new list. The save also keeps the typed
// counts, which PromenaPozicije reads back from the record.
void CSerijaMrezeDlg::NaOplate()
{
    gfnStartDlgPozicijeIzDijaloga();
    PopuniOplate();
    PreuzmiUnos(true);
    UcitajPozicijeOplate();
    PromenaPozicije();
}

// Starts the appearance dialog. When editing, the changes go to this dialog's own m_prikaz and to
// the edited meshes; for a new series they go to the shared parameters, which are then written to
// the registry.
void CSerijaMrezeDlg::NaIzgled()
{
    if (m_bIzmena)
    {
        m_prikaz.m_nImaPodatke |= kMaskaIzgleda;
        if (m_fnIzgledMreza(m_mreze, &m_prikaz)) m_bIzgledPromenjen = true;
        // m_bIzgledPromenjen stays set once a change has been accepted, so the colours are also
        // worked out again when a later run of the appearance dialog is cancelled.
        if (m_bIzgledPromenjen) BojeMrezaPoIzgledu();
    }
    else
    {
        CParametriPrikazaEntiteta& p = g_parametriIzgledaMreze;
        p.m_nImaPodatke |= kMaskaIzgleda;
        if (m_fnIzgled(p, CParametriPrikazaEntiteta::evpMreza))
        {
            // The own colour is used if the parameters carry one and its index is not negative;
            // otherwise the mesh colour from the drawing settings applies.
            const int boja =
                (p.m_nImaPodatke & CParametriPrikazaEntiteta::eipSopstvenaBoja) && p.m_nSopstvenaBoja >= 0
                    ? p.m_nSopstvenaBoja
                    : gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaMreze;
            for (int i = 0; i < m_pregled.m_mreze.GetSize(); ++i)
                m_pregled.m_mreze[i].m_nBoja = boja;
            CParametriPrikazaEntiteta::SnimiUReg(CParametriPrikazaEntiteta::evpMreza);
        }
    }
    m_previewKota.PopuniKorisnickiZadatePodatkeCrtanja(m_bIzmena ? m_prikaz : g_parametriIzgledaMreze);
    m_previewKota.RequestRedraw();
    m_pregled.RequestRedraw();
}

// Finds an overlap at which a whole number of sheets fits along B (pravac 0) or L. The present
// overlap is written to the record before the nested dialog is built, since its constructor
// receives just the direction and this window.
void CSerijaMrezeDlg::NaCeoBrojTabli(int pravac)
{
    SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    const bool poB = pravac == 0;
    CEditDoubleWithRange& preklop = poB ? m_edDB : m_edDL;
    (poB ? z.m_dDB : z.m_dDL) = preklop.GetValue() * Mpj();
    (poB ? z.m_bPrimeniDB : z.m_bPrimeniDL) = true;
    CZadavanjeCelogBrojaTabliDlg dlg(pravac, this);
    if (!dlg.m_bIspravno)
    {
        CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Velicina preklopa ne moze da se izracuna."),
                                        ZA_PREVOD(L"Greska"), MB_OK | MB_ICONERROR);
        return;
    }
    if (dlg.DoModal() != IDOK) return;
    preklop.SetValue(dlg.Preklop());
    // SetValue is followed by the handler that runs when the user leaves the field, so the record,
    // the tolerance range and the previews are updated as for a typed value.
    OnEditNKillFocus(poB ? 2073 : 2074);
    z.m_refTacka = dlg.NovaRefTacka();
    // Index 0 is enough, because the buttons that lead here are disabled for several meshes.
    if (m_pregled.m_mreze.GetSize() > 0) m_pregled.m_mreze[0].m_refTabla.SetRefTacka(z.m_refTacka);
    PrimeniIOsvezi();
}

void CSerijaMrezeDlg::NaDodatnuOznaku()
{
    // The field goes through SkratiOznaku before its text is read for the label, so the label
    // shows the text that remains in the field.
    UzorakKoteMreze::SkratiOznaku(GetDlgItem(1005));
    gZadnjiUnosSerijeMreza.m_bPrimeniDodatnaOznaka = true;
    OsveziUzorakKote();
}

// Toggles a box by hand. An indeterminate box becomes checked and a checked one unchecked; the
// indeterminate state does not come back, because after the click the value is known and is to be
// applied to the meshes.
void CSerijaMrezeDlg::Prekidac(CButton& kvadrat, bool& primeni)
{
    primeni = true;
    kvadrat.SetCheck(kvadrat.GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    OsveziUzorakKote();
}

// Toggles the automatic tiling. The two fraction lists are usable only while it is on; their
// indices are stored together with the state, so that the record matches the controls before the
// preview applies the values.
void CSerijaMrezeDlg::NaAuto()
{
    SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    m_chkAuto.SetCheck(Cekiran(m_chkAuto) ? BST_UNCHECKED : BST_CHECKED);
    const bool da = Cekiran(m_chkAuto);
    m_cbAutoB.EnableWindow(da);
    m_cbAutoL.EnableWindow(da);
    z.m_bPrimeniAutoPop = true;
    z.m_bAutoPop = da;
    z.m_nAutoB = m_cbAutoB.GetCurSel();
    z.m_nAutoL = m_cbAutoL.GetCurSel();
    PrimeniIOsvezi();
}

// Toggles the zigzag tiling and frees or locks its B and L buttons. The side is stored as well, so
// that the record is complete before the preview applies the values.
void CSerijaMrezeDlg::NaCikCak()
{
    SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    m_chkCikCak.SetCheck(Cekiran(m_chkCikCak) ? BST_UNCHECKED : BST_CHECKED);
    const bool da = Cekiran(m_chkCikCak);
    m_rbCikCakB.EnableWindow(da);
    m_rbCikCakL.EnableWindow(da);
    z.m_bPrimeniCikCakPop = true;
    z.m_bCikCakPop = da;
    z.m_bCikCakPoB = Cekiran(m_rbCikCakB);
    OsveziOpsegToler();
    PrimeniIOsvezi();
}

// Builds a sample label from the current controls, converting the lengths back to metres, and
// hands it to the label preview. It reads the controls and leaves the shared record untouched, so
// it can be called after any change.
void CSerijaMrezeDlg::OsveziUzorakKote()
{
    // Without a window there are no controls to read.
    if (!m_hWnd) return;
    const double u = Mpj();
    SUzorakKoteMreze uzorak;
    if (CWnd* w = GetDlgItem(1005)) w->GetWindowText(uzorak.m_strOznaka);
    // With no row selected the sample shows ordinal 1.
    uzorak.m_nRedniBroj =
        m_cbPozicija.GetCurSel() >= 0 ? m_menadzerPozicija.GetSelPozicija().m_nRedniBroj : 1;
    uzorak.m_strKomentar = CKomboOplataIStilova::TekstKomboa(m_cbKomentar);
    uzorak.m_dB = m_edB.GetValue() * u;
    uzorak.m_dL = m_edL.GetValue() * u;
    uzorak.m_dDB = m_edDB.GetValue() * u;
    uzorak.m_dDL = m_edDL.GetValue() * u;
    const CEditIntegerWithRange* n[] = {&m_edN1, &m_edN2, &m_edN3};
    // The number of pieces is the sum of the three counts times the sheets of the first mesh in
    // the preview: counts 1, 2 and none with 12 sheets give 3 * 12 = 36. With an empty preview the
    // result is 0.
    int ukupno = 0;
    for (int i = 0; i < 3; ++i)
    {
        uzorak.m_nKolicina[i] = n[i]->IsEmpty() ? 0 : n[i]->GetValue();
        uzorak.m_strMreza[i] = IzabranaMreza(i + 1);
        ukupno += uzorak.m_nKolicina[i];
    }
    const int tabli = m_pregled.m_mreze.GetSize() > 0 ? (int)m_pregled.m_mreze[0].m_tabli.GetSize() : 0;
    uzorak.m_nBrojKomada = ukupno * tabli;
    uzorak.m_bObostrano = Cekiran(m_chkObostrano);
    if (m_cbOplata.GetCurSel() >= 0) uzorak.m_idOplata = m_idOplata;
    const bool imaStil = m_cbStil.GetCurSel() >= 0;
    UzorakKoteMreze::Popuni(m_previewKota, uzorak, imaStil ? &m_stil : nullptr);
    // Without a selected style the label receives a null style and neither preview is redrawn
    // here.
    if (!imaStil) return;
    m_previewKota.RequestRedraw();
    OsveziPregled(false);
}

// Fills the controls in a fixed order: the first mesh is read and compared with the others, then
// come formwork, position, mesh types, counts and sizes. Each later step overwrites what the
// earlier handlers put into the fields. When the dialog is reopened, Obnovi finally replaces these
// values with the saved ones.
BOOL CSerijaMrezeDlg::OnInitDialog()
{
    SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    CIkoneDijaloga::StiloviOplateIzgled(m_btnStilovi, m_btnOplate, m_btnIzgled);
    const double u = Mpj();
    const int d = gfnAcuEditBrojDecimala(u);
    // The step by which an overlap stays under half of its side is ten times the last shown
    // decimal: 2 decimals give 0.1 and 1 decimal gives 1. It must be set before OgraniciPreklop is
    // first called.
    z.m_dKorakPreklopa = std::pow(10.0, 1 - d);
    // The registry values go into a separate record, so that reading them does not overwrite the
    // shared one; three of them serve below as defaults for a new series.
    SZadnjiUnosMreza registar;
    registar.CitajIzRegistra();
    m_prva = SVrednostiMreze();
    if (m_bIzmena && m_mreze.GetSize() > 0)
    {
        ProcitajMrezu(m_mreze[0], m_prva);
        // The display data is read from the meshes at the first opening only; a reopened dialog
        // keeps the changes already made in m_prikaz. UporediMreze comes after it, because it
        // removes from m_prikaz whatever differs in the other meshes.
        if (!z.m_bPonovoOtvoren)
        {
            CBaseManager mgr;
            const S4Entity* e = mgr.getentR(m_mreze[0]);
            if (const auto* m = dynamic_cast<const AInstanca*>(e))
                m_prikaz.PrebaciSopstvenePodatkePrikaza(*m);
            mgr.closeent(e);
            if (m_bViseMreza) UporediMreze();
        }
    }

    CString propis, podrazumevaniStil;
    {
        CBaseManager mgr;
        if (const CDokument* dok = CDokument::getR(mgr))
        {
            propis = dok->GetPropis().GetNaziv();
            podrazumevaniStil = dok->GetStilKoteR().DajDefaultNazivStila(Mreza, 0);
            mgr.closeobj(dok);
        }
    }
    SetWindowText(CString(m_bIzmena ? ZA_PREVOD(L"Editovanje serije mreza")
                                    : ZA_PREVOD(L"Serijsko postavljanje mreza")) +
                  L" (" + propis + L")");
    if (!m_bIzmena)
    {
        const CParametriPrikazaEntiteta& p = g_parametriIzgledaMreze;
        const int boja =
            (p.m_nImaPodatke & CParametriPrikazaEntiteta::eipSopstvenaBoja) && p.m_nSopstvenaBoja >= 0
                ? p.m_nSopstvenaBoja
                : gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaMreze;
        m_pregled.m_olovkaMreze.m_crBoja = AcedGetRGB(boja);
    }
    // When editing, the style of the first mesh replaces the document's default, provided that the
    // meshes agree on it. Otherwise the selection is cleared two lines further down.
    if (m_bIzmena && z.m_bPrimeniStilKotiranja) podrazumevaniStil = m_prva.m_strStil;
    const int stil = CKomboOplataIStilova::PopuniStilove(m_cbStil, Mreza, podrazumevaniStil);
    m_cbStil.SetCurSel(z.m_bPrimeniStilKotiranja ? stil : -1);

    m_cbKomentar.ResetContent();
    if (gBazaKomentara.GetSize() == 0) m_cbKomentar.AddString(L"");
    for (int i = 0; i < gBazaKomentara.GetSize(); ++i)
        m_cbKomentar.AddString(gBazaKomentara[i]);
    m_cbKomentar.SetCurSel(-1);
    if (m_bIzmena && z.m_bPrimeniKomentar)
    {
        // A comment found in the list is selected; any other one is written into the edit part of
        // the combo box as free text.
        const int i = m_cbKomentar.FindStringExact(-1, m_prva.m_strKomentar);
        if (i >= 0)
            m_cbKomentar.SetCurSel(i);
        else
            m_cbKomentar.SetWindowText(m_prva.m_strKomentar);
    }

    // The same dialog object can be opened again, so the pictures of the previous opening are
    // released before the new ones are created.
    m_slikePozicija.DeleteImageList();
    m_slikePozicija.Create(kSlikePozicija, kSirinaSlike, 1, RGB(192, 192, 192));
    m_cbPozicija.SetImageList(&m_slikePozicija);
    // The typical meshes are added once. A reopened dialog relies on the entries that the manager
    // already holds.
    if (!z.m_bPonovoOtvoren)
        for (int i = 0; i < gBazaTipskihMreza.GetSize(); ++i)
            m_menadzerPozicija.AddEntry(gBazaTipskihMreza.Get(i));

    PopuniOplate();
    if (m_bIzmena && z.m_bPrimeniOplata)
    {
        m_nOplataIzmene = CKomboOplataIStilova::Indeks(m_oplateIdArr, m_prva.m_idOplata);
        m_cbOplata.SetCurSel(m_nOplataIzmene);
    }
    // The selection must be cleared before the positions are loaded: UcitajPozicijeOplate would
    // otherwise set the flag again although the meshes lie in different formworks.
    if (!z.m_bPrimeniOplata) m_cbOplata.SetCurSel(-1);
    for (CEditIntegerWithRange* n : {&m_edN1, &m_edN2, &m_edN3})
        n->SetRange(1, kNajvecaKolicina);
    for (CEditDoubleWithRange* e : {&m_edB, &m_edL})
    {
        e->SetFormat(CEditDoubleWithRange::Fixed, d);
        // The least side is 10 cm, converted to drawing units: with 0.01 metres per unit the lower
        // bound is 10.
        e->SetRange(0.1 / u, 1000000);
    }
    for (CEditDoubleWithRange* e : {&m_edDB, &m_edDL, &m_edToler, &m_edOfset, &m_edOfsetSegmenta})
        e->SetFormat(CEditDoubleWithRange::Fixed, d);
    // Editing lists the edited position's row (the first row when there is none).
    if (m_bIzmena && !z.m_bPonovoOtvoren)
        m_menadzerPozicija.SelectPositionByOrdinal(m_prva.m_nRedniBroj > 0 ? m_prva.m_nRedniBroj : 1, false);
    if (m_cbOplata.GetCurSel() >= 0) UcitajPozicijeOplate();
    const bool imaOplatu = m_cbOplata.GetCurSel() >= 0;
    // The formwork of several meshes can be changed only if they share one position; otherwise one
    // new formwork would have to hold positions with different ordinals.
    const bool oplataSlobodna = imaOplatu && !(m_bViseMreza && !z.m_bPrimeniPozicija);
    Omoguci(1096, oplataSlobodna);
    Omoguci(22012, oplataSlobodna);

    m_cbPogled.ResetContent();
    m_cbPogled.AddString(ZA_PREVOD(L"Geometrija pozicije mreza"));
    // The middle entry is missing without a formwork, so "all meshes" then has index 1 instead of
    // 2. OnCommand corrects the index when a view is chosen.
    if (imaOplatu) m_cbPogled.AddString(ZA_PREVOD(L"Mreze iz izabrane oplate"));
    m_cbPogled.AddString(ZA_PREVOD(L"Sve mreze"));
    m_cbPogled.SetCurSel(0);
    m_pregled.m_nRezimIsticanja = 0;

    if (m_bIzmena && z.m_bPrimeniPozicija && imaOplatu)
    {
        m_menadzerPozicija.SelectPositionByOrdinal(m_prva.m_nRedniBroj, true);
        if (z.m_bPrimeniDodatnaOznaka)
            if (CWnd* w = GetDlgItem(1005)) w->SetWindowText(m_prva.m_strOznaka);
        m_cbPozicija.SetCurSel(
            m_menadzerPozicija.FindPositionIndex(m_menadzerPozicija.GetSelPozicija().m_nRedniBroj));
    }
    if (!z.m_bPrimeniPozicija) m_cbPozicija.SetCurSel(-1);
    if (m_bIzmena)
    {
        // The list was first filled before the edited ordinal was known. It is filled again here,
        // so that the row of the edited position gets its own picture.
        m_nRedniBrojIzmene =
            m_cbPozicija.GetCurSel() >= 0 ? m_menadzerPozicija.GetSelPozicija().m_nRedniBroj : -1;
        if (m_nRedniBrojIzmene >= 0) PopuniPozicije();
    }
    // The position can be changed when the meshes agree on it and, for several meshes, when they
    // also share the formwork. A locked list shows no selection, which PromenaPozicije then takes
    // as a sign to lock the mesh types of several meshes.
    const bool pozicijaSlobodna = z.m_bPrimeniPozicija && imaOplatu && !(m_bViseMreza && !z.m_bPrimeniOplata);
    m_cbPozicija.EnableWindow(pozicijaSlobodna);
    if (!pozicijaSlobodna) m_cbPozicija.SetCurSel(-1);
    Omoguci(1005, !(m_bViseMreza && !z.m_bPrimeniOplata));
    PromenaPozicije();

    PopuniListu(m_cbM1, 1);
    if (!z.m_bPrimeniMreza1) m_cbM1.SetCurSel(-1);
    const int m1 = m_menadzerPozicija.FindData(1, gBazaTipskihMreza.GetZadnjiIzabraniStr());
    if (m_bIzmena)
    {
        if (z.m_bPrimeniMreza1)
        {
            m_menadzerPozicija.SelectM1ByName(m_prva.m_strMreza[0]);
            PopuniListu(m_cbM1, 1);
        }
        PopuniListu(m_cbM2, 2);
        if (z.m_bPrimeniMreza3) m_menadzerPozicija.SelectM3ByName(m_prva.m_strMreza[2]);
        PopuniListu(m_cbM3, 3);
        // This fills the sizes from the typical mesh; the sizes of the edited mesh replace them
        // further down.
        if (m_cbM1.GetCurSel() >= 0) PrimeniTipskuMrezu();
    }
    else if (z.m_bPrimeniMreza1 && m1 >= 0 && m1 < m_menadzerPozicija.GetM1Data().GetSize())
    {
        m_menadzerPozicija.SetSelM1(m1);
        m_cbM1.SetCurSel(m1);
        PrimeniTipskuMrezu();
    }
    PopuniListu(m_cbM2, 2);
    const int m2 = m_menadzerPozicija.FindData(2, gBazaTipskihMreza.GetZadnjiIzabraniStr2());
    if (m_cbM2.IsWindowEnabled() && m2 >= 0)
    {
        m_menadzerPozicija.SetSelM2(m2);
        PopuniListu(m_cbM2, 2);
        PromenaM2();
    }
    PopuniListu(m_cbM3, 3);
    const int m3 = m_menadzerPozicija.FindData(3, gBazaTipskihMreza.GetZadnjiIzabraniStr3());
    // PromenaM2 must have run by now, because it enables the third list when a second mesh is
    // chosen, and this test relies on that state.
    if (m_cbM3.IsWindowEnabled() && m3 >= 0)
    {
        m_menadzerPozicija.SetSelM3(m3);
        PopuniListu(m_cbM3, 3);
        PromenaM3();
    }
    const SVrednostiMreze& prva = m_prva;
    // The count comes from the edited mesh or from the last input, raised to at least 1, the lower
    // bound of the field. An empty field shows that the meshes disagree.
    if (z.m_bPrimeniKolicina1)
        m_edN1.SetValue(std::max(1, m_bIzmena ? prva.m_nKolicina[0] : z.m_nKolicina1));
    else
        m_edN1.SetEmpty();
    const bool primeniN[] = {z.m_bPrimeniKolicina2, z.m_bPrimeniKolicina3};
    const int nZapisa[] = {z.m_nKolicina2, z.m_nKolicina3};
    CEditIntegerWithRange* nEdit[] = {&m_edN2, &m_edN3};
    // i runs over the second and third mesh. A count is shown only if its mesh is chosen. When
    // editing, a count above 0 is taken from the mesh; otherwise the last input is used, raised to
    // at least 1, so 0 in both places gives 1.
    for (int i = 0; i < 2; ++i)
        if (!primeniN[i])
            nEdit[i]->SetEmpty();
        else if (!IzabranaMreza(i + 2).IsEmpty())
            nEdit[i]->SetValue(
                std::max(1, m_bIzmena && prva.m_nKolicina[i + 1] > 0 ? prva.m_nKolicina[i + 1] : nZapisa[i]));
    OmoguciN2IN3();

    m_chkObostrano.SetCheck(Stanje(z.m_bPrimeniObostrano, m_bIzmena && prva.m_bObostrano));
    // For a new series the specification is on by default, while the double-sided and
    // bearing-direction boxes start unchecked.
    m_chkSpecifikacija.SetCheck(Stanje(z.m_bPrimeniSpecifikacija, !m_bIzmena || prva.m_bSpecifikacija));
    m_chkPravacNosenja.SetCheck(Stanje(z.m_bPrimeniPravacNosenja, m_bIzmena && prva.m_bPravacNosenja));
    m_chkSvudaGlavnaKota.SetCheck(
        Stanje(z.m_bPrimeniSvudaGlavnaKota,
               m_bIzmena ? prva.m_bSvudaGlavnaKota != 0 : registar.m_nSvudaGlavnaKota != 0));

    if (m_bIzmena)
    {
        m_edB.SetValue(prva.m_dB / u);
        m_edL.SetValue(prva.m_dL / u);
    }
    if (!z.m_bPrimeniB) m_edB.SetEmpty();
    if (!z.m_bPrimeniL) m_edL.SetEmpty();
    // The bounds of the overlaps are set once the sides are final and before the overlaps
    // themselves are written.
    OgraniciPreklop(m_edDB, m_edB, m_dNajmanjeB);
    OgraniciPreklop(m_edDL, m_edL, m_dNajmanjeL);
    if (m_bIzmena)
    {
        m_edDB.SetValue(prva.m_dDB / u);
        m_edDL.SetValue(prva.m_dDL / u);
    }
    if (!z.m_bPrimeniDB) m_edDB.SetEmpty();
    if (!z.m_bPrimeniDL) m_edDL.SetEmpty();
    m_chkPravacNosenja.ShowWindow(SW_HIDE);
    m_chkSvudaGlavnaKota.ShowWindow(SW_HIDE);

    m_edOfset.SetRange(-1000000, 1000000);
    m_edOfsetSegmenta.SetRange(-1000000, 1000000);
    m_edOfset.SetValue(0);
    m_edOfsetSegmenta.SetValue(0);
    m_dZajednickiOfset = 0;
    if (!z.m_bPonovoOtvoren)
    {
        m_pregled.m_ofseti.RemoveAll();
        CArray<unsigned, unsigned> kljucevi;
        // A single edited mesh supplies the keys of its own sides, and a new series takes them
        // from the mesh in the record. For several meshes the array stays empty, as their offsets
        // cannot be edited.
        if (m_bIzmena && !m_bViseMreza && m_mreze.GetSize() > 0)
        {
            SVrednostiMreze v;
            ProcitajMrezu(m_mreze[0], v, &kljucevi);
        }
        else if (!m_bIzmena && z.m_pMreza)
            z.m_pMreza->GetNizSeg(kljucevi);
        {
            // Each side starts with offset 0 under its key, so that OsveziOfset can later compare
            // the sides of one ring.
            for (int i = 0; i < kljucevi.GetSize(); ++i)
                m_pregled.m_ofseti.SetAt(kljucevi[i], 0);
        }
        OsveziOfset();
    }
    // The reference sheet can be set for one mesh at a time.
    Omoguci(2103, z.m_bRefTablaMoguca && !m_bViseMreza);
    if (m_bViseMreza)
        for (CEditDoubleWithRange* e : {&m_edOfset, &m_edOfsetSegmenta})
        {
            e->SetEmpty();
            e->EnableWindow(FALSE);
        }
    else
    {
        unsigned kljuc = 0;
        int krug = 0;
        // If the side nearest to the origin is reported with krug set, it takes no offset of its
        // own, so the field for a single side is disabled, as OnSegmentIzabran does.
        if (m_pregled.FindNearestSide(CTacka2d(0, 0), kljuc, krug) && krug)
            m_edOfsetSegmenta.EnableWindow(FALSE);
    }

    m_stAlfa.SetWindowText(L"#ga#g =");
    m_edUgao.SetFormat(CEditDoubleWithRange::Fixed, 2);
    // The range stops short of a right angle, where the plan length of the sheet would be zero.
    m_edUgao.SetRange(-89.99, 89.99);
    if (z.m_bPrimeniUgaoNagiba)
        m_edUgao.SetValue(m_bIzmena ? prva.m_dUgao * 180 / std::numbers::pi : 0);
    else
        m_edUgao.SetEmpty();
    const bool nagibL = m_bIzmena && prva.m_nPravacNagiba != 0;
    m_rbNagibB.SetCheck(z.m_bPrimeniPravacNagiba && !nagibL ? BST_CHECKED : BST_UNCHECKED);
    m_rbNagibL.SetCheck(z.m_bPrimeniPravacNagiba && nagibL ? BST_CHECKED : BST_UNCHECKED);
    // The diagonal is on only when the edited meshes agree on it and the value is edTDD; a new
    // series starts without it.
    m_nDijagonala = z.m_bPrimeniDijagonala && m_bIzmena && prva.m_nDijagonala == CTabla::edTDD ? 1 : 0;

    m_chkAuto.SetCheck(Stanje(z.m_bPrimeniAutoPop, m_bIzmena && prva.m_bAuto));
    for (CComboBox* c : {&m_cbAutoB, &m_cbAutoL})
    {
        c->ResetContent();
        for (const wchar_t* r : kRazlomci)
            c->AddString(r);
    }
    // An index outside the table, for example from the registry, is replaced by 0, the blank
    // entry.
    auto razlomak = [](int i) { return i >= 0 && i < SZadnjiUnosMreza::kBrojRazlomaka ? i : 0; };
    m_cbAutoB.SetCurSel(!z.m_bPrimeniAutoB ? 0 : razlomak(m_bIzmena ? prva.m_nAutoB : registar.m_nAutoB));
    m_cbAutoL.SetCurSel(!z.m_bPrimeniAutoL ? 0 : razlomak(m_bIzmena ? prva.m_nAutoL : registar.m_nAutoL));
    m_cbAutoB.EnableWindow(Cekiran(m_chkAuto));
    m_cbAutoL.EnableWindow(Cekiran(m_chkAuto));
    m_chkCikCak.SetCheck(Stanje(z.m_bPrimeniCikCakPop, m_bIzmena && prva.m_bCikCak));
    // For a new series this is false, so the L button is the one that starts checked. If the
    // meshes disagree, neither button is checked.
    const bool poB = m_bIzmena && prva.m_nCikCakStrana == 0;
    m_rbCikCakB.SetCheck(z.m_bPrimeniCikCakStrana && poB ? BST_CHECKED : BST_UNCHECKED);
    m_rbCikCakL.SetCheck(z.m_bPrimeniCikCakStrana && !poB ? BST_CHECKED : BST_UNCHECKED);
    m_rbCikCakB.EnableWindow(Cekiran(m_chkCikCak));
    m_rbCikCakL.EnableWindow(Cekiran(m_chkCikCak));
    // The tolerance can be entered only once a zigzag side is chosen; the buttons 2085 and 2087
    // free the field later.
    const bool strana = Cekiran(m_rbCikCakB) || Cekiran(m_rbCikCakL);
    if (strana) OsveziOpsegToler();
    m_edToler.EnableWindow(strana);
    if (z.m_bPrimeniToler)
        m_edToler.SetValue(m_bIzmena ? prva.m_dToler : z.m_dToler);
    else
        m_edToler.SetEmpty();

    // This comes after the ordinary filling, so that the saved input has the last word over the
    // values of the first mesh and the defaults.
    if (z.m_bPonovoOtvoren) Obnovi();
    // The handlers called meanwhile may have enabled some of the mesh controls again, so the lock
    // for a stored position is repeated.
    if (m_cbPozicija.GetCurSel() >= 0 && m_menadzerPozicija.GetSelPozicija().m_nSnimljena)
        OmoguciTipMreze(false);
    PromenaStila();
    OsveziPregled(true);
    m_previewKota.PopuniKorisnickiZadatePodatkeCrtanja(m_bIzmena ? m_prikaz : g_parametriIzgledaMreze);
    m_previewKota.RequestRedraw();
    if (m_cbPozicija.GetCount() == 0 || m_menadzerPozicija.GetM1Data().GetSize() == 0) Omoguci(IDOK, false);
    return TRUE;
}

// Puts the input saved by PreuzmiUnos back into the controls. Formwork, position and mesh types
// come first, because their handlers overwrite counts and sizes; those fields are restored
// afterwards. None of the handlers used here calls PreuzmiUnos, so the record stays intact while
// it is being read. Values whose flag is off keep what the opening has shown, except for the four
// lengths, which are emptied.
void CSerijaMrezeDlg::Obnovi()
{
    SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    const double u = Mpj();
    if (z.m_bPrimeniStilKotiranja)
    {
        m_cbStil.SetCurSel(
            z.m_strStilKotiranja.IsEmpty() ? -1 : m_cbStil.FindStringExact(-1, z.m_strStilKotiranja));
        PromenaStila();
    }
    if (z.m_bPrimeniKomentar)
    {
        // Index -1 means that the comment was typed and not picked from the list, so its text is
        // restored.
        if (z.m_nKomentar == -1)
        {
            m_cbKomentar.SetCurSel(-1);
            m_cbKomentar.SetWindowText(z.m_strKomentar);
        }
        else
            m_cbKomentar.SetCurSel(z.m_nKomentar);
    }
    // The saved index is checked against the present list, which may have become shorter since.
    if (z.m_bPrimeniOplata && z.m_nOplata >= 0 && z.m_nOplata < (int)m_oplateIdArr.GetSize())
    {
        m_cbOplata.SetCurSel(z.m_nOplata);
        UcitajPozicijeOplate();
        PromenaPozicije();
    }
    if (z.m_bPrimeniPozicija && z.m_nPozicija >= 0)
    {
        m_cbPozicija.SetCurSel(z.m_nPozicija);
        PromenaPozicije();
    }
    if (CWnd* w = GetDlgItem(1005)) w->SetWindowText(z.m_strDodatnaOznaka);
    // PrimeniTipskuMrezu is used here and not PromenaM1, which would copy half-restored controls
    // over the saved input.
    if (z.m_bPrimeniMreza1 && z.m_nMreza1 >= 0)
    {
        m_cbM1.SetCurSel(z.m_nMreza1);
        PrimeniTipskuMrezu();
    }
    // The manager gets the second mesh before the third is restored, because the third list is
    // enabled only if a second mesh is chosen. The second combo box is filled after that.
    if (z.m_bPrimeniMreza2) m_menadzerPozicija.SetSelM2(z.m_nMreza2);
    if (z.m_bPrimeniMreza3)
    {
        PopuniListu(m_cbM3, 3);
        m_cbM3.SetCurSel(z.m_nMreza3);
        PromenaM3();
    }
    if (z.m_bPrimeniMreza2)
    {
        PopuniListu(m_cbM2, 2);
        m_cbM2.SetCurSel(z.m_nMreza2);
        PromenaM2();
    }
    if (z.m_bPrimeniKolicina1) m_edN1.SetValue(z.m_nKolicina1);
    // The counts follow the mesh types, since OmoguciN2IN3 empties the count of a mesh that is not
    // chosen. A count without its mesh is not restored.
    if (z.m_bPrimeniKolicina2 && !IzabranaMreza(2).IsEmpty()) m_edN2.SetValue(z.m_nKolicina2);
    if (z.m_bPrimeniKolicina3 && !IzabranaMreza(3).IsEmpty()) m_edN3.SetValue(z.m_nKolicina3);
    if (z.m_bPrimeniObostrano) m_chkObostrano.SetCheck(z.m_bObostrano ? BST_CHECKED : BST_UNCHECKED);
    if (z.m_bPrimeniSpecifikacija)
        m_chkSpecifikacija.SetCheck(z.m_bSpecifikacija ? BST_CHECKED : BST_UNCHECKED);
    if (z.m_bPrimeniPravacNosenja)
        m_chkPravacNosenja.SetCheck(z.m_bPravacNosenja ? BST_CHECKED : BST_UNCHECKED);
    if (z.m_bPrimeniSvudaGlavnaKota)
        m_chkSvudaGlavnaKota.SetCheck(z.m_nSvudaGlavnaKota ? BST_CHECKED : BST_UNCHECKED);
    // The handlers above have written the sizes of the position or the type. They are cleared
    // first, so that a length on which the meshes disagree stays empty.
    for (CEditDoubleWithRange* e : {&m_edB, &m_edL, &m_edDB, &m_edDL})
        e->SetEmpty();
    if (z.m_bPrimeniB) m_edB.SetValue(z.m_dB / u);
    if (z.m_bPrimeniL) m_edL.SetValue(z.m_dL / u);
    m_edDB.SetRange(0, std::max(0.0, z.m_dB / u * 0.5 - z.m_dKorakPreklopa));
    m_edDL.SetRange(0, std::max(0.0, z.m_dL / u * 0.5 - z.m_dKorakPreklopa));
    if (z.m_bPrimeniDB) m_edDB.SetValue(z.m_dDB / u);
    if (z.m_bPrimeniDL) m_edDL.SetValue(z.m_dDL / u);
    OsveziOpsegToler();
    m_edOfset.SetValue(z.m_dOfset / u);
    // The common offset is remembered as shown, so leaving the field unchanged does not count as a
    // new value.
    m_dZajednickiOfset = z.m_dOfset / u;
    m_edOfsetSegmenta.SetValue(z.m_dOfsetSegmenta / u);
    if (z.m_bPrimeniUgaoNagiba) m_edUgao.SetValue(z.m_dUgaoNagiba * 180 / std::numbers::pi);
    if (z.m_bPrimeniPravacNagiba)
    {
        m_rbNagibB.SetCheck(z.m_nPravacNagiba == 0 ? BST_CHECKED : BST_UNCHECKED);
        m_rbNagibL.SetCheck(z.m_nPravacNagiba == 0 ? BST_UNCHECKED : BST_CHECKED);
    }
    if (z.m_bPrimeniDijagonala) m_nDijagonala = z.m_nDijagonala;
    if (z.m_bPrimeniAutoPop)
    {
        m_chkAuto.SetCheck(z.m_bAutoPop ? BST_CHECKED : BST_UNCHECKED);
        m_cbAutoB.EnableWindow(z.m_bAutoPop);
        m_cbAutoL.EnableWindow(z.m_bAutoPop);
    }
    if (z.m_bPrimeniAutoB) m_cbAutoB.SetCurSel(z.m_nAutoB);
    if (z.m_bPrimeniAutoL) m_cbAutoL.SetCurSel(z.m_nAutoL);
    if (z.m_bPrimeniCikCakPop)
    {
        m_chkCikCak.SetCheck(z.m_bCikCakPop ? BST_CHECKED : BST_UNCHECKED);
        m_rbCikCakB.EnableWindow(z.m_bCikCakPop);
        m_rbCikCakL.EnableWindow(z.m_bCikCakPop);
    }
    if (z.m_bPrimeniCikCakStrana)
    {
        m_rbCikCakB.SetCheck(z.m_bCikCakPoB ? BST_CHECKED : BST_UNCHECKED);
        m_rbCikCakL.SetCheck(z.m_bCikCakPoB ? BST_UNCHECKED : BST_CHECKED);
    }
    // The tolerance is saved as it stands in the field, not in metres, so it is not divided by u
    // as the other lengths are.
    if (z.m_bPrimeniToler) m_edToler.SetValue(z.m_dToler);
}

// Copies the controls into the shared record, converting the lengths to metres and the angle to
// radians. With ponovoOtvoren the next OnInitDialog restores this input through Obnovi. The
// m_bPrimeni flags are not changed here, so a value taken from an empty field must still be judged
// by its flag.
void CSerijaMrezeDlg::PreuzmiUnos(bool ponovoOtvoren)
{
    SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    const double u = Mpj();
    z.m_bPonovoOtvoren = ponovoOtvoren;
    z.m_nOplata = m_cbOplata.GetCurSel();
    z.m_strStilKotiranja =
        m_cbStil.GetCurSel() >= 0 ? CKomboOplataIStilova::TekstKomboa(m_cbStil) : CString();
    z.m_nMreza1 = m_cbM1.GetCurSel();
    z.m_nMreza2 = m_cbM2.GetCurSel();
    z.m_nMreza3 = m_cbM3.GetCurSel();
    z.m_strMreza1 = IzabranaMreza(1);
    z.m_strMreza2 = IzabranaMreza(2);
    z.m_strMreza3 = IzabranaMreza(3);
    z.m_nKolicina1 = m_edN1.GetValue();
    z.m_nKolicina2 = m_edN2.IsEmpty() ? 0 : m_edN2.GetValue();
    z.m_nKolicina3 = m_edN3.IsEmpty() ? 0 : m_edN3.GetValue();
    const bool red = m_cbPozicija.GetCurSel() >= 0;
    // Without a selected row the index and the ordinal are both -1.
    z.m_nPozicija = red ? m_cbPozicija.GetCurSel() : -1;
    z.m_nRedniBroj = red ? m_menadzerPozicija.GetSelPozicija().m_nRedniBroj : -1;
    if (CWnd* w = GetDlgItem(1005)) w->GetWindowText(z.m_strDodatnaOznaka);
    z.m_nKomentar = m_cbKomentar.GetCurSel();
    z.m_strKomentar = CKomboOplataIStilova::TekstKomboa(m_cbKomentar);
    z.m_bObostrano = Cekiran(m_chkObostrano);
    z.m_bSpecifikacija = Cekiran(m_chkSpecifikacija);
    z.m_bPravacNosenja = Cekiran(m_chkPravacNosenja);
    z.m_nSvudaGlavnaKota = Cekiran(m_chkSvudaGlavnaKota) ? 1 : 0;
    // An empty length is replaced by the smallest among the meshes. That value is in drawing
    // units, so it is multiplied by u just as the typed one is.
    auto duzina = [u](const CEditDoubleWithRange& e, double najmanja)
    { return e.IsEmpty() ? najmanja * u : e.GetValue() * u; };
    z.m_dB = duzina(m_edB, m_dNajmanjeB);
    z.m_dL = duzina(m_edL, m_dNajmanjeL);
    z.m_dDB = duzina(m_edDB, m_dNajmanjeDB);
    z.m_dDL = duzina(m_edDL, m_dNajmanjeDL);
    // Gives a vector a new length and keeps its direction: (3, 4) scaled to 10 becomes (6, 8). A
    // zero vector has no direction and is left alone, which also avoids a division by zero.
    auto skaliraj = [](CVektor2d& v, double duzina)
    {
        const double d = v.Duzina();
        if (d > 0) v = v * (duzina / d);
    };
    skaliraj(z.m_vOrijentacija, z.m_dB / u);
    skaliraj(z.m_vUpravan, z.m_dL / u);
    z.m_dOfset = m_edOfset.GetValue() * u;
    z.m_dOfsetSegmenta = m_edOfsetSegmenta.GetValue() * u;
    z.m_dUgaoNagiba = m_edUgao.GetValue() * std::numbers::pi / 180;
    z.m_dToler = m_edToler.GetValue();
    z.m_bAutoPop = Cekiran(m_chkAuto);
    z.m_nAutoB = m_cbAutoB.GetCurSel();
    z.m_nAutoL = m_cbAutoL.GetCurSel();
    z.m_bCikCakPop = Cekiran(m_chkCikCak);
    z.m_bCikCakPoB = Cekiran(m_rbCikCakB);
    z.m_nDijagonala = m_nDijagonala;
    z.m_prikaz = m_bIzmena ? m_prikaz : g_parametriIzgledaMreze;
}

// Compares each further mesh with the first one and clears the flag of every value that differs.
// With comments A, A and B the third mesh clears the comment's flag, and no later mesh can set it
// again. m_prva must already hold the first mesh.
void CSerijaMrezeDlg::UporediMreze()
{
    SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    const SVrednostiMreze& p = m_prva;
    // Lengths and angles are compared within a tolerance, so that rounding in the last digits does
    // not count as a difference.
    auto razliciti = [](double a, double b) { return CToler::Razliciti(a, b, CToler::gDefltTol); };
    for (int i = 1; i < m_mreze.GetSize(); ++i)
    {
        SVrednostiMreze v;
        // An id that is not a mesh takes no part in the comparison.
        if (!ProcitajMrezu(m_mreze[i], v)) continue;
        auto ocisti = [](bool& primeni, bool razlika)
        {
            if (razlika) primeni = false;
        };
        ocisti(z.m_bPrimeniOplata, v.m_idOplata != p.m_idOplata);
        ocisti(z.m_bPrimeniKomentar, v.m_strKomentar != p.m_strKomentar);
        ocisti(z.m_bPrimeniStilKotiranja, v.m_strStil != p.m_strStil);
        ocisti(z.m_bPrimeniObostrano, v.m_bObostrano != p.m_bObostrano);
        ocisti(z.m_bPrimeniSpecifikacija, v.m_bSpecifikacija != p.m_bSpecifikacija);
        ocisti(z.m_bPrimeniPravacNosenja, v.m_bPravacNosenja != p.m_bPravacNosenja);
        ocisti(z.m_bPrimeniSvudaGlavnaKota, v.m_bSvudaGlavnaKota != p.m_bSvudaGlavnaKota);
        ocisti(z.m_bPrimeniDijagonala, v.m_nDijagonala != p.m_nDijagonala);
        ocisti(z.m_bPrimeniPozicija, v.m_nRedniBroj != p.m_nRedniBroj);
        ocisti(z.m_bPrimeniMreza1, v.m_strMreza[0] != p.m_strMreza[0]);
        ocisti(z.m_bPrimeniMreza2, v.m_strMreza[1] != p.m_strMreza[1]);
        ocisti(z.m_bPrimeniMreza3, v.m_strMreza[2] != p.m_strMreza[2]);
        ocisti(z.m_bPrimeniDodatnaOznaka, v.m_strOznaka != p.m_strOznaka);
        ocisti(z.m_bPrimeniKolicina1, v.m_nKolicina[0] != p.m_nKolicina[0]);
        ocisti(z.m_bPrimeniKolicina2, v.m_nKolicina[1] != p.m_nKolicina[1]);
        ocisti(z.m_bPrimeniKolicina3, v.m_nKolicina[2] != p.m_nKolicina[2]);
        ocisti(z.m_bPrimeniB, razliciti(v.m_dB, p.m_dB));
        ocisti(z.m_bPrimeniL, razliciti(v.m_dL, p.m_dL));
        ocisti(z.m_bPrimeniUgaoNagiba, razliciti(v.m_dUgao, p.m_dUgao));
        ocisti(z.m_bPrimeniDB, razliciti(v.m_dDB, p.m_dDB));
        ocisti(z.m_bPrimeniDL, razliciti(v.m_dDL, p.m_dDL));
        ocisti(z.m_bPrimeniToler, razliciti(v.m_dToler, p.m_dToler));
        ocisti(z.m_bPrimeniPravacNagiba, v.m_nPravacNagiba != p.m_nPravacNagiba);
        ocisti(z.m_bPrimeniAutoPop, v.m_bAuto != p.m_bAuto);
        ocisti(z.m_bPrimeniAutoB, v.m_nAutoB != p.m_nAutoB);
        ocisti(z.m_bPrimeniAutoL, v.m_nAutoL != p.m_nAutoL);
        ocisti(z.m_bPrimeniCikCakPop, v.m_bCikCak != p.m_bCikCak);
        ocisti(z.m_bPrimeniCikCakStrana, v.m_nCikCakStrana != p.m_nCikCakStrana);
        CBaseManager mgr;
        const S4Entity* e = mgr.getentR(m_mreze[i]);
        // The display data is treated alike: what differs in this mesh is removed from m_prikaz,
        // leaving what the meshes have in common.
        if (const auto* m = dynamic_cast<const CMreza*>(e)) m_prikaz.ObrisiRazlicitePodatkePrikaza(*m);
        mgr.closeent(e);
    }
}

// Colours the meshes in the preview after a change of appearance. The setting 1 with a valid index
// paints them in one own colour, and 0 uses the colour from the drawing settings. In the remaining
// cases each mesh is asked for its own colour. The preview's meshes and m_mreze are matched by
// index, so both must be in the same order.
void CSerijaMrezeDlg::BojeMrezaPoIzgledu()
{
    const CParametriPrikazaEntiteta& p = m_prikaz;
    const int podrazumevana = gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaMreze;
    for (int i = 0; i < m_pregled.m_mreze.GetSize(); ++i)
    {
        int boja = podrazumevana;
        if (p.m_bFarbajSopstvenomBojom == 1 && p.m_nSopstvenaBoja >= 0)
            boja = p.m_nSopstvenaBoja;
        else if (p.m_bFarbajSopstvenomBojom != 0 && i < m_mreze.GetSize())
        {
            // Differing colours, or a differing own-colour setting: each mesh keeps its own
            // colour when it paints with one.
            SVrednostiMreze v;
            if (ProcitajMrezu(m_mreze[i], v) && v.m_nSopstvenaBoja >= 0) boja = v.m_nSopstvenaBoja;
        }
        m_pregled.m_mreze[i].m_nBoja = boja;
    }
}

// Takes over a number field when the user leaves it; NaCeoBrojTabli also calls it directly. A
// changed value sets its flag, goes into the record and refreshes the preview. An empty length,
// angle or tolerance is ignored, so passing through the field of a value on which the meshes
// disagree does not make it apply to them.
void CSerijaMrezeDlg::OnEditNKillFocus(int id)
{
    SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    const double u = Mpj();
    switch (id)
    {
    case 1148:
    case 1149:
    case 1150:
        (id == 1148   ? z.m_bPrimeniKolicina1
         : id == 1149 ? z.m_bPrimeniKolicina2
                      : z.m_bPrimeniKolicina3) = true;
        OsveziUzorakKote();
        break;
    case 2040:
    case 2018:
    {
        CEditDoubleWithRange& strana = id == 2040 ? m_edB : m_edL;
        CEditDoubleWithRange& preklop = id == 2040 ? m_edDB : m_edDL;
        double& vrednost = id == 2040 ? z.m_dB : z.m_dL;
        // The value is compared with the record, so leaving the field without a change sets no
        // flag and causes no new preview.
        if (strana.IsEmpty() || strana.GetValue() * u == vrednost) break;
        (id == 2040 ? z.m_bPrimeniB : z.m_bPrimeniL) = true;
        vrednost = strana.GetValue() * u;
        OgraniciPreklop(preklop, strana, 0);
        PrimeniIOsvezi();
        OsveziUzorakKote();
        break;
    }
    case 2073:
    case 2074:
    {
        CEditDoubleWithRange& preklop = id == 2073 ? m_edDB : m_edDL;
        if (preklop.IsEmpty()) break;
        (id == 2073 ? z.m_bPrimeniDB : z.m_bPrimeniDL) = true;
        (id == 2073 ? z.m_dDB : z.m_dDL) = preklop.GetValue() * u;
        // The overlap limits the tolerance, so the new range is set before the preview applies the
        // values.
        OsveziOpsegToler();
        PrimeniIOsvezi();
        OsveziUzorakKote();
        break;
    }
    case 2092:
    {
        if (m_edUgao.IsEmpty()) break;
        const double ugao = m_edUgao.GetValue() * std::numbers::pi / 180;
        if (ugao == z.m_dUgaoNagiba) break;
        z.m_bPrimeniUgaoNagiba = true;
        z.m_dUgaoNagiba = ugao;
        PrimeniIOsvezi();
        break;
    }
    case 2094:
        if (m_edToler.IsEmpty() || m_edToler.GetValue() == z.m_dToler) break;
        z.m_bPrimeniToler = true;
        z.m_dToler = m_edToler.GetValue();
        PrimeniIOsvezi();
        break;
    case 2042:
    {
        if (m_edOfset.IsEmpty() || m_edOfset.GetValue() == m_dZajednickiOfset) break;
        m_dZajednickiOfset = m_edOfset.GetValue();
        m_edOfsetSegmenta.SetValue(m_dZajednickiOfset);
        // The common offset is written to the sides of the selected ring; sides of other rings
        // keep theirs. With side 0x00010002 selected, key 0x00010000 is changed and key 0x00020000
        // is not.
        const unsigned prsten = m_pregled.m_nIzabraniSegment >> 16;
        for (POSITION p = m_pregled.m_ofseti.GetStartPosition(); p;)
        {
            unsigned kljuc = 0;
            double ofset = 0;
            m_pregled.m_ofseti.GetNextAssoc(p, kljuc, ofset);
            if ((kljuc >> 16) == prsten) m_pregled.m_ofseti.SetAt(kljuc, m_dZajednickiOfset);
        }
        m_pregled.ApplySideOffsets();
        PrimeniIOsvezi();
        break;
    }
    case 2044:
    {
        double ofset = 0;
        // If the side has no entry yet, ofset stays 0, so typing 0 for such a side changes
        // nothing.
        m_pregled.m_ofseti.Lookup(m_pregled.m_nIzabraniSegment, ofset);
        if (m_edOfsetSegmenta.GetValue() == ofset) break;
        m_pregled.m_ofseti.SetAt(m_pregled.m_nIzabraniSegment, m_edOfsetSegmenta.GetValue());
        m_pregled.ApplySideOffsets();
        PrimeniIOsvezi();
        // One side may now differ from the rest. If the others have 0 and this one gets 5, the
        // common field is emptied; if this was the last differing side, the shared value appears
        // again.
        OsveziOfset();
        break;
    }
    default:
        break;
    }
}

void CSerijaMrezeDlg::OnExtComboBoxSelChanged(int id, int)
{
    if (id == 1096) PromenaOplate();
}

// Shows the offset of the side just selected in the preview. A nonzero krug locks the field;
// otherwise it gets the focus with its text selected, ready for typing.
void CSerijaMrezeDlg::OnSegmentIzabran(int krug)
{
    double ofset = 0;
    m_pregled.m_ofseti.Lookup(m_pregled.m_nIzabraniSegment, ofset);
    m_edOfsetSegmenta.SetValue(ofset);
    // Emptying the common field makes OsveziOfset compare the ring with this side's offset, and
    // fill the field again when the whole ring agrees.
    m_edOfset.SetEmpty();
    m_dZajednickiOfset = kRazliciti;
    m_edOfsetSegmenta.EnableWindow(!krug);
    if (!krug)
    {
        m_edOfsetSegmenta.SetFocus();
        m_edOfsetSegmenta.SetSel(0, -1);
    }
    OsveziOfset();
}

// OK follows the validity of the preview's geometry, so an offset that spoils the outline cannot
// be confirmed.
void CSerijaMrezeDlg::OnOfsetPromenjen()
{
    // Without positions or typical meshes OK stays disabled.
    Omoguci(IDOK, m_pregled.m_bIspravnaGeometrija != 0 && m_cbPozicija.GetCount() > 0 &&
                      m_menadzerPozicija.GetM1Data().GetSize() > 0);
}

// Ends the dialog with the given exit. OK saves the input; the other exits save it too and mark
// the dialog for reopening, while giving up only removes that mark. EndDialog returns IDCANCEL for
// everything but OK, so the caller must look at m_nIzlaz to tell a temporary exit from a real
// cancel. The optional flag marks the value that is about to be taken.
void CSerijaMrezeDlg::Zatvori(int izlaz, bool* primeni)
{
    if (primeni) *primeni = true;
    if (izlaz == eiOdustani)
        gZadnjiUnosSerijeMreza.m_bPonovoOtvoren = false;
    else
        PreuzmiUnos(izlaz != eiOK);
    m_nIzlaz = izlaz;
    EndDialog(izlaz == eiOK ? IDOK : IDCANCEL);
}

// Sends list changes, lost focus and clicks to their handlers. The number fields report through
// OnEditNKillFocus instead; the additional mark, a plain edit field, is handled here.
BOOL CSerijaMrezeDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == CBN_SELCHANGE)
    {
        switch (id)
        {
        case 1096:
            PromenaOplate();
            return TRUE;
        case 2088:
            PromenaPozicije();
            return TRUE;
        case 2055:
            PromenaM1();
            return TRUE;
        case 2056:
            PromenaM2();
            return TRUE;
        case 2057:
            PromenaM3();
            return TRUE;
        case 1032:
            PromenaStila();
            return TRUE;
        case 1033:
            z.m_bPrimeniKomentar = true;
            OsveziUzorakKote();
            return TRUE;
        case 2097:
        case 2099:
            (id == 2097 ? z.m_bPrimeniAutoB : z.m_bPrimeniAutoL) = true;
            (id == 2097 ? z.m_nAutoB : z.m_nAutoL) = (id == 2097 ? m_cbAutoB : m_cbAutoL).GetCurSel();
            PrimeniIOsvezi();
            return TRUE;
        case 1106:
        {
            int rezim = m_cbPogled.GetCurSel();
            // Without a formwork the list has two entries and index 1 means "all meshes", which is
            // mode 2 for the preview.
            if (rezim == 1 && m_cbOplata.GetCurSel() < 0) rezim = 2;
            m_pregled.m_nRezimIsticanja = rezim;
            m_pregled.m_idOplate = m_idOplata;
            OsveziPregled(true);
            return TRUE;
        }
        default:
            break;
        }
    }
    // A typed comment changes no selection, so it is taken over when the combo box loses the
    // focus.
    if (kod == CBN_KILLFOCUS && id == 1033)
    {
        z.m_bPrimeniKomentar = true;
        OsveziUzorakKote();
        return TRUE;
    }
    if (kod == EN_KILLFOCUS && id == 1005)
    {
        NaDodatnuOznaku();
        return TRUE;
    }
    if (kod != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
    switch (id)
    {
    case IDOK:
    {
        CWaitCursor cekanje;
        Zatvori(eiOK, nullptr);
        return TRUE;
    }
    case IDCANCEL:
        Zatvori(eiOdustani, nullptr);
        return TRUE;
    // These buttons close the dialog to get one length. The flag is set at once, so Obnovi shows
    // that length at the next opening even if the meshes had disagreed on it.
    case 2104:
        Zatvori(eiUzmiB, &z.m_bPrimeniB);
        return TRUE;
    case 2105:
        Zatvori(eiUzmiL, &z.m_bPrimeniL);
        return TRUE;
    case 2077:
        Zatvori(eiUzmiDB, &z.m_bPrimeniDB);
        return TRUE;
    case 2078:
        Zatvori(eiUzmiDL, &z.m_bPrimeniDL);
        return TRUE;
    case 2103:
        Zatvori(eiRefTabla, nullptr);
        return TRUE;
    case 2067:
        Prekidac(m_chkObostrano, z.m_bPrimeniObostrano);
        return TRUE;
    case 2069:
        Prekidac(m_chkSpecifikacija, z.m_bPrimeniSpecifikacija);
        return TRUE;
    case 2071:
        Prekidac(m_chkPravacNosenja, z.m_bPrimeniPravacNosenja);
        return TRUE;
    case 2075:
        Prekidac(m_chkSvudaGlavnaKota, z.m_bPrimeniSvudaGlavnaKota);
        return TRUE;
    case 2082:
    case 2083:
        z.m_nPravacNagiba = id == 2082 ? 0 : 1;
        z.m_bPrimeniPravacNagiba = true;
        PrimeniIOsvezi();
        return TRUE;
    case 2096:
        NaAuto();
        return TRUE;
    case 2101:
        NaCikCak();
        return TRUE;
    case 2085:
    case 2087:
        z.m_bCikCakPoB = id == 2085;
        z.m_bPrimeniCikCakStrana = true;
        // A zigzag side is now chosen, so the tolerance becomes available, with its range taken
        // from the present overlaps.
        m_edToler.EnableWindow(TRUE);
        OsveziOpsegToler();
        PrimeniIOsvezi();
        return TRUE;
    case 2081:
        m_nDijagonala = !m_nDijagonala;
        z.m_nDijagonala = m_nDijagonala;
        z.m_bPrimeniDijagonala = true;
        m_pregled.ApplyDiagonal();
        OsveziPregled(false);
        return TRUE;
    // The full new tiling: the controls are saved, the values applied, the sheets laid out again
    // and the view redrawn. The label comes last, because its number of pieces depends on the new
    // number of sheets.
    case 2102:
    {
        CWaitCursor cekanje;
        PreuzmiUnos(false);
        m_pregled.ApplyValues();
        m_pregled.Retile();
        m_pregled.RequestRedraw();
        OsveziUzorakKote();
        return TRUE;
    }
    case 2028:
        NaIzgled();
        return TRUE;
    case 2080:
    case 2084:
        NaCeoBrojTabli(id == 2080 ? 0 : 1);
        return TRUE;
    case 22011:
        NaStilove();
        return TRUE;
    case 22012:
        NaOplate();
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}
