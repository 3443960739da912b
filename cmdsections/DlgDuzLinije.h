// The along-a-line dialog of LPresek: the offsets of the bars from the line, the length of its
// first and last segment, the piece count and spacing of each segment, with the position, the
// dimension style and type, the comment, the schedule flag and the appearance that every section
// along the line shares. A click in the preview chooses the segment whose values are edited.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "cmdsections/EditWithCmndGCDuzLinije.h"
#include "cmdsections/PodaciDuzLinije.h"
#include "command/positions/BiracOplateIPozicije.h"
#include "command/core/BiracStilaKotePoprecnogPresekaSaPreviewom.h"
#include "settings/KlasaStilaKotiranja.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"

#include <functional>

class CMDSECTIONS_API CDlgDuzLinije : public CDialog,
                                      public APrimalacObavestenjaOdBiracaStilaKote,
                                      public APrimalacObavestenjaOdBiracaOplateIPozicije,
                                      public APrimalacObavestenjaOdPrevjuaDuzLinije,
                                      public CEditNNotificationHandler
{
public:
    enum
    {
        IDD = 24000,
        kOplata = 22000,
        kListaOplata = 22012,
        kPozicije = 10001,
        kTipska = 24022,
        kSpecifikacija = 1071,
        kKomentar = 1020,
        kIzgled = 24034,
        kPregledStila = 1026,
        kStilKote = 1032,
        kStilovi = 22011,
        kSadrzaj = 1106,
        kPregled = 1016,
        kTipKotiranja = 1021,
        kGrupaOfseta = 1130,
        kOfset = 1074,
        kOfsetPocetak = 1051,
        kOfsetKraj = 1052,
        kOfsetSegmenta = 1053,
        kDuzinaSegmenta = 1056,
        kBrojKomada = 1054,
        kRazmak = 1055,
        kIskljuceni = 24000,
        kStvarniRazmak = 24001,
        kDef = 1025,
    };
    // The edits' modes: a polyline, a circle, none.
    enum
    {
        kRezimPoliLinija = 0,
        kRezimKrug = 1,
        kRezimBez = 2,
    };
    using FnIzgled = std::function<bool(CParametriPrikazaEntiteta&, CParametriPrikazaEntiteta::EVrstaParam)>;
    using FnStilovi = std::function<int(EKlasaStilaKotiranja, CString const&)>;

    explicit CDlgDuzLinije(CWnd* parent = nullptr);

    // The template registered in the module, whose handle the modal run pushes.
    static void RegistrujResurse(HINSTANCE module);
    // The dialog on a copy of the record, copied back on OK; true for OK.
    static bool Pokreni(CPodaciDuzLinije& podaci);
    // DoModal with the module's resources found first.
    INT_PTR Prikazi();
    // The remembered schedule tick back to its value at loading.
    static void PonistiZapamceno() { s_bZapamcenaSpecifikacija = false; }

    // Replaced by tests: the typical-bar placement, the appearance, styles and formwork dialogs.
    void PostaviTipskuSipku(CBiracOplateIPozicije::FnTipskaSipka fn)
    {
        m_biracPozicije.PostaviTipskuSipku(std::move(fn));
    }
    FnIzgled m_fnIzgled;
    FnStilovi m_fnStilovi;
    std::function<void()> m_fnListaOplata;

    CBiracOplateIPozicije& BiracPozicije() { return m_biracPozicije; }
    const CBiracStilaKotePoprecnogPresekaSaPreviewom& BiracStila() const { return m_biracStila; }
    bool Inicijalizovan() const { return m_bInicijalizovan; }
    // The mode of the edits: the line's kind while the line is shown, else none.
    int Rezim() const;
    // The segment the edits show: the preview's selected one on a polyline, 0 on a circle, else -1.
    int TekuciSegment() const;
    // The count shown for a stored one: one less on a circle.
    int PrikazaniBroj(int sacuvani) const;

    void Obavestenje_IzabranStil(EKlasaStilaKotiranja klasa, int indeks, CString naziv) override;
    void Obavestenje_IzabranaOplata(CId oplata) override;
    void Obavestenje_IzabranaPozicija(CId const& pozicija) override;
    void Obavestenje_StvorenaPogodnaOplata(CId oplata, CId pozicija, CTransform const& polozaj) override;
    void Obavestenje_IzabranaTipskaSipka(CId oplata, CId pozicija, CTransform const& polozaj) override;
    void Obavestenje_IzabranSegment(int segment) override;
    void OnEditNKillFocus(int id) override;

    CPodaciDuzLinije m_podaci;
    CEditWithCmndGCDuzLinije m_pregled;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

private:
    // Fills the controls once; a later call does nothing after it succeeded.
    void PopuniSadrzaj(bool omoguci);
    void Omoguci(int id, bool da);
    void Vidljivo(int id, bool da);
    // The real-number edit of the id; null for another.
    CEditDoubleWithRange* Polje(int id);
    // The edits of the mode shown, the shown ones zeroed first.
    void PrikaziPoljaRezima();
    // The offsets, the segment's length, count and spacing from the line.
    void PopuniVrednosti();
    void OsveziUzorakStila();
    void OsveziPregled(bool zoom);
    void SpecifikacijaPoPoziciji();
    void Izgled();
    void Stilovi();
    void ListaOplata();
    // The edits on loss of focus.
    void Ofset();
    void DuzinaSegmenta();
    void BrojKomada();
    void Razmak();

    CBiracStilaKotePoprecnogPresekaSaPreviewom m_biracStila;
    CBiracOplateIPozicije m_biracPozicije;
    CButtonST m_btnOK, m_btnCancel, m_btnStilovi, m_btnOplate, m_btnIzgled;
    CComboBox m_cbSadrzaj, m_cbKomentar, m_cbTip;
    CEditDoubleWithRange m_edOfset, m_edOfsetPocetak, m_edOfsetKraj, m_edOfsetSegmenta, m_edDuzinaSegmenta,
        m_edRazmak;
    CEditIntegerWithRange m_edBrojKomada;
    bool m_bInicijalizovan = false;
    static bool s_bZapamcenaSpecifikacija;
    static HINSTANCE s_hModul;
};
