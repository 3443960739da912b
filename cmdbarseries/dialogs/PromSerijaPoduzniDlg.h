// The dialog of a variable series in longitudinal section: a new series from the series line and
// area entered in the drawing, one existing series or several at once. It works on a series and
// a variable position of its own that its three previews draw; only OK writes to the drawing.
#pragma once

#include "cmdbarseries/dialogs/OblastSerijeDlgOsnova.h"
#include "cmdbarseries/previews/AInterfaceKaDijalogu2.h"
#include "cmdbarseries/previews/EditWithCmndGCOblastSerije.h"
#include "cmdbarseries/previews/EditWithCmndGCPrikazSipke.h"
#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "command/core/ManagerZaPromenuStilaKotiranjaPriEditu.h"
#include "command/positions/PozInfo.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "entitystore/UgaoSimY.h"
#include "geometryzvx/primitives/Transform.h"
#include "settings/KlasaStilaKotiranja.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "uicontrols/grid/GridCtrl.h"
#include "uicontrols/BitmapBtnST.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/EditN.h"
#include "uicontrols/ExtComboBox.h"

#include <functional>
#include <span>

class CGeometrijaSipke;
class CPromSerijaUpoduznomPreseku;
class CToler;

class CPromSerijaPoduzniDlg : public COblastSerijeDlgOsnova,
                              public AExtComboBoxNotificationHandler,
                              public ABitmapBtnSTNotificationHandler
{
public:
    enum
    {
        IDD = 10009,
        kVrstaPrikazaGore = 23016,
        kVrstaPrikazaDole = 23017,
        kOplata = 1000,
        kTipskaSipka = 10005,
        kUgao = 10006,
        kZamenaMesta = 10007,
        kIzborCrta = 10008,
        kSpecifikacija = 1071,
        kObostrano = 1008,
        kRucnoPodesavanje = 23075,
        kBrojSerija = 1126,
        kKomentar = 1020,
        kStil = 1032,
        kIzgled = 23079,
        kKruzici = 23101,
        kPreklop = 1122,
        // The strip of 16-pixel images of the position list.
        kSlikePozicija = 22000,
    };
    // The law edits Dsp, Dsk, Fna, Fnb with their labels and pick buttons; the offset edits L,
    // R, U, D and all sides.
    static constexpr int kZakon[4] = {1116, 1117, 1120, 1121};
    static constexpr int kOznakaZakona[4] = {1129, 1131, 1133, 1135};
    static constexpr int kPikZakona[4] = {9, 10, 11, 12};
    static constexpr int kOfset[5] = {23001, 23013, 23004, 23010, 23007};
    // The style class of series in longitudinal section.
    static constexpr EKlasaStilaKotiranja kKlasaStila = SerijaUPoduznomPreseku;

    explicit CPromSerijaPoduzniDlg(CWnd* parent = nullptr);
    ~CPromSerijaPoduzniDlg() override;
    CPromSerijaPoduzniDlg(const CPromSerijaPoduzniDlg&) = delete;
    CPromSerijaPoduzniDlg& operator=(const CPromSerijaPoduzniDlg&) = delete;

    // The module's template of the dialog.
    static void RegistrujResurse(HINSTANCE module);

    // Hand-over before the first showing: a new series from the entered line and area, or the
    // series to edit (one is read into the working series).
    void PostaviLinijuIOblastSerije(CLinijaSerije const& linija, COblastSerije const& oblast);
    void PostaviSerijeZaIzmenu(CArray<CId> const& ids);

    // What the previews ask of the dialog.
    void OsveziPodatkeSegmenta() override;
    void PromenaSegmenta(int) override;
    double DajOfsetL() override { return s_dOfsetL; }
    double DajOfsetR() override { return s_dOfsetR; }
    int ViseSerija() override { return m_bEdit && m_aIdSerija.GetSize() > 1 ? 1 : 0; }
    int UredjivanjeSerije() override { return m_bEdit; }
    ASerija* DajSeriju() override;
    CVarPozicijaSipke* DajPoziciju() override { return m_pPozicija; }
    void CrtajSeriju(CCmndGfxContext* gc) override;
    CArray<int> const* DajSegmenteSaCrteza() override { return &m_aSegmentiSaCrteza; }
    int DajBojuSerije() override;

    // The lap of a circular bar: the radius follows a changed lap in proportion, and a lap of
    // 0.9 of the circumference or more becomes 0.899 of it. False for a bar that is no circle.
    static bool NoviKrug(CGeometrijaSipke const& stari, double preklop, CToler const& tol,
                         CGeometrijaSipke& novi);
    // The lap typed for the working position's circular bar; false, the previous geometry kept,
    // when the position refuses the laps.
    bool PromeniPreklop(double preklop);

    // OK is open unless the working series defines its position alone and the laws no longer
    // fit the position's area and line.
    bool OkOmogucen() const;

    // The chosen position P: the working series defines a new variable position made from a
    // constant P, else it keeps the edited series' flag on its own position or uses P's laws; the
    // working position copies P. Then a chosen grid row also rebuilds the laws (unless an edited
    // series stays on its own position), takes P's additional mark and clears the couplers.
    void PromenaPozicije(CId const& pozicija);
    void IzborReda(CId const& pozicija);
    // The coupler flags from the working series' position, kind 3 hooks at its two ends.
    void ProcitajSpojnice();
    int DajSpojnicu(int kraj) const { return kraj == 1 ? m_bSpojnicaPoc : m_bSpojnicaKraj; }

    // OK of a new series on the chosen position; false, nothing made, when the position cannot
    // take it.
    bool NapraviNovuSeriju(CString const& stil, CString const& komentar);
    // OK of one edited series: it goes to the chosen position, made variable when it may be;
    // false, nothing written, when that position cannot carry a variable series.
    bool UpisiJednuSeriju(CString const& stil, CString const& komentar);
    // Cancel: the positions "Tipska sipka" made go again.
    void ObrisiTipskePozicije();

    // The formworks holding positions that a new series of this kind may take.
    static void NadjiOplateSaPodobnimPozicijama(OCArray<CId>& oplate);

    void DoDataExchange(CDataExchange* dx) override;
    // Without a usable position for a new series only "Tipska sipka" and Cancel stay usable.
    BOOL OnInitDialog() override;
    // The client rectangles of the side offset edits L, R, U, D as laid out in the template.
    RECT const& DajMestoStrane(int i) const { return m_rectOfset[i]; }

    // A new series that cannot be made, or an edited one that cannot go to the chosen position,
    // keeps the dialog open after "Greska".
    void OnOK() override;
    void OnCancel() override;

    CPromSerijaUpoduznomPreseku* DajRadnuSeriju() const { return m_pSerija; }
    void PostaviIzabranuPoziciju(CId const& pozicija) { m_idPozicija = pozicija; }
    CId const& DajIzabranuPoziciju() const { return m_idPozicija; }
    void DodajTipskuPoziciju(CId const& pozicija, CTransform const& t);

    // Remembered by the module between openings.
    static inline int s_bProcentualno = 0, s_bObostrano = 0, s_bPreuzmiSaCrteza = 0, s_bRucnoPodesavanje = 0,
                      s_bSpecifikacija = 1;
    static inline double s_dOfsetL = 0.0, s_dOfsetR = 0.0, s_dOfsetU = 0.0, s_dOfsetD = 0.0,
                         s_dOfsetSvi = 0.0;

    CComboBox m_cbPrikazGore, m_cbPrikazDole;

    // The controls' notifications.
    void OnEditNKillFocus(int id) override;
    void OnExtComboBoxSelChanged(int id, int index) override;
    void OnEnumChosen(int id, int value) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PrecrtajZbog(bool stil) override;
    bool NaKombo(int id) override;

    // The start of a showing with a usable position (or an edited series).
    BOOL Pokreni();
    // A row of the position list (1-based) chosen; FALSE outside the list.
    BOOL PromenaReda(int red) override;
    void PromenaOplate(int indeks);
    void TipskaSipka() override;
    // The edits of the segment group, the law of change, the lap and the offsets, and the
    // buttons of the adjustment group, as their controls run them.
    void NaL() override;
    void NaE() override;
    void NaN() override;
    void PosleDodajBrisi(int novi) override;
    void NaZakon(int koja);
    void NaProcenat();
    void NaPreuzmiSaCrteza();
    void NaPreklop();
    // strana 0 left, 1 right, 2 up, 3 down.
    void NaOfset(int strana);
    void NaOfsetSvi();
    void NaObrtanje(int id);
    void SledeciUgao();
    void NaZamenaMesta();
    void NaZahtev(int zahtev);
    // The module-wide "Specifikacija" after a click on 1071: several series that do not all
    // define their positions leave it off.
    void NaSpecifikaciju();
    // The drawn bars, the appearance and the dimension style from their dialogs.
    void NaIzborCrta() override;
    void NaIzgled() override;
    void NaStiloveIzDijaloga() override;

    // What the controls show.
    void OsveziSegment(bool obavesti) override;
    void OsveziSumuL();
    void OsveziZakon(bool obavesti);
    void OsveziOznakeZakona();
    void OsveziOfsete();
    // The side edits moved to where the lower preview shows their sides.
    void RasporediOfsete();
    void PrimeniOkPravilo();
    void PrimeniPraviloZamene();
    void PrimeniPraviloIzboraCrta();
    // The current segment of the series line (-1 for a line without segments) and of the bar.
    int TekuciSegmentSipke() const { return m_prikazGore.DajTekuciSegment(); }
    // The working position's bar is a polyline.
    bool PoliSipka() const;

    // The position list: the eligible positions of a formwork in number order, the wished one
    // (else the document's current one, else row 1) selected.
    void NapuniListuPozicija(CId const& oplata, CId pozicija);
    void NapuniListuOplata() override;
    // The row image: variable, stirrup or bar, greyed without pieces, empty without instances.
    static int SlikaReda(SPozInfo const& red);
    // The mode of the eligible positions: 2 for a new series, 0 for an edited defining series,
    // 1 for one that is not.
    int ModListe() const;

    // A view combo's new choice: kept for all variable dialogs and given to its preview.
    void NaVrstuPrikaza(int id);
    // The grid of the position list in the place of its placeholder.
    void NapraviListu();

    // The view kinds of the bar previews as bits of a mask.
    enum
    {
        kVrsta0 = 1 << 0,
        kVrsta1 = 1 << 1,
        kVrsta2 = 1 << 2,
        kSveVrste = 0x1F,
    };

    // The dialog's controls.
    CButtonST m_btnUgao;
    CEditDoubleWithRange m_edOfset[5];
    CButton m_chkRucnoPodesavanje, m_chkOkoX, m_chkOkoY;
    CEditIntegerWithRange m_edBrojSerija;
    CEditDoubleWithRange m_edZakon[4];
    CEditDoubleWithRange m_edPreklop;
    CExtComboBox m_cbOplata;
    CBitmapBtnSTKruzichiNaDuzi m_btnKruzici;

    int DajKruzice() const { return m_nKruzici; }
    int DajStanjeSpojnice(int kraj) const { return kraj == 1 ? m_nSpojnicaPoc : m_nSpojnicaKraj; }

private:
    // The opening of several series: what they share.
    void ZajednickaPodesavanja();
    // The working series (and a defining series' position) take the area and its line; the
    // laws are made anew when they no longer fit.
    void PostaviOblastILiniju(COblastSerije const& oblast, CLinijaSerije const& linija);
    // After an offset: the area and its line become the working ones and the controls follow.
    void PosleOfseta(COblastSerije const& oblast, CLinijaSerije const& linija);
    // The line changed by an edit: the area preview refills and refits, the series views are
    // redrawn and OK follows the laws.
    void PrimeniLiniju(CLinijaSerije const& linija);
    // Redraws the bar previews whose view kind is in the mask (bit per kind).
    void Precrtaj(int maska);
    void Zumiraj(int maska, int recompute);
    void NapuniNizUglova();
    // The controls disabled with their labels emptied, orbiting off in the bar previews, and
    // "Procentualno" and "Preuzmi sa crteza" off.
    void Iskljuci(std::span<const int> kontrole);
    // Several series: OK writes what they share or what was changed.
    void UpisiViseSerija(CString const& stil, CString const& komentar);
    // The picked value of the last request.
    void PrimeniZahtev();
    // Writes the display parameters, circles and manual display into a series.
    void UpisiPrikaz(CPromSerijaUpoduznomPreseku& s) const;

    int m_nKruzici = 0;
    OCArray<CId> m_aTipskePozicije;
    OCArray<CTransform> m_aTipskeTransformacije;
    CPromSerijaUpoduznomPreseku* m_pSerija = nullptr;
    CVarPozicijaSipke* m_pPozicija = nullptr;
    CArray<int> m_aSegmentiSaCrteza;

    APromSerija& RadnaSerija() override;
    CVarPozicijaSipke& RadnaPozicija() override;
};
