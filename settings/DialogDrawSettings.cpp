#include "settings/DialogDrawSettings.h"
#include "host/ColorSettings.h"

namespace
{
COLORREF g_pozadina = 0;
pgCursorSizeColor g_kurzor;
COLORREF g_drag = 0;

const COLORREF kPaleta[] = {
    0xC8D0D4, 0x000000, 0xFFFFFF, 0x808080, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFFFF00,
    0xFF00FF, 0xE0E0E0, 0x606060, 0x404040, 0x8080FF, 0x80FF80, 0xFF8080, 0x000080, 0x008000,
    0x800000, 0x80FFFF, 0xFFFF80, 0xFF80FF, 0x008080, 0x808000, 0x800080,
};

// Per channel (3 × a + 2 × b) / 5.
COLORREF Pretopi(COLORREF a, COLORREF b)
{
    COLORREF rezultat = 0;
    for (int pomak = 0; pomak < 24; pomak += 8)
    {
        COLORREF ka = (a >> pomak) & 0xFF, kb = (b >> pomak) & 0xFF;
        rezultat |= ((3 * ka + 2 * kb) / 5) << pomak;
    }
    return rezultat;
}
} // namespace

CDialogDrawSettings& CDialogDrawSettings::Instance()
{
    static CDialogDrawSettings instance;
    return instance;
}

COLORREF CDialogDrawSettings::Get_Pozadina() const
{
    AcColorSettings boje;
    return acedGetCurrentColors(&boje) ? boje.dwGfxModelBkColor : 0x909090;
}

pgCursorSizeColor CDialogDrawSettings::Get_Kurzor() const
{
    pgCursorSizeColor kurzor;
    kurzor.m_dVelicinaNisana = 15.0;
    kurzor.m_dVelicinaKutije = 5.0;
    AcColorSettings boje;
    kurzor.m_crBoja = acedGetCurrentColors(&boje) ? boje.dwModelCrossHairColor : 0;
    return kurzor;
}

COLORREF CDialogDrawSettings::Get_Drag() const
{
    AcColorSettings boje;
    if (!acedGetCurrentColors(&boje)) return 0x404040;
    if (boje.dwModelDragColor != boje.dwModelCrossHairColor) return boje.dwModelDragColor;
    return Pretopi(boje.dwGfxModelBkColor, boje.dwModelCrossHairColor);
}

pgLinija CDialogDrawSettings::Get_Selekcija() const
{
    pgLinija linija;
    linija.m_nTip = 2;
    linija.m_dDebljina = 1;
    linija.m_bDebljinaUPikselima = 1;
    linija.m_crBoja = 0x00FFFF;
    return linija;
}

COLORREF* CDialogDrawSettings::Ptr_Pozadina()
{
    g_pozadina = Get_Pozadina();
    return &g_pozadina;
}

pgCursorSizeColor* CDialogDrawSettings::Ptr_Kurzor()
{
    g_kurzor = Get_Kurzor();
    return &g_kurzor;
}

COLORREF* CDialogDrawSettings::Ptr_Drag()
{
    g_drag = Get_Drag();
    return &g_drag;
}

COLORREF CDialogDrawSettings::GetBojaUDijalogu(EBojaUDijalogu boja) const
{
    if (m_bBojeZaUputstvo) return boja == ebdPozadina ? 0xFFFFFF : 0x000000;
    if (boja < 0 || boja >= (int)(sizeof kPaleta / sizeof kPaleta[0])) return kPaleta[0];
    return kPaleta[boja];
}
