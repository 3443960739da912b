/*
 * Edits the bar groups of the two landings on two dialog pages that share one class and differ
 * only in a table, an order of groups and a page number. A table row ties a bar group to its
 * controls, and the same table lays out the page and binds the live controls to members. User
 * input goes from a control id to its row, from the row to the group, and then into a setter of
 * the shared stair data. The fields are then filled again from that data, so they show what was
 * stored and not what was typed.
 */
#include "elementwizards/stair/ui/ArmaturaPodestaDlg.h"
#include "command/core/Misc.h"
#include "coresvc/ZaPrevod.h"

namespace
{
// These are group numbers, not rows. PosleProvere goes through the groups in this order and finds
// the row for each.
constexpr int kRedosled2[CArmaturaPodestaDlg::kGrupa] = {3, 5, 4};
constexpr int kRedosled3[CArmaturaPodestaDlg::kGrupa] = {0, 1, 2};
// Much wider than the setters allow; a landing length, for example, is cut to 20. The fields only
// stop absurd input and the setters decide the rest.
constexpr double kMaxDuzina = 10000;
} // namespace

// clang-format off
const SGrupaPodesta CJednokrakoStepeniste2Dlg::kGrupe[kGrupa] = {
    {3, ZA_PREVOD(L"Gornja zona podesta i gornja zona stepenista"), L"$$(P1)", L"$$(S1)",
     26187, 26190, 4, 26188, 26191, 5, 26189, 26192, 6, 26193, 26194, 26195, 26196, 2, 26218, 26219, 26307},
    {4, ZA_PREVOD(L"Gornja zona podesta i donja zona stepenista"), L"$$(P2)", L"$$(S2)",
     26197, 26200, 10, 26198, 26199, 11, 26205, 26206, 12, 26201, 26202, 26203, 26204, 1, 26186, 26220, 26308},
    {5, ZA_PREVOD(L"Donja zona podesta i gornja zona stepenista"), L"$$(P3)", L"$$(S3)",
     26207, 26211, 7, 26208, 26212, 8, 26209, 26213, 9, 26210, 26214, 26215, 26216, 0, 0, 26221, 26309},
};
// The rows are in display order, so row 0 is group 1 and row 1 is group 0. An id of 0 means that
// the control does not exist. Groups 1 and 0 depend on a merged flag here but have no check box
// for it: the flag is switched on the other page, and this one only disables what it takes over.
const SGrupaPodesta CJednokrakoStepeniste3Dlg::kGrupe[kGrupa] = {
    {1, ZA_PREVOD(L"Donja zona podesta i gornja zona stepenista"), L"$$(P1)", L"$$(S1)",
     26179, 26180, 6, 26181, 26182, 7, 26183, 26184, 8, 26185, 1013, 1009, 1010, 2, 0, 26221, 26310},
    {0, ZA_PREVOD(L"Donja zona podesta i donja zona stepenista"), L"$$(P2)", L"$$(S2)",
     26164, 26166, 3, 26165, 26167, 4, 26168, 26169, 5, 26170, 1011, 1003, 1004, 1, 0, 26222, 26308},
    {2, ZA_PREVOD(L"Gornja zona podesta i donja zona stepenista"), L"$$(P3)", L"$$(S3)",
     26172, 26173, 9, 26174, 26175, 10, 26176, 26177, 11, 26178, 1012, 1007, 1008, 0, 0, 26220, 26309},
};
// clang-format on

CArmaturaPodestaDlg::CArmaturaPodestaDlg(int stranica, const SGrupaPodesta (&grupe)[kGrupa],
                                         const int (&redosled)[kGrupa], AConfigSet* skup, CWnd* parent)
    : CStranicaStepenista(stranica, skup, parent), m_grupe(grupe), m_redosled(redosled)
{
    // The edit objects must exist before DoDataExchange, which binds them to their windows by
    // reference.
    for (auto& e : m_edPolja)
        e = std::make_unique<CEditDoubleWithRange>(this, 11000);
    // Only page 2 has the cover field. On page 3 the pointer stays null, and the other methods
    // test it before use.
    if (stranica == 2) m_edZastitniSloj = std::make_unique<CEditDoubleWithRange>(this, 11000);
}

CArmaturaPodestaDlg::~CArmaturaPodestaDlg() = default;

// Builds the page template from the same table that the dialog binds later. The page number and
// the table given here must match those in the constructor, or DoDataExchange would look for
// controls that are not on the page.
void CArmaturaPodestaDlg::Registruj(HINSTANCE module, int idd, const wchar_t* naslov, int stranica,
                                    const SGrupaPodesta (&grupe)[kGrupa])
{
    CSablonStraniceStepenista s(idd, naslov, 680, 362, 44);
    for (int r = 0; r < kGrupa; ++r)
    {
        const SGrupaPodesta& g = grupe[r];
        // Rows are 104 apart and each frame is 100 high, so they begin at 2, 106 and 210. The last
        // one ends at 310, just above the cover field of page 2.
        const int y = 2 + r * 104;
        // Places one line of the row: label, optional symbol, field and measure button. The
        // spacing has no symbol and passes nullptr.
        const auto duzina = [&](const wchar_t* tekst, const wchar_t* simbol, int id, int merenje, int dy)
        {
            s.DodajTekst(-1, tekst, 10, y + dy + 2, 130);
            if (simbol) s.DodajTekst(-1, simbol, 142, y + dy + 2, 26);
            s.DodajPolje(id, 170, y + dy);
            s.DodajMerenje(merenje, 236, y + dy);
        };
        duzina(ZA_PREVOD(L"Duzina sipke u podestu"), g.simbolPodesta, g.podest, g.merenjePodesta, 12);
        duzina(ZA_PREVOD(L"Duzina sipke u stepenistu"), g.simbolStepenista, g.stepeniste, g.merenjeStepenista,
               28);
        duzina(ZA_PREVOD(L"Razmak sipki"), nullptr, g.razmak, g.merenjeRazmaka, 44);
        s.DodajTekst(-1, ZA_PREVOD(L"Tip armature"), 10, y + 62, 76);
        s.DodajKombo(g.celik, 90, y + 60, 76);
        s.DodajKombo(g.precnik, 170, y + 60, 62);
        s.DodajKombo(g.kraj1, 10, y + 78, 70);
        s.DodajTekst(-1, ZA_PREVOD(L"Krajevi"), 84, y + 80, 40);
        s.DodajKombo(g.kraj2, 128, y + 78, 70);
        if (g.kutijaJedinstvene)
            s.DodajPotvrdu(g.kutijaJedinstvene,
                           ZA_PREVOD(L"Jedinstvena sipka kroz oba podesta i stepenisnu plocu"), 256, y + 12,
                           104, BS_AUTOCHECKBOX | BS_MULTILINE);
        s.DodajPotvrdu(g.vidljivost, ZA_PREVOD(L"Vidljivost"), 256, y + 62, 104, BS_AUTOCHECKBOX);
        // A placeholder text. PrikaziVrednosti writes the computed area over it.
        s.DodajTekst(g.povrsina, L"$$Aa", 256, y + 80, 104);
        s.DodajGrupu(g.naslov, 5, y, 360, 100);
    }
    if (stranica == 2)
    {
        s.DodajTekst(-1, ZA_PREVOD(L"Zastitni sloj"), 10, 318, 130);
        s.DodajPolje(kZastitniSloj, 170, 316);
    }
    s.DodajPregled(370, 6, 305, 280, true);
    s.Zavrsi(module, stranica, 340);
}

void CArmaturaPodestaDlg::DoDataExchange(CDataExchange* dx)
{
    CStranicaStepenista::DoDataExchange(dx);
    for (int r = 0; r < kGrupa; ++r)
    {
        const SGrupaPodesta& g = m_grupe[r];
        // The columns are 0 for the landing length, 1 for the flight length and 2 for the spacing.
        // Vrednost, Postavi and OnEditNKillFocus rely on the same numbers.
        DDX_Control(dx, g.podest, Edit(r, 0));
        DDX_Control(dx, g.stepeniste, Edit(r, 1));
        DDX_Control(dx, g.razmak, Edit(r, 2));
        DDX_Control(dx, g.celik, m_cbCelik[r]);
        DDX_Control(dx, g.precnik, m_cbPrecnik[r]);
        DDX_Control(dx, g.kraj1, m_cbKraj1[r]);
        DDX_Control(dx, g.kraj2, m_cbKraj2[r]);
    }
    if (m_edZastitniSloj) DDX_Control(dx, kZastitniSloj, *m_edZastitniSloj);
}

// Turns a measure button into its code, and PrimeniMerenje turns the code back into a row and a
// column. The codes in the tables start at 3, so 0 can mean that the control is no measure button.
int CArmaturaPodestaDlg::KodMerenja(int id) const
{
    for (const SGrupaPodesta& g : m_grupe)
    {
        if (id == g.merenjePodesta) return g.kodPodesta;
        if (id == g.merenjeStepenista) return g.kodStepenista;
        if (id == g.merenjeRazmaka) return g.kodRazmaka;
    }
    return 0;
}

bool CArmaturaPodestaDlg::PrimeniMerenje(int kod, double metri)
{
    for (int r = 0; r < kGrupa; ++r)
    {
        const SGrupaPodesta& g = m_grupe[r];
        // Codes have a meaning only within their page. 11 is the flight length of group 4 on page
        // 2, but the spacing of group 2 on page 3.
        const int kolona = kod == g.kodPodesta      ? 0
                           : kod == g.kodStepenista ? 1
                           : kod == g.kodRazmaka    ? 2
                                                    : -1;
        if (kolona < 0) continue;
        // A refused length leaves the data as it was.
        Postavi(r, kolona, metri);
        // Says that the code belongs to this page, not that the value was accepted.
        return true;
    }
    return false;
}

double CArmaturaPodestaDlg::Vrednost(int red, int kolona) const
{
    const int g = m_grupe[red].grupa;
    return kolona == 0   ? m_pPodaci->DajDuzinuUPodestu(g)
           : kolona == 1 ? m_pPodaci->DajDuzinuUStepenistu(g)
                         : m_pPodaci->DajRazmak(g);
}

// Passes on the setter's answer. 0 means refused, while 1 may also mean that the value was cut to
// its range, so callers have to read it back with Vrednost.
int CArmaturaPodestaDlg::Postavi(int red, int kolona, double x)
{
    const int g = m_grupe[red].grupa;
    return kolona == 0   ? m_pPodaci->SetDuzinaUPodestu(g, x)
           : kolona == 1 ? m_pPodaci->SetDuzinaUStepenistu(g, x)
                         : m_pPodaci->SetRazmak(g, x);
}

void CArmaturaPodestaDlg::PodesiPolja()
{
    for (auto& e : m_edPolja)
        PodesiDuzinu(*e, 0, kMaxDuzina);
    if (m_edZastitniSloj) PodesiDuzinu(*m_edZastitniSloj, 0.001, 1000);
}

// Fills all the fields and not just the edited one. With a merged bar the area of one group comes
// from another group, so a single change can affect several texts.
void CArmaturaPodestaDlg::PrikaziVrednosti(bool osvezi)
{
    if (m_edZastitniSloj) m_edZastitniSloj->SetValue(m_pPodaci->m_dZastitniSloj, osvezi);
    for (int r = 0; r < kGrupa; ++r)
        for (int k = 0; k < 3; ++k)
            Edit(r, k).SetValue(Vrednost(r, k), osvezi);
    for (const SGrupaPodesta& g : m_grupe)
    {
        CString aa;
        // One decimal, so 7.54 is shown as 7.5.
        aa.Format(L"Aa = %.1f cm2/m", m_pPodaci->DajAa(g.grupa));
        SetDlgItemText(g.povrsina, aa);
    }
}

void CArmaturaPodestaDlg::Prikazi(bool osvezi)
{
    CWizardJednokrakoStepeniste& p = *m_pPodaci;
    PrikaziVrednosti(osvezi);
    for (const SGrupaPodesta& g : m_grupe)
        if (g.kutijaJedinstvene)
            Cekiraj(g.kutijaJedinstvene,
                    g.jedinstvena == 1 ? p.m_bJedinstvenaSipkaDonjaZona : p.m_bJedinstvenaSipkaGornjaZona);
    for (int r = 0; r < kGrupa; ++r)
    {
        const int g = m_grupe[r].grupa;
        CMisc::SetKontroleArmature(m_propis, p.DajCelik(g), p.DajOblikovanje(g), p.DajKraj1(g), p.DajKraj2(g),
                                   m_cbCelik[r], m_cbPrecnik[r], m_cbKraj1[r], m_cbKraj2[r],
                                   m_dZadnjiPrecnik[r]);
    }
    // Reads the flags from the data and not from the check boxes, so it also works on page 3,
    // which has none.
    OmoguciJedinstvene();
    for (const SGrupaPodesta& g : m_grupe)
        Cekiraj(g.vidljivost, p.DajVidljivost(g.grupa));
}

void CArmaturaPodestaDlg::OmoguciJedinstvene()
{
    const CWizardJednokrakoStepeniste& p = *m_pPodaci;
    for (const SGrupaPodesta& g : m_grupe)
    {
        // A row that no merged flag governs, group 5 or group 2, stays enabled.
        if (!g.jedinstvena) continue;
        // 1 selects the flag of the bottom zone, any other value the flag of the top zone.
        const bool slobodna =
            !(g.jedinstvena == 1 ? p.m_bJedinstvenaSipkaDonjaZona : p.m_bJedinstvenaSipkaGornjaZona);
        // With a single bar through both landings and the flight, a flight length of its own has
        // no use, so the field and its measure button are disabled on both pages.
        Omoguci(g.stepeniste, slobodna);
        Omoguci(g.merenjeStepenista, slobodna);
        // On the lower landing's page the single bar takes over all but the landing length.
        if (g.kutijaJedinstvene) continue;
        for (int id : {g.razmak, g.merenjeRazmaka, g.celik, g.precnik, g.kraj1, g.kraj2, g.vidljivost})
            Omoguci(id, slobodna);
    }
}

void CArmaturaPodestaDlg::PosleProvere()
{
    // The stored names become those the combos show; the end combos stay as filled.
    for (int grupa : m_redosled)
    {
        int r = 0;
        // Stops at the last row at the latest, so r is a valid index. Group 5 on page 2 gives row
        // 2.
        while (r + 1 < kGrupa && m_grupe[r].grupa != grupa)
            ++r;
        CString celik = m_pPodaci->DajCelik(grupa), oblikovanje = m_pPodaci->DajOblikovanje(grupa);
        // Works on local copies. With a negative answer nothing is stored and the group keeps its
        // names.
        if (PromeniCelik(m_cbCelik[r], m_cbPrecnik[r], m_dZadnjiPrecnik[r], celik, oblikovanje) < 0) continue;
        m_pPodaci->SetCelik(grupa, celik);
        m_pPodaci->SetOblikovanje(grupa, oblikovanje);
    }
    for (int r = 0; r < kGrupa; ++r)
    {
        const int g = m_grupe[r].grupa;
        // A combo with no selection gives -1. Stored as an end kind, that would make the reader
        // refuse the whole record later.
        if (m_cbKraj1[r].GetCurSel() >= 0) m_pPodaci->SetKraj1(g, m_cbKraj1[r].GetCurSel());
        if (m_cbKraj2[r].GetCurSel() >= 0) m_pPodaci->SetKraj2(g, m_cbKraj2[r].GetCurSel());
    }
}

// Gives the row of an input control. Measure buttons and area texts are not among them and give
// -1, which lets OnCommand pass them to the base class.
int CArmaturaPodestaDlg::RedKontrole(int id) const
{
    for (int r = 0; r < kGrupa; ++r)
    {
        const SGrupaPodesta& g = m_grupe[r];
        for (int i : {g.podest, g.stepeniste, g.razmak, g.celik, g.precnik, g.kraj1, g.kraj2, g.vidljivost})
            if (i == id) return r;
        // The first test keeps an id of 0 from matching a row that has no check box.
        if (g.kutijaJedinstvene && g.kutijaJedinstvene == id) return r;
    }
    return -1;
}

void CArmaturaPodestaDlg::OnEditNKillFocus(int id)
{
    if (m_edZastitniSloj && id == kZastitniSloj)
    {
        // The cover belongs to no row, so it is handled before the row lookup. A value above its
        // bound is refused, and the field then goes back to the stored one.
        if (m_pPodaci->SetZastitniSloj(m_edZastitniSloj->GetValue()))
        {
            PrikaziVrednosti(true);
            m_pregled.RequestRedraw();
        }
        else
            m_edZastitniSloj->SetValue(m_pPodaci->m_dZastitniSloj, true);
        return;
    }
    const int r = RedKontrole(id);
    if (r < 0) return;
    const SGrupaPodesta& g = m_grupe[r];
    const int kolona = id == g.podest ? 0 : id == g.stepeniste ? 1 : id == g.razmak ? 2 : -1;
    // The combos and check boxes of a row also give a valid row, but they have no column and store
    // nothing here.
    if (kolona < 0) return;
    // Every edited value reaches its setter, also the stored one.
    if (Postavi(r, kolona, Edit(r, kolona).GetValue()))
    {
        // The setter may have cut the value: after typing 25 for a landing length the field has to
        // show 20.
        PrikaziVrednosti(true);
        m_pregled.RequestRedraw();
    }
    else
        Edit(r, kolona).SetValue(Vrednost(r, kolona), true);
}

BOOL CArmaturaPodestaDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word of wParam is the control id and the high word its notification code. Both must
    // match before a message is handled here; the rest goes to the base class.
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    const int r = RedKontrole(id);
    if (r < 0) return CStranicaStepenista::OnCommand(wParam, lParam);
    const SGrupaPodesta& g = m_grupe[r];
    CWizardJednokrakoStepeniste& p = *m_pPodaci;
    if (kod == CBN_SELCHANGE)
    {
        if (id == g.celik)
        {
            CString celik = p.DajCelik(g.grupa), oblikovanje = p.DajOblikovanje(g.grupa);
            // A new grade can also change the shape, and the answer is the end kind that goes with
            // it. A negative answer means there is nothing to take over, so the data stays
            // unchanged.
            const int kraj =
                PromeniCelik(m_cbCelik[r], m_cbPrecnik[r], m_dZadnjiPrecnik[r], celik, oblikovanje);
            if (kraj < 0) return TRUE;
            p.SetCelik(g.grupa, celik);
            p.SetOblikovanje(g.grupa, oblikovanje);
            // The new grade overrides both ends, whatever was chosen before. Combo and data are
            // set together so that they stay equal.
            m_cbKraj1[r].SetCurSel(kraj);
            m_cbKraj2[r].SetCurSel(kraj);
            p.SetKraj1(g.grupa, kraj);
            p.SetKraj2(g.grupa, kraj);
        }
        else if (id == g.precnik)
        {
            CString oblikovanje;
            if (!PromeniPrecnik(m_cbCelik[r], m_cbPrecnik[r], m_dZadnjiPrecnik[r], oblikovanje)) return TRUE;
            p.SetOblikovanje(g.grupa, oblikovanje);
        }
        else if (id == g.kraj1 || id == g.kraj2)
        {
            const int i = (id == g.kraj1 ? m_cbKraj1[r] : m_cbKraj2[r]).GetCurSel();
            if (i < 0) return TRUE;
            if (id == g.kraj1)
                p.SetKraj1(g.grupa, i);
            else
                p.SetKraj2(g.grupa, i);
            // None of the displayed numbers depends on an end kind, so redrawing the preview is
            // enough.
            m_pregled.RequestRedraw();
            return TRUE;
        }
        else
            return CStranicaStepenista::OnCommand(wParam, lParam);
        m_pregled.RequestRedraw();
        // The diameter enters the area, so the texts are computed again after a change of grade or
        // shape.
        PrikaziVrednosti(false);
        return TRUE;
    }
    if (kod == BN_CLICKED && id == g.vidljivost)
    {
        p.SetVidljivost(g.grupa, Cekiran(id));
        m_pregled.RequestRedraw();
        return TRUE;
    }
    if (kod == BN_CLICKED && g.kutijaJedinstvene && id == g.kutijaJedinstvene)
    {
        (g.jedinstvena == 1 ? p.m_bJedinstvenaSipkaDonjaZona : p.m_bJedinstvenaSipkaGornjaZona) = Cekiran(id);
        // Only the other controls are switched. The values of the groups stay in the data and
        // return when the box is cleared.
        OmoguciJedinstvene();
        m_pregled.SetZoomAllGabarit(1);
        return TRUE;
    }
    return CStranicaStepenista::OnCommand(wParam, lParam);
}

CJednokrakoStepeniste2Dlg::CJednokrakoStepeniste2Dlg(AConfigSet* skup, CWnd* parent)
    : CArmaturaPodestaDlg(2, kGrupe, kRedosled2, skup, parent)
{
}

// Uses the same page number and table as the constructor above; the two have to be changed
// together.
void CJednokrakoStepeniste2Dlg::RegistrujResurse(HINSTANCE module)
{
    Registruj(module, IDD, ZA_PREVOD(L"Jednokrako stepeniste - armatura na gornjem podestu"), 2, kGrupe);
}

CJednokrakoStepeniste3Dlg::CJednokrakoStepeniste3Dlg(AConfigSet* skup, CWnd* parent)
    : CArmaturaPodestaDlg(3, kGrupe, kRedosled3, skup, parent)
{
}

// Page number 3 leaves out the cover field, both in this template and in the constructor.
void CJednokrakoStepeniste3Dlg::RegistrujResurse(HINSTANCE module)
{
    Registruj(module, IDD, ZA_PREVOD(L"Jednokrako stepeniste - armatura na donjem podestu"), 3, kGrupe);
}
