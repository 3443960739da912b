// The bar cutting plan of one stock length: the pieces that the positions need, cut from stock
// bars of that length with as few bars as the methods find. Lengths are in drawing units.
//
// Use: build it for the stock length, give it the kinds of pieces (DodajPoziciju reads them from
// a bar position, DodajVrstu takes them as they are), call PripremiRedosled once, then
// NapraviPlanSecenja; the plan is m_aPopune with m_aBrojSipki. Counts of the kinds are working
// state of the methods and mean nothing after the run.
#pragma once

#include <vector>

#include "report/cutting/SlobodniKomadi.h"
#include "entitystore/Id.h"
#include "coresvc/OCArray.h"
#include "classlib/CArray.h"

#include <chrono>
#include <functional>

class APozicijaSipke;
class CToler;

// What one bar of the position gains by its correction multipliers, in the shaping item's measure
// (metres): the multipliers times the bar diameter and half the hook's bending diameter of the
// item it bends with; 0 when it uses none.
double PopravkaDuzineSipke(const APozicijaSipke& pozicija);

// One kind of piece.
class CPodaciPozSipkeZaPlanSecenja
{
public:
    // The bar position the pieces come from.
    CId m_idPozicije;
    // The computed bar of a variable position; -1 for a constant position.
    int m_nIndeksSipke = -1;
    // Pieces still to be placed.
    int m_nKomada = 0;
    // The length of one piece.
    double m_dDuzina = 0;
    // 1 when twice the length is at least the stock length.
    int m_bDugacak = 0;
};

// One filled stock bar (a pattern): the pieces along it and where each starts.
class CPopunjenaDuzina
{
public:
    CPopunjenaDuzina() = default;
    CPopunjenaDuzina(const CPopunjenaDuzina& other) { *this = other; }
    CPopunjenaDuzina& operator=(const CPopunjenaDuzina& other);

    // The same pieces in the same places, the offsets within the default tolerance.
    bool Jednaka(const CPopunjenaDuzina& other) const;
    void Dodaj(int indeks, double pocetak);
    // This bar becomes the first n pieces of the other.
    void KopirajPocetak(int n, const CPopunjenaDuzina& other);
    int BrojKomada() const { return m_aIndeksi.GetSize(); }

    // Indices of the kinds (of the groups while a group method works), in order along the bar.
    CArray<int, int> m_aIndeksi;
    // The start of each piece, from 0.
    CArray<double, double> m_aPocetci;
};

// The kinds of one length within a group.
class CSkupPodatPozIsteDuzine
{
public:
    // Indices of the kinds, in the order they were added.
    CArray<int, int> m_aKomadiSkupa;
    double m_dDuzina = 0;

    CSkupPodatPozIsteDuzine() = default;
    CSkupPodatPozIsteDuzine(const CSkupPodatPozIsteDuzine& other) { *this = other; }
    CSkupPodatPozIsteDuzine& operator=(const CSkupPodatPozIsteDuzine& other);
};

// A group of similar lengths, standing for its longest length.
class CSkupPodatPozSlicneDuzine
{
public:
    CSkupPodatPozSlicneDuzine() = default;
    CSkupPodatPozSlicneDuzine(const CSkupPodatPozSlicneDuzine& other) { *this = other; }
    CSkupPodatPozSlicneDuzine& operator=(const CSkupPodatPozSlicneDuzine& other);

    // Into the set of its length; sets stay by descending length.
    void DodajKomad(int indeks, double duzina, const CToler& tol);
    // Takes c pieces, the longest set first and its kinds in order: one kind index and length
    // per bar, the kinds' counts lowered. Fewer than c when the group has fewer left.
    void UzmiKomade(int c, CArray<int, int>& indeksi, CArray<double, double>& duzine,
                    OCArray<CPodaciPozSipkeZaPlanSecenja>& komadi) const;

    // By descending length.
    OCArray<CSkupPodatPozIsteDuzine> m_aSkupovi;
    double m_dDonjaGranica = 0;
    // The upper bound of the range while the groups are made, then the longest set's length.
    double m_dDuzina = 0;
    // Pieces left in the group.
    int m_nKomada = 0;
    // 1 when some piece of the group is long.
    int m_bDugacak = 0;
};

// One pattern of method 4: a maximal filling of a stock bar with groups, and the patterns it can
// be cut from.
class CPopunjenaDuzina2
{
public:
    CPopunjenaDuzina2() = default;
    CPopunjenaDuzina2(const CPopunjenaDuzina2& other) { *this = other; }
    CPopunjenaDuzina2& operator=(const CPopunjenaDuzina2& other);

    void Dodaj(int grupa, int broj);
    // The used length, the pieces and the repetitions from the groups.
    void Saberi(const OCArray<CSkupPodatPozSlicneDuzine>& grupe);
    // Every group still has the pattern's pieces.
    bool Izvodljiva(const OCArray<CSkupPodatPozSlicneDuzine>& grupe) const;
    void Oduzmi(OCArray<CSkupPodatPozSlicneDuzine>& grupe) const;
    void Vrati(OCArray<CSkupPodatPozSlicneDuzine>& grupe) const;
    // The covering set, kept sorted.
    bool NadjiUSkupu(int mesto) const;
    void DodajUSkup(int mesto);
    // Every member to its new place (indexed by the old one).
    void Prenumerisi(const CArray<int, int>& nova);
    // This pattern is got by cutting the pieces of the other; a leftover of a cut serves the
    // pieces that follow.
    bool MozeSeIsecIz(const CPopunjenaDuzina2& other, const OCArray<CSkupPodatPozSlicneDuzine>& grupe,
                      const CToler& tol) const;

    // Group indices, ascending, and the pieces of each.
    CArray<int, int> m_aGrupe;
    CArray<int, int> m_aBrojevi;
    double m_dZauzeto = 0;
    int m_nKomada = 0;
    // Places of the patterns this one can be cut from, sorted.
    CArray<int, int> m_aNadredjene;
    // How often it fits into the groups' pieces.
    int m_nPonavljanja = 0;
    // The place before the patterns were sorted.
    int m_nIndeks = 0;
};

// One level of the search of method 4: the patterns that may fill this bar, and the one tried.
class CMogucePopunjeneDuzine
{
public:
    CArray<int, int> m_aKandidati;
    int m_nTekuci = 0;

    CMogucePopunjeneDuzine() = default;
    CMogucePopunjeneDuzine(const CMogucePopunjeneDuzine& other) { *this = other; }
    CMogucePopunjeneDuzine& operator=(const CMogucePopunjeneDuzine& other);
};

class CProracunPlanaSecenja
{
public:
    // The stock length; the drawing units per metre from the working drawing's document (1
    // without one).
    explicit CProracunPlanaSecenja(double duzinaSipke);
    // The same with the drawing units per metre given: no drawing is read.
    CProracunPlanaSecenja(double duzinaSipke, double jedinicaPoMetru);
    virtual ~CProracunPlanaSecenja();

    // The pieces of one bar position of the working drawing: constant positions give one kind,
    // variable ones a kind per distinct computed bar. 0 when the position or its formwork cannot
    // be opened, nothing added.
    int DodajPoziciju(const CId& pozicija);
    // One kind as it is. A length that is not a number above 0, or a count below 0, is left out
    // (false).
    bool DodajVrstu(const CId& pozicija, int indeksSipke, int komada, double duzina);
    // The order by descending length and the long flags; once, after the last kind.
    void PripremiRedosled();
    // 1 with the plan in m_aPopune and m_aBrojSipki; 0 with no plan when a piece is longer than
    // the stock bar, the ids of its positions in predugacke.
    int NapraviPlanSecenja(OCArray<CId>& predugacke, const CToler& tol);

    // The methods, each on the counts as given, leaving its plan in m_aPopune and m_aBrojSipki
    // and returning its number of stock bars. A method stops once its count reaches a bound above
    // 0. Methods 1 and 2 fill one bar at a time with the longest piece that fits, method 2 then
    // improves each bar before it is repeated.
    int Postupak1(int granica, const CToler& tol);
    int Postupak2(int granica, const CToler& tol);
    void PoboljsajPopunu(CPopunjenaDuzina& popuna, const CToler& tol);
    // The methods over groups of similar lengths. Method 3 fills one bar at a time with the
    // combination of least rest (of fewest pieces among equal rests) and repeats it; stopped at
    // its bound it leaves its bars in group indices. Method 4 generates the maximal fillings and
    // searches for the fewest bars, within step budgets and the time limits of m_sat; it ignores
    // the bound and answers 0 when it found nothing. Both answer 0 with no plan when a kind with
    // pieces left has no length or is longer than the stock bar.
    virtual int Postupak3(int granica, const CToler& tol);
    virtual int Postupak4(int granica, const CToler& tol);

    // What the methods share. The search follows the counts as of the last VratiKolicine and
    // method start and the changes the methods make.
    int NadjiKomadKojiStaje(double zauzeto, const CToler& tol) const;
    // The stock bars cut this way: the bar's own pieces are already taken, the further copies
    // are taken here.
    int BrojPonavljanja(const CPopunjenaDuzina& popuna);
    double Ostatak(const CPopunjenaDuzina& popuna) const;
    void SacuvajKolicine(CArray<int, int>& kolicine) const;
    void VratiKolicine(const CArray<int, int>& kolicine);

    // Groups of similar lengths over the current counts, by ascending length.
    void NapraviGrupe(OCArray<CSkupPodatPozSlicneDuzine>& grupe, const CToler& tol) const;
    void SaberiGrupe(OCArray<CSkupPodatPozSlicneDuzine>& grupe) const;
    // The plan, whose bars hold group indices, into bars of kinds with their offsets.
    void PretvoriGrupeUKomade(OCArray<CSkupPodatPozSlicneDuzine>& grupe);
    // The stock bars cut this way from the group counts, which drop; 0 when one group has too
    // few left, nothing changed.
    int BrojPonavljanjaGrupa(const CPopunjenaDuzina& popuna, OCArray<CSkupPodatPozSlicneDuzine>& grupe) const;

    // The number of length ranges of the groups (9 × "BrojOpsega_x9"), for the whole process;
    // every driver run sets it.
    static int gm_nBrojOpsega;

    double m_dDuzinaSipke = 0;
    OCArray<CPodaciPozSipkeZaPlanSecenja> m_aKomadi;
    OCArray<CPopunjenaDuzina> m_aPopune;
    // Stock bars per entry of m_aPopune.
    CArray<int, int> m_aBrojSipki;
    // Kind indices by descending length.
    CArray<int, int> m_aRedosled;
    double m_dJedinicaPoMetru = 1;

    // Method 2's trials of kinds of one length share their refill; false tries every kind by
    // itself. The plans are the same.
    bool m_bProbePoDuzini = true;

    // The clock of method 4's time limits.
    using FSat = std::function<std::chrono::steady_clock::time_point()>;
    FSat m_sat = [] { return std::chrono::steady_clock::now(); };

private:
    // Every kind with pieces left fits into a group: a length above 0, not above the stock.
    bool VrsteStajuUGrupe() const;
    // Counts change through these, which keep the searches in step.
    void PromeniKolicinu(int vrsta, int razlika);
    void ObnoviSlobodne();
    double Slobodna(int vrsta) const;
    // Methods 1 and 2.
    int PrviKojiStaje(int granica, bool poboljsaj, const CToler& tol);
    // The pieces of a bar by descending length, offsets from 0.
    void SortirajKomadeUPopuni(CPopunjenaDuzina& popuna) const;
    void SpojiJednakePopune();

    // Kinds with pieces left: all and the long ones by descending length, all by index.
    CSlobodniKomadi m_poRedosledu;
    CSlobodniKomadi m_dugackiPoRedosledu;
    CSlobodniKomadi m_poIndeksu;
    // The place of each kind in m_aRedosled.
    CArray<int, int> m_aMestoURedosledu;
    // Each kind's length numbered, equal lengths alike, and how many there are.
    std::vector<int> m_aIdDuzine;
    int m_brojDuzina = 0;
    // A trial of method 2's improvement: the bar with a kind in the place tried, the pieces after
    // it kept and the rest refilled. staje is false when a piece after it no longer fits.
    struct SProba
    {
        bool staje = false;
        CPopunjenaDuzina popuna;
        // The kinds the refill took, in order.
        std::vector<int> dopunjeno;
    };
    // The shared trial of each length, and the place tried it was made for (-1 none): kept from
    // bar to bar so as not to be made again.
    std::vector<SProba> m_aProbeDuzina;
    std::vector<long long> m_aProbaZaMesto;
    long long m_nMesto = 0;
};
