/*
 * Carries a footing wizard page from opening to leaving, and fills the lists its controls offer.
 * PocniStranicu runs first, from the page's own initialisation: it attaches the buttons and reads
 * the drawing's unit, which PodesiDuzinu then needs. A click arrives in OnCommand, and both
 * directions close the dialog with IDOK, so the caller has to read m_bNapred to tell them apart.
 * The template builder lays out the matching controls under the same ids. The free functions read
 * the document or the host drawing afresh on each call and hand back plain lists and indices, with
 * -1 for no match.
 */
#include "elementwizards/footing/ui/StranicaTemelja.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Propis.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/creation/Otvoreno.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"
#include "settings/ConfigList.h"
#include "ui/CComboBox.h"

#include <algorithm>
#include <memory>

namespace
{
// A formwork with this many positions takes no more.
constexpr int kPunaOplata = 9999;
} // namespace

// The counter text is kept as a bare pointer, so sufiks must outlive the page; a string literal
// does.
CStranicaTemelja::CStranicaTemelja(UINT idd, CWnd* parent, const wchar_t* sufiks, bool saPropisom,
                                   bool poslednja, bool prva)
    : CDialog(idd, parent), m_sufiks(sufiks), m_bSaPropisom(saPropisom), m_bPoslednja(poslednja),
      m_bPrva(prva)
{
}

CString CStranicaTemelja::Naslov(const CString& natpis, const CString& propis, const wchar_t* sufiks,
                                 bool saPropisom)
{
    CString naslov = natpis;
    // With caption "Stopa", regulation "EC2" and counter " - (1/4)" the title is "Stopa (EC2) -
    // (1/4)"; without saPropisom it is "Stopa - (1/4)".
    if (saPropisom) naslov += L" (" + propis + L")";
    return naslov + sufiks;
}

void CStranicaTemelja::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kNapred, m_btnNapred);
    // The first page has no such control to attach. The prva given here must therefore agree with
    // the nazad given to Zavrsi when the template is built.
    if (!m_bPrva) DDX_Control(dx, kNazad, m_btnNazad);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
}

void CStranicaTemelja::PocniStranicu()
{
    // Comes before everything else: as in MFC, the base initialisation runs the data exchange, and
    // the icons at the end can only be set on attached buttons.
    CDialog::OnInitDialog();
    // A page object shown a second time must not start with the answer of its last showing.
    m_bNapred = false;
    gPyLang.TranslateDialog(m_hWnd, 1);
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, (LPARAM)CButtonST::hIconStavrix);
    CString propis;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        if (const CDokument* dokument = CDokument::getR(mgr))
        {
            // A factor of zero or less is not taken over; the member keeps its value, 1.0 on a new
            // page.
            if (dokument->GetKolikoJeMetaraACADUnit() > 0)
                m_dMetaraPoJedinici = dokument->GetKolikoJeMetaraACADUnit();
            m_jedinica = CComplexUnit(CMeasurementUnit(dokument->GetJedinicaDuzineZaAcu(), 0));
            // Copied into a local string, because the title is put together only after the
            // document has been closed.
            propis = dokument->GetPropis().GetNaziv();
            mgr.closeobj(dokument);
        }
    }
    CString natpis;
    // Read after the translation above, so the title is built on the translated caption.
    GetWindowText(natpis);
    SetWindowText(Naslov(natpis, propis, m_sufiks, m_bSaPropisom));
    m_btnNapred.SetIcon(m_bPoslednja ? CButtonST::hIconOk : CButtonST::hIconDesno);
    if (!m_bPrva) m_btnNazad.SetIcon(CButtonST::hIconLevo);
    m_btnCancel.SetIcon(CButtonST::hIconCancel);
}

void CStranicaTemelja::PodesiDuzinu(CEditDoubleWithRange& polje, double min, double max) const
{
    // The unit and the factor are those PocniStranicu read, so a page calls this after it. A
    // negative number of decimals counts as 0.
    polje.SetFormat(CEditDoubleWithRange::Fixed, std::max(gfnAcuEditBrojDecimala(m_dMetaraPoJedinici), 0));
    polje.SetComplexUnit(m_jedinica);
    polje.SetRange(min, max);
}

BOOL CStranicaTemelja::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
    switch (LOWORD(wParam))
    {
    case kNapred:
        // The click counts as handled although the page stays open; passing it on would gain
        // nothing.
        if (!MozeNapred()) return TRUE;
        m_bNapred = true;
        EndDialog(IDOK);
        return TRUE;
    case kNazad:
        // On the first page the id means nothing special and goes on to the base class.
        if (m_bPrva) break;
        m_bNapred = false;
        EndDialog(IDOK);
        return TRUE;
    case kPodrazumevano:
        return TRUE;
    default:
        break;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CStranicaTemelja::OnCancel()
{
    m_bNapred = false;
    CDialog::OnCancel();
}

void CSablonStraniceTemelja::DodajOblik(const SOblikTemelja& o, int y0)
{
    // The order must match oznake and editi in SOblikTemelja, since one index runs through all
    // three. The remainder by 2 gives the column and the quotient the row: l2, i = 3, has its
    // label at x 140, y0 + 28 and its edit at x 168, y0 + 26.
    const wchar_t* const mere[4] = {L"$$h1 = ", L"$$l1 = ", L"$$h2 = ", L"$$l2 = "};
    DodajDugme(o.slika, L"", 12, y0 + 10, 44, 34);
    for (int i = 0; i < 4; ++i)
    {
        DodajTekst(o.oznake[i], mere[i], 62 + (i % 2) * 78, y0 + 12 + (i / 2) * 16, 26);
        DodajPolje(o.editi[i], 90 + (i % 2) * 78, y0 + 10 + (i / 2) * 16);
    }
}

// Call it once all the page's own controls and groups are added, for it ends by registering the
// template.
void CSablonStraniceTemelja::Zavrsi(HINSTANCE module, int y, bool nazad, bool kraj)
{
    Dodaj({L"Button", L"DEF", CStranicaTemelja::kPodrazumevano, WS_CHILD | BS_DEFPUSHBUTTON, 0,
           RECT{0, 0, 10, 10}});
    DodajKombo(CStranicaTemelja::kSkupovi, 5, y + 1, 150);
    DodajDugme(CStranicaTemelja::kSnimi, ZA_PREVOD(L"Snimi"), 160, y, 50);
    DodajDugme(CStranicaTemelja::kBrisi, ZA_PREVOD(L"Brisi"), 214, y, 50);
    // Three places of 58 units each, counted from the right edge. For a width of 300, x is 122 and
    // the buttons stand at 122, 180 and 238. Without "Nazad" its place stays empty and the other
    // two do not move.
    const int x = m_sablon.rect.right - 3 * 58 - 4;
    if (nazad) DodajDugme(CStranicaTemelja::kNazad, ZA_PREVOD(L"Nazad"), x, y, 54, 16);
    DodajDugme(CStranicaTemelja::kNapred, kraj ? ZA_PREVOD(L"Kraj") : ZA_PREVOD(L"Napred"), x + 58, y, 54,
               16);
    DodajDugme(IDCANCEL, ZA_PREVOD(L"Cancel"), x + 116, y, 54, 16);
    // The group boxes, gathered apart until now, follow all other items, so they come last in the
    // dialog's item order.
    m_sablon.items.insert(m_sablon.items.end(), m_grupe.begin(), m_grupe.end());
    ui::RegisterDialogTemplates(module, &m_sablon, 1);
}

void OplateTemeljaZaIzbor(std::vector<CId>& idovi, std::vector<CString>& nazivi, int& tekuca)
{
    // Cleared before any return, so without a document the caller gets empty lists and -1 instead
    // of old entries.
    idovi.clear();
    nazivi.clear();
    tekuca = -1;
    CBaseManager mgr(nullptr, etlLevel1);
    CId idDokumenta;
    if (!CDokument::exists(mgr, idDokumenta)) return;
    TOtvoreno<const CDokument> dokument(mgr, idDokumenta);
    if (!dokument) return;
    std::unique_ptr<AObjectIdArray> lista(dokument->ObjectArrayR(0));
    for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
    {
        TOtvoreno<const COplata> oplata(mgr, lista->DajId(i));
        if (!oplata) continue;
        // The positions counted from the list's size.
        std::unique_ptr<AObjectIdArray> pozicije(oplata->ObjectArrayR(0));
        // A formwork whose position list cannot be had is still offered; one left out here can
        // never become tekuca.
        if (pozicije && pozicije->BrojElemenata() >= kPunaOplata) continue;
        // Taken before the id is added, so the size is the index it is about to get. If the first
        // of three formworks is full and the third is current, tekuca is 1.
        if (lista->DajId(i) == dokument->GetTekucaOplata()) tekuca = (int)idovi.size();
        idovi.push_back(lista->DajId(i));
        nazivi.push_back(oplata->GetNazivSaRbr());
    }
}

// Combo row i stands for idovi[i], so the combo must not sort its items and the caller must keep
// idovi as long as it reads the selection.
void PopuniOplateTemelja(CComboBox& kombo, std::vector<CId>& idovi, CId& izabrana)
{
    std::vector<CString> nazivi;
    int tekuca = -1;
    OplateTemeljaZaIzbor(idovi, nazivi, tekuca);
    kombo.ResetContent();
    for (const CString& n : nazivi)
        kombo.AddString(n);
    int indeks = tekuca >= 0 ? tekuca : 0;
    bool nadjena = false;
    for (size_t i = 0; i < idovi.size(); ++i)
        if (idovi[i] == izabrana)
        {
            indeks = (int)i;
            nadjena = true;
        }
    if (!nadjena)
    {
        // A formwork chosen before that is gone, or none yet: the current one.
        CBaseManager mgr(nullptr, etlLevel1);
        if (const CDokument* d = CDokument::getR(mgr))
        {
            izabrana = d->GetTekucaOplata();
            mgr.closeobj(d);
        }
    }
    if (kombo.GetCount() > 0) kombo.SetCurSel(indeks);
}

void PopuniCelikTemelja(CComboBox& kombo, const CPropis& propis, const CString& celik)
{
    CString tekuci, oblArm;
    CPropis::GetTekuciCelikIOblArm(tekuci, oblArm);
    kombo.ResetContent();
    int izabran = 0;
    for (int i = 0; i < propis.m_celikItemArr.GetSize(); ++i)
    {
        kombo.AddString(propis.m_celikItemArr[i].GetNaziv());
        // The drawing's grade is marked first and the data's grade may then override it. With
        // grades A, B, C, current C and data B, row 1 is selected; if the data's grade is unknown,
        // row 2 stays.
        if (propis.m_celikItemArr[i].GetNaziv() == tekuci) izabran = i;
    }
    for (int i = 0; i < propis.m_celikItemArr.GetSize(); ++i)
        if (propis.m_celikItemArr[i].GetNaziv() == celik) izabran = i;
    if (kombo.GetCount() > 0) kombo.SetCurSel(izabran);
}

int PopuniStiloveHosta(CComboBox& kombo, std::vector<AcDbObjectId>* idovi)
{
    kombo.ResetContent();
    if (idovi) idovi->clear();
    int podrazumevani = -1;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbDimStyleTable* tabela = nullptr;
    // By now the combo and the ids are already empty, so a failure leaves no old styles behind.
    if (!db || db->getDimStyleTable(tabela, AcDb::kForRead) != Acad::eOk) return -1;
    const AcDbObjectId tekuci = db->dimstyle();
    AcDbSymbolTable::Iterator* it = nullptr;
    tabela->newIterator(it);
    // The caller owns the iterator that newIterator allocates; this frees it on leaving.
    std::unique_ptr<AcDbSymbolTable::Iterator> vlasnik(it);
    for (; it && !it->done(); it->step())
    {
        AcDbSymbolTableRecord* stil = nullptr;
        if (it->getRecord(stil, AcDb::kForRead) != Acad::eOk) continue;
        if (const wchar_t* ime = stil->name())
        {
            // The count before adding is the row this style gets. Counting rows and not steps
            // keeps the index right when a style was skipped.
            if (stil->objectId() == tekuci) podrazumevani = kombo.GetCount();
            kombo.AddString(ime);
            if (idovi) idovi->push_back(stil->objectId());
        }
        // Every record that was opened is closed here, with or without a name; the name belongs to
        // the record and is used before this.
        stil->close();
    }
    tabela->close();
    return podrazumevani;
}

int StiloviKlase(int klasa, std::vector<CString>& imena)
{
    imena.clear();
    int podrazumevani = -1;
    CArray<CString, CString> niz;
    CArray<int, int> indeksi;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        const CDokument* d = CDokument::getR(mgr);
        if (!d) return -1;
        const CDokumentStilKote& stilovi = d->GetStilKoteR();
        OCArray<CString> korisceni;
        stilovi.DajSpisakKoriscenihStilova(klasa, korisceni);
        // Without a list for the class, niz stays empty and the index stays -1.
        if (const AConfigList* lista = stilovi.ConfigListR(klasa))
            lista->DajPodatkeZaComboBox2(korisceni, stilovi.DajDefaultNazivStila(klasa, 0), niz, indeksi,
                                         podrazumevani);
        mgr.closeobj(d);
    }
    for (int i = 0; i < niz.GetSize(); ++i)
        imena.push_back(niz[i]);
    return podrazumevani;
}

void PopuniKombo(CComboBox& kombo, const std::vector<CString>& imena)
{
    // Leaves nothing selected; IzaberiStil makes the selection afterwards.
    kombo.ResetContent();
    for (const CString& ime : imena)
        kombo.AddString(ime);
}

void IzaberiStil(CComboBox& kombo, int podrazumevani, CString& ime)
{
    // An index of -1 clears the selection, which matters when the name is not found either.
    kombo.SetCurSel(podrazumevani);
    if (!ime.IsEmpty())
        for (int i = 0; i < kombo.GetCount(); ++i)
        {
            CString t;
            kombo.GetLBText(i, t);
            if (t == ime)
            {
                kombo.SetCurSel(i);
                break;
            }
        }
    // The data is written too, not only the combo. With items A and B and default 0, "B" stays "B"
    // and "X" becomes "A"; with default -1, "X" becomes empty.
    ime.Empty();
    if (kombo.GetCurSel() >= 0) kombo.GetLBText(kombo.GetCurSel(), ime);
}
