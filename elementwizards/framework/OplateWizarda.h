// The formworks of the wizards that build storey by storey (walls, columns): found by name in the
// document's order or made with the smallest free ordinal, and made current; the check of a name
// against the quantity its element needs; the names of the formworks of levels.
#pragma once

#include "entitystore/Id.h"
#include "classlib/CString.h"

#include <map>
#include <set>
#include <string>

// What a formwork operation found or made: the formwork, and 1 when it was made.
struct SOplataWizarda
{
    CId id;
    int bNova = 0;
};

// A found formwork of another quantity.
enum class EDrugaKolicina
{
    ePreuzmi, // is taken with its own quantity
    eOdbij,   // gives 0, nothing changed
};

// Takes the first formwork named naziv (exact, letter case counts) in the document's order, or
// makes one of kolicina with the smallest ordinal no formwork has, and makes it current. 0, with
// nothing changed, for a refused quantity, a drawing without its document or a formwork the
// document refuses.
int NadjiIliNapraviOplatuWizarda(const CString& naziv, int kolicina, EDrugaKolicina drugaKolicina,
                                 SOplataWizarda& oplata);

// The document's formworks by name, read once, for a run that looks up many names: each look-up
// costs log n in place of a walk of the document. Answers as the two functions above and below;
// what it makes it keeps. Valid while nothing else changes the document's formworks.
class CImenikOplata
{
public:
    // False without the document.
    bool Ucitaj();
    bool Ucitan() const { return m_bUcitan; }
    void Isprazni();
    int NadjiIliNapravi(const CString& naziv, int kolicina, EDrugaKolicina drugaKolicina,
                        SOplataWizarda& oplata);
    int ProveriKolicinu(const CString& naziv, int kolicina) const;

private:
    struct SUnos
    {
        CId id;
        int kolicina = 0;
    };
    std::map<std::wstring, SUnos> m_poNazivu; // the first of each name in the document's order
    std::set<int> m_brojevi;
    int m_nSlobodan = 0;
    CId m_idDokumenta;
    bool m_bUcitan = false;
};

// 0 when the first formwork named naziv has another quantity than kolicina, else 1 (also without
// a document). Changes nothing.
int ProveriKolicinuOplate(const CString& naziv, int kolicina);

// The name of the formwork of a level (metres): "Nivo" in the user's language and the level with
// two decimals, "Nivo (1.25)"; a level that rounds to zero is "0.00", never "-0.00".
CString NazivOplateNivoa(double nivo);
