// The base of the variable series dialogs over an area, in plan and in longitudinal section: the
// area preview and the two bar previews, and the answers to the previews that read or hand over the
// working series' line and area.
#pragma once

#include "cmdbarseries/dialogs/SerijaDlgOsnova.h"
#include "cmdbarseries/previews/AInterfaceKaDijalogu2.h"
#include "cmdbarseries/previews/EditWithCmndGCOblastSerije.h"
#include "cmdbarseries/previews/EditWithCmndGCPrikazSipke.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Serija.h"

class APozicijaSipke;
class CVarPozicijaSipke;

class COblastSerijeDlgOsnova : public CSerijaDlgOsnova, public AInterfaceKaDijalogu2
{
public:
    // The previews' places in the template.
    static constexpr int kPrikazOblasti = 1106;
    static constexpr int kPrikazGore = 1105;
    static constexpr int kPrikazDole = 1107;

    // gore and dole are the dialog's remembered offsets of the sides up and down.
    COblastSerijeDlgOsnova(UINT idd, CWnd* parent, int izborCrta, ABitmapBtnSTNotificationHandler* krajevi,
                           double const& gore, double const& dole);

    // Up is side 0 of the area when its first segment lies up, else side 2.
    double DajOfsetStrane0() override;
    double DajOfsetStrane2() override;
    CLinijaSerije const& DajLinijuSerije() override;
    COblastSerije const* DajOblastSerije() override;
    // To the working series, and to its position when the series defines it.
    void PostaviLinijuSerije(CLinijaSerije const& linija) override;
    void PostaviOblastSerije(COblastSerije const& oblast) override;
    void DajObrtanjeSipke(int& okoXose, int& okoYose) override;

    CEditWithCmndGCOblastSerije m_prikazOblasti;
    CEditWithCmndGCPrikazSipke m_prikazGore;
    CEditWithCmndGCPrikazSipke m_prikazDole;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    // The segment the area preview has chosen: 0 until it has chosen one of the line, -1 for a line
    // without segments.
    int TekuciSegment();
    // The lock of the current segment turned over.
    void NaKatanac() override;
    // A segment added after the current one or the current one deleted: the working series takes
    // the line, then PosleDodajBrisi shows segment novi.
    void NaDodajBrisi(bool dodaj) override;
    virtual void PosleDodajBrisi(int novi) = 0;
    // The common offset v typed in polje (the edit of all sides, showing svi), against the
    // remembered offsets of the sides left, right, up and down: every side of the working series'
    // area moved by its difference, into oblast, with its line; pomerene gets the sides that moved,
    // in the order of ofseti. kNista when nothing new is typed, kIsti when every offset is v
    // already, kOdbijen when the area or the line refuses.
    enum class EOfsetSvih
    {
        kNista,
        kIsti,
        kOdbijen,
        kPomeren
    };
    struct SOfsetSvih
    {
        EOfsetSvih ishod = EOfsetSvih::kNista;
        double v = 0;
        COblastSerije oblast;
        CLinijaSerije linija;
        bool pomerene[4] = {false, false, false, false};
    };
    SOfsetSvih OfsetSvihStrana(CEditDoubleWithRange& polje, double svi, double* const (&ofseti)[4]);
    // Side k (left, right, up, down) of the working series' area moved by pomak, into oblast with
    // its line; false when the area or the line refuses.
    bool OfsetStrane(int k, double pomak, COblastSerije& oblast, CLinijaSerije& linija);
    // The orbits of the bar previews on the screen.
    void AzurirajOrbite();
    // The one edited series, opened for reading in mgr (null when not one or not of the kind), with
    // its line and area: a defining series' are its position's, which the working position copies
    // when kopirajPoziciju.
    template <class S>
    S* OtvoriJednuSeriju(CBaseManager& mgr, CLinijaSerije& linija, COblastSerije& oblast,
                         bool kopirajPoziciju)
    {
        if (m_aIdSerija.GetSize() != 1) return nullptr;
        auto* s = dynamic_cast<S*>(mgr.getentR(m_aIdSerija[0]));
        if (s) ProcitajLinijuIOblast(mgr, *s, linija, oblast, kopirajPoziciju);
        return s;
    }
    // The dialog edits the series of ids. The one edited series of kind S: the working series radna
    // copies it and stands on its position with its line and area, its schedule and both-sides
    // flags go to specifikacija and obostrano, its comment to the comment combo's text, and
    // procitaj(s, oblast) reads the dialog's own values. False without that series.
    template <class S, class F>
    bool UrediJednuSeriju(CArray<CId> const& ids, S& radna, bool kopirajPoziciju, int& specifikacija,
                          int& obostrano, F&& procitaj)
    {
        UrediSerije(ids);
        CBaseManager mgr;
        CLinijaSerije linija;
        COblastSerije oblast;
        auto* s = OtvoriJednuSeriju<S>(mgr, linija, oblast, kopirajPoziciju);
        if (!s) return false;
        radna.PrekopirajBitneClanove(s);
        PostaviNaPoziciju(s->GetParent(), linija, oblast);
        specifikacija = s->GetSpecifikacija() ? 1 : 0;
        obostrano = s->GetObostrano() ? 1 : 0;
        m_strKomentar = s->GetKomentar();
        procitaj(*s, oblast);
        mgr.closeent(s);
        return true;
    }
    // The working series' defining flag on position p (open in mgr) and the schedule flag that
    // follows: a constant position is defined by it; only the edited series' own position keeps its
    // defining flag and schedule, and the series' turns come along; a new series on a variable
    // position defines nothing. False, the schedule flag kept, when the edited series is gone.
    bool DefinisanjeNaPoziciji(CBaseManager& mgr, APozicijaSipke const& p, CId const& pozicija,
                               int& specifikacija);
    // The series s takes the working series' line, area and bar angle, and the schedule and
    // both-sides flags.
    void UpisiLinijuIOblast(APromSerija& s, int specifikacija, int obostrano);
    // The working position and series take view angle m_nUgao of the list, its turn about y shown in
    // okoY; with sledeci the next angle first, wrapping, and the position's law segments anew.
    // False without that angle.
    bool PrimeniUgao(CButton& okoY, bool sledeci);
    // The working series on the position with the line and area, which the area preview caches.
    void PostaviNaPoziciju(CId const& pozicija, CLinijaSerije const& linija, COblastSerije const& oblast);
    // The working series and its position.
    APromSerija& RadnaSerija() override = 0;
    virtual CVarPozicijaSipke& RadnaPozicija() = 0;

private:
    EOfsetSvih OfsetSvih(double v, double* const (&ofseti)[4], COblastSerije& oblast, CLinijaSerije& linija,
                         bool (&pomerene)[4]);
    void ProcitajLinijuIOblast(CBaseManager& mgr, APromSerija const& s, CLinijaSerije& linija,
                               COblastSerije& oblast, bool kopirajPoziciju);

    double const& m_dOfsetGore;
    double const& m_dOfsetDole;
};
