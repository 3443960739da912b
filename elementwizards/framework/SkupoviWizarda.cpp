#include "elementwizards/framework/SkupoviWizarda.h"
#include "coresvc/Path.h"

CString ImeFajlaSkupova(const wchar_t* nastavak)
{
    return GetLocalPath() + L"Stavrix7.$" + nastavak;
}
