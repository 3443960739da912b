#include "report/ui/ZbirnaRekapitulacija.h"
#include "report/ui/ReportFrm.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Propis.h"
#include "coresvc/Filer.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "uicontrols/ResourceScope.h"
#include "uicontrols/StavrixMessageBox.h"
#include "uicontrols/TranslatedFileDialog.h"
#include "uicontrols/grid/GridCellCombo.h"
#include "ui/DialogTemplate.h"
#include "ui/System.h"
#include "ui/Pictures.h"
#include "host/AcEditor.h"
#include "host/Aced.h"
#include "host/DbDatabase.h"
#include "host/DocManager.h"
#include "host/HostAppServices.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

CPodaciZbirneRekapitulacije* gpPodaciZbirneRekapitulacije = nullptr;

namespace
{
enum class EIzvor
{
    kNijedan,
    kNovi,
    kRadni,
    kDokument,
};

CString Promenljiva(const wchar_t* ime)
{
    resbuf rb{};
    if (acedGetVar(ime, &rb) != RTNORM || rb.restype != RTSTR) return CString();
    CString tekst = rb.resval.rstring;
    delete[] rb.resval.rstring;
    return tekst;
}

// The drawings read beside while the files are chosen, each with the time and size of its file,
// kept for the recapitulation that follows; what it does not take goes at the end of the command.
class CProcitaniCrtezi
{
public:
    CProcitaniCrtezi() { s_aktivni = this; }
    ~CProcitaniCrtezi() { s_aktivni = nullptr; }
    CProcitaniCrtezi(const CProcitaniCrtezi&) = delete;
    CProcitaniCrtezi& operator=(const CProcitaniCrtezi&) = delete;

    static void Sacuvaj(const CString& putanja, AcDbDatabase* baza)
    {
        if (!s_aktivni)
        {
            delete baza;
            return;
        }
        Uzmi(putanja).reset();
        s_aktivni->m_crtezi.push_back({putanja, Pecat(putanja), std::unique_ptr<AcDbDatabase>(baza)});
    }
    // The drawing kept for the file while the file is as it was when read; null otherwise.
    static std::unique_ptr<AcDbDatabase> Uzmi(const CString& putanja)
    {
        if (!s_aktivni) return nullptr;
        std::vector<SCrtez>& crtezi = s_aktivni->m_crtezi;
        for (size_t i = 0; i < crtezi.size(); ++i)
            if (crtezi[i].putanja.CompareNoCase(putanja) == 0)
            {
                std::unique_ptr<AcDbDatabase> baza = std::move(crtezi[i].baza);
                const bool isti = crtezi[i].pecat == Pecat(putanja);
                crtezi.erase(crtezi.begin() + (std::ptrdiff_t)i);
                return isti ? std::move(baza) : nullptr;
            }
        return nullptr;
    }

private:
    using SPecat = std::pair<std::filesystem::file_time_type, std::uintmax_t>;
    struct SCrtez
    {
        CString putanja;
        SPecat pecat;
        std::unique_ptr<AcDbDatabase> baza;
    };
    static SPecat Pecat(const CString& putanja)
    {
        std::error_code greska;
        const std::filesystem::path fajl(std::wstring((const wchar_t*)putanja));
        const auto vreme = std::filesystem::last_write_time(fajl, greska);
        const auto velicina = std::filesystem::file_size(fajl, greska);
        return greska ? SPecat() : SPecat(vreme, velicina);
    }
    std::vector<SCrtez> m_crtezi;
    static CProcitaniCrtezi* s_aktivni;
};
CProcitaniCrtezi* CProcitaniCrtezi::s_aktivni = nullptr;

// The steps both share: the file read beside, the working drawing, an open document's.
AcDbDatabase* Potrazi(const CString& putanja, EIzvor& izvor)
{
    izvor = EIzvor::kNijedan;
    if (!CFiler::fileexists(putanja)) return nullptr;
    if (std::unique_ptr<AcDbDatabase> procitan = CProcitaniCrtezi::Uzmi(putanja))
    {
        izvor = EIzvor::kNovi;
        return procitan.release();
    }
    auto baza = std::make_unique<AcDbDatabase>(false, true);
    if (baza->readDwgFile(putanja, 32, false, L"") == Acad::eOk)
    {
        izvor = EIzvor::kNovi;
        return baza.release();
    }
    baza.reset();
    if (putanja.CompareNoCase(Promenljiva(L"DWGPREFIX") + Promenljiva(L"DWGNAME")) == 0)
    {
        izvor = EIzvor::kRadni;
        return acdbHostApplicationServices()->workingDatabase();
    }
    if (acDocManager->documentCount() > 1)
    {
        std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
        for (; !it->done(); it->step())
            if (putanja.CompareNoCase(it->document()->fileName()) == 0)
            {
                izvor = EIzvor::kDokument;
                return it->document()->database();
            }
    }
    return nullptr;
}
} // namespace

bool DaLiSeCrtezMozeProcitati(const CString& putanja)
{
    EIzvor izvor;
    AcDbDatabase* baza = Potrazi(putanja, izvor);
    if (izvor == EIzvor::kNovi) CProcitaniCrtezi::Sacuvaj(putanja, baza);
    return izvor != EIzvor::kNijedan;
}

AcDbDatabase* OtvoriCrtez(const CString& putanja)
{
    EIzvor izvor;
    return Potrazi(putanja, izvor);
}

void OslobodiCrtez(AcDbDatabase* baza)
{
    if (!baza || baza == acdbHostApplicationServices()->workingDatabase()) return;
    if (acDocManager->documentCount() > 1)
    {
        std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
        for (; !it->done(); it->step())
            if (it->document()->database() == baza) return;
    }
    delete baza;
}

void NapraviZbirnuRekapitulaciju(const CStringArray& putanje)
{
    OCArray<AcDbDatabase*> baze;
    CStringArray izvori;
    for (int i = 0; i < putanje.GetSize(); ++i)
        if (AcDbDatabase* baza = OtvoriCrtez(putanje[i]))
        {
            baze.Add(baza);
            izvori.Add(putanje[i]);
        }

    CString propis;
    CStringArray celici;
    bool prvi = true, nekompatibilni = false, grupe = false;
    CString redovi;
    for (int i = 0; i < baze.GetSize() && !nekompatibilni; ++i)
    {
        CString ime;
        CStringArray nazivi;
        CString red;
        {
            CBaseManager mgr(baze[i], etlLevel1);
            CId id;
            const bool radni = baze[i] == acdbHostApplicationServices()->workingDatabase();
            if (radni || CDokument::exists(mgr, id))
                if (CDokument* d = CDokument::getR(mgr))
                {
                    ime = d->GetPropis().GetNaziv();
                    for (int c = 0; c < d->GetPropis().m_celikItemArr.GetSize(); ++c)
                        nazivi.Add(d->GetPropis().m_celikItemArr[c].GetNaziv());
                    const CString grupa = d->GetImeTekGrupe();
                    if (grupa.IsEmpty() || !d->PostojiGrupaOplataSaOvimImenom(mgr, grupa))
                        red.Format(L"%s : <%s>", (const wchar_t*)izvori[i],
                                   (const wchar_t*)gPyLang.Do(ZA_PREVOD(L"sve oplate")));
                    else
                    {
                        red.Format(L"%s : <%s>", (const wchar_t*)izvori[i], (const wchar_t*)grupa);
                        grupe = true;
                    }
                    mgr.closeobj(d);
                }
        }
        if (prvi)
        {
            propis = ime;
            celici.Copy(nazivi);
            prvi = false;
        }
        else
        {
            bool isti = ime == propis && nazivi.GetSize() == celici.GetSize();
            for (int c = 0; c < celici.GetSize() && isti; ++c)
            {
                bool ima = false;
                for (int k = 0; k < nazivi.GetSize() && !ima; ++k)
                    ima = nazivi[k] == celici[c];
                isti = ima;
            }
            if (!isti)
            {
                nekompatibilni = true;
                break;
            }
        }
        if (!red.IsEmpty()) redovi += L"\r\n" + red;
    }
    if (nekompatibilni)
        CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Propisi u izabranim fajlovima nisu kompatibilni."),
                                        ZA_PREVOD(L"Upozorenje"), 48);
    if (grupe)
    {
        CString tekst;
        tekst.Format(L"$$%s\r\n", (const wchar_t*)gPyLang.Do(ZA_PREVOD(
                                      L"Zbirna rekapitulacija ce se formirati od izabranih grupa oplata.")));
        CStavrixMessageBox::MessageBoxW(tekst + redovi, ZA_PREVOD(L"Obavestenje"), 64);
    }
    CreateReportFrame(adsw_acadMainWnd(), &baze);
}

void ZbRek()
{
    CStringArray putanje;
    // Each drawing read once: when its file is checked, then taken by the recapitulation.
    CProcitaniCrtezi procitani;
    if (!IzaberiCrteze(putanje)) return;
    NapraviZbirnuRekapitulaciju(putanje);
}

namespace
{
constexpr int kSlika = 16;
constexpr COLORREF kProvidna = RGB(192, 192, 192);

// The header's folder, a green tick and a red cross.
std::vector<BYTE> Slike()
{
    ui::RgbPixels p(3 * kSlika, kSlika, kProvidna);
    const COLORREF zuta = RGB(200, 160, 0), zelena = RGB(0, 150, 0), crvena = RGB(210, 0, 0);
    for (int x = 2; x <= 13; ++x)
        for (int y = 5; y <= 12; ++y)
            p.Dot(x, y, zuta);
    for (int x = 2; x <= 6; ++x)
        p.Dot(x, 4, zuta);
    for (int k = 0; k < 4; ++k)
        p.Dot(kSlika + 3 + k, 8 + k, zelena), p.Dot(kSlika + 4 + k, 8 + k, zelena);
    for (int k = 0; k < 7; ++k)
        p.Dot(kSlika + 7 + k, 11 - k, zelena), p.Dot(kSlika + 8 + k, 11 - k, zelena);
    for (int k = 3; k <= 12; ++k)
        p.Dot(2 * kSlika + k, k, crvena), p.Dot(2 * kSlika + 15 - k, k, crvena);
    return p.Bits();
}

// The paths of a file dialog's buffer: one full path, or a folder followed by names.
void PutanjeIzBafera(const wchar_t* bafer, CStringArray& putanje)
{
    putanje.RemoveAll();
    std::vector<std::wstring> delovi;
    for (const wchar_t* p = bafer; *p; p += delovi.back().size() + 1)
        delovi.emplace_back(p);
    if (delovi.size() == 1) putanje.Add(delovi[0].c_str());
    for (size_t i = 1; i < delovi.size(); ++i)
    {
        std::wstring folder = delovi[0];
        if (!folder.empty() && folder.back() != L'/' && folder.back() != L'\\') folder += L'/';
        putanje.Add((folder + delovi[i]).c_str());
    }
}
} // namespace

CDlgZbirnaRekapitulacija::CDlgZbirnaRekapitulacija(CWnd* parent) : CDialog(IDD, parent), m_Tabela(this) {}

void CDlgZbirnaRekapitulacija::RegistrujResurse(HINSTANCE module)
{
    using ui::DialogItem;
    const DWORD dugme = WS_VISIBLE | WS_TABSTOP;
    ui::DialogTemplate t;
    t.id = IDD;
    t.caption = ZA_PREVOD(L"Zbirna rekapitulacija");
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    t.rect = RECT{0, 0, 300, 184};
    t.items = {
        DialogItem{L"Button", ZA_PREVOD(L"OK"), IDOK, dugme | BS_DEFPUSHBUTTON, 0, RECT{186, 160, 50, 16}},
        DialogItem{L"Button", ZA_PREVOD(L"Cancel"), IDCANCEL, dugme, 0, RECT{241, 160, 54, 16}},
        DialogItem{L"Static", L"", kTabela, WS_VISIBLE, 0, RECT{5, 5, 290, 150}},
        DialogItem{L"Button", ZA_PREVOD(L"Dodaj"), kDodaj, dugme, 0, RECT{5, 160, 54, 16}},
        DialogItem{L"Button", ZA_PREVOD(L"Brisi"), kBrisi, dugme, 0, RECT{64, 160, 54, 16}},
    };
    ui::RegisterDialogTemplates(module, &t, 1);
    static const std::vector<BYTE> slike = Slike();
    const ui::SBitmapResource slika{kSlike, 3 * kSlika, kSlika, 24, slike.data(), slike.size()};
    ui::RegisterBitmapResources(module, &slika, 1);
}

void CDlgZbirnaRekapitulacija::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kDodaj, m_btnDodaj);
    DDX_Control(dx, kBrisi, m_btnBrisi);
}

BOOL CDlgZbirnaRekapitulacija::OnInitDialog()
{
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)CButtonST::hIconStavrix);
    m_btnOK.SetIcon(CButtonST::hIconOk);
    m_btnCancel.SetIcon(CButtonST::hIconCancel);
    m_btnDodaj.SetIcon(CButtonST::hIconDodaj);
    m_btnBrisi.SetIcon(CButtonST::hIconBrisi);
    NapraviTabelu();
    PopuniTabelu(-1);
    return TRUE;
}

BOOL CDlgZbirnaRekapitulacija::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kDodaj)
    {
        OnDodaj();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kBrisi)
    {
        OnBrisi();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDlgZbirnaRekapitulacija::NapraviTabelu()
{
    m_Tabela.CreateInPlaceOf(this, kTabela, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    CRect r;
    m_Tabela.GetWindowRect(&r);
    ScreenToClient(&r);
    const int visina = m_Tabela.GetDefCellHeight();
    if (visina > 0) m_Tabela.MoveWindow(r.left, r.top, r.Width(), visina * (r.Height() / visina) + 5);
    m_Tabela.SetColumnCount(3);
    m_Tabela.SetRowCount(1);
    m_Tabela.SetFixedRowCount(1);
    m_Tabela.SetFixedColumnCount(2);
    m_Tabela.SetListMode(TRUE);
    CRect klijent;
    m_Tabela.GetClientRect(&klijent);
    m_Tabela.SetColumnWidth(0, 25);
    m_Tabela.SetColumnWidth(1, 25);
    m_Tabela.SetColumnWidth(2, klijent.Width() - 50 - GetSystemMetrics(SM_CXVSCROLL));
    m_slike.DeleteImageList();
    m_slike.Create(kSlike, kSlika, 1, kProvidna);
    m_Tabela.SetImageList(&m_slike);
    m_Tabela.SetItemImage(0, 0, 0);
    m_Tabela.SetItemText(0, 2, gPyLang.Do(ZA_PREVOD(L"Ime fajla")));
    for (int c : {0, 2})
        m_Tabela.SetItemFormat(0, c, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CDlgZbirnaRekapitulacija::PopuniRed(int i)
{
    const int r = i + 1;
    m_Tabela.SetItemImage(r, 1, m_Dostupnost[i] ? 1 : 2);
    m_Tabela.SetItemText(r, 2, m_Fajlovi[i]);
    m_Tabela.SetItemFgColour(r, 2, m_Dostupnost[i] ? RGB(0, 0, 0) : RGB(128, 128, 128));
}

void CDlgZbirnaRekapitulacija::PopuniTabelu(int red)
{
    const int izabran = red >= 0 ? red + 1 : m_Tabela.GetSelectedRow();
    m_Tabela.SetRedraw(FALSE);
    m_Tabela.SetRowCount(m_Fajlovi.GetSize() + 1);
    const CStringArray& skorasnji = gpPodaciZbirneRekapitulacije
                                        ? gpPodaciZbirneRekapitulacije->m_SkorasnjiFajlovi.m_Fajlovi
                                        : CStringArray();
    for (int i = 0; i < m_Fajlovi.GetSize(); ++i)
    {
        CString broj;
        broj.Format(L"%d", i + 1);
        m_Tabela.SetItemText(i + 1, 0, broj);
        m_Tabela.SetItemFormat(i + 1, 0, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        if (skorasnji.GetSize())
        {
            if (!dynamic_cast<CGridCellCombo*>(m_Tabela.GetCell(i + 1, 2)))
                m_Tabela.SetCellType(i + 1, 2, RUNTIME_CLASS(CGridCellCombo));
            CArray<CString> opcije;
            for (int k = 0; k < skorasnji.GetSize(); ++k)
                opcije.Add(skorasnji[k]);
            static_cast<CGridCellCombo*>(m_Tabela.GetCell(i + 1, 2))->SetOptions(opcije);
        }
        PopuniRed(i);
    }
    m_Tabela.SetRedraw(TRUE);
    const int r = m_Fajlovi.GetSize() ? std::clamp(izabran, 1, (int)m_Fajlovi.GetSize()) : 0;
    m_Tabela.EnsureVisible(r, 2);
    m_Tabela.SetFocusCell(r, 2);
    m_Tabela.SelectRowEx(r, 2);
    OsveziDugmad();
}

void CDlgZbirnaRekapitulacija::OsveziDugmad()
{
    bool citljiv = false;
    for (int i = 0; i < m_Dostupnost.GetSize() && !citljiv; ++i)
        citljiv = m_Dostupnost[i] != 0;
    if (CWnd* w = GetDlgItem(kBrisi)) w->EnableWindow(m_Fajlovi.GetSize() > 0);
    if (CWnd* w = GetDlgItem(IDOK)) w->EnableWindow(citljiv);
}

bool CDlgZbirnaRekapitulacija::DodajPutanje(const CStringArray& putanje)
{
    bool dodato = false;
    for (int i = 0; i < putanje.GetSize(); ++i)
    {
        bool ima = false;
        for (int k = 0; k < m_Fajlovi.GetSize() && !ima; ++k)
            ima = m_Fajlovi[k].CompareNoCase(putanje[i]) == 0;
        if (ima) continue;
        m_Fajlovi.Add(putanje[i]);
        m_Dostupnost.Add(DaLiSeCrtezMozeProcitati(putanje[i]) ? 1 : 0);
        dodato = true;
    }
    return dodato;
}

void CDlgZbirnaRekapitulacija::OnDodaj()
{
    std::vector<wchar_t> bafer(13000, L'\0');
    CTranslatedFileDialog dlg(1, L"dxf", nullptr, OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST,
                              ZA_PREVOD(L"AutoCAD files (*.dxf)|*.dxf||"), this, nullptr, nullptr);
    dlg.m_ofn.lpstrFile = bafer.data();
    dlg.m_ofn.nMaxFile = (DWORD)bafer.size();
    if (dlg.DoModal() != IDOK) return;
    CStringArray putanje;
    PutanjeIzBafera(bafer.data(), putanje);
    if (DodajPutanje(putanje)) PopuniTabelu(-1);
}

void CDlgZbirnaRekapitulacija::OnBrisi()
{
    const int i = m_Tabela.GetSelectedRow() - 1;
    if (i < 0 || i >= m_Fajlovi.GetSize()) return;
    m_Fajlovi.RemoveAt(i);
    m_Dostupnost.RemoveAt(i);
    PopuniTabelu(std::min(i, (int)m_Fajlovi.GetSize() - 1));
}

bool CDlgZbirnaRekapitulacija::GridEndEdit(int, int row, int, CString text)
{
    const int i = row - 1;
    if (i < 0 || i >= m_Fajlovi.GetSize()) return false;
    for (int k = 0; k < m_Fajlovi.GetSize(); ++k)
        if (k != i && m_Fajlovi[k].CompareNoCase(text) == 0) return false;
    m_Fajlovi[i] = text;
    m_Dostupnost[i] = DaLiSeCrtezMozeProcitati(text) ? 1 : 0;
    PopuniRed(i);
    m_Tabela.RedrawCell(row, 1);
    m_Tabela.RedrawCell(row, 2);
    OsveziDugmad();
    return true;
}

bool IzaberiCrteze(CStringArray& putanje)
{
    CResourceScope resursi(g_hReportModule);
    putanje.RemoveAll();
    CDlgZbirnaRekapitulacija dlg(CWnd::FromHandle(adsw_acadMainWnd()));
    CPodaciZbirneRekapitulacije& podaci = *gpPodaciZbirneRekapitulacije;
    dlg.m_Fajlovi.Copy(podaci.m_PrethodniSpisak.m_Fajlovi);
    for (int i = 0; i < dlg.m_Fajlovi.GetSize(); ++i)
        dlg.m_Dostupnost.Add(DaLiSeCrtezMozeProcitati(dlg.m_Fajlovi[i]) ? 1 : 0);
    if (dlg.DoModal() != IDOK) return false;
    putanje.Copy(dlg.m_Fajlovi);
    podaci.m_PrethodniSpisak.m_Fajlovi.Copy(dlg.m_Fajlovi);
    podaci.m_SkorasnjiFajlovi.DodajSpisak(dlg.m_Fajlovi);
    return true;
}
