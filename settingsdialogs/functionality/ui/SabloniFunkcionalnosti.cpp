// The templates of the functionality dialog and its page dialogs, in dialog units.
#include "settingsdialogs/functionality/ui/StraneFunkcionalnosti.h"
#include "coresvc/ZaPrevod.h"
#include "ui/Controls.h"
#include "ui/DialogTemplate.h"
#include "ui/TreeView.h"

namespace
{
// Used for the page templates and also for the frame control 17006, so a page fits the area
// reserved for it.
constexpr int kSirinaStrane = 330, kVisinaStrane = 222;

// Builds one dialog template by chained calls, each adding items and returning the same object.
// Group boxes are collected apart from the other items and joined to them only in Gotov.
class CSablon
{
public:
    CSablon(int id, DWORD stil, int w, int h, const wchar_t* naslov = L"")
    {
        m_t.id = id;
        m_t.caption = naslov;
        m_t.style = stil;
        m_t.rect = {0, 0, w, h};
    }
    // A page: a child without a frame of its own.
    static CSablon Strana(int id) { return CSablon(id, WS_CHILD | DS_CONTROL, kSirinaStrane, kVisinaStrane); }

    CSablon& Stavka(const wchar_t* klasa, int id, const wchar_t* tekst, DWORD stil, int x, int y, int w,
                    int h)
    {
        // Adds WS_VISIBLE to whatever the caller passes, so an item that should start hidden has
        // to lose the bit afterwards, as the registration function does for two of them.
        m_t.items.push_back({klasa, tekst, id, stil | WS_VISIBLE, 0, {x, y, w, h}});
        return *this;
    }
    CSablon& Potvrda(int id, const wchar_t* tekst, int x, int y, int w, DWORD dodatno = 0)
    {
        // WS_GROUP makes the box start a new group, which also ends a radio group placed just
        // before it.
        return Stavka(L"Button", id, tekst, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP | dodatno, x, y, w, 10);
    }
    // The first button of a radio group opens it.
    CSablon& Radio(int id, const wchar_t* tekst, int x, int y, int w, bool prvi)
    {
        // A group runs from its first button up to the next item with WS_GROUP. Passing true for a
        // second button would split the pair, and both could then be selected at once.
        return Stavka(L"Button", id, tekst, BS_AUTORADIOBUTTON | (prvi ? WS_GROUP | WS_TABSTOP : 0u), x, y, w,
                      10);
    }
    CSablon& Tekst(int id, const wchar_t* tekst, int x, int y, int w)
    {
        // The shift by 2 centres a text of height 8 beside a field of height 12 given the same y:
        // at y 25 the text covers 27 to 35 and the field 25 to 37.
        return Stavka(L"Static", id, tekst, SS_LEFT | WS_GROUP, x, y + 2, w, 8);
    }
    CSablon& Polje(int id, int x, int y, int w)
    {
        return Stavka(L"Edit", id, L"", WS_BORDER | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, x, y, w, 12);
    }
    CSablon& Kombo(int id, int x, int y, int w)
    {
        return Stavka(L"ComboBox", id, L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, x, y, w,
                      12);
    }
    CSablon& Grupa(const wchar_t* tekst, int x, int y, int w, int h)
    {
        // Boxes share the id -1, so code cannot address one of them by id.
        m_grupe.push_back({L"Button", tekst, -1, BS_GROUPBOX | WS_VISIBLE, 0, {x, y, w, h}});
        return *this;
    }
    // The "Kota" box of the dimensioning procedure at y.
    CSablon& ProceduraKotiranja(int y)
    {
        // The ids must match those the pages pass to CProcKotCtrlGroup: the check box 17086 and
        // the first button of each radio pair, 17087 and 17089. At y 80 the check box sits at 91,
        // the radio rows at 104 and 116, and the box ends at 130.
        Grupa(ZA_PREVOD(L"Kota"), 5, y, 320, 50);
        Potvrda(17086, ZA_PREVOD(L"Uci u proceduru kotiranja"), 12, y + 11, 200);
        Radio(17087, ZA_PREVOD(L"Izbor 3 tacke"), 22, y + 24, 100, true);
        Radio(17088, ZA_PREVOD(L"Izbor 2 tacke"), 22, y + 36, 100, false);
        Radio(17089, ZA_PREVOD(L"kao najbliza tacka"), 135, y + 24, 130, true);
        return Radio(17090, ZA_PREVOD(L"kao ortogonalna tacka"), 135, y + 36, 130, false);
    }
    // The "Prikaz sa debljinom" box at y.
    CSablon& PrikazSaDebljinom(int y)
    {
        // The combo and the field carry the ids that CPrikazSaDebljinomCtrlGroup attaches to as
        // kMod and kDebljina. Changing one here means changing it there as well.
        Grupa(ZA_PREVOD(L"Prikaz sa debljinom"), 5, y, 320, 30);
        Kombo(17000, 12, y + 12, 140);
        return Polje(17069, 160, y + 12, 60);
    }
    ui::DialogTemplate Gotov() const
    {
        // Works on a copy, so finishing a template does not alter the builder. The group boxes end
        // up behind the other items in the list.
        ui::DialogTemplate t = m_t;
        t.items.insert(t.items.end(), m_grupe.begin(), m_grupe.end());
        return t;
    }

private:
    ui::DialogTemplate m_t;
    std::vector<ui::DialogItem> m_grupe;
};
} // namespace

void gfnRegistrujSabloneFunkcionalnosti(HINSTANCE module)
{
    // The widths add up to the dialog: the tree covers 5 to 135, the page area 140 to 470, and a
    // margin of 5 gives 475. Vertically the tree and the page area both end at 242, above the
    // buttons at 248.
    CSablon okvir(fn::kDijalog, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 475, 267,
                  ZA_PREVOD(L"Funkcionalnost"));
    okvir.Stavka(L"SysTreeView32", 17003, L"", WS_BORDER | WS_TABSTOP | TVS_HASLINES, 5, 5, 130, 237)
        .Stavka(L"Static", 17005, L"$$Static", SS_LEFT, 140, 5, 330, 12)
        .Stavka(L"Static", 17006, L"", SS_LEFT, 140, 20, kSirinaStrane, kVisinaStrane)
        .Stavka(L"Button", IDOK, ZA_PREVOD(L"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 360, 248, 50, 14)
        .Stavka(L"Button", IDCANCEL, ZA_PREVOD(L"Cancel"), BS_PUSHBUTTON | WS_TABSTOP, 415, 248, 55, 14);

    CSablon prazna = CSablon::Strana(fn::kPrazna);

    CSablon generalno = CSablon::Strana(fn::kGeneralno);
    // Texts beginning with $$ are not wrapped in ZA_PREVOD. The labels 17129 and 17128 are
    // replaced when the page starts, by translated text with the allowed range added.
    generalno.Grupa(ZA_PREVOD(L"Izbor jezika"), 5, 2, 320, 40)
        .Tekst(-1, ZA_PREVOD(L"Jezik aplikacije"), 12, 12, 90)
        .Kombo(17000, 105, 12, 200)
        .Tekst(-1, ZA_PREVOD(L"Jezik izvestaja"), 12, 26, 90)
        .Kombo(17001, 105, 26, 200)
        .Grupa(ZA_PREVOD(L"Otvaranje novog crteza"), 5, 44, 320, 22)
        .Potvrda(17082, ZA_PREVOD(L"Otvoriti dijalog za razmeru"), 12, 53, 300)
        .Grupa(ZA_PREVOD(L"Automatsko pokretanje programa pri otvaranju postojeceg crteza"), 5, 68, 320, 26)
        .Kombo(17002, 12, 78, 200)
        .Potvrda(17085, ZA_PREVOD(L"Upozorenje ako koordinate prekoracuju opseg od:"), 5, 100, 235)
        .Polje(17116, 245, 98, 55)
        .Tekst(17129, L"$$Otklon granice obrtanja tekstova kod +Y ose", 5, 114, 278)
        .Polje(17117, 285, 114, 28)
        .Tekst(-1, L"$$\u00b0", 316, 114, 10)
        .Tekst(17128, L"$$Otklon granice obrtanja tekstova kod -Y ose", 5, 130, 278)
        .Polje(17118, 285, 130, 28)
        .Tekst(-1, L"$$\u00b0", 316, 130, 10)
        .Potvrda(17083, ZA_PREVOD(L"Prikaz tultipova entiteta"), 5, 148, 310)
        .Potvrda(17096, ZA_PREVOD(L"Visesegmentna kota"), 5, 160, 310)
        .Potvrda(17097, ZA_PREVOD(L"Zasebni poslednje korisceni stilovi za uzengije"), 5, 172, 310)
        .Potvrda(17098, ZA_PREVOD(L"DirectX 9 (podrska za rad na sekundarnom monitoru)"), 5, 184, 310)
        .Potvrda(17099, ZA_PREVOD(L"Direktni Orbit u dijalozima"), 5, 196, 310)
        .Potvrda(17100, ZA_PREVOD(L"Samoprovera ispravnosti crteza"), 5, 208, 310);

    CSablon sipka = CSablon::Strana(fn::kSipka);
    // Ids are unique only within one template. Here 17085 is the warning about an existing
    // position, while on the general page it is the check for large coordinates, and each page
    // class handles its own.
    sipka.Grupa(ZA_PREVOD(L"Sipka"), 5, 2, 320, 40)
        .Potvrda(17085, ZA_PREVOD(L"Izdati upozorenje kada se napravi pozicija koja vec postoji"), 12, 12,
                 310)
        .Tekst(-1, ZA_PREVOD(L"Duzine segmenata sipki zaokruziti na"), 12, 25, 200)
        .Polje(17095, 215, 25, 60)
        .PrikazSaDebljinom(46)
        .ProceduraKotiranja(80)
        .Potvrda(17094, ZA_PREVOD(L"Uci u proceduru kotiranja spirale"), 12, 134, 250)
        .Grupa(ZA_PREVOD(L"Visestruka kota"), 5, 150, 320, 26)
        .Radio(17091, ZA_PREVOD(L"U jednom redu"), 12, 161, 120, true)
        .Radio(17092, ZA_PREVOD(L"U vise redova"), 140, 161, 120, false);

    CSablon serija = CSablon::Strana(fn::kSerija);
    // One template serves the three series pages. The grip box 17096 applies to the plan series
    // only and is hidden by the page for the other two.
    serija.ProceduraKotiranja(2)
        .Tekst(-1, ZA_PREVOD(L"Razmak izmedju sipki zaokruziti na"), 12, 58, 200)
        .Polje(17068, 215, 58, 60)
        .PrikazSaDebljinom(76)
        .Potvrda(17096, ZA_PREVOD(L"Gripovanje geometrije pozicije"), 12, 112, 250);

    CSablon presek = CSablon::Strana(fn::kPoprecniPresek);
    presek.Grupa(ZA_PREVOD(L"Ceo presek"), 5, 2, 320, 24)
        .Potvrda(17093, ZA_PREVOD(L"Kotirati i uzengije"), 12, 12, 250)
        .Grupa(ZA_PREVOD(L"Vadjenje preseka"), 5, 30, 320, 40)
        .Tekst(-1, ZA_PREVOD(L"Tolerancija za vadjenje preseka"), 12, 40, 130)
        .Polje(17049, 145, 40, 50)
        .Tekst(-1, ZA_PREVOD(L"% od h"), 210, 40, 50)
        .Potvrda(17096, ZA_PREVOD(L"Postavljanje simbola preseka"), 12, 55, 250)
        .PrikazSaDebljinom(74);

    CSablon mreza = CSablon::Strana(fn::kMreza);
    mreza.Potvrda(17085, ZA_PREVOD(L"Izdati upozorenje kada se napravi pozicija koja vec postoji"), 5, 5,
                  270);

    CSablon mrezaUPreseku = CSablon::Strana(fn::kMrezaUPoprecnomPreseku);
    mrezaUPreseku.ProceduraKotiranja(2);

    CSablon izvestaj = CSablon::Strana(fn::kIzvestaj);
    izvestaj.Grupa(L"", 5, 2, 320, 26)
        .Potvrda(17096, ZA_PREVOD(L"Obelezavanje neusaglasenih tabela na crtezu"), 12, 12, 250)
        .Stavka(L"Button", 17110, ZA_PREVOD(L"Ispis oplate na novoj stranici"), BS_AUTOCHECKBOX | WS_TABSTOP,
                12, 32, 250, 10);

    CSablon specifikator = CSablon::Strana(fn::kSpecifikator);
    // The page has nothing but the shared display box, placed at the top.
    specifikator.PrikazSaDebljinom(2);

    // The page frame only places the pages.
    ui::DialogTemplate sablonOkvira = okvir.Gotov();
    // Found by id and not by position, so items can be added to the frame without touching this.
    // Only the visible bit goes; the rectangle is still read by CDlgFunkcionalnost::GetPageFrame.
    for (ui::DialogItem& stavka : sablonOkvira.items)
        if (stavka.id == 17006) stavka.style &= ~WS_VISIBLE;
    // The order matters to the loop below: the frame is 0, the empty page 1 and the report page 8.
    // A template inserted before the report page would shift that index.
    ui::DialogTemplate sabloni[] = {
        sablonOkvira,   prazna.Gotov(), generalno.Gotov(),     sipka.Gotov(),    serija.Gotov(),
        presek.Gotov(), mreza.Gotov(),  mrezaUPreseku.Gotov(), izvestaj.Gotov(), specifikator.Gotov()};
    // The report page's new-page box stays hidden.
    for (ui::DialogItem& stavka : sabloni[8].items)
        if (stavka.id == 17110) stavka.style &= ~WS_VISIBLE;
    // The count follows the array, so a template added above is registered without another change.
    ui::RegisterDialogTemplates(module, sabloni, (int)std::size(sabloni));
}
