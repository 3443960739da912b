#include "entitystore/FajlBaze.h"
#include "coresvc/FileUtil.h"

void CFajlBaze::PosleCitanja(const CString& path, bool procitan)
{
    if (procitan)
    {
        if (m_strNeprepisiv == path) m_strNeprepisiv.Empty();
        return;
    }
    if (!file_util::SetAsideDamaged(path)) m_strNeprepisiv = path;
}
