// The DXF drawing reader on arbitrary bytes: a file it takes must be written again and read
// back to the same text.
#include "host/DxfDrawingReader.h"
#include "host/DxfDrawingWriter.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    AcDbDatabase db(false);
    std::wstring why;
    if (DxfDrawingReader(db).read(text, &why) != Acad::eOk)
    {
        if (why.rfind(L"line ", 0) != 0) std::abort();
        return 0;
    }
    AcDbDxfFiler out;
    if (DxfDrawingWriter(db).write(out) != Acad::eOk) return 0;
    std::string written = out.toText();
    AcDbDatabase again(false);
    if (DxfDrawingReader(again).read(written, &why) != Acad::eOk)
    {
        std::fprintf(stderr, "the written drawing is refused: %ls\n", why.c_str());
        std::abort();
    }
    AcDbDxfFiler second;
    DxfDrawingWriter(again).write(second);
    if (second.toText() != written) std::abort();
    return 0;
}
