/*
 * Keeps an editable copy of the drawing's dimension styles beside a snapshot and carries changes
 * between these two and the drawing. Init fills both from the document; adding, removing and
 * reverting then change the working lists alone, with the index maps kept in step so that a
 * working style still leads to its snapshot style. Commit makes the working state the new snapshot
 * but does not write the drawing. Close writes one of the two, or nothing, and regenerates after
 * writing. Init has to run first, because the queries compare through the maps.
 */
#include "settingsdialogs/dimensionstyle/DimStyleWorkingCopy.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/StilKoteEntiteta.h"
#include "entitystore/creation/Otvoreno.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/ZajednickiPodaciStila.h"
#include "settings/ZajednickiPodaciStilaKote.h"
#include "host/DbSymbolTable.h"

#include <set>
#include <string>
#include <utility>

namespace
{
constexpr int kBrojKlasa = CDokumentStilKote::kBrojKlasa;

bool JeNov(const SDimStyleWorkingCopy& copy, int c, int i)
{
    // Both tests are needed: with four styles, a copy of style 0 stands at index 4 and maps to 0,
    // so the sign alone would take it for an old style.
    return copy.m_maps[c].ToOld(i) < 0 || copy.m_maps[c].IsNew(i);
}

// Data or name differ from the snapshot's; a style that is not new only.
bool RazlikujeSeOdSnimka(const SDimStyleWorkingCopy& copy, int c, int i)
{
    const AConfigList* radna = copy.m_working.ConfigListR(c);
    const AConfigList* snimak = copy.m_snapshot.ConfigListR(c);
    const int o = copy.m_maps[c].ToOld(i);
    // A style without a counterpart counts as different, so the comparison below reads rows that
    // exist in both lists.
    if (!radna || !snimak || o < 0 || o >= snimak->Count() || i < 0 || i >= radna->Count()) return true;
    return !gfnIsDimStyleDataEqual(c, *radna->DataR(i), *snimak->DataR(o)) ||
           radna->Name(i) != snimak->Name(o);
}

void Upisi(const CDokumentStilKote& stilovi)
{
    CBaseManager mgr(nullptr, etlLevel1);
    CDokument* d = CDokument::getW(mgr);
    if (!d) return;
    d->GetStilKoteW() = stilovi;
    mgr.closeobj(d);
}
} // namespace

bool gfnIsDimStyleDataEqual(int c, const CFilerUser& a, const CFilerUser& b)
{
    if (!a.generic_is_equal(b)) return false;
    const CZajednickiPodaciStilaKote* za = ZajednickiPodaciStila((EKlasaStilaKotiranja)c, &a);
    const CZajednickiPodaciStilaKote* zb = ZajednickiPodaciStila((EKlasaStilaKotiranja)c, &b);
    // Two missing common parts are equal and a single missing one is a difference; contents are
    // compared when both exist.
    if (!za || !zb) return za == zb;
    return *za == *zb;
}

void gfnInitDimStyleWorkingCopy(SDimStyleWorkingCopy& copy)
{
    // The flags are set here as well as in the member initializers, so a structure that was used
    // before starts over.
    copy.m_bCommitted = false;
    copy.m_bApplyOnClose = true;
    for (bool& b : copy.m_bResetDefault)
        b = false;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        const CDokument* d = CDokument::getR(mgr);
        if (d)
        {
            copy.m_working = d->GetStilKoteR();
            // The document's own object looks at its drawing, and may hold the names in use.
            const CDokumentStilKote& uCrtezu = d->GetStilKoteR();
            for (int c = 0; c < kBrojKlasa; ++c)
            {
                CMapStringToPtr korisceni(10);
                uCrtezu.DajSpisakKoriscenihStilova(c, korisceni, nullptr);
                // The use status is taken once, here. gfnCanRemoveDimStyle reads it from the
                // working list later and does not search the drawing again.
                AConfigList* lista = copy.m_working.ConfigListW(c);
                void* vrednost = nullptr;
                for (int i = 0; i < lista->Count(); ++i)
                    lista->SetRefStatus(i,
                                        korisceni.Lookup(lista->Name(i), vrednost) ? crsReferenced : crsFree);
            }
            mgr.closeobj(d);
        }
    }
    // Copied after the statuses are set, so both sides start equal; the maps below then lead from
    // index i to i.
    copy.m_snapshot = copy.m_working;
    for (int c = 0; c < kBrojKlasa; ++c)
        copy.m_maps[c].Initialize(copy.m_working.ConfigListR(c)->Count());
}

void gfnCommitDimStyleWorkingCopy(SDimStyleWorkingCopy& copy)
{
    // From here on a cancelled close writes this snapshot instead of leaving the drawing alone.
    copy.m_bCommitted = true;
    copy.m_snapshot = copy.m_working;
    for (int c = 0; c < kBrojKlasa; ++c)
        copy.m_maps[c].Initialize(copy.m_working.ConfigListR(c)->Count());
}

void gfnSetApplyDimStylesOnClose(SDimStyleWorkingCopy& copy, bool apply)
{
    copy.m_bApplyOnClose = apply;
}

void gfnAddDimStyle(SDimStyleWorkingCopy& copy, int c, int i)
{
    AConfigList* lista = copy.m_working.ConfigListW(c);
    if (!lista || i >= lista->Count()) return;
    // The map follows only when the list accepted the style, otherwise their indices would drift
    // apart. With four styles, adding a copy of 1 gives index 4, mapped to 1 and marked new.
    if (lista->Add(i < 0 ? -1 : i)) copy.m_maps[c].Add(i < 0 ? -1 : i);
}

void gfnRemoveDimStyle(SDimStyleWorkingCopy& copy, int c, int i)
{
    AConfigList* lista = copy.m_working.ConfigListW(c);
    if (!lista || i < 0 || i >= lista->Count()) return;
    // Later entries move down together: after removing 0 from A, B, C, D, style B stands at 0 and
    // still maps to 1.
    if (lista->Remove(i)) copy.m_maps[c].RemoveAt(i);
}

bool gfnCanRemoveDimStyle(const SDimStyleWorkingCopy& copy, int c, int i)
{
    const AConfigList* lista = copy.m_working.ConfigListR(c);
    if (!lista || lista->Count() == 0 || i < 0 || i >= lista->Count()) return false;
    int izAplikacije = 0;
    for (int j = 0; j < lista->Count(); ++j)
        if (lista->Origin(j) != coDocument) ++izAplikacije;
    // The limit belongs to the class, not to the style asked about: with one style from the files
    // and one only of the drawing, neither can go.
    if (izAplikacije <= 1) return false;
    return lista->RefStatus(i) != crsReferenced;
}

void gfnRevertDimStyle(SDimStyleWorkingCopy& copy, int c, int i)
{
    AConfigList* radna = copy.m_working.ConfigListW(c);
    const AConfigList* snimak = copy.m_snapshot.ConfigListR(c);
    const int o = copy.m_maps[c].ToOld(i);
    if (!radna || !snimak || o < 0 || o >= snimak->Count() || i < 0 || i >= radna->Count()) return;
    radna->DataW(i)->generic_copy(*snimak->DataR(o));
    // A copy takes its model's snapshot data but keeps its own name, since the old name belongs to
    // the model.
    if (copy.m_maps[c].IsNew(i)) return;
    const CString staro = snimak->Name(o);
    if (staro != radna->Name(i) && radna->Find(staro) < 0) radna->SetName(i, staro);
}

bool gfnCanRevertDimStyle(const SDimStyleWorkingCopy& copy, int c, int i)
{
    return !JeNov(copy, c, i) && RazlikujeSeOdSnimka(copy, c, i);
}

bool gfnIsDimStyleModified(const SDimStyleWorkingCopy& copy, int c, int i)
{
    return JeNov(copy, c, i) || RazlikujeSeOdSnimka(copy, c, i);
}

void gfnTouchEntitiesOfChangedDimStyles(const SDimStyleWorkingCopy& copy)
{
    // Each working style is paired with its own snapshot style through the map, so an insertion
    // or a removal before it changes nothing of what is touched.
    std::set<std::pair<int, std::wstring>> promenjeni;
    for (int c = 0; c < kBrojKlasa; ++c)
    {
        const AConfigList* radna = copy.m_working.ConfigListR(c);
        const AConfigList* snimak = copy.m_snapshot.ConfigListR(c);
        // Removed styles are not visited, so a deletion alone touches no entity.
        for (int j = 0; j < radna->Count(); ++j)
        {
            if (!gfnIsDimStyleModified(copy, c, j)) continue;
            // The class is part of the key, because two classes may hold styles of the same name.
            promenjeni.emplace(c, std::wstring(radna->Name(j).GetString()));
            const int o = copy.m_maps[c].ToOld(j);
            // JeNov has already ruled out a negative index, so the upper bound is what remains to
            // check. For an unrenamed style the set drops the repeated pair.
            if (!JeNov(copy, c, j) && o < snimak->Count())
                promenjeni.emplace(c, std::wstring(snimak->Name(o).GetString()));
        }
    }
    if (promenjeni.empty()) return;

    CBaseManager mgr(nullptr, etlLevel1);
    for (CEntityIterator it(mgr.database(), ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        TOtvoreno<S4Entity> e(mgr, it.getId());
        if (!e) continue;
        const int c = sk::getKlasa(e.get());
        CString ime;
        if (c < 0 || !sk::getStilKote(e.get(), c, ime)) continue;
        if (!promenjeni.count({c, std::wstring(ime.GetString())})) continue;
        // Entities are opened for reading and upgraded on a match; one that refuses the upgrade is
        // skipped.
        if (e->upgradeOpen() != Acad::eOk) continue;
        // This alone marks the entity modified; none of its data changes.
        e->assertWriteEnabled(true, true);
        e->downgradeOpen();
    }
}

void gfnCloseDimStyleWorkingCopy(SDimStyleWorkingCopy& copy)
{
    if (copy.m_bApplyOnClose)
    {
        // The styles and the cleared default names come before touching and regenerating, so that
        // entities are redrawn from the new state.
        Upisi(copy.m_working);
        for (int c = 0; c < kBrojKlasa; ++c)
            if (copy.m_bResetDefault[c])
                CDefaultStilKoteEntiteta::Objekat().Postavi((EKlasaStilaKotiranja)c, L"", 0);
        gfnTouchEntitiesOfChangedDimStyles(copy);
        RegenEntities(false);
    }
    else if (copy.m_bCommitted)
    {
        // The drawing has not seen the commit until now. No entity is touched on this path.
        Upisi(copy.m_snapshot);
        RegenEntities(false);
    }
}

int gfnReplaceDimStyleInEntities(int c, const CString& staro, const CString& novo)
{
    int zamenjeno = 0;
    CBaseManager mgr(nullptr, etlLevel1);
    for (CEntityIterator it(mgr.database(), ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        TOtvoreno<S4Entity> e(mgr, it.getId());
        if (!e || sk::getKlasa(e.get()) != c) continue;
        CString ime;
        if (!sk::getStilKote(e.get(), c, ime) || ime.Compare(staro) != 0) continue;
        if (e->upgradeOpen() != Acad::eOk) continue;
        // Failed upgrades and refused settings are not counted, so the result can be lower than
        // the number of entities carrying the old name.
        if (sk::setStilKote(e.get(), c, novo)) ++zamenjeno;
        e->downgradeOpen();
    }
    return zamenjeno;
}
