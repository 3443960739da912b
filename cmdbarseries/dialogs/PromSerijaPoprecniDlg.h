// The dialog of a variable series in cross section: the working series and position it edits on
// copies, the answers it gives the series-line preview and the bar previews, the picked values it
// applies when shown again and the offsets of its series line.
#pragma once

#include "cmdbarseries/dialogs/SerijaDlgOsnova.h"
#include "cmdbarseries/dialogs/ZajednickeGrupeSerije.h"
#include "cmdbarseries/previews/AInterfaceKaDijalogu.h"
#include "cmdbarseries/previews/AInterfaceKaDijalogu2.h"
#include "cmdbarseries/previews/EditWithCmndGCLinijaSerije.h"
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
#include "uicontrols/MixedFontStatic.h"

#include <functional>

class CPodaciZaDCCrtanjePSPop;
class CPromSerijaUpoprecnomPreseku;
class CVarPozicijaSipke;

class CPromSerijaPoprecniDlg : public CLinijaSerijeDlgOsnova,
                               public AExtComboBoxNotificationHandler,
                               public ABitmapBtnSTNotificationHandler
{
public:
    enum
    {
        IDD = 10010,
        // The strip of 16-pixel images of the position lists.
        kSlikePozicija = 22000,
        kOplata = 1000,
        kVrstaPrikaza1105 = 23018,
        kVrstaPrikaza1107 = 23019,
        kSpecifikacija = 1071,
        kObostrano = 1008,
        kRucnoPodesavanje = 23075,
        kKomentar = 1020,
        kStil = 1032,
        kBrojSerija = 1128,
    };

    explicit CPromSerijaPoprecniDlg(CWnd* parent = nullptr);
    ~CPromSerijaPoprecniDlg() override;
    // Draws the dialog's template and registers it with the module.
    static void RegistrujResurse(HINSTANCE module);
    CPromSerijaPoprecniDlg(const CPromSerijaPoprecniDlg&) = delete;
    CPromSerijaPoprecniDlg& operator=(const CPromSerijaPoprecniDlg&) = delete;

    // The line from the series jig of a new series.
    void UcitajLinijuSerije(CLinijaSerije const& linija);
    // The series to edit; one of them is read into the working series and the statics.
    void PostaviSerijeZaIzmenu(CArray<CId> const& ids);
    // Hands the line to the working series (and to a defining series' position as its area
    // line), sets kind 5 in the previews and refills the line preview's cache.
    void PostaviLiniju(CLinijaSerije const& linija);
    CLinijaSerije const& Linija() const override;

    // A pick button: its request, the percentage flag cleared for the lengths of 3 and 7.
    void ZahtevajUnos(int zahtev);
    // Applies the picked value of the request the dialog was closed with (2 to 10).
    void PrimeniZahtev();

    // Offset edits: left 0, right 1, up 2, down 3; false, the static kept, when refused.
    bool PromeniOfset(int strana, double vrednost);
    // The common offset, in two passes; false when no side moved.
    bool PromeniSveOfsete(double vrednost);
    // What the five offset edits show (NaN: empty); also sets the common value.
    void PrikazaniOfseti(double prikaz[5]) const;
    // The bar angle typed in degrees; false when refused or unchanged.
    bool PromeniUgao(double stepeni);
    // The segment length typed into "L=" (a percentage in percentage mode).
    bool PromeniDuzinuSegmenta(double vrednost);

    // Marker type of an end button's state; -1 when the state changes nothing.
    static int TipPokazivacaZaStanje(int stanje);
    // End button state shown for a marker type.
    static int StanjeZaTipPokazivaca(int tip);
    // The end button reported its new state.
    void PromenaStanjaKraja(int kraj, int stanje);

    // The position's angle list without a given angle; keeps the chosen entry's angle and its
    // rotation about the longitudinal axis.
    void IzracunajUgaoPozicije(CId const& pozicija);
    // The dots of 1106 are half the bar diameter of the position's shaping item; a grade or item
    // the standard lacks keeps them as they were.
    void PostaviVelicinuTacke(CId const& pozicija);
    // OK asks first when every law of change of the position is constant, or there is none.
    static bool SviZakoniKonstantni(CVarPozicijaSipke const& pozicija);
    // 10007 only with manual display and not for several series.
    bool OmogucenIzborCrta() const { return !ViseSerija() && s_bRucnoPodesavanje; }
    // A three-state option box clicked: on unless it was checked (indeterminate turns it on).
    static int KliknutaOpcija(int stanje) { return stanje == 1 ? 0 : 1; }

    static constexpr double kBezUgla = 5 * 3.14159265358979323846;
    static inline int s_bProcentualno = 0, s_bObostrano = 0, s_bRucnoPodesavanje = 0, s_bSpecifikacija = 1;
    static inline SOfsetiPromSerije s_ofseti;

    CPromSerijaUpoprecnomPreseku* m_pSerija = nullptr;
    CVarPozicijaSipke* m_pPozicija = nullptr;
    CEditWithCmndGCPrikazSipke m_prikaz1105;
    CEditWithCmndGCPrikazSipke m_prikaz1107;
    int m_nStanjePoc = 0, m_nStanjeKraj = 0;
    CArray<int> m_aSegmentiSaCrteza;
    OCArray<CId> m_nizNovihPozicija;
    OCArray<CTransform> m_nizTransformacija;
    double m_dUgaoUnosa = 0.0;
    int m_nObrtanjeUgla = 0;

    // The answers to the series-line preview.
    class CZaLiniju : public AInterfaceKaDijalogu
    {
    public:
        explicit CZaLiniju(CPromSerijaPoprecniDlg& d) : m_d(d) {}
        void PromenjenSegment(int) override { m_d.OsveziSegment(true); }
        double DajOfsetPocetka() override { return m_d.OfsetL(); }
        double DajOfsetKraja() override { return m_d.OfsetR(); }
        double DajOfsetGore() override { return m_d.OfsetGore(); }
        double DajOfsetDole() override { return m_d.OfsetDole(); }
        CLinijaSerije* DajLinijuSerije() override;
        void PostaviLinijuSerije(CLinijaSerije const& linija) override { m_d.PostaviLiniju(linija); }
        ASerija* DajSerijuUOsnovi() override { return nullptr; }
        ASerija* DajSerijuUPreseku() override;
        int ViseSerija() override { return m_d.ViseSerija(); }
        int Uredjivanje() override { return m_d.m_bEdit; }
        void ZumirajOstalePrikaze(int recompute) override;
        void ZumirajLinijuSerije(int recompute) override;
        double DajUgaoPreseka() override { return 0.0; }

    private:
        CPromSerijaPoprecniDlg& m_d;
    };
    // The answers to the bar previews.
    class CZaPrikaz : public AInterfaceKaDijalogu2
    {
    public:
        explicit CZaPrikaz(CPromSerijaPoprecniDlg& d) : m_d(d) {}
        virtual ~CZaPrikaz() = default;
        void OsveziPodatkeSegmenta() override {}
        void PromenaSegmenta(int segment) override;
        double DajOfsetL() override { return m_d.OfsetL(); }
        double DajOfsetR() override { return m_d.OfsetR(); }
        double DajOfsetStrane0() override { return m_d.OfsetGore(); }
        double DajOfsetStrane2() override { return m_d.OfsetDole(); }
        CLinijaSerije const& DajLinijuSerije() override { return m_d.Linija(); }
        COblastSerije const* DajOblastSerije() override { return nullptr; }
        void PostaviLinijuSerije(CLinijaSerije const& linija) override;
        void PostaviOblastSerije(COblastSerije const&) override {}
        int ViseSerija() override { return m_d.ViseSerija(); }
        int UredjivanjeSerije() override { return m_d.m_bEdit; }
        ASerija* DajSeriju() override;
        CVarPozicijaSipke* DajPoziciju() override { return m_d.m_pPozicija; }
        // The working series in its own drawing: the combo's style first.
        void CrtajSeriju(CCmndGfxContext* gc) override;
        void DajObrtanjeSipke(int& okoXose, int& okoYose) override;
        CArray<int> const* DajSegmenteSaCrteza() override { return &m_d.m_aSegmentiSaCrteza; }
        double DajUgao() override { return m_d.m_dUgaoUnosa; }
        // The appearance's own colour, -1 for several series or without one.
        int DajBojuSerije() override;

    private:
        CPromSerijaPoprecniDlg& m_d;
    };
    // The offsets 23001 left, 23013 right, 23004 up, 23010 down and 23007 all sides.
    CEditDoubleWithRange m_edOfset[5]{CEditDoubleWithRange(this), CEditDoubleWithRange(this),
                                      CEditDoubleWithRange(this), CEditDoubleWithRange(this),
                                      CEditDoubleWithRange(this)};
    static constexpr int kOfsetIds[5] = {23001, 23013, 23004, 23010, 23007};
    static constexpr int kTipskaSipka = 10005;
    static constexpr int kProcentualno = 1009;
    // The request code of a pick button; 0 for any other control.
    static int ZahtevDugmeta(int id);

    // The formworks of the drawing that hold a position a new series of this kind may use.
    static void OplateSaPodobnimPozicijama(OCArray<CId>& oplate);

    CZaLiniju m_zaLiniju{*this};
    CZaPrikaz m_zaPrikaz{*this};

    int ViseSerija() const { return m_bEdit && m_aIdSerija.GetSize() > 1 ? 1 : 0; }
    double OfsetL() const { return s_ofseti.levo; }
    double OfsetR() const { return s_ofseti.desno; }
    // Up and down follow the arc flag of the line preview's cache.
    double OfsetGore() const;
    double OfsetDole() const;

protected:
    ASerija& RadnaSerija() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnEditNKillFocus(int id) override;

private:
    // The openings after a pick apply the value; the first one starts with the offsets at 0.
    void Inicijalizuj();
    // Shows the offsets and enables the side edits the line has.
    void OsveziOfsete();
    double Velicina() const override;
    int TekuciSegmentFunkcije() const;
    void PostaviLinijuIOsvezi(CLinijaSerije const& linija);
    void PonistiOfsete() { s_ofseti.Ponisti(); }

public:
    // The law of change of the current function segment: start value 0, end value 1, upper rise
    // 2, lower rise 3; false, the law kept, when the law or the position refuses the value.
    bool PromeniZakon(int koja, double vrednost);
    // The four law fields: the current function's values for a defining series, enabled only
    // while 23018 shows the position's geometry; else empty and disabled.
    void OsveziZakon(bool obavesti);

    // The chosen position becomes the working series' parent: the defining flag and the
    // schedule flag follow it, the working position copies it, the angle list is made anew.
    void PromenaPozicije(CId const& pozicija);
    // End buttons: the state from the working series' marker type where the position has a
    // coupler hook (with prikaz), else -1 and disabled.
    void OsveziKraj(int kraj, bool prikaz) override;
    // After a position change: the coupler flags from the parent's hooks, then both ends.
    void KrajeviPoPoziciji();
    // A row of the position list chosen (1-based); FALSE outside the list.
    BOOL PromenaReda(int red) override;
    // The formwork of the combo's entry.
    void PromenaOplate(int indeks);
    // "Tipska sipka": a typical bar placed as a new constant position of the formwork.
    void TipskaSipka() override;
    void NapuniListuPozicija(CId oplata, CId pozicija);
    void NapuniListuOplata() override;
    // What the position list offers: 0 an edited defining series, 1 an edited series that
    // defines nothing, 2 a new series.
    int ModListe() const;

    // OK of a new series: false, nothing made, when no variable position can take it.
    bool NapraviNovuSeriju();
    // OK of one edited series: false, the series left on its position, when the chosen position
    // cannot carry a variable series.
    bool UpisiJednuSeriju();
    void UpisiViseSerija();
    // The text of 1032: the chosen entry, or the typed text when none is chosen.
    CString StilIzKombo();
    // What the series' own drawing gets: the working position, new or edited, the appearance's
    // own colour and whether the style draws the dimension line.
    CPodaciZaDCCrtanjePSPop PodaciZaCrtanje() const;

    // Controls.
    CMixedFontStatic m_stSumaL;
    // 1116 start value, 1117 end value, 1120 upper rise, 1121 lower rise.
    CEditDoubleWithRange m_edZakon[4]{CEditDoubleWithRange(this), CEditDoubleWithRange(this),
                                      CEditDoubleWithRange(this), CEditDoubleWithRange(this)};
    static constexpr int kZakonIds[4] = {1116, 1117, 1120, 1121};
    CEditIntegerWithRange m_edBrojSerija{this};
    CExtComboBox m_cbOplata{this};
    CButton m_chkRucnoPodesavanje;
    CComboBox m_cbPrikaz1105, m_cbPrikaz1107;

    void OnExtComboBoxSelChanged(int id, int index) override;
    void OnEnumChosen(int id, int value) override;
    // OK writes the series (after the question of a constant law); a new series that no
    // position can take says "Greska" and keeps the dialog open.
    void OnOK() override;
    // Erases the typical bar placed in the dialog.
    void OnCancel() override;

private:
    // Every control but "Tipska sipka" and Cancel.
    void OmoguciSve(bool omoguci);
    // Redraws the bar previews whose view kind is at most najvise.
    void OsveziPrikaze(int najvise = 1);
    void OsveziSegment(bool obavesti) override;
    void OsveziVisinu(bool odcekiraj);
    void NaL() override;
    void NaE() override;
    void NaN() override;
    void NaSumuL() override;
    void PrimeniSegmente(CLinijaSerije const& kopija, int novi) override;
    void PrimeniRadijalno(CLinijaSerije const& kopija) override;
    void NaFn() override;
    void NaUgao() override;
    void NaVisinu() override;
    void NaZakon(int koja);
    void NaKatanac() override;
    void NaSpecifikaciju();
    void NaObostrano();
    void NaRucnoPodesavanje();
    void NaKomentar() override;
    void NaStil() override;
    bool NaKombo(int id) override;
    void NaStiloveIzDijaloga() override;
    void NaIzgled() override;
    void NaIzborCrta() override;
    void NaVrstuPrikaza(int id, bool zapamti);
    void ZajednickaPodesavanja();
    void RasporediOfsete();
    void NapraviListu();
    void PopuniListu();
};
