/*
 * Fills a combo box with the offered ways of placing cut bars and translates between its rows and
 * the enum values. The list spisak runs parallel to the combo, so lookups must use the list from
 * the same filling. The choice ennBezVarijabilnihPozicija leaves as ennBezOgranicenja with the
 * flag bezVarPoz set, and the filling turns that pair back into the row.
 */
#include "command/splicing/NastavljanjeArmature.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "ui/CComboBox.h"

void CNastavljanjeArmature::PopuniSpisakNacinPrekidanja(APozicijaSipke::eNacinNastavljanja nacin,
                                                        OCArray<APozicijaSipke::eNacinNastavljanja>& spisak,
                                                        int bezVarPozIzbor, int kruzna, CComboBox& combo,
                                                        int naizmenicno, int sveIste, int bezOgranicenja,
                                                        int bezVarijabilnih, int osnovniKadKruzna)
{
    typedef APozicijaSipke A;
    struct SRed
    {
        A::eNacinNastavljanja nacin;
        const wchar_t* tekst;
        bool ponudjen;
    };
    // For kruzna, only the unlimited row, the first two cut rows and the equal-positions row
    // remain possible, each under its own flag.
    const bool slobodna = !kruzna;
    const SRed redovi[] = {
        {A::ennBezOgranicenja, ZA_PREVOD(L"Bez ogranicenja duzine"), bezOgranicenja != 0},
        {A::ennSecenePocetakCeleKraj, ZA_PREVOD(L"Secene na pocetku, cele na kraju"),
         slobodna || osnovniKadKruzna},
        {A::ennSeceneKrajCelePocetak, ZA_PREVOD(L"Secene na kraju, cele na pocetku"),
         slobodna || osnovniKadKruzna},
        {A::ennNaizmenicnoPocetakKraj, ZA_PREVOD(L"Naizmenicno na pocetku i kraju"), slobodna && naizmenicno},
        {A::ennSeceneSredinaCeleKrajevi, ZA_PREVOD(L"Secene u sredini, cele na krajevima"), slobodna},
        {A::ennSeceneKrajeviCeleSredina, ZA_PREVOD(L"Secene na krajevima, cele u sredini"), slobodna},
        {A::ennNaizmenicnoSredinaKrajevi, ZA_PREVOD(L"Naizmenicno u sredini i krajevima"),
         slobodna && naizmenicno},
        {A::ennNaizmenicnoPolaPocetak, ZA_PREVOD(L"Naizmenicno pola na pocetku"), slobodna && naizmenicno},
        {A::ennNaizmenicnoPolaKraj, ZA_PREVOD(L"Naizmenicno pola na kraju"), slobodna && naizmenicno},
        {A::ennSveIstePozicije, ZA_PREVOD(L"Sve iste pozicije"), sveIste != 0},
        {A::ennBezVarijabilnihPozicija, ZA_PREVOD(L"Bez varijabilnih pozicija"), slobodna && bezVarijabilnih},
    };
    combo.ResetContent();
    spisak.RemoveAll();
    // A row not offered enters neither container, so the indices stay equal; the combo must keep
    // the order of insertion. With kruzna and osnovniKadKruzna but no bezOgranicenja, index 0 is
    // ennSecenePocetakCeleKraj.
    for (const SRed& r : redovi)
    {
        if (!r.ponudjen) continue;
        combo.AddString(gPyLang.Do(r.tekst));
        spisak.Add(r.nacin);
    }
    const A::eNacinNastavljanja izabrani =
        nacin == A::ennBezOgranicenja && bezVarPozIzbor ? A::ennBezVarijabilnihPozicija : nacin;
    // A way that is not offered gives -1, which leaves the combo without a selection.
    combo.SetCurSel(IndeksSpiskaNacinPrekidanja(izabrani, spisak));
}

int CNastavljanjeArmature::IndeksSpiskaNacinPrekidanja(
    APozicijaSipke::eNacinNastavljanja nacin, OCArray<APozicijaSipke::eNacinNastavljanja> const& spisak)
{
    for (int i = 0; i < spisak.GetSize(); ++i)
        if (spisak[i] == nacin) return i;
    return -1;
}

APozicijaSipke::eNacinNastavljanja CNastavljanjeArmature::DajNacinNastavljanjaOdIndeksaSpiska(
    int& bezVarPoz, CComboBox const& combo, OCArray<APozicijaSipke::eNacinNastavljanja> const& spisak)
{
    bezVarPoz = 0;
    const int i = combo.GetCurSel();
    // Covers an empty selection, where the index is -1, as well as a list shorter than the combo.
    if (i < 0 || i >= spisak.GetSize()) return APozicijaSipke::ennSecenePocetakCeleKraj;
    if (spisak[i] != APozicijaSipke::ennBezVarijabilnihPozicija) return spisak[i];
    bezVarPoz = 1;
    return APozicijaSipke::ennBezOgranicenja;
}
