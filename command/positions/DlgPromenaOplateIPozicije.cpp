/*
 * Moves the selected bars to another formwork and position number. RazvrstajSelekciju splits the
 * selection into constant, variable and dependent variable groups and derives from them which
 * targets are allowed and where the choice starts; m_manager and the formwork list are set up from
 * that. The selection handlers keep the manager, the decision controls and the preview in step
 * with the user's choice. OnOK first checks that enough numbers are free and then lets the manager
 * change the groups one after another.
 */
#include "command/positions/DlgPromenaOplateIPozicije.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Instanca.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "host/DocManager.h"
#include "os/System.h"
#include "ui/DialogTemplate.h"
#include "uicontrols/StavrixMessageBox.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace
{
// The entity is left open, and the caller has to end its use with closeent. Objekat does the same
// for objects, which are ended with closeobj.
template <class T> T* Entitet(CBaseManager& mgr, const CId& id)
{
    T* p = nullptr;
    Strict_OpenEntityR(mgr, id, p, __FILE__, __LINE__);
    return p;
}

template <class T> T* Objekat(CBaseManager& mgr, const CId& id)
{
    T* p = nullptr;
    Strict_OpenObjectR(mgr, id, p, __FILE__, __LINE__);
    return p;
}

// Kinds of the two families; cross sections belong to neither.
int Porodica(int tip)
{
    // Bars and their series give 1, meshes 0. The range test leans on the order of the enum, so a
    // kind inserted between its bounds would count as a bar series.
    if (tip == tiSipka || (tip >= tiKonstSerijaUOsnovi && tip <= tiPromSerijaUPoprecnomPreseku)) return 1;
    if (tip == tiMreza || tip == tiMrezaUPreseku) return 0;
    return -1;
}
} // namespace

// Reduces a mixed selection to one family, decided by the first entity that belongs to one. A
// cross section, a mesh, a bar and a mesh leave the two meshes in their order and porodica 0. If
// nothing belongs to a family, the selection ends up empty and porodica is -1.
void gfnIzdvojiIstuFamiliju(CArray<CId>& selekcija, int& porodica)
{
    porodica = -1;
    CBaseManager mgr;
    CArray<CId> zadrzani;
    for (int i = 0; i < selekcija.GetSize(); ++i)
    {
        auto* e = dynamic_cast<AInstanca*>(mgr.getentR(selekcija[i]));
        const int p = e ? Porodica(e->TipInstance()) : -1;
        if (e) mgr.closeent(e);
        if (p < 0) continue;
        if (porodica < 0) porodica = p;
        if (p == porodica) zadrzani.Add(selekcija[i]);
    }
    selekcija.RemoveAll();
    for (int i = 0; i < zadrzani.GetSize(); ++i)
        selekcija.Add(zadrzani[i]);
}

void gfnStartDlgPromenaOplateIPozicije(const CArray<CId>& selekcija)
{
    CDlgPromenaOplateIPozicijeOsnova::Pokreni<CDlgPromenaOplateIPozicije>(selekcija);
}

void CDlgPromenaOplateIPozicije::RegistrujResurse(HINSTANCE module)
{
    RegistrujSablon(module, IDD,
                    {232, 15, {248, 40, 76, 35}, 257, {247, 86, 252, 48}, 250, 239, {384, 209, 54, 16}, 443});
    CManagerZaPromenuPozicija::RegistrujSlikeBrojeva(module, kBitmapSlika);
}

CDlgPromenaOplateIPozicije::CDlgPromenaOplateIPozicije(const CArray<CId>& selekcija, CWnd* parent)
    : CDlgPromenaOplateIPozicijeOsnova(IDD, selekcija, parent), m_manager(m_comboPozicije), m_mapIzuzeti(10)
{
    m_mapIzuzeti.InitHashTable(17);
    // The map is still empty at this point; RazvrstajSelekciju fills it when the dialog opens.
    m_preview.PostaviPodatke(&m_aSelektovani, &m_mapIzuzeti);
}

void CDlgPromenaOplateIPozicije::DoDataExchange(CDataExchange* dx)
{
    CDlgPromenaOplateIPozicijeOsnova::DoDataExchange(dx);
    DDX_Control(dx, 1016, m_preview);
}

BOOL CDlgPromenaOplateIPozicije::OnInitDialog()
{
    CDialog::OnInitDialog();
    Pripremi(kBitmapSlika, ZA_PREVOD(L"Selektovani entiteti preuzece geometriju pozicije u koju se ubacuju"),
             ZA_PREVOD(L"Selektovani entiteti promenice geometriju pozicije u koju se ubacuju"));
    // Has to come first, as it initialises the manager and the formwork list that the two handlers
    // read.
    RazvrstajSelekciju();
    OnSelchangeOplata();
    // Called again because OnSelchangeOplata returns early when no formwork is chosen, and the
    // decision controls must be set in that case too.
    OnSelchangePozicija();
    return TRUE;
}

// Sorts the selection in two passes, because the group of a dependent entity depends on the
// positions of the whole selection. Returns the filter of allowed targets: bit 1 free numbers, bit
// 2 existing constant positions, bit 4 existing variable ones.
int CDlgPromenaOplateIPozicije::RazvrstajSelekciju()
{
    m_aKonstantni.RemoveAll();
    m_aPromenljivi.RemoveAll();
    m_aPromenljiviZavisni.RemoveAll();
    struct SPodaci
    {
        CId oplata, pozicija;
    };
    std::vector<SPodaci> podaci(m_aSelektovani.GetSize());
    std::vector<int> zavisni;
    std::set<CId> pozicijeKonst, pozicijePromenljive;
    bool presek = false, osnova = false, krug = false, spirala = false;
    {
        CBaseManager mgr;
        for (int i = 0; i < m_aSelektovani.GetSize(); ++i)
        {
            const CId id = m_aSelektovani[i];
            auto* e = Entitet<AInstanca>(mgr, id);
            const int tip = e->TipInstance();
            const int tipEntiteta = e->TipEntiteta();
            // Kinds that carry no such mark count as original.
            int originalna = 1;
            if (const auto* s = dynamic_cast<const APromSerija*>(e)) originalna = s->GetOriginalna();
            if (const auto* s = dynamic_cast<const CPromSerijaUpoprecnomPreseku*>(e))
                originalna = s->GetOriginalna();
            const CId idPozicije = e->GetParent();
            mgr.closeent(e);
            auto* p = Objekat<APozicijaSipke>(mgr, idPozicije);
            podaci[i] = {p->GetParent(), idPozicije};
            const int konstantna = p->Konstantna();
            // The cast to the variable class is made just for a position that says it is not
            // constant.
            const int rucno = konstantna ? 0 : static_cast<CVarPozicijaSipke*>(p)->GetRucnoPravljena();
            const int oblik = p->GetGeometrijuSipke().GetTip();
            mgr.closeobj(p);

            if (tip == tiKonstSerijaUPoduznomPreseku || tip == tiKonstSerijaUPoprecnomPreseku) presek = true;
            if (tip == tiKonstSerijaUOsnovi) osnova = true;
            // Dependent are a bar of entity kind 1 and a variable series that is not the original,
            // provided that their variable position was not made by hand. They are set aside for
            // the second pass.
            const bool zavisan =
                !konstantna && !rucno &&
                ((tip == tiSipka && tipEntiteta == 1) ||
                 (tip >= tiPromSerijaUOsnovi && tip <= tiPromSerijaUPoprecnomPreseku && !originalna));
            if (zavisan)
            {
                zavisni.push_back(i);
                continue;
            }
            if (oblik == 1) krug = true;
            if (oblik == 2) spirala = true;
            if (konstantna)
            {
                m_aKonstantni.Add(id);
                pozicijeKonst.insert(idPozicije);
            }
            else
            {
                m_aPromenljivi.Add(id);
                pozicijePromenljive.insert(idPozicije);
            }
        }
    }
    // A dependent entity follows its position: selected together with the original series it joins
    // m_aPromenljivi, selected without it, it stays in the dependent group.
    for (int i : zavisni)
    {
        if (pozicijePromenljive.count(podaci[i].pozicija))
            m_aPromenljivi.Add(m_aSelektovani[i]);
        else
            m_aPromenljiviZavisni.Add(m_aSelektovani[i]);
    }

    m_mapIzuzeti.RemoveAll();
    // Dependent entities cannot be changed together with the other groups, so they are marked as
    // excluded and their group is emptied. When the selection holds nothing else, they stay.
    if (m_aKonstantni.GetSize() > 0 || m_aPromenljivi.GetSize() > 0)
    {
        for (int i = 0; i < m_aPromenljiviZavisni.GetSize(); ++i)
            m_mapIzuzeti.SetAt(m_aPromenljiviZavisni[i].AsInt64(), 1);
        m_aPromenljiviZavisni.RemoveAll();
    }

    const bool vise = pozicijeKonst.size() + pozicijePromenljive.size() > 1;
    // Constant entities of one position give 3, a free number or an existing constant position.
    // Spread over two positions they give 1, free numbers alone. Variable entities also narrow the
    // result to 1, and dependent ones on their own give 15 & 4 = 4.
    int filter = m_aKonstantni.GetSize() > 0 ? (vise ? 1 : 3) : 15;
    if (m_aPromenljivi.GetSize() > 0) filter &= 1;
    if (m_aPromenljiviZavisni.GetSize() > 0) filter &= 4;
    // The further bits matter just where constant positions are allowed. 0x60 contains 0x40 and
    // 0x380 contains 0x80, so the order of the tests makes no difference.
    if (filter & CManagerZaPromenuPozicija::kfKonstantne)
    {
        if (presek) filter |= 0x40;
        if (osnova) filter |= 0x60;
        if (krug) filter |= 0x80;
        if (spirala) filter |= 0x380;
    }

    // The common formwork and position of the groups, in group order; null where they differ.
    CId oplata, pozicija;
    bool prvi = true, imaOplatu = true, imaPoziciju = true;
    // An entity's data are those of its first place in the selection.
    std::map<CId, int> mesto;
    // emplace leaves an existing key alone, so an entity found at places 2 and 5 keeps 2.
    for (int i = 0; i < m_aSelektovani.GetSize(); ++i)
        mesto.emplace(m_aSelektovani[i], i);
    // Excluded entities are already out of the groups, so they have no say in the common values.
    // The search stops once neither value is common.
    for (const CArray<CId, CId>* grupa : {&m_aKonstantni, &m_aPromenljivi, &m_aPromenljiviZavisni})
        for (int k = 0; k < grupa->GetSize() && (imaOplatu || imaPoziciju); ++k)
        {
            const int i = mesto.at((*grupa)[k]);
            if (prvi)
            {
                oplata = podaci[i].oplata;
                pozicija = podaci[i].pozicija;
                prvi = false;
                continue;
            }
            if (!(podaci[i].oplata == oplata)) imaOplatu = false;
            if (!(podaci[i].pozicija == pozicija)) imaPoziciju = false;
        }
    if (!imaOplatu) oplata = CId();
    if (!imaPoziciju) pozicija = CId();
    m_manager.Init(oplata, pozicija, filter);
    NapuniOplate(filter, oplata);

    CString opis = CString(gPyLang.Do(L"Moguce je promeniti poziciju selektovanih entiteta u:")) + L"\r\n";
    if (filter & 0x1) opis += CString(gPyLang.Do(L"SLOBODNE POZICIJE")) + L"\r\n";
    if (filter & 0x2) opis += CString(gPyLang.Do(L"POSTOJECE POZICIJE (KONSTANTNE)")) + L"\r\n";
    if (filter & 0x4) opis += CString(gPyLang.Do(L"POSTOJECE POZICIJE (PROMENLJIVE)")) + L"\r\n";
    if (!m_mapIzuzeti.IsEmpty())
        opis +=
            CString(L"\r\n") + gPyLang.Do(L"Upozorenje: Nad celom grupom selektovanih entiteta ne moze se "
                                          L"izvesti jednoznacna promena pozicije. Neki entiteti su "
                                          L"izuzeti iz selekcije.");
    if (m_stOpis.m_hWnd) m_stOpis.SetWindowText(opis);
    return filter;
}

// Offers a formwork when it has at least one target that the filter allows. With filter 3 a
// formwork without a free number still appears if it holds a constant position; with filter 4 it
// needs a variable one.
void CDlgPromenaOplateIPozicije::NapuniOplate(int filter, const CId& inicijalnaOplata)
{
    CDlgPromenaOplateIPozicijeOsnova::NapuniOplate(
        inicijalnaOplata,
        [filter](CBaseManager& mgr, const COplata& o)
        {
            // The array belongs to the caller and is released by the unique_ptr.
            std::unique_ptr<AObjectIdArray> pozicije(o.ObjectArrayR(0));
            int konstantnih = 0, promenljivih = 0;
            for (int k = 0; k < pozicije->BrojElemenata(); ++k)
            {
                auto* p = Objekat<APozicijaSipke>(mgr, pozicije->DajId(k));
                (p->Konstantna() ? konstantnih : promenljivih)++;
                mgr.closeobj(p);
            }
            return ((filter & 0x1) &&
                    konstantnih + promenljivih < CManagerZaPromenuPozicija::kBrojPozicija) ||
                   ((filter & 0x2) && konstantnih > 0) || ((filter & 0x4) && promenljivih > 0);
        });
}

void CDlgPromenaOplateIPozicije::OnSelchangeOplata()
{
    const CId oplata = IzabranaOplata();
    if (oplata.IsNull()) return;
    // The manager has to know the new formwork before OnSelchangePozicija asks it about the chosen
    // number.
    m_manager.PromeniOplatu(oplata);
    OnSelchangePozicija();
    m_preview.RequestRedraw();
}

void CDlgPromenaOplateIPozicije::OnSelchangePozicija()
{
    const int n = m_manager.GetCurPozNo();
    // Joining or changing has a meaning just for constant entities and a number held by a position
    // other than the initial one. Otherwise the controls are hidden.
    const bool prikazi =
        m_aKonstantni.GetSize() > 0 && n > 0 && m_manager.Zauzeta(n) && !m_manager.Inicijalna(n);
    for (int id : {1165, 1166, 1167})
        GetDlgItem(id)->ShowWindow(prikazi ? SW_SHOW : SW_HIDE);
}

// Counts positions and not entities: five bars of two positions give 2, the count of new numbers
// that such a group may need.
int CDlgPromenaOplateIPozicije::BrojRazlicitihPozicija(const CArray<CId, CId>& grupa)
{
    std::set<CId> pozicije;
    CBaseManager mgr;
    for (int i = 0; i < grupa.GetSize(); ++i)
    {
        auto* e = Entitet<AInstanca>(mgr, grupa[i]);
        pozicije.insert(e->GetParent());
        mgr.closeent(e);
    }
    return (int)pozicije.size();
}

void CDlgPromenaOplateIPozicije::OnOK()
{
    if (m_comboOplate.GetCurSel() < 0) return;
    const int a = BrojRazlicitihPozicija(m_aKonstantni);
    const int b = BrojRazlicitihPozicija(m_aPromenljivi);
    const int c = m_manager.BrojSlobodnihPozicija();
    // Each variable position needs a free number of its own.
    if (c < b) return NemaMesta();
    using M = CManagerZaPromenuPozicija;
    if (m_aKonstantni.GetSize() > 0)
    {
        const int n = m_manager.GetCurPozNo();
        // A free number, or the initial one, leads to a new position; a number held by another
        // position leads to the choice made with the radio buttons.
        M::eOdluka odluka = M::eNovaPozicija;
        if (n >= 1 && m_manager.Zauzeta(n) && !m_manager.Inicijalna(n))
            odluka = IsDlgButtonChecked(1165) == BST_CHECKED ? M::eUbaciUPostojecu : M::eIzmeniPostojecu;
        // With 2 numbers free, 2 variable positions and 1 constant one, the first test passes and
        // this one stops. It stands before the first change, so a shortage leaves the positions as
        // they were.
        if (c < a + b) return NemaMesta();
        m_manager.PromenaPozicijeIzKomande(m_aKonstantni, odluka);
    }
    // New positions are the sole outcome for this group, in line with the filter, which offers it
    // free numbers alone.
    if (m_aPromenljivi.GetSize() > 0) m_manager.PromenaPozicijeIzKomande(m_aPromenljivi, M::eNovaPozicija);
    // This group is not empty just when the other two are, and its filter of 4 leads to existing
    // variable positions, so it joins the chosen one.
    if (m_aPromenljiviZavisni.GetSize() > 0)
        m_manager.PromenaPozicijeIzKomande(m_aPromenljiviZavisni, M::eUbaciUPostojecu);
    // Redrawn once, after the groups have been changed.
    m_manager.RedrawChanged();
    EndDialog(IDOK);
}
