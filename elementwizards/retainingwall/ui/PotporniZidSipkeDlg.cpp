/*
 * Runs two wizard pages with one dialog class driven by constant tables. A page's table gives its
 * texts, control ids and pick codes together with member pointers to the getters and setters of
 * the wizard data. Registration builds the template from the table, and the dialog then uses the
 * same table to bind, fill, enable and store its controls, so the two cannot drift apart. Changes
 * go into the data first, and OsveziKontrole then brings the controls in line with it. The dialog
 * keeps only a reference to its table, which therefore has to outlive it; the static locals in
 * Strana see to that.
 */
#include "elementwizards/retainingwall/ui/PotporniZidSipkeDlg.h"
#include "coresvc/ZaPrevod.h"

#include <cmath>

namespace
{
using W = CWizardPotporniZid;
using S = CPotporniZidSipkeDlg;
using G = CStranicaPotpornogZida::SGrupaSipki;

// The bar group of a data group through its getters and setters.
#define STV_SIPKE_ZIDA(Ime, idCelik, idPrecnik, idKraj1, idKraj2)                                            \
    G                                                                                                        \
    {                                                                                                        \
        idCelik, idPrecnik, idKraj1, idKraj2, &W::DajCelik##Ime, &W::DajOblArm##Ime, &W::DajKraj1##Ime,      \
            &W::DajKraj2##Ime, &W::PostaviKraj1##Ime, &W::PostaviKraj2##Ime, &W::PostaviCelikIOblArm##Ime    \
    }
} // namespace

// clang-format off
const S::SStrana& CPotporniZid4Dlg::Strana()
{
    // The initialisers are positional, so a field added to SGrupa, SDuzina or SStrana has to be
    // given at the same place in both tables. A length row starts with its edit field, its pick
    // button and its pick code. The codes 6 to 9 must differ within the page, because PrimeniIzbor
    // finds the row by code alone. The mesh rows are left zero-filled here, with null member
    // pointers, so saMrezama has to be tested before they are used.
    static const SStrana strana = {
        4, ZA_PREVOD(L"Potporni zid - sipke za ukljestenje zida u stopu"),
        {{ZA_PREVOD(L"Sipka kroz prednji kraj zida i stopu"), kPrednja,
          &W::DajPrednjaSipkaUkljestenja, &W::PostaviPrednjaSipkaUkljestenja,
          {{kDZ1, 26263, 6, ZA_PREVOD(L"Duzina"), L"$$(DZ1)", &W::DajDZ1, &W::PostaviDZ1},
           {kDS1, 26264, 7, ZA_PREVOD(L"Duzina"), L"$$(DS1)", &W::DajDS1, &W::PostaviDS1}},
          kRazmakPrednje, &W::DajRazmakPrednjeSipkeUkljestenja, &W::PostaviRazmakPrednjeSipkeUkljestenja, 26402,
          STV_SIPKE_ZIDA(PrednjeSipkeUkljestenja, kCelikPrednje, kPrecnikPrednje, kKraj1Prednje, kKraj2Prednje)},
         {ZA_PREVOD(L"Sipka kroz zadnji kraj zida i stopu"), kZadnja,
          &W::DajZadnjaSipkaUkljestenja, &W::PostaviZadnjaSipkaUkljestenja,
          {{kDZ2, 26272, 8, ZA_PREVOD(L"Duzina"), L"$$(DZ2)", &W::DajDZ2, &W::PostaviDZ2},
           {kDS2, 26274, 9, ZA_PREVOD(L"Duzina"), L"$$(DS2)", &W::DajDS2, &W::PostaviDS2}},
          kRazmakZadnje, &W::DajRazmakZadnjeSipkeUkljestenja, &W::PostaviRazmakZadnjeSipkeUkljestenja, 26403,
          STV_SIPKE_ZIDA(ZadnjeSipkeUkljestenja, kCelikZadnje, kPrecnikZadnje, kKraj1Zadnje, kKraj2Zadnje)}},
        true,
        {},
        false,
    };
    return strana;
}

const S::SStrana& CPotporniZid5Dlg::Strana()
{
    // Several ids repeat those of page 4, such as 26262 for the first spacing. That is no clash,
    // since ids need to be unique only within one dialog.
    static const SStrana strana = {
        5, ZA_PREVOD(L"Potporni zid - armatura u zidu"),
        {{ZA_PREVOD(L"Sipka na gornjem kraju zida"), kGornja,
          &W::DajSipkaGornjegKraja, &W::PostaviSipkaGornjegKraja,
          {{kZG1, 26282, 5, ZA_PREVOD(L"Duzina"), L"$$(ZG1)", &W::DajZG1, &W::PostaviZG1},
           {kZG2, 26283, 6, ZA_PREVOD(L"Duzina"), L"$$(ZG2)", &W::DajZG2, &W::PostaviZG2}},
          kRazmakGornje, &W::DajRazmakSipkeGornjegKraja, &W::PostaviRazmakSipkeGornjegKraja, 26402,
          STV_SIPKE_ZIDA(SipkeGornjegKraja, kCelikGornje, kPrecnikGornje, kKraj1Gornje, kKraj2Gornje)},
         {ZA_PREVOD(L"Sipka na donjem kraju zida"), kDonja,
          &W::DajSipkaDonjegKraja, &W::PostaviSipkaDonjegKraja,
          {{kZD1, 26290, 7, ZA_PREVOD(L"Duzina"), L"$$(ZD1)", &W::DajZD1, &W::PostaviZD1},
           {kZD2, 26289, 8, ZA_PREVOD(L"Duzina"), L"$$(ZD2)", &W::DajZD2, &W::PostaviZD2}},
          kRazmakDonje, &W::DajRazmakSipkeDonjegKraja, &W::PostaviRazmakSipkeDonjegKraja, 26403,
          STV_SIPKE_ZIDA(SipkeDonjegKraja, kCelikDonje, kPrecnikDonje, kKraj1Donje, kKraj2Donje)}},
        false,
        {{ZA_PREVOD(L"Mreza u prednjem delu"), kMrezaPrednjeg, kImeMrezePrednjeg, &W::DajMrezaPrednjegDela,
          &W::PostaviMrezaPrednjegDela, &W::DajImeMrezePrednjegDela, &W::PostaviImeMrezePrednjegDela},
         {ZA_PREVOD(L"Mreza u zadnjem delu"), kMrezaZadnjeg, kImeMrezeZadnjeg, &W::DajMrezaZadnjegDela,
          &W::PostaviMrezaZadnjegDela, &W::DajImeMrezeZadnjegDela, &W::PostaviImeMrezeZadnjegDela}},
        true,
    };
    return strana;
}
// clang-format on

CPotporniZidSipkeDlg::CPotporniZidSipkeDlg(const SStrana& strana, CConfigSetPotporniZid* skup, CWnd* parent)
    : CStranicaPotpornogZida(strana.stranica, skup, parent), m_strana(strana)
{
}

CPotporniZidSipkeDlg::~CPotporniZidSipkeDlg() = default;

// Takes the table as a parameter and needs no dialog object, so a page can be registered before
// one is ever created.
void CPotporniZidSipkeDlg::RegistrujResurse(HINSTANCE module, const SStrana& strana)
{
    CSablonStranicePotpornogZida s(strana.stranica, strana.naslov);
    for (int g = 0; g < 2; ++g)
    {
        const SGrupa& grupa = strana.grupe[g];
        // The groups start at 8 and 130 and are 114 high, which leaves a gap of 8 between them. In
        // the second one the length rows come at 156 and 175 and the bar controls at 198.
        const int y = 8 + 122 * g;
        // A BS_CHECKBOX box does not change its own tick on a click; OnCommand flips the flag and
        // the refresh then draws the new state.
        s.DodajPotvrdu(grupa.idPotvrda, ZA_PREVOD(L"Postaviti sipku"), 14, y + 10, 150, BS_CHECKBOX);
        for (int i = 0; i < 2; ++i)
            s.DodajRed(grupa.duzine[i].tekst, grupa.duzine[i].slovo, -1, grupa.duzine[i].id,
                       grupa.duzine[i].dugme, y + 26 + 19 * i);
        const G& b = grupa.sipke;
        s.DodajGrupuSipki(y + 68, b.idCelik, grupa.idPrecnikTekst, b.idPrecnik, grupa.idRazmak, b.idKraj1,
                          b.idKraj2);
        s.DodajGrupu(grupa.naslov, 7, y, 238, 114);
    }
    // The cover and the mesh frame take the same area at the lower right, so a table may switch on
    // only one of the two.
    if (strana.zastitniSloj)
    {
        s.DodajTekst(-1, ZA_PREVOD(L"Zastitni sloj"), 260, 231, 115);
        s.DodajPolje(kZastitniSloj, 380, 229, 40);
    }
    if (strana.saMrezama)
    {
        for (int m = 0; m < 2; ++m)
        {
            const SMreza& mreza = strana.mreze[m];
            s.DodajPotvrdu(mreza.idPotvrda, mreza.tekst, 256, 238 + 18 * m, 126, BS_CHECKBOX);
            s.DodajKombo(mreza.idKombo, 386, 237 + 18 * m, 96);
        }
        s.DodajGrupu(ZA_PREVOD(L"Mreza u zidu"), 252, 226, 234, 50);
    }
    s.Zavrsi(module);
}

void CPotporniZidSipkeDlg::DoDataExchange(CDataExchange* dx)
{
    CStranicaPotpornogZida::DoDataExchange(dx);
    for (int g = 0; g < 2; ++g)
    {
        DDX_Control(dx, m_strana.grupe[g].idRazmak, *m_edRazmak[g]);
        for (int i = 0; i < 2; ++i)
            DDX_Control(dx, m_strana.grupe[g].duzine[i].id, *m_edDuzine[g][i]);
    }
    // DDX_Control needs an existing control, and the cover field is in the template only when the
    // table asks for it.
    if (m_strana.zastitniSloj) DDX_Control(dx, kZastitniSloj, m_edZastitniSloj);
}

// Translates a pick button into the code that PrimeniIzbor later matches: on page 4 button 26272
// gives 8, the code of DZ2. Since 0 stands for no match, no row may use it as its code.
int CPotporniZidSipkeDlg::KodIzbora(int id) const
{
    for (const SGrupa& g : m_strana.grupe)
        for (const SDuzina& d : g.duzine)
            if (d.dugme == id) return d.kod;
    return 0;
}

void CPotporniZidSipkeDlg::PrimeniIzbor(int kod, double vrednost)
{
    // A NaN or infinite value is dropped here, before it can reach the data.
    if (!std::isfinite(vrednost)) return;
    // The value is scaled before it is stored: with a factor of 0.001, a picked 2500 is passed to
    // the setter as 2.5.
    for (const SGrupa& g : m_strana.grupe)
        for (const SDuzina& d : g.duzine)
            if (d.kod == kod) (m_pPodaci->*d.postavi)(vrednost * m_dMetaraPoJedinici);
}

void CPotporniZidSipkeDlg::PodesiPolja()
{
    if (m_strana.zastitniSloj) PodesiPolje(m_edZastitniSloj, 0.001, 1000);
    for (int g = 0; g < 2; ++g)
        PodesiPolje(*m_edRazmak[g], 0.01, 10000);
    for (int g = 0; g < 2; ++g)
        for (int i = 0; i < 2; ++i)
            PodesiPolje(*m_edDuzine[g][i], 0.01, 10000);
    SetDlgItemText(m_strana.grupe[0].idPrecnikTekst, L"Ø");
    SetDlgItemText(m_strana.grupe[1].idPrecnikTekst, L"Ø");
}

// The mesh combos must have their entries before OsveziKontrole selects the stored names in them.
// The diameters are filled and the bar ends taken over only after that refresh.
void CPotporniZidSipkeDlg::Popuni()
{
    if (m_strana.saMrezama)
        for (const SMreza& m : m_strana.mreze)
            PopuniMreze(m.idKombo);
    OsveziKontrole(false, false);
    for (int g = 0; g < 2; ++g)
        PopuniPrecnike(m_strana.grupe[g].sipke, m_dPrecnik[g]);
    for (const SGrupa& g : m_strana.grupe)
        UzmiKrajeve(g.sipke);
}

void CPotporniZidSipkeDlg::OsveziKontrole(bool obavesti, bool samoPolja)
{
    CWizardPotporniZid& p = *m_pPodaci;
    if (m_strana.zastitniSloj) m_edZastitniSloj.SetValue(p.DajZastitniSlojZida(), obavesti);
    for (int g = 0; g < 2; ++g)
    {
        const SGrupa& grupa = m_strana.grupe[g];
        m_edRazmak[g]->SetValue((p.*grupa.razmak)(), obavesti);
        for (int i = 0; i < 2; ++i)
            m_edDuzine[g][i]->SetValue((p.*grupa.duzine[i].vrednost)(), obavesti);
    }
    // Callers that want just the numbers stop here, which leaves the boxes, the combos and the
    // enabled state alone.
    if (samoPolja) return;
    for (int g = 0; g < 2; ++g)
    {
        const SGrupa& grupa = m_strana.grupe[g];
        // The box itself is not in the list of controls below, so a group that is switched off can
        // be switched on again. Its values stay in the data and in the disabled controls.
        const bool ukljucena = (p.*grupa.ukljucena)() != 0;
        Cekiraj(grupa.idPotvrda, ukljucena);
        PopuniGrupu(grupa.sipke, m_dPrecnik[g]);
        const G& b = grupa.sipke;
        for (int id : {grupa.idRazmak, grupa.duzine[0].id, grupa.duzine[1].id, grupa.duzine[0].dugme,
                       grupa.duzine[1].dugme, b.idCelik, b.idPrecnik, b.idKraj1, b.idKraj2})
            Omoguci(id, ukljucena);
    }
    if (!m_strana.saMrezama) return;
    for (const SMreza& m : m_strana.mreze)
    {
        // The table holds a member pointer, while IzaberiMrezu wants something it can call with
        // the wizard and a name; the lambda bridges the two.
        const auto postavi = [&m](CWizardPotporniZid& w, const CString& ime) { (w.*m.postaviIme)(ime); };
        IzaberiMrezu(m.idKombo, (p.*m.ime)(), postavi);
        Cekiraj(m.idPotvrda, (p.*m.ukljucena)());
        Omoguci(m.idKombo, (p.*m.ukljucena)() != 0);
    }
}

// Finds the field that lost the focus by its id and passes its value to the matching setter. Each
// match returns at once, and an id that is not in the table changes nothing.
void CPotporniZidSipkeDlg::OnEditNKillFocus(int id)
{
    CWizardPotporniZid& p = *m_pPodaci;
    // The flag is tested as well as the id, because without it the cover field was never bound to
    // a control.
    if (id == kZastitniSloj && m_strana.zastitniSloj)
        return PosleUnosa(m_edZastitniSloj, p.PostaviZastitniSlojZida(m_edZastitniSloj.GetValue()) != 0,
                          p.DajZastitniSlojZida());
    for (int g = 0; g < 2; ++g)
    {
        const SGrupa& grupa = m_strana.grupe[g];
        if (id == grupa.idRazmak)
            return PosleUnosa(*m_edRazmak[g], (p.*grupa.postaviRazmak)(m_edRazmak[g]->GetValue()) != 0,
                              (p.*grupa.razmak)());
        for (int i = 0; i < 2; ++i)
            if (id == grupa.duzine[i].id)
            {
                const SDuzina& d = grupa.duzine[i];
                return PosleUnosa(*m_edDuzine[g][i], (p.*d.postavi)(m_edDuzine[g][i]->GetValue()) != 0,
                                  (p.*d.vrednost)());
            }
    }
}

// Clicks and combo selections are handled here; other notifications, and ids the table does not
// know, go to the base class. The pick buttons take that way too, as they are not among the boxes.
BOOL CPotporniZidSipkeDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    CWizardPotporniZid& p = *m_pPodaci;
    if (kod == BN_CLICKED)
    {
        // Plain boxes: the flag becomes the opposite of what the box showed.
        bool nasao = false;
        for (const SGrupa& g : m_strana.grupe)
            if (id == g.idPotvrda)
            {
                (p.*g.ukljuci)(Cekiran(id) ? 0 : 1);
                nasao = true;
            }
        if (m_strana.saMrezama)
            for (const SMreza& m : m_strana.mreze)
                if (id == m.idPotvrda)
                {
                    (p.*m.ukljuci)(Cekiran(id) ? 0 : 1);
                    nasao = true;
                }
        if (!nasao) return CStranicaPotpornogZida::OnCommand(wParam, lParam);
        // The refresh is what makes the click visible. Clicking a ticked bar box stores 0, and
        // this call then clears the tick and disables the nine other controls of the group.
        OsveziKontrole(false, false);
        m_pregled.RequestRedraw();
        return TRUE;
    }
    if (kod != CBN_SELCHANGE) return CStranicaPotpornogZida::OnCommand(wParam, lParam);
    // The bar combos are offered to PromenaGrupe group by group; the first group that reports the
    // id as its own ends the handling.
    for (int g = 0; g < 2; ++g)
        if (PromenaGrupe(m_strana.grupe[g].sipke, m_dPrecnik[g], id)) return TRUE;
    if (m_strana.saMrezama)
        for (const SMreza& m : m_strana.mreze)
            if (id == m.idKombo)
            {
                (p.*m.postaviIme)(IzabraniTekst(id));
                // Unlike after a click, the fields are set here with obavesti true.
                OsveziKontrole(true, false);
                m_pregled.RequestRedraw();
                return TRUE;
            }
    return CStranicaPotpornogZida::OnCommand(wParam, lParam);
}
