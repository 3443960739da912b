#include "command/core/PoljaZaKuke.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "ui/CComboBox.h"

void PopuniPoljaZaKuke(CComboBox& kombo)
{
    static const wchar_t* const kIzbori[] = {ZA_PREVOD(L"Kuka"),
                                             ZA_PREVOD(L"Pokazivac"),
                                             ZA_PREVOD(L"Pokazivac +"),
                                             ZA_PREVOD(L"Kontra pokazivac"),
                                             ZA_PREVOD(L"Kontra pokazivac +"),
                                             ZA_PREVOD(L"Tacka"),
                                             ZA_PREVOD(L"Navoj"),
                                             ZA_PREVOD(L"Spojnica"),
                                             ZA_PREVOD(L"Slobodan")};
    kombo.ResetContent();
    for (int i = 0; i < 9; ++i)
        kombo.AddString(i == 7 ? CString(gPyLang.Do(kIzbori[i])) + L"*" : CString(gPyLang.Do(kIzbori[i])));
}
