/*
 * Drives a preview of cut sections from two offset fields, two flip boxes and three buttons. The
 * preview holds the section records and answers whether a move is accepted; the dialog keeps the
 * offsets last applied and shows the state of the current section. Turning a series writes its
 * angle to the drawing at once, so the angles read at loading are kept for Cancel.
 * RegistrujResurse has to run before Prikazi, and PostaviPodatke before the dialog is shown.
 */
#include "cmdsections/SlaganjeVisePresekaDlg.h"
#include "cmdsections/PresekSerijaPoduzno.h"
#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "coresvc/Format.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Serija.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "uicontrols/ResourceScope.h"

#include <numbers>

HINSTANCE CSlaganjeVisePresekaDlg::s_hModul = nullptr;

namespace
{
typedef CSlaganjeVisePresekaDlg Dlg;

bool JeKonstSerija(const CId& id)
{
    if (id.IsNull()) return false;
    CBaseManager mgr;
    const S4Entity* e = mgr.getentR(id);
    // The cast gives null for a null pointer too, so an id that cannot be opened counts as no
    // constant series.
    const bool da = dynamic_cast<const CKonstSerijaUpoduznomPreseku*>(e) != nullptr;
    if (e) mgr.closeent(e);
    return da;
}

// The angle of a constant series, written first when postavi; 0 for any other entity.
double UgaoSerije(const CId& id, const double* postavi)
{
    if (!JeKonstSerija(id)) return 0;
    CBaseManager mgr;
    // Opened for writing only when there is an angle to set. The const_cast merely gives both
    // cases one pointer type: on the read path nothing but GetUgao is called.
    S4Entity* e = postavi ? mgr.getentW(id) : const_cast<S4Entity*>(mgr.getentR(id));
    auto* s = dynamic_cast<CKonstSerijaUpoduznomPreseku*>(e);
    double ugao = 0;
    if (s)
    {
        if (postavi) s->SetUgao(*postavi);
        ugao = s->GetUgao();
    }
    if (e) mgr.closeent(e);
    return ugao;
}
} // namespace

void CSlaganjeVisePresekaDlg::RegistrujResurse(HINSTANCE module)
{
    // Remembered for Prikazi, which puts this module's resources in scope before DoModal looks for
    // the template.
    s_hModul = module;
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Ravnanje preseka"), 360, 215, 45);
    s.DodajPregled(kPregled, 5, 5, 250, 200);
    s.DodajTekst(-1, L"$$Xp=", 262, 10, 20);
    s.DodajPolje(kXp, 285, 8);
    s.DodajTekst(-1, L"$$Yp=", 262, 26, 20);
    s.DodajPolje(kYp, 285, 24);
    // BS_CHECKBOX does not toggle by itself on a click: the mark changes only when PrikaziZastave
    // reads the flag back from the record, so the box cannot drift from the preview.
    s.DodajPotvrdu(kOkoX, ZA_PREVOD(L"Rotacija oko X ose"), 262, 44, 90, BS_CHECKBOX);
    s.DodajPotvrdu(kOkoY, ZA_PREVOD(L"Rotacija oko Y ose"), 262, 58, 90, BS_CHECKBOX);
    s.DodajDugme(kRotacija, L"", 262, 76, 30, 14);
    s.DodajDugme(kPrethodni, L"", 262, 100, 30, 14);
    s.DodajDugme(kSledeci, L"", 297, 100, 30, 14);
    s.Registruj(module, 240, 190);
}

CSlaganjeVisePresekaDlg::CSlaganjeVisePresekaDlg(CWnd* parent)
    : CDialog(IDD, parent), m_edXp(this), m_edYp(this)
{
    // The preview is a member, so this back pointer stays valid for as long as the preview exists.
    m_pregled.m_pDijalog = this;
}

INT_PTR CSlaganjeVisePresekaDlg::Prikazi()
{
    CResourceScope resursi(s_hModul);
    return DoModal();
}

void CSlaganjeVisePresekaDlg::PostaviPodatke(const CArray<double>& sortirani, const CArray<int>& serije,
                                             const OCArray<CPodaciSerijeZaPresek>& podaci, const CDuz& linija,
                                             const CId& prva)
{
    // One angle per record, 0 included for other series, so that an index in m_uglovi is the same
    // index in the records; OnCancel relies on it. Clearing first lets the dialog be loaded again.
    m_uglovi.RemoveAll();
    for (int i = 0; i < podaci.GetSize(); ++i)
        m_uglovi.Add(UgaoSerije(podaci[i].m_idSerije, nullptr));
    m_pregled.UcitajPreseke(sortirani, serije, podaci);
    OCArray<CId> sipke;
    CArray<double> visine;
    if (sortirani.GetSize() > 0)
    {
        // The parameters come sorted, so the first and the last bound the stretch searched for
        // bars. Without parameters the search is skipped and the preview gets empty lists.
        const double a = sortirani[0], b = sortirani[sortirani.GetSize() - 1];
        if (JeKonstSerija(prva))
            CPreseciSipkiSaUzengijom::NadjiSipkeKojeSekuKSPod(linija, prva, sipke, visine, 0, a, b,
                                                              CToler::gDefltTol);
        else
            CPreseciSipkiSaUzengijom::NadjiSipkeKojeSekuPSPod(linija, prva, sipke, visine, a, b,
                                                              CToler::gDefltTol);
    }
    m_pregled.PostaviSipke(sipke, visine);
}

void CSlaganjeVisePresekaDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kPregled, m_pregled);
    DDX_Control(dx, kXp, m_edXp);
    DDX_Control(dx, kYp, m_edYp);
    DDX_Control(dx, kRotacija, m_btnRotacija);
    DDX_Control(dx, kPrethodni, m_btnPrethodni);
    DDX_Control(dx, kSledeci, m_btnSledeci);
}

BOOL CSlaganjeVisePresekaDlg::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    m_btnRotacija.SetIcon(CButtonST::hIconGoreDole);
    m_btnPrethodni.SetIcon(CButtonST::hIconLevo2);
    m_btnSledeci.SetIcon(CButtonST::hIconDesno2);
    m_pregled.SetZoomAllGabarit(1);
    // The number of decimals for one metre per unit stands when there is no document or its unit
    // is not positive.
    int decimale = gfnAcuEditBrojDecimala(1);
    {
        CBaseManager mgr;
        if (const CDokument* d = CDokument::getR(mgr))
        {
            if (d->GetKolikoJeMetaraACADUnit() > 0)
                decimale = gfnAcuEditBrojDecimala(d->GetKolikoJeMetaraACADUnit());
            mgr.closeobj(d);
        }
    }
    for (CEditDoubleWithRange* e : {&m_edXp, &m_edYp})
    {
        e->SetFormat(CEditDoubleWithRange::Fixed, decimale);
        e->SetRange(-10000, 10000);
        e->SetValue(0);
    }
    m_dXp = m_dYp = 0;
    PrikaziZastave();
    return TRUE;
}

void CSlaganjeVisePresekaDlg::PrikaziZastave()
{
    const int i = m_pregled.DajTekuciPresek();
    const OCArray<CPodaciSerijeZaPresek>& serije = m_pregled.DajSerije();
    // Without a valid current section both boxes are shown cleared.
    const bool ima = i >= 0 && i < serije.GetSize();
    CheckDlgButton(kOkoX, ima && serije[i].m_bRotiranOkoX ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kOkoY, ima && serije[i].m_bRotiranOkoY ? BST_CHECKED : BST_UNCHECKED);
}

void CSlaganjeVisePresekaDlg::PromenjenTekuciPresek()
{
    // The typed offsets count from where the section stood when it became current, so a change of
    // section starts them from 0 again. The window tests allow the call before the controls exist.
    m_dXp = m_dYp = 0;
    if (::IsWindow(m_edXp.m_hWnd)) m_edXp.SetValue(0);
    if (::IsWindow(m_edYp.m_hWnd)) m_edYp.SetValue(0);
    if (::IsWindow(m_hWnd)) PrikaziZastave();
}

void CSlaganjeVisePresekaDlg::OnEditNKillFocus(int id)
{
    if (id != kXp && id != kYp) return;
    CEditDoubleWithRange& ed = id == kXp ? m_edXp : m_edYp;
    double& primenjeno = id == kXp ? m_dXp : m_dYp;
    // The field holds a total offset, but the preview is moved by the difference. With 5 applied
    // and 8 typed the section moves by 3; leaving the field again gives 0 and does nothing. If the
    // move is refused, the field returns to 5.
    const double v = ed.GetValue(), d = v - primenjeno;
    if (CToler::Jednaki(d, 0, CToler::gDefltTol)) return;
    if (m_pregled.Pomeri(m_pregled.DajTekuciPresek(), id == kXp ? CVektor(d, 0, 0) : CVektor(0, d, 0)))
        primenjeno = v;
    else
        ed.SetValue(primenjeno);
}

void CSlaganjeVisePresekaDlg::Rotiraj()
{
    const int i = m_pregled.DajTekuciPresek();
    if (i < 0 || i >= m_pregled.DajSerije().GetSize()) return;
    const CId id = m_pregled.DajSerije()[i].m_idSerije;
    if (!JeKonstSerija(id)) return;
    // Adds a quarter turn and wraps past pi: from 3/4 pi the sum 5/4 pi becomes -3/4 pi, the same
    // direction.
    double ugao = UgaoSerije(id, nullptr) + std::numbers::pi / 2;
    if (ugao > std::numbers::pi) ugao -= 2 * std::numbers::pi;
    UgaoSerije(id, &ugao);
    // When the turn leaves the sections unconnected, the translations made so far are given up for
    // the default stacking.
    if (!m_pregled.Povezani())
    {
        // The default stacking adds to the translations: it starts from none, as the command's.
        OCArray<CPodaciSerijeZaPresek>& serije = m_pregled.DajSerijeW();
        for (int k = 0; k < serije.GetSize(); ++k)
            serije[k].m_translacija = CVektor(0, 0, 0);
        PodrazumevanoSlaganjePreseka(m_pregled.DajParametre(), m_pregled.DajIndekse(), serije);
    }
    m_pregled.Izracunaj();
    if (m_pregled.m_hWnd) m_pregled.SetZoomAllGabarit(1);
}

BOOL CSlaganjeVisePresekaDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Other notifications, and clicks on controls not listed below such as OK and Cancel, go on to
    // the base class.
    if (HIWORD(wParam) != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
    switch (LOWORD(wParam))
    {
    case kOkoX:
    case kOkoY:
        m_pregled.Obrni(LOWORD(wParam) == kOkoX);
        PrikaziZastave();
        return TRUE;
    case kRotacija:
        Rotiraj();
        return TRUE;
    case kPrethodni:
        m_pregled.Korak(-1);
        return TRUE;
    case kSledeci:
        m_pregled.Korak(1);
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

void CSlaganjeVisePresekaDlg::OnOK()
{
    UpdateData(TRUE);
    // Done before the dialog ends, so that the caller reads the normalized translations from
    // DajSerije.
    CPodaciSerijeZaPresek::NormalizujTranslacije(m_pregled.DajSerijeW());
    EndDialog(IDOK);
}

void CSlaganjeVisePresekaDlg::OnCancel()
{
    const OCArray<CPodaciSerijeZaPresek>& serije = m_pregled.DajSerije();
    // Undoes the turns already written to the drawing. Comparing first means that a series whose
    // angle has not changed is not opened for writing.
    for (int i = 0; i < serije.GetSize() && i < m_uglovi.GetSize(); ++i)
        if (JeKonstSerija(serije[i].m_idSerije) && UgaoSerije(serije[i].m_idSerije, nullptr) != m_uglovi[i])
            UgaoSerije(serije[i].m_idSerije, &m_uglovi[i]);
    CDialog::OnCancel();
}
