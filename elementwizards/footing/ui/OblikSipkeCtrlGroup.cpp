#include "elementwizards/footing/ui/OblikSipkeCtrlGroup.h"
#include "elementwizards/footing/PodaciOblikSipke.h"
#include "elementwizards/footing/ui/PrecniciCelika.h"
#include "geometryzvx/primitives/Toler.h"
#include "ui/CDialog.h"

namespace
{
constexpr unsigned int kSledeciId = 11000;
constexpr double kNajmanjaMera = 0.01;
} // namespace

COblikSipkeCtrlGroup::COblikSipkeCtrlGroup(int idSlika, int idOznakaH1, int idOznakaL1, int idOznakaH2,
                                           int idOznakaL2, int idH1, int idL1, int idH2, int idL2,
                                           double maxKuka, double drugiMax, double selektor, int familija,
                                           APodaciOblikSipke* oblik,
                                           AOblikSipkeCtrlGroupNotificationHandler* handler)
    : m_dMaxKuka(maxKuka), m_dDrugiMax(drugiMax), m_pHandler(handler), m_pOblik(oblik),
      m_nIdSlika(idSlika), m_idOznaka{idOznakaH1, idOznakaL1, idOznakaH2, idOznakaL2},
      m_idEdit{idH1, idL1, idH2, idL2}, m_edit{CEditDoubleWithRange(this, kSledeciId, kSledeciId),
                                               CEditDoubleWithRange(this, kSledeciId, kSledeciId),
                                               CEditDoubleWithRange(this, kSledeciId, kSledeciId),
                                               CEditDoubleWithRange(this, kSledeciId, kSledeciId)}
{
    if (familija == kUzengije)
        m_pSlika = std::make_unique<CBitmapBtnSTOblikUzengije>(this);
    else if (selektor != 0.0)
        m_pSlika = std::make_unique<CBitmapBtnSTOblikSipke1>(this);
    else
        m_pSlika = std::make_unique<CBitmapBtnSTOblikSipke>(this);
}

COblikSipkeCtrlGroup::~COblikSipkeCtrlGroup() = default;

void COblikSipkeCtrlGroup::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, m_nIdSlika, *m_pSlika);
    for (int i : {kH1, kH2, kL1, kL2})
        DDX_Control(dx, m_idOznaka[i], m_oznaka[i]);
    for (int i : {kH1, kH2, kL1, kL2})
        DDX_Control(dx, m_idEdit[i], m_edit[i]);
}

int COblikSipkeCtrlGroup::InitControls()
{
    m_pSlika->SetEnumSource(&m_pOblik->m_nTip);
    const SJediniceCrteza jedinice = SJediniceCrteza::IzDokumenta();
    for (CEditDoubleWithRange& e : m_edit)
        jedinice.PostaviDuzinu(e);
    RefreshHookRange(m_dMaxKuka);
    return 1;
}

void COblikSipkeCtrlGroup::EnableControls(bool omoguci)
{
    m_pSlika->EnableWindow(omoguci);
    for (int i = 0; i < kBroj; ++i)
    {
        m_oznaka[i].EnableWindow(omoguci);
        m_edit[i].EnableWindow(omoguci);
    }
}

void COblikSipkeCtrlGroup::SetMaxLength(double max)
{
    m_edit[kH1].SetRange(kNajmanjaMera, max);
    m_edit[kH2].SetRange(kNajmanjaMera, max);
    PrikaziVrednosti();
}

void COblikSipkeCtrlGroup::RefreshHookRange(double max)
{
    if (m_pSlika->m_hWnd) m_pSlika->Invalidate();
    Preoznaci();
    m_edit[kL1].SetRange(kNajmanjaMera, max);
    m_edit[kL2].SetRange(kNajmanjaMera, max);
    PrikaziVrednosti();
}

void COblikSipkeCtrlGroup::RefreshAllRanges(double maxKuka, double maxVisina)
{
    m_edit[kH1].SetRange(kNajmanjaMera, maxVisina);
    m_edit[kH2].SetRange(kNajmanjaMera, maxVisina);
    RefreshHookRange(maxKuka);
}

void COblikSipkeCtrlGroup::OnEnumChosen(int, int value)
{
    m_pOblik->SetTipOblika(value);
    Preoznaci();
    Javi();
}

void COblikSipkeCtrlGroup::OnEditNKillFocus(int id)
{
    for (int i = 0; i < kBroj; ++i)
    {
        if (id != m_idEdit[i]) continue;
        const double v = m_edit[i].GetValue();
        if (CToler::Jednaki(v, Polje(i), CToler::gDefltTol)) return;
        Polje(i) = v;
        break;
    }
    Javi();
}

void COblikSipkeCtrlGroup::Preoznaci()
{
    const wchar_t* tekst[kBroj] = {};
    switch (m_pOblik->GetTipOblika())
    {
    case etoU:
    case etoZatvoren:
    case etoZatvorenSPreklopom:
        tekst[kH1] = L"h = ";
        break;
    case etoUSKukama:
        tekst[kH1] = L"h = ";
        tekst[kL1] = L"l = ";
        break;
    case etoUSDveKuke:
        tekst[kH1] = L"h = ";
        tekst[kL1] = L"l1 = ";
        tekst[kL2] = L"l2 = ";
        break;
    default:
        break;
    }
    for (int i = 0; i < kBroj; ++i)
    {
        if (tekst[i] && m_oznaka[i].m_hWnd) m_oznaka[i].SetWindowText(tekst[i]);
        m_oznaka[i].ShowWindow(tekst[i] ? SW_SHOW : SW_HIDE);
        m_edit[i].ShowWindow(tekst[i] ? SW_SHOW : SW_HIDE);
    }
}

void COblikSipkeCtrlGroup::PrikaziVrednosti()
{
    for (int i = 0; i < kBroj; ++i)
        m_edit[i].SetValue(Polje(i), true);
}

double& COblikSipkeCtrlGroup::Polje(int i)
{
    switch (i)
    {
    case kH1:
        return m_pOblik->m_dH1;
    case kL1:
        return m_pOblik->m_dL1;
    case kH2:
        return m_pOblik->m_dH2;
    default:
        return m_pOblik->m_dL2;
    }
}

void COblikSipkeCtrlGroup::Javi()
{
    if (m_pHandler) m_pHandler->OnOblikSipkeChange(this);
}
