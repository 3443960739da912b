/*
 * Gives the wall wizard's pages their common behaviour and builds the dialog templates they open
 * with. Controls and preview work on one shared object, the sets' working data: a combo change or
 * an accepted edit goes into it, then the edits are refreshed from it and the preview is asked to
 * redraw. A bar group or mesh combo is described by ids and accessor functions, so the same code
 * serves any zone. A template is built row by row and closed with Zavrsi, which registers it under
 * the number that the page's constructor computes.
 */
#include "elementwizards/retainingwall/ui/StranicaPotpornogZida.h"
#include "command/core/Misc.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>

const wchar_t* const CStranicaPotpornogZida::kNaciniPrikaza[2] = {
    ZA_PREVOD(L"Prikaz tipskog potpornog zida sa kotama"), ZA_PREVOD(L"Prikaz zadatog potpornog zida")};

// The position is the stored kind, so the order must stay: 2 means bars and mesh together.
const wchar_t* const CStranicaPotpornogZida::kVrsteArmature[3] = {ZA_PREVOD(L"Sipka"), ZA_PREVOD(L"Mreza"),
                                                                  ZA_PREVOD(L"Sipka i mreza")};

// Page 3 opens template 26023 + 3 - 1 = 26025. The preview is built from m_pPodaci, so that member
// must stay declared before m_pregled.
CStranicaPotpornogZida::CStranicaPotpornogZida(int stranica, CConfigSetPotporniZid* skup, CWnd* parent)
    : CStranicaElementa(kPrvaStrana + stranica - 1, stranica, kBrojStranica, skup, gNacinPrikazaPotpornogZida,
                        kNaciniPrikaza, 1, parent),
      m_pPodaci(&skup->getW()), m_pregled(m_pPodaci)
{
    if (stranica < kBrojStranica) m_pregled.SetStrana(stranica);
}

// The data is adjusted first, so that the controls and the preview show the adjusted values.
void CStranicaPotpornogZida::OnConfigChanged(CConfigCtrlGroup*)
{
    m_pPodaci->UskladiSaCrtezom();
    OsveziKontrole(true, false);
    m_pregled.SetZoomAllGabarit(1);
}

void CStranicaPotpornogZida::PosleUnosa(CEditDoubleWithRange& polje, bool prihvaceno, double sacuvano)
{
    if (!prihvaceno)
    {
        polje.SetValue(sacuvano, true);
        return;
    }
    OsveziKontrole(true, true);
    m_pregled.RequestRedraw();
}

// Whatever the result, the dialog closes through OnOK; m_nRezultat, set beforehand, tells the
// command which way the page was left.
void CStranicaPotpornogZida::Zatvori(int rezultat)
{
    m_nRezultat = rezultat;
    OnOK();
}

CComboBox& CStranicaPotpornogZida::Kombo(int id)
{
    // A combo bound to an object of its own is that object; any other gets one here.
    if (auto* postojeci = dynamic_cast<CComboBox*>(CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, id))))
        return *postojeci;
    // The map owns the combo, and its entries don't move when others are added, so PopuniGrupu can
    // hold four of these references at once.
    std::unique_ptr<CComboBox>& kombo = m_kombi[id];
    if (!kombo)
    {
        kombo = std::make_unique<CComboBox>();
        kombo->SubclassDlgItem(id, this);
    }
    return *kombo;
}

void CStranicaPotpornogZida::PopuniGrupu(const SGrupaSipki& g, double& precnik)
{
    const CWizardPotporniZid& p = *m_pPodaci;
    // A kind outside the three lists is the grade's default, never an index past the list.
    const auto kraj = [](int k) { return k >= 0 && k <= 2 ? k : -1; };
    CMisc::SetKontroleArmature(m_propis, g.celik(p), g.oblArm(p), kraj(g.kraj1(p)), kraj(g.kraj2(p)),
                               Kombo(g.idCelik), Kombo(g.idPrecnik), Kombo(g.idKraj1), Kombo(g.idKraj2),
                               precnik);
}

int CStranicaPotpornogZida::PopuniPrecnike(const SGrupaSipki& g, double& precnik)
{
    CComboBox& precnici = Kombo(g.idPrecnik);
    const int c = Kombo(g.idCelik).GetCurSel();
    // Leaves the old list standing, while a grade without items, below, leaves an emptied one;
    // both keep the data and precnik as they were.
    if (c < 0 || c >= m_propis.m_celikItemArr.GetSize()) return -1;
    const CCelikItem& grade = m_propis.m_celikItemArr[c];
    precnici.ResetContent();
    int izabran = 0;
    for (int i = 0; i < grade.m_oaiArr.GetSize(); ++i)
    {
        precnici.AddString(grade.m_oaiArr[i].GetNaziv());
        // Matches by diameter, not by name, so that a size survives a change of grade. With 12
        // current and a new list of 8, 10, 12, index 2 is chosen; without a 12, index 0 stays and
        // precnik becomes 8.
        if (CToler::Jednaki(grade.m_oaiArr[i].GetPrecnik(), precnik, CToler::gDefltTol)) izabran = i;
    }
    if (!grade.m_oaiArr.GetSize()) return -1;
    precnici.SetCurSel(izabran);
    precnik = grade.m_oaiArr[izabran].GetPrecnik();
    g.postaviCelikIOblArm(*m_pPodaci, grade.GetNaziv(), grade.m_oaiArr[izabran].GetNaziv());
    // An index into the end-kind combos: the first entry for a grade with GetKuka set, otherwise
    // the third.
    return grade.GetKuka() ? 0 : 2;
}

// Without a selection GetCurSel gives -1; the stored kind is then kept.
void CStranicaPotpornogZida::UzmiKrajeve(const SGrupaSipki& g)
{
    if (const int k = Kombo(g.idKraj1).GetCurSel(); k >= 0) g.postaviKraj1(*m_pPodaci, k);
    if (const int k = Kombo(g.idKraj2).GetCurSel(); k >= 0) g.postaviKraj2(*m_pPodaci, k);
}

bool CStranicaPotpornogZida::PromenaGrupe(const SGrupaSipki& g, double& precnik, int id)
{
    if (id == g.idCelik)
    {
        if (const int kraj = PopuniPrecnike(g, precnik); kraj >= 0)
        {
            Kombo(g.idKraj1).SetCurSel(kraj);
            Kombo(g.idKraj2).SetCurSel(kraj);
            // SetCurSel sends no change notification, so the new end kinds must be stored here
            // explicitly.
            UzmiKrajeve(g);
        }
        OsveziKontrole(true, true);
    }
    else if (id == g.idPrecnik)
    {
        const int c = Kombo(g.idCelik).GetCurSel(), o = Kombo(g.idPrecnik).GetCurSel();
        // True although nothing changed: the id belongs to this group, and the caller need not
        // look further.
        if (c < 0 || c >= m_propis.m_celikItemArr.GetSize()) return true;
        const CCelikItem& grade = m_propis.m_celikItemArr[c];
        if (o < 0 || o >= grade.m_oaiArr.GetSize()) return true;
        precnik = grade.m_oaiArr[o].GetPrecnik();
        g.postaviCelikIOblArm(*m_pPodaci, grade.GetNaziv(), grade.m_oaiArr[o].GetNaziv());
        OsveziKontrole(true, true);
    }
    else if (id == g.idKraj1 || id == g.idKraj2)
        UzmiKrajeve(g);
    else
        return false;
    m_pregled.RequestRedraw();
    return true;
}

// Clearing the list also drops the selection, so IzaberiMrezu has to follow.
void CStranicaPotpornogZida::PopuniMreze(int id)
{
    CComboBox& kombo = Kombo(id);
    kombo.ResetContent();
    for (int i = 0; i < gBazaTipskihMreza.GetSize(); ++i)
        kombo.AddString(gBazaTipskihMreza.Get(i).GetNaziv());
}

bool CStranicaPotpornogZida::IzaberiMrezu(
    int id, const CString& ime, const std::function<void(CWizardPotporniZid&, const CString&)>& postavi)
{
    CComboBox& kombo = Kombo(id);
    // The combo's own search ignores case; the stored name must match exactly.
    for (int i = 0; i < kombo.GetCount(); ++i)
    {
        CString t;
        kombo.GetLBText(i, t);
        if (t == ime)
        {
            kombo.SetCurSel(i);
            return false;
        }
    }
    // With no typical meshes to offer, the stored name stays untouched.
    if (!kombo.GetCount()) return false;
    kombo.SetCurSel(0);
    postavi(*m_pPodaci, IzabraniTekst(id));
    return true;
}

CString CStranicaPotpornogZida::IzabraniTekst(int id)
{
    CString t;
    CComboBox& kombo = Kombo(id);
    if (kombo.GetCurSel() >= 0) kombo.GetLBText(kombo.GetCurSel(), t);
    return t;
}

CSablonStranicePotpornogZida::CSablonStranicePotpornogZida(int stranica, wchar_t const* naslov)
    : CSablonDijaloga(CStranicaPotpornogZida::kPrvaStrana + stranica - 1, naslov, 493, 310, 40),
      m_nStranica(stranica)
{
}

// The text ends at 14 + 110 = 124, the letter spans 126 to 153 and the edit starts at 156. A null
// slovo leaves out the letter, a zero idIzbora the pick button.
void CSablonStranicePotpornogZida::DodajRed(wchar_t const* tekst, wchar_t const* slovo, int idSlova,
                                            int idPolja, int idIzbora, int y)
{
    DodajTekst(-1, tekst, 14, y + 2, 110);
    if (slovo)
        Dodaj({L"Static", slovo, idSlova, WS_CHILD | WS_VISIBLE | SS_RIGHT, 0, RECT{126, y + 2, 27, 9}});
    DodajPolje(idPolja, 156, y, 40);
    if (idIzbora) DodajDugme(idIzbora, L"$$! ", 218, y, 16, 14);
}

// Takes two lines, the second 18 units below y. The right end combo reaches 168 + 67 = 235, short
// of the preview at 252.
void CSablonStranicePotpornogZida::DodajGrupuSipki(int y, int idCelik, int idPrecnikTekst, int idPrecnik,
                                                   int idRazmak, int idKraj1, int idKraj2)
{
    DodajKombo(idCelik, 14, y, 74);
    DodajTekst(idPrecnikTekst, L"", 100, y + 2, 12);
    DodajKombo(idPrecnik, 115, y, 40);
    DodajTekst(-1, L"$$/", 160, y + 2, 6);
    DodajPolje(idRazmak, 168, y, 40);
    DodajKombo(idKraj1, 14, y + 18, 67);
    DodajTekst(-1, ZA_PREVOD(L"Krajevi"), 91, y + 20, 70);
    DodajKombo(idKraj2, 168, y + 18, 67);
}

// Call it once, after all rows: it registers the template as it then stands, and a second call
// would append the shared controls again.
void CSablonStranicePotpornogZida::Zavrsi(HINSTANCE module)
{
    // The last page has no view-mode combo, so its preview moves up from 25 to 9; the constructor
    // likewise sets no preview page for it.
    if (m_nStranica < CStranicaPotpornogZida::kBrojStranica)
    {
        DodajKombo(CStranicaPotpornogZida::kNacinPrikaza, 252, 7, 234);
        DodajPregled(CStranicaPotpornogZida::kPregled, 252, 25, 234, 196);
    }
    else
        DodajPregled(CStranicaPotpornogZida::kPregled, 252, 9, 234, 196);
    DodajKombo(CStranicaPotpornogZida::kSkupovi, 12, 288, 90);
    DodajDugme(CStranicaPotpornogZida::kSnimi, ZA_PREVOD(L"Snimi"), 106, 288, 50, 14);
    DodajDugme(CStranicaPotpornogZida::kBrisi, ZA_PREVOD(L"Brisi"), 161, 288, 50, 14);
    DodajGrupu(L"", 7, 280, 209, 26);
    // Lacks WS_VISIBLE, so it is not seen, but as the default button it receives Enter pressed in
    // an edit, which therefore doesn't press "Napred".
    Dodaj({L"Button", L"DEF", CStranicaPotpornogZida::kPodrazumevano, WS_CHILD | BS_DEFPUSHBUTTON, 0,
           RECT{0, 0, 10, 10}});
    if (m_nStranica > 1) DodajDugme(CStranicaPotpornogZida::kNazad, ZA_PREVOD(L"Nazad"), 326, 292, 50, 14);
    // The last page changes only the caption; the id stays the same.
    DodajDugme(CStranicaPotpornogZida::kNapred,
               m_nStranica == CStranicaPotpornogZida::kBrojStranica ? ZA_PREVOD(L"Kraj")
                                                                    : ZA_PREVOD(L"Napred"),
               381, 292, 50, 14);
    DodajDugme(IDCANCEL, ZA_PREVOD(L"Cancel"), 436, 292, 50, 14);
    m_sablon.items.insert(m_sablon.items.end(), m_grupe.begin(), m_grupe.end());
    ui::RegisterDialogTemplates(module, &m_sablon, 1);
}
