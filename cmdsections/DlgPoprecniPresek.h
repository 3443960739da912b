// The cross-section dialog: the position whose bars a section shows, its dimension style and
// type, comment, quantity, schedule flag and appearance, for a new section or for one or more
// existing ones. Values that differ among the edited sections are shown as differing and stay
// untouched unless the user changes them.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "cmdsections/EditWithCmndGCPoprecniPresek.h"
#include "cmdsections/PodaciPojedinacnogPreseka.h"
#include "classlib/CMap.h"
#include "classlib/CStringArray.h"
#include "command/positions/BiracOplateIPozicije.h"
#include "command/core/BiracStilaKotePoprecnogPresekaSaPreviewom.h"
#include "settings/KlasaStilaKotiranja.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditIntegerWithRange.h"

#include <functional>

class CMDSECTIONS_API CDlgPoprecniPresek : public CDialog,
                                           public APrimalacObavestenjaOdBiracaStilaKote,
                                           public APrimalacObavestenjaOdBiracaOplateIPozicije,
                                           public CEditNNotificationHandler
{
public:
    enum
    {
        IDD = 22001,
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
        kKolicina = 1002,
        kDef = 1025,
    };
    using FnIzgled = std::function<bool(CParametriPrikazaEntiteta&, CParametriPrikazaEntiteta::EVrstaParam)>;
    using FnStilovi = std::function<int(EKlasaStilaKotiranja, CString const&)>;

    explicit CDlgPoprecniPresek(CWnd* parent = nullptr);

    // The template registered in the module, whose handle the modal run pushes.
    static void RegistrujResurse(HINSTANCE module);
    // The dialog on a copy of the record, copied back on OK; true for OK.
    static bool Pokreni(CPodaciPojedinacnogPreseka& podaci);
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
    // The offered types in list order.
    const OCArray<int>& PonudjeniTipovi() const { return m_tipovi; }
    const CString& RazlicitiKomentari() const { return m_strRazlicitiKomentari; }
    bool Inicijalizovan() const { return m_bInicijalizovan; }

    void Obavestenje_IzabranStil(EKlasaStilaKotiranja klasa, int indeks, CString naziv) override;
    void Obavestenje_IzabranaOplata(CId oplata) override;
    void Obavestenje_IzabranaPozicija(CId const& pozicija) override;
    void Obavestenje_StvorenaPogodnaOplata(CId oplata, CId pozicija, CTransform const& polozaj) override;
    void Obavestenje_IzabranaTipskaSipka(CId oplata, CId pozicija, CTransform const& polozaj) override;
    void OnEditNKillFocus(int id) override;

    CPodaciPojedinacnogPreseka m_podaci;
    CEditWithCmndGCPoprecniPresek m_pregled;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void PonudiTipove();
    void Dodaj(int tip);
    // Fills the controls once; a later call does nothing after it succeeded.
    void PopuniSadrzaj(bool omoguci);
    void Omoguci(int id, bool da);
    void OsveziUzorakStila();
    void OsveziPregled(bool zoom);
    void SpecifikacijaPoPoziciji();
    void Specifikacija();
    void KomentarIzmenjen(bool izbor);
    void Izgled();
    void Stilovi();
    void ListaOplata();
    // The picker on the record's position when it is known, enabled unless it differs or is fixed.
    void InicijalizujBiracPozicije();
    // -1 unless the set has an own colour above 0.
    static int BojaIzgleda(const CParametriPrikazaEntiteta& p);

    CString m_strRazlicitiKomentari;
    CStringArray m_tekstoviTipova;
    OCArray<int> m_tipovi;
    CMap<int, int, int, int> m_indeksTipa{10};
    CBiracStilaKotePoprecnogPresekaSaPreviewom m_biracStila;
    CBiracOplateIPozicije m_biracPozicije;
    CButtonST m_btnOK, m_btnCancel, m_btnStilovi, m_btnOplate, m_btnIzgled;
    CComboBox m_cbSadrzaj, m_cbKomentar, m_cbTip;
    CEditIntegerWithRange m_edKolicina;
    bool m_bInicijalizovan = false;
    // The position of the edited sections as they opened.
    CId m_idPocetnaPozicija;
    static bool s_bZapamcenaSpecifikacija;
    static HINSTANCE s_hModul;
};
