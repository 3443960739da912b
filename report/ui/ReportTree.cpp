/*
 * Builds the report's navigation tree, keeps it in step with the view's pages and carries out
 * showing and hiding from it. Each node is tied by a record in the mapping to a table type, table
 * and chapter; commands and page lookups go through that record, not the node's text. RebuildTree
 * either makes all nodes anew or repaints them, then MapPages reads the view's layouts to learn
 * where chapters begin. Selection runs both ways between tree and view, with m_bSelectingForView
 * stopping the echo. The page index is usable only between a MapPages and the next ClearPages, so
 * a change is followed by RebuildTree and MapPages in that order.
 */
#include "report/ui/ReportTree.h"
#include "report/ui/ReportFrm.h"
#include "report/ui/ReportView.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/creation/Otvoreno.h"
#include "ui/CMenu.h"
#include "ui/Mouse.h"
#include "ui/Pictures.h"
#include "ui/System.h"

#include <algorithm>
#include <tuple>

IMPLEMENT_DYNCREATE(CReportTree, CMultiSelectTreeView)

namespace
{
constexpr int kStrana = 16;

// The node images: closed and open folder, page and selected page, then the four again pale.
std::vector<BYTE> SlikeCvorova(UINT)
{
    const COLORREF bela = RGB(255, 255, 255);
    // One strip holds eight square images side by side, so it is 8 * 16 = 128 pixels wide and 16
    // high. RegistrujResurse announces the same size, and the two must agree.
    ui::RgbPixels p(8 * kStrana, kStrana, bela);
    auto bledo = [&](COLORREF c, bool blede)
    {
        if (!blede) return c;
        // Moves each channel three fifths of the way to white: black 0 becomes 153, and the
        // folder's red 230 becomes 230 + 25 * 3 / 5 = 245.
        return RGB(GetRValue(c) + (255 - GetRValue(c)) * 3 / 5, GetGValue(c) + (255 - GetGValue(c)) * 3 / 5,
                   GetBValue(c) + (255 - GetBValue(c)) * 3 / 5);
    };
    for (int blede = 0; blede < 2; ++blede)
        for (int slika = 0; slika < 4; ++slika)
        {
            // Left edge of the image in the strip. The pale selected page has blede 1 and slika 3,
            // so it is image 7 and starts at x = 112.
            const int x0 = (blede * 4 + slika) * kStrana;
            // Fills a rectangle given in the image's own coordinates, with both corners included.
            // Drawing a black one and then a smaller coloured one over it leaves a one pixel
            // outline.
            auto puno = [&](int x1, int y1, int x2, int y2, COLORREF c)
            {
                for (int y = y1; y <= y2; ++y)
                    for (int x = x1; x <= x2; ++x)
                        p.Dot(x0 + x, y, bledo(c, blede));
            };
            const COLORREF crna = RGB(0, 0, 0);
            if (slika < 2)
            {
                // A folder with its tab; the open one with its front flap lowered.
                const COLORREF zuta = RGB(230, 190, 60);
                // The tab is drawn before the body, whose black top edge at row 5 then separates
                // the two.
                puno(1, 3, 6, 4, crna), puno(2, 4, 5, 4, zuta);
                puno(1, 5, 14, 13, crna), puno(2, 6, 13, 12, zuta);
                if (slika == 1) puno(4, 8, 15, 13, crna), puno(5, 9, 14, 12, RGB(250, 220, 120));
            }
            else
            {
                // A sheet with lines of text; the selected one with a blue corner mark.
                puno(3, 1, 12, 14, crna), puno(4, 2, 11, 13, RGB(254, 254, 254));
                for (int y = 4; y < 13; y += 2)
                    puno(5, y, 10, y, RGB(0, 0, 128));
                if (slika == 3) puno(9, 2, 11, 4, RGB(0, 90, 220));
            }
        }
    return p.Bits();
}

// Number of tables of the type, 0 for a type outside the report's array. Loops and lookups below
// rely on this instead of checking the type themselves.
int Broj(const CIzvestaj& izvestaj, int tip)
{
    return tip >= 0 && tip < izvestaj.m_tablesByType.GetSize()
               ? izvestaj.m_tablesByType[tip].m_tables.GetSize()
               : 0;
}

// Null for a type or index out of range, so a node's stored indexes can be tried against a report
// that has since shrunk.
const CTabela* Tabela(const CIzvestaj& izvestaj, int tip, int indeks)
{
    return indeks >= 0 && indeks < Broj(izvestaj, tip) ? &izvestaj.m_tablesByType[tip].m_tables[indeks]
                                                       : nullptr;
}

CTabela* Tabela(CIzvestaj& izvestaj, int tip, int indeks)
{
    return indeks >= 0 && indeks < Broj(izvestaj, tip) ? &izvestaj.m_tablesByType[tip].m_tables[indeks]
                                                       : nullptr;
}

// The format dialog's "Ulazi u izvestaj" of the type.
bool Ulazi(const CReportSettings& s, int tip)
{
    // A type without a case here answers false and so gets no nodes, even when the report holds
    // tables of it. A new table type needs its case here as well as in FullBuild.
    switch (tip)
    {
    case eSpecifikacijaSipke:
        return s.m_bUlaziSpecSipke != 0;
    case eRekapitulacijaSipke:
        return s.m_bUlaziRekapSipke != 0;
    case eSpecifikacijaMreze:
        return s.m_bUlaziSpecMreze != 0;
    case eRekapitulacijaMreze:
        return s.m_bUlaziRekapMreze != 0;
    case ePlanSecenjaMreze:
        return s.m_bUlaziPlanSecenjaMreze != 0;
    case eSpecPlanaSecenja:
        return s.m_bUlaziSpecPlanaSecenja != 0;
    case eRekapitulacijaSipkeSNIP:
        return s.m_bUlaziRekapSipkeSNIP != 0;
    case eSpecifikacijaSipke2:
        return s.m_bUlaziSpecSipke2 != 0;
    case eRekapitulacijaSipkePoOpl:
        return s.m_bUlaziRekapSipkePoOpl != 0;
    case eRekapitulacijaMrezePoOpl:
        return s.m_bUlaziRekapMrezePoOpl != 0;
    case eRekapitulacijaSipke2:
        return s.m_bUlaziRekapNavojaISpojnica != 0;
    case eSpecifikacijaMreze2:
        return s.m_bUlaziSpecMreze2 != 0;
    default:
        return false;
    }
}

bool Prisutan(const CIzvestaj& izvestaj, const CReportSettings& s, int tip)
{
    // A type has nodes only if the settings include it and the report has something to show for
    // it. What counts as something depends on the type.
    if (!Ulazi(s, tip)) return false;
    const int n = Broj(izvestaj, tip);
    switch (tip)
    {
    case eRekapitulacijaSipke:
    case eRekapitulacijaMreze:
    case eRekapitulacijaSipkeSNIP:
    case eRekapitulacijaSipke2:
        // These types get a single node that stands for table 0, so only that table is tested.
        return n > 0 && TableHasColumns(*Tabela(izvestaj, tip, 0), s);
    case eSpecPlanaSecenja:
        // With two or more tables the type is present without looking at columns; a single table
        // must have some.
        return n > 1 || (n == 1 && TableHasColumns(*Tabela(izvestaj, tip, 0), s));
    default:
        for (int j = 0; j < n; ++j)
            if (TableHasColumns(*Tabela(izvestaj, tip, j), s)) return true;
        return false;
    }
}

// Shown when the table has no common state.
bool TablaPrikazana(const CTabela* tabela)
{
    // A null table also counts as shown, which gives a group with no table behind its leading type
    // the normal image.
    bool prikazana = true;
    if (tabela && !tabela->GetCommonShowState(prikazana)) prikazana = true;
    return prikazana;
}

CReportView* Pogled()
{
    // Null while there is no frame or the frame has no view yet; callers test for it.
    CReportFrm* okvir = GetReportFrame();
    return okvir && okvir->HasView() ? &okvir->GetView() : nullptr;
}

bool PlanoviPoOplatama()
{
    const CReportFrm* okvir = GetReportFrame();
    return okvir && okvir->GetCuttingPlansPerFormwork() != 0;
}

bool NovaStranaMrezaPoOplati()
{
    const CReportFrm* okvir = GetReportFrame();
    return okvir && okvir->GetReportSettings().m_bNovaStranaRekapMrezePoOpl != 0;
}

auto Kljuc(const STreeItemInfo& i)
{
    // Sort order of the nodes that share a page. The kind comes before table and chapter, and
    // kTable (-2) is less than kGroup (-1), so for the same type a table node stands before its
    // group. GetItemOfPage therefore prefers the table node when both begin on the page.
    return std::make_tuple(i.m_nTableType, i.m_nNodeKind, i.m_nTable, i.m_nChapter);
}
} // namespace

// ---- CMappingTreeItemToPage ----

CMappingTreeItemToPage::CMappingTreeItemToPage() : m_itemInfo(10) {}

void CMappingTreeItemToPage::Clear()
{
    // The page lists hold node handles, so they have to go together with the nodes they refer to.
    m_itemInfo.RemoveAll();
    ClearPages();
}

void CMappingTreeItemToPage::ClearPages()
{
    for (auto& tip : m_chapterReportPages)
        tip.RemoveAll();
    m_pageItems.clear();
    // Until BuildPageIndex runs again, GetPageOfItem answers -1 and GetItemOfPage null, and
    // MapPages knows it has work to do.
    m_bPageIndexValid = false;
}

void CMappingTreeItemToPage::SetItemInfo(HTREEITEM node, const STreeItemInfo& info)
{
    m_itemInfo.SetAt(node, info);
}

bool CMappingTreeItemToPage::GetItemInfo(HTREEITEM node, STreeItemInfo& info) const
{
    return node && m_itemInfo.Lookup(node, info);
}

void CMappingTreeItemToPage::SetChapterPage(int type, int table, int chapter, int page)
{
    if (type < 0 || type >= kBrojTipovaTabela || table < 0 || chapter < 0) return;
    OCArray<CNizIntova>& tabele = m_chapterReportPages[type];
    // The arrays grow on demand and are not shrunk here. Chapters skipped on the way are filled
    // with -1: storing page 5 for chapter 2 of an empty table gives -1, -1, 5.
    if (tabele.GetSize() < table + 1) tabele.SetSize(table + 1);
    CNizIntova& poglavlja = tabele[table];
    while (poglavlja.GetSize() < chapter + 1)
        poglavlja.Add(-1);
    poglavlja[chapter] = page;
}

void CMappingTreeItemToPage::BuildPageIndex()
{
    m_pageItems.clear();
    // Turns the chapter pages round into a list of nodes for each page. The map yields nodes in no
    // useful order, so each one is inserted at its sorted place.
    POSITION pos = m_itemInfo.GetStartPosition();
    while (pos)
    {
        HTREEITEM node = nullptr;
        STreeItemInfo info;
        m_itemInfo.GetNextAssoc(pos, node, info);
        if (info.m_nTableType < 0 || info.m_nTableType >= kBrojTipovaTabela) continue;
        const OCArray<CNizIntova>& tabele = m_chapterReportPages[info.m_nTableType];
        if (info.m_nTable < 0 || info.m_nTable >= tabele.GetSize()) continue;
        const CNizIntova& poglavlja = tabele[info.m_nTable];
        if (info.m_nChapter < 0 || info.m_nChapter >= poglavlja.GetSize()) continue;
        const int strana = poglavlja[info.m_nChapter];
        // Hidden chapters are stored with -1 and their nodes belong to no page.
        if (strana < 0) continue;
        // Pages on which no node begins stay as empty lists; GetItemOfPage steps over them.
        if ((int)m_pageItems.size() < strana + 1) m_pageItems.resize(strana + 1);
        std::vector<HTREEITEM>& cvorovi = m_pageItems[strana];
        // The first node with a greater key marks the place, and without one the node goes to the
        // end, so the list is sorted after each insertion.
        auto mesto = std::find_if(cvorovi.begin(), cvorovi.end(),
                                  [&](HTREEITEM drugi)
                                  {
                                      STreeItemInfo d;
                                      m_itemInfo.Lookup(drugi, d);
                                      return Kljuc(d) > Kljuc(info);
                                  });
        cvorovi.insert(mesto, node);
    }
    m_bPageIndexValid = true;
}

int CMappingTreeItemToPage::GetPageOfItem(HTREEITEM node) const
{
    STreeItemInfo info;
    // The bounds are checked again below because a node may be mapped although its table or
    // chapter got no page.
    if (!m_bPageIndexValid || !GetItemInfo(node, info)) return -1;
    if (info.m_nTableType < 0 || info.m_nTableType >= kBrojTipovaTabela) return -1;
    const OCArray<CNizIntova>& tabele = m_chapterReportPages[info.m_nTableType];
    if (info.m_nTable < 0 || info.m_nTable >= tabele.GetSize()) return -1;
    const CNizIntova& poglavlja = tabele[info.m_nTable];
    if (info.m_nChapter < 0 || info.m_nChapter >= poglavlja.GetSize()) return -1;
    return poglavlja[info.m_nChapter];
}

HTREEITEM CMappingTreeItemToPage::GetItemOfPage(int page) const
{
    if (!m_bPageIndexValid || m_pageItems.empty() || page < 0) return nullptr;
    // Example with lists {A, B}, {}, {C}: page 0 gives A, page 1 falls back to B, page 9 is cut to
    // 2 and gives C.
    page = std::min(page, (int)m_pageItems.size() - 1);
    if (!m_pageItems[page].empty()) return m_pageItems[page].front();
    // The last node of an earlier page is the chapter that runs on into this one, hence back()
    // here and front() in the search forward.
    for (int p = page - 1; p >= 0; --p)
        if (!m_pageItems[p].empty()) return m_pageItems[p].back();
    for (int p = page + 1; p < (int)m_pageItems.size(); ++p)
        if (!m_pageItems[p].empty()) return m_pageItems[p].front();
    return nullptr;
}

// ---- CReportTree ----

CReportTree::CReportTree() : m_pMapping(std::make_unique<CMappingTreeItemToPage>()) {}

CReportTree::~CReportTree() = default;

void CReportTree::RegistrujResurse(HINSTANCE module)
{
    const ui::SBitmapDrawer slike[] = {{kSlikeCvorova, 8 * kStrana, kStrana, 24, &SlikeCvorova}};
    ui::RegisterBitmapDrawers(module, slike, 1);
}

void CReportTree::OnInitialUpdate()
{
    CMultiSelectTreeView::OnInitialUpdate();
    // The selection must stay visible without focus, since paging the view moves it while the user
    // works in the other pane.
    ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_NOTOOLTIPS);
    // White is the transparent colour. The list is a member because the tree control only refers
    // to it and does not own it; the handle test keeps a second initial update from creating it
    // twice.
    if (!m_images.GetSafeHandle()) m_images.Create(kSlikeCvorova, kStrana, 1, RGB(255, 255, 255));
    if (m_pTreeCtrl) m_pTreeCtrl->SetImageList(&m_images, TVSIL_NORMAL);
}

void CReportTree::RebuildTree()
{
    CReportFrm* okvir = GetReportFrame();
    if (!okvir || !m_pTreeCtrl) return;
    // Both are asked, so that both stored checksums stay current.
    const bool tabele = okvir->GetReportSettings().PartialDirty(egaTabele, m_crcTableSet);
    const bool prikaz = okvir->GetReport().PartialDirty(egaVertikalno, m_crcShownFlags);
    // A full build sets the images too, so the refresh is needed only when the set of tables
    // stayed the same.
    if (tabele)
        FullBuild();
    else if (prikaz)
        Refresh();
}

HTREEITEM CReportTree::AddNode(HTREEITEM parent, const CString& text, bool shown, const STreeItemInfo& info)
{
    HTREEITEM node = m_pTreeCtrl->InsertItem(text, parent ? parent : TVI_ROOT, TVI_LAST);
    // Chooses one of four pairs of images: 0 shown group, 1 shown table, 2 hidden group, 3 hidden
    // table. A hidden table node gets images 6 and 7. RefreshItemImage uses the same formula and
    // OnCustomDraw recognises hidden nodes by these numbers, so the three change together.
    const int k = (shown ? 0 : 2) + (info.m_nNodeKind == STreeItemInfo::kGroup ? 0 : 1);
    m_pTreeCtrl->SetItemImage(node, 2 * k, 2 * k + 1);
    m_pMapping->SetItemInfo(node, info);
    return node;
}

void CReportTree::FullBuild()
{
    // Called from RebuildTree, which has already made sure of the frame and the tree control.
    CReportFrm* okvir = GetReportFrame();
    const CReportSettings& s = okvir->GetReportSettings();
    const CIzvestaj& r = okvir->GetReport();

    // The recapitulations' suffix names the requested formwork, else the current group of the
    // report's own drawing (not whichever is working now); never for several drawings.
    CString sufiks;
    AcDbDatabase* crtez = okvir->GetReportDatabase();
    if (okvir->GetFormworkSet() && crtez)
    {
        CBaseManager mgr(crtez, etlLevel1);
        CString ime;
        if (!okvir->GetRequestedFormwork().IsNull())
        {
            TOtvoreno<const COplata> oplata(mgr, okvir->GetRequestedFormwork());
            if (oplata) ime = oplata->GetNaziv();
        }
        else if (const CDokument* dokument = CDokument::getR(mgr))
        {
            ime = dokument->GetImeTekGrupe();
            // The name is taken into ime before the document is closed, as the object must not be
            // used afterwards.
            mgr.closeobj(const_cast<CDokument*>(dokument));
        }
        if (!ime.IsEmpty()) sufiks = L" (" + ime + L")";
    }

    // Worked out for all types beforehand, because whether a group exists and which type leads it
    // depend on several of them.
    bool prisutan[kBrojTipovaTabela] = {};
    for (int t = 0; t < kBrojTipovaTabela; ++t)
        prisutan[t] = Prisutan(r, s, t);

    // The mapping is emptied before the nodes are deleted. A selection change sent during the
    // deletion then finds no page, and the view does not jump.
    m_pMapping->Clear();
    m_pTreeCtrl->DeleteAllItems();

    const bool poOplatama = PlanoviPoOplatama();
    // Adds the nodes of one type under the group. The record given to each node decides later
    // which flags it reads and writes, so the split into chapter nodes and table nodes must match
    // GetItemShown and SetItemShown.
    auto cvorovi = [&](HTREEITEM grupa, int t)
    {
        if (!prisutan[t]) return;
        const int tabela = Broj(r, t);
        // One node per chapter. With redovi, chapters without rows are left out; with noviNaziv,
        // so is a chapter named like the one just before it. Chapters A, A, B give nodes for
        // chapters 0 and 2, and hiding the first node hides both A chapters through istoIme. The
        // indexes stay those of the report, not of the nodes.
        auto poglavlja = [&](const CString& tekst, const CString& posle, bool noviNaziv, bool redovi)
        {
            for (int j = 0; j < tabela; ++j)
            {
                const CTabela& T = *Tabela(r, t, j);
                for (int k = 0; k < T.m_chapters.GetSize(); ++k)
                {
                    const CPoglavlje& c = T.m_chapters[k];
                    if (redovi && c.m_rows.GetSize() == 0) continue;
                    if (noviNaziv && k > 0 && T.m_chapters[k - 1].m_strName == c.m_strName) continue;
                    AddNode(grupa, tekst + posle + c.m_strName + L")", c.m_bShown,
                            {t, j, k, STreeItemInfo::kTable});
                }
            }
        };
        // One node for the whole type, standing for table 0 and carrying the formwork suffix.
        auto prvaTabela = [&](const wchar_t* tekst)
        {
            AddNode(grupa, CString(gPyLang.Do(tekst)) + sufiks, TablaPrikazana(Tabela(r, t, 0)),
                    {t, 0, 0, STreeItemInfo::kTable});
        };
        switch (t)
        {
        case eSpecifikacijaSipke:
        case eSpecifikacijaMreze:
            poglavlja(gPyLang.Do(L"@1@Specifikacija"), L" (", false, true);
            break;
        case eSpecifikacijaSipke2:
        case eSpecifikacijaMreze2:
            poglavlja(gPyLang.Do(L"@1@Specifikacija"), L" 2 (", false, true);
            break;
        case eSpecPlanaSecenja:
            if (poOplatama)
                poglavlja(gPyLang.Do(L"Specifikacija plana secenja"), L" (", true, true);
            else
                for (int j = 0; j < tabela; ++j)
                    AddNode(grupa, CString(gPyLang.Do(L"Specifikacija plana secenja")) + sufiks,
                            TablaPrikazana(Tabela(r, t, j)), {t, j, 0, STreeItemInfo::kTable});
            break;
        case eRekapitulacijaSipkePoOpl:
            poglavlja(gPyLang.Do(L"Rekapitulacija oplate"), L" (", true, true);
            break;
        case eRekapitulacijaMrezePoOpl:
            poglavlja(gPyLang.Do(L"Rekapitulacija oplate"), L" (", false, true);
            break;
        case eRekapitulacijaSipke:
        case eRekapitulacijaMreze:
            prvaTabela(ZA_PREVOD(L"Rekapitulacija"));
            break;
        case eRekapitulacijaSipkeSNIP:
            prvaTabela(ZA_PREVOD(L"Rekapitulacija - SNIP"));
            break;
        case eRekapitulacijaSipke2:
            prvaTabela(ZA_PREVOD(L"Navoji i spojnice - rekapitulacija"));
            break;
        case ePlanSecenjaMreze:
            for (int j = 0; j < tabela; ++j)
            {
                const CTabela& T = *Tabela(r, t, j);
                for (int k = 0; k < T.m_chapters.GetSize(); ++k)
                {
                    const CPoglavlje& c = T.m_chapters[k];
                    // A cutting plan's content is its strips, so they decide here, not the rows.
                    if (c.m_strips.GetSize() == 0) continue;
                    CString tekst = gPyLang.Do(L"Plan secenja");
                    if (!c.m_strName.IsEmpty()) tekst += L" (" + c.m_strName + L")";
                    AddNode(grupa, tekst, c.m_bShown, {t, j, k, STreeItemInfo::kTable});
                }
            }
            break;
        default:
            break;
        }
    };
    // The group's record names a leading type with table 0 and chapter 0, so selecting the group
    // shows the page where that chapter begins. The nodes follow in the order of redosled.
    auto grupa = [&](const wchar_t* ime, int predstavnik, std::initializer_list<int> redosled)
    {
        HTREEITEM g = AddNode(nullptr, CString(gPyLang.Do(ime)), TablaPrikazana(Tabela(r, predstavnik, 0)),
                              {predstavnik, 0, 0, STreeItemInfo::kGroup});
        for (int t : redosled)
            cvorovi(g, t);
        // Expanding has an effect only once the group has children, so it comes last.
        m_pTreeCtrl->Expand(g, TVE_EXPAND);
    };

    if (prisutan[0] || prisutan[1] || prisutan[5] || prisutan[6] || prisutan[8] || prisutan[9] ||
        prisutan[12])
    {
        // The leading type is the first match in a fixed order of preference, which does not
        // depend on the order in which the nodes are listed.
        const int b = prisutan[0]                          ? 0
                      : prisutan[8]                        ? 8
                      : prisutan[9]                        ? 9
                      : Ulazi(s, eRekapitulacijaSipkeSNIP) ? 6
                      : prisutan[1]                        ? 1
                                                           : 12;
        if (okvir->IsBarRecapFirst())
            grupa(ZA_PREVOD(L"Sipke"), b, {9, 1, 6, 12, 0, 8, 5});
        else
            grupa(ZA_PREVOD(L"Sipke"), b, {0, 8, 5, 9, 1, 6, 12});
    }
    if (prisutan[2] || prisutan[3] || prisutan[4] || prisutan[11] || prisutan[14])
    {
        const int b = prisutan[2] ? 2 : prisutan[14] ? 14 : prisutan[11] ? 11 : prisutan[3] ? 3 : 4;
        if (okvir->IsMeshRecapFirst())
            grupa(ZA_PREVOD(L"Mreze"), b, {11, 3, 2, 14, 4});
        else
            grupa(ZA_PREVOD(L"Mreze"), b, {2, 14, 11, 3, 4});
    }
}

void CReportTree::Refresh()
{
    // The tree has two levels, groups and their nodes, so two loops reach every node. Handles and
    // records stay as they are, which also keeps the selection.
    for (HTREEITEM g = m_pTreeCtrl->GetRootItem(); g; g = m_pTreeCtrl->GetNextSiblingItem(g))
    {
        RefreshItemImage(g);
        for (HTREEITEM c = m_pTreeCtrl->GetChildItem(g); c; c = m_pTreeCtrl->GetNextSiblingItem(c))
            RefreshItemImage(c);
    }
    // Showing or hiding chapters moves the page breaks. Without this, MapPages would find the
    // index valid and keep the old pages.
    m_pMapping->ClearPages();
}

void CReportTree::RefreshItemImage(HTREEITEM node)
{
    STreeItemInfo info;
    if (!m_pMapping->GetItemInfo(node, info)) return;
    bool shown = true;
    // A node without a common state, such as a group with one child shown and one hidden, gets the
    // normal image and not the pale one.
    if (!GetItemShown(node, shown)) shown = true;
    const int k = (shown ? 0 : 2) + (info.m_nNodeKind == STreeItemInfo::kGroup ? 0 : 1);
    m_pTreeCtrl->SetItemImage(node, 2 * k, 2 * k + 1);
}

bool CReportTree::GetItemShown(HTREEITEM node, bool& shown) const
{
    STreeItemInfo info;
    if (!m_pMapping->GetItemInfo(node, info)) return false;
    // A group has a state only if all its children have one and agree. The first child sets the
    // value and the first that differs ends the search; shown is left untouched in that case.
    if (info.m_nNodeKind == STreeItemInfo::kGroup)
    {
        HTREEITEM c = m_pTreeCtrl->GetChildItem(node);
        if (!c) return false;
        bool prvo = true;
        if (!GetItemShown(c, prvo)) return false;
        for (c = m_pTreeCtrl->GetNextSiblingItem(c); c; c = m_pTreeCtrl->GetNextSiblingItem(c))
        {
            bool drugo = true;
            if (!GetItemShown(c, drugo) || drugo != prvo) return false;
        }
        shown = prvo;
        return true;
    }
    const CReportFrm* okvir = GetReportFrame();
    if (!okvir) return false;
    // A node of a report rebuilt since has no state.
    const CTabela* T = Tabela(okvir->GetReport(), info.m_nTableType, info.m_nTable);
    if (!T) return false;
    const CPoglavlje* C = info.m_nChapter >= 0 && info.m_nChapter < T->m_chapters.GetSize()
                              ? &T->m_chapters[info.m_nChapter]
                              : nullptr;
    // True when the node stands for its whole table, so its chapters must agree; otherwise the
    // node's own chapter decides. The choice follows the current settings, as in SetItemShown.
    bool zajednicko = false;
    switch (info.m_nTableType)
    {
    case eRekapitulacijaSipke:
    case eRekapitulacijaMreze:
    case eRekapitulacijaSipkeSNIP:
    case eRekapitulacijaSipke2:
        zajednicko = true;
        break;
    case eSpecPlanaSecenja:
        zajednicko = !PlanoviPoOplatama();
        break;
    case eRekapitulacijaMrezePoOpl:
        zajednicko = NovaStranaMrezaPoOplati();
        break;
    default:
        break;
    }
    if (zajednicko) return T->GetCommonShowState(shown);
    if (!C) return false;
    shown = C->m_bShown;
    return true;
}

// Only changes the flags in the report. ApplyShown holds the view's lock around it and takes care
// of pages, images and redrawing.
void CReportTree::SetItemShown(HTREEITEM node, bool shown)
{
    STreeItemInfo info;
    if (!m_pMapping->GetItemInfo(node, info)) return;
    if (info.m_nNodeKind == STreeItemInfo::kGroup)
    {
        // Reaches only chapters that have a node; those FullBuild left out keep their flag.
        for (HTREEITEM c = m_pTreeCtrl->GetChildItem(node); c; c = m_pTreeCtrl->GetNextSiblingItem(c))
            SetItemShown(c, shown);
        return;
    }
    CReportFrm* okvir = GetReportFrame();
    if (!okvir) return;
    CTabela* T = Tabela(okvir->GetReport(), info.m_nTableType, info.m_nTable);
    if (!T) return;
    const int n = T->m_chapters.GetSize();
    CPoglavlje* C = info.m_nChapter >= 0 && info.m_nChapter < n ? &T->m_chapters[info.m_nChapter] : nullptr;
    // Sets every chapter of the table with the node's chapter name, because FullBuild makes one
    // node for neighbouring chapters of the same name.
    auto istoIme = [&]
    {
        if (!C) return;
        const CString ime = C->m_strName;
        for (int k = 0; k < n; ++k)
            if (T->m_chapters[k].m_strName == ime) T->m_chapters[k].m_bShown = shown;
    };
    switch (info.m_nTableType)
    {
    case eRekapitulacijaSipke:
    case eRekapitulacijaMreze:
    case eRekapitulacijaSipkeSNIP:
    case eRekapitulacijaSipke2:
        T->SetShown(shown);
        break;
    case eSpecPlanaSecenja:
        if (PlanoviPoOplatama())
            istoIme();
        else
            T->SetShown(shown);
        break;
    case eRekapitulacijaSipkePoOpl:
        istoIme();
        break;
    case eRekapitulacijaMrezePoOpl:
        if (NovaStranaMrezaPoOplati())
            T->SetShown(shown);
        else if (C)
            C->m_bShown = shown;
        break;
    default:
        if (C) C->m_bShown = shown;
        break;
    }
}

int CReportTree::CollectSelection(std::vector<HTREEITEM>& list, std::vector<HTREEITEM>* groups) const
{
    list.clear();
    if (groups) groups->clear();
    if (!m_pTreeCtrl) return 0;
    const int n = m_pTreeCtrl->CountSelected();
    if (n < 2)
    {
        // The caret node is listed even when nothing is selected and the answer is 0, so callers
        // must test the returned count and not just the list.
        if (HTREEITEM caret = m_pTreeCtrl->GetSelectedItem()) list.push_back(caret);
        return n;
    }
    std::vector<HTREEITEM> tabele, grupe;
    // A node without a parent is a group. With two groups and three table nodes selected, list
    // gets the three, groups the two, and the answer is 5.
    for (HTREEITEM c = m_pTreeCtrl->FirstSelected(); c; c = m_pTreeCtrl->NextSelected(c))
        (m_pTreeCtrl->GetParentItem(c) ? tabele : grupe).push_back(c);
    if (tabele.empty())
        list = grupe;
    else
    {
        list = tabele;
        if (groups) *groups = grupe;
    }
    return n;
}

bool CReportTree::GetSelectionShown(bool& shown) const
{
    std::vector<HTREEITEM> cvorovi;
    // Both tests are needed: the list may hold the caret with a count of 0, and may be empty with
    // a count of 1.
    if (CollectSelection(cvorovi, nullptr) == 0 || cvorovi.empty()) return false;
    bool prvo = true;
    for (size_t i = 0; i < cvorovi.size(); ++i)
    {
        bool stanje = true;
        if (!GetItemShown(cvorovi[i], stanje)) return false;
        if (i == 0)
            prvo = stanje;
        else if (stanje != prvo)
            return false;
    }
    shown = prvo;
    return true;
}

void CReportTree::MapPages()
{
    CReportFrm* okvir = GetReportFrame();
    CReportView* pogled = Pogled();
    if (!okvir || !pogled) return;
    const CReportSettings& s = okvir->GetReportSettings();
    // Comes before the validity test, since a change in these settings makes an index that is
    // still marked valid out of date.
    if (s.PartialDirty(egaVertikalno, m_crcPageLayout)) m_pMapping->ClearPages();
    if (m_pMapping->IsPageIndexValid()) return;
    const CIzvestaj& r = okvir->GetReport();
    for (int t = 0; t < kBrojTipovaTabela; ++t)
        for (int j = 0; j < Broj(r, t); ++j)
        {
            const CTabela& T = *Tabela(r, t, j);
            // Goes over the whole report and not the tree; chapters without a node are stored too
            // and simply match none in BuildPageIndex.
            if (!TableHasColumns(T, s)) continue;
            for (int k = 0; k < T.m_chapters.GetSize(); ++k)
            {
                if (!T.m_chapters[k].m_bShown)
                {
                    m_pMapping->SetChapterPage(t, j, k, -1);
                    continue;
                }
                if (j >= pogled->m_layouts[t].GetSize()) continue;
                // The layout gives the chapter's page for this table, and GetReportPage turns it
                // into a page of the report. If either has no answer, the chapter's node is left
                // out of the index.
                const int p = pogled->m_layouts[t][j].GetChapterPage(k);
                if (p == -1) continue;
                int strana = -1;
                if (!pogled->GetReportPage(t, p, j, strana)) strana = -1;
                m_pMapping->SetChapterPage(t, j, k, strana);
            }
        }
    m_pMapping->BuildPageIndex();
}

void CReportTree::SelectOnly(HTREEITEM node)
{
    // The old selection is cleared first, otherwise the node would be added to it.
    m_pTreeCtrl->SetAllSelected(FALSE);
    m_pTreeCtrl->ChangeItemState(node, 0x3, 0x3);
}

void CReportTree::SelectItemOfPage(int page)
{
    // A selection of several nodes is the user's choice for a command, and paging must not destroy
    // it.
    if (!m_pTreeCtrl || m_pTreeCtrl->CountSelected() >= 2) return;
    HTREEITEM cur = m_pTreeCtrl->GetSelectedItem();
    // When several nodes begin on the same page, the selected one stays instead of jumping to the
    // first of them.
    if (m_pMapping->GetPageOfItem(cur) == page) return;
    // Selecting a node makes the control report a change, and OnSelChanged would page the view
    // again. The flag must be set before SelectOnly and dropped after it.
    m_bSelectingForView = true;
    HTREEITEM node = m_pMapping->GetItemOfPage(page);
    // In the middle of a long chapter nothing changes: if it begins on page 2 and the next on page
    // 5, page 4 leads back to the node already selected.
    if (node && node != cur) SelectOnly(node);
    m_bSelectingForView = false;
}

void CReportTree::OnSelChanged(const NMTREEVIEW& tree)
{
    HTREEITEM node = tree.itemNew.hItem;
    // The new node is null when the selection merely goes away.
    if (!node) return;
    const int page = m_pMapping->GetPageOfItem(node);
    // Hidden chapters have no page, so selecting their nodes leaves the view where it is.
    if (page == -1 || m_bSelectingForView) return;
    if (CReportView* pogled = Pogled()) pogled->ShowPage(page);
}

void CReportTree::OnRightClick()
{
    CPoint tacka;
    // Screen coordinates, as TrackPopupMenu expects them.
    GetCursorPos(&tacka);
    if (!m_pTreeCtrl || m_pTreeCtrl->CountSelected() == 0) return;
    CMenu meni;
    meni.CreatePopupMenu();
    bool shown = true;
    const bool stanje = GetSelectionShown(shown);
    // The command that would change nothing is greyed. With a mixed selection there is no common
    // state and both stay enabled.
    meni.AppendMenu(MF_STRING | (stanje && shown ? MF_GRAYED : 0), kPrikazi, gPyLang.Do(L"Prikazi"));
    meni.AppendMenu(MF_STRING | (stanje && !shown ? MF_GRAYED : 0), kSakrij, gPyLang.Do(L"Sakrij"));
    meni.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, tacka.x, tacka.y, this);
    meni.DestroyMenu();
}

void CReportTree::ApplyShown(bool shown)
{
    std::vector<HTREEITEM> cvorovi;
    // Handles are collected before anything changes and used only before RebuildTree, which may
    // delete the nodes.
    if (CollectSelection(cvorovi, nullptr) == 0) return;
    CReportView* pogled = Pogled();
    {
        // The drawing thread reads the shown flags.
        std::unique_lock<std::shared_mutex> zakljucano;
        // Without a view the lock object stays empty and the flags are changed unlocked.
        if (pogled) zakljucano = pogled->LockForChange();
        for (HTREEITEM c : cvorovi)
            SetItemShown(c, shown);
    }
    // The order matters from here on: the pages are broken with the new flags, RebuildTree drops
    // the old page index, and MapPages then reads the new layouts.
    if (pogled) pogled->BreakAllTables();
    UpdateReportStatus(GetReportFrame());
    RebuildTree();
    MapPages();
    if (pogled) pogled->Redraw(1);
    SetFocus();
}

BOOL CReportTree::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam))
    {
    case kPrikazi:
        ApplyShown(true);
        return TRUE;
    case kSakrij:
        ApplyShown(false);
        return TRUE;
    default:
        return CMultiSelectTreeView::OnCommand(wParam, lParam);
    }
}

LRESULT CReportTree::OnCustomDraw(NMTVCUSTOMDRAW& draw)
{
    switch (draw.nmcd.dwDrawStage)
    {
    case CDDS_PREPAINT:
        // Without this answer the control would not ask about the single items, and the case below
        // would not be reached.
        return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
    {
        int slika = 0, izabrana = 0;
        // The image pair tells whether a node is hidden, so the text colour follows the last image
        // set and the report need not be read while painting.
        if (m_pTreeCtrl && m_pTreeCtrl->GetItemImage((HTREEITEM)draw.nmcd.dwItemSpec, slika, izabrana) &&
            ((slika == 4 && izabrana == 5) || (slika == 6 && izabrana == 7)))
        {
            draw.clrText = GetSysColor(COLOR_GRAYTEXT);
            SetTextColor(draw.nmcd.hdc, draw.clrText);
        }
        return CDRF_DODEFAULT;
    }
    default:
        return CDRF_DODEFAULT;
    }
}

BOOL CReportTree::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // The control's notifications arrive here reflected from its parent. TRUE marks them as
    // handled, and the value in result is what the control receives.
    if (message == WM_NOTIFY && lParam)
    {
        auto* zaglavlje = (NMHDR*)lParam;
        switch (zaglavlje->code)
        {
        case TVN_SELCHANGED:
            OnSelChanged(*(const NMTREEVIEW*)lParam);
            if (result) *result = 0;
            return TRUE;
        case NM_RCLICK:
            OnRightClick();
            if (result) *result = 0;
            return TRUE;
        case NM_CUSTOMDRAW:
        {
            // The answer has to reach the control through result, since it steers the further
            // drawing stages.
            const LRESULT odgovor = OnCustomDraw(*(NMTVCUSTOMDRAW*)lParam);
            if (result) *result = odgovor;
            return TRUE;
        }
        default:
            break;
        }
    }
    return CMultiSelectTreeView::OnChildNotify(message, wParam, lParam, result);
}

LRESULT CReportTree::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN)
    {
        switch (wParam)
        {
        case 255:
            return 0;
        case VK_PRIOR:
        case VK_NEXT:
        case VK_END:
        case VK_HOME:
            // The view pages; the selection follows the page it shows.
            if (CReportView* pogled = Pogled()) pogled->SendMessage(WM_KEYDOWN, wParam, lParam);
            // The key ends here even without a view, so the tree does not move its own selection
            // as well.
            return 0;
        case 'A':
            // Ctrl+A selects every displayed node, then goes on as any key.
            if ((GetKeyState(VK_CONTROL) & 0x8000) && m_pTreeCtrl) m_pTreeCtrl->SetAllSelected(TRUE);
            break;
        default:
            break;
        }
    }
    return CMultiSelectTreeView::WindowProc(message, wParam, lParam);
}
