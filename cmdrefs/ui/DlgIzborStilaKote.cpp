/*
 * Runs the style dialog in its three modes, with nine pickers, one per style class. The three gfn
 * functions at the end each push the module's resources, build the dialog for one mode, and copy
 * names back to the caller after OK. OnInitDialog decides which pickers are enabled and what they
 * show, and OnOK collects the choices into m_strStil or m_stilovi. RegistrujResurse has to run
 * before an opening, since it registers the template and sets the handle that the openings use.
 */
#include "cmdrefs/ui/DlgIzborStilaKote.h"
#include "uicontrols/ResourceScope.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "coresvc/ZaPrevod.h"

namespace
{
typedef CDlgIzborStilaKote Dlg;
} // namespace

// The row index is the style class: Birac casts it to EKlasaStilaKotiranja, so the rows must keep
// the order of that enum. The numbers in a row are group, preview and combo.
const Dlg::SGrupa Dlg::kGrupe[kBrojKlasaStilaKotiranja] = {
    {1055, 1069, 1056, ZA_PREVOD(L"Sipka")},
    {1057, 1070, 1058, ZA_PREVOD(L"Serija u osnovi")},
    {1059, 1071, 1060, ZA_PREVOD(L"Serija u poduznom preseku")},
    {1061, 1072, 1062, ZA_PREVOD(L"Serija u poprecnom preseku")},
    {1063, 1073, 1064, ZA_PREVOD(L"Poprecni presek")},
    {1065, 1074, 1066, ZA_PREVOD(L"Specifikator")},
    {1067, 1075, 1068, ZA_PREVOD(L"Mreza")},
    {1076, 1078, 1077, ZA_PREVOD(L"Simbol preseka")},
    {1079, 1081, 1080, ZA_PREVOD(L"Konstruktivna armatura")},
};

HINSTANCE CDlgIzborStilaKote::s_hModul = nullptr;

// Birac runs inside the initializer list and reads m_nMod, m_refInfo and m_klase. This works
// because the header declares those members before m_biraci, and the order of declaration is the
// order of initialization.
CDlgIzborStilaKote::CDlgIzborStilaKote(int mod, const SEditRefInfo& refInfo, CWnd* parent)
    : CDialog(IDD, parent), m_nMod(mod), m_refInfo(refInfo),
      m_klase(), m_biraci{Birac(0), Birac(1), Birac(2), Birac(3), Birac(4),
                          Birac(5), Birac(6), Birac(7), Birac(8)}
{
}

CDlgIzborStilaKote::CDlgIzborStilaKote(const SKlaseStilaKotiranja& klase,
                                       const CString (&stilovi)[kBrojKlasaStilaKotiranja], CWnd* parent)
    : CDialog(IDD, parent), m_nMod(2), m_refInfo(),
      m_klase(klase), m_biraci{Birac(0), Birac(1), Birac(2), Birac(3), Birac(4),
                               Birac(5), Birac(6), Birac(7), Birac(8)}
{
    // The names are copied, so changes made in the dialog reach the caller's array only through
    // gfnIzaberiStiloveKote after OK.
    for (int i = 0; i < kBrojKlasaStilaKotiranja; ++i)
        m_stilovi[i] = stilovi[i];
}

CBiracStilaKoteSaPreviewom CDlgIzborStilaKote::Birac(int klasa) const
{
    // Only the specifier's sample depends on the kind of entity it labels.
    const SEditRefInfo& ref = m_nMod == 2 ? m_klase.refInfo[klasa] : m_refInfo;
    const ETipInstance tip = klasa == Specifikator ? ref.tipInstance : tiNema;
    return CBiracStilaKoteSaPreviewom((EKlasaStilaKotiranja)klasa, tip, ref.tipGeometrije,
                                      kGrupe[klasa].idKombo, kGrupe[klasa].idPregleda, nullptr);
}

void CDlgIzborStilaKote::RegistrujResurse(HINSTANCE module)
{
    s_hModul = module;
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Izbor stila kote"), 485, 321, 40);
    // Class 4, for example, lands in the middle cell: x = 5 + 1 · 160 = 165, y = 4 + 1 · 97 = 101.
    for (int i = 0; i < kBrojKlasaStilaKotiranja; ++i)
    {
        // Three rows of three.
        const int x = 5 + (i % 3) * 160, y = 4 + (i / 3) * 97;
        s.DodajGrupu(kGrupe[i].naslov, x, y, 155, 95, kGrupe[i].idGrupe);
        s.DodajPregled(kGrupe[i].idPregleda, x + 5, y + 11, 145, 65);
        s.DodajKombo(kGrupe[i].idKombo, x + 5, y + 79, 145);
    }
    s.RegistrujSaOk(module, 365, 300);
}

bool CDlgIzborStilaKote::ImaKlasu() const
{
    // Both bounds are checked because the class is used as an index into m_biraci.
    return m_refInfo.klasa >= 0 && m_refInfo.klasa < kBrojKlasaStilaKotiranja;
}

void CDlgIzborStilaKote::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    for (CBiracStilaKoteSaPreviewom& b : m_biraci)
        b.DoDataExchange(dx);
}

BOOL CDlgIzborStilaKote::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    bool fokusiran = false;
    for (int i = 0; i < kBrojKlasaStilaKotiranja; ++i)
    {
        CBiracStilaKoteSaPreviewom& b = m_biraci[i];
        b.OnInitDialog();
        if (m_nMod == 0)
        {
            // Mode 0 gives no style name and disables no group; the caller's class only decides
            // the focus.
            b.PostaviStil(nullptr);
            if (i == m_refInfo.klasa)
            {
                b.Fokusiraj();
                fokusiran = true;
            }
        }
        else
        {
            // A caller's class outside the nine leaves every group disabled.
            const bool aktivna = m_nMod == 1 ? i == m_refInfo.klasa : m_klase.bPrisutna[i];
            b.PostaviStil(!aktivna ? L"" : m_nMod == 1 ? m_strStil : m_stilovi[i]);
            b.Enable(aktivna);
        }
        b.SetZoomAllGabarit(1.0, 1.5);
        b.AzurirajPreview();
    }
    // The focus stays where it was put; without it the first control takes it.
    return !fokusiran;
}

void CDlgIzborStilaKote::OnOK()
{
    if (m_nMod == 0)
        for (CBiracStilaKoteSaPreviewom& b : m_biraci)
            b.ZapamtiIzabraniStil();
    else if (m_nMod == 1 && ImaKlasu())
    {
        CBiracStilaKoteSaPreviewom& b = m_biraci[m_refInfo.klasa];
        // A class without styles shows none: the caller's name stays.
        const CString izabran = b.UzmiIzabraniStil();
        // An empty choice keeps the name that came in, so the caller never gets its style replaced
        // by an empty one.
        if (!izabran.IsEmpty()) m_strStil = izabran;
        b.ZapamtiIzabraniStil();
    }
    else if (m_nMod == 2)
        for (int i = 0; i < kBrojKlasaStilaKotiranja; ++i)
        {
            const CString izabran = m_biraci[i].UzmiIzabraniStil();
            if (!izabran.IsEmpty()) m_stilovi[i] = izabran;
            m_biraci[i].ZapamtiIzabraniStil();
        }
    CDialog::OnOK();
}

bool gfnIzaberiTekuceStiloveKote(const SEditRefInfo& refInfo)
{
    // Declared before the dialog, so the resource scope is still in force while the dialog runs
    // and is destroyed after it.
    CResourceScope resursi(Dlg::Modul());
    Dlg dlg(0, refInfo);
    return dlg.DoModal() == IDOK;
}

bool gfnIzaberiStilKote(const SEditRefInfo& refInfo, CString& stil)
{
    CResourceScope resursi(Dlg::Modul());
    Dlg dlg(1, refInfo);
    dlg.m_strStil = stil;
    // With a class outside the nine the result is false even after OK, and stil is left as it was.
    if (dlg.DoModal() != IDOK || !dlg.ImaKlasu()) return false;
    stil = dlg.m_strStil;
    return true;
}

bool gfnIzaberiStiloveKote(const SKlaseStilaKotiranja& klase, CString (&stilovi)[kBrojKlasaStilaKotiranja])
{
    CResourceScope resursi(Dlg::Modul());
    Dlg dlg(klase, stilovi);
    if (dlg.DoModal() != IDOK) return false;
    for (int i = 0; i < kBrojKlasaStilaKotiranja; ++i)
        stilovi[i] = dlg.m_stilovi[i];
    return true;
}
