// Colours of dialog previews: from the host's current colour settings, and a fixed palette.
#pragma once

#include "settings/DrawPrimitives.h"

enum EBojaUDijalogu : int
{
    ebdPozadina = 0,
    ebdCrna,
    ebdBela,
    ebdSiva,
    ebdCrvena,
    ebdZelena,
    ebdPlava,
    ebdZuta,
    ebdCijan,
    ebdMagenta,
    ebdSvetloSiva,
    ebdTamnoSiva,
    ebdTamnijeSiva,
    ebdSvetloCrvena,
    ebdSvetloZelena,
    ebdSvetloPlava,
    ebdTamnoCrvena,
    ebdTamnoZelena,
    ebdTamnoPlava,
    ebdSvetloZuta,
    ebdSvetloCijan,
    ebdSvetloMagenta,
    ebdMaslinasta,
    ebdTirkizna,
    ebdLjubicasta,
};

class SETTINGS_API CDialogDrawSettings
{
public:
    static CDialogDrawSettings& Instance();

    COLORREF Get_Pozadina() const;
    pgCursorSizeColor Get_Kurzor() const;
    COLORREF Get_Drag() const;
    COLORREF Get_DlgPozadina() const { return 0xC8D0D4; }
    pgLinija Get_Selekcija() const;
    COLORREF Get_RefTacka() const { return 0x00FFFF; }
    int Get_DragTacka() const { return 4; }

    // Each refreshes a module-wide copy and returns its address.
    COLORREF* Ptr_Pozadina();
    pgCursorSizeColor* Ptr_Kurzor();
    COLORREF* Ptr_Drag();

    COLORREF GetBojaUDijalogu(EBojaUDijalogu boja) const;
    // The palette of pictures for printed instructions: white background, all else black.
    void SetBojeZaUputstvo(bool uputstvo) { m_bBojeZaUputstvo = uputstvo; }
    bool GetBojeZaUputstvo() const { return m_bBojeZaUputstvo; }

private:
    CDialogDrawSettings() = default;
    CDialogDrawSettings(const CDialogDrawSettings&) = delete;
    CDialogDrawSettings& operator=(const CDialogDrawSettings&) = delete;

    bool m_bBojeZaUputstvo = false;
};
