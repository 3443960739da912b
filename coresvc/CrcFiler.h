// A filer that keeps only the CRC of what is written to it, so that a serialisation can be
// compared with a stored state without building a buffer.
#pragma once

#include "coresvc/Filer.h"

class CORESVC_API CCrcFiler : public CFiler
{
public:
    // The block size is never used.
    explicit CCrcFiler(LONG blockSize = 0);
    // Takes the state of the other filer and its CRC, but no buffer and no bookmarks.
    CCrcFiler(const CFiler& source);
    CCrcFiler(const CCrcFiler& source);
    CCrcFiler& operator=(const CFiler& source);
    CCrcFiler& operator=(const CCrcFiler& source);

    // Only omWrite (the CRC starts again) and omAppend (it goes on).
    EResult open(EOpenMode mode) override;
    void close() override;
    EResult write(const void* data, LONG size, LONG count) override;
    EResult read(void* data, LONG size, LONG count) override;
    EResult seek(ESeekOrigin origin, LONG offset) override;
    EResult grow(LONG bytes) override;
    int SetBookmark(const LONG& number) override;
    EResult GotoBookmark(const LONG& number) override;

    // Both filers closed: 1 when their lengths and CRCs are equal.
    int IsBufferEqualTo(const CFiler& original) const override;
    using CFiler::loadfile;
    using CFiler::savefile;
    EResult savefile(const SSaveInfo& info) override;
    EResult loadfile(SLoadInfo& info) override;
    ULONG GetCRC() const override { return m_crc; }

private:
    ULONG m_crc = 0;
};
