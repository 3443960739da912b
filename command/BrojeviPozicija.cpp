#include "command/BrojeviPozicija.h"

#include "classlib/CString.h"
#include "ui/CComboBoxEx.h"

int CBrojeviPozicija::PrvaVecaSlobodna(const int* reci, int broj, int posle, int& out)
{
    for (out = ((posle + broj) % broj) + 1; out <= broj; ++out)
        if (reci[out - 1] == 0) return 1;
    for (out = 1; out <= broj; ++out)
        if (reci[out - 1] == 0) return 1;
    return 0;
}

bool CBrojeviPozicija::DodeliBrojeve(const int* reci, int broj, int prviBroj, int brojIzvora,
                                     std::vector<int>& brojevi)
{
    std::vector<int> zauzeti(reci, reci + broj);
    brojevi.clear();
    int poslednji = prviBroj - 1;
    for (int i = 0; i < brojIzvora; ++i)
    {
        if (!PrvaVecaSlobodna(zauzeti.data(), broj, poslednji, poslednji)) return false;
        zauzeti[poslednji - 1] = 1;
        brojevi.push_back(poslednji);
    }
    return true;
}

void CBrojeviPozicija::NapuniKombo(CComboBoxEx& kombo, const int* reci, int broj, int bitInicijalne,
                                   const Prikaz& prikazana, bool imaInicijalnu)
{
    kombo.ResetContent();
    int indeks = 0, prvaSlobodna = -1, inicijalna = -1;
    for (int n = 1; n <= broj; ++n)
    {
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
