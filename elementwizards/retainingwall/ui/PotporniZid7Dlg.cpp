/*
 * Shows the wizard's display switches and dimension styles and writes each change straight into
 * the wizard data. The three reinforcement groups are rows of one table that pairs control ids
 * with member pointers, so opening, refreshing, enabling and command handling loop over the same
 * rows. A click is stored first, then the enabled state is worked out again from the data and the
 * preview is asked to redraw. The formwork style takes a path of its own: its combo is filled
 * separately, and one helper stores its selection from wherever it was made.
 */
#include "elementwizards/retainingwall/ui/PotporniZid7Dlg.h"
#include "elementwizards/framework/ui/FillDimStyleCombo.h"
#include "command/core/KomboOplataIStilova.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "settings/KlasaStilaKotiranja.h"

namespace
{
using W = CWizardPotporniZid;

// A reinforcement group of the page: its box, its style combo, the class and the fields.
struct SGrupaKota
{
    // klasa selects both the drawing's default style and the filling of the combo, while the two
    // ids tie the row to the controls registered for this page.
    int idKote, idStil, klasa;
    int (W::*kote)() const;
    void (W::*postaviKote)(int);
    CString (W::*stil)() const;
    void (W::*postaviStil)(CString);
};

// In the order the page refreshes them: bars, meshes, series.
const SGrupaKota kGrupe[3] = {
    {CPotporniZid7Dlg::kKotePoduzneSipke, CPotporniZid7Dlg::kStilPoduzneSipke, Sipka, &W::DajKotePoduzneSipke,
     &W::PostaviKotePoduzneSipke, &W::DajStilKotePoduzneSipke, &W::PostaviStilKotePoduzneSipke},
    {CPotporniZid7Dlg::kKoteMreze, CPotporniZid7Dlg::kStilMreze, Mreza, &W::DajKoteMrezeUPreseku,
     &W::PostaviKoteMrezeUPreseku, &W::DajStilKoteMrezeUPreseku, &W::PostaviStilKoteMrezeUPreseku},
    {CPotporniZid7Dlg::kKoteSerije, CPotporniZid7Dlg::kStilSerije, SerijaUPoprecnomPreseku,
     &W::DajKoteSerijeUPreseku, &W::PostaviKoteSerijeUPreseku, &W::DajStilKoteSerijeUPreseku,
     &W::PostaviStilKoteSerijeUPreseku},
};
} // namespace

// The same number 7 goes to the template in RegistrujResurse and to the preview in Popuni, so
// renumbering the page means changing all three.
CPotporniZid7Dlg::CPotporniZid7Dlg(CConfigSetPotporniZid* skup, CWnd* parent)
    : CStranicaPotpornogZida(7, skup, parent)
{
}

CPotporniZid7Dlg::~CPotporniZid7Dlg() = default;

void CPotporniZid7Dlg::RegistrujResurse(HINSTANCE module)
{
    CSablonStranicePotpornogZida s(7, ZA_PREVOD(L"Potporni zid - nacin prikaza"));
    s.DodajPotvrdu(kCrtanjeOplate, ZA_PREVOD(L"Crtanje oplate"), 14, 20, 150, BS_AUTOCHECKBOX);
    s.DodajPotvrdu(kKotiranjeOplate, ZA_PREVOD(L"Kotiranje oplate"), 14, 38, 150, BS_AUTOCHECKBOX);
    s.DodajTekst(26129, ZA_PREVOD(L"Tip kotiranja"), 24, 58, 80);
    s.DodajKombo(kStilOplate, 110, 56, 125);
    s.DodajGrupu(ZA_PREVOD(L"Oplata"), 7, 5, 238, 72);
    s.DodajPotvrdu(kArmatura, ZA_PREVOD(L"Armatura"), 14, 86, 150, BS_AUTOCHECKBOX);
    // Frames: bars, series, meshes, from the top.
    const struct
    {
        const wchar_t* naslov;
        int idGrupe, idKote, idTekst, idStil;
    } okviri[3] = {
        {ZA_PREVOD(L"Poduzna sipka"), 26126, kKotePoduzneSipke, 26125, kStilPoduzneSipke},
        {ZA_PREVOD(L"Serija u poprecnom preseku"), 26130, kKoteSerije, 26122, kStilSerije},
        {ZA_PREVOD(L"Mreza u poprecnom preseku"), 26131, kKoteMreze, 26133, kStilMreze},
    };
    // Each frame is 50 high and the next starts 56 lower: they lie at 104, 160 and 216, and the
    // last ends at 266, inside the outer frame that runs from 80 to 276.
    for (int i = 0; i < 3; ++i)
    {
        const int y = 104 + 56 * i;
        s.DodajPotvrdu(okviri[i].idKote, ZA_PREVOD(L"Kote"), 22, y + 12, 100, BS_AUTOCHECKBOX);
        s.DodajTekst(okviri[i].idTekst, ZA_PREVOD(L"Tip kotiranja"), 30, y + 31, 75);
        s.DodajKombo(okviri[i].idStil, 110, y + 29, 125);
        s.DodajGrupu(okviri[i].naslov, 14, y, 224, 50, okviri[i].idGrupe);
    }
    s.DodajGrupu(L"", 7, 80, 238, 196);
    s.Zavrsi(module);
}

// The default names are copied out while the document is open, and the combos are filled only
// after it has been closed.
void CPotporniZid7Dlg::Pocni()
{
    // Every opening starts the three styles from the drawing's defaults of their class.
    CString podrazumevani[3];
    {
        CBaseManager mgr(nullptr, etlLevel1);
        const CDokument* d = CDokument::getR(mgr);
        // With no document the three combos are not filled here and the stored style names stay as
        // they were.
        if (!d) return;
        for (int i = 0; i < 3; ++i)
            podrazumevani[i] = d->GetStilKoteR().DajDefaultNazivStila(kGrupe[i].klasa, 0);
        mgr.closeobj(d);
    }
    // The Part's order: bars, series, meshes.
    for (int i : {0, 2, 1})
    {
        const SGrupaKota& g = kGrupe[i];
        // A negative result of the filling leaves the stored name alone. Otherwise the text the
        // combo really shows is stored, not the default that was asked for, so the data and the
        // control agree.
        CComboBox& kombo = Kombo(g.idStil);
        if (CKomboOplataIStilova::PopuniStilove(kombo, g.klasa, podrazumevani[i]) >= 0)
            (m_pPodaci->*g.postaviStil)(IzabraniTekst(g.idStil));
    }
}

void CPotporniZid7Dlg::PodesiPolja()
{
    // The id list is emptied before each filling, so ids from an earlier run are not kept. The
    // style the filling selects is then stored at once, without waiting for the user to pick one.
    m_idStiloviOplate.RemoveAll();
    FillDimStyleCombo(Kombo(kStilOplate), m_nIndeksStilaOplate, m_idStiloviOplate,
                      m_pPodaci->DajStilKotiranjaOplate());
    UzmiStilOplate();
}

void CPotporniZid7Dlg::Popuni()
{
    OsveziKontrole(false, false);
    m_pregled.SetStrana(7);
}

// SetCurSel sends no CBN_SELCHANGE, so a selection made by code reaches the data only through a
// call of this method.
void CPotporniZid7Dlg::UzmiStilOplate()
{
    // With no host style at all the stored name stays.
    if (Kombo(kStilOplate).GetCurSel() >= 0)
        m_pPodaci->PostaviStilKotiranjaOplate(IzabraniTekst(kStilOplate));
}

// Both parameters are ignored: the page has no edit fields, so a refresh is always a full one.
void CPotporniZid7Dlg::OsveziKontrole(bool, bool)
{
    CWizardPotporniZid& p = *m_pPodaci;
    Cekiraj(kCrtanjeOplate, p.DajCrtanjeOplate());
    Cekiraj(kKotiranjeOplate, p.DajKotiranjeOplate());
    CComboBox& oplata = Kombo(kStilOplate);
    // The index left by the filling is the fallback. The search below overrides it when the stored
    // name is in the list; if it is not, the fallback stays selected and UzmiStilOplate replaces
    // the stored name with it.
    oplata.SetCurSel(m_nIndeksStilaOplate);
    if (!p.DajStilKotiranjaOplate().IsEmpty())
        for (int i = 0; i < oplata.GetCount(); ++i)
        {
            CString t;
            oplata.GetLBText(i, t);
            if (t == p.DajStilKotiranjaOplate())
            {
                oplata.SetCurSel(i);
                break;
            }
        }
    UzmiStilOplate();
    Cekiraj(kArmatura, p.DajArmatura());
    for (const SGrupaKota& g : kGrupe)
    {
        Cekiraj(g.idKote, (p.*g.kote)());
        const CString ime = (p.*g.stil)();
        // A group with no stored name keeps whatever its combo shows at the moment.
        if (ime.IsEmpty()) continue;
        CComboBox& kombo = Kombo(g.idStil);
        // A name missing from the list shows the first entry. In an empty combo the index stays
        // -1, which clears the selection.
        int izabran = kombo.GetCount() ? 0 : -1;
        for (int i = 0; i < kombo.GetCount(); ++i)
        {
            CString t;
            kombo.GetLBText(i, t);
            if (t == ime)
            {
                izabran = i;
                break;
            }
        }
        kombo.SetCurSel(izabran);
    }
    OsveziOmogucenost();
}

// Works only from the stored flags, so they must be set before the call. With the reinforcement on
// and a group's dimensions off, the group's box is enabled and its style combo is not. Disabling
// leaves the flags and names untouched, so they show again once the parent box is ticked.
void CPotporniZid7Dlg::OsveziOmogucenost()
{
    const CWizardPotporniZid& p = *m_pPodaci;
    Omoguci(kKotiranjeOplate, p.DajCrtanjeOplate() != 0);
    Omoguci(kStilOplate, p.DajCrtanjeOplate() && p.DajKotiranjeOplate());
    for (const SGrupaKota& g : kGrupe)
    {
        Omoguci(g.idKote, p.DajArmatura() != 0);
        Omoguci(g.idStil, p.DajArmatura() && (p.*g.kote)());
    }
}

BOOL CPotporniZid7Dlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    CWizardPotporniZid& p = *m_pPodaci;
    if (kod == BN_CLICKED)
    {
        // Automatic boxes: the flag is the box's new state.
        if (id == kCrtanjeOplate)
            p.PostaviCrtanjeOplate(Cekiran(id));
        else if (id == kKotiranjeOplate)
            p.PostaviKotiranjeOplate(Cekiran(id));
        else if (id == kArmatura)
            p.PostaviArmatura(Cekiran(id));
        else
        {
            const SGrupaKota* grupa = nullptr;
            for (const SGrupaKota& g : kGrupe)
                if (g.idKote == id) grupa = &g;
            // A button that belongs to no group goes to the base class before anything is
            // refreshed.
            if (!grupa) return CStranicaPotpornogZida::OnCommand(wParam, lParam);
            (p.*grupa->postaviKote)(Cekiran(id));
        }
        OsveziOmogucenost();
        m_pregled.RequestRedraw();
        return TRUE;
    }
    if (kod == CBN_SELCHANGE)
    {
        if (id == kStilOplate)
        {
            // This style affects neither the enabled state nor the preview request, so storing it
            // is enough.
            UzmiStilOplate();
            return TRUE;
        }
        for (const SGrupaKota& g : kGrupe)
            if (g.idStil == id)
            {
                if (Kombo(id).GetCurSel() >= 0) (p.*g.postaviStil)(IzabraniTekst(id));
                m_pregled.RequestRedraw();
                return TRUE;
            }
    }
    return CStranicaPotpornogZida::OnCommand(wParam, lParam);
}
