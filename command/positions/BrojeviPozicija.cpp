/*
 * Works on an array of state words in which number n sits at index n - 1 and zero means free. The
 * copy steps know the manager only through the callbacks in SKoraci and rely on them to shrink the
 * entity list. The combo lists only the numbers its filter admits, so filling it and reading its
 * selection need the same filter.
 */
#include "command/positions/BrojeviPozicija.h"

#include "classlib/CString.h"
#include "coresvc/Assert.h"
#include "ui/CComboBoxEx.h"

#include <algorithm>
#include <map>

int CBrojeviPozicija::PrvaVecaSlobodna(const int* reci, int broj, int posle, int& out)
{
    // The remainder turns the last number back to the start: with broj 10, posle 3 starts at 4 and
    // posle 10 at 1. It also means that broj must be at least 1. Numbers seen here are tested
    // again in the second loop, which changes nothing.
    for (out = ((posle + broj) % broj) + 1; out <= broj; ++out)
        if (reci[out - 1] == 0) return 1;
    for (out = 1; out <= broj; ++out)
        if (reci[out - 1] == 0) return 1;
    return 0;
}

std::vector<int> CBrojeviPozicija::Slobodni(const int* reci, int broj, int& izbor)
{
    std::vector<int> slobodni;
    int iza = 0;
    bool ima = false;
    for (int n = 1; n <= broj; ++n)
        if (reci[n - 1] == 0)
            slobodni.push_back(n);
        else
            iza = (int)slobodni.size(), ima = true;
    const int m = (int)slobodni.size();
    izbor = iza == m || !ima ? (m > 0 ? 0 : -1) : iza;
    return slobodni;
}

bool CBrojeviPozicija::DodeliBrojeve(const int* reci, int broj, int prviBroj, int brojIzvora,
                                     std::vector<int>& brojevi)
{
    // Numbers handed out are marked in a copy, so the manager's own words stay untouched.
    std::vector<int> zauzeti(reci, reci + broj);
    brojevi.clear();
    int poslednji = prviBroj - 1;
    for (int i = 0; i < brojIzvora; ++i)
    {
        // The last number goes in by value and comes back through the same variable. With 2 and 4
        // of 5 taken and prviBroj 4, three sources get 5, 1 and 3; a fourth would get none.
        if (!PrvaVecaSlobodna(zauzeti.data(), broj, poslednji, poslednji)) return false;
        zauzeti[poslednji - 1] = 1;
        brojevi.push_back(poslednji);
    }
    return true;
}

void CBrojeviPozicija::KopijeSaSvojimBrojem(const int* reci, int broj, const CId& oplata,
                                            CArray<CId, CId>& entiteti, const SKoraci& koraci)
{
    for (int j = 0; j < entiteti.GetSize();)
    {
        const CId izvor = koraci.izvor(entiteti[j]);
        const auto [oplataIzvora, n] = koraci.oplataIBroj(izvor);
        S4_ASSERT(n >= 1 && n <= broj && "a position's number is one of its formwork's numbers");
        // The words are read anew for each entity, so a number that a copy has just taken counts
        // as taken for the next source.
        if (reci[n - 1] != 0)
        {
            if (oplataIzvora == oplata)
                entiteti.RemoveAt(j);
            else
                ++j;
            continue;
        }
        const CId kopija = koraci.kopija(izvor, n);
        if (kopija.IsNull()) return;
        // The index stays put, because the move takes the entity at j out of the list and the next
        // one slides into its place.
        koraci.premesti(entiteti, j, izvor, kopija);
    }
}

void CBrojeviPozicija::KopijeSaNovimBrojevima(const int* reci, int broj, int prviBroj,
                                              CArray<CId, CId>& entiteti, const SKoraci& koraci)
{
    std::vector<CId> izvori;
    for (const CId& entitet : entiteti)
    {
        const CId izvor = koraci.izvor(entitet);
        if (std::find(izvori.begin(), izvori.end(), izvor) == izvori.end()) izvori.push_back(izvor);
    }
    std::vector<int> dodeljeni;
    // The numbers for the whole group are settled before the first copy, so a shortage leaves the
    // drawing unchanged.
    if (!DodeliBrojeve(reci, broj, prviBroj, (int)izvori.size(), dodeljeni)) return;
    std::map<CId, int> brojevi;
    for (size_t i = 0; i < izvori.size(); ++i)
        brojevi[izvori[i]] = dodeljeni[i];
    while (entiteti.GetSize() > 0)
    {
        const CId izvor = koraci.izvor(entiteti[0]);
        const CId kopija = koraci.kopija(izvor, brojevi[izvor]);
        if (kopija.IsNull()) return;
        // The loop ends only because each move takes at least the first entity out of the list.
        koraci.premesti(entiteti, 0, izvor, kopija);
    }
}

void CBrojeviPozicija::IzbaciSaBrojem(CArray<CId, CId>& entiteti, int n, const CId& oplata,
                                      const SKoraci& koraci)
{
    for (int j = 0; j < entiteti.GetSize();)
    {
        if (koraci.oplataIBroj(koraci.izvor(entiteti[j])) == std::pair(oplata, n))
            entiteti.RemoveAt(j);
        else
            ++j;
    }
}

void CBrojeviPozicija::NapuniKombo(CComboBoxEx& kombo, const int* reci, int broj, int bitInicijalne,
                                   const Prikaz& prikazana, bool imaInicijalnu)
{
    kombo.ResetContent();
    int indeks = 0, prvaSlobodna = -1, inicijalna = -1;
    for (int n = 1; n <= broj; ++n)
    {
        // A number that is not listed takes no line, so indeks counts lines and drifts away from
        // n.
        if (!prikazana(n)) continue;
        const int w = reci[n - 1];
        const int slika = (w & bitInicijalne) ? 2 : w == 0 ? 1 : 0;
        CString tekst;
        tekst.Format(L"%d", n);
        COMBOBOXEXITEM item{};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_OVERLAY;
        item.iItem = indeks;
        item.pszText = const_cast<wchar_t*>(tekst.GetString());
        item.iImage = item.iSelectedImage = item.iOverlay = slika;
        kombo.InsertItem(&item);
        if (w == 0 && prvaSlobodna < 0) prvaSlobodna = indeks;
        if ((w & bitInicijalne) && inicijalna < 0) inicijalna = indeks;
        ++indeks;
    }
    int izbor = -1;
    if (imaInicijalnu && indeks > 0)
        izbor = inicijalna >= 0 ? inicijalna : prvaSlobodna >= 0 ? prvaSlobodna : 0;
    kombo.SetCurSel(izbor);
}

int CBrojeviPozicija::BrojNaIzboru(const CComboBoxEx& kombo, int broj, const Prikaz& prikazana)
{
    const int izbor = kombo.GetCurSel();
    if (izbor < 0) return -1;
    int indeks = 0;
    for (int n = 1; n <= broj; ++n)
    {
        if (!prikazana(n)) continue;
        if (indeks == izbor) return n;
        ++indeks;
    }
    return -1;
}
