/*
 * Copies, compares, loads and saves a value by running its ToFiler and FromFiler over a filer in
 * memory. The filer is closed after writing, before it is reopened for reading, compared or saved.
 * The 2005 switch is one static shared by all values, so it also affects what copies and
 * comparisons write.
 */
#include "coresvc/FilerUser.h"
#include "coresvc/Assert.h"
#include "coresvc/CrcFiler.h"

int CFilerUser::m_bSaveTo2005Format = 0;

int CFilerUser::GetSaveTo2005Format()
{
    return m_bSaveTo2005Format;
}

void CFilerUser::SetSaveTo2005Format(int on)
{
    m_bSaveTo2005Format = on;
}

void CFilerUser::ObjectVersionError(int version, const char* file, int line)
{
    CString message;
    message.Format(L"Object version error! Version: %d", version);
    gfnInternalWarning((const wchar_t*)message, file, line);
}

bool CFilerUser::generic_copy(const CFilerUser& source)
{
    if (&source == this) return true;
    CFiler filer(CFiler::s_DefaultBlockSize, AFiler::ftDefault);
    if (filer.open(AFiler::omWrite) != AFiler::rOk) return false;
    int written = source.ToFiler(filer);
    filer.close();
    // Nothing in this object has changed up to here; only FromFiler below modifies it.
    if (!written || filer.open(AFiler::omRead) != AFiler::rOk) return false;
    int read = FromFiler(filer);
    filer.close();
    return read != 0;
}

bool CFilerUser::generic_is_equal(const CFilerUser& other) const
{
    if (&other == this) return true;
    CCrcFiler mine, theirs;
    // Both serialisations run under the same state of the 2005 switch, so their layouts can be
    // compared.
    for (auto [value, filer] : {std::pair{this, &mine}, std::pair{&other, &theirs}})
    {
        if (filer->open(AFiler::omWrite) != AFiler::rOk) return false;
        int written = value->ToFiler(*filer);
        filer->close();
        if (!written) return false;
    }
    return mine.IsBufferEqualTo(theirs) != 0;
}

bool CFilerUser::LoadFromFile(const wchar_t* path, uint32_t* crc)
{
    CFiler filer(CFiler::s_DefaultBlockSize, AFiler::ftDefault);
    if (filer.loadfile(path) != AFiler::rOk) return false;
    if (filer.open(AFiler::omRead) != AFiler::rOk) return false;
    int read = FromFiler(filer);
    filer.close();
    if (!read) return false;
    // Reached only on success; after a failure the caller's crc keeps its old value.
    if (crc) *crc = filer.GetCRC();
    return true;
}

bool CFilerUser::SaveToFile(const wchar_t* path, uint32_t* crc) const
{
    CFiler filer(CFiler::s_DefaultBlockSize, AFiler::ftDefault);
    if (filer.open(AFiler::omWrite) != AFiler::rOk) return false;
    int written = ToFiler(filer);
    filer.close();
    if (!written) return false;
    // A value that fails to write has already returned, so the existing file is not touched.
    if (filer.savefile(path, CFiler::SSaveInfo::s_lpszDefaultComment, 0) != AFiler::rOk) return false;
    if (crc) *crc = filer.GetCRC();
    return true;
}

CPrebacivacFileraNaFormat2005::CPrebacivacFileraNaFormat2005()
    : m_prethodno(CFilerUser::GetSaveTo2005Format())
{
    CFilerUser::SetSaveTo2005Format(1);
}

CPrebacivacFileraNaFormat2005::~CPrebacivacFileraNaFormat2005()
{
    S4_ASSERT(CFilerUser::GetSaveTo2005Format());
    // Restoring the saved value instead of 0 lets guards nest: the outer saves 0, the inner saves
    // 1 and puts back 1, then the outer puts back 0.
    CFilerUser::SetSaveTo2005Format(m_prethodno);
}
