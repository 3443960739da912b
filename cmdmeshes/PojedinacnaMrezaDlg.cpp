/*
 * Runs the dialog that places a single mesh: the user picks a formwork, a position, up to three
 * typical meshes with quantities, the sides, overlaps and slope, and sees a label sample and a
 * sheet preview. The position manager holds the selected position and meshes, and the combo boxes
 * are refilled from it after a choice. Lengths are in drawing units in the edits and in metres in
 * the global last input and the previews. Picking a distance in the drawing closes the dialog: the
 * input is saved globally, the command receives the next step, and a reopened dialog restores the
 * values. That restoring depends on its order, because choosing a position or a mesh overwrites
 * sides and quantities.
 */
#include "cmdmeshes/PojedinacnaMrezaDlg.h"
#include "cmdmeshes/UzorakKoteMreze.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "command/core/KomboOplataIStilova.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "cmdmeshes/KomandaPojedinacneMreze.h"
#include "cmdmeshes/ZadnjiUnosMreza.h"
#include "command/formworks/DlgPozicijeOplata.h"
#include "command/formworks/DlgPrikazEntiteta.h"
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
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "settings/ConfigList.h"
#include "settings/EntityDrawSettings.h"
#include "settings/TumacJezikaKote_Mreza.h"
#include "settings/TumacJezikaKote_MrezaUPoprecnomPreseku.h"
#include "settingsdialogs/StilKoteIzDijaloga.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace
{
const int kSirinaSlike = 14;
// The groups of the mesh display parameters the appearance dialog offers.
const int kMaskaIzgleda = 0x780;

// The control ids written here are the ones used by DoDataExchange, OnCommand and
// OnEditNKillFocus, so a changed id must be changed there too.
void Sablon(HINSTANCE module)
{
    CSablonDijaloga s(CPojedinacnaMrezaDlg::IDD, ZA_PREVOD(L"Pojedinacno postavljanje mreza"), 470, 290, 80);
    const DWORD kvadrat = BS_AUTOCHECKBOX;
    s.DodajGrupu(ZA_PREVOD(L"Oplata"), 5, 2, 170, 28);
    s.DodajKombo(1096, 10, 12, 130);
    s.DodajDugme(22012, L"", 146, 11, 24);
    s.DodajGrupu(ZA_PREVOD(L"Pozicija"), 5, 32, 170, 28);
    s.DodajKombo(2088, 10, 42, 60);
    s.DodajPolje(1005, 76, 42, 94);
    s.DodajPotvrdu(2067, ZA_PREVOD(L"Obostrano"), 10, 64, 80, kvadrat);
    s.DodajPotvrdu(2069, ZA_PREVOD(L"Specifikacija"), 92, 64, 80, kvadrat);
    s.DodajGrupu(ZA_PREVOD(L"Komentar"), 5, 76, 120, 28);
    s.DodajKombo(1033, 10, 86, 110, CBS_DROPDOWN);
    s.DodajGrupu(ZA_PREVOD(L"Izgled"), 129, 76, 46, 28);
    s.DodajDugme(2028, L"", 138, 85, 28);
    s.DodajGrupu(ZA_PREVOD(L"Stil kotiranja"), 5, 106, 170, 74);
    s.DodajKombo(1032, 10, 116, 130);
    s.DodajDugme(22011, L"", 146, 115, 24);
    s.DodajPregled(1026, 10, 132, 160, 44);

    s.DodajGrupu(ZA_PREVOD(L"Tip mreze"), 180, 2, 140, 62);
    // The rows are 16 units apart, at y = 12, 28 and 44. The ids are counted from 2055 and 1148,
    // so each trio of ids must stay consecutive.
    for (int i = 0; i < 3; ++i)
    {
        const int y = 12 + 16 * i;
        const wchar_t* const mreze[] = {ZA_PREVOD(L"M1"), ZA_PREVOD(L"M2"), ZA_PREVOD(L"M3")};
        const wchar_t* const kolicine[] = {ZA_PREVOD(L"n1 ="), ZA_PREVOD(L"n2 ="), ZA_PREVOD(L"n3 =")};
        s.DodajTekst(-1, mreze[i], 185, y + 2, 14);
        s.DodajKombo(2055 + i, 200, y, 60);
        s.DodajTekst(-1, kolicine[i], 264, y + 2, 16);
        s.DodajPolje(1148 + i, 282, y, 32);
    }
    // The sides and the overlaps: label, edit and pick button on each row.
    struct SRed
    {
        const wchar_t* oznaka;
        int edit, dugme, y;
    };
    s.DodajGrupu(ZA_PREVOD(L"Stranice table"), 180, 66, 140, 44);
    s.DodajGrupu(ZA_PREVOD(L"Preklopi"), 180, 112, 140, 44);
    for (const SRed& r : {SRed{L"$$B =", 2040, 2085, 76}, SRed{L"$$L =", 2018, 2087, 92},
                          SRed{L"$$dB =", 2073, 2077, 122}, SRed{L"$$dL =", 2074, 2078, 138}})
    {
        s.DodajTekst(-1, r.oznaka, 185, r.y + 2, 18);
        s.DodajPolje(r.edit, 205, r.y);
        s.DodajDugme(r.dugme, L"$$! ", 290, r.y - 1, 14);
    }
    s.DodajGrupu(ZA_PREVOD(L"Nagib mreze"), 180, 158, 140, 28);
    s.DodajTekst(2093, L"", 185, 170, 18);
    s.DodajPolje(2092, 205, 168, 50);
    // WS_GROUP on the first button starts the group, so that the two slope directions exclude each
    // other.
    s.DodajPotvrdu(2082, L"$$B", 260, 169, 24, BS_AUTORADIOBUTTON | WS_GROUP);
    s.DodajPotvrdu(2083, L"$$L", 288, 169, 24, BS_AUTORADIOBUTTON);
    s.DodajPotvrdu(2071, ZA_PREVOD(L"Pravac nosenja"), 185, 190, 100, kvadrat);
    s.DodajDugme(2081, ZA_PREVOD(L"Dijagonala"), 180, 190, 60);
    s.DodajPregled(1016, 326, 5, 138, 250);
    s.Registruj(module, 350, 268, 2106, L"Def");
}

// The names of a mesh list, redrawn once.
void PopuniListu(CComboBox& kombo, const OCArray<CPodaciMreze>& lista)
{
    kombo.SetRedraw(FALSE);
    kombo.ResetContent();
    // The change handlers hand the combo's index to the manager as the list's index, so the
    // entries must keep the list's order.
    for (int i = 0; i < lista.GetSize(); ++i)
        kombo.AddString(lista[i].m_strNaziv);
    kombo.SetRedraw(TRUE);
}

CString Celobrojno(int n)
{
    CString s;
    s.Format(L"%d", n);
    return s;
}
} // namespace

void CPojedinacnaMrezaDlg::RegistrujResurse(HINSTANCE module)
{
    Sablon(module);
    CManagerZaPromenuPozicija::RegistrujSlikeBrojeva(module, kSlikePozicija);
}

// The command may be null: Mpj then falls back to 1 and Zatvori reports no step.
CPojedinacnaMrezaDlg::CPojedinacnaMrezaDlg(SKomandaPojedinacneMreze* komanda)
    : CDialog(IDD, nullptr), m_cbOplata(this), m_edN1(this), m_edN2(this), m_edN3(this), m_edB(this),
      m_edL(this), m_edDB(this), m_edDL(this), m_edUgao(this), m_previewKota(Mreza, tiNema, tgsPoli),
      m_pKomanda(komanda)
{
}

void CPojedinacnaMrezaDlg::DoDataExchange(CDataExchange* dx)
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
    DDX_Control(dx, 2067, m_chkObostrano);
    DDX_Control(dx, 2069, m_chkSpecifikacija);
    DDX_Control(dx, 2071, m_chkPravacNosenja);
    DDX_Control(dx, 2082, m_rbNagibB);
    DDX_Control(dx, 2083, m_rbNagibL);
    DDX_Control(dx, 1148, m_edN1);
    DDX_Control(dx, 1149, m_edN2);
    DDX_Control(dx, 1150, m_edN3);
    DDX_Control(dx, 2040, m_edB);
    DDX_Control(dx, 2018, m_edL);
    DDX_Control(dx, 2073, m_edDB);
    DDX_Control(dx, 2074, m_edDL);
    DDX_Control(dx, 2092, m_edUgao);
    DDX_Control(dx, 2093, m_stAlfa);
    DDX_Control(dx, 1026, m_previewKota);
    DDX_Control(dx, 1016, m_previewTable);
}

// Metres per drawing unit. The value is a divisor for the edits, so a missing or non-positive one
// becomes 1. With 0.01 a side of 2.15 m is shown as 215.
double CPojedinacnaMrezaDlg::Mpj() const
{
    return m_pKomanda && m_pKomanda->m_dMetaraPoJedinici > 0 ? m_pKomanda->m_dMetaraPoJedinici : 1.0;
}

// Ten steps of the last decimal the edits show: two decimals give 10^(1-2) = 0.1 and none give 10,
// in drawing units.
double CPojedinacnaMrezaDlg::Margina() const
{
    return std::pow(10.0, 1 - gfnAcuEditBrojDecimala(Mpj()));
}

void CPojedinacnaMrezaDlg::OgraniciPreklop(CEditDoubleWithRange& preklop, double strana)
{
    // The overlap must stay under half the side by the margin: a side of 215 with margin 0.1
    // allows at most 107.4. A side shorter than twice the margin leaves only 0, not a negative
    // limit.
    preklop.SetRange(0, std::max(0.0, strana / 2 - Margina()));
}

// Takes metres. The sides go in first because the overlap ranges come from them; an overlap set
// earlier would meet the range of the previous mesh.
void CPojedinacnaMrezaDlg::PostaviStranice(double B, double L, double dB, double dL)
{
    const double u = Mpj();
    m_edB.SetValue(B / u);
    m_edL.SetValue(L / u);
    OgraniciPreklop(m_edDB, m_edB.GetValue());
    OgraniciPreklop(m_edDL, m_edL.GetValue());
    m_edDB.SetValue(dB / u);
    m_edDL.SetValue(dL / u);
}

bool CPojedinacnaMrezaDlg::ImaPozicija() const
{
    return m_cbPozicija.GetCurSel() >= 0;
}

void CPojedinacnaMrezaDlg::Omoguci(int id, bool da)
{
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(da);
}

void CPojedinacnaMrezaDlg::OmoguciMrezeIStranice(bool da)
{
    // The meshes, their quantities, the sides and the side pick buttons, which a saved position
    // fixes. The overlaps are not in the list and stay open.
    for (int id : {2055, 1148, 2056, 1149, 2057, 1150, 2040, 2018, 2085, 2087})
        Omoguci(id, da);
}

// The name comes from the manager's selection and not from the combo, so it is right even while a
// combo is being refilled.
CString CPojedinacnaMrezaDlg::IzabranaMreza(int lista)
{
    // M2 and M3 always hold an entry; M1 is empty only without typical meshes.
    switch (lista)
    {
    case 1:
        return m_menadzerPozicija.GetM1Data().GetSize() > 0 ? m_menadzerPozicija.GetSelM1().m_strNaziv
                                                            : CString();
    case 2:
        return m_menadzerPozicija.GetSelM2().m_strNaziv;
    default:
        return m_menadzerPozicija.GetSelM3().m_strNaziv;
    }
}

CString CPojedinacnaMrezaDlg::TekstKomentara() const
{
    return CKomboOplataIStilova::TekstKomboa(m_cbKomentar);
}

void CPojedinacnaMrezaDlg::PopuniOplate()
{
    m_cbOplata.SetRedraw(FALSE);
    CKomboOplataIStilova::PopuniOplate(m_cbOplata, m_oplateIdArr, false, &m_idOplata);
    m_cbOplata.SetRedraw(TRUE);
    // The formwork chosen before is kept if it is still in the list; otherwise the first one is
    // taken, and an empty list gets no selection.
    const int i = CKomboOplataIStilova::Indeks(m_oplateIdArr, m_idOplata);
    m_cbOplata.SetCurSel(i >= 0 ? i : (m_oplateIdArr.GetSize() > 0 ? 0 : -1));
}

void CPojedinacnaMrezaDlg::PopuniStilove(const CString& izabrani)
{
    CKomboOplataIStilova::PopuniStilove(m_cbStil, Mreza, izabrani);
}

// Fills the lists and applies the meshes used last; after a pick it then puts the whole saved
// input over that. Many steps read what an earlier one has selected, so they can't be reordered
// freely.
BOOL CPojedinacnaMrezaDlg::OnInitDialog()
{
    SZadnjiUnosMreza& z = gZadnjiUnosPojedinacneMreze;
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    CIkoneDijaloga::StiloviOplateIzgled(m_btnStilovi, m_btnOplate, m_btnIzgled);
    const int d = gfnAcuEditBrojDecimala(Mpj());
    z.m_dKorakPreklopa = Margina();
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
    CString naslov;
    GetWindowText(naslov);
    SetWindowText(naslov + L" (" + propis + L")");
    // A reopened dialog does not add the typical meshes and relies on the manager already holding
    // them.
    if (!z.m_bPonovoOtvoren)
        for (int i = 0; i < gBazaTipskihMreza.GetSize(); ++i)
            m_menadzerPozicija.AddEntry(gBazaTipskihMreza.Get(i));
    PopuniStilove(podrazumevaniStil);

    m_cbKomentar.ResetContent();
    // With no stored comments the list still offers one empty entry.
    if (gBazaKomentara.GetSize() == 0) m_cbKomentar.AddString(L"");
    for (int i = 0; i < gBazaKomentara.GetSize(); ++i)
        m_cbKomentar.AddString(gBazaKomentara[i]);

    PopuniOplate();
    FillPositions();
    // An image list from an earlier opening is dropped first, since Create needs an object without
    // a handle.
    m_slikePozicija.DeleteImageList();
    m_slikePozicija.Create(kSlikePozicija, kSirinaSlike, 1, RGB(192, 192, 192));
    m_cbPozicija.SetImageList(&m_slikePozicija);
    // Reads the position FillPositions has just selected, and from it fills the mesh lists, sides
    // and overlaps.
    PromenaPozicije();
    for (CEditIntegerWithRange* n : {&m_edN1, &m_edN2, &m_edN3})
        n->SetRange(1, kNajvecaKolicina);

    FillM1List();
    const int m1 = m_menadzerPozicija.FindData(1, gBazaTipskihMreza.GetZadnjiIzabraniStr());
    if (m1 < m_menadzerPozicija.GetM1Data().GetSize())
    {
        m_menadzerPozicija.SetSelM1(m1);
        m_cbM1.SetCurSel(m_menadzerPozicija.FindData(1, IzabranaMreza(1)));
        PromenaM1();
        m_edN1.SetValue(z.m_nKolicina1);
    }
    FillM2List();
    const int m2 = m_menadzerPozicija.FindData(2, gBazaTipskihMreza.GetZadnjiIzabraniStr2());
    // The second list is disabled for a saved position, whose meshes are not to be replaced by the
    // ones used last.
    if (m_cbM2.IsWindowEnabled() && m2 < m_menadzerPozicija.GetM2Data().GetSize())
    {
        m_menadzerPozicija.SetSelM2(m2);
        PromenaM2();
    }
    // The last quantity returns only if a second mesh was used last time.
    if (!gBazaTipskihMreza.GetZadnjiIzabraniStr2().IsEmpty()) m_edN2.SetValue(z.m_nKolicina2);
    FillM3List();
    const int m3 = m_menadzerPozicija.FindData(3, gBazaTipskihMreza.GetZadnjiIzabraniStr3());
    // FillM2List enables the third list only when a second mesh is chosen, so this test also keeps
    // out a third mesh without a second.
    if (m_cbM3.IsWindowEnabled() && m3 < m_menadzerPozicija.GetM3Data().GetSize())
    {
        m_menadzerPozicija.SetSelM3(m3);
        PromenaM3();
    }
    if (!gBazaTipskihMreza.GetZadnjiIzabraniStr3().IsEmpty()) m_edN3.SetValue(z.m_nKolicina3);

    PromenaStila();
    m_chkSpecifikacija.SetCheck(BST_CHECKED);

    const double u = Mpj();
    // The check box of the bearing direction is kept hidden; its state is handed on.
    m_chkPravacNosenja.ShowWindow(SW_HIDE);
    for (CEditDoubleWithRange* e : {&m_edB, &m_edL})
    {
        e->SetFormat(CEditDoubleWithRange::Fixed, d);
        // The smallest side is 0.1 m, which is 10 units when a unit is 0.01 m. The upper limit is
        // in drawing units as it stands.
        e->SetRange(0.1 / u, 1000000);
    }
    // Only the format is set, as the overlaps' range follows the sides through OgraniciPreklop.
    for (CEditDoubleWithRange* e : {&m_edDB, &m_edDL})
        e->SetFormat(CEditDoubleWithRange::Fixed, d);
    m_stAlfa.SetWindowText(L"#ga#g =");
    m_edUgao.SetFormat(CEditDoubleWithRange::Fixed, 2);
    // The ends are the last values before the vertical that two decimals can show.
    m_edUgao.SetRange(-89.99, 89.99);
    m_edUgao.SetValue(0);
    m_rbNagibB.SetCheck(BST_CHECKED);
    m_rbNagibL.SetCheck(BST_UNCHECKED);
    m_nDijagonala = 0;

    // Restores the input saved before a pick. The values that the handlers below overwrite are set
    // after them.
    if (z.m_bPonovoOtvoren)
    {
        const int stil = m_cbStil.FindStringExact(-1, z.m_strStilKotiranja);
        // Selecting from code sends no CBN_SELCHANGE, so PromenaStila is called by hand. A style
        // that no longer exists gives -1, and the sample is then drawn without one.
        m_cbStil.SetCurSel(stil);
        PromenaStila();
        // The index -1 means the comment was typed and not chosen from the list, so it comes back
        // as text.
        if (z.m_nKomentar == -1)
        {
            m_cbKomentar.SetCurSel(-1);
            m_cbKomentar.SetWindowText(z.m_strKomentar);
        }
        else
            m_cbKomentar.SetCurSel(z.m_nKomentar);
        RefreshLabelPreview();
        // The formwork goes first: FillPositions loads its positions and selects one itself, so
        // the saved position can be set only afterwards.
        m_cbOplata.SetCurSel(z.m_nOplata);
        FillPositions();
        PromenaPozicije();
        m_cbPozicija.SetCurSel(z.m_nPozicija);
        // The mark typed before a pick comes back too; else OK would save it empty.
        if (CWnd* oznaka = GetDlgItem(1005)) oznaka->SetWindowText(z.m_strDodatnaOznaka);
        // Run again because the saved position was selected from code and its meshes and sides
        // have not been loaded yet.
        PromenaPozicije();
        m_cbM1.SetCurSel(z.m_nMreza1);
        if (m_cbM1.GetCurSel() >= 0) PromenaM1();
        m_edN1.SetValue(z.m_nKolicina1);
        // By name: the second list loses its empty entry once a third mesh is chosen.
        m_menadzerPozicija.SetSelM2(m_menadzerPozicija.FindData(2, z.m_strMreza2));
        m_menadzerPozicija.SelectM3ByName(z.m_strMreza3);
        // PromenaM3 and PromenaM2 read the combo's index, so each list is refilled from the
        // manager's selection before its handler is called.
        FillM3List();
        PromenaM3();
        FillM2List();
        PromenaM2();
        if (!IzabranaMreza(2).IsEmpty()) m_edN2.SetValue(z.m_nKolicina2);
        if (!IzabranaMreza(3).IsEmpty()) m_edN3.SetValue(z.m_nKolicina3);
        // Refilling the mesh lists has enabled some of their controls again, so a saved position
        // is locked once more.
        if (ImaPozicija() && m_menadzerPozicija.GetSelPozicija().m_nSnimljena) OmoguciMrezeIStranice(false);
        // The sides come after the mesh and position handlers, which put the typical or saved
        // sizes in these edits; earlier, the picked distance would be lost.
        m_edB.SetValue(z.m_dB / u);
        m_edL.SetValue(z.m_dL / u);
        OgraniciPreklop(m_edDB, m_edB.GetValue());
        OgraniciPreklop(m_edDL, m_edL.GetValue());
        m_edDB.SetValue(z.m_dDB / u);
        m_edDL.SetValue(z.m_dDL / u);
        // The slope is stored in radians and shown in degrees, so pi/6 comes back as 30.
        m_edUgao.SetValue(z.m_dUgaoNagiba * 180 / std::numbers::pi);
        m_rbNagibB.SetCheck(z.m_nPravacNagiba == 0 ? BST_CHECKED : BST_UNCHECKED);
        m_rbNagibL.SetCheck(z.m_nPravacNagiba == 0 ? BST_UNCHECKED : BST_CHECKED);
        m_nDijagonala = z.m_nDijagonala;
        m_chkObostrano.SetCheck(z.m_bObostrano ? BST_CHECKED : BST_UNCHECKED);
        m_chkSpecifikacija.SetCheck(z.m_bSpecifikacija ? BST_CHECKED : BST_UNCHECKED);
        m_chkPravacNosenja.SetCheck(z.m_bPravacNosenja ? BST_CHECKED : BST_UNCHECKED);
        // The label sample of the values as they came back.
        RefreshLabelPreview();
    }
    UpdateSheetPreview(true);
    m_previewTable.SetZoomAllGabarit(1);
    m_previewKota.PopuniKorisnickiZadatePodatkeCrtanja(g_parametriIzgledaMreze);
    m_previewKota.RequestRedraw();
    Omoguci(IDOK, ImaPozicija());
    return TRUE;
}

// Loads the chosen formwork's positions into the manager and the combo, row for row, and allows OK
// only if one is selected. The meshes and sides are not touched; callers follow with
// PromenaPozicije.
void CPojedinacnaMrezaDlg::FillPositions()
{
    m_cbPozicija.ResetContent();
    const int izbor = m_cbOplata.GetCurSel();
    // A drawing without formworks (a damaged one): no positions to choose, and no OK.
    if (m_oplateIdArr.GetSize() == 0)
    {
        m_idOplata = CId();
        Omoguci(IDOK, false);
        return;
    }
    S4_ASSERT(izbor >= 0 && izbor < (int)m_oplateIdArr.GetSize());
    m_idOplata = m_oplateIdArr[izbor];
    UzorakKoteMreze::UcitajPozicije(m_menadzerPozicija, m_idOplata);
    const OCArray<CPodaciPozicije>& redovi = m_menadzerPozicija.GetPozicije();
    for (int i = 0; i < redovi.GetSize(); ++i)
    {
        // The item takes a writable text pointer, so the number is held in a local string that
        // lives until InsertItem returns.
        std::wstring tekst = Celobrojno(redovi[i].m_nRedniBroj).GetString();
        COMBOBOXEXITEM item{};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_OVERLAY;
        item.iItem = i;
        item.pszText = tekst.data();
        // Picture 0 marks a saved position and picture 1 one that is not saved yet.
        item.iImage = item.iSelectedImage = item.iOverlay = redovi[i].m_nSnimljena ? 0 : 1;
        m_cbPozicija.InsertItem(&item);
    }
    // The first row is the fallback when every position is saved. Otherwise the first unsaved one
    // is chosen: with rows saved, saved, unsaved the selection ends at index 2.
    m_cbPozicija.SetCurSel(0);
    m_menadzerPozicija.SetSelPozicija(0, true);
    for (int i = 0; i < redovi.GetSize(); ++i)
        if (!redovi[i].m_nSnimljena)
        {
            m_cbPozicija.SetCurSel(i);
            m_menadzerPozicija.SetSelPozicija(i, true);
            break;
        }
    Omoguci(IDOK, ImaPozicija());
}

// Applies the selected position. The meshes on screen are kept by name where the new lists still
// have them, the quantities come from the last saved input, and the sides come from the saved
// position or from the typical mesh.
void CPojedinacnaMrezaDlg::PromenaPozicije()
{
    if (!ImaPozicija()) return;
    SZadnjiUnosMreza& z = gZadnjiUnosPojedinacneMreze;
    m_menadzerPozicija.SetSelPozicija(m_cbPozicija.GetCurSel(), true);
    // Everything is enabled first; the fills below then narrow the second and third mesh, and a
    // saved position locks the whole group.
    OmoguciMrezeIStranice(true);
    // The names are read before the lists are refilled, because refilling clears the combos.
    const CString m1 = CKomboOplataIStilova::TekstKomboa(m_cbM1),
                  m2 = CKomboOplataIStilova::TekstKomboa(m_cbM2),
                  m3 = CKomboOplataIStilova::TekstKomboa(m_cbM3);
    FillM1List();
    // A mesh that is missing from the new list falls back to the first entry.
    const int i1 = std::max(0, m_menadzerPozicija.FindData(1, m1));
    m_cbM1.SetCurSel(i1);
    m_menadzerPozicija.SetSelM1(i1);
    m_edN1.SetValue(z.m_nKolicina1);
    // The selection is set before the fill, since FillM2List takes the combo's index and the
    // enabled states from it.
    m_menadzerPozicija.SetSelM2(std::max(0, m_menadzerPozicija.FindData(2, m2)));
    FillM2List();
    if (!IzabranaMreza(2).IsEmpty()) m_edN2.SetValue(z.m_nKolicina2);
    m_menadzerPozicija.SetSelM3(std::max(0, m_menadzerPozicija.FindData(3, m3)));
    FillM3List();
    if (!IzabranaMreza(3).IsEmpty()) m_edN3.SetValue(z.m_nKolicina3);
    const CPodaciPozicije& red = m_menadzerPozicija.GetSelPozicija();
    // A saved position dictates its own sizes and locks them. An unsaved one starts from the sizes
    // of the first mesh.
    if (red.m_nSnimljena)
    {
        PostaviStranice(red.m_dB, red.m_dL, red.m_dDB, red.m_dDL);
        OmoguciMrezeIStranice(false);
    }
    else
    {
        const int i = m_menadzerPozicija.FindData(1, IzabranaMreza(1));
        if (i >= 0 && i < gBazaTipskihMreza.GetSize())
        {
            const CKarakteristikeMreze& k = gBazaTipskihMreza.Get(i);
            PostaviStranice(k.GetB(), k.GetL(), k.GetDB(), k.GetDL());
        }
    }
    RefreshLabelPreview();
}

void CPojedinacnaMrezaDlg::FillM1List()
{
    PopuniListu(m_cbM1, m_menadzerPozicija.GetM1Data());
}

// Without a second mesh its quantity is emptied and both that quantity and the third list are
// disabled, so meshes are chosen in order.
void CPojedinacnaMrezaDlg::FillM2List()
{
    PopuniListu(m_cbM2, m_menadzerPozicija.GetM2Data());
    m_cbM2.SetCurSel(m_menadzerPozicija.FindData(2, IzabranaMreza(2)));
    const bool druga = !IzabranaMreza(2).IsEmpty();
    if (!druga) m_edN2.SetEmpty();
    m_edN2.EnableWindow(druga);
    m_cbM3.EnableWindow(druga);
}

void CPojedinacnaMrezaDlg::FillM3List()
{
    PopuniListu(m_cbM3, m_menadzerPozicija.GetM3Data());
    m_cbM3.SetCurSel(m_menadzerPozicija.FindData(3, IzabranaMreza(3)));
    const bool treca = !IzabranaMreza(3).IsEmpty();
    if (!treca)
        m_edN3.SetEmpty();
    else if (m_edN3.IsEmpty() && ImaPozicija())
        m_edN3.SetValue(m_menadzerPozicija.GetSelPozicija().m_nKolicina3);
    m_edN3.EnableWindow(treca);
}

// The sides and overlaps are replaced by those of the chosen typical mesh, so sizes typed by hand
// do not survive a change of the first mesh.
void CPojedinacnaMrezaDlg::PromenaM1()
{
    const int izbor = m_cbM1.GetCurSel();
    S4_ASSERT(izbor >= 0 && izbor < (int)gBazaTipskihMreza.GetSize());
    m_menadzerPozicija.SetSelM1(izbor);
    const CKarakteristikeMreze& k = gBazaTipskihMreza.Get(izbor);
    PostaviStranice(k.GetB(), k.GetL(), k.GetDB(), k.GetDL());
    RefreshLabelPreview();
}

void CPojedinacnaMrezaDlg::PromenaM2()
{
    const int izbor = m_cbM2.GetCurSel();
    m_menadzerPozicija.SetSelM2(izbor);
    // Both lists are filled again because the choice of one mesh changes which entries the manager
    // offers for the other.
    FillM2List();
    FillM3List();
    if (IzabranaMreza(2).IsEmpty())
        m_edN2.SetEmpty();
    else if (m_edN2.IsEmpty() && ImaPozicija())
        m_edN2.SetValue(m_menadzerPozicija.GetSelPozicija().m_nKolicina2);
    RefreshLabelPreview();
}

void CPojedinacnaMrezaDlg::PromenaM3()
{
    m_menadzerPozicija.SetSelM3(m_cbM3.GetCurSel());
    // The second list is refilled too: once a third mesh is chosen it has no empty entry, so the
    // indices shift and the selection is found again by name.
    FillM2List();
    FillM3List();
    RefreshLabelPreview();
}

void CPojedinacnaMrezaDlg::PromenaOplate()
{
    // PromenaPozicije takes the quantities from the global input, so the ones on screen are saved
    // there before the positions are reloaded.
    SaveInput(true);
    FillPositions();
    PromenaPozicije();
}

// Without a selected style an empty name is passed on, and the label sample later gets no style.
void CPojedinacnaMrezaDlg::PromenaStila()
{
    const CString ime = m_cbStil.GetCurSel() >= 0 ? CKomboOplataIStilova::TekstKomboa(m_cbStil) : CString();
    UzorakKoteMreze::Stil(ime, m_stil);
    RefreshLabelPreview();
}

void CPojedinacnaMrezaDlg::NaOplate()
{
    gfnStartDlgPozicijeIzDijaloga();
    // The formworks may have changed in the dialog just closed. The list is renewed before
    // SaveInput so that the stored formwork index belongs to the new list.
    PopuniOplate();
    SaveInput(true);
    FillPositions();
    PromenaPozicije();
}

void CPojedinacnaMrezaDlg::NaStilove()
{
    const int i = gfnStartDlgStilKoteIzDijaloga(Mreza, CKomboOplataIStilova::TekstKomboa(m_cbStil));
    // A negative result leaves the list and the chosen style as they were.
    if (i < 0) return;
    PopuniStilove(CKomboOplataIStilova::ImeStila(Mreza, i));
    PromenaStila();
}

void CPojedinacnaMrezaDlg::NaIzgled()
{
    CParametriPrikazaEntiteta& p = g_parametriIzgledaMreze;
    // The mesh groups are added to the mask before the appearance dialog opens, so that it offers
    // them. The parameters are the global ones and are edited in place; they go to permanent
    // storage only after a confirmed dialog.
    p.m_nImaPodatke |= kMaskaIzgleda;
    if (!gfnStartDlgPrikazEntitetaIzDijaloga(p, CParametriPrikazaEntiteta::evpMreza)) return;
    m_previewTable.PostaviOlovke();
    m_previewTable.RequestRedraw();
    m_previewKota.PopuniKorisnickiZadatePodatkeCrtanja(p);
    m_previewKota.RequestRedraw();
    CParametriPrikazaEntiteta::SnimiUReg(CParametriPrikazaEntiteta::evpMreza);
}

void CPojedinacnaMrezaDlg::NaDodatnuOznaku()
{
    // The mark is shortened in the edit first, so the sample shows the text that will be saved.
    UzorakKoteMreze::SkratiOznaku(GetDlgItem(1005));
    RefreshLabelPreview();
}

void CPojedinacnaMrezaDlg::UpdateSheetPreview(bool zoom)
{
    const double u = Mpj();
    // The sheet drawing works in metres, so the edits' values are converted.
    m_previewTable.m_crtez.m_dSirina = m_edB.GetValue() * u;
    m_previewTable.m_crtez.m_dVisina = m_edL.GetValue() * u;
    m_previewTable.m_crtez.m_nDijagonala = m_nDijagonala;
    // A new size needs the view fitted again; turning the diagonal keeps the extent, so a redraw
    // is enough.
    if (zoom)
        m_previewTable.SetZoomAllGabarit(1);
    else
        m_previewTable.RequestRedraw();
}

// Collects what is on screen into one sample, in metres, and redraws both the label and the sheet.
// It changes no input, so the handlers can end with it.
void CPojedinacnaMrezaDlg::RefreshLabelPreview()
{
    // Without a window there are no controls to read, so nothing is done.
    if (!m_hWnd) return;
    const double u = Mpj();
    SUzorakKoteMreze uzorak;
    if (CWnd* w = GetDlgItem(1005)) w->GetWindowText(uzorak.m_strOznaka);
    uzorak.m_nRedniBroj = ImaPozicija() ? m_menadzerPozicija.GetSelPozicija().m_nRedniBroj : -1;
    uzorak.m_strKomentar = TekstKomentara();
    uzorak.m_dB = m_edB.GetValue() * u;
    uzorak.m_dL = m_edL.GetValue() * u;
    uzorak.m_dDB = m_edDB.GetValue() * u;
    uzorak.m_dDL = m_edDL.GetValue() * u;
    const CEditIntegerWithRange* n[] = {&m_edN1, &m_edN2, &m_edN3};
    for (int i = 0; i < 3; ++i)
    {
        // An empty quantity counts as 0 in the total: 2, 1 and an empty third edit make 3 pieces.
        uzorak.m_nKolicina[i] = n[i]->IsEmpty() ? 0 : n[i]->GetValue();
        uzorak.m_strMreza[i] = IzabranaMreza(i + 1);
        uzorak.m_nBrojKomada += uzorak.m_nKolicina[i];
    }
    // The first mesh's designation shows its quantity as the edit holds it.
    uzorak.m_nKolicina[0] = m_edN1.GetValue();
    uzorak.m_bObostrano = m_chkObostrano.GetCheck() == BST_CHECKED;
    uzorak.m_idOplata = m_idOplata;
    UzorakKoteMreze::Popuni(m_previewKota, uzorak, m_cbStil.GetCurSel() >= 0 ? &m_stil : nullptr);
    m_previewKota.RequestRedraw();
    UpdateSheetPreview(true);
}

// Copies the controls into the global input, lengths in metres and the slope in radians. This
// carries the values over a pick in the drawing and supplies the quantities when the position
// changes.
void CPojedinacnaMrezaDlg::SaveInput(bool ponovoOtvoren)
{
    SZadnjiUnosMreza& z = gZadnjiUnosPojedinacneMreze;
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
    z.m_nKolicina2 = m_edN2.GetValue();
    z.m_nKolicina3 = m_edN3.GetValue();
    z.m_nPozicija = m_cbPozicija.GetCurSel();
    // The ordinal is 0 when no position is selected.
    z.m_nRedniBroj = ImaPozicija() ? m_menadzerPozicija.GetSelPozicija().m_nRedniBroj : 0;
    if (CWnd* w = GetDlgItem(1005)) w->GetWindowText(z.m_strDodatnaOznaka);
    z.m_nKomentar = m_cbKomentar.GetCurSel();
    z.m_strKomentar = TekstKomentara();
    z.m_bObostrano = m_chkObostrano.GetCheck() == BST_CHECKED;
    z.m_bSpecifikacija = m_chkSpecifikacija.GetCheck() == BST_CHECKED;
    z.m_bPravacNosenja = m_chkPravacNosenja.GetCheck() == BST_CHECKED;
    z.m_dB = m_edB.GetValue() * u;
    z.m_dL = m_edL.GetValue() * u;
    z.m_dDB = m_edDB.GetValue() * u;
    z.m_dDL = m_edDL.GetValue() * u;
    z.m_dUgaoNagiba = m_edUgao.GetValue() * std::numbers::pi / 180;
    // If neither button is checked, the direction saved earlier remains.
    if (m_rbNagibB.GetCheck() == BST_CHECKED)
        z.m_nPravacNagiba = 0;
    else if (m_rbNagibL.GetCheck() == BST_CHECKED)
        z.m_nPravacNagiba = 1;
    z.m_nDijagonala = m_nDijagonala;
    z.m_prikaz = g_parametriIzgledaMreze;
}

// Ends the dialog and tells the command what comes next. A pick also closes with IDCANCEL, so the
// command must look at m_nKorak to tell it from giving up.
void CPojedinacnaMrezaDlg::Zatvori(int korak, bool sacuvaj)
{
    // The saving reads the controls, so it is done before the dialog is closed. Cancelling clears
    // the reopened flag, and the next opening then starts afresh.
    if (sacuvaj)
        SaveInput(true);
    else
        gZadnjiUnosPojedinacneMreze.m_bPonovoOtvoren = false;
    if (m_pKomanda) m_pKomanda->m_nKorak = korak;
    if (korak == SKomandaPojedinacneMreze::ekOK)
        OnOK();
    else
        EndDialog(IDCANCEL);
}

// A changed side first narrows the range of its own overlap, B that of dB and L that of dL, and
// then the sample is refreshed with the result.
void CPojedinacnaMrezaDlg::OnEditNKillFocus(int id)
{
    switch (id)
    {
    case 2040:
        OgraniciPreklop(m_edDB, m_edB.GetValue());
        RefreshLabelPreview();
        break;
    case 2018:
        OgraniciPreklop(m_edDL, m_edL.GetValue());
        RefreshLabelPreview();
        break;
    case 2073:
    case 2074:
    case 1148:
    case 1149:
    case 1150:
        RefreshLabelPreview();
        break;
    default:
        break;
    }
}

void CPojedinacnaMrezaDlg::OnExtComboBoxSelChanged(int id, int)
{
    // The formwork combo can report a change here as well as through CBN_SELCHANGE; both lead to
    // PromenaOplate.
    if (id == 1096) PromenaOplate();
}

BOOL CPojedinacnaMrezaDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == CBN_SELCHANGE)
    {
        switch (id)
        {
        case 1096:
            PromenaOplate();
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
        case 2088:
            PromenaPozicije();
            return TRUE;
        case 1032:
            PromenaStila();
            return TRUE;
        case 1033:
            RefreshLabelPreview();
            return TRUE;
        default:
            break;
        }
    }
    // The comment can also be typed, which sends no selection change, so the sample is refreshed
    // when the combo loses the focus.
    if (kod == CBN_KILLFOCUS && id == 1033)
    {
        RefreshLabelPreview();
        return TRUE;
    }
    if (kod == EN_KILLFOCUS && id == 1005)
    {
        NaDodatnuOznaku();
        return TRUE;
    }
    // From here on only clicks are handled; other notifications go to the base class.
    if (kod != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
    switch (id)
    {
    case IDOK:
        Zatvori(SKomandaPojedinacneMreze::ekOK, true);
        return TRUE;
    case IDCANCEL:
        Zatvori(SKomandaPojedinacneMreze::ekOdustani, false);
        return TRUE;
    // The four pick buttons save the input and close the dialog with their own step, so that the
    // command can take the distance from the drawing.
    case 2087:
        Zatvori(SKomandaPojedinacneMreze::ekUzmiL, true);
        return TRUE;
    case 2085:
        Zatvori(SKomandaPojedinacneMreze::ekUzmiB, true);
        return TRUE;
    case 2078:
        Zatvori(SKomandaPojedinacneMreze::ekUzmiDL, true);
        return TRUE;
    case 2077:
        Zatvori(SKomandaPojedinacneMreze::ekUzmiDB, true);
        return TRUE;
    case 2067:
        RefreshLabelPreview();
        return TRUE;
    case 2081:
        // Switches between 0 and 1. The label does not use the diagonal, so only the sheet is
        // redrawn.
        m_nDijagonala = !m_nDijagonala;
        UpdateSheetPreview(false);
        return TRUE;
    case 2028:
        NaIzgled();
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
