// The base of the five series dialogs: the buttons each of them has and their icons, the places
// of the side offset edits, the commands and notifications that do the same in each, and the
// builder of their templates with the common block every template ends with.
#pragma once

#include "classlib/CArray.h"
#include "classlib/CRect.h"
#include "classlib/CString.h"
#include "cmdbarseries/dialogs/ZajednickeGrupeSerije.h"
#include "entitystore/Serija.h"
#include "command/core/ManagerZaPromenuStilaKotiranjaPriEditu.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "command/positions/PozInfo.h"
#include "coresvc/OCArray.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Id.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "entitystore/UgaoSimY.h"
#include "geometryzvx/primitives/Transform.h"
#include "cmdbarseries/previews/EditWithCmndGCLinijaSerije.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "ui/DialogTemplate.h"
#include "uicontrols/BitmapBtnST.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/grid/GridCtrl.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/EditN.h"

#include <functional>
#include <vector>

class ASerija;
class CLinijaSerije;

class CSerijaDlgOsnova : public CDialog, public CEditNNotificationHandler
{
public:
    // The static whose place the position list takes.
    static constexpr int kMestoListe = 10001;

    // The selected row of the position list and the others.
    static constexpr COLORREF kBojaIzabranog = 0xFFE0E0;
    static constexpr COLORREF kBojaOstalih = 0xFFFFFF;
    // Places a typical bar as the source of a series (formwork, position, placement, option).
    using FnTipskaSipka = std::function<bool(CId&, CId&, CTransform&, int)>;

    // izborCrta is the id of the button that opens the choice of drawn bars; krajevi hears the
    // coupler buttons of the ends.
    CSerijaDlgOsnova(UINT idd, CWnd* parent, int izborCrta, ABitmapBtnSTNotificationHandler* krajevi);

    // Replaces the typical-bar placement (tests; the placement command is another module's).
    void PostaviTipskuSipku(FnTipskaSipka fn) { m_fnTipskaSipka = std::move(fn); }

    // The combos (NaKombo); pushbuttons 1025 (the hidden default), 22009, 22008, 23079, the choice
    // of drawn bars, "Tipska sipka" 10005 and the segment group's 1009 ("Procentualno"), 1072 (the
    // lock), 10003 and 10004 (add, delete); every other command goes to CDialog.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // A selection change in the position list goes to PromenaReda.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // "L=", "e=" and "n=" of the segment group.
    void OnEditNKillFocus(int id) override;

    // The buttons each series dialog has.
    CButtonST m_btnOK, m_btnCancel, m_btnOplate, m_btnStilovi, m_btnIzgled, m_btnIzborCrta;
    // The segment group's "L=", "e=", "n=" and lock.
    CEditDoubleWithRange m_edL{this}, m_edE{this};
    CEditIntegerWithRange m_edN{this};
    CButton m_chkKatanac;
    // The comment combo with its selection and text, and the dimension-style combo.
    CComboBox m_cbKomentar;
    int m_nKomentar = -1;
    CString m_strKomentar;
    CComboBox m_cbStil;
    // Set while the dialog edits the series of m_aIdSerija, clear for a new series.
    int m_bEdit = 0;
    CArray<CId> m_aIdSerija;
    // The side offset edits' places in the template: left, right, up, down.
    CRect m_rectOfset[4];
    // The value picked in the drawing for the request the dialog closed with (0 none).
    double m_dUnetaVrednost = 0.0;
    int m_nZahtevZaUnos = 0;
    // The series OK made.
    CId m_idNoveSerije;
    CParametriPrikazaEntiteta m_parametriPrikaza;
    // The dimension styles of the edited series.
    CManagerZaPromenuStilaKotiranjaPriEditu m_menadzerStilaKote;
    CButton m_chkSpecifikacija, m_chkObostrano;
    // The coupler buttons 22014 and 22015 of the ends, their values, and whether the position has
    // a coupler hook there.
    CBitmapBtnSTSpojnica m_btnSpojnicaPoc, m_btnSpojnicaKraj;
    int m_nSpojnicaPoc = 0, m_nSpojnicaKraj = 0;
    int m_bSpojnicaPoc = 0, m_bSpojnicaKraj = 0;
    // The position list of the dialogs that choose a position: its rows and images, the
    // formworks of the combo, the chosen formwork, position and row.
    CGridCtrl m_listaPozicija;
    CImageList m_slike;
    OCArray<SPozInfo> m_nizPozicija;
    OCArray<CId> m_aIdOplata;
    CId m_idOplata;
    CId m_idPozicija;
    int m_nIzabraniRed = -1;
    // The view angles of the chosen position and the one the series takes.
    OCArray<CUgaoSimY> m_nizUglova;
    int m_nUgao = 0;

    // A series dialog's template, with the groups of controls the series dialogs share.
    class CSablon : public CSablonDijaloga
    {
    public:
        using CSablonDijaloga::CSablonDijaloga;

        // The rows Dsp, Dsk, Fna, Fnb of the law of change from y down, 16 apart: the label at x,
        // the edit after it and its pick button.
        void Zakon(int x, int y, int sirinaOznake, int sirinaPolja);
        // The group "Ofset" at x, y with the edits of the sides left 23001, right 23013, up 23004,
        // down 23010 and of all sides 23007: all sides in a row between left and right, up above
        // and down below it; or left and right in a row, up, all sides and down in a column
        // between them.
        void OfsetiURedu(int x, int y);
        void OfsetiUKoloni(int x, int y);
        // The group "Segmenti serije" of the area dialogs at y in the left column, visina high:
        // "Procentualno", "L=", "e=", "n=" with edits sirinaPolja wide, the lock, "Dodaj", "Brisi".
        void SegmentiOblasti(int y, int visina, int sirinaPolja);
        // The group "Linija serije" at y in the left column: the series length 1078, the rise 1076,
        // the angle 1112 and the height 1111, each edit sirinaPolja wide with its pick button.
        void LinijaSerije(int y, int sirinaPolja);
        // The group "Podesavanje" at x, y: the bar's turns about its two axes, "Ugao" 10006 and
        // "Zamena mesta" 10007.
        void Podesavanje(int x, int y);
        // The static the position list takes the place of.
        void Lista(int x, int y, int w, int h);
        // The rows "L=" 1109, "e=" 1110 and "n=" 1124 of a segment group from y down, 16 apart: the
        // labels at x, the edits at xPolja sirinaPolja wide (0: the template's), the pick 3 at
        // xDugmeta, the unit 1115 (sirinaJedinice wide) and the count 1142 at xDesno with their
        // texts, the lock 1072 at xKatanca.
        void RedoviSegmenta(int x, int y, int xPolja, int sirinaPolja, int xDugmeta, int xDesno,
                            int sirinaJedinice, int xKatanca, wchar_t const* jedinica, wchar_t const* broj);
        // The left column of the dialogs in section: "Oplata" with the combo 1000 and 22009, the
        // position list, "Tipska sipka" 10005, "Krajevi" 22014 and 22015, manual display 23075 with
        // 10007, "Komentar" 1020 and "Izgled" 23079.
        void LevaKolonaPreseka();
        // The group "Segmenti serije" of the dialogs in section at 180, 2, visina high.
        void SegmentiPreseka(int visina, wchar_t const* jedinica, wchar_t const* broj);
        // The top of the left column of the area dialogs: "Oplata" visinaOplate high with the combo
        // 1000 at yKombo and 22009 beside it (hidden), the position list, "Tipska sipka" 10005 and
        // "Krajevi" at yKrajeva, sirinaKrajeva wide, with 22014 and 22015.
        void OplataIListaOblasti(int visinaOplate, int yKombo, int yListe, int visinaListe, int yKrajeva,
                                 int sirinaKrajeva);
        // "Komentar" of the area dialogs at y: the combo 1020 and "Izgled" 23079.
        void KomentarOblasti(int y);
        // The bar previews of the area dialogs with their view combos 23016 and 23017 above them:
        // 1105 at yGore, 1107 at yDole.
        void PrikaziSipkiOblasti(int yGore, int visinaGore, int yDole, int visinaDole);
        // "Kolicina" of the area dialogs at 259, y: "Specifikacija" 1071, "Obostrano" 1008 and
        // "Broj serija" 1126 on their rows.
        void KolicinaOblasti(int y, int sirina, int visina, int ySpecifikacije, int yObostrano, int yBroja);
        // "Funkcija promene" of the area dialogs at 510, 2: the law, "Procenat od Dp" 1015 and
        // "Preuzmi sa crteza" 1013 on their rows.
        void FunkcijaPromeneOblasti(int visina, int sirinaOznake, int yProcenta, int yPreuzmi);
    };

protected:
    // The working series.
    virtual ASerija& RadnaSerija() = 0;
    // The working series' line, as the series-line previews take and hand it.
    CLinijaSerije* LinijaRadneSerije();
    void PostaviLinijuRadneSerije(CLinijaSerije const& linija);
    // The coupler button of end kraj (1 start, 2 end): the working series' pointer kind where the
    // end has a coupler and saVrednoscu, else none; enabled only where the end has a coupler (and
    // omoguci).
    void OsveziDugmeSpojnice(int kraj, bool saVrednoscu, bool omoguci = true);
    // A choice in a combo, or leaving the comment combo 1020; false when the dialog has nothing to
    // do. The comment and the style combo 1032 go to NaKomentar and NaStil.
    virtual bool NaKombo(int id);
    // The working series takes the comment or the style of the combo, then PrecrtajZbog redraws
    // (stil for the style).
    virtual void NaKomentar();
    virtual void NaStil();
    virtual void PrecrtajZbog(bool /*stil*/) {}
    // "Tipska sipka" 10005.
    virtual void TipskaSipka() {}
    // A coupler button 22014 or 22015 chose value: the working series takes the pointer kind of
    // that end when the value is an option (0 and up); false for another control.
    bool NaSpojnicu(int id, int value);
    // The drawn bars chosen in their dialog (series kind tip) into the working series' line; false,
    // nothing changed, when none were chosen.
    bool UzmiCrte(int tip);
    // Cancel: the request of a pick closed (1) and the typical positions the dialog placed erased
    // with their placements.
    void OdustaniSaTipskim(OCArray<CId>& pozicije, OCArray<CTransform>& polozaji);
    // The edit of all sides shows the common offset svi, empty while the sides differ
    // (SOfsetiPromSerije::kRazliciti).
    static void PrikaziOfsetSvih(CEditDoubleWithRange& polje, double svi);
    // The common offset typed in polje into v; false when polje is empty or shows svi.
    static bool NoviOfsetSvih(CEditDoubleWithRange& polje, double svi, double& v);
    // The typical bar placed by m_fnTipskaSipka in m_idOplata (which it may choose) over the first
    // of the earlier ones (tipske): its position and placement, and prvaOplata run when the dialog
    // had no formwork before; false, nothing changed, when none was placed.
    bool PostaviTipskuSipkuUOplatu(OCArray<CId> const& tipske, CId& pozicija, CTransform& polozaj,
                                   std::function<void()> const& prvaOplata = {});
    // Every control of the dialog enabled.
    void OmoguciSveKontrole();
    // The control id enabled or disabled, when the dialog has it.
    void Omoguci(int id, bool omoguci);

    // f(s, mgr) for each edited series of kind S, opened in mgr for reading (upis: for writing) and
    // closed after.
    template <class S, class F> void ZaSvakuSeriju(F&& f, bool upis = false) const
    {
        CBaseManager mgr;
        for (int i = 0; i < m_aIdSerija.GetSize(); ++i)
        {
            auto* s = dynamic_cast<S*>(upis ? mgr.getentW(m_aIdSerija[i]) : mgr.getentR(m_aIdSerija[i]));
            if (!s) continue;
            f(*s, mgr);
            mgr.closeent(s);
        }
    }

    // Whether every edited series of kind S defines its position: only those count in the schedule.
    template <class S> bool SveDefinisu() const
    {
        bool sve = true;
        ZaSvakuSeriju<S>([&](S& s, CBaseManager&) { sve = sve && s.GetOriginalna() != 0; });
        return sve;
    }

    // The formwork of the first opening: for one edited series its position's; for a new series the
    // current formwork, or the first of those oplateZaNovu gives when it is not one of them (which
    // then becomes current with postaviTekucu). Several edited series leave it as it is.
    void PocetnaOplata(bool vise, void (*oplateZaNovu)(OCArray<CId>&), bool postaviTekucu);

    // The view angles of the position's canonical polyline into m_nizUglova and the chosen one into
    // m_nUgao, from ugao and okoY (kBezUgla: the first), with the typical bars' positions and
    // placements; false, the list empty, without the position.
    bool NizUglovaPozicije(CId const& pozicija, double ugao, int okoY, OCArray<CId> const& tipske,
                           OCArray<CTransform> const& polozaji);

    // The working series takes the style the edited series share (of the class); false, no style,
    // when they differ.
    bool ZajednickiStil(EKlasaStilaKotiranja klasa);

    // Whether the (first) edited series lies on the position.
    bool SvojaPozicija(CId const& pozicija) const;

    // What several edited series of kind S share, as their three-state boxes show it: the schedule,
    // both sides and manual display (into rucno), and the comment; the ends with a coupler and the
    // pointer kinds they agree on go to the working series and OsveziKraj. ostalo gets each series.
    struct SViseSerija
    {
        CZajednickeGrupeSerije::SZajednicko<int> specifikacija, obostrano, rucno;
        CZajednickeGrupeSerije::SZajednicko<CString> komentar;
    };
    template <class S, class F> SViseSerija ProcitajViseSerija(CButton& rucno, F&& ostalo)
    {
        SViseSerija v;
        CZajednickeGrupeSerije::SSpojniceSerija spojnice;
        ZaSvakuSeriju<S>(
            [&](S& s, CBaseManager&)
            {
                v.specifikacija.Dodaj(s.GetSpecifikacija() ? 1 : 0);
                v.obostrano.Dodaj(s.GetObostrano() ? 1 : 0);
                v.rucno.Dodaj(s.DajRucnoPodesavanjePrikaza() ? 1 : 0);
                v.komentar.Dodaj(s.GetKomentar());
                ostalo(s);
                spojnice.Dodaj(s);
            });
        spojnice.Primeni(RadnaSerija(), m_bSpojnicaPoc, m_bSpojnicaKraj,
                         [&](int kraj, bool slazu) { OsveziKraj(kraj, slazu); });
        m_chkSpecifikacija.SetCheck(v.specifikacija.Stanje());
        m_chkObostrano.SetCheck(v.obostrano.Stanje());
        rucno.SetCheck(v.rucno.Stanje());
        return v;
    }
    // OK of several series of kind S in section: each takes the boxes of the schedule, both sides
    // and manual display (rucno) that are not indeterminate, the comment and the style when given,
    // ostalo's own values, and the pointer kinds of the ends that show a common marker (poc, kraj).
    template <class S, class F>
    void UpisiSerije(CButton& rucno, CString const& komentar, CString const& stil, bool poc, bool kraj,
                     F&& ostalo)
    {
        using SPolje = CZajednickeGrupeSerije::STrostanjsko<S>;
        const SPolje polja[] = {
            {m_chkSpecifikacija, [](S& s, int v) { s.SetSpecifikacija(v); }},
            {m_chkObostrano, [](S& s, int v) { s.SetObostrano(v); }},
            {rucno, [](S& s, int v) { s.PostaviRucnoPodesavanjePrikaza(v); }},
        };
        ZaSvakuSeriju<S>(
            [&](S& s, CBaseManager&)
            {
                CZajednickeGrupeSerije::UpisiTrostanjska(s, polja);
                if (!komentar.IsEmpty()) s.SetKomentar(komentar);
                if (!stil.IsEmpty()) s.SetStilKotiranja(stil);
                ostalo(s);
                CZajednickeGrupeSerije::UpisiSpojnice(s, RadnaSerija(), poc, kraj);
            },
            true);
    }
    // The coupler button of an end as the working series shows it (OsveziDugmeSpojnice).
    virtual void OsveziKraj(int kraj, bool saVrednoscu) { OsveziDugmeSpojnice(kraj, saVrednoscu); }

    // "e=" (razmak) or "n=" left: the working line with the spacing or count typed for segment k,
    // when it takes it, goes to primeni; the segment is shown anew.
    template <class F> void NaRazmakIliBroj(bool razmak, int k, F&& primeni)
    {
        CLinijaSerije const& linija = RadnaSerija().GetLinijaSerije();
        CLinijaSerije nova;
        if (razmak ? CZajednickeGrupeSerije::SaRazmakom(linija, k, m_edE.GetValue(), nova)
                   : CZajednickeGrupeSerije::SaBrojemKomada(linija, k, m_edN.GetValue(), nova))
            primeni(nova);
        OsveziSegment(true);
    }

    // The segment group at the opening (spacings from 5 mm, counts from 0, the current segment
    // shown) and the boxes of the schedule and of both sides.
    void PrikaziSegmentIKolicinu(int specifikacija, int obostrano);

    // The opening every series dialog begins with: the dialog translated (prevod, as
    // CTranslator::TranslateDialog takes it) and the icons (PostaviIkone).
    void Otvori(int prevod, bool ikonaProzora);

    // The dialog edits the series of ids.
    void UrediSerije(CArray<CId> const& ids);
    // The icons of the window and of the buttons every series dialog has.
    void PostaviIkone(bool ikonaProzora);
    // The places in the client area of the side offset edits, the first four of ofseti (left,
    // right, up, down).
    void ZapamtiMestaOfseta(int const* ofseti);
    // The side offset edits, the first four of ofseti, where a preview shows their sides: place i
    // takes the edit of side redosled[i], which keeps its size.
    void RasporediPoljaOfseta(int const* ofseti, int const (&redosled)[4]);
    void DoDataExchange(CDataExchange* dx) override;
    // Segment k of the line in the segment group (CZajednickeGrupeSerije::OsveziSegment).
    void PrikaziSegment(CLinijaSerije const& linija, int k, bool procentualno, int decimale,
                        double metaraPoJedinici, bool obavesti);

    // The formwork combo: the names of the formworks (while the combo has a window) and the index
    // of tekuca among them, -1 when it is not one of them; then entry izbor selected, the first
    // for -1, and the formwork selected (null without formworks).
    static int DodajOplate(CComboBox& kombo, OCArray<CId> const& oplate, CId const& tekuca);
    static CId IzaberiOplatu(CComboBox& kombo, OCArray<CId> const& oplate, int izbor);
    // The document's current formwork.
    static void PostaviTekucuOplatu(CId const& oplata);
    // The formwork holding the position, and the document's current formwork, into oplata; false,
    // oplata unchanged, without the position or the document.
    static bool NadjiOplatuPozicije(CId const& pozicija, CId& oplata);
    static bool NadjiTekucuOplatu(CId& oplata);
    // oplata stays when it is one of oplate, else it becomes the first of them (unchanged without
    // any); true when it changed.
    static bool JednaOd(OCArray<CId> const& oplate, CId& oplata);

    // What the common commands call.
    virtual void NapuniListuOplata() = 0;
    virtual void NaStiloveIzDijaloga() = 0;
    virtual void NaIzgled() = 0;
    virtual void NaIzborCrta() = 0;
    virtual void OsveziSegment(bool obavesti) = 0;
    virtual void NaKatanac() = 0;
    virtual void NaDodajBrisi(bool dodaj) = 0;
    virtual void NaL() = 0;
    virtual void NaE() = 0;
    virtual void NaN() = 0;
    // Row red (1-based) of the position list: -1 outside the list, 0 when it is the chosen row,
    // else 1 with the row chosen (and the list recoloured with oboji).
    int NoviRed(int red, bool oboji);
    // A click on row red (1-based) of the position list; a dialog without the list has none.
    virtual BOOL PromenaReda(int) { return FALSE; }

    // The decimals and metres per unit of the lengths shown.
    int m_nDecimale = 2;
    double m_dMpj = 0.01;
    FnTipskaSipka m_fnTipskaSipka;

private:
    int m_nIzborCrta;
};

// The base of the series dialogs in section that show the group "Linija serije" of the series
// line: its length 1078, rise 1076 (the radius of a circle), angle 1112 and height 1111.
class CLinijaSerijeDlgOsnova : public CSerijaDlgOsnova
{
public:
    using CSerijaDlgOsnova::CSerijaDlgOsnova;

    // "Radijalno" clicked (NaRadijalno); every other command goes to CSerijaDlgOsnova.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The group's edits; every other one goes to CSerijaDlgOsnova.
    void OnEditNKillFocus(int id) override;

    CEditDoubleWithRange m_edSumaL{this}, m_edFn{this}, m_edUgaoA{this}, m_edVisina{this};
    // The preview 1106 of the series line and "Radijalno" 1011.
    CEditWithCmndGCLinijaSerije m_prikazLinije;
    CButton m_chkRadijalno;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    // The working series' line.
    virtual CLinijaSerije const& Linija() const = 0;
    // The size by which the line places its bars.
    virtual double Velicina() const = 0;
    // The segment the line preview has chosen; 0 until it has chosen one of this line.
    int TekuciSegment() const;
    // The line with the series length of "Suma L" into kopija; false when the length is as shown
    // or the line refuses it.
    bool NovaSumaL(CLinijaSerije& kopija);
    // Segment k added after the current one or the current one deleted; the working line takes the
    // copy through PrimeniSegmente, which also chooses segment novi, and the group is shown anew.
    void NaDodajBrisi(bool dodaj) override;
    virtual void PrimeniSegmente(CLinijaSerije const& kopija, int novi) = 0;
    // "Radijalno" clicked: the working line takes the copy through PrimeniRadijalno.
    void NaRadijalno();
    virtual void PrimeniRadijalno(CLinijaSerije const& kopija) = 0;
    // "Radijalno" shows the line, enabled where the line can be both; the height pick 6 only for a
    // line with a height that is not radial.
    void OsveziRadijalno();
    // The group shows the line.
    void OsveziSumuL();
    void OsveziFn();
    void OsveziUgao();
    // What the group's edits call.
    virtual void NaSumuL() = 0;
    virtual void NaFn() = 0;
    virtual void NaUgao() = 0;
    virtual void NaVisinu() = 0;
};
