// Links CoreSvc as the plug-in does and prints, a "name=value" line each, what its start-up
// chose, the boxes it showed and the translations of the texts given as arguments.
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "os/CodePage.h"
#include "os/MessageBox.h"

#include <cstdio>
#include <string>

namespace
{
void Print(const char* name, const ClTranslator& tr)
{
    std::printf("%s.language=%d\n%s.codePage=%d\n%s.latin=%d\n%s.initialized=%d\n", name,
                tr.GetCurrentLanguage(), name, tr.GetCurrentCodePage(), name, tr.GetLatinizacija(), name,
                tr.IsInitialized() ? 1 : 0);
}
} // namespace

int main(int argc, char** argv)
{
    Print("lang", gPyLang);
    Print("sub", gPySubLang);
    std::printf("imperial8=%d\n", imperialnoZaokruzivanjeNaOsmine());
    // 1.06 inch rounded by the imperial setting, in inches.
    std::printf("imperialRound=%.6f\n", gfnRoundDbl(0.0254 * 1.06, 0, 1) / 0.0254);
    for (const os::SMessageBoxRecord& box : os::MessageBoxLog())
        std::printf("box=%s\n", os::WideToUtf8(box.text).c_str());
    for (int i = 1; i < argc; ++i)
    {
        std::wstring text = os::Utf8ToWide(argv[i]);
        std::printf("lang.do=%s\n", os::WideToUtf8(gPyLang.Do(text.c_str())).c_str());
        std::printf("sub.do=%s\n", os::WideToUtf8(gPySubLang.Do(text.c_str())).c_str());
    }
    return 0;
}
