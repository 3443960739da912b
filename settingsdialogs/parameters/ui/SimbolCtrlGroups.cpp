/*
 * Ties the controls of a symbol group to the fields of one record through raw pointers. SetSource
 * in a derived group keeps the typed record and passes the field addresses to Bind, which sets up
 * the edits, points the kind and colour buttons at their fields and fills the rest through Update.
 * The notification handlers store edit and flag values in the record and then call Javi, which
 * passes group and record on to the handler. DoDataExchange has to attach the controls before a
 * record is bound, and the record has to outlive its binding.
 */
#include "settingsdialogs/parameters/ui/SimbolCtrlGroups.h"

#include "ui/CDialog.h"

namespace
{
const unsigned int kSpinIzPula = 11000;
}

void PodesiEdit(CEditDoubleWithRange& edit, SPodesavanjeEdita const& podesavanje)
{
    edit.SetShowUnitInsideControl(1);
    edit.SetComplexUnit(CComplexUnit(CMeasurementUnit(podesavanje.jedinica, podesavanje.vrsta)));
    edit.SetRange(podesavanje.min, podesavanje.max);
    edit.SetSpinStep(podesavanje.korak);
    edit.SetFormat(CEditDoubleWithRange::Fixed, podesavanje.decimala);
}

// The derived groups pass the address of their own m_btnVrsta, a member constructed only after
// this base, so the pointer may be stored here but not used.
CSimbolCtrlGroupBase::CSimbolCtrlGroupBase(CBitmapBtnST* vrsta, int vrstaId, int zastavicaId, int bojaId,
                                           int prvaId, int drugaId, SPodesavanjeEdita const& podesavanje)
    : m_pVrsta(vrsta), m_chkZastavica(this), m_btnBoja(this), m_editPrva(this, 0, kSpinIzPula),
      m_editDruga(this, 0, kSpinIzPula), m_nVrstaId(vrstaId), m_nZastavicaId(zastavicaId), m_nBojaId(bojaId),
      m_nPrvaId(prvaId), m_nDrugaId(drugaId), m_podesavanje(podesavanje)
{
}

void CSimbolCtrlGroupBase::DoDataExchange(CDataExchange* dx)
{
    // An id of 0, or a null kind button, means the group lacks that control; the colour button has
    // no such test, so its id is required.
    if (m_pVrsta) DDX_Control(dx, m_nVrstaId, *m_pVrsta);
    if (m_nZastavicaId) DDX_Control(dx, m_nZastavicaId, m_chkZastavica);
    DDX_Control(dx, m_nBojaId, m_btnBoja);
    if (m_nPrvaId) DDX_Control(dx, m_nPrvaId, m_editPrva);
    if (m_nDrugaId) DDX_Control(dx, m_nDrugaId, m_editDruga);
}

void CSimbolCtrlGroupBase::Bind(void* zapis, SPolja const& polja)
{
    // Set first, because Update at the end does nothing while this is null.
    m_pZapis = zapis;
    m_polja = zapis ? polja : SPolja{};
    if (!zapis)
    {
        // The buttons let go of the old record's fields here; the edits and the check button keep
        // their last display, and the handlers ignore them until the next binding.
        if (m_pVrsta) m_pVrsta->SetEnumSource(nullptr);
        m_btnBoja.SetColorSource(nullptr);
        return;
    }
    // An edit whose id is 0 was never attached and has no window, so it is skipped. Range and
    // format are in place before Update puts the value in.
    for (CEditDoubleWithRange* edit : {&m_editPrva, &m_editDruga})
        if (edit->GetSafeHwnd()) PodesiEdit(*edit, m_podesavanje);
    if (m_pVrsta) m_pVrsta->SetEnumSource(m_polja.vrsta);
    m_btnBoja.SetColorSource(m_polja.boja);
    Update(true);
}

// Carries only the edits and the flag. Kind and colour are missing because their buttons got the
// field addresses in Bind.
void CSimbolCtrlGroupBase::Update(bool toControls)
{
    if (!m_pZapis) return;
    const struct
    {
        CEditDoubleWithRange* edit;
        double* polje;
    } editi[] = {{&m_editPrva, m_polja.prva}, {&m_editDruga, m_polja.druga}};
    for (const auto& e : editi)
    {
        if (!e.polje) continue;
        if (toControls)
            e.edit->SetValue(*e.polje);
        else
            *e.polje = e.edit->GetValue();
    }
    // Without a flag field the colour button's enabled state is left alone.
    if (!m_polja.zastavica) return;
    if (toControls)
    {
        // Any nonzero flag shows as checked but is written back as 1, so a stored 2 becomes 1
        // after Update(false).
        m_chkZastavica.SetCheck(*m_polja.zastavica ? BST_CHECKED : BST_UNCHECKED);
        m_btnBoja.EnableWindow(*m_polja.zastavica != 0);
    }
    else
        *m_polja.zastavica = m_chkZastavica.GetCheck() == BST_CHECKED ? 1 : 0;
}

// Announces the change without storing it: the field keeps its old value until the focus leaves,
// the spin is used or Update(false) runs.
void CSimbolCtrlGroupBase::OnEditNChange(int id)
{
    if (m_pZapis && ((id == m_nPrvaId && m_polja.prva) || (id == m_nDrugaId && m_polja.druga))) Javi();
}

// Stores the one edit that matches the id and notifies even if the value is the same; an id
// without a bound field ends without a notice.
void CSimbolCtrlGroupBase::OnEditNKillFocus(int id)
{
    if (!m_pZapis) return;
    if (id == m_nPrvaId && m_polja.prva)
        *m_polja.prva = m_editPrva.GetValue();
    else if (id == m_nDrugaId && m_polja.druga)
        *m_polja.druga = m_editDruga.GetValue();
    else
        return;
    Javi();
}

void CSimbolCtrlGroupBase::OnEditDWRSpinDeltaPos(int id)
{
    // A spin step counts as a finished entry, so it is stored and announced at once.
    OnEditNKillFocus(id);
}

void CSimbolCtrlGroupBase::OnButtonClicked(int id)
{
    if (!m_pZapis || !m_polja.zastavica || id != m_nZastavicaId) return;
    *m_polja.zastavica = m_chkZastavica.GetCheck() == BST_CHECKED ? 1 : 0;
    // The colour can be chosen only while the flag is set, the same rule that Update applies when
    // it fills the controls.
    m_btnBoja.EnableWindow(*m_polja.zastavica != 0);
    Javi();
}

void CSimbolCtrlGroupBase::OnAcadColorChosen(int id, int)
{
    // Nothing is copied here, since the button holds the address of the colour field.
    if (m_pZapis && id == m_nBojaId) Javi();
}

void CSimbolCtrlGroupBase::OnEnumChosen(int id, int)
{
    if (m_pZapis && m_pVrsta && id == m_nVrstaId) Javi();
}

CPokazivacCtrlGroup::CPokazivacCtrlGroup(int sizeId, int checkId, int colourId,
                                         APokazivacCtrlGroupNotificationHandler* handler)
    : CSimbolCtrlGroupBase(nullptr, 0, checkId, colourId, sizeId, 0, kEditVelicinePokazivaca),
      m_pHandler(handler)
{
}

void CPokazivacCtrlGroup::SetSource(epgPokazivac* record)
{
    // Kept with its type because the base holds only a void pointer, and set before Bind so that
    // Javi never names the previous record.
    m_pIzvor = record;
    if (record)
        Bind(record, {nullptr, &record->m_bSopstvenaBoja, &record->m_nBoja, &record->m_dVelicina, nullptr});
    else
        Bind(nullptr, {});
}

void CPokazivacCtrlGroup::Javi()
{
    if (m_pHandler) m_pHandler->OnSourceChanged(this, m_pIzvor);
}

CSimbolPresekaLinijaCtrlGroup::CSimbolPresekaLinijaCtrlGroup(int kindId, int colourId, int editId,
                                                             CSimbolPresekaLinijaNotificationHandler* handler)
    : CSimbolCtrlGroupBase(&m_btnVrsta, kindId, 0, colourId, editId, 0, kEditFaktoraLinije), m_btnVrsta(this),
      m_pHandler(handler)
{
}

void CSimbolPresekaLinijaCtrlGroup::SetSource(epgSimbolPresekaLinija* record)
{
    m_pIzvor = record;
    // The braces fill SPolja by position: kind, flag, colour, first edit, second edit. The null
    // flag leaves the colour button permanently out of the flag's control.
    if (record)
        Bind(record, {&record->m_nTipLinije, nullptr, &record->m_nBoja, &record->m_dRelGustina, nullptr});
    else
        Bind(nullptr, {});
}

void CSimbolPresekaLinijaCtrlGroup::Javi()
{
    if (m_pHandler) m_pHandler->OnSourceChanged(this, m_pIzvor);
}

CSimbolPresekaZavrsetakCtrlGroup::CSimbolPresekaZavrsetakCtrlGroup(
    int kindId, int colourId, int firstId, int secondId, CSimbolPresekaZavrsetakNotificationHandler* handler)
    : CSimbolCtrlGroupBase(&m_btnVrsta, kindId, 0, colourId, firstId, secondId, kEditVelicineSimbola),
      m_btnVrsta(this), m_pHandler(handler)
{
}

void CSimbolPresekaZavrsetakCtrlGroup::SetSource(epgSimbolPresekaZavrsetak* record)
{
    m_pIzvor = record;
    // The first edit takes m_dVisina and the second m_dSirina, so the constructor's firstId and
    // secondId must follow that order.
    if (record)
        Bind(record,
             {&record->m_nTipSimbola, nullptr, &record->m_nBoja, &record->m_dVisina, &record->m_dSirina});
    else
        Bind(nullptr, {});
}

void CSimbolPresekaZavrsetakCtrlGroup::Javi()
{
    if (m_pHandler) m_pHandler->OnSourceChanged(this, m_pIzvor);
}

CSimbolNavojaSpojniceCtrlGroup::CSimbolNavojaSpojniceCtrlGroup(
    int kindId, int checkId, int colourId, int firstId, int secondId,
    CSimbolNavojaSpojniceNotificationHandler* handler)
    : CSimbolCtrlGroupBase(&m_btnVrsta, kindId, checkId, colourId, firstId, secondId, kEditVelicineSimbola),
      m_btnVrsta(this), m_pHandler(handler)
{
}

void CSimbolNavojaSpojniceCtrlGroup::SetSource(epgSimbolNavojaSpojnice* record)
{
    m_pIzvor = record;
    if (!record)
    {
        Bind(nullptr, {});
        return;
    }
    Bind(record, {&record->m_nIndeksBrojaNavoja, &record->m_bSopstvenaBoja, &record->m_nBoja,
                  &record->m_dVisina, &record->m_dSirina});
    // Repeated at each binding to a record, so a button that was shown in between is hidden again.
    m_btnVrsta.ShowWindow(SW_HIDE);
}

void CSimbolNavojaSpojniceCtrlGroup::Javi()
{
    if (m_pHandler) m_pHandler->OnSourceChanged(this, m_pIzvor);
}

// The unnamed first id is dropped and the base gets no kind button, so OnEnumChosen never notifies
// for this group.
CSimbolSlojaCtrlGroup::CSimbolSlojaCtrlGroup(int, int checkId, int colourId, int firstId, int secondId,
                                             CSimbolSlojaNotificationHandler* handler)
    : CSimbolCtrlGroupBase(nullptr, 0, checkId, colourId, firstId, secondId, kEditVelicineSimbola),
      m_pHandler(handler)
{
}

void CSimbolSlojaCtrlGroup::SetSource(epgSimbolSloja* record)
{
    m_pIzvor = record;
    if (record)
        Bind(record,
             {nullptr, &record->m_bSopstvenaBoja, &record->m_nBoja, &record->m_dVisina, &record->m_dSirina});
    else
        Bind(nullptr, {});
}

void CSimbolSlojaCtrlGroup::Javi()
{
    if (m_pHandler) m_pHandler->OnSourceChanged(this, m_pIzvor);
}
