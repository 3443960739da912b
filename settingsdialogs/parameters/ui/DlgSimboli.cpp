/*
 * Builds four pages for section, thread or coupler, and layer symbols and connects their controls
 * to a settings record held by pointer. Most of the work is handed to control groups: the
 * constructor gives a group its control IDs, DoDataExchange attaches the windows, and
 * BindControlsToSources gives the group a part of the record or null. PostaviIzvor has to supply
 * the record before binding with true, and binding with false must come before the record goes
 * away.
 */
#include "settingsdialogs/parameters/ui/DlgSimboli.h"

#include "settingsdialogs/parameters/ui/SablonStrane.h"

#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"

namespace sp
{
namespace
{
// These names are local to this source file: kTipSimbola is 17021 here but 17012 among the
// dimension pages. The numbers must agree between a template and the group constructor that uses
// them.
enum : int
{
    kTipSimbola = 17021,
    kNatpisTipa = 17022,
    kBojaSimbola = 17023,
    kNatpisBojeLinije = 17024,
    kTipLinije = 17026,
    kBojaLinije = 17028,
    kVisina = 17030,
    kSirina = 17033,
    kGustina = 17036,
    kSopstvenaBoja = 17131,
};

// The two tables differ only in the third ID. Each serves both its template and the constructor of
// its page's font group, so a change here reaches both sides at once.
constexpr SIdFonta kFontIzvorista{17000, 17016, 17037, 17017, 17018, 17019, 17020, 17034, -1};
constexpr SIdFonta kFontOdredista{17000, 17016, 17031, 17017, 17018, 17019, 17020, 17034, -1};

// The thread, coupler and layer symbols: the kind (a tiny button under its label, hidden for the
// layer), the own-colour flag, the colour and the two sizes.
ui::DialogTemplate SablonSimbola(UINT id, bool sloj)
{
    CSablonStrane s(id);
    // For the layer the kind's label and button are still created, just without WS_VISIBLE,
    // because CDlgSimbolSloja passes kTipSimbola to its group like the thread page does.
    const DWORD vrsta = sloj ? 0 : WS_VISIBLE;
    s.DodajPotvrdu(kSopstvenaBoja, ZA_PREVOD(L"Sopstvena boja"), 10, 10, 120, BS_AUTOCHECKBOX);
    s.Boja(-1, ZA_PREVOD(L"Boja simbola"), kBojaSimbola, 26);
    s.DodajTekst(kNatpisTipa, ZA_PREVOD(L"Tip simbola"), 10, 36, 4, vrsta);
    s.DodajDugme(kTipSimbola, L"", 16, 36, 4, 4, vrsta);
    s.Vrednost(-1, ZA_PREVOD(L"Visina simbola"), kVisina, 46);
    s.Vrednost(-1, ZA_PREVOD(L"Sirina simbola"), kSirina, 64);
    return s.Sablon();
}
} // namespace

// The IDs are those the constructors pass to their base classes. The last two pages come from one
// builder, so moving a control there moves it on both.
void RegistrujSabloneSimbola(HINSTANCE modul)
{
    std::vector<ui::DialogTemplate> sabloni;
    {
        CSablonStrane s(kDlgSimbolPresekaIzvoriste);
        s.GrupaFonta(kFontIzvorista, 5, ZA_PREVOD(L"Labela"));
        s.DodajGrupu(ZA_PREVOD(L"Zavrsetak"), 5, 74, 240, 84);
        s.Slika(kNatpisTipa, ZA_PREVOD(L"Tip simbola"), kTipSimbola, 86);
        s.Boja(-1, ZA_PREVOD(L"Boja simbola"), kBojaSimbola, 108);
        s.Vrednost(-1, ZA_PREVOD(L"Visina simbola"), kVisina, 124);
        s.Vrednost(-1, ZA_PREVOD(L"Sirina simbola"), kSirina, 140);
        s.DodajGrupu(ZA_PREVOD(L"Linija"), 5, 162, 240, 70);
        s.Slika(-1, ZA_PREVOD(L"Tip linije"), kTipLinije, 174);
        s.Boja(-1, ZA_PREVOD(L"Boja linije"), kBojaLinije, 196);
        s.Vrednost(-1, ZA_PREVOD(L"Relativna gustina linije"), kGustina, 212);
        sabloni.push_back(s.Sablon());
    }
    {
        CSablonStrane s(kDlgSimbolPresekaOdrediste);
        s.GrupaFonta(kFontOdredista, 5, ZA_PREVOD(L"Tekst"));
        // This page has a single colour, and it uses the kBojaSimbola button for the line colour;
        // DoDataExchange attaches the same ID to m_btnBojaLinije.
        s.Boja(kNatpisBojeLinije, ZA_PREVOD(L"Boja linije"), kBojaSimbola, 80);
        sabloni.push_back(s.Sablon());
    }
    sabloni.push_back(SablonSimbola(kDlgSimbolNavojaSpojnice, false));
    sabloni.push_back(SablonSimbola(kDlgSimbolSloja, true));
    ui::RegisterDialogTemplates(modul, sabloni.data(), int(sabloni.size()));
}

// Three groups split the page as the record is split: font, ending and line. Each gets only the
// IDs of its own controls, plus this dialog as the receiver of its notifications.
CDlgSimbolPresekaIzvoriste::CDlgSimbolPresekaIzvoriste(CWnd* parent)
    : CDlgSaFontom(kDlgSimbolPresekaIzvoriste, parent),
      m_grupaFont(kFontIzvorista.font, kFontIzvorista.visina, kFontIzvorista.sirina, kFontIzvorista.boja,
                  kFontIzvorista.podebljan, kFontIzvorista.kurziv, kFontIzvorista.podvucen,
                  kFontIzvorista.zaSve, this),
      m_grupaZavrsetak(kTipSimbola, kBojaSimbola, kVisina, kSirina, this),
      m_grupaLinija(kTipLinije, kBojaLinije, kGustina, this)
{
}

// Each group attaches its own windows, so a group left out here would have none to work with.
void CDlgSimbolPresekaIzvoriste::DoDataExchange(CDataExchange* dx)
{
    CDlgSaFontom::DoDataExchange(dx);
    m_grupaFont.DoDataExchange(dx);
    m_grupaZavrsetak.DoDataExchange(dx);
    m_grupaLinija.DoDataExchange(dx);
}

int CDlgSimbolPresekaIzvoriste::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    m_grupaFont.OnInitDialog();
    return 1;
}

// Gives only the font group its source again, leaving the ending and the line as they are. It goes
// by m_pSimbol alone, whatever the last bind was.
void CDlgSimbolPresekaIzvoriste::VeziFontove()
{
    m_grupaFont.SetFontSource(m_pSimbol ? &m_pSimbol->m_Font : nullptr);
}

// The groups receive addresses inside the record, not copies. A null record has the same effect as
// bind == false.
void CDlgSimbolPresekaIzvoriste::BindControlsToSources(bool bind, CPage*)
{
    epgSimbolPresekaIzvoriste* s = bind ? m_pSimbol : nullptr;
    m_grupaFont.SetFontSource(s ? &s->m_Font : nullptr);
    m_grupaZavrsetak.SetSource(s ? &s->m_Zavrsetak : nullptr);
    m_grupaLinija.SetSource(s ? &s->m_Linija : nullptr);
}

// Takes effect at the next bind. The cast is unchecked, so the record must really be of this
// page's type.
void CDlgSimbolPresekaIzvoriste::PostaviIzvor(const IzvorStrane& izvor)
{
    m_pSimbol = static_cast<epgSimbolPresekaIzvoriste*>(izvor.zapis);
}

CDlgSimbolPresekaOdrediste::CDlgSimbolPresekaOdrediste(CWnd* parent)
    : CDlgSaFontom(kDlgSimbolPresekaOdrediste, parent),
      m_grupaFont(kFontOdredista.font, kFontOdredista.visina, kFontOdredista.sirina, kFontOdredista.boja,
                  kFontOdredista.podebljan, kFontOdredista.kurziv, kFontOdredista.podvucen,
                  kFontOdredista.zaSve, this),
      m_btnBojaLinije(this)
{
}

// The font group attaches its own controls; the colour button stands outside it and is attached
// here.
void CDlgSimbolPresekaOdrediste::DoDataExchange(CDataExchange* dx)
{
    CDlgSaFontom::DoDataExchange(dx);
    m_grupaFont.DoDataExchange(dx);
    DDX_Control(dx, kBojaSimbola, m_btnBojaLinije);
}

int CDlgSimbolPresekaOdrediste::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    m_grupaFont.OnInitDialog();
    return 1;
}

void CDlgSimbolPresekaOdrediste::VeziFontove()
{
    m_grupaFont.SetFontSource(m_pSimbol ? &m_pSimbol->m_Font : nullptr);
}

// The font goes through the group and the line colour directly to the button; both are released
// together, so neither keeps an address into an old record.
void CDlgSimbolPresekaOdrediste::BindControlsToSources(bool bind, CPage*)
{
    epgSimbolPresekaOdrediste* s = bind ? m_pSimbol : nullptr;
    m_grupaFont.SetFontSource(s ? &s->m_Font : nullptr);
    m_btnBojaLinije.SetColorSource(s ? &s->m_nBojaLinije : nullptr);
}

void CDlgSimbolPresekaOdrediste::PostaviIzvor(const IzvorStrane& izvor)
{
    m_pSimbol = static_cast<epgSimbolPresekaOdrediste*>(izvor.zapis);
}

// One group covers the whole page, so this class has no field handling of its own.
CDlgSimbolNavojaSpojnice::CDlgSimbolNavojaSpojnice(CWnd* parent)
    : CPageDialog(kDlgSimbolNavojaSpojnice, parent),
      m_grupa(kTipSimbola, kSopstvenaBoja, kBojaSimbola, kVisina, kSirina, this)
{
}

void CDlgSimbolNavojaSpojnice::DoDataExchange(CDataExchange* dx)
{
    CPageDialog::DoDataExchange(dx);
    m_grupa.DoDataExchange(dx);
}

int CDlgSimbolNavojaSpojnice::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    return 1;
}

// The whole record goes to the group instead of single fields. The kind's label, which the
// template creates visible, is hidden once the page is bound; release does not bring it back.
void CDlgSimbolNavojaSpojnice::BindControlsToSources(bool bind, CPage*)
{
    m_grupa.SetSource(bind ? m_pSimbol : nullptr);
    if (bind)
        if (CWnd* natpis = GetDlgItem(kNatpisTipa)) natpis->ShowWindow(SW_HIDE);
}

void CDlgSimbolNavojaSpojnice::PostaviIzvor(const IzvorStrane& izvor)
{
    m_pSimbol = static_cast<epgSimbolNavojaSpojnice*>(izvor.zapis);
}

// Uses the same control IDs as CDlgSimbolNavojaSpojnice, since both templates come from
// SablonSimbola; only the record type and the visibility of the kind differ.
CDlgSimbolSloja::CDlgSimbolSloja(CWnd* parent)
    : CPageDialog(kDlgSimbolSloja, parent),
      m_grupa(kTipSimbola, kSopstvenaBoja, kBojaSimbola, kVisina, kSirina, this)
{
}

void CDlgSimbolSloja::DoDataExchange(CDataExchange* dx)
{
    CPageDialog::DoDataExchange(dx);
    m_grupa.DoDataExchange(dx);
}

int CDlgSimbolSloja::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    return 1;
}

void CDlgSimbolSloja::BindControlsToSources(bool bind, CPage*)
{
    m_grupa.SetSource(bind ? m_pSimbol : nullptr);
    // The layer template already creates this label hidden, so this keeps it that way on each
    // bind.
    if (bind)
        if (CWnd* natpis = GetDlgItem(kNatpisTipa)) natpis->ShowWindow(SW_HIDE);
}

void CDlgSimbolSloja::PostaviIzvor(const IzvorStrane& izvor)
{
    m_pSimbol = static_cast<epgSimbolSloja*>(izvor.zapis);
}
} // namespace sp
