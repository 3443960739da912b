// A filer that streams the filer file layout directly to and from a file: the header is written
// when it opens for writing and completed when it closes; the file takes the place of the old
// one only then.
#pragma once

#include "coresvc/Filer.h"

#include <memory>
#include <string>

namespace os
{
class CTempFile;
}

class CORESVC_API CDiskFiler : public CFiler
{
public:
    CDiskFiler(const wchar_t* path, const char* comment);
    CDiskFiler(const CDiskFiler&) = delete;
    CDiskFiler& operator=(const CDiskFiler&) = delete;
    // A file left open for writing is discarded.
    ~CDiskFiler() override;

    // Only omRead and omWrite.
    EResult open(EOpenMode mode) override;
    // After writing, a file that could not be written whole leaves the old file as it was;
    // GetCloseResult tells which happened.
    void close() override;
    // rOk when the last writing ended in a close that put the new file in place, else
    // rWriteError (also while it is still open, or when it was discarded unclosed).
    EResult GetCloseResult() const { return m_rezultatZatvaranja; }
    EResult write(const void* data, LONG size, LONG count) override;
    // Reading past the end of the data fails with rDataError; a failed file read with rReadError.
    EResult read(void* data, LONG size, LONG count) override;
    EResult seek(ESeekOrigin origin, LONG offset) override;
    EResult grow(LONG bytes) override;

    using CFiler::loadfile;
    using CFiler::savefile;
    EResult savefile(const SSaveInfo& info) override;
    EResult loadfile(SLoadInfo& info) override;

private:
    EResult OtvoriZaUpis();
    EResult OtvoriZaCitanje();
    void ZatvoriFajl();

    CString m_path;
    std::string m_comment;
    FILE* m_file = nullptr;
    std::unique_ptr<os::CTempFile> m_noviFajl; // while writing
    int m_greskaUpisa = 0;
    EResult m_rezultatZatvaranja = rWriteError;
    SPoljaZaglavlja m_polja;
};
