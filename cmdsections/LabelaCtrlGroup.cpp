#include "cmdsections/LabelaCtrlGroup.h"
#include "cmdsections/Rec.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/Simbol.h"
#include "host/DbSymbolTable.h"
#include "ui/CDialog.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace
{
// The alphabet type of a label kind.
int Alfabet(int tip)
{
    return tip == 2 ? 1 : 0;
}

bool SveIste(const CStringArray& labele)
{
    for (int i = 1; i < labele.GetSize(); ++i)
        if (labele[i] != labele[0]) return false;
    return true;
}

// The labels from the text on: the text, the next one, the one after.
void Niz(CStringArray& labele, const CString& tekst, int tip)
{
    CRec rec(CString(), Alfabet(tip));
    SetSectionLabelIfValid(rec, tekst);
    for (int i = 0; i < labele.GetSize(); ++i)
    {
        labele[i] = rec.m_strTekst;
        AdvanceSectionLabel(rec);
    }
}
} // namespace

// ---------------------------------------------------------------------------------------------

CTipLabeleCtrlGroup::CTipLabeleCtrlGroup(int idDekadni, int idSlova,
                                         ATipLabeleCtrlGroupNotificationHandler* cilj)
    : m_idDekadni(idDekadni), m_idSlova(idSlova), m_dekadni(this), m_slova(this), m_pCilj(cilj)
{
}

void CTipLabeleCtrlGroup::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, m_idDekadni, m_dekadni);
    DDX_Control(dx, m_idSlova, m_slova);
}

int CTipLabeleCtrlGroup::GetTip() const
{
    if (m_dekadni.GetCheck()) return 1;
    if (m_slova.GetCheck()) return 2;
    return 0;
}

void CTipLabeleCtrlGroup::SetTip(int tip)
{
    m_dekadni.SetCheck(tip == 1);
    m_slova.SetCheck(tip == 2);
}

void CTipLabeleCtrlGroup::OnButtonClicked(int id)
{
    if (id == m_idDekadni && m_slova.GetCheck())
        m_slova.SetCheck(0);
    else if (id == m_idSlova && m_dekadni.GetCheck())
        m_dekadni.SetCheck(0);
    if (m_pCilj) m_pCilj->OnTipLabeleChanged(this, GetTip());
}

// ---------------------------------------------------------------------------------------------

bool CEditSadrzajLabele::JeValidanZaTip(const CString& tekst, int tip)
{
    if (tip == 0 || tekst.IsEmpty()) return true;
    return IsValidSectionLabel(CRec(tekst, Alfabet(tip)));
}

bool CEditSadrzajLabele::IsDataCurrentlyInGUIValid() const
{
    CString tekst;
    GetWindowText(tekst);
    return JeValidanZaTip(tekst, m_nTip);
}

bool CEditSadrzajLabele::ValidateAndStoreDataFromGUI()
{
    CString tekst;
    GetWindowText(tekst);
    if (!JeValidanZaTip(tekst, m_nTip)) return false;
    m_strTekst = tekst;
    return true;
}

void CEditSadrzajLabele::UpdateGUIWithStoredData()
{
    if (m_hWnd) SafeSetWindowText(m_strTekst);
}

void CEditSadrzajLabele::SetTip(int tip)
{
    const int stari = m_nTip;
    m_nTip = tip;
    if ((tip == 1 || tip == 2) && tip != stari && !JeValidanZaTip(m_strTekst, tip))
    {
        m_strTekst.Empty();
        UpdateGUIWithStoredData();
    }
}

void CEditSadrzajLabele::SetTekst(const CString& tekst, bool forsiraj)
{
    if (!JeValidanZaTip(tekst, m_nTip)) return;
    if (forsiraj || tekst != m_strTekst || !JeValidanZaTip(m_strTekst, m_nTip))
    {
        m_strTekst = tekst;
        UpdateGUIWithStoredData();
    }
}

// ---------------------------------------------------------------------------------------------

CLabelaCtrlGroup::CLabelaCtrlGroup(int idEdita, int idDekadni, int idSlova,
                                   ALabelaCtrlGroupNotificationHandler* vlasnik)
    : m_idEdita(idEdita), m_edit(this), m_tip(idDekadni, idSlova, this), m_pVlasnik(vlasnik)
{
}

void CLabelaCtrlGroup::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, m_idEdita, m_edit);
    m_tip.DoDataExchange(dx);
}

void CLabelaCtrlGroup::Postavi(const OCArray<CId>& odredista)
{
    m_odredista = odredista;
    const int n = m_odredista.GetSize();
    m_labele.SetSize(n);
    m_predloziDekadni.SetSize(n);
    m_predloziSlova.SetSize(n);
    CBaseManager mgr;
    for (int i = 0; i < n; ++i)
    {
        const CSimbolPresekaOdrediste* o = nullptr;
        Strict_OpenEntityR(mgr, m_odredista[i], o, "LabelaCtrlGroup", __LINE__);
        m_labele[i] = o->GetLabela();
        Strict_CloseEntity(mgr, o, "LabelaCtrlGroup", __LINE__);
    }

    std::set<std::wstring> zauzete;
    for (CEntityIterator it(mgr.database(), ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        const CId id = it.getId();
        bool medjuIzmenjenim = false;
        for (int i = 0; i < n && !medjuIzmenjenim; ++i)
            medjuIzmenjenim = m_odredista[i] == id;
        if (medjuIzmenjenim) continue;
        if (const S4Entity* e = mgr.getentR(id))
        {
            if (const auto* o = dynamic_cast<const CSimbolPresekaOdrediste*>(e))
                zauzete.insert(o->GetLabela().GetString());
            mgr.closeent(e);
        }
    }

    CRec dekadni(CString(), 0), slova(CString(), 1);
    ResetSectionLabel(dekadni);
    ResetSectionLabel(slova);
    for (int i = 0; i < n; ++i)
    {
        for (CRec* rec : {&slova, &dekadni})
        {
            while (zauzete.count(rec->m_strTekst.GetString()))
                AdvanceSectionLabel(*rec);
            (rec == &slova ? m_predloziSlova : m_predloziDekadni)[i] = rec->m_strTekst;
            zauzete.insert(rec->m_strTekst.GetString());
        }
    }

    int tip = 0;
    CString tekst;
    if (ZajednickiTekst(m_labele, tip, tekst))
    {
        m_tip.SetTip(tip);
        m_edit.SetTip(tip);
        m_edit.SetTekst(tekst, false);
    }
}

bool CLabelaCtrlGroup::ZajednickiTekst(const CStringArray& labele, int& tip, CString& tekst)
{
    tip = 0;
    tekst.Empty();
    const int n = labele.GetSize();
    if (n == 0) return false;
    if (n == 1)
    {
        tekst = labele[0];
        tip = SectionLabelKind(tekst);
        return true;
    }
    tip = SectionLabelKind(labele[0]);
    for (int i = 1; i < n; ++i)
        if (SectionLabelKind(labele[i]) != tip) tip = 0;
    const bool iste = SveIste(labele);
    if (tip == 0)
    {
        if (iste) tekst = labele[0];
        return true;
    }
    if (iste) return true;
    std::vector<CRec> recs;
    for (int i = 0; i < n; ++i)
        recs.emplace_back(labele[i], Alfabet(tip));
    std::sort(recs.begin(), recs.end(),
              [](const CRec& a, const CRec& b) { return CompareSectionLabels(&a, &b) < 0; });
    for (size_t i = 1; i < recs.size(); ++i)
    {
        CRec sledeci = recs[i - 1];
        AdvanceSectionLabel(sledeci);
        if (!(sledeci == recs[i])) return true;
    }
    tekst = recs[0].m_strTekst;
    return true;
}

bool CLabelaCtrlGroup::TekstZaTip(int tip, CString& tekst) const
{
    const int n = m_labele.GetSize();
    tekst.Empty();
    if (n == 0) return false;
    if (n == 1)
    {
        tekst = tip == 1 ? m_predloziDekadni[0] : tip == 2 ? m_predloziSlova[0] : m_labele[0];
        return tekst != m_labele[0];
    }
    int zajednickiTip = 0;
    CString zajednicki;
    ZajednickiTekst(m_labele, zajednickiTip, zajednicki);
    if (tip == 1 || tip == 2)
    {
        if (zajednickiTip == tip)
            tekst = zajednicki;
        else
        {
            int t = 0;
            ZajednickiTekst(tip == 1 ? m_predloziDekadni : m_predloziSlova, t, tekst);
        }
    }
    else
    {
        if (SveIste(m_labele)) tekst = m_labele[0];
        zajednickiTip = 0;
    }
    return tekst != m_edit.GetTekst() || tip != zajednickiTip;
}

bool CLabelaCtrlGroup::PrimeniTekst(const CString& tekst)
{
    const int n = m_labele.GetSize();
    if (n == 0) return true;
    if (n == 1)
    {
        if (tekst.IsEmpty()) return false;
        m_labele[0] = tekst;
        return true;
    }
    const int tip = m_tip.GetTip();
    if (tip == 1 || tip == 2)
    {
        if (tekst.IsEmpty())
            m_labele.Copy(tip == 1 ? m_predloziDekadni : m_predloziSlova);
        else
            Niz(m_labele, tekst, tip);
        return true;
    }
    if (tekst.IsEmpty()) return false;
    for (int i = 0; i < n; ++i)
        m_labele[i] = tekst;
    return true;
}

void CLabelaCtrlGroup::OnEditNKillFocus(int id)
{
    if (id != m_idEdita) return;
    const CString tekst = m_edit.GetTekst();
    if (m_labele.GetSize() == 1)
    {
        if (tekst == m_labele[0]) return;
        if (PrimeniTekst(tekst))
        {
            if (m_pVlasnik) m_pVlasnik->OnLabelaChanged(this);
        }
        else
            m_edit.SetTekst(m_labele[0], false);
        return;
    }
    if (m_labele.GetSize() < 2 || !m_edit.HasChangedSinceLastSetFocus()) return;
    if (PrimeniTekst(tekst))
    {
        if (m_pVlasnik) m_pVlasnik->OnLabelaChanged(this);
        return;
    }
    CString prikaz;
    if (TekstZaTip(m_edit.GetTip(), prikaz)) m_edit.SetTekst(prikaz, false);
}

void CLabelaCtrlGroup::OnTipLabeleChanged(CTipLabeleCtrlGroup*, int tip)
{
    m_edit.SetTip(tip);
    CString tekst;
    if (!TekstZaTip(tip, tekst)) return;
    PrimeniTekst(tekst);
    m_edit.SetTekst(tekst, true);
    if (m_pVlasnik) m_pVlasnik->OnLabelaChanged(this);
}
