#include "coresvc/CrcFiler.h"
#include "coresvc/Assert.h"

CCrcFiler::CCrcFiler(LONG blockSize) : CFiler(blockSize) {}

CCrcFiler::CCrcFiler(const CFiler& source) : CFiler(0)
{
    *this = source;
}

CCrcFiler::CCrcFiler(const CCrcFiler& source) : CFiler(0)
{
    *this = source;
}

CCrcFiler& CCrcFiler::operator=(const CFiler& source)
{
    if (this == &source) return *this;
    PreuzmiStanje(source);
    m_bPozvanaFjaLoadfile = 0;
    m_crc = source.GetCRC();
    return *this;
}

CCrcFiler& CCrcFiler::operator=(const CCrcFiler& source)
{
    return *this = static_cast<const CFiler&>(source);
}

AFiler::EResult CCrcFiler::open(EOpenMode mode)
{
    EResult result = CTrFiler::open(mode);
    if (mode == omWrite) m_crc = 0;
    return result;
}

void CCrcFiler::close()
{
    CTrFiler::close();
}

AFiler::EResult CCrcFiler::write(const void* data, LONG size, LONG count)
{
    EResult result = CTrFiler::write(data, size, count);
    if (result == rOk) m_crc = CalcCRC(static_cast<const unsigned char*>(data), size * count, m_crc);
    return result;
}

AFiler::EResult CCrcFiler::read(void*, LONG, LONG)
{
    S4_FATAL(L"CCrcFiler::read nije dozvoljeno!!!");
}

AFiler::EResult CCrcFiler::seek(ESeekOrigin, LONG)
{
    S4_FATAL(L"CCrcFiler::seek nije dozvoljeno!!!");
}

AFiler::EResult CCrcFiler::grow(LONG bytes)
{
    return CTrFiler::grow(bytes);
}

int CCrcFiler::SetBookmark(const LONG&)
{
    S4_FATAL(L"CCrcFiler::SetBookmark nije dozvoljeno!!!");
}

AFiler::EResult CCrcFiler::GotoBookmark(const LONG&)
{
    S4_FATAL(L"CCrcFiler::GotoBookmark nije dozvoljeno!!!");
}

AFiler::EResult CCrcFiler::savefile(const SSaveInfo&)
{
    S4_FATAL(L"CCrcFiler::savefile nije dozvoljeno!!!");
}

AFiler::EResult CCrcFiler::loadfile(SLoadInfo&)
{
    S4_FATAL(L"CCrcFiler::loadfile nije dozvoljeno!!!");
}

int CCrcFiler::IsBufferEqualTo(const CFiler& original) const
{
    S4_ASSERT(!m_otvoren);
    if (original.IsOpened()) gfnAssertFailed("!original.m_otvoren", __FILE__, __LINE__);
    return GetEOF() == original.GetEOF() && original.GetCRC() == m_crc ? 1 : 0;
}
