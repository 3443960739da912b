#include "importcmds/exchange/KomentarRazmene.h"

#include "coresvc/Filer.h"
#include "coresvc/Translator.h"
#include "importcmds/exchange/StruktureZaExportStavrix5.h"

CString KomentarRazmene(AFiler& filer)
{
    int rezervisano = 0, tip = 0;
    CString komentar;
    if (!CitanjeRazmene::Int(filer, rezervisano) || !CitanjeRazmene::Int(filer, tip) ||
        ClTranslator::FromFiler(komentar, filer, gPyLang.GetCurrentCodePage()) != AFiler::rOk)
        return CString();
    return komentar.GetLength() > kNajduziKomentar ? komentar.Left(kNajduziKomentar) : komentar;
}

CString KomentarFajlaRazmene(CString const& path)
{
    CFiler filer(CFiler::s_DefaultBlockSize, AFiler::ftDefault);
    if (path.IsEmpty() || filer.loadfile((const wchar_t*)path) != AFiler::rOk) return CString();
    if (filer.open(AFiler::omRead) != AFiler::rOk) return CString();
    CString komentar = KomentarRazmene(filer);
    filer.close();
    return komentar;
}
