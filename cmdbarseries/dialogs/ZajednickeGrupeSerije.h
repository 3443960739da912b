// The control groups that the series dialogs share: the tri-state boxes, the comment and the
// dimension-style combos, the lengths shown in drawing units, and the changes of the series line
// made on a copy that only an accepted operation hands back.
#pragma once

#include "classlib/CString.h"
#include "ui/Controls.h"
#include "settings/KlasaStilaKotiranja.h"

#include <cstddef>
#include <functional>

class AInstanca;
class AInterfaceKaDijalogu;
class ASerija;
class CBaseManager;
class CBitmapBtnSTSpojnica;
class CButton;
class CCelikItem;
class CId;
class CComboBox;
class CEditWithCmndGCLinijaSerije;
class CEditDoubleWithRange;
class CEditIntegerWithRange;
class CLinijaSerije;
class CParametriPrikazaEntiteta;
class CSegmentLinijeSerije;
class CWnd;
template <class T> class OCArray;

// The offsets already applied to the series line, shared by the variable series dialogs.
struct SOfsetiPromSerije
{
    static constexpr double kRazliciti = 1e20; // the common value when the four differ
    double levo = 0.0, desno = 0.0, gore = 0.0, dole = 0.0, svi = 0.0;
    void Ponisti() { *this = SOfsetiPromSerije(); }
};

class CZajednickeGrupeSerije
{
public:
    // A click on a tri-state box: checked unless it was checked (an indeterminate box becomes
    // checked). The new state is shown, remembered and returned.
    static int KlikTrostanjsko(CButton& polje, int& zapamceno);

    // The document's metres per drawing unit and the decimals of the lengths shown in it.
    static double MetaraPoJedinici();
    static int BrojDecimalaDuzina(double metaraPoJedinici);
    // Half the bar diameter of the position's shaping item in drawing units; -1 when the
    // position, the document's units or the standard's grade or item is missing.
    static double PoluprecnikSipke(CId const& pozicija);

    // The comments of the drawing in their order. At a first showing indeks becomes the last
    // entry equal to the text (-1 for none); a non-negative indeks is selected, else the text is
    // shown in the edit part.
    static void PopuniKomentare(CComboBox& kombo, CString const& tekst, int& indeks, bool prvoPrikazivanje);
    // The selected entry, or the typed text when none is selected.
    static CString Komentar(CComboBox& kombo);

    // The style names of the class: the used ones and the given name, with the given one
    // selected (nothing for an empty name).
    static void PopuniStilove(CComboBox& kombo, EKlasaStilaKotiranja klasa, CString const& ime);
    // The name of the style at the index of the class's configuration list; empty outside it.
    static CString NazivStila(EKlasaStilaKotiranja klasa, int indeks);
    // The selected entry; empty without a selection.
    static CString IzabraniTekst(CComboBox& kombo);

    // Applies the operation to a copy of the line; the copy goes to the line only when it is
    // accepted.
    static bool IzmeniKopiju(CLinijaSerije& linija, std::function<bool(CLinijaSerije&)> const& izmena);

    // The controls of the segment group: "L=", "e=", "n=", the lock, and the labels of the
    // effective spacing and of the end bars left out of the count.
    struct SKontroleSegmenta
    {
        CEditDoubleWithRange& L;
        CEditDoubleWithRange& e;
        CEditIntegerWithRange& n;
        CButton& katanac;
        CWnd* razmak;
        CWnd* iskljucene;
    };
    // Shows segment k of the line: its length in percent of the total or along the slope in
    // drawing units (decimale, at least 5 cm), its spacing and count, the labels and the lock.
    // obavesti is handed to the edits' format and value.
    static void OsveziSegment(SKontroleSegmenta const& kontrole, CLinijaSerije const& linija, int k,
                              bool procentualno, int decimale, double metaraPoJedinici, bool obavesti);

    // "%d" of minus the end bars the segment does not own; empty when it owns both.
    static CString TekstIskljucenihSipki(CSegmentLinijeSerije const& segment);

    // Values that agree over several series; mixed once two differ. The state of a tri-state
    // box shows it.
    template <class T> struct SZajednicko
    {
        bool prvo = true, razlicito = false;
        T vrednost{};
        void Dodaj(T const& v)
        {
            if (prvo)
                vrednost = v, prvo = false;
            else if (!(v == vrednost))
                razlicito = true;
        }
        int Stanje() const
        {
            return razlicito ? BST_INDETERMINATE : (vrednost ? BST_CHECKED : BST_UNCHECKED);
        }
    };

    // The couplers of several series: an end has one when the position of some series has a
    // coupler there, and the pointer kinds of those series at that end are gathered.
    struct SSpojniceSerija
    {
        int spojnica[2] = {0, 0};
        SZajednicko<int> pokazivac[2];
        void Dodaj(ASerija const& s);
        // The series agree on the pointer kind at end k (0 the start).
        bool Slazu(int k) const { return !pokazivac[k].prvo && !pokazivac[k].razlicito; }
        // The ends with a coupler into pocetak and kraj; the working series takes the pointer kind
        // of each end the series agree on, and osvezi gets each end (1, 2) and whether they agree.
        void Primeni(ASerija& radna, int& pocetak, int& kraj,
                     std::function<void(int, bool)> const& osvezi) const;
    };

    // "Pun prikaz" (pun) or "Retko" clicked: its three-state value, remembered; turning one on
    // turns the other off.
    static int KlikPunIliRetko(bool pun, CButton& punPrikaz, int& sPun, CButton& retko, int& sRetko);

    // The coupler buttons number the coupler pointer kinds 1 to 3, any other kind 0; and back
    // (a number outside 1 to 3 is no symbol).
    static int DugmeSpojnice(int tipPokazivaca);
    static int TipSpojnice(int dugme);

    // The count the "n=" field shows: 0 for a segment with zero pieces, one less on the last
    // segment of a circle.
    static int PrikazaniBrojKomada(CLinijaSerije const& linija, int k);

    // The coupler flags of the position: kind 3 hooks at its start and end. False, both 0, without
    // the position.
    static bool ProcitajSpojnice(CId const& pozicija, int& pocetak, int& kraj);

    // The formworks of the drawing holding a position that podobna accepts, in their order.
    static void NadjiOplate(OCArray<CId>& oplate, std::function<bool(CId const&)> const& podobna);

    // The angle picked in the user's plane, measured from the line's first segment (its chord)
    // about the normal of the series plane; false for a line without segments.
    static bool UgaoOdPrvogSegmenta(CLinijaSerije const& linija, double ugaoUcs, double& ugao);

    // Moves side strana (left 0, right 1, up 2, down 3) of a line in section by razlika; up is the
    // side of the arc's middle when lukIznad. False, the line unchanged, when the line refuses.
    static bool OfsetujStranu(CLinijaSerije& linija, int strana, double razlika, bool lukIznad,
                              double velicina);
    // The common offset typed: each open side not yet at the value moves to it, the left and
    // right sides before up and down when the value rises above the known common one svi (not
    // SOfsetiPromSerije::kRazliciti), else the other way round. ofseti (left, right, up, down) take the
    // values of the sides that moved; false when none did.
    static bool OfsetujSve(CLinijaSerije& linija, double vrednost, double svi, double* const ofseti[4],
                           bool const otvorene[4], bool lukIznad, double velicina);

    // The ends asked for (pocetak, kraj) whose hook on the series' position takes a coupler take
    // izvor's pointer kind of that end; nothing without the position.
    static void UpisiSpojnice(ASerija& serija, ASerija const& izvor, bool pocetak, bool kraj);

    // Opens the dimension-style dialog of the class on stil. A chosen style refills the combo
    // (PopuniStilove) with it selected, and stil becomes the selected entry; false, nothing
    // changed, when none is chosen.
    static bool StilIzDijaloga(CComboBox& kombo, EKlasaStilaKotiranja klasa, CString& stil);

    // A change in the comment combo: indeks takes the selection and tekst the comment (Komentar),
    // which is returned.
    static CString ZapamtiKomentar(CComboBox& kombo, int& indeks, CString& tekst);

    // A tri-state box of the edit of several series and the setter of its value on one of them.
    template <class S> struct STrostanjsko
    {
        CButton& polje;
        void (*postavi)(S&, int);
    };
    // Each box that is not indeterminate sets its value, 1 checked or 0, on the series.
    template <class S, std::size_t N>
    static void UpisiTrostanjska(S& serija, STrostanjsko<S> const (&polja)[N])
    {
        for (STrostanjsko<S> const& p : polja)
            if (p.polje.GetCheck() != BST_INDETERMINATE) p.postavi(serija, p.polje.GetCheck() == BST_CHECKED);
    }

    // Opens the appearance dialog of display kind vrsta on parametri, the bits of maska offered
    // as well. Accepted: for a new entity (nov) the parameters become the kind's defaults, the
    // own colour goes into the working entity and the kind's defaults are saved. False when
    // cancelled.
    // The same for a series in plan, its full display, sparse display and bending in the plane going
    // in as remembered.
    static bool IzgledOsnoveIzDijaloga(CParametriPrikazaEntiteta& parametri, int maska, bool nov,
                                       ASerija& serija, int pun, int retko, int savijanje);
    static bool IzgledIzDijaloga(CParametriPrikazaEntiteta& parametri, int maska, int vrsta, bool nov,
                                 AInstanca& radni);

    // The display parameters a series dialog starts with. Editing: the working series' frame,
    // thickness, dimension size factor, rounded display and own display data, with the flags
    // word of the defaults of display kind vrsta; new: a copy of those defaults, whose own display
    // data the working series takes.
    static void PocetniIzgled(CParametriPrikazaEntiteta& parametri, int vrsta, bool uredjivanje,
                              ASerija& radna);

    // Opens the choice of drawn bars on the line of series kind tip; true, izabrana the line chosen
    // there, when accepted.
    static bool CrteIzDijaloga(CLinijaSerije const& linija, int tip, CLinijaSerije& izabrana);

    // A click on the lock of segment k: the dialog's line keeps the segment's count or stops
    // keeping it, the dialog shows the segment anew (PromenjenSegment) and the line preview is
    // redrawn.
    static void PrebaciKatanac(AInterfaceKaDijalogu& dijalog, CEditWithCmndGCLinijaSerije& prikaz, int k);

    // The line with the typed spacing or count of segment k; false, nova untouched, when the value
    // is what the segment has (the count as the "n=" field shows it) or the line refuses it.
    static bool SaRazmakom(CLinijaSerije const& linija, int k, double razmak, CLinijaSerije& nova);
    static bool SaBrojemKomada(CLinijaSerije const& linija, int k, int broj, CLinijaSerije& nova);

    // The angle of the line in degrees, from 0 up to 360, as the angle field shows it.
    static double UgaoUStepenima(CLinijaSerije const& linija);

    // Adds the new series to the series of the constant position; its id, or a null id when the
    // position is missing or refuses it, the series then deleted.
    static CId DodajSeriju(CBaseManager& mgr, CId const& pozicija, ASerija* nova);

    // The series takes the document's default style of the class; unchanged without a document.
    static void PostaviPodrazumevaniStil(ASerija& serija, EKlasaStilaKotiranja klasa);

    // The coupler buttons of the start (left side) and of the end, bound to their values; neither
    // refreshes its parent itself.
    static void PripremiSpojnice(CBitmapBtnSTSpojnica& pocetak, int& naPocetku, CBitmapBtnSTSpojnica& kraj,
                                 int& naKraju);

    // Shows the current value in the field; true when the typed value is what the field shows of
    // it (the comparison at the field's precision).
    static bool KaoPrikazano(CEditDoubleWithRange& polje, double tekuce, double uneto);

    // Refills the combo with the bar types of the grade (none without it), the one of diameter
    // precnik selected, else the first; precnik becomes the selected one's. The selection, -1 for
    // none.
    static int PopuniOblikeArmature(CComboBox& kombo, CCelikItem const* celik, double& precnik);
};
