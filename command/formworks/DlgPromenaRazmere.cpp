/*
 * Rescales a selection to a new drawing scale 1 : N about a base point. AnalizirajSelekciju has to
 * run before the dialog is shown: it splits the selection into host entities and a map of product
 * entities with their factors, and ZatvoriKotama widens that map through the dimensions.
 * OnInitDialog then turns the common factor into a scale to show, and OnOK turns the chosen scale
 * back into a factor and hands it to Primeni. A factor is the global scale divided by N, so with a
 * global scale of 100 the scale 1 : 50 is factor 2.
 */
#include "command/formworks/DlgPromenaRazmere.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"

#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/Instanca.h"
#include "entitystore/Referenca.h"
#include "entitystore/Simbol.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/AcDbDimension.h"
#include "host/DbObject.h"
#include "ui/DialogTemplate.h"

#include <cmath>
#include <cwchar>
#include <cwctype>
#include <set>
#include <vector>

namespace
{
// These are only suggestions: the combo box is CBS_DROPDOWN, so another number can be typed and
// goes through ProcitajRazmeru like these.
const wchar_t* const kRazmere[] = {L"10",  L"20",  L"25",  L"30",  L"40",  L"50",
                                   L"100", L"200", L"300", L"400", L"500", L"1000"};

ui::DialogTemplate Sablon()
{
    // The RECTs below hold left, top, width and height, not right and bottom: {16, 19, 145, 8} is
    // a text 145 wide and 8 high.
    ui::DialogTemplate t;
    t.id = CDlgPromenaRazmere::IDD;
    t.caption = ZA_PREVOD(L"Promena razmere");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 233, 95};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    t.items.push_back(
        {L"Static", ZA_PREVOD(L"Globalna razmera celog crteza"), -1, v | SS_LEFT, 0, RECT{16, 19, 145, 8}});
    t.items.push_back(
        {L"Static", L"", CDlgPromenaRazmere::kIdGlobalna, v | SS_CENTER, 0, RECT{169, 18, 53, 11}});
    t.items.push_back(
        {L"Static", ZA_PREVOD(L"Razmera selektovanih entiteta"), -1, v | SS_LEFT, 0, RECT{16, 49, 145, 8}});
    t.items.push_back({L"Static", L"$$1 : ", -1, v | SS_LEFT, 0, RECT{169, 49, 11, 8}});
    // Its list drops 72 units below.
    t.items.push_back({L"ComboBox", L"", CDlgPromenaRazmere::kIdRazmera, tab | CBS_DROPDOWN | WS_VSCROLL, 0,
                       RECT{184, 47, 39, 12}});
    t.items.push_back({L"Button", L"OK", IDOK, tab | BS_DEFPUSHBUTTON, 0, RECT{56, 74, 54, 16}});
    t.items.push_back({L"Button", L"Cancel", IDCANCEL, tab | BS_PUSHBUTTON, 0, RECT{122, 74, 54, 16}});
    // Group boxes last, under the controls they frame.
    t.items.push_back({L"Button", L"", -1, v | BS_GROUPBOX, 0, RECT{7, 6, 219, 59}});
    t.items.push_back({L"Button", L"", -1, v | BS_GROUPBOX, 0, RECT{11, 32, 212, 9}});
    return t;
}

// Kinds that are scaled by their factor: instances, meshes, specifiers and symbols; dimensions
// (13) follow the entities they refer to and kind 12 is never scaled.
bool SkaliraSeFaktorom(int tip)
{
    return (tip >= 1 && tip <= 11) || (tip >= 14 && tip <= 18);
}

// The entity's scale factor: that of the detail it is drawn in, 1 for kinds that carry none.
double FaktorRazmere(const S4Entity& e)
{
    if (const auto* i = dynamic_cast<const AInstanca*>(&e)) return i->GetScaleFactor();
    if (const auto* s = dynamic_cast<const CSimbolPresekaOdrediste*>(&e)) return s->GetScaleFactor();
    return 1.0;
}

// The factor of a product entity that is scaled by one; false for other entities and for one
// that does not open.
bool FaktorEntiteta(CBaseManager& mgr, const CId& id, double& faktor)
{
    const S4Entity* e = mgr.getentR(id);
    if (!e) return false;
    // Kind and factor are read before closeent, as e may not be used after it. The output faktor
    // is written only when the result is true.
    const bool skalira = SkaliraSeFaktorom(e->TipEntiteta());
    if (skalira) faktor = FaktorRazmere(*e);
    mgr.closeent(e);
    return skalira;
}
} // namespace

void CDlgPromenaRazmere::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

CDlgPromenaRazmere::CDlgPromenaRazmere(const AcDbObjectIdArray& ids, CWnd* parent)
    : CDialog(IDD, parent), m_idsEntiteti(0, 8)
{
    for (int i = 0; i < ids.length(); ++i)
        m_idsEntiteti.append(ids[i]);
}

void CDlgPromenaRazmere::AnalizirajSelekciju()
{
    AcDbObjectIdArray hostovi(0, 8);
    // The first selected entity's factor is the one the others are compared with.
    double prvi = 1.0;
    for (int i = 0; i < m_idsEntiteti.length(); ++i)
    {
        AcDbEntity* e = nullptr;
        // An entity that does not open for reading stays with the host entities. Primeni tries it
        // again for writing and passes over it if that fails too.
        if (acdbOpenAcDbEntity(e, m_idsEntiteti[i], AcDb::kForRead) != Acad::eOk)
        {
            hostovi.append(m_idsEntiteti[i]);
            continue;
        }
        if (const S4Entity* s = S4Entity::cast(e))
        {
            if (SkaliraSeFaktorom(s->TipEntiteta()))
            {
                // The test has to come before the insertion below, which makes the map non-empty.
                // The map is ordered by id, so its first element need not be the entity that was
                // selected first.
                if (m_mapFaktori.empty()) prvi = FaktorRazmere(*s);
                m_mapFaktori[m_idsEntiteti[i]] = FaktorRazmere(*s);
            }
        }
        else
            hostovi.append(m_idsEntiteti[i]);
        e->close();
    }
    m_idsEntiteti = hostovi;
    // Runs before the factors are compared, so entities that come in only through a dimension also
    // decide whether there is a common factor.
    ZatvoriKotama();

    // Without product entities the present factor counts as 1, and the host entities are then
    // scaled by the new factor itself.
    m_dFaktor = 1.0;
    if (m_mapFaktori.empty()) return;
    m_dFaktor = prvi;
    // Factors 2, 2 and 2 leave 2 as the common factor; 2, 2 and 4 end in -1 at the first one that
    // differs beyond the tolerance.
    for (const auto& [id, faktor] : m_mapFaktori)
        if (!CToler::Jednaki(faktor, m_dFaktor, CToler::gDefltTol))
        {
            m_dFaktor = -1.0;
            return;
        }
}

void CDlgPromenaRazmere::ZatvoriKotama()
{
    CBaseManager mgr(nullptr, etlLevel1);
    // Each entity with the dimensions that refer to it, and each dimension with its entities.
    std::map<AcDbObjectId, std::vector<AcDbObjectId>> koteEntiteta;
    std::map<AcDbObjectId, std::vector<AcDbObjectId>> entitetiKote;
    for (CEntityIterator it(nullptr, L"*Model_Space"); !it.is_done(); it.next())
    {
        const CKota* kota = dynamic_cast<const CKota*>(mgr.getentR(it.getId()));
        if (!kota) continue;
        const AcDbObjectId idKote = it.getId().GetObjectId();
        std::vector<AcDbObjectId>& entiteti = entitetiKote[idKote];
        for (int j = 0; j < kota->CountEntities(); ++j)
        {
            const AcDbObjectId id = kota->GetEntity(j).GetObjectId();
            entiteti.push_back(id);
            koteEntiteta[id].push_back(idKote);
        }
        mgr.closeent(kota);
    }

    // A worklist of entities whose dimensions are still to be followed. If A is selected, a
    // dimension on A and B brings in B, and a dimension on B and C then brings in C. The ids are
    // copied because the factor map grows inside the loop.
    std::vector<AcDbObjectId> red;
    for (const auto& [id, faktor] : m_mapFaktori)
        red.push_back(id);
    while (!red.empty())
    {
        const auto nadjen = koteEntiteta.find(red.back());
        red.pop_back();
        if (nadjen == koteEntiteta.end()) continue;
        for (const AcDbObjectId& idKote : nadjen->second)
        {
            // A dimension already recorded has had its entities looked at, so the loop ends even
            // when dimensions share entities. The stored 1 is not read later; the map serves as a
            // set of ids.
            if (!m_mapKote.emplace(idKote, 1).second) continue;
            for (const AcDbObjectId& id : entitetiKote[idKote])
            {
                double faktor = 1.0;
                // Only entities that open and are scaled by a factor join the map. One that is
                // left out here later keeps its dimension from being scaled in Primeni.
                if (m_mapFaktori.count(id) || !FaktorEntiteta(mgr, id, faktor)) continue;
                m_mapFaktori[id] = faktor;
                red.push_back(id);
            }
        }
    }
}

bool CDlgPromenaRazmere::ProcitajRazmeru(const CString& tekst, double& razmera)
{
    const wchar_t* pocetak = tekst.GetString();
    wchar_t* kraj = nullptr;
    // wcstod stops at the first character it cannot use. "50 " passes because trailing blanks are
    // skipped, "50 cm" fails because text is left, and an empty string fails because nothing was
    // read. The output stays untouched on failure.
    const double n = std::wcstod(pocetak, &kraj);
    if (kraj == pocetak) return false;
    while (std::iswspace(*kraj))
        ++kraj;
    // The finiteness test turns away "inf" and "nan", which wcstod accepts as numbers; the last
    // one turns away zero and negative values, so OnOK can divide by the result.
    if (*kraj || !std::isfinite(n) || !(n > 0)) return false;
    razmera = n;
    return true;
}

CString CDlgPromenaRazmere::FormatRazmere(double razmera)
{
    CString tekst;
    tekst.Format(L"%.2f", razmera);
    gfnDoubleFormatMinimizer(tekst);
    return tekst;
}

void CDlgPromenaRazmere::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kIdRazmera, m_cmbRazmera);
    DDX_Control(dx, kIdGlobalna, m_txtGlobalna);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CDlgPromenaRazmere::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOk, m_btnCancel);
    {
        // The block closes the document and ends the manager before the controls are filled. If no
        // document opens, the global scale keeps its initial 1.
        CBaseManager mgr;
        if (const CDokument* d = CDokument::getR(mgr))
        {
            m_dGlobalnaRazmera = d->GetRazmera();
            mgr.closeobj(d);
        }
    }
    m_txtGlobalna.SetWindowText(L"1 : " + FormatRazmere(m_dGlobalnaRazmera));
    for (const wchar_t* r : kRazmere)
        m_cmbRazmera.AddString(r);
    // A global scale of 100 and a common factor of 2 show as 50. The value -1 for differing
    // factors fails this test and leaves the box empty.
    if (CToler::Veci(m_dFaktor, 0, CToler::gDefltTol))
        m_cmbRazmera.SetWindowText(FormatRazmere(m_dGlobalnaRazmera / m_dFaktor));
    return TRUE;
}

void CDlgPromenaRazmere::OnOK()
{
    CString tekst;
    // A negative index means that no list entry is chosen, so the text typed in the box is read
    // instead.
    const int izabrana = m_cmbRazmera.GetCurSel();
    if (izabrana >= 0)
        m_cmbRazmera.GetLBText(izabrana, tekst);
    else
        m_cmbRazmera.GetWindowText(tekst);
    double n = 0;
    if (ProcitajRazmeru(tekst, n))
    {
        const double d = m_dGlobalnaRazmera / n;
        // A very small N can make the quotient infinite, and a very large one can make it zero;
        // both are dropped here. A scale equal to the present one changes nothing, and the dialog
        // closes in each case.
        if (std::isfinite(d) && d > 0 && !CToler::Jednaki(d, m_dFaktor, CToler::gDefltTol)) Primeni(d);
    }
    CDialog::OnOK();
}

void CDlgPromenaRazmere::Primeni(double d)
{
    CTransform skala;
    // The entities are already drawn at m_dFaktor, so only the ratio is applied: going from factor
    // 2 to factor 5 enlarges them 2.5 times about the base point.
    skala.Skaliraj(m_ptBazna, d / m_dFaktor);
    const AcGeMatrix3d& m = skala.GetAcGeMatrix3d();

    if (!m_idsEntiteti.isEmpty()) S4Entity::UnlockCurrentLayer(nullptr);
    for (int i = 0; i < m_idsEntiteti.length(); ++i)
    {
        AcDbEntity* e = nullptr;
        if (acdbOpenAcDbEntity(e, m_idsEntiteti[i], AcDb::kForWrite) != Acad::eOk) continue;
        e->transformBy(m);
        AcDbDimension* kota = AcDbRotatedDimension::cast(e);
        if (!kota) kota = AcDbAlignedDimension::cast(e);
        // An empty text means that the dimension shows its measured length. One with its own text
        // is scaled like other entities but its length factor stays as it is.
        if (kota && !*kota->dimensionText())
        {
            kota->setDimensionText(L"");
            // The length factor changes by the inverse of the geometry. A measured 200 enlarged
            // twice becomes 400, and half the former factor makes the text show 200 again.
            kota->setDimlfac(kota->dimlfac() * m_dFaktor / d);
        }
        e->close();
    }

    CBaseManager mgr(nullptr, etlLevel1);
    // Holds only the entities that opened for writing and were transformed, so the dimensions
    // below are judged by what really happened and not by the factor map.
    std::set<AcDbObjectId> skalirani;
    for (const auto& [id, faktor] : m_mapFaktori)
    {
        S4Entity* e = mgr.getentW(id);
        if (!e) continue;
        e->transformBy(m);
        mgr.closeent(e);
        skalirani.insert(id);
    }
    // A dimension follows its entities only when every one of them was scaled.
    for (const auto& [id, broj] : m_mapKote)
    {
        S4Entity* e = mgr.getentW(id);
        const CKota* kota = dynamic_cast<const CKota*>(e);
        // An id that does not open, or is no CKota, gives false here, which keeps both the loop
        // and the transform below from using a null pointer.
        bool sviSkalirani = kota != nullptr;
        for (int j = 0; sviSkalirani && j < kota->CountEntities(); ++j)
            sviSkalirani = skalirani.count(kota->GetEntity(j).GetObjectId()) > 0;
        if (sviSkalirani) e->transformBy(m);
        mgr.closeent(e);
    }
}
