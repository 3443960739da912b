// A bar position (bar mark) of a formwork: its number (1..9999), steel grade and shaping item,
// stirrup flag, the kinds of its two ends, note, additional mark, the bar geometry with the
// transform it was made with, an added quantity, its own shaping, marking flags of the schedule
// sketch, length multipliers and the chosen sketch orientation. Entity list 0 holds its bars and
// representative bars, list 1 its series, list 2 its cross sections. Erasing a position erases
// its entities and takes it out of its formwork's list. Each change of a list made through a
// write accessor refreshes the position's schedule record, unless the accessor was handed out
// under SetSkipZapTab(1).
// CPozicijaSipke is the constant position; the variable one is CVarPozicijaSipke.
#pragma once

#include "entitystore/MnoziociPopravkeDuzineSipke.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/PecatSadrzaja.h"
#include "entitystore/S4Sadrzalac.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Transform.h"
#include "settings/ZakonPromene.h"

#include <cstdint>
#include <memory>
#include <type_traits>

template <class T> class OCArray;
template <class TYPE, class ARG_TYPE> class CArray;
class CPodaciSipkiPlanaSecenja;
class CToler;
class CUgaoSimY;

// The kinds of a bar end.
enum ETipKuke : int
{
    etkSlobodan = 0,
    etkKuka = 1,
    etkKukaObrnuta = 2,
    etkNavoj = 3,
    etkSpojnica = 4,
};

class ENTITYSTORE_API APozicijaSipke : public CS4Sadrzalac
{
public:
    ACRX_DECLARE_MEMBERS(APozicijaSipke)
    static constexpr wchar_t kPodklasa[] = L"APozicijaSipke";
    static constexpr unsigned short kVerzija = 1;
    static constexpr int kNajveciRedniBroj = 9999;
    static constexpr int gm_cnNajvDuzinaDodatneOznake = 8;

    // How a bar too long for the stock is cut into lapped pieces. 2, 5, 6 and 7 alternate
    // between two ways from bar to bar; 9 is only a line of the mode lists and is stored as
    // no limit with the no-variable-positions flag.
    enum eNacinNastavljanja : int
    {
        ennBezOgranicenja = -1,
        ennSecenePocetakCeleKraj = 0,
        ennSeceneKrajCelePocetak = 1,
        ennNaizmenicnoPocetakKraj = 2,
        ennSeceneSredinaCeleKrajevi = 3,
        ennSeceneKrajeviCeleSredina = 4,
        ennNaizmenicnoSredinaKrajevi = 5,
        ennNaizmenicnoPolaPocetak = 6,
        ennNaizmenicnoPolaKraj = 7,
        ennSveIstePozicije = 8,
        ennBezVarijabilnihPozicija = 9,
    };

    ~APozicijaSipke() override;

    // Non-zero for a constant position.
    virtual int Konstantna() const = 0;

    int GetRedniBroj() const { return m_nRedniBroj; }
    // False, the number unchanged, outside 1..9999.
    bool SetRedniBr(int redniBroj);

    const CString& GetStrCelik() const { return m_strCelik; }
    void SetStrCelik(const CString& celik) { m_strCelik = celik; }
    const CString& GetStrOblArm() const { return m_strOblArm; }
    void SetStrOblArm(const CString& oblArm) { m_strOblArm = oblArm; }
    int GetUzengija() const { return m_bUzengija; }
    void SetUzengija(int uzengija) { m_bUzengija = uzengija; }
    // End 1 the start, 2 the end; 0 for another end. A kind outside 0..4 or another end is
    // ignored.
    int GetTipKuke(int kraj) const;
    void SetTipKuke(int kraj, int tip);
    const CString& GetStrKomentar() const { return m_strKomentar; }
    void SetStrKomentar(const CString& komentar) { m_strKomentar = komentar; }
    const CString& DajStrDodatnuOznaku() const { return m_strDodatnaOznaka; }
    // Cut to gm_cnNajvDuzinaDodatneOznake characters.
    void PostaviStrDodatnuOznaku(const CString& oznaka);

    const CGeometrijaSipke& GetGeometrijuSipke() const { return m_geometrija; }
    void SetGeometrijuSipke(const CGeometrijaSipke& geometrija) { m_geometrija = geometrija; }
    const CTransform& GetStvoriteljskuTr() const { return m_stvoriteljskaTr; }
    void SetStvoriteljskuTr(const CTransform& tr) { m_stvoriteljskaTr = tr; }
    int GetDeltaKomada() const { return m_nDeltaKomada; }
    void SetDeltaKomada(int delta) { m_nDeltaKomada = delta; }

    // Non-zero, with the item, when the position has its own shaping.
    int GetPosebnoOblikovanje(COblikovanjeArmatureItem& oblikovanje) const;
    // With posebno 0 the position goes back to the standard's item.
    void SetOblikovanje(const COblikovanjeArmatureItem& oblikovanje, int posebno);
    // The stamp of the position's record: what is made from the position's data alone stays
    // current while it holds, also across a write that leaves the data as it was.
    uint64_t PecatSadrzaja() const { return m_pecatSadrzaja.Pecat(*this); }

    int DajObelezavanjeSkretnihUglova() const { return m_bObelezavanjeSkretnihUglova; }
    void PostaviObelezavanjeSkretnihUglova(int da) { m_bObelezavanjeSkretnihUglova = da; }
    int DajObelezavanjeRadijusaPovijanja() const { return m_bObelezavanjeRadijusaPovijanja; }
    void PostaviObelezavanjeRadijusaPovijanja(int da) { m_bObelezavanjeRadijusaPovijanja = da; }
    const CMnoziociPopravkeDuzineSipke& DajMnoziocePopravkeDuzineSipke() const { return m_mnozioci; }
    void PostaviMnoziocePopravkeDuzineSipke(const CMnoziociPopravkeDuzineSipke& m) { m_mnozioci = m; }
    // The chosen orientation of the schedule sketch, −1 automatic.
    int DajIndexTransfZaCrtezSpecif() const { return m_nIndexTransfZaCrtezSpecif; }
    void PostaviIndexTransfZaCrtezSpecif(int index) { m_nIndexTransfZaCrtezSpecif = index; }

    // Takes everything of the other position but its number, added quantity, note and lists.
    virtual void PrekopirajBitneClanove(const APozicijaSipke* other);

    // The quantities of the position's instances that are in the schedule, and the added
    // quantity; never below 0.
    int BrojKomadaZaSpecifikaciju() const;
    // 1 when none of its entity lists holds an id.
    int PotpunoPrazna() const;

    // While set, the write accessors handed out leave the schedule record as it is.
    void SetSkipZapTab(int skip) { m_bSkipZapTab = skip ? 1 : 0; }
    int GetSkipZapTab() const { return m_bSkipZapTab; }
    // The schedule record: the pieces as of its last refresh (counted when asked for, so that a
    // refresh costs nothing) and the number of refreshes, kept in memory only.
    int GetZapisTabele() const;
    int BrojOsvezavanjaZapisaTabele() const { return m_nBrojOsvezavanjaZapisaTabele; }
    AEntityIdArray* EntityArrayW(int k) override;

    // The candidate orientations of the position's bar in a picture, sorted: a planar bar the
    // quarter turns, each also turned over, a straight bar 0 and π/2. indeks becomes the entry
    // of the given angle and turn-over within the tolerance (added when none is; 5π stands for
    // none given and gives 0). The other arguments are the callers' (typical positions with
    // their transforms, an option, a placement and a last flag) and change nothing here.
    static void InitNizUglova(const CId& pozicija, const CPoliLinija3d& poli, double ugao, int okrenut,
                              const OCArray<CId>& pozicije, const OCArray<CTransform>& transformacije,
                              OCArray<CUgaoSimY>& niz, int& indeks, int opcija, const CToler& tol,
                              const CTransform* polozaj, int poslednji);

    template <class O, class Op> static void Polja(O& o, Op& op, int)
    {
        if constexpr (!std::is_const_v<O>) PromenjenBroj();
        op(o.m_nRedniBroj) && op(o.m_strCelik) && op(o.m_strOblArm) && op(o.m_bUzengija) &&
            op(o.m_nTipKuke[0]) && op(o.m_nTipKuke[1]) && op(o.m_strKomentar) && op(o.m_strDodatnaOznaka) &&
            op(o.m_geometrija) && op(o.m_stvoriteljskaTr) && op(o.m_nDeltaKomada) &&
            op(o.m_bPosebnoOblikovanje) &&
            (!o.m_bPosebnoOblikovanje || COblikovanjeArmatureItem::Polja(o.m_oblikovanje, op)) &&
            op(o.m_bObelezavanjeSkretnihUglova) && op(o.m_bObelezavanjeRadijusaPovijanja) &&
            CMnoziociPopravkeDuzineSipke::Polja(o.m_mnozioci, op) && op(o.m_nIndexTransfZaCrtezSpecif) &&
            op.Uslov(o.m_nRedniBroj >= 1 && o.m_nRedniBroj <= kNajveciRedniBroj &&
                     IspravanTipKuke(o.m_nTipKuke[0]) && IspravanTipKuke(o.m_nTipKuke[1]) &&
                     o.m_nIndexTransfZaCrtezSpecif >= -1);
    }

    static bool IspravanTipKuke(int tip) { return tip >= etkSlobodan && tip <= etkSpojnica; }

    // The end choices of the dialogs' hook lists: 0 hook, 1 to 4 the pointers, 5 point, 6 thread,
    // 7 coupler, 8 free. The hook kind of a choice; reversed only for the hook.
    static int DajVrstuKukeOdOdabira(int odabir, int obrnuto, int vrstaSpojnice);
    // The choice of a hook and pointer kind, reversed set for the reversed hook and pointers.
    static void DajOdabirOdVrsteKukeIPokazivaca(int kuka, int pokazivac, int& odabir, int& obrnuto);
    // 1 for the choices that have a reversed variant (0 to 4).
    static int ImaLiObrnutoSmislaZaVrstuKukePok(int odabir) { return odabir >= 0 && odabir <= 4 ? 1 : 0; }

    // Bending. The shaping item is the position's own, else the standard's of its drawing (the
    // working drawing's, the built-in one without a document); lengths go into drawing units by
    // the document's metres per unit. ok is 0 when the standard has no item of the position's
    // grade and name (its grade 0, item 0 bend the bar then), when a hook or bend cannot be made
    // or when the geometry is empty.

    // The shaping item the position bends with; ispravno 0 when it is a stand-in.
    COblikovanjeArmatureItem DajOblikovanjeZaSavijanje(int* ispravno = nullptr) const;
    // g bent with the position's end kinds (none without saKukama) and, with zaobli, rounded
    // corners; mapa gets the source segment of each output segment for a polyline bar. Returns ok.
    int DajSavijenuPoliliniju(const CGeometrijaSipke& g, CPoliLinija3d& out, OCArray<int>* mapa, bool zaobli,
                              bool saKukama, int* ok) const;
    // The position's own geometry bent with its end kinds and rounded corners, kept while the
    // position's record and the drawing's bending rules stay the same (its bars share it).
    int DajSavijenuGeometrijuSipke(CGeometrijaSipke& out) const;
    // The same with the given end kinds in place of the position's.
    int DajSavijenuPolilinijuSaKukama(const CGeometrijaSipke& g, CPoliLinija3d& out, bool zaobli, int kuka1,
                                      int kuka2) const;
    // Hooks drawn without arcs, corners sharp.
    int DajPolilinijuSavijenuBezLukova(const CGeometrijaSipke& g, CPoliLinija3d& out,
                                       OCArray<int>* mapa) const;
    // The position's geometry moved to its canonical position, as a polyline.
    void DajKanonizovanuPolilinijuPozicije(CPoliLinija3d& out) const;
    void DajSavijenuKanonizovanuPolilinijuPozicije(CPoliLinija3d& out, OCArray<int>* mapa, bool zaobli,
                                                   int* ok) const;
    // The bent canonical polyline; the drawing polyline of a ring or a spiral.
    void DajGeomZaPrikazUCelijiRazgovoraZa3dSipke(CPoliLinija3d& out) const;
    // 1 for a spiral or a polyline that does not lie in one plane.
    int JeLiSipka3d() const;
    // The schedule length in metres: the developed centre line of the bent bar; with k = 1 and
    // the multipliers in use plus Kr R2 / 2 + Kd d.
    virtual SZakonPromene DuzinaGeometrijeZaSpecifikaciju(int k) const;
    // The developed hook of each end in metres (straight part and arc); a null kind is the
    // position's own.
    void DuzineKukaZaSpecifikaciju(double& pocetak, double& kraj, const int* tip1 = nullptr,
                                   const int* tip2 = nullptr) const;
    // Whether the schedule length (k = 1; the longest bar of a variable position) is not above
    // the stock length of the grade and item in the plan (zadata 1), else the plan's transport
    // limit (zadata 0). Lengths come in metres from the position's document; the caller's units
    // per metre are the same and change nothing.
    // 1 when both positions are constant with the same grade and item (exact names), stirrup flag,
    // multipliers and shaping, and the other's geometry moves rigidly onto this one with its end
    // kinds matching: *obrnuta is 1 when it matches drawn from its other end, the end kinds then
    // swapped. *transformacija takes the other's geometry onto this one. pravaSipka as for
    // CGeometrijaSipke::Podudarne.
    int JednakaSa(const APozicijaSipke* druga, CTransform* transformacija, int* obrnuta, const CToler& tol,
                  int pravaSipka) const;
    // The shape code of the bent constant bar, hooks included, with its parameters A, B, ... in
    // drawing units: 0 one straight segment (A); 11 two legs at 90° ± 1° (A, B each leg plus
    // d / 2); 21 three legs with two such bends turning the same way (A, C legs plus d / 2, B the
    // web plus d); 75 a ring (A = 2r + d, B lap); 77 a spiral (A = 2r + d, B pitch, C turns).
    // Another shape or a variable position: 0, kod −1, no parameters. skica is the bent bar in
    // its canonical position with sharp corners (a ring or spiral itself).
    int DajBritanskiKodSipke(CGeometrijaSipke& skica, int& kod, OCArray<double>& parametri, const CToler& tol,
                             int opcija) const;
    bool JeLiDuzinaSipkeUGraniciZaPrevoz(const CPodaciSipkiPlanaSecenja& plan, int& zadata,
                                         double jedinicaPoMetru) const;

    // Report output. The bending machine records of the bars (each geometry one computed bar of
    // the position, standing for an equal share of its pieces): one record per distinct shape,
    // equal shapes counted together, each ending CR LF; kolicina is the formwork quantity. The
    // record is empty for a spiral, a ring or a bar that does not lie in one plane. The marks j,
    // r, v and a stand as placeholders for the writer, which recomputes the checksum.
    void DajIzlazZaBVBS(const OCArray<CGeometrijaSipke>& geometrije, int kolicina, const CString& oplata,
                        CString& zapis, const CToler& tol) const;
    // A text field of a record in the file's code page 1252: letters it lacks transliterated
    // (the Central European table for those its own has not), no "@", line end, control
    // character or non-character, "?" for what is left outside the code page.
    static CString OcistiTekstBVBS(const CString& tekst);
    // 96 - (sum of the character codes) mod 32, over the record from its first character through
    // the checksum's letter C.
    static int KontrolniZbirBVBS(const CString& tekst);
    // Rewrites the checksum of one record (its last "@C<nn>@") for the text before it; false,
    // unchanged, for a text without one.
    static bool ObnoviKontrolniZbirBVBS(CString& zapis);
    // The text before the first "|" is the drawing note, the text after it (trimmed) the row
    // note; a comment without "|" is both.
    static void RazdvojiKomentarPozicijeNaNapomeneCetezaINapomeneReda(const CString& komentar,
                                                                      CString& napomeneCrteza,
                                                                      CString& napomeneReda);

    // The developed length in metres of segment i of the bent bar, each rounding arc counting
    // half to either segment beside it; with DuzineKukaZaSpecifikaciju they make
    // DuzinaGeometrijeZaSpecifikaciju(0). 0 for no such segment.
    SZakonPromene DuzinaSegmentaZaSpecifikaciju(int i) const;

    // Divides a bar into pieces no longer than the stock length that overlap by a lap (a gap for
    // a negative lap), for splicing; the rule is described in entitystore/README.md. Lengths in
    // drawing units, along the bar with the developed end lengths (kukaPocetak, kukaKraj)
    // included; duzineSegmenata the developed segment lengths in metres. A cut end gets
    // tipKukeNastavka and counts kukaNastavka into its piece. n1 = 1 gives mode 8 the part
    // count n2 (-1 from the part length, nabavnaDuzina) and the part length in preklopi[1];
    // razlomci the shares of the stock for cut pieces; p1, p2 change nothing. Out: the pieces in
    // canonical position with the placements that put them back, their end kinds, the segment
    // of the bar on which each begins, and the lap of each cut. 0 divided, -4 the bar whole (one
    // piece), -5 / -10 too much bar before / after the splice segment, -6 unsound input or the
    // stock length not above the lap, -8 an inner piece shorter than two laps, -9 a lap off the
    // splice segment; the out lists are empty on an error.
    static int PodeliSipkuNaDeloveZaNastavljanje2(
        double preklop, double dozvSmanjenje, eNacinNastavljanja nacin, double nabavnaDuzina,
        int tipKukeNastavka, const CGeometrijaSipke& geometrija, double ukupnaDuzina,
        const CArray<double, double>& duzineSegmenata, int n1, int n2, const CArray<int, int>& razlomci,
        double kukaPocetak, double kukaKraj, double kukaNastavka, int tipKuke1, int tipKuke2,
        OCArray<CGeometrijaSipke>& delovi, OCArray<CTransform>& polozaji, CArray<int, int>& kukePocetka,
        CArray<int, int>& kukeKraja, CArray<int, int>& prviSegmenti, CArray<double, double>& preklopi, int p1,
        int p2, const CToler& tol);

protected:
    APozicijaSipke();

    Acad::ErrorStatus subErase(bool erasing) override;

    ZAPIS_NIVOA(APozicijaSipke, CS4Sadrzalac)

private:
    static void OsveziZapisTabele(S4Object* pozicija);
    // Tells the formworks that their used position numbers may have changed.
    static void PromenjenBroj();

    int m_nRedniBroj = 1;
    CString m_strCelik;
    CString m_strOblArm;
    int m_bUzengija = 0;
    int m_nTipKuke[2] = {etkSlobodan, etkSlobodan};
    CString m_strKomentar;
    CString m_strDodatnaOznaka;
    CGeometrijaSipke m_geometrija;
    CTransform m_stvoriteljskaTr;
    int m_nDeltaKomada = 0;
    int m_bPosebnoOblikovanje = 0;
    COblikovanjeArmatureItem m_oblikovanje;
    int m_bObelezavanjeSkretnihUglova = 0;
    int m_bObelezavanjeRadijusaPovijanja = 0;
    CMnoziociPopravkeDuzineSipke m_mnozioci;
    int m_nIndexTransfZaCrtezSpecif = -1;
    int m_bSkipZapTab = 0;
    mutable int m_nZapisTabele = 0;
    mutable bool m_bZapisTabeleZastareo = false;
    int m_nBrojOsvezavanjaZapisaTabele = 0;
    CPecatSadrzaja m_pecatSadrzaja;
    // The bent geometry kept, with the stamps it was made at. A copy of the position starts
    // without it.
    class CSavijena
    {
    public:
        CSavijena() = default;
        CSavijena(const CSavijena&) {}
        CSavijena& operator=(const CSavijena&) { return *this; }
        uint64_t pecatPozicije = 0, pecatPravila = 0;
        int ok = 0;
        std::shared_ptr<const CGeometrijaSipke> geometrija;
    };
    mutable CSavijena m_savijena;
};

class ENTITYSTORE_API CPozicijaSipke : public APozicijaSipke
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CPozicijaSipke)
    static constexpr wchar_t kPodklasa[] = L"CPozicijaSipke";
    // Version 2 adds the name of the typical shape the position was placed from.
    static constexpr unsigned short kVerzija = 2;

    CPozicijaSipke() = default;
    int Konstantna() const override { return 1; }

    // The name of the typical shape the position was placed from; empty for others.
    const CString& GetStrTipskiNaziv() const { return m_strTipskiNaziv; }
    void SetStrTipskiNaziv(const CString& naziv) { m_strTipskiNaziv = naziv; }

    template <class O, class Op> static void Polja(O& o, Op& op, int verzija)
    {
        if (verzija >= 2) op(o.m_strTipskiNaziv);
    }

protected:
    ZAPIS_NIVOA(CPozicijaSipke, APozicijaSipke)

private:
    CString m_strTipskiNaziv;
};
