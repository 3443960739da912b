// The dialog of a variable series in cross section: the working series and position it edits on
// copies, the answers it gives the series-line preview and the bar previews, the picked values it
// applies when shown again and the offsets of its series line.
#pragma once

#include "cmdbarseries/dialogs/ZajednickeGrupeSerije.h"
#include "cmdbarseries/previews/AInterfaceKaDijalogu.h"
#include "cmdbarseries/previews/AInterfaceKaDijalogu2.h"
#include "cmdbarseries/previews/EditWithCmndGCLinijaSerije.h"
#include "cmdbarseries/previews/EditWithCmndGCPrikazSipke.h"
#include "classlib/CArray.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "entitystore/UgaoSimY.h"
#include "geometryzvx/primitives/Transform.h"
#include "ui/CDialog.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditN.h"

class CPromSerijaUpoprecnomPreseku;
class CVarPozicijaSipke;

class CPromSerijaPoprecniDlg : public CDialog, public CEditNNotificationHandler
{
public:
    enum
    {
        IDD = 10010,
    };

    explicit CPromSerijaPoprecniDlg(CWnd* parent = nullptr);
    ~CPromSerijaPoprecniDlg() override;
    // Draws the dialog's template and registers it with the module.
    static void RegistrujResurse(HINSTANCE module);
    CPromSerijaPoprecniDlg(const CPromSerijaPoprecniDlg&) = delete;
    CPromSerijaPoprecniDlg& operator=(const CPromSerijaPoprecniDlg&) = delete;

    // The line from the series jig of a new series.
    void UcitajLinijuSerije(CLinijaSerije const& linija);
    // Hands the line to the working series (and to a defining series' position as its area
    // line), sets kind 5 in the previews and refills the line preview's cache.
    void PostaviLiniju(CLinijaSerije const& linija);
    CLinijaSerije const& Linija() const;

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
    static int s_bProcentualno;
    static int s_bObostrano;
    static int s_bRucnoPodesavanje;
    static int s_bSpecifikacija;
    static SOfsetiPromSerije s_ofseti;

    double m_dUnetaVrednost = 0.0;
    int m_nZahtevZaUnos = 0;
    CId m_idNoveSerije;
    int m_bEdit = 0;
    CArray<CId> m_aIdSerija;
    CPromSerijaUpoprecnomPreseku* m_pSerija = nullptr;
    CVarPozicijaSipke* m_pPozicija = nullptr;
    CEditWithCmndGCLinijaSerije m_prikazLinije;
    CEditWithCmndGCPrikazSipke m_prikaz1105;
    CEditWithCmndGCPrikazSipke m_prikaz1107;
    int m_nStanjePoc = 0, m_nStanjeKraj = 0;
    int m_bSpojnicaPoc = 0, m_bSpojnicaKraj = 0;
    CArray<int> m_aSegmentiSaCrteza;
    OCArray<CId> m_nizNovihPozicija;
    OCArray<CTransform> m_nizTransformacija;
    OCArray<CUgaoSimY> m_nizUglova;
    int m_nUgao = 0;
    double m_dUgaoUnosa = 0.0;
    int m_nObrtanjeUgla = 0;

    // The answers to the series-line preview.
    class CZaLiniju : public AInterfaceKaDijalogu
    {
    public:
        explicit CZaLiniju(CPromSerijaPoprecniDlg& d) : m_d(d) {}
        void PromenjenSegment(int) override {}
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
        void CrtajSeriju(CCmndGfxContext*) override {}
        void DajObrtanjeSipke(int& okoXose, int& okoYose) override;
        CArray<int> const* DajSegmenteSaCrteza() override { return &m_d.m_aSegmentiSaCrteza; }
        double DajUgao() override { return m_d.m_dUgaoUnosa; }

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
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnEditNKillFocus(int id) override;

private:
    // The openings after a pick apply the value; the first one starts with the offsets at 0.
    void Inicijalizuj();
    // Shows the offsets and enables the side edits the line has.
    void OsveziOfsete();
    double Velicina() const;
    int TekuciSegment() const;
    int TekuciSegmentFunkcije() const;
    void PostaviLinijuIOsvezi(CLinijaSerije const& linija);
    void PonistiOfsete() { s_ofseti.Ponisti(); }
};
