/*
 * Holds what the series dialogs have in common: builders that lay out the shared control groups of
 * a template, and two base dialogs that bind those controls and route their messages to handlers.
 * The control ids join the two halves, so an id used by a builder has to agree with DoDataExchange
 * and the message switches. Edits work on the series returned by RadnaSerija; a changed line is
 * prepared on a copy and handed over once it is ready. The second base class adds the fields of
 * the whole line, and passes the remaining messages down to the first.
 */
#include "cmdbarseries/dialogs/SerijaDlgOsnova.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "cmdbarseries/dialogs/ListaPozicijaSerije.h"
#include "cmdbarseries/dialogs/ZajednickeGrupePromSerije.h"
#include "cmdbarseries/dialogs/ZajednickeGrupeSerije.h"
#include "command/formworks/DlgPozicijeOplata.h"
#include "command/positions/BiracOplateIPozicije.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "coresvc/OCArray.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "ui/CComboBox.h"
#include "uicontrols/grid/GridCtrl.h"

namespace
{
constexpr DWORD kVidljiv = WS_CHILD | WS_VISIBLE;
} // namespace

// Places four rows of label, field and pick button, 16 units apart. With x = 515, a label width of
// 30 and a field width of 50, the field starts at 547 and the button at 600. The label is set 2
// lower and the button 1 higher than the field so that the row looks level.
void CSerijaDlgOsnova::CSablon::Zakon(int x, int y, int sirinaOznake, int sirinaPolja)
{
    const struct
    {
        int oznaka, polje, pik;
        wchar_t const* tekst;
    } zakon[] = {{1129, 1116, 9, ZA_PREVOD(L"Dsp=")},
                 {1131, 1117, 10, ZA_PREVOD(L"Dsk=")},
                 {1133, 1120, 11, ZA_PREVOD(L"Fna=")},
                 {1135, 1121, 12, ZA_PREVOD(L"Fnb=")}};
    const int xPolja = x + sirinaOznake + 2;
    for (auto const& z : zakon)
    {
        DodajTekst(z.oznaka, z.tekst, x, y + 2, sirinaOznake);
        DodajPolje(z.polje, xPolja, y, sirinaPolja);
        DodajDugme(z.pik, L"$$!", xPolja + sirinaPolja + 3, y - 1, 14);
        y += 16;
    }
}

// Lays the offset fields out as a cross: 23004 above, 23001, 23007 and 23013 in the middle row,
// 23010 below. The labels carry no id of their own, so they cannot be addressed later.
void CSerijaDlgOsnova::CSablon::OfsetiURedu(int x, int y)
{
    DodajGrupu(ZA_PREVOD(L"Ofset"), x, y, 148, 70);
    DodajTekst(-1, L"@1@U", x + 35, y + 12, 14);
    DodajPolje(23004, x + 52, y + 10, 36);
    DodajTekst(-1, L"@1@L", x + 3, y + 32, 10);
    DodajPolje(23001, x + 13, y + 30, 36);
    DodajPolje(23007, x + 52, y + 30, 36);
    DodajPolje(23013, x + 91, y + 30, 36);
    DodajTekst(-1, L"@1@R", x + 129, y + 32, 14);
    DodajTekst(-1, L"@1@D", x + 35, y + 52, 14);
    DodajPolje(23010, x + 52, y + 50, 36);
}

// The same five fields in a narrower frame, with the three middle ones stacked. Here the four
// labels have ids, so a dialog can change them along with the fields.
void CSerijaDlgOsnova::CSablon::OfsetiUKoloni(int x, int y)
{
    DodajGrupu(ZA_PREVOD(L"Ofset"), x, y, 120, 64);
    DodajTekst(1150, L"@1@L", x + 5, y + 12, 14);
    DodajPolje(23001, x + 5, y + 22, 36);
    DodajTekst(1151, L"@1@R", x + 80, y + 12, 14);
    DodajPolje(23013, x + 80, y + 22, 36);
    DodajTekst(1152, L"@1@U", x + 42, y + 2, 14);
    DodajPolje(23004, x + 42, y + 10, 36);
    DodajTekst(1153, L"@1@D", x + 42, y + 40, 14);
    DodajPolje(23010, x + 42, y + 48, 36);
    DodajPolje(23007, x + 42, y + 29, 36);
}

void CSerijaDlgOsnova::CSablon::SegmentiOblasti(int y, int visina, int sirinaPolja)
{
    // What stands to the right of the fields follows their width: with fields 50 wide, starting at
    // 24, it begins at 76.
    const int x = 24 + sirinaPolja + 2;
    DodajGrupu(ZA_PREVOD(L"Segmenti serije"), 5, y, 250, visina);
    DodajPotvrdu(1009, ZA_PREVOD(L"Procentualno"), 10, y + 10, 80, BS_AUTOCHECKBOX);
    DodajTekst(-1, ZA_PREVOD(L"L="), 10, y + 24, 12);
    DodajPolje(1109, 24, y + 22, sirinaPolja);
    DodajDugme(3, L"$$!", x, y + 21, 14);
    DodajTekst(-1, ZA_PREVOD(L"e="), 10, y + 38, 12);
    DodajPolje(1110, 24, y + 36, sirinaPolja);
    DodajTekst(1115, L"", x, y + 38, 60);
    DodajTekst(-1, ZA_PREVOD(L"n="), 10, y + 52, 12);
    DodajPolje(1124, 24, y + 50, sirinaPolja);
    DodajTekst(1142, L"", x, y + 52, 20);
    DodajPotvrdu(1072, L"", x + 22, y + 50, 20, BS_AUTOCHECKBOX | BS_PUSHLIKE);
    DodajDugme(10003, ZA_PREVOD(L"Dodaj"), 140, y + 8, 50);
    DodajDugme(10004, ZA_PREVOD(L"Brisi"), 195, y + 8, 50);
}

// Four rows of 16 units fit the 80-unit frame: the fields start at y + 10, 26, 42 and 58. Two
// labels start out empty but have ids, so their text can be set later.
void CSerijaDlgOsnova::CSablon::LinijaSerije(int y, int sirinaPolja)
{
    DodajGrupu(ZA_PREVOD(L"Linija serije"), 5, y, 170, 80);
    const struct
    {
        int oznaka, polje, pik;
        wchar_t const* tekst;
    } redovi[] = {{1113, 1078, 7, L""},
                  {1119, 1076, 4, L"Fn ="},
                  {1127, 1112, 6, L""},
                  {1126, 1111, 5, ZA_PREVOD(L"h1=")}};
    for (auto const& r : redovi)
    {
        DodajTekst(r.oznaka, r.tekst, 10, y + 12, 40);
        DodajPolje(r.polje, 52, y + 10, sirinaPolja);
        DodajDugme(r.pik, L"$$!", 96, y + 9, 14);
        y += 16;
    }
}

void CSerijaDlgOsnova::CSablon::Podesavanje(int x, int y)
{
    DodajGrupu(ZA_PREVOD(L"Podesavanje "), x, y, 148, 62);
    DodajPotvrdu(1011, ZA_PREVOD(L"Obrtanje sipke oko poprecne ose"), x + 5, y + 12, 140, BS_AUTOCHECKBOX);
    DodajPotvrdu(1012, ZA_PREVOD(L"Obrtanje sipke oko poduzne ose"), x + 5, y + 26, 140, BS_AUTOCHECKBOX);
    DodajDugme(10006, ZA_PREVOD(L"Ugao"), x + 5, y + 42, 60);
    DodajDugme(10007, ZA_PREVOD(L"Zamena mesta"), x + 70, y + 42, 72);
}

// Just a bordered placeholder for the list. OnNotify expects the list's notifications under this
// same id.
void CSerijaDlgOsnova::CSablon::Lista(int x, int y, int w, int h)
{
    Dodaj({L"Static", L"", kMestoListe, kVidljiv | WS_BORDER, 0, RECT{x, y, w, h}});
}

// The three rows of the segment group, with the columns left to the caller. The texts jedinica and
// broj are just the first content of labels 1115 and 1142; PrikaziSegment hands both labels on to
// be refilled for the current segment.
void CSerijaDlgOsnova::CSablon::RedoviSegmenta(int x, int y, int xPolja, int sirinaPolja, int xDugmeta,
                                               int xDesno, int sirinaJedinice, int xKatanca,
                                               wchar_t const* jedinica, wchar_t const* broj)
{
    DodajTekst(1125, ZA_PREVOD(L"L="), x, y, 14);
    DodajPolje(1109, xPolja, y - 2, sirinaPolja);
    DodajDugme(3, L"$$!", xDugmeta, y - 3, 14);
    DodajTekst(1143, ZA_PREVOD(L"e="), x, y + 16, 14);
    DodajPolje(1110, xPolja, y + 14, sirinaPolja);
    DodajTekst(1115, jedinica, xDesno, y + 16, sirinaJedinice);
    DodajTekst(1144, ZA_PREVOD(L"n="), x, y + 32, 14);
    DodajPolje(1124, xPolja, y + 30, sirinaPolja);
    DodajTekst(1142, broj, xDesno, y + 32, 20);
    DodajPotvrdu(1072, L"", xKatanca, y + 30, 20, BS_AUTOCHECKBOX | BS_PUSHLIKE);
}

void CSerijaDlgOsnova::CSablon::LevaKolonaPreseka()
{
    DodajGrupu(ZA_PREVOD(L"Oplata"), 5, 2, 170, 28);
    DodajKombo(1000, 10, 12, 130);
    DodajDugme(22009, L"", 144, 11, 26);
    Lista(5, 34, 170, 100);
    DodajDugme(10005, ZA_PREVOD(L"Tipska sipka"), 5, 138, 80);
    DodajGrupu(ZA_PREVOD(L"Krajevi"), 90, 134, 85, 28);
    DodajDugme(22014, L"", 95, 144, 36, 14);
    DodajDugme(22015, L"", 135, 144, 36, 14);
    DodajPotvrdu(23075, ZA_PREVOD(L"Rucno podesavanje prikaza"), 5, 166, 120);
    DodajDugme(10007, L"", 130, 164, 26);
    DodajGrupu(ZA_PREVOD(L"Komentar"), 5, 180, 170, 28);
    DodajKombo(1020, 10, 190, 160, CBS_DROPDOWN);
    DodajGrupu(ZA_PREVOD(L"Izgled"), 5, 210, 80, 28);
    DodajDugme(23079, L"", 10, 220, 30);
}

void CSerijaDlgOsnova::CSablon::SegmentiPreseka(int visina, wchar_t const* jedinica, wchar_t const* broj)
{
    DodajGrupu(ZA_PREVOD(L"Segmenti serije"), 180, 2, 120, visina);
    DodajPotvrdu(1009, ZA_PREVOD(L"Procentualno"), 185, 12, 90, BS_AUTOCHECKBOX);
    DodajDugme(10003, ZA_PREVOD(L"Dodaj"), 185, 26, 50);
    DodajDugme(10004, ZA_PREVOD(L"Brisi"), 240, 26, 50);
    // The fields start at 200 and are 40 wide, which leaves 4 units before the column at 244. The
    // lock button at 268 clears the 20-unit label that ends at 264.
    RedoviSegmenta(185, 44, 200, 40, 244, 244, 50, 268, jedinica, broj);
}

// The two end buttons reach x = 158 and the frame starts at 82, so sirinaKrajeva has to be more
// than 76 to enclose them.
void CSerijaDlgOsnova::CSablon::OplataIListaOblasti(int visinaOplate, int yKombo, int yListe, int visinaListe,
                                                    int yKrajeva, int sirinaKrajeva)
{
    DodajGrupu(ZA_PREVOD(L"Oplata"), 5, 2, 250, visinaOplate);
    DodajKombo(1000, 10, yKombo, 210);
    DodajDugme(22009, L"", 224, yKombo - 1, 26, 14, 0);
    Lista(7, yListe, 245, visinaListe);
    DodajDugme(10005, ZA_PREVOD(L"Tipska sipka"), 7, 184, 70);
    DodajGrupu(ZA_PREVOD(L"Krajevi"), 82, yKrajeva, sirinaKrajeva, 26);
    DodajDugme(22014, L"", 87, yKrajeva + 9, 34);
    DodajDugme(22015, L"", 124, yKrajeva + 9, 34);
}

void CSerijaDlgOsnova::CSablon::KomentarOblasti(int y)
{
    DodajGrupu(ZA_PREVOD(L"Komentar"), 5, y, 170, 30);
    DodajKombo(1020, 10, y + 11, 124, CBS_DROPDOWN);
    DodajDugme(23079, L"", 138, y + 10, 30);
}

// Each combo box stands 15 units above its preview, so yDole must be at least yGore + visinaGore +
// 15, or the lower combo box covers the upper preview.
void CSerijaDlgOsnova::CSablon::PrikaziSipkiOblasti(int yGore, int visinaGore, int yDole, int visinaDole)
{
    DodajKombo(23016, 259, yGore - 15, 245);
    DodajPregled(1105, 259, yGore, 245, visinaGore);
    DodajKombo(23017, 259, yDole - 15, 245);
    DodajPregled(1107, 259, yDole, 245, visinaDole);
}

void CSerijaDlgOsnova::CSablon::KolicinaOblasti(int y, int sirina, int visina, int ySpecifikacije,
                                                int yObostrano, int yBroja)
{
    DodajGrupu(ZA_PREVOD(L"Kolicina"), 259, y, sirina, visina);
    DodajPotvrdu(1071, ZA_PREVOD(L"Specifikacija"), 264, ySpecifikacije, 100);
    DodajPotvrdu(1008, ZA_PREVOD(L"Obostrano"), 264, yObostrano, 100);
    DodajTekst(-1, ZA_PREVOD(L"Broj serija"), 264, yBroja, 50);
    DodajPolje(1126, 316, yBroja - 2, 40);
}

void CSerijaDlgOsnova::CSablon::FunkcijaPromeneOblasti(int visina, int sirinaOznake, int yProcenta,
                                                       int yPreuzmi)
{
    DodajGrupu(ZA_PREVOD(L"Funkcija promene"), 510, 2, 148, visina);
    // The law rows take 69 units beside the label, so the pick buttons end at 584 + sirinaOznake.
    // The frame ends at 658, which leaves at most 74 for the label.
    Zakon(515, 14, sirinaOznake, 50);
    DodajPotvrdu(1015, ZA_PREVOD(L"Procenat od Dp"), 515, yProcenta, 130, BS_AUTOCHECKBOX);
    DodajPotvrdu(1013, ZA_PREVOD(L"Preuzmi sa crteza"), 515, yPreuzmi, 130, BS_AUTOCHECKBOX);
}

// The id of the line choice button differs between dialogs, so it is passed in and used both for
// binding and in OnCommand. The handler krajevi receives the notifications of both end buttons and
// is not owned here.
CSerijaDlgOsnova::CSerijaDlgOsnova(UINT idd, CWnd* parent, int izborCrta,
                                   ABitmapBtnSTNotificationHandler* krajevi)
    : CDialog(idd, parent), m_btnSpojnicaPoc(krajevi), m_btnSpojnicaKraj(krajevi),
      m_fnTipskaSipka(gfnStartKomandaTipskaSipkaZaSerije), m_nIzborCrta(izborCrta)
{
}

// Switches the dialog to editing and replaces the list of series. It has to come before
// PocetnaOplata and SvojaPozicija, which both decide by m_bEdit.
void CSerijaDlgOsnova::UrediSerije(CArray<CId> const& ids)
{
    m_bEdit = 1;
    m_aIdSerija.RemoveAll();
    for (int i = 0; i < ids.GetSize(); ++i)
        m_aIdSerija.Add(ids[i]);
}

bool CSerijaDlgOsnova::NizUglovaPozicije(CId const& pozicija, double ugao, int okoY,
                                         OCArray<CId> const& tipske, OCArray<CTransform> const& polozaji)
{
    // Cleared before the position is opened, so a failure leaves an empty array and not the angles
    // of the previous position.
    m_nizUglova.RemoveAll();
    CBaseManager mgr;
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
    if (!p) return false;
    CPoliLinija3d poli;
    p->DajKanonizovanuPolilinijuPozicije(poli);
    // The shape has been copied into poli, so the position can be closed before InitNizUglova,
    // which is given its id.
    mgr.closeobj(p);
    APozicijaSipke::InitNizUglova(pozicija, poli, ugao, okoY, tipske, polozaji, m_nizUglova, m_nUgao, 1,
                                  CToler::gDefltTol, nullptr, 0);
    return true;
}

bool CSerijaDlgOsnova::ZajednickiStil(EKlasaStilaKotiranja klasa)
{
    CString stil;
    // Starting from -1 makes "no common style" the answer unless Init reports a style. The working
    // series then gets an empty style name, not that of one of the series.
    int rezultat = -1;
    m_menadzerStilaKote.Init(m_aIdSerija, klasa, stil, rezultat);
    const bool zajednicki = rezultat >= 0;
    RadnaSerija().SetStilKotiranja(zajednicki ? stil : CString());
    return zajednicki;
}

// Tells whether the position is the one the edited series already belongs to. The first series of
// the list stands for the rest, and in a dialog for a new series the answer is false.
bool CSerijaDlgOsnova::SvojaPozicija(CId const& pozicija) const
{
    if (!m_bEdit || m_aIdSerija.GetSize() == 0) return false;
    CBaseManager mgr;
    S4Entity* s = mgr.getentR(m_aIdSerija[0]);
    if (!s) return false;
    const bool svoja = s->GetParent() == pozicija;
    mgr.closeent(s);
    return svoja;
}

void CSerijaDlgOsnova::PrikaziSegmentIKolicinu(int specifikacija, int obostrano)
{
    // The smallest spacing is 5 mm in drawing units: at 0.01 metres per unit that is 0.5. The
    // limits are set before OsveziSegment fills the fields.
    m_edE.SetMinRange(0.005 / m_dMpj);
    m_edN.SetMinRange(0);
    OsveziSegment(false);
    m_chkSpecifikacija.SetCheck(specifikacija ? BST_CHECKED : BST_UNCHECKED);
    m_chkObostrano.SetCheck(obostrano ? BST_CHECKED : BST_UNCHECKED);
}

// The order matters: the base call binds the controls through DoDataExchange, and PostaviIkone
// needs the buttons bound before it can give them icons.
void CSerijaDlgOsnova::Otvori(int prevod, bool ikonaProzora)
{
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, prevod);
    PostaviIkone(ikonaProzora);
}

void CSerijaDlgOsnova::PostaviIkone(bool ikonaProzora)
{
    CIkoneDijaloga::Ikone(*this, ikonaProzora, m_btnOK, m_btnCancel);
    CIkoneDijaloga::StiloviOplateIzgled(m_btnStilovi, m_btnOplate, m_btnIzgled);
    m_btnIzborCrta.SetIcon(CButtonST::hIconPodesavanje);
}

// Kraj 1 is the start and another value is the end. The stored value becomes -1 when that end has
// no connector or its value is not to be shown. It is updated even before the button has a window,
// so the button shows the right state once it is created.
void CSerijaDlgOsnova::OsveziDugmeSpojnice(int kraj, bool saVrednoscu, bool omoguci)
{
    CBitmapBtnSTSpojnica& dugme = kraj == 1 ? m_btnSpojnicaPoc : m_btnSpojnicaKraj;
    int& vrednost = kraj == 1 ? m_nSpojnicaPoc : m_nSpojnicaKraj;
    const int ima = kraj == 1 ? m_bSpojnicaPoc : m_bSpojnicaKraj;
    vrednost =
        ima && saVrednoscu ? CZajednickeGrupeSerije::DugmeSpojnice(RadnaSerija().DajTipPokazivaca(kraj)) : -1;
    if (dugme.m_hWnd)
    {
        dugme.EnableWindow(ima && omoguci ? TRUE : FALSE);
        dugme.Invalidate(FALSE);
    }
}

// Gives the working series' own line, not a copy; the pointer is borrowed and belongs to the
// series. A whole new line goes in through PostaviLinijuRadneSerije.
CLinijaSerije* CSerijaDlgOsnova::LinijaRadneSerije()
{
    return const_cast<CLinijaSerije*>(&RadnaSerija().GetLinijaSerije());
}

void CSerijaDlgOsnova::PostaviLinijuRadneSerije(CLinijaSerije const& linija)
{
    RadnaSerija().SetLinijaSerije(linija);
}

// False means that the combo box is not one of the shared ones, and OnCommand then goes on with
// its usual handling.
bool CSerijaDlgOsnova::NaKombo(int id)
{
    if (id == 1020)
        NaKomentar();
    else if (id == 1032)
        NaStil();
    else
        return false;
    return true;
}

void CSerijaDlgOsnova::NaKomentar()
{
    RadnaSerija().SetKomentar(
        CZajednickeGrupeSerije::ZapamtiKomentar(m_cbKomentar, m_nKomentar, m_strKomentar));
    PrecrtajZbog(false);
}

void CSerijaDlgOsnova::NaStil()
{
    RadnaSerija().SetStilKotiranja(CZajednickeGrupeSerije::IzabraniTekst(m_cbStil));
    PrecrtajZbog(true);
}

// The answer tells whether the id was one of the two end buttons, not whether something changed: a
// negative value is still answered with true, but leaves the pointer type alone. Button 22014 sets
// end 1 and 22015 sets end 2.
bool CSerijaDlgOsnova::NaSpojnicu(int id, int value)
{
    if (id != 22014 && id != 22015) return false;
    if (value >= 0)
        RadnaSerija().PostaviTipPokazivaca(id == 22014 ? 1 : 2, CZajednickeGrupeSerije::TipSpojnice(value));
    return true;
}

// The chosen line is collected in a local object, so cancelling the choice leaves the working
// series untouched.
bool CSerijaDlgOsnova::UzmiCrte(int tip)
{
    CLinijaSerije izabrana;
    if (!CZajednickeGrupeSerije::CrteIzDijaloga(RadnaSerija().GetLinijaSerije(), tip, izabrana)) return false;
    RadnaSerija().SetLinijaSerije(izabrana);
    return true;
}

void CSerijaDlgOsnova::OdustaniSaTipskim(OCArray<CId>& pozicije, OCArray<CTransform>& polozaji)
{
    // The dialog closes with IDCANCEL, which cannot be told from a plain cancel, so the flag is
    // what tells the caller that input was requested. The typical positions are deleted first, as
    // they are not used after this exit.
    m_nZahtevZaUnos = 1;
    CZajednickeGrupePromSerije::ObrisiTipskePozicije(pozicije, polozaji);
    EndDialog(IDCANCEL);
}

// One field stands for several offsets. When they differ, svi holds the marker kRazliciti and the
// field is left empty, so the marker is not shown as a number.
void CSerijaDlgOsnova::PrikaziOfsetSvih(CEditDoubleWithRange& polje, double svi)
{
    if (svi == SOfsetiPromSerije::kRazliciti)
        polje.SetEmpty(true);
    else
        polje.SetValue(svi, true);
}

// The reading side of PrikaziOfsetSvih: an empty field means that the differing offsets stay. With
// svi = 3, an entry of 5 gives true and v = 5, while 3 gives false. When the offsets differ, a
// typed number counts as new.
bool CSerijaDlgOsnova::NoviOfsetSvih(CEditDoubleWithRange& polje, double svi, double& v)
{
    if (polje.IsEmpty()) return false;
    v = polje.GetValue();
    return v != svi;
}

// Starts from the first typical bar, or from a null id when there is none. The function works on a
// local formwork id, so m_idOplata changes just on success; pozicija, however, is overwritten even
// when the answer is false.
bool CSerijaDlgOsnova::PostaviTipskuSipkuUOplatu(OCArray<CId> const& tipske, CId& pozicija,
                                                 CTransform& polozaj, std::function<void()> const& prvaOplata)
{
    pozicija = tipske.GetSize() > 0 ? tipske[0] : CId();
    CId oplata = m_idOplata;
    const bool bezOplate = oplata.IsNull();
    if (!m_fnTipskaSipka || !m_fnTipskaSipka(oplata, pozicija, polozaj, 0)) return false;
    m_idOplata = oplata;
    // The callback runs just for the first formwork, when none was set before the call.
    if (bezOplate && prvaOplata) prvaOplata();
    return true;
}

// Walks the direct children of the dialog. Since it enables without exception, controls that must
// stay off have to be disabled after it.
void CSerijaDlgOsnova::OmoguciSveKontrole()
{
    for (HWND w = ::GetWindow(m_hWnd, GW_CHILD); w; w = ::GetWindow(w, GW_HWNDNEXT))
        ::EnableWindow(w, TRUE);
}

// A control that the dialog's template does not have is skipped, so shared code can name it
// without checking.
void CSerijaDlgOsnova::Omoguci(int id, bool omoguci)
{
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(omoguci ? TRUE : FALSE);
}

// Has to run before RasporediPoljaOfseta moves a field, or the moved places would be taken for the
// original ones. The rectangles are kept in client coordinates, which MoveWindow expects for a
// child window.
void CSerijaDlgOsnova::ZapamtiMestaOfseta(int const* ofseti)
{
    for (int i = 0; i < 4; ++i)
        if (CWnd* e = GetDlgItem(ofseti[i]))
        {
            e->GetWindowRect(&m_rectOfset[i]);
            ScreenToClient(&m_rectOfset[i]);
        }
}

void CSerijaDlgOsnova::PrikaziSegment(CLinijaSerije const& linija, int k, bool procentualno, int decimale,
                                      double metaraPoJedinici, bool obavesti)
{
    CZajednickeGrupeSerije::OsveziSegment(
        {m_edL, m_edE, m_edN, m_chkKatanac, GetDlgItem(1115), GetDlgItem(1142)}, linija, k, procentualno,
        decimale, metaraPoJedinici, obavesti);
}

// The array redosled says which field goes to each remembered place: {1, 0, 2, 3} puts field 1 in
// place 0 and field 0 in place 1, and leaves the other two. A number outside 0 to 3 skips its
// place. If a field is named twice, it ends up in the later place.
void CSerijaDlgOsnova::RasporediPoljaOfseta(int const* ofseti, int const (&redosled)[4])
{
    for (int mesto = 0; mesto < 4; ++mesto)
    {
        const int strana = redosled[mesto];
        if (strana < 0 || strana > 3) continue;
        CWnd* e = GetDlgItem(ofseti[strana]);
        if (!e) continue;
        CRect sada;
        e->GetWindowRect(&sada);
        const CRect& cilj = m_rectOfset[mesto];
        // Just the corner is taken from the remembered place; the field keeps its own size.
        e->MoveWindow(cilj.left, cilj.top, sada.Width(), sada.Height());
    }
}

void CSerijaDlgOsnova::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, 22009, m_btnOplate);
    DDX_Control(dx, 22008, m_btnStilovi);
    DDX_Control(dx, 23079, m_btnIzgled);
    DDX_Control(dx, m_nIzborCrta, m_btnIzborCrta);
    DDX_Control(dx, 1109, m_edL);
    DDX_Control(dx, 1110, m_edE);
    DDX_Control(dx, 1124, m_edN);
    DDX_Control(dx, 1072, m_chkKatanac);
    DDX_Control(dx, 1020, m_cbKomentar);
    DDX_Control(dx, 1032, m_cbStil);
    DDX_Control(dx, 1071, m_chkSpecifikacija);
    DDX_Control(dx, 1008, m_chkObostrano);
    DDX_Control(dx, 22014, m_btnSpojnicaPoc);
    DDX_Control(dx, 22015, m_btnSpojnicaKraj);
}

BOOL CSerijaDlgOsnova::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    // The comment can also be typed, and typing sends no selection change, so 1020 is handled when
    // it loses focus as well.
    if ((kod == CBN_SELCHANGE || (kod == CBN_KILLFOCUS && id == 1020)) && NaKombo(id)) return TRUE;
    if (kod != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
    // This id is known only at run time, so it cannot be a case of the switch below.
    if (id == m_nIzborCrta)
    {
        NaIzborCrta();
        return TRUE;
    }
    switch (id)
    {
    // The click is consumed and does nothing, so it does not reach the base class.
    case 1025:
        return TRUE;
    case 22009:
        gfnStartDlgPozicijeIzDijaloga();
        // The formworks may have been changed in the dialog just closed, so the list is filled
        // again.
        NapuniListuOplata();
        return TRUE;
    case 22008:
        NaStiloveIzDijaloga();
        return TRUE;
    case 23079:
        NaIzgled();
        return TRUE;
    case 1009:
        // The check box must be read into its variable before the segment is shown, or the length
        // would appear in the previous mode.
        UpdateData(TRUE);
        OsveziSegment(true);
        return TRUE;
    case 1072:
        NaKatanac();
        return TRUE;
    case 10003:
    case 10004:
        NaDodajBrisi(id == 10003);
        return TRUE;
    case 10005:
        TipskaSipka();
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

BOOL CSerijaDlgOsnova::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr && (int)hdr->idFrom == kMestoListe && hdr->code == GVN_SELCHANGED)
    {
        const auto* nm = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
        if (result) *result = 0;
        return PromenaReda(nm->iRow);
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

// Rows count from 1. Returns -1 for a row outside the list, 0 for the row already chosen and 1 for
// a new choice. With 3 positions, rows 0 and 4 both give -1 and leave the choice as it was.
int CSerijaDlgOsnova::NoviRed(int red, bool oboji)
{
    if (red < 1 || red > m_nizPozicija.GetSize()) return -1;
    if (red == m_nIzabraniRed) return 0;
    // Colouring needs both the old and the new row, so it comes before m_nIzabraniRed is
    // overwritten.
    if (oboji) CListaPozicijaSerije::Oboji(m_listaPozicija, m_nIzabraniRed, red);
    m_nIzabraniRed = red;
    return 1;
}

void CSerijaDlgOsnova::OnEditNKillFocus(int id)
{
    switch (id)
    {
    case 1109:
        NaL();
        break;
    case 1110:
        NaE();
        break;
    case 1124:
        NaN();
        break;
    default:
        break;
    }
}

// Fills the combo box in the order of the array and returns the index of tekuca, or -1 when it is
// not there. If tekuca appears twice, the later index is returned.
int CSerijaDlgOsnova::DodajOplate(CComboBox& kombo, OCArray<CId> const& oplate, CId const& tekuca)
{
    int izbor = -1;
    CBaseManager mgr;
    for (int i = 0; i < oplate.GetSize(); ++i)
    {
        auto* o = dynamic_cast<COplata*>(mgr.getobjR(oplate[i]));
        // A formwork that cannot be opened still gets an empty line, because IzaberiOplatu uses
        // the same index for the combo box and the array.
        if (kombo.m_hWnd) kombo.AddString(o ? o->GetNazivSaRbr() : CString());
        if (o) mgr.closeobj(o);
        if (oplate[i] == tekuca) izbor = i;
    }
    return izbor;
}

// Takes the result of DodajOplate: -1 becomes the first entry, and with an empty list the answer
// is a null id.
CId CSerijaDlgOsnova::IzaberiOplatu(CComboBox& kombo, OCArray<CId> const& oplate, int izbor)
{
    if (izbor < 0) izbor = 0;
    if (kombo.m_hWnd) kombo.SetCurSel(izbor);
    return izbor < oplate.GetSize() ? oplate[izbor] : CId();
}

void CSerijaDlgOsnova::PostaviTekucuOplatu(CId const& oplata)
{
    CBaseManager mgr;
    if (CDokument* d = CDokument::getW(mgr))
    {
        d->SetTekucaOplata(oplata);
        mgr.closeobj(d);
    }
}

// Finds the formwork the dialog starts with. For a single edited series it is read through the
// owners: the series' parent is the position, and the position's parent is the formwork. When
// several series are edited, both ids are left as they are.
void CSerijaDlgOsnova::PocetnaOplata(bool vise, void (*oplateZaNovu)(OCArray<CId>&), bool postaviTekucu)
{
    if (m_bEdit && !vise)
    {
        m_idPozicija = RadnaSerija().GetParent();
        NadjiOplatuPozicije(m_idPozicija, m_idOplata);
    }
    else if (!m_bEdit)
    {
        NadjiTekucuOplatu(m_idOplata);
        OCArray<CId> oplate;
        oplateZaNovu(oplate);
        // JednaOd stands first, so an unsuitable formwork is replaced in m_idOplata even when
        // postaviTekucu is false. The flag decides just whether the replacement is also written to
        // the document.
        if (JednaOd(oplate, m_idOplata) && postaviTekucu) PostaviTekucuOplatu(m_idOplata);
    }
}

// When the position cannot be opened, oplata keeps its value, so the caller's earlier choice
// survives. NadjiTekucuOplatu behaves the same without a document.
bool CSerijaDlgOsnova::NadjiOplatuPozicije(CId const& pozicija, CId& oplata)
{
    CBaseManager mgr;
    S4Object* p = mgr.getobjR(pozicija);
    if (!p) return false;
    oplata = p->GetParent();
    mgr.closeobj(p);
    return true;
}

bool CSerijaDlgOsnova::NadjiTekucuOplatu(CId& oplata)
{
    CBaseManager mgr;
    CDokument const* d = CDokument::getR(mgr);
    if (!d) return false;
    oplata = d->GetTekucaOplata();
    mgr.closeobj(d);
    return true;
}

// Makes oplata one of the listed formworks and answers whether it had to be changed. With the list
// A, B, a value of C becomes A and gives true, while B stays and gives false. An empty list also
// gives false and changes nothing, so false does not prove that oplata is in the list.
bool CSerijaDlgOsnova::JednaOd(OCArray<CId> const& oplate, CId& oplata)
{
    for (int i = 0; i < oplate.GetSize(); ++i)
        if (oplate[i] == oplata) return false;
    if (oplate.GetSize() == 0) return false;
    oplata = oplate[0];
    return true;
}

// Handles the four fields of the whole line and leaves the segment fields to the base class.
void CLinijaSerijeDlgOsnova::OnEditNKillFocus(int id)
{
    switch (id)
    {
    case 1078:
        NaSumuL();
        break;
    case 1076:
        NaFn();
        break;
    case 1112:
        NaUgao();
        break;
    case 1111:
        // Only the height: the length shown in 1109 is not applied with it.
        NaVisinu();
        break;
    default:
        CSerijaDlgOsnova::OnEditNKillFocus(id);
        break;
    }
}

BOOL CLinijaSerijeDlgOsnova::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) != 1011 || HIWORD(wParam) != BN_CLICKED)
        return CSerijaDlgOsnova::OnCommand(wParam, lParam);
    NaRadijalno();
    return TRUE;
}

void CLinijaSerijeDlgOsnova::DoDataExchange(CDataExchange* dx)
{
    CSerijaDlgOsnova::DoDataExchange(dx);
    DDX_Control(dx, 1078, m_edSumaL);
    DDX_Control(dx, 1076, m_edFn);
    DDX_Control(dx, 1112, m_edUgaoA);
    DDX_Control(dx, 1111, m_edVisina);
    DDX_Control(dx, 1106, m_prikazLinije);
    DDX_Control(dx, 1011, m_chkRadijalno);
}

// An index that no longer exists on the line falls back to 0, for instance after the last segment
// was removed. A line without segments also gives 0.
int CLinijaSerijeDlgOsnova::TekuciSegment() const
{
    const int n = static_cast<int>(Linija().GetSegmenteLS().GetSize());
    const int k = m_prikazLinije.m_nTekuciSegment;
    return k >= 0 && k < n ? k : 0;
}

// Prepares a copy of the line with the typed total length. False covers both an unchanged value
// and a refused one, and in the second case kopija has already been written, so it may be used
// just after true.
bool CLinijaSerijeDlgOsnova::NovaSumaL(CLinijaSerije& kopija)
{
    const double v = m_edSumaL.GetValue();
    if (CZajednickeGrupeSerije::KaoPrikazano(m_edSumaL, Linija().GetSumaLzaDlg(CToler::gDefltTol), v))
        return false;
    kopija = Linija();
    return kopija.SetDuzinaSerije(v, Velicina(), CToler::gDefltTol, 0) != 0;
}

// A refusal returns before the working line or a field is touched.
void CLinijaSerijeDlgOsnova::NaDodajBrisi(bool dodaj)
{
    CLinijaSerije kopija(Linija());
    int novi = 0;
    const int k = TekuciSegment();
    if (!(dodaj ? kopija.DodajSegment(k, novi, Velicina(), CToler::gDefltTol)
                : kopija.BrisiSegment(k, novi, Velicina(), CToler::gDefltTol)))
        return;
    // The new line and its selected segment must be in place first, because the refreshes below
    // read their values from Linija and TekuciSegment.
    PrimeniSegmente(kopija, novi);
    OsveziUgao();
    OsveziSumuL();
    OsveziSegment(true);
    OsveziFn();
    OsveziRadijalno();
}

void CLinijaSerijeDlgOsnova::NaRadijalno()
{
    CLinijaSerije kopija(Linija());
    kopija.SetRadijalno(m_chkRadijalno.GetCheck() == BST_CHECKED, Velicina(), CToler::gDefltTol, 0);
    PrimeniRadijalno(kopija);
    OsveziSumuL();
    OsveziSegment(true);
    OsveziUgao();
    // Reads the state back from the line, so the check box ends up showing what the line holds and
    // not just what was clicked.
    OsveziRadijalno();
}

void CLinijaSerijeDlgOsnova::OsveziRadijalno()
{
    m_chkRadijalno.SetCheck(Linija().GetRadijalno() ? BST_CHECKED : BST_UNCHECKED);
    // The check box can be used just when the line allows both states; otherwise it merely shows
    // the one that applies.
    Omoguci(1011, Linija().MozeImatiObaStanjaRadijalnosti(CToler::gDefltTol) != 0);
    // Button 6 picks the angle in field 1112. It is offered when the line has a height and is not
    // radial.
    Omoguci(6, Linija().GetDuzinaVisine() != 0 && !Linija().GetRadijalno());
}

void CLinijaSerijeDlgOsnova::OsveziSumuL()
{
    m_edSumaL.SetValue(Linija().GetSumaLzaDlg(CToler::gDefltTol), true);
}

// One field serves two values: the radius when the line is a circle, and Fn for the other types.
void CLinijaSerijeDlgOsnova::OsveziFn()
{
    const bool krug = Linija().GetTipGeomLinije() == CLinijaSerije::eKrug;
    m_edFn.SetValue(krug ? Linija().GetRadijusKruga() : Linija().GetFn(), true);
}

void CLinijaSerijeDlgOsnova::OsveziUgao()
{
    m_edUgaoA.SetValue(CZajednickeGrupeSerije::UgaoUStepenima(Linija()), true);
}
