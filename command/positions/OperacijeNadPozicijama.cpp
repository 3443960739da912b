/*
 * Carries out the commands of the bar positions dialog by changing the numbers of positions and
 * the lists of their formworks. Ids come from the dialog's rows or from the formwork lists and are
 * copied into vectors first; the objects behind them are then opened by id, read or written, and
 * closed again. A number belongs to the position, not to its place in a list, so reordering means
 * writing numbers. Row indexes refer to the dialog's id array, which is why the list is refilled
 * after the changes. Sortiraj and IzjednaciBrojeve leave that refresh to their caller.
 */
#include "command/positions/OperacijeNadPozicijama.h"
#include "command/positions/DlgBazaPozicija.h"
#include "command/positions/DlgPromenaPozicije.h"
#include "command/positions/DlgSortPozicija.h"
#include "command/positions/ManagerZaPromenuPozicija.h"
#include "command/core/StrogoOtvaranje.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "uicontrols/StavrixMessageBox.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>

namespace
{
// Tables of taken numbers have kNajvise + 1 entries, so a number from 1 to kNajvise is its own
// index.
constexpr int kNajvise = APozicijaSipke::kNajveciRedniBroj;

// Closes the position before returning, so the caller can open the same id for writing straight
// away, as Pomeri does through PostaviBroj.
int Broj(CBaseManager& mgr, const CId& id)
{
    APozicijaSipke* p = OtvoriStrogo<APozicijaSipke>(mgr, id, false);
    const int b = p->GetRedniBroj();
    mgr.closeobj(p);
    return b;
}

// Writes the number as given: neither its range nor a clash with another position is tested here,
// so the callers have to choose one that fits. SortirajSkup passes false for osvezi, since it may
// write several interim numbers to the same position.
void PostaviBroj(CBaseManager& mgr, const CId& id, int broj, bool osvezi)
{
    APozicijaSipke* p = OtvoriStrogo<APozicijaSipke>(mgr, id, true);
    p->SetRedniBr(broj);
    if (osvezi) p->deepRedraw(mgr);
    mgr.closeobj(p);
}

// Returns a copy of the ids, so the formwork is already closed when the caller renumbers, moves or
// erases its positions.
std::vector<CId> PozicijeOplate(CBaseManager& mgr, const CId& oplata)
{
    COplata* o = OtvoriStrogo<COplata>(mgr, oplata, false);
    std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(0));
    std::vector<CId> ids;
    for (int k = 0; k < lista->BrojElemenata(); ++k)
        ids.push_back(lista->DajId(k));
    mgr.closeobj(o);
    return ids;
}

// Copies the ids in row order; later changes to the dialog's array do not reach the result.
std::vector<CId> Listane(const CDlgBazaPozicija& dlg)
{
    return std::vector<CId>(dlg.m_PozicijeIdArr.GetData(),
                            dlg.m_PozicijeIdArr.GetData() + dlg.m_PozicijeIdArr.GetSize());
}

// Takes the position out of the formwork's list and erases it; false when the list did not
// hold it.
bool Izbaci(CBaseManager& mgr, const CId& oplata, const CId& pozicija)
{
    // The id leaves the list first, then the formwork is closed, and the object is erased last, so
    // the list does not keep the id of an erased position. The temporary list object is gone at
    // the end of its statement, before closeobj.
    COplata* o = OtvoriStrogo<COplata>(mgr, oplata, true);
    const bool izbacena = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->UkloniId(pozicija, mgr);
    mgr.closeobj(o);
    if (izbacena) mgr.removeobj(pozicija);
    return izbacena;
}

// The positions to work on: the listed ones of the current formwork, or those of each
// formwork of the group.
std::vector<std::pair<CId, std::vector<CId>>> Skupovi(CDlgBazaPozicija& dlg, const CString& grupa,
                                                      bool grupniOblik = false)
{
    std::vector<std::pair<CId, std::vector<CId>>> skupovi;
    // With grupniOblik an empty name does not mean the dialog's rows: it goes to OplateGrupe as it
    // is and picks the formworks whose group name is empty.
    if (grupa.IsEmpty() && !grupniOblik)
        skupovi.emplace_back(dlg.m_pregled.m_idOplate, Listane(dlg));
    else
        for (const CId& o : COperacijeNadPozicijama::OplateGrupe(dlg.m_manager, grupa))
            skupovi.emplace_back(o, PozicijeOplate(dlg.m_manager, o));
    return skupovi;
}

// Builds one integer that sorts by the criterion first and by the present number second. Reversing
// subtracts the value from a constant instead of negating the key, so positions with equal values
// still follow their numbers upwards.
int64_t Kljuc(CDlgBazaPozicija& dlg, const CId& id, int kriterijum, int obrnuto)
{
    APozicijaSipke* p = OtvoriStrogo<APozicijaSipke>(dlg.m_manager, id, false);
    int64_t k = 0;
    switch (kriterijum)
    {
    case 0:
        k = obrnuto ? 1 - p->GetUzengija() : p->GetUzengija();
        break;
    case 1:
    {
        // The grade sorts by its index in the code's steel list, not by its text.
        const int i = dlg.m_propis.GetCelikIndex(p->GetStrCelik());
        k = obrnuto ? (int64_t)dlg.m_propis.m_celikItemArr.GetSize() - i : i;
        break;
    }
    case 2:
    {
        // The fraction is cut off after scaling, so diameters that differ by less than one
        // ten-thousandth can count as equal and fall back to the number.
        const int64_t d = (int64_t)(dlg.m_propis.GetOblArm(*p).GetPrecnik() * 10000);
        k = obrnuto ? 100000 - d : d;
        break;
    }
    default:
    {
        double duzina = 0;
        if (p->Konstantna())
            duzina = p->GetGeometrijuSipke().Duzina();
        else
        {
            // A varying position has many bar lengths; the longest one stands for it. With no
            // lengths the value stays 0.
            CArray<double, double> duzine;
            static_cast<CVarPozicijaSipke*>(p)->VratiDuzinePojedinacnihSipakaZaSpecifikaciju(duzine);
            for (int i = 0; i < duzine.GetSize(); ++i)
                duzina = std::max(duzina, duzine[i]);
            // The schedule gives metres; compared in drawing units like a constant bar.
            duzina /= dlg.m_dMetaraPoJedinici;
        }
        const int64_t v = (int64_t)(duzina * 1000 / dlg.m_dMetaraPoJedinici);
        k = obrnuto ? 2000000000 - v : v;
        break;
    }
    }
    // The number fills the low 16 bits and so must stay below 65536. A value of 160 with number 7
    // gives 160 * 65536 + 7 = 10485767, below any key of value 161. The 64-bit type leaves room
    // for the large length values.
    k = k * 65536 + p->GetRedniBroj();
    dlg.m_manager.closeobj(p);
    return k;
}

// Sorts by several criteria in passes, from the last criterion to the first. Each pass writes its
// order into the positions as numbers 1, 2, ..., and the next pass reads them back through Kljuc
// to settle ties. With criteria {1, 2} the diameter pass runs first, then the steel pass keeps the
// diameter order inside each grade. Without the writes between passes the earlier order would be
// lost.
void SortirajSkup(CDlgBazaPozicija& dlg, const std::vector<CId>& skup, const std::vector<int>& kriterijumi,
                  const std::vector<int>& obrnuto)
{
    // A lone position keeps its number: a set holding just number 7 is not renumbered to 1.
    if (skup.size() < 2) return;
    for (size_t k = kriterijumi.size(); k-- > 0;)
    {
        std::vector<std::pair<int64_t, CId>> parovi;
        // The keys are all read before the first number is written, because Kljuc depends on the
        // numbers. Criteria without an entry in obrnuto sort forwards.
        for (const CId& id : skup)
            parovi.emplace_back(Kljuc(dlg, id, kriterijumi[k], k < obrnuto.size() ? obrnuto[k] : 0), id);
        std::stable_sort(parovi.begin(), parovi.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < parovi.size(); ++i)
            PostaviBroj(dlg.m_manager, parovi[i].second, (int)i + 1, false);
    }
}
} // namespace

// OplateGrupe recognises this entry by comparing text, so a list offering it has to take the text
// from here, in the same language.
CString COperacijeNadPozicijama::SveOplate()
{
    return CString(L"<") + gPyLang.Do(L"sve oplate") + L">";
}

// The comparison is exact, so an empty name selects the formworks without a group name, not all of
// them.
std::vector<CId> COperacijeNadPozicijama::OplateGrupe(CBaseManager& mgr, const CString& grupa)
{
    const bool sve = grupa == SveOplate();
    std::vector<CId> oplate;
    CDokument* d = CDokument::getR(mgr);
    std::unique_ptr<AObjectIdArray> lista(d->ObjectArrayR(0));
    for (int k = 0; k < lista->BrojElemenata(); ++k)
    {
        COplata* o = OtvoriStrogo<COplata>(mgr, lista->DajId(k), false);
        if (sve || o->GetImeGrupe() == grupa) oplate.push_back(lista->DajId(k));
        mgr.closeobj(o);
    }
    mgr.closeobj(d);
    return oplate;
}

void COperacijeNadPozicijama::Dodaj(CDlgBazaPozicija& dlg)
{
    CBaseManager& mgr = dlg.m_manager;
    CArray<int, int> redovi;
    const int s = dlg.IzabraniRedovi(redovi);
    const int n = (int)dlg.m_PozicijeIdArr.GetSize();
    // All or nothing: if the copies do not all fit, none is made. The test also guarantees that
    // the searches below find a free number, so d does not stay 0.
    if (s == 0 || n + s > kNajvise) return;
    std::vector<unsigned char> zauzeti(kNajvise + 1, 0);
    for (const CId& id : Listane(dlg))
        zauzeti[Broj(mgr, id)] = 1;
    COplata* o = OtvoriStrogo<COplata>(mgr, dlg.m_pregled.m_idOplate, true);
    std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
    for (int i = 0; i < s; ++i)
    {
        const CId izvor = dlg.m_PozicijeIdArr[redovi[i]];
        APozicijaSipke* p = OtvoriStrogo<APozicijaSipke>(mgr, izvor, false);
        const int c = p->GetRedniBroj();
        int d = 0;
        // The nearest free number above the source wins; numbers below are tried only when none is
        // free above. With 4, 5 and 6 taken, a copy of 5 gets 7.
        for (int b = c + 1; b <= kNajvise && !d; ++b)
            if (!zauzeti[b]) d = b;
        for (int b = c - 1; b >= 1 && !d; --b)
            if (!zauzeti[b]) d = b;
        // Reserved at once, so the next copy in this loop cannot get the same number.
        zauzeti[d] = 1;
        APozicijaSipke* nova = nullptr;
        // A constant position is rebuilt member by member, so a new property that copies should
        // keep must be added here as well. A varying one relies on PrekopirajBitneClanove.
        if (p->Konstantna())
        {
            nova = new CPozicijaSipke;
            nova->SetGeometrijuSipke(p->GetGeometrijuSipke());
            nova->SetTipKuke(1, p->GetTipKuke(1));
            nova->SetTipKuke(2, p->GetTipKuke(2));
            nova->SetUzengija(p->GetUzengija());
            nova->SetStrCelik(p->GetStrCelik());
            nova->SetStrOblArm(p->GetStrOblArm());
            nova->SetStvoriteljskuTr(p->GetStvoriteljskuTr());
            nova->PostaviMnoziocePopravkeDuzineSipke(p->DajMnoziocePopravkeDuzineSipke());
            nova->PostaviStrDodatnuOznaku(p->DajStrDodatnuOznaku());
            nova->PostaviObelezavanjeSkretnihUglova(p->DajObelezavanjeSkretnihUglova());
            nova->PostaviObelezavanjeRadijusaPovijanja(p->DajObelezavanjeRadijusaPovijanja());
            nova->PostaviIndexTransfZaCrtezSpecif(p->DajIndexTransfZaCrtezSpecif());
            COblikovanjeArmatureItem oblikovanje;
            if (p->GetPosebnoOblikovanje(oblikovanje)) nova->SetOblikovanje(oblikovanje, 1);
        }
        else
        {
            nova = new CVarPozicijaSipke;
            nova->PrekopirajBitneClanove(p);
        }
        mgr.closeobj(p);
        // Set after the copying in both branches, so the copy ends up with its own number whatever
        // was carried over.
        nova->SetRedniBr(d);
        lista->DodajNovi(nova, mgr);
    }
    // The list was taken from the formwork for writing, so it is released before the formwork is
    // closed.
    lista.reset();
    mgr.closeobj(o);
    dlg.NapuniListu(dlg.m_idPozicijeZaIzbor);
    dlg.AzurirajPanel(0);
}

void COperacijeNadPozicijama::Obrisi(CDlgBazaPozicija& dlg)
{
    CArray<int, int> redovi;
    const int s = dlg.IzabraniRedovi(redovi);
    if (s == 0) return;
    if (CStavrixMessageBox::MessageBoxW(
            gPyLang.Do(L"Da li ste sigurni da zelite da obrisete kompletnu poziciju ?"),
            gPyLang.Do(L"Upozorenje"), MB_YESNO | MB_ICONEXCLAMATION) == IDNO)
        return;
    const int n = (int)dlg.m_PozicijeIdArr.GetSize();
    // Chooses the row to select afterwards while the old rows are still known: the one above the
    // first selected, otherwise the one below the last. Deleting rows 2 and 3 selects row 1;
    // deleting rows 0 and 1 of 5 selects row 2. If neither exists the id stays null.
    CId izbor;
    if (redovi[0] > 0)
        izbor = dlg.m_PozicijeIdArr[redovi[0] - 1];
    else if (redovi[s - 1] < n - 1)
        izbor = dlg.m_PozicijeIdArr[redovi[s - 1] + 1];
    for (int i = s - 1; i >= 0; --i)
        Izbaci(dlg.m_manager, dlg.m_pregled.m_idOplate, dlg.m_PozicijeIdArr[redovi[i]]);
    dlg.m_bVisePozicija = 0;
    dlg.NapuniListu(izbor);
    dlg.AzurirajPanel(0);
}

void COperacijeNadPozicijama::Pomeri(CDlgBazaPozicija& dlg, bool gore)
{
    CArray<int, int> redovi;
    if (dlg.IzabraniRedovi(redovi) == 0) return;
    // Only the first selected row moves, and at either end of the list nothing happens.
    const int i = redovi[0];
    const int j = gore ? i - 1 : i + 1;
    if (j < 0 || j >= dlg.m_PozicijeIdArr.GetSize()) return;
    CBaseManager& mgr = dlg.m_manager;
    const CId a = dlg.m_PozicijeIdArr[i], b = dlg.m_PozicijeIdArr[j];
    // Both numbers are read before either is written; otherwise the second write would return the
    // number just assigned.
    const int ba = Broj(mgr, a), bb = Broj(mgr, b);
    PostaviBroj(mgr, a, bb, false);
    PostaviBroj(mgr, b, ba, false);
    // The argument is one more than the row index: moving index 3 up leads to index 2, passed as
    // 3, and moving it down leads to index 4, passed as 5.
    dlg.IzaberiRed(gore ? i : i + 2);
    dlg.NapuniListu(dlg.m_idPozicijeZaIzbor);
    dlg.AzurirajPanel(0);
}

void COperacijeNadPozicijama::Promeni(CDlgBazaPozicija& dlg)
{
    const CId pozicija = dlg.TekucaPozicija();
    CDlgPromenaPozicije promena(&dlg);
    if (promena.DoModal() != IDOK) return;
    // With several positions selected the dialog's own method takes over, and the code below
    // handles the single current position.
    if (dlg.m_bVisePozicija)
        return dlg.PremestiPozicije(promena.m_idOdredisneOplate, promena.m_nNoviRedniBroj);
    if (pozicija.IsNull()) return;
    CBaseManager& mgr = dlg.m_manager;
    // The number is written even when the formwork stays the same; the move below is a separate
    // step.
    PostaviBroj(mgr, pozicija, promena.m_nNoviRedniBroj, true);
    const int nSel = dlg.m_cmbOplata.GetCurSel();
    S4_ASSERT(nSel >= 0 && nSel < (int)dlg.m_OplateIdArr.GetSize());
    const CId izvor = dlg.m_OplateIdArr[nSel];
    if (izvor != promena.m_idOdredisneOplate)
    {
        COplata* src = OtvoriStrogo<COplata>(mgr, izvor, true);
        const bool izbacena = std::unique_ptr<AObjectIdArray>(src->ObjectArrayW(0))->UkloniId(pozicija, mgr);
        mgr.closeobj(src);
        // A position the source did not give up is not put into a second formwork.
        if (izbacena)
        {
            COplata* dest = OtvoriStrogo<COplata>(mgr, promena.m_idOdredisneOplate, true);
            std::unique_ptr<AObjectIdArray>(dest->ObjectArrayW(0))->DodajId(pozicija, mgr);
            mgr.closeobj(dest);
        }
    }
    dlg.NapuniListu(dlg.m_idPozicijeZaIzbor);
    dlg.AzurirajPanel(0);
}

void COperacijeNadPozicijama::Sort(CDlgBazaPozicija& dlg)
{
    CDlgSortPozicija sort(&dlg);
    // Any result other than cancel refreshes the list.
    if (sort.DoModal() == IDCANCEL) return;
    dlg.NapuniListu(dlg.m_idPozicijeZaIzbor);
    dlg.AzurirajPanel(0);
}

// Works in two stages: first it plans the new numbers against those taken in the destination, then
// it writes them and moves the positions one by one.
void COperacijeNadPozicijama::Premesti(CDlgBazaPozicija& dlg, CId odrediste, int prviBroj)
{
    CBaseManager& mgr = dlg.m_manager;
    const CId tekuca = dlg.m_pregled.m_idOplate;
    const bool ista = odrediste == tekuca;
    // In the same formwork with no first number, each position would keep what it has.
    if (ista && prviBroj < 0) return;
    CArray<int, int> redovi;
    const int s = dlg.IzabraniRedovi(redovi);
    std::vector<unsigned char> zauzeti(kNajvise + 1, 0);
    for (const CId& id : PozicijeOplate(mgr, odrediste))
        zauzeti[Broj(mgr, id)] = 1;
    std::vector<CId> izabrane;
    std::vector<int> stari;
    for (int i = 0; i < s; ++i)
    {
        izabrane.push_back(dlg.m_PozicijeIdArr[redovi[i]]);
        stari.push_back(Broj(mgr, izabrane.back()));
    }
    // Inside one formwork the selected positions give up their numbers first, so they can be
    // handed out again among them.
    if (ista)
        for (int b : stari)
            zauzeti[b] = 0;
    // Keyed by the old number, so selected positions that share a number also share the new one.
    std::map<int, int> novi;
    int broj = 0;
    if (prviBroj < 0)
    {
        // Numbers free in the destination are reserved before the others look for a place. If 3
        // and 4 are selected and 3 is taken there, 4 stays 4, and the search for 3 already sees 4
        // as taken.
        for (int b : stari)
            if (!zauzeti[b]) novi[b] = b, zauzeti[b] = 1;
        for (int b : stari)
            if (!novi.count(b) && CDlgBazaPozicija::SledeciSlobodanBroj(b, zauzeti.data(), broj))
                novi[b] = broj, zauzeti[broj] = 1;
    }
    else
    {
        // Starts one below the first number so that the number itself can be used, then continues
        // from the last one given. From 10, with 11 taken, three positions get 10, 12 and 13.
        int e = prviBroj - 1;
        for (int b : stari)
            if (!novi.count(b) && CDlgBazaPozicija::SledeciSlobodanBroj(e, zauzeti.data(), broj))
                novi[b] = broj, zauzeti[broj] = 1, e = broj;
    }
    for (size_t i = 0; i < izabrane.size(); ++i)
    {
        if (novi.count(stari[i])) PostaviBroj(mgr, izabrane[i], novi[stari[i]], true);
        if (ista) continue;
        // The current formwork is closed again before the destination is opened, so the two are
        // not held open together.
        COplata* src = OtvoriStrogo<COplata>(mgr, tekuca, true);
        const bool izbacena =
            std::unique_ptr<AObjectIdArray>(src->ObjectArrayW(0))->UkloniId(izabrane[i], mgr);
        mgr.closeobj(src);
        // A position the current formwork did not give up stays where it is.
        if (!izbacena) continue;
        COplata* dest = OtvoriStrogo<COplata>(mgr, odrediste, true);
        std::unique_ptr<AObjectIdArray>(dest->ObjectArrayW(0))->DodajId(izabrane[i], mgr);
        mgr.closeobj(dest);
    }
    dlg.IzaberiRed(1);
    dlg.NapuniListu(dlg.m_idPozicijeZaIzbor);
    dlg.AzurirajPanel(0);
}

void COperacijeNadPozicijama::Sortiraj(CDlgBazaPozicija& dlg, const std::vector<int>& kriterijumi,
                                       const std::vector<int>& obrnuto, const CString& grupa, int zbirno)
{
    if (kriterijumi.empty()) return;
    const auto skupovi = Skupovi(dlg, grupa);
    // Joint numbering treats the whole group as one set: formworks with 3 and 2 positions get 1 to
    // 5 together, but 1 to 3 and 1 to 2 when sorted separately. zbirno has no effect without a
    // group.
    if (!grupa.IsEmpty() && zbirno)
    {
        std::vector<CId> svi;
        for (const auto& s : skupovi)
            svi.insert(svi.end(), s.second.begin(), s.second.end());
        SortirajSkup(dlg, svi, kriterijumi, obrnuto);
        return;
    }
    for (const auto& s : skupovi)
        SortirajSkup(dlg, s.second, kriterijumi, obrnuto);
}

// Walks the formworks in document order and compares each position with those of the formworks
// already done. Suppose the first formwork got 1 and 2 from prvi = 1: a position in the second
// equal to number 2 becomes 2, and an unmatched one gets 3.
bool COperacijeNadPozicijama::IzjednaciBrojeve(CDlgBazaPozicija& dlg, const CString& grupa,
                                               const CString& sve, int prvi, int bezNapomena, int bezOznaka)
{
    CBaseManager& mgr = dlg.m_manager;
    std::vector<CId> obradjene;
    int tekuci = prvi;
    for (const CId& oplata : OplateGrupe(mgr, grupa == sve ? SveOplate() : grupa))
    {
        // Marks where the earlier formworks end, so positions of the same formwork are not
        // compared with each other.
        const size_t c = obradjene.size();
        std::vector<std::pair<int, CId>> poBroju;
        for (const CId& id : PozicijeOplate(mgr, oplata))
            poBroju.emplace_back(Broj(mgr, id), id);
        std::stable_sort(poBroju.begin(), poBroju.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // Numbers already given in this formwork. They are skipped in the search, so two alike
        // positions here do not receive the same number.
        std::set<int> dati;
        for (const auto& [broj, id] : poBroju)
        {
            APozicijaSipke* p = OtvoriStrogo<APozicijaSipke>(mgr, id, false);
            int nadjen = 0;
            for (size_t k = 0; k < c && !nadjen; ++k)
            {
                APozicijaSipke* q = OtvoriStrogo<APozicijaSipke>(mgr, obradjene[k], false);
                // The earlier position already carries its new number, so that is the one tested
                // and taken over.
                if (!dati.count(q->GetRedniBroj()) &&
                    p->JednakaSa(q, nullptr, nullptr, CToler::gDefltTol, 1) &&
                    (bezNapomena || p->GetStrKomentar() == q->GetStrKomentar()) &&
                    (bezOznaka || p->DajStrDodatnuOznaku() == q->DajStrDodatnuOznaku()))
                    nadjen = q->GetRedniBroj();
                mgr.closeobj(q);
            }
            mgr.closeobj(p);
            int novi = nadjen;
            if (!novi)
            {
                // Tested before a number is issued. Changes made up to this point remain in the
                // transaction when false is returned.
                if (tekuci > kNajvise)
                {
                    CStavrixMessageBox::MessageBoxW(
                        gPyLang.Do(L"Redni brojevi bi presli 9999. Operacija je prekinuta."),
                        gPyLang.Do(L"Upozorenje"), MB_OK | MB_ICONWARNING);
                    return false;
                }
                // The counter moves on only for unmatched positions, so matches leave no gaps in
                // the sequence.
                novi = tekuci++;
            }
            if (novi != broj) PostaviBroj(mgr, id, novi, false);
            obradjene.push_back(id);
            dati.insert(novi);
        }
    }
    return true;
}

void COperacijeNadPozicijama::Izvrsi(CDlgBazaPozicija& dlg, int vrsta, const CString& grupa, int a, int b,
                                     int c)
{
    CBaseManager& mgr = dlg.m_manager;
    // Kinds 6 and up read an empty group as the formworks without a group name; the lower kinds
    // read it as the dialog's rows.
    const auto skupovi = Skupovi(dlg, grupa, vrsta >= 6);
    switch (vrsta)
    {
    case 1:
    case 2:
        for (const auto& [oplata, pozicije] : skupovi)
            for (size_t i = pozicije.size(); i-- > 0;)
            {
                APozicijaSipke* p = OtvoriStrogo<APozicijaSipke>(mgr, pozicije[i], false);
                // A position with no pieces that drawn bars still use stays: erasing it would
                // take the bars with it.
                const bool izbaci = vrsta == 1 ? p->BrojKomadaZaSpecifikaciju() == 0 && p->PotpunoPrazna()
                                               : p->PotpunoPrazna() != 0;
                mgr.closeobj(p);
                if (izbaci) Izbaci(mgr, oplata, pozicije[i]);
            }
        break;
    case 3:
        for (const auto& [oplata, pocetne] : skupovi)
        {
            // A copy that can be changed: ids are handed to the merge and tested for null
            // afterwards, so a pair is tried only while both are still set.
            std::vector<CId> pozicije = pocetne;
            for (size_t k = 0; k < pozicije.size(); ++k)
                for (size_t m = k + 1; m < pozicije.size() && !pozicije[k].IsNull(); ++m)
                    if (!pozicije[m].IsNull())
                        CManagerZaPromenuPozicija::ProbajSpajanjePozicija(mgr, pozicije[k], pozicije[m],
                                                                          oplata);
        }
        break;
    case 4:
        for (const auto& [oplata, pozicije] : skupovi)
            for (size_t i = pozicije.size(); i-- > 0;)
            {
                // Both ends of the range belong to it: with a = 5, b = 8 and c = 10, number 8
                // becomes 18 and 9 stays.
                const int broj = Broj(mgr, pozicije[i]);
                if (broj >= a && broj <= b) PostaviBroj(mgr, pozicije[i], broj + c, true);
            }
        break;
    case 5:
        for (const auto& [oplata, pocetne] : skupovi)
        {
            // In number order, so the running value stays inside the range.
            std::vector<std::pair<int, CId>> poBroju;
            for (const CId& id : pocetne)
                poBroju.emplace_back(Broj(mgr, id), id);
            std::stable_sort(poBroju.begin(), poBroju.end(),
                             [](const auto& x, const auto& y) { return x.first < y.first; });
            // The first number in the range stays and the following ones close up behind it. For a
            // range of 5 to 20, the numbers 3, 6, 9, 15, 30 become 3, 6, 7, 8, 30. A formwork with
            // no number in the range is left alone.
            size_t i = 0;
            while (i < poBroju.size() && (poBroju[i].first < a || poBroju[i].first > b))
                ++i;
            if (i == poBroju.size()) continue;
            int tekuci = poBroju[i].first + 1;
            for (++i; i < poBroju.size(); ++i, ++tekuci)
                if (poBroju[i].first >= a && poBroju[i].first <= b)
                    PostaviBroj(mgr, poBroju[i].second, tekuci, true);
        }
        break;
    case 6:
    {
        int start = a;
        for (const auto& [oplata, pozicije] : skupovi)
        {
            // The old numbers are collected before any is changed, since the ranks depend on them.
            // With start 100, the numbers 7, 3, 9 become 101, 100, 102 and the next formwork
            // starts at 103. Equal old numbers share a rank and stay equal.
            std::vector<int> brojevi;
            for (const CId& id : pozicije)
                brojevi.push_back(Broj(mgr, id));
            std::vector<int> sortirani = brojevi;
            std::sort(sortirani.begin(), sortirani.end());
            for (size_t j = 0; j < pozicije.size(); ++j)
            {
                const int rang = (int)(std::lower_bound(sortirani.begin(), sortirani.end(), brojevi[j]) -
                                       sortirani.begin());
                PostaviBroj(mgr, pozicije[j], start + rang, false);
            }
            start += (int)pozicije.size();
        }
        break;
    }
    case 7:
        // Here a is the first number, while b and c switch off the comparison of comments and of
        // additional marks. The list is refilled below even if the pass stopped early.
        IzjednaciBrojeve(dlg, grupa, SveOplate(), a, b, c);
        break;
    default:
        break;
    }
    dlg.NapuniListu(dlg.m_idPozicijeZaIzbor);
    dlg.AzurirajPanel(0);
}
