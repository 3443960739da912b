/*
 * Describes the whole page tree as static rows and turns them into pages. IzgradiStablo walks the
 * rows in order and makes a page for each, which keeps a reference to its row. When a page is
 * shown or hidden, ChangeVisibility hands the child dialog the record, index and captions of that
 * row, or a null record on hiding. Previews go through one array of drawer functions indexed by
 * preview id, shared by the pages of all trees and filled by PostaviCrtacPregleda; mesh pages draw
 * from a model of their own.
 */
#include "settingsdialogs/parameters/ui/TabelaStrana.h"
#include "settingsdialogs/parameters/ui/PregledMreze.h"

#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "settings/EntityDrawSettings.h"
#include "uicontrols/DlgPage/PageDialog.h"
#include "uicontrols/DlgPage/PageManager.h"

#include <array>
#include <new>

namespace sp
{
namespace
{
// The thread and coupler symbols by their kind, as the set gives them.
#define NAVOJ(vrsta)                                                                                         \
    [](CEntityPropertyDataSet& s) -> void* { return &s.m_Sipka.DajSimbolNavojaSpojniceP(vrsta); }
// Captureless lambdas convert to the plain function pointer that RedStrane holds. The address is
// worked out anew at each call from the set passed in, so a row is not tied to one set. The void*
// drops the record's type: the dialog named in the same row has to cast back to exactly the type
// of this member, and the compiler cannot check that the two agree.
#define ZAPIS(clan)                                                                                          \
    [](CEntityPropertyDataSet& s) -> void* { return &s.clan; }

// The closing nullptr is what stops the loop in ChangeVisibility; without it the loop would read
// past the array. The texts stay untranslated here and are translated each time a page is shown or
// hidden.
const wchar_t* const kBoja[] = {ZA_PREVOD(L"Boja"), nullptr};
// The order matters, because a caption reaches its control by position: on the bar page the fourth
// text appears at control 17016, the fifth at 17074 and the sixth at 17075.
const wchar_t* const kBojeSipke[] = {ZA_PREVOD(L"Boja sipke"),
                                     ZA_PREVOD(L"Boja uzengije"),
                                     ZA_PREVOD(L"Boja reprezenta sipke"),
                                     ZA_PREVOD(L"Boja reprezenta uzengije"),
                                     ZA_PREVOD(L"Pokazivac sipke"),
                                     ZA_PREVOD(L"Tacka"),
                                     nullptr};
const wchar_t* const kBojeSpecifikatora[] = {ZA_PREVOD(L"Dimenzije segmenata"),
                                             ZA_PREVOD(L"Boja specifikatora sipke"),
                                             ZA_PREVOD(L"Boja specifikatora uzengije"), nullptr};
// Shown from the same position rule as the bar colours: the first text appears at control 17008
// and the fourth at 17016.
const wchar_t* const kBojeMreze[] = {ZA_PREVOD(L"Boja mreze"), ZA_PREVOD(L"Boja reprezenta"),
                                     ZA_PREVOD(L"Boja simbola u preseku"),
                                     ZA_PREVOD(L"Boja dijagonale mreze"), nullptr};

// Short names that keep a row on one line. There is no P8, as no row of the table has the preview
// kPregledSpecifikator.
constexpr auto P1 = kPregledSipka, P2 = kPregledSerijaUOsnovi, P3 = kPregledSerijaUPoduznomPreseku,
               P4 = kPregledSerijaUPoprecnomPreseku, P5 = kPregledPoprecniPresek, P6 = kPregledMreza,
               P7 = kPregledBojeUDijalogu, P9 = kPregledSimbolPreseka, P10 = kPregledMontArm;

// clang-format off
const RedStrane kTabela[] = {
    {ZA_PREVOD(L"Sipka"), kSipka, P1, true, kDlgPrazan, nullptr, 0, nullptr},
    {ZA_PREVOD(L"Boja"), kSipkaBoja, P1, false, kDlgColor4Pok, ZAPIS(m_Sipka.m_Boja), 0, kBojeSipke},
    {ZA_PREVOD(L"Kotna linija"), kSipkaKotnaLinija, P1, false, kDlgKotnaLinija, ZAPIS(m_Sipka.m_KotnaLinija), 0, nullptr},
    {ZA_PREVOD(L"Tekst kote"), kSipkaTekstKote, P1, false, kDlgTekstKote, ZAPIS(m_Sipka.m_TekstKote), 0, nullptr},
    {ZA_PREVOD(L"Specifikator"), kSipkaSpecifikator, P1, false, kDlgFont1, ZAPIS(m_Sipka.m_Specifikator), 0, kBojeSpecifikatora},
    {ZA_PREVOD(L"Navoj"), kSipkaNavojSpojnica, P1, false, kDlgSimbolNavojaSpojnice, NAVOJ(0), 0, nullptr},
    {ZA_PREVOD(L"Spojnica"), kSipkaNavojSpojnica, P1, false, kDlgSimbolNavojaSpojnice, NAVOJ(1), 1, nullptr},
    {ZA_PREVOD(L"Spojnica s manjom sipkom"), kSipkaNavojSpojnica, P1, false, kDlgSimbolNavojaSpojnice, NAVOJ(2), 2, nullptr},
    {ZA_PREVOD(L"Spojnica s vecom sipkom"), kSipkaNavojSpojnica, P1, false, kDlgSimbolNavojaSpojnice, NAVOJ(3), 3, nullptr},
    {ZA_PREVOD(L"Oznaka sloja"), kSipkaSloj, P1, false, kDlgSimbolSloja, ZAPIS(m_Sipka.m_SimbolSloja), 0, nullptr},

    {ZA_PREVOD(L"Serija u osnovi"), kSerijaUOsnovi, P2, true, kDlgPrazan, nullptr, 0, nullptr},
    {ZA_PREVOD(L"Sipka"), kSerijaUOsnoviSipka, P2, false, kDlgColor1, ZAPIS(m_SerijaUOsnovi.m_BojaSipke), 0, kBoja},
    {ZA_PREVOD(L"Reprezent"), kSerijaUOsnoviReprezent, P2, false, kDlgColor1, ZAPIS(m_SerijaUOsnovi.m_BojaReprezenta), 0, kBoja},
    {ZA_PREVOD(L"Linija serije"), kSerijaUOsnoviLinijaSerije, P2, false, kDlgLinijaSerije, ZAPIS(m_SerijaUOsnovi.m_LinijaSerije), 0, nullptr},
    {ZA_PREVOD(L"Okvir serije"), kSerijaUOsnoviOkvir, P2, false, kDlgColor1, ZAPIS(m_SerijaUOsnovi.m_BojaOkvira), 0, kBoja},
    {ZA_PREVOD(L"Veza sipke i serije"), kSerijaUOsnoviVezaSipkeISerije, P2, false, kDlgVezaSipkeISerije, ZAPIS(m_SerijaUOsnovi.m_VezaSipkeISerije), 0, nullptr},
    {ZA_PREVOD(L"Kotna linija"), kSerijaUOsnoviKotnaLinija, P2, false, kDlgKotnaLinija, ZAPIS(m_SerijaUOsnovi.m_KotnaLinija), 0, nullptr},
    {ZA_PREVOD(L"Tekst kote"), kSerijaUOsnoviTekstKote, P2, false, kDlgTekstKote, ZAPIS(m_SerijaUOsnovi.m_TekstKote), 0, nullptr},
    {ZA_PREVOD(L"Riblja kost"), kSerijaUOsnoviRibljaKost, P2, false, kDlgRibljaKost, ZAPIS(m_SerijaUOsnovi.m_RibljaKost), 0, nullptr},
    {ZA_PREVOD(L"Pun prikaz"), kSerijaUOsnoviPunPrikaz, P2, false, kDlgColor1, ZAPIS(m_SerijaUOsnovi.m_PunPrikaz), 0, kBoja},

    {ZA_PREVOD(L"Serija u poduznom preseku"), kSerijaUPoduznomPreseku, P3, true, kDlgPrazan, nullptr, 0, nullptr},
    {ZA_PREVOD(L"Sipka"), kSerijaUPoduznomPresekuSipka, P3, false, kDlgColor1, ZAPIS(m_SerijaUPoduznomPreseku.m_BojaSipke), 0, kBoja},
    {ZA_PREVOD(L"Linija serije"), kSerijaUPoduznomPresekuLinijaSerije, P3, false, kDlgLinijaSerije, ZAPIS(m_SerijaUPoduznomPreseku.m_LinijaSerije), 0, nullptr},
    {ZA_PREVOD(L"Kotna linija"), kSerijaUPoduznomPresekuKotnaLinija, P3, false, kDlgKotnaLinija, ZAPIS(m_SerijaUPoduznomPreseku.m_KotnaLinija), 0, nullptr},
    {ZA_PREVOD(L"Tekst kote"), kSerijaUPoduznomPresekuTekstKote, P3, false, kDlgTekstKote, ZAPIS(m_SerijaUPoduznomPreseku.m_TekstKote), 0, nullptr},
    {ZA_PREVOD(L"Riblja kost"), kSerijaUPoduznomPresekuRibljaKost, P3, false, kDlgRibljaKost, ZAPIS(m_SerijaUPoduznomPreseku.m_RibljaKost), 0, nullptr},

    {ZA_PREVOD(L"Serija u poprecnom preseku"), kSerijaUPoprecnomPreseku, P4, true, kDlgPrazan, nullptr, 0, nullptr},
    {ZA_PREVOD(L"Sipka"), kSerijaUPoprecnomPresekuSipka, P4, false, kDlgColor1, ZAPIS(m_SerijaUPoprecnomPreseku.m_BojaSipke), 0, kBoja},
    {ZA_PREVOD(L"Linija serije"), kSerijaUPoprecnomPresekuLinijaSerije, P4, false, kDlgLinijaSerije, ZAPIS(m_SerijaUPoprecnomPreseku.m_LinijaSerije), 0, nullptr},
    {ZA_PREVOD(L"Kotna linija"), kSerijaUPoprecnomPresekuKotnaLinija, P4, false, kDlgKotnaLinija, ZAPIS(m_SerijaUPoprecnomPreseku.m_KotnaLinija), 0, nullptr},
    {ZA_PREVOD(L"Tekst kote"), kSerijaUPoprecnomPresekuTekstKote, P4, false, kDlgTekstKote, ZAPIS(m_SerijaUPoprecnomPreseku.m_TekstKote), 0, nullptr},
    {ZA_PREVOD(L"Riblja kost"), kSerijaUPoprecnomPresekuRibljaKost, P4, false, kDlgRibljaKost, ZAPIS(m_SerijaUPoprecnomPreseku.m_RibljaKost), 0, nullptr},

    {ZA_PREVOD(L"Poprecni presek"), kPoprecniPresek, P5, true, kDlgPrazan, nullptr, 0, nullptr},
    {ZA_PREVOD(L"Sipka"), kPoprecniPresekSipka, P5, false, kDlgColor1, ZAPIS(m_PoprecniPresek.m_BojaSipke), 0, kBoja},
    {ZA_PREVOD(L"Kotna linija"), kPoprecniPresekKotnaLinija, P5, false, kDlgKotnaLinijaPoprPresek, ZAPIS(m_PoprecniPresek.m_KotnaLinija), 0, nullptr},
    {ZA_PREVOD(L"Tekst kote"), kPoprecniPresekTekstKote, P5, false, kDlgTekstKote, ZAPIS(m_PoprecniPresek.m_TekstKote), 0, nullptr},

    {ZA_PREVOD(L"Mreza"), kMreza, P6, true, kDlgPrazan, nullptr, 0, nullptr},
    {ZA_PREVOD(L"Boja"), kMrezaBoja, P6, false, kDlgColor4, ZAPIS(m_Mreza.m_Boja), 0, kBojeMreze},
    {ZA_PREVOD(L"Kotna linija"), kMrezaKotnaLinija, P6, false, kDlgKotnaLinija, ZAPIS(m_Mreza.m_KotnaLinija), 0, nullptr},
    {ZA_PREVOD(L"Tekst kote"), kMrezaTekstKote, P6, false, kDlgTekstKoteMreze, ZAPIS(m_Mreza.m_TekstKote), 0, nullptr},

    {ZA_PREVOD(L"Simbol preseka"), kSimbolPreseka, P9, true, kDlgPrazan, nullptr, 0, nullptr},
    {ZA_PREVOD(L"Izvoriste"), kSimbolPresekaIzvoriste, P9, false, kDlgSimbolPresekaIzvoriste, ZAPIS(m_SimbolPreseka.m_Izvoriste), 0, nullptr},
    {ZA_PREVOD(L"Odrediste"), kSimbolPresekaOdrediste, P9, false, kDlgSimbolPresekaOdrediste, ZAPIS(m_SimbolPreseka.m_Odrediste), 0, nullptr},

    {ZA_PREVOD(L"Konstruktivna armatura"), kMontArm, P10, true, kDlgPrazan, nullptr, 0, nullptr},
    {ZA_PREVOD(L"Sipka"), kMontArmSipka, P10, false, kDlgColor1, ZAPIS(m_MontArm.m_BojaSipke), 0, kBoja},
    {ZA_PREVOD(L"Linija serije"), kMontArmLinija, P10, false, kDlgLinijaSerije, ZAPIS(m_MontArm.m_LinijaSerije), 0, nullptr},
    {ZA_PREVOD(L"Veza sipke i serije"), kMontArmVezaSipkeISerije, P10, false, kDlgVezaSipkeISerije, ZAPIS(m_MontArm.m_VezaSipkeISerije), 0, nullptr},
    {ZA_PREVOD(L"Okvir serije"), kMontArmOkvir, P10, false, kDlgColor1, ZAPIS(m_MontArm.m_BojaOkvira), 0, kBoja},
    {ZA_PREVOD(L"Pun prikaz"), kMontArmPunPrikaz, P10, false, kDlgColor1, ZAPIS(m_MontArm.m_PunPrikaz), 0, kBoja},
    {ZA_PREVOD(L"Poprecni presek"), kMontArmPoprecniPresek, P10, false, kDlgColor1, ZAPIS(m_MontArm.m_BojaPoprecnogPreseka), 0, kBoja},
    {ZA_PREVOD(L"Kotna linija"), kMontArmKotnaLinija, P10, false, kDlgKotnaLinija, ZAPIS(m_MontArm.m_KotnaLinija), 0, nullptr},
    {ZA_PREVOD(L"Tekst kote"), kMontArmTekstKote, P10, false, kDlgFontKonstruktivna, ZAPIS(m_MontArm.m_TekstKote), 0, nullptr},

    // A root with its own dialog: the seven dialog colours; their captions come with the dialog.
    {ZA_PREVOD(L"Boje u dijalogu"), kBojeUDijalogu, P7, true, kDlgRgbColor6, ZAPIS(m_Dijalog), 0, nullptr},
};
// clang-format on
#undef ZAPIS
#undef NAVOJ

// Indexed by preview id, 0 to 10, and null at the start, which DrawPreview takes as nothing to
// draw. Slot 6 is not consulted for the mesh pages that IzgradiStablo makes, because CStranaMreze
// overrides DrawPreview.
std::array<CrtacPregleda, 11> gCrtaci{};
} // namespace

std::span<const RedStrane> TabelaStrana()
{
    // The span refers to an array of static storage, so it and the references that pages keep to
    // its rows stay valid while the program runs.
    return kTabela;
}

void PostaviCrtacPregleda(CPage::EPagePreviewID pregled, CrtacPregleda crtac)
{
    // An id outside the array is ignored without a sign to the caller: 10 goes into the last slot,
    // 11 is dropped. A second registration replaces the first, and a null drawer empties the slot.
    if (pregled >= 0 && size_t(pregled) < gCrtaci.size()) gCrtaci[size_t(pregled)] = crtac;
}

// The row is kept by reference and the set by pointer, so both must outlive the page. Nothing is
// bound here; the record's address is first asked for when the page is shown.
CStranaParametara::CStranaParametara(CString tekst, CPageDialog* dijalog, const RedStrane& red,
                                     CEntityPropertyDataSet* skup)
    : CPage(tekst, dijalog), m_red(red), m_pSkup(skup)
{
}

void CStranaParametara::DrawPreview(CCmndGfxContext* gc) const
{
    // The conversion to an unsigned type turns a negative id into a very large number, so the one
    // comparison below rejects ids on both sides of the range.
    auto pregled = size_t(m_red.pregled);
    if (pregled < gCrtaci.size() && gCrtaci[pregled]) gCrtaci[pregled](gc, m_red.id);
}

// Several pages can share one child dialog, so each change of visibility tells the dialog anew
// which page and record it serves.
void CStranaParametara::ChangeVisibility(bool show)
{
    // The cast gives null for a null dialog and for one that does not implement AIzvorStrane; such
    // a page is still shown or hidden, just without a source. The same goes for a row without a
    // record, as most roots have.
    if (auto* izvor = dynamic_cast<AIzvorStrane*>(m_pDialog); izvor && m_red.zapis)
    {
        IzvorStrane z;
        z.strana = m_red.id;
        z.indeks = m_red.indeks;
        // A row without captions has a null natpisi, and the list then stays empty.
        for (auto* n = m_red.natpisi; n && *n; ++n)
            z.natpisi.push_back(CString(gPyLang.Do(*n)));
        // The address is taken at the moment of showing and not stored in the page. After the
        // working values are replaced by another set, the page has to be shown again if the dialog
        // is to get a fresh address. On hiding, zapis keeps its initial null, so the dialog is not
        // left with a record of a page that is no longer shown.
        if (show) z.zapis = m_red.zapis(m_pSkup ? *m_pSkup : gEntDrawSett.getW());
        // The source is a local object: a dialog must copy what it wants to keep after this call
        // returns.
        izvor->PostaviIzvor(z);
    }
    // The base class comes last, so the dialog already has its new source, or has lost the old
    // one, when the visibility changes.
    CPage::ChangeVisibility(show);
}

// With std::nothrow a failed allocation leaves m_pModel null, and the page works on without a
// preview. An exception thrown by the model's own constructor would still pass through.
CStranaMreze::CStranaMreze(CString tekst, CPageDialog* dijalog, const RedStrane& red,
                           CEntityPropertyDataSet* skup)
    : CStranaParametara(tekst, dijalog, red, skup), m_pModel(new (std::nothrow) CPregledMreze)
{
}

// Defined here and not in the header, where CPregledMreze is just declared: unique_ptr needs the
// complete type to delete the model.
CStranaMreze::~CStranaMreze() = default;

void CStranaMreze::DrawPreview(CCmndGfxContext* gc) const
{
    // A page whose model could not be made draws nothing.
    if (m_pModel) m_pModel->Crtaj(gc);
}

void IzgradiStablo(CPageManager& manager, std::span<const RedStrane> redovi,
                   const std::function<CPageDialog*(const RedStrane&)>& dijalog, CEntityPropertyDataSet* skup)
{
    // The latest root added so far. In kTabela row 0 becomes the root of rows 1 to 9, then row 10
    // takes over. A child row placed before any root would be added with a null parent, just as a
    // root is.
    CPage* koren = nullptr;
    // The loop variable has to stay a reference: pages keep the address of the row, and a copy
    // would be gone after each step.
    for (const RedStrane& red : redovi)
    {
        const CString tekst(gPyLang.Do(red.tekst));
        // The callback is asked once for every row, also for rows with the same template, so
        // sharing one dialog among pages is up to the caller.
        CPage* strana = red.pregled == kPregledMreza ? new CStranaMreze(tekst, dijalog(red), red, skup)
                                                     : new CStranaParametara(tekst, dijalog(red), red, skup);
        manager.AddPage(strana, red.koren ? nullptr : koren);
        if (red.koren) koren = strana;
    }
}
} // namespace sp
