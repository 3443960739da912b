/*
 * Keeps two sets of values in step: the wizard's data behind m_pWizard and the page's own copies,
 * which the control groups and hook buttons point into. A user's change lands in a copy, a handler
 * passes the copies to the data through its Postavi setters, IzracunajSerije recomputes the
 * series, and the copies are then taken back so that the controls show the result. The steel grade
 * and the stirrup switch go through PravilaKuka as well, because they also change hook kinds.
 * Copies have to reach the data before UzmiKopije runs, since it overwrites them all.
 */
#include "elementwizards/footing/ui/DlgTemeljnaTrakaArmatura.h"
#include "elementwizards/footing/MaterijalizatorTemeljneTrake.h"
#include "elementwizards/footing/SkupoviTemeljneTrake.h"
#include "elementwizards/footing/ui/PozicijeStope.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"

namespace
{
// The leading numbers 26072 and 26073 repeat kOblik1 and kOblik2 of the page's enum. Both
// RegistrujResurse and Grupa read these constants, so the controls created and the controls the
// group drives carry the same ids.
constexpr SOblikTemelja kGrupaOblika1{26072, {26065, 26067, 26069, 26071}, {26064, 26066, 26068, 26070}};
constexpr SOblikTemelja kGrupaOblika2{26073, {26078, 26079, 26080, 26081}, {26074, 26075, 26076, 26077}};

// The hook buttons in the order of the page's hook kinds, with the icons of a start or an end.
constexpr int kKuke[8] = {CDlgTemeljnaTrakaArmatura::kKuka11,      CDlgTemeljnaTrakaArmatura::kKuka12,
                          CDlgTemeljnaTrakaArmatura::kKuka21,      CDlgTemeljnaTrakaArmatura::kKuka22,
                          CDlgTemeljnaTrakaArmatura::kKukaDonja1,  CDlgTemeljnaTrakaArmatura::kKukaDonja2,
                          CDlgTemeljnaTrakaArmatura::kKukaGornja1, CDlgTemeljnaTrakaArmatura::kKukaGornja2};

COblikSipkeCtrlGroup Grupa(const SOblikTemelja& o, const CWizardTemeljnaTraka& w, CPodaciOblikUzengije* oblik,
                           AOblikSipkeCtrlGroupNotificationHandler* handler)
{
    return COblikSipkeCtrlGroup(o.slika, o.oznake[0], o.oznake[1], o.oznake[2], o.oznake[3], o.editi[0],
                                o.editi[1], o.editi[2], o.editi[3], w.m_dSirina - 2 * w.m_dZastitniSloj1,
                                w.m_dVisina, w.m_dVisinaNagiba, COblikSipkeCtrlGroup::kUzengije, oblik,
                                handler);
}

// The index i picks the control from kKuke, and the constructor pairs it with the m_kuke entry of
// the same index: button 5 is kKukaDonja2 and edits m_kuke[5], the end hook of the lower zone.
CButtonKuka Kuka(int i, int* vrednost, AButtonKukaNotificationHandler* handler)
{
    // Even: a start, odd: an end.
    if (i % 2 == 0)
        return CButtonKuka(kKuke[i], CButtonST::hIconKuka, CButtonST::hIconSlobodan, CButtonST::hIconKukaDole,
                           vrednost, handler);
    return CButtonKuka(kKuke[i], CButtonST::hIconKuka2, CButtonST::hIconSlobodan, CButtonST::hIconKuka2Dole,
                       vrednost, handler);
}

// pola is half the footing's length in both calls. The five ids are handed on by position, so the
// order inside kPoprecna1 and kPoprecna2 must not change.
CSerijaUznCtrlGroup Poprecna(const int (&id)[5], double pola, CPodaciSerijeUzn* serija,
                             ASerijaUznCtrlGroupNotificationHandler* handler)
{
    return CSerijaUznCtrlGroup(pola, id[0], id[1], id[2], id[3], id[4], serija, handler);
}

// The ids go by position here too, but a longitudinal series gets no length limit from the page.
CSerijaPodCtrlGroup Poduzna(const int (&id)[5], CPodaciSerijePoduzne* serija,
                            ASerijaPodCtrlGroupNotificationHandler* handler)
{
    return CSerijaPodCtrlGroup(id[0], id[1], id[2], id[3], id[4], serija, handler);
}
} // namespace

// Members are initialised in the order the header declares them, so m_pWizard is set before the
// preview and the groups that read through it. The groups and buttons receive addresses of the
// page's copies; later code therefore assigns new values into the copies and never replaces the
// objects. skupovi must not be null, as its working data is fetched at once.
CDlgTemeljnaTrakaArmatura::CDlgTemeljnaTrakaArmatura(CConfigSetTemeljnaTraka* skupovi, CWnd* parent)
    : CStranicaTemelja(IDD, parent, L" - (3/4)", true, false, false), m_pWizard(&skupovi->getW()),
      m_preview(m_pWizard), m_cfgGroup(kSkupovi, kSnimi, kBrisi, skupovi, this), m_cbOplata(this),
      m_grupaOblika1(Grupa(kGrupaOblika1, *m_pWizard, &m_oblikPoprecne1, this)),
      m_grupaOblika2(Grupa(kGrupaOblika2, *m_pWizard, &m_oblikPoprecne2, this)),
      m_kuka{Kuka(0, &m_kuke[0], this), Kuka(1, &m_kuke[1], this), Kuka(2, &m_kuke[2], this),
             Kuka(3, &m_kuke[3], this), Kuka(4, &m_kuke[4], this), Kuka(5, &m_kuke[5], this),
             Kuka(6, &m_kuke[6], this), Kuka(7, &m_kuke[7], this)},
      m_grupaPoprecna1(Poprecna(kPoprecna1, m_pWizard->m_dDuzina / 2, &m_serijaPoprecna1, this)),
      m_grupaPoprecna2(Poprecna(kPoprecna2, m_pWizard->m_dDuzina / 2, &m_serijaPoprecna2, this)),
      m_grupaDonja(Poduzna(kDonja, &m_serijaDonja, this)),
      m_grupaGornja(Poduzna(kGornja, &m_serijaGornja, this))
{
    // Gives the copies real values from the start; OnInitDialog takes them again once
    // ProveriNazive and UskladiSaPropisom have run on the data.
    UzmiKopije();
}

// Lays the page out in code. The ids used here have to cover those in DoDataExchange, because
// DDX_Control looks each window up by its id.
void CDlgTemeljnaTrakaArmatura::RegistrujResurse(HINSTANCE module)
{
    CSablonStraniceTemelja s(IDD, ZA_PREVOD(L"Temeljna traka - Armatura"), 640, 330, 40);
    const DWORD kombo = CBS_DROPDOWNLIST | WS_VSCROLL;
    s.DodajTekst(-1, ZA_PREVOD(L"Oplata"), 12, 12, 40);
    s.DodajKombo(kOplata, 56, 10, 140, kombo);
    s.DodajTekst(-1, ZA_PREVOD(L"Celik"), 12, 30, 40);
    s.DodajKombo(kCelik, 56, 28, 80, kombo);
    s.DodajPotvrdu(kUzengija, ZA_PREVOD(L"Uzengija"), 202, 12, 92, BS_AUTOCHECKBOX);
    s.DodajPotvrdu(kDrugaPoprecna, ZA_PREVOD(L"Druga poprecna"), 202, 28, 92, BS_AUTOCHECKBOX);
    const struct
    {
        const wchar_t* naziv;
        const SOblikTemelja* oblik;
        int kuke[2];
        const int* serija;
        int fi;
    } skupovi[2] = {{ZA_PREVOD(L"Poprecna 1"), &kGrupaOblika1, {kKuka11, kKuka12}, kPoprecna1, kFi[0]},
                    {ZA_PREVOD(L"Poprecna 2"), &kGrupaOblika2, {kKuka21, kKuka22}, kPoprecna2, kFi[1]}};
    // y0 is the top of the current frame. It goes 46, 140, 234: each set takes a frame of 90 and a
    // gap of 4, and the longitudinal frame starts at the last value.
    int y0 = 46;
    for (const auto& sk : skupovi)
    {
        s.DodajOblik(*sk.oblik, y0);
        s.DodajDugme(sk.kuke[0], L"", 240, y0 + 10, 20, 16);
        s.DodajDugme(sk.kuke[1], L"", 264, y0 + 10, 20, 16);
        const int y = y0 + 48;
        s.DodajTekst(-1, L"$$apoc = ", 12, y + 2, 30);
        s.DodajPolje(sk.serija[0], 44, y, 46);
        s.DodajTekst(-1, L"$$akraj = ", 96, y + 2, 32);
        s.DodajPolje(sk.serija[1], 130, y, 46);
        // This label has an id of its own, unlike its neighbours with -1, because DoDataExchange
        // attaches m_fi to it and OnInitDialog replaces its text with the diameter sign.
        s.DodajTekst(sk.fi, L"$$Fi:", 12, y + 20, 10);
        s.DodajKombo(sk.serija[2], 24, y + 18, 38, kombo);
        s.DodajTekst(-1, L"$$e = ", 68, y + 20, 18);
        s.DodajPolje(sk.serija[3], 88, y + 18, 46);
        s.DodajTekst(-1, L"$$n = ", 140, y + 20, 18);
        s.DodajPolje(sk.serija[4], 160, y + 18, 30);
        s.DodajGrupu(sk.naziv, 5, y0, 290, 90, -1);
        y0 += 94;
    }
    // The two zones share their place; the zone combo shows one of them.
    const int y = y0 + 12;
    s.DodajKombo(kZona, 12, y, 80, kombo);
    s.DodajTekst(kLs, ZA_PREVOD(L"ls ="), 100, y + 2, 20);
    for (const int* zona : {kDonja, kGornja})
    {
        s.DodajPolje(zona[0], 122, y, 46);
        s.DodajDugme(zona[1], L"", 172, y, 20, 14);
        s.DodajKombo(zona[2], 24, y + 20, 38, kombo);
        s.DodajPolje(zona[3], 88, y + 20, 46);
        s.DodajPolje(zona[4], 160, y + 20, 30);
    }
    // These three labels suit both zones and are added once. The "ls" label has an id because
    // PrikaziZonu hides it together with the lower zone's length.
    s.DodajTekst(kFi[2], L"$$Fi:", 12, y + 22, 10);
    s.DodajTekst(-1, L"$$e = ", 68, y + 22, 18);
    s.DodajTekst(-1, L"$$n = ", 140, y + 22, 18);
    s.DodajDugme(kKukaDonja1, L"", 240, y, 20, 16);
    s.DodajDugme(kKukaDonja2, L"", 264, y, 20, 16);
    s.DodajDugme(kKukaGornja1, L"", 240, y, 20, 16);
    s.DodajDugme(kKukaGornja2, L"", 264, y, 20, 16);
    s.DodajGrupu(ZA_PREVOD(L"Poduzna"), 5, y0, 290, 44, -1);
    s.DodajPregled(kPregled, 302, 8, 332, 290);
    s.Zavrsi(module, 306, true, false);
}

// Attaches the members to their windows. Until it has run the combos, buttons and groups have no
// window behind them, so the methods that fill or enable controls cannot be called from the
// constructor.
void CDlgTemeljnaTrakaArmatura::DoDataExchange(CDataExchange* dx)
{
    CStranicaTemelja::DoDataExchange(dx);
    m_cfgGroup.DoDataExchange(dx);
    DDX_Control(dx, kOplata, m_cbOplata);
    DDX_Control(dx, kCelik, m_cbCelik);
    DDX_Control(dx, kZona, m_cbZona);
    m_grupaOblika1.DoDataExchange(dx);
    m_grupaOblika2.DoDataExchange(dx);
    for (CButtonKuka& k : m_kuka)
        k.DoDataExchange(dx);
    m_grupaPoprecna1.DoDataExchange(dx);
    m_grupaPoprecna2.DoDataExchange(dx);
    m_grupaDonja.DoDataExchange(dx);
    m_grupaGornja.DoDataExchange(dx);
    for (int i = 0; i < 3; ++i)
        DDX_Control(dx, kFi[i], m_fi[i]);
    DDX_Control(dx, kPregled, m_preview);
}

// Overwrites every copy, so a change still held only in a copy is lost. The upper zone is read
// from the first top series alone; the handlers later write that one copy to both.
void CDlgTemeljnaTrakaArmatura::UzmiKopije()
{
    const CWizardTemeljnaTraka& w = *m_pWizard;
    m_oblikPoprecne1 = w.m_oblikPoprecne1;
    m_oblikPoprecne2 = w.m_oblikPoprecne2;
    m_serijaPoprecna1 = w.m_serijaPoprecna1;
    m_serijaPoprecna2 = w.m_serijaPoprecna2;
    m_serijaDonja = w.m_serijaPoduznaDonja;
    m_serijaGornja = w.m_serijaPoduznaGornja1;
    // The order is the one of kKuke and UpisiKuke: start then end for set 1, set 2, lower zone,
    // upper zone. All three places must agree, or a button would edit the hook of another bar.
    const int kuke[8] = {w.m_oblikPoprecne1.m_eKukaPocetak,     w.m_oblikPoprecne1.m_eKukaKraj,
                         w.m_oblikPoprecne2.m_eKukaPocetak,     w.m_oblikPoprecne2.m_eKukaKraj,
                         w.m_oblikPoduzneDonje.m_eKukaPocetak,  w.m_oblikPoduzneDonje.m_eKukaKraj,
                         w.m_oblikPoduzneGornje.m_eKukaPocetak, w.m_oblikPoduzneGornje.m_eKukaKraj};
    for (int i = 0; i < 8; ++i)
        m_kuke[i] = kuke[i];
}

// Writes all eight kinds whichever one changed, so callers need not know the button. The
// transverse shape copies hold hook kinds as well and are out of date after this until UzmiKopije
// runs; without that, the next OnOblikSipkeChange would pass the old kinds to the data.
void CDlgTemeljnaTrakaArmatura::UpisiKuke()
{
    CWizardTemeljnaTraka& w = *m_pWizard;
    w.PostaviKukuPocetakPoprecne1(m_kuke[0]);
    w.PostaviKukuKrajPoprecne1(m_kuke[1]);
    w.PostaviKukuPocetakPoprecne2(m_kuke[2]);
    w.PostaviKukuKrajPoprecne2(m_kuke[3]);
    w.PostaviKukuPocetakPoduzneDonje(m_kuke[4]);
    w.PostaviKukuKrajPoduzneDonje(m_kuke[5]);
    w.PostaviKukuPocetakPoduzneGornje(m_kuke[6]);
    w.PostaviKukuKrajPoduzneGornje(m_kuke[7]);
}

CString CDlgTemeljnaTrakaArmatura::IzabraniCelik() const
{
    const CCelikItem* c = IzabraniCelikItem();
    return c ? c->GetNaziv() : CString();
}

// Relies on the combo listing the grades in the order of m_celikItemArr. With nothing selected
// GetCurSel gives -1 and the result is null. The pointer leads into m_propis, so it holds only
// while that array stays unchanged.
const CCelikItem* CDlgTemeljnaTrakaArmatura::IzabraniCelikItem() const
{
    const int i = m_cbCelik.GetCurSel();
    return i >= 0 && i < m_propis.m_celikItemArr.GetSize() ? &m_propis.m_celikItemArr[i] : nullptr;
}

void CDlgTemeljnaTrakaArmatura::OgraniciKrake()
{
    CWizardTemeljnaTraka& w = *m_pWizard;
    // With a height of 0.5 and a cover of 0.05 the limit is 0.4: a leg m_dH1 of 0.45 is cut to
    // 0.4, while an m_dH2 of 0.3 stays.
    const double lim = w.m_dVisina - 2 * w.m_dZastitniSloj2;
    for (CPodaciOblikUzengije* o : {&w.m_oblikPoprecne1, &w.m_oblikPoprecne2})
        if (o->m_dH1 > lim || o->m_dH2 > lim)
        {
            // The legs are cut in a temporary shape that then goes through the setter, so the data
            // is changed by the same route as after an edit by the user.
            CPodaciOblikUzengije kraci = *o;
            if (kraci.m_dH1 > lim) kraci.m_dH1 = lim;
            if (kraci.m_dH2 > lim) kraci.m_dH2 = lim;
            if (o == &w.m_oblikPoprecne1)
                w.PostaviOblikPoprecne1(kraci);
            else
                w.PostaviOblikPoprecne2(kraci);
        }
    // Only the shape copies are taken back; the series and hook copies keep what they hold. The
    // groups get the limit even when nothing was cut, as the height or the cover may have changed.
    m_oblikPoprecne1 = w.m_oblikPoprecne1;
    m_oblikPoprecne2 = w.m_oblikPoprecne2;
    m_grupaOblika1.SetMaxLength(lim);
    m_grupaOblika2.SetMaxLength(lim);
}

void CDlgTemeljnaTrakaArmatura::OsveziKuke()
{
    for (CButtonKuka& k : m_kuka)
        k.RefreshIcon();
}

// Refreshes all copies but only the transverse controls. PravilaKuka and OnConfigChanged update
// the longitudinal groups themselves.
void CDlgTemeljnaTrakaArmatura::OsveziSerije()
{
    // The groups show what the computation left in the data.
    UzmiKopije();
    m_grupaPoprecna1.UpdateControls();
    m_grupaPoprecna2.UpdateControls();
}

// Only enables or disables the controls of set 2. Its values stay in the data and the copies, so
// switching the set off and on again brings them back.
void CDlgTemeljnaTrakaArmatura::OmoguciDrugu()
{
    const bool druga = m_pWizard->m_bDrugaPoprecna != 0;
    m_kuka[2].EnableWindow(druga);
    m_kuka[3].EnableWindow(druga);
    m_grupaOblika2.EnableControls(druga);
    m_grupaPoprecna2.EnableControls(druga);
}

void CDlgTemeljnaTrakaArmatura::PrikaziZonu()
{
    // Anything but the second entry counts as the lower zone, including -1 when nothing is
    // selected.
    const bool donja = m_cbZona.GetCurSel() != 1;
    const auto prikazi = [&](int id, bool da)
    {
        if (CWnd* c = GetDlgItem(id)) c->ShowWindow(da ? SW_SHOW : SW_HIDE);
    };
    prikazi(kLs, donja);
    m_kuka[4].ShowWindow(donja ? SW_SHOW : SW_HIDE);
    m_kuka[5].ShowWindow(donja ? SW_SHOW : SW_HIDE);
    m_kuka[6].ShowWindow(donja ? SW_HIDE : SW_SHOW);
    m_kuka[7].ShowWindow(donja ? SW_HIDE : SW_SHOW);
    // The upper zone's length and its button stay hidden.
    m_grupaDonja.ShowControls(donja, donja);
    m_grupaGornja.ShowControls(!donja, false);
}

// The order matters: the data is adjusted first, then copied, then the lists are filled, and only
// then are the groups initialised from the copies and the selected grade.
BOOL CDlgTemeljnaTrakaArmatura::OnInitDialog()
{
    PocniStranicu();
    CWizardTemeljnaTraka& w = *m_pWizard;
    w.ProveriNazive();
    m_cfgGroup.OnInitDialog();
    w.UskladiSaPropisom();
    UzmiKopije();
    for (CMixedFontStatic& fi : m_fi)
        fi.SetWindowText(L"\u00D8");
    PopuniOplateTemelja(m_cbOplata, m_idOplata, gIdOplataTemeljnaTraka);
    {
        // The block closes the document and ends the manager's life as soon as the design code is
        // copied into m_propis. The page works from that copy afterwards. If no document opens,
        // m_propis stays as constructed.
        CBaseManager mgr(nullptr, etlLevel1);
        if (const CDokument* d = CDokument::getR(mgr))
        {
            m_propis = d->GetPropis();
            mgr.closeobj(d);
        }
    }
    // Needs m_propis filled, and must come before IzabraniCelik, which reads the combo's
    // selection.
    PopuniCelikTemelja(m_cbCelik, m_propis, w.GetCelik());
    const CString celik = IzabraniCelik();
    OgraniciKrake();
    for (int i = 0; i < 4; ++i)
        m_kuka[i].RefreshIcon();
    m_grupaOblika1.InitControls();
    m_grupaOblika2.InitControls();
    m_grupaPoprecna1.InitControls(celik);
    m_grupaPoprecna2.InitControls(celik);
    OmoguciDrugu();
    CheckDlgButton(kDrugaPoprecna, w.m_bDrugaPoprecna ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kUzengija, w.m_bUzengija ? BST_CHECKED : BST_UNCHECKED);
    m_cbZona.ResetContent();
    m_cbZona.AddString(gPyLang.Do(ZA_PREVOD(L"Donja zona")));
    m_cbZona.AddString(gPyLang.Do(ZA_PREVOD(L"Gornja zona")));
    m_cbZona.SetCurSel(0);
    for (int i = 4; i < 8; ++i)
        m_kuka[i].RefreshIcon();
    m_grupaDonja.InitControls(celik);
    m_grupaGornja.InitControls(celik);
    // SetCurSel sends no CBN_SELCHANGE, so the first display of the zone has to be asked for here.
    PrikaziZonu();
    w.IzracunajSerije(false);
    OsveziSerije();
    m_preview.m_nNacinPrikaza = 2;
    m_preview.SetZoomAllGabarit(1);
    return TRUE;
}

// Brings the hook kinds in line with the grade and the stirrup switch, then stores, recomputes and
// shows everything. With poUzengiji true the longitudinal hooks are left alone, since the stirrup
// switch concerns the transverse bars only.
void CDlgTemeljnaTrakaArmatura::PravilaKuka(bool poUzengiji)
{
    CWizardTemeljnaTraka& w = *m_pWizard;
    const CCelikItem* celik = IzabraniCelikItem();
    // Without a selected grade no hooks are asked for, just as with a grade whose GetKuka is
    // false.
    const bool kuke = celik && celik->GetKuka();
    // Where hooks are required only a missing one is filled in, so a kind already chosen survives:
    // kinds 0 and 2 become 1 and 2. Where they are not, both become 0.
    const auto primeni = [](int& kuka, bool saKukom)
    {
        if (saKukom)
        {
            if (kuka == 0) kuka = 1;
        }
        else
            kuka = 0;
    };
    // Stirrups need hooks whatever the grade: with a grade without hooks and the switch on, the
    // transverse kinds are at least 1 while the longitudinal ones follow the grade to 0.
    for (int i = 0; i < 4; ++i)
        primeni(m_kuke[i], kuke || w.m_bUzengija);
    if (!poUzengiji)
        for (int i = 4; i < 8; ++i)
            primeni(m_kuke[i], kuke);
    // Must come before OsveziSerije, which reloads m_kuke from the data and would undo the rules
    // just applied.
    UpisiKuke();
    OsveziKuke();
    const CString naziv = IzabraniCelik();
    m_grupaPoprecna1.SetCelik(naziv);
    m_grupaPoprecna2.SetCelik(naziv);
    // The groups keep the grade's bending items in the copies.
    w.PostaviSerijuPoprecnu1(m_serijaPoprecna1);
    w.PostaviSerijuPoprecnu2(m_serijaPoprecna2);
    w.IzracunajSerije(false);
    OsveziSerije();
    m_grupaDonja.UpdateControls();
    m_grupaGornja.UpdateControls();
    m_preview.RequestRedraw();
}

void CDlgTemeljnaTrakaArmatura::IzabranCelik(int indeks)
{
    // No selection (an empty list) changes nothing.
    if (indeks < 0 || indeks >= m_propis.m_celikItemArr.GetSize()) return;
    // The longitudinal series are written to the data here, before PravilaKuka. That call reloads
    // every copy, and what SetCelik put into m_serijaDonja and m_serijaGornja would otherwise be
    // lost. The transverse series get the new grade inside PravilaKuka.
    CWizardTemeljnaTraka& w = *m_pWizard;
    w.m_strCelik = m_propis.m_celikItemArr[indeks].GetNaziv();
    m_grupaDonja.SetCelik(w.m_strCelik);
    m_grupaGornja.SetCelik(w.m_strCelik);
    w.PostaviSerijuPoduznuDonju(m_serijaDonja);
    w.PostaviSerijuPoduznuGornju1(m_serijaGornja);
    w.PostaviSerijuPoduznuGornju2(m_serijaGornja);
    PravilaKuka(false);
}

BOOL CDlgTemeljnaTrakaArmatura::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    CWizardTemeljnaTraka& w = *m_pWizard;
    // CBN_SELCHANGE and BN_CLICKED differ, so at most one of the two switches runs. An id that
    // neither handles falls through to the base class.
    if (kod == CBN_SELCHANGE) switch (id)
        {
        case kOplata:
            OnExtComboBoxSelChanged(id, m_cbOplata.GetCurSel());
            return TRUE;
        case kCelik:
            IzabranCelik(m_cbCelik.GetCurSel());
            return TRUE;
        case kZona:
            PrikaziZonu();
            return TRUE;
        default:
            break;
        }
    if (kod == BN_CLICKED) switch (id)
        {
        case kUzengija:
        {
            const bool uzengija = IsDlgButtonChecked(kUzengija) == BST_CHECKED;
            w.m_bUzengija = uzengija ? 1 : 0;
            w.PostaviUzengiju1(uzengija);
            w.PostaviUzengiju2(uzengija);
            // The shape copies carry the stirrup flag too and are set here directly, without
            // waiting for PravilaKuka to take new copies at its end.
            m_oblikPoprecne1.m_bKaoUzengija = m_oblikPoprecne2.m_bKaoUzengija = uzengija;
            PravilaKuka(true);
            return TRUE;
        }
        case kDrugaPoprecna:
            // Only the flag, the enabled state and the drawing follow this switch; the series are
            // not recomputed.
            w.m_bDrugaPoprecna = IsDlgButtonChecked(kDrugaPoprecna) == BST_CHECKED ? 1 : 0;
            OmoguciDrugu();
            m_preview.RequestRedraw();
            return TRUE;
        default:
            break;
        }
    return CStranicaTemelja::OnCommand(wParam, lParam);
}

bool CDlgTemeljnaTrakaArmatura::MozeNapred()
{
    return DodeliPozicijeTrake(*m_pWizard);
}

// The button has already changed its entry in m_kuke. OsveziSerije at the end also renews the hook
// kinds inside the shape copies.
void CDlgTemeljnaTrakaArmatura::OnButtonKukaChange(CButtonKuka*)
{
    UpisiKuke();
    m_pWizard->IzracunajSerije(false);
    OsveziSerije();
    m_preview.RequestRedraw();
}

// Both shapes are written whichever group reports, which is harmless because the other copy still
// equals the data.
void CDlgTemeljnaTrakaArmatura::OnOblikSipkeChange(COblikSipkeCtrlGroup*)
{
    CWizardTemeljnaTraka& w = *m_pWizard;
    w.PostaviOblikPoprecne1(m_oblikPoprecne1);
    w.PostaviOblikPoprecne2(m_oblikPoprecne2);
    w.IzracunajSerije(false);
    OsveziSerije();
    m_preview.RequestRedraw();
}

void CDlgTemeljnaTrakaArmatura::OnSeriesChanged(CSerijaUznCtrlGroup*, int sta)
{
    CWizardTemeljnaTraka& w = *m_pWizard;
    w.PostaviSerijuPoprecnu1(m_serijaPoprecna1);
    w.PostaviSerijuPoprecnu2(m_serijaPoprecna2);
    // True only when the count was typed: the counts then stay as entered. After a change of
    // diameter, spacing or end distance it is false.
    w.IzracunajSerije(sta == ASerijaUznCtrlGroupNotificationHandler::kBroj);
    OgraniciKrake();
    OsveziSerije();
    m_preview.RequestRedraw();
}

// Takes the copies directly instead of through OsveziSerije, so only the group that changed is
// rewritten. A null group is accepted and just skips that step.
void CDlgTemeljnaTrakaArmatura::OnSeriesChanged(CSerijaPodCtrlGroup* grupa, int sta)
{
    CWizardTemeljnaTraka& w = *m_pWizard;
    w.PostaviSerijuPoduznuDonju(m_serijaDonja);
    w.PostaviSerijuPoduznuGornju1(m_serijaGornja);
    w.PostaviSerijuPoduznuGornju2(m_serijaGornja);
    w.IzracunajSerije(sta == ASerijaPodCtrlGroupNotificationHandler::kBroj);
    UzmiKopije();
    if (grupa) grupa->UpdateControls();
    m_preview.RequestRedraw();
}

// Another set may replace any value, so all controls are renewed. The zone combo is not touched
// and the zone on view stays.
void CDlgTemeljnaTrakaArmatura::OnConfigChanged(CConfigCtrlGroup*)
{
    CWizardTemeljnaTraka& w = *m_pWizard;
    w.ProveriNazive();
    w.UskladiSaPropisom();
    w.IzracunajSerije(false);
    // Has to precede the SetCelik and UpdateControls calls below, which work on the copies; before
    // it they still hold the previous set.
    UzmiKopije();
    PopuniCelikTemelja(m_cbCelik, m_propis, w.GetCelik());
    m_grupaPoprecna1.SetCelik(w.GetCelik());
    m_grupaPoprecna2.SetCelik(w.GetCelik());
    OgraniciKrake();
    OsveziKuke();
    // A width of 1.2 with a side cover of 0.05 gives 1.1, the same rule Grupa applies at
    // construction.
    const double horizontalno = w.m_dSirina - 2 * w.m_dZastitniSloj1;
    m_grupaOblika1.RefreshAllRanges(horizontalno, w.m_dVisina);
    m_grupaOblika2.RefreshAllRanges(horizontalno, w.m_dVisina);
    OmoguciDrugu();
    CheckDlgButton(kDrugaPoprecna, w.m_bDrugaPoprecna ? BST_CHECKED : BST_UNCHECKED);
    m_grupaDonja.SetCelik(w.GetCelik());
    m_grupaGornja.SetCelik(w.GetCelik());
    m_grupaPoprecna1.UpdateControls();
    m_grupaPoprecna2.UpdateControls();
    m_grupaDonja.UpdateControls();
    m_grupaGornja.UpdateControls();
    CheckDlgButton(kUzengija, w.m_bUzengija ? BST_CHECKED : BST_UNCHECKED);
    m_preview.SetZoomAllGabarit(1);
    m_preview.RequestRedraw();
}

void CDlgTemeljnaTrakaArmatura::OnExtComboBoxSelChanged(int id, int index)
{
    // The combo index is also the index in m_idOplata, so one outside the list, such as -1 for no
    // selection, leaves the choice as it was.
    if (id != kOplata || index < 0 || index >= (int)m_idOplata.size()) return;
    // The choice lives outside the page, and OnInitDialog hands it to PopuniOplateTemelja the next
    // time the page opens.
    gIdOplataTemeljnaTraka = m_idOplata[index];
}
