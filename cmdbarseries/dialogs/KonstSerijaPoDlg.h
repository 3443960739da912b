// The dialog of a constant series in a section: in longitudinal section (type 1) or in cross
// section (type 2), new from a series line entered in the drawing, one existing series or
// several at once. It works on a series of its own that its three previews draw; the bar
// position that carries the series is chosen from the eligible positions of a formwork, or made
// from a typical bar, which the dialog erases again when it makes another one.
#pragma once

#include "cmdbarseries/dialogs/SerijaDlgOsnova.h"
#include "cmdbarseries/previews/AInterfaceKaDijalogu.h"
#include "cmdbarseries/previews/EditWithCmndGCLinijaSerije.h"
#include "cmdbarseries/previews/EditWithCmndGCpresekPrikaz.h"
#include "classlib/CArray.h"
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
#include "ui/CToolTipCtrl.h"
#include "uicontrols/grid/GridCtrl.h"
#include "uicontrols/BitmapBtnST.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/EditN.h"
#include "uicontrols/ExtComboBox.h"

#include <functional>

class AKonstSerijaPresek;
class CLinijaSerije;

class CKonstSerijaPoDlg : public CLinijaSerijeDlgOsnova,
                          public AInterfaceKaDijalogu,
                          public AExtComboBoxNotificationHandler,
                          public ABitmapBtnSTNotificationHandler
{
public:
    enum
    {
        IDD = 10007,
        // The strip of 16-pixel images of the position lists.
        kSlikePozicija = 22000,
        kOplata = 1000,
        kTipskaSipka = 10005,
        kUgao = 10006,
        kPrikazPozicije = 1105,
        kPrikazLinije = 1106,
        kPrikazSerije = 1107,
        kVrstaPrikazaPozicije = 23018,
        kVrstaPrikazaSerije = 23019,
        kKruzici = 23101,
        kObostrano = 1008,
        kSpecifikacija = 1071,
        kRucnoPodesavanje = 23075,
        kKomentar = 1020,
        kOfsetLevo = 23001,
        kOfsetDesno = 23013,
        kOfsetGore = 23004,
        kOfsetDole = 23010,
        kOfsetSvi = 23007,
    };
    // An angle no view angle has: the list of view angles starts at its first entry.
    static constexpr double kBezUgla = 5 * 3.14159265358979323846;

    // eTipSerije 1 longitudinal, 2 cross section.
    explicit CKonstSerijaPoDlg(int eTipSerije, CWnd* parent = nullptr);
    ~CKonstSerijaPoDlg() override;
    CKonstSerijaPoDlg(const CKonstSerijaPoDlg&) = delete;
    CKonstSerijaPoDlg& operator=(const CKonstSerijaPoDlg&) = delete;

    // The dialog template into the module's resources.
    static void RegistrujResurse(HINSTANCE module);

    // A new line for the working series and its previews; with neutralni the side offsets read
    // 0 while the series-line preview fills its cache.
    void UcitajLinijuSerije(CLinijaSerije const& linija, int neutralni);
    // The series to edit; one is read into the working series.
    void UcitajSerijeZaIzmenu(CArray<CId> const& serije);

    // Eligibility of a position for a series in section: constant, a polyline or a ring.
    static bool JeLiPozicijaZaSerijuUPreseku(CId const& pozicija);
    // The formworks of the document, in order, that hold an eligible position.
    static void NadjiOplateSaPozicijamaZaSeriju(OCArray<CId>& oplate);
    static bool PostojiPozicijaZaSerijuUPreseku();
    // Takes the positions out of their formworks and out of the drawing.
    static void ObrisiPozicije(OCArray<CId> const& pozicije);

    // What the previews ask of the dialog.
    void PromenjenSegment(int segment) override;
    double DajOfsetPocetka() override { return m_bNeutralniOfseti ? 0.0 : s_dOfsetLevo; }
    double DajOfsetKraja() override { return m_bNeutralniOfseti ? 0.0 : s_dOfsetDesno; }
    double DajOfsetGore() override;
    double DajOfsetDole() override;
    CLinijaSerije* DajLinijuSerije() override { return LinijaRadneSerije(); }
    void PostaviLinijuSerije(CLinijaSerije const& linija) override { PostaviLinijuRadneSerije(linija); }
    ASerija* DajSerijuUOsnovi() override { return nullptr; }
    ASerija* DajSerijuUPreseku() override { return &RadnaSerija(); }
    int ViseSerija() override { return m_bEdit && m_aIdSerija.GetSize() > 1 ? 1 : 0; }
    int Uredjivanje() override { return m_bEdit; }
    void ZumirajOstalePrikaze(int) override {}
    void ZumirajLinijuSerije(int recompute) override;
    double DajUgaoPreseka() override;
    int DajBrojPozicije() override { return -1; }
    int DajOkoYOse() override;
    int DajBoju() override;

    void OnEditNKillFocus(int id) override;
    void OnExtComboBoxSelChanged(int id, int index) override;
    void OnEnumChosen(int id, int value) override;

    // The body of the opening; run again when a typical bar gives a dialog opened without
    // positions its first one.
    BOOL Inicijalizuj();
    void NapuniListuPozicija(CId oplata, CId pozicija);
    void NapuniListuOplata() override;
    void NapuniNizUglova();
    // The radius of the dots of the series in cross section: half the diameter of the selected
    // position; unchanged when the document's standard lacks its grade or item.
    void PostaviRadijusPreseka();
    // The formwork of the combo's entry.
    void PromenaOplate(int indeks);
    // The row of the position list (1-based); FALSE below 1.
    BOOL PromenaReda(int red) override;
    void TipskaSipka() override;
    void SledeciUgao();

    AKonstSerijaPresek* DajSeriju() const { return m_pSerija; }

    // Check boxes and remembered values of the module, kept between openings.
    static inline int s_bProcentualno = 0, s_bObostrano = 0, s_bSpecifikacija = 1, s_bRucnoPodesavanje = 0;
    static inline double s_dOfsetLevo = 0.0, s_dOfsetDesno = 0.0, s_dOfsetGore = 0.0, s_dOfsetDole = 0.0,
                         s_dOfsetSvi = 0.0;
    static inline int s_nPrikazPozicije = 0, s_nPrikazSerije = 1;

    CToolTipCtrl m_tooltip;
    int m_eTipSerije;
    AKonstSerijaPresek* m_pSerija = nullptr;
    CEditWithCmndGCpresekPrikaz m_prikazPozicije;
    CEditWithCmndGCpresekPrikaz m_prikazSerije;
    CExtComboBox m_cbOplata;
    CButtonST m_btnTipskaSipka, m_btnUgao;
    CButton m_chkRucnoPodesavanje;
    // The series-line fields: segment length, spacing and count, series length, rise (radius of
    // a circle), angle, height; the offsets of the sides left, right, up, down and of all.
    CEditDoubleWithRange m_edOfset[5];
    OCArray<CId> m_nizNovihPozicija;
    OCArray<CTransform> m_nizTransformacija;
    CComboBox m_cbVrstaPrikazaPozicije, m_cbVrstaPrikazaSerije;
    CBitmapBtnSTKruzichiNaDuzi m_btnKruzici;
    int m_nKruzici = 0;
    // The image of a row of the position list.
    static int SlikaReda(SPozInfo const& red);

protected:
    ASerija& RadnaSerija() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PrecrtajZbog(bool stil) override;
    bool NaKombo(int id) override;
    void OnOK() override;
    void OnCancel() override;

private:
    // The list's position and window anew in the placeholder's rectangle.
    void NapraviListu();
    // The rows of m_nizPozicija into the list, the row selected.
    void PopuniListu();
    // The hooks of the selected position with couplers.
    void ProcitajSpojnice();
    // Each side's offset edit into the place where the series view shows that side.
    void RasporediOfsete();
    // The opening of several series: their common settings.
    void ZajednickaPodesavanja();
    void OsveziPrikazeSekcije(bool zumiraj);
    // The formwork as the document's current one.

    // The series line: size value of the kind, the current segment.
    CLinijaSerije const& Linija() const override;
    double Velicina() const override;
    // The line's pick of the last request, applied on a re-opening.
    void PrimeniZahtev();
    // All five offsets back to 0, shown.
    void PonistiOfsete();
    // The working series takes the line; the series-line preview zooms or redraws, the section
    // previews in the series view (and in 3D with iSerija3d) are redrawn.
    void PrimeniLiniju(CLinijaSerije const& linija, bool zumiraj, bool iSerija3d = false);
    void OsveziSegment(bool obavesti) override;
    void OsveziVisinu(bool odcekiraj);
    void OsveziOfsete();
    void OmoguciOfsete();
    void NaFn() override;
    void NaVisinu() override;
    void NaUgao() override;
    void NaSumuL() override;
    void PrimeniSegmente(CLinijaSerije const& kopija, int novi) override;
    void PrimeniRadijalno(CLinijaSerije const& kopija) override;
    void NaL() override;
    void NaE() override;
    void NaN() override;
    void NaKatanac() override;
    // strana 0 left, 1 right, 2 up, 3 down.
    void NaOfset(int strana);
    void NaOfsetSvi();
    void NaZahtev(int zahtev);
    void NaObostrano();
    void NaStiloveIzDijaloga() override;
    void NaIzgled() override;
    void NaIzborCrta() override;
    void NaVrstuPrikaza(int id);
    // The series' own values of OK, for one edited or a new series.
    void UpisiVrednosti(AKonstSerijaPresek& s, CString const& stil);
    void UpisiIzmene();
    void NapraviNovuSeriju();
    void RedrawSekcije(bool samoSerija);

    EKlasaStilaKotiranja KlasaStila() const;

    // Whether the edited series share a style the combo shows.
    bool m_bZajednickiStil = true;
    int m_bNeutralniOfseti = 0;
};
