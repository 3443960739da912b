// The module interface of CoreSvc, and the language start-up when the library loads.
#include "coresvc/ModuleInterface.h"
#include "coresvc/Format.h"
#include "coresvc/Path.h"
#include "coresvc/RegistryNames.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "host/Arx.h"
#include "os/DllMain.h"

// The translators of the interface language and of the report language. They are defined
// here, before the library's entry point, so that they exist when it runs.
ClTranslator gPyLang;
ClTranslator gPySubLang;

namespace
{
int ProcitajInit(CRegUtility& reg, const wchar_t* name, int defaultValue)
{
    int value = defaultValue;
    reg.ReadInt(L"Init", name, value, defaultValue, 1);
    return value;
}

// Chooses the languages of the product from the settings and the dictionary beside the library.
void PokreniJezike(HINSTANCE instance)
{
    CString dictionary = GetModuleFolder(instance) + L"Stavrix7.uln";
    CRegUtility reg;
    int language = ProcitajInit(reg, L"Language", 0);
    int subLanguage = ProcitajInit(reg, L"SubLanguage", 0);
    gfnSetImperialnoZaokruzivanjeNaOsmine(ProcitajInit(reg, L"Imperial8", 1) != 0);
    gPyLang.Init(language, dictionary);
    if (gPyLang.GetCurrentCharacterSet() != ClTranslator::GetDisplayCharacterSet())
        gPyLang.SetLatinizacija(ProcitajInit(reg, L"Force ASCII", 1));
    // The same language of the same file is read once.
    gPySubLang.Init(subLanguage, dictionary, gPyLang);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH) PokreniJezike(instance);
    return TRUE;
}
} // namespace

STV_DLL_ENTRY_POINT(DllMain);

TV_DLL_INTERFACE_EXPORT
{
    static CModuleInterface theInterface;
    return &theInterface;
}

ACRX_DEFINE_API_VERSION
