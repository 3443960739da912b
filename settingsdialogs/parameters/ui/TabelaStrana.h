// The page tree of the drawing-parameters dialog as one table: each row is a page (its tree
// text, ids, child dialog and the record of gEntDrawSett it binds when shown); the tree is built
// from the rows. A child dialog takes its record through AIzvorStrane; until a dialog of a row
// exists the row's page is shown with the dialog the caller supplies for its id.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"
#include "settingsdialogs/parameters/ui/StraniceParametara.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

class CEntityPropertyDataSet;
class CPageManager;

namespace sp
{
// The child dialogs' templates.
enum EDijalogStrane : UINT
{
    kDlgPrazan = 17003,
    kDlgKotnaLinija = 17002,
    kDlgTekstKote = 17004,
    kDlgFont1 = 17005,
    kDlgColor1 = 17006,
    kDlgLinijaSerije = 17007,
    kDlgVezaSipkeISerije = 17008,
    kDlgRibljaKost = 17009,
    kDlgColor4 = 17015,
    kDlgColor4Pok = 17017,
    kDlgRgbColor6 = 17018,
    kDlgTekstKoteMreze = 17026,
    kDlgSimbolPresekaOdrediste = 17028,
    kDlgSimbolPresekaIzvoriste = 17029,
    kDlgSimbolNavojaSpojnice = 17034,
    kDlgFontKonstruktivna = 17035,
    kDlgSimbolSloja = 17036,
    kDlgKotnaLinijaPoprPresek = 17037,
};

// One page. A root row has no record; zapis answers the address of the bound record in a data
// set (its type follows from the dialog), indeks the dialog's own index (the thread and coupler
// symbol), natpisi the untranslated captions beside colour buttons (null-ended).
struct RedStrane
{
    const wchar_t* tekst;
    CPage::EPageID id;
    CPage::EPagePreviewID pregled;
    bool koren;
    UINT dijalog;
    void* (*zapis)(CEntityPropertyDataSet&);
    int indeks;
    const wchar_t* const* natpisi;
};

// The rows in the order the pages are added to the tree; children follow their root.
SETTINGSDIALOGS_API std::span<const RedStrane> TabelaStrana();

// What a shown page hands its dialog; a hidden page hands nulls (captions stay).
struct IzvorStrane
{
    CPage::EPageID strana = CPage::EPageID(0);
    void* zapis = nullptr;
    int indeks = 0;
    std::vector<CString> natpisi;
};

// A child dialog that edits the record of the shown page.
class SETTINGSDIALOGS_API AIzvorStrane
{
public:
    virtual ~AIzvorStrane() = default;
    virtual void PostaviIzvor(const IzvorStrane& izvor) = 0;
};

// Draws the sample of one preview id for the page shown; the kinds' previews register theirs.
using CrtacPregleda = void (*)(CCmndGfxContext*, CPage::EPageID);
SETTINGSDIALOGS_API void PostaviCrtacPregleda(CPage::EPagePreviewID pregled, CrtacPregleda crtac);

// A page of the tree: its row says everything. Shown, it binds its row's record in the
// working copy of gEntDrawSett, or in the set given for tests.
class SETTINGSDIALOGS_API CStranaParametara : public CPage
{
public:
    CStranaParametara(CString tekst, CPageDialog* dijalog, const RedStrane& red,
                      CEntityPropertyDataSet* skup = nullptr);

    void DrawPreview(CCmndGfxContext* gc) const override;
    EPagePreviewID GetPreviewID() const override { return m_red.pregled; }
    void ChangeVisibility(bool show) override;
    EPageID GetPageID() const override { return m_red.id; }
    const RedStrane& Red() const { return m_red; }

private:
    const RedStrane& m_red;
    CEntityPropertyDataSet* m_pSkup;
};

class CPregledMreze;

// A mesh page: its own preview model, built once with the page.
class SETTINGSDIALOGS_API CStranaMreze : public CStranaParametara
{
public:
    CStranaMreze(CString tekst, CPageDialog* dijalog, const RedStrane& red,
                 CEntityPropertyDataSet* skup = nullptr);
    ~CStranaMreze() override;
    void DrawPreview(CCmndGfxContext* gc) const override;
    const CPregledMreze* Model() const { return m_pModel.get(); }

protected:
    std::unique_ptr<CPregledMreze> m_pModel;
};

// Adds a page for every row to the manager, each root a tree root and each child under the
// root before it; dijalog gives the child dialog of a row, added to the manager by the caller; the rows
// outlive the pages. Tree texts and captions are translated; the manager owns the pages.
SETTINGSDIALOGS_API void IzgradiStablo(CPageManager& manager, std::span<const RedStrane> redovi,
                                       const std::function<CPageDialog*(const RedStrane&)>& dijalog,
                                       CEntityPropertyDataSet* skup = nullptr);
} // namespace sp
