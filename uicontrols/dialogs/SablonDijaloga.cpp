#include "uicontrols/dialogs/SablonDijaloga.h"
#include "os/MessageBox.h"

namespace
{
constexpr DWORD kVidljiv = WS_CHILD | WS_VISIBLE;
constexpr DWORD kTab = kVidljiv | WS_TABSTOP;
constexpr DWORD kDugme = kTab | BS_PUSHBUTTON;
constexpr DWORD kPolje = kTab | WS_BORDER | ES_AUTOHSCROLL;
} // namespace

CSablonDijaloga::CSablonDijaloga(int id, wchar_t const* naslov, int sirina, int visina, int sirinaPolja)
    : m_nSirinaPolja(sirinaPolja)
{
    m_sablon.id = id;
    m_sablon.caption = naslov;
    m_sablon.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    m_sablon.rect = {0, 0, sirina, visina};
}

void CSablonDijaloga::DodajGrupu(wchar_t const* tekst, int x, int y, int w, int h, int id)
{
    m_grupe.push_back({L"Button", tekst, id, kVidljiv | BS_GROUPBOX, 0, RECT{x, y, w, h}});
}

void CSablonDijaloga::DodajDugme(int id, wchar_t const* tekst, int x, int y, int w, int h, DWORD vidljiv)
{
    Dodaj({L"Button", tekst, id, (kDugme & ~WS_VISIBLE) | vidljiv, 0, RECT{x, y, w, h}});
}

void CSablonDijaloga::DodajPotvrdu(int id, wchar_t const* tekst, int x, int y, int w, DWORD stil)
{
    Dodaj({L"Button", tekst, id, kTab | stil, 0, RECT{x, y, w, 10}});
}

void CSablonDijaloga::DodajPolje(int id, int x, int y, int w, DWORD vidljiv)
{
    Dodaj({L"Edit", L"", id, (kPolje & ~WS_VISIBLE) | vidljiv, 0, RECT{x, y, w ? w : m_nSirinaPolja, 12}});
}

void CSablonDijaloga::DodajTekst(int id, wchar_t const* tekst, int x, int y, int w, DWORD vidljiv)
{
    Dodaj({L"Static", tekst, id, WS_CHILD | vidljiv, 0, RECT{x, y, w, 9}});
}

void CSablonDijaloga::DodajKombo(int id, int x, int y, int w, DWORD stil)
{
    Dodaj({L"ComboBox", L"", id, kTab | stil | WS_VSCROLL, 0, RECT{x, y, w, 12}});
}

void CSablonDijaloga::DodajPregled(int id, int x, int y, int w, int h)
{
    Dodaj({L"Edit", L"", id, kVidljiv | WS_BORDER, 0, RECT{x, y, w, h}});
}

void CSablonDijaloga::Registruj(HINSTANCE module, int x, int y, int idDef, wchar_t const* tekstDef)
{
    Dodaj({L"Button", tekstDef, idDef, WS_CHILD | BS_DEFPUSHBUTTON, 0, RECT{0, 0, 10, 10}});
    DodajDugme(IDOK, L"OK", x, y, 54, 16);
    DodajDugme(IDCANCEL, L"Cancel", x + 60, y, 54, 16);
    m_sablon.items.insert(m_sablon.items.end(), m_grupe.begin(), m_grupe.end());
    ui::RegisterDialogTemplates(module, &m_sablon, 1);
}

void CSablonDijaloga::RegistrujSaOk(HINSTANCE module, int x, int y)
{
    Dodaj({L"Button", L"OK", IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 0,
           RECT{x, y, 54, 16}});
    DodajDugme(IDCANCEL, L"Cancel", x + 60, y, 54, 16);
    m_sablon.items.insert(m_sablon.items.end(), m_grupe.begin(), m_grupe.end());
    ui::RegisterDialogTemplates(module, &m_sablon, 1);
}

void CSablonDijaloga::RegistrujKakoJe(HINSTANCE module)
{
    m_sablon.items.insert(m_sablon.items.end(), m_grupe.begin(), m_grupe.end());
    ui::RegisterDialogTemplates(module, &m_sablon, 1);
}
