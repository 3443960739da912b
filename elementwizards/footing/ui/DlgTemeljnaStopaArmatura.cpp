/*
 * Runs page 3 of 4 of the pad footing wizard, where the reinforcement of the two directions is
 * edited. The control groups and hook buttons hold pointers into the wizard record of the current
 * set, so edits land there directly and nothing is copied back at the end. Their notifications
 * come back to the page, which recomputes the series, renews the leg limits where needed and asks
 * the preview to redraw. Choosing another set refreshes the controls from the record, and bar
 * marks are assigned only when the page is asked whether it may go on.
 */
#include "elementwizards/footing/ui/DlgTemeljnaStopaArmatura.h"
#include "elementwizards/footing/ArmaturaTemeljneStope.h"
#include "elementwizards/footing/SkupoviTemeljneStope.h"
#include "elementwizards/footing/ui/PozicijeStope.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/creation/Otvoreno.h"

#include <memory>

namespace
{
// One set of control ids per direction. The dialog template and the control group both take them
// from here, so a changed id stays the same in both.
constexpr SOblikTemelja kGrupaOblika1{26072, {26065, 26067, 26069, 26071}, {26064, 26066, 26068, 26070}};
constexpr SOblikTemelja kGrupaOblika2{26107, {26100, 26102, 26104, 26106}, {26099, 26101, 26103, 26105}};

COblikSipkeCtrlGroup Grupa(const SOblikTemelja& o, double maxKuka, double maxVisina, double d,
                           CPodaciOblikSipke* oblik, AOblikSipkeCtrlGroupNotificationHandler* handler)
{
    return COblikSipkeCtrlGroup(o.slika, o.oznake[0], o.oznake[1], o.oznake[2], o.oznake[3], o.editi[0],
                                o.editi[1], o.editi[2], o.editi[3], maxKuka, maxVisina, d,
                                COblikSipkeCtrlGroup::kSipke, oblik, handler);
}
} // namespace

// The groups and buttons get addresses inside *m_pWizard, so that record must stay in place as
// long as the page lives. m_pWizard must also be declared before them, since members are
// initialised in declaration order. Direction 1 runs along side A and direction 2 along B, hence
// the swapped sides and series in the second group. Hook lengths are limited to the side less two
// covers: a side of 2.0 with a cover of 0.05 gives 1.9. The height limit is taken from C in the
// same way.
CDlgTemeljnaStopaArmatura::CDlgTemeljnaStopaArmatura(CConfigSetTemeljnaStopa* skupovi, CWnd* parent)
    : CStranicaTemelja(IDD, parent, L" - (3/4)", true, false, false), m_pWizard(&skupovi->getW()),
      m_preview(m_pWizard), m_cfgGroup(kSkupovi, kSnimi, kBrisi, skupovi, this), m_cbOplata(this),
      m_serija1(m_pWizard->m_dA, m_pWizard->m_dB, m_pWizard->m_dZastitniSlojV, m_pWizard->m_dZastitniSlojH,
                kSerija1, &m_pWizard->m_serija1, &m_pWizard->m_serija2, this),
      m_serija2(m_pWizard->m_dB, m_pWizard->m_dA, m_pWizard->m_dZastitniSlojV, m_pWizard->m_dZastitniSlojH,
                kSerija2, &m_pWizard->m_serija2, &m_pWizard->m_serija1, this),
      m_oblik1(Grupa(kGrupaOblika1, m_pWizard->m_dA - 2 * m_pWizard->m_dZastitniSlojV,
                     m_pWizard->m_dC - 2 * m_pWizard->m_dZastitniSlojH, m_pWizard->m_dD, &m_pWizard->m_oblik1,
                     this)),
      m_oblik2(Grupa(kGrupaOblika2, m_pWizard->m_dB - 2 * m_pWizard->m_dZastitniSlojV,
                     m_pWizard->m_dC - 2 * m_pWizard->m_dZastitniSlojH, m_pWizard->m_dD, &m_pWizard->m_oblik2,
                     this)),
      m_kuka11(kKuka11, CButtonST::hIconKuka, CButtonST::hIconSlobodan, CButtonST::hIconKukaDole,
               &m_pWizard->m_oblik1.m_eKukaPocetak, this),
      m_kuka12(kKuka12, CButtonST::hIconKuka2, CButtonST::hIconSlobodan, CButtonST::hIconKuka2Dole,
               &m_pWizard->m_oblik1.m_eKukaKraj, this),
      m_kuka21(kKuka21, CButtonST::hIconKuka, CButtonST::hIconSlobodan, CButtonST::hIconKukaDole,
               &m_pWizard->m_oblik2.m_eKukaPocetak, this),
      m_kuka22(kKuka22, CButtonST::hIconKuka2, CButtonST::hIconSlobodan, CButtonST::hIconKuka2Dole,
               &m_pWizard->m_oblik2.m_eKukaKraj, this)
{
}

void CDlgTemeljnaStopaArmatura::RegistrujResurse(HINSTANCE module)
{
    CSablonStraniceTemelja s(IDD, ZA_PREVOD(L"Temelj samac - Armatura"), 640, 330, 40);
    s.DodajTekst(-1, ZA_PREVOD(L"Oplata"), 12, 12, 40);
    s.DodajKombo(kOplata, 56, 10, 150, CBS_DROPDOWNLIST | WS_VSCROLL);
    s.DodajTekst(-1, ZA_PREVOD(L"Celik"), 12, 30, 40);
    // There is no CBS_SORT, so the rows keep the order in which they are added. IzabranCelik uses
    // the row number as an index into m_celikItemArr and depends on that.
    s.DodajKombo(kCelik, 56, 28, 80, CBS_DROPDOWNLIST | WS_VSCROLL);
    s.DodajPotvrdu(kGlavnaY, ZA_PREVOD(L"Y pravac"), 212, 12, 60, BS_AUTORADIOBUTTON);
    s.DodajPotvrdu(kGlavnaX, ZA_PREVOD(L"X pravac"), 212, 28, 60, BS_AUTORADIOBUTTON);
    s.DodajGrupu(ZA_PREVOD(L"Glavna armatura"), 205, 2, 90, 40, 26032);
    // What differs between the two directions; the loop below lays both out alike. The six
    // diameter labels are split three and three.
    const struct
    {
        int grupa;
        const wchar_t* naziv;
        const SOblikTemelja* oblik;
        int kuke[2];
        int procentualno;
        const int* serija;
        const wchar_t* segmenti[3];
        int fi[3];
    } smerovi[2] = {
        {26043,
         ZA_PREVOD(L"Y pravac"),
         &kGrupaOblika1,
         {kKuka11, kKuka12},
         kProcentualno1,
         kSerija1,
         {L"$$X1 = ", L"$$X2 = ", L"$$X3 = "},
         {kFi[0], kFi[1], kFi[2]}},
        {26063,
         ZA_PREVOD(L"X pravac"),
         &kGrupaOblika2,
         {kKuka21, kKuka22},
         kProcentualno2,
         kSerija2,
         {L"$$Y1 = ", L"$$Y2 = ", L"$$Y3 = "},
         {kFi[3], kFi[4], kFi[5]}},
    };
    // Each group is 100 high with a gap of 4, so the groups start at 48 and 152, and the segment
    // rows of the second one at 200, 216 and 232.
    int y0 = 48;
    for (const auto& sm : smerovi)
    {
        s.DodajOblik(*sm.oblik, y0);
        s.DodajDugme(sm.kuke[0], L"", 220, y0 + 10, 20, 16);
        s.DodajDugme(sm.kuke[1], L"", 244, y0 + 10, 20, 16);
        s.DodajPotvrdu(sm.procentualno, ZA_PREVOD(L"Procentualno"), 212, y0 + 30, 78, BS_AUTOCHECKBOX);
        for (int k = 0; k < 3; ++k)
        {
            const int y = y0 + 48 + k * 16;
            s.DodajTekst(-1, sm.segmenti[k], 12, y + 2, 22);
            // Each segment takes four consecutive ids: length, diameter, spacing e and count n.
            // Segment k starts at 4 * k, so the third uses entries 8 to 11 and the id array needs
            // at least twelve.
            s.DodajPolje(sm.serija[4 * k], 36, y, 46);
            // Unlike the other labels these have ids of their own, because OnInitDialog replaces
            // their text.
            s.DodajTekst(sm.fi[k], L"$$Fi:", 86, y + 2, 10);
            s.DodajKombo(sm.serija[4 * k + 1], 98, y, 38, CBS_DROPDOWNLIST | WS_VSCROLL);
            s.DodajTekst(-1, L"$$e = ", 140, y + 2, 18);
            s.DodajPolje(sm.serija[4 * k + 2], 160, y, 46);
            s.DodajTekst(-1, L"$$n = ", 210, y + 2, 18);
            s.DodajPolje(sm.serija[4 * k + 3], 230, y, 30);
        }
        s.DodajGrupu(sm.naziv, 5, y0, 290, 100, sm.grupa);
        y0 += 104;
    }
    s.DodajPregled(kPregled, 302, 8, 332, 290);
    s.Zavrsi(module, 306, true, false);
}

void CDlgTemeljnaStopaArmatura::DoDataExchange(CDataExchange* dx)
{
    CStranicaTemelja::DoDataExchange(dx);
    m_cfgGroup.DoDataExchange(dx);
    DDX_Control(dx, kOplata, m_cbOplata);
    DDX_Control(dx, kCelik, m_cbCelik);
    m_serija1.DoDataExchange(dx);
    m_serija2.DoDataExchange(dx);
    m_oblik1.DoDataExchange(dx);
    m_oblik2.DoDataExchange(dx);
    for (CButtonKuka* k : {&m_kuka11, &m_kuka12, &m_kuka21, &m_kuka22})
        k->DoDataExchange(dx);
    for (int i = 0; i < 6; ++i)
        DDX_Control(dx, kFi[i], m_fi[i]);
    DDX_Control(dx, kPregled, m_preview);
}

void CDlgTemeljnaStopaArmatura::OplateZaIzbor(std::vector<CId>& idovi, std::vector<CString>& nazivi,
                                              int& tekuca)
{
    OplateTemeljaZaIzbor(idovi, nazivi, tekuca);
}

// m_idOplata runs parallel to the rows of the combo, so a selected row leads straight to its id.
void CDlgTemeljnaStopaArmatura::PopuniOplate()
{
    PopuniOplateTemelja(m_cbOplata, m_idOplata, gIdOplataTemeljnaStopa);
}

void CDlgTemeljnaStopaArmatura::PopuniCelik()
{
    PopuniCelikTemelja(m_cbCelik, m_propis, m_pWizard->GetCelik());
}

void CDlgTemeljnaStopaArmatura::PrikaziGlavnu()
{
    // The flag of series 2 alone decides, since Glavna gives the two series opposite flags. If
    // neither is set, Y is shown as the main direction.
    const bool x = m_pWizard->m_serija2.m_bGlavna;
    CheckDlgButton(kGlavnaY, x ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(kGlavnaX, x ? BST_CHECKED : BST_UNCHECKED);
}

// The leg heights are worked out first, because the m_dH1 values read next are their result and
// become the upper limits of the shape fields.
void CDlgTemeljnaStopaArmatura::OgraniciKrake()
{
    m_pWizard->IzracunajVisineKraka();
    m_oblik1.SetMaxLength(m_pWizard->m_oblik1.m_dH1);
    m_oblik2.SetMaxLength(m_pWizard->m_oblik2.m_dH1);
}

void CDlgTemeljnaStopaArmatura::OsveziKuke()
{
    for (CButtonKuka* k : {&m_kuka11, &m_kuka12, &m_kuka21, &m_kuka22})
        k->RefreshIcon();
}

// Recomputes both directions in the record, then lets the groups follow, so they work from the new
// results. fiksniBroj is true only after the user has edited a bar count.
void CDlgTemeljnaStopaArmatura::IzracunajSerije(bool fiksniBroj)
{
    m_pWizard->IzracunajSerije(fiksniBroj);
    m_serija1.RecomputeLengths();
    m_serija2.RecomputeLengths();
}

BOOL CDlgTemeljnaStopaArmatura::OnInitDialog()
{
    PocniStranicu();
    // Names are checked before any combo is filled, so the steel selected below is the checked
    // one.
    m_pWizard->ProveriNazive();
    m_cfgGroup.OnInitDialog();
    for (CMixedFontStatic& fi : m_fi)
        fi.SetWindowText(L"\u00D8");
    PopuniOplate();
    {
        // The document is open only within this block. The page keeps its own copy of the standard
        // in m_propis, which PopuniCelik and later IzabranCelik use after the document is closed.
        CBaseManager mgr(nullptr, etlLevel1);
        if (const CDokument* d = CDokument::getR(mgr))
        {
            m_propis = d->GetPropis();
            mgr.closeobj(d);
        }
    }
    PopuniCelik();
    PrikaziGlavnu();
    OgraniciKrake();
    const CString celik = m_pWizard->GetCelik();
    OsveziKuke();
    // One check box stands for all three segments of a direction, and the first segment supplies
    // its state.
    CheckDlgButton(kProcentualno1,
                   m_pWizard->m_serija1.m_segmenti[0].m_bProcentualno ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kProcentualno2,
                   m_pWizard->m_serija2.m_segmenti[0].m_bProcentualno ? BST_CHECKED : BST_UNCHECKED);
    m_oblik1.InitControls();
    m_oblik2.InitControls();
    m_serija1.ResetSegmentShares(celik);
    m_serija2.ResetSegmentShares(celik);
    m_preview.m_nNacinPrikaza = 2;
    m_preview.SetZoomAllGabarit(1);
    return TRUE;
}

void CDlgTemeljnaStopaArmatura::IzabranCelik(int indeks)
{
    // No selection (an empty list) changes nothing.
    if (indeks < 0 || indeks >= m_propis.m_celikItemArr.GetSize()) return;
    const CCelikItem& celik = m_propis.m_celikItemArr[indeks];
    m_pWizard->m_strCelik = celik.GetNaziv();
    // A steel with hooks turns free ends into plain hooks and keeps the kinds already chosen: ends
    // 0 and 2 become 1 and 2. A steel without hooks clears every end, so switching to it and back
    // gives 1 and 1, and the turned hook is not remembered.
    for (int* kuka : {&m_pWizard->m_oblik1.m_eKukaPocetak, &m_pWizard->m_oblik1.m_eKukaKraj,
                      &m_pWizard->m_oblik2.m_eKukaPocetak, &m_pWizard->m_oblik2.m_eKukaKraj})
        if (celik.GetKuka())
        {
            if (*kuka == 0) *kuka = 1;
        }
        else
            *kuka = 0;
    // The hook kinds were written past the buttons, which therefore still show the old icons.
    OsveziKuke();
    m_serija1.SetCelik(celik.GetNaziv());
    m_serija2.SetCelik(celik.GetNaziv());
    IzracunajSerije(false);
    m_preview.RequestRedraw();
}

// prva is true when direction 1 (Y) is the main one. Both flags are set before the series are
// recomputed, so the calculation never sees two main directions or none.
void CDlgTemeljnaStopaArmatura::Glavna(bool prva)
{
    m_serija1.SetDirectionFlag(prva);
    m_serija2.SetDirectionFlag(!prva);
    m_pWizard->IzracunajSerije(false);
    OgraniciKrake();
    m_preview.RequestRedraw();
}

BOOL CDlgTemeljnaStopaArmatura::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == CBN_SELCHANGE && id == kOplata)
    {
        OnExtComboBoxSelChanged(id, m_cbOplata.GetCurSel());
        return TRUE;
    }
    if (kod == CBN_SELCHANGE && id == kCelik)
    {
        IzabranCelik(m_cbCelik.GetCurSel());
        return TRUE;
    }
    if (kod == BN_CLICKED) switch (id)
        {
        case kGlavnaY:
        case kGlavnaX:
            Glavna(id == kGlavnaY);
            return TRUE;
        case kProcentualno1:
            // An automatic check box has already switched when BN_CLICKED arrives, so the state
            // read here is the new one.
            m_serija1.SetProcentualno(IsDlgButtonChecked(kProcentualno1) == BST_CHECKED);
            return TRUE;
        case kProcentualno2:
            m_serija2.SetProcentualno(IsDlgButtonChecked(kProcentualno2) == BST_CHECKED);
            return TRUE;
        default:
            break;
        }
    return CStranicaTemelja::OnCommand(wParam, lParam);
}

// Marks are assigned here and not on each edit, so they go by the shapes and series as they
// finally stand, and trying out variants on the page takes no numbers.
bool CDlgTemeljnaStopaArmatura::MozeNapred()
{
    return DodeliPozicijeStope(*m_pWizard);
}

void CDlgTemeljnaStopaArmatura::OnSeriesChanged(CTriSerijeCtrlGroup*, CSerijaCtrlGroup*, int sta)
{
    // The sender does not matter: both directions are recomputed whichever group changed. Only an
    // edited count is held fixed.
    IzracunajSerije(sta == ASerijaCtrlGroupNotificationHandler::kBroj);
    OgraniciKrake();
    m_preview.RequestRedraw();
}

void CDlgTemeljnaStopaArmatura::OnOblikSipkeChange(COblikSipkeCtrlGroup*)
{
    IzracunajSerije(false);
    m_preview.RequestRedraw();
}

void CDlgTemeljnaStopaArmatura::OnButtonKukaChange(CButtonKuka*)
{
    // The button has stored the new hook kind in the shape before calling, so recomputing from the
    // record is enough.
    IzracunajSerije(false);
    m_preview.RequestRedraw();
}

// The chosen set may differ in steel, hooks, sides and covers, so everything shown from the record
// is renewed. Names and series come first, because the controls below read their results.
void CDlgTemeljnaStopaArmatura::OnConfigChanged(CConfigCtrlGroup*)
{
    CWizardTemeljnaStopa& w = *m_pWizard;
    w.ProveriNazive();
    w.IzracunajSerije(false);
    PopuniCelik();
    PrikaziGlavnu();
    CheckDlgButton(kProcentualno1, w.m_serija1.m_segmenti[0].m_bProcentualno ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kProcentualno2, w.m_serija2.m_segmenti[0].m_bProcentualno ? BST_CHECKED : BST_UNCHECKED);
    OsveziKuke();
    OgraniciKrake();
    // Each direction's hook lengths within its own side, as at construction.
    m_oblik1.RefreshHookRange(w.m_dA - 2 * w.m_dZastitniSlojV);
    // The limits given at construction were plain numbers and do not follow the record. If B grows
    // from 2.0 to 3.0 with a cover of 0.05, the limit must go from 1.9 to 2.9.
    m_oblik2.RefreshHookRange(w.m_dB - 2 * w.m_dZastitniSlojV);
    m_serija1.SetCelik(w.GetCelik());
    m_serija2.SetCelik(w.GetCelik());
    // Steel and dimensions are handed over before RecomputeLengths, which would otherwise work
    // with those of the previous set. The sides are swapped for direction 2, as in the
    // constructor.
    m_serija1.SetDimensions(w.m_dA, w.m_dB, w.m_dZastitniSlojV, w.m_dZastitniSlojH);
    m_serija2.SetDimensions(w.m_dB, w.m_dA, w.m_dZastitniSlojV, w.m_dZastitniSlojH);
    m_serija1.RecomputeLengths();
    m_serija2.RecomputeLengths();
    m_preview.SetZoomAllGabarit(1);
    m_preview.RequestRedraw();
}

void CDlgTemeljnaStopaArmatura::OnExtComboBoxSelChanged(int id, int index)
{
    // A combo without a selection reports -1, which the range check drops. The choice is kept in a
    // global and not in the wizard record, so choosing another set leaves it alone.
    if (id != kOplata || index < 0 || index >= (int)m_idOplata.size()) return;
    gIdOplataTemeljnaStopa = m_idOplata[index];
}
