/*
 * Builds the templates of the colour and font child dialogs and connects their controls to the
 * settings records being edited. In the dialogs that implement AIzvorStrane, PostaviIzvor turns a
 * record into pointers to its fields and collects the captions, without touching the controls.
 * BindControlsToSources(true) then hands those pointers to the buttons and groups and writes the
 * captions, and with false it detaches them. A control holds a pointer rather than a value, so a
 * record must outlive its binding. The control ids tie templates and dialogs together: both sides
 * take them from the same tables.
 */
#include "settingsdialogs/parameters/ui/DlgBojeIFontovi.h"

#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "settings/EntityDrawSettings.h"
#include "uicontrols/StavrixMessageBox.h"
#include "settingsdialogs/parameters/ui/SablonStrane.h"

namespace sp
{
namespace
{
// The ids of each dialog's controls.
constexpr int kBoje[] = {17007, 17010, 17013, 17015};
// Parallel to kBoje: entry i is the label of button i, so the two tables must keep the same length
// and order.
constexpr int kNatpisiBoja[] = {17008, 17011, 17014, 17016};
// Some numbers recur among the pointer-group ids, such as 17078 and 17079. That is no conflict,
// because a control id has to be unique only inside its own template, and no template here uses
// both sets.
constexpr int kRgbBoje[] = {17078, 17079, 17080, 17081, 17017, 17019, 17021};
constexpr int kRgbNatpisi[] = {17008, 17011, 17014, 17016, 17018, 17020, 17022};
enum : int
{
    kFont = 17024,
    kVisina = 17025,
    kFaktorSirine = 17031,
    kBojaFonta = 17026,
    kPodebljan = 17027,
    kKurziv = 17028,
    kPodvucen = 17029,
    kZaSve = 17030,
    kGrupaFonta = 17023,
    kVelicinaPokazivaca1 = 17077,
    kSopstvena1 = 17076,
    kBojaPokazivaca1 = 17018,
    kVelicinaPokazivaca2 = 17078,
    kSopstvena2 = 17079,
    kBojaPokazivaca2 = 17019,
    kGrupaPokazivaca1 = 17074,
    kGrupaPokazivaca2 = 17075,
};

// The initialisers are positional, so their order must follow the members of SIdFonta. The
// CFontCtrlGroup constructors below receive the same ids, without the group box, which the dialogs
// caption themselves.
constexpr SIdFonta kIdFonta{kFont,   kVisina,   kFaktorSirine, kBojaFonta, kPodebljan,
                            kKurziv, kPodvucen, kZaSve,        kGrupaFonta};

// A colour row of a list of colours.
void RedBoje(CSablonStrane& s, int i, int natpis, int dugme)
{
    // Rows are 20 units apart from y = 10, so four rows start at 10, 30, 50 and 70, and the
    // seventh row of the true colours at 130.
    s.Boja(natpis, L"$$Boja", dugme, 10 + 20 * i);
}

// A pointer group (size, own-colour flag, colour) in a group box from y down.
void GrupaPokazivaca(CSablonStrane& s, int y, int grupa, int velicina, int sopstvena, int boja)
{
    // The box is 46 high. Placed at y = 95 it ends at 141, which leaves room for the second one at
    // 145; a taller box needs a larger step between the calls.
    s.DodajGrupu(L"$$Pokazivac", 5, y, 240, 46, grupa);
    s.DodajTekst(-1, ZA_PREVOD(L"Velicina"), 12, y + 14, 50);
    s.DodajPolje(velicina, 65, y + 12, 60);
    s.DodajPotvrdu(sopstvena, ZA_PREVOD(L"Sopstvena boja"), 12, y + 31, 100, BS_AUTOCHECKBOX);
    s.DodajDugme(boja, L"", 165, y + 28, 40, 14);
}

// Fallback captions for the seven true colours. The order must match the field list in
// CDlgRgbColor6::PostaviIzvor, since both are read with the same index.
const wchar_t* const kBojeDijaloga[] = {ZA_PREVOD(L"Selektovani tekst"),  ZA_PREVOD(L"Normalan tekst"),
                                        ZA_PREVOD(L"Selektovana linija"), ZA_PREVOD(L"Normalna linija"),
                                        ZA_PREVOD(L"Sekundarna linija"),  ZA_PREVOD(L"Tackasti simbol"),
                                        ZA_PREVOD(L"Pomocna linija")};

// A page may supply fewer captions than its dialog has labels; the rest come out empty. With two
// captions, index 1 gives the second and index 2 an empty string.
CString Natpis(const IzvorStrane& izvor, size_t i)
{
    return i < izvor.natpisi.size() ? izvor.natpisi[i] : CString();
}

// An id without a control in the dialog is skipped silently.
void Natpis(CWnd& dijalog, int id, const CString& tekst)
{
    if (CWnd* w = dijalog.GetDlgItem(id)) w->SetWindowText(tekst);
}
} // namespace

// Must run before a window of these dialogs is created, since their constructors pass on only a
// template id. The whole set is collected first and registered with one call.
void RegistrujSablonePodDijaloga(HINSTANCE modul)
{
    std::vector<ui::DialogTemplate> sabloni;
    // Common builder of the host-colour templates: the first n rows of the shared id tables. The
    // tables have four entries, so n must not exceed 4.
    auto boje = [&](UINT id, int n)
    {
        CSablonStrane s(id);
        for (int i = 0; i < n; ++i)
            RedBoje(s, i, kNatpisiBoja[i], kBoje[i]);
        return s;
    };
    sabloni.push_back(CSablonStrane(kDlgPrazan).Sablon());
    sabloni.push_back(boje(kDlgColor1, 1).Sablon());
    // The id and the row count must agree with the constructor of CDlgColor3, which passes the
    // same 17001 and 3.
    sabloni.push_back(boje(17001, 3).Sablon());
    sabloni.push_back(boje(kDlgColor4, 4).Sablon());
    {
        // Starts from the same four rows as kDlgColor4, so the control ids that CDlgColor4 works
        // with are valid here too, and adds the two pointer groups beneath them.
        CSablonStrane s = boje(kDlgColor4Pok, 4);
        GrupaPokazivaca(s, 95, kGrupaPokazivaca1, kVelicinaPokazivaca1, kSopstvena1, kBojaPokazivaca1);
        GrupaPokazivaca(s, 145, kGrupaPokazivaca2, kVelicinaPokazivaca2, kSopstvena2, kBojaPokazivaca2);
        sabloni.push_back(s.Sablon());
    }
    {
        CSablonStrane s(kDlgRgbColor6);
        for (int i = 0; i < CDlgRgbColor6::kBoja; ++i)
            RedBoje(s, i, kRgbNatpisi[i], kRgbBoje[i]);
        sabloni.push_back(s.Sablon());
    }
    {
        CSablonStrane s(kDlgFont1);
        s.GrupaFonta(kIdFonta, 5, L"$$Font");
        // The colour rows reuse the first two id pairs of the colour dialogs but sit at 80 and
        // 100, below the font group that starts at 5.
        s.Boja(kNatpisiBoja[0], L"$$Boja", kBoje[0], 80);
        s.Boja(kNatpisiBoja[1], L"$$Boja", kBoje[1], 100);
        sabloni.push_back(s.Sablon());
    }
    {
        CSablonStrane s(kDlgFontKonstruktivna);
        s.GrupaFonta(kIdFonta, 5, L"$$Font");
        sabloni.push_back(s.Sablon());
    }
    ui::RegisterDialogTemplates(modul, sabloni.data(), int(sabloni.size()));
}

bool PitajIPostaviSveFontove(const epgFont& font)
{
    if (CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Da li zelite da svi fontovi preuzmu sadrzaj ovog ?"), L"",
                                        MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    // The font may be one of the 17 it is copied into.
    const epgFont kopija = font;
    // Only the records change here. A caller with bound font groups has to bind them again and ask
    // for the redraw, as CDlgSaFontom::OnFontApplyToAll does.
    CEntityDrawSettings::PostaviSveFontove(kopija);
    return true;
}

CDlgEmptyPage::CDlgEmptyPage(CWnd* parent) : CPageDialog(kDlgPrazan, parent) {}

int CDlgEmptyPage::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    return 1;
}

// All four button objects exist whatever the dialog needs; brojBoja decides how many are attached
// to controls and bound. It must not exceed 4 or the number of buttons in the template.
CDlgBoje::CDlgBoje(UINT sablon, CWnd* parent, int brojBoja)
    : CPageDialog(sablon, parent), m_btnBoje{CAcadColorBtnST{this}, CAcadColorBtnST{this},
                                             CAcadColorBtnST{this}, CAcadColorBtnST{this}},
      m_nBoja(brojBoja)
{
}

void CDlgBoje::DoDataExchange(CDataExchange* dx)
{
    CPageDialog::DoDataExchange(dx);
    // Attaches only the buttons that the template has. CDlgColor1, for example, attaches button 0
    // and leaves the other three objects without a window.
    for (int i = 0; i < m_nBoja; ++i)
        DDX_Control(dx, kBoje[i], m_btnBoje[i]);
}

// The arrays need at least m_nBoja entries when binding. When detaching neither array is read, and
// the labels keep their last captions.
void CDlgBoje::VeziBoje(bool bind, int* const* izvori, CString const* natpisi)
{
    for (int i = 0; i < m_nBoja; ++i)
    {
        m_btnBoje[i].SetColorSource(bind ? izvori[i] : nullptr);
        if (bind) Natpis(*this, kNatpisiBoja[i], natpisi[i]);
    }
}

CDlgColor1::CDlgColor1(CWnd* parent) : CDlgBoje(kDlgColor1, parent, 1) {}

int CDlgColor1::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    return 1;
}

void CDlgColor1::BindControlsToSources(bool bind, CPage*)
{
    // With a count of 1 only index 0 is read, so the addresses of the single members can stand in
    // for arrays.
    VeziBoje(bind, &m_pBoja, &m_strBoja);
}

void CDlgColor1::PostaviIzvor(const IzvorStrane& izvor)
{
    // The cast is not checked at run time: the page that uses this dialog must supply a record of
    // exactly this type. A null record gives a null source, and the button is then bound to
    // nothing.
    m_pBoja = izvor.zapis ? &static_cast<epgJednaBoja*>(izvor.zapis)->m_nBoja : nullptr;
    m_strBoja = Natpis(izvor, 0);
}

CDlgColor3::CDlgColor3(CWnd* parent) : CDlgBoje(17001, parent, 3) {}

int CDlgColor3::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    // Decided once, when the window is initialised, so m_pBoja3 has to be set before that for the
    // button to stay visible.
    if (!m_pBoja3) m_btnBoje[2].ShowWindow(SW_HIDE);
    return 1;
}

void CDlgColor3::BindControlsToSources(bool bind, CPage*)
{
    int* const izvori[] = {m_pBoja1, m_pBoja2, m_pBoja3};
    const CString natpisi[] = {m_strBoja1, m_strBoja2, m_strBoja3};
    // VeziBoje loops up to m_nBoja, so the count is lowered for this one call. Binding without a
    // third source gives 2, and the third button and label are left alone; detaching always gives
    // 3, so that no button keeps an old pointer.
    m_nBoja = m_pBoja3 || !bind ? 3 : 2;
    VeziBoje(bind, izvori, natpisi);
    // Restored because DoDataExchange uses the same count and must attach all three buttons.
    m_nBoja = 3;
}

CDlgColor4::CDlgColor4(CWnd* parent) : CDlgBoje(kDlgColor4, parent, 4) {}

CDlgColor4::CDlgColor4(UINT sablon, CWnd* parent) : CDlgBoje(sablon, parent, 4) {}

int CDlgColor4::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    return 1;
}

void CDlgColor4::BindControlsToSources(bool bind, CPage*)
{
    int* const izvori[] = {m_pBoja1, m_pBoja2, m_pBoja3, m_pBoja4};
    const CString natpisi[] = {m_strBoja1, m_strBoja2, m_strBoja3, m_strBoja4};
    VeziBoje(bind, izvori, natpisi);
}

// The caption order is fixed by position: mesh, its representative, the symbol at the
// intersection, the diagonal. The captions of a page must be listed in that order.
void CDlgColor4::PostaviIzvor(const IzvorStrane& izvor)
{
    auto* m = static_cast<epgBojaMreze*>(izvor.zapis);
    m_pBoja1 = m ? &m->m_nBojaMreze : nullptr;
    m_pBoja2 = m ? &m->m_nBojaReprezenta : nullptr;
    m_pBoja3 = m ? &m->m_nBojaSimbolaUPreseku : nullptr;
    m_pBoja4 = m ? &m->m_nBojaDijagonale : nullptr;
    m_strBoja1 = Natpis(izvor, 0);
    m_strBoja2 = Natpis(izvor, 1);
    m_strBoja3 = Natpis(izvor, 2);
    m_strBoja4 = Natpis(izvor, 3);
}

CDlgColor4Pok::CDlgColor4Pok(CWnd* parent)
    : CDlgColor4(kDlgColor4Pok, parent),
      m_grupaPokazivac1(kVelicinaPokazivaca1, kSopstvena1, kBojaPokazivaca1, this),
      m_grupaPokazivac2(kVelicinaPokazivaca2, kSopstvena2, kBojaPokazivaca2, this)
{
}

void CDlgColor4Pok::DoDataExchange(CDataExchange* dx)
{
    CDlgColor4::DoDataExchange(dx);
    m_grupaPokazivac1.DoDataExchange(dx);
    m_grupaPokazivac2.DoDataExchange(dx);
}

void CDlgColor4Pok::BindControlsToSources(bool bind, CPage* page)
{
    // The base class binds the four colours through m_pBoja1 to m_pBoja4, which PostaviIzvor below
    // points at bar fields instead of mesh fields.
    CDlgColor4::BindControlsToSources(bind, page);
    m_grupaPokazivac1.SetSource(bind ? m_pPokazivac1 : nullptr);
    m_grupaPokazivac2.SetSource(bind ? m_pPokazivac2 : nullptr);
    if (!bind) return;
    Natpis(*this, kGrupaPokazivaca1, m_strPokazivac1);
    Natpis(*this, kGrupaPokazivaca2, m_strPokazivac2);
}

// Replaces the base version and must not call it, because that one would cast the same record to
// epgBojaMreze. Captions 0 to 3 belong to the colours, 4 and 5 to the two pointer groups.
void CDlgColor4Pok::PostaviIzvor(const IzvorStrane& izvor)
{
    auto* s = static_cast<epgBojaSipke*>(izvor.zapis);
    m_pBoja1 = s ? &s->m_nBojaSipke : nullptr;
    m_pBoja2 = s ? &s->m_nBojaUzengije : nullptr;
    m_pBoja3 = s ? &s->m_nBojaReprezentaSipke : nullptr;
    m_pBoja4 = s ? &s->m_nBojaReprezentaUzengije : nullptr;
    m_pPokazivac1 = s ? &s->m_PokazivacSipke : nullptr;
    m_pPokazivac2 = s ? &s->m_Tacka : nullptr;
    m_strBoja1 = Natpis(izvor, 0);
    m_strBoja2 = Natpis(izvor, 1);
    m_strBoja3 = Natpis(izvor, 2);
    m_strBoja4 = Natpis(izvor, 3);
    m_strPokazivac1 = Natpis(izvor, 4);
    m_strPokazivac2 = Natpis(izvor, 5);
}

CDlgRgbColor6::CDlgRgbColor6(CWnd* parent)
    : CPageDialog(kDlgRgbColor6, parent), m_btnBoje{CColorBtnST{this}, CColorBtnST{this}, CColorBtnST{this},
                                                    CColorBtnST{this}, CColorBtnST{this}, CColorBtnST{this},
                                                    CColorBtnST{this}}
{
}

void CDlgRgbColor6::DoDataExchange(CDataExchange* dx)
{
    CPageDialog::DoDataExchange(dx);
    for (int i = 0; i < kBoja; ++i)
        DDX_Control(dx, kRgbBoje[i], m_btnBoje[size_t(i)]);
}

int CDlgRgbColor6::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    return 1;
}

void CDlgRgbColor6::BindControlsToSources(bool bind, CPage*)
{
    for (size_t i = 0; i < size_t(kBoja); ++i)
    {
        m_btnBoje[i].SetColorSource(bind ? m_pBoja[i] : nullptr);
        if (bind) Natpis(*this, kRgbNatpisi[i], m_strBoja[i]);
    }
}

void CDlgRgbColor6::PostaviIzvor(const IzvorStrane& izvor)
{
    auto* d = static_cast<CEntPrDataSet_Dijalog*>(izvor.zapis);
    // Clears the pointers of the previous page first, so a null record leaves no button bound to
    // the old one.
    m_pBoja.fill(nullptr);
    if (d)
    {
        int* const boje[] = {&d->m_SelektovaniTekst, &d->m_NormalanTekst,    &d->m_SelektovanaLinija,
                             &d->m_NormalnaLinija,   &d->m_SekundarnaLinija, &d->m_TackastiSimbol,
                             &d->m_PomocnaLinija};
        // A colour is kept as a signed number of the same width.
        for (size_t i = 0; i < size_t(kBoja); ++i)
            m_pBoja[i] = reinterpret_cast<COLORREF*>(boje[i]);
    }
    // Here a missing caption falls back to the translated default instead of an empty text. With
    // two captions supplied, rows 0 and 1 use them and rows 2 to 6 take theirs from kBojeDijaloga.
    for (size_t i = 0; i < size_t(kBoja); ++i)
        m_strBoja[i] = i < izvor.natpisi.size() ? izvor.natpisi[i] : CString(gPyLang.Do(kBojeDijaloga[i]));
}

void CDlgSaFontom::OnFontApplyToAll(CFontCtrlGroup*, epgFont* font)
{
    // A null font ends here before the question is asked; an answer other than Yes leaves the
    // records and the controls as they were.
    if (!font || !PitajIPostaviSveFontove(*font)) return;
    // The copy went into the records behind the controls' backs, so the groups are bound again
    // before the preview is told of the change.
    VeziFontove();
    MyAttributeChanged();
}

CDlgFont1::CDlgFont1(CWnd* parent)
    : CDlgSaFontom(kDlgFont1, parent),
      m_grupaFont(kFont, kVisina, kFaktorSirine, kBojaFonta, kPodebljan, kKurziv, kPodvucen, kZaSve, this),
      m_btnBoja1(this), m_btnBoja2(this)
{
}

void CDlgFont1::DoDataExchange(CDataExchange* dx)
{
    CDlgSaFontom::DoDataExchange(dx);
    m_grupaFont.DoDataExchange(dx);
    DDX_Control(dx, kBoje[0], m_btnBoja1);
    DDX_Control(dx, kBoje[1], m_btnBoja2);
}

int CDlgFont1::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    m_grupaFont.OnInitDialog();
    return 1;
}

void CDlgFont1::VeziFontove()
{
    m_grupaFont.SetFontSource(m_pFont);
}

void CDlgFont1::BindControlsToSources(bool bind, CPage*)
{
    m_grupaFont.SetFontSource(bind ? m_pFont : nullptr);
    m_btnBoja1.SetColorSource(bind ? m_pBoja1 : nullptr);
    m_btnBoja2.SetColorSource(bind ? m_pBoja2 : nullptr);
    if (!bind) return;
    Natpis(*this, kGrupaFonta, m_strNaziv);
    Natpis(*this, kNatpisiBoja[0], m_strBoja1);
    Natpis(*this, kNatpisiBoja[1], m_strBoja2);
}

// Caption 0 is the title of the font group; the colour labels therefore start at 1, unlike in the
// pure colour dialogs.
void CDlgFont1::PostaviIzvor(const IzvorStrane& izvor)
{
    auto* s = static_cast<epgSpecifikatorSipke*>(izvor.zapis);
    m_pFont = s ? &s->m_Font : nullptr;
    m_pBoja1 = s ? &s->m_nBojaSpecifikatoraSipke : nullptr;
    m_pBoja2 = s ? &s->m_nBojaSpecifikatoraUzengije : nullptr;
    m_strNaziv = Natpis(izvor, 0);
    m_strBoja1 = Natpis(izvor, 1);
    m_strBoja2 = Natpis(izvor, 2);
}

CDlgFontKonstruktivna::CDlgFontKonstruktivna(CWnd* parent)
    : CDlgSaFontom(kDlgFontKonstruktivna, parent),
      m_grupaFont(kFont, kVisina, kFaktorSirine, kBojaFonta, kPodebljan, kKurziv, kPodvucen, kZaSve, this)
{
}

void CDlgFontKonstruktivna::DoDataExchange(CDataExchange* dx)
{
    CDlgSaFontom::DoDataExchange(dx);
    m_grupaFont.DoDataExchange(dx);
}

int CDlgFontKonstruktivna::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    m_grupaFont.OnInitDialog();
    return 1;
}

void CDlgFontKonstruktivna::VeziFontove()
{
    // The record pointer is tested before the address of its font is taken: a member address
    // formed from a null record would not be a usable null source.
    m_grupaFont.SetFontSource(m_pTekstKote ? &m_pTekstKote->m_FontKote : nullptr);
}

void CDlgFontKonstruktivna::BindControlsToSources(bool bind, CPage*)
{
    m_grupaFont.SetFontSource(bind && m_pTekstKote ? &m_pTekstKote->m_FontKote : nullptr);
    if (bind) Natpis(*this, kGrupaFonta, m_strNaziv);
}

// The captions in izvor are not read. While m_strNaziv stays empty, binding blanks the "$$Font"
// text that the template gives the group box.
void CDlgFontKonstruktivna::PostaviIzvor(const IzvorStrane& izvor)
{
    m_pTekstKote = static_cast<epgTekstKote*>(izvor.zapis);
}
} // namespace sp
